#pragma once

#include <string>
#include <vector>

#include "state/kept_game.h"

namespace vorta {

// The desktop's place for the kept game (state/kept_game.h):
// $XDG_STATE_HOME/vorta/game.txt, by default ~/.local/state/vorta/game.txt.

inline constexpr const char* kKeptGameName = "game.txt";

// The file from the variables as set (empty when unset); empty when neither
// names a place. A relative XDG_STATE_HOME is none, as the XDG rules say.
std::string KeptGameFile(const std::string& xdg_state_home, const std::string& home);
std::string KeptGameFileOfThisProcess();

// What the program finds kept when it starts.
struct KeptGameAtStart {
  // A game to resume: read, trusted and not over; else empty.
  std::string text;
  // The same game as read from it, so that resuming reads it no second time.
  KeptGame game;
  bool found = false;  // a game was there, over or not
  bool over = false;   // ... and it is finished, so it is not resumed
  // Lines for standard error, without the program's name: a file that
  // cannot be read or trusted, and where it was set aside.
  std::vector<std::string> messages;
};

// Reads and checks the kept game. One whose bytes cannot be trusted is set
// aside beside it (FILE.bad, else FILE.bad.2 and on, never over another
// file) so that a new game can be kept; one that is no regular file or
// cannot be opened is said and left alone.
KeptGameAtStart LookAtKeptGame(const std::string& file);

// The line the start says of the kept game beside LookAtKeptGame's
// messages, without the program's name: with --resume (`resume`) why no game
// is taken up, without it that one can be; empty when there is nothing to
// say.
std::string KeptGameNotice(const KeptGameAtStart& kept, const std::string& file, bool resume);

// Writes the text over the kept game, whole or not at all: a temporary file
// beside it, synced and renamed over it, the folder synced, the temporary
// removed on any failure; the folder made if need be. Empty, or what went
// wrong in plain words.
std::string WriteKeptGame(const std::string& file, const std::string& text);

}  // namespace vorta
