// What the page's tests read, and nothing else: the one object `vortaTest`.

export function installTestHooks({ canvas, input, sound, storage, view, touch }) {
  window.vortaTest = {
    // Which view the page shows: "touch" or "classic"; the touch view's last
    // snapshot of the game (its moves let a test play by taps).
    view: view,
    touchSnapshot: touch.snapshot,
    // `length` characters of a line from (x, y), a cell `advance` pixels on
    // from the last; an undrawn cell reads as "\0".
    text: canvas.test.text,
    cell: canvas.test.cell,
    pixel: canvas.test.pixel,
    count: canvas.test.count,
    beeps: sound.log,
    busy: input.events.busy,
    // Busy spans over so far: a test waits for one that may be too short to
    // be seen busy.
    spansEnded: input.events.spansEnded,
    started: input.started,
    ended: input.ended,
    ownWords: storage.ownWordsText,
    ownWordsPending: storage.pending,
  };
}
