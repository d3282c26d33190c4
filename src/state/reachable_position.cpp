/*
 * Decides whether a 5 x 5 board can arise from the start word when the given words are played in
 * their listed order, each adding one letter, and otherwise describes the first obstacle found.
 * WhyUnreachable runs the simple checks first: sizes, start word, connection, repeated words and
 * letter count. CandidateFault then finds the cells each word may have filled, and OrderSearch
 * picks one per word by backtracking. Sets of cells are bit masks, numbered row by row from 0.
 */
#include "state/reachable_position.h"

#include <bit>
#include <cstdint>
#include <unordered_set>

#include "platform/cp1251.h"

namespace vorta {
namespace {

using CellSet = std::uint32_t;  // bit i: cell i

constexpr char kEmptyCell = ' ';
constexpr int kMiddleRow = 2;  // counted from 0
// The low 25 bits, one for each cell of the field.
constexpr CellSet kAllCells = (CellSet{1} << kPositionCells) - 1;

constexpr CellSet Bit(int cell) { return CellSet{1} << cell; }

std::string Utf8(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

std::string CellName(int cell) {
  return "row " + std::to_string(cell / kPositionSide + 1) + ", column " +
         std::to_string(cell % kPositionSide + 1);
}

std::string LetterAt(std::string_view cells, int cell) {
  return Utf8(cells.substr(static_cast<std::size_t>(cell), 1)) + " at " + CellName(cell);
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The four orthogonal neighbours of a cell on the 5 x 5 field.
CellSet Neighbours(int cell) {
  const int row = cell / kPositionSide;
  const int col = cell % kPositionSide;
  CellSet out = 0;
  if (row > 0) out |= Bit(cell - kPositionSide);
  if (row < kPositionSide - 1) out |= Bit(cell + kPositionSide);
  if (col > 0) out |= Bit(cell - 1);
  // Without the column tests, cell 4 at the end of the first row would count cell 5, the start of
  // the second, as its neighbour.
  if (col < kPositionSide - 1) out |= Bit(cell + 1);
  return out;
}

CellSet Occupied(std::string_view cells) {
  CellSet out = 0;
  for (int i = 0; i < kPositionCells; ++i) {
    if (cells[static_cast<std::size_t>(i)] != kEmptyCell) out |= Bit(i);
  }
  return out;
}

// The cells reached from `from` through neighbours within `within`.
CellSet Reached(CellSet from, CellSet within) {
  // Starting cells outside `within` are dropped, so the walk never sets out from them.
  CellSet reached = from & within;
  for (CellSet frontier = reached; frontier != 0;) {
    CellSet next = 0;
    // countr_zero names the lowest set bit and `rest &= rest - 1` clears it, so each cell is
    // visited once: 0b10100 gives cells 2 and 4. The other mask loops here work the same way.
    for (CellSet rest = frontier; rest != 0; rest &= rest - 1) {
      next |= Neighbours(std::countr_zero(rest));
    }
    // Only cells not reached before go on, so the frontier runs empty and the loop ends.
    frontier = next & within & ~reached;
    reached |= frontier;
  }
  return reached;
}

// Whether `word` can be traced on `cells` within `allowed`, orthogonal
// steps and no cell twice, through `through` (any cell when negative).
class Tracer {
 public:
  // Keeps a view and a reference, so the board and the word must both outlive the tracer.
  Tracer(std::string_view cells, const std::string& word) : cells_(cells), word_(word) {}

  // Stores the limits that Walk reads, then tries each allowed cell for the first letter. As the
  // call writes to members, one tracer must not run in two threads at once.
  bool Traces(CellSet allowed, int through) const {
    if (word_.empty()) return false;
    allowed_ = allowed;
    through_ = through;
    for (CellSet rest = allowed; rest != 0; rest &= rest - 1) {
      if (Walk(std::countr_zero(rest), 0, 0)) return true;
    }
    return false;
  }

 private:
  // Takes `cell` for letter `at`, then tries its neighbours for the next letter. `used` is passed
  // by value, so leaving a failed branch frees its cells with no undo step.
  bool Walk(int cell, std::size_t at, CellSet used) const {
    if ((allowed_ & Bit(cell)) == 0 || (used & Bit(cell)) != 0) return false;
    if (cells_[static_cast<std::size_t>(cell)] != word_[at]) return false;
    used |= Bit(cell);
    // The required cell is checked only once the word is complete; a path that misses it fails
    // here, and the callers go on to other paths.
    if (at + 1 == word_.size()) return through_ < 0 || (used & Bit(through_)) != 0;
    for (CellSet rest = Neighbours(cell); rest != 0; rest &= rest - 1) {
      if (Walk(std::countr_zero(rest), at + 1, used)) return true;
    }
    return false;
  }

  std::string_view cells_;
  const std::string& word_;
  mutable CellSet allowed_ = 0;
  mutable int through_ = -1;
};

// The search for an order of play: word i puts its letter into one of its
// candidate cells not yet taken and is traced through it on the board as
// the words before it left it. The positions that failed are remembered,
// so each set of cells taken is tried once.
class OrderSearch {
 public:
  // `cells` and `words` are kept by reference and must outlive the search, while the candidates
  // are its own. Run must come before Stuck and Cells.
  OrderSearch(std::string_view cells, const std::vector<std::string>& words, CellSet start,
              std::vector<CellSet> candidates)
      : cells_(cells), words_(words), start_(start), candidates_(std::move(candidates)) {}

  bool Run() { return Place(0, 0); }
  // The first word no order could place.
  std::size_t Stuck() const { return deepest_; }
  // After a run that found an order: the cell each word put its letter in.
  const std::vector<int>& Cells() const { return placed_; }

 private:
  // Places word i and, through recursion, the words after it. `taken` holds the cells filled by
  // the words before it, one bit for each, so it always has i bits.
  bool Place(std::size_t i, CellSet taken) {
    if (i == words_.size()) {
      // The list is sized at the innermost call; each outer call then writes its own entry as the
      // recursion returns, from the last word to the first.
      placed_.assign(words_.size(), kUnknownCell);
      return true;
    }
    if (i > deepest_) deepest_ = i;
    // The mask alone is enough as a key, because its bit count fixes i. If two words fill cells 3
    // and 8 and the rest fails, filling 8 and then 3 leads to the same board and is cut off here.
    if (failed_.contains(taken)) return false;
    const Tracer tracer(cells_, words_[i]);
    for (CellSet rest = candidates_[i] & ~taken; rest != 0; rest &= rest - 1) {
      const int cell = std::countr_zero(rest);
      // cells_ is the finished board, so the mask hides the letters that later words add. Tracing
      // without it would let a word use a letter that was not there yet.
      if (tracer.Traces(start_ | taken | Bit(cell), cell) && Place(i + 1, taken | Bit(cell))) {
        placed_[i] = cell;
        return true;
      }
    }
    failed_.insert(taken);
    return false;
  }

  std::string_view cells_;
  const std::vector<std::string>& words_;
  CellSet start_;
  std::vector<CellSet> candidates_;
  std::unordered_set<CellSet> failed_;
  std::size_t deepest_ = 0;
  std::vector<int> placed_;
};

// The start word and the middle row: which cells it holds, or why not.
std::string StartFault(std::string_view cells, std::string_view start, CellSet& start_cells) {
  // Cells 10 to 14; the board must already be known to have 25 cells.
  const std::string_view middle = cells.substr(kMiddleRow * kPositionSide, kPositionSide);
  if (middle.find_first_not_of(kEmptyCell) == std::string_view::npos) {
    return "no start word: the middle row is empty, and a game starts from a word there";
  }
  if (start.size() != kPositionSide) {
    return "the start word has " + Counted(start.size(), "cell", "cells") + ", expected 5";
  }
  if (start.find_first_not_of(kEmptyCell) == std::string_view::npos) {
    return "the start word holds no letter, and a game starts from a word in the middle row";
  }
  start_cells = 0;
  for (int col = 0; col < kPositionSide; ++col) {
    const char letter = start[static_cast<std::size_t>(col)];
    // A blank in the start word demands nothing of the board. A letter standing there is left out
    // of start_cells and so must come from a played word.
    if (letter == kEmptyCell) continue;
    const int cell = kMiddleRow * kPositionSide + col;
    if (middle[static_cast<std::size_t>(col)] != letter) {
      std::string shown(start);
      for (char& c : shown) c = c == kEmptyCell ? '.' : c;
      const std::string holds = middle[static_cast<std::size_t>(col)] == kEmptyCell
                                    ? "is empty"
                                    : "holds " + Utf8(middle.substr(col, 1));
      return "the start word " + Utf8(shown) + " is not in the middle row: " + CellName(cell) +
             " " + holds + ", not " + Utf8(std::string(1, letter));
    }
    start_cells |= Bit(cell);
  }
  return {};
}

std::string WordsFault(std::string_view start, const std::vector<std::string>& played) {
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (played[i] == start) {
      return "the word " + Utf8(played[i]) + " is the start word, which is never played";
    }
    // Looks only at earlier words, so a repeat is reported at its second appearance, with both
    // places counted from 1.
    for (std::size_t j = 0; j < i; ++j) {
      if (played[j] == played[i]) {
        return "the word " + Utf8(played[i]) + " is played twice (words " +
               std::to_string(j + 1) + " and " + std::to_string(i + 1) + ")";
      }
    }
  }
  return {};
}

// Each word's cells it may have put its letter in: the letters beyond the
// start word it can be traced through on the board; a known cell alone.
std::string CandidateFault(std::string_view cells, const std::vector<std::string>& played,
                           const std::vector<int>& letter_cells, CellSet start, CellSet added,
                           std::vector<CellSet>& candidates) {
  const auto known = [&](std::size_t i) {
    // letter_cells may be shorter than the word list; words past its end count as unknown.
    return i < letter_cells.size() && letter_cells[i] != kUnknownCell;
  };
  CellSet claimed = 0;  // the known cells, no other word's
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (known(i)) claimed |= Bit(letter_cells[i]);
  }
  const CellSet occupied = start | added;
  candidates.assign(played.size(), 0);
  CellSet covered = 0;
  for (std::size_t i = 0; i < played.size(); ++i) {
    const Tracer tracer(cells, played[i]);
    const std::string word = Utf8(played[i]);
    // -1 asks for a path through no particular cell. A word that cannot be traced on the full
    // board could not be traced on an earlier one with fewer letters either.
    if (!tracer.Traces(occupied, -1)) return "the word " + word + " cannot be traced on the board";
    if (known(i)) {
      const int cell = letter_cells[i];
      if (cell < 0 || cell >= kPositionCells || (added & Bit(cell)) == 0 ||
          !tracer.Traces(occupied, cell)) {
        return "the word " + word + " cannot have put its letter at " +
               (cell >= 0 && cell < kPositionCells ? CellName(cell) : "cell " + std::to_string(cell));
      }
      candidates[i] = Bit(cell);
    } else {
      // Cells known to belong to other words are left out. The test uses the full board, so it may
      // admit too many cells; OrderSearch repeats it on the board of each turn.
      for (CellSet rest = added & ~claimed; rest != 0; rest &= rest - 1) {
        const int cell = std::countr_zero(rest);
        if (tracer.Traces(occupied, cell)) candidates[i] |= Bit(cell);
      }
      if (candidates[i] == 0) {
        return "the word " + word +
               " runs through no letter beyond the start word, and each word adds one";
      }
    }
    covered |= candidates[i];
  }
  if (const CellSet alone = added & ~covered; alone != 0) {
    const int cell = std::countr_zero(alone);
    return "no played word runs through " + LetterAt(cells, cell) + ": no move put it there";
  }
  return {};
}

}  // namespace

std::string StartWordOrMiddleRow(std::string_view cells, std::string_view start_word) {
  // The middle row stands in only on a board of the right size, as substr throws when its start
  // lies past the end.
  if (!start_word.empty() || cells.size() != kPositionCells) return std::string(start_word);
  return std::string(cells.substr(kMiddleRow * kPositionSide, kPositionSide));
}

// An empty result means the board is reachable. found_cells may be null and is written only in
// that case, with one cell per word in playing order.
std::string WhyUnreachable(std::string_view cells, std::string_view start_word,
                           const std::vector<std::string>& played,
                           const std::vector<int>& letter_cells, std::vector<int>* found_cells) {
  if (cells.size() != kPositionCells) {
    return "the board has " + Counted(cells.size(), "cell", "cells") + ", expected 25";
  }
  const std::string start = StartWordOrMiddleRow(cells, start_word);
  CellSet start_cells = 0;
  if (std::string fault = StartFault(cells, start, start_cells); !fault.empty()) return fault;

  const CellSet occupied = Occupied(cells);
  // Whatever a walk from the start word over occupied cells does not reach is cut off; the message
  // names the lowest such cell.
  if (const CellSet apart = occupied & ~Reached(start_cells, occupied); apart != 0) {
    return LetterAt(cells, std::countr_zero(apart)) + " is not joined to the start word";
  }
  if (std::string fault = WordsFault(start, played); !fault.empty()) return fault;

  const CellSet added = occupied & ~start_cells & kAllCells;
  const auto letters = static_cast<std::size_t>(std::popcount(added));
  // Eight letters with a full five-letter start word leave three added, so exactly three words
  // must have been played.
  if (letters != played.size()) {
    return Counted(letters, "letter stands", "letters stand") + std::string(kMoreLettersThanWords) +
           Counted(played.size(), "word was", "words were") +
           " played, and each word adds one letter";
  }

  std::vector<CellSet> candidates;
  if (std::string fault = CandidateFault(cells, played, letter_cells, start_cells, added, candidates);
      !fault.empty()) {
    return fault;
  }
  OrderSearch search(cells, played, start_cells, std::move(candidates));
  if (search.Run()) {
    if (found_cells != nullptr) *found_cells = search.Cells();
    return {};
  }
  // A valid index: with no words played the search succeeds at once, so a failed one has at least
  // one word.
  const std::size_t stuck = search.Stuck();
  return "no order of play reaches the board: word " + std::to_string(stuck + 1) + ", " +
         Utf8(played[stuck]) +
         ", cannot be traced through a new letter of its own on the board the words before it left";
}

}  // namespace vorta
