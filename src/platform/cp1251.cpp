/*
 * Converts text between Windows-1251 and UTF-8 and makes outside text fit for a terminal. Both
 * directions go through single code points: a range rule covers ASCII and the main Cyrillic block,
 * and a table covers the bytes between. NextUtf8CodePoint is the one decoder, and its callers rely
 * on it moving at least one byte on at each call, even over malformed input.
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

// Writes one to three bytes. Three are enough because no code point of this character set lies
// above 0xFFFF.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // U+0410 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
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
  // The block runs in step with Unicode: 0xDF is 31 past 0xC0 and gives 0x0410 + 31 = 0x042F.
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

std::optional<unsigned char> UnicodeToCp1251(char32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  if (code >= 0x0410 && code <= 0x044F) {
    return static_cast<unsigned char>(0xC0 + (code - 0x0410));
  }
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    // 0xFFFD marks the byte 0x98, which has no character. Without this test U+FFFD would turn into
    // that byte.
    if (kHighHalf[i] == code && code != 0xFFFD) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // Cyrillic letters take two bytes each; the few three-byte characters may make the string grow.
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  // Moved before any check, so a failure leaves `at` one byte on and the callers' loops cannot
  // stall.
  ++at;
  if (lead < 0x80) return lead;
  std::size_t extra = 0;
  char32_t code = 0;
  char32_t least = 0;  // below it the same code point has a shorter form
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    code = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    code = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;  // a continuation byte, or a lead no code point has
  }
  // A separate index, so that `at` passes the whole sequence only once it has proved valid.
  std::size_t next = at;
  for (std::size_t k = 0; k < extra; ++k, ++next) {
    if (next >= utf8.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(utf8[next]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
  }
  // The bytes E0 80 80 decode to 0, below 0x800, and are refused as overlong; ED A0 80 gives the
  // surrogate 0xD800.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  at = next;
  return code;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> code = NextUtf8CodePoint(utf8, at);
    const auto byte = code ? UnicodeToCp1251(*code) : std::nullopt;
    // A sequence cut short costs one '?' per byte: E2 84 at the end of the text gives two.
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

std::string ShownForTerminal(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t begin = at;
    const std::optional<char32_t> code = NextUtf8CodePoint(bytes, at);
    // The C0 and C1 controls and DEL move or recolour the terminal.
    const bool shown = code && *code >= 0x20 && !(*code >= 0x7F && *code <= 0x9F);
    if (shown) {
      out.append(bytes.substr(begin, at - begin));
      continue;
    }
    // Covers one byte of malformed text, or all the bytes of a control character: U+0085 comes out
    // as \xC2\x85.
    for (std::size_t i = begin; i < at; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

}  // namespace vorta
