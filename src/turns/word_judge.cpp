#include "turns/word_judge.h"

#include <string>

#include "screen/board_view.h"
#include "screen/panel.h"
#include "screen/pause.h"
#include "search/moves/move_hints.h"
#include "state/cp1251_literal.h"
#include "state/move_history.h"
#include "state/played_words.h"
#include "state/status_texts.h"
#include "turns/progress_line.h"

namespace vorta {
namespace {

constexpr int kRefusalBeeps = 4;

bool InDictionary(GameState& s, const std::string& word) {
  s.DictFile.Reset();
  while (!s.DictFile.Eof()) {
    s.LineText = s.DictFile.ReadLine();
    if (s.LineText == word) return true;
  }
  return false;
}

// The player's own words count as the dictionary's; the file is looked at
// again first, so that a word added outside the game counts at once. Lines
// of a changed file that are no words are said, once per change.
bool InOwnWords(GameState& s, Platform& p, const std::string& word) {
  if (s.OwnWords.Refresh()) {
    for (const std::string& line : BadLineMessages(s.OwnWords)) p.system.ReportError(line);
  }
  return s.OwnWords.Contains(word);
}

// The word does not stand: the three lines say why, and the new letter goes.
void Refuse(GameState& s, Platform& p, std::string_view line1, std::string_view line2,
            std::string_view line3) {
  s.WordAccepted = false;
  s.ShowPlaceHelp = false;
  ShowStatusLines(s, p.canvas, line1, line2, line3);
  s.LetterPlaced = 0;
  if (s.SoundOn) {
    for (int i = 0; i < kRefusalBeeps; ++i) p.system.Beep();
  }
  s.Board(s.NewRow, s.NewCol) = kEmpty;
  s.NewLetterTraced = false;
  // The refused letter and its path go from the screen at once, so that the
  // player does not press Esc to take back a letter that is already gone (Esc
  // with no letter placed ends the program). The mark of the emptied cell is
  // forgotten too, so the cursor stays where the player left it.
  s.MarkRow = 0;
  s.MarkCol = 0;
  DrawBoard(s, p.canvas);
  ProbePause(s, p.canvas, 1.3);
}

// With two players the same side tries again.
std::string_view RefusalLine3(const GameState& s) {
  return s.TwoPlayers ? SideToMoveLine(s.SideToMove) : kBlankLine;
}

void RefusePlayed(GameState& s, Platform& p) {
  Refuse(s, p, WordLine(kWordHead, s.WorkWord), kAlreadyPlayed, RefusalLine3(s));
}

// The strict dictionary: a word in neither list does not stand, but Ctrl+A
// can make it an own word, which then does.
void RefuseUnknown(GameState& s, Platform& p) {
  s.UnknownWord = s.WorkWord;
  Refuse(s, p, WordLine(kWordNotHead, s.WorkWord), kStrictRefused,
         s.OwnWords.File().empty() ? RefusalLine3(s) : kStrictAddHint);
}

void Accept(GameState& s, Platform& p, bool found) {
  s.UnknownWord = found ? std::string() : s.WorkWord;
  s.WordAccepted = true;
  s.LineText.clear();
  AppendJudgedWord(s, s.WorkWord);
  s.LetterPlaced = 0;
  s.TracedCount = 0;
  s.TracedPath.clear();

  // With two players nobody thinks: the other side moves next.
  const std::string_view next =
      s.TwoPlayers ? SideToMoveLine(OtherSide(s.SideToMove)) : kThinkingAfterJudge;
  if (found) {
    SetStatusLines(s, WordLine(kWordHead, s.WorkWord), kInDictionary, next);
  } else {
    SetStatusLines(s, WordLine(kWordNotHead, s.WorkWord), kNotInDictionary, next);
  }

  s.HintsSorted = 0;
  s.HintWords.Clear(1, 300);
  s.HintScratch.Clear(1, 300);
  s.TracedLetters.ClearAll();
  s.NewRow = 0;
  s.NewCol = 0;
  s.NewLetterTraced = false;
  UpdateFullHints(s);

  DrawBoard(s, p.canvas);
  DrawStatusLines(s, p.canvas);
  ClearProgressLine(p.canvas);
  ProbePause(s, p.canvas, 8);
}

}  // namespace

void JudgeWord(GameState& s, Platform& p) {
  s.WorkWord.clear();
  for (std::size_t i = 1; i <= s.TracedLetters.Used(); ++i) s.WorkWord += s.TracedLetters[i];

  if (IsPlayed(s, s.WorkWord)) return RefusePlayed(s, p);
  const bool found = InDictionary(s, s.WorkWord) || InOwnWords(s, p, s.WorkWord);
  if (!found && s.StrictDictionary) return RefuseUnknown(s, p);
  Accept(s, p, found);
}

}  // namespace vorta
