#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/edit_box.h"
#include "platform/form_geometry.h"

namespace vorta {

// Edit1: a real text input of the page lying over the board's middle row,
// so that a phone opens its keyboard for it. Its text is Windows-1251 on
// this side and Unicode in the page.
class WebEditBox : public EditBox {
 public:
  static constexpr int kLeft = form::kEdit1.left;
  static constexpr int kTop = form::kEdit1.top;
  static constexpr int kWidth = form::kEdit1.width;
  static constexpr int kHeight = form::kEdit1.height;

  WebEditBox();

  // Called after a visible edit box was hidden: the window redraws what it
  // uncovered.
  void SetOnHidden(std::function<void()> on_hidden) { on_hidden_ = std::move(on_hidden); }
  // Each character of `from` typed into the box shows there as the one in
  // the same place of `to` (Windows-1251, the same length).
  void ShowTypedAs(std::string_view from, std::string_view to);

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
