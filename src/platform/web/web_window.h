#pragma once

#include <functional>
#include <string>

#include "platform/web/web_canvas.h"
#include "platform/web/web_edit_box.h"
#include "platform/window_events.h"

namespace vorta {

struct TakenEvent;

// The game's window in the page: the canvas and Edit1, and the loop that
// hands the page's events to WindowEvents. It knows nothing of the game.
// Made first: it opens the page with what the page takes from the program
// (the window's size and colour, the kinds of events, the modifier bits).
//
// The page queues the browser's events; the loop takes them one at a time
// and waits, yielding to the browser, while there are none. No handler ever
// starts while another runs. Input that comes within a busy span is dropped
// by the page (see WebCanvas); input that came before one is delivered once
// the handler returns.
class WebWindow {
 public:
  WebWindow();

  WebCanvas& Canvas() { return canvas_; }
  WebEditBox& Edit() { return edit_; }

  void SetEvents(WindowEvents& events) { events_ = &events; }
  // What a view of the page's own draws (JSON), given whether the window
  // drops input now; handed to the page after each event and before each
  // yield within a busy span, when it changed.
  void SetViewSource(std::function<std::string(bool busy)> source) {
    view_source_ = std::move(source);
  }
  // Called after each event the loop has delivered.
  void SetAfterEvent(std::function<void()> after_event) { after_event_ = std::move(after_event); }
  // The create event; Edit1, if the handler showed it, then has the focus.
  void Create();
  // Shows the page and delivers its events until the program ends: the
  // first paint event comes first.
  void Run();
  // The paint event, once the current event has been handled.
  void RequestPaint();
  // Ends the program at once: nothing more is drawn or delivered, and the
  // page says the game has ended and how to start a new one.
  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  void Deliver(int kind, const TakenEvent& taken);
  void PublishView();

  WebCanvas canvas_;
  WebEditBox edit_;
  WindowEvents* events_ = nullptr;
  std::function<void()> after_event_;
  std::function<std::string(bool)> view_source_;
  std::string published_view_;
  bool terminated_ = false;
};

}  // namespace vorta
