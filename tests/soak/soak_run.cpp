/*
 * Plays games with a scripted player on a headless driver until the wanted number is reached, the
 * time is up or a fault stops it. One pass of the outer loop is a program run with its own driver
 * and player, one pass of the inner loop a game in that run. A fault leaves the inner loop, and
 * the counts of the run are added to the result before the choice between stopping and a fresh
 * run. Game numbers count on across runs, so a game with a fault is not played again.
 */
#include "soak/soak_run.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dictionary/dictionary_text.h"
#include "support/game_driver.h"
#include "test_support.h"

namespace vorta::testing {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  // Binary mode hands the parser the bytes exactly as they stand in the file, line ends included.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto text = DictionaryText::Parse(std::move(bytes));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < text->LineCount(); ++i) lines.emplace_back(text->Line(i));
  return lines;
}

}  // namespace

SoakResult RunSoak(const SoakOptions& options) {
  SoakResult result;
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  // Declared outside the loop so that the folder and its dictionary copy outlive each driver that
  // runs in it.
  ScopedWorkDir dir;
  std::error_code error;
  std::filesystem::copy_file(options.dictionary, dir.Path() / "VORTAD.TXT", error);
  if (error) {
    result.faults.push_back("cannot copy " + options.dictionary.string() + ": " + error.message());
    return result;
  }

  const std::vector<std::string> lines = ReadLines(options.dictionary);
  int game_number = 0;
  // One program run after another: a new one only after a fault, when asked.
  for (std::uint64_t run = 0; game_number < options.games; ++run) {
    // Run 0 uses the given seed unchanged, so the seed printed with a fault can be passed back as
    // the start seed to get the same driver and player seeds. With seed 7 the second run has
    // 1000010.
    const std::uint64_t seed = options.seed + run * 1000003;
    GameDriver game(seed);
    ScriptedPlayer player(game, seed * 0x9E3779B97F4A7C15ull + 1, lines);
    game.Create();
    bool started = true;  // the start-up is the first game's new game
    std::string fault;
    while (game_number < options.games && fault.empty()) {
      if (options.max_seconds > 0 && elapsed() > options.max_seconds) break;
      ++game_number;
      if (!started) player.StartNewGame();
      player.EnterStartWord();
      const auto outcome = player.PlayToEnd();
      // After an abandoned game the next one is already begun, so StartNewGame is skipped for it,
      // as it is after start-up.
      started = outcome == ScriptedPlayer::Outcome::kAbandoned;
      const std::string where =
          "game " + std::to_string(game_number) + " (seed " + std::to_string(seed) + ")";
      if (outcome == ScriptedPlayer::Outcome::kUnfinished) {
        fault = where + " did not end within the bound on moves";
      } else if (game.Terminated()) {
        fault = where + ": the program ended";
      } else if (game.Failed()) {
        fault = where + ": " + game.Faults().front();
      }
      if (options.log && game_number % 10 == 0) {
        *options.log << "game " << game_number << ", " << static_cast<int>(elapsed()) << " s"
                     << std::endl;
      }
    }
    // The player counts for this run only; the event count comes from the driver, which sees each
    // handler call.
    SoakStats stats = player.Stats();
    stats.events = game.Events();
    result.stats += stats;
    if (!fault.empty()) {
      result.faults.push_back(fault);
      if (options.log) *options.log << fault << std::endl;
      if (!options.keep_going) break;
    }
    if (options.max_seconds > 0 && elapsed() > options.max_seconds) break;
  }
  result.seconds = elapsed();
  return result;
}

std::string Summary(const SoakResult& r) {
  const SoakStats& s = r.stats;
  std::ostringstream out;
  out << s.games << " games in " << static_cast<long long>(r.seconds) << " s: " << s.games_ended
      << " ended (" << s.board_full << " with a full board), " << s.games_abandoned
      << " abandoned, " << s.games_unfinished << " unfinished; " << s.events << " events, "
      << s.player_words << " player words, " << s.refused_words << " refused, " << s.passes
      << " passes, " << s.dropped_moves << " moves dropped, " << s.computer_words
      << " computer words, " << s.take_backs << " take-backs; " << r.faults.size() << " faults";
  return out.str();
}

}  // namespace vorta::testing
