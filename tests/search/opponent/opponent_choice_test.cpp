#include "search/opponent/opponent_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "opponent_fixture.h"
#include "platform/headless/fake_system.h"
#include "state/cp1251_literal.h"
#include "state/level.h"

namespace vorta {
namespace {

using testing::BoardOf;
using testing::TextOf;

std::string Cp(std::string_view text) { return std::string(text); }

// АБВ in the middle row, Ъ where no word goes:
//   . . . . .
//   . Ъ Ъ Ъ Ъ
//   А Б В . .
//   Ъ Ъ Ъ Ъ Ъ
// АБВГ (Г right of В) is the longest marked move, and opens АБВГД for the
// reply; БВЕ puts Е where Г would go and leaves only ЖА (Ж above А), the
// beginner's word. ЖАБВ is a move as long as АБВГ, but unmarked.
class OpponentChoiceTest : public ::testing::Test {
 protected:
  OpponentChoiceTest()
      : list_(TextOf({Cp("АБВГ"_cp), Cp("АБВГД"_cp), Cp("БВЕ"_cp), Cp("ЖА"_cp), Cp("ЖАБВ"_cp)})),
        marks_(TextOf({Cp("АБВГ"_cp), Cp("АБВГД"_cp), Cp("БВЕ"_cp), Cp("ЖА *"_cp)})),
        words_(PlayableWordsFor(list_, marks_)) {
    position_.board = BoardOf({".....", Cp(".ЪЪЪЪ"_cp), Cp("АБВ.."_cp), Cp("ЪЪЪЪЪ"_cp), "....."});
    position_.played = {Cp("АБВ"_cp)};
  }

  OpponentChoice Choose(OpponentLevel level) {
    return ChooseOpponentMove(level, *words_, position_, system_);
  }

  std::shared_ptr<const DictionaryText> list_;
  std::shared_ptr<const DictionaryText> marks_;
  std::shared_ptr<const PlayableWords> words_;
  OpponentPosition position_;
  FakeSystem system_;
};

TEST_F(OpponentChoiceTest, EachLevelsChoice) {
  const struct {
    OpponentLevel level;
    std::string word;
    std::string path;
  } cases[] = {
      {OpponentLevel::kBeginner, Cp("ЖА"_cp), "3242"},
      {OpponentLevel::kStrong, Cp("АБВГ"_cp), "42434445"},
      // Shorter, but leaves a short reply: 3 - 2 against 4 - 5.
      {OpponentLevel::kMaster, Cp("БВЕ"_cp), "434445"},
  };
  for (const auto& c : cases) {
    const OpponentChoice choice = Choose(c.level);
    ASSERT_TRUE(choice.move) << OpponentName(c.level);
    EXPECT_EQ(choice.move->word, c.word);
    EXPECT_EQ(choice.move->path, c.path);
    EXPECT_EQ(choice.weighed.front(), *choice.move) << "the best first";
  }
  // The marked moves only: АБВГ, БВЕ and ЖА.
  EXPECT_EQ(Choose(OpponentLevel::kStrong).weighed.size(), 3u);
  EXPECT_FALSE(Choose(OpponentLevel::kClassic).move) << "chooses by its own search";
}

// Neither a played word nor one of the player's own: the strong falls back
// to the next longest.
TEST_F(OpponentChoiceTest, NeverPlayedNorOwnWords) {
  position_.played.push_back(Cp("АБВГ"_cp));
  EXPECT_EQ(Choose(OpponentLevel::kStrong).move->word, Cp("БВЕ"_cp));
  position_.barred = {Cp("БВЕ"_cp)};
  EXPECT_EQ(Choose(OpponentLevel::kStrong).move->word, Cp("ЖА"_cp));
  position_.barred.push_back(Cp("ЖА"_cp));
  const OpponentChoice choice = Choose(OpponentLevel::kStrong);
  EXPECT_FALSE(choice.move);
  EXPECT_TRUE(choice.weighed.empty());
}

// Equal moves are drawn with System::Random: each of the two ends of the
// draw plays its own move.
TEST_F(OpponentChoiceTest, TiesAreDrawnAtRandom) {
  position_.board = BoardOf({".....", ".....", Cp("..Б.."_cp), ".....", "....."});
  position_.played.clear();
  list_ = TextOf({Cp("БА"_cp), Cp("АБ"_cp), Cp("БАБА"_cp)});
  marks_ = TextOf({Cp("БА"_cp), Cp("АБ"_cp)});
  words_ = PlayableWordsFor(list_, marks_);
  std::set<std::string> chosen;
  for (const double r : {0.0, 0.999}) {
    system_.scripted_random = {r};
    const OpponentChoice choice = Choose(OpponentLevel::kStrong);
    chosen.insert(choice.move->word + choice.move->path);
  }
  // Every move has two letters: А in any of the four cells beside Б.
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_GE(system_.randomize_calls, 2) << "seeded as the classic computer's draw";
}

// Between equally long words the strong level plays the richer spot for
// the words to come, and with few cells left the poorer one; only equal
// spots are drawn at random. БА and БО are the moves; О is the commoner
// letter (ОООО holds it too), Ъ stands where no word goes.
TEST_F(OpponentChoiceTest, StrongTiesGoToTheRicherSpot) {
  list_ = TextOf({Cp("БА"_cp), Cp("БО"_cp), Cp("ОООО"_cp)});
  marks_ = list_;
  words_ = PlayableWordsFor(list_, marks_);
  position_.played.clear();
  const struct {
    const char* why;
    std::vector<std::string> rows;
    std::string word;
    std::vector<std::string> paths;  // any of these
  } cases[] = {
      {"the commoner letter",
       {".....", ".....", Cp("..Б.."_cp), ".....", "....."},
       Cp("БО"_cp),
       {"4434", "4443", "4445", "4454"}},
      {"the more room: beside the Б in the middle, not the one in the corner",
       {Cp("Б...."_cp), ".....", Cp("..Б.."_cp), ".....", "....."},
       Cp("БО"_cp),
       {"4434", "4443", "4445", "4454"}},
      {"two cells left: the rarer letter, on the edge",
       {Cp("ЪЪЪЪЪ"_cp), Cp("ЪЪЪЪЪ"_cp), Cp(".Б.ЪЪ"_cp), Cp("ЪЪЪЪЪ"_cp), Cp("ЪЪЪЪЪ"_cp)},
       Cp("БА"_cp),
       {"4342"}},
  };
  for (const auto& c : cases) {
    position_.board = BoardOf(c.rows);
    for (const double r : {0.0, 0.999}) {
      system_.scripted_random = {r};
      const OpponentChoice choice = Choose(OpponentLevel::kStrong);
      ASSERT_TRUE(choice.move) << c.why;
      EXPECT_EQ(choice.move->word, c.word) << c.why << ", draw " << r;
      EXPECT_NE(std::find(c.paths.begin(), c.paths.end(), choice.move->path), c.paths.end())
          << c.why << ", draw " << r << ": " << choice.move->path;
      EXPECT_EQ(choice.weighed.front().word, c.word) << c.why << ": the best first";
    }
  }
}

TEST(MoveAlongPathTest, TheNewLetterIsThePathsEmptyCell) {
  BoardGrid board = BoardOf({".....", ".....", Cp("КО..."_cp), ".....", "....."});
  const std::optional<Move> move = MoveAlongPath(board, Cp("КОТ"_cp), "424344");
  ASSERT_TRUE(move);
  EXPECT_EQ(move->row, 4);
  EXPECT_EQ(move->col, 4);
  EXPECT_EQ(move->letter, Cp("Т"_cp)[0]);
  PutMove(board, *move);
  EXPECT_EQ(board.Row(4), Cp("eКОТ  e"_cp));
  EXPECT_FALSE(MoveAlongPath(board, Cp("КОТ"_cp), "424344")) << "no empty cell left on it";
}

}  // namespace
}  // namespace vorta
