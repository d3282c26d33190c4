#include "app/position_text.h"

#include "platform/cp1251.h"

namespace vorta {
namespace {

// What the cells of a text may be, for the message.
struct CellRules {
  bool empty_cells;  // '.' for an empty cell
  bool row_breaks;   // '/' between rows, skipped
  const char* allowed;
};

constexpr CellRules kBoardRules = {true, true,
                                   "capital letters А..Я, '.' for an empty cell, '/' between rows"};
constexpr CellRules kStartRules = {true, false, "capital letters А..Я, '.' for an empty cell"};
constexpr CellRules kWordRules = {false, false, "capital letters А..Я"};

// The cells of the text as Windows-1251 bytes, ' ' for an empty one.
std::optional<std::string> Cells(const std::string& text, const std::string& label,
                                 const CellRules& rules, std::string& error) {
  std::string cells;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    const std::optional<char32_t> code = NextUtf8CodePoint(text, at);
    if (!code) {
      error = label + ": malformed UTF-8 at byte " + std::to_string(begin + 1);
      return std::nullopt;
    }
    if (rules.row_breaks && *code == U'/') continue;
    if (rules.empty_cells && *code == U'.') {
      cells += ' ';
    } else if (*code >= U'А' && *code <= U'Я') {
      cells += static_cast<char>(*UnicodeToCp1251(*code));
    } else {
      error = label + ": unexpected character '" +
              ShownForTerminal(std::string_view(text).substr(begin, at - begin)) + "' (" +
              rules.allowed + ")";
      return std::nullopt;
    }
  }
  return cells;
}

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::optional<std::string> ParseBoard(const std::string& text, const std::string& label,
                                      std::string& error) {
  std::optional<std::string> cells = Cells(text, label, kBoardRules, error);
  if (cells && cells->size() != kBoardCells) {
    error = label + ": " + Count(cells->size(), "cell", "cells") + ", expected 25";
    return std::nullopt;
  }
  return cells;
}

std::optional<std::string> ParseStartWord(const std::string& text, std::string& error) {
  std::optional<std::string> cells = Cells(text, "--start", kStartRules, error);
  if (cells && cells->size() != kStartCells) {
    error = "--start: " + Count(cells->size(), "cell", "cells") + ", expected 5";
    return std::nullopt;
  }
  return cells;
}

std::optional<std::string> ParsePlayedWord(const std::string& text, std::string& error) {
  std::optional<std::string> word = Cells(text, "--played", kWordRules, error);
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
    if (!error.empty()) return true;
    if (const std::optional<std::string> word = ParseStartWord(value, error)) start_word = *word;
    return true;
  }
  if (reader.Value("--played", "a word", value, error)) {
    if (!error.empty()) return true;
    if (played.size() == kMaxPlayedWords) {
      error = "at most 20 --played words";
    } else if (const std::optional<std::string> word = ParsePlayedWord(value, error)) {
      played.push_back(*word);
    }
    return true;
  }
  return false;
}

}  // namespace vorta
