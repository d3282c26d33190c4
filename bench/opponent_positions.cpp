/*
 * Supplies the boards and the words for timing the levels. Recorded game states are converted to
 * opponent positions and followed by two fixed boards written out as rows of Windows-1251 letters.
 * The words come from snapshots of the list and its marks, held by shared pointers that outlast
 * the readers that loaded them.
 */
#include "opponent_positions.h"

#include <cstdio>
#include <filesystem>

#include "dictionary/dictionary_file.h"
#include "recorded_game.h"
#include "state/cp1251_literal.h"
#include "state/board.h"

namespace vorta::bench {
namespace {

std::shared_ptr<const DictionaryText> Snapshot(const std::string& file) {
  TextFile reader;
  reader.Assign(file);
  reader.Reset();
  return reader.SharedText();
}

OpponentPosition PositionOfRows(const std::string_view (&rows)[5],
                                const std::vector<std::string_view>& played) {
  OpponentPosition position;
  std::string cells;
  // The five rows are joined into 25 cells, row by row without separators or border; a space is an
  // empty cell.
  for (const std::string_view row : rows) cells += row;
  position.board = BoardOfInnerCells(cells);
  position.played.assign(played.begin(), played.end());
  return position;
}

// The full hints' densest recorded board.
OpponentPosition DenseBoard() {
  constexpr std::string_view kRows[] = {"КОТРА"_cp, "СТ НО"_cp, "БАЛДА"_cp, "Р КИТ"_cp, "ОНА Е"_cp};
  return PositionOfRows(kRows, {"БАЛДА"_cp});
}

// The master's slowest move of 400 games against itself (vorta-match --seed
// 11): four cells left, searched to the end of the game.
OpponentPosition SlowEndgame() {
  constexpr std::string_view kRows[] = {"РОКСИ"_cp, "ЫБСЧС"_cp, "КУБИК"_cp, "ОД ЖШ"_cp, "   ЕР"_cp};
  // Seventeen words fit the board: 25 cells less 4 empty and the 5 of КУБИК leave 16 placed
  // letters, one word for each, and КУБИК in the middle row is the last entry.
  return PositionOfRows(kRows, {"ДУБ"_cp, "БИЧ"_cp, "БЫК"_cp, "УБОР"_cp, "СБОР"_cp, "ИСК"_cp,
                                "ЕЖИК"_cp, "ЕРШ"_cp, "КУБ"_cp, "ИКС"_cp, "РЫК"_cp, "КУБОК"_cp,
                                "БОКС"_cp, "ЧИЖ"_cp, "РЕ"_cp, "КОД"_cp, "КУБИК"_cp});
}

}  // namespace

std::vector<LevelPosition> LevelPositions(const std::string& dictionary) {
  std::vector<LevelPosition> positions;
  for (const RecordedPosition& recorded : RecordGame(dictionary)) {
    positions.push_back({recorded.name, PositionOf(recorded.state)});
  }
  positions.push_back({"dense", DenseBoard()});
  positions.push_back({"endgame", SlowEndgame()});
  return positions;
}

std::shared_ptr<const PlayableWords> BenchPlayableWords(const std::string& dictionary) {
  const std::shared_ptr<const DictionaryText> list = Snapshot(dictionary);
  const std::string marks_file = std::filesystem::path(dictionary).replace_extension(".PLAY");
  if (!std::filesystem::exists(marks_file)) {
    std::fprintf(stderr, "%s missing: every word of the list counts as marked\n",
                 marks_file.c_str());
    // The list serves as its own marks, which is how every word comes to be marked.
    return PlayableWordsFor(list, list);
  }
  return PlayableWordsFor(list, Snapshot(marks_file));
}

}  // namespace vorta::bench
