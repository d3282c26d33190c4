/*
 * Plays whole matches between two computer levels by running the built vorta-match, then checks
 * its report, its exit status and the words it logs. The logged words are compared with the marks
 * file, both turned into UTF-8 sets or lists by the helpers. Most tests use a small made-up
 * dictionary in a scratch folder; the last one uses the list in the source tree's data folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "support/small_dictionary.h"
#include "test_support.h"
#include "vorta_hints_fixture.h"

namespace vorta {
namespace {

using testing::ReadAll;
using testing::ToolRun;

ToolRun RunMatch(const std::vector<std::string>& args) {
  return testing::RunTool("vorta-match", args);
}

// "LEVEL WORD" lines of a --words file, by level; the words in UTF-8.
std::map<std::string, std::vector<std::string>> WordsByLevel(const char* file) {
  // A level gets a key only with its first word, so the size of the map tells how many levels
  // played at least one.
  std::map<std::string, std::vector<std::string>> words;
  std::istringstream lines(ReadAll(file));
  std::string level;
  std::string word;
  while (lines >> level >> word) words[level].push_back(word);
  return words;
}

// The marked words of a marks file in UTF-8: all, or the beginner's.
std::set<std::string> MarkedWords(const std::string& file, bool beginners = false) {
  // A file that cannot be opened reads as empty text and gives an empty set, so the checks against
  // it fail instead of passing unnoticed.
  std::set<std::string> marked;
  std::istringstream lines(ReadAll(file.c_str()));
  std::string line;
  while (std::getline(lines, line)) {
    // The CR has to go first: with it the line would not end in " *", and a word without a star
    // would keep it and match nothing.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (beginners && !line.ends_with(" *")) continue;
    // Cuts off the star: "КОТ *" gives КОТ. Without a blank, find returns npos and the whole line
    // is the word.
    marked.insert(Cp1251ToUtf8(line.substr(0, line.find(' '))));
  }
  return marked;
}

// The small made-up list, every other word marked.
class VortaMatchTest : public ::testing::Test {
 protected:
  VortaMatchTest() {
    const std::vector<std::string> list = testing::SmallDictionary();
    std::vector<std::string> marks;
    for (std::size_t i = 0; i < list.size(); i += 2) marks.push_back(list[i] + (i % 4 ? "" : " *"));
    testing::WriteDictionary("VORTAD.TXT", list);
    testing::WriteDictionary("VORTAD.PLAY", marks);
  }
  testing::ScopedWorkDir dir;
};

TEST_F(VortaMatchTest, JsonOfTheMatchAndTheWordsOfEachLevel) {
  const ToolRun run = RunMatch(
      {"--games", "6", "--seed", "7", "--json", "--words", "words.txt", "strong", "classic"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Times differ from run to run, so only their form is fixed; the wins and draws are captured to
  // be added up.
  const std::regex shape(
      R"(\{"levels": \["strong", "classic"\], "games": 6, "wins": \[(\d+), (\d+)\], )"
      R"("draws": (\d+), "letters": \[\d+\.\d\d, \d+\.\d\d\], )"
      R"("move_ms_mean": \[\d+\.\d{3}, \d+\.\d{3}\], "move_ms_worst": \[\d+\.\d{3}, \d+\.\d{3}\]\}\n)");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(run.out, match, shape)) << run.out;
  // Each game is won by one side or drawn, so the three counts add up to --games.
  EXPECT_EQ(std::stoi(match[1]) + std::stoi(match[2]) + std::stoi(match[3]), 6);

  const auto words = WordsByLevel("words.txt");
  ASSERT_EQ(words.size(), 2u);
  // Only the strong level is held to the marks here; classic plays without them.
  const std::set<std::string> marked = MarkedWords("VORTAD.PLAY");
  for (const std::string& word : words.at("strong")) EXPECT_TRUE(marked.contains(word)) << word;

  // The same seed plays the same games.
  const ToolRun again = RunMatch({"--games", "6", "--seed", "7", "--json", "strong", "classic"});
  // Cuts the report from the first timing to the end of the line, leaving wins, draws and letters
  // to compare. The second run has no --words, so the log must not change the report either.
  EXPECT_EQ(std::regex_replace(again.out, std::regex(R"("move_ms.*)"), ""),
            std::regex_replace(run.out, std::regex(R"("move_ms.*)"), ""));
}

TEST_F(VortaMatchTest, TheTableForPeople) {
  const ToolRun run = RunMatch({"--games=2", "beginner", "strong"});
  ASSERT_EQ(run.status, 0) << run.err;
  // No --seed was given, so the heading also pins the default seed of 1.
  for (const char* row :
       {"beginner against strong, 2 games, seed 1\n", "\nwins ", "\ndraws ", "\nletters a game ",
        "\nlongest word ", "\nmove ms, mean ", "\nmove ms, worst "}) {
    EXPECT_NE(run.out.find(row), std::string::npos) << row << "\n" << run.out;
  }
}

TEST_F(VortaMatchTest, MistakesAndMissingFiles) {
  // Status 2 is a mistake in the arguments, 3 a word list that is not found, 1 an output that
  // cannot be written.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string error;
  } cases[] = {
      {{"strong", "expert"},
       2,
       "no level 'expert': the levels are beginner, classic, strong, master"},
      {{"strong"}, 2, "two levels needed: LEVEL LEVEL"},
      {{"strong", "classic", "master"}, 2, "more than two levels given"},
      {{"--games", "0", "strong", "classic"}, 2, "--games must be a whole number from 1"},
      {{"--seed", "-1", "strong", "classic"}, 2, "--seed must be a whole number from 0"},
      {{"--dict", "missing.txt", "strong", "classic"}, 3, "missing.txt not found"},
      {{"--words", "no/such/folder/w.txt", "strong", "classic"}, 1, "cannot write"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunMatch(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.args.back();
  }
  std::remove("VORTAD.PLAY");
  const ToolRun no_marks = RunMatch({"--games", "1", "strong", "classic"});
  EXPECT_EQ(no_marks.status, 3);
  // The message names every level that needs marks, not just the one asked for.
  EXPECT_NE(no_marks.err.find("the levels beginner, strong, master cannot play"), std::string::npos)
      << no_marks.err;
  EXPECT_EQ(RunMatch({"--games", "1", "classic", "classic"}).status, 0) << "needs no marks";
}

// On the shipped list no level plays a word its marks do not allow.
TEST(VortaMatchShippedTest, NoLevelPlaysAnUnmarkedWord) {
  testing::ScopedWorkDir dir;
  const std::string data = VORTA_SOURCE_DIR "/data/";
  const std::set<std::string> marked = MarkedWords(data + "VORTAD.PLAY");
  const std::set<std::string> beginners = MarkedWords(data + "VORTAD.PLAY", true);
  for (const char* other : {"master", "beginner"}) {
    const ToolRun run = RunMatch(
        {"--dict", data + "VORTAD.TXT", "--games", "4", "--words", "words.txt", "strong", other});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto words = WordsByLevel("words.txt");
    for (const auto& [level, played] : words) {
      for (const std::string& word : played) {
        EXPECT_TRUE(marked.contains(word)) << level << " " << word;
        // The beginner is held to the starred words, a narrower set than the marked ones checked
        // above.
        if (level == "beginner") {
          EXPECT_TRUE(beginners.contains(word)) << word;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorta
