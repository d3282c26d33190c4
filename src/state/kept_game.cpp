/*
 * Turns a game into a text of keyed lines, and reads such a text back into a KeptGame that can
 * then be copied into a GameState. For writing, the kept moves are checked against the board and
 * the word lists, which also gives the cell each move filled. Reading goes in stages: the first
 * and last lines, then the lines in their fixed order, then what they say together. Writer and
 * reader share the header, the end line and the rule for when a 'saved' line belongs, so a change
 * of format has to be made on both sides.
 */
#include "state/kept_game.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp1251.h"
#include "state/level.h"
#include "state/position_format.h"
#include "state/reachable_position.h"

namespace vorta {
namespace {

// Taken from the list's own type, so the limit follows the list. Check holds both sides to it
// before PutKeptGame copies the words in.
constexpr std::size_t kSideWords = decltype(GameState::PlayerWords)::kCapacity;
// A word is traced through at least two cells and at most ten.
constexpr std::size_t kShortestWord = 2;
// The message in ReadWord spells these limits out as "2 to 10" and has to change with them.
constexpr std::size_t kLongestWord = 10;
// A line shown in a message is cut after this many bytes.
constexpr std::size_t kShownLine = 60;

// Written last; HeaderFault looks for it before the other lines are parsed, and Read accepts
// nothing after it.
constexpr std::string_view kEndLine = "end";
// Stands where a move line has its word, with no row or column after it. ReadWord turns it into an
// empty word with kUnknownCell.
constexpr std::string_view kPass = "pass";

// Has no line break, because HeaderFault compares it with a first line already cut at its '\n'.
std::string HeaderLine() {
  return std::string(kKeptGameFormat) + " " + std::to_string(kKeptGameVersion);
}

// Every side but SecondSide is written as "first". The reader spells both names out again, in Read
// and in ReadWord.
std::string_view SideName(int side) { return side == SecondSide ? "second" : "first"; }

// Inner cells have rows and columns 2 to 6, inside a border, and are numbered row by row from 0:
// (2, 2) gives 0, (3, 4) gives 1 * 5 + 2 = 7 and (6, 6) gives 24.
int CellOf(int row, int col) { return (row - 2) * kPositionSide + (col - 2); }

// ---- Writing ----

// The board as the last move left it: a letter placed for a move not yet
// made is no part of the game.
BoardGrid StandingBoard(const GameState& s) {
  BoardGrid board = s.Board;
  // The letter is taken off the copy alone, and only where NewRow and NewCol name an inner cell,
  // so the border is never blanked.
  if (s.LetterPlaced == 1 && BoardGrid::IsInner(s.NewRow, s.NewCol)) {
    board(s.NewRow, s.NewCol) = kEmpty;
  }
  return board;
}

// The cell each move of the history put its letter in (kUnknownCell for a
// pass): the one cell its board and the next differ in. False when they
// differ otherwise.
bool HistoryCells(const GameState& s, const BoardGrid& board, std::vector<int>& cells) {
  cells.clear();
  for (std::size_t k = 0; k < s.MoveHistory.size(); ++k) {
    const PlayedMove& move = s.MoveHistory[k];
    // The board after a move is the one before the next move, and for the last move the standing
    // board. With three moves, move 0 is compared with the board before move 1, and move 2 with
    // `board`.
    const BoardGrid& after = k + 1 < s.MoveHistory.size() ? s.MoveHistory[k + 1].before : board;
    int added = kUnknownCell;
    int differences = 0;
    // The border is compared too, so a difference there counts and makes the history fail.
    for (int r = 1; r <= 7; ++r) {
      for (int c = 1; c <= 7; ++c) {
        if (move.before(r, c) == after(r, c)) continue;
        ++differences;
        // Stays kUnknownCell when a letter was replaced or the border changed, since a move may
        // only fill an empty inner cell.
        if (BoardGrid::IsInner(r, c) && move.before(r, c) == kEmpty) added = CellOf(r, c);
      }
    }
    const bool pass = move.word.empty();
    // A pass must change nothing; a word must change exactly one cell, and that cell must have
    // been empty and inner. Two filled cells fail although `added` is set. On failure `cells`
    // holds only the moves before this one.
    if (pass ? differences != 0 : differences != 1 || added == kUnknownCell) return false;
    cells.push_back(added);
  }
  return true;
}

template <std::size_t N>
std::vector<std::string> UsedWords(const WordList<N>& list) {
  std::vector<std::string> words;
  // The lists count from 1 and the vector from 0: list[1] becomes words[0].
  for (std::size_t i = 1; i <= list.Used(); ++i) words.push_back(list[i]);
  return words;
}

// Against the computer, while its last word can be taken back with the
// board it saved: that board is the one before the last move.
bool TakeBackNeedsSavedBoard(bool two_players, int take_back_state, std::size_t second_words) {
  // KeptGameText asks this to decide whether to write a 'saved' line, and Check to decide whether
  // one must be there. If the two used different rules, the reader would refuse texts the writer
  // made.
  return !two_players && take_back_state == TakeBackAllowed && second_words > 0;
}

// The same condition Check puts on a 'saved' line: the last kept move is a word of the second
// side, and the saved board equals the board before it. A pass as the last move fails.
bool SavedBoardIsBeforeLastMove(const GameState& s) {
  if (s.MoveHistory.empty()) return false;
  const PlayedMove& last = s.MoveHistory.back();
  return last.side == SecondSide && !last.word.empty() && last.before == s.SavedBoard;
}

}  // namespace

std::optional<GameRecord> RecordOfGame(const GameState& s, std::string& why_not) {
  GameRecord record{StandingBoard(s), {}, {}};
  if (!HistoryCells(s, record.board, record.added)) {
    why_not = "the moves kept for the take-back do not match the board";
    return std::nullopt;
  }
  // The words of the moves are the last of each side's list; those before
  // them came in turn, the first side first, as a given position has them.
  const std::vector<std::string> first = UsedWords(s.PlayerWords);
  const std::vector<std::string> second = UsedWords(s.ComputerWords);
  std::size_t first_moved = 0;
  std::size_t second_moved = 0;
  for (const PlayedMove& move : s.MoveHistory) {
    if (move.word.empty()) continue;
    ++(move.side == SecondSide ? second_moved : first_moved);
  }
  // Has to come before the subtractions below: the sizes are unsigned, so more moves than words
  // would wrap to a huge count.
  if (first_moved > first.size() || second_moved > second.size()) {
    why_not = "the moves kept for the take-back do not match the word lists";
    return std::nullopt;
  }
  // With five words in a side's list and two of its words among the kept moves, the first three
  // were played before them, and entries 3 and 4 of the vector must equal the words of the two
  // moves.
  const std::size_t first_before = first.size() - first_moved;
  const std::size_t second_before = second.size() - second_moved;
  std::size_t first_seen = first_before;
  std::size_t second_seen = second_before;
  for (const PlayedMove& move : s.MoveHistory) {
    if (move.word.empty()) continue;
    const std::vector<std::string>& list = move.side == SecondSide ? second : first;
    std::size_t& seen = move.side == SecondSide ? second_seen : first_seen;
    // The index stays in range, because each side's cursor starts at its size less its moved words
    // and advances once for each of them.
    if (list[seen++] != move.word) {
      why_not = "the moves kept for the take-back do not match the word lists";
      return std::nullopt;
    }
  }
  // Takes one word from each side in turn until both run out: three words of the first side and
  // one of the second give first, second, first, first.
  for (std::size_t i = 0; i < std::max(first_before, second_before); ++i) {
    if (i < first_before) record.words_before.emplace_back(FirstSide, first[i]);
    if (i < second_before) record.words_before.emplace_back(SecondSide, second[i]);
  }
  return record;
}

std::string KeptGameText(const GameState& s, std::string& why_not) {
  why_not.clear();
  const BoardGrid board = StandingBoard(s);
  const std::string cells = InnerCellsOf(board);
  // Empty cells are let through here, so the test further down has to refuse a start word made of
  // nothing else.
  if (s.StartWord.size() != kPositionSide || !WritableCells(s.StartWord, true)) {
    why_not = "its start word '" + ShownForTerminal(Cp1251ToUtf8(s.StartWord)) +
              "' holds a character other than the capitals А..Я";
    return {};
  }
  if (!WritableCells(cells, true)) {
    why_not = "its board holds a character other than the capitals А..Я";
    return {};
  }
  if (s.StartWord.find_first_not_of(kEmpty) == std::string::npos) {
    why_not = "it has no start word";
    return {};
  }
  const std::vector<std::string> first = UsedWords(s.PlayerWords);
  const std::vector<std::string> second = UsedWords(s.ComputerWords);
  // Checking the two lists covers the move lines as well, since RecordOfGame requires the word of
  // each move to equal an entry of its side's list.
  for (const auto* words : {&first, &second}) {
    for (const std::string& word : *words) {
      if (!WritableCells(word, false)) {
        why_not = "the word '" + ShownForTerminal(Cp1251ToUtf8(word)) +
                  "' holds a character other than the capitals А..Я";
        return {};
      }
    }
  }
  const std::optional<GameRecord> record = RecordOfGame(s, why_not);
  if (!record) return {};

  std::string text = HeaderLine() + "\n";
  const auto line = [&text](std::string_view key, const std::string& value) {
    text.append(key).append(" ").append(value).append("\n");
  };
  line("board", WriteCells(cells, true));
  line("start", WriteCells(s.StartWord, false));
  line("level", std::to_string(LevelNumber(s)));
  // Only what differs from a game of the program as it starts.
  if (s.Opponent != kDefaultOpponent) line("opponent", std::string(OpponentName(s.Opponent)));
  if (s.StrictDictionary) line("strict", "yes");
  line("players", s.TwoPlayers ? "two" : "one");
  line("to-move", std::string(SideName(s.SideToMove)));
  line("over", s.GameOver ? "yes" : "no");
  // A take-back the record allows but could not do rightly is not kept.
  const bool needs_saved = TakeBackNeedsSavedBoard(s.TwoPlayers, s.TakeBackState, second.size());
  // If the saved board does not match the last move, the game is still written, but with the
  // take-back refused and no 'saved' line; Check would refuse the whole text otherwise. Where no
  // saved board is needed, the state is written as it stands.
  const bool allowed =
      s.TakeBackState == TakeBackAllowed && (!needs_saved || SavedBoardIsBeforeLastMove(s));
  line("take-back", allowed ? "allowed" : "refused");
  if (needs_saved && allowed) line("saved", WriteCells(InnerCellsOf(s.SavedBoard), true));
  for (const auto& [side, word] : record->words_before) {
    line("word", std::string(SideName(side)) + " " + WriteCells(word, false));
  }
  for (std::size_t k = 0; k < s.MoveHistory.size(); ++k) {
    const PlayedMove& move = s.MoveHistory[k];
    std::string value(SideName(move.side));
    if (move.word.empty()) {
      value += " " + std::string(kPass);
    } else {
      // `added` has an entry for passes too, so k indexes both it and the history. Cell 7 is
      // written as row 7 / 5 + 1 = 2 and column 7 % 5 + 1 = 3, which ReadWord turns back into (2 -
      // 1) * 5 + (3 - 1) = 7.
      value += " " + WriteCells(move.word, false) + " " +
               std::to_string(record->added[k] / kPositionSide + 1) + " " +
               std::to_string(record->added[k] % kPositionSide + 1);
    }
    line("move", value);
  }
  text.append(kEndLine).append("\n");
  return text;
}

// ---- Reading ----

namespace {

// The text's lines, read in their fixed order; each failure names its line.
class LineReader {
 public:
  // The text must end in '\n'. Without it, find returns npos, `end + 1` wraps to 0 and the loop
  // starts over; HeaderFault has required the closing "end" line by the time a reader is built.
  // The lines are views, so the text must outlive the reader.
  explicit LineReader(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      lines_.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }

  // Counts from 1 and names the line still to be read. After a successful Take, the line just read
  // is therefore Number() - 1, as the callers' messages have it.
  std::size_t Number() const { return next_ + 1; }
  std::string Label() const { return "line " + std::to_string(Number()); }
  bool AtEnd() const { return next_ >= lines_.size(); }

  // Whether the next line is "key value"; if so `value` is set and the
  // reader moves past it.
  bool Take(std::string_view key, std::string_view& value) {
    if (AtEnd()) return false;
    const std::string_view line = lines_[next_];
    // The length test comes first so that line[key.size()] exists. The space after the key keeps
    // "word" from matching a longer key that begins with it. A key followed by a space and nothing
    // else is taken, with an empty value.
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ') {
      return false;
    }
    value = line.substr(key.size() + 1);
    ++next_;
    return true;
  }
  bool TakeExactly(std::string_view line) {
    if (AtEnd() || lines_[next_] != line) return false;
    ++next_;
    return true;
  }
  void Skip() { ++next_; }

  std::string Expected(std::string_view what) const {
    if (AtEnd()) return Label() + ": expected " + std::string(what) + ", found nothing";
    std::string shown = ShownForTerminal(lines_[next_].substr(0, kShownLine));
    if (lines_[next_].size() > kShownLine) shown += "...";
    return Label() + ": expected " + std::string(what) + ", found '" + shown + "'";
  }

 private:
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

// What the first line says of the text, before anything else is read.
std::string HeaderFault(std::string_view text) {
  if (text.empty()) return "it is empty";
  const std::size_t end = text.find('\n');
  const std::string_view first = text.substr(0, end);
  const std::string header = HeaderLine();
  // Without any line break, a beginning of the header such as "vorta-ga", or the whole header,
  // counts as cut short and not as a foreign text.
  if (end == std::string_view::npos && header.starts_with(first)) return "it is cut short";
  const std::string head = std::string(kKeptGameFormat) + " ";
  if (first.starts_with(head)) {
    const std::string_view version = first.substr(head.size());
    // Fewer than nine digits keeps std::stoi within int: the largest value it can meet is
    // 99999999. A longer number falls through to the plain mismatch below.
    const bool digits =
        !version.empty() && version.size() < 9 &&
        std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    // With version 1 here, "2" is reported as newer, while "0", "01" or "1x" get the message that
    // this is no kept game.
    if (digits && version.front() != '0' && std::stoi(std::string(version)) > kKeptGameVersion) {
      return "it was kept by a newer version of the program (" +
             ShownForTerminal(first.substr(0, kShownLine)) + "; this one reads " + header + ")";
    }
  }
  if (first != header) return "it is not a game kept by this program (no '" + header + "' line)";
  // The leading '\n' makes "end" a line of its own, so a text whose last line merely finishes in
  // those letters does not pass.
  const std::string ending = "\n" + std::string(kEndLine) + "\n";
  if (text.size() < ending.size() || !text.ends_with(ending)) {
    return "it is cut short (no '" + std::string(kEndLine) + "' line at its end)";
  }
  return {};
}

// The game's fields, one line each, in their order.
class GameReader {
 public:
  GameReader(std::string_view text, KeptGame& game) : lines_(text), game_(game) {}

  std::string Read() {
    lines_.Skip();  // the header, read already
    if (!ReadBoardLine("board", cells_)) return error_;
    if (!ReadStartLine()) return error_;
    if (!ReadLevelLine()) return error_;
    if (!ReadOpponentLine()) return error_;
    if (!ReadStrictLine()) return error_;
    if (!Choice("players", "one", "two", game_.two_players)) return error_;
    bool second = false;
    if (!Choice("to-move", "first", "second", second)) return error_;
    game_.side_to_move = second ? SecondSide : FirstSide;
    if (!Choice("over", "no", "yes", game_.over)) return error_;
    bool refused = false;
    if (!Choice("take-back", "allowed", "refused", refused)) return error_;
    game_.take_back_state = refused ? TakeBackRefused : TakeBackAllowed;
    std::string_view value;
    // Taken wherever it stands in its place; whether it belongs there is left to Check, which
    // needs the second side's word count from the lines below.
    if (lines_.Take("saved", value)) {
      // Header lines start at 1, so 0 can mean that there was no 'saved' line.
      saved_line_ = lines_.Number() - 1;
      if (!BoardValue(value, saved_cells_)) return error_;
    }
    // The word lines are used up before the first move line is tried, so a word line after a move
    // is left over and refused by the end test.
    while (lines_.Take("word", value)) {
      if (!ReadWord(value, false)) return error_;
    }
    while (lines_.Take("move", value)) {
      if (!ReadWord(value, true)) return error_;
    }
    if (!lines_.TakeExactly(kEndLine) || !lines_.AtEnd()) {
      return lines_.Expected("a 'word' or 'move' line, or 'end'");
    }
    return Check();
  }

 private:
  // Returns false so that a reading step can store its message and leave in one statement; Read
  // then returns error_.
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  bool BoardValue(std::string_view value, std::string& cells) {
    const std::string label = "line " + std::to_string(lines_.Number() - 1);
    const std::optional<std::string> read = ReadCells(value, label, kBoardCellRules, error_);
    if (!read) return false;
    if (read->size() != kPositionCells) {
      return Fail(label + ": " + std::to_string(read->size()) + " cells, expected 25");
    }
    // Set only after the length test, so later steps can index all 25 cells.
    cells = *read;
    return true;
  }

  bool ReadBoardLine(std::string_view key, std::string& cells) {
    std::string_view value;
    if (!lines_.Take(key, value)) return Fail(lines_.Expected("'" + std::string(key) + " ...'"));
    return BoardValue(value, cells);
  }

  bool ReadStartLine() {
    std::string_view value;
    if (!lines_.Take("start", value)) return Fail(lines_.Expected("'start ...'"));
    const std::string label = "line " + std::to_string(lines_.Number() - 1);
    const std::optional<std::string> start = ReadCells(value, label, kStartCellRules, error_);
    if (!start) return false;
    if (start->size() != kPositionSide) {
      return Fail(label + ": a start word of " + std::to_string(start->size()) +
                  " cells, expected 5");
    }
    game_.start_word = *start;
    return true;
  }

  bool ReadLevelLine() {
    std::string_view value;
    // A missing line leaves `value` empty, and the message then quotes the line found instead. A
    // wrong level is reported against the line already taken.
    const std::optional<int> level =
        lines_.Take("level", value) ? ParseLevel(value) : std::optional<int>();
    if (!level) {
      if (value.empty()) return Fail(lines_.Expected("'level 5' or 'level 4'"));
      return Fail("line " + std::to_string(lines_.Number() - 1) + ": the level is 5 or 4");
    }
    game_.level = *level;
    return true;
  }

  // Optional: the game's own computer unless it says otherwise.
  bool ReadOpponentLine() {
    std::string_view value;
    // Without the line, the default in KeptGame stands and the reader does not move on.
    if (!lines_.Take("opponent", value)) return true;
    const std::optional<OpponentLevel> opponent = ParseOpponent(value);
    if (!opponent) {
      return Fail("line " + std::to_string(lines_.Number() - 1) + ": the opponent is one of " +
                  OpponentNameList());
    }
    game_.opponent = *opponent;
    return true;
  }

  // Optional: the strict dictionary only when it was on.
  bool ReadStrictLine() {
    std::string_view value;
    if (!lines_.Take("strict", value)) return true;
    // "strict no" is refused: the writer leaves the line out when the setting is off.
    if (value != "yes") {
      return Fail("line " + std::to_string(lines_.Number() - 1) + ": expected 'strict yes'");
    }
    game_.strict = true;
    return true;
  }

  // "key a" (false) or "key b" (true).
  bool Choice(std::string_view key, std::string_view a, std::string_view b, bool& is_b) {
    const std::string what = "'" + std::string(key) + " " + std::string(a) + "' or '" +
                             std::string(key) + " " + std::string(b) + "'";
    std::string_view value;
    if (!lines_.Take(key, value) || (value != a && value != b)) {
      if (!value.empty())
        return Fail("line " + std::to_string(lines_.Number() - 1) + ": expected " + what);
      return Fail(lines_.Expected(what));
    }
    // Set only on success, so after a failure the caller's flag still has its earlier value.
    is_b = value == b;
    return true;
  }

  // "SIDE WORD" of a word line; a move line also "SIDE pass" and
  // "SIDE WORD ROW COL".
  bool ReadWord(std::string_view value, bool move) {
    const std::string label = "line " + std::to_string(lines_.Number() - 1);
    std::vector<std::string_view> parts;
    // The `<=` gives even an empty value one empty part, so parts[0] exists. "first КОТ 1 2" gives
    // four parts; a doubled space adds an empty one and so fails the count below.
    for (std::size_t at = 0; at <= value.size();) {
      const std::size_t end = std::min(value.find(' ', at), value.size());
      parts.push_back(value.substr(at, end - at));
      at = end + 1;
    }
    const std::string shape =
        move ? "'move SIDE WORD ROW COL' or 'move SIDE pass'" : "'word SIDE WORD'";
    int side = FirstSide;
    if (parts[0] == "second") {
      side = SecondSide;
    } else if (parts[0] != "first") {
      return Fail(label + ": the side is first or second, in " + shape);
    }
    // Has to come before the count of parts, since a pass has two where a move with a word has
    // four.
    if (move && parts.size() == 2 && parts[1] == kPass) {
      moves_.push_back({side, std::string(), kUnknownCell});
      return true;
    }
    if (parts.size() != (move ? 4u : 2u)) return Fail(label + ": expected " + shape);
    const std::optional<std::string> word = ReadCells(parts[1], label, kWordCellRules, error_);
    if (!word) return false;
    if (word->size() < kShortestWord || word->size() > kLongestWord) {
      return Fail(label + ": a word of " + std::to_string(word->size()) +
                  " letters, expected 2 to 10");
    }
    int cell = kUnknownCell;
    if (move) {
      const auto digit = [](std::string_view d) {
        // Gives 0 for anything but a single digit 1 to 5, which the caller can tell from a valid
        // row or column.
        return d.size() == 1 && d[0] >= '1' && d[0] <= '5' ? d[0] - '0' : 0;
      };
      const int row = digit(parts[2]);
      const int col = digit(parts[3]);
      if (row == 0 || col == 0) return Fail(label + ": the row and column are 1 to 5");
      cell = (row - 1) * kPositionSide + (col - 1);
    }
    (move ? moves_ : words_).push_back({side, *word, cell});
    return true;
  }

  // What the lines say together.
  std::string Check() {
    std::vector<std::string> played;
    std::vector<int> letter_cells;
    // Earlier words first, then the moves, so `played` is in the order of the file with the passes
    // left out. `letter_cells` runs parallel to it, with kUnknownCell for the words whose cell the
    // text does not tell.
    for (const auto* list : {&words_, &moves_}) {
      for (const Word& w : *list) {
        if (w.word.empty()) continue;
        played.push_back(w.word);
        letter_cells.push_back(w.cell);
        (w.side == SecondSide ? game_.second_words : game_.first_words).push_back(w.word);
      }
    }
    if (std::string fault = WhyUnreachable(cells_, game_.start_word, played, letter_cells);
        !fault.empty()) {
      return "no game reaches its position: " + fault;
    }
    for (const auto* side : {&game_.first_words, &game_.second_words}) {
      if (side->size() > kSideWords) {
        return "a side has " + std::to_string(side->size()) + " words, more than its list's " +
               std::to_string(kSideWords);
      }
    }
    game_.board = BoardOfInnerCells(cells_);
    if (game_.board.Full() && !game_.over) return "its board is full but its game is not over";

    // The boards before the moves: each move's letter off again, last first.
    std::string before = cells_;
    game_.history.assign(moves_.size(), PlayedMove{});
    // `before` loses one letter per word. For words at cells 7 and 12, the last move gets the
    // board without 12, the first the board without both. A pass takes nothing off, so its board
    // equals the one after it. Testing before decrementing keeps the unsigned k from running below
    // 0.
    for (std::size_t k = moves_.size(); k-- > 0;) {
      // The index is within 0 to 24, as ReadWord gives every move with a word a checked row and
      // column.
      if (!moves_[k].word.empty()) before[static_cast<std::size_t>(moves_[k].cell)] = kEmpty;
      game_.history[k] = {BoardOfInnerCells(before), moves_[k].side, moves_[k].word};
    }

    game_.saved_board = game_.board;
    const bool needs_saved = TakeBackNeedsSavedBoard(game_.two_players, game_.take_back_state,
                                                     game_.second_words.size());
    // Both directions fail: a needed board that is absent, and a board present where none is
    // needed.
    if (needs_saved != (saved_line_ != 0)) {
      return needs_saved ? "no 'saved' board for the take-back it allows"
                         : "line " + std::to_string(saved_line_) +
                               ": a 'saved' board where no take-back needs one";
    }
    if (needs_saved) {
      const bool last_is_second_word =
          !moves_.empty() && moves_.back().side == SecondSide && !moves_.back().word.empty();
      // The order matters: with no moves the first test already fails, and back() is not called on
      // an empty history.
      if (!last_is_second_word || BoardOfInnerCells(saved_cells_) != game_.history.back().before) {
        return "line " + std::to_string(saved_line_) +
               ": the 'saved' board is not the one before the computer's last word";
      }
      game_.saved_board = BoardOfInnerCells(saved_cells_);
    }
    return {};
  }

  struct Word {
    int side;
    std::string word;  // empty for a pass
    // 0 to 24 for a move with a word, kUnknownCell for a pass and for a word line.
    int cell;
  };

  LineReader lines_;
  KeptGame& game_;
  std::string error_;
  std::string cells_;
  std::string saved_cells_;
  std::size_t saved_line_ = 0;
  std::vector<Word> words_;
  std::vector<Word> moves_;
};

}  // namespace

std::string ReadKeptGame(std::string_view text, KeptGame& game) {
  // Runs before GameReader is built, because LineReader relies on the final line break it checks
  // for.
  if (std::string fault = HeaderFault(text); !fault.empty()) return fault;
  // Filled apart from the caller's object, so a text that fails at any stage leaves `game` as it
  // was.
  KeptGame read;
  if (std::string fault = GameReader(text, read).Read(); !fault.empty()) return fault;
  game = std::move(read);
  return {};
}

void PutKeptGame(GameState& s, const KeptGame& game) {
  s.Board = game.board;
  s.StartWord = game.start_word;
  // Both lists are emptied first, or words of a longer earlier game would remain behind the new
  // ones.
  s.PlayerWords.ClearAll();
  s.ComputerWords.ClearAll();
  // Entry 0 of the vector goes to entry 1 of the list, the reverse of UsedWords. The number of
  // words is not tested here; ReadKeptGame has held each side to the list's capacity.
  for (std::size_t i = 0; i < game.first_words.size(); ++i)
    s.PlayerWords[i + 1] = game.first_words[i];
  for (std::size_t i = 0; i < game.second_words.size(); ++i) {
    s.ComputerWords[i + 1] = game.second_words[i];
  }
  s.PlayerWordCount = static_cast<int>(game.first_words.size());
  s.MoveHistory = game.history;
  SetLevel(s, game.level);
  s.Opponent = game.opponent;
  s.StrictDictionary = game.strict;
  s.TwoPlayers = game.two_players;
  s.SideToMove = game.side_to_move;
  s.GameOver = game.over;
  s.TakeBackState = game.take_back_state;
  s.SavedBoard = game.saved_board;
}

}  // namespace vorta
