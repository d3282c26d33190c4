// The page's start-up. The word list and the font are asked for at once,
// while the program compiles, and are there before it starts: the game reads
// the list at its first new game, before the first paint, and the first
// paint draws with the font. The own words are loaded from the browser's
// storage meanwhile. The program then opens the page with its facts (the
// window's size, the kinds of events) and runs its own loop.
//
// Two views show the one game: the classic window on its canvas, and the
// touch view in HTML, made for fingers. The page picks one (the address's
// ?view=, else the player's last choice, else the touch view on a touch
// screen or a narrow one) and switches between them at any moment.

import createVorta from "./vorta.js";
import { createClassicCanvas } from "./classic_canvas.js";
import { createEditBox } from "./edit_box.js";
import { createEditor } from "./editor.js";
import { createInput } from "./input.js";
import { linkAddress, positionText, readLink } from "./links.js";
import { createSound } from "./sound.js";
import { createStorage } from "./storage.js";
import { installTestHooks } from "./test_hooks.js";
import { createTouchView } from "./touch_view.js";
import { createTypedAs } from "./typed_as.js";

const kViewKey = "vorta.view";
const kNarrow = 700;

const elements = {
  stage: document.getElementById("stage"),
  box: document.getElementById("window"),
  canvas: document.getElementById("screen"),
  edit: document.getElementById("edit1"),
  side: document.getElementById("side"),
  notice: document.getElementById("notice"),
  ended: document.getElementById("ended"),
  again: document.getElementById("again"),
  touch: document.getElementById("touch"),
};

function chosenView() {
  const asked = new URLSearchParams(location.search).get("view");
  if (asked === "touch" || asked === "classic") return asked;
  try {
    const kept = localStorage.getItem(kViewKey);
    if (kept === "touch" || kept === "classic") return kept;
  } catch {
    // No storage (a private window may refuse it): the default then.
  }
  const touchScreen = matchMedia("(pointer: coarse)").matches;
  return touchScreen || window.innerWidth < kNarrow ? "touch" : "classic";
}

let view = chosenView();

const dictionary = fetch("VORTAD.TXT").then((response) => {
  if (!response.ok) throw new Error("HTTP " + response.status);
  return response.arrayBuffer();
});
// The marks of the words the levels beside the game's computer may play;
// without them those levels say they cannot play.
const marks = fetch("VORTAD.PLAY").then((response) => {
  if (!response.ok) throw new Error("HTTP " + response.status);
  return response.arrayBuffer();
});
// The touch view draws with the system's faces: only the classic window
// waits for its own.
const font = view === "classic" && document.fonts
  ? document.fonts.load('19px "Vorta Mono"').catch(() => null)
  : Promise.resolve();

const input = createInput();
const sound = createSound(input.events.suspensions);
const canvas = createClassicCanvas(elements);
const typedAs = createTypedAs();
const edit = createEditBox(elements.edit, typedAs);
const storage = createStorage((text) => say(text));
const editor = createEditor(document.getElementById("touch-editor"), typedAs, openForAnalysis);
const touch = createTouchView(
  elements.touch,
  (name, row, col, text) => input.events.pushCommand(name, row, col, text, true),
  {
    switchView: () => switchView("classic"),
    share: shareGame,
    edit: (link) => editor.show(link),
    editing: (element) => editor.contains(element),
  });
typedAs.follow(elements.touch.querySelector('[data-action="start-word"]'));

// ---- Positions from outside: a link in the address, the board editor. The
// program checks and opens them; the answer comes with the next snapshot
// that counts one more position opened.
let positionsAsked = 0;
const answers = [];
let lastSnapshot = null;

function openPosition(text) {
  return new Promise((resolve) => {
    answers.push({ count: ++positionsAsked, resolve: resolve });
    input.events.pushCommand("open-position", 0, 0, text, false);
  });
}

// The editor's position opened, its moves shown.
async function openForAnalysis(text) {
  const why = await openPosition(text);
  if (!why && lastSnapshot && !lastSnapshot.hints.shown) {
    input.events.pushCommand("hints", 0, 0, "", false);
  }
  return why;
}

function answered(snapshot) {
  while (answers.length > 0 && snapshot.positionsOpened >= answers[0].count) {
    answers.shift().resolve(snapshot.notice);
  }
}

// A link opens as the game; the address then loses it, so that a reload
// takes up the game as it goes on, not the link again. A bad link says why
// and leaves the kept game as it was. True when a link opened.
async function openLinkOfAddress() {
  const link = readLink(location.hash);
  if (!link) return false;
  history.replaceState(null, "", location.pathname + location.search);
  const why = await openPosition(positionText(link, false));
  if (why) say("Ссылка не открыта: " + why);
  return !why;
}

// The game's link, shared where the browser can, else copied.
async function shareGame(link) {
  if (!link) {
    say("Ссылки пока нет: сначала начните игру.");
    return;
  }
  const url = linkAddress(link);
  try {
    if (navigator.share) {
      await navigator.share({ title: "Ворта", text: "Ход за вами", url: url });
      return;
    }
    await navigator.clipboard.writeText(url);
    say("Ссылка на игру скопирована: " + url);
  } catch (error) {
    if (error && error.name === "AbortError") return;
    say("Ссылка на игру: " + url);
  }
}

// A kept game the program cannot read is put aside, once.
let setAside = false;
function keptGameRefused(reason) {
  if (!reason || setAside) return;
  setAside = true;
  storage.setAsideKeptGame();
  say("Сохранённая игра не читается (" + reason + "): она отложена, начата новая.");
}
input.events.onBusyChange((busy) => touch.setPageBusy(busy));

function showView() {
  const touchShown = view === "touch";
  document.body.dataset.view = view;
  elements.touch.hidden = !touchShown;
  elements.stage.hidden = touchShown;
  input.events.holdPaints(touchShown);
  if (!touchShown) canvas.layout();
}

// The program hears of the switch after whatever it is doing: the classic
// window is drawn afresh then, and the touch view's pauses are short.
function switchView(next) {
  view = next;
  try {
    localStorage.setItem(kViewKey, next);
  } catch {
    // Not kept: the page still switches.
  }
  showView();
  input.events.pushCommand("view", 0, 0, next, false);
  if (next === "touch") touch.focusStart();
}

installTestHooks({ canvas, input, sound, storage, touch, view: () => view });

// What the player must know now, in whichever view is shown.
function say(text) {
  elements.notice.textContent = text;
  elements.notice.hidden = false;
  touch.alert(text);
}

function dictionaryFailed(reason) {
  say("Словарь VORTAD.TXT не загрузился (" + String(reason) +
      "): без него компьютер не найдёт ни слова. Обновите страницу, когда будет связь.");
}

// What the program calls (see src/platform/web/).
const page = {
  open(facts) {
    input.open(facts);
    canvas.open(facts.window, {
      laidOut: edit.follow,
      redrawn: input.events.requestPaint,
      started: input.started,
    });
    input.listen({
      canvas: elements.canvas,
      gamePixel: canvas.gamePixel,
      edit: elements.edit,
      listedKeys: document.querySelectorAll("[data-key]"),
      touched: sound.unlock,
      viewsKey: (e) => view === "touch" && touch.ownsKey(e),
    });
    showView();
  },
  canvas: canvas,
  edit: edit,
  events: input.events,
  sound: sound,
  storage: storage,
  // A snapshot of the game for the touch view (src/view/ makes it).
  view(json) {
    lastSnapshot = JSON.parse(json);
    touch.render(lastSnapshot);
    answered(lastSnapshot);
    keptGameRefused(lastSnapshot.keptRefused);
  },
  async started() {
    input.start();
    document.body.classList.add("running");
    if (view === "touch") input.events.pushCommand("view", 0, 0, "touch", false);
    touch.setPageBusy(false);
    // The touch view goes on with the kept game at once; the classic window
    // offers it with F3 while the start word is typed, as on the desktop.
    const opened = await openLinkOfAddress();
    if (!opened && view === "touch") input.events.pushCommand("resume", 0, 0, "", false);
  },
  // The program has ended (Esc in the classic window): the page says so and
  // offers a new game.
  ended() {
    input.end();
    canvas.freeze();
    edit.show(false);
    touch.setPageBusy(true);
    document.body.classList.add("ended");
    if (view === "touch") switchView("classic");
    elements.ended.hidden = false;
    elements.again.focus({ preventScroll: true });
  },
};

elements.again.addEventListener("click", () => location.reload());
window.addEventListener("hashchange", openLinkOfAddress);
elements.side.querySelector('[data-action="share"]').addEventListener("click", () => {
  shareGame(lastSnapshot && lastSnapshot.link);
});
elements.side.querySelector('[data-action="view"]').addEventListener("click", () => {
  switchView("touch");
});
// The touch view, with its sound touched on like the window's.
elements.touch.addEventListener("pointerdown", sound.unlock);
elements.touch.addEventListener("keydown", sound.unlock);
showView();

createVorta({
  page: page,
  preRun: [(module) => {
    module.addRunDependency("vorta-page");
    const written = dictionary.then(
      (bytes) => module.FS.writeFile("/VORTAD.TXT", new Uint8Array(bytes)),
      (error) => dictionaryFailed(error && error.message ? error.message : error));
    const marksWritten = marks.then(
      (bytes) => module.FS.writeFile("/VORTAD.PLAY", new Uint8Array(bytes)), () => {});
    Promise.all([written, marksWritten, font, storage.load(module)]).finally(() => {
      module.removeRunDependency("vorta-page");
    });
  }],
});

if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  });
}
