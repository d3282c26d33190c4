#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/argument_reader.h"

namespace vorta {

// A position as both command lines give it (vorta-hints BOARD, vorta
// --position BOARD, each with --start and --played): UTF-8 in, checked, and
// Windows-1251 out.

// How the web page's address carries a game, for both programs' help: the
// same position in the same text, so that a board opened here opens there.
inline constexpr const char* kGameLinkHelp =
    "The web page opens a position, or a whole game, from its address:\n"
    "  #board=B&start=S&played=W1,W2,...&cells=C1,C2,...\n"
    "B, S and the words written as BOARD, --start and --played here (UTF-8,\n"
    "percent-encoded in the address), the words in the order played, the first by\n"
    "the side that moved first, a pass as an empty word; cells, if given, the row\n"
    "and column of each word's new letter as two digits (23), so that the last\n"
    "move taken back is the very one played. It is checked as here.\n";

inline constexpr int kBoardCells = 25;
inline constexpr int kStartCells = 5;
inline constexpr int kMaxPlayedWords = 20;
// A played word is traced: two letters at least, ten at most.
inline constexpr int kMinPlayedLength = 2;
inline constexpr int kMaxPlayedLength = 10;

// BOARD: 25 cells, rows top to bottom, each a capital А..Я or '.' for an
// empty cell; '/' between rows is allowed. Returns the cells as Windows-1251
// capitals with ' ' for an empty one; or nothing, with `error` set and
// headed by `label` (the option, or "board").
std::optional<std::string> ParseBoard(const std::string& text, const std::string& label,
                                      std::string& error);

// --start WORD: the middle row the game started from, five cells written as
// in BOARD; the same cells out.
std::optional<std::string> ParseStartWord(const std::string& text, std::string& error);

// --played WORD: a word of 2 to 10 capitals А..Я.
std::optional<std::string> ParsePlayedWord(const std::string& text, std::string& error);

// The words that come with a position. Whether the reader's current
// argument is --start or --played; if so it is read, checked and added
// (`error` set when it is bad).
bool ReadPositionWord(ArgumentReader& reader, std::string& start_word,
                      std::vector<std::string>& played, std::string& error);

// Whether a game reaches the position given on a command line (see
// state/reachable_position.h): empty when it does, else why not. Without
// --start the middle row is the start word, and `start_word` is set to it.
std::string CheckGivenPosition(const std::string& cells, std::string& start_word,
                               const std::vector<std::string>& played);

}  // namespace vorta
