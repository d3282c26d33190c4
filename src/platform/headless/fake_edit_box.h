/*
 * Imitates the edit control in memory. Focus implies visibility: SetFocus takes the visible flag's
 * value, so it does nothing for a hidden box, and Hide clears both flags but keeps the text.
 */
#pragma once

#include <string>

#include "platform/edit_box.h"

namespace vorta {

class FakeEditBox : public EditBox {
 public:
  void Show() override { visible_ = true; }
  void Hide() override {
    visible_ = false;
    focused_ = false;
  }
  bool Visible() const override { return visible_; }
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  void SetFocus() override { focused_ = visible_; }
  bool HasFocus() const override { return focused_; }

 private:
  bool visible_ = false;
  bool focused_ = false;
  std::string text_;
};

}  // namespace vorta
