#pragma once

#include <functional>
#include <string>

#include "platform/edit_box.h"
#include "platform/form_geometry.h"

class QLineEdit;
class QWidget;

namespace vorta {

struct DrawingFit;

// Edit1: a line edit lying over the board's middle row, a child of the
// window. Its text is Windows-1251 on this side and Unicode in the widget.
class QtEditBox : public EditBox {
 public:
  static constexpr int kLeft = form::kEdit1.left;
  static constexpr int kTop = form::kEdit1.top;
  static constexpr int kWidth = form::kEdit1.width;
  static constexpr int kHeight = form::kEdit1.height;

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
