#include "search/dictionary/patterns.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vorta {
namespace {

inline bool IsDeadMark(const std::string& pattern, int length) {
  if (pattern.size() != static_cast<std::size_t>(length)) return false;
  for (const char c : pattern) {
    if (c != 'd') return false;
  }
  return true;
}

void MarkDead(std::string& pattern, int length) {
  pattern.assign(static_cast<std::size_t>(length), 'd');
}

// The first `cells` two-character cells of a path in reverse order, into
// `reversed`; each cell keeps its digit order. Cells missing from a short
// path read as empty.
void ReversePath(const std::string& path, std::size_t cells, std::string& reversed) {
  if (path.size() >= 2 * cells) {
    reversed.resize(2 * cells);
    for (std::size_t c = 0; c < cells; ++c) {
      const std::size_t from = 2 * c;
      const std::size_t to = 2 * (cells - 1 - c);
      reversed[to] = path[from];
      reversed[to + 1] = path[from + 1];
    }
    return;
  }
  reversed.clear();
  for (std::size_t c = cells; c-- > 0;) {
    const std::size_t at = 2 * c;
    if (at < path.size()) reversed.append(path, at, 2);
  }
}

// A blank, the wrong length, an 'e', or not exactly one '-'.
bool CannotFit(const std::string& pattern, int length) {
  if (pattern.size() != static_cast<std::size_t>(length)) return true;
  int dashes = 0;
  for (const char c : pattern) {
    if (c == ' ' || c == 'e') return true;
    dashes += c == '-';
  }
  return dashes != 1;
}

}  // namespace

void MirrorPatterns(GameState& s, int length) {
  (void)length;  // the same for every length
  const std::size_t m = s.SearchListA.Used();
  s.PatternCount = static_cast<int>(m);
  if (m == 0) return;
  // The lists grow past their nominal 200 entries when m > 100; grow them
  // first so that references into them stay valid.
  (void)s.SearchListA[2 * m];
  (void)s.SearchListB[2 * m];
  for (std::size_t k = 1; k <= m; ++k) {
    const std::string& pattern = s.SearchListA[k];
    std::string& reversed = s.SearchListA[m + k];
    reversed.resize(pattern.size());
    std::reverse_copy(pattern.begin(), pattern.end(), reversed.begin());
    ReversePath(s.SearchListB[k], pattern.size(), s.SearchListB[m + k]);
  }
}

void FilterPatterns(GameState& s, int length) {
  const std::size_t pairs = 2 * static_cast<std::size_t>(s.PatternCount);
  if (length == 3) {
    // Three letters: no letter tests, but equal patterns are kept once.
    for (std::size_t k = 1; k <= pairs; ++k) {
      std::string& pattern = s.SearchListA[k];
      // Marking the later dead marks dead again changes nothing.
      if (!IsDeadMark(pattern, length)) {
        for (std::size_t j = k + 1; j <= pairs; ++j) {
          if (s.SearchListA[j] == pattern) MarkDead(s.SearchListA[j], length);
        }
      }
      // A '-' typed into the start word is no second new letter.
      if (pattern.size() != 3 || std::count(pattern.begin(), pattern.end(), '-') != 1) {
        MarkDead(pattern, length);
      }
    }
    return;
  }
  for (std::size_t k = 1; k <= pairs; ++k) {
    std::string& pattern = s.SearchListA[k];
    if (CannotFit(pattern, length)) MarkDead(pattern, length);
  }
}

void CompactPatterns(GameState& s, int length) {
  const std::size_t pairs = 2 * static_cast<std::size_t>(s.PatternCount);
  const std::size_t pattern_size = static_cast<std::size_t>(length);
  // In place: a surviving pair moves to n + 1 <= k, so every entry is read
  // before anything is written over it, and the entries above n keep what
  // they held, as with a work copy.
  std::size_t n = 0;
  for (std::size_t k = 1; k <= pairs; ++k) {
    const std::string& pattern = s.SearchListA[k];
    if (pattern.size() != pattern_size || s.SearchListB[k].size() != 2 * pattern_size ||
        IsDeadMark(pattern, length)) {
      continue;
    }
    ++n;
    if (n == k) continue;
    s.SearchListA[n] = pattern;
    s.SearchListB[n] = s.SearchListB[k];
  }
  s.PatternCount = static_cast<int>(n);
}

}  // namespace vorta
