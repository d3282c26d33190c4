/*
 * Carries a game into a link and back. Writing goes through the game's record and gives cells
 * text, with unknown cells for the words that precede the kept moves. Reading first decodes the
 * link into a LinkPosition, then has WhyUnreachable check it and settle the letter cells, and
 * finally replays the moves from the start word to rebuild the history. Reading functions that
 * return a string report success by an empty one.
 */
#include "state/game_link.h"

#include <algorithm>
#include <cstddef>

#include "state/position_format.h"
#include "state/reachable_position.h"

namespace vorta {

std::string LinkCellsText(const std::vector<int>& cells) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += ',';
    // The comma is already written, so a cell outside the board leaves an empty item and later
    // cells keep their places: 6, unknown, 18 gives "22,,44".
    if (cells[i] < 0 || cells[i] >= kPositionCells) continue;
    text += static_cast<char>('1' + cells[i] / kPositionSide);
    text += static_cast<char>('1' + cells[i] % kPositionSide);
  }
  return text;
}

bool ReadLinkCells(std::string_view text, std::vector<int>& cells, std::string& why_not) {
  cells.clear();
  for (std::size_t start = 0;;) {
    // With no comma left, find gives npos and min turns it into the text's end. An empty text
    // therefore reads as one unknown cell, and "22," as a known and an unknown one.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, end - start);
    if (item.empty()) {
      cells.push_back(kUnknownCell);
    } else if (item.size() == 2 && item[0] >= '1' && item[0] <= '5' && item[1] >= '1' &&
               item[1] <= '5') {
      // "23" gives 1 * 5 + 2 = 7. On a bad item, the cells read before it stay in the list.
      cells.push_back((item[0] - '1') * kPositionSide + (item[1] - '1'));
    } else {
      why_not = "cells: '" + std::string(item) +
                "' is no cell (its row and column, two digits 1..5, as 23)";
      return false;
    }
    if (end == text.size()) return true;
    start = end + 1;
  }
}

std::optional<GameLink> LinkOfGame(const GameState& s) {
  std::string why_not;
  const std::optional<GameRecord> record = RecordOfGame(s, why_not);
  if (!record) return std::nullopt;
  const std::string cells = InnerCellsOf(record->board);
  if (!WritableCells(s.StartWord, true) || !WritableCells(cells, true)) return std::nullopt;
  GameLink link{WriteCells(cells, true), WriteCells(s.StartWord, false), {}, {}};
  // These words come without a known cell, and must go in front of the kept moves to hold the
  // order of play.
  for (const auto& before : record->words_before) {
    link.played.push_back(WriteCells(before.second, false));
    link.letter_cells.push_back(kUnknownCell);
  }
  // The record's added cells run parallel to MoveHistory, one for each move.
  for (std::size_t k = 0; k < s.MoveHistory.size(); ++k) {
    link.played.push_back(WriteCells(s.MoveHistory[k].word, false));
    link.letter_cells.push_back(record->added[k]);
  }
  return link;
}

std::string ReadLinkPosition(const GameLink& link, LinkPosition& position) {
  std::string error;
  const std::optional<std::string> cells = ReadCells(link.board, "board", kBoardCellRules, error);
  if (!cells) return error;
  std::optional<std::string> start = std::string();
  if (!link.start.empty()) start = ReadCells(link.start, "start", kStartCellRules, error);
  if (!start) return error;
  // The position is untouched if the board or start word fails to read, but partly filled if a
  // played word does.
  position = LinkPosition{*cells, StartWordOrMiddleRow(*cells, *start), {}, {}, {}};
  for (std::size_t i = 0; i < link.played.size(); ++i) {
    const std::string& played = link.played[i];
    const std::optional<std::string> word =
        played.empty() ? std::string() : ReadCells(played, "played", kWordCellRules, error);
    if (!word) return error;
    position.moves.push_back(*word);
    // A pass counts among the moves but not the words. The index i still advances, because
    // letter_cells has an entry for passes too.
    if (word->empty()) continue;
    position.words.push_back(*word);
    position.known_cells.push_back(i < link.letter_cells.size() ? link.letter_cells[i]
                                                                : kUnknownCell);
  }
  return {};
}

std::string GameOfLink(const GameLink& link, KeptGame& game) {
  LinkPosition position;
  if (std::string error = ReadLinkPosition(link, position); !error.empty()) return error;
  const std::string& cells = position.cells;
  const std::string& start_word = position.start_word;
  const std::vector<std::string>& moves = position.moves;
  std::vector<int> letter_cells;
  // Besides the verdict, this call fills letter_cells, which the replay below reads by word
  // number.
  if (std::string fault =
          WhyUnreachable(cells, start_word, position.words, position.known_cells, &letter_cells);
      !fault.empty()) {
    return fault;
  }

  // The moves played again from the start word, each taking its letter.
  game = KeptGame();
  game.start_word = start_word;
  std::string before_cells(kPositionCells, kEmpty);
  // The start word takes cells 10 to 14, the middle row.
  before_cells.replace(2 * kPositionSide, kPositionSide, start_word);
  BoardGrid board = BoardOfInnerCells(before_cells);
  int side = FirstSide;
  std::size_t word = 0;
  for (const std::string& move : moves) {
    // The history keeps the board as it was before the move, so this must come before the letter
    // is placed. A pass is kept as well.
    game.history.push_back({board, side, move});
    if (!move.empty()) {
      // Advances only on real words, matching letter_cells, which has nothing for passes.
      const int cell = letter_cells[word++];
      // Inner cells start at row and column 2: cell 7 is row 3, column 4. The letter is read from
      // the link's final board.
      board(2 + cell / kPositionSide, 2 + cell % kPositionSide) = cells[cell];
      (side == FirstSide ? game.first_words : game.second_words).push_back(move);
    }
    side = OtherSide(side);
  }
  game.board = board;
  game.two_players = true;
  game.side_to_move = side;
  game.over = board.Full();
  game.take_back_state = TakeBackRefused;
  game.saved_board = board;
  return {};
}

}  // namespace vorta
