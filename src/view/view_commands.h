#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// What a view other than the classic window asks of the game. Each command
// runs the routines the keyboard and the mouse run, so that every rule stays
// theirs; a command that cannot act now says why instead.
enum class ViewCommand {
  AcceptStart,  // text: the start word as typed
  Cell,         // row, col: a tap on a cell (chooses it, or traces it)
  Letter,       // text: one letter for the chosen cell
  Submit,       // the traced word to the judge
  Withdraw,     // the new letter off the board; never ends the program
  Pass,
  TakeBack,
  NewGame,
  Hints,        // the full hints on or off
  SelectHint,   // row: the index of the move
  PlayHint,     // the selected move, entered for the player
  TwoPlayers,
  Level,        // text: a level's choice as the view names it ("5", "master")
  Strict,       // the strict dictionary on or off
  Sound,
  AddWord,      // the word the judge found in no list, to the own words
  View,         // text "touch" or "classic": which view the player sees
  // text: a position as a link carries it, one item a line: its board, start
  // word, the words played in order separated by commas (a pass an empty
  // one) and the cells of their letters as LinkCellsText writes them; a
  // fifth line "any" opens it as it stands, unchecked.
  OpenPosition,
};

struct ViewRequest {
  ViewCommand command = ViewCommand::Cell;
  // Board rows and columns, 2..6; SelectHint's index in `row`.
  int row = 0;
  int col = 0;
  // Windows-1251.
  std::string text;
};

// The command of a name as the page's controls name them ("accept-start",
// "cell", "take-back", ...).
std::optional<ViewCommand> ViewCommandNamed(std::string_view name);

// Runs the command; returns why it did nothing (UTF-8), or empty.
std::string RunViewCommand(GameState& s, Platform& p, const ViewRequest& request);

}  // namespace vorta
