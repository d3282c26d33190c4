#include "search/dictionary/search_pass.h"

#include <cstddef>

#include "search/board/live_pairs.h"
#include "search/board/path_enumeration.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/patterns.h"

namespace vorta {

bool IsCandidateCell(const BoardGrid& b, int row, int col) {
  return BoardGrid::IsInner(row, col) && b(row, col) == kEmpty && b.TouchesLetter(row, col);
}

void StartSearchPass(GameState& s) {
  s.ShapeCodes.ClearAll();
  s.ChosenCount = 0;
  s.FoundCount = 0;
  s.HintWords.ClearFilled(1, 300);
  s.HintScratch.ClearFilled(1, 300);
  s.HintEnd = 0;
}

void SearchCell(GameState& s, System& system, int row, int col, int length) {
  SearchCell(s, system, row, col, length, ScanDictionary);
}

namespace {

// `sets` are the board's, for the live pairs; null to work them out here.
void SearchCellOn(GameState& s, System& system, int row, int col, int length, ScanRoutine scan,
                  const BoardCellSets* sets) {
  s.SearchRow = row;
  s.SearchCol = col;
  // The mirroring counts the pairs up to the first empty pattern, and the
  // steps read nothing above the pairs and their mirror images: with the
  // entry after the board side's emptied, they work as on emptied lists.
  if (length == 2 || length == 4 || length == 5) {
    // The same live pairs without the steps' scratch.
    ListLivePairs(s, length, sets != nullptr ? *sets : CellSetsOf(s.Board));
  } else {
    const auto written = static_cast<std::size_t>(ListShapePaths(s, length));
    if (written < s.SearchListA.Size()) s.SearchListA[written + 1].clear();
    MirrorPatterns(s, length);
    FilterPatterns(s, length);
    CompactPatterns(s, length);
  }
  scan(s, length);
  ChooseAtCell(s, system, length);
}

}  // namespace

void SearchCell(GameState& s, System& system, int row, int col, int length, ScanRoutine scan) {
  SearchCellOn(s, system, row, col, length, scan, nullptr);
}

void RunSearchPass(GameState& s, System& system, int length, ScanRoutine scan,
                   const BeforeCell& before_cell, const AfterCandidate& after_candidate) {
  StartSearchPass(s);
  // The search never changes the board: one look at it serves the pass.
  const BoardCellSets sets = CellSetsOf(s.Board);
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (before_cell) before_cell((r - 2) * 5 + c - 1);
      if (!IsCandidateCell(s.Board, r, c)) continue;
      SearchCellOn(s, system, r, c, length, scan, &sets);
      if (after_candidate) after_candidate(r, c);
    }
  }
}

bool RunTurnPasses(GameState& s, int level, const std::function<void()>& pass) {
  s.WordLength = level;
  for (;;) {
    pass();
    if (s.ChosenCount != 0) return true;
    if (s.WordLength <= 2) return false;
    s.WordLength -= 1;
    s.ShorterPass = true;
  }
}

bool RunTurnSearch(GameState& s, System& system, int level, ScanRoutine scan) {
  const HeldDictionary held(s.DictFile);  // one version of the file per turn
  return RunTurnPasses(s, level, [&] { RunSearchPass(s, system, s.WordLength, scan); });
}

}  // namespace vorta
