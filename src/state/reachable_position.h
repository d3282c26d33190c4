#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorta {

// Whether a game can reach a position: the board, the start word and the
// words played in order, each move putting one new letter next to the
// letters there and tracing its word through it. Every program that takes a
// position from outside (a command line, a kept game, a link) asks here
// before it opens it.

// The 25 inner cells are numbered row by row from 0; a cell is named in
// messages by its row and column counted 1..5 from the top left.
inline constexpr int kPositionCells = 25;
inline constexpr int kPositionSide = 5;

// Where a word's new letter went is not known: the check looks for a cell.
inline constexpr int kUnknownCell = -1;

// Where the position has more letters beyond the start word than words
// played, its message holds this: a program that was given no words can say
// how to give them.
inline constexpr std::string_view kMoreLettersThanWords = " beyond the start word but ";

// The middle row of `cells` when no start word was given, else the start
// word (five cells, ' ' for an empty one).
std::string StartWordOrMiddleRow(std::string_view cells, std::string_view start_word);

// What keeps a game from reaching the position, in plain words naming the
// word or the cell (UTF-8); empty when some order of play reaches it.
// `cells`: 25 bytes, Windows-1251, ' ' for an empty cell, any other byte a
// letter. `start_word`: five cells as the middle row began, ' ' for an empty
// one; empty for the middle row as it stands. `played`: the words in the
// order played, Windows-1251. `letter_cells`, empty or one per word: the
// cell each word put its letter in, or kUnknownCell where that is not known.
// Passes add no letter and no word, so they need no place here.
// `found_cells`, when given, gets for a reachable position the cell each
// word put its letter in, by one order of play that reaches it.
std::string WhyUnreachable(std::string_view cells, std::string_view start_word,
                           const std::vector<std::string>& played,
                           const std::vector<int>& letter_cells = {},
                           std::vector<int>* found_cells = nullptr);

}  // namespace vorta
