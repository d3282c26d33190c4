#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "state/board.h"
#include "support/game_driver.h"

namespace vorta::testing {

struct SoakStats {
  std::uint64_t games = 0;
  std::uint64_t games_ended = 0;       // GameOver reached
  std::uint64_t board_full = 0;        // ... with the board full
  std::uint64_t games_abandoned = 0;   // a new game asked for mid-game
  std::uint64_t games_unfinished = 0;  // no end within the bound: a fault
  std::uint64_t player_words = 0;      // accepted
  std::uint64_t refused_words = 0;
  std::uint64_t dropped_moves = 0;  // withdrawn or finished without the new letter
  std::uint64_t passes = 0;
  std::uint64_t computer_words = 0;
  std::uint64_t take_backs = 0;
  std::uint64_t events = 0;

  SoakStats& operator+=(const SoakStats& o);
};

// A player that drives the game through the window's handlers only, with a
// random mix of legal moves, passes and nonsense, by keyboard and mouse.
class ScriptedPlayer {
 public:
  // `words`: the dictionary's lines, for start words and for moves that
  // spell real words.
  ScriptedPlayer(GameDriver& game, std::uint64_t seed, std::vector<std::string> words);

  // Ctrl+N or the ^New button.
  void StartNewGame();
  // Clicks Edit1 when it lacks the focus and enters a start word: a
  // dictionary line, junk, or Esc over a few letters. Now and then it
  // leaves Edit1 alone and plays on the empty board instead.
  void EnterStartWord();
  enum class Outcome {
    kEnded,       // GameOver reached
    kAbandoned,   // a new game was asked for in the middle
    kUnfinished,  // no end within the bound on moves
    kStopped,     // a check failed or the program ended
  };
  // Plays until one of the outcomes.
  Outcome PlayToEnd();

  const SoakStats& Stats() const { return stats_; }

 private:
  struct Cell {
    int row, col;
    bool operator==(const Cell&) const = default;
  };
  struct Move {
    Cell place;
    char letter;
    std::vector<Cell> path;
  };
  enum class Device { kKeyboard, kMouse, kMixed };

  GameState& S() { return game_.State(); }
  bool Placing() { return S().LetterPlaced == 0; }
  bool Stopped() { return game_.Failed() || game_.Terminated() || S().GameOver; }

  int Uniform(int lo, int hi);  // inclusive
  bool Chance(double p);
  std::string RandomWord(std::size_t min_length, std::size_t max_length);

  // Moves.
  std::vector<Cell> PlaceableCells() const;
  std::optional<Move> RandomMove();
  std::optional<Move> MoveForWord(const std::string& word);
  void PlayMove(const Move& move, Device device);
  void Action();
  void PlayWord();
  void Pass();
  void Nonsense();
  void NonsenseWhileTracing();
  void TakeBack();
  void Toggle();
  void BrowseHints();
  void Withdraw();
  void AfterGameNoise();

  // Input.
  void Arrow(int virtual_key);
  void MoveCursorTo(Cell cell);
  void PressEnter();
  void TypeLetter(char capital);
  void ClickCell(Cell cell);
  void ClickPanelLetter(char capital);
  void ClickIn(int left, int top, int right, int bottom);
  void TraceStep(Cell cell, Device device, bool mouse_first);

  // Counts what a hand-over did.
  void CountTurn(std::size_t player_before, std::size_t computer_before);

  GameDriver& game_;
  std::mt19937_64 rng_;
  std::vector<std::string> words_;        // lines of capitals, 2..10 letters
  std::vector<std::string> start_lines_;  // any lines
  SoakStats stats_;
  bool abandoned_ = false;
};

}  // namespace vorta::testing
