#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <string>

#include "qt_game_fixture.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

// A whole game on the real window, driven by key and mouse events as the
// toolkit delivers them, with the shipped dictionary. The clock runs fast so
// the calibration and the pauses take no real time.
class QtGameTest : public testing::QtGameFixture {
 protected:
  void Click(int x, int y) { QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(x, y)); }
  void ClickCell(int row, int col) { Click(11 * (col + 3) + 5, 22 * (row - 1) + 10); }

  // An empty cell next to a letter, and that letter's cell.
  bool FindPlace(int& row, int& col, int& letter_row, int& letter_col) const {
    for (int r = 2; r <= 6; ++r) {
      for (int c = 2; c <= 6; ++c) {
        if (State().Board(r, c) != ' ') continue;
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          if (State().Board.HoldsLetter(r + dr, c + dc)) {
            row = r, col = c, letter_row = r + dr, letter_col = c + dc;
            return true;
          }
        }
      }
    }
    return false;
  }
};

TEST_F(QtGameTest, AWholeGameWithKeysAndMouse) {
  // The start word, typed into Edit1 in the Russian layout.
  ASSERT_TRUE(window_.Edit().HasFocus());
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  EXPECT_FALSE(window_.Edit().Visible());
  EXPECT_EQ(State().StartWord, "БАЛДА"_cp);
  EXPECT_EQ(State().Board.Row(4), "e" + std::string("БАЛДА"_cp) + "e");

  // Place Ж above Д with the keyboard (Д at (4, 5)), trace Д then Ж, submit.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  ASSERT_EQ(State().CursorRow, 3);
  ASSERT_EQ(State().CursorCol, 5);
  Key(Qt::Key_Semicolon, ";");  // Ж in the Latin layout
  ASSERT_EQ(State().LetterPlaced, 1);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);  // Д
  Key(Qt::Key_Up);
  Key(Qt::Key_Return);  // Ж
  Key(Qt::Key_Return);  // again: the word goes to the judge and the computer
  EXPECT_EQ(State().PlayerWords[1], "ДЖ"_cp);
  ASSERT_FALSE(State().ComputerWords[1].empty()) << "the computer answers";
  EXPECT_TRUE(State().InputEnabled);

  // Take the computer's move back with the BackSpace button.
  const std::string taken = State().ComputerWords[1];
  Click(150, 140);
  EXPECT_TRUE(State().ComputerWords[1].empty());
  EXPECT_EQ(State().TakeBackState, 2);
  EXPECT_EQ(State().HintWords[State().HintShown], taken);

  // Play on to the end: a letter picked in the panel and a one-step word
  // traced with clicks where a place exists, passes with Space otherwise.
  Click(33 + 5, 286 + 10);  // А
  for (int move = 0; move < 60 && !State().GameOver; ++move) {
    int r = 0, c = 0, lr = 0, lc = 0;
    if (move % 2 == 0 && FindPlace(r, c, lr, lc)) {
      ClickCell(r, c);
      if (State().LetterPlaced == 1) {
        ClickCell(lr, lc);
        ClickCell(r, c);
        ClickCell(r, c);
      }
    } else {
      Key(Qt::Key_Space, " ");
    }
    if (State().LetterPlaced == 1) Key(Qt::Key_Escape);  // a refused trace
  }
  ASSERT_TRUE(State().GameOver);
  EXPECT_EQ(State().StatusLine1, " Конец игры. Выход - Esc. "_cp);
  EXPECT_EQ(State().StatusLine2.rfind(" Игрок - букв "_cp, 0), 0u);
  EXPECT_EQ(State().StatusLine3.rfind(" Компьютер - букв "_cp, 0), 0u);

  // Esc leaves the program.
  Key(Qt::Key_Escape);
  EXPECT_TRUE(system_.terminated);
}

// After a new game the start word typed goes to the edit box, replacing the
// one typed before, and Esc there takes it instead of ending the program.
TEST_F(QtGameTest, NewGameGivesTheStartWordBoxTheFocus) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  ASSERT_FALSE(window_.Edit().Visible());
  Key(Qt::Key_N, QString(QChar(14)), Qt::ControlModifier);
  ASSERT_TRUE(window_.Edit().Visible());
  EXPECT_TRUE(window_.Edit().HasFocus());
  for (const QString letter : {"в", "о", "л"}) Key(0, letter);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(system_.terminated);
  EXPECT_FALSE(window_.Edit().Visible());
  EXPECT_EQ(State().StartWord, "ВОЛ  "_cp);
}

}  // namespace
}  // namespace vorta
