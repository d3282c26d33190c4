#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form.h"
#include "game/new_game.h"
#include "platform/headless/headless_platform.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "test_support.h"

namespace vorta::testing {

// A whole game on the headless platform, in a temporary folder with its own
// VORTAD.TXT. Pauses are short: PauseCalibration is small.
class GameFixture : public ::testing::Test {
 protected:
  // Writes the dictionary; lines are Windows-1251.
  void WriteWords(const std::vector<std::string>& lines) {
    WriteDictionary(dir.Path() / "VORTAD.TXT", lines);
  }

  // Start-up as the window does it, then the start word typed into Edit1.
  void StartGame(std::string_view start_word) {
    FormCreate(s, hp.platform);
    s.PauseCalibration = 16;
    s.IntroDone = true;
    hp.edit.SetText(std::string(start_word));
    Edit1KeyDown(s, hp.platform, 13);
  }

  // Replaces inner row r (columns 2..6) by five characters.
  void SetInnerRow(int r, std::string_view five) {
    s.Board.SetRow(r, "e" + std::string(five) + "e");
  }

  // Number of search passes drawn so far: each ends with the full bar.
  int PassesDrawn() const {
    std::string bar;
    for (int i = 0; i < 26; ++i) bar += "Ш"_cp;
    return hp.canvas.CountTexts(bar);
  }

  ScopedWorkDir dir;
  HeadlessPlatform hp;
  GameState s;
};

inline std::string Cp(std::string_view text) { return std::string(text); }

}  // namespace vorta::testing
