/*
 * Plays a game through the form's commands and checks what the player's view and its JSON make of
 * it. Each test starts a game, changes it by commands or by writing straight into the game state,
 * then asks for a new view, since a view taken earlier does not follow later changes. Cells in
 * commands and in the JSON count from 1, while a ViewCell is one higher in both directions: the
 * command cell (2, 2) is ViewCell {3, 3}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "state/status_texts.h"
#include "view/view_json.h"
#include "view_fixture.h"

namespace vorta {
namespace {

using testing::ViewFixture;

class PlayerViewTest : public ViewFixture {};

TEST_F(PlayerViewTest, TheMarksFollowTheMoveBeingEntered) {
  Start();
  // The start word fills row 3, so the free neighbours are the five cells above it and the five
  // below: 10.
  PlayerView v = View();
  // Every empty cell next to the start word takes a letter.
  EXPECT_EQ(v.placeable.size(), 10u);
  EXPECT_FALSE(v.chosen);

  Command("cell", 2, 2);
  Command("letter", 0, 0, "К");
  // Six letters now stand on the board, the five of БАЛДА and the new К, and nothing is traced
  // yet.
  v = View();
  EXPECT_TRUE(v.placeable.empty());
  ASSERT_TRUE(v.new_letter);
  EXPECT_EQ(*v.new_letter, (ViewCell{3, 3}));
  // The trace may begin at any letter.
  EXPECT_EQ(v.traceable.size(), 6u);

  Command("cell", 3, 1);
  Command("cell", 3, 2);
  v = View();
  // Traced cells are listed in the order of the taps. Б at {4, 2} also touches А, but it is
  // already in the trace and so is not offered again.
  EXPECT_EQ(v.traced, (std::vector<ViewCell>{{4, 2}, {4, 3}}));
  // On from А: the new К above it and Л beside it.
  EXPECT_EQ(v.traceable, (std::vector<ViewCell>{{3, 3}, {4, 4}}));
  // БА is connected but leaves out the К at {3, 3}, so it cannot be submitted and the prompt gives
  // that reason.
  EXPECT_FALSE(v.can_submit);
  EXPECT_EQ(v.prompt, "Слово должно пройти через новую букву");
}

TEST_F(PlayerViewTest, TheGamesMessageIsASentenceAndTheKeysHelpIsNot) {
  Start();
  struct Case {
    std::string line1, line2, line3;
    std::string message;
  };
  // An empty message marks lines that are not shown as a message, such as help for the keys. Where
  // there is one, the padding goes and the lines join with single spaces, as the last case shows.
  const std::vector<Case> cases = {
      {std::string(kPlacingLine1), std::string(kPlacingLine2), std::string(kTakeBackPossibleLine),
       ""},
      {std::string(kKeyTracingLine1), std::string(kKeyTracingLine2), std::string(kTracingLine3),
       ""},
      {std::string(kBlankLine), std::string(kComputerThinking), std::string(kBlankLine), ""},
      {WordLine(kWordHead, "БАК"_cp), std::string(kAlreadyPlayed), std::string(kBlankLine),
       "Слово БАК уже было."},
      {WordLine(kWordNotHead, "БАК"_cp), std::string(kNotInDictionary),
       std::string(kThinkingAfterJudge), "Слова БАК нет в словаре."},
      {WordLine(kWordHead, "БАК"_cp), std::string(kOwnWordAdded), std::string(kBlankLine),
       "Слово БАК добавлено в ваш словарь."},
      {std::string(kNoMoveLine1), std::string(kNoMoveLine2), std::string(kNoMoveLine3),
       "Компьютер: у меня нет хода."},
      // The end's counts are the finished game's prompt instead.
      {std::string(kGameOverLine1), "", "", ""},
      {std::string(" Что-то ещё "_cp), std::string("  вторая строка"_cp), "",
       "Что-то ещё вторая строка"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // All three lines are replaced for each case, so nothing of the previous one remains.
    SetStatusLines(State(), c.line1, c.line2, c.line3);
    EXPECT_EQ(View().message, c.message);
  }
}

TEST_F(PlayerViewTest, TheFinishedGameSaysTheCountsAndTheLastMoves) {
  Start();
  Play(2, 2, "К", {{3, 1}, {3, 2}, {2, 2}});
  // The computer's word is read from the view, as both ДАР and ЛАД are left in the list; either
  // has 3 letters, so the draw at 3 to 3 holds.
  const std::string computer = View().sides[1].words.at(0);
  State().GameOver = true;
  const PlayerView v = View();
  EXPECT_EQ(v.phase, ViewPhase::Over);
  EXPECT_EQ(v.prompt, "Конец игры. Ничья. Вы: 3 буквы, компьютер: 3 буквы.");
  EXPECT_EQ(v.last_move, "Вы: БАК. Компьютер: " + computer + ".");
  EXPECT_FALSE(v.can_pass);
  EXPECT_FALSE(v.can_take_back);
}

// More letters win; two players are named by their order.
TEST_F(PlayerViewTest, TheFinishedGameSaysWhoWon) {
  struct Case {
    bool two_players;
    const char* first_word;
    const char* second_word;
    const char* prompt;
  };
  // The counts also try the Russian plural forms: 5 takes "букв", 3 takes "буквы".
  const Case cases[] = {
      {false, "БАРАН", "КОТ", "Конец игры. Победа! Вы: 5 букв, компьютер: 3 буквы."},
      {false, "КОТ", "БАРАН", "Конец игры. Выиграл компьютер. Вы: 3 буквы, компьютер: 5 букв."},
      {true, "БАРАН", "КОТ", "Конец игры. Выиграл первый. Первый: 5 букв, второй: 3 буквы."},
      {true, "КОТ", "БАРАН", "Конец игры. Выиграл второй. Первый: 3 буквы, второй: 5 букв."},
      {true, "КОТ", "ЛУК", "Конец игры. Ничья. Первый: 3 буквы, второй: 3 буквы."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    Start();
    State().TwoPlayers = c.two_players;
    // The state keeps words in CP1251 from index 1, so the UTF-8 literals are converted first.
    // ComputerWords holds the second player's words when two people play.
    State().PlayerWords[1] = Utf8ToCp1251(c.first_word);
    State().ComputerWords[1] = Utf8ToCp1251(c.second_word);
    State().GameOver = true;
    EXPECT_EQ(View().prompt, c.prompt);
  }
}

TEST_F(PlayerViewTest, TheJsonCountsCellsFromOneAndSaysWhatMayBeDone) {
  Start();
  Command("cell", 2, 2);
  Command("letter", 0, 0, "К");
  const std::string json = form.ViewJson(false);
  EXPECT_NE(json.find("\"phase\":\"tracing\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"newLetter\":[2,2]"), std::string::npos) << json;
  // Each row is a string of five characters with a space for an empty cell, so the К of column 2
  // follows one space.
  EXPECT_NE(json.find("\"rows\":[\"     \",\" К   \",\"БАЛДА\",\"     \",\"     \"]"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"can\":{\"submit\":false,\"withdraw\":true,\"pass\":false"),
            std::string::npos)
      << json;
  EXPECT_NE(form.ViewJson(true).find("\"busy\":true"), std::string::npos);
}

}  // namespace
}  // namespace vorta
