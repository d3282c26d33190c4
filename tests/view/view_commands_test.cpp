/*
 * Plays whole games through named commands, as the touch view does, and checks the resulting view,
 * the notices in the JSON and parts of the game state. A command runs to its end before it
 * returns, so after a submit or a pass the computer's answer can be checked at once. Cells in
 * commands count from 1, ViewCells are one higher, and the index of a hint counts from 0. The
 * order of steps matters: a cell is chosen before its letter, and a letter on the board must be
 * withdrawn before a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "view/view_texts.h"
#include "view_fixture.h"

namespace vorta {
namespace {

using testing::ViewFixture;
namespace t = view_texts;

// Cuts the notice out of the JSON text, from behind the key up to the next quote. A missing key
// gives "?", which keeps it apart from a notice that is present but empty.
std::string NoticeIn(const std::string& json) {
  const std::string key = "\"notice\":\"";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "?";
  return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

class ViewCommandsTest : public ViewFixture {};

TEST_F(ViewCommandsTest, AGameMoveByTapsAloneGetsTheComputersAnswer) {
  EXPECT_EQ(View().phase, ViewPhase::StartWord);
  Start();
  PlayerView v = View();
  ASSERT_EQ(v.phase, ViewPhase::Placing);
  // rows is indexed from 0, so rows[2] is the board's row 3.
  EXPECT_EQ(v.rows[2], "БАЛДА");

  Command("cell", 2, 2);
  v = View();
  ASSERT_TRUE(v.chosen);
  EXPECT_EQ(*v.chosen, (ViewCell{3, 3}));
  Command("letter", 0, 0, "К");
  v = View();
  ASSERT_EQ(v.phase, ViewPhase::Tracing);
  EXPECT_EQ(v.rows[1], " К   ");

  // The taps spell БАК: Б at (3, 1), А at (3, 2) and the new К above it at (2, 2).
  for (const auto& [r, c] : std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {2, 2}}) {
    Command("cell", r, c);
  }
  EXPECT_TRUE(View().can_submit);
  Command("submit");

  v = View();
  // Placing again means that the computer has already moved and the next turn is the player's.
  EXPECT_EQ(v.phase, ViewPhase::Placing);
  EXPECT_FALSE(v.busy);
  EXPECT_EQ(v.sides[0].words, std::vector<std::string>{"БАК"});
  EXPECT_EQ(v.sides[0].letters, 3);
  ASSERT_EQ(v.sides[1].words.size(), 1u);
  ASSERT_TRUE(v.computer_word);
  EXPECT_EQ(v.computer_word->word, v.sides[1].words[0]);
  EXPECT_EQ(v.computer_word->path.size(), v.computer_word->word.size() / 2);  // two bytes a letter
  EXPECT_EQ(v.last_move, "Вы: БАК. Компьютер: " + v.sides[1].words[0] + ".");
  EXPECT_TRUE(v.can_take_back);
}

TEST_F(ViewCommandsTest, NothingInTheTouchViewEndsTheProgram) {
  Start();
  // Nothing is placed yet, so both Escape and withdraw have nothing to undo here; neither may
  // close the program.
  form.OnKeyDown(VkEscape);
  Command("withdraw");
  EXPECT_FALSE(hp.system.terminated);

  Command("cell", 2, 2);
  Command("letter", 0, 0, "К");
  ASSERT_EQ(View().phase, ViewPhase::Tracing);
  // With a letter on the board withdraw does have work: it clears the cell and goes back to
  // choosing one.
  Command("withdraw");
  EXPECT_EQ(View().phase, ViewPhase::Placing);
  EXPECT_EQ(View().rows[1], "     ");
  EXPECT_FALSE(hp.system.terminated);
}

TEST_F(ViewCommandsTest, ACommandThatCannotActSaysWhy) {
  struct Case {
    const char* what;
    std::vector<std::string> before;  // "cell R C", "letter X"
    std::string command;
    int row, col;
    std::string text;
    std::string_view notice;
  };
  // The refused cells follow from БАЛДА in row 3: (1, 1) is two rows away from it, (3, 1) holds
  // its Б, and a trace from (3, 1) to (3, 3) skips column 2. БА in the later case is long enough
  // to get past the length check but misses the new К.
  const std::vector<Case> cases = {
      {"a short start word", {}, "accept-start", 0, 0, "БАЛ", t::kNeedFiveLetters},
      {"a start word with a digit", {}, "accept-start", 0, 0, "БАЛ1А", t::kNeedFiveLetters},
      {"a letter before a cell", {"start"}, "letter", 0, 0, "К", t::kCellFirst},
      {"a cell far from the letters", {"start"}, "cell", 1, 1, "", t::kCellNotFree},
      {"a cell holding a letter", {"start"}, "cell", 3, 1, "", t::kCellNotFree},
      {"a trace that jumps", {"start", "cell 2 2", "letter К", "cell 3 1"}, "cell", 3, 3, "",
       t::kTraceNeighbour},
      {"a word of one letter", {"start", "cell 2 2", "letter К", "cell 2 2"}, "submit", 0, 0, "",
       t::kWordTooShort},
      {"a word beside the new letter", {"start", "cell 2 2", "letter К", "cell 3 1", "cell 3 2"},
       "submit", 0, 0, "", t::kTraceMissesNew},
      {"a pass while tracing", {"start", "cell 2 2", "letter К"}, "pass", 0, 0, "",
       t::kWithdrawFirst},
      {"a take-back before the computer moved", {"start"}, "take-back", 0, 0, "", t::kNoTakeBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The test framework calls SetUp once for a test, not for each case, so it is repeated here to
    // create the form anew.
    SetUp();
    for (const std::string& step : c.before) {
      if (step == "start") Start();
      // The step has a fixed form with one-digit numbers: in "cell 3 1" the row is at index 5 and
      // the column at 7.
      if (step.rfind("cell ", 0) == 0) Command("cell", step[5] - '0', step[7] - '0');
      // Everything after "letter " is taken, because a Cyrillic letter is two bytes in UTF-8.
      if (step.rfind("letter ", 0) == 0) Command("letter", 0, 0, step.substr(7));
    }
    Command(c.command, c.row, c.col, c.text);
    EXPECT_EQ(NoticeIn(form.ViewJson(false)), c.notice);
    // The next input forgets it.
    form.OnKeyDown(VkLeft);
    EXPECT_EQ(NoticeIn(form.ViewJson(false)), "");
  }
}

TEST_F(ViewCommandsTest, TheStartWordReplayedIsRefusedWithTheGamesMessage) {
  Start();
  // The new Б at (2, 2) and the А, Л, Д, А of row 3 make a connected word through the new letter,
  // so the trace itself is in order and the word is refused only as already played.
  Play(2, 2, "Б", {{2, 2}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
  const PlayerView v = View();
  EXPECT_EQ(v.message, "Слово БАЛДА уже было.");
  EXPECT_TRUE(v.sides[0].words.empty());
  // The refusal also takes the placed letter off the board, and the player can choose a cell
  // again.
  EXPECT_EQ(v.rows[1], "     ");
  EXPECT_EQ(v.phase, ViewPhase::Placing);
}

TEST_F(ViewCommandsTest, TakeBackAndTheFullHintsByCommand) {
  Start();
  Command("hints");
  PlayerView v = View();
  ASSERT_TRUE(v.hints_shown);
  ASSERT_FALSE(v.hints.empty());
  EXPECT_TRUE(v.can_play_hint);
  ASSERT_TRUE(v.hint_on_board);
  // The count of the moves and their longest, "до 4 букв" (not "буквы").
  const std::string longest = std::to_string(v.hints[0].word.size() / 2);
  EXPECT_EQ(v.hints_count, std::to_string(v.hints.size()) + " ходов, до " + longest + " букв");
  // Here the row argument is the index of the hint, counted from 0.
  Command("hint", 0);
  const std::string hinted = View().hints[0].word;
  Command("play-hint");
  v = View();
  // Playing a hint is a complete move: the word goes to the player and the computer answers within
  // the same command.
  ASSERT_EQ(v.sides[0].words, std::vector<std::string>{hinted});
  ASSERT_EQ(v.sides[1].words.size(), 1u);

  Command("take-back");
  v = View();
  // One take-back removes the computer's answer and its shown word, and a second one is not
  // offered.
  EXPECT_TRUE(v.sides[1].words.empty());
  EXPECT_FALSE(v.can_take_back);
  EXPECT_FALSE(v.computer_word);
}

// A pass leaves its Space as the game's last command; the letter tapped next
// must not be taken as a second pass.
TEST_F(ViewCommandsTest, AfterAPassTheNextLetterAndTheNextHintArePlayed) {
  Start();
  Command("pass");
  ASSERT_EQ(State().ComputerWords.Used(), 1u);
  const std::vector<ViewCell> free_cells = View().placeable;
  ASSERT_FALSE(free_cells.empty());
  // placeable holds ViewCells, so 1 is taken off both numbers to get the command's coordinates.
  Command("cell", free_cells[0].row - 1, free_cells[0].col - 1);
  Command("letter", 0, 0, "А");
  EXPECT_EQ(View().phase, ViewPhase::Tracing);
  // The count is still 1, so the letter did not make the computer move again.
  EXPECT_EQ(State().ComputerWords.Used(), 1u);

  // A pass is refused while a letter is being traced, so the letter has to go first.
  Command("withdraw");
  Command("pass");
  ASSERT_EQ(State().ComputerWords.Used(), 2u);
  Command("hints");
  ASSERT_TRUE(View().can_play_hint);
  Command("play-hint");
  EXPECT_EQ(State().PlayerWords.Used(), 1u);
}

TEST_F(ViewCommandsTest, ALevelIsChosenByItsNameAndTheStrictDictionaryToggled) {
  Start();
  EXPECT_EQ(View().level, "5");
  ASSERT_EQ(View().levels.size(), 5u);
  Command("level", 0, 0, "4");
  EXPECT_EQ(View().level, "4");
  EXPECT_EQ(View().message, "");

  // Without the marks of the playable words the master cannot play, and
  // says why.
  State().MarksFile.Assign("VORTAD.PLAY");
  // The refused choice leaves level 4 in force and puts the reason in the message.
  Command("level", 0, 0, "master");
  EXPECT_EQ(View().level, "4");
  EXPECT_NE(View().message.find("Уровень не может играть"), std::string::npos) << View().message;
  // Marking the very words of the dictionary gives the master words it may play, so the same
  // command now succeeds.
  testing::WriteDictionary(dir.Path() / "VORTAD.PLAY", Words());
  Command("level", 0, 0, "master");
  EXPECT_EQ(View().level, "master");
  Command("level", 0, 0, "5");
  EXPECT_EQ(View().level, "5");
  // An unknown name leaves the level as it was.
  Command("level", 0, 0, "nobody");
  EXPECT_EQ(View().level, "5");

  EXPECT_FALSE(View().strict);
  Command("strict");
  EXPECT_TRUE(View().strict);
  EXPECT_EQ(View().message, "");
}

TEST_F(ViewCommandsTest, APositionFromOutsideOpensAsAGameOfTwoOrSaysWhyNot) {
  // A link of a word played: two players, the second to move, the word there
  // to take back.
  Command("open-position", 0, 0, "...../.К.../БАЛДА/...../.....\n\nБАК\n22");
  PlayerView v = View();
  ASSERT_EQ(v.phase, ViewPhase::Placing) << v.notice;
  EXPECT_TRUE(v.two_players);
  EXPECT_EQ(v.side_to_move, SecondSide);
  EXPECT_EQ(v.sides[0].words, std::vector<std::string>{"БАК"});
  ASSERT_TRUE(v.link);
  EXPECT_EQ(v.link->played, std::vector<std::string>{"БАК"});
  Command("take-back");
  // The К came with БАК, so taking the word back empties its cell too.
  EXPECT_EQ(View().rows[1], "     ");

  // One no game reaches is said, and the game stays as it was.
  const std::string before = form.ViewJson(false);
  // This board has Ж where БАК would need its К, so the word cannot be spelled on it, and the
  // notice names the word. Row 2 stays empty, as the take-back left it.
  Command("open-position", 0, 0, "...../.Ж.../БАЛДА/...../.....\n\nБАК");
  EXPECT_NE(NoticeIn(form.ViewJson(false)).find("БАК"), std::string::npos);
  EXPECT_EQ(View().rows[1], "     ");

  // The board editor's board without its words: as it stands.
  Command("open-position", 0, 0, "...../.К.../БАЛДА/....Р/.....\n\n\n\nany");
  // The notice is printed on failure because a refused position gives its reason there.
  EXPECT_EQ(View().rows[3], "    Р") << NoticeIn(form.ViewJson(false));
}

TEST_F(ViewCommandsTest, TheKeptGameIsTakenUpOrSaidToBeUnreadable) {
  // The board and the move agree: К stands at row 2, column 2, the cell named after БАК.
  const std::string kept =
      "vorta-game 1\nboard ...../.К.../БАЛДА/...../.....\nstart БАЛДА\nlevel 5\n"
      "players two\nto-move second\nover no\ntake-back allowed\nmove first БАК 2 2\nend\n";
  // The callback ignores the text it is given, as only the reading of a kept game is tested here.
  form.KeepGameWith([](const std::string&) {}, "garbage");
  Command("resume");
  EXPECT_NE(form.ViewJson(false).find("\"keptRefused\":\"it is not a game kept"), std::string::npos)
      << form.ViewJson(false);
  EXPECT_EQ(View().phase, ViewPhase::StartWord);

  form.KeepGameWith([](const std::string&) {}, kept);
  Command("resume");
  EXPECT_EQ(View().sides[0].words, std::vector<std::string>{"БАК"});
  EXPECT_NE(form.ViewJson(false).find("\"keptRefused\":\"\""), std::string::npos);
}

TEST_F(ViewCommandsTest, PausesAreCutShortInTheTouchViewAlone) {
  Start();
  hp.canvas.ClearOps();
  Play(2, 2, "К", {{3, 1}, {3, 2}, {2, 2}});
  // A pause draws "*" as its probe, so a count of 0 means that the whole exchange ran without
  // pauses.
  EXPECT_EQ(hp.canvas.CountTexts("*"), 0);

  // The classic window, shown in a game under way, calibrates first and
  // keeps the game's message.
  hp.system.seconds_per_read = 0.05;
  // Saved before the switch, to compare with the line after calibration.
  const std::string line1 = State().StatusLine1;
  Command("view", 0, 0, "classic");
  EXPECT_TRUE(State().IntroDone);
  // The fixture set the calibration to 4, so a higher value shows that it was measured anew.
  EXPECT_GT(State().PauseCalibration, 4);
  EXPECT_EQ(State().StatusLine1, line1);
  // Cleared after the switch, so that the probes counted below come from the pass and not from the
  // calibration.
  hp.canvas.ClearOps();
  Command("pass");
  EXPECT_GT(hp.canvas.CountTexts("*"), 0);
}

}  // namespace
}  // namespace vorta
