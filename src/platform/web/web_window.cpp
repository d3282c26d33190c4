#include "platform/web/web_window.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/color.h"
#include "platform/form_geometry.h"
#include "platform/web/key_translation.h"
#include "platform/web/page_events.h"

namespace vorta {

// An event taken from the page (see page_events.h). Its texts are whole,
// however long: a position the page opens is as long as its game.
struct TakenEvent {
  int numbers[3] = {};
  std::string texts[2];
};

namespace {

EM_JS(void, vorta_page_open, (const char* facts),
      { Module["page"].open(JSON.parse(UTF8ToString(facts))); });
// The texts are copies the caller frees.
EM_JS(int, vorta_page_take_event, (int* numbers, char** texts), {
  const event = Module["page"].events.take();
  if (!event) return 0;
  for (let i = 0; i < 3; ++i) HEAP32[(numbers >> 2) + i] = event.numbers[i] | 0;
  for (let i = 0; i < 2; ++i) HEAP32[(texts >> 2) + i] = allocateUTF8(event.texts[i] || "");
  return event.kind;
});
EM_ASYNC_JS(void, vorta_page_wait_event, (), { await Module["page"].events.arrived(); });
EM_JS(void, vorta_page_request_paint, (), { Module["page"].events.requestPaint(); });
EM_JS(void, vorta_page_started, (), { Module["page"].started(); });
EM_JS(void, vorta_page_ended, (), { Module["page"].ended(); });
EM_JS(void, vorta_page_view, (const char* json), { Module["page"].view(UTF8ToString(json)); });

template <typename Table>
std::string JsonOfNames(const Table& table) {
  std::string json = "{";
  for (const auto& [name, number] : table) {
    if (json.size() > 1) json += ",";
    json += "\"" + std::string(name) + "\":" + std::to_string(number);
  }
  return json + "}";
}

// What the page takes from the program rather than knowing it itself.
std::string PageFacts() {
  return "{\"window\":{\"width\":" + std::to_string(form::kClientWidth) +
         ",\"height\":" + std::to_string(form::kClientHeight) +
         ",\"background\":" + std::to_string(colors::kNavy) +
         "},\"events\":" + JsonOfNames(kPageEventNames) +
         ",\"modifiers\":" + JsonOfNames(kModifierNames) + "}";
}

// The page's next event, or kNoPageEvent.
int TakeEvent(TakenEvent& event) {
  char* texts[2] = {};
  const int kind = vorta_page_take_event(event.numbers, texts);
  for (int i = 0; i < 2; ++i) {
    if (texts[i] == nullptr) continue;
    event.texts[i] = texts[i];
    std::free(texts[i]);
  }
  return kind;
}

BrowserKey KeyOf(const TakenEvent& event) {
  const int modifiers = event.numbers[0];
  return BrowserKey{event.texts[0],
                    event.texts[1],
                    (modifiers & kShiftBit) != 0,
                    (modifiers & kCtrlBit) != 0,
                    (modifiers & kAltBit) != 0,
                    (modifiers & kMetaBit) != 0};
}

}  // namespace

WebWindow::WebWindow() {
  edit_.SetOnHidden([this] { RequestPaint(); });
  // What the game looks like is the page's to see before each yield too,
  // so that a view of its own shows the computer thinking.
  canvas_.SetBeforeYield([this] { PublishView(); });
  vorta_page_open(PageFacts().c_str());
}

void WebWindow::PublishView() {
  if (!view_source_ || terminated_) return;
  std::string view = view_source_(canvas_.Busy());
  if (view == published_view_) return;
  published_view_ = std::move(view);
  vorta_page_view(published_view_.c_str());
}

void WebWindow::Create() {
  if (events_ == nullptr) return;
  events_->OnCreate();
  if (edit_.Visible()) edit_.SetFocus();
}

void WebWindow::RequestPaint() {
  if (!terminated_) vorta_page_request_paint();
}

// Returns to its caller: the handler that asked for the end runs on, but the frozen canvas ignores
// what it draws.
void WebWindow::Terminate() {
  terminated_ = true;
  canvas_.Freeze();
  vorta_page_ended();
}

void WebWindow::Run() {
  if (events_ == nullptr || terminated_) return;
  vorta_page_started();
  RequestPaint();
  PublishView();
  while (!terminated_) {
    TakenEvent taken;
    const int kind = TakeEvent(taken);
    if (kind == kNoPageEvent) {
      vorta_page_wait_event();
      continue;
    }
    Deliver(kind, taken);
    if (after_event_ && !terminated_) after_event_();
    PublishView();
  }
}

void WebWindow::Deliver(int kind, const TakenEvent& taken) {
  switch (kind) {
    case kKeyEvent: {
      // Keys that Edit1 passed up stay with it: the form does not preview keys.
      if (edit_.HasFocus()) return;
      const BrowserKey key = KeyOf(taken);
      const std::string typed = KeyPressCharsForBrowserKey(key);
      events_->OnKeyDown(VirtualKeyForBrowserKey(key));
      for (const char character : typed) {
        if (terminated_) break;
        events_->OnKeyPress(character);
      }
      return;
    }
    case kEditKeyEvent: events_->OnEdit1KeyDown(VirtualKeyForBrowserKey(KeyOf(taken))); return;
    case kPointerEvent: events_->OnMouseDown(taken.numbers[0], taken.numbers[1]); return;
    case kPaintEvent: events_->OnPaint(); return;
    case kViewCommandEvent:
      events_->OnViewCommand(taken.texts[0], taken.numbers[0], taken.numbers[1], taken.texts[1]);
      return;
    default: return;
  }
}

}  // namespace vorta
