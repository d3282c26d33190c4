#include "dictionary/user_words.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "state/cp1251_literal.h"
#include "test_support.h"

namespace vorta {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UserWordsTest, LinesBecomeCapitalsOrAreRefusedWithAReason) {
  const struct {
    const char* line;
    std::string word;  // empty: no word
    bool reason;
  } cases[] = {
      {"чат", std::string("ЧАТ"_cp), false},
      {"  Селфи \r", std::string("СЕЛФИ"_cp), false},
      {"ёлка", std::string("ЕЛКА"_cp), false},
      {"ЁЖ", std::string("ЕЖ"_cp), false},
      {"", "", false},
      {" \t\r", "", false},
      {"я", "", true},                 // too short to trace
      {"кинотеатрик", "", true},       // eleven letters
      {"chat", "", true},
      {"чат-бот", "", true},
      {"два слова", "", true},
      {"\xF7\xE0\xF2", "", true},      // Windows-1251 bytes, not UTF-8
  };
  for (const auto& c : cases) {
    std::string reason;
    const auto word = OwnWordOfLine(c.line, reason);
    EXPECT_EQ(word.value_or(""), c.word) << c.line;
    EXPECT_EQ(!reason.empty(), c.reason) << c.line;
  }
}

TEST(UserWordsTest, NoFileMeansNoWords) {
  testing::ScopedWorkDir dir;
  UserWords words;
  words.Assign((dir.Path() / "vorta/words.txt").string());
  words.Refresh();
  EXPECT_TRUE(words.Words().empty());
  EXPECT_TRUE(words.BadLines().empty());
  EXPECT_FALSE(words.Contains("ЧАТ"_cp));
}

TEST(UserWordsTest, BadLinesAreSkippedAndReportedWithTheirNumbers) {
  testing::ScopedWorkDir dir;
  const auto file = dir.Path() / "words.txt";
  testing::WriteFile(file, "чат\r\nchat\n\nселфи\nЧАТ\nx");
  UserWords words;
  words.Assign(file.string());
  EXPECT_TRUE(words.Refresh());
  EXPECT_EQ(words.Words(), (std::vector<std::string>{std::string("ЧАТ"_cp), std::string("СЕЛФИ"_cp)}));
  ASSERT_EQ(words.BadLines().size(), 2u);
  EXPECT_EQ(words.BadLines()[0].line, 2);
  EXPECT_EQ(words.BadLines()[0].text, "chat");
  EXPECT_EQ(words.BadLines()[1].line, 6);
  EXPECT_FALSE(words.Refresh()) << "unchanged: not read again";
}

// What standard error is told: where, why and the line, which cannot move
// the terminal about or flood it.
TEST(UserWordsTest, BadLineMessagesNameTheLineSafely) {
  testing::ScopedWorkDir dir;
  const auto file = dir.Path() / "words.txt";
  // A long line cut before a letter it would split: Ж is two bytes.
  testing::WriteFile(file, "ok\x1b[2J\n" + std::string(59, 'x') + "ЖЖ\n");
  UserWords words;
  words.Assign(file.string());
  words.Refresh();
  const std::vector<std::string> lines = BadLineMessages(words);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            file.string() + " line 1: not a word of 2 to 10 Russian letters, skipped: ok?[2J");
  EXPECT_TRUE(lines[1].ends_with("skipped: " + std::string(59, 'x') + "...")) << lines[1];
}

// Added words go to a new file in a new folder; other lines, bad ones
// included, stay as the player wrote them; a change by hand is seen.
TEST(UserWordsTest, AddRemoveAndAChangeByHand) {
  testing::ScopedWorkDir dir;
  const auto file = dir.Path() / "data/vorta/words.txt";
  UserWords words;
  words.Assign(file.string());
  EXPECT_EQ(words.Add("ЧАТ"_cp), "");
  EXPECT_EQ(ReadAll(file), "ЧАТ\n");
  EXPECT_TRUE(words.Contains("ЧАТ"_cp));
  const std::uint64_t version = words.Version();

  testing::WriteFile(file, "ЧАТ\n# мой список\nмем");  // by hand, no final line end
  EXPECT_TRUE(words.Refresh());
  EXPECT_TRUE(words.Contains("МЕМ"_cp));
  EXPECT_GT(words.Version(), version);

  EXPECT_EQ(words.Add("ЛАЙК"_cp), "");
  EXPECT_EQ(words.Add("ЛАЙК"_cp), "") << "a word already there is not added twice";
  EXPECT_EQ(ReadAll(file), "ЧАТ\n# мой список\nмем\nЛАЙК\n");

  EXPECT_EQ(words.Remove("МЕМ"_cp), "");
  EXPECT_EQ(ReadAll(file), "ЧАТ\n# мой список\nЛАЙК\n");
  EXPECT_FALSE(words.Contains("МЕМ"_cp));
  EXPECT_NE(words.Remove("МЕМ"_cp), "");
  EXPECT_NE(words.Add("CHAT"), "");

  // Written by renaming a new file over the old one: nothing is left beside it.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

TEST(UserWordsTest, AFailedWriteSaysWhyAndChangesNothing) {
  testing::ScopedWorkDir dir;
  testing::WriteFile(dir.Path() / "blocker", "a file where the folder should be");
  UserWords words;
  words.Assign((dir.Path() / "blocker/words.txt").string());
  const std::string error = words.Add("ЧАТ"_cp);
  EXPECT_NE(error.find("blocker"), std::string::npos) << error;
  EXPECT_FALSE(words.Contains("ЧАТ"_cp));
}

TEST(UserWordsTest, ANewFileFollowsTheUsersMask) {
  testing::ScopedWorkDir dir;
  const mode_t before = ::umask(077);
  UserWords words;
  words.Assign((dir.Path() / "words.txt").string());
  EXPECT_EQ(words.Add("ЧАТ"_cp), "");
  ::umask(before);
  struct stat info {};
  ASSERT_EQ(::stat((dir.Path() / "words.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace vorta
