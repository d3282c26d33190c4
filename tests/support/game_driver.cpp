/*
 * Feeds keys, clicks and paints to the form handlers and checks the game state around each call.
 * Input is first routed by the focus and visibility of the edit box; what reaches a handler goes
 * through Run, which numbers and records the event, lets the tracker take its snapshot, calls the
 * handler and compares. Text typed into the edit box changes only that box and is neither counted
 * nor checked. Once the program has ended, Run does nothing more.
 */
#include "support/game_driver.h"

#include "form/form.h"
#include "game/new_game.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/cp1251.h"
#include "screen/board_view.h"
#include "state/letter_table.h"

namespace vorta::testing {
namespace {

constexpr std::size_t kRecentEvents = 40;
constexpr std::size_t kMaxFaults = 20;

// Edit1's place on the form: left 56, top 64, width 57, height 21.
bool OnEdit(int x, int y) { return x >= 56 && x < 56 + 57 && y >= 64 && y < 64 + 21; }

std::string Printable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0xC0) return Cp1251ToUtf8(std::string(1, c));
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, c);
  return "\\" + std::to_string(byte);
}

}  // namespace

GameDriver::GameDriver(std::uint64_t seed, const GameState* prototype)
    : system_(seed), s_(prototype ? *prototype : GameState()) {}

// Control characters, digits and Latin letters map directly. A Russian letter goes through the
// letter table: 'ф' gives Ф, which the Latin 'a' also gives, so the result is 'A'. A character the
// table does not know gives 0.
int GameDriver::VirtualKeyOf(char character) {
  const auto byte = static_cast<unsigned char>(character);
  if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
  if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
    return character;
  }
  switch (byte) {
    case 8:
    case 9:
    case 13:
    case 27:
    case 32: return byte;
    case 12: return 'L';  // Ctrl+L
    case 14: return 'N';  // Ctrl+N
    case 19: return 'S';  // Ctrl+S
    default: break;
  }
  // A Russian letter: the key of its Latin-layout place.
  const char letter = LetterTable(character);
  if (letter != 0) {
    for (char latin = 'a'; latin <= 'z'; ++latin) {
      if (LetterTable(latin) == letter) return latin - 'a' + 'A';
    }
    switch (character) {  // the punctuation keys
      case ',': return 0xBC;
      case ';': return 0xBA;
      case '[': return 0xDB;
      case ']': return 0xDD;
      case '\'': return 0xDE;
      case '.': return 0xBE;
      default: break;
    }
    // Reached by a letter that sits on a punctuation key: Х matches '[', and the second call ends
    // in the switch above with 0xDB, so the recursion is one level deep.
    for (const char key : {',', ';', '[', ']', '\'', '.'}) {
      if (LetterTable(key) == letter) return VirtualKeyOf(key);
    }
  }
  return 0;
}

void GameDriver::Note(const std::string& label) {
  if (recent_.size() < kRecentEvents) {
    recent_.push_back(label);
  } else {
    // Once the ring is full, recent_next_ is the oldest entry: event 41 overwrites slot 0 and the
    // oldest is then slot 1.
    recent_[recent_next_] = label;
    recent_next_ = (recent_next_ + 1) % kRecentEvents;
  }
}

template <typename Handler>
void GameDriver::Run(const std::string& label, Handler&& handler) {
  if (Terminated()) return;
  ++events_;
  Note(label);
  tracker_.Before(s_, edit_.Visible());
  handler();
  // The program has ended: nothing is drawn or checked any more.
  if (Terminated()) return;
  // After runs even when the fault list is full, because the tracker must follow each event to
  // stay in step with the game.
  const std::vector<std::string> found = tracker_.After(s_, edit_.Visible());
  if (found.empty() || faults_.size() >= kMaxFaults) return;
  std::string report = "after event " + std::to_string(events_) + " (" + label + "):";
  for (const auto& f : found) report += "\n  " + f;
  report += "\n  board " + DescribeBoard(s_.Board) + ", letter placed " +
            std::to_string(s_.LetterPlaced) + ", game over " + std::to_string(s_.GameOver) +
            "\n  last events:";
  // Oldest first. While the ring is filling, recent_next_ is still 0, so the same formula serves
  // both cases.
  for (std::size_t i = 0; i < recent_.size(); ++i) {
    report += " " + recent_[(recent_next_ + i) % recent_.size()] + ";";
  }
  faults_.push_back(report);
}

void GameDriver::Create(double pause_calibration) {
  Run("create", [&] { FormCreate(s_, platform_); });
  // The window shows with Edit1, which has the focus.
  edit_.SetFocus();
  // The first paint calibrates on a clock that moves fast.
  const double seconds_per_read = system_.seconds_per_read;
  system_.seconds_per_read = 0.05;
  Paint();
  system_.seconds_per_read = seconds_per_read;
  // Set after the paint, whose own calibration would otherwise replace it.
  s_.PauseCalibration = pause_calibration;
}

void GameDriver::Paint() {
  Run("paint", [&] { FormPaint(s_, platform_); });
}

void GameDriver::KeyDown(int virtual_key) {
  if (edit_.HasFocus()) {
    Run("edit key-down " + std::to_string(virtual_key),
        [&] { Edit1KeyDown(s_, platform_, virtual_key); });
    // The handler hid the box, so the window paints now. If the handler ended the program, Run
    // turns this into nothing.
    if (!edit_.Visible()) Paint();
    return;
  }
  Run("key-down " + std::to_string(virtual_key), [&] { FormKeyDown(s_, platform_, virtual_key); });
}

void GameDriver::KeyPress(char character) {
  if (edit_.HasFocus()) {
    // The edit box takes the character itself.
    std::string text = edit_.Text();
    if (character == 8) {
      if (!text.empty()) text.pop_back();
    } else if (static_cast<unsigned char>(character) >= 0x20) {
      text += character;
    }
    // Control characters other than BackSpace leave the text as it was.
    edit_.SetText(text);
    return;
  }
  Run("key-press " + Printable(character), [&] { FormKeyPress(s_, platform_, character); });
}

void GameDriver::Key(int virtual_key, std::string_view typed) {
  if (edit_.HasFocus()) {
    KeyDown(virtual_key);
    // The key that accepted the start word ends there.
    if (!edit_.Visible() || Terminated()) return;
    for (const char c : typed) KeyPress(c);
    return;
  }
  KeyDown(virtual_key);
  // KeyPress looks at the focus anew, so if the key-down moved it to the edit box, the characters
  // go there.
  for (const char c : typed) KeyPress(c);
}

void GameDriver::Type(char character) {
  Key(VirtualKeyOf(character), std::string_view(&character, 1));
}

void GameDriver::TypeText(std::string_view text) {
  for (const char c : text) Type(c);
}

void GameDriver::Click(int x, int y) {
  if (Terminated()) return;
  // A click on the box while it is hidden falls through to the form.
  if (edit_.Visible() && OnEdit(x, y)) {
    edit_.SetFocus();
    return;
  }
  Run("click " + std::to_string(x) + "," + std::to_string(y),
      [&] { FormMouseDown(s_, platform_, x, y); });
}

void GameDriver::SetEditText(const std::string& text) { edit_.SetText(text); }

}  // namespace vorta::testing
