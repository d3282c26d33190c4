/*
 * Checks whether a 5 by 5 board can result from a start word and a list of played words that add
 * one letter apiece. WhyUnreachable answers with an empty string if so, and otherwise with the
 * reason, which the tests compare word for word. Boards are 25-character strings in code page
 * 1251, row after row, with a blank for an empty cell. A table of cases and a long snake test the
 * reasons and the search; random games, built forward move by move, then supply boards known to be
 * reachable.
 */
#include "state/reachable_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "state/position_format.h"

namespace vorta {
namespace {

// A board, a start word and words as the command lines write them (UTF-8).
std::string Cells(const std::string& text, const CellRules& rules) {
  std::string error;
  const std::optional<std::string> cells = ReadCells(text, "test", rules, error);
  // A text that cannot be read fails the test here but does not end it: the empty string goes on
  // to the caller, so a second failure may follow from the same cause.
  EXPECT_TRUE(cells) << error;
  return cells.value_or("");
}

std::vector<std::string> Words(const std::vector<std::string>& utf8) {
  std::vector<std::string> words;
  // One byte per letter after the conversion, so a word's length and positions count letters, as
  // they do on the board.
  for (const std::string& w : utf8) words.push_back(Utf8ToCp1251(w));
  return words;
}

struct Case {
  const char* name;
  std::string board;
  std::string start;  // empty: the middle row
  std::vector<std::string> played;
  std::string fault;  // empty: reachable
  // One entry per word in played, the cell where that word put its letter, counted from 0 along
  // the rows; kUnknownCell leaves that one to the search. Left empty, as in most cases, no cell is
  // known.
  std::vector<int> letter_cells = {};
};

// K above the first and the last А of БАЛДА: АК lies in two places, and
// only one of them leaves БАК its own letter.
constexpr const char* kTwoPlaces = "...../.К..К/БАЛДА/...../.....";

TEST(ReachablePositionTest, EachFailureNamesWhatIsWrong) {
  // In the last cases the two К of kTwoPlaces are cells 6 and 9. With {9, 6}, АК runs 14, 9 and
  // БАК runs 10, 11, 6. With {6, 9}, БАК would have to end at 9, but the А beside it at 14 has no
  // Б next to it. Cell 9 is reported as row 9 / 5 + 1 = 2, column 9 % 5 + 1 = 5.
  const std::vector<Case> cases = {
      {"the start word alone", "...../...../БАЛДА/...../.....", "БАЛДА", {}, ""},
      {"two moves", "...../.К.../БАЛДА/....Р/.....", "БАЛДА", {"БАК", "ДАР"}, ""},
      {"no --start: the middle row", "...../.К.../БАЛДА/....Р/.....", "", {"БАК", "ДАР"}, ""},
      {"a short start word's gap filled later", "...../...../ДОМА./...../.....", "ДОМ..",
       {"ДОМА"}, ""},
      {"a word in two places, the first one wrong", kTwoPlaces, "БАЛДА", {"АК", "БАК"}, ""},
      {"the same words the other way round", kTwoPlaces, "БАЛДА", {"БАК", "АК"}, ""},
      {"a word through the letter of one before it", ".О.../.К.../БАЛДА/...../.....", "",
       {"АК", "БАКО"}, ""},

      {"an empty board", ".........................", "", {},
       "no start word: the middle row is empty, and a game starts from a word there"},
      {"an empty start word", "...../...../БАЛДА/...../.....", ".....", {},
       "the start word holds no letter, and a game starts from a word in the middle row"},
      {"another start word", "...../...../БАЛДА/...../.....", "МОЛОТ", {},
       "the start word МОЛОТ is not in the middle row: row 3, column 1 holds Б, not М"},
      {"a start letter gone", "...../...../БАЛД./...../.....", "БАЛДА", {},
       "the start word БАЛДА is not in the middle row: row 3, column 5 is empty, not А"},
      {"a letter joined to nothing", "...К./...../БАЛДА/...../.....", "", {"КОТ"},
       "К at row 1, column 4 is not joined to the start word"},
      {"more letters than words", "...../.К.../БАЛДА/....Р/.....", "БАЛДА", {"БАК"},
       "2 letters stand beyond the start word but 1 word was played, and each word adds one "
       "letter"},
      {"a word and no letter", "...../...../БАЛДА/...../.....", "БАЛДА", {"БАК"},
       "0 letters stand beyond the start word but 1 word was played, and each word adds one "
       "letter"},
      {"a word played twice", kTwoPlaces, "БАЛДА", {"АК", "АК"},
       "the word АК is played twice (words 1 and 2)"},
      {"the start word played", "...../.К.../БАЛДА/...../.....", "БАЛДА", {"БАЛДА"},
       "the word БАЛДА is the start word, which is never played"},
      {"a word not on the board", "...../....Ф/БАЛДА/..Л../.....", "БАЛДА", {"ФАЛДА", "БАЛ"},
       "the word ФАЛДА cannot be traced on the board"},
      {"a word of the start word's letters only", "...../.К.../БАЛДА/...../.....", "БАЛДА",
       {"БАЛ"}, "the word БАЛ runs through no letter beyond the start word, and each word adds one"},
      {"a letter in no word", "...../.К.../БАЛДА/....Р/.....", "БАЛДА", {"БАК", "АК"},
       "no played word runs through Р at row 4, column 5: no move put it there"},
      {"a word that needs a later word's letter", ".К.../.О.../БАЛДА/...../.....", "БАЛДА",
       {"АОК", "АО"},
       "no order of play reaches the board: word 1, АОК, cannot be traced through a new letter "
       "of its own on the board the words before it left"},

      {"the cells known", kTwoPlaces, "БАЛДА", {"АК", "БАК"}, "", {9, 6}},
      {"one cell known, the other searched", kTwoPlaces, "БАЛДА", {"АК", "БАК"}, "",
       {kUnknownCell, 6}},
      {"a known cell the word does not run through", kTwoPlaces, "БАЛДА", {"АК", "БАК"},
       "the word БАК cannot have put its letter at row 2, column 5", {6, 9}},
      {"a known cell of the start word", kTwoPlaces, "БАЛДА", {"АК", "БАК"},
       "the word АК cannot have put its letter at row 3, column 2", {11, 6}},
  };
  for (const Case& c : cases) {
    const std::string board = Cells(c.board, kBoardCellRules);
    // An empty start is passed on as it is, to mean the middle row. The text "....." is read into
    // five blanks instead, which is a start word given but without a letter, and has a fault of
    // its own.
    const std::string start = c.start.empty() ? "" : Cells(c.start, kStartCellRules);
    EXPECT_EQ(WhyUnreachable(board, start, Words(c.played), c.letter_cells), c.fault) << c.name;
  }
}

// The middle row stands for a start word not given; one given stays.
TEST(ReachablePositionTest, WithoutAStartWordTheMiddleRowIsIt) {
  const std::string board = Cells("...../...../ДОМА./...../.....", kBoardCellRules);
  // The blank after ДОМА belongs to the result: a start word is the five cells of the row, not
  // just its letters.
  EXPECT_EQ(StartWordOrMiddleRow(board, ""), Utf8ToCp1251("ДОМА "));
  EXPECT_EQ(StartWordOrMiddleRow(board, Utf8ToCp1251("ДОМ  ")), Utf8ToCp1251("ДОМ  "));
  // Taken as the start word, ДОМА. leaves the word no letter to add.
  EXPECT_EQ(WhyUnreachable(board, "", Words({"ДОМА"})),
            "0 letters stand beyond the start word but 1 word was played, and each word adds one "
            "letter");
}

// A snake from the middle row's last letter, each word the one before it
// and one letter more: every word can be traced through several of the
// letters, and only the snake's own order reaches the board.
TEST(ReachablePositionTest, FindsTheOneOrderAmongMany) {
  const std::string board = Cells("ЛКИЗЖ/МНО.Е/АБВГД/...../.....", kBoardCellRules);
  const std::string snake = Utf8ToCp1251("ДЕЖЗИКЛМНО");
  std::vector<std::string> words;
  // Д already stands in the middle row, so the lengths 2 to 10 make nine words for the nine
  // letters outside that row.
  for (std::size_t length = 2; length <= snake.size(); ++length) {
    words.push_back(snake.substr(0, length));
  }
  EXPECT_EQ(WhyUnreachable(board, "", words), "");

  // The longest word now comes first and would need all nine new letters at once, while a move
  // adds one.
  const std::vector<std::string> reversed(words.rbegin(), words.rend());
  EXPECT_EQ(WhyUnreachable(board, "", reversed),
            "no order of play reaches the board: word 1, ДЕЖЗИКЛМНО, cannot be traced through a "
            "new letter of its own on the board the words before it left");
}

// Games played at random on a board of two letters, where most words lie in
// many places and fit many orders: every one of them is reached.
TEST(ReachablePositionTest, EveryGamePlayedIsReached) {
  std::mt19937 random(7);
  const std::string letters = Utf8ToCp1251("АБ");
  // A plain remainder of the generator's output gives the same games with every standard library,
  // which a distribution would not promise. n must not be 0, so lists are tested for being empty
  // before a pick.
  const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const auto neighbours = [](int cell) {
    std::vector<int> out;
    if (cell >= 5) out.push_back(cell - 5);
    if (cell < 20) out.push_back(cell + 5);
    // The column tests stop a step from running over the edge into another row: cell 9 ends row 2,
    // and cell 10 is not beside it.
    if (cell % 5 > 0) out.push_back(cell - 1);
    if (cell % 5 < 4) out.push_back(cell + 1);
    return out;
  };
  for (int game = 0; game < 300; ++game) {
    std::string cells(25, ' ');
    for (int c = 10; c < 15; ++c) cells[c] = letters[pick(2)];
    const std::string start = cells.substr(10, 5);
    std::vector<std::string> words;
    // Twenty moves fill the 25 cells, five being taken by the start word.
    for (int move = 0; move < 20; ++move) {
      std::vector<int> free;
      for (int cell = 0; cell < 25; ++cell) {
        bool near = false;
        for (int n : neighbours(cell)) near = near || cells[n] != ' ';
        // A new letter must touch a filled cell, which keeps all letters joined to the start word.
        if (cells[cell] == ' ' && near) free.push_back(cell);
      }
      if (free.empty()) break;
      const int at = free[pick(free.size())];
      cells[at] = letters[pick(2)];
      // A walk from the new letter, grown at either end, of 2 to 10 cells.
      std::string word;
      for (int tries = 0; tries < 50 && word.empty(); ++tries) {
        std::vector<int> path = {at};
        const std::size_t length = 2 + pick(9);
        while (path.size() < length) {
          // Growing at a random end lets the new letter fall anywhere in the word, not just first
          // or last.
          const bool at_end = pick(2) == 0;
          std::vector<int> next;
          for (int n : neighbours(at_end ? path.back() : path.front())) {
            if (cells[n] != ' ' && std::find(path.begin(), path.end(), n) == path.end()) {
              next.push_back(n);
            }
          }
          // The walk stops when the chosen end is stuck, even if the other could go on; the
          // shorter path can still make a word.
          if (next.empty()) break;
          const int cell = next[pick(next.size())];
          // Both branches must have the same type: push_back returns nothing, so the iterator from
          // insert is cast away.
          at_end ? path.push_back(cell) : static_cast<void>(path.insert(path.begin(), cell));
        }
        std::string traced;
        for (int cell : path) traced += cells[cell];
        // The start word and a word already played are refused by WhyUnreachable, so such a walk
        // is thrown away and another tried.
        if (path.size() >= 2 && traced != start &&
            std::find(words.begin(), words.end(), traced) == words.end()) {
          word = traced;
        }
      }
      if (word.empty()) {
        // Without a word the letter must go again, or the board would hold one letter more than
        // there are words.
        cells[at] = ' ';
        break;
      }
      words.push_back(word);
    }
    // No letter cells are passed, so the search has to find a place for each word's letter by
    // itself.
    EXPECT_EQ(WhyUnreachable(cells, start, words), "") << "game " << game;
  }
}

}  // namespace
}  // namespace vorta
