#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>
#include <vector>

#include "game/position.h"
#include "input/commands.h"
#include "qt_game_fixture.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

// vorta --position at start-up, as main does it: the position opened after
// the create event, before the window shows. The window then takes the keys
// itself, Edit1 being hidden.
class QtPositionTest : public testing::QtGameFixture {
 protected:
  void BeforeShow() override {
    const std::string cells = std::string(5, ' ') + std::string(" К   "_cp) +
                              std::string("БАЛДА"_cp) + std::string("    Р"_cp) +
                              std::string(5, ' ');
    opened_ = OpenPosition(form_.State(), platform_, cells, std::string("БАЛДА"_cp),
                           {std::string("БАК"_cp), std::string("ДАР"_cp)})
                  .empty();
  }
  bool opened_ = false;
};

TEST_F(QtPositionTest, OpensAtStartUpAndTakesTheKeys) {
  ASSERT_TRUE(opened_);
  EXPECT_FALSE(window_.Edit().Visible());
  EXPECT_EQ(State().Board.Row(4), std::string("eБАЛДАe"_cp));
  ASSERT_EQ(State().SideToMove, FirstSide);
  Key(Qt::Key_Space, " ");
  EXPECT_EQ(State().SideToMove, SecondSide);
  Key(Qt::Key_Backspace, "\b");
  EXPECT_EQ(State().SideToMove, FirstSide);
  EXPECT_EQ(State().ComputerWords[1], std::string("ДАР"_cp));
}

// vorta --two-players: switched on before the window shows, with Edit1
// waiting for the start word.
class QtTwoPlayersTest : public testing::QtGameFixture {
 protected:
  void BeforeShow() override { SwitchTwoPlayers(form_.State(), platform_); }
};

TEST_F(QtTwoPlayersTest, SwitchedOnAtStartUp) {
  ASSERT_TRUE(State().TwoPlayers);
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  ASSERT_EQ(State().StartWord, std::string("БАЛДА"_cp));
  Key(Qt::Key_Space, " ");
  EXPECT_EQ(State().SideToMove, SecondSide);
  EXPECT_EQ(State().ComputerWords.Used(), 0u);
}

}  // namespace
}  // namespace vorta
