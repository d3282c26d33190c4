// Edit1, the start-word box: a real text input lying over the board's middle
// row, so that a phone opens its keyboard for it. The program places it in
// the game's pixels; it follows the window's scale.

// The form's default control font, 8 points: 11 pixels.
const kFontPixels = 11;

// `typedAs` shows Latin keys as their letters (typed_as.js).
export function createEditBox(input, typedAs) {
  let box = null;
  let scale = 1;

  function place() {
    if (!box) return;
    const style = input.style;
    style.left = box.left * scale + "px";
    style.top = box.top * scale + "px";
    style.width = box.width * scale + "px";
    style.height = box.height * scale + "px";
    style.fontSize = kFontPixels * scale + "px";
  }

  typedAs.follow(input);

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
      typedAs.set(from, to);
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
