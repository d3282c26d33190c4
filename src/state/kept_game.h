#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/board.h"
#include "state/game_state.h"
#include "state/played_move.h"

namespace vorta {

// The whole game as a text that outlives the program: written after every
// change of the position, read back to resume it. The text is kept by
// whoever can (a file on the desktop, the browser's storage for the page):
// nothing here touches a file.
//
// UTF-8, one item a line ending in '\n', every line in this order:
//
//   vorta-game 1                     the format and its version
//   board ...../.К.../БАЛДА/....Р/.....   the 25 cells as --position takes them
//   start БАЛДА                      the middle row the game started from
//   level 5                          the computer's longest word, 5 or 4
//   opponent master                  only when another than the game's own
//                                    computer answers: beginner, strong, master
//   strict yes                       only with the strict dictionary on
//   players one                      one (against the computer) or two
//   to-move first                    first or second: the side to move
//   over no                          no, or yes for a finished game
//   take-back allowed                allowed or refused: the computer's
//                                    last word may be taken back
//   saved ...../.К.../БАЛДА/...../.....
//                                    only against the computer while its
//                                    word can be taken back: the board it
//                                    takes back to, which is the board
//                                    before the last move
//   word first БАК                   any number: the words played before
//   word second ДАР                  the moves below, in the order played
//   move first pass                  any number: the moves that can be taken
//   move second КОТ 1 2              back, oldest first; a word with the row
//                                    and column (1..5) of its new letter
//   end
//
// The first side's words are the word and move lines of "first" in order,
// the second side's those of "second". The reader trusts nothing: a text
// cut short, of another program or a newer version, a line out of place,
// a position no game reaches (state/reachable_position.h), a take-back
// board that is not the one before the computer's word, is refused.

inline constexpr std::string_view kKeptGameFormat = "vorta-game";
inline constexpr int kKeptGameVersion = 1;

// What the text holds, as the record holds it.
struct KeptGame {
  BoardGrid board;
  std::string start_word;
  std::vector<std::string> first_words;   // PlayerWords, in order
  std::vector<std::string> second_words;  // ComputerWords, in order
  std::vector<PlayedMove> history;        // MoveHistory
  int level = 5;
  OpponentLevel opponent = OpponentLevel::kClassic;
  bool strict = false;
  bool two_players = false;
  int side_to_move = FirstSide;
  bool over = false;
  int take_back_state = TakeBackRefused;
  BoardGrid saved_board;  // the board itself where no take-back needs one
};

// What the kept text and a link both carry of the game as its moves stand:
// the board without a letter placed for a move not yet made, the words
// played before the moves kept for the take-back (side and word, in turn,
// the first side first, as a given position shares them out), and the cell
// (0..24) each kept move put its letter in, kUnknownCell for a pass.
struct GameRecord {
  BoardGrid board;
  std::vector<std::pair<int, std::string>> words_before;
  std::vector<int> added;
};

// Null, with `why_not` in plain words, when the moves kept for the
// take-back do not match the board or the word lists.
std::optional<GameRecord> RecordOfGame(const GameState& s, std::string& why_not);

// The record's game as the text; empty, with `why_not` in plain words
// (UTF-8), when the game has a character the format has no place for (a
// start word typed with digits or Ё) or its moves do not match its board.
// The caller knows whether a game is on the board at all (a start word
// entered).
std::string KeptGameText(const GameState& s, std::string& why_not);

// Reads a kept game's text into `game`; empty when it can be trusted, else
// what is wrong in plain words (UTF-8), for a message such as "the kept
// game cannot be read: ...".
std::string ReadKeptGame(std::string_view text, KeptGame& game);

// The game into the record: board, start word, both lists, the moves to
// take back, the take-back, level, mode, side to move and the end. The move
// in progress, the hints and the screen are the caller's.
void PutKeptGame(GameState& s, const KeptGame& game);

}  // namespace vorta
