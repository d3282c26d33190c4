#include "screen/hint_column.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "screen/move_hint_column.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/played_words.h"

namespace vorta {
namespace {

using namespace layout;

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

// Entries 1..count at their lines. Those that would run past the frame's
// bottom are not drawn: the last line but one or, with a taken-back word at
// the foot (the entry after the rebuilt ones, else empty), the last line but
// two says how many are left out, and the foot word keeps the last line.
void DrawHintEntries(const WordList<400, true>& hints, Canvas& canvas, int count) {
  int last = count;
  while (last > 0 && hints[last].empty()) --last;
  if (last <= kHintLines) {
    for (int i = 1; i <= count; ++i) canvas.TextOut(kHintX, HintY(i), hints[i]);
    return;
  }
  const bool foot = last == count;
  const int word_lines = kHintLines - (foot ? 2 : 1);
  int left_out = 0;
  for (int i = word_lines + 1; i <= (foot ? count - 1 : count); ++i) {
    if (!hints[i].empty()) ++left_out;
  }
  for (int i = 1; i <= word_lines; ++i) canvas.TextOut(kHintX, HintY(i), hints[i]);
  canvas.SetFontColor(colors::kWhite);
  canvas.TextOut(kHintX, HintY(word_lines + 1), std::string("ещё "_cp) + std::to_string(left_out));
  canvas.SetFontColor(colors::kAqua);
  if (foot) canvas.TextOut(kHintX, HintY(kHintLines), hints[count]);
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

void RebuildHintColumn(GameState& s, Canvas& canvas) {
  DrawHintFrame(canvas);
  const int n = std::max(s.HintEnd, 0);
  auto& hints = s.HintWords;
  // Grow once up front so that no reference into the list goes stale.
  if (n > 0) hints[n];

  MarkRepeats(hints, n);
  SortDescending(hints, n);
  const int kept = FilterIntoScratch(s, n);
  for (int i = 1; i <= kept; ++i) hints[i] = s.HintScratch[i];
  hints[kept + 1].clear();
  hints[kept + 2].clear();

  DrawHintEntries(hints, canvas, kept + 1);
  s.HintShown = kept + 1;
}

void DrawHintFrame(Canvas& canvas) {
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kAqua);
  canvas.Rectangle(kHintFrameLeft, kHintFrameTop, kHintFrameRight, kHintFrameBottom);
}

void DrawHintColumn(const GameState& s, Canvas& canvas) {
  if (s.FullHints.shown) return DrawMoveHintColumn(s, canvas);
  DrawHintFrame(canvas);
  DrawHintEntries(s.HintWords, canvas, s.HintShown);
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kWhite);
}

}  // namespace vorta
