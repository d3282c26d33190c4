#include "app/dictionary_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "game_fixture.h"
#include "input/keyboard.h"
#include "screen/board_view.h"
#include "state/status_texts.h"
#include "test_support.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// Ends every line with a newline, the last one too, so no messages at all give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The current folder is the test's own; the data folders lie beside it.
class DictionaryLocationTest : public ::testing::Test {
 protected:
  // The program sits in prefix/bin, so its own data folder is prefix/share/vorta. The entry
  // "relative" stands between the two system folders to show that it is skipped without ending the
  // search.
  DictionaryLocationTest() : root_(dir_.Path() / "elsewhere") {
    places_.executable = root_ / "prefix/bin/vorta";
    places_.xdg_data_home = (root_ / "home-data").string();
    places_.xdg_data_dirs =
        (root_ / "system1").string() + ":relative:" + (root_ / "system2").string();
    places_.home = (root_ / "home").string();
  }

  std::string Put(const std::string& folder) {
    // "." and "./..." are in the current folder.
    const fs::path file =
        folder.starts_with(".") ? fs::path(folder) / "VORTAD.TXT" : root_ / folder / "VORTAD.TXT";
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    testing::WriteFile(file, "КОТ\r\n"_cp);
    return file.string();
  }

  // VORTAD.TXT in the current folder is said with `reason` and passed over
  // for `good`; given with --dict it is the only candidate: its reason, and
  // no more.
  void ExpectPassedOver(const std::string& good, const std::string& reason, const char* kind) {
    const DictionaryChoice choice = ChooseDictionary({}, places_);
    EXPECT_TRUE(choice.found) << kind;
    EXPECT_EQ(choice.file, good) << kind;
    EXPECT_EQ(Joined(DictionaryMessages(choice)), "vorta: cannot read VORTAD.TXT: " + reason + "\n")
        << kind;

    const DictionaryChoice named = ChooseDictionary("VORTAD.TXT", places_);
    EXPECT_FALSE(named.found) << kind;
    EXPECT_EQ(named.file, "VORTAD.TXT") << kind;
    EXPECT_EQ(Joined(DictionaryMessages(named, "vorta-hints")),
              "vorta-hints: cannot read VORTAD.TXT: " + reason + "\n")
        << kind;
  }

  // Must stay ahead of root_: members are initialised in declaration order, and root_ is built
  // from dir_.Path().
  testing::ScopedWorkDir dir_;
  fs::path root_;
  DictionaryPlaces places_;
};

TEST_F(DictionaryLocationTest, TheCurrentFolderFirstThenTheDataFoldersInOrder) {
  const struct {
    std::vector<std::string> holding;  // folders with a VORTAD.TXT
    std::optional<std::string> named;  // --dict
    std::string read;                  // "" for none found
  } cases[] = {
      {{".", "prefix/share/vorta", "system1/vorta"}, {}, "VORTAD.TXT"},
      {{"home-data/vorta", "prefix/share/vorta", "system2/vorta"}, {}, "home-data/vorta"},
      {{"prefix/share/vorta", "system1/vorta"}, {}, "prefix/share/vorta"},
      {{"system2/vorta"}, {}, "system2/vorta"},
      {{"./relative/vorta"}, {}, ""},  // a relative XDG entry is no data folder
      {{}, {}, ""},
      {{".", "prefix/share/vorta"}, "mine.txt", "mine.txt"},
      {{"."}, "missing.txt", ""},
  };
  for (const auto& c : cases) {
    fs::remove_all(root_);
    for (const char* file : {"VORTAD.TXT", "mine.txt"}) fs::remove(file);
    fs::remove_all("relative");
    for (const std::string& folder : c.holding) Put(folder);
    if (c.named == "mine.txt") testing::WriteFile("mine.txt", "КОТ\r\n"_cp);
    const DictionaryChoice choice = ChooseDictionary(c.named, places_);
    const std::string label = c.holding.empty() ? "nothing" : c.holding.front();
    if (c.read.empty()) {
      EXPECT_FALSE(choice.found) << label;
      EXPECT_EQ(choice.file, c.named.value_or("VORTAD.TXT")) << label;
    } else {
      EXPECT_TRUE(choice.found) << label;
      const std::string expected = c.read == "VORTAD.TXT" || c.read == "mine.txt"
                                       ? c.read
                                       : (root_ / c.read / "VORTAD.TXT").string();
      EXPECT_EQ(choice.file, expected) << label;
    }
  }
}

TEST_F(DictionaryLocationTest, NoneFoundNamesTheFileAndEveryPlaceSearched) {
  DictionaryChoice choice = ChooseDictionary({}, places_);
  ASSERT_FALSE(choice.found);
  const std::string r = root_.string();
  // The folders appear in search order, and "relative" is absent because it was never a candidate.
  EXPECT_EQ(MissingDictionaryLine(choice), "vorta: word list VORTAD.TXT not found in ., " + r +
                                               "/home-data/vorta, " + r + "/prefix/share/vorta, " +
                                               r + "/system1/vorta, " + r +
                                               "/system2/vorta; give one with --dict FILE");

  // Unset variables: the XDG defaults.
  const DictionaryChoice defaults = ChooseDictionary({}, {"/opt/v/games/vorta", "", "", "/h"});
  // The program's folder is found by dropping the last two parts of its path, whatever they are
  // called: /opt/v/games/vorta gives /opt/v, then /opt/v/share/vorta.
  EXPECT_EQ(defaults.searched,
            (std::vector<std::string>{".", "/h/.local/share/vorta", "/opt/v/share/vorta",
                                      "/usr/local/share/vorta", "/usr/share/vorta"}));

  // A file named with --dict is not searched for, so the line lists no folders and gives no hint
  // about --dict.
  choice = ChooseDictionary("words.txt", places_);
  EXPECT_EQ(MissingDictionaryLine(choice), "vorta: word list words.txt not found");
}

// What `run` returns, worked out as the user nobody, in a child: root reads
// whatever the mode says. Nothing when root cannot be dropped; the test's
// folder is opened to nobody for the child's sake.
std::optional<std::string> AsNobody(const fs::path& folder,
                                    const std::function<std::string()>& run) {
  constexpr uid_t kNobody = 65534;
  if (::chmod(folder.c_str(), 0711) != 0) return std::nullopt;
  return testing::InChildWithin(60, [&run] {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    return run();
  });
}

// A list that is there but cannot be read hides nothing: it is named with
// the reason, and the next place is looked in.
TEST_F(DictionaryLocationTest, AListThatCannotBeReadIsSaidAndPassedOver) {
  const std::string good = Put("system1/vorta");
  const auto make_empty = [] { testing::WriteFile("VORTAD.TXT", ""); };
  const struct {
    const char* kind;
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"empty", make_empty, "Empty file"},
      {"end mark first", [] { testing::WriteFile("VORTAD.TXT", "\x1A" "КОТ\r\n"); }, "Empty file"},
      {"directory", [] { fs::create_directory("VORTAD.TXT"); }, "Is a directory"},
      {"broken link", [] { fs::create_symlink("gone.txt", "VORTAD.TXT"); }, "Broken symbolic link"},
      {"link to a directory", [] { fs::create_directory_symlink(".", "VORTAD.TXT"); },
       "Is a directory"},
      {"pipe", [] { ::mkfifo("VORTAD.TXT", 0644); }, "Not a regular file"},
  };
  for (const auto& c : cases) {
    fs::remove_all("VORTAD.TXT");
    c.make();
    ExpectPassedOver(good, c.reason, c.kind);
  }

  // Every candidate bad: each is said, then that none was found.
  fs::remove_all("VORTAD.TXT");
  make_empty();
  fs::remove(good);
  fs::create_directories(root_ / "home-data/vorta/VORTAD.TXT");
  const std::string r = root_.string();
  EXPECT_EQ(Joined(DictionaryMessages(ChooseDictionary({}, places_))),
            "vorta: cannot read VORTAD.TXT: Empty file\n"
            "vorta: cannot read " + r + "/home-data/vorta/VORTAD.TXT: Is a directory\n"
            "vorta: word list VORTAD.TXT not found in ., " + r + "/home-data/vorta, " + r +
            "/prefix/share/vorta, " + r + "/system1/vorta, " + r +
            "/system2/vorta; give one with --dict FILE\n");
}

TEST_F(DictionaryLocationTest, AListTheUserMayNotReadIsSaidAndPassedOver) {
  const std::string good = Put("system1/vorta");
  // This folder is searched before system1, so the locked list is met first and has to be passed
  // over to reach the good one.
  const std::string locked = Put("prefix/share/vorta");
  // Reaching a file takes search permission on every folder above it, and the umask may have
  // withheld that. Otherwise the good list could be out of reach too.
  for (const fs::path& folder : {root_, root_ / "system1", root_ / "system1/vorta", root_ / "prefix",
                                 root_ / "prefix/share", root_ / "prefix/share/vorta"}) {
    ::chmod(folder.c_str(), 0755);
  }
  ::chmod(good.c_str(), 0644);
  ::chmod(locked.c_str(), 0);
  // Packs the choice and its messages into one string, because a forked child can hand its result
  // back only as bytes through the pipe.
  const auto messages = [&] {
    const DictionaryChoice choice = ChooseDictionary({}, places_);
    return (choice.found ? "found " + choice.file + "\n" : std::string("none\n")) +
           Joined(DictionaryMessages(choice));
  };
  const std::string expected =
      "found " + good + "\nvorta: cannot read " + locked + ": Permission denied\n";
  if (::geteuid() != 0) {
    EXPECT_EQ(messages(), expected);
    return;
  }
  const std::optional<std::string> as_nobody = AsNobody(dir_.Path(), messages);
  if (!as_nobody) GTEST_SKIP() << "cannot drop root to run as nobody";
  EXPECT_EQ(*as_nobody, expected);
}

// A file without a single line of capitals А..Я in Windows-1251 gives the
// game no word to play: it is passed over as an unreadable list is, with
// what it seems to hold.
TEST_F(DictionaryLocationTest, AFileWithoutAWordIsNoWordList) {
  const std::string good = Put("system1/vorta");
  std::string binary(
      "\x7F"
      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0",
      20);
  for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
  const std::string none = "No line of capitals А..Я in Windows-1251";
  const struct {
    const char* kind;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"binary", binary, none},
      {"UTF-8", "КОТ\r\nДОМ\r\n", none + " (they read as UTF-8)"},
      {"UTF-8 behind a mark",
       "\xEF\xBB\xBF"
       "КОТ\r\n",
       none + " (it begins with a UTF-8 byte-order mark)"},
      {"UTF-16", std::string("\xFF\xFE\x1E\x04\x1C\x04\r\0\n\0", 10),
       none + " (it begins with a UTF-16 byte-order mark)"},
      {"small letters", std::string("кот\r\nдом\r\n"_cp), none + " (they hold small letters)"},
      {"blank lines", "\r\n\r\n", none},
  };
  for (const auto& c : cases) {
    testing::WriteFile("VORTAD.TXT", c.bytes);
    ExpectPassedOver(good, c.reason, c.kind);
  }
}

// A list with words and lines that can never be played is taken, and says
// how many it passes over; the readers still see every line as it is.
TEST_F(DictionaryLocationTest, LinesThatCannotBePlayedAreCountedAndStillRead) {
  const std::string words("КОТ\r\nДОМ\r\n"_cp);
  const std::string counted = " not capitals А..Я in Windows-1251 and ";
  const struct {
    const char* kind;
    std::string bytes;
    std::string said;  // empty: nothing
  } cases[] = {
      {"good", words + "\r\n", ""},
      {"mixed case", words + std::string("кот\r\nДом\r\n"_cp),
       "2 of 4 lines are" + counted +
           "are passed over (the first: line 3; they hold small letters)"},
      {"a mark", "\xEF\xBB\xBF" + words,
       "1 of 2 lines is" + counted +
           "is passed over (the first: line 1; it begins with a UTF-8 "
           "byte-order mark)"},
      {"UTF-8 among them", words + "ЛЕС\r\n",
       "1 of 3 lines is" + counted + "is passed over (the first: line 3; they read as UTF-8)"},
      {"a blank after a word", std::string("КОТ \r\n"_cp) + words,
       "1 of 3 lines is" + counted + "is passed over (the first: line 1)"},
  };
  for (const auto& c : cases) {
    testing::WriteFile("VORTAD.TXT", c.bytes);
    const DictionaryChoice choice = ChooseDictionary({}, places_);
    EXPECT_TRUE(choice.found) << c.kind;
    EXPECT_EQ(choice.file, "VORTAD.TXT") << c.kind;
    EXPECT_EQ(Joined(DictionaryMessages(choice)),
              c.said.empty() ? "" : "vorta: VORTAD.TXT: " + c.said + "\n")
        << c.kind;
  }

  // The mark stays part of the first line, as the reader has always read it.
  testing::WriteFile("VORTAD.TXT", "\xEF\xBB\xBF" + words);
  TextFile file;
  file.Assign("VORTAD.TXT");
  file.Reset();
  EXPECT_EQ(file.ReadLine(), "\xEF\xBB\xBF" + std::string("КОТ"_cp));
  EXPECT_EQ(file.ReadLine(), std::string("ДОМ"_cp));
}

// The first status line names the missing file as given: without its
// folders, and cut at the front, behind an ellipsis, when it is too long.
TEST(NoDictionaryLineTest, NamesTheMissingFileWithinTheLine) {
  // The fixed text " Нет словаря " takes 13 of the 26 places and the full stop one, leaving 12 for
  // the name. "my-words.txt" fits exactly; "all-my-words.txt" has 16, so the ellipsis and its last
  // 11 characters are shown. Shorter names are padded with spaces after the stop, and a control
  // character becomes "?".
  const struct {
    std::string file;
    std::string line;
  } cases[] = {
      {"VORTAD.TXT", std::string(" Нет словаря VORTAD.TXT.  "_cp)},
      {"/usr/share/vorta/words.txt", std::string(" Нет словаря words.txt.   "_cp)},
      {"my-words.txt", std::string(" Нет словаря my-words.txt."_cp)},
      {"/home/me/all-my-words.txt", std::string(" Нет словаря "_cp) + "\x85" + "y-words.txt."},
      {"слова.txt", std::string(" Нет словаря слова.txt.   "_cp)},
      {"lists/", std::string(" Нет словаря lists.       "_cp)},
      {"a\nb", std::string(" Нет словаря a?b.         "_cp)},
  };
  for (const auto& c : cases) {
    const std::string line = NoDictLine1(c.file);
    EXPECT_EQ(line, c.line) << c.file;
    // The line is in CP1251, one byte a character, so its size in bytes is its width.
    EXPECT_EQ(line.size(), 26u) << c.file;
  }
}

// With no word list the status box says so where the intro would be.
class MissingDictionaryScreenTest : public testing::GameFixture {};

TEST_F(MissingDictionaryScreenTest, TheStatusBoxSaysThatNoWordListWasFound) {
  s.DictionaryMissing = true;
  hp.system.seconds_per_read = 0.25;
  FormCreate(s, hp.platform);
  FormPaint(s, hp.platform);
  // back() takes the text drawn last at that spot, which is what the player sees; the three status
  // lines lie 22 apart.
  EXPECT_EQ(hp.canvas.TextsAt(33, 440).back().text, " Нет словаря VORTAD.TXT.  "_cp);
  EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, " Запустите: vorta --dict  "_cp);
  EXPECT_EQ(hp.canvas.TextsAt(33, 484).back().text, " ФАЙЛ (см. man vorta).    "_cp);
}

TEST_F(MissingDictionaryScreenTest, TheStatusBoxNamesTheFileGivenWithDict) {
  s.DictionaryMissing = true;
  // The name is given in UTF-8 with its folder; the status line shows it in CP1251 without the
  // folder.
  s.DictionaryName = "/data/слова.txt";
  hp.system.seconds_per_read = 0.25;
  FormCreate(s, hp.platform);
  FormPaint(s, hp.platform);
  EXPECT_EQ(hp.canvas.TextsAt(33, 440).back().text, " Нет словаря слова.txt.   "_cp);
  EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, " Запустите: vorta --dict  "_cp);
}

// The intro, or what stands in its place, is the program's own: the web page
// has its credit line and no command line to point to. A new game sets the
// same lines again.
TEST_F(MissingDictionaryScreenTest, IntroAndMissingListLinesAreThoseOfTheProgram) {
  const struct {
    bool in_browser;
    bool missing;
    std::string_view line2, line3;
  } cases[] = {
      {false, false, kIntroLine2, kIntroLine3},
      {true, false, kIntroLine2, kBrowserIntroLine3},
      {false, true, kNoDictLine2, kNoDictLine3},
      {true, true, kBrowserNoDictLine2, kBrowserNoDictLine3},
  };
  for (const auto& c : cases) {
    GameState fresh;
    fresh.InBrowser = c.in_browser;
    fresh.DictionaryMissing = c.missing;
    hp.system.seconds_per_read = 0.25;
    FormCreate(fresh, hp.platform);
    FormPaint(fresh, hp.platform);
    // The first pass checks the lines painted at the start, then the key press begins a new game
    // whose lines the second pass checks.
    for (const char* when : {"start", "new game"}) {
      EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, c.line2) << when;
      EXPECT_EQ(hp.canvas.TextsAt(33, 484).back().text, c.line3) << when;
      FormKeyPress(fresh, hp.platform, 14);  // Ctrl+N
    }
  }
}

}  // namespace
}  // namespace vorta
