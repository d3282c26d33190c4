/*
 * Compares searches that must agree, on random boards and dictionaries drawn from fixed seeds. One
 * test runs whole passes with the indexed and the line-by-line scan side by side; another runs the
 * indexed scan on reused and on emptied lists; a third feeds both scans patterns written straight
 * into the lists. In the pass tests the two game states share a board and a random seed and visit
 * the cells in the same order, because choices and hints build up from cell to cell. Two smaller
 * tests look at the index itself and at its memory use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/fake_system.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/scan_index.h"
#include "search/dictionary/search_pass.h"
#include "search/moves/move_index.h"
#include "search/reference/literal_scan.h"
#include "state/game_state.h"
#include "test_support.h"

namespace vorta {
namespace {

using testing::ScopedWorkDir;
using testing::WriteFile;

// Few letters, so that patterns fit many lines.
constexpr char kLetters[] = {'\xC0', '\xC1', '\xC2', '\xCE', '\xD2'};

// The upper bound 4 is the last index of the five letters above and has to change along with that
// array.
char RandomLetter(std::mt19937& rng) {
  return kLetters[std::uniform_int_distribution<int>(0, 4)(rng)];
}

// Mostly words of two to five letters over the few letters, duplicates
// among them, with odd lines (blanks, 'e', '-', small letters, other
// lengths) and every kind of line end; now and then an end mark.
std::string RandomDictionary(std::mt19937& rng) {
  std::uniform_int_distribution<int> percent(0, 99);
  const int lines = std::uniform_int_distribution<int>(100, 3500)(rng);
  std::vector<std::string> words;
  std::string bytes;
  for (int i = 0; i < lines; ++i) {
    std::string line;
    const int kind = percent(rng);
    // About one line in ten repeats an earlier one. While there is nothing to repeat, such a draw
    // falls through to a fresh word of two to five letters.
    if (kind < 10 && !words.empty()) {
      line = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    } else {
      // Draws 10 to 89 give lengths two to five, draws 90 to 99 give zero to eight, so empty lines
      // and lines too long for a search occur as well.
      const int length = kind < 90 ? std::uniform_int_distribution<int>(2, 5)(rng)
                                   : std::uniform_int_distribution<int>(0, 8)(rng);
      for (int j = 0; j < length; ++j) {
        const int odd = percent(rng);
        // Out of 100 draws, two give a blank, two an 'e', two a '-', one the small letter and the
        // remaining 93 one of the few letters.
        line += odd < 2   ? ' '
                : odd < 4 ? 'e'
                : odd < 6 ? '-'
                : odd < 7 ? '\xE0'  // a small letter
                          : RandomLetter(rng);
      }
      words.push_back(line);
    }
    const int end = percent(rng);
    bytes += line + (end < 70 ? "\r\n" : end < 85 ? "\n" : "\r");
  }
  // The mark goes in at nine tenths of the bytes, wherever that falls: it can split a word or a
  // line end, and lines remain behind it.
  if (percent(rng) < 10) bytes.insert(bytes.size() * 9 / 10, "\x1A");
  return bytes;
}

void RandomBoard(GameState& s, std::mt19937& rng) {
  // The range keeps clear of both extremes, since a candidate cell needs to be empty and to have a
  // letter beside it.
  const double fill = std::uniform_real_distribution<double>(0.2, 0.95)(rng);
  std::bernoulli_distribution occupied(fill);
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const bool inner = BoardGrid::IsInner(r, c);
      s.Board(r, c) = !inner ? 'e' : occupied(rng) ? RandomLetter(rng) : ' ';
    }
  }
}

// Keeps the recorded order, so comparing two results also checks the order of the matches, not
// just which ones there are.
std::vector<std::pair<std::string, std::string>> Found(const GameState& s) {
  std::vector<std::pair<std::string, std::string>> found;
  for (int i = 1; i <= s.FoundCount; ++i) found.emplace_back(s.FoundWords[i], s.FoundPlaces[i]);
  return found;
}

// Whole search passes on random boards give the same matches, choices and
// hints with either scan, also after the file is replaced.
TEST(ScanEquivalenceTest, IndexedScanEqualsLineByLineScanOnRandomBoards) {
  ScopedWorkDir dir;
  std::mt19937 rng(20240611);
  int cells = 0;
  int matches = 0;
  for (int dictionary = 0; dictionary < 4; ++dictionary) {
    WriteFile("VORTAD.TXT", RandomDictionary(rng));
    for (int board = 0; board < 12; ++board) {
      // These states live through all four lengths, so each later pass starts from lists the
      // longer words have already filled.
      GameState indexed;
      GameState literal;
      RandomBoard(indexed, rng);
      literal.Board = indexed.Board;
      indexed.DictFile.Assign("VORTAD.TXT");
      literal.DictFile.Assign("VORTAD.TXT");
      for (int length = 5; length >= 2; --length) {
        // Both systems get the same seed, so the choices can differ only if the scans lead to
        // different matches or a different number of draws.
        FakeSystem system_a(board);
        FakeSystem system_b(board);
        StartSearchPass(indexed);
        StartSearchPass(literal);
        for (int r = 2; r <= 6; ++r) {
          for (int c = 2; c <= 6; ++c) {
            // Asking one board is enough: the other is a copy.
            if (!IsCandidateCell(indexed.Board, r, c)) continue;
            SearchCell(indexed, system_a, r, c, length, ScanDictionary);
            SearchCell(literal, system_b, r, c, length, ScanDictionaryByLines);
            // Stops at the first difference, because a wrong match would carry on into the choice
            // and the hints of the cells after it.
            ASSERT_EQ(Found(indexed), Found(literal))
                << "dictionary " << dictionary << " board " << board << " length " << length
                << " cell " << r << c;
            // Equal matches could still hide a scan that read too far; the last line examined
            // shows that both stopped at the same place.
            ASSERT_EQ(indexed.LineText, literal.LineText);
            ++cells;
            matches += indexed.FoundCount;
          }
        }
        // Compared once per pass, since the choice and the hints are the outcome of all its cells
        // together.
        EXPECT_EQ(indexed.ChosenWord, literal.ChosenWord);
        EXPECT_EQ(indexed.ChosenPlace, literal.ChosenPlace);
        EXPECT_EQ(indexed.ChosenCount, literal.ChosenCount);
        EXPECT_EQ(indexed.HintEnd, literal.HintEnd);
      }
    }
  }
  // Without these floors the test would also pass if the random data gave hardly any cells or
  // matches to compare.
  EXPECT_GT(cells, 500);
  EXPECT_GT(matches, 1000) << "the random dictionaries should fit many patterns";
}

// The patterns a scan is given, which end at PatternCount; whatever lies behind them in the lists
// is left out.
std::vector<std::pair<std::string, std::string>> Live(const GameState& s) {
  std::vector<std::pair<std::string, std::string>> live;
  for (int k = 1; k <= s.PatternCount; ++k) live.emplace_back(s.SearchListA[k], s.SearchListB[k]);
  return live;
}

// A pattern that fits lines of the length, with a path of as many cells.
std::string StalePattern(int length, std::mt19937& rng) {
  std::string pattern;
  for (int j = 0; j < length; ++j) pattern += RandomLetter(rng);
  // Overwriting one letter after the word is complete leaves exactly one '-', as RandomLetter
  // never gives one.
  pattern[std::uniform_int_distribution<int>(0, length - 1)(rng)] = '-';
  return pattern;
}

// A cell's search starts from the lists as the cells before it left them,
// with stale entries high up now and then: it must give what it gives on
// emptied lists.
TEST(ScanEquivalenceTest, ACellsSearchDoesNotDependOnWhatTheListsHeld) {
  ScopedWorkDir dir;
  std::mt19937 rng(1913);
  WriteFile("VORTAD.TXT", RandomDictionary(rng));
  int cells = 0;
  for (int board = 0; board < 20; ++board) {
    GameState reused;
    GameState emptied;
    RandomBoard(reused, rng);
    emptied.Board = reused.Board;
    reused.DictFile.Assign("VORTAD.TXT");
    emptied.DictFile.Assign("VORTAD.TXT");
    for (int length = 5; length >= 2; --length) {
      FakeSystem system_a(board);
      FakeSystem system_b(board);
      StartSearchPass(reused);
      StartSearchPass(emptied);
      for (int r = 2; r <= 6; ++r) {
        for (int c = 2; c <= 6; ++c) {
          if (!IsCandidateCell(reused.Board, r, c)) continue;
          // Only the reused state gets these entries. They are shaped like real patterns over the
          // dictionary's own letters, so one that slipped into the scan would be likely to add
          // matches and show up in the comparison.
          if (std::bernoulli_distribution(0.3)(rng)) {
            for (int stale = 0; stale < 20; ++stale) {
              const auto k = std::uniform_int_distribution<std::size_t>(1, 300)(rng);
              reused.SearchListA[k] = StalePattern(length, rng);
              reused.SearchListB[k] = std::string(2 * length, '2');
            }
          }
          // Only the two search lists are emptied. The choice and the hints have to carry over
          // between cells here just as they do in the reused state.
          emptied.SearchListA.ClearAll();
          emptied.SearchListB.ClearAll();
          SearchCell(reused, system_a, r, c, length, ScanDictionary);
          SearchCell(emptied, system_b, r, c, length, ScanDictionary);
          SCOPED_TRACE(::testing::Message()
                       << "board " << board << " length " << length << " cell " << r << c);
          // Checked in the order the search works, paths, then patterns, then matches, so the
          // first failure points to the stage that went wrong.
          ASSERT_EQ(reused.PathCount, emptied.PathCount);
          ASSERT_EQ(Live(reused), Live(emptied));
          ASSERT_EQ(Found(reused), Found(emptied));
          ++cells;
        }
      }
      EXPECT_EQ(reused.ChosenWord, emptied.ChosenWord);
      EXPECT_EQ(reused.ChosenPlace, emptied.ChosenPlace);
      EXPECT_EQ(reused.ChosenCount, emptied.ChosenCount);
      // Has to be fatal, because the loop below reads both hint lists up to this one end.
      ASSERT_EQ(reused.HintEnd, emptied.HintEnd);
      for (int i = 1; i <= reused.HintEnd; ++i) {
        EXPECT_EQ(reused.HintWords[i], emptied.HintWords[i]);
      }
    }
  }
  EXPECT_GT(cells, 500);
}

// Patterns the board side never makes (no '-', several, other lengths)
// still fit the same lines with either scan.
TEST(ScanEquivalenceTest, OddPatternsFitTheSameLines) {
  ScopedWorkDir dir;
  std::mt19937 rng(7);
  WriteFile("VORTAD.TXT", RandomDictionary(rng));
  for (int trial = 0; trial < 200; ++trial) {
    // Lengths 1 and 6 lie outside the two to five letters that the passes above search for.
    const int length = std::uniform_int_distribution<int>(1, 6)(rng);
    GameState indexed;
    indexed.DictFile.Assign("VORTAD.TXT");
    const int patterns = std::uniform_int_distribution<int>(0, 12)(rng);
    for (int k = 1; k <= patterns; ++k) {
      int size = length + std::uniform_int_distribution<int>(-1, 1)(rng);
      // Four patterns in five get the right size back. The rest keep the drawn offset, which is
      // zero a third of the time, so about 13 in 100 are one off; at length 1 that can be an empty
      // pattern.
      if (std::bernoulli_distribution(0.8)(rng)) size = length;
      std::string pattern;
      for (int j = 0; j < size; ++j) {
        pattern += std::bernoulli_distribution(0.4)(rng) ? '-' : RandomLetter(rng);
      }
      indexed.SearchListA[k] = pattern;
      indexed.SearchListB[k] = "path" + std::to_string(k);
    }
    indexed.PatternCount = patterns;
    // Copied before either scan runs, so both start from the same patterns and from a dictionary
    // not yet opened.
    GameState literal = indexed;
    ScanDictionary(indexed, length);
    ScanDictionaryByLines(literal, length);
    ASSERT_EQ(Found(indexed), Found(literal)) << "trial " << trial;
  }
}

TEST(ScanIndexTest, MemoryOfTheIndexIsReported) {
  const auto text = DictionaryText::Parse("\xCA\xCE\xD2\r\n\xC4\xC0\r\n");
  const std::size_t bytes = ScanIndexMemoryBytes(text);
  EXPECT_GT(bytes, 0u);
  EXPECT_EQ(LengthIndexFor(text, 3).Lines(), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(LengthIndexFor(text, 2).LookUp("\xC4-").size(), 1u);
  // The letter stands first in the two-letter word, so looking it up in second place finds
  // nothing.
  EXPECT_EQ(LengthIndexFor(text, 2).LookUp("-\xC4").size(), 0u);
}

TEST(ScanIndexTest, ShippedDictionaryWithItsIndexFitsInEightMegabytes) {
  const std::string shipped = VORTA_SOURCE_DIR "/data/VORTAD.TXT";
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped dictionary yet";
  TextFile file;
  file.Assign(shipped);
  file.Reset();
  // The sum covers the text, the scan index and the move index, all built from the same shared
  // text; the bound of 8 << 20 is 8388608 bytes.
  const std::size_t bytes = file.Text()->MemoryBytes() + ScanIndexMemoryBytes(file.SharedText()) +
                            MoveIndexFor(file.SharedText()).MemoryBytes();
  EXPECT_LE(bytes, std::size_t{8} << 20);
  // 2241 is the line limit for five letters, so the dictionary has to be longer than the part such
  // a scan reads.
  EXPECT_GT(file.Text()->LineCount(), 2241u);
}

}  // namespace
}  // namespace vorta
