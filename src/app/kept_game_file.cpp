/*
 * Finds, checks, sets aside and writes the file that keeps a game between runs. LookAtKeptGame
 * reads the file and hands back a game to resume, the fact that it is over, or messages about what
 * went wrong; KeptGameNotice then adds a line only where those messages leave something unsaid. A
 * file with bad contents is moved to a free name by SetAside, while one that cannot be read as a
 * regular file stays in place. An empty file name means there is no place to keep a game, and
 * LookAtKeptGame then finds nothing.
 */
#include "app/kept_game_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "dictionary/file_rewrite.h"
#include "platform/cp1251.h"
#include "platform/regular_file.h"
#include "state/kept_game.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// A kept game is a few kilobytes; anything far larger is no kept game.
constexpr std::size_t kLargestKeptGame = 64 * 1024;
// FILE.bad, FILE.bad.2 .. FILE.bad.99: the names a bad file may be set
// aside under.
constexpr int kAsideNames = 99;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Renames `file` to `aside` unless something is there already.
bool RenameToFreeName(const std::string& file, const std::string& aside, std::string& reason) {
  // link fails with EEXIST when the new name is taken, in one step, whereas rename would silently
  // replace the file there. Removing the old name afterwards completes the move.
  if (::link(file.c_str(), aside.c_str()) == 0) {
    if (::unlink(file.c_str()) == 0) return true;
    reason = std::strerror(errno);
    ::unlink(aside.c_str());
    return false;
  }
  // False with an empty reason tells SetAside that the name is taken and the next should be tried;
  // false with a reason stops it. If FILE.bad exists, n = 2 tries FILE.bad.2.
  if (errno == EEXIST) return false;
  // A file system without hard links: the name is looked at first.
  struct stat entry {};
  if (::lstat(aside.c_str(), &entry) == 0) return false;
  if (::rename(file.c_str(), aside.c_str()) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

// The name it was set aside under, or empty with `reason`.
std::string SetAside(const std::string& file, std::string& reason) {
  for (int n = 1; n <= kAsideNames; ++n) {
    const std::string aside = file + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
    reason.clear();
    if (RenameToFreeName(file, aside, reason)) return aside;
    if (!reason.empty()) return {};
  }
  reason = "every name from .bad to .bad." + std::to_string(kAsideNames) + " is taken";
  return {};
}

}  // namespace

std::string KeptGameFile(const std::string& xdg_state_home, const std::string& home) {
  fs::path folder;
  if (fs::path(xdg_state_home).is_absolute()) {
    folder = fs::path(xdg_state_home) / "vorta";
  } else if (!home.empty()) {
    folder = fs::path(home) / ".local/state/vorta";
  } else {
    return {};
  }
  return (folder / kKeptGameName).lexically_normal().string();
}

std::string KeptGameFileOfThisProcess() {
  return KeptGameFile(Env("XDG_STATE_HOME"), Env("HOME"));
}

KeptGameAtStart LookAtKeptGame(const std::string& file) {
  KeptGameAtStart kept;
  if (file.empty()) return kept;
  const std::string shown = ShownForTerminal(file);
  std::string bytes;
  std::string reason;
  // One byte above the limit is asked for, so that a file of exactly 65536 bytes can be told from
  // a longer one.
  const FileKind kind = ReadRegularFile(file, bytes, reason, kLargestKeptGame + 1);
  if (kind == FileKind::kMissing) return kept;
  if (kind == FileKind::kOther) {
    kept.messages.push_back("the kept game " + shown + " cannot be read: " + reason +
                            "; it is left as it is, and a new game starts");
    return kept;
  }
  KeptGame game;
  std::string fault = bytes.size() > kLargestKeptGame ? "it is far too large for a kept game"
                                                      : ReadKeptGame(bytes, game);
  if (fault.empty()) {
    kept.found = true;
    kept.over = game.over;
    // A finished game sets found and over but leaves the text empty, and KeptGameNotice takes an
    // empty text to mean that nothing can be resumed.
    if (!game.over) {
      kept.text = std::move(bytes);
      kept.game = std::move(game);
    }
    return kept;
  }
  const std::string aside = SetAside(file, reason);
  kept.messages.push_back(
      "the kept game " + shown + " cannot be read: " + fault +
      (aside.empty() ? "; it could not be set aside (" + reason + ") and will be written over"
                     : "; it is set aside as " + ShownForTerminal(aside)) +
      ", and a new game starts");
  return kept;
}

std::string KeptGameNotice(const KeptGameAtStart& kept, const std::string& file, bool resume) {
  if (file.empty()) {
    return "neither XDG_STATE_HOME nor HOME is set: the game is not kept";
  }
  const std::string shown = ShownForTerminal(file);
  if (!kept.text.empty()) {
    return resume ? std::string()
                  : "a game is kept in " + shown +
                        ": F3 while the start word is typed, or vorta --resume, takes it up";
  }
  // Messages already explain why no game is taken up, so a second line would repeat them.
  if (!resume || !kept.messages.empty()) return {};
  return kept.over ? "the game kept in " + shown + " is over: a new game starts"
                   : "no game is kept in " + shown + ": a new game starts";
}

std::string WriteKeptGame(const std::string& file, const std::string& text) {
  return RewriteFile(
      file,
      [&text](std::string_view now, std::string& next) {
        // Equal bytes are reported as no change.
        if (now == text) return false;
        next = text;
        return true;
      },
      EmptyFileWrite::kAlwaysReplace);
}

}  // namespace vorta
