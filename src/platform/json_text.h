/*
 * Builds the quoted literal in one pass over the bytes, escaping quotes, backslashes and control
 * bytes and copying multi-byte UTF-8 sequences through unchanged.
 */
#pragma once

#include <string>
#include <string_view>

namespace vorta {

// A JSON string literal of UTF-8 text.
inline std::string JsonString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : utf8) {
    // Where plain char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test
    // below.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace vorta
