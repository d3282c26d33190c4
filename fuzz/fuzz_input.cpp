// Any sequence of window events: key-downs, key-presses, clicks anywhere,
// Edit1's focus and text, paints, at any point of a game, on the headless
// toolkit with a small dictionary. No crash, and every invariant holds after
// every event. A program ended by Esc ends the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_work_dir.h"
#include "input/keyboard.h"
#include "state/game_state.h"
#include "support/game_driver.h"
#include "support/small_dictionary.h"
#include "test_support.h"

namespace {

using vorta::testing::GameDriver;

constexpr int kMaxEvents = 3000;

// Keys worth sending more often than the rest.
constexpr int kCommandKeys[] = {vorta::VkReturn, vorta::VkEscape, vorta::VkSpace, vorta::VkLeft,
                                vorta::VkUp,     vorta::VkRight,  vorta::VkDown,  vorta::VkBack};

// Button rectangles (inclusive): BackSpace, ^New, Esc, Space, ^Sound, ^Level.
constexpr int kButtons[6][4] = {{124, 117, 213, 163}, {17, 165, 81, 207},  {83, 165, 147, 207},
                                {149, 165, 213, 207}, {17, 209, 103, 251}, {105, 209, 213, 251}};

// A state whose reader has loaded the small dictionary, written into the
// work folder, so that every input starts from the same loaded file instead
// of reading it again.
const vorta::GameState& Prototype() {
  static const vorta::GameState* prototype = [] {
    vorta::testing::WriteDictionary(vorta::fuzzing::WorkDir() / "VORTAD.TXT",
                                    vorta::testing::SmallDictionary());
    auto* s = new vorta::GameState;
    s->DictFile.Assign("VORTAD.TXT");
    s->DictFile.Reset();
    s->DictFile.Close();
    return s;
  }();
  return *prototype;
}

void ClickCell(GameDriver& game, int row, int col, FuzzedDataProvider& in) {
  game.Click(11 * (col + 3) + in.ConsumeIntegralInRange(0, 10),
             22 * (row - 1) + in.ConsumeIntegralInRange(0, 21));
}

// A whole move by the rules, steered by the input: a letter on a cell that
// takes one, a path from it through letters, the last cell pressed twice.
// It lets the input reach crowded boards and ends of games.
void PlayMove(GameDriver& game, FuzzedDataProvider& in) {
  vorta::GameState& s = game.State();
  std::vector<std::pair<int, int>> cells;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c)
      if (s.Board(r, c) == ' ' && s.Board.TouchesLetter(r, c)) cells.emplace_back(r, c);
  if (cells.empty()) return;
  const auto [row, col] = cells[in.ConsumeIntegralInRange<std::size_t>(0, cells.size() - 1)];
  const int letter = in.ConsumeIntegralInRange(0, 31);
  const bool mouse = in.ConsumeBool();
  if (mouse) {
    game.Click(11 * (3 + 2 * (letter % 8)) + 3, 286 + 22 * (letter / 8) + 5);
    ClickCell(game, row, col, in);
  } else {
    s.CursorRow = row;  // as if the arrows had brought it there
    s.CursorCol = col;
    game.Type(static_cast<char>(0xE0 + letter));
  }
  std::vector<std::pair<int, int>> path{{row, col}};
  const int length = in.ConsumeIntegralInRange(1, 9);
  for (int i = 0; i < length; ++i) {
    const auto [r, c] = path.back();
    std::vector<std::pair<int, int>> next;
    for (const auto& n : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
      bool used = false;
      for (const auto& p : path) used = used || p == n;
      if (!used && s.Board.HoldsLetter(n.first, n.second)) next.push_back(n);
    }
    if (next.empty()) break;
    path.push_back(next[in.ConsumeIntegralInRange<std::size_t>(0, next.size() - 1)]);
  }
  path.push_back(path.back());
  for (const auto& [r, c] : path) {
    if (game.Terminated() || s.LetterPlaced == 0) return;
    if (mouse) {
      ClickCell(game, r, c, in);
    } else {
      s.CursorRow = r;
      s.CursorCol = c;
      game.Key(vorta::VkReturn, "\r");
    }
  }
}

void Fail(const GameDriver& game) {
  for (const auto& fault : game.Faults()) std::fprintf(stderr, "%s\n", fault.c_str());
  vorta::fuzzing::RemoveWorkDir();
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  GameDriver game(1, &Prototype());
  game.System().seconds_per_read = 0.001;
  game.Create(1);
  if (game.Failed()) Fail(game);

  for (int events = 0; events < kMaxEvents && in.remaining_bytes() > 0; ++events) {
    switch (in.ConsumeIntegralInRange(0, 13)) {
      case 0:  // a command key, as the window sends it
        game.Key(kCommandKeys[in.ConsumeIntegralInRange(0, 7)],
                 std::string(1, static_cast<char>(in.ConsumeIntegral<std::uint8_t>())));
        break;
      case 1: {  // a typed character with its key-down
        game.Type(static_cast<char>(in.ConsumeIntegral<std::uint8_t>()));
        break;
      }
      case 2:  // a key-down alone, any code
        game.KeyDown(in.ConsumeIntegralInRange(0, 0x1FF));
        break;
      case 3:  // a key-press alone, any character
        game.KeyPress(static_cast<char>(in.ConsumeIntegral<std::uint8_t>()));
        break;
      case 4:
        ClickCell(game, in.ConsumeIntegralInRange(1, 7), in.ConsumeIntegralInRange(1, 7), in);
        break;
      case 5: {  // the letter panel and its surroundings
        game.Click(in.ConsumeIntegralInRange(0, 230), in.ConsumeIntegralInRange(270, 390));
        break;
      }
      case 6: {
        const int* b = kButtons[in.ConsumeIntegralInRange(0, 5)];
        game.Click(in.ConsumeIntegralInRange(b[0] - 1, b[2] + 1),
                   in.ConsumeIntegralInRange(b[1] - 1, b[3] + 1));
        break;
      }
      case 7:  // anywhere at all
        game.Click(in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>());
        break;
      case 8:  // on the window, also just outside it
        game.Click(in.ConsumeIntegralInRange(-30, 620), in.ConsumeIntegralInRange(-30, 580));
        break;
      case 9:  // a click into Edit1
        game.Click(56 + in.ConsumeIntegralInRange(0, 56), 64 + in.ConsumeIntegralInRange(0, 20));
        break;
      case 10:  // text pasted into Edit1
        game.SetEditText(in.ConsumeRandomLengthString(12));
        break;
      case 11: game.Paint(); break;
      case 12: PlayMove(game, in); break;
      default:  // a pass
        game.Key(vorta::VkSpace, " ");
    }
    if (game.Failed()) Fail(game);
    if (game.Terminated()) break;
  }
  return 0;
}
