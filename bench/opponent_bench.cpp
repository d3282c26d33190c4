// Times the choice of the levels beside the classic computer, the master's
// look-ahead above all, on the positions of a recorded game and a dense
// board, and the making of the marked words' indexes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dictionary/dictionary_file.h"
#include "opponent_positions.h"
#include "platform/std_system.h"
#include "recorded_game.h"
#include "search/moves/moves.h"

namespace vorta::bench {
namespace {

// Times one choice of a move for every pairing of a level with a position, and separately the
// construction of the marked words from two texts already in memory. main loads the words once and
// hands each benchmark a shared pointer to them, so loading is not part of a choice's time. The
// random source is seeded once per benchmark run, outside the loop, so successive passes continue
// its sequence instead of repeating the same draws.
void Choose(benchmark::State& state, OpponentLevel level,
            std::shared_ptr<const PlayableWords> words, OpponentPosition position) {
  StdSystem system(kSeed);
  for (auto _ : state) {
    const OpponentChoice choice = ChooseOpponentMove(level, *words, position, system);
    benchmark::DoNotOptimize(choice.move);
  }
  // Counted after the loop, so it costs no measured time. It uses all the marked words whatever
  // the level, so the three levels show the same number for one position.
  state.counters["moves"] =
      static_cast<double>(GenerateMoves(words->All(), position.board, position.played).size());
  state.counters["empty"] = EmptyCells(position.board);
}

void PlayableWordsBuild(benchmark::State& state, std::string dictionary) {
  TextFile list;
  list.Assign(dictionary);
  list.Reset();
  TextFile marks;
  // The marks file has the list's name with another extension: VORTAD.TXT leads to VORTAD.PLAY.
  // Both files are read before the loop, which leaves only the construction to be timed.
  marks.Assign(std::filesystem::path(dictionary).replace_extension(".PLAY"));
  marks.Reset();
  for (auto _ : state) {
    PlayableWords words(*list.Text(), *marks.Text());
    benchmark::DoNotOptimize(words.Empty());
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
  const std::shared_ptr<const PlayableWords> words = BenchPlayableWords(dictionary);
  std::printf("marked words: %zu, the beginner's %zu\n", words->All().WordCount(),
              words->Beginner().WordCount());
  const std::pair<const char*, OpponentLevel> kLevels[] = {{"Master", OpponentLevel::kMaster},
                                                           {"Strong", OpponentLevel::kStrong},
                                                           {"Beginner", OpponentLevel::kBeginner}};
  for (const LevelPosition& position : LevelPositions(dictionary)) {
    for (const auto& [name, level] : kLevels) {
      // The names combine level and position, for example BM_Master/dense, so a benchmark filter
      // can select either.
      benchmark::RegisterBenchmark(("BM_" + std::string(name) + "/" + position.name).c_str(),
                                   Choose, level, words, position.position)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("BM_PlayableWordsBuild", PlayableWordsBuild, dictionary)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
