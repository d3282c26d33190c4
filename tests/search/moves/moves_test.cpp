#include "search/moves/moves.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "search/reference/reference_moves.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

std::string Cp(std::string_view text) { return std::string(text); }

BoardGrid BoardOf(const std::vector<std::string>& rows) {
  BoardGrid board;
  board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) board.SetRow(r, "e" + rows[r - 2] + "e");
  board.SetRow(7, "eeeeeee");
  return board;
}

std::shared_ptr<const DictionaryText> TextOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return DictionaryText::Parse(bytes);
}

// "WORD RC L PATH" for each move, in the order given.
std::vector<std::string> Listed(const std::vector<Move>& moves) {
  std::vector<std::string> out;
  for (const Move& m : moves) {
    out.push_back(m.word + " " + std::to_string(m.row) + std::to_string(m.col) + " " + m.letter +
                  " " + m.path);
  }
  return out;
}

// The path spells the word on the board with the move's letter in its
// cell, by orthogonal steps, no cell twice, through the new cell.
bool PathTraces(const BoardGrid& board, const Move& move) {
  if (move.path.size() != 2 * move.word.size()) return false;
  bool through_new = false;
  for (std::size_t i = 0; i < move.word.size(); ++i) {
    const int r = move.path[2 * i] - '0';
    const int c = move.path[2 * i + 1] - '0';
    if (!BoardGrid::IsInner(r, c)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (move.path.compare(2 * j, 2, move.path, 2 * i, 2) == 0) return false;
    }
    if (i > 0 &&
        std::abs(r - (move.path[2 * i - 2] - '0')) + std::abs(c - (move.path[2 * i - 1] - '0')) !=
            1) {
      return false;
    }
    const bool here = r == move.row && c == move.col;
    through_new |= here;
    if (move.word[i] != (here ? move.letter : board(r, c))) return false;
  }
  return through_new && board(move.row, move.col) == kEmpty;
}

TEST(MovesTest, ListsEachWordCellAndLetterOnceWithItsLeastPath) {
  // КОТ and ТО are played; lines that are no capital words and a repeated
  // line count for nothing. ОКО needs its second О new; ТОК takes either
  // letter in the same cell.
  const auto text = TextOf({Cp("КОТ"_cp), Cp("ТОК"_cp), Cp("КОТЫ"_cp), Cp("ОКО"_cp), Cp("ОКОТ"_cp),
                            Cp("кот"_cp), Cp("К-Т"_cp), Cp("КОТ"_cp), Cp("ТО"_cp), Cp("ТОК"_cp)});
  const BoardGrid board = BoardOf({"     ", "     ", Cp("КОТ  "_cp), "     ", "     "});
  const std::vector<Move> moves =
      GenerateMoves(MoveIndexFor(text), board, {Cp("ТО"_cp), Cp("КОТ"_cp)});
  const std::vector<std::string> expected = {
      Cp("КОТЫ 34 Ы 42434434"_cp), Cp("КОТЫ 45 Ы 42434445"_cp), Cp("КОТЫ 54 Ы 42434454"_cp),
      Cp("ОКОТ 32 О 32424344"_cp), Cp("ОКОТ 52 О 52424344"_cp), Cp("ОКО 32 О 324243"_cp),
      Cp("ОКО 52 О 434252"_cp),    Cp("ТОК 33 К 444333"_cp),    Cp("ТОК 33 Т 334342"_cp),
      Cp("ТОК 53 К 444353"_cp),    Cp("ТОК 53 Т 534342"_cp),
  };
  EXPECT_EQ(Listed(moves), expected);
  EXPECT_EQ(ReferenceMoves(*text, board, {Cp("ТО"_cp), Cp("КОТ"_cp)}), moves);
}

TEST(MovesTest, WordsLongerThanAPlayerCanTraceAreLeftOut) {
  // A snake of ten letters over empty rows: the eleven-letter word would
  // end below its start; the ten-letter ones fit.
  const BoardGrid board = BoardOf({Cp("АБВГД"_cp), Cp("ЕЖЗИК"_cp), "     ", "     ", "     "});
  const auto text = TextOf({Cp("БВГДКИЗЖЕЛ"_cp), Cp("АБВГДКИЗЖЕЛ"_cp), Cp("АБВГДКИЗЖЕ"_cp)});
  const std::vector<Move> moves = GenerateMoves(MoveIndexFor(text), board, {});
  const std::vector<std::string> expected = {Cp("АБВГДКИЗЖЕ 43 Е 22232425263635343343"_cp),
                                             Cp("БВГДКИЗЖЕЛ 42 Л 23242526363534333242"_cp)};
  EXPECT_EQ(Listed(moves), expected);
  EXPECT_EQ(ReferenceMoves(*text, board, {}), moves);
}

// Few letters, so that words meet the same letter in several cells and
// paths cross; lengths beyond what a player can trace; odd lines.
std::vector<std::string> RandomWords(std::mt19937& rng) {
  const std::string letters = Cp("АБКОТЫ"_cp);
  std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
  std::vector<std::string> lines;
  const int count = std::uniform_int_distribution<int>(50, 400)(rng);
  for (int i = 0; i < count; ++i) {
    const int length = std::uniform_int_distribution<int>(1, 12)(rng);
    std::string word;
    for (int j = 0; j < length; ++j) word += letters[letter(rng)];
    if (std::uniform_int_distribution<int>(0, 30)(rng) == 0) word[0] = '-';
    lines.push_back(word);
  }
  return lines;
}

// Bytes that are no letter of a word: small letters (0xE0..0xFF, past the
// 32 capitals of an index by byte - 0xC0), Ё and ё, Latin, controls, the
// upper half's other bytes.
const std::string kForeignBytes = Cp("атоыяЁё"_cp) + "AZ-\x01\x7F\x80\xA0\xBF";

BoardGrid RandomBoard(std::mt19937& rng, int empty_cells, const std::string& foreign = "") {
  const std::string letters = Cp("АБКОТЫ"_cp);
  std::vector<std::string> rows(5, std::string(5, ' '));
  std::vector<int> cells(25);
  for (int i = 0; i < 25; ++i) cells[i] = i;
  std::shuffle(cells.begin(), cells.end(), rng);
  for (int i = empty_cells; i < 25; ++i) {
    const int pick = std::uniform_int_distribution<int>(0, 40)(rng);
    // Now and then a byte no word holds, as a '-' typed into the start word.
    rows[cells[i] / 5][cells[i] % 5] =
        pick == 0 ? '-' : letters[static_cast<std::size_t>(pick) % letters.size()];
    if (!foreign.empty() && pick % 4 == 1) {
      rows[cells[i] / 5][cells[i] % 5] =
          foreign[std::uniform_int_distribution<std::size_t>(0, foreign.size() - 1)(rng)];
    }
  }
  return BoardOf(rows);
}

TEST(MovesTest, AgreesWithThePlainSearchOnRandomPositions) {
  std::mt19937 rng(1251);
  int with_moves = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::vector<std::string> lines = RandomWords(rng);
    const auto text = TextOf(lines);
    // From crowded to sparse, with full and nearly full boards among them.
    const int empty_cells = trial % 10 == 0  ? 0
                            : trial % 10 < 4 ? trial % 10
                                             : std::uniform_int_distribution<int>(4, 22)(rng);
    const BoardGrid board = RandomBoard(rng, empty_cells);
    std::vector<std::string> played;
    for (int i = 0; i < 6; ++i) {
      played.push_back(lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(rng)]);
    }
    const std::vector<Move> moves = GenerateMoves(MoveIndexFor(text), board, played);
    ASSERT_EQ(moves, ReferenceMoves(*text, board, played)) << "trial " << trial;
    for (const Move& move : moves) ASSERT_TRUE(PathTraces(board, move)) << "trial " << trial;
    if (empty_cells == 0) {
      EXPECT_TRUE(moves.empty());
    }
    with_moves += !moves.empty();
  }
  EXPECT_GT(with_moves, 200);  // the comparison is not of empty lists
}

// A small letter is no capital: 'к' next to ОТ does not spell КОТЫ, and
// no word runs through its cell.
TEST(MovesTest, BytesOutsideTheCapitalsAreNoLetters) {
  const auto text = TextOf({Cp("КОТЫ"_cp), Cp("ОТ"_cp), Cp("ТОК"_cp)});
  const BoardGrid board = BoardOf({"     ", "     ", Cp("кОТ  "_cp), "     ", "     "});
  const std::vector<Move> moves = GenerateMoves(MoveIndexFor(text), board, {});
  const std::vector<std::string> expected = {
      Cp("ТОК 33 К 444333"_cp), Cp("ТОК 53 К 444353"_cp), Cp("ОТ 33 Т 4333"_cp),
      Cp("ОТ 34 О 3444"_cp),    Cp("ОТ 45 О 4544"_cp),    Cp("ОТ 53 Т 4353"_cp),
      Cp("ОТ 54 О 5444"_cp),
  };
  EXPECT_EQ(Listed(moves), expected);
  EXPECT_EQ(ReferenceMoves(*text, board, {}), moves);
}

// As above, with small letters, Ё and other bytes on the board and in the
// list's lines.
TEST(MovesTest, AgreesWithThePlainSearchWhereBoardAndListHoldOtherBytes) {
  std::mt19937 rng(866);
  int with_moves = 0;
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<std::string> lines = RandomWords(rng);
    for (std::string& line : lines) {
      if (std::uniform_int_distribution<int>(0, 5)(rng) != 0) continue;
      line[std::uniform_int_distribution<std::size_t>(0, line.size() - 1)(rng)] =
          kForeignBytes[std::uniform_int_distribution<std::size_t>(0, kForeignBytes.size() - 1)(
              rng)];
    }
    const auto text = TextOf(lines);
    const BoardGrid board =
        RandomBoard(rng, std::uniform_int_distribution<int>(2, 20)(rng), kForeignBytes);
    const std::vector<Move> moves = GenerateMoves(MoveIndexFor(text), board, {});
    ASSERT_EQ(moves, ReferenceMoves(*text, board, {})) << "trial " << trial;
    for (const Move& move : moves) {
      ASSERT_TRUE(PathTraces(board, move)) << "trial " << trial;
      for (const char c : move.word) ASSERT_GE(LetterIndex(c), 0) << "trial " << trial;
    }
    with_moves += !moves.empty();
  }
  EXPECT_GT(with_moves, 100);
}

// Crowded boards on the shipped list: up to hundreds of moves of up to
// eight letters, many words met along several paths and through several
// cells.
TEST(MovesTest, AgreesWithThePlainSearchOnCrowdedBoardsOfTheShippedList) {
  const std::string shipped = VORTA_SOURCE_DIR "/data/VORTAD.TXT";
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped dictionary yet";
  TextFile file;
  file.Assign(shipped);
  file.Reset();
  const std::shared_ptr<const DictionaryText> text = file.SharedText();
  std::vector<BoardGrid> boards = {
      BoardOf({Cp("КОТРА"_cp), Cp("СТ НО"_cp), Cp("БАЛДА"_cp), Cp("Р КИТ"_cp), Cp("ОНА Е"_cp)}),
      BoardOf({Cp("ПОРТА"_cp), Cp("А ЕКС"_cp), Cp("КОРОТ"_cp), Cp("ТИ АН"_cp), Cp("ОСЕ Р"_cp)}),
  };
  // The commonest letters, so that words run everywhere; two to six empty
  // cells.
  const std::string common = Cp("ОЕАИНТСРВЛКМДПУ"_cp);
  std::mt19937 rng(2024);
  for (int i = 0; i < 4; ++i) {
    std::vector<std::string> rows(5, std::string(5, ' '));
    for (std::string& row : rows) {
      for (char& cell : row) {
        cell = common[std::uniform_int_distribution<std::size_t>(0, common.size() - 1)(rng)];
      }
    }
    for (int empty = std::uniform_int_distribution<int>(2, 6)(rng); empty > 0; --empty) {
      rows[std::uniform_int_distribution<std::size_t>(0, 4)(rng)]
          [std::uniform_int_distribution<std::size_t>(0, 4)(rng)] = ' ';
    }
    boards.push_back(BoardOf(rows));
  }
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const std::vector<std::string> played = {Cp("КОТ"_cp), Cp("ТОРТ"_cp), Cp("СОН"_cp)};
    const std::vector<Move> moves = GenerateMoves(MoveIndexFor(text), boards[i], played);
    EXPECT_EQ(moves, ReferenceMoves(*text, boards[i], played)) << "board " << i;
    EXPECT_GT(moves.size(), 20u) << "board " << i;
  }
}

// Each word once, whatever the order and repeats of the lines; a node for
// each distinct prefix, the empty one included.
TEST(MoveIndexTest, HoldsEachWordOnceWithANodePerPrefix) {
  const auto text = TextOf({Cp("ТОК"_cp), Cp("КОТЫ"_cp), Cp("КОТ"_cp), Cp("кот"_cp), Cp("КОТ"_cp),
                            Cp("ТО"_cp), Cp("К"_cp), Cp("АБВГДЕЖЗИКЛ"_cp)});
  const MoveIndex& index = MoveIndexFor(text);
  EXPECT_EQ(index.WordCount(), 4u);
  EXPECT_EQ(index.NodeCount(), 8u);  // root, К КО КОТ КОТЫ, Т ТО ТОК
  std::uint32_t node = MoveIndex::kRoot;
  for (const char c : Cp("КОТ"_cp)) node = index.Child(node, LetterIndex(c));
  ASSERT_NE(node, MoveIndex::kNone);
  EXPECT_TRUE(index.EndsWord(node));
  EXPECT_EQ(index.Letters(node), std::uint32_t{1} << LetterIndex(Cp("Ы"_cp)[0]));
  EXPECT_FALSE(index.EndsWord(index.Child(MoveIndex::kRoot, LetterIndex(Cp("К"_cp)[0]))));
  EXPECT_EQ(index.Child(MoveIndex::kRoot, LetterIndex(Cp("А"_cp)[0])), MoveIndex::kNone);
}

TEST(MoveIndexTest, CountsTheLettersOfASet) {
  for (const std::uint32_t bits :
       {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0x7FFFFFFEu, 0x12345678u, 0xF0F0F0F0u, 0x00010001u}) {
    EXPECT_EQ(LetterCount(bits), std::popcount(bits)) << std::hex << bits;
  }
}

}  // namespace
}  // namespace vorta
