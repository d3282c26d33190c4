// A key typed in the Latin layout shows as the Russian letter in its place,
// as the game will read it. The program gives the table (see web_main.cpp);
// every text box of the page that takes a word follows it.

export function createTypedAs() {
  // Each typed character that shows as another one.
  let shownAs = new Map();

  // The text with every character shown as its letter, the caret kept: one
  // character for one, so every place stays where it was.
  function showTyped(input) {
    const typed = input.value;
    let shown = "";
    for (const ch of typed) shown += shownAs.get(ch) || ch;
    if (shown === typed) return;
    const start = input.selectionStart;
    const end = input.selectionEnd;
    input.value = shown;
    input.setSelectionRange(start, end);
  }

  return {
    // Typed characters shown as others: `from` and `to` of the same length.
    set(from, to) {
      const shown = Array.from(to);
      shownAs = new Map(Array.from(from).map((ch, i) => [ch, shown[i]]));
    },
    follow(input) {
      // A phone's keyboard composes a word before it types it: only then.
      input.addEventListener("input", (e) => {
        if (!e.isComposing) showTyped(input);
      });
      input.addEventListener("compositionend", () => showTyped(input));
    },
  };
}
