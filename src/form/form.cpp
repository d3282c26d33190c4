/*
 * Sets up the canvas and the starting state before the first game, and closes the dictionary file
 * at the end.
 */
#include "form/form.h"

#include "game/new_game.h"
#include "platform/color.h"
#include "state/level.h"

namespace vorta {

void FormCreate(GameState& s, Platform& p) {
  s.HintShown = 0;
  s.TakeBackState = TakeBackAllowed;
  s.IntroDone = false;

  Canvas& canvas = p.canvas;
  canvas.SetFontCharset(204);  // Russian
  canvas.SetFontName("courier new");
  canvas.SetFontSize(14);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);

  s.BoardTop = -1;
  s.BoardLeft = 3;
  s.LevelText = LevelTextOf(kNewGameLevel);

  // NewGame draws the status lines, so the font must be set first.
  ClearBoard(s, p);
  NewGame(s, p);
}

void FormClose(GameState& s) { s.DictFile.Close(); }

}  // namespace vorta
