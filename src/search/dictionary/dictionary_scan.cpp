#include "search/dictionary/dictionary_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "search/dictionary/scan_index.h"
#include "state/played_words.h"

namespace vorta {
namespace {

constexpr int kMaxDraws = 40;
// The hint list takes the words of the first 194 matches of a cell.
constexpr int kHintCopyLimit = 194;

}  // namespace

void ScanDictionary(GameState& s, int length) {
  s.DictFile.Reset();
  const auto& text = s.DictFile.SharedText();
  s.FoundCount = 0;
  const LengthIndex& index = LengthIndexFor(text, length);
  if (index.LinesExamined() > 0) {
    s.LineText.assign(text->Line(index.LinesExamined() - 1));
  }

  // Every fit as (line << 32 | pattern), so that sorting gives the order of
  // a line-by-line reading: by line, then by pattern.
  std::vector<std::uint64_t>& fits = s.ScanFits;
  fits.clear();
  for (int k = 1; k <= s.PatternCount; ++k) {
    const std::string& pattern = s.SearchListA[k];
    if (pattern.size() != static_cast<std::size_t>(length)) continue;
    const auto tag = static_cast<std::uint64_t>(k);
    std::span<const std::uint32_t> lines;
    if (index.TryLookUp(pattern, lines)) {
      for (const std::uint32_t line : lines) {
        fits.push_back(std::uint64_t{line} << 32 | tag);
      }
    } else {
      for (const std::uint32_t line : index.Lines()) {
        if (PatternFits(pattern, text->Line(line))) {
          fits.push_back(std::uint64_t{line} << 32 | tag);
        }
      }
    }
  }
  std::sort(fits.begin(), fits.end());

  // The lists grow when a cell has more than 200 matches.
  for (const std::uint64_t fit : fits) {
    ++s.FoundCount;
    s.FoundWords[s.FoundCount] = text->Line(static_cast<std::size_t>(fit >> 32));
    s.FoundPlaces[s.FoundCount] = s.SearchListB[static_cast<std::size_t>(fit & 0xFFFFFFFFu)];
  }
}

void ChooseAtCell(GameState& s, System& system, int length) {
  if (s.FoundCount == 0 || s.FoundCount <= s.ChosenCount) return;
  system.Randomize();

  // Only this cell's matches: entries above FoundCount are left from earlier
  // cells and turns.
  const int copied = std::min(s.FoundCount, kHintCopyLimit);
  for (int i = 1; i <= copied; ++i) {
    if (s.FoundWords[i].size() != static_cast<std::size_t>(length)) continue;
    ++s.HintEnd;
    s.HintWords[s.HintEnd] = s.FoundWords[i];
  }

  const PlayedSet played(s);
  // When every match is played no draw can choose: the draws are still
  // made, for the generator's sake, without looking at the words.
  bool any_unplayed = false;
  for (int i = 1; i <= s.FoundCount && !any_unplayed; ++i) {
    any_unplayed = !played.Contains(s.FoundWords[i]);
  }
  if (!any_unplayed) {
    system.SkipRandom(kMaxDraws);
    return;
  }
  for (int draw = 1; draw <= kMaxDraws; ++draw) {
    int i = static_cast<int>(system.Random() * s.FoundCount + 1);
    // r * n + 1 can round up to n + 1 when r lies just below 1.
    i = std::clamp(i, 1, s.FoundCount);
    if (played.Contains(s.FoundWords[i])) continue;
    s.ChosenWord = s.FoundWords[i];
    s.ChosenPlace = s.FoundPlaces[i];
    s.ChosenCount = s.FoundCount;
    return;
  }
}

}  // namespace vorta
