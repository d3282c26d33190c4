#include "state/hint_list.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "state/played_words.h"

namespace vorta {
namespace {

constexpr std::size_t kComparedLetters = 5;
constexpr char kMark = 'd';

// Gaps become "d" and repeats get 'd' as their first letter, so that the
// sort puts both below every word and the filter drops them.
void MarkRepeats(WordList<400, true>& hints, int n) {
  for (int p = 1; p < n; ++p) {
    const std::string first = hints[p];
    for (int q = p + 1; q <= n; ++q) {
      if (hints[q].empty()) {
        hints[q] = std::string(1, kMark);
      } else if (hints[q] == first) {
        hints[q][0] = kMark;
      }
    }
  }
}

void SortDescending(WordList<400, true>& hints, int n) {
  for (int p = 2; p <= n; ++p) {
    for (int q = n; q >= p; --q) {
      std::string& upper = hints[q - 1];
      std::string& lower = hints[q];
      if (upper.empty() || lower.empty() || HintSortsAbove(lower, upper)) {
        std::swap(upper, lower);
      }
    }
  }
}

bool HintDropped(const GameState& s, const std::string& word) {
  return IsPlayed(s, word) || word.size() < 2 || word[0] == kMark;
}

// Keeps the surviving entries 1..n in HintScratch; returns their number.
int FilterIntoScratch(GameState& s, int n) {
  int kept = 0;
  for (int i = 1; i <= n; ++i) {
    const std::string& word = s.HintWords[i];
    if (!HintDropped(s, word)) s.HintScratch[++kept] = word;
  }
  return kept;
}

}  // namespace

bool HintSortsAbove(const std::string& a, const std::string& b) {
  const std::size_t both = std::min({a.size(), b.size(), kComparedLetters});
  for (std::size_t i = 0; i < both; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca > cb;
  }
  return false;
}

void RebuildHintList(GameState& s) {
  const int n = std::max(s.HintEnd, 0);
  auto& hints = s.HintWords;
  // Grow once up front so that no reference into the list goes stale.
  if (n > 0) hints[n];

  MarkRepeats(hints, n);
  // A ranked list keeps its order: the filter drops the marked entries.
  if (!s.HintsRanked) SortDescending(hints, n);
  const int kept = FilterIntoScratch(s, n);
  for (int i = 1; i <= kept; ++i) hints[i] = s.HintScratch[i];
  hints[kept + 1].clear();
  hints[kept + 2].clear();
  s.HintShown = kept + 1;
}

}  // namespace vorta
