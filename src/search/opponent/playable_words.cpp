/*
 * Reads the marks lines into the words that may be played, and counts how often letters and
 * neighbouring letters occur in them. The marks are filtered against the list, and the surviving
 * words become two texts, the beginner's being a subset of the other. From these the constructor
 * builds both move indexes, while the letter shares come from the larger text alone. The result
 * sits in a slot attached to the marks text, so a repeated request with the same list skips the
 * work.
 */
#include "search/opponent/playable_words.h"

#include <bit>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace vorta {

// The returned word is a view into the line, so it is valid only as long as the text behind the
// line.
std::optional<PlayMark> ParsePlayMark(std::string_view line) {
  constexpr std::string_view kBeginnerMark = " *";
  PlayMark mark;
  // The mark is cut off before the word is tested, since the blank and '*' would fail it: "КОТ *"
  // gives КОТ with beginner set, while "КОТ*" gives none.
  if (line.ends_with(kBeginnerMark)) {
    mark.beginner = true;
    line.remove_suffix(kBeginnerMark.size());
  }
  if (!IsMoveWord(line)) return std::nullopt;
  mark.word = line;
  return mark;
}

LetterShares SharesOf(const DictionaryText& text) {
  constexpr int kLetters = LetterShares::kLetters;
  std::array<std::uint32_t, kLetters> with_letter{};
  std::array<std::array<std::uint32_t, kLetters>, kLetters> with_pair{};
  std::uint32_t words = 0;
  for (std::size_t i = 0; i < text.LineCount(); ++i) {
    const std::string_view word = text.Line(i);
    if (!IsMoveWord(word)) continue;
    ++words;
    // A word counts once for a letter or a pair, however often it holds it.
    std::uint32_t letters = 0;
    // One bit per letter: the 32 letters just fill the word, and setting a bit twice changes
    // nothing.
    std::array<std::uint32_t, kLetters> pairs{};  // bit b of pairs[a]: a next to b
    for (std::size_t k = 0; k < word.size(); ++k) {
      const int a = LetterIndex(word[k]);
      letters |= std::uint32_t{1} << a;
      if (k == 0) continue;
      const int b = LetterIndex(word[k - 1]);
      // Both directions are set, which makes the pair table symmetric. A doubled letter has a
      // equal to b and sets its own bit.
      pairs[a] |= std::uint32_t{1} << b;
      pairs[b] |= std::uint32_t{1} << a;
    }
    // Each round takes the lowest set bit and then clears it, so only letters present in the word
    // are visited.
    for (; letters != 0; letters &= letters - 1) {
      const int a = std::countr_zero(letters);
      ++with_letter[a];
      for (std::uint32_t next = pairs[a]; next != 0; next &= next - 1) {
        ++with_pair[a][std::countr_zero(next)];
      }
    }
  }
  LetterShares shares;
  // Leaves the shares at zero instead of dividing by a count of zero.
  if (words == 0) return shares;
  for (int a = 0; a < kLetters; ++a) {
    // The cast comes before the division: 1 word of 4 gives 0.25, where whole numbers would give
    // 0.
    shares.letter[a] = static_cast<double>(with_letter[a]) / words;
    for (int b = 0; b < kLetters; ++b) {
      shares.pair[a][b] = static_cast<double>(with_pair[a][b]) / words;
    }
  }
  return shares;
}

PlayableWords::Texts PlayableWords::MarkedTexts(const DictionaryText& list,
                                                const DictionaryText& marks) {
  // The set holds views into the list's text, which outlives this call.
  std::unordered_set<std::string_view> words;
  words.reserve(list.LineCount());
  for (std::size_t i = 0; i < list.LineCount(); ++i) words.insert(list.Line(i));
  std::string all;
  std::string beginner;
  for (std::size_t i = 0; i < marks.LineCount(); ++i) {
    const std::optional<PlayMark> mark = ParsePlayMark(marks.Line(i));
    if (!mark || !words.contains(mark->word)) continue;
    all.append(mark->word).append("\n");
    if (mark->beginner) beginner.append(mark->word).append("\n");
  }
  return {DictionaryText::Parse(std::move(all)), DictionaryText::Parse(std::move(beginner))};
}

PlayableWords::PlayableWords(const DictionaryText& list, const DictionaryText& marks)
    : PlayableWords(MarkedTexts(list, marks)) {}

// The indexes hold their own copies: the texts go once they are built.
PlayableWords::PlayableWords(const Texts& texts)
    : all_(*texts.all), beginner_(*texts.beginner), shares_(SharesOf(*texts.all)) {}

namespace {

// Kept with the marks snapshot; made again for another list.
struct PlayableSlot {
  // Weak, so that the slot does not keep the list's text in memory.
  std::weak_ptr<const DictionaryText> list;
  const DictionaryText* list_seen = nullptr;
  std::shared_ptr<const PlayableWords> words;
};

}  // namespace

std::shared_ptr<const PlayableWords> PlayableWordsFor(
    const std::shared_ptr<const DictionaryText>& list,
    const std::shared_ptr<const DictionaryText>& marks) {
  const std::shared_ptr<const DictionaryText> list_text = list ? list : DictionaryText::Empty();
  const DictionaryText& marks_text = marks ? *marks : *DictionaryText::Empty();
  PlayableSlot& slot = marks_text.Derived<PlayableSlot>();
  // The address alone could be a new list's in the old one's memory.
  if (!slot.words || slot.list_seen != list_text.get() || slot.list.expired()) {
    slot.words = std::make_shared<const PlayableWords>(*list_text, marks_text);
    slot.list = list_text;
    slot.list_seen = list_text.get();
  }
  return slot.words;
}

}  // namespace vorta
