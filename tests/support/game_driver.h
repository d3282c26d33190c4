#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/fake_edit_box.h"
#include "platform/headless/fake_system.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "support/counting_canvas.h"
#include "support/game_invariants.h"

namespace vorta::testing {

// The game in a headless window that delivers events as the real one does:
// a key goes to Edit1 while it has the focus and to the form otherwise, the
// form gets a key-down before the key-press of the same key, a click on the
// shown Edit1 gives it the focus, and hiding Edit1 asks for a paint.
// The invariants are checked after every handler call; the first faults are
// kept with the events that led to them.
class GameDriver {
 public:
  // `prototype`: the state to start from, e.g. one whose dictionary reader
  // has already loaded the file.
  explicit GameDriver(std::uint64_t seed = 1, const GameState* prototype = nullptr);
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Start-up in the current directory: create, the first paint with its
  // calibration on a fast clock, then a short pause length for the run.
  void Create(double pause_calibration = 2);

  // A key as the window delivers it: key-down, then the characters it types
  // (none for an arrow). While Edit1 has the focus only Edit1's key-down
  // runs, and the key edits Edit1's text.
  void Key(int virtual_key, std::string_view typed);
  // Single events, as a fuzzer may send them in any order.
  void KeyDown(int virtual_key);
  void KeyPress(char character);
  void Click(int x, int y);
  void Paint();
  // Pastes a text into Edit1 (it keeps it while hidden).
  void SetEditText(const std::string& text);

  // Typing helpers: a character with the key-down of its key.
  void Type(char character);
  void TypeText(std::string_view text);

  bool Terminated() const { return system_.terminated; }
  bool EditVisible() const { return edit_.Visible(); }
  bool EditHasFocus() const { return edit_.HasFocus(); }
  const std::string EditText() const { return edit_.Text(); }
  GameState& State() { return s_; }
  const GameState& State() const { return s_; }
  FakeSystem& System() { return system_; }
  std::uint64_t Events() const { return events_; }

  // Faults found, each with the recent events; empty when all held.
  const std::vector<std::string>& Faults() const { return faults_; }
  bool Failed() const { return !faults_.empty(); }

  // The key-down code of the key that types a character, as the window
  // numbers it (0 when there is no obvious one).
  static int VirtualKeyOf(char character);

 private:
  template <typename Handler>
  void Run(const std::string& label, Handler&& handler);
  void Note(const std::string& label);

  CountingCanvas canvas_;
  FakeEditBox edit_;
  FakeSystem system_;
  Platform platform_{canvas_, edit_, system_};
  GameState s_;
  GameTracker tracker_;
  std::vector<std::string> faults_;
  std::vector<std::string> recent_;  // a ring of the last events
  std::size_t recent_next_ = 0;
  std::uint64_t events_ = 0;
};

}  // namespace vorta::testing
