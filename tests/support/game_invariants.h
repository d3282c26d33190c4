#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace vorta::testing {

// Rules that hold of the state between any two window events, whatever came
// before, the kept game read back as itself among them. Returns one line per
// broken rule; empty when all hold.
std::vector<std::string> StateFaults(const GameState& s, bool edit_visible);

// Follows one program run from event to event and checks that the board and
// the word lists agree:
// - while Edit1 is shown the board is empty and no word is listed;
// - every listed word (player's or computer's) lies on the board along the
//   path it was played on, and was new when it was played;
// - the occupied inner cells are exactly the start word's cells, the new
//   cell of every listed word and, while tracing, the player's new letter;
// - a computer word put exactly one new letter on the board, and a take-back
//   takes that letter off again;
// - with two players both sides' words are traced words, and a take-back
//   takes the last word of either side off the board;
// - the end of a game shows both sides' letter counts.
class GameTracker {
 public:
  // Call right before every event.
  void Before(const GameState& s, bool edit_visible);
  // Call right after it: returns the faults found, StateFaults included.
  std::vector<std::string> After(const GameState& s, bool edit_visible);

 private:
  struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
  };
  struct PlayedWord {
    std::string word;
    std::string path;
    Cell placed;  // the cell its new letter went into
  };
  struct Snapshot {
    BoardGrid board;
    std::vector<std::string> computer_words;
    std::vector<std::string> player_words;
    std::string traced_word;
    std::string traced_path;
    Cell new_cell;
    int letter_placed = 0;
    int word_length = 0;
    bool game_over = false;
    bool edit_visible = false;
    bool two_players = false;
  };

  void Reset();
  void FollowComputerWords(const GameState& s, std::vector<std::string>& faults);
  void FollowPlayerWords(const GameState& s, std::vector<std::string>& faults);
  // A word just added to a side's list by the judge: the traced word, new,
  // through its new letter.
  PlayedWord FollowTracedWord(const GameState& s, const std::string& word, const std::string& name,
                              std::vector<std::string>& faults) const;
  // The last word of a side taken back: its letter is off the board.
  void FollowTakenBack(const GameState& s, std::vector<PlayedWord>& side, const std::string& word,
                       std::vector<std::string>& faults);
  void CheckBoardAgainstWords(const GameState& s, std::vector<std::string>& faults) const;
  void CheckGameEnd(const GameState& s, std::vector<std::string>& faults) const;

  Snapshot before_;
  std::vector<Cell> start_cells_;
  std::string start_row_;  // row 4 as the start word left it
  std::vector<PlayedWord> player_;
  std::vector<PlayedWord> computer_;
};

// The inner board as five rows of text, '.' for an empty cell, for messages.
std::string DescribeBoard(const BoardGrid& board);

}  // namespace vorta::testing
