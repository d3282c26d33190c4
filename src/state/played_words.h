#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace vorta {

// A word counts as played when either side has played it or it is the start
// word; such a word is never accepted, chosen or offered again.
inline bool IsPlayed(const GameState& s, const std::string& word) {
  return s.ComputerWords.Contains(word, s.ComputerWords.kCapacity) ||
         s.PlayerWords.Contains(word, s.PlayerWords.kCapacity) || word == s.StartWord;
}

// IsPlayed for many look-ups in a row (the draws of a cell): the two word
// lists are mostly empty entries, so only their words are kept, and whether
// any is empty. It refers to the state, which must outlive it.
class PlayedSet {
 public:
  explicit PlayedSet(const GameState& s) : start_(s.StartWord) {
    Add(s.ComputerWords);
    Add(s.PlayerWords);
  }
  bool Contains(const std::string& word) const {
    if (word.empty()) return any_empty_ || start_.empty();
    if (word == start_) return true;
    for (std::size_t i = 0; i < count_; ++i) {
      if (*words_[i] == word) return true;
    }
    return false;
  }

 private:
  void Add(const WordList<24>& list) {
    for (std::size_t i = 1; i <= list.Size(); ++i) {
      if (list[i].empty()) {
        any_empty_ = true;
      } else {
        words_[count_++] = &list[i];
      }
    }
  }
  const std::string& start_;
  std::array<const std::string*, 48> words_{};
  std::size_t count_ = 0;
  bool any_empty_ = false;
};

// The letters of a side's words, as the end of the game counts them.
inline int LetterCount(const WordList<24>& words) {
  int letters = 0;
  for (std::size_t i = 1; i <= words.Used(); ++i) letters += static_cast<int>(words[i].size());
  return letters;
}

// The words no side may play again, as a list of their own: both sides'
// words and the start word.
inline std::vector<std::string> PlayedWordList(const GameState& s) {
  std::vector<std::string> played;
  for (std::size_t i = 1; i <= s.ComputerWords.Size(); ++i) {
    if (!s.ComputerWords[i].empty()) played.push_back(s.ComputerWords[i]);
  }
  for (std::size_t i = 1; i <= s.PlayerWords.Size(); ++i) {
    if (!s.PlayerWords[i].empty()) played.push_back(s.PlayerWords[i]);
  }
  played.push_back(s.StartWord);
  return played;
}

}  // namespace vorta
