#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_edit_box.h"
#include "platform/window_events.h"

namespace vorta {

// The main window: a fixed navy client area of 592 x 550 that shows the
// canvas image, and the edit box Edit1. It turns the toolkit's events into
// WindowEvents and knows nothing of the game.
//
// The game's handlers hold the thread for long stretches (pauses, the
// computer's turn) and mark them as busy spans on the canvas. Input that
// arrives within a span is dropped, not delivered late; input that arrives
// in a handler outside its spans is delivered once it returns. No handler
// ever starts while another runs.
class QtWindow : public QWidget {
 public:
  QtWindow();

  QtCanvas& Canvas() { return canvas_; }
  QtEditBox& Edit() { return edit_; }

  void SetEvents(WindowEvents& events) { events_ = &events; }
  // The create event; once, before the window is shown. Edit1, if the
  // handler showed it, then has the keyboard focus.
  void Create();
  // The paint event, once the current event has been handled.
  void RequestPaint();
  // Ends the program at once: nothing more is drawn or delivered, and the
  // event loop returns 0.
  void Terminate();
  bool Terminated() const { return terminated_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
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
  void ReplayHeld();
  void OnEditHidden(bool had_focus);

  QtCanvas canvas_;
  QtEditBox edit_;
  WindowEvents* events_ = nullptr;
  bool busy_ = false;
  Queued queued_ = Queued::kRefuse;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
  bool paint_deferred_ = false;
  bool close_deferred_ = false;
  bool terminated_ = false;
  bool paint_pending_ = false;
  bool first_paint_requested_ = false;
};

}  // namespace vorta
