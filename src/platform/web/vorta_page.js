// The page side of the web back end, put before the program's own script
// (--pre-js). It draws what the canvas asks for, keeps the browser's events in
// a queue that the program's loop takes from (the program cannot be entered
// while it is suspended in a yield), drops the input of busy spans, lays the
// game's 592 x 550 window out at the device's resolution, plays the beeps and
// loads the word list before the program starts.

var VortaPage = (function () {
  "use strict";

  const kWidth = 592;
  const kHeight = 550;
  const kFontFamily = '"Vorta Mono", "Liberation Mono", "Cousine", monospace';
  const kMaxScale = 2;
  const Event = { key: 1, editKey: 2, pointer: 3, paint: 4 };

  const page = {
    window: document.getElementById("window"),
    canvas: document.getElementById("screen"),
    input: document.getElementById("edit1"),
    notice: document.getElementById("notice"),
    ended: document.getElementById("ended"),
  };
  const ctx = page.canvas.getContext("2d", { alpha: false });

  // ---- Layout: the window scaled to the viewport, sharp at the device's
  // resolution. `scale` is CSS pixels per game pixel, `k` device pixels.
  let scale = 1;
  let k = 1;
  let editBox = { left: 56, top: 64, width: 57, height: 21 };

  function fitScale() {
    const side = document.getElementById("side");
    const beside = side && getComputedStyle(page.window.parentElement).flexDirection === "row";
    const margin = 8;
    const width = window.innerWidth - 2 * margin - (beside ? side.offsetWidth + margin : 0);
    const height = window.innerHeight - 2 * margin;
    return Math.max(0.1, Math.min(width / kWidth, height / kHeight, kMaxScale));
  }

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    scale = fitScale();
    const deviceWidth = Math.round(kWidth * scale * ratio);
    const deviceHeight = Math.round(kHeight * scale * ratio);
    const cssWidth = deviceWidth / ratio;
    const cssHeight = deviceHeight / ratio;
    page.window.style.width = cssWidth + "px";
    page.window.style.height = cssHeight + "px";
    scale = cssWidth / kWidth;
    placeEdit();
    if (page.canvas.width === deviceWidth && page.canvas.height === deviceHeight) return;
    // A new size shows the old picture scaled until the game draws again.
    let old = null;
    if (page.canvas.width > 0 && started) {
      old = document.createElement("canvas");
      old.width = page.canvas.width;
      old.height = page.canvas.height;
      old.getContext("2d").drawImage(page.canvas, 0, 0);
    }
    page.canvas.width = deviceWidth;
    page.canvas.height = deviceHeight;
    k = deviceWidth / kWidth;
    fontKey = "";
    ctx.fillStyle = "#000080";
    ctx.fillRect(0, 0, deviceWidth, deviceHeight);
    if (old) {
      ctx.imageSmoothingEnabled = true;
      ctx.drawImage(old, 0, 0, deviceWidth, deviceHeight);
      requestPaint();
    }
  }

  function placeEdit() {
    const style = page.input.style;
    style.left = editBox.left * scale + "px";
    style.top = editBox.top * scale + "px";
    style.width = editBox.width * scale + "px";
    style.height = editBox.height * scale + "px";
    // The form's default control font, 8 points: 11 pixels.
    style.fontSize = 11 * scale + "px";
  }

  // ---- Drawing. Game pixels map to whole device pixels, so neighbouring
  // cells and lines meet without seams at any ratio.
  let frozen = false;
  let fontKey = "";
  let fontMetrics = null;
  // What the screen shows in each text cell, for the page's tests:
  // "x,y" -> {ch, color, brush, pixels}.
  const cells = new Map();

  function css(color) {
    return "#" + (color & 0xffffff).toString(16).padStart(6, "0");
  }
  function dx(x) {
    return Math.round(x * k);
  }
  function fill(left, top, right, bottom, color) {
    ctx.fillStyle = css(color);
    ctx.fillRect(dx(left), dx(top), dx(right) - dx(left), dx(bottom) - dx(top));
  }
  function useFont(pixels) {
    const key = pixels * k + "px " + kFontFamily;
    if (key === fontKey) return;
    fontKey = key;
    ctx.font = key;
    const m = ctx.measureText("M");
    const size = pixels * k;
    fontMetrics = {
      advance: m.width,
      ascent: m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : 0.833 * size,
      descent: m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : 0.3 * size,
    };
  }
  // Where a glyph's ink reaches from its drawing point, in the current font.
  const inks = new Map();
  function inkOf(ch) {
    const key = fontKey + ch;
    let ink = inks.get(key);
    if (!ink) {
      const m = ctx.measureText(ch);
      ink = { left: m.actualBoundingBoxLeft, right: m.actualBoundingBoxRight,
              ascent: m.actualBoundingBoxAscent, descent: m.actualBoundingBoxDescent };
      inks.set(key, ink);
    }
    return ink;
  }
  function forgetCells(left, top, right, bottom) {
    cells.forEach((cell, key) => {
      if (cell.x >= left && cell.x < right && cell.y >= top && cell.y < bottom) cells.delete(key);
    });
  }

  function drawText(x, y, text, cellWidth, cellHeight, pixels, color, brush) {
    if (frozen) return;
    const chars = Array.from(text);
    fill(x, y, x + cellWidth * chars.length, y + cellHeight, brush);
    useFont(pixels);
    ctx.fillStyle = css(color);
    // The face is centred in the line, its baseline on a whole pixel; each
    // character in its own cell, whatever the face's own advance.
    const top = dx(y);
    const bottom = dx(y + cellHeight);
    const baseline = Math.round(
      top + (bottom - top - fontMetrics.ascent - fontMetrics.descent) / 2 + fontMetrics.ascent);
    for (let i = 0; i < chars.length; ++i) {
      const left = dx(x + cellWidth * i);
      const right = dx(x + cellWidth * (i + 1));
      cells.set(x + cellWidth * i + "," + y,
                { x: x + cellWidth * i, y: y, ch: chars[i], color: color, brush: brush, pixels: pixels });
      const code = chars[i].codePointAt(0);
      if (code <= 0x20 || code === 0xfffd) continue;
      const at = left + (right - left - fontMetrics.advance) / 2;
      const ink = inkOf(chars[i]);
      // Clipped only where the ink would cross the cell: most glyphs stay
      // inside, and an unclipped glyph is cheaper for the browser to show.
      if (at - ink.left >= left && at + ink.right <= right && baseline - ink.ascent >= top &&
          baseline + ink.descent <= bottom) {
        ctx.fillText(chars[i], at, baseline);
        continue;
      }
      ctx.save();
      ctx.beginPath();
      ctx.rect(left, top, right - left, bottom - top);
      ctx.clip();
      ctx.fillText(chars[i], at, baseline);
      ctx.restore();
    }
  }

  function drawRectangle(left, top, right, bottom, pen, brush) {
    if (frozen) return;
    fill(left, top, right, bottom, brush);
    fill(left, top, right, top + 1, pen);
    fill(left, bottom - 1, right, bottom, pen);
    fill(left, top, left + 1, bottom, pen);
    fill(right - 1, top, right, bottom, pen);
    forgetCells(left, top, right, bottom);
  }

  // A pen line's pixels, Bresenham's, up to, not including, the end point;
  // each game pixel a block of device pixels.
  function drawLine(x0, y0, x1, y1, pen) {
    if (frozen) return;
    if (x0 === x1 || y0 === y1) {
      const left = Math.min(x0, x1) + (x1 < x0 ? 1 : 0);
      const right = Math.max(x0, x1) + (x1 > x0 ? 0 : 1);
      const top = Math.min(y0, y1) + (y1 < y0 ? 1 : 0);
      const bottom = Math.max(y0, y1) + (y1 > y0 ? 0 : 1);
      fill(left, top, right, bottom, pen);
      return;
    }
    const stepX = x0 < x1 ? 1 : -1;
    const stepY = y0 < y1 ? 1 : -1;
    const ddx = Math.abs(x1 - x0);
    const ddy = -Math.abs(y1 - y0);
    let error = ddx + ddy;
    let x = x0;
    let y = y0;
    while (x !== x1 || y !== y1) {
      fill(x, y, x + 1, y + 1, pen);
      const twice = 2 * error;
      if (twice >= ddy) { error += ddy; x += stepX; }
      if (twice <= ddx) { error += ddx; y += stepY; }
    }
  }

  // ---- Events. The program takes them one at a time from its loop; while it
  // waits it is woken by the next one.
  let queue = [];
  let waking = null;
  let started = false;
  let ended = false;
  // Within a busy span: the queue's length when it began; input queued
  // after that is dropped at its end.
  let spanMark = -1;
  let paintQueued = false;

  function push(event) {
    if (ended) return;
    queue.push(event);
    if (waking) {
      const wake = waking;
      waking = null;
      wake();
    }
  }
  function takeEvent() {
    const event = queue.shift();
    if (event && event.kind === Event.paint) paintQueued = false;
    return event || null;
  }
  // How often the program has given the thread back: beeps asked for
  // between two of these were asked for together.
  let suspensions = 0;
  function eventArrived() {
    ++suspensions;
    return new Promise((resolve) => {
      if (queue.length > 0) resolve();
      else waking = resolve;
    });
  }
  function requestPaint() {
    if (paintQueued || ended) return;
    paintQueued = true;
    push({ kind: Event.paint });
  }
  function span(begin) {
    if (begin) {
      spanMark = queue.length;
      return;
    }
    queue = queue.slice(0, spanMark).concat(queue.slice(spanMark).filter((e) => !e.input));
    spanMark = -1;
  }
  function busy() {
    return spanMark >= 0;
  }

  // A yield within a busy span. While the page is shown it lets the browser
  // paint a frame first and goes on right after it, so that what the game
  // drew is seen whatever else the browser has to do; while the page is
  // hidden there are no frames, and it goes on at once (a message, not a
  // timer: timers of hidden pages are slowed down to one a second).
  const channel = new MessageChannel();
  const resumes = [];
  channel.port1.onmessage = () => {
    const resume = resumes.shift();
    if (resume) resume();
  };
  function soon(resume) {
    resumes.push(resume);
    channel.port2.postMessage(0);
  }
  function yieldToBrowser() {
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
      // A page shown but not painted (a window out of sight) has no frames
      // either.
      setTimeout(go, 100);
    });
  }

  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
  }
  function pushKey(kind, e) {
    push({ kind: kind, input: true, key: e.key, code: e.code, modifiers: modifiers(e) });
  }

  // The browser keeps what a player expects of it (reload, zoom, developer
  // tools, the system key's shortcuts, F1 and F3..F12); every other key is
  // the game's.
  function browsersKey(e) {
    if (e.metaKey || e.altKey) return true;
    if (/^F([13-9]|1[0-2])$/.test(e.key)) return true;
    if (e.ctrlKey) {
      if (e.shiftKey) return true;
      if (e.code === "KeyR" || /^(Digit|Numpad)/.test(e.code)) return true;
      if (["Equal", "Minus", "NumpadAdd", "NumpadSubtract"].includes(e.code)) return true;
    }
    return false;
  }

  function onKeyDown(e) {
    beeper.unlock();
    if (e.target === page.input || ended || !started) return;
    if (e.isComposing || e.keyCode === 229) return;
    if (!browsersKey(e)) e.preventDefault();
    pushKey(Event.key, e);
  }

  function onEditKeyDown(e) {
    beeper.unlock();
    if (ended || !started) return;
    // Within a span Edit1 takes no keys, as on the desktop.
    if (busy()) {
      e.preventDefault();
      return;
    }
    // Enter and Esc end in the game; Tab keeps the focus where it is, as
    // the edit box is the window's only control.
    if (e.key === "Enter" || e.key === "Escape" || e.key === "Tab") e.preventDefault();
    pushKey(Event.editKey, e);
  }

  function onPointerDown(e) {
    beeper.unlock();
    e.preventDefault();
    if (ended || !started) return;
    const box = page.canvas.getBoundingClientRect();
    // Floored, as the game's cell arithmetic is.
    const x = Math.floor(((e.clientX - box.left) * kWidth) / box.width);
    const y = Math.floor(((e.clientY - box.top) * kHeight) / box.height);
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    push({ kind: Event.pointer, input: true, x: x, y: y });
  }

  // A key of the page's key list, pressed by pointer: the same key as typed.
  function pressListedKey(button) {
    beeper.unlock();
    if (ended || !started || busy()) return;
    const shift = button.dataset.shift === "1";
    const ctrl = button.dataset.ctrl === "1";
    push({ kind: Event.key, input: true, key: button.dataset.key, code: button.dataset.code || "",
           modifiers: (shift ? 1 : 0) | (ctrl ? 2 : 0) });
  }

  // ---- Edit1.
  const edit = {
    place: function (left, top, width, height) {
      editBox = { left: left, top: top, width: width, height: height };
      placeEdit();
    },
    show: function (visible) {
      page.input.hidden = !visible;
    },
    visible: function () {
      return !page.input.hidden;
    },
    text: function () {
      return page.input.value;
    },
    setText: function (text) {
      page.input.value = text;
    },
    // With its text selected: typing replaces it.
    focus: function () {
      page.input.focus({ preventScroll: true });
      page.input.select();
    },
    hasFocus: function () {
      return document.activeElement === page.input;
    },
  };

  // ---- Sound: the desktop's beeps through Web Audio, once the player has
  // touched the page (browsers start sound only then).
  const beeper = (function () {
    let sound = null;
    let audio = null;
    let lastAsked = -1;
    let playhead = 0;
    const log = [];

    function tone(start) {
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = "sine";
      oscillator.frequency.value = sound.toneHz;
      const end = start + sound.toneSeconds;
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(sound.amplitude, start + sound.fadeSeconds);
      gain.gain.setValueAtTime(sound.amplitude, end - sound.fadeSeconds);
      gain.gain.linearRampToValueAtTime(0, end);
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(end);
    }

    return {
      configure: function (settings) {
        sound = settings;
      },
      unlock: function () {
        if (audio === null) {
          const Context = window.AudioContext || window.webkitAudioContext;
          try {
            audio = Context ? new Context() : false;
          } catch (error) {
            audio = false;
          }
        }
        if (audio && audio.state === "suspended") audio.resume();
      },
      beep: function () {
        const now = performance.now();
        // Beeps asked for together (the program kept the thread from one
        // to the next; on the desktop, within a few milliseconds) form a
        // group; a new group starts after the group gap, less what the
        // sound has been quiet already.
        const newGroup = suspensions !== lastAsked;
        lastAsked = suspensions;
        const group = log.length === 0 ? 0 : log[log.length - 1].group + (newGroup ? 1 : 0);
        const entry = { at: now, group: group, played: false };
        log.push(entry);
        if (!audio || audio.state !== "running") return;
        const time = audio.currentTime;
        let start = Math.max(time, playhead);
        if (newGroup) {
          const quiet = time - playhead;
          start += quiet >= sound.groupGapSeconds ? 0 : sound.groupGapSeconds - Math.max(quiet, 0);
        }
        tone(start);
        entry.played = true;
        entry.start = start;
        playhead = start + sound.toneSeconds + sound.gapSeconds;
      },
      log: log,
    };
  })();

  // ---- The start and the end of the program.
  function say(element, html) {
    element.innerHTML = html;
    element.hidden = false;
  }

  function started_() {
    started = true;
    document.body.classList.add("running");
  }

  function ended_() {
    ended = true;
    frozen = true;
    queue = [];
    page.input.hidden = true;
    document.body.classList.add("ended");
    page.ended.hidden = false;
    const again = document.getElementById("again");
    if (again) again.focus({ preventScroll: true });
  }

  function dictionaryFailed(reason) {
    say(page.notice,
        "Словарь <b>VORTAD.TXT</b> не загрузился (" + String(reason).replace(/[<>&]/g, "") +
        "): без него компьютер не найдёт ни слова. Обновите страницу, когда будет связь.");
  }

  // A move to a screen of another density changes no size: only the
  // resolution's media query tells.
  function watchDensity() {
    const query = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    query.addEventListener("change", () => {
      layout();
      watchDensity();
    }, { once: true });
  }

  function install() {
    layout();
    watchDensity();
    window.addEventListener("resize", layout);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", layout);
    document.addEventListener("keydown", onKeyDown);
    page.input.addEventListener("keydown", onEditKeyDown);
    page.input.addEventListener("beforeinput", (e) => {
      if (busy()) e.preventDefault();
    });
    page.input.addEventListener("pointerdown", (e) => {
      beeper.unlock();
      if (busy()) e.preventDefault();
    });
    page.canvas.addEventListener("pointerdown", onPointerDown);
    // Clicks on the window leave the focus where it is: with Edit1.
    page.canvas.addEventListener("mousedown", (e) => e.preventDefault());
    page.canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    // The window shown again: the game draws it afresh, as on the desktop.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible" && started) requestPaint();
    });
    // The listed keys take no focus: Enter and Space stay the game's.
    for (const button of document.querySelectorAll("[data-key]")) {
      button.tabIndex = -1;
      button.addEventListener("mousedown", (e) => e.preventDefault());
      button.addEventListener("click", () => pressListedKey(button));
    }
    const again = document.getElementById("again");
    if (again) again.addEventListener("click", () => location.reload());
  }

  // ---- For the page's tests.
  const test = {
    text: function (x, y, length) {
      let out = "";
      for (let i = 0; i < length; ++i) {
        const cell = cells.get(x + 11 * i + "," + y);
        out += cell ? cell.ch : "\0";
      }
      return out;
    },
    cell: function (x, y) {
      return cells.get(x + "," + y) || null;
    },
    // The colour shown at a game pixel, as 0xRRGGBB.
    pixel: function (x, y) {
      const d = ctx.getImageData(Math.floor((x + 0.5) * k), Math.floor((y + 0.5) * k), 1, 1).data;
      return (d[0] << 16) | (d[1] << 8) | d[2];
    },
    // How many device pixels of a game rectangle show the colour.
    count: function (x, y, width, height, color) {
      const left = Math.round(x * k);
      const top = Math.round(y * k);
      const d = ctx.getImageData(left, top, Math.round((x + width) * k) - left,
                                 Math.round((y + height) * k) - top).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) n += ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) === color;
      return n;
    },
    beeps: beeper.log,
    busy: busy,
    started: function () {
      return started;
    },
    ended: function () {
      return ended;
    },
    scale: function () {
      return { scale: scale, k: k };
    },
    // The own words' file as stored, and whether a change waits to be saved.
    ownWords: () => OwnWords.text(),
    ownWordsPending: () => OwnWords.pending(),
  };

  return {
    Event: Event,
    install: install,
    layout: layout,
    drawText: drawText,
    drawRectangle: drawRectangle,
    drawLine: drawLine,
    takeEvent: takeEvent,
    eventArrived: eventArrived,
    requestPaint: requestPaint,
    span: span,
    yieldToBrowser: yieldToBrowser,
    edit: edit,
    beeper: beeper,
    started: started_,
    ended: ended_,
    dictionaryFailed: dictionaryFailed,
    test: test,
  };
})();

window.vortaTest = VortaPage.test;

// The player's own words live in IndexedDB, through IDBFS mounted where the
// program keeps them: loaded before it starts, saved soon after a change.
// The program writes them whole and at once, never across a yield, so a
// save between two of its steps always sees a whole file.
const OwnWords = (function () {
  const folder = "/own";
  const file = folder + "/vorta/words.txt";
  let saving = false;
  let savedStamp = 0;
  function stamp() {
    try {
      return FS.stat(file).mtime.getTime();
    } catch (e) {
      return 0;
    }
  }
  function load() {
    return new Promise((resolve) => {
      try {
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
      } catch (e) {
        console.warn("own words: no storage:", e);
        return resolve();
      }
      FS.syncfs(true, (error) => {
        if (error) console.warn("own words: not loaded:", error);
        savedStamp = stamp();
        resolve();
      });
    });
  }
  function save() {
    const now = stamp();
    if (saving || now === savedStamp) return;
    saving = true;
    FS.syncfs(false, (error) => {
      saving = false;
      if (error) console.warn("own words: not saved:", error);
      else savedStamp = now;
    });
  }
  function text() {
    try {
      return FS.readFile(file, { encoding: "utf8" });
    } catch (e) {
      return null;
    }
  }
  function watch() {
    setInterval(save, 500);
    window.addEventListener("pagehide", save);
    document.addEventListener("visibilitychange", save);
  }
  return { file: file, load: load, save: save, watch: watch, text: text,
           pending: () => saving || stamp() !== savedStamp };
})();

// The word list and the font are loaded before the program starts: the game
// reads the list at its first new game, before the first paint, and the
// first paint draws with the font. Both are asked for at once, while the
// program itself compiles.
(function () {
  const dictionary = fetch("VORTAD.TXT").then((response) => {
    if (!response.ok) throw new Error("HTTP " + response.status);
    return response.arrayBuffer();
  });
  const font = document.fonts ? document.fonts.load("19px " + '"Vorta Mono"').catch(() => null)
                              : Promise.resolve();
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency("vorta-page");
    const written = dictionary.then(
      (bytes) => FS.writeFile("/VORTAD.TXT", new Uint8Array(bytes)),
      (error) => VortaPage.dictionaryFailed(error && error.message ? error.message : error));
    Promise.all([written, font, OwnWords.load()]).finally(() => {
      OwnWords.watch();
      VortaPage.install();
      removeRunDependency("vorta-page");
    });
  });
})();
