#include "app/dictionary_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screen/board_view.h"
#include "test_support.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// The current folder is the test's own; the data folders lie beside it.
class DictionaryLocationTest : public ::testing::Test {
 protected:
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
    testing::WriteFile(file, "КОТ\r\n");
    return file.string();
  }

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
    if (c.named == "mine.txt") testing::WriteFile("mine.txt", "КОТ\r\n");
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
  EXPECT_EQ(MissingDictionaryLine(choice), "vorta: word list VORTAD.TXT not found in ., " + r +
                                               "/home-data/vorta, " + r + "/prefix/share/vorta, " +
                                               r + "/system1/vorta, " + r +
                                               "/system2/vorta; give one with --dict FILE");

  // Unset variables: the XDG defaults.
  const DictionaryChoice defaults = ChooseDictionary({}, {"/opt/v/games/vorta", "", "", "/h"});
  EXPECT_EQ(defaults.searched,
            (std::vector<std::string>{".", "/h/.local/share/vorta", "/opt/v/share/vorta",
                                      "/usr/local/share/vorta", "/usr/share/vorta"}));

  choice = ChooseDictionary("words.txt", places_);
  EXPECT_EQ(MissingDictionaryLine(choice), "vorta: word list words.txt not found");
}

// With no word list the status box says so where the intro would be.
class MissingDictionaryScreenTest : public testing::GameFixture {};

TEST_F(MissingDictionaryScreenTest, TheStatusBoxSaysThatNoWordListWasFound) {
  s.DictionaryMissing = true;
  hp.system.seconds_per_read = 0.25;
  FormCreate(s, hp.platform);
  FormPaint(s, hp.platform);
  EXPECT_EQ(hp.canvas.TextsAt(33, 440).back().text, " Нет словаря VORTAD.TXT.  "_cp);
  EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, " Запустите: vorta --dict  "_cp);
  EXPECT_EQ(hp.canvas.TextsAt(33, 484).back().text, " ФАЙЛ (см. man vorta).    "_cp);
}

}  // namespace
}  // namespace vorta
