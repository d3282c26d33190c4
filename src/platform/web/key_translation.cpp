/*
 * Turns a browser's key event into a key-down code and into typed characters. Both ways find
 * letters through LatinLetterKey, by the key's place first; the typed way also asks for the
 * key-down code, to look up keys such as Enter in the table shared with the other back ends.
 */
#include "platform/web/key_translation.h"

#include <array>
#include <utility>

#include "platform/cp1251.h"
#include "platform/key_codes.h"
#include "platform/keyboard_layout.h"
#include "platform/typed_keys.h"

namespace vorta {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 20> kNamedKeys = {{
    {"Backspace", VkBack},   {"Tab", VkTab},        {"Enter", VkReturn},   {"Shift", VkShift},
    {"Control", VkControl},  {"Alt", VkMenu},       {"Pause", VkPause},    {"CapsLock", VkCapital},
    {"Escape", VkEscape},    {" ", VkSpace},        {"PageUp", VkPrior},   {"PageDown", VkNext},
    {"End", VkEnd},          {"Home", VkHome},      {"ArrowLeft", VkLeft}, {"ArrowUp", VkUp},
    {"ArrowRight", VkRight}, {"ArrowDown", VkDown}, {"Insert", VkInsert},  {"Delete", VkDelete},
}};

// The one character a key types, or nothing for a named key ("Enter") and
// for a character Windows-1251 lacks.
std::string TypedChar(std::string_view key) {
  const std::string byte = Utf8ToCp1251(key);
  // A named key such as "Enter" gives several bytes and fails the length test. A "?" counts only
  // when the key itself is "?"; otherwise it stands for a character without a Windows-1251 byte.
  if (byte.size() != 1 || (byte == "?" && key != "?")) return {};
  const auto code = static_cast<unsigned char>(byte[0]);
  if (code < 0x20 || code == 0x7F) return {};
  return byte;
}

// 'A'..'Z' for a letter key by its place; from the character when the
// browser names no place (an on-screen keyboard, some synthetic events).
char LatinLetterKey(const BrowserKey& key) {
  if (key.code.size() == 4 && key.code.substr(0, 3) == "Key") {
    const char letter = key.code[3];
    if (letter >= 'A' && letter <= 'Z') return letter;
  }
  // A place that is known but is no letter's ends the search: "ж" on "Semicolon" gives 0.
  if (!key.code.empty()) return 0;
  const std::string typed = TypedChar(key.key);
  if (typed.empty()) return 0;
  const char c = typed[0];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return c;
  return LatinKeyOfRussianLetter(Cp1251ToUnicode(static_cast<unsigned char>(c)));
}

int FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  // "F12" runs through 1 to 12 and passes; "F13" ends at 13 and gives 0.
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 12 ? number : 0;
}

}  // namespace

int VirtualKeyForBrowserKey(const BrowserKey& key) {
  // Must come before the table, whose "Tab" entry answers VkTab whatever Shift is.
  if (key.key == "Tab" && key.shift) return VkShiftTab;
  for (const auto& [name, code] : kNamedKeys) {
    if (key.key == name) return code;
  }
  // The place decides, not the character: "Digit5" gives '5', 53, even when Shift makes it type
  // "%".
  if (key.code.size() == 6 && key.code.substr(0, 5) == "Digit") return key.code[5];
  if (const int f = FunctionKeyNumber(key.key)) return VkF1 + f - 1;
  return LatinLetterKey(key);
}

std::string KeyPressCharsForBrowserKey(const BrowserKey& key) {
  if (key.alt || key.meta) return {};
  if (key.key == kNewGameSecondKey && !key.ctrl && !key.shift) return std::string(1, kCtrlN);
  if (key.ctrl) {
    if (const char letter = LatinLetterKey(key)) return std::string(1, CtrlCharOfLetterKey(letter));
  }
  if (const TypedByKey* typed = FindTypedByKey(VirtualKeyForBrowserKey(key))) {
    return std::string(key.ctrl ? typed->with_ctrl : typed->plain);
  }
  // With Ctrl only letter places and the table's keys type something; Ctrl with a digit ends here
  // with nothing.
  if (key.ctrl) return {};
  return TypedChar(key.key);
}

}  // namespace vorta
