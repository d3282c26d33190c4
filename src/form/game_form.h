#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/window_events.h"
#include "state/game_state.h"
#include "state/kept_game.h"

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

  // Whoever keeps the game between runs: a file on the desktop, the
  // browser's storage in the page. It is handed the kept game's text
  // (state/kept_game.h) whenever the game changed, after the event that
  // changed it and never within it. `kept` is the text kept now (empty for
  // none): it is not handed again, and F3 while the start word is typed
  // resumes it.
  using GameKeeper = std::function<void(const std::string& text)>;
  void KeepGameWith(GameKeeper keeper, std::string kept);
  // Hands the game to the keeper if it changed since it was last handed;
  // every input event ends with it. Nothing is kept while the start word is
  // typed: no game is on the board yet. A game that cannot be kept, or whose
  // text would not read back, is said once through the system's error line.
  void KeepGame();
  // Resumes the game of a kept text where it stood; empty when it goes on,
  // else why not (a text that cannot be trusted, a finished game), with
  // nothing changed. Also from the game as ReadKeptGame read it.
  std::string ResumeGame(std::string_view text);
  std::string ResumeGame(const KeptGame& game);

 private:
  Platform& platform_;
  GameState state_;
  // Why the last view command did nothing; gone at the next input.
  std::string view_notice_;
  GameKeeper keeper_;
  // The text last handed to the keeper, or kept when the program started.
  std::string kept_;
  // Why the game on the board cannot be kept, as last said.
  std::string unkept_reason_;

  // F3 while the start word is typed: the kept game resumed.
  bool ResumeKeptOnKey(int virtual_key);
  // The kept game taken up, unless it is finished; one that cannot be
  // trusted is left where it is kept, and why is said in the view.
  void ResumeKept();
  std::string kept_refusal_;
  int positions_opened_ = 0;
};

}  // namespace vorta
