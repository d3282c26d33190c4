#include "input/commands.h"

#include "game/new_game.h"
#include "screen/board_view.h"
#include "screen/panel.h"
#include "screen/pause.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

void RedrawWithPanel(GameState& s, Canvas& canvas) {
  s.PanelRedraw = true;
  DrawBoard(s, canvas);
  s.PanelRedraw = false;
}

}  // namespace

void RestartGame(GameState& s, Platform& p, double pause_divisor) {
  Canvas& canvas = p.canvas;
  canvas.Rectangle(0, 0, 600, 550);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  ClearBoard(s, p);
  NewGame(s, p);
  DrawBoard(s, canvas);
  ShowStatusLines(s, canvas, kIntroLine1, kIntroLine2, kIntroLine3);
  ProbePause(s, canvas, pause_divisor);
}

void ToggleLevel(GameState& s, Canvas& canvas) {
  if (s.LevelText == "5") {
    s.LevelText = "4";
    s.WordLength = 4;
  } else {
    s.LevelText = "5";
    s.WordLength = 5;
  }
  RedrawWithPanel(s, canvas);
}

void ToggleSound(GameState& s, Canvas& canvas) {
  s.SoundOn = !s.SoundOn;
  RedrawWithPanel(s, canvas);
}

}  // namespace vorta
