#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/window_events.h"
#include "state/game_state.h"

namespace vorta {

// The main form: owns the game state and routes the window's events to the
// game's handlers, and a view's commands to the routines they run.
class GameForm : public WindowEvents {
 public:
  explicit GameForm(Platform& platform) : platform_(platform) {}

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }

  void OnCreate() override;
  void OnPaint() override;
  void OnKeyDown(int virtual_key) override;
  void OnKeyPress(char character) override;
  void OnMouseDown(int x, int y) override;
  void OnClose() override;
  void OnEdit1KeyDown(int virtual_key) override;
  void OnViewCommand(std::string_view name, int row, int col, std::string_view text) override;

  // What the player sees, as JSON (see view/view_json.h); `busy` while the
  // window drops input.
  std::string ViewJson(bool busy) const;

 private:
  Platform& platform_;
  GameState state_;
  // Why the last view command did nothing; gone at the next input.
  std::string view_notice_;
};

}  // namespace vorta
