// Any bytes as the dictionary file. The in-memory parse, the text-file reader
// and both dictionary scans (indexed and line by line) must see the same
// lines, keep to the scans' line limits and record exactly the same matches
// as a plain reading of the file, lines of capitals only; the check start-up
// makes of a list must count its words and the lines it passes over alike.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "dictionary/word_list_check.h"
#include "fuzz_work_dir.h"
#include "platform/headless/fake_system.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/patterns.h"
#include "search/dictionary/search_pass.h"
#include "search/reference/literal_scan.h"
#include "search/reference/plain_paths.h"
#include "state/game_state.h"
#include "test_support.h"

namespace {

using vorta::GameState;

void Require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_dictionary: %s\n", what.c_str());
  vorta::fuzzing::RemoveWorkDir();
  std::abort();
}

// The reader's rules, written out plainly: CR LF, LF and CR end a line, 1A
// ends the file, and a line end at the very end starts no new line.
std::vector<std::string> ReferenceLines(std::string_view bytes) {
  const std::size_t end_mark = bytes.find('\x1A');
  if (end_mark != std::string_view::npos) bytes = bytes.substr(0, end_mark);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::size_t LineLimit(int length) {
  switch (length) {
    case 5: return 2241;
    case 4: return 1001;
    case 2: return 121;
    default: return SIZE_MAX;
  }
}

// Only a line of capitals can be a word on the board.
bool AllCapitals(const std::string& line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0xC0 || byte > 0xDF) return false;
  }
  return true;
}

bool Fits(const std::string& pattern, const std::string& line) {
  if (pattern.size() != line.size()) return false;
  for (std::size_t j = 0; j < line.size(); ++j) {
    if (pattern[j] != '-' && pattern[j] != line[j]) return false;
  }
  return true;
}

struct Patterns {
  std::vector<std::string> text;
  std::vector<std::string> path;
};

// Patterns made from the file's own lines, so that some of them fit: one
// letter replaced by '-', two replaced, none replaced, all replaced.
Patterns PatternsFromLines(const std::vector<std::string>& lines, int length, std::uint32_t pick) {
  Patterns out;
  const auto add = [&](std::string p) {
    out.path.push_back("p" + std::to_string(out.text.size()));
    out.text.push_back(std::move(p));
  };
  std::vector<const std::string*> fitting;
  for (const auto& l : lines) {
    if (l.size() == static_cast<std::size_t>(length)) fitting.push_back(&l);
  }
  for (std::size_t k = 0; k < 8 && !fitting.empty(); ++k) {
    std::string p = *fitting[(pick + 7919 * k) % fitting.size()];
    p[(pick + k) % p.size()] = '-';
    if (k % 4 == 3 && p.size() > 1) p[(pick + k + 1) % p.size()] = '-';
    if (k == 5) p = *fitting[k % fitting.size()];
    add(p);
  }
  add(std::string(static_cast<std::size_t>(length), '-'));
  add(std::string(static_cast<std::size_t>(length) + 1, '-'));  // of another length
  return out;
}

// A board whose rows come from the first lines: capitals stay, anything else
// is an empty cell; row 4 always holds a word so that there are candidates.
vorta::BoardGrid BoardFromLines(const std::vector<std::string>& lines) {
  vorta::BoardGrid b;
  b.SetRow(1, "eeeeeee");
  b.SetRow(7, "eeeeeee");
  for (int r = 2; r <= 6; ++r) {
    std::string row = "e";
    const std::string* l = static_cast<std::size_t>(r - 2) < lines.size() ? &lines[r - 2] : nullptr;
    for (std::size_t c = 0; c < 5; ++c) {
      const auto byte = l && c < l->size() ? static_cast<unsigned char>((*l)[c]) : 0;
      row += byte >= 0xC0 && byte <= 0xDF ? static_cast<char>(byte) : ' ';
    }
    b.SetRow(r, row + "e");
  }
  b.SetRow(4,
           "e\xC2\xCE\xCB\xCD\xC0"
           "e");  // ВОЛНА
  return b;
}

void CompareScans(const GameState& base, const std::vector<std::string>& lines, int length,
                  const Patterns& patterns) {
  GameState indexed = base;
  GameState literal = base;
  for (GameState* s : {&indexed, &literal}) {
    s->SearchListA.ClearAll();
    s->SearchListB.ClearAll();
    for (std::size_t k = 0; k < patterns.text.size(); ++k) {
      s->SearchListA[k + 1] = patterns.text[k];
      s->SearchListB[k + 1] = patterns.path[k];
    }
    s->PatternCount = static_cast<int>(patterns.text.size());
    s->FoundCount = -1;
  }
  vorta::ScanDictionary(indexed, length);
  vorta::ScanDictionaryByLines(literal, length);

  // What a plain reading finds, within the length's line limit.
  std::vector<std::pair<std::string, std::string>> expected;
  const std::size_t examined = std::min(LineLimit(length), lines.size());
  for (std::size_t i = 0; i < examined; ++i) {
    if (lines[i].size() != static_cast<std::size_t>(length) || !AllCapitals(lines[i])) continue;
    for (std::size_t k = 0; k < patterns.text.size(); ++k) {
      if (Fits(patterns.text[k], lines[i])) expected.emplace_back(lines[i], patterns.path[k]);
    }
  }
  const std::string where = "length " + std::to_string(length);
  for (const GameState* s : {&indexed, &literal}) {
    const std::string scan = s == &indexed ? "indexed scan, " : "line scan, ";
    Require(s->FoundCount == static_cast<int>(expected.size()),
            scan + where + ": " + std::to_string(s->FoundCount) + " matches, expected " +
                std::to_string(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      Require(
          s->FoundWords[i + 1] == expected[i].first && s->FoundPlaces[i + 1] == expected[i].second,
          scan + where + ": match " + std::to_string(i + 1) + " differs");
    }
    if (examined > 0) {
      Require(s->LineText == lines[examined - 1], scan + where + ": last line read");
    }
  }
  // The choice draws among the matches and never plays a played word.
  vorta::FakeSystem system(3);
  indexed.ChosenCount = 0;
  indexed.HintEnd = 0;
  vorta::ChooseAtCell(indexed, system, length);
  if (indexed.ChosenCount != 0) {
    Require(indexed.ChosenWord.size() == static_cast<std::size_t>(length), "chosen length");
    Require(indexed.ChosenWord != indexed.StartWord, "chose the start word");
  }
}

void ScanRealPatterns(const GameState& base, const std::vector<std::string>& lines,
                      std::uint32_t pick) {
  GameState s = base;
  s.Board = BoardFromLines(lines);
  std::vector<std::pair<int, int>> candidates;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c)
      if (vorta::IsCandidateCell(s.Board, r, c)) candidates.emplace_back(r, c);
  if (candidates.empty()) return;
  const auto [row, col] = candidates[pick % candidates.size()];
  for (int length = 2; length <= 5; ++length) {
    s.SearchListA.ClearAll();
    s.SearchListB.ClearAll();
    s.ShapeCodes.ClearAll();
    s.SearchRow = row;
    s.SearchCol = col;
    vorta::ListPaths(s, length);
    vorta::MirrorPatterns(s, length);
    vorta::FilterPatterns(s, length);
    vorta::CompactPatterns(s, length);
    Patterns live;
    for (int k = 1; k <= s.PatternCount; ++k) {
      live.text.push_back(s.SearchListA[k]);
      live.path.push_back(s.SearchListB[k]);
    }
    CompareScans(s, lines, length, live);
  }
}

}  // namespace

// The input as it is, or (by its first byte) repeated until it runs past a
// scan's line limit, so that every input also meets the limits.
std::string FileOf(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t limits[] = {0, 121, 1001, 2241};
  const std::size_t limit = limits[data[0] % 4];
  if (limit == 0 || rest.find('\x1A') != std::string::npos) return rest;
  // Every copy adds at least one line per line end in it.
  std::size_t line_ends = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '\n' || (rest[i] == '\r' && (i + 1 == rest.size() || rest[i + 1] != '\n'))) {
      ++line_ends;
    }
  }
  if (line_ends == 0) return rest;
  const std::size_t copies =
      std::min((limit + 3) / line_ends + 1, (std::size_t{1} << 20) / rest.size());
  std::string bytes;
  bytes.reserve(copies * rest.size());
  for (std::size_t i = 0; i < copies; ++i) bytes += rest;
  return bytes;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorta::fuzzing::WorkDir();
  const std::string bytes = FileOf(data, size);
  const std::vector<std::string> lines = ReferenceLines(bytes);

  const auto text = vorta::DictionaryText::Parse(bytes);
  Require(text->LineCount() == lines.size(), "parsed line count");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Require(text->Line(i) == lines[i], "parsed line " + std::to_string(i + 1));
  }

  // What start-up says of the list: its words and the lines it passes over.
  const vorta::WordListCheck check = vorta::CheckWordList(*text);
  std::size_t words = 0;
  std::size_t passed_over = 0;
  for (const std::string& line : lines) {
    if (!line.empty()) ++(AllCapitals(line) ? words : passed_over);
  }
  Require(check.lines == lines.size() && check.words == words && check.passed_over == passed_over,
          "word list check");

  vorta::testing::WriteFile("VORTAD.TXT", bytes);
  GameState base;
  base.StartWord = lines.size() > 3 ? lines[3] : std::string();
  base.DictFile.Assign("VORTAD.TXT");
  base.DictFile.Reset();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Require(!base.DictFile.Eof(), "end of file before line " + std::to_string(i + 1));
    Require(base.DictFile.ReadLine() == lines[i], "line read " + std::to_string(i + 1));
  }
  Require(base.DictFile.Eof(), "no end of file after the last line");
  Require(base.DictFile.ReadLine().empty(), "a line past the end");
  base.DictFile.Close();

  std::uint32_t pick = 0;
  for (std::size_t i = 0; i < size && i < 64; ++i) pick = pick * 31 + data[i];
  for (int length = 2; length <= 5; ++length) {
    CompareScans(base, lines, length, PatternsFromLines(lines, length, pick));
  }
  ScanRealPatterns(base, lines, pick);
  return 0;
}
