#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "dictionary/user_words.h"
#include "state/board.h"
#include "state/move_hints.h"
#include "state/played_move.h"
#include "state/word_list.h"

namespace vorta {

// Command codes handed to the player-move routine.
enum CommandCode : int {
  CmdNone = 0,
  CmdRight = 4,
  CmdUp = 5,
  CmdEnter = 13,
  CmdLeft = 19,
  CmdDown = 24,
  CmdEsc = 27,
  CmdSpace = 32,
  CmdSubmit = 3222,
};

// Values of TakeBackState: whether the computer's last word can be taken
// back. Unset only before the form's creation.
enum TakeBackStates : int {
  TakeBackUnset = 0,
  TakeBackAllowed = 1,
  TakeBackRefused = 2,
};

// Who answers the player's moves: the classic computer, whose levels are
// LevelText's, or a level beside it that plays only the words the marks file
// allows. In the order the opponent key steps through them.
enum class OpponentLevel : int {
  kBeginner,
  kClassic,
  kStrong,
  kMaster,
};

// All state of the program: one record for the life of the process, read and
// written by the form's handlers and the routines they call. Strings are
// Windows-1251 bytes. Lists are indexed from 1.
//
// The lists that the search can overfill (the pattern lists, the matches and
// the hints) grow past their nominal capacity instead of dropping entries.
struct GameState {
  // The board and its copy taken before every computer turn.
  BoardGrid Board;
  BoardGrid SavedBoard;

  // Word lists. Each side plays at most one word per empty cell: 20 after a
  // full start word, but up to 24 when the start word was left short.
  WordList<24> ComputerWords;
  WordList<24> PlayerWords;
  WordList<200, true> FoundWords;
  WordList<200, true> FoundPlaces;
  WordList<400, true> HintWords;
  WordList<400, true> HintScratch;
  WordList<10> TracedLetters;
  WordList<7> ShapeCodes;
  WordList<200, true> SearchListA;
  WordList<200, true> SearchListB;
  // Kept because the record names them, but unused: the pattern steps
  // mirror, filter and compact in place in SearchListA and SearchListB.
  WordList<200, true> SearchListC;
  WordList<200, true> SearchListD;
  // The dictionary scan's matches of a cell as (line << 32 | pattern), put
  // in line order before they are written to FoundWords; kept here so that
  // a cell's scan allocates nothing.
  std::vector<std::uint64_t> ScanFits;

  // Strings.
  std::string StartWord;
  std::string TracedPath;
  std::string WorkWord;
  std::string ChosenWord;
  std::string ChosenPlace;
  std::string StatusLine1;
  std::string StatusLine2;
  std::string StatusLine3;
  std::string LevelText;
  std::string PanelLetter;
  std::string MouseLetter;
  std::string KeyLetter;
  std::string LineText;
  std::string TextScratch;

  // Bytes and flags.
  int WordLength = 0;
  int TakeBackState = 0;
  int BoardTop = 0;
  int BoardLeft = 0;
  bool IntroDone = false;
  bool InputEnabled = false;
  bool GameOver = false;
  bool SoundOn = false;
  bool PanelRedraw = false;
  bool NewLetterTraced = false;
  bool WordAccepted = false;
  bool ShowPlaceHelp = false;
  bool GameEndedThisTurn = false;
  bool PanelPicked = false;
  bool MouseMode = false;
  bool LetterKey = false;
  unsigned char KeyChar = 0;

  // Integers.
  int LetterPlaced = 0;
  int NewRow = 0;
  int NewCol = 0;
  int CursorRow = 0;
  int CursorCol = 0;
  int TracedCount = 0;
  int Command = CmdNone;
  int PlayerWordCount = 0;
  int FoundCount = 0;
  int HintEnd = 0;
  int HintShown = 0;
  int HintsSorted = 0;
  int PathRow = 0;
  int PathCol = 0;
  int PanelRow = 0;
  int PanelCol = 0;
  int MarkRow = 0;
  int MarkCol = 0;
  int ClockSecond = 0;
  int StartSecond = 0;
  int SecondAdjust = 0;

  // The pause.
  double PauseCalibration = 0.0;
  double PauseCounter = 0.0;

  // The computer's turn and its search.
  bool TurnJudged = false;
  bool ShorterPass = false;
  int ChosenCount = 0;
  int SearchRow = 0;
  int SearchCol = 0;
  int ShapeNumber = 0;
  int PathCount = 0;
  // Pairs after mirroring, then live patterns after compaction. Wider than a
  // byte: a crowded five-letter search mirrors to more than 255 pairs.
  int PatternCount = 0;

  // The dictionary: VORTAD.TXT in the current directory unless start-up
  // found it elsewhere or was given one.
  TextFile DictFile;
  std::string DictionaryName = "VORTAD.TXT";
  bool DictionaryMissing = false;
  // The web page: its own credit line, and no command line to point to.
  bool InBrowser = false;
  // The page's touch view is what the player sees: pauses are cut short and
  // nothing ends the program. Off, the classic window behaves as it always has.
  bool TouchView = false;

  // The player's own words, which the judge and the full hints take beside
  // the dictionary and the computer never plays. No file named (the
  // default) means none.
  UserWords OwnWords;
  // The last word the judge found in neither, for Ctrl+A to add; emptied at
  // the next hand-over, a new game, a take-back or a given position.
  std::string UnknownWord;

  // The opponent; the classic computer unless the player chose another.
  // A new game keeps it.
  OpponentLevel Opponent = OpponentLevel::kClassic;
  // The marks of the words the other levels may play (VORTAD.PLAY beside
  // the list); start-up names it, no name means none.
  TextFile MarksFile;
  // The judge refuses a word in neither the list nor the own words; off, any
  // new word stands, as in the classic game.
  bool StrictDictionary = false;
  // Both sides' letter counts shown below the hint column during the game.
  bool ScoreShown = false;
  // The hint list is in the order the choice weighed it, best first: its
  // rebuild keeps that order instead of sorting. Set by the levels beside
  // the classic computer, cleared by the classic search's pass.
  bool HintsRanked = false;

  // The player's switch to the full hints, with what they show.
  MoveHints FullHints;

  // Two sides at the board and no computer: each side's move is entered in
  // turn, the first side's words in PlayerWords, the second's in
  // ComputerWords.
  bool TwoPlayers = false;
  int SideToMove = FirstSide;
  // The moves of the game so far, oldest first, in either mode.
  std::vector<PlayedMove> MoveHistory;
};

}  // namespace vorta
