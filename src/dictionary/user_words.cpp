/*
 * Keeps the words of a UTF-8 file in memory as Windows-1251 capitals, and adds or removes a word
 * by rewriting that file. Refresh compares stamps, then puts each line through OwnWordOfLine and
 * sorts it into words or bad lines. Add and Remove edit the file's current bytes inside
 * RewriteFile, not the words in memory, then clear the stamp and call Refresh to read the result
 * back. Contains answers as of the last reading.
 */
#include "dictionary/user_words.h"

#include <algorithm>

#include "dictionary/file_rewrite.h"
#include "platform/capitals.h"
#include "platform/cp1251.h"
#include "platform/regular_file.h"

namespace vorta {
namespace {

constexpr unsigned char kCapitalA = 0xC0;
constexpr unsigned char kSmallA = 0xE0;
constexpr unsigned char kSmallYa = 0xFF;
constexpr unsigned char kCapitalYo = 0xA8;
constexpr unsigned char kSmallYo = 0xB8;
constexpr unsigned char kCapitalYe = 0xC5;
constexpr std::size_t kShortest = 2;
constexpr std::size_t kLongest = 10;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Small letters lie 0x20 above their capitals, so 0xE6 gives 0xC6. Ё is outside that run, and both
// its cases become Е.
unsigned char Capital(unsigned char byte) {
  if (byte >= kSmallA && byte <= kSmallYa) return byte - (kSmallA - kCapitalA);
  if (byte == kCapitalYo || byte == kSmallYo) return kCapitalYe;
  return byte;
}

// The lines are views into `bytes`, which must outlive them. A final line feed starts no further
// line, but blank lines inside are kept so that line numbers stay right. A CR stays on its line.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// A line of the file that gives `word`.
bool HoldsWord(std::string_view bytes, std::string_view word) {
  for (const std::string_view line : SplitLines(bytes)) {
    std::string reason;
    const auto own = OwnWordOfLine(line, reason);
    if (own && *own == word) return true;
  }
  return false;
}

}  // namespace

bool IsTraceableWord(std::string_view word) {
  // Windows-1251 has one byte a letter, so the size is the number of letters.
  return word.size() >= kShortest && word.size() <= kLongest && IsCapitalWord(word);
}

std::optional<std::string> OwnWordOfLine(std::string_view utf8_line, std::string& reason) {
  // Refresh tells a blank line from a bad one by the empty reason, so an old reason must not
  // linger.
  reason.clear();
  const std::string_view text = Trimmed(utf8_line);
  if (text.empty()) return std::nullopt;
  std::string word = Utf8ToCp1251(text);
  for (char& c : word) c = static_cast<char>(Capital(static_cast<unsigned char>(c)));
  if (!IsTraceableWord(word)) {
    reason = "not a word of 2 to 10 Russian letters";
    return std::nullopt;
  }
  return word;
}

std::vector<std::string> BadLineMessages(const UserWords& words) {
  constexpr std::size_t kShown = 60;
  std::vector<std::string> lines;
  if (!words.ReadProblem().empty()) lines.push_back(words.ReadProblem());
  for (const UserWords::BadLine& bad : words.BadLines()) {
    std::string text = bad.text;
    if (text.size() > kShown) {
      // If byte 60 is the second byte of a letter that starts at 59, the cut moves back to 59.
      std::size_t cut = kShown;
      // Not inside a UTF-8 sequence.
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      text = text.substr(0, cut) + "...";
    }
    for (char& c : text) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    lines.push_back(ShownForTerminal(words.File()) + " line " + std::to_string(bad.line) + ": " +
                    bad.reason + ", skipped: " + ShownForTerminal(text));
  }
  return lines;
}

bool UserWords::Refresh() {
  const FileStamp stamp = StampOf(file_);
  if (stamp == stamp_) return false;
  // The stamp is taken before the reading: a change made during it leaves an older stamp here, and
  // the next look reads again.
  stamp_ = stamp;

  std::vector<std::string> words;
  std::unordered_set<std::string> known;
  std::vector<BadLine> bad_lines;
  std::string bytes;
  std::string reason;
  read_problem_.clear();
  // A file that vanished after the stamp is no problem to report; it reads as no words.
  if ((stamp.exists || stamp.other) && ReadRegularFile(file_, bytes, reason) == FileKind::kOther) {
    read_problem_ = "cannot read " + ShownForTerminal(file_) + ": " + reason;
  }
  int number = 0;
  for (const std::string_view line : SplitLines(bytes)) {
    ++number;
    const auto word = OwnWordOfLine(line, reason);
    if (word) {
      // A repeated word keeps its first place and is not a bad line.
      if (known.insert(*word).second) words.push_back(*word);
    } else if (!reason.empty()) {
      bad_lines.push_back({number, std::string(Trimmed(line)), reason});
    }
  }
  bad_lines_ = std::move(bad_lines);
  // An edit that touches only blank or bad lines leaves the version alone, which spares a rebuild.
  // A new order of the same words counts as a change.
  if (words != words_) {
    words_ = std::move(words);
    known_ = std::move(known);
    ++version_;
  }
  return true;
}

bool UserWords::Contains(std::string_view word) const { return known_.contains(std::string(word)); }

std::string UserWords::Add(std::string_view word) {
  if (!IsTraceableWord(word)) return "not a word of 2 to 10 Russian letters";
  if (file_.empty()) return "no file for your own words";
  const std::string problem = RewriteFile(file_, [word](std::string_view now, std::string& next) {
    // Asked of the file under the lock, since another process may have added the word. Returning
    // false writes nothing, and Add still succeeds.
    if (HoldsWord(now, word)) return false;
    next.assign(now);
    // Without this, ДОМ added after an unended КОТ would become one line, КОТДОМ.
    if (!next.empty() && next.back() != '\n') next += '\n';
    next += Cp1251ToUtf8(word) + "\n";
    return true;
  });
  stamp_ = {};  // read again: another process may have added words too
  Refresh();
  return problem;
}

std::string UserWords::Remove(std::string_view word) {
  const std::string none = "no word " + Cp1251ToUtf8(word);
  // Checked first, as RewriteFile would make the missing folders of a file that is not there.
  if (!StampOf(file_).exists) return none;
  bool found = false;
  const std::string problem =
      RewriteFile(file_, [word, &found](std::string_view now, std::string& next) {
        for (const std::string_view line : SplitLines(now)) {
          std::string reason;
          const auto own = OwnWordOfLine(line, reason);
          // Each line that gives the word goes, whatever its case or the blanks around it.
          if (own && *own == word) {
            found = true;
            continue;
          }
          // The line goes back as it was, a bad one or its CR included; only a last line without a
          // line feed gains one.
          next.append(line).append("\n");
        }
        return found;
      });
  stamp_ = {};
  Refresh();
  if (!problem.empty()) return problem;
  return found ? std::string() : none;
}

}  // namespace vorta
