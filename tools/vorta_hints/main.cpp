// vorta-hints: runs the computer's search of one turn on a given board and
// prints what each pass saw, chose and would show as hints, as JSON.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/dictionary_location.h"
#include "app/play_marks_location.h"
#include "dictionary/dictionary_file.h"
#include "moves_output.h"
#include "options.h"
#include "platform/cp1251.h"
#include "platform/json_text.h"
#include "platform/std_system.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/search_pass.h"
#include "search/moves/moves.h"
#include "search/opponent/level_move.h"
#include "state/hint_list.h"
#include "state/level.h"
#include "state/played_words.h"

namespace vorta::hints {
namespace {

std::string Json(const std::string& cp1251) { return JsonString(Cp1251ToUtf8(cp1251)); }

template <typename List>
std::string PairsJson(const List& words, const List& paths, int count) {
  std::string out = "[";
  for (int i = 1; i <= count; ++i) {
    if (i > 1) out += ',';
    out += '[' + Json(words[i]) + ',' + Json(paths[i]) + ']';
  }
  return out + ']';
}

// The position as the computer's turn finds it.
void SetUp(GameState& s, const Options& options) {
  s.Board = BoardOfInnerCells(options.cells);
  s.StartWord = options.start_word;
  for (std::size_t i = 0; i < options.played.size(); ++i) {
    s.PlayerWords[i + 1] = options.played[i];
  }
  SetLevel(s, options.level);
  s.DictFile.Assign(options.dictionary);
}

std::string CellJson(const GameState& s, int row, int col) {
  return "{\"row\":" + std::to_string(row) + ",\"col\":" + std::to_string(col) +
         ",\"pairs\":" + PairsJson(s.SearchListA, s.SearchListB, s.PatternCount) +
         ",\"found\":" + PairsJson(s.FoundWords, s.FoundPlaces, s.FoundCount) + '}';
}

// One pass at WordLength as the turn runs it: each candidate cell's pairs
// and matches, the choice, and the hint list rebuilt as the board view shows
// it after the pass.
std::string PassJson(GameState& s, System& system) {
  std::string cells;
  RunSearchPass(s, system, s.WordLength, ScanDictionary, nullptr, [&](int row, int col) {
    if (!cells.empty()) cells += ',';
    cells += CellJson(s, row, col);
  });

  RebuildHintList(s);
  std::string hints;
  for (int i = 1; i < s.HintShown; ++i) {
    if (i > 1) hints += ',';
    hints += Json(s.HintWords[i]);
  }

  std::string chosen = "null";
  if (s.ChosenCount != 0) {
    chosen = "{\"word\":" + Json(s.ChosenWord) + ",\"path\":" + Json(s.ChosenPlace) +
             ",\"count\":" + std::to_string(s.ChosenCount) + '}';
  }
  return "{\"length\":" + std::to_string(s.WordLength) + ",\"cells\":[" + cells +
         "],\"chosen\":" + chosen + ",\"hints\":[" + hints + "]}";
}

// Every move of the position beside the computer's own choice.
void RunMoves(const Options& options) {
  GameState s;
  SetUp(s, options);
  StdSystem system(options.seed);
  const std::string computer =
      RunTurnSearch(s, system, options.level, ScanDictionary) ? s.ChosenWord : std::string();
  TextFile file;
  file.Assign(options.dictionary);
  file.Reset();
  const std::vector<Move> moves =
      GenerateMoves(MoveIndexFor(file.SharedText()), s.Board, PlayedWordList(s));
  std::cout << (options.text ? MovesTable(moves, computer) : MovesJson(moves, computer));
}

// The move one level would play.
int RunChoose(const Options& options) {
  GameState s;
  SetUp(s, options);
  s.MarksFile.Assign(PlayMarksFileBeside(options.dictionary));
  if (NeedsPlayMarks(*options.choose)) {
    // Held, so that the level's reader shares these lines instead of reading again.
    std::shared_ptr<const DictionaryText> marks;
    const std::string problem = PlayMarksProblem(s.MarksFile.Name(), &marks);
    if (!problem.empty() || !LevelCanPlay(s, *options.choose)) {
      std::cerr << PlayMarksMessage(s.MarksFile.Name(),
                                    problem.empty() ? "it marks no word of the list" : problem,
                                    "vorta-hints")
                << "\n";
      return kExitNoWordList;
    }
  }
  StdSystem system(options.seed);
  const GamePlayableWords words(s);
  const OpponentChoice choice = ChooseLevelMove(s, system, *options.choose, words.Words());
  std::cout << (choice.move ? MoveJson(*choice.move) : std::string("null")) << "\n";
  return 0;
}

int Run(const Options& options) {
  if (options.choose) return RunChoose(options);
  if (options.moves) {
    RunMoves(options);
    return 0;
  }
  GameState s;
  SetUp(s, options);
  StdSystem system(options.seed);
  const HeldDictionary held(s.DictFile);  // one version of the file, as in a turn
  std::string passes;
  RunTurnPasses(s, options.level, [&] {
    if (!passes.empty()) passes += ',';
    passes += PassJson(s, system);
  });
  std::cout << "{\"passes\":[" << passes << "]}\n";
  return 0;
}

}  // namespace
}  // namespace vorta::hints

int main(int argc, char** argv) {
  using namespace vorta::hints;
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.options.help) {
    std::cout << Usage();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "vorta-hints " VORTA_VERSION "\n";
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "vorta-hints: " << parsed.error << "\n";
    return kExitUsage;
  }
  // The word list is found as the game finds it. Without one the search
  // would only say that the position has no move: an error of its own.
  Options options = parsed.options;
  const vorta::DictionaryChoice dictionary = vorta::ChooseDictionary(
      options.dictionary_given ? std::optional(options.dictionary) : std::nullopt,
      vorta::PlacesOfThisProcess());
  for (const std::string& line : vorta::DictionaryMessages(dictionary, "vorta-hints")) {
    std::cerr << line << "\n";
  }
  if (!dictionary.found) return kExitNoWordList;
  options.dictionary = dictionary.file;
  if (const int status = Run(options); status != 0) return status;
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "vorta-hints: cannot write the output\n";
    return kExitOutputFailed;
  }
  return 0;
}
