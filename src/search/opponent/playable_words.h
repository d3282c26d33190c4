#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "dictionary/dictionary_text.h"
#include "search/moves/move_index.h"

namespace vorta {

// The words the levels beside the classic computer may play, from the
// marks file beside the list (VORTAD.PLAY): one marked word a line, in the
// list's order, a word the beginner may play too followed by a blank and
// '*' ("КОТ *").

struct PlayMark {
  std::string_view word;
  bool beginner = false;
};

// One line of the marks file; none for a line that marks no word a player
// can trace (2 to 10 capitals А..Я) or carries anything but the beginner's
// mark.
std::optional<PlayMark> ParsePlayMark(std::string_view line);

// How common letters are in the marked words, alone and side by side: what
// the strong level reads as a board's promise of words to come.
struct LetterShares {
  static constexpr int kLetters = 32;
  // Of the marked words, the share holding the letter (LetterIndex).
  std::array<double, kLetters> letter{};
  // The share in which the two letters stand next to each other, in either
  // order: pair[a][b] == pair[b][a].
  std::array<std::array<double, kLetters>, kLetters> pair{};
};

// The shares of the move words of `text` (all zero when it has none).
LetterShares SharesOf(const DictionaryText& text);

// The marked words that are words of the list, and the beginner's among
// them, as move indexes for the full hints' generator. A marked word the
// list lacks is left out: only the list's words are ever played.
class PlayableWords {
 public:
  PlayableWords(const DictionaryText& list, const DictionaryText& marks);

  const MoveIndex& All() const { return all_; }
  const MoveIndex& Beginner() const { return beginner_; }
  const LetterShares& Shares() const { return shares_; }
  // No marked word of the list: the levels that need marks cannot play.
  bool Empty() const { return all_.WordCount() == 0; }

 private:
  struct Texts {
    std::shared_ptr<const DictionaryText> all;
    std::shared_ptr<const DictionaryText> beginner;
  };
  static Texts MarkedTexts(const DictionaryText& list, const DictionaryText& marks);
  explicit PlayableWords(const Texts& texts);

  MoveIndex all_;
  MoveIndex beginner_;
  LetterShares shares_;
};

// The playable words of a list snapshot and a marks snapshot (null reads as
// empty), made at the first request and kept with the marks snapshot for
// the list it was made for; a holder keeps them past a change of either.
// Single-threaded, as the readers.
std::shared_ptr<const PlayableWords> PlayableWordsFor(
    const std::shared_ptr<const DictionaryText>& list,
    const std::shared_ptr<const DictionaryText>& marks);

}  // namespace vorta
