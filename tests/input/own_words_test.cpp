#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game_fixture.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using testing::Cp;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Start word ВОЛНА; the player's КОЛ (a new К above the О) is in no list,
// the computer answers from the list.
class OwnWordsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp), Cp("ЛОТ"_cp)});
    file = dir.Path() / "data/vorta/words.txt";
    s.OwnWords.Assign(file.string());
    StartGame("ВОЛНА"_cp);
  }

  void PlayKol() { PlayWord(3, 3, "К"_cp, "334344"); }
  void NewGameWithVolna() {
    Char(kCtrlN);
    hp.edit.SetText(Cp("ВОЛНА"_cp));
    Edit1KeyDown(s, hp.platform, 13);
  }
  // Whether the judge's verdict line was drawn since the last ClearOps.
  bool Drew(std::string_view line) const { return hp.canvas.CountTexts(std::string(line)) > 0; }

  std::filesystem::path file;
};

TEST_F(OwnWordsTest, AnUnknownWordAddedWithCtrlAIsInTheDictionaryFromThenOn) {
  hp.canvas.ClearOps();
  PlayKol();
  EXPECT_TRUE(Drew(kNotInDictionary)) << "the verdict stays as it was";
  EXPECT_EQ(s.UnknownWord, "КОЛ"_cp);
  ASSERT_FALSE(s.ComputerWords[1].empty()) << "the computer moved after the word";

  Char(kCtrlA);
  EXPECT_EQ(s.StatusLine1, WordLine(kWordHead, "КОЛ"_cp));
  EXPECT_EQ(s.StatusLine2, kOwnWordAdded);
  EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, kOwnWordAdded);
  EXPECT_EQ(ReadAll(file), "КОЛ\n");
  EXPECT_TRUE(hp.system.errors.empty());

  // Pressed again: nothing left to add, nothing changes.
  hp.canvas.ClearOps();
  Char(kCtrlA);
  EXPECT_EQ(hp.canvas.Ops().size(), 0u);
  EXPECT_EQ(ReadAll(file), "КОЛ\n");

  NewGameWithVolna();
  hp.canvas.ClearOps();
  PlayKol();
  EXPECT_TRUE(Drew(kInDictionary));
  EXPECT_FALSE(Drew(kNotInDictionary));
  EXPECT_TRUE(s.UnknownWord.empty());
}

// The word is offered until the next thing happens in the game.
TEST_F(OwnWordsTest, CtrlAAddsOnlyUntilTheGameMovesOn) {
  const struct {
    const char* what;
    std::function<void()> then;
  } cases[] = {
      {"a new game", [this] { NewGameWithVolna(); }},
      {"a pass", [this] { Key(VkSpace); }},
      {"a take-back", [this] { Char(8); }},
  };
  for (const auto& c : cases) {
    NewGameWithVolna();
    PlayKol();
    ASSERT_EQ(s.UnknownWord, "КОЛ"_cp) << c.what;
    c.then();
    const std::string line1 = s.StatusLine1;
    Char(kCtrlA);
    EXPECT_EQ(s.StatusLine1, line1) << c.what;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
  }
}

TEST_F(OwnWordsTest, AFailedWriteSaysSoAndTheWordCanBeTriedAgain) {
  testing::WriteFile(dir.Path() / "blocker", "a file where the folder should be");
  s.OwnWords.Assign((dir.Path() / "blocker/words.txt").string());
  PlayKol();
  Char(kCtrlA);
  EXPECT_EQ(s.StatusLine1, WordLine(kWordHead, "КОЛ"_cp));
  EXPECT_EQ(s.StatusLine2, kOwnWordNotAdded);
  EXPECT_EQ(s.StatusLine3, kOwnWordNotAddedWhy);
  ASSERT_EQ(hp.system.errors.size(), 1u);
  EXPECT_NE(hp.system.errors[0].find("КОЛ"), std::string::npos) << hp.system.errors[0];
  EXPECT_NE(hp.system.errors[0].find("blocker"), std::string::npos) << hp.system.errors[0];

  s.OwnWords.Assign(file.string());
  Char(kCtrlA);
  EXPECT_EQ(s.StatusLine2, kOwnWordAdded);
  EXPECT_EQ(ReadAll(file), "КОЛ\n");
}

// The web page names no file: the player has no own words there.
TEST_F(OwnWordsTest, WithNoFileNamedCtrlADoesNothing) {
  s.OwnWords = UserWords();
  PlayKol();
  ASSERT_EQ(s.UnknownWord, "КОЛ"_cp);
  hp.canvas.ClearOps();
  Char(kCtrlA);
  EXPECT_EQ(hp.canvas.Ops().size(), 0u);
  EXPECT_TRUE(hp.system.errors.empty());
}

TEST_F(OwnWordsTest, TwoPlayersAddTheirWordsToo) {
  Char(kCtrlD);
  PlayKol();
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_EQ(s.UnknownWord, "КОЛ"_cp);
  Char(kCtrlA);
  EXPECT_EQ(s.StatusLine2, kOwnWordAdded);
  EXPECT_EQ(ReadAll(file), "КОЛ\n");
}

// A word written into the file by hand counts at the next judging, and the
// file's bad lines are said once.
TEST_F(OwnWordsTest, AFileChangedByHandIsReadAtTheNextWord) {
  std::filesystem::create_directories(file.parent_path());
  testing::WriteFile(file, "кол\nnot a word\n");
  hp.canvas.ClearOps();
  PlayKol();
  EXPECT_TRUE(Drew(kInDictionary));
  ASSERT_EQ(hp.system.errors.size(), 1u);
  EXPECT_NE(hp.system.errors[0].find("words.txt line 2"), std::string::npos) << hp.system.errors[0];
}

}  // namespace
}  // namespace vorta
