#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "state/kept_game.h"
#include "state/reachable_position.h"

namespace vorta {

// A game as a link carries it, so that it can be opened on another device:
// the board, the start word and the words in the order they were played, a
// pass as an empty word, the first by the first side. UTF-8, cells as
// --position writes them. Beside each word, where known, the cell of its
// new letter (0..24 row by row, kUnknownCell where not known), so that a
// take-back takes back the very letter: several orders of play may reach
// one board.
struct GameLink {
  std::string board;
  std::string start;
  std::vector<std::string> played;
  std::vector<int> letter_cells;
};

// The cells of a link's words as the link writes them: for each word the
// row and column of its new letter as two digits 1..5, nothing where not
// known, separated by commas ("22,,45"); and read back, false with why not.
std::string LinkCellsText(const std::vector<int>& cells);
bool ReadLinkCells(std::string_view text, std::vector<int>& cells, std::string& why_not);

// The game on the board as a link; none while no game is on it, or for a
// game the cells cannot write (a start word typed with other characters).
std::optional<GameLink> LinkOfGame(const GameState& s);

// A link's text read as the game's cells (Windows-1251, ' ' for an empty
// cell): the board's 25, the start word (the middle row when the link gives
// none), every move (a pass empty), and the words alone with the known cells
// of their letters; empty when it reads, else why not (UTF-8).
struct LinkPosition {
  std::string cells;
  std::string start_word;
  std::vector<std::string> moves;
  std::vector<std::string> words;
  std::vector<int> known_cells;
};
std::string ReadLinkPosition(const GameLink& link, LinkPosition& position);

// The game a link carries, checked as a game reaches it, as a game to open:
// two players, every move kept so that each can be taken back, the side
// after the last move to move. Empty when it opens, else why not in plain
// words (UTF-8).
std::string GameOfLink(const GameLink& link, KeptGame& game);

}  // namespace vorta
