// Times the move generator against the plain reference (every dictionary
// word searched for on the board) on positions of a recorded game and on
// crowded boards.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recorded_game.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/scan_index.h"
#include "search/dictionary/search_pass.h"
#include "search/moves/moves.h"
#include "search/reference/reference_moves.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "state/played_words.h"

namespace vorta::bench {
namespace {

// Gathers recorded and hand-made boards, each with the words already played, and has the
// trie-based generator and the reference list the moves of each one. The two lists are compared
// before any benchmark is registered, so a disagreement ends the program with status 1 and no
// timings. After that both sides are timed per position, and so is the building of the index. The
// dictionary text and its index are obtained once in main and shared by the benchmarks, which run
// inside RunSpecifiedBenchmarks, so both must stay alive until that call returns.
struct Position {
  std::string name;
  BoardGrid board;
  std::vector<std::string> played;
};

// Crowded boards, few empty cells and many letters to run through: the
// generator's slowest kind of position, where the recorded game has none.
const std::pair<const char*, std::string_view> kDenseBoards[] = {
    {"dense1", "КОТРА/СТ НО/БАЛДА/Р КИТ/ОНА Е"_cp},
    {"dense2", "ПОРТА/А ЕКС/КОРОТ/ТИ АН/ОСЕ Р"_cp},
    {"dense3", "НОСКИ/А ТОР/РАКЕТ/О СИН/КАРЕ "_cp},
};

// Rows split by '/', ' ' for an empty cell.
BoardGrid BoardOf(std::string_view rows) {
  BoardGrid board;
  board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) {
    // Five letters and a '/' make six bytes a row, as Windows-1251 has one byte per letter: row 4
    // starts at (4 - 2) * 6 = 12, which is БАЛДА in dense1. The 'e' on either side completes the
    // border that rows 1 and 7 form above and below.
    board.SetRow(r, "e" + std::string(rows.substr(static_cast<std::size_t>(r - 2) * 6, 5)) + "e");
  }
  board.SetRow(7, "eeeeeee");
  return board;
}

void Moves(benchmark::State& state, const MoveIndex* index, Position position) {
  // Lives outside the loop so that the counter can be set once the timing is over; it holds the
  // count of the last pass.
  std::size_t count = 0;
  for (auto _ : state) {
    const std::vector<Move> moves = GenerateMoves(*index, position.board, position.played);
    count = moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  state.counters["moves"] = static_cast<double>(count);
}

void MovesReference(benchmark::State& state, std::shared_ptr<const DictionaryText> text,
                    Position position) {
  for (auto _ : state) {
    const std::vector<Move> moves = ReferenceMoves(*text, position.board, position.played);
    benchmark::DoNotOptimize(moves.data());
  }
}

// The index itself: built once per dictionary snapshot.
void MoveIndexBuild(benchmark::State& state, std::shared_ptr<const DictionaryText> text) {
  for (auto _ : state) {
    // A new index on every pass, so its destruction is part of the measured time as well.
    MoveIndex index(*text);
    benchmark::DoNotOptimize(index.NodeCount());
  }
}

}  // namespace
}  // namespace vorta::bench

int main(int argc, char** argv) {
  using namespace vorta;
  using namespace vorta::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::string dictionary = DictionaryPath();
  // The positions of the turn-search benchmark.
  std::vector<Position> positions;
  for (const RecordedPosition& recorded : RecordGame(dictionary)) {
    positions.push_back({recorded.name, recorded.state.Board, PlayedWordList(recorded.state)});
  }
  // The dense boards come with no played words, so nothing is held back from their move lists on
  // that account.
  for (const auto& [name, rows] : kDenseBoards) positions.push_back({name, BoardOf(rows), {}});
  TextFile file;
  file.Assign(dictionary);
  file.Reset();
  const std::shared_ptr<const DictionaryText> text = file.SharedText();
  const MoveIndex& index = MoveIndexFor(text);
  const std::size_t text_bytes = text->MemoryBytes();
  const std::size_t scan_bytes = ScanIndexMemoryBytes(text);
  std::printf("dictionary %s: %zu lines, %zu move words, %zu trie nodes\n", dictionary.c_str(),
              text->LineCount(), index.WordCount(), index.NodeCount());
  std::printf("in memory: text %zu + scan index %zu + move index %zu = %zu bytes\n", text_bytes,
              scan_bytes, index.MemoryBytes(), text_bytes + scan_bytes + index.MemoryBytes());

  for (const Position& position : positions) {
    const std::vector<Move> moves = GenerateMoves(index, position.board, position.played);
    // Vectors compare element by element, so the two sides must agree on the order of the moves
    // and not just on the set.
    if (moves != ReferenceMoves(*text, position.board, position.played)) {
      std::fprintf(stderr, "%s: the generator and the reference differ\n", position.name.c_str());
      return 1;
    }
    // The first move's word is reported as the longest, which relies on the generator listing
    // longer words first; an empty list prints 0.
    std::printf("%-7s %zu moves, longest %zu\n", position.name.c_str(), moves.size(),
                moves.empty() ? std::size_t{0} : moves.front().word.size());
  }
  std::fflush(stdout);

  for (const Position& position : positions) {
    // The index is passed by address, while the position is copied into the benchmark.
    benchmark::RegisterBenchmark(("BM_Moves/" + position.name).c_str(), Moves, &index, position)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_Moves_Reference/" + position.name).c_str(), MovesReference,
                                 text, position)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BM_MoveIndexBuild", MoveIndexBuild, text)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
