/*
 * Runs the game's event loop in the page. Run() takes one queued event at a time, or suspends
 * until one arrives, and Deliver() passes it to the WindowEvents handlers. SetEvents() must come
 * first, since Create() and Run() return at once without a receiver. Terminate() only sets a flag
 * for the loop to find, so a handler may call it.
 */
#include "platform/web/web_window.h"

#include <emscripten.h>

#include <string>

#include "platform/web/key_translation.h"

namespace vorta {

// An event taken from the page: its numbers (x, y, modifiers) and, for a
// key, KeyboardEvent.key and .code.
struct TakenEvent {
  int numbers[3] = {};
  // The page's strings are cut to fit these buffers, ending zero included.
  char key[32] = {};
  char code[32] = {};
};

namespace {

// The kinds of the page's events (VortaPage.Event).
enum PageEvent : int { kNone = 0, kKey = 1, kEditKey = 2, kPointer = 3, kPaint = 4 };

// An empty queue returns 0, which is kNone, and leaves the buffers as they were. HEAP32 counts in
// units of 4 bytes, hence the addresses shifted right by 2.
EM_JS(int, vorta_page_take_event,
      (int* numbers, char* key, int key_size, char* code, int code_size), {
        const event = VortaPage.takeEvent();
        if (!event) return 0;
        HEAP32[numbers >> 2] = event.x | 0;
        HEAP32[(numbers >> 2) + 1] = event.y | 0;
        HEAP32[(numbers >> 2) + 2] = event.modifiers | 0;
        stringToUTF8(event.key || "", key, key_size);
        stringToUTF8(event.code || "", code, code_size);
        return event.kind;
      });
EM_ASYNC_JS(void, vorta_page_wait_event, (), { await VortaPage.eventArrived(); });
EM_JS(void, vorta_page_request_paint, (), { VortaPage.requestPaint(); });
EM_JS(void, vorta_page_started, (), { VortaPage.started(); });
EM_JS(void, vorta_page_ended, (), { VortaPage.ended(); });

// Modifiers are bits: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta, so 3 means Ctrl+Shift. The result holds
// views into the event's buffers and must not outlive it.
BrowserKey KeyOf(const TakenEvent& event) {
  const int modifiers = event.numbers[2];
  return BrowserKey{event.key,
                    event.code,
                    (modifiers & 1) != 0,
                    (modifiers & 2) != 0,
                    (modifiers & 4) != 0,
                    (modifiers & 8) != 0};
}

}  // namespace

WebWindow::WebWindow() {
  edit_.SetOnHidden([this] { RequestPaint(); });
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
  while (!terminated_) {
    TakenEvent taken;
    const int kind = vorta_page_take_event(taken.numbers, taken.key, sizeof taken.key, taken.code,
                                           sizeof taken.code);
    if (kind == kNone) {
      vorta_page_wait_event();
    } else {
      Deliver(kind, taken);
    }
  }
}

void WebWindow::Deliver(int kind, const TakenEvent& taken) {
  switch (kind) {
    case kKey: {
      // Keys that Edit1 passed up stay with it: the form does not preview keys.
      if (edit_.HasFocus()) return;
      const BrowserKey key = KeyOf(taken);
      const std::string typed = KeyPressCharsForBrowserKey(key);
      // The key-down comes before its characters: Enter sends VkReturn, then a carriage return. A
      // key without a code still arrives, as 0.
      events_->OnKeyDown(VirtualKeyForBrowserKey(key));
      for (const char character : typed) {
        // OnKeyDown or an earlier character may have ended the game.
        if (terminated_) break;
        events_->OnKeyPress(character);
      }
      return;
    }
    case kEditKey: events_->OnEdit1KeyDown(VirtualKeyForBrowserKey(KeyOf(taken))); return;
    case kPointer: events_->OnMouseDown(taken.numbers[0], taken.numbers[1]); return;
    case kPaint: events_->OnPaint(); return;
    default: return;
  }
}

}  // namespace vorta
