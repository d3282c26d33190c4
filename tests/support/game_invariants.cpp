/*
 * Looks for contradictions in a game state and returns them as readable messages, an empty list
 * meaning that all checks held. StateFaults judges one state by itself, while GameTracker judges
 * the step between two states. For that, Before copies the parts of interest ahead of a handler
 * and After compares them with what the handler left, so the two must be called as a pair around
 * it. The tracker also keeps its own history of the listed words with their paths and placed
 * cells, and uses it to account for the filled cells of the board.
 */
#include "support/game_invariants.h"

#include <algorithm>
#include <cstdlib>

#include "platform/cp1251.h"
#include "screen/screen_layout.h"
#include "search/moves/move_hints.h"
#include "state/cp1251_literal.h"
#include "state/kept_game.h"
#include "state/played_words.h"

namespace vorta::testing {
namespace {

// In CP1251 the capitals А to Я are the bytes 0xC0 to 0xDF; Ё lies outside that range and does not
// count here. The cast matters because a plain char may be signed, and 0xC0 would then compare as
// a negative number.
bool IsCapital(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0xC0 && byte <= 0xDF;
}

// The board is seven by seven with a one-cell rim, so rows and columns 2 to 6 are the playable
// field.
bool IsBorder(int r, int c) { return r == 1 || r == 7 || c == 1 || c == 7; }

template <std::size_t N, bool G>
std::vector<std::string> UsedEntries(const WordList<N, G>& list) {
  // Entries count from 1. The strings are copied, so a list taken before a handler runs still
  // shows the old words after it.
  std::vector<std::string> out;
  for (std::size_t i = 1; i <= list.Used(); ++i) out.push_back(list[i]);
  return out;
}

// A fixed list keeps its capacity and its used entries together: nothing
// stands after the first empty entry.
template <std::size_t N>
void CheckFixedList(const WordList<N>& list, const char* name, std::vector<std::string>& faults) {
  // N is the capacity the list was declared with, so a different Size() means that something was
  // written past it.
  if (list.Size() != N) {
    faults.push_back(std::string(name) + " grew to " + std::to_string(list.Size()) +
                     " entries (capacity " + std::to_string(N) + ")");
  }
  // The search starts right behind the first empty entry, so any text found there stands after a
  // gap. One report per list is enough, hence the return.
  for (std::size_t i = list.FirstEmpty() + 1; i <= list.Size(); ++i) {
    if (!list[i].empty()) {
      faults.push_back(std::string(name) + " has entry " + std::to_string(i) + " after a gap");
      return;
    }
  }
}

// The game keeps its texts in CP1251, so words are converted before they go into a fault message.
std::string Utf8(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

// When ok is false, cells holds just the cells read before the bad one, and why already quotes the
// path, so callers only put their own prefix before it.
struct PathCheck {
  bool ok = true;
  std::string why;
  std::vector<std::pair<int, int>> cells;
};

// A cell path: two digits per cell, inner cells only, no cell twice, each
// cell orthogonally next to the one before.
PathCheck ParsePath(const std::string& path) {
  // For example "4344" gives the cells (4,3) and (4,4), while "4354" fails because its second cell
  // is diagonal to the first. An empty path passes with no cells, which callers must allow for.
  PathCheck out;
  auto fail = [&](std::string why) {
    out.ok = false;
    out.why = "path \"" + path + "\": " + why;
    return out;
  };
  // This must come before the loop, which reads path[i + 1] and would take a lone last digit for
  // half a cell.
  if (path.size() % 2 != 0) return fail("odd length");
  for (std::size_t i = 0; i < path.size(); i += 2) {
    // A character that is no digit gives a number outside 0 to 9, so the inner-cell test turns it
    // down as well.
    const int r = path[i] - '0';
    const int c = path[i + 1] - '0';
    if (!BoardGrid::IsInner(r, c)) return fail("cell outside the field");
    const std::pair<int, int> cell{r, c};
    if (std::find(out.cells.begin(), out.cells.end(), cell) != out.cells.end()) {
      return fail("a cell twice");
    }
    if (!out.cells.empty()) {
      const auto [pr, pc] = out.cells.back();
      // The row and column distances must add up to 1: a diagonal step gives 2, and a jump of two
      // cells gives 2 or more.
      if (std::abs(pr - r) + std::abs(pc - c) != 1) return fail("a step that is no neighbour");
    }
    out.cells.push_back(cell);
  }
  return out;
}

// Reads the letters in path order, not in board order. The cells are used as indexes without a
// check, so callers pass only paths that ParsePath accepted.
std::string Spelled(const BoardGrid& board, const std::vector<std::pair<int, int>>& cells) {
  std::string out;
  for (const auto& [r, c] : cells) out += board(r, c);
  return out;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// A CP1251 letter is one byte, so the size of a word is its number of letters.
int LetterSum(const std::vector<std::string>& words) {
  int sum = 0;
  for (const auto& w : words) sum += static_cast<int>(w.size());
  return sum;
}

void CheckBoardShape(const GameState& s, std::vector<std::string>& faults) {
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const char ch = s.Board(r, c);
      const std::string at = " at (" + std::to_string(r) + "," + std::to_string(c) + ")";
      if (IsBorder(r, c)) {
        if (ch != kBorder) faults.push_back("border broken" + at);
        continue;
      }
      if (ch == kEmpty || IsCapital(ch)) continue;
      // The start word keeps whatever was typed that the letter table does
      // not know.
      const bool typed = r == 4 && static_cast<std::size_t>(c - 2) < s.StartWord.size() &&
                         s.StartWord[c - 2] == ch;
      // Column 2 of row 4 belongs to StartWord[0] and column 6 to StartWord[4]. The size is
      // compared first, so a short start word is not read past its end.
      if (!typed)
        faults.push_back("inner cell holds byte " + std::to_string(static_cast<unsigned char>(ch)) +
                         at);
    }
  }
  // The saved board is either untouched (never saved yet) or a whole board.
  bool saved_untouched = true;
  // Both flags are gathered over all 49 cells before the verdict. A board of zero bytes passes,
  // but one non-zero byte anywhere demands a complete border; the inner cells of the saved board
  // are not judged.
  bool saved_border = true;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      if (s.SavedBoard(r, c) != '\0') saved_untouched = false;
      if (IsBorder(r, c) && s.SavedBoard(r, c) != kBorder) saved_border = false;
    }
  }
  if (!saved_untouched && !saved_border) faults.push_back("SavedBoard border broken");
}

void CheckTrace(const GameState& s, std::vector<std::string>& faults) {
  // Leaves at once on a bad count, because a negative one would turn into a huge unsigned number
  // in the comparisons below.
  if (s.TracedCount < 0 || s.TracedCount > 10) {
    faults.push_back("TracedCount " + std::to_string(s.TracedCount));
    return;
  }
  if (static_cast<std::size_t>(s.TracedCount) != s.TracedLetters.Used()) {
    faults.push_back("TracedCount " + std::to_string(s.TracedCount) + " but " +
                     std::to_string(s.TracedLetters.Used()) + " traced letters");
  }
  // Two digits are stored per cell, so three traced cells need a path of six characters.
  if (s.TracedPath.size() != 2 * static_cast<std::size_t>(s.TracedCount)) {
    faults.push_back("TracedPath \"" + s.TracedPath + "\" for " + std::to_string(s.TracedCount) +
                     " traced cells");
  }
  for (std::size_t i = 1; i <= s.TracedLetters.Used(); ++i) {
    if (s.TracedLetters[i].size() != 1) {
      faults.push_back("traced letter " + std::to_string(i) + " is not one character");
    }
  }
  // Without a placed letter there is nothing to trace, so count, path and flag must all be back at
  // their empty values. The checks below apply only while tracing.
  if (s.LetterPlaced == 0) {
    if (s.TracedCount != 0 || !s.TracedPath.empty() || s.NewLetterTraced) {
      faults.push_back("a trace is left while placing");
    }
    return;
  }
  const PathCheck path = ParsePath(s.TracedPath);
  if (!path.ok) {
    faults.push_back("traced " + path.why);
    return;
  }
  // The traced letters are the letters on the board along the path.
  std::string letters;
  for (std::size_t i = 1; i <= s.TracedLetters.Used(); ++i) letters += s.TracedLetters[i];
  // Lengths that differ were already reported above, so the letters are compared only when there
  // is one for each cell.
  if (path.cells.size() == letters.size() && Spelled(s.Board, path.cells) != letters) {
    faults.push_back("traced letters \"" + Utf8(letters) + "\" but the board shows \"" +
                     Utf8(Spelled(s.Board, path.cells)) + "\" along the path");
  }
  // The flag is worked out afresh from the path and must agree both ways: set without the new cell
  // in the path is as much a fault as clear with it.
  const bool through_new = std::find(path.cells.begin(), path.cells.end(),
                                     std::make_pair(s.NewRow, s.NewCol)) != path.cells.end();
  if (through_new != s.NewLetterTraced) {
    faults.push_back(std::string("NewLetterTraced is ") + (s.NewLetterTraced ? "set" : "clear") +
                     " for path " + s.TracedPath);
  }
}

// The full hints follow the position while they are shown, and their
// selection stays on a move and in view.
void CheckFullHints(const GameState& s, std::vector<std::string>& faults) {
  const MoveHints& hints = s.FullHints;
  if (hints.on_board && (!hints.shown || hints.moves.empty())) {
    faults.push_back("a full hint drawn on the board with none shown");
  }
  // Hints that are shown but not yet made have nothing to compare, so the position is checked only
  // once both flags are set.
  if (!hints.shown || !hints.made) return;
  if (hints.board != PlayerPosition(s) || hints.played != PlayedWordList(s)) {
    faults.push_back("the full hints are not those of the position");
  }
  if (hints.moves.empty()) return;
  // The selection counts from 0 and must lie in the visible window, from top up to but not
  // including top + kMoveHintLines. With top at 3, a selection of 2 is out of view.
  if (hints.selected >= hints.moves.size() || hints.selected < hints.top ||
      hints.selected >= hints.top + layout::kMoveHintLines) {
    faults.push_back("full hint " + std::to_string(hints.selected) + " of " +
                     std::to_string(hints.moves.size()) + " selected, column from " +
                     std::to_string(hints.top));
  }
}

}  // namespace

// Gives the five inner rows from top to bottom, parted by slashes, with a dot for an empty cell. A
// blank board reads "...../...../...../...../.....".
std::string DescribeBoard(const BoardGrid& board) {
  std::string out;
  for (int r = 2; r <= 6; ++r) {
    std::string row;
    for (int c = 2; c <= 6; ++c) row += board(r, c) == kEmpty ? '.' : board(r, c);
    out += Utf8(row) + (r < 6 ? "/" : "");
  }
  return out;
}

// Once a start word is in, the game as it would be kept reads back as
// itself, unless its start word is none or has letters the text has no
// place for.
void CheckKeptGame(const GameState& s, bool edit_visible, std::vector<std::string>& faults) {
  // While Edit1 is shown there is no accepted start word, so there is no game to keep.
  if (edit_visible) return;
  std::string why_not;
  const std::string text = KeptGameText(s, why_not);
  if (text.empty()) {
    // The excuse is recognised by the words "start word" in the reason, so changing the wording of
    // that message would change what passes here.
    if (why_not.find("start word") == std::string::npos) {
      faults.push_back("the game cannot be kept: " + why_not);
    }
    return;
  }
  KeptGame game;
  if (const std::string fault = ReadKeptGame(text, game); !fault.empty()) {
    faults.push_back("the kept game does not read back: " + fault + "\n" + text);
    return;
  }
  GameState back;
  PutKeptGame(back, game);
  // The round trip goes from state to text, to game, to a fresh state and to text again. Comparing
  // the texts covers what the text carries; a state field left out of it is not compared.
  if (KeptGameText(back, why_not) != text) faults.push_back("the kept game reads back otherwise");
}

// Goes on after a fault instead of stopping at the first, so one broken state may yield several
// messages. Checks that would index or convert with a bad value guard themselves.
std::vector<std::string> StateFaults(const GameState& s, bool edit_visible) {
  std::vector<std::string> faults;
  CheckBoardShape(s, faults);

  CheckFixedList(s.ComputerWords, "ComputerWords", faults);
  CheckFixedList(s.PlayerWords, "PlayerWords", faults);
  CheckFixedList(s.TracedLetters, "TracedLetters", faults);
  CheckFixedList(s.ShapeCodes, "ShapeCodes", faults);
  if (static_cast<std::size_t>(s.PlayerWordCount) != s.PlayerWords.Used()) {
    faults.push_back("PlayerWordCount " + std::to_string(s.PlayerWordCount) + " but " +
                     std::to_string(s.PlayerWords.Used()) + " player words");
  }
  // With two players the second side's words are as long as the player's;
  // the tracker holds the computer's own to the level.
  for (std::size_t i = 1; i <= s.ComputerWords.Used(); ++i) {
    const std::size_t n = s.ComputerWords[i].size();
    if (n < 2 || n > 10) faults.push_back("computer word of " + std::to_string(n) + " letters");
  }
  for (std::size_t i = 1; i <= s.PlayerWords.Used(); ++i) {
    const std::size_t n = s.PlayerWords[i].size();
    if (n < 2 || n > 10) faults.push_back("player word of " + std::to_string(n) + " letters");
  }

  if (s.CursorRow < 2 || s.CursorRow > 6 || s.CursorCol < 2 || s.CursorCol > 6) {
    faults.push_back("cursor at (" + std::to_string(s.CursorRow) + "," +
                     std::to_string(s.CursorCol) + ")");
  }
  if (s.LetterPlaced != 0 && s.LetterPlaced != 1) {
    faults.push_back("LetterPlaced " + std::to_string(s.LetterPlaced));
  }
  if (s.LetterPlaced == 1) {
    // The place is tested before the board is read with it, so a bad row or column is reported and
    // not used as an index.
    if (!BoardGrid::IsInner(s.NewRow, s.NewCol)) {
      faults.push_back("tracing, but the new cell (" + std::to_string(s.NewRow) + "," +
                       std::to_string(s.NewCol) + ") is no inner cell");
    } else if (!IsCapital(s.Board(s.NewRow, s.NewCol))) {
      faults.push_back("tracing, but the new cell (" + std::to_string(s.NewRow) + "," +
                       std::to_string(s.NewCol) + ") holds no letter");
    }
  }
  CheckTrace(s, faults);

  if (!s.InputEnabled) faults.push_back("input left disabled");
  if (s.TakeBackState != 1 && s.TakeBackState != 2) {
    faults.push_back("TakeBackState " + std::to_string(s.TakeBackState));
  }
  if (s.LevelText != "5" && s.LevelText != "4") faults.push_back("LevelText " + s.LevelText);
  if (s.WordLength < 2 || s.WordLength > 5) {
    // While the game goes on, the word length must equal the level shown, 5 or 4. After the end it
    // may differ, as long as it stays within 2 to 5.
    faults.push_back("WordLength " + std::to_string(s.WordLength));
  } else if (!s.GameOver && std::to_string(s.WordLength) != s.LevelText) {
    faults.push_back("WordLength " + std::to_string(s.WordLength) + " at level " + s.LevelText);
  }
  // A full board is allowed while LetterPlaced is 1: the last cell has its letter, but the word
  // through it is still being traced.
  if (!s.GameOver && s.LetterPlaced == 0 && s.Board.Full()) {
    faults.push_back("the board is full but the game goes on");
  }

  if (edit_visible) {
    for (int r = 2; r <= 6; ++r)
      for (int c = 2; c <= 6; ++c)
        if (s.Board(r, c) != kEmpty) {
          faults.push_back("Edit1 shown over a board that is not empty");
          // The break leaves only the column loop. Setting r to 7 ends the row loop too, so a
          // filled board gives one message and not up to 25.
          r = 7;
          break;
        }
    if (s.PlayerWords.Used() != 0 || s.ComputerWords.Used() != 0) {
      faults.push_back("Edit1 shown while words are listed");
    }
  }

  const auto one_capital = [](const std::string& t) { return t.size() == 1 && IsCapital(t[0]); };
  // "0" is accepted here as the value without a letter, while the two letters below use an empty
  // string for that.
  if (s.MouseLetter != "0" && !one_capital(s.MouseLetter)) faults.push_back("MouseLetter");
  if (!s.PanelLetter.empty() && !one_capital(s.PanelLetter)) faults.push_back("PanelLetter");
  if (!s.KeyLetter.empty() && !one_capital(s.KeyLetter)) faults.push_back("KeyLetter");
  // The column is either 0 or an odd number from 3 to 17, so 5 passes and 4 does not. Row and
  // column are judged separately, so a row of 0 with a column of 5 is not reported.
  if (s.PanelRow < 0 || s.PanelRow > 3 ||
      !(s.PanelCol == 0 || (s.PanelCol >= 3 && s.PanelCol <= 17 && s.PanelCol % 2 == 1))) {
    faults.push_back("panel letter place (" + std::to_string(s.PanelRow) + "," +
                     std::to_string(s.PanelCol) + ")");
  }
  switch (s.Command) {
    case CmdNone:
    case CmdRight:
    case CmdUp:
    case CmdEnter:
    case CmdLeft:
    case CmdDown:
    case CmdEsc:
    case CmdSpace:
    case CmdSubmit: break;
    default: faults.push_back("Command " + std::to_string(s.Command));
  }
  // One more than the number of hint entries is still accepted. The test for a negative value must
  // stand first, as the conversion to an unsigned type would hide it.
  if (s.HintShown < 0 || static_cast<std::size_t>(s.HintShown) > s.HintWords.Size() + 1) {
    faults.push_back("HintShown " + std::to_string(s.HintShown));
  }
  CheckFullHints(s, faults);
  if (s.SideToMove != FirstSide && s.SideToMove != SecondSide) {
    faults.push_back("SideToMove " + std::to_string(s.SideToMove));
  }
  CheckKeptGame(s, edit_visible, faults);
  return faults;
}

// Forgets the history but leaves before_ alone, because After still reads the snapshot when it
// goes on after a reset.
void GameTracker::Reset() {
  start_cells_.clear();
  start_row_.clear();
  player_.clear();
  computer_.clear();
}

// Must run right before the handler, since After takes this snapshot for the state that the event
// started from.
void GameTracker::Before(const GameState& s, bool edit_visible) {
  before_.board = s.Board;
  before_.computer_words = UsedEntries(s.ComputerWords);
  before_.player_words = UsedEntries(s.PlayerWords);
  before_.traced_word.clear();
  // The trace is joined into one word now because it must be gone once no letter is placed;
  // afterwards there would be nothing to compare an accepted word with.
  for (std::size_t i = 1; i <= s.TracedLetters.Used(); ++i) {
    before_.traced_word += s.TracedLetters[i];
  }
  before_.traced_path = s.TracedPath;
  before_.new_cell = {s.NewRow, s.NewCol};
  before_.letter_placed = s.LetterPlaced;
  before_.word_length = s.WordLength;
  before_.game_over = s.GameOver;
  before_.edit_visible = edit_visible;
  before_.two_players = s.TwoPlayers;
}

std::vector<std::string> GameTracker::After(const GameState& s, bool edit_visible) {
  std::vector<std::string> faults = StateFaults(s, edit_visible);
  if (edit_visible) {
    // A new game, or still no start word: nothing is on the board.
    Reset();
    return faults;
  }
  if (before_.edit_visible) {
    // The start word was accepted just now.
    Reset();
    start_row_ = s.Board.Row(4);
    // The filled cells of row 4 become the first entries of the history. Like the cells of the
    // words, they are later claimed on the board.
    for (int c = 2; c <= 6; ++c) {
      if (s.Board(4, c) != kEmpty) start_cells_.push_back({4, c});
    }
    // The row is compared with its two border cells, written as "e" at both ends, so it has seven
    // characters, and column c stands at index c - 1.
    if (start_row_ != "e" + s.StartWord + "e" || s.StartWord.size() != 5) {
      faults.push_back("row 4 \"" + Utf8(start_row_) + "\" after the start word \"" +
                       Utf8(s.StartWord) + "\"");
    }
  }
  // Both histories must be brought up to date before the board is compared with them. One event
  // may add a word on both sides.
  FollowPlayerWords(s, faults);
  FollowComputerWords(s, faults);
  CheckBoardAgainstWords(s, faults);
  // Only the step into the end of the game is checked, not the events after it.
  if (!before_.game_over && s.GameOver) CheckGameEnd(s, faults);
  return faults;
}

// Reports what is wrong with the word but returns it in any case, so that the history keeps as
// many words as the list.
GameTracker::PlayedWord GameTracker::FollowTracedWord(const GameState& s, const std::string& word,
                                                      const std::string& name,
                                                      std::vector<std::string>& faults) const {
  PlayedWord played{word, before_.traced_path, before_.new_cell};
  if (before_.letter_placed != 1 || word != before_.traced_word) {
    faults.push_back(name + " \"" + Utf8(word) + "\" is not the traced word \"" +
                     Utf8(before_.traced_word) + "\"");
  }
  // The earlier lists are searched, not the present ones, where the new word already stands and
  // would be found as its own repetition.
  if (Contains(before_.computer_words, word) || Contains(before_.player_words, word) ||
      word == s.StartWord) {
    faults.push_back(name + " \"" + Utf8(word) + "\" was played before");
  }
  const PathCheck path = ParsePath(played.path);
  if (!path.ok) {
    faults.push_back(name + " " + path.why);
  } else if (std::find(path.cells.begin(), path.cells.end(),
                       std::make_pair(played.placed.row, played.placed.col)) == path.cells.end()) {
    faults.push_back(name + " \"" + Utf8(word) + "\" misses its new letter");
  }
  return played;
}

void GameTracker::FollowTakenBack(const GameState& s, std::vector<PlayedWord>& side,
                                  const std::string& word, std::vector<std::string>& faults) {
  if (side.empty()) return;
  const Cell cell = side.back().placed;
  // Row 0 marks a word whose cell is not known, as after a history was rebuilt from the bare list;
  // its letter cannot be looked up.
  if (cell.row != 0 && s.Board(cell.row, cell.col) != kEmpty) {
    faults.push_back("take-back of \"" + Utf8(word) + "\" leaves its letter at (" +
                     std::to_string(cell.row) + "," + std::to_string(cell.col) + ")");
  }
  side.pop_back();
}

void GameTracker::FollowPlayerWords(const GameState& s, std::vector<std::string>& faults) {
  const std::vector<std::string> now = UsedEntries(s.PlayerWords);
  const std::vector<std::string>& was = before_.player_words;
  if (now == was) return;
  // With two players the first side's last word can be taken back.
  if (before_.two_players && now.size() + 1 == was.size() &&
      std::equal(now.begin(), now.end(), was.begin())) {
    return FollowTakenBack(s, player_, was.back(), faults);
  }
  // The old list must be an unchanged start of the new one, with exactly one word behind it. The
  // sizes are compared first, so that equal does not run past the end of the new list.
  const bool appended =
      now.size() == was.size() + 1 && std::equal(was.begin(), was.end(), now.begin());
  if (!appended) {
    faults.push_back("the player's word list changed other than by one new word");
    // The history is rebuilt from the list with empty paths and no cells. The sizes match again,
    // but the letters of these words have no owner on the board from then on.
    player_.clear();
    for (const auto& w : now) player_.push_back({w, "", {}});
    return;
  }
  player_.push_back(FollowTracedWord(s, now.back(), "player word", faults));
}

void GameTracker::FollowComputerWords(const GameState& s, std::vector<std::string>& faults) {
  const std::vector<std::string> now = UsedEntries(s.ComputerWords);
  const std::vector<std::string>& was = before_.computer_words;
  if (now == was) return;

  if (now.size() + 1 == was.size() && std::equal(now.begin(), now.end(), was.begin())) {
    // A take-back: the word leaves the list and its letter the board; the
    // computer's stands at the foot of the hint column.
    const std::string& word = was.back();
    FollowTakenBack(s, computer_, word, faults);
    // This is asked only in a game against the computer; with two players a word taken back need
    // not appear among the hints.
    if (!before_.two_players && (s.HintEnd < 1 || s.HintWords[s.HintEnd] != word)) {
      faults.push_back("the word taken back is not at the foot of the hints");
    }
    return;
  }

  const bool appended =
      now.size() == was.size() + 1 && std::equal(was.begin(), was.end(), now.begin());
  if (!appended) {
    faults.push_back("the computer's word list changed other than by one word");
    computer_.clear();
    for (const auto& w : now) computer_.push_back({w, "", {}});
    return;
  }
  const std::string& word = now.back();
  // With two players the second side's words are traced like the player's.
  if (s.TwoPlayers) {
    // The path and new cell come from the snapshot, as for the first side, and the checks below
    // for a computed move do not apply.
    computer_.push_back(FollowTracedWord(s, word, "second side's word", faults));
    return;
  }
  // The chosen place gives only the path. Which of its cells got the new letter is found out below
  // from the saved board.
  PlayedWord played{word, s.ChosenPlace, {}};
  const std::string name = "computer word \"" + Utf8(word) + "\"";
  if (word != s.ChosenWord) faults.push_back(name + " is not the chosen word");
  if (word.size() < 2 || static_cast<int>(word.size()) > before_.word_length) {
    faults.push_back(name + " is longer than the level " + std::to_string(before_.word_length));
  }
  // The player's words are read from the present state, because the word that the computer answers
  // may have been added in this same event.
  if (Contains(was, word) || Contains(UsedEntries(s.PlayerWords), word) || word == s.StartWord) {
    faults.push_back(name + " was played before");
  }
  const PathCheck path = ParsePath(played.path);
  if (!path.ok || path.cells.size() != word.size()) {
    faults.push_back(name + (path.ok ? " does not fit its path" : " " + path.why));
  } else {
    // Before the computer's turn (the saved board) exactly one cell of the
    // path was empty, and the rest held the word's other letters.
    int empty = 0;
    // For a word of four letters, three cells must already hold their letters in the saved board
    // and one must be empty; that one is recorded as the placed cell.
    for (std::size_t i = 0; i < path.cells.size(); ++i) {
      const auto [r, c] = path.cells[i];
      if (s.SavedBoard(r, c) == kEmpty) {
        ++empty;
        played.placed = {r, c};
      } else if (s.SavedBoard(r, c) != word[i]) {
        faults.push_back(name + " does not match the board it was played on");
      }
    }
    if (empty != 1) {
      faults.push_back(name + " filled " + std::to_string(empty) + " cells");
    }
    if (!IsCapital(word[0]) ||
        !std::all_of(word.begin(), word.end(), [](char c) { return IsCapital(c); })) {
      faults.push_back(name + " holds other characters than capitals");
    }
  }
  computer_.push_back(played);
}

void GameTracker::CheckBoardAgainstWords(const GameState& s,
                                         std::vector<std::string>& faults) const {
  // With histories and lists of different length, the cell by cell comparison would only add
  // misleading messages.
  if (player_.size() != s.PlayerWords.Used() || computer_.size() != s.ComputerWords.Used()) {
    faults.push_back("lost track of the words");
    return;
  }
  // Which cell is owed to what.
  std::vector<std::vector<std::string>> owner(8, std::vector<std::string>(8));
  // Gives a cell its owner and reports a second claim. A word with an unknown cell, row 0, claims
  // nothing. The table has eight rows and columns so that the board's numbers from 1 to 7 index it
  // directly.
  auto claim = [&](Cell cell, const std::string& who) {
    if (cell.row == 0) return;
    std::string& slot = owner[cell.row][cell.col];
    if (!slot.empty()) {
      faults.push_back("cell (" + std::to_string(cell.row) + "," + std::to_string(cell.col) +
                       ") claimed by " + slot + " and " + who);
    }
    slot = who;
  };
  for (const Cell& cell : start_cells_) {
    claim(cell, "the start word");
    if (s.Board(cell.row, cell.col) != start_row_[cell.col - 1]) {
      faults.push_back("a start-word cell changed");
    }
  }
  for (const auto* list : {&player_, &computer_}) {
    for (const PlayedWord& w : *list) {
      const std::string who =
          (list == &player_ ? "player word \"" : "computer word \"") + Utf8(w.word) + "\"";
      claim(w.placed, who);
      const PathCheck path = ParsePath(w.path);
      // Letters stay where they were put, so a listed word must remain readable along its path
      // after later moves. Words with an empty path, from a rebuilt history, are passed over.
      if (path.ok && !w.path.empty() && Spelled(s.Board, path.cells) != w.word) {
        faults.push_back(who + " no longer lies on the board along " + w.path);
      }
    }
  }
  // The letter being traced is on the board but belongs to no listed word yet. Without this claim
  // it would be reported as placed by nobody.
  if (s.LetterPlaced == 1 && BoardGrid::IsInner(s.NewRow, s.NewCol)) {
    claim({s.NewRow, s.NewCol}, "the letter being traced");
  }
  // The account must balance both ways: a filled cell needs an owner, and an owned cell needs a
  // letter.
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      const bool occupied = s.Board(r, c) != kEmpty;
      const bool owed = !owner[r][c].empty();
      if (occupied && !owed) {
        faults.push_back("cell (" + std::to_string(r) + "," + std::to_string(c) +
                         ") holds a letter that no listed word placed");
      } else if (!occupied && owed) {
        faults.push_back("cell (" + std::to_string(r) + "," + std::to_string(c) + ") of " +
                         owner[r][c] + " is empty");
      }
    }
  }
}

void GameTracker::CheckGameEnd(const GameState& s, std::vector<std::string>& faults) const {
  constexpr std::string_view kLine1 = " Конец игры. Выход - Esc. "_cp;
  constexpr std::string_view kPlayer = " Игрок - букв "_cp;
  constexpr std::string_view kComputer = " Компьютер - букв "_cp;
  constexpr std::string_view kFirst = " Первый - букв "_cp;
  constexpr std::string_view kSecond = " Второй - букв "_cp;
  // The counts are added up afresh from the word lists, so words of 3 and 4 letters must show as
  // 7.
  const std::string player = std::to_string(LetterSum(UsedEntries(s.PlayerWords)));
  const std::string computer = std::to_string(LetterSum(UsedEntries(s.ComputerWords)));
  std::string line2 = std::string(kPlayer) + player + " .       ";
  std::string line3 = std::string(kComputer) + computer + " .     ";
  if (s.TwoPlayers) {
    line2 = std::string(kFirst) + player + " .";
    line3 = std::string(kSecond) + computer + " .";
    // The two-player lines are padded to 26 characters. With a count of 12, the second side's line
    // has 19 characters and gets seven spaces.
    line2.resize(26, ' ');
    line3.resize(26, ' ');
  }
  // The lines are compared whole, trailing spaces included, so a change of the padding in the
  // game's status text must be made here too.
  if (s.StatusLine1 != kLine1 || s.StatusLine2 != line2 || s.StatusLine3 != line3) {
    faults.push_back("the game ended without the letter counts " + player + " and " + computer);
  }
}

}  // namespace vorta::testing
