/*
 * Converts text between Windows-1251 and UTF-8 by way of single Unicode code points. The two
 * string functions walk their input and hand each character to the per-character pair, which
 * treats the byte range as three zones: ASCII, a 64-entry table and one contiguous run of Cyrillic
 * letters. Malformed UTF-8 does not stop a conversion; it turns into '?' and the walk resumes at
 * the next byte.
 */
#include "platform/cp1251.h"

#include <array>

namespace vorta {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0455, 0x0457, 0x00BF,
};

// Three bytes are the longest form needed, since no code point passed in exceeds 0xFFFD. For
// example, 0x20AC comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

std::optional<unsigned char> UnicodeToCp1251(char32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  if (code >= 0x0410 && code <= 0x044F) {
    return static_cast<unsigned char>(0xC0 + (code - 0x0410));
  }
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    // The table's 0xFFFD marks byte 0x98, which has no character. Skipping it here keeps U+FFFD
    // from being encoded as 0x98, so Utf8ToCp1251 can use that code for bad input and get '?'.
    if (kHighHalf[i] == code && code != 0xFFFD) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 1;
    char32_t code = b0;
    if (b0 >= 0xF0) {
      length = 4;
      code = b0 & 0x07;
    } else if (b0 >= 0xE0) {
      length = 3;
      code = b0 & 0x0F;
    } else if (b0 >= 0xC0) {
      length = 2;
      code = b0 & 0x1F;
    } else if (b0 >= 0x80) {
      code = 0xFFFD;  // a stray continuation byte
    }
    // Checked before the loop, so that a sequence cut off by the end of the string is not read
    // past it.
    bool valid = i + length <= utf8.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (b & 0x3F);
    }
    if (!valid) {
      // Only the lead byte is given up, and the bytes after it are examined afresh: E2 41 yields
      // '?' and then 'A'.
      code = 0xFFFD;
      length = 1;
    }
    const auto byte = UnicodeToCp1251(code);
    out += byte ? static_cast<char>(*byte) : '?';
    i += length;
  }
  return out;
}

}  // namespace vorta
