#include "form/game_form.h"

#include "form/form.h"
#include "game/new_game.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "screen/board_view.h"

namespace vorta {

void GameForm::OnCreate() { FormCreate(state_, platform_); }
void GameForm::OnPaint() { FormPaint(state_, platform_); }
void GameForm::OnKeyDown(int virtual_key) { FormKeyDown(state_, platform_, virtual_key); }
void GameForm::OnKeyPress(char character) { FormKeyPress(state_, platform_, character); }
void GameForm::OnMouseDown(int x, int y) { FormMouseDown(state_, platform_, x, y); }
void GameForm::OnClose() { FormClose(state_); }
void GameForm::OnEdit1KeyDown(int virtual_key) { Edit1KeyDown(state_, platform_, virtual_key); }

}  // namespace vorta
