#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "form/game_form.h"
#include "platform/headless/headless_platform.h"
#include "state/cp1251_literal.h"
#include "test_support.h"
#include "view/player_view.h"

namespace vorta::testing {

// The game as a view beside the window plays it: the form's events, its
// commands by name, what it sees. Start word БАЛДА in the view's row 3
// (columns 1..5: Б А Л Д А).
class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteDictionary(dir.Path() / "VORTAD.TXT", Words());
    form.OnCreate();
    form.State().PauseCalibration = 4;
    form.OnViewCommand("view", 0, 0, "touch");
  }

  virtual std::vector<std::string> Words() {
    return {std::string("БАК"_cp), std::string("ДАР"_cp), std::string("ЛАД"_cp),
            std::string("БАЛДАКИН"_cp)};
  }

  void Command(std::string_view name, int row = 0, int col = 0, std::string_view text = "") {
    form.OnViewCommand(name, row, col, text);
  }
  void Start(std::string_view word = "БАЛДА") { Command("accept-start", 0, 0, word); }
  // A whole move by taps: the cell, its letter, the cells of the word, Submit.
  void Play(int row, int col, std::string_view letter,
            const std::vector<std::pair<int, int>>& cells) {
    Command("cell", row, col);
    Command("letter", 0, 0, letter);
    for (const auto& [r, c] : cells) Command("cell", r, c);
    Command("submit");
  }

  PlayerView View() const {
    return SeePlayerView(form.State(), {hp.edit.Visible(), hp.canvas.Busy(), {}, {}, 0});
  }
  GameState& State() { return form.State(); }

  ScopedWorkDir dir;
  HeadlessPlatform hp;
  GameForm form{hp.platform};
};

}  // namespace vorta::testing
