/*
 * Takes a snapshot of the game for a display: SeePlayerView reads the GameState and a ViewContext
 * and fills a PlayerView, leaving the state unchanged. The phase and the busy flag come first,
 * because the playable cells and the permitted actions depend on them; the prompt comes last and
 * is built from fields already filled. Messages are recovered from the status lines by comparing
 * them with the constants of the status texts, and lines that match none are quoted as they stand.
 * Words are measured and indexed in Windows-1251, one byte a letter, and converted to UTF-8 on the
 * way out.
 */
#include "view/player_view.h"

#include <string_view>

#include "platform/cp1251.h"
#include "state/cell_path.h"
#include "state/cp1251_literal.h"
#include "state/level.h"
#include "state/move_rules.h"
#include "state/played_words.h"
#include "state/status_texts.h"
#include "view/view_texts.h"

namespace vorta {
namespace {

namespace t = view_texts;

std::string Utf8(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

// Takes at most one cell per letter and skips a cell outside the inner board. WordOnBoard pairs
// the result with the word by index, which holds as long as no earlier cell was skipped.
std::vector<ViewCell> PathCells(std::string_view path, std::size_t letters) {
  std::vector<ViewCell> cells;
  for (std::size_t i = 0; i < PathLength(path) && cells.size() < letters; ++i) {
    const PathCell cell = PathCellAt(path, i);
    if (BoardGrid::IsInner(cell.row, cell.col)) cells.push_back({cell.row, cell.col});
  }
  return cells;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

// The status lines that only tell the classic window's keys and clicks, or
// that the game is busy: a view for fingers says its own prompt instead.
bool InstructionLines(const GameState& s) {
  // The first line alone settles these prompts, because the lines under it can vary: below
  // kPlacingLine1 the third one follows the take-back state.
  const std::string& first = s.StatusLine1;
  if (first.empty() || first == kPlacingLine1 || first == kKeyTracingLine1 ||
      first == kMouseTracingLine1 || first == kPanelPickLine1 || first == kIntroLine1) {
    return true;
  }
  // Two players' placing help: whose move, both sides' letters.
  if ((first == kFirstToMoveLine || first == kSecondToMoveLine) &&
      s.StatusLine2.starts_with(kFirstLettersHead)) {
    return true;
  }
  // A level or the strict dictionary switched: the view's controls show it.
  if (s.StatusLine3 == kOpponentKeyLine || first == kStrictOnLine1 || first == kStrictOffLine1) {
    return true;
  }
  // The busy notices stand in the second line under a blank first one. Both are tested, so a blank
  // first line above some other text is still reported.
  return first == kBlankLine && (s.StatusLine2 == kComputerThinking ||
                                 s.StatusLine2 == kCheckingWord || s.StatusLine2 == kPleaseWait);
}

std::string LettersText(std::size_t letters) {
  return Utf8(CountedNoun(letters, "буква"_cp, "буквы"_cp, "букв"_cp));
}

std::string_view SideName(const GameState& s, int side) {
  if (s.TwoPlayers) return side == FirstSide ? t::kFirst : t::kSecond;
  return side == FirstSide ? t::kYou : t::kComputer;
}

// Who has more letters wins.
std::string_view Result(const GameState& s, int first_letters, int second_letters) {
  if (first_letters == second_letters) return t::kDraw;
  if (first_letters > second_letters) return s.TwoPlayers ? t::kFirstWon : t::kYouWon;
  return s.TwoPlayers ? t::kSecondWon : t::kComputerWon;
}

// "Конец игры. Победа! Вы: 57 букв, компьютер: 48 букв."
std::string FinalScore(const GameState& s, const PlayerView& v) {
  // Needs both sides filled in already, names and letter counts included. The second side is named
  // by a separate text, as it stands in mid-sentence.
  const ViewSide& first = v.sides[0];
  const ViewSide& second = v.sides[1];
  return std::string(t::kGameOver) + std::string(Result(s, first.letters, second.letters)) +
         first.name + ": " + first.letters_text + ", " +
         std::string(s.TwoPlayers ? t::kSecondInSentence : t::kComputerInSentence) + ": " +
         second.letters_text + ".";
}

// The game's message of the moment as one sentence, or empty while the
// status lines only instruct.
std::string GameMessage(const GameState& s) {
  // The end's counts are the prompt of the finished game.
  if (InstructionLines(s) || s.StatusLine1 == kGameOverLine1) return {};
  // Tested before the joining at the end, which would quote the raw lines instead.
  if (s.StatusLine2 == kNoMoveLine2) return std::string(t::kNoMove);
  for (const std::string_view head : {kWordHead, kWordNotHead}) {
    if (!s.StatusLine1.starts_with(head)) continue;
    // WordLine may have padded the word with blanks up to the line's width; they must not get into
    // the sentence.
    const std::string word = Utf8(Trimmed(std::string_view(s.StatusLine1).substr(head.size())));
    std::string_view verdict;
    if (s.StatusLine2 == kAlreadyPlayed) verdict = t::kAlreadyPlayed;
    if (s.StatusLine2 == kInDictionary) verdict = t::kInDictionary;
    if (s.StatusLine2 == kNotInDictionary) verdict = t::kNotInDictionary;
    if (s.StatusLine2 == kOwnWordAdded) verdict = t::kAdded;
    if (s.StatusLine2 == kOwnWordNotAdded) verdict = t::kNotAdded;
    if (s.StatusLine2 == kStrictRefused) verdict = t::kStrictRefusedText;
    // A word line with some other second line leaves the loop and is quoted by the joining below,
    // not dropped.
    if (verdict.empty()) break;
    // The opening follows the verdict, not the head that matched.
    const bool unknown = s.StatusLine2 == kNotInDictionary || s.StatusLine2 == kStrictRefused;
    const std::string_view sentence_head = unknown ? t::kWordUnknownHead : t::kWordHeadText;
    return std::string(sentence_head) + word + std::string(verdict);
  }
  // Anything else is said as the lines say it: nothing is lost.
  std::string joined;
  for (const std::string* line : {&s.StatusLine1, &s.StatusLine2, &s.StatusLine3}) {
    const std::string_view part = Trimmed(*line);
    if (part.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += Utf8(part);
  }
  return joined;
}

// "Вы: БАЛДА." and "Компьютер: пас.", a word the judge found in no list
// said so.
std::string MoveAccount(const GameState& s, const PlayedMove& move) {
  std::string account = std::string(SideName(s, move.side)) + ": ";
  // An empty word is a pass. Returning here also keeps it from matching an empty UnknownWord
  // below.
  if (move.word.empty()) return account + std::string(t::kPass) + ".";
  account += Utf8(move.word);
  // UnknownWord holds a single word and ComputerTurn clears it when a turn begins, so the remark
  // goes with the latest judged word, not with older ones.
  if (move.word == s.UnknownWord) account += t::kUnknown;
  return account + ".";
}

// The last move, and against the computer the player's move before its
// answer.
std::string LastMove(const GameState& s) {
  if (s.MoveHistory.empty()) return {};
  const PlayedMove& last = s.MoveHistory.back();
  std::string account = MoveAccount(s, last);
  // The size is tested before the move before the last is read: with a single move in the history
  // there is none.
  if (s.TwoPlayers || last.side != SecondSide || s.MoveHistory.size() < 2) return account;
  const PlayedMove& before = s.MoveHistory[s.MoveHistory.size() - 2];
  if (before.side != FirstSide) return account;
  return MoveAccount(s, before) + " " + account;
}

// The path is cut to the word's length, so word[i] stays in range. The new letter is picked from
// the Windows-1251 word, where one index is one letter, and converted afterwards; it stays empty
// when the added cell is not on the path.
ViewWord WordOnBoard(const std::string& word, std::string_view path, ViewCell added) {
  ViewWord on_board{Utf8(word), PathCells(path, word.size()), added, {}};
  for (std::size_t i = 0; i < on_board.path.size(); ++i) {
    if (on_board.path[i] == added) on_board.letter = Utf8(std::string(1, word[i]));
  }
  return on_board;
}

ViewWord MoveOnBoard(const Move& m) { return WordOnBoard(m.word, m.path, {m.row, m.col}); }

std::optional<ViewWord> ComputerWord(const GameState& s, ViewPhase phase) {
  // The computer's word is shown until the player puts down the letter of the next move.
  if (s.TwoPlayers || phase != ViewPhase::Placing || s.LetterPlaced != 0) return std::nullopt;
  if (s.MoveHistory.empty()) return std::nullopt;
  const PlayedMove& last = s.MoveHistory.back();
  // ChosenPlace belongs to ChosenWord, so the path fits only while the last move is the computer's
  // and holds that same word.
  if (last.side != SecondSide || last.word.empty() || last.word != s.ChosenWord) {
    return std::nullopt;
  }
  // The history keeps the board as it was before the move: the cell of the path that was empty
  // there is the one that got the new letter.
  ViewCell added;
  for (const ViewCell& cell : PathCells(s.ChosenPlace, s.ChosenWord.size())) {
    if (last.before(cell.row, cell.col) == kEmpty) added = cell;
  }
  return WordOnBoard(s.ChosenWord, s.ChosenPlace, added);
}

std::optional<ViewWord> HintOnBoard(const GameState& s) {
  const MoveHints& hints = s.FullHints;
  // The selection is checked against the list, so an empty or shortened list gives no word instead
  // of a read past its end.
  if (!hints.shown || !hints.on_board || hints.selected >= hints.moves.size()) return std::nullopt;
  return MoveOnBoard(hints.moves[hints.selected]);
}

ViewPhase PhaseOf(const GameState& s, const ViewContext& context) {
  // The order settles overlaps: an open start word box comes before a finished game, and a
  // finished game before a letter still marked as placed.
  if (context.start_word_box_shown) return ViewPhase::StartWord;
  if (s.GameOver) return ViewPhase::Over;
  return s.LetterPlaced == 1 ? ViewPhase::Tracing : ViewPhase::Placing;
}

std::string Prompt(const GameState& s, const PlayerView& v) {
  // Thinking is tested first because busy is set whenever thinking is; the other way round this
  // prompt would never be reached.
  if (v.thinking) return std::string(t::kThinking);
  if (v.busy) return std::string(t::kWait);
  std::string_view step;
  switch (v.phase) {
    case ViewPhase::StartWord: return std::string(t::kStartWord);
    case ViewPhase::Over: return FinalScore(s, v);
    case ViewPhase::Placing: step = v.chosen ? t::kChooseLetter : t::kChooseCell; break;
    case ViewPhase::Tracing:
      // The tests run in order: no letter traced gives kTraceFirst, and a trace that can be
      // submitted gives kTraceDone whatever its length. Of the rest, one letter gives kTraceOn and
      // two or more give kTraceMissesNew.
      if (s.TracedCount == 0) {
        step = t::kTraceFirst;
      } else if (v.can_submit) {
        step = t::kTraceDone;
      } else {
        step = s.TracedCount >= 2 ? t::kTraceMissesNew : t::kTraceOn;
      }
      break;
  }
  if (!s.TwoPlayers) return std::string(step);
  return std::string(s.SideToMove == FirstSide ? t::kFirstMoves : t::kSecondMoves) +
         std::string(step);
}

ViewSide SideOf(std::string_view name, const WordList<24>& words) {
  ViewSide side;
  side.name = name;
  // The list counts from 1, and Used stops at the first empty entry, so a word behind a gap would
  // not be shown.
  for (std::size_t i = 1; i <= words.Used(); ++i) side.words.push_back(Utf8(words[i]));
  side.letters = LetterCount(words);
  side.letters_text = LettersText(static_cast<std::size_t>(side.letters));
  return side;
}

// The length named is that of the first move, so the text is right while the list begins with its
// longest word. An empty list gives the count alone.
std::string HintsCount(const std::vector<Move>& moves) {
  std::string count = Utf8(MoveCountText(moves.size()));
  // After "до" the count takes the genitive: "до 4 букв", "до 21 буквы".
  if (!moves.empty()) {
    count +=
        ", до " + Utf8(CountedNoun(moves.front().word.size(), "буквы"_cp, "букв"_cp, "букв"_cp));
  }
  return count;
}

// Reads v.phase and v.busy, which must be set before the call. Cells keep the board's own numbers,
// 2 to 6, while v.rows counts from 0: the cell {2, 6} is the last character of rows[0].
void SeeBoard(const GameState& s, PlayerView& v) {
  for (int r = 2; r <= 6; ++r) {
    std::string row;
    // An empty cell becomes a blank, so that each row has five characters and a column is found by
    // its place.
    for (int c = 2; c <= 6; ++c) row += s.Board.HoldsLetter(r, c) ? s.Board(r, c) : ' ';
    v.rows[r - 2] = Utf8(row);
  }
  const bool moving = !v.busy && (v.phase == ViewPhase::Placing || v.phase == ViewPhase::Tracing);
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (moving && v.phase == ViewPhase::Placing && CanPlaceAt(s, r, c)) {
        v.placeable.push_back({r, c});
      }
      if (moving && v.phase == ViewPhase::Tracing && CanTraceTo(s, r, c)) {
        v.traceable.push_back({r, c});
      }
    }
  }
  if (BoardGrid::IsInner(s.CursorRow, s.CursorCol)) v.cursor = ViewCell{s.CursorRow, s.CursorCol};
  // The cursor's cell counts as chosen when a letter may go there. Unlike the placeable cells, it
  // is given while the game is busy too.
  if (v.phase == ViewPhase::Placing && CanPlaceAt(s, s.CursorRow, s.CursorCol)) {
    v.chosen = ViewCell{s.CursorRow, s.CursorCol};
  }
  if (v.phase == ViewPhase::Tracing && BoardGrid::IsInner(s.NewRow, s.NewCol)) {
    v.new_letter = ViewCell{s.NewRow, s.NewCol};
    // The path's own length ends the traced cells; the capacity is only an upper bound.
    v.traced = PathCells(s.TracedPath, s.TracedLetters.kCapacity);
  }
}

}  // namespace

PlayerView SeePlayerView(const GameState& s, const ViewContext& context) {
  PlayerView v;
  v.phase = PhaseOf(s, context);
  // Busy has two sources, the caller and the game's input being off. Thinking counts only the
  // second, and only against the computer, so a caller busy with something else gets the waiting
  // prompt.
  v.busy = context.busy || !s.InputEnabled;
  v.thinking = !s.InputEnabled && !s.TwoPlayers && v.phase != ViewPhase::StartWord;
  v.two_players = s.TwoPlayers;
  v.side_to_move = s.SideToMove;
  v.notice = context.notice;
  if (v.phase == ViewPhase::StartWord) v.offered_start_word = Utf8(s.StartWord);

  SeeBoard(s, v);
  v.computer_word = ComputerWord(s, v.phase);
  v.hint_on_board = HintOnBoard(s);
  v.sides = {SideOf(SideName(s, FirstSide), s.PlayerWords),
             SideOf(SideName(s, SecondSide), s.ComputerWords)};

  const bool idle = !v.busy;
  v.can_submit = idle && v.phase == ViewPhase::Tracing && CanSubmitTrace(s);
  v.can_withdraw = idle && v.phase == ViewPhase::Tracing;
  v.can_pass = idle && v.phase == ViewPhase::Placing;
  // Taking back is not ruled out by the end of the game: there CanTakeBackNow decides.
  v.can_take_back = idle && v.phase != ViewPhase::StartWord && CanTakeBackNow(s);
  // Without a file of own words there is nowhere to add the word, so none is offered.
  if (!s.OwnWords.File().empty()) v.addable_word = Utf8(s.UnknownWord);

  v.hints_shown = s.FullHints.shown;
  if (v.hints_shown) {
    v.hints.reserve(s.FullHints.moves.size());
    // The hints keep the order of the moves, so hint_selected is an index into either list.
    for (const Move& m : s.FullHints.moves) v.hints.push_back(MoveOnBoard(m));
    v.hint_selected = s.FullHints.selected;
    v.hints_count = HintsCount(s.FullHints.moves);
  }
  // A hint brings its own new letter, so it can be played only while none has been placed.
  v.can_play_hint = idle && v.hints_shown && !v.hints.empty() && v.phase == ViewPhase::Placing;

  v.levels = {{LevelTextOf(5), std::string(t::kClassicFive)},
              {LevelTextOf(4), std::string(t::kClassicFour)},
              {std::string(OpponentName(OpponentLevel::kBeginner)), std::string(t::kBeginner)},
              {std::string(OpponentName(OpponentLevel::kStrong)), std::string(t::kStrong)},
              {std::string(OpponentName(OpponentLevel::kMaster)), std::string(t::kMaster)}};
  // The other opponents are named by the same OpponentName text as in the list above, so the
  // current entry can be found by comparing.
  v.level = s.Opponent == kDefaultOpponent ? s.LevelText : std::string(OpponentName(s.Opponent));
  v.strict = s.StrictDictionary;
  v.sound = s.SoundOn;
  if (v.phase != ViewPhase::StartWord) v.link = LinkOfGame(s);
  v.kept_refusal = context.kept_refusal;
  v.positions_opened = context.positions_opened;
  v.message = GameMessage(s);
  v.last_move = LastMove(s);
  // Filled last, because it reads the phase, busy, thinking, chosen and can_submit and, after the
  // end, both sides' scores.
  v.prompt = Prompt(s, v);
  return v;
}

}  // namespace vorta
