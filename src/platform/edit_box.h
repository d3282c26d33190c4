#pragma once

#include <string>

namespace vorta {

// The one single-line edit control, Edit1, lying over the board's middle row.
// Its text is Windows-1251.
class EditBox {
 public:
  virtual ~EditBox() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Takes the keyboard focus with its text selected: the text last typed
  // stays, and typing replaces it.
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;
};

}  // namespace vorta
