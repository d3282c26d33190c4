#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "state/cp1251_literal.h"
#include "vorta_hints_fixture.h"

namespace vorta {
namespace {

using testing::RunHints;
using testing::ToolRun;

using VortaHintsTest = testing::VortaHintsFixture;

constexpr const char* kBoard = testing::kKoshkaBoard;

// In a pair the dash stands for the cell being filled: КОШК- along 4243444535 ends on row 3,
// column 5, and -КШОК is the same line walked backwards from that cell.
TEST_F(VortaHintsTest, ReportsCellsChoiceAndHintsOfEachPass) {
  const ToolRun run = RunHints({"--start", "КОШКА", "--seed", "1", kBoard});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // rfind with position 0 tests the prefix only, so the output must begin with the five-letter
  // pass and its first cell.
  EXPECT_EQ(run.out.rfind("{\"passes\":[{\"length\":5,\"cells\":[{\"row\":3,\"col\":2,", 0), 0u)
      << run.out;
  // The word fits two equal pairs; the start word fits too but is never played.
  EXPECT_NE(
      run.out.find(R"({"row":3,"col":5,"pairs":[["КОШК-","4243444535"],["КОШК-","4243444535"],)"
                   R"(["-КШОК","3545444342"],["-КШОК","3545444342"]],)"
                   R"("found":[["КОШКИ","4243444535"],["КОШКИ","4243444535"],)"
                   R"(["КОШКА","4243444535"],["КОШКА","4243444535"]]})"),
      std::string::npos)
      << run.out;
  // The closing brackets are part of the check: they end the list of passes right after this one,
  // so no shorter pass follows once a word is chosen.
  EXPECT_NE(run.out.find(R"("chosen":{"word":"КОШКИ","path":"4243444535","count":4},)"
                         R"("hints":["КОШКИ"]}]})"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.back(), '\n');
}

TEST_F(VortaHintsTest, PassesGoDownUntilAWordIsChosen) {
  // КОШКИ is not on the board: a made-up position, to show the word passed over.
  const ToolRun played = RunHints(
      {"--any-position", "--start", "КОШКА", "--played", "КОШКИ", "--seed", "3", kBoard});
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find(R"("chosen":null,"hints":[]},{"length":4,)"), std::string::npos);
  EXPECT_NE(played.out.find(R"("chosen":null,"hints":[]},{"length":3,)"), std::string::npos);
  EXPECT_NE(played.out.find(R"("chosen":{"word":"КОТ",)"), std::string::npos) << played.out;
  EXPECT_EQ(played.out.find(R"("length":2)"), std::string::npos);

  // Without a dictionary there is no search to show: an error of its own.
  const ToolRun missing = RunHints({"--dict", "missing.txt", "--level", "4", kBoard});
  EXPECT_EQ(missing.status, 3) << missing.err;
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "vorta-hints: word list missing.txt not found\n");
}

// Without --dict the list is looked for as the game looks for it: in the
// current folder, then under vorta/ in the data folders.
TEST_F(VortaHintsTest, FindsTheListInTheDataFoldersAsTheGameDoes) {
  std::filesystem::create_directories("share/vorta");
  // The list is moved, not copied, so that the current folder has none and only the data folder
  // can supply it.
  std::filesystem::rename("VORTAD.TXT", "share/vorta/VORTAD.TXT");
  const std::string data_dirs = (std::filesystem::current_path() / "share").string();
  const auto run = [&](const std::string& dirs) {
    return RunHints({"--start", "КОШКА", "--seed", "1", kBoard}, "XDG_DATA_DIRS=" + dirs);
  };
  const ToolRun found = run(data_dirs);
  ASSERT_EQ(found.status, 0);
  EXPECT_EQ(found.err, "");
  EXPECT_NE(found.out.find(R"("chosen":{"word":"КОШКИ")"), std::string::npos) << found.out;

  const ToolRun none = run("/nonexistent");
  EXPECT_EQ(none.status, 3);
  EXPECT_EQ(none.out, "");
  // Only the start of the message is compared, up to the dot for the current folder; the places
  // named after it are left open.
  EXPECT_EQ(none.err.rfind("vorta-hints: word list VORTAD.TXT not found in .", 0), 0u) << none.err;
}

TEST_F(VortaHintsTest, BadInputIsOneLineOnStderrAndStatusTwo) {
  // The boards have a last row of four cells, then of six, a small letter, Ё, which lies outside
  // the range А..Я, and Latin letters. The rest are an unknown option, a level of 3, --dict
  // without a value, a seed that is no number, and no arguments at all.
  const std::vector<std::vector<std::string>> cases = {
      {"...../...../КОШКА/...../...."},  {"...../...../КОШКА/...../......"},
      {"...../...../КОШКа/...../....."}, {"...../...../КОШКЁ/...../....."},
      {"...../...../KOSHK/...../....."}, {"--frobnicate", kBoard},
      {"--level", "3", kBoard},          {kBoard, "--dict"},
      {"--seed", "x1", kBoard},          {},
  };
  for (const auto& args : cases) {
    const ToolRun run = RunHints(args);
    // The last case has no arguments, so args[0] must not be read for it.
    const std::string shown = args.empty() ? "(none)" : args[0];
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    // This has to stop the test: on an empty string find gives npos and size() - 1 wraps to the
    // same value, so the one-line check below would pass.
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// --start and --played are checked as the board is (a start word in small
// letters stayed playable): a clear message naming the option, and the
// pointer to --help.
TEST_F(VortaHintsTest, StartAndPlayedWordsAreCheckedAsTheBoardIs) {
  // KOSHKA has six letters, yet the message expected is about 'K': characters are checked before
  // the length. The empty --played value reaches the tool as an argument of its own because
  // RunHints puts quotes round each one.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--start", "кошка"},
       "--start: unexpected character 'к' (capital letters А..Я, '.' for an empty cell)"},
      {{"--start", "КОШ"}, "--start: 3 cells, expected 5"},
      {{"--start", "KOSHKA"},
       "--start: unexpected character 'K' (capital letters А..Я, '.' for an empty cell)"},
      {{"--start="}, "option --start needs a word"},
      {{"--played", "Кот"}, "--played: unexpected character 'о' (capital letters А..Я)"},
      {{"--played", "ЁЖ"}, "--played: unexpected character 'Ё' (capital letters А..Я)"},
      {{"--played", "К"}, "--played: 1 letter, expected 2 to 10"},
      {{"--played", ""}, "option --played needs a word"},
      {{"--moves=yes"}, "option --moves takes no value"},
      {{"--level=3"}, "--level must be 5 or 4, not '3'"},
      {{"...../...../КОШКА/...../.....", "--seed"}, "option --seed needs a number"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Cases that begin with an option get a valid board, so that a missing board is not what they
    // fail on. The last case brings its own, since --seed must stay the final argument to be
    // without a value.
    if (args.front().front() == '-') args.push_back(kBoard);
    const ToolRun run = RunHints(args);
    EXPECT_EQ(run.status, 2) << c.args.front();
    EXPECT_EQ(run.out, "") << c.args.front();
    EXPECT_EQ(run.err, "vorta-hints: " + c.error + " (see vorta-hints --help)\n");
  }
}

// The same search either way; '.' in the start word is an empty cell, as
// on the board.
TEST_F(VortaHintsTest, EveryOptionTakesItsValueAlsoAfterAnEqualsSign) {
  const ToolRun spaced = RunHints({"--any-position", "--dict", "VORTAD.TXT", "--level", "4",
                                   "--start", "КОШКА", "--played", "КОШКИ", "--seed", "3", kBoard});
  const ToolRun joined = RunHints({"--any-position", "--dict=VORTAD.TXT", "--level=4",
                                   "--start=КОШКА", "--played=КОШКИ", "--seed=3", kBoard});
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(joined.status, 0) << joined.err;
  EXPECT_EQ(joined.out, spaced.out);
  EXPECT_NE(spaced.out.find(R"("chosen":{"word":"КОТ",)"), std::string::npos) << spaced.out;

  const ToolRun moves =
      RunHints({"--any-position", "--moves", "--text", "--start=КОШ..", "--seed=1", kBoard});
  ASSERT_EQ(moves.status, 0) << moves.err;
  EXPECT_NE(moves.out.find("computer: КОШКИ"), std::string::npos) << moves.out;
}

TEST_F(VortaHintsTest, HelpDescribesTheBoardEveryOptionTheOutputAndTheExitStatus) {
  const ToolRun run = RunHints({"--help"});
  ASSERT_EQ(run.status, 0);
  // The blanks round the status digits make them match as entries of a table, not as digits inside
  // other text.
  for (const char* item : {"BOARD is", "'.' for an empty cell", "--dict FILE", "--level 5|4",
                           "--start WORD", "--played WORD", "--seed N", "--moves", "--text",
                           "--help", "--version", "--option=VALUE", "{\"passes\":", "{\"moves\":",
                           "Exit status", "  0  ", "  1  ", "  2  ", "  3  "}) {
    EXPECT_NE(run.out.find(item), std::string::npos) << item;
  }
}

// A list that cannot be read is said with its reason; with none readable
// the tool stops with status 3 and prints nothing, so that a script can tell.
TEST_F(VortaHintsTest, AWordListThatCannotBeReadIsAnErrorOfItsOwn) {
  namespace fs = std::filesystem;
  // The link points to gone.txt, which is never created, so the name exists but leads nowhere.
  fs::create_directory("folder");
  fs::create_symlink("gone.txt", "broken");
  testing::WriteFile("empty.txt", "");
  const struct {
    std::string dict;
    std::string reason;
  } cases[] = {
      {"folder", "Is a directory"},
      {"broken", "Broken symbolic link"},
      {"empty.txt", "Empty file"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunHints({"--dict=" + c.dict, kBoard});
    EXPECT_EQ(run.status, 3) << c.dict;
    EXPECT_EQ(run.out, "") << c.dict;
    EXPECT_EQ(run.err, "vorta-hints: cannot read " + c.dict + ": " + c.reason + "\n");
  }

  // An empty list in the current folder no longer hides a good one further on.
  fs::create_directories("share/vorta");
  fs::rename("VORTAD.TXT", "share/vorta/VORTAD.TXT");
  // The empty file takes the place of the list just moved away, so the search meets it before the
  // good one.
  testing::WriteFile("VORTAD.TXT", "");
  const ToolRun found = RunHints({"--start", "КОШКА", "--seed", "1", kBoard},
                                 "XDG_DATA_DIRS=" + (fs::current_path() / "share").string());
  EXPECT_EQ(found.status, 0);
  // A list that was passed over is still reported on standard error, even though the run succeeds
  // with the next one.
  EXPECT_EQ(found.err, "vorta-hints: cannot read VORTAD.TXT: Empty file\n");
  EXPECT_NE(found.out.find(R"("chosen":{"word":"КОШКИ")"), std::string::npos) << found.out;
}

// A file with no word in it is no word list: status 3, as for one that
// cannot be read. A list with words says how many lines it passes over and
// is searched as it stands.
TEST_F(VortaHintsTest, AFileWithoutAWordIsNoWordList) {
  std::string binary;
  for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
  testing::WriteFile("binary.bin", binary);
  testing::WriteFile("utf8.txt", "КОШКИ\nДОМ\n");
  for (const std::string dict : {"binary.bin", "utf8.txt"}) {
    const ToolRun run = RunHints({"--dict=" + dict, kBoard});
    EXPECT_EQ(run.status, 3) << dict;
    EXPECT_EQ(run.out, "") << dict;
    EXPECT_TRUE(run.err.starts_with("vorta-hints: cannot read " + dict +
                                    ": No line of capitals А..Я in Windows-1251"))
        << run.err;
  }

  testing::WriteFile("mixed.txt", std::string("КОШКИ\r\nкошка\r\n"_cp));
  const ToolRun mixed = RunHints({"--dict=mixed.txt", "--seed=1", kBoard});
  EXPECT_EQ(mixed.status, 0) << mixed.err;
  EXPECT_EQ(mixed.err,
            "vorta-hints: mixed.txt: 1 of 2 lines is not capitals А..Я in Windows-1251 and is "
            "passed over (the first: line 2; they hold small letters)\n");
  EXPECT_NE(mixed.out.find(R"("chosen":{"word":"КОШКИ")"), std::string::npos) << mixed.out;
}

// What the terminal is shown of a bad argument cannot move or recolour it.
TEST_F(VortaHintsTest, BadBytesOfArgumentsAreShownEscaped) {
  const ToolRun run = RunHints({"--level=\x1B[31m", kBoard});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "vorta-hints: --level must be 5 or 4, not '\\x1B[31m' (see vorta-hints --help)\n");
}

TEST_F(VortaHintsTest, AnOutputThatCannotBeWrittenIsStatusOne) {
  const std::string command =
      VORTA_BINARY_DIR "/tools/vorta-hints '" + std::string(kBoard) + "' >/dev/full 2>err.txt";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(testing::ReadAll("err.txt"), "vorta-hints: cannot write the output\n");
}

}  // namespace
}  // namespace vorta
