// The touch view: the game drawn in HTML for fingers, from the snapshots the
// program publishes (src/view/ makes them), every tap a command that the
// program runs with the routines of the classic window. It keeps no rule of
// the game: what may be done now comes with each snapshot.

const kKeyRows = ["ЙЦУКЕНГШЩЗХ", "ФЫВАПРОЛДЖЭ", "ЯЧСМИТЬЪБЮ"];
const kErase = "⌫";
// A slide enters a cell only well inside it, so that a finger crossing a
// corner does not take the cells beside it.
const kSlideInner = 0.7;
const kFreshMs = 900;

// The snapshot's cells are [row, column], 1..5, as the cells' hooks.
function cellKey(cell) {
  return cell[0] + "," + cell[1];
}

// Which way a cell lies from its neighbour, as an arrow.
function arrowTo(from, to) {
  if (to[0] < from[0]) return "↑";
  if (to[0] > from[0]) return "↓";
  return to[1] < from[1] ? "←" : "→";
}

// A move of the full hints as its button shows it: the word with its new
// letter marked and, where the same word stands more than once in the list,
// an arrow from the letter beside the new one, so that the moves differ at a
// glance; the name says where the letter goes.
function fillMoveButton(button, move, repeated) {
  const at = move.path.findIndex((cell) => cellKey(cell) === cellKey(move.added));
  const letters = [...move.word];
  const mark = document.createElement("span");
  mark.className = "new-letter";
  mark.textContent = letters[at] || "";
  button.replaceChildren(letters.slice(0, at).join(""), mark, letters.slice(at + 1).join(""));
  if (repeated && move.path.length > 1) {
    const beside = move.path[at > 0 ? at - 1 : 1];
    const arrow = document.createElement("span");
    arrow.className = "where";
    arrow.setAttribute("aria-hidden", "true");
    arrow.textContent = arrowTo(beside, move.added);
    button.append(arrow);
  }
  button.setAttribute("aria-label", move.word + ", буква " + move.letter + ": ряд " +
                      move.added[0] + ", клетка " + move.added[1]);
}

// `send(name, row, col, text)` hands a command to the program; the page's
// own actions are its: `switchView()` shows the classic window instead,
// `share(link)` passes the game's link on, `edit(link)` opens the board
// editor (`editing(element)` tells whether an element is the editor's).
export function createTouchView(root, send, { switchView, share, edit, editing }) {
  const $ = (selector) => root.querySelector(selector);
  const cells = new Map();
  for (const button of root.querySelectorAll("[data-cell]")) cells.set(button.dataset.cell, button);
  const startInput = $('[data-action="start-word"]');
  const startForm = $('[data-part="start"]');
  const actions = $('[data-part="actions"]');
  const overPanel = $('[data-part="over"]');
  const passOn = $(".pass-on");
  const keyboard = $(".keyboard");
  const menu = $("#touch-menu");
  const news = $(".news");
  const prompt = $(".prompt");
  const hintsPanel = $(".hints");
  const movesList = $(".moves");
  const own = $(".own");

  let view = null;
  let pageBusy = true;
  let startTouched = false;
  let movesKey = "";
  let freshKey = "";
  let listsKey = "";

  // ---- The letter keys: the ЙЦУКЕН rows, and an erase key for the start word.
  const keys = $(".keys");
  kKeyRows.forEach((letters, index) => {
    const row = document.createElement("div");
    row.className = "key-row";
    for (const letter of letters) {
      const key = document.createElement("button");
      key.type = "button";
      key.dataset.letter = letter;
      key.textContent = letter;
      row.append(key);
    }
    if (index === kKeyRows.length - 1) {
      const erase = document.createElement("button");
      erase.type = "button";
      erase.dataset.erase = "";
      erase.textContent = kErase;
      erase.setAttribute("aria-label", "Стереть букву");
      row.append(erase);
    }
    keys.append(row);
  });

  function busy() {
    return pageBusy || !view || view.busy;
  }

  // ---- Commands.
  function act(name, row, col, text) {
    if (busy()) return;
    send(name, row || 0, col || 0, text || "");
  }

  function typeLetter(letter) {
    if (!view || busy()) return;
    if (view.phase === "start") {
      startInput.value = (startTouched ? startInput.value : "") + letter;
      startTouched = true;
      return;
    }
    act("letter", 0, 0, letter);
  }

  function eraseLetter() {
    if (!view || view.phase !== "start") return;
    startInput.value = startTouched ? startInput.value.slice(0, -1) : "";
    startTouched = true;
  }

  keys.addEventListener("click", (e) => {
    const key = e.target.closest("button");
    if (!key) return;
    if (key.dataset.letter) typeLetter(key.dataset.letter);
    else if ("erase" in key.dataset) eraseLetter();
  });

  startForm.addEventListener("submit", (e) => {
    e.preventDefault();
    act("accept-start", 0, 0, startInput.value);
  });
  startInput.addEventListener("input", () => {
    startTouched = true;
  });
  // The offered word selected, so that a word typed on a keyboard replaces it.
  startInput.addEventListener("focus", () => {
    if (!startTouched) startInput.select();
  });

  root.addEventListener("click", (e) => {
    const control = e.target.closest("[data-action]");
    if (!control || control === startInput || !root.contains(control)) return;
    const name = control.dataset.action;
    if (name === "accept-start" || name === "start-word") return;  // the form's
    if (name === "menu") return openMenu();
    if (name === "view" || name === "share" || name === "editor") {
      closeMenu();
      if (name === "view") return switchView();
      if (name === "share") return share(view && view.link);
      return edit(view && view.link);
    }
    if (name === "level") return;  // a choice, sent when it changes
    if (menu.contains(control) && name === "new-game") closeMenu();
    act(name);
  });

  // A control pressed by a finger or the mouse leaves the focus where it
  // was, so that a keyboard's Enter stays the game's instead of pressing that
  // control again; Tab still reaches every control.
  root.addEventListener("mousedown", (e) => {
    if (e.target.closest("button") && !menu.contains(e.target)) e.preventDefault();
  });

  $(".alert-close").addEventListener("click", () => {
    $(".alert").hidden = true;
  });

  movesList.addEventListener("click", (e) => {
    const move = e.target.closest("[data-hint]");
    if (move) act("hint", Number(move.dataset.hint));
  });

  const levelChoice = $('[data-action="level"]');
  levelChoice.addEventListener("change", () => act("level", 0, 0, levelChoice.value));
  let levelsKey = "";

  function drawLevels(v) {
    const key = JSON.stringify(v.levels);
    if (key !== levelsKey) {
      levelsKey = key;
      levelChoice.replaceChildren(...v.levels.map((level) => new Option(level.label, level.id)));
    }
    if (levelChoice.value !== v.level) levelChoice.value = v.level;
  }

  function openMenu() {
    if (typeof menu.showModal === "function") menu.showModal();
    else menu.setAttribute("open", "");
  }
  function closeMenu() {
    if (menu.open) menu.close();
  }

  // ---- The board: a tap chooses or traces a cell; a finger slid across
  // cells traces each one it enters.
  const board = $(".board");
  let slide = null;

  function cellAt(x, y) {
    const element = document.elementFromPoint(x, y);
    const cell = element && element.closest("[data-cell]");
    if (!cell || !board.contains(cell)) return null;
    const box = cell.getBoundingClientRect();
    const marginX = (box.width * (1 - kSlideInner)) / 2;
    const marginY = (box.height * (1 - kSlideInner)) / 2;
    const inside = x >= box.left + marginX && x <= box.right - marginX &&
                   y >= box.top + marginY && y <= box.bottom - marginY;
    return inside ? cell : null;
  }

  function tapCell(cell) {
    const [row, col] = cell.dataset.cell.split(",").map(Number);
    act("cell", row, col);
  }

  board.addEventListener("pointerdown", (e) => {
    const cell = e.target.closest("[data-cell]");
    if (!cell || busy()) return;
    e.preventDefault();
    tapCell(cell);
    if (view.phase === "tracing" || view.phase === "placing") {
      slide = { id: e.pointerId, last: cell };
      board.setPointerCapture(e.pointerId);
    }
  });
  board.addEventListener("pointermove", (e) => {
    if (!slide || e.pointerId !== slide.id) return;
    const cell = cellAt(e.clientX, e.clientY);
    if (!cell || cell === slide.last) return;
    slide.last = cell;
    tapCell(cell);
  });
  const endSlide = (e) => {
    if (slide && e.pointerId === slide.id) slide = null;
  };
  board.addEventListener("pointerup", endSlide);
  board.addEventListener("pointercancel", endSlide);
  // Enter or Space on a focused cell: a tap from the keyboard.
  board.addEventListener("click", (e) => {
    const cell = e.target.closest("[data-cell]");
    if (cell && e.detail === 0) tapCell(cell);
  });

  // ---- Drawing a snapshot.
  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function enable(element, on) {
    element.disabled = !on;
  }

  function drawCell(key, classes, letter, label) {
    const cell = cells.get(key);
    setText(cell, letter.trim());
    const className = classes.join(" ");
    if (cell.className !== className) cell.className = className;
    if (cell.getAttribute("aria-label") !== label) cell.setAttribute("aria-label", label);
  }

  function marksOf(v) {
    const marks = new Map();
    const mark = (cell, name) => {
      const key = cellKey(cell);
      if (!marks.has(key)) marks.set(key, []);
      marks.get(key).push(name);
    };
    v.placeable.forEach((c) => mark(c, "placeable"));
    v.traceable.forEach((c) => mark(c, "traceable"));
    v.traced.forEach((c) => mark(c, "traced"));
    if (v.newLetter) mark(v.newLetter, "new");
    if (v.chosen) mark(v.chosen, "chosen");
    if (v.computerWord) {
      v.computerWord.path.forEach((c) => mark(c, "computer"));
      mark(v.computerWord.added, "computer-new");
    }
    if (v.hintOnBoard) {
      v.hintOnBoard.path.forEach((c) => mark(c, "hint"));
      mark(v.hintOnBoard.added, "hint-new");
    }
    return marks;
  }

  const kMarkWords = {
    "new": "новая буква",
    "chosen": "выбрана",
    "computer-new": "новая буква компьютера",
    "hint-new": "буква подсказки",
  };

  function drawBoard(v) {
    const marks = marksOf(v);
    const hintLetter = v.hintOnBoard ? cellKey(v.hintOnBoard.added) : "";
    const fresh = v.computerWord ? v.computerWord.word + v.computerWord.path.join(";") : "";
    const isFresh = fresh !== "" && fresh !== freshKey;
    freshKey = fresh;
    for (let r = 0; r < 5; ++r) {
      for (let c = 0; c < 5; ++c) {
        const key = r + 1 + "," + (c + 1);
        let letter = Array.from(v.rows[r])[c] || " ";
        const own = marks.get(key) || [];
        const classes = ["cell", letter.trim() ? "letter" : "empty", ...own];
        if (key === hintLetter && !letter.trim()) letter = v.hintOnBoard.letter;
        if (isFresh && own.includes("computer")) classes.push("fresh");
        const words = own.map((m) => kMarkWords[m]).filter(Boolean);
        if (own.includes("traced")) words.push("в слове");
        if (own.includes("placeable")) words.push("можно поставить букву");
        const label = "ряд " + (r + 1) + ", клетка " + (c + 1) + ": " +
                      (letter.trim() || "пусто") + (words.length ? ", " + words.join(", ") : "");
        drawCell(key, classes, letter, label);
      }
    }
    if (isFresh) {
      setTimeout(() => {
        for (const cell of cells.values()) cell.classList.remove("fresh");
      }, kFreshMs);
    }
    // One cell is the grid's stop for Tab: the game's cursor, which the
    // focus follows while it is on the board (the arrows move the cursor).
    const stop = cellKey(v.cursor);
    const focused = board.contains(document.activeElement);
    for (const [key, cell] of cells) cell.tabIndex = key === stop ? 0 : -1;
    if (focused && cells.get(stop) && document.activeElement !== cells.get(stop)) {
      cells.get(stop).focus({ preventScroll: true });
    }
  }

  function drawWords(v) {
    const key = JSON.stringify(v.sides);
    if (key === listsKey) return;
    listsKey = key;
    ["first", "second"].forEach((side, i) => {
      const list = root.querySelector('[data-words="' + side + '"]');
      list.replaceChildren(...v.sides[i].words.map((word) => {
        const item = document.createElement("li");
        item.textContent = word;
        return item;
      }));
    });
  }

  function drawSides(v) {
    ["first", "second"].forEach((side, i) => {
      setText(root.querySelector('[data-score="' + side + '"]'), String(v.sides[i].letters));
      setText(root.querySelector('[data-letters="' + side + '"]'), v.sides[i].lettersText);
      for (const who of root.querySelectorAll('[data-side="' + side + '"] .who, [data-side-name="' +
                                              side + '"]')) {
        setText(who, v.sides[i].name);
      }
      const toMove = v.phase !== "over" && v.phase !== "start" && v.sideToMove === i + 1;
      root.querySelector('[data-side="' + side + '"]').classList.toggle("to-move", toMove);
    });
  }

  function drawHints(v) {
    const hints = v.hints;
    $('[data-action="hints"]').setAttribute("aria-pressed", String(hints.shown));
    // A finished game has no moves to show.
    hintsPanel.hidden = !hints.shown || v.phase === "over";
    if (hintsPanel.hidden) return;
    setText($(".hints-count"), hints.countText);
    movesList.dataset.moves = String(hints.moves.length);
    const key = hints.moves.map((m) => m.word + m.path.join(";")).join("|");
    if (key !== movesKey) {
      movesKey = key;
      const times = new Map();
      for (const m of hints.moves) times.set(m.word, (times.get(m.word) || 0) + 1);
      movesList.replaceChildren(...hints.moves.map((m, i) => {
        const item = document.createElement("li");
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.hint = String(i);
        fillMoveButton(button, m, times.get(m.word) > 1);
        item.append(button);
        return item;
      }));
    }
    movesList.querySelectorAll("[data-hint]").forEach((button, i) => {
      const selected = i === hints.selected;
      button.setAttribute("aria-current", selected ? "true" : "false");
      if (selected && v.hintOnBoard) keepInList(button);
    });
  }

  // The selected move scrolled into the list's own view; scrollIntoView
  // would scroll the page too, and take the board out of sight.
  function keepInList(button) {
    const box = button.getBoundingClientRect();
    const frame = movesList.getBoundingClientRect();
    if (box.top < frame.top) movesList.scrollTop -= frame.top - box.top;
    else if (box.bottom > frame.bottom) movesList.scrollTop += box.bottom - frame.bottom;
  }

  function drawControls(v) {
    const idle = !busy();
    startForm.hidden = v.phase !== "start";
    actions.hidden = v.phase === "start" || v.phase === "over";
    overPanel.hidden = v.phase !== "over";
    keyboard.hidden = v.phase === "over";
    enable($('[data-action="accept-start"]'), idle);
    enable($('[data-action="submit"]'), idle && v.can.submit);
    enable($('[data-action="withdraw"]'), idle && v.can.withdraw);
    enable($('[data-action="pass"]'), idle && v.can.pass);
    enable($('[data-action="take-back"]'), idle && v.can.takeBack);
    enable($('[data-action="play-hint"]'), idle && v.can.playHint);
    const typing = idle && (v.phase === "start" || (v.phase === "placing" && !!v.chosen));
    for (const key of keys.querySelectorAll("button")) {
      enable(key, typing && (key.dataset.letter !== undefined || v.phase === "start"));
    }
    for (const name of ["hints", "new-game", "level", "strict", "two-players", "sound", "menu"]) {
      for (const control of root.querySelectorAll('[data-action="' + name + '"]')) {
        enable(control, idle || name === "menu");
      }
    }
    drawLevels(v);
    $('[data-action="strict"]').setAttribute("aria-pressed", String(v.strict));
    $('[data-action="two-players"]').setAttribute("aria-pressed", String(v.twoPlayers));
    $('[data-action="sound"]').setAttribute("aria-pressed", String(v.sound));
    own.hidden = !v.addableWord || !idle;
    // With two players on two devices the move goes over as a link.
    passOn.hidden = !v.twoPlayers || !v.link || v.phase === "over";
    setText($('[data-action="add-word"]'), "Добавить «" + v.addableWord + "» в свой словарь");
  }

  // Returns whether a start word is offered afresh.
  function drawStart(v, previous) {
    if (v.phase !== "start") return false;
    const fresh = !previous || previous.phase !== "start" ||
                  previous.offeredStartWord !== v.offeredStartWord;
    if (!fresh) return false;
    startInput.value = v.offeredStartWord;
    startTouched = false;
    return true;
  }

  // A keyboard's letters go to the box at once, the box shown first: the
  // start word is all there is to do.
  function offerStart() {
    if (document.activeElement === startInput) startInput.select();
    else focusStart();
  }

  function focusStart() {
    if (view && view.phase === "start") startInput.focus({ preventScroll: true });
  }

  function drawNews(v) {
    setText(prompt, v.prompt);
    setText(news, [v.lastMove, v.message, v.notice].filter(Boolean).join(" "));
  }

  function draw() {
    if (!view) return;
    root.dataset.busy = String(busy());
    root.dataset.phase = view.phase;
    drawNews(view);
    drawBoard(view);
    drawSides(view);
    drawWords(view);
    drawHints(view);
    drawControls(view);
  }

  return {
    // A new snapshot of the game.
    render(next) {
      const previous = view;
      view = next;
      const offered = drawStart(next, previous);
      draw();
      if (offered) offerStart();
    },
    // The page drops input now (before the program runs, within a span).
    setPageBusy(on) {
      if (pageBusy === on) return;
      pageBusy = on;
      draw();
      if (!view) root.dataset.busy = String(busy());
    },
    // Keys the view takes itself rather than the game: Tab between its
    // controls, typing in its start-word box and its menu, Enter or Space on
    // a control (a cell's is a tap on it).
    ownsKey(e) {
      if (e.key === "Tab") return true;
      const target = e.target;
      if (!(target instanceof Element) || !root.contains(target)) return false;
      if (target === startInput || menu.contains(target) || editing(target)) return true;
      return !!target.closest("button") && (e.key === "Enter" || e.key === " ");
    },
    // The last snapshot drawn, for the page's tests.
    snapshot() {
      return view;
    },
    // Something the player must know now (a word list that failed to load).
    alert(text) {
      const alert = $(".alert");
      setText(alert.querySelector(".alert-text"), text);
      alert.hidden = false;
    },
    focusStart: focusStart,
  };
}
