#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dictionary/file_stamp.h"

namespace vorta {

// The player's own words: a plain file of theirs, UTF-8, one word a line, in
// either case, Ё read as Е. The judge and the full hints take them beside the
// dictionary; the computer never plays them. With no file there are none.
//
// The file is read again whenever it has changed, in time linear in its
// size. A change is a read-merge-write under a lock (RewriteFile): two
// processes adding at once keep both words, every other line stays as it
// was, a link stays a link, and a read-only file is refused.
class UserWords {
 public:
  struct BadLine {
    int line = 0;      // from 1
    std::string text;  // as in the file
    std::string reason;
  };

  void Assign(std::string file) { file_ = std::move(file); }
  const std::string& File() const { return file_; }

  // Looks at the file and reads it again if it changed since the last look;
  // true when it was read again.
  bool Refresh();
  // Windows-1251 capitals, as of the last Refresh.
  bool Contains(std::string_view word) const;
  const std::vector<std::string>& Words() const { return words_; }
  // The lines of the last reading that are not words, skipped.
  const std::vector<BadLine>& BadLines() const { return bad_lines_; }
  // Why the last reading found a file but could not read it; empty when it
  // could, or when there is no file. Then there are no words.
  const std::string& ReadProblem() const { return read_problem_; }
  // Moves on every reading that changed the words: the full hints rebuild
  // what they built from them.
  std::uint64_t Version() const { return version_; }

  // Each returns an empty string, or what went wrong in plain words, naming
  // the file. The word is Windows-1251 capitals.
  std::string Add(std::string_view word);
  std::string Remove(std::string_view word);

 private:
  std::string file_;
  FileStamp stamp_;
  std::vector<std::string> words_;         // file order, each once
  std::unordered_set<std::string> known_;  // the same, to look up
  std::vector<BadLine> bad_lines_;
  std::string read_problem_;
  std::uint64_t version_ = 0;
};

// Lines for standard error about the last reading, without the program's
// name: a file that could not be read, else one for each bad line with the
// file, the line number, the reason and the line itself (control characters
// shown as '?', a long line cut).
std::vector<std::string> BadLineMessages(const UserWords& words);

// One line of the file as a word in Windows-1251 capitals, or nothing and
// the reason. Blank lines give nothing and no reason.
std::optional<std::string> OwnWordOfLine(std::string_view utf8_line, std::string& reason);

// Words a player can trace: 2 to 10 of the capitals А..Я.
bool IsTraceableWord(std::string_view word);

}  // namespace vorta
