/*
 * Drives the form's key, character and mouse handlers directly on a game that SetUp has started,
 * with no real window. Expectations then read two places: the status strings in the game state and
 * the texts recorded on the canvas.
 */
#pragma once

#include <string>
#include <string_view>

#include "game_fixture.h"
#include "input/keyboard.h"
#include "input/mouse.h"

namespace vorta::testing {

// Start word ВОЛНА; the dictionary holds words the computer can answer with.
class InputPinsTest : public GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp), Cp("ЛОТ"_cp), Cp("ТОН"_cp)});
    StartGame("ВОЛНА"_cp);
  }

  void Key(int vk) { FormKeyDown(s, hp.platform, vk); }
  // A typed character: as on the real window, its key-down comes first.
  void Char(char ch) {
    FormKeyDown(s, hp.platform, 'A');
    FormKeyPress(s, hp.platform, ch);
  }
  void Click(int x, int y) { FormMouseDown(s, hp.platform, x, y); }
  // Writes the state directly, so no handler runs and the status lines stay as they were.
  void CursorTo(int r, int c) {
    s.CursorRow = r;
    s.CursorCol = c;
  }
  // A second Enter on the last traced cell finishes the word.
  void EnterAt(int r, int c) {
    CursorTo(r, c);
    Key(VkReturn);
  }
  // Aims near the cell's middle: row 3, column 4 gives x 82, y 54.
  void ClickCell(int r, int c) { Click(11 * (c + 3) + 5, 22 * (r - 1) + 10); }

  // The three status lines as the screen shows them now.
  std::string Shown(int line) const {
    const auto texts = hp.canvas.TextsAt(33, 440 + 22 * (line - 1));
    return texts.empty() ? std::string() : texts.back().text;
  }
  void ExpectShown(std::string_view l1, std::string_view l2, std::string_view l3,
                   const std::string& label = "") {
    EXPECT_EQ(s.StatusLine1, l1) << label;
    EXPECT_EQ(s.StatusLine2, l2) << label;
    EXPECT_EQ(s.StatusLine3, l3) << label;
    // Catches a line that was set in the state but not redrawn.
    EXPECT_EQ(Shown(1), l1) << label;
    EXPECT_EQ(Shown(2), l2) << label;
    EXPECT_EQ(Shown(3), l3) << label;
  }

  // Compared exactly, so the padding to 26 characters counts.
  static constexpr std::string_view kPlace1 = "Стрелками выбирайте место "_cp;
  static constexpr std::string_view kPlace2 = " для буквы и нажмите её.  "_cp;
  static constexpr std::string_view kMayTakeBack = "BackSpase - удалить слово."_cp;
  static constexpr std::string_view kNoTakeBack = "  Удалить слово нельзя.   "_cp;
  static constexpr std::string_view kMouse1 = " Щелкайте мышью последо-  "_cp;
  static constexpr std::string_view kEnter1 = " Нажимайте Enter последо- "_cp;
};

}  // namespace vorta::testing
