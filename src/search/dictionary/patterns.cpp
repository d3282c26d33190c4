#include "search/dictionary/patterns.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vorta {
namespace {

std::string DeadMark(int length) {
  return std::string(static_cast<std::size_t>(length), 'd');
}

// The first `cells` two-character cells of a path in reverse order; each
// cell keeps its digit order. Cells missing from a short path read as empty.
std::string ReversedPath(const std::string& path, std::size_t cells) {
  std::string reversed;
  reversed.reserve(2 * cells);
  for (std::size_t c = cells; c-- > 0;) {
    const std::size_t at = 2 * c;
    if (at < path.size()) reversed.append(path, at, 2);
  }
  return reversed;
}

bool CannotFit(const std::string& pattern, int length) {
  if (pattern.find(' ') != std::string::npos) return true;
  if (pattern.size() != static_cast<std::size_t>(length)) return true;
  if (pattern.find('e') != std::string::npos) return true;
  return std::count(pattern.begin(), pattern.end(), '-') != 1;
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
    s.SearchListA[m + k].assign(pattern.rbegin(), pattern.rend());
    s.SearchListB[m + k] = ReversedPath(s.SearchListB[k], pattern.size());
  }
}

void FilterPatterns(GameState& s, int length) {
  const std::size_t pairs = 2 * static_cast<std::size_t>(s.PatternCount);
  const std::string dead = DeadMark(length);
  if (length == 3) {
    // Three letters: no letter tests, but equal patterns are kept once.
    for (std::size_t k = 1; k <= pairs; ++k) {
      for (std::size_t j = k + 1; j <= pairs; ++j) {
        if (s.SearchListA[j] == s.SearchListA[k]) s.SearchListA[j] = dead;
      }
      if (s.SearchListA[k].size() != 3) s.SearchListA[k] = dead;
    }
    return;
  }
  for (std::size_t k = 1; k <= pairs; ++k) {
    std::string& pattern = s.SearchListA[k];
    if (pattern != dead && CannotFit(pattern, length)) pattern = dead;
  }
}

void CompactPatterns(GameState& s, int length) {
  const std::size_t pairs = 2 * static_cast<std::size_t>(s.PatternCount);
  const std::size_t pattern_size = static_cast<std::size_t>(length);
  const std::string dead = DeadMark(length);
  for (std::size_t k = 1; k <= pairs; ++k) {
    s.SearchListC[k] = s.SearchListA[k];
    s.SearchListD[k] = s.SearchListB[k];
  }
  std::size_t n = 0;
  for (std::size_t k = 1; k <= pairs; ++k) {
    const std::string& pattern = s.SearchListC[k];
    if (pattern == dead || pattern.size() != pattern_size ||
        s.SearchListD[k].size() != 2 * pattern_size) {
      continue;
    }
    ++n;
    s.SearchListA[n] = pattern;
    s.SearchListB[n] = s.SearchListD[k];
  }
  s.PatternCount = static_cast<int>(n);
}

}  // namespace vorta
