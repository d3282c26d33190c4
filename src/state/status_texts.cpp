/*
 * Builds the lines of the status box as Windows-1251 texts, where a string's size is its width in
 * characters. The setters choose lines by the game's state, such as a missing dictionary or two
 * players, and store them through SetStatusLines. They change the state and draw nothing, so the
 * screen follows only when a caller draws the lines. Words, counts and file names are put between
 * fixed texts, with blanks added up to 26 characters where a line is padded.
 */
#include "state/status_texts.h"

#include <string>

#include "platform/cp1251.h"
#include "state/cp1251_literal.h"
#include "state/played_words.h"

namespace vorta {
namespace {

constexpr std::size_t kLineWidth = 26;
constexpr char kEllipsis = '\x85';  // Windows-1251 "…"

}  // namespace

std::string CountedNoun(std::size_t n, std::string_view one, std::string_view few,
                        std::string_view many) {
  // The last two digits decide first, since 11 to 14 take the many form whatever their last digit:
  // 21 gives one and 23 gives few, but 111 leaves 11 and stays many, as do 0 and 5.
  const std::size_t tens = n % 100;
  const std::size_t units = n % 10;
  std::string_view noun = many;
  if (tens < 11 || tens > 14) {
    if (units == 1) noun = one;
    if (units >= 2 && units <= 4) noun = few;
  }
  return std::to_string(n) + " " + std::string(noun);
}

std::string MoveCountText(std::size_t moves) {
  return CountedNoun(moves, "ход"_cp, "хода"_cp, "ходов"_cp);
}

void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3) {
  s.StatusLine1 = line1;
  s.StatusLine2 = line2;
  s.StatusLine3 = line3;
}

std::string WordLine(std::string_view head, std::string_view word) {
  std::string line = std::string(head).append(word);
  // A line over the width is kept whole, since cutting it would lose letters of the word.
  if (line.size() < kLineWidth) line.append(kLineWidth - line.size(), ' ');
  return line;
}

std::string_view TakeBackLine(const GameState& s) {
  return s.TakeBackState == TakeBackAllowed ? kTakeBackPossibleLine : kTakeBackImpossibleLine;
}

namespace {

// A head, the file's name without its folders and a full stop, filled to 26
// characters; a name longer than the line holds keeps its end behind an
// ellipsis, so that the extension shows.
std::string FileNameLine(std::string_view head, std::string_view file) {
  while (file.size() > 1 && file.back() == '/') file.remove_suffix(1);
  // A path of a slash alone is taken whole, since nothing follows the slash; lists/a.txt gives
  // a.txt.
  const std::size_t slash = file.find_last_of('/');
  const std::string_view base =
      slash == std::string_view::npos || slash + 1 == file.size() ? file : file.substr(slash + 1);
  // Converted before it is measured: a Cyrillic letter takes two bytes in UTF-8 but one in
  // Windows-1251, and the room is counted in characters.
  std::string name = Utf8ToCp1251(base);
  // Control bytes such as a tab or a line feed become question marks one for one, so the name
  // keeps its length and the text stays on one line.
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  // The head, the name and a full stop.
  const std::size_t room = kLineWidth - head.size() - 1;
  // The ellipsis takes one place itself: after the 13 characters of kNoDictHead the room is 12, so
  // a name of 15 characters keeps its last 11.
  if (name.size() > room) name = kEllipsis + name.substr(name.size() - (room - 1));
  std::string line = std::string(head) + name + ".";
  line.resize(kLineWidth, ' ');
  return line;
}

}  // namespace

std::string NoDictLine1(std::string_view file) { return FileNameLine(kNoDictHead, file); }

std::string MarksMissingLine2(std::string_view file) {
  return FileNameLine(kMarksMissingHead, file);
}

void SetIntroLines(GameState& s) {
  if (s.DictionaryMissing) {
    return SetStatusLines(s, NoDictLine1(s.DictionaryName),
                          s.InBrowser ? kBrowserNoDictLine2 : kNoDictLine2,
                          s.InBrowser ? kBrowserNoDictLine3 : kNoDictLine3);
  }
  SetStatusLines(s, kIntroLine1, kIntroLine2, s.InBrowser ? kBrowserIntroLine3 : kIntroLine3);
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

// With two players the side to move stands above the line that begins with kFirstLettersHead; the
// player view knows this help by that pair.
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
