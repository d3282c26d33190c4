/*
 * Pins down what a new game resets. A table pairs each field, or small group of fields, with one
 * function that spoils it and one that tells whether it has its new-game value. The test spoils
 * the whole table on one GameState, runs NewGame once and then asks every check. A field is
 * covered only if it has an entry here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/new_game.h"
#include "platform/headless/headless_platform.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "test_support.h"

namespace vorta {
namespace {

// Every field that has a value after a new game, spoilt first and then
// checked after NewGame.
struct ResetField {
  // Printed when the check fails. An entry with two fields fails as a whole, so the message does
  // not tell which of the two was wrong.
  const char* name;
  // Must set a value other than the one reset looks for. Otherwise the entry would pass even if
  // NewGame left the field alone.
  std::function<void(GameState&)> spoil;
  std::function<bool(const GameState&)> reset;
};

std::vector<ResetField> ResetFields() {
  // One byte per letter in Windows-1251, so substr(0, 1) further down is the whole letter К. The
  // lambdas capture the word by value because they are called after this function has returned.
  const std::string word("КОТ"_cp);
  return {
      {"PlayerWords",
       [=](GameState& s) {
         // The list counts from 1. Filling it to 20 lets the check look at both the number of used
         // entries and the text of the last one.
         for (int i = 1; i <= 20; ++i) s.PlayerWords[i] = word;
       },
       [](const GameState& s) { return s.PlayerWords.Used() == 0 && s.PlayerWords[20].empty(); }},
      {"ComputerWords",
       [=](GameState& s) {
         for (int i = 1; i <= 20; ++i) s.ComputerWords[i] = word;
       },
       [](const GameState& s) {
         return s.ComputerWords.Used() == 0 && s.ComputerWords[20].empty();
       }},
      {"FoundWords 1..100",
       [=](GameState& s) {
         // Only the first 100 entries are expected to be cleared. A new game leaves entry 150, for
         // one, as it was, so spoiling further would make this check fail.
         for (int i = 1; i <= 100; ++i) s.FoundWords[i] = word;
       },
       [](const GameState& s) { return s.FoundWords.Used() == 0 && s.FoundWords[100].empty(); }},
      {"TracedLetters",
       [=](GameState& s) {
         for (int i = 1; i <= 10; ++i) s.TracedLetters[i] = word;
       },
       [](const GameState& s) {
         return s.TracedLetters.Used() == 0 && s.TracedLetters[10].empty();
       }},
      {"StartWord and LineText", [](GameState& s) { s.StartWord = s.LineText = "X"; },
       [](const GameState& s) { return s.StartWord == "START" && s.LineText == "START"; }},
      {"TracedPath", [](GameState& s) { s.TracedPath = "4445"; },
       [](const GameState& s) { return s.TracedPath.empty(); }},
      {"LevelText and WordLength",
       [](GameState& s) {
         // The level is held twice, as text and as a number. The two are spoilt to different
         // values, 4 and 2, and both must come back as 5.
         s.LevelText = "4";
         s.WordLength = 2;
       },
       [](const GameState& s) { return s.LevelText == "5" && s.WordLength == 5; }},
      {"PanelLetter", [=](GameState& s) { s.PanelLetter = word.substr(0, 1); },
       [](const GameState& s) { return s.PanelLetter.empty(); }},
      {"MouseLetter", [=](GameState& s) { s.MouseLetter = word.substr(0, 1); },
       [](const GameState& s) { return s.MouseLetter == "0"; }},
      {"InputEnabled", [](GameState& s) { s.InputEnabled = false; },
       [](const GameState& s) { return s.InputEnabled; }},
      {"GameOver", [](GameState& s) { s.GameOver = true; },
       [](const GameState& s) { return !s.GameOver; }},
      {"PanelRedraw", [](GameState& s) { s.PanelRedraw = false; },
       [](const GameState& s) { return s.PanelRedraw; }},
      {"NewLetterTraced", [](GameState& s) { s.NewLetterTraced = true; },
       [](const GameState& s) { return !s.NewLetterTraced; }},
      {"WordAccepted", [](GameState& s) { s.WordAccepted = true; },
       [](const GameState& s) { return !s.WordAccepted; }},
      {"ShowPlaceHelp", [](GameState& s) { s.ShowPlaceHelp = true; },
       [](const GameState& s) { return !s.ShowPlaceHelp; }},
      {"PanelPicked", [](GameState& s) { s.PanelPicked = true; },
       [](const GameState& s) { return !s.PanelPicked; }},
      {"MouseMode", [](GameState& s) { s.MouseMode = true; },
       [](const GameState& s) { return !s.MouseMode; }},
      {"LetterPlaced", [](GameState& s) { s.LetterPlaced = 1; },
       [](const GameState& s) { return s.LetterPlaced == 0; }},
      {"NewRow and NewCol",
       [](GameState& s) {
         s.NewRow = 3;
         s.NewCol = 4;
       },
       [](const GameState& s) { return s.NewRow == 0 && s.NewCol == 0; }},
      {"CursorRow and CursorCol",
       [](GameState& s) {
         s.CursorRow = 5;
         s.CursorCol = 6;
       },
       [](const GameState& s) { return s.CursorRow == 2 && s.CursorCol == 2; }},
      {"TracedCount", [](GameState& s) { s.TracedCount = 3; },
       [](const GameState& s) { return s.TracedCount == 0; }},
      {"Command", [](GameState& s) { s.Command = CmdSubmit; },
       [](const GameState& s) { return s.Command == CmdNone; }},
      {"PlayerWordCount", [](GameState& s) { s.PlayerWordCount = 7; },
       [](const GameState& s) { return s.PlayerWordCount == 0; }},
      {"PanelRow and PanelCol",
       [](GameState& s) {
         s.PanelRow = 3;
         s.PanelCol = 17;
       },
       [](const GameState& s) { return s.PanelRow == 0 && s.PanelCol == 0; }},
  };
}

TEST(NewGamePins, ResetsEveryFieldWithAValueAfterANewGame) {
  testing::ScopedWorkDir dir;
  testing::WriteDictionary(dir.Path() / "VORTAD.TXT", std::vector<std::string>(1999, "START"));
  HeadlessPlatform hp;
  GameState s;
  const auto fields = ResetFields();
  // Everything is spoilt before the single NewGame call, so a reset that depends on another field
  // still being in order would show up too.
  for (const auto& field : fields) field.spoil(s);
  NewGame(s, hp.platform);
  for (const auto& field : fields) EXPECT_TRUE(field.reset(s)) << field.name;
}

}  // namespace
}  // namespace vorta
