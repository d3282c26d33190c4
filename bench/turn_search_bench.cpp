// Times one computer turn's whole search (every pass from five letters down
// to the first choice, no drawing) on positions recorded from a game, with
// the indexed dictionary scan and with the plain scan that rereads the file
// for every candidate cell.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp1251.h"
#include "platform/std_system.h"
#include "recorded_game.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/patterns.h"
#include "search/dictionary/scan_index.h"
#include "search/dictionary/search_pass.h"
#include "search/reference/literal_scan.h"
#include "search/reference/plain_paths.h"
#include "state/game_state.h"

namespace vorta::bench {
namespace {

using Position = RecordedPosition;

std::string BoardText(const BoardGrid& board) {
  std::string text;
  for (int r = 2; r <= 6; ++r) {
    if (r > 2) text += '/';
    for (int c = 2; c <= 6; ++c) {
      text += board(r, c) == kEmpty ? std::string(".") : Cp1251ToUtf8(std::string(1, board(r, c)));
    }
  }
  return text;
}

std::vector<std::pair<std::string, std::string>> Found(const GameState& s) {
  std::vector<std::pair<std::string, std::string>> found;
  for (int i = 1; i <= s.FoundCount; ++i) found.emplace_back(s.FoundWords[i], s.FoundPlaces[i]);
  return found;
}

// The indexed scan must find exactly what the plain one finds, cell by cell,
// at every length.
bool SameResults(const Position& position) {
  for (int length = 5; length >= 2; --length) {
    GameState indexed = position.state;
    GameState plain = position.state;
    StdSystem system_a(kSeed);
    StdSystem system_b(kSeed);
    StartSearchPass(indexed);
    StartSearchPass(plain);
    for (int r = 2; r <= 6; ++r) {
      for (int c = 2; c <= 6; ++c) {
        if (!IsCandidateCell(indexed.Board, r, c)) continue;
        SearchCell(indexed, system_a, r, c, length, ScanDictionary);
        SearchCell(plain, system_b, r, c, length, ScanDictionaryByLines);
        if (Found(indexed) != Found(plain) || indexed.ChosenWord != plain.ChosenWord) {
          std::fprintf(stderr, "%s: scans differ at length %d, cell %d%d\n", position.name.c_str(),
                       length, r, c);
          return false;
        }
      }
    }
  }
  return true;
}

void TurnSearch(benchmark::State& state, GameState position, ScanRoutine scan) {
  StdSystem system(kSeed);
  int last_length = 0;
  for (auto _ : state) {
    RunTurnSearch(position, system, 5, scan);
    last_length = position.WordLength;
    benchmark::DoNotOptimize(position.ChosenCount);
  }
  int candidates = 0;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c) candidates += IsCandidateCell(position.Board, r, c);
  state.counters["cells"] = candidates;
  state.counters["last_len"] = last_length;
}

// The scans alone: the live patterns of every candidate cell of every pass
// the turn runs, prepared once.
struct PreparedCell {
  GameState state;
  int length;
};

std::vector<PreparedCell> PrepareCells(const GameState& position) {
  GameState turn = position;
  StdSystem system(kSeed);
  RunTurnSearch(turn, system, 5, ScanDictionary);
  std::vector<PreparedCell> cells;
  for (int length = 5; length >= turn.WordLength; --length) {
    GameState s = position;
    for (int r = 2; r <= 6; ++r) {
      for (int c = 2; c <= 6; ++c) {
        if (!IsCandidateCell(s.Board, r, c)) continue;
        s.SearchListA.ClearAll();
        s.SearchListB.ClearAll();
        s.SearchRow = r;
        s.SearchCol = c;
        ListPaths(s, length);
        MirrorPatterns(s, length);
        FilterPatterns(s, length);
        CompactPatterns(s, length);
        cells.push_back({s, length});
      }
    }
  }
  return cells;
}

void CellScans(benchmark::State& state, std::vector<PreparedCell> cells, ScanRoutine scan) {
  for (auto _ : state) {
    for (PreparedCell& cell : cells) {
      scan(cell.state, cell.length);
      benchmark::DoNotOptimize(cell.state.FoundCount);
    }
  }
  state.counters["scans"] = static_cast<double>(cells.size());
}

// The board side and the pattern steps alone, for the same cells.
void CellPatterns(benchmark::State& state, std::vector<PreparedCell> cells) {
  for (auto _ : state) {
    for (PreparedCell& cell : cells) {
      GameState& s = cell.state;
      // As the turn's search of a cell prepares the lists.
      s.SearchListA[ListPathsWritten(s, cell.length) + 1].clear();
      MirrorPatterns(s, cell.length);
      FilterPatterns(s, cell.length);
      CompactPatterns(s, cell.length);
      benchmark::DoNotOptimize(s.PatternCount);
    }
  }
  state.counters["cells"] = static_cast<double>(cells.size());
}

// One turn, out of line so that a profiler can single it out:
//   valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='*CountedTurn*'
//     --dump-after='vorta::bench::(anonymous namespace)::CountedTurn(vorta::GameState&,
//       vorta::StdSystem&, void (*)(vorta::GameState&, int))'
//     vorta_bench --count_turns
// writes one profile per position and scan, in the order they are listed
// (--dump-after takes the whole name, without wildcards). The generator is
// seeded outside, as in the benchmark: seeding is no part of a turn.
[[gnu::noinline]] void CountedTurn(GameState& s, StdSystem& system, ScanRoutine scan) {
  RunTurnSearch(s, system, 5, scan);
}

// Runs one turn of every position with each scan, after a turn that warms
// the caches up, instead of the benchmarks.
void CountTurns(const std::vector<Position>& positions) {
  const std::pair<const char*, ScanRoutine> kScans[] = {{"indexed", &ScanDictionary},
                                                        {"rescan", &ScanDictionaryByLines}};
  for (const auto& [scan_name, scan] : kScans) {
    for (const Position& position : positions) {
      GameState s = position.state;
      StdSystem system(kSeed);
      RunTurnSearch(s, system, 5, scan);
      s = position.state;
      StdSystem counted_system(kSeed);
      std::printf("counted turn: %s %s\n", scan_name, position.name.c_str());
      std::fflush(stdout);
      CountedTurn(s, counted_system, scan);
    }
  }
}

// What every scan pays before it looks at a line: the reopen, which checks
// the file on disk for a change.
void DictionaryReopen(benchmark::State& state, std::string dictionary) {
  TextFile file;
  file.Assign(dictionary);
  for (auto _ : state) {
    file.Reset();
    benchmark::DoNotOptimize(file.Text());
  }
}

}  // namespace
}  // namespace vorta::bench

int main(int argc, char** argv) {
  using namespace vorta;
  using namespace vorta::bench;
  bool count_turns = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) != "--count_turns") continue;
    count_turns = true;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    break;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::string dictionary = DictionaryPath();
  std::vector<Position> positions = RecordGame(dictionary);

  TextFile file;
  file.Assign(dictionary);
  file.Reset();
  const std::size_t text_bytes = file.Text()->MemoryBytes();
  const std::size_t index_bytes = ScanIndexMemoryBytes(file.SharedText());
  std::printf("dictionary %s: %zu lines; in memory %zu bytes text + %zu bytes index = %zu\n",
              dictionary.c_str(), file.Text()->LineCount(), text_bytes, index_bytes,
              text_bytes + index_bytes);

  for (const Position& position : positions) {
    std::printf("%-7s %s\n", position.name.c_str(), BoardText(position.state.Board).c_str());
    if (!SameResults(position)) return 1;
  }
  std::fflush(stdout);
  if (count_turns) {
    CountTurns(positions);
    return 0;
  }

  for (const Position& position : positions) {
    benchmark::RegisterBenchmark(("BM_TurnSearch_Indexed/" + position.name).c_str(), TurnSearch,
                                 position.state, &ScanDictionary)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_TurnSearch_Rescan/" + position.name).c_str(), TurnSearch,
                                 position.state, &ScanDictionaryByLines)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const Position& position : positions) {
    const std::vector<PreparedCell> cells = PrepareCells(position.state);
    benchmark::RegisterBenchmark(("BM_CellPatterns/" + position.name).c_str(), CellPatterns, cells)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_CellScans_Indexed/" + position.name).c_str(), CellScans,
                                 cells, &ScanDictionary)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_CellScans_Rescan/" + position.name).c_str(), CellScans, cells,
                                 &ScanDictionaryByLines)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BM_DictionaryReopen", DictionaryReopen, dictionary)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
