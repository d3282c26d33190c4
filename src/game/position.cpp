#include "game/position.h"

#include <algorithm>

#include "platform/capitals.h"
#include "screen/board_view.h"
#include "search/moves/move_hints.h"
#include "state/move_entry.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

constexpr std::size_t kCells = 25;

// A game opened where it stands: no move in progress, an empty hint
// column, the status lines of its moment, and the screen drawn anew.
void ShowOpenedGame(GameState& s, Platform& p) {
  s.UnknownWord.clear();
  DropMoveInProgress(s);
  s.HintWords.Clear(1, 300);
  s.HintScratch.Clear(1, 300);
  s.HintEnd = 0;
  s.HintsSorted = 0;
  if (s.GameOver) {
    SetGameEndLines(s);
  } else {
    SetPlacingHelp(s);
  }
  UpdateFullHints(s);
  ClearAndRedraw(s, p.canvas);
}

// What OpenPosition refuses the position for; empty when it is fit.
std::string PositionFault(std::string_view cells, const std::vector<std::string>& played) {
  if (cells.size() != kCells) {
    return "board: " + std::to_string(cells.size()) + " cells, expected 25";
  }
  if (!std::all_of(cells.begin(), cells.end(),
                   [](char c) { return c == kEmpty || IsCapitalLetter(c); })) {
    return "board: a cell holds neither a capital letter nor an empty mark";
  }
  if (std::any_of(played.begin(), played.end(), [](const std::string& w) { return w.empty(); })) {
    return "an empty played word";
  }
  // Each later word fills an empty cell, and the first side has the more
  // of the words given.
  const auto empty = static_cast<std::size_t>(std::count(cells.begin(), cells.end(), kEmpty));
  constexpr std::size_t kSideWords = decltype(GameState::PlayerWords)::kCapacity;
  if ((played.size() + 1) / 2 + empty > kSideWords) {
    return std::to_string(played.size()) + " played words and " + std::to_string(empty) +
           " empty cells: more than a side's " + std::to_string(kSideWords) + " words";
  }
  return {};
}

}  // namespace

std::string OpenPosition(GameState& s, Platform& p, std::string_view cells,
                         const std::string& start_word, const std::vector<std::string>& played) {
  if (std::string fault = PositionFault(cells, played); !fault.empty()) return fault;

  p.edit.Hide();
  s.Board = BoardOfInnerCells(cells);
  s.StartWord = start_word;
  s.PlayerWords.ClearAll();
  s.ComputerWords.ClearAll();
  for (std::size_t i = 0; i < played.size(); ++i) {
    auto& words = i % 2 == 0 ? s.PlayerWords : s.ComputerWords;
    words[words.FirstEmpty()] = played[i];
  }
  s.PlayerWordCount = static_cast<int>(s.PlayerWords.Used());

  s.TwoPlayers = true;
  s.SideToMove = played.size() % 2 == 0 ? FirstSide : SecondSide;
  s.MoveHistory.clear();
  // The board saved for the computer's take-back belongs to another game.
  s.TakeBackState = TakeBackRefused;
  s.GameOver = s.Board.Full();
  ShowOpenedGame(s, p);
  return {};
}

void OpenGame(GameState& s, Platform& p, const KeptGame& game) {
  p.edit.Hide();
  PutKeptGame(s, game);
  s.InputEnabled = true;
  ShowOpenedGame(s, p);
}

std::string ResumeGame(GameState& s, Platform& p, const KeptGame& game) {
  if (game.over) return "its game is over";
  OpenGame(s, p, game);
  return {};
}

}  // namespace vorta
