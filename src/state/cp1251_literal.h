#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Windows-1251 string literals written in UTF-8 source: "Игрок"_cp is a
// std::string_view of the Windows-1251 bytes, converted at compile time.
// Only ASCII, А..я, Ё, ё and the broken bar ¦ are accepted.

namespace vorta {
namespace cp1251_detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
consteval auto Convert(const Utf8Literal<N>& in) {
  std::array<char, N> out{};
  std::size_t size = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    const auto b0 = static_cast<unsigned char>(in.bytes[i]);
    unsigned code = 0;
    if (b0 < 0x80) {
      code = b0;
      i += 1;
    } else if ((b0 & 0xE0) == 0xC0) {
      code = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(in.bytes[i + 1]) & 0x3Fu);
      i += 2;
    } else {
      throw "only two-byte UTF-8 sequences are expected";
    }
    unsigned char byte = 0;
    if (code < 0x80) {
      byte = static_cast<unsigned char>(code);
    } else if (code >= 0x410 && code <= 0x44F) {
      byte = static_cast<unsigned char>(code - 0x410 + 0xC0);
    } else if (code == 0x401) {
      byte = 0xA8;
    } else if (code == 0x451) {
      byte = 0xB8;
    } else if (code == 0xA6) {
      byte = 0xA6;
    } else {
      throw "character outside the supported Windows-1251 subset";
    }
    out[size++] = static_cast<char>(byte);
  }
  return std::pair{out, size};
}

template <Utf8Literal S>
struct Storage {
  static constexpr auto converted = Convert(S);
};

}  // namespace cp1251_detail

template <cp1251_detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  const auto& c = cp1251_detail::Storage<S>::converted;
  return std::string_view(c.first.data(), c.second);
}

}  // namespace vorta
