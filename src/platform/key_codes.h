#pragma once

namespace vorta {

// Key-down codes, numbered as the original toolkit's virtual keys. The
// letter keys are 'A'..'Z' by their place on the keyboard, the digit keys
// '0'..'9', F1..F12 from VkF1 on.
enum VirtualKey : int {
  VkNone = 0,
  VkBack = 8,
  VkTab = 9,
  VkReturn = 13,
  VkShift = 16,
  VkControl = 17,
  VkMenu = 18,
  VkPause = 19,
  VkCapital = 20,
  VkEscape = 27,
  VkSpace = 32,
  VkPrior = 33,
  VkNext = 34,
  VkEnd = 35,
  VkHome = 36,
  VkLeft = 37,
  VkUp = 38,
  VkRight = 39,
  VkDown = 40,
  VkInsert = 45,
  VkDelete = 46,
  VkF1 = 112,
  // Not a key of its own in the original toolkit, which passes the shift
  // state beside the key: Shift+Tab, which steps the full hints' selection
  // back.
  VkShiftTab = 0x109,
};

// Key-press characters. A letter key with Ctrl types the control character
// of its place in the Latin alphabet, whatever the layout (Ctrl+A is 1).
constexpr char CtrlCharOfLetterKey(char latin_capital) {
  return static_cast<char>(latin_capital - 'A' + 1);
}

// The game's commands among them.
inline constexpr char kCtrlA = CtrlCharOfLetterKey('A');  // the unknown word to the own words
inline constexpr char kCtrlB = CtrlCharOfLetterKey('B');  // the score in view
inline constexpr char kCtrlE = CtrlCharOfLetterKey('E');  // the strict dictionary
inline constexpr char kCtrlD = CtrlCharOfLetterKey('D');  // two players
inline constexpr char kCtrlF = CtrlCharOfLetterKey('F');  // the full hints
inline constexpr char kCtrlL = CtrlCharOfLetterKey('L');  // level
inline constexpr char kCtrlN = CtrlCharOfLetterKey('N');  // new game
inline constexpr char kCtrlO = CtrlCharOfLetterKey('O');  // the opponent
inline constexpr char kCtrlS = CtrlCharOfLetterKey('S');  // sound
// BackSpace's own character, which Ctrl+H types too: the take-back.
inline constexpr char kBackSpace = CtrlCharOfLetterKey('H');

}  // namespace vorta
