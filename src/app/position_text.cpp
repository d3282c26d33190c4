/*
 * Turns the position given on a command line into checked cells and words. The three parsers share
 * one pattern: ReadCells converts the text under the rules for its kind, then the length is
 * checked here, and a failure returns nothing with the error set. ReadPositionWord feeds them from
 * the argument reader, and CheckGivenPosition judges the whole once all the arguments are in.
 */
#include "app/position_text.h"

#include "state/position_format.h"
#include "state/reachable_position.h"

namespace vorta {
namespace {

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::optional<std::string> ParseBoard(const std::string& text, const std::string& label,
                                      std::string& error) {
  std::optional<std::string> cells = ReadCells(text, label, kBoardCellRules, error);
  if (cells && cells->size() != kBoardCells) {
    error = label + ": " + Count(cells->size(), "cell", "cells") + ", expected 25";
    return std::nullopt;
  }
  return cells;
}

std::optional<std::string> ParseStartWord(const std::string& text, std::string& error) {
  std::optional<std::string> cells = ReadCells(text, "--start", kStartCellRules, error);
  if (cells && cells->size() != kStartCells) {
    error = "--start: " + Count(cells->size(), "cell", "cells") + ", expected 5";
    return std::nullopt;
  }
  return cells;
}

std::optional<std::string> ParsePlayedWord(const std::string& text, std::string& error) {
  std::optional<std::string> word = ReadCells(text, "--played", kWordCellRules, error);
  if (word && (word->size() < kMinPlayedLength || word->size() > kMaxPlayedLength)) {
    error = "--played: " + Count(word->size(), "letter", "letters") + ", expected 2 to 10";
    return std::nullopt;
  }
  return word;
}

bool ReadPositionWord(ArgumentReader& reader, std::string& start_word,
                      std::vector<std::string>& played, std::string& error) {
  std::string value;
  if (reader.Value("--start", "a word", value, error)) {
    // True means the argument was one of these options, even when its value is missing or bad; the
    // caller learns of failure from the error alone.
    if (!error.empty()) return true;
    if (const std::optional<std::string> word = ParseStartWord(value, error)) start_word = *word;
    return true;
  }
  if (reader.Value("--played", "a word", value, error)) {
    if (!error.empty()) return true;
    // The count is checked before the word is parsed, so a twenty-first word gets this error
    // whatever it holds.
    if (played.size() == kMaxPlayedWords) {
      error = "at most 20 --played words";
    } else if (const std::optional<std::string> word = ParsePlayedWord(value, error)) {
      played.push_back(*word);
    }
    return true;
  }
  return false;
}

std::string CheckGivenPosition(const std::string& cells, std::string& start_word,
                               const std::vector<std::string>& played) {
  // The start word must be filled in first, because the reachability check below works from it.
  start_word = StartWordOrMiddleRow(cells, start_word);
  return WhyUnreachable(cells, start_word, played);
}

}  // namespace vorta
