#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form.h"
#include "game/new_game.h"
#include "input/keyboard.h"
#include "input/mouse.h"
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

  // Input as the window delivers it: a key-down, a typed character after the
  // key-down of its key, a click.
  void Key(int virtual_key) { FormKeyDown(s, hp.platform, virtual_key); }
  void Char(char typed) {
    FormKeyDown(s, hp.platform, 'A');
    FormKeyPress(s, hp.platform, typed);
  }
  void Click(int x, int y) { FormMouseDown(s, hp.platform, x, y); }

  // A whole move with the keyboard: `letter` put at (row, col), then the
  // cells of `path` ("RCRC...") traced with Enter and the last one pressed
  // again.
  void PlayWord(int row, int col, std::string_view letter, std::string_view path) {
    s.CursorRow = row;
    s.CursorCol = col;
    Char(letter[0]);
    for (std::size_t i = 0; i + 1 < path.size(); i += 2) {
      s.CursorRow = path[i] - '0';
      s.CursorCol = path[i + 1] - '0';
      Key(13);
    }
    Key(13);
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
