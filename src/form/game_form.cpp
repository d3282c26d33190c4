#include "form/game_form.h"

#include "form/form.h"
#include "game/new_game.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/cp1251.h"
#include "platform/key_codes.h"
#include "screen/board_view.h"
#include "view/player_view.h"
#include "view/view_commands.h"
#include "view/view_json.h"

namespace vorta {

void GameForm::OnCreate() { FormCreate(state_, platform_); }
void GameForm::OnPaint() { FormPaint(state_, platform_); }

void GameForm::OnKeyDown(int virtual_key) {
  view_notice_.clear();
  // In the touch view nothing ends the program: Esc only withdraws.
  if (state_.TouchView && virtual_key == VkEscape && state_.LetterPlaced == 0) return;
  FormKeyDown(state_, platform_, virtual_key);
}

void GameForm::OnKeyPress(char character) {
  view_notice_.clear();
  FormKeyPress(state_, platform_, character);
}

void GameForm::OnMouseDown(int x, int y) {
  view_notice_.clear();
  FormMouseDown(state_, platform_, x, y);
}

void GameForm::OnClose() { FormClose(state_); }
void GameForm::OnEdit1KeyDown(int virtual_key) { Edit1KeyDown(state_, platform_, virtual_key); }

void GameForm::OnViewCommand(std::string_view name, int row, int col, std::string_view text) {
  view_notice_.clear();
  const std::optional<ViewCommand> command = ViewCommandNamed(name);
  if (!command) return;
  // The view counts cells from 1; the board has a border row and column.
  const bool cell = *command == ViewCommand::Cell;
  const ViewRequest request{*command, cell ? row + 1 : row, cell ? col + 1 : col,
                            Utf8ToCp1251(text)};
  view_notice_ = RunViewCommand(state_, platform_, request);
}

std::string GameForm::ViewJson(bool busy) const {
  const ViewContext context{platform_.edit.Visible(), busy, view_notice_};
  return PlayerViewJson(SeePlayerView(state_, context));
}

}  // namespace vorta
