/*
 * Writes a PlayerView out as the text of one JSON object. PlayerViewJson walks the view's fields
 * in order, and the Append helpers add nested values to the same string, so nothing is built apart
 * and joined later. ObjectWriter ties an object's braces to a C++ scope, which makes the order in
 * which writers are destroyed part of the output. Cells leave as [row,col] pairs counted from 1,
 * not in the board's own 2..6.
 */
#include "view/view_json.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/json_text.h"

namespace vorta {
namespace {

std::string_view PhaseName(ViewPhase phase) {
  switch (phase) {
    case ViewPhase::StartWord: return "start";
    case ViewPhase::Placing: return "placing";
    case ViewPhase::Tracing: return "tracing";
    case ViewPhase::Over: return "over";
  }
  // Reached only by a value that is none of the enumerators.
  return "start";
}

// Appends `"name":` after a comma where one is due.
class ObjectWriter {
 public:
  // The object is complete only once its writer is destroyed. A nested writer shares the string,
  // so it must be gone before the outer one takes its next key.
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectWriter() { out_ += '}'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  // Hands back the whole output, not a slot for the value: the caller must append exactly one
  // value before the next Key, or the comma lands straight after a colon.
  std::string& Key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += JsonString(name);
    out_ += ':';
    return out_;
  }
  void Text(std::string_view name, std::string_view utf8) { Key(name) += JsonString(utf8); }
  void Flag(std::string_view name, bool value) { Key(name) += value ? "true" : "false"; }
  void Number(std::string_view name, long long value) { Key(name) += std::to_string(value); }

 private:
  // Must outlive the writer, since the destructor still appends to it.
  std::string& out_;
  bool first_ = true;
};

void AppendCell(std::string& out, const ViewCell& cell) {
  // The board's 2..6 becomes 1..5: row 2, col 6 is written as [1,5].
  out += '[' + std::to_string(cell.row - 1) + ',' + std::to_string(cell.col - 1) + ']';
}

void AppendCells(std::string& out, const std::vector<ViewCell>& cells) {
  out += '[';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    AppendCell(out, cells[i]);
  }
  out += ']';
}

// An absent cell is written as null, so its key stays in the object and the colon already written
// gets a value.
void AppendOptionalCell(std::string& out, const std::optional<ViewCell>& cell) {
  if (cell) {
    AppendCell(out, *cell);
  } else {
    out += "null";
  }
}

void AppendWord(std::string& out, const ViewWord& word) {
  ObjectWriter o(out);
  o.Text("word", word.word);
  o.Text("letter", word.letter);
  AppendCell(o.Key("added"), word.added);
  AppendCells(o.Key("path"), word.path);
}

void AppendOptionalWord(std::string& out, const std::optional<ViewWord>& word) {
  if (word) {
    AppendWord(out, *word);
  } else {
    out += "null";
  }
}

void AppendTexts(std::string& out, const std::vector<std::string>& texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    out += JsonString(texts[i]);
  }
  out += ']';
}

void AppendSides(std::string& out, const PlayerView& v) {
  out += '[';
  for (std::size_t i = 0; i < v.sides.size(); ++i) {
    if (i > 0) out += ',';
    // Declared inside the loop so that its closing brace is written before the next pass adds a
    // comma.
    ObjectWriter side(out);
    side.Text("name", v.sides[i].name);
    AppendTexts(side.Key("words"), v.sides[i].words);
    side.Number("letters", v.sides[i].letters);
    side.Text("lettersText", v.sides[i].letters_text);
  }
  out += ']';
}

void AppendHints(std::string& out, const PlayerView& v) {
  ObjectWriter o(out);
  o.Flag("shown", v.hints_shown);
  o.Number("selected", static_cast<long long>(v.hint_selected));
  o.Text("countText", v.hints_count);
  // The same string as `out`, so the array lands inside the object `o` still holds open.
  std::string& moves = o.Key("moves");
  moves += '[';
  for (std::size_t i = 0; i < v.hints.size(); ++i) {
    if (i > 0) moves += ',';
    AppendWord(moves, v.hints[i]);
  }
  moves += ']';
}

void AppendAbilities(std::string& out, const PlayerView& v) {
  ObjectWriter o(out);
  o.Flag("submit", v.can_submit);
  o.Flag("withdraw", v.can_withdraw);
  o.Flag("pass", v.can_pass);
  o.Flag("takeBack", v.can_take_back);
  o.Flag("playHint", v.can_play_hint);
}

}  // namespace

std::string PlayerViewJson(const PlayerView& v) {
  std::string out;
  {
    // The inner block ends this writer before the return; otherwise the last brace could be
    // appended after the result had been taken from `out`.
    ObjectWriter o(out);
    o.Text("phase", PhaseName(v.phase));
    o.Flag("busy", v.busy);
    o.Flag("thinking", v.thinking);
    o.Flag("twoPlayers", v.two_players);
    o.Number("sideToMove", v.side_to_move);
    o.Text("prompt", v.prompt);
    o.Text("message", v.message);
    o.Text("lastMove", v.last_move);
    o.Text("notice", v.notice);
    o.Text("offeredStartWord", v.offered_start_word);
    // AppendTexts takes a vector, so the array's five rows are copied into a temporary one.
    AppendTexts(o.Key("rows"), {v.rows.begin(), v.rows.end()});
    AppendCell(o.Key("cursor"), v.cursor);
    AppendOptionalCell(o.Key("chosen"), v.chosen);
    AppendOptionalCell(o.Key("newLetter"), v.new_letter);
    AppendCells(o.Key("traced"), v.traced);
    AppendCells(o.Key("placeable"), v.placeable);
    AppendCells(o.Key("traceable"), v.traceable);
    AppendOptionalWord(o.Key("computerWord"), v.computer_word);
    AppendOptionalWord(o.Key("hintOnBoard"), v.hint_on_board);
    AppendSides(o.Key("sides"), v);
    AppendAbilities(o.Key("can"), v);
    o.Text("addableWord", v.addable_word);
    AppendHints(o.Key("hints"), v);
    std::string& levels = o.Key("levels");
    levels += '[';
    for (std::size_t i = 0; i < v.levels.size(); ++i) {
      if (i > 0) levels += ',';
      ObjectWriter choice(levels);
      choice.Text("id", v.levels[i].id);
      choice.Text("label", v.levels[i].label);
    }
    levels += ']';
    o.Text("level", v.level);
    o.Flag("strict", v.strict);
    o.Flag("sound", v.sound);
    std::string& link = o.Key("link");
    if (v.link) {
      // Closes at the end of this branch, ahead of the next key of `o`.
      ObjectWriter l(link);
      l.Text("board", v.link->board);
      l.Text("start", v.link->start);
      AppendTexts(l.Key("played"), v.link->played);
      l.Text("cells", LinkCellsText(v.link->letter_cells));
    } else {
      link += "null";
    }
    o.Text("keptRefused", v.kept_refusal);
    o.Number("positionsOpened", v.positions_opened);
  }
  return out;
}

}  // namespace vorta
