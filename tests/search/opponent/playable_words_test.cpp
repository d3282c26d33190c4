#include "search/opponent/playable_words.h"

#include <gtest/gtest.h>

#include "opponent_fixture.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

using testing::TextOf;

std::string Cp(std::string_view text) { return std::string(text); }

TEST(PlayableWordsTest, LinesOfTheMarksFile) {
  const struct {
    std::string line;
    bool marks;
    bool beginner;
  } cases[] = {
      {Cp("КОТ"_cp), true, false},
      {Cp("КОТ *"_cp), true, true},
      {Cp("ВОДОПРОВОД"_cp), true, false},
      {Cp("ВОДОПРОВОДЫ"_cp), false, false},  // longer than a player traces
      {Cp("Я"_cp), false, false},
      {Cp("кот"_cp), false, false},
      {Cp("КОТ  *"_cp), false, false},
      {Cp("КОТ x"_cp), false, false},
      {"*", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    const std::optional<PlayMark> mark = ParsePlayMark(c.line);
    EXPECT_EQ(mark.has_value(), c.marks) << c.line;
    if (mark) {
      EXPECT_EQ(mark->beginner, c.beginner) << c.line;
      EXPECT_EQ(mark->word, c.line.substr(0, c.line.find(' '))) << c.line;
    }
  }
}

// Only marked words of the list are played: a mark of a word the list lacks
// counts for nothing, and a list that changes is a new set of words.
TEST(PlayableWordsTest, MarkedWordsOfTheListOnly) {
  const auto list = TextOf({Cp("КОТ"_cp), Cp("ДОМ"_cp), Cp("ЛЕС"_cp)});
  const auto marks = TextOf({Cp("КОТ *"_cp), Cp("ДОМ"_cp), Cp("СОН *"_cp), Cp("bad line")});
  const std::shared_ptr<const PlayableWords> words = PlayableWordsFor(list, marks);
  EXPECT_EQ(words->All().WordCount(), 2u);
  EXPECT_EQ(words->Beginner().WordCount(), 1u);
  EXPECT_FALSE(words->Empty());
  EXPECT_EQ(PlayableWordsFor(list, marks), words) << "kept with the marks";

  const auto other_list = TextOf({Cp("СОН"_cp)});
  const std::shared_ptr<const PlayableWords> other = PlayableWordsFor(other_list, marks);
  EXPECT_EQ(other->All().WordCount(), 1u);
  EXPECT_EQ(other->Beginner().WordCount(), 1u);
  EXPECT_EQ(words->All().WordCount(), 2u) << "still held";

  EXPECT_TRUE(PlayableWordsFor(list, nullptr)->Empty());
  EXPECT_TRUE(PlayableWordsFor(nullptr, marks)->Empty());
}

}  // namespace
// A word counts once for each letter and each pair of neighbours it holds,
// in either order; a line no player can trace counts for nothing.
TEST(PlayableWordsTest, LetterSharesOfTheMarkedWords) {
  const auto text = TextOf({Cp("АБА"_cp), Cp("БВ"_cp), Cp("ААА"_cp), Cp("кот"_cp), Cp("Я"_cp)});
  const LetterShares shares = SharesOf(*text);
  const int a = LetterIndex(Cp("А"_cp)[0]);
  const int b = LetterIndex(Cp("Б"_cp)[0]);
  const int v = LetterIndex(Cp("В"_cp)[0]);
  EXPECT_DOUBLE_EQ(shares.letter[a], 2.0 / 3);
  EXPECT_DOUBLE_EQ(shares.letter[b], 2.0 / 3);
  EXPECT_DOUBLE_EQ(shares.letter[v], 1.0 / 3);
  EXPECT_DOUBLE_EQ(shares.pair[a][b], 1.0 / 3) << "АБА holds АБ and БА: once";
  EXPECT_DOUBLE_EQ(shares.pair[b][a], 1.0 / 3);
  EXPECT_DOUBLE_EQ(shares.pair[a][a], 1.0 / 3);
  EXPECT_DOUBLE_EQ(shares.pair[v][b], 1.0 / 3);
  EXPECT_DOUBLE_EQ(shares.pair[a][v], 0.0);

  EXPECT_EQ(PlayableWordsFor(text, text)->Shares().letter[a], shares.letter[a]) << "of the marked";
  EXPECT_EQ(SharesOf(*TextOf({})).letter[a], 0.0);
}

}  // namespace vorta
