/*
 * Pins down what ParseCommandLine makes of an argument list and what GameUsage prints. Most tests
 * walk a table: a row is parsed afresh into a CommandLine, its action is checked, and then the
 * fields that matter for that action. Arguments go in as UTF-8, while the position, the start word
 * and the played words come out in Windows-1251, which is why the expected letters carry _cp and
 * the arguments do not. Messages are compared whole, so a change of wording in the parser has to
 * be made here too.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/cp1251_literal.h"

namespace vorta {
namespace {

using Action = CommandLine::Action;

// Covers the three ways a run can go on (play, help, version) and the refusals. --help is honoured
// after a complete --dict, and --version wins over the unknown option that follows it. An empty
// value, "--dict=", is refused with the same message as a missing one.
TEST(CommandLineTest, GameOptionsToolkitOptionsAndMistakes) {
  const struct {
    std::vector<std::string> args;
    Action action;
    // Read according to action: the expected dictionary for kPlay, the whole message for kError,
    // and not looked at for kHelp and kVersion.
    std::string dictionary_or_error;
  } cases[] = {
      {{}, Action::kPlay, ""},
      {{"--dict", "/w/words.txt"}, Action::kPlay, "/w/words.txt"},
      {{"--dict=words.txt"}, Action::kPlay, "words.txt"},
      {{"-platform", "offscreen", "--style", "Fusion", "-reverse"}, Action::kPlay, ""},
      {{"--dict", "a", "--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version", "--bogus"}, Action::kVersion, ""},
      {{"--bogus"}, Action::kError, "unknown option --bogus (see vorta --help)"},
      {{"words.txt"}, Action::kError, "unexpected argument words.txt (see vorta --help)"},
      {{"--dict"}, Action::kError, "option --dict needs a file (see vorta --help)"},
      {{"--dict="}, Action::kError, "option --dict needs a file (see vorta --help)"},
      {{"-platform"}, Action::kError, "option -platform needs a value (see vorta --help)"},
  };
  for (const auto& c : cases) {
    // front() on an empty vector is undefined, and the first row has no arguments, so it gets a
    // label of its own.
    const std::string label = c.args.empty() ? "(none)" : c.args.front();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << label;
    if (c.action == Action::kError) {
      EXPECT_EQ(line.error, c.dictionary_or_error) << label;
    } else if (c.action == Action::kPlay) {
      // Without --dict the optional holds nothing; value_or turns that into the empty string the
      // table uses.
      EXPECT_EQ(line.dictionary.value_or(""), c.dictionary_or_error) << label;
    }
  }
}

// Every option Qt documents goes through, in the forms Qt reads: with its
// value after it, -style and -stylesheet also with "=".
TEST(CommandLineTest, TheToolkitsDocumentedOptionsPassThrough) {
  // Rows chain several options to show that a value is consumed with its option: were "offscreen"
  // left over after -platform, it would be refused as an unexpected argument, as words.txt is
  // above.
  const std::vector<std::vector<std::string>> passed = {
      {"-style=fusion"},
      {"-style", "fusion"},
      {"--style=Fusion", "-stylesheet=my.qss", "-stylesheet", "my.qss"},
      {"-platform", "offscreen", "-platformpluginpath", "/p", "-platformtheme", "gtk3"},
      {"-plugin", "evdevtouch", "-display", ":1", "-geometry", "600x560+10+10"},
      {"-qwindowgeometry", "600x560", "-qwindowtitle", "Vorta", "-qwindowicon", "v.png"},
      {"-reverse", "-session", "abc", "-name", "vorta", "-title", "Vorta"},
      {"-widgetcount", "-nograb", "-dograb", "-sync", "-qmljsdebugger=port:1234"},
      {"-icon", "v.png", "--dict=w.txt", "--platform", "xcb"},
  };
  for (const auto& args : passed) {
    const CommandLine line = ParseCommandLine(args);
    // The label names just the first argument of the row, so the parser's own message is added to
    // tell which option was refused.
    EXPECT_EQ(line.action, Action::kPlay) << args.front() << ": " << line.error;
  }
  // The limits of passing through: -platform does not take the "=" form that -style does, names
  // are matched whole, so "-styles" is not taken for -style, and a value must follow where one is
  // needed.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{"-platform=offscreen"}, "unknown option -platform=offscreen (see vorta --help)"},
      {{"-styles"}, "unknown option -styles (see vorta --help)"},
      {{"-style"}, "option -style needs a value (see vorta --help)"},
  };
  for (const auto& c : refused) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::kError) << c.args.front();
    EXPECT_EQ(line.error, c.error);
  }
}

// Follows a board from its typed form to the stored cells, and checks that giving a position turns
// on two-player mode without --two-players.
TEST(CommandLineTest, APositionToOpenInTwoPlayerMode) {
  const std::string board = "...../..К../БАЛДА/...../.....";
  // The 25 cells row by row, with the slashes gone and each dot turned into a space: 5 spaces,
  // then 2 + К + 2, then the 5 letters of БАЛДА, then 10 spaces for the last two rows.
  const std::string cells = std::string(5, ' ') + "  " + std::string("К"_cp) + "  " +
                            std::string("БАЛДА"_cp) + std::string(10, ' ');
  // Mixes "--option value" with "--option=value", and gives --played in both forms: the words are
  // collected in the order given.
  CommandLine line = ParseCommandLine({"--position", board, "--start", "БАЛДА", "--played=БАК",
                                       "--played", "ДАР", "--dict=w.txt"});
  ASSERT_EQ(line.action, Action::kPlay) << line.error;
  EXPECT_EQ(line.position, cells);
  EXPECT_EQ(line.start_word, "БАЛДА"_cp);
  EXPECT_EQ(line.played, (std::vector<std::string>{std::string("БАК"_cp), std::string("ДАР"_cp)}));
  EXPECT_TRUE(line.two_players);
  EXPECT_EQ(line.dictionary, "w.txt");

  // The start word is also five cells, with dots for empty ones, so ДОМ.. keeps its length as ДОМ
  // and two spaces.
  line = ParseCommandLine({"--position=" + board, "--start=ДОМ.."});
  ASSERT_EQ(line.action, Action::kPlay) << line.error;
  EXPECT_EQ(line.position, cells);
  EXPECT_EQ(line.start_word, "ДОМ  "_cp);
  EXPECT_TRUE(line.played.empty());

  line = ParseCommandLine({"--two-players"});
  EXPECT_EQ(line.action, Action::kPlay);
  EXPECT_TRUE(line.two_players);
  // An empty string stands for no position given, so two-player mode can be on without one.
  EXPECT_EQ(line.position, "");
  EXPECT_FALSE(ParseCommandLine({}).two_players);
}

// A bad position is refused whole: the game never starts on part of it.
TEST(CommandLineTest, ABadPositionIsOneMessageNamingTheOption) {
  // A good board, so that in the rows using it the refusal can come only from the other option or
  // from giving the board twice.
  const std::string board = "...../...../БАЛДА/...../.....";
  const struct {
    std::vector<std::string> args;
    // Without the closing hint " (see vorta --help)", which the loop adds for every row.
    std::string error;
  } cases[] = {
      {{"--position", "...../...../БАЛДА/...../...."},
       "--position: 24 cells, expected 25"},
      {{"--position", "...../...../БАЛДа/...../....."},
       "--position: unexpected character 'а' (capital letters А..Я, '.' for an empty cell, "
       "'/' between rows)"},
      {{"--position", "\xD0"}, "--position: malformed UTF-8 at byte 1"},
      {{"--position"}, "option --position needs a board"},
      {{"--position="}, "option --position needs a board"},
      {{"--position", board, "--position", board}, "more than one --position given"},
      {{"--position", board, "--start", "балда"},
       "--start: unexpected character 'б' (capital letters А..Я, '.' for an empty cell)"},
      {{"--position", board, "--start", "БАЛД"}, "--start: 4 cells, expected 5"},
      {{"--position", board, "--start=БАЛДА/"},
       "--start: unexpected character '/' (capital letters А..Я, '.' for an empty cell)"},
      {{"--position", board, "--played", "ЁЖ"},
       "--played: unexpected character 'Ё' (capital letters А..Я)"},
      {{"--position", board, "--played", "Д.М"},
       "--played: unexpected character '.' (capital letters А..Я)"},
      {{"--position", board, "--played", "Я"}, "--played: 1 letter, expected 2 to 10"},
      {{"--position", board, "--played", "АБВГДЕЖЗИЙК"}, "--played: 11 letters, expected 2 to 10"},
      {{"--position", board, "--played="}, "option --played needs a word"},
      {{"--start", "БАЛДА"}, "--start and --played go with --position"},
      {{"--played", "БАК"}, "--start and --played go with --position"},
      {{"--two-players=yes"}, "option --two-players takes no value"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::kError) << c.args.back();
    EXPECT_EQ(line.error, c.error + " (see vorta --help)");
    // Holds even where the board itself was good and a later --start or --played was refused: a
    // caller never finds a position beside an error.
    EXPECT_EQ(line.position, "") << c.args.back();
  }
  std::vector<std::string> many = {"--position", board};
  // One more than the limit of 20. The word is the same each time, so repeats count towards the
  // limit too.
  for (int i = 0; i < 21; ++i) many.insert(many.end(), {"--played", "БАК"});
  EXPECT_EQ(ParseCommandLine(many).error, "at most 20 --played words (see vorta --help)");
}

// A message never passes a control character of an argument on to the
// terminal, and a letter is only ever read from well-formed UTF-8: the
// overlong forms of А (E0 90 90, F0 80 90 90) are no letters.
TEST(CommandLineTest, BadBytesAreShownEscapedAndOverlongLettersRefused) {
  const std::string board = "...../...../БАЛДА/...../.....";
  // Decoded loosely, these three bytes give 0x10 << 6 | 0x10 = U+0410, the letter А, whose proper
  // form is the two bytes D0 90. The --remove-word row uses it twice because a single letter would
  // be refused for its length alone.
  const std::string overlong_a = "\xE0\x90\x90";
  const struct {
    std::vector<std::string> args;
    // Byte positions count from 1 and name the start of the bad sequence: "...../...../" takes 12
    // bytes, so what follows begins at byte 13. ED A0 80 encodes a surrogate, which UTF-8 does not
    // allow.
    std::string error;
  } cases[] = {
      {{"--bogus\x1B]0;owned\x07"}, "unknown option --bogus\\x1B]0;owned\\x07"},
      {{"words\x9B.txt"}, "unexpected argument words\\x9B.txt"},
      {{"--remove-word", "\x1B[2J"},
       "--remove-word \\x1B[2J: not a word of 2 to 10 Russian letters"},
      {{"--remove-word", overlong_a + overlong_a},
       "--remove-word \\xE0\\x90\\x90\\xE0\\x90\\x90: not a word of 2 to 10 Russian letters"},
      {{"--position", "...../...../" + overlong_a + "АЛДА/...../....."},
       "--position: malformed UTF-8 at byte 13"},
      {{"--position", "...../...../\xF0\x80\x90\x90АЛДА/...../....."},
       "--position: malformed UTF-8 at byte 13"},
      {{"--position", board, "--played", "Б\x1BК"},
       "--played: unexpected character '\\x1B' (capital letters А..Я)"},
      {{"--position", board, "--start", "\xED\xA0\x80АЛДА"}, "--start: malformed UTF-8 at byte 1"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    // Labelled with the expected message, where control bytes are already escaped, and not with
    // the raw arguments.
    EXPECT_EQ(line.action, Action::kError) << c.error;
    EXPECT_EQ(line.error, c.error + " (see vorta --help)");
  }
}

// The opponent and the two switches, off by default; a bad level names the
// levels there are.
TEST(CommandLineTest, OpponentStrictAndScore) {
  CommandLine line = ParseCommandLine({});
  EXPECT_EQ(line.opponent, OpponentLevel::kClassic);
  EXPECT_FALSE(line.strict);
  EXPECT_FALSE(line.score);

  const struct {
    std::vector<std::string> args;
    // In the last row --opponent is given twice and the later level wins, unlike --position, where
    // a second one is an error.
    OpponentLevel opponent;
  } chosen[] = {
      {{"--opponent=master"}, OpponentLevel::kMaster},
      {{"--opponent", "strong"}, OpponentLevel::kStrong},
      {{"--opponent", "beginner", "--opponent=classic"}, OpponentLevel::kClassic},
  };
  for (const auto& c : chosen) {
    line = ParseCommandLine(c.args);
    ASSERT_EQ(line.action, Action::kPlay) << line.error;
    EXPECT_EQ(line.opponent, c.opponent) << c.args.back();
  }
  // A level and two-player mode are accepted together; neither cancels the other at this stage.
  line = ParseCommandLine({"--strict", "--score", "--opponent", "beginner", "--two-players"});
  ASSERT_EQ(line.action, Action::kPlay) << line.error;
  EXPECT_TRUE(line.strict);
  EXPECT_TRUE(line.score);
  EXPECT_TRUE(line.two_players);

  // Level names are matched with their case, so "Master" is refused, and the switches accept no
  // "=value", not even "yes".
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{"--opponent", "Master"},
       "--opponent must be one of beginner, classic, strong, master, not 'Master'"},
      {{"--opponent=5"}, "--opponent must be one of beginner, classic, strong, master, not '5'"},
      {{"--opponent"}, "option --opponent needs a level"},
      {{"--strict=yes"}, "option --strict takes no value"},
      {{"--score=on"}, "option --score takes no value"},
  };
  for (const auto& c : refused) {
    line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::kError) << c.args.front();
    EXPECT_EQ(line.error, c.error + " (see vorta --help)");
  }
}

// Checks the help text in two ways: that it mentions the listed options, keys and topics, by plain
// substring search, and that its lines fit a terminal 80 columns wide.
TEST(CommandLineTest, HelpNamesEveryOptionAndTheNewKeys) {
  const std::string help = GameUsage();
  for (const char* item : {"--dict FILE", "--two-players", "--position BOARD", "--start WORD",
                           "--played WORD", "--help", "--version", "--option=VALUE", "-style=NAME",
                           "Tab, Shift+Tab", "Ctrl+D", "Ctrl+plus, Ctrl+minus", "Ctrl+0",
                           "two-player mode", "Exit status", "--opponent LEVEL", "--strict",
                           "--score", "Ctrl+O", "Ctrl+E", "Ctrl+B"}) {
    EXPECT_NE(help.find(item), std::string::npos) << item;
  }
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    // Every line, the last one included, must end in a newline. This has to stop the test: with
    // npos the loop below would read past the end of the text, and end + 1 would wrap round to 0.
    ASSERT_NE(end, std::string::npos);
    // Cyrillic letters take two bytes and one column.
    std::size_t columns = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). For А, D0 90, the first
    // gives D0 & C0 = C0 and counts, the second gives 90 & C0 = 80 and does not: one column.
    for (std::size_t i = start; i < end; ++i) columns += (help[i] & 0xC0) != 0x80;
    EXPECT_LE(columns, 80u) << help.substr(start, end - start);
    // Steps over the newline; after the last line start equals size() and the loop ends.
    start = end + 1;
  }
}

}  // namespace
}  // namespace vorta
