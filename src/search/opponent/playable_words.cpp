#include "search/opponent/playable_words.h"

#include <string>
#include <unordered_set>

namespace vorta {

std::optional<PlayMark> ParsePlayMark(std::string_view line) {
  constexpr std::string_view kBeginnerMark = " *";
  PlayMark mark;
  if (line.ends_with(kBeginnerMark)) {
    mark.beginner = true;
    line.remove_suffix(kBeginnerMark.size());
  }
  if (!IsMoveWord(line)) return std::nullopt;
  mark.word = line;
  return mark;
}

PlayableWords::Texts PlayableWords::MarkedTexts(const DictionaryText& list,
                                                const DictionaryText& marks) {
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

PlayableWords::PlayableWords(Texts texts)
    : all_text_(std::move(texts.all)),
      beginner_text_(std::move(texts.beginner)),
      all_(*all_text_),
      beginner_(*beginner_text_) {}

namespace {

// Kept with the marks snapshot; made again for another list.
struct PlayableSlot {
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
