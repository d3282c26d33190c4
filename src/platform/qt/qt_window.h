#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/qt/drawing_fit.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_edit_box.h"
#include "platform/window_events.h"

class QKeyEvent;

namespace vorta {

// The main window: shows the canvas image of 592 x 550 game pixels, scaled
// to fit the window with its proportions kept and centred on navy, and the
// edit box Edit1 over it. It turns the toolkit's events into WindowEvents
// and knows nothing of the game. Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the
// window; they never reach the game.
//
// The game's handlers hold the thread for long stretches (pauses, the
// computer's turn) and mark them as busy spans on the canvas. Within a span
// the window still lives: it answers the window manager, repaints from the
// image, follows moves and resizes and takes a close request. Input that
// arrives within a span is dropped, not delivered late; input that arrives
// in a handler outside its spans is delivered once it returns, in order. No
// handler ever starts while another runs.
class QtWindow : public QWidget {
 public:
  QtWindow();

  QtCanvas& Canvas() { return canvas_; }
  QtEditBox& Edit() { return edit_; }

  void SetEvents(WindowEvents& events) { events_ = &events; }
  // Called when a close is asked for within a span: the handler runs on to
  // its end, but nothing more is drawn and it must not wait (no sound, no
  // clock); the close event follows once it returns.
  void SetOnLeaving(std::function<void()> on_leaving) { on_leaving_ = std::move(on_leaving); }
  // The create event; once, before the window is shown. Edit1, if the
  // handler showed it, then has the keyboard focus.
  void Create();
  // The paint event, once the current event has been handled.
  void RequestPaint();
  // Ends the program at once: nothing more is drawn or delivered, and the
  // event loop returns 0.
  void Terminate();
  bool Terminated() const { return terminated_; }

  const DrawingFit& Fit() const { return fit_; }
  // One zoom step up (1) or down (-1), or back to the original size (0).
  void Zoom(int step);
  // The size to keep for the next start: the normal size when maximised,
  // within the bounds.
  QSize ChosenSize() const;
  // The least size the drawing reads at, the most the screen holds.
  SizeBounds Bounds() const;
  // Opens at a size kept from before, brought within the bounds.
  void StartAtSize(QSize size);
  // Shows the window, never larger than the screen holds: a size given
  // with -geometry is brought within the bounds.
  void ShowWithinScreen();
  // The size the window showed at, -geometry's included: a size given for
  // one run is not the player's choice.
  QSize OpenedAt() const { return opened_at_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab are the game's keys, not focus moves.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  enum class Queued { kRefuse, kHold, kDrop };

  template <typename Handler>
  void Deliver(Handler&& handler);
  // Whether an input event can go to the game now. One that cannot is kept
  // for later when it came before a busy span, else dropped.
  bool TakesInput(QObject* receiver, const QEvent* event);
  void BeginBusySpan();
  void EndBusySpan();
  void KeepAlive();
  void ReplayHeld();
  void Leave();
  void OnEditHidden(bool had_focus);
  bool ZoomKey(const QKeyEvent& event);
  void FitToWindow();
  QSize AvailableClientSize() const;
  void HoldToScreen();

  QtCanvas canvas_;
  QtEditBox edit_;
  WindowEvents* events_ = nullptr;
  std::function<void()> on_leaving_;
  DrawingFit fit_;
  bool busy_ = false;
  Queued queued_ = Queued::kRefuse;
  std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
  bool replaying_ = false;
  // A key handed to Edit1 by the window itself, which its filter lets pass.
  const QEvent* passing_ = nullptr;
  bool paint_deferred_ = false;
  bool close_deferred_ = false;
  bool leaving_ = false;
  bool terminated_ = false;
  bool paint_pending_ = false;
  bool first_paint_requested_ = false;
  QSize opened_at_;
};

}  // namespace vorta
