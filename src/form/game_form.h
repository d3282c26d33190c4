#pragma once

#include "platform/platform.h"
#include "platform/window_events.h"
#include "state/game_state.h"

namespace vorta {

// The main form: owns the game state and routes the window's events to the
// game's handlers.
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

 private:
  Platform& platform_;
  GameState state_;
};

}  // namespace vorta
