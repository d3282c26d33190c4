/*
 * Pads each side's label and letter count to a fixed width, and draws or blanks both lines through
 * one shared routine, so the blanks land at the same place and font size as the text.
 */
#include "screen/score_line.h"

#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/played_words.h"

namespace vorta {
namespace {

using namespace layout;

constexpr std::string_view kPlayerLabel = "Игрок"_cp;
constexpr std::string_view kComputerLabel = "Компик"_cp;
constexpr std::string_view kFirstLabel = "Первый"_cp;
constexpr std::string_view kSecondLabel = "Второй"_cp;

void DrawLines(Canvas& canvas, const std::string& first, const std::string& second) {
  canvas.SetFontSize(kScoreFontSize);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  canvas.TextOut(kScoreX, kScoreY1, first);
  canvas.TextOut(kScoreX, kScoreY2, second);
  canvas.SetFontSize(kFontSize);
}

}  // namespace

std::string ScoreLine(const GameState& s, int side) {
  const bool second = side == SecondSide;
  std::string line(second ? (s.TwoPlayers ? kSecondLabel : kComputerLabel)
                          : (s.TwoPlayers ? kFirstLabel : kPlayerLabel));
  const std::string letters = std::to_string(LetterCount(second ? s.ComputerWords : s.PlayerWords));
  // Sizes count bytes, one per Windows-1251 character: "Игрок" and "12" take 5 + 2 of 11, leaving
  // 4 spaces. Comparing before subtracting keeps the unsigned difference from wrapping; with no
  // room left, one space still separates the two.
  const std::size_t room =
      kScoreLength > line.size() + letters.size() ? kScoreLength - line.size() - letters.size() : 1;
  return line.append(room, ' ').append(letters);
}

void DrawScore(const GameState& s, Canvas& canvas) {
  if (!s.ScoreShown) return;
  DrawLines(canvas, ScoreLine(s, FirstSide), ScoreLine(s, SecondSide));
}

// Takes no GameState and so cannot test ScoreShown, which is already off by then.
void EraseScore(Canvas& canvas) {
  const std::string blanks(kScoreLength, ' ');
  DrawLines(canvas, blanks, blanks);
}

}  // namespace vorta
