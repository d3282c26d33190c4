/*
 * Finds moves by trying each distinct, unplayed move word from the 25 inner cells in turn. A
 * recursive search extends one path cell by cell, filling exactly one empty cell, and undoes its
 * marks as it backs out. Complete traces go into a map made afresh for each word, which keeps one
 * path per new cell and letter. The collected moves are put into MoveOrder at the end.
 */
#include "search/reference/reference_moves.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "state/cell_path.h"

namespace vorta {
namespace {

// Depth-first search for one word, the new letter in at most one empty
// cell; every complete trace with the new letter is offered to `found`.
class WordSearch {
 public:
  // Only references are kept, so the board, word and map must outlive the search.
  WordSearch(const BoardGrid& board, const std::string& word,
             std::map<std::tuple<int, int, char>, std::string>& found)
      : board_(board), word_(word), found_(found) {}

  void Run() {
    for (int r = 2; r <= 6; ++r) {
      for (int c = 2; c <= 6; ++c) Step(r, c, 0);
    }
  }

 private:
  void Step(int r, int c, std::size_t i) {
    if (!BoardGrid::IsInner(r, c) || used_[r][c]) return;
    const char cell = board_(r, c);
    const bool fills = cell == kEmpty;
    // An empty cell takes whatever letter the word needs, but only while no other is filled. Row 0
    // means none, as inner rows start at 2.
    if (fills ? new_row_ != 0 : cell != word_[i]) return;
    if (fills) {
      new_row_ = r;
      new_col_ = c;
    }
    used_[r][c] = true;
    path_ += CellDigits(r, c);
    if (i + 1 == word_.size()) {
      // A word that lies wholly on letters already there adds no letter and is no move.
      if (new_row_ != 0) {
        const auto key = std::make_tuple(new_row_, new_col_, word_[Index()]);
        auto [at, inserted] = found_.emplace(key, path_);
        // Several traces can place the same letter in the same cell; the smallest digit string
        // wins, so the result does not depend on the order of the search.
        if (!inserted && path_ < at->second) at->second = path_;
      }
    } else {
      Step(r - 1, c, i + 1);
      Step(r, c - 1, i + 1);
      Step(r, c + 1, i + 1);
      Step(r + 1, c, i + 1);
    }
    path_.resize(path_.size() - 2);
    used_[r][c] = false;
    // Only the call that filled the cell frees it, so a deeper call on a lettered cell leaves the
    // choice standing.
    if (fills) new_row_ = new_col_ = 0;
  }

  // Where in the word the new letter stands.
  std::size_t Index() const {
    // With path "232425" and the new cell at row 2, column 4, k is 1.
    for (std::size_t k = 0; k < PathLength(path_); ++k) {
      const PathCell cell = PathCellAt(path_, k);
      if (cell.row == new_row_ && cell.col == new_col_) return k;
    }
    return 0;
  }

  const BoardGrid& board_;
  const std::string& word_;
  std::map<std::tuple<int, int, char>, std::string>& found_;
  bool used_[8][8] = {};
  std::string path_;
  int new_row_ = 0;
  int new_col_ = 0;
};

}  // namespace

std::vector<Move> ReferenceMoves(const DictionaryText& text, const BoardGrid& board,
                                 const std::vector<std::string>& played) {
  std::set<std::string> seen;
  std::vector<Move> moves;
  for (std::size_t line = 0; line < text.LineCount(); ++line) {
    const std::string word(text.Line(line));
    if (!IsMoveWord(word) || !seen.insert(word).second) continue;
    if (std::find(played.begin(), played.end(), word) != played.end()) continue;
    std::map<std::tuple<int, int, char>, std::string> found;
    WordSearch(board, word, found).Run();
    for (const auto& [key, path] : found) {
      moves.push_back(Move{word, std::get<0>(key), std::get<1>(key), std::get<2>(key), path});
    }
  }
  std::sort(moves.begin(), moves.end(), MoveOrder);
  return moves;
}

}  // namespace vorta
