// The page's input and the program's waits. The browser's events are kept in
// a queue that the program's loop takes from: the program cannot be entered
// while it is suspended in a yield. Input that comes within a busy span is
// dropped at the span's end, as on the desktop; what came before it is
// delivered afterwards.
//
// An event is {kind, input, numbers: [3 numbers], texts: [2 strings]}. The
// kinds and the modifier bits are the program's, given when it opens the
// page; a view of the page pushes its own events into the same queue.

// A key's modifiers as the program's bits.
function modifierBits(bits, e) {
  return (e.shiftKey ? bits.shift : 0) | (e.ctrlKey ? bits.ctrl : 0) |
         (e.altKey ? bits.alt : 0) | (e.metaKey ? bits.meta : 0);
}

// The browser keeps what a player expects of it (reload, zoom, developer
// tools, the system key's shortcuts, F1 and F4..F12); every other key is the
// game's, F3 too, which takes up the kept game.
function browsersKey(e) {
  if (e.metaKey || e.altKey) return true;
  if (/^F([14-9]|1[0-2])$/.test(e.key)) return true;
  if (e.ctrlKey) {
    if (e.shiftKey) return true;
    if (e.code === "KeyR" || /^(Digit|Numpad)/.test(e.code)) return true;
    if (["Equal", "Minus", "NumpadAdd", "NumpadSubtract"].includes(e.code)) return true;
  }
  return false;
}

// A yield within a busy span goes on right after the browser's next frame.
// A message, not a timer, wakes it: timers of hidden pages are slowed down to
// one a second.
function createWaker() {
  const channel = new MessageChannel();
  const resumes = [];
  channel.port1.onmessage = () => {
    const resume = resumes.shift();
    if (resume) resume();
  };
  return (resume) => {
    resumes.push(resume);
    channel.port2.postMessage(0);
  };
}

export function createInput() {
  let kinds = null;
  let bits = null;
  let queue = [];
  let waking = null;
  let started = false;
  let ended = false;
  // Within a busy span: the queue's length when it began.
  let spanMark = -1;
  let spansEnded = 0;
  let paintQueued = false;
  // While the classic window is out of sight it is not painted: its first
  // paint calibrates the pauses, which would hold the page for seconds.
  let paintsHeld = false;
  let busyChanged = () => {};
  let suspensions = 0;
  const soon = createWaker();

  function push(event) {
    if (ended) return;
    queue.push(event);
    if (waking) {
      const wake = waking;
      waking = null;
      wake();
    }
  }
  // Input for the program, once it runs and while nothing holds it.
  function pushInput(kind, numbers, texts) {
    if (!started || ended) return;
    push({ kind: kind, input: true, numbers: numbers, texts: texts });
  }
  function pushKey(kind, e) {
    pushInput(kind, [modifierBits(bits, e), 0, 0], [e.key, e.code]);
  }
  function busy() {
    return spanMark >= 0;
  }

  const events = {
    take() {
      const event = queue.shift();
      if (event && event.kind === kinds.paint) paintQueued = false;
      return event || null;
    },
    // Resolves once an event waits in the queue.
    arrived() {
      ++suspensions;
      return new Promise((resolve) => {
        if (queue.length > 0) resolve();
        else waking = resolve;
      });
    },
    requestPaint() {
      if (paintQueued || ended || paintsHeld) return;
      paintQueued = true;
      push({ kind: kinds.paint, input: false, numbers: [0, 0, 0], texts: ["", ""] });
    },
    span(begin) {
      if (begin) {
        spanMark = queue.length;
        busyChanged(true);
        return;
      }
      queue = queue.slice(0, spanMark).concat(queue.slice(spanMark).filter((e) => !e.input));
      spanMark = -1;
      ++spansEnded;
      busyChanged(false);
    },
    // Called with true as a span begins and false as it ends.
    onBusyChange(changed) {
      busyChanged = changed;
    },
    holdPaints(held) {
      paintsHeld = held;
    },
    busy: busy,
    spansEnded() {
      return spansEnded;
    },
    // While the page is shown, the browser paints a frame first, so that what
    // the game drew is seen whatever else it has to do; while it is hidden
    // there are no frames, and the game goes on at once.
    yieldToBrowser() {
      ++suspensions;
      return new Promise((resolve) => {
        if (document.visibilityState === "hidden") {
          soon(resolve);
          return;
        }
        let gone = false;
        const go = () => {
          if (gone) return;
          gone = true;
          soon(resolve);
        };
        requestAnimationFrame(go);
        // A page shown but not painted (a window out of sight) has no
        // frames either.
        setTimeout(go, 100);
      });
    },
    suspensions() {
      return suspensions;
    },
    // A command of the touch view. Input is dropped within a span; a switch
    // of view is not input and always reaches the program, even before it
    // runs.
    pushCommand(name, row, col, text, input) {
      if (input) {
        pushInput(kinds.command, [row, col, 0], [name, text]);
      } else {
        push({ kind: kinds.command, input: false, numbers: [row, col, 0], texts: [name, text] });
      }
    },
  };

  // The classic window's input: keys on the page and in Edit1, presses on
  // the canvas (`gamePixel` maps them), the page's list of keys, and a
  // touch that lets sound start (`touched`). Keys that another view takes
  // for itself (`viewsKey`) are left to it.
  function listen({ canvas, gamePixel, edit, listedKeys, touched, viewsKey }) {
    document.addEventListener("keydown", (e) => {
      touched();
      if (e.target === edit || ended || !started) return;
      if (e.isComposing || e.keyCode === 229) return;
      if (viewsKey(e)) return;
      if (!browsersKey(e)) e.preventDefault();
      pushKey(kinds.key, e);
    });
    edit.addEventListener("keydown", (e) => {
      touched();
      if (ended || !started) return;
      // Within a span Edit1 takes no keys, as on the desktop.
      if (busy()) {
        e.preventDefault();
        return;
      }
      // Enter and Esc end in the game; Tab keeps the focus where it is, as
      // the edit box is the window's only control.
      if (["Enter", "Escape", "Tab", "F3"].includes(e.key)) e.preventDefault();
      pushKey(kinds.editKey, e);
    });
    edit.addEventListener("beforeinput", (e) => {
      if (busy()) e.preventDefault();
    });
    edit.addEventListener("pointerdown", (e) => {
      touched();
      if (busy()) e.preventDefault();
    });
    canvas.addEventListener("pointerdown", (e) => {
      touched();
      e.preventDefault();
      const at = gamePixel(e.clientX, e.clientY);
      if (at) pushInput(kinds.pointer, [at.x, at.y, 0], ["", ""]);
    });
    // Clicks on the window leave the focus where it is: with Edit1.
    canvas.addEventListener("mousedown", (e) => e.preventDefault());
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    // The window shown again: the game draws it afresh, as on the desktop.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible" && started) events.requestPaint();
    });
    // A listed key pressed by pointer is the same key as typed; the keys take
    // no focus, so that Enter and Space stay the game's.
    for (const button of listedKeys) {
      button.tabIndex = -1;
      button.addEventListener("mousedown", (e) => e.preventDefault());
      button.addEventListener("click", () => {
        touched();
        if (busy()) return;
        const modifiers = (button.dataset.shift === "1" ? bits.shift : 0) |
                          (button.dataset.ctrl === "1" ? bits.ctrl : 0);
        pushInput(kinds.key, [modifiers, 0, 0], [button.dataset.key, button.dataset.code || ""]);
      });
    }
  }

  return {
    events: events,
    // The program's names for the kinds of events and the modifier bits.
    open(facts) {
      kinds = facts.events;
      bits = facts.modifiers;
    },
    listen: listen,
    start() {
      started = true;
    },
    end() {
      ended = true;
      queue = [];
    },
    started() {
      return started;
    },
    ended() {
      return ended;
    },
  };
}
