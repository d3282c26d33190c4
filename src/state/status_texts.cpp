#include "state/status_texts.h"

#include <string>

#include "state/played_words.h"

namespace vorta {

void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3) {
  s.StatusLine1 = line1;
  s.StatusLine2 = line2;
  s.StatusLine3 = line3;
}

std::string_view TakeBackLine(const GameState& s) {
  return s.TakeBackState == TakeBackAllowed ? kTakeBackPossibleLine : kTakeBackImpossibleLine;
}

void SetIntroLines(GameState& s) {
  if (s.DictionaryMissing) return SetStatusLines(s, kNoDictLine1, kNoDictLine2, kNoDictLine3);
  SetStatusLines(s, kIntroLine1, kIntroLine2, kIntroLine3);
}

namespace {

// A side's head and its letter count, filled with blanks to 26 characters.
std::string SideLettersLine(int side, int letters) {
  std::string line(side == SecondSide ? kSecondLettersHead : kFirstLettersHead);
  line += std::to_string(letters) + " .";
  if (line.size() < 26) line.append(26 - line.size(), ' ');
  return line;
}

void SetSideLetterLines(GameState& s, std::string_view line1) {
  SetStatusLines(s, line1, SideLettersLine(FirstSide, LetterCount(s.PlayerWords)),
                 SideLettersLine(SecondSide, LetterCount(s.ComputerWords)));
}

}  // namespace

void SetPlacingHelp(GameState& s) {
  if (s.TwoPlayers) return SetSideLetterLines(s, SideToMoveLine(s.SideToMove));
  SetStatusLines(s, kPlacingLine1, kPlacingLine2, TakeBackLine(s));
}

std::string_view SideToMoveLine(int side) {
  return side == SecondSide ? kSecondToMoveLine : kFirstToMoveLine;
}

void SetGameEndLines(GameState& s) {
  if (s.TwoPlayers) return SetSideLetterLines(s, kGameOverLine1);
  SetStatusLines(s, kGameOverLine1,
                 std::string(kPlayerLettersHead) + std::to_string(LetterCount(s.PlayerWords)) +
                     std::string(kPlayerLettersTail),
                 std::string(kComputerLettersHead) + std::to_string(LetterCount(s.ComputerWords)) +
                     std::string(kComputerLettersTail));
}

}  // namespace vorta
