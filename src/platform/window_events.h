#pragma once

#include <string_view>

namespace vorta {

// The events of the main window, in the order and form the window delivers
// them. The window knows nothing of the game; the game form implements this.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void OnCreate() = 0;
  // The screen must be drawn: first show, Edit1 hidden, window exposed again.
  virtual void OnPaint() = 0;
  // A virtual key code, as the original toolkit numbers them.
  virtual void OnKeyDown(int virtual_key) = 0;
  // One Windows-1251 character, control characters included.
  virtual void OnKeyPress(char character) = 0;
  // Client pixel coordinates.
  virtual void OnMouseDown(int x, int y) = 0;
  virtual void OnClose() = 0;
  // A key pressed while Edit1 has the focus, before Edit1 handles it.
  virtual void OnEdit1KeyDown(int virtual_key) = 0;
  // A command of a view beside the window (the page's touch view), by its
  // name, with a cell's row and column (1..5) or an index, and a text in
  // UTF-8. A window without such a view never sends one.
  virtual void OnViewCommand(std::string_view /*name*/, int /*row*/, int /*col*/,
                             std::string_view /*text*/) {}
};

}  // namespace vorta
