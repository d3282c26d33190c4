#pragma once

#include <functional>
#include <string>

#include "platform/edit_box.h"

namespace vorta {

// Edit1: a real text input of the page lying over the board's middle row,
// so that a phone opens its keyboard for it. Its text is Windows-1251 on
// this side and Unicode in the page.
class WebEditBox : public EditBox {
 public:
  static constexpr int kLeft = 56;
  static constexpr int kTop = 64;
  static constexpr int kWidth = 57;
  static constexpr int kHeight = 21;

  WebEditBox();

  // Called after a visible edit box was hidden: the window redraws what it
  // uncovered.
  void SetOnHidden(std::function<void()> on_hidden) { on_hidden_ = std::move(on_hidden); }

  void Show() override;
  void Hide() override;
  bool Visible() const override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetFocus() override;
  bool HasFocus() const override;

 private:
  std::function<void()> on_hidden_;
};

}  // namespace vorta
