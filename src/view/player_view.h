#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "state/game_link.h"
#include "state/game_state.h"

namespace vorta {

// What a player sees of the game, apart from any toolkit: what a view other
// than the classic window (the page's touch view) draws. It is worked out from
// the game state alone, so that every rule stays with the routines that change
// it. Texts are UTF-8, for the world outside the game; rows and columns are
// the board's, 2..6.
struct ViewCell {
  int row = 0;
  int col = 0;
  bool operator==(const ViewCell&) const = default;
};

enum class ViewPhase {
  StartWord,  // the start word is being chosen
  Placing,    // a new letter is to be put on the board
  Tracing,    // the word is traced through the new letter
  Over,       // the game has ended
};

// A word as it lies on the board: its cells in order, and where its new
// letter went.
struct ViewWord {
  std::string word;
  std::vector<ViewCell> path;
  ViewCell added;
  std::string letter;
};

struct ViewSide {
  // "Вы", "Компьютер"; with two players "Первый", "Второй".
  std::string name;
  std::vector<std::string> words;
  int letters = 0;
  // "12 букв".
  std::string letters_text;
};

// What the view's surroundings know and the state does not.
struct ViewContext {
  // The start word's box is shown: the game waits for its start word.
  bool start_word_box_shown = false;
  // The window drops input now (a pause, the computer's turn).
  bool busy = false;
  // Why the view's last command did nothing, if it did nothing.
  std::string notice;
  // Why the game kept from the last time could not be taken up (UTF-8), if
  // it could not.
  std::string kept_refusal;
  // How many positions from outside the view has asked to open: a view that
  // waits for one knows its answer has come.
  int positions_opened = 0;
};

struct PlayerView {
  ViewPhase phase = ViewPhase::StartWord;
  bool busy = false;
  // The computer's turn is under way.
  bool thinking = false;
  bool two_players = false;
  int side_to_move = FirstSide;

  // What to do next, said for a finger; the game's own message of the
  // moment (a verdict, the end, a failure), or empty; the last move's
  // account; why the last command did nothing.
  std::string prompt;
  std::string message;
  std::string last_move;
  std::string notice;

  // In the start word's phase: the word the new game drew, offered.
  std::string offered_start_word;

  // The 5 x 5 letters, row by row, blank where empty.
  std::array<std::string, 5> rows;
  // The cursor of the keyboard, and the cell chosen for the new letter
  // (the cursor, where a letter may go), while placing.
  ViewCell cursor;
  std::optional<ViewCell> chosen;
  std::optional<ViewCell> new_letter;
  std::vector<ViewCell> traced;
  // Where a letter may go now, and where the trace may go on to.
  std::vector<ViewCell> placeable;
  std::vector<ViewCell> traceable;
  // The computer's last word, while the player has not started a move since.
  std::optional<ViewWord> computer_word;
  // The selected full hint, while it is to be drawn on the board.
  std::optional<ViewWord> hint_on_board;

  // The player (or the first of two) and the computer (or the second).
  std::array<ViewSide, 2> sides;

  bool can_submit = false;
  bool can_withdraw = false;
  bool can_pass = false;
  bool can_take_back = false;
  // The judge found the player's last word in no list, and it can be kept.
  std::string addable_word;

  bool hints_shown = false;
  // Every move of the position, longest first.
  std::vector<ViewWord> hints;
  // "174 хода, до 5 букв".
  std::string hints_count;
  std::size_t hint_selected = 0;
  bool can_play_hint = false;

  // Who plays against the player: the choices, each with its name for the
  // view, and which one plays now ("5" and "4" the game's own computer at
  // its longest word, else a level's name).
  struct LevelChoice {
    std::string id;
    std::string label;
  };
  std::vector<LevelChoice> levels;
  std::string level;
  bool strict = false;
  bool sound = false;

  // The game as a link carries it, to share; none before the start word.
  std::optional<GameLink> link;
  std::string kept_refusal;
  int positions_opened = 0;
};

PlayerView SeePlayerView(const GameState& s, const ViewContext& context);

}  // namespace vorta
