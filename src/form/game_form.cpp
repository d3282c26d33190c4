#include "form/game_form.h"

#include "form/form.h"
#include "game/new_game.h"
#include "game/position.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/cp1251.h"
#include "platform/key_codes.h"
#include "screen/board_view.h"
#include "state/kept_game.h"
#include "view/player_view.h"
#include "view/view_commands.h"
#include "view/view_json.h"

namespace vorta {
namespace {

// A key the start word's box has no use for and the game's keys leave free.
constexpr int kResumeKey = VkF1 + 2;  // F3

}  // namespace

void GameForm::OnCreate() { FormCreate(state_, platform_); }
void GameForm::OnPaint() { FormPaint(state_, platform_); }

void GameForm::OnKeyDown(int virtual_key) {
  view_notice_.clear();
  // In the touch view nothing ends the program: Esc only withdraws.
  if (state_.TouchView && virtual_key == VkEscape && state_.LetterPlaced == 0) return;
  if (ResumeKeptOnKey(virtual_key)) return;
  FormKeyDown(state_, platform_, virtual_key);
  KeepGame();
}

void GameForm::OnKeyPress(char character) {
  view_notice_.clear();
  FormKeyPress(state_, platform_, character);
  KeepGame();
}

void GameForm::OnMouseDown(int x, int y) {
  view_notice_.clear();
  FormMouseDown(state_, platform_, x, y);
  KeepGame();
}

void GameForm::OnClose() { FormClose(state_); }
void GameForm::OnEdit1KeyDown(int virtual_key) {
  if (ResumeKeptOnKey(virtual_key)) return;
  Edit1KeyDown(state_, platform_, virtual_key);
  KeepGame();
}

void GameForm::OnViewCommand(std::string_view name, int row, int col, std::string_view text) {
  view_notice_.clear();
  // The touch view takes up the kept game as it opens.
  if (name == "resume") return ResumeKept();
  const std::optional<ViewCommand> command = ViewCommandNamed(name);
  if (!command) return;
  // The view counts cells from 1; the board has a border row and column.
  const bool cell = *command == ViewCommand::Cell;
  const ViewRequest request{*command, cell ? row + 1 : row, cell ? col + 1 : col,
                            Utf8ToCp1251(text)};
  view_notice_ = RunViewCommand(state_, platform_, request);
  if (*command == ViewCommand::OpenPosition) ++positions_opened_;
  KeepGame();
}

void GameForm::ResumeKept() {
  kept_refusal_.clear();
  if (kept_.empty() || !platform_.edit.Visible()) return;
  KeptGame game;
  if (std::string fault = ReadKeptGame(kept_, game); !fault.empty()) {
    kept_refusal_ = fault;
    return;
  }
  // A finished game stays kept as finished: a new one starts.
  if (vorta::ResumeGame(state_, platform_, game).empty()) KeepGame();
}

std::string GameForm::ViewJson(bool busy) const {
  const ViewContext context{platform_.edit.Visible(), busy, view_notice_, kept_refusal_,
                            positions_opened_};
  return PlayerViewJson(SeePlayerView(state_, context));
}

void GameForm::KeepGameWith(GameKeeper keeper, std::string kept) {
  keeper_ = std::move(keeper);
  kept_ = std::move(kept);
}

void GameForm::KeepGame() {
  if (!keeper_ || platform_.edit.Visible()) return;
  std::string why_not;
  std::string text = KeptGameText(state_, why_not);
  // Only a text the next start can take up is kept.
  KeptGame check;
  if (!text.empty() && text != kept_) why_not = ReadKeptGame(text, check);
  if (!why_not.empty()) text.clear();
  if (text.empty()) {
    if (why_not != unkept_reason_) platform_.system.ReportError("this game is not kept: " + why_not);
    unkept_reason_ = why_not;
    return;
  }
  unkept_reason_.clear();
  if (text == kept_) return;
  kept_ = std::move(text);
  keeper_(kept_);
}

std::string GameForm::ResumeGame(std::string_view text) {
  KeptGame game;
  if (std::string fault = ReadKeptGame(text, game); !fault.empty()) return fault;
  return ResumeGame(game);
}

std::string GameForm::ResumeGame(const KeptGame& game) {
  if (std::string fault = vorta::ResumeGame(state_, platform_, game); !fault.empty()) return fault;
  KeepGame();
  return {};
}

bool GameForm::ResumeKeptOnKey(int virtual_key) {
  if (virtual_key != kResumeKey || !platform_.edit.Visible() || kept_.empty()) return false;
  view_notice_.clear();
  return ResumeGame(kept_).empty();
}

}  // namespace vorta
