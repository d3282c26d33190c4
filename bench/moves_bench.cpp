// Times the move generator against the plain reference (every dictionary
// word searched for on the board) on positions of a recorded game.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/std_system.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/scan_index.h"
#include "search/moves/moves.h"
#include "search/pass/search_pass.h"
#include "stand_in_dictionary.h"
#include "state/game_state.h"

namespace vorta::bench {
namespace {

constexpr std::uint64_t kSeed = 1251;
constexpr int kRecordedMoves[] = {0, 4, 8, 12, 16, 19};

struct Position {
  std::string name;
  BoardGrid board;
  std::vector<std::string> played;
};

std::string DictionaryPath() {
  const std::filesystem::path shipped = VORTA_SOURCE_DIR "/data/VORTAD.TXT";
  if (std::filesystem::exists(shipped)) return shipped.string();
  const std::filesystem::path stand_in = std::filesystem::absolute("vorta_bench_stand_in.txt");
  WriteStandInDictionary(stand_in);
  std::fprintf(stderr, "data/VORTAD.TXT missing: using the stand-in list %s\n", stand_in.c_str());
  return stand_in.string();
}

// A game in which both sides play the computer's choice, or a random letter
// when it has none: the positions of the turn-search benchmark.
std::vector<Position> RecordGame(const std::string& dictionary) {
  GameState s;
  s.Board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e     e");
  s.Board.SetRow(7, "eeeeeee");
  s.DictFile.Assign(dictionary);
  s.DictFile.Reset();
  for (int line = 1; line <= 1000; ++line) s.StartWord = s.DictFile.ReadLine();
  s.DictFile.Close();
  s.StartWord.resize(5, '\xCE');
  s.Board.SetRow(4, "e" + s.StartWord + "e");

  StdSystem system(kSeed);
  std::mt19937 rng(kSeed);
  std::vector<Position> positions;
  for (int move = 0; move <= 19; ++move) {
    for (const int recorded : kRecordedMoves) {
      if (move == recorded) {
        positions.push_back({"move" + std::to_string(move), s.Board, PlayedWordList(s)});
      }
    }
    if (move == 19) break;
    if (RunTurnSearch(s, system, 5, ScanDictionary)) {
      for (std::size_t i = 0; i + 1 < s.ChosenPlace.size(); i += 2) {
        char& cell = s.Board(s.ChosenPlace[i] - '0', s.ChosenPlace[i + 1] - '0');
        if (cell == kEmpty) cell = s.ChosenWord[i / 2];
      }
      auto& words = move % 2 == 1 ? s.ComputerWords : s.PlayerWords;
      if (words.Used() < 20) words[words.FirstEmpty()] = s.ChosenWord;
    } else {
      std::vector<std::pair<int, int>> cells;
      for (int r = 2; r <= 6; ++r)
        for (int c = 2; c <= 6; ++c)
          if (IsCandidateCell(s.Board, r, c)) cells.emplace_back(r, c);
      const auto [r, c] =
          cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)];
      s.Board(r, c) = static_cast<char>(0xC0 + std::uniform_int_distribution<int>(0, 31)(rng));
    }
  }
  return positions;
}

void Moves(benchmark::State& state, const MoveIndex* index, Position position) {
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
  const std::vector<Position> positions = RecordGame(dictionary);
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
    if (moves != ReferenceMoves(*text, position.board, position.played)) {
      std::fprintf(stderr, "%s: the generator and the reference differ\n", position.name.c_str());
      return 1;
    }
    std::printf("%-7s %zu moves, longest %zu\n", position.name.c_str(), moves.size(),
                moves.empty() ? std::size_t{0} : moves.front().word.size());
  }
  std::fflush(stdout);

  for (const Position& position : positions) {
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
