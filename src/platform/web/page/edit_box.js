// Edit1, the start-word box: a real text input lying over the board's middle
// row, so that a phone opens its keyboard for it. The program places it in
// the game's pixels; it follows the window's scale. A key typed in the Latin
// layout shows as the Russian letter in its place, as the game will read it.

// The form's default control font, 8 points: 11 pixels.
const kFontPixels = 11;

export function createEditBox(input) {
  let box = null;
  let scale = 1;
  // Each typed character that shows as another one.
  let shownAs = new Map();

  function place() {
    if (!box) return;
    const style = input.style;
    style.left = box.left * scale + "px";
    style.top = box.top * scale + "px";
    style.width = box.width * scale + "px";
    style.height = box.height * scale + "px";
    style.fontSize = kFontPixels * scale + "px";
  }

  // The text with every character shown as its letter, the caret kept: one
  // character for one, so every place stays where it was.
  function showTyped() {
    const typed = input.value;
    let shown = "";
    for (const ch of typed) shown += shownAs.get(ch) || ch;
    if (shown === typed) return;
    const start = input.selectionStart;
    const end = input.selectionEnd;
    input.value = shown;
    input.setSelectionRange(start, end);
  }

  // A phone's keyboard composes a word before it types it: only then.
  input.addEventListener("input", (e) => {
    if (!e.isComposing) showTyped();
  });
  input.addEventListener("compositionend", showTyped);

  return {
    place(left, top, width, height) {
      box = { left: left, top: top, width: width, height: height };
      place();
    },
    // The window's new scale, CSS pixels per game pixel.
    follow(newScale) {
      scale = newScale;
      place();
    },
    // Typed characters shown as others: `from` and `to` of the same length.
    showAs(from, to) {
      const shown = Array.from(to);
      shownAs = new Map(Array.from(from).map((ch, i) => [ch, shown[i]]));
    },
    show(visible) {
      input.hidden = !visible;
    },
    visible() {
      return !input.hidden;
    },
    text() {
      return input.value;
    },
    setText(text) {
      input.value = text;
    },
    // With its text selected: typing replaces it.
    focus() {
      input.focus({ preventScroll: true });
      input.select();
    },
    hasFocus() {
      return document.activeElement === input;
    },
  };
}
