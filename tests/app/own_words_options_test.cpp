/*
 * Checks the player's own word file from three sides: where OwnWordsFile puts it, how ListOwnWords
 * and RemoveOwnWord treat its contents, and how ParseCommandLine turns the options into an action
 * and a word. The file holds UTF-8 in any case, while a word passed to RemoveOwnWord is in CP1251
 * capitals with Е for Ё, the form the parser delivers.
 */
#include "app/own_words_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/dictionary_location.h"
#include "state/cp1251_literal.h"
#include "test_support.h"

namespace vorta {
namespace {

// Reads the bytes unchanged, line ends included; a file that cannot be opened gives an empty
// string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OwnWordsFileTest, UnderTheUsersDataFolder) {
  // An absolute XDG folder wins, with or without a final slash; an empty or relative one gives way
  // to the home folder. With neither there is no file, shown by an empty name.
  const struct {
    std::string xdg_data_home, home, file;
  } cases[] = {
      {"/x/data", "/home/u", "/x/data/vorta/words.txt"},
      {"/x/data/", "", "/x/data/vorta/words.txt"},
      {"", "/home/u", "/home/u/.local/share/vorta/words.txt"},
      {"relative", "/home/u", "/home/u/.local/share/vorta/words.txt"},  // not a valid XDG path
      {"", "", ""},
  };
  for (const auto& c : cases) {
    DictionaryPlaces places;
    places.xdg_data_home = c.xdg_data_home;
    places.home = c.home;
    EXPECT_EQ(OwnWordsFile(places), c.file) << c.xdg_data_home << " " << c.home;
  }
}

TEST(OwnWordsOptionsTest, ListAndRemove) {
  testing::ScopedWorkDir dir;
  const std::string file = (dir.Path() / "words.txt").string();
  std::ostringstream out, err;
  EXPECT_EQ(ListOwnWords(file, out, err), 0) << "no file: no words";
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");

  testing::WriteFile(file, "чат\nёлка\n\nnot a word\nселфи\n");
  EXPECT_EQ(ListOwnWords(file, out, err), 0);
  // Words come out in file order, in capitals and with Ё as Е. The blank line is passed over in
  // silence but still counted, so the bad line is number 4.
  EXPECT_EQ(out.str(), "ЧАТ\nЕЛКА\nСЕЛФИ\n");
  EXPECT_EQ(err.str(), "vorta: " + file +
                           " line 4: not a word of 2 to 10 Russian letters, skipped: not a word\n");

  err.str("");
  // Matches "ёлка" in the file, since both sides are compared in the same normal form.
  EXPECT_EQ(RemoveOwnWord(file, std::string("ЕЛКА"_cp), err), 0);
  EXPECT_EQ(ReadAll(file), "чат\n\nnot a word\nселфи\n") << "every other line kept";
  EXPECT_EQ(RemoveOwnWord(file, std::string("ЕЛКА"_cp), err), kExitFailure);
  EXPECT_NE(err.str().find("vorta: no word ЕЛКА in " + file), std::string::npos) << err.str();

  err.str("");
  // An empty file name means no data folder is known, so the message has to point to HOME.
  EXPECT_EQ(RemoveOwnWord("", std::string("ЧАТ"_cp), err), kExitFailure);
  EXPECT_NE(err.str().find("HOME"), std::string::npos) << err.str();
}

TEST(OwnWordsOptionsTest, TheCommandLineTakesTheWordInEitherForm) {
  using Action = CommandLine::Action;
  // For an error row an empty last field means that only the action is checked, not the wording.
  const struct {
    std::vector<std::string> args;
    Action action;
    std::string word_or_error;
  } cases[] = {
      {{"--list-words"}, Action::kListWords, ""},
      {{"--remove-word", "Ёлка"}, Action::kRemoveWord, std::string("ЕЛКА"_cp)},
      {{"--remove-word=чат"}, Action::kRemoveWord, std::string("ЧАТ"_cp)},
      {{"--remove-word"}, Action::kError, "option --remove-word needs a word (see vorta --help)"},
      {{"--remove-word", "chat"},
       Action::kError,
       "--remove-word chat: not a word of 2 to 10 Russian letters (see vorta --help)"},
      {{"--list-words", "--remove-word", "чат"},
       Action::kError,
       "--list-words and --remove-word go alone (see vorta --help)"},
      {{"--list-words=x"}, Action::kError, ""},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << c.args[0];
    if (c.action == Action::kRemoveWord) {
      EXPECT_EQ(line.remove_word, c.word_or_error);
    }
    if (c.action == Action::kError && !c.word_or_error.empty()) {
      EXPECT_EQ(line.error, c.word_or_error);
    }
  }
  const std::string help = GameUsage();
  for (const char* item : {"--list-words", "--remove-word WORD", "Ctrl+A", "words.txt"}) {
    EXPECT_NE(help.find(item), std::string::npos) << item;
  }
}

}  // namespace
}  // namespace vorta
