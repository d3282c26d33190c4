/*
 * Drives a text input that lives in the page through small JavaScript bridges. Visibility, text
 * and focus are asked of the page at each call and not cached here, so changes made by the player
 * are seen at once. The constructor places the input and leaves it hidden.
 */
#include "platform/web/web_edit_box.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/cp1251.h"

namespace vorta {
namespace {

EM_JS(void, vorta_edit_place, (int left, int top, int width, int height),
      { VortaPage.edit.place(left, top, width, height); });
EM_JS(void, vorta_edit_show, (int visible), { VortaPage.edit.show(!!visible); });
EM_JS(int, vorta_edit_visible, (), { return VortaPage.edit.visible() ? 1 : 0; });
// The buffer is allocated on the module's heap with room for the ending zero, and the caller owns
// it: Text() frees it after converting.
EM_JS(char*, vorta_edit_text, (), {
  const text = VortaPage.edit.text();
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});
EM_JS(void, vorta_edit_set_text, (const char* utf8),
      { VortaPage.edit.setText(UTF8ToString(utf8)); });
EM_JS(void, vorta_edit_focus, (), { VortaPage.edit.focus(); });
EM_JS(int, vorta_edit_has_focus, (), { return VortaPage.edit.hasFocus() ? 1 : 0; });

}  // namespace

WebEditBox::WebEditBox() {
  vorta_edit_place(kLeft, kTop, kWidth, kHeight);
  vorta_edit_show(0);
}

void WebEditBox::Show() { vorta_edit_show(1); }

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

void WebEditBox::SetFocus() {
  if (Visible()) vorta_edit_focus();
}

bool WebEditBox::HasFocus() const { return Visible() && vorta_edit_has_focus() != 0; }

}  // namespace vorta
