#include "view/view_commands.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/new_game.h"
#include "game/position.h"
#include "input/commands.h"
#include "input/keyboard.h"
#include "platform/cp1251.h"
#include "platform/key_codes.h"
#include "screen/board_view.h"
#include "screen/move_hint_column.h"
#include "state/cell_path.h"
#include "state/game_link.h"
#include "state/letter_table.h"
#include "state/level.h"
#include "state/move_rules.h"
#include "view/view_texts.h"

namespace vorta {
namespace {

namespace t = view_texts;

constexpr std::array<std::pair<std::string_view, ViewCommand>, 18> kNames = {{
    {"accept-start", ViewCommand::AcceptStart},
    {"cell", ViewCommand::Cell},
    {"letter", ViewCommand::Letter},
    {"submit", ViewCommand::Submit},
    {"withdraw", ViewCommand::Withdraw},
    {"pass", ViewCommand::Pass},
    {"take-back", ViewCommand::TakeBack},
    {"new-game", ViewCommand::NewGame},
    {"hints", ViewCommand::Hints},
    {"hint", ViewCommand::SelectHint},
    {"play-hint", ViewCommand::PlayHint},
    {"two-players", ViewCommand::TwoPlayers},
    {"level", ViewCommand::Level},
    {"strict", ViewCommand::Strict},
    {"sound", ViewCommand::Sound},
    {"add-word", ViewCommand::AddWord},
    {"view", ViewCommand::View},
    {"open-position", ViewCommand::OpenPosition},
}};

constexpr std::size_t kStartWordLetters = 5;

bool Placing(const GameState& s) { return !s.GameOver && s.LetterPlaced == 0; }
bool Tracing(const GameState& s) { return !s.GameOver && s.LetterPlaced == 1; }

// Enter on a cell, as the keyboard traces it.
void EnterAt(GameState& s, Platform& p, int row, int col) {
  s.CursorRow = row;
  s.CursorCol = col;
  FormKeyDown(s, p, VkReturn);
}

// A letter as the keyboard types it: its key-down leaves no command pending
// first, or the Space of a pass just made would be taken again.
void TypeLetter(GameState& s, Platform& p, char letter) {
  s.Command = CmdNone;
  FormKeyPress(s, p, letter);
}

std::string AcceptStart(GameState& s, Platform& p, const std::string& text) {
  if (!p.edit.Visible()) return {};
  // The box itself takes what is typed; a view for fingers asks for five
  // letters, as the keys of either layout give them.
  if (text.size() < kStartWordLetters) return std::string(t::kNeedFiveLetters);
  for (std::size_t i = 0; i < kStartWordLetters; ++i) {
    if (LetterTable(text[i]) == 0) return std::string(t::kNeedFiveLetters);
  }
  p.edit.SetText(text.substr(0, kStartWordLetters));
  Edit1KeyDown(s, p, VkReturn);
  return {};
}

std::string TapCell(GameState& s, Platform& p, int row, int col) {
  if (!BoardGrid::IsInner(row, col)) return {};
  if (Placing(s)) {
    if (!CanPlaceAt(s, row, col)) return std::string(t::kCellNotFree);
    // A tap is an input: the selected hint leaves the board, as at a key.
    TakeSelectedMoveOffBoard(s, p.canvas);
    s.CursorRow = row;
    s.CursorCol = col;
    DrawBoard(s, p.canvas);
    return {};
  }
  if (!Tracing(s)) return {};
  // A tap on the last letter does not hand the word in: a finger sliding
  // back and forth would. Submit does.
  if (LastTracedCell(s) == std::pair{row, col}) return {};
  if (!CanTraceTo(s, row, col)) return std::string(t::kTraceNeighbour);
  EnterAt(s, p, row, col);
  return {};
}

std::string PlaceLetter(GameState& s, Platform& p, const std::string& text) {
  if (!Placing(s) || text.size() != 1) return {};
  if (!CanPlaceAt(s, s.CursorRow, s.CursorCol)) return std::string(t::kCellFirst);
  TypeLetter(s, p, text[0]);
  return {};
}

std::string Submit(GameState& s, Platform& p) {
  if (!Tracing(s)) return {};
  if (s.TracedCount < 2) return std::string(t::kWordTooShort);
  if (!CanSubmitTrace(s)) return std::string(t::kTraceMissesNew);
  const auto last = LastTracedCell(s);
  EnterAt(s, p, last->first, last->second);
  return {};
}

// The selected full hint entered as the player would: its letter in its
// cell, its cells traced in order, the last one pressed again.
std::string PlayHint(GameState& s, Platform& p) {
  const MoveHints& hints = s.FullHints;
  if (!hints.shown || hints.selected >= hints.moves.size()) return {};
  if (!Placing(s)) return std::string(t::kWithdrawFirst);
  const Move move = hints.moves[hints.selected];
  s.CursorRow = move.row;
  s.CursorCol = move.col;
  TypeLetter(s, p, move.letter);
  if (!Tracing(s)) return {};
  for (std::size_t i = 0; i < PathLength(move.path) && Tracing(s); ++i) {
    const PathCell cell = PathCellAt(move.path, i);
    EnterAt(s, p, cell.row, cell.col);
  }
  return Submit(s, p);
}

// A choice of who plays, by the keys' own routines: ^Level steps the game's
// computer between its lengths (and brings it back from another level).
void ChooseLevel(GameState& s, Platform& p, const std::string& id) {
  if (const std::optional<OpponentLevel> opponent = ParseOpponent(id)) {
    if (*opponent != kDefaultOpponent) return SetOpponent(s, p, *opponent);
  }
  const std::optional<int> length = ParseLevel(id);
  if (!length && id != OpponentName(kDefaultOpponent)) return;
  if (s.Opponent != kDefaultOpponent) ToggleLevel(s, p.canvas);
  if (length && LevelNumber(s) != *length) ToggleLevel(s, p.canvas);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The board editor's position when its words are not known: opened as it
// stands, for its moves, with no order of play to check it by.
std::string OpenAsItStands(GameState& s, Platform& p, const GameLink& link) {
  LinkPosition position;
  if (std::string error = ReadLinkPosition(link, position); !error.empty()) return error;
  return OpenPosition(s, p, position.cells, position.start_word, position.words);
}

// A position from outside (a link, the board editor) opened as the game:
// checked as a game reaches it and played again from the start word, so
// that every move can be taken back; or, asked so, as it stands.
std::string OpenGivenPosition(GameState& s, Platform& p, const std::string& cp1251) {
  const std::vector<std::string> lines = Split(Cp1251ToUtf8(cp1251), '\n');
  GameLink link;
  link.board = lines.empty() ? std::string() : lines[0];
  if (lines.size() > 1) link.start = lines[1];
  if (lines.size() > 2 && !lines[2].empty()) link.played = Split(lines[2], ',');
  if (lines.size() > 3 && !lines[3].empty()) {
    std::string why;
    if (!ReadLinkCells(lines[3], link.letter_cells, why)) return why;
  }
  if (lines.size() > 4 && lines[4] == "any") return OpenAsItStands(s, p, link);
  KeptGame game;
  if (std::string fault = GameOfLink(link, game); !fault.empty()) return fault;
  OpenGame(s, p, game);
  return {};
}

void SwitchView(GameState& s, Platform& p, const std::string& name) {
  const bool touch = name == "touch";
  if (touch == s.TouchView) return;
  s.TouchView = touch;
  if (touch) return;
  // The classic window is drawn whole. Shown for the first time it
  // calibrates its pauses first and then greets; in a game under way the
  // game's message stays what it was instead.
  const bool keep_message = !s.IntroDone && !p.edit.Visible();
  const std::array<std::string, 3> lines = {s.StatusLine1, s.StatusLine2, s.StatusLine3};
  FormPaint(s, p);
  if (!keep_message) return;
  s.StatusLine1 = lines[0];
  s.StatusLine2 = lines[1];
  s.StatusLine3 = lines[2];
  DrawStatusLines(s, p.canvas);
}

}  // namespace

std::optional<ViewCommand> ViewCommandNamed(std::string_view name) {
  for (const auto& [known, command] : kNames) {
    if (known == name) return command;
  }
  return std::nullopt;
}

std::string RunViewCommand(GameState& s, Platform& p, const ViewRequest& request) {
  if (request.command == ViewCommand::View) {
    SwitchView(s, p, request.text);
    return {};
  }
  // A new game may be opened while the start word is typed, as at any time.
  if (request.command == ViewCommand::OpenPosition) return OpenGivenPosition(s, p, request.text);
  if (!s.InputEnabled) return {};
  switch (request.command) {
    case ViewCommand::AcceptStart: return AcceptStart(s, p, request.text);
    case ViewCommand::Cell: return TapCell(s, p, request.row, request.col);
    case ViewCommand::Letter: return PlaceLetter(s, p, request.text);
    case ViewCommand::Submit: return Submit(s, p);
    case ViewCommand::Withdraw:
      if (Tracing(s)) FormKeyDown(s, p, VkEscape);
      return {};
    case ViewCommand::Pass:
      if (!Placing(s)) return s.GameOver ? std::string() : std::string(t::kWithdrawFirst);
      FormKeyDown(s, p, VkSpace);
      return {};
    case ViewCommand::TakeBack:
      if (!CanTakeBackNow(s)) return std::string(t::kNoTakeBack);
      FormKeyPress(s, p, kBackSpace);
      return {};
    case ViewCommand::NewGame: FormKeyPress(s, p, kCtrlN); return {};
    case ViewCommand::Hints: FormKeyPress(s, p, kCtrlF); return {};
    case ViewCommand::SelectHint:
      if (!s.FullHints.shown || request.row < 0) return {};
      SelectMoveHint(s, static_cast<std::size_t>(request.row));
      DrawBoard(s, p.canvas);
      return {};
    case ViewCommand::PlayHint: return PlayHint(s, p);
    case ViewCommand::TwoPlayers: FormKeyPress(s, p, kCtrlD); return {};
    case ViewCommand::Level: ChooseLevel(s, p, request.text); return {};
    case ViewCommand::Strict: ToggleStrictDictionary(s, p); return {};
    case ViewCommand::Sound: FormKeyPress(s, p, kCtrlS); return {};
    case ViewCommand::AddWord: FormKeyPress(s, p, kCtrlA); return {};
    case ViewCommand::View:
    case ViewCommand::OpenPosition: return {};
  }
  return {};
}

}  // namespace vorta
