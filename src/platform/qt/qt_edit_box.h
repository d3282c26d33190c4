#pragma once

#include <functional>
#include <string>

#include "platform/edit_box.h"

class QLineEdit;
class QWidget;

namespace vorta {

struct DrawingFit;

// Edit1: a line edit lying over the board's middle row, a child of the
// window. Its text is Windows-1251 on this side and Unicode in the widget.
class QtEditBox : public EditBox {
 public:
  static constexpr int kLeft = 56;
  static constexpr int kTop = 64;
  static constexpr int kWidth = 57;
  static constexpr int kHeight = 21;

  explicit QtEditBox(QWidget* window);

  QLineEdit* Widget() const { return line_; }
  // Lies over the middle row wherever the drawing is, at its scale.
  void Place(const DrawingFit& fit);
  // Called after a visible edit box was hidden, with whether it had the
  // focus: the window takes the focus and redraws what it uncovered.
  void SetOnHidden(std::function<void(bool had_focus)> on_hidden) {
    on_hidden_ = std::move(on_hidden);
  }

  void Show() override;
  void Hide() override;
  bool Visible() const override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetFocus() override;
  bool HasFocus() const override;

 private:
  QLineEdit* line_;
  std::function<void(bool had_focus)> on_hidden_;
};

}  // namespace vorta
