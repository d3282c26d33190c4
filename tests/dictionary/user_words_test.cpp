#include "dictionary/user_words.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/cp1251.h"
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

std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

// Three capitals, distinct for each side and number.
std::string RaceWord(int side, int number) {
  return {static_cast<char>(0xC0 + side), static_cast<char>(0xC0 + number % 32),
          static_cast<char>(0xC0 + number / 32)};
}

// Two processes add their words to one file at the same moment, again and
// again: every word of both is kept. Without the lock one of them renames
// its file over what the other has just written.
TEST(UserWordsTest, TwoProcessesAddingAtOnceKeepEveryWord) {
  testing::ScopedWorkDir dir;
  const std::string file = (dir.Path() / "words.txt").string();
  constexpr int kTrials = 8;
  constexpr int kEach = 25;
  for (int trial = 0; trial < kTrials; ++trial) {
    std::filesystem::remove(file);
    testing::WriteFile(file, "# by hand\n");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t sides[2];
    for (int side = 0; side < 2; ++side) {
      sides[side] = ::fork();
      if (sides[side] == 0) {
        ::close(go[1]);
        ::alarm(30);  // a deadlock fails the test instead of holding it
        char start = 0;
        (void)::read(go[0], &start, 1);  // both start when the pipe closes
        UserWords words;
        words.Assign(file);
        for (int i = 0; i < kEach; ++i) {
          if (!words.Add(RaceWord(side, i)).empty()) ::_exit(2);
        }
        ::_exit(0);
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    for (const pid_t side : sides) {
      int status = 0;
      ASSERT_EQ(::waitpid(side, &status, 0), side);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial;
    }
    UserWords words;
    words.Assign(file);
    words.Refresh();
    EXPECT_EQ(words.Words().size(), 2u * kEach) << "trial " << trial;
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < kEach; ++i) {
        EXPECT_TRUE(words.Contains(RaceWord(side, i))) << "trial " << trial << " side " << side;
      }
    }
    EXPECT_TRUE(ReadAll(file).starts_with("# by hand\n"));
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "nothing left beside it";
  }
}

// A link to the file, direct, through another link or to a file not made
// yet: the target changes and the link stays a link.
TEST(UserWordsTest, ALinkIsWrittenThroughToItsTarget) {
  testing::ScopedWorkDir dir;
  namespace fs = std::filesystem;
  fs::create_directory("kept");
  testing::WriteFile("kept/mine.txt", "чат\n");
  fs::create_symlink("kept/mine.txt", "words.txt");
  fs::create_symlink(dir.Path() / "words.txt", "again.txt");
  fs::create_symlink("kept/new.txt", "new.txt");
  const struct {
    const char* link;
    const char* target;
    const char* held;  // the target's bytes after ЛАЙК is added
  } cases[] = {
      {"words.txt", "kept/mine.txt", "чат\nЛАЙК\n"},
      {"again.txt", "kept/mine.txt", "чат\nЛАЙК\n"},
      {"new.txt", "kept/new.txt", "ЛАЙК\n"},
  };
  for (const auto& c : cases) {
    UserWords words;
    words.Assign((dir.Path() / c.link).string());
    EXPECT_EQ(words.Add("ЛАЙК"_cp), "") << c.link;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(ReadAll(c.target), c.held) << c.link;
    EXPECT_TRUE(words.Contains("ЛАЙК"_cp)) << c.link;
    EXPECT_EQ(words.Remove("ЛАЙК"_cp), "") << c.link;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(ReadAll(c.target), std::string(c.held).substr(0, std::strlen(c.held) - 9)) << c.link;
  }
  EXPECT_EQ(EntriesIn("kept"), 2u);
}

// A file without write permission is the owner's way of keeping it as it
// is, root's game included.
TEST(UserWordsTest, AReadOnlyFileIsRefusedAndKept) {
  testing::ScopedWorkDir dir;
  const std::string file = (dir.Path() / "words.txt").string();
  testing::WriteFile(file, "чат\n");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  UserWords words;
  words.Assign(file);
  EXPECT_EQ(words.Add("ЛАЙК"_cp), "cannot write " + file + ": it is read-only");
  EXPECT_EQ(words.Remove("ЧАТ"_cp), "cannot write " + file + ": it is read-only");
  EXPECT_EQ(ReadAll(file), "чат\n");
  EXPECT_TRUE(words.Contains("ЧАТ"_cp));
  EXPECT_FALSE(words.Contains("ЛАЙК"_cp));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

// A write the file size limit cuts short (ulimit -f) would end the process
// half-way: it is refused before, the message names the player's file, and
// nothing is left: no temporary beside a file of words, no empty file
// where there was none.
TEST(UserWordsTest, AWriteCutShortLeavesNothingBehind) {
  testing::ScopedWorkDir dir;
  const std::string file = (dir.Path() / "words.txt").string();
  std::string many;
  for (int i = 0; i < 400; ++i) many += Cp1251ToUtf8(RaceWord(0, i)) + "\n";
  for (const std::string& before : {many, std::string()}) {
    std::filesystem::remove(file);
    if (!before.empty()) testing::WriteFile(file, before);
    const std::optional<std::string> said = testing::InChildWithin(10, [&file, &before] {
      const rlim_t size = before.empty() ? 2 : 1024;
      const struct rlimit limit = {size, size};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      UserWords words;
      words.Assign(file);
      return words.Add("ЛАЙК"_cp);
    });
    EXPECT_EQ(said.value_or("killed"), "cannot write " + file + ": File too large");
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(EntriesIn(dir.Path()), before.empty() ? 0u : 1u);
  }
}

// Neither read nor written, and never waited on: each said by its name.
TEST(UserWordsTest, AFifoOrAFolderIsNoFileOfWords) {
  testing::ScopedWorkDir dir;
  const std::string file = (dir.Path() / "words.txt").string();
  const struct {
    const char* kind;
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"FIFO", [&file] { ::mkfifo(file.c_str(), 0644); }, "Not a regular file"},
      {"folder", [&file] { std::filesystem::create_directory(file); }, "Is a directory"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(file);
    c.make();
    const std::optional<std::string> said = testing::InChildWithin(5, [&file] {
      UserWords words;
      words.Assign(file);
      words.Refresh();
      return words.ReadProblem() + " | " + words.Add("ЛАЙК"_cp);
    });
    EXPECT_EQ(said.value_or("hung"),
              "cannot read " + file + ": " + c.reason + " | cannot write " + file + ": " + c.reason)
        << c.kind;
  }
}

}  // namespace
}  // namespace vorta
