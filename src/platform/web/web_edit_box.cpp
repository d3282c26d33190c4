#include "platform/web/web_edit_box.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/cp1251.h"

namespace vorta {
namespace {

EM_JS(void, vorta_edit_place, (int left, int top, int width, int height),
      { Module["page"].edit.place(left, top, width, height); });
EM_JS(void, vorta_edit_show, (int visible), { Module["page"].edit.show(!!visible); });
EM_JS(int, vorta_edit_visible, (), { return Module["page"].edit.visible() ? 1 : 0; });
// A copy the caller frees.
EM_JS(char*, vorta_edit_text, (), { return allocateUTF8(Module["page"].edit.text()); });
EM_JS(void, vorta_edit_set_text, (const char* utf8),
      { Module["page"].edit.setText(UTF8ToString(utf8)); });
EM_JS(void, vorta_edit_focus, (), { Module["page"].edit.focus(); });
EM_JS(void, vorta_edit_show_as, (const char* from, const char* to),
      { Module["page"].edit.showAs(UTF8ToString(from), UTF8ToString(to)); });
EM_JS(int, vorta_edit_has_focus, (), { return Module["page"].edit.hasFocus() ? 1 : 0; });

}  // namespace

WebEditBox::WebEditBox() {
  vorta_edit_place(kLeft, kTop, kWidth, kHeight);
  vorta_edit_show(0);
}

// The page's box starts empty at each new game, where the desktop's keeps
// its last text: a word left from the last game reads as an offer it is not.
void WebEditBox::Show() {
  if (!Visible()) SetText(std::string());
  vorta_edit_show(1);
}

void WebEditBox::Hide() {
  // Hiding a hidden box stops here, so it does not set off another repaint.
  if (!Visible()) return;
  vorta_edit_show(0);
  if (on_hidden_) on_hidden_();
}

bool WebEditBox::Visible() const { return vorta_edit_visible() != 0; }

std::string WebEditBox::Text() const {
  char* utf8 = vorta_edit_text();
  std::string text = Utf8ToCp1251(utf8);
  std::free(utf8);
  return text;
}

void WebEditBox::SetText(const std::string& text) {
  vorta_edit_set_text(Cp1251ToUtf8(text).c_str());
}

void WebEditBox::ShowTypedAs(std::string_view from, std::string_view to) {
  vorta_edit_show_as(Cp1251ToUtf8(from).c_str(), Cp1251ToUtf8(to).c_str());
}

void WebEditBox::SetFocus() {
  if (Visible()) vorta_edit_focus();
}

bool WebEditBox::HasFocus() const { return Visible() && vorta_edit_has_focus() != 0; }

}  // namespace vorta
