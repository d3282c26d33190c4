/*
 * Plays random games through a GameDriver, sending keys, clicks and repaints and reading the
 * GameState to decide what comes next. EnterStartWord fills the edit box; PlayToEnd then rolls one
 * action per round until the game ends, stops, is abandoned or reaches the action limit. For a
 * word, RandomMove or MoveForWord builds a Move, and PlayMove places its letter and traces its
 * path. The methods steer by LetterPlaced: zero means a letter can be placed, anything else that a
 * trace is under way. One seeded generator feeds the choices, so an added draw shifts those after
 * it.
 */
#include "soak/scripted_player.h"

#include <algorithm>
#include <functional>

#include "input/keyboard.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/letter_table.h"

namespace vorta::testing {
namespace {

// Actions of free play in one game; after them the player only passes. A
// pass fills a cell or ends the game (the computer finds a word or it does
// not), so a game that goes on 250 actions beyond that never ends.
constexpr int kFreePlayActions = 150;
constexpr int kMaxActions = 400;

// А in CP1251; the 32 capitals run from here to 0xDF in alphabet order, so kCapitalA plus 0 to 31
// gives a letter. Ё lies outside this range.
constexpr unsigned char kCapitalA = 0xC0;

// The cast matters where char is signed: 0xC0 would then be -64 and fail the range test.
bool IsCapital(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xC0 && b <= 0xDF;
}

// True for an empty string, so callers check the length as well.
bool AllCapitals(const std::string& w) { return std::all_of(w.begin(), w.end(), IsCapital); }

using layout::kBackSpaceButton;
using layout::kEscButton;
using layout::kLevelButton;
using layout::kNewButton;
using layout::kSoundButton;
using layout::kSpaceButton;

}  // namespace

// The fields are added by hand; a counter added to SoakStats needs a line here too, or it is lost
// when runs are summed.
SoakStats& SoakStats::operator+=(const SoakStats& o) {
  games += o.games;
  games_ended += o.games_ended;
  board_full += o.board_full;
  games_abandoned += o.games_abandoned;
  games_unfinished += o.games_unfinished;
  player_words += o.player_words;
  refused_words += o.refused_words;
  dropped_moves += o.dropped_moves;
  passes += o.passes;
  computer_words += o.computer_words;
  take_backs += o.take_backs;
  events += o.events;
  return *this;
}

// The filter reads start_lines_, not words, which has already been moved from. Lines that fail it
// stay available as start words but are not used to build moves.
ScriptedPlayer::ScriptedPlayer(GameDriver& game, std::uint64_t seed, std::vector<std::string> words)
    : game_(game), rng_(seed), start_lines_(std::move(words)) {
  for (const auto& w : start_lines_) {
    if (w.size() >= 2 && w.size() <= 10 && AllCapitals(w)) words_.push_back(w);
  }
}

// Needs lo <= hi, so callers check that a list is not empty before drawing an index up to size -
// 1. The standard leaves the distribution's algorithm open, so one seed can give different games
// with different standard libraries.
int ScriptedPlayer::Uniform(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

bool ScriptedPlayer::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

// Draws at random and tests the length, giving up after 200 tries. An empty result means that no
// word of that length turned up, which callers must check.
std::string ScriptedPlayer::RandomWord(std::size_t min_length, std::size_t max_length) {
  for (int tries = 0; tries < 200 && !words_.empty(); ++tries) {
    const std::string& w = words_[Uniform(0, static_cast<int>(words_.size()) - 1)];
    if (w.size() >= min_length && w.size() <= max_length) return w;
  }
  return {};
}

// ---- Input --------------------------------------------------------------

void ScriptedPlayer::Arrow(int virtual_key) { game_.Key(virtual_key, ""); }

void ScriptedPlayer::MoveCursorTo(Cell cell) {
  // Now and then a detour against the edge first.
  if (Chance(0.1)) {
    const int keys[] = {VkLeft, VkUp, VkRight, VkDown};
    for (int i = Uniform(1, 6); i > 0; --i) Arrow(keys[Uniform(0, 3)]);
  }
  // The cursor is read again before each arrow, so a key that did not move it is simply made up
  // for. The guard ends the loop if the cell is never reached; the longest way across the 5 by 5
  // field is 8 steps.
  for (int guard = 0; guard < 20 && !Stopped(); ++guard) {
    const int r = S().CursorRow;
    const int c = S().CursorCol;
    if (r == cell.row && c == cell.col) return;
    // Steps along the row axis when the column already matches, or on a coin toss when both
    // differ. The else branch is therefore reached only when the column still differs.
    if (r != cell.row && (c == cell.col || Chance(0.5))) {
      Arrow(r < cell.row ? VkDown : VkUp);
    } else {
      Arrow(c < cell.col ? VkRight : VkLeft);
    }
  }
}

void ScriptedPlayer::PressEnter() { game_.Key(VkReturn, "\r"); }

void ScriptedPlayer::TypeLetter(char capital) {
  // The capital, the small letter, or the key of the Latin layout.
  char typed = capital;
  switch (Uniform(0, 2)) {
    case 0: break;
    // In CP1251 a small letter lies 0x20 above its capital, for example 0xC0 and 0xE0.
    case 1: typed = static_cast<char>(static_cast<unsigned char>(capital) + 0x20); break;
    default: {
      std::vector<char> keys;
      // Searches printable ASCII for the keys that LetterTable turns into this capital. If there
      // are none, the capital itself is sent.
      for (int b = 0x20; b < 0x7F; ++b) {
        if (LetterTable(static_cast<char>(b)) == capital) keys.push_back(static_cast<char>(b));
      }
      if (!keys.empty()) typed = keys[Uniform(0, static_cast<int>(keys.size()) - 1)];
    }
  }
  game_.Type(typed);
}

// Both ends are inclusive, so callers pass the last pixel inside the area, not the first one
// beyond it.
void ScriptedPlayer::ClickIn(int left, int top, int right, int bottom) {
  game_.Click(Uniform(left, right), Uniform(top, bottom));
}

// Cells are 11 pixels wide and 22 high. Cell (4,4) gives x = 77 and y = 66, so the click lands in
// 77..87 by 66..87.
void ScriptedPlayer::ClickCell(Cell cell) {
  const int x = 11 * (cell.col + 3);
  const int y = 22 * (cell.row - 1);
  ClickIn(x, y, x + 10, y + 21);
}

// The panel has eight letters to a row, with a free column after each. В has index 2 and gives x =
// 77, y = 286; Я has index 31, so column 7 of row 3, and gives x = 187, y = 352.
void ScriptedPlayer::ClickPanelLetter(char capital) {
  const int index = static_cast<unsigned char>(capital) - kCapitalA;
  const int x = 11 * (3 + 2 * (index % 8));
  const int y = 286 + 22 * (index / 8);
  ClickIn(x, y, x + 10, y + 21);
}

// By keyboard a step is two actions, moving the cursor and pressing Enter; by mouse it is one
// click. With kMixed the device is drawn again at each step, so one word can switch between them.
void ScriptedPlayer::TraceStep(Cell cell, Device device, bool mouse_first) {
  const bool mouse =
      device == Device::kMouse || (device == Device::kMixed && (mouse_first || Chance(0.5)));
  if (mouse) {
    ClickCell(cell);
  } else {
    MoveCursorTo(cell);
    PressEnter();
  }
}

// ---- Moves --------------------------------------------------------------

std::vector<ScriptedPlayer::Cell> ScriptedPlayer::PlaceableCells() const {
  const BoardGrid& b = game_.State().Board;
  std::vector<Cell> cells;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c)
      if (b(r, c) == kEmpty && b.TouchesLetter(r, c)) cells.push_back({r, c});
  return cells;
}

// Builds a path that is legal in shape but whose letters need not spell a word, so the game's
// handling of unknown words gets exercised. Returns nothing when no cell can take a letter.
std::optional<ScriptedPlayer::Move> ScriptedPlayer::RandomMove() {
  const std::vector<Cell> cells = PlaceableCells();
  if (cells.empty()) return std::nullopt;
  Move move;
  move.place = cells[Uniform(0, static_cast<int>(cells.size()) - 1)];
  move.letter = static_cast<char>(kCapitalA + Uniform(0, 31));
  // A copy, so that the new letter can be set down for the search without touching the game's
  // board.
  BoardGrid b = S().Board;
  b(move.place.row, move.place.col) = move.letter;

  // Grow a path from the new cell at either end through letters.
  const int target = Chance(0.8) ? Uniform(2, 5) : Uniform(2, 10);
  std::vector<Cell> path{move.place};
  // Captures path by reference, so cells added since the last call are left out and no cell is
  // used twice.
  const auto free_neighbours = [&](Cell at) {
    std::vector<Cell> out;
    const Cell next[] = {
        {at.row - 1, at.col}, {at.row + 1, at.col}, {at.row, at.col - 1}, {at.row, at.col + 1}};
    for (const Cell& n : next) {
      if (b.HoldsLetter(n.row, n.col) && std::find(path.begin(), path.end(), n) == path.end()) {
        out.push_back(n);
      }
    }
    return out;
  };
  while (static_cast<int>(path.size()) < target) {
    const bool at_head = Chance(0.5);
    std::vector<Cell> options = free_neighbours(at_head ? path.front() : path.back());
    // When the chosen end is stuck, these are the neighbours of the other end, yet n is still
    // attached at the end that at_head names.
    if (options.empty()) options = free_neighbours(at_head ? path.back() : path.front());
    if (options.empty()) break;
    const Cell n = options[Uniform(0, static_cast<int>(options.size()) - 1)];
    if (at_head) {
      path.insert(path.begin(), n);
    } else {
      path.push_back(n);
    }
  }
  move.path = path;
  return move;
}

// Searches depth first for a path that spells the word with exactly one empty cell filled. On a
// row 4 of ВОЛНА, НЛО can start at Н (4,5), go to Л (4,4) and take the empty (3,4) for О. The new
// cell is then at index 2 of the path, and word[2] gives the letter to place.
std::optional<ScriptedPlayer::Move> ScriptedPlayer::MoveForWord(const std::string& word) {
  if (word.size() < 2 || word.size() > 10 || !AllCapitals(word)) return std::nullopt;
  const BoardGrid& b = S().Board;
  std::vector<Cell> path;
  std::optional<Cell> placed;
  std::function<bool(Cell, std::size_t)> walk = [&](Cell at, std::size_t i) -> bool {
    if (!BoardGrid::IsInner(at.row, at.col)) return false;
    if (std::find(path.begin(), path.end(), at) != path.end()) return false;
    const char here = b(at.row, at.col);
    bool takes_new = false;
    // An empty cell matches whatever letter is due, but just once per path: placed blocks a second
    // one.
    if (here == kEmpty) {
      if (placed || !b.TouchesLetter(at.row, at.col)) return false;
      takes_new = true;
      placed = at;
    } else if (here != word[i]) {
      return false;
    }
    path.push_back(at);
    // A word found entirely in letters already on the board is no move, so it falls through to the
    // backtracking below.
    if (i + 1 == word.size()) {
      if (placed) return true;
    } else {
      const Cell next[] = {
          {at.row - 1, at.col}, {at.row + 1, at.col}, {at.row, at.col - 1}, {at.row, at.col + 1}};
      for (const Cell& n : next)
        if (walk(n, i + 1)) return true;
    }
    path.pop_back();
    // Undone together with path, or a dead end would leave the new cell marked as used for the
    // other branches.
    if (takes_new) placed.reset();
    return false;
  };
  std::vector<Cell> starts;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c) starts.push_back({r, c});
  // Without the shuffle a word would be found at the same place each time on the same board.
  std::shuffle(starts.begin(), starts.end(), rng_);
  for (const Cell& start : starts) {
    path.clear();
    placed.reset();
    if (walk(start, 0)) {
      const auto at = std::find(path.begin(), path.end(), *placed) - path.begin();
      return Move{*placed, word[static_cast<std::size_t>(at)], path};
    }
  }
  return std::nullopt;
}

// Judges a turn by its effects: the word lists are compared with their sizes before it, so callers
// must take both sizes before sending any input. A refusal is read from the second status line,
// which must match in full, trailing spaces included.
void ScriptedPlayer::CountTurn(std::size_t player_before, std::size_t computer_before) {
  const GameState& s = S();
  if (s.PlayerWords.Used() > player_before) ++stats_.player_words;
  if (s.StatusLine2 == " уже было !               "_cp) ++stats_.refused_words;
  if (s.ComputerWords.Used() > computer_before) ++stats_.computer_words;
}

void ScriptedPlayer::PlayMove(const Move& move, Device device) {
  const std::size_t player_before = S().PlayerWords.Used();
  const std::size_t computer_before = S().ComputerWords.Used();

  // Place the letter.
  const bool mouse_place = device == Device::kMouse || (device == Device::kMixed && Chance(0.5));
  if (mouse_place) {
    // If the mouse already holds the right letter, the panel click is mostly skipped, so a letter
    // kept from an earlier move is used too. The empty test must come first, as the next one reads
    // character 0.
    if (S().MouseLetter.empty() || S().MouseLetter[0] != move.letter || Chance(0.3)) {
      ClickPanelLetter(move.letter);
    }
    ClickCell(move.place);
  } else {
    MoveCursorTo(move.place);
    TypeLetter(move.letter);
  }
  // Still placing means that the letter was not taken; tracing now would send the path as stray
  // input. The same test follows each step of the trace.
  if (Stopped() || Placing()) return;

  // Trace, then press the last cell once more.
  for (const Cell& cell : move.path) {
    TraceStep(cell, device, false);
    if (Stopped() || Placing()) return;
  }
  TraceStep(move.path.back(), device, false);
  CountTurn(player_before, computer_before);
}

// Three times in ten it tries a dictionary word and once in ten a word already played; otherwise,
// or if none fits, it makes a random move. With no cell to fill it passes.
void ScriptedPlayer::PlayWord() {
  if (!Placing()) Withdraw();
  if (Stopped()) return;
  std::optional<Move> move;
  const int kind = Uniform(0, 9);
  if (kind < 3) {
    // A word of the dictionary, if one fits.
    for (int tries = 0; tries < 40 && !move; ++tries) {
      const std::string w = RandomWord(2, Chance(0.7) ? 4 : 10);
      if (!w.empty()) move = MoveForWord(w);
    }
  } else if (kind < 4) {
    // A word played before, or the start word: the judge refuses it.
    std::vector<std::string> played;
    // The word lists count from 1, so the loops run up to and including Used().
    for (std::size_t i = 1; i <= S().PlayerWords.Used(); ++i) played.push_back(S().PlayerWords[i]);
    for (std::size_t i = 1; i <= S().ComputerWords.Used(); ++i)
      played.push_back(S().ComputerWords[i]);
    played.push_back(S().StartWord);
    std::shuffle(played.begin(), played.end(), rng_);
    for (const auto& w : played) {
      if ((move = MoveForWord(w))) break;
    }
  }
  if (!move) move = RandomMove();
  if (!move) return Pass();
  const Device device = static_cast<Device>(Uniform(0, 2));
  PlayMove(*move, device);
}

// A letter left on the board is withdrawn first, because Space does nothing during a trace.
void ScriptedPlayer::Pass() {
  if (!Placing()) Withdraw();
  if (Stopped()) return;
  const std::size_t player_before = S().PlayerWords.Used();
  const std::size_t computer_before = S().ComputerWords.Used();
  ++stats_.passes;
  if (Chance(0.6)) {
    game_.Key(VkSpace, " ");
  } else {
    ClickIn(kSpaceButton.left, kSpaceButton.top, kSpaceButton.right, kSpaceButton.bottom);
  }
  CountTurn(player_before, computer_before);
}

void ScriptedPlayer::Withdraw() {
  // The guard is essential: with no letter placed, Esc would end the program instead of dropping a
  // move.
  if (Placing() || Stopped()) return;
  ++stats_.dropped_moves;
  if (Chance(0.6)) {
    game_.Key(VkEscape, "\x1b");
  } else {
    ClickIn(kEscButton.left, kEscButton.top, kEscButton.right, kEscButton.bottom);
  }
}

void ScriptedPlayer::TakeBack() {
  const std::size_t computer_before = S().ComputerWords.Used();
  if (Chance(0.5)) {
    game_.Key(VkBack, "\b");
  } else {
    ClickIn(kBackSpaceButton.left, kBackSpaceButton.top, kBackSpaceButton.right,
            kBackSpaceButton.bottom);
  }
  // Counted by its effect, a shorter list of computer words, so a press that takes nothing back
  // does not count.
  if (S().ComputerWords.Used() < computer_before) ++stats_.take_backs;
}

void ScriptedPlayer::Toggle() {
  // The last branch covers both 5 and 6, so the full hints switch twice as often as the others,
  // which helps BrowseHints get its turn. The control codes are letter positions: L is the 12th,
  // so 0x0c.
  switch (Uniform(0, 6)) {
    case 0: game_.Key('L', "\x0c"); break;
    case 1: game_.Key('S', "\x13"); break;
    case 2:
      ClickIn(kLevelButton.left, kLevelButton.top, kLevelButton.right, kLevelButton.bottom);
      break;
    case 3:
      ClickIn(kSoundButton.left, kSoundButton.top, kSoundButton.right, kSoundButton.bottom);
      break;
    case 4: game_.Key('D', "\x04"); break;  // two players on or off
    default: game_.Key('F', "\x06");        // the full hints on or off
  }
}

void ScriptedPlayer::BrowseHints() {
  switch (Uniform(0, 2)) {
    case 0:
      for (int i = Uniform(1, 30); i > 0; --i) game_.Key(VkTab, "");
      break;
    case 1:
      for (int i = Uniform(1, 30); i > 0; --i) game_.Key(VkShiftTab, "");
      break;
    default:
      ClickIn(layout::kHintFrameLeft, layout::kHintFrameTop, layout::kHintFrameRight,
              layout::kHintFrameBottom);
  }
}

void ScriptedPlayer::NonsenseWhileTracing() {
  // A reference to the live state, so the tests below see what the steps before them changed.
  const GameState& s = S();
  switch (Uniform(0, 5)) {
    case 0:  // Space does nothing while tracing
      game_.Key(VkSpace, " ");
      break;
    case 1:  // a letter does nothing either
      TypeLetter(static_cast<char>(kCapitalA + Uniform(0, 31)));
      break;
    case 2: {  // a cell not next to the last one, or an empty one
      const Cell c{Uniform(2, 6), Uniform(2, 6)};
      TraceStep(c, static_cast<Device>(Uniform(0, 2)), false);
      break;
    }
    case 3: {  // finish after one letter: refused
      const Cell c{s.NewRow, s.NewCol};
      if (!BoardGrid::IsInner(c.row, c.col)) break;
      const Device d = static_cast<Device>(Uniform(0, 2));
      TraceStep(c, d, false);
      TraceStep(c, d, false);
      break;
    }
    case 4: {  // a word that misses the new letter: the move is dropped
      std::vector<Cell> letters;
      for (int r = 2; r <= 6; ++r)
        for (int c = 2; c <= 6; ++c)
          if (s.Board.HoldsLetter(r, c) && !(r == s.NewRow && c == s.NewCol) &&
              s.TracedPath.empty())
            letters.push_back({r, c});
      if (letters.empty()) break;
      const Cell a = letters[Uniform(0, static_cast<int>(letters.size()) - 1)];
      const Device d = static_cast<Device>(Uniform(0, 2));
      TraceStep(a, d, false);
      for (const Cell& n : {Cell{a.row - 1, a.col}, Cell{a.row + 1, a.col}, Cell{a.row, a.col - 1},
                            Cell{a.row, a.col + 1}}) {
        if (s.Board.HoldsLetter(n.row, n.col) && !(n.row == s.NewRow && n.col == s.NewCol)) {
          TraceStep(n, d, false);
          // The second step on the same cell finishes the word. The move counts as dropped only if
          // the game is back to placing.
          TraceStep(n, d, false);
          if (Placing()) ++stats_.dropped_moves;
          break;
        }
      }
      break;
    }
    default: Withdraw();
  }
}

void ScriptedPlayer::Nonsense() {
  if (!Placing() && Chance(0.5)) return NonsenseWhileTracing();
  switch (Uniform(0, 5)) {
    case 0: {  // arrows, also against the edges
      const int keys[] = {VkLeft, VkUp, VkRight, VkDown};
      for (int i = Uniform(1, 8); i > 0; --i) Arrow(keys[Uniform(0, 3)]);
      break;
    }
    case 1:  // Enter while placing does nothing
      if (Placing()) PressEnter();
      break;
    case 2:  // a letter on any cell: mostly refused
      // Now and then the cell is legal and the letter stays there. The next action then starts in
      // the middle of a move, which is what Withdraw and NonsenseWhileTracing deal with.
      MoveCursorTo({Uniform(2, 6), Uniform(2, 6)});
      TypeLetter(static_cast<char>(kCapitalA + Uniform(0, 31)));
      break;
    case 3: {  // a click anywhere, also off the window
      int x = Uniform(-40, 640);
      int y = Uniform(-40, 600);
      if (Chance(0.05)) {
        x = Uniform(-1000000, 1000000);
        y = Uniform(-1000000, 1000000);
      }
      // Esc while placing would end the program; ^New is a move of its own.
      if (kNewButton.Contains(x, y) || (Placing() && kEscButton.Contains(x, y))) break;
      game_.Click(x, y);
      break;
    }
    case 4: {  // some key that is no command
      // Drawn from all byte values, so Enter, Space and the toggles' codes can come up as well.
      // New game is kept out because it would bypass abandoned_, and Esc because it can end the
      // program.
      const char c = static_cast<char>(Uniform(0, 255));
      if (c == 14 || c == 27) break;  // Ctrl+N, Esc
      game_.Key(GameDriver::VirtualKeyOf(c) == VkEscape ? 0 : GameDriver::VirtualKeyOf(c),
                std::string(1, c));
      break;
    }
    default:  // a repaint
      game_.Paint();
  }
}

// The limits are per thousand: 45% words, 18% passes, 22% nonsense, 6% take-backs, 5% toggles and
// 0.3% new games. The hints get 2.7% while they are shown; otherwise that share goes to repaints.
void ScriptedPlayer::Action() {
  const int roll = Uniform(0, 999);
  if (roll < 450) return PlayWord();
  if (roll < 630) return Pass();
  if (roll < 850) return Nonsense();
  if (roll < 910) return TakeBack();
  if (roll < 960) return Toggle();
  if (roll < 963) {
    // PlayToEnd reads this flag after the action; without it the fresh game would be played on as
    // if it were the old one.
    abandoned_ = true;
    return StartNewGame();
  }
  if (roll < 990 && S().FullHints.shown) return BrowseHints();
  game_.Paint();
}

void ScriptedPlayer::AfterGameNoise() {
  // After the end only a new game, the toggles and the take-back do
  // anything; the rest just redraws.
  for (int i = Uniform(0, 4); i > 0 && !game_.Failed(); --i) {
    switch (Uniform(0, 4)) {
      case 0: TakeBack(); break;
      case 1: Toggle(); break;
      // Relies on the four arrow codes being consecutive from VkLeft.
      case 2: Arrow(VkLeft + Uniform(0, 3)); break;
      case 3: TypeLetter(static_cast<char>(kCapitalA + Uniform(0, 31))); break;
      default: ClickCell({Uniform(2, 6), Uniform(2, 6)});
    }
  }
}

// ---- Games --------------------------------------------------------------

void ScriptedPlayer::StartNewGame() {
  if (Chance(0.5)) {
    game_.Key('N', "\x0e");
  } else {
    ClickIn(kNewButton.left, kNewButton.top, kNewButton.right, kNewButton.bottom);
  }
}

void ScriptedPlayer::EnterStartWord() {
  if (!game_.EditVisible() || game_.Failed()) return;
  const int kind = Uniform(0, 99);
  if (kind < 4) {
    // No start word: the empty board gives the computer nothing, so a pass
    // ends the game; the start word may still be typed afterwards.
    ClickIn(kSpaceButton.left, kSpaceButton.top, kSpaceButton.right, kSpaceButton.bottom);
    if (!S().GameOver) game_.Key(VkSpace, " ");
    // Otherwise it goes on below, where a kind under 4 also counts as under 65 and types a
    // dictionary line.
    if (Chance(0.5)) return;
  }
  if (!game_.EditHasFocus()) ClickIn(56, 64, 112, 84);
  // The edit box still holds the last start word; mostly it is cleared.
  if (Chance(0.8)) {
    if (Chance(0.5)) {
      game_.SetEditText("");
    } else {
      // The size is read once, before the first backspace, because the text shrinks as the loop
      // runs.
      for (std::size_t i = game_.EditText().size(); i > 0; --i) game_.Type('\b');
    }
  }
  std::string text;
  bool esc = false;
  if (kind < 65) {
    // A line of the dictionary, typed in any layout.
    if (!start_lines_.empty()) {
      text = start_lines_[Uniform(0, static_cast<int>(start_lines_.size()) - 1)];
    }
    for (char c : text) {
      if (IsCapital(c)) {
        TypeLetter(c);
      } else {
        game_.Type(c);
      }
    }
  } else if (kind < 85) {
    // Junk, typed or pasted.
    for (int i = Uniform(0, 9); i > 0; --i) text += static_cast<char>(Uniform(0x20, 0xFF));
    if (Chance(0.5)) {
      game_.SetEditText(game_.EditText() + text);
    } else {
      game_.TypeText(text);
    }
  } else {
    // A few letters and Esc.
    for (int i = Uniform(0, 4); i > 0; --i)
      TypeLetter(static_cast<char>(kCapitalA + Uniform(0, 31)));
    esc = true;
  }
  if (!esc && game_.EditVisible()) game_.Key(VkReturn, "\r");
  // Fewer than five characters: Enter does nothing, Esc takes them.
  if (game_.EditVisible() && game_.EditHasFocus()) game_.Key(VkEscape, "\x1b");
}

// Expects the game to be started already. A kStopped result adds to games but to none of the
// ended, abandoned or unfinished counters, so those need not add up to games.
ScriptedPlayer::Outcome ScriptedPlayer::PlayToEnd() {
  ++stats_.games;
  abandoned_ = false;
  Outcome outcome = Outcome::kUnfinished;
  for (int action = 0; action <= kMaxActions; ++action) {
    // Tested before GameOver, so a failed check is reported as kStopped even if the game has ended
    // too.
    if (game_.Failed() || game_.Terminated()) {
      outcome = Outcome::kStopped;
      break;
    }
    if (S().GameOver) {
      // Counted before AfterGameNoise, whose take-backs can still change the state.
      ++stats_.games_ended;
      if (S().Board.Full()) ++stats_.board_full;
      AfterGameNoise();
      outcome = Outcome::kEnded;
      break;
    }
    // The extra round lets the result of action 399 be seen above before the game counts as
    // unfinished.
    if (action == kMaxActions) break;
    if (action < kFreePlayActions) {
      Action();
    } else {
      // Two players' passes fill no cell: the computer takes the second side.
      if (S().TwoPlayers) game_.Key('D', "\x04");
      Pass();
    }
    if (abandoned_) {
      ++stats_.games_abandoned;
      outcome = Outcome::kAbandoned;
      break;
    }
  }
  if (outcome == Outcome::kUnfinished) ++stats_.games_unfinished;
  // Assigned, not added, unlike the other counters: the value is the driver's own count.
  stats_.events = game_.Events();
  return outcome;
}

}  // namespace vorta::testing
