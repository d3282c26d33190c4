#include "dictionary/user_words.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/cp1251.h"

namespace vorta {
namespace {

constexpr unsigned char kCapitalA = 0xC0;
constexpr unsigned char kCapitalYa = 0xDF;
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

unsigned char Capital(unsigned char byte) {
  if (byte >= kSmallA && byte <= kSmallYa) return byte - (kSmallA - kCapitalA);
  if (byte == kCapitalYo || byte == kSmallYo) return kCapitalYe;
  return byte;
}

bool ReadWhole(const std::string& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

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

// The old file's permissions, or for a new one what the user's mask allows;
// the owner always keeps reading and writing it (the browser's file system
// reports a mask that would leave the file unreadable).
mode_t ModeFor(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666 & ~mask) | 0600;
}

std::string SystemError(const std::string& what, const std::string& file) {
  return "cannot " + what + " " + file + ": " + std::strerror(errno);
}

// The rename itself lasts only once the folder is on disk. Best effort: the
// new file is already in place, and some file systems refuse this.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool IsTraceableWord(std::string_view word) {
  if (word.size() < kShortest || word.size() > kLongest) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kCapitalA && byte <= kCapitalYa;
  });
}

std::optional<std::string> OwnWordOfLine(std::string_view utf8_line, std::string& reason) {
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
      std::size_t cut = kShown;
      // Not inside a UTF-8 sequence.
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      text = text.substr(0, cut) + "...";
    }
    for (char& c : text) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    lines.push_back(words.File() + " line " + std::to_string(bad.line) + ": " + bad.reason +
                    ", skipped: " + text);
  }
  return lines;
}

bool UserWords::Refresh() {
  const FileStamp stamp = StampOf(file_);
  if (stamp == stamp_) return false;
  stamp_ = stamp;

  std::vector<std::string> words;
  std::vector<BadLine> bad_lines;
  std::string bytes;
  read_problem_.clear();
  if (stamp.exists && !ReadWhole(file_, bytes)) read_problem_ = SystemError("read", file_);
  if (stamp.exists && read_problem_.empty()) {
    int number = 0;
    for (const std::string_view line : SplitLines(bytes)) {
      ++number;
      std::string reason;
      const auto word = OwnWordOfLine(line, reason);
      if (word) {
        if (std::find(words.begin(), words.end(), *word) == words.end()) words.push_back(*word);
      } else if (!reason.empty()) {
        bad_lines.push_back({number, std::string(Trimmed(line)), reason});
      }
    }
  }
  bad_lines_ = std::move(bad_lines);
  if (words != words_) {
    words_ = std::move(words);
    ++version_;
  }
  return true;
}

bool UserWords::Contains(std::string_view word) const {
  return std::find(words_.begin(), words_.end(), word) != words_.end();
}

std::string UserWords::Add(std::string_view word) {
  if (!IsTraceableWord(word)) return "not a word of 2 to 10 Russian letters";
  if (file_.empty()) return "no file for your own words";
  std::string bytes;
  if (StampOf(file_).exists && !ReadWhole(file_, bytes)) return SystemError("read", file_);
  Refresh();
  if (Contains(word)) return std::string();
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
  bytes += Cp1251ToUtf8(word) + "\n";
  return Rewrite(bytes);
}

std::string UserWords::Remove(std::string_view word) {
  std::string bytes;
  if (!StampOf(file_).exists || !ReadWhole(file_, bytes)) return "no word " + Cp1251ToUtf8(word);
  std::string kept;
  bool found = false;
  for (const std::string_view line : SplitLines(bytes)) {
    std::string reason;
    const auto own = OwnWordOfLine(line, reason);
    if (own && *own == word) {
      found = true;
      continue;
    }
    kept.append(line).append("\n");
  }
  if (!found) return "no word " + Cp1251ToUtf8(word);
  return Rewrite(kept);
}

// A new file beside the old one, synced and renamed over it: a crash leaves
// either version whole, never half of one.
std::string UserWords::Rewrite(const std::string& bytes) {
  const std::filesystem::path target(file_);
  std::error_code error;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  if (error) return "cannot make the folder " + target.parent_path().string() + ": " + error.message();

  std::string temporary = file_ + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return SystemError("write", temporary);
  ::fchmod(fd, ModeFor(file_));
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  std::string problem;
  if (!written || ::fsync(fd) != 0) problem = SystemError("write", temporary);
  if (::close(fd) != 0 && problem.empty()) problem = SystemError("write", temporary);
  if (problem.empty() && ::rename(temporary.c_str(), file_.c_str()) != 0) {
    problem = SystemError("replace", file_);
  }
  if (!problem.empty()) {
    ::unlink(temporary.c_str());
    return problem;
  }
  SyncFolder(target.has_parent_path() ? target.parent_path().string() : ".");
  stamp_ = {};  // read again at the next look
  Refresh();
  return std::string();
}

}  // namespace vorta
