#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "options.h"
#include "platform/system.h"
#include "search/opponent/playable_words.h"

namespace vorta::match {

// How one level fared over the match.
struct SideResult {
  int wins = 0;
  long letters = 0;     // over all games
  std::string longest;  // the longest word it played (Windows-1251), the first of them
  int moves = 0;
  double move_ms_total = 0;
  double move_ms_worst = 0;
};

struct MatchResult {
  std::array<SideResult, 2> sides;
  int games = 0;
  int draws = 0;
};

// The start words of the list: its lines 1000..1999 that are five capitals
// А..Я, as a new game draws its start word from them.
std::vector<std::string> StartWords(const DictionaryText& list);

// Called with the side (0 or 1) and each word it plays.
using WordPlayed = std::function<void(int side, const std::string& word)>;

// Plays the match on the list `list_file` (the classic computer reads it
// as the game does) with `words` for the other levels. The start words are
// drawn from `start_words`, one for each pair of games.
MatchResult PlayMatch(const Options& options, const std::string& list_file,
                      const std::vector<std::string>& start_words, const PlayableWords& words,
                      System& system, const WordPlayed& played);

}  // namespace vorta::match
