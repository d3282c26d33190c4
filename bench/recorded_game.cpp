/*
 * Plays a repeatable game from a start word taken from the dictionary and copies the whole state
 * at chosen moments. Each turn runs the real search; its word is played if there is one, otherwise
 * a random letter is placed, so the board gains a letter either way.
 */
#include "recorded_game.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/std_system.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/search_pass.h"
#include "stand_in_dictionary.h"

namespace vorta::bench {
namespace {

constexpr int kRecordedMoves[] = {0, 4, 8, 12, 16, 19};

// Puts the chosen word's new letter on the board and lists the word.
void PlayChosenWord(GameState& s, bool computer) {
  // ChosenPlace holds a row digit and a column digit per letter: in "4243" the pair at i = 2 is
  // cell (4, 3) and belongs to letter 2 / 2 = 1. Letters already on the board are left alone.
  for (std::size_t i = 0; i + 1 < s.ChosenPlace.size(); i += 2) {
    char& cell = s.Board(s.ChosenPlace[i] - '0', s.ChosenPlace[i + 1] - '0');
    if (cell == kEmpty) cell = s.ChosenWord[i / 2];
  }
  auto& words = computer ? s.ComputerWords : s.PlayerWords;
  if (words.Used() < 20) words[words.FirstEmpty()] = s.ChosenWord;
}

void PlayRandomLetter(GameState& s, std::mt19937& rng) {
  std::vector<std::pair<int, int>> cells;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c)
      if (IsCandidateCell(s.Board, r, c)) cells.emplace_back(r, c);
  // Needs at least one candidate cell, since size() - 1 would wrap around on an empty list.
  const auto [r, c] = cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)];
  // 0xC0 to 0xDF are the 32 capitals А to Я in Windows-1251, without Ё.
  s.Board(r, c) = static_cast<char>(0xC0 + std::uniform_int_distribution<int>(0, 31)(rng));
}

}  // namespace

std::string DictionaryPath() {
  const std::filesystem::path shipped = VORTA_SOURCE_DIR "/data/VORTAD.TXT";
  if (std::filesystem::exists(shipped)) return shipped.string();
  // Resolved against the current working directory.
  const std::filesystem::path stand_in = std::filesystem::absolute("vorta_bench_stand_in.txt");
  WriteStandInDictionary(stand_in);
  std::fprintf(stderr, "data/VORTAD.TXT missing: using the stand-in list %s\n", stand_in.c_str());
  return stand_in.string();
}

std::vector<RecordedPosition> RecordGame(const std::string& dictionary) {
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
  std::vector<RecordedPosition> positions;
  for (int move = 0; move <= 19; ++move) {
    for (const int recorded : kRecordedMoves) {
      // Copied before the move is played, so "move0" shows the start word alone.
      if (move == recorded) positions.push_back({"move" + std::to_string(move), s});
    }
    if (move == 19) break;
    if (RunTurnSearch(s, system, 5, ScanDictionary)) {
      PlayChosenWord(s, move % 2 == 1);
    } else {
      PlayRandomLetter(s, rng);
    }
  }
  return positions;
}

}  // namespace vorta::bench
