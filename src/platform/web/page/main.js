// The page's start-up. The word list and the font are asked for at once,
// while the program compiles, and are there before it starts: the game reads
// the list at its first new game, before the first paint, and the first
// paint draws with the font. The own words are loaded from the browser's
// storage meanwhile. The program then opens the page with its facts (the
// window's size, the kinds of events) and runs its own loop.

import createVorta from "./vorta.js";
import { createClassicCanvas } from "./classic_canvas.js";
import { createEditBox } from "./edit_box.js";
import { createInput } from "./input.js";
import { createSound } from "./sound.js";
import { createStorage } from "./storage.js";
import { installTestHooks } from "./test_hooks.js";

const elements = {
  box: document.getElementById("window"),
  canvas: document.getElementById("screen"),
  edit: document.getElementById("edit1"),
  side: document.getElementById("side"),
  notice: document.getElementById("notice"),
  ended: document.getElementById("ended"),
  again: document.getElementById("again"),
};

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
const font = document.fonts ? document.fonts.load('19px "Vorta Mono"').catch(() => null)
                            : Promise.resolve();

const input = createInput();
const sound = createSound(input.events.suspensions);
const canvas = createClassicCanvas(elements);
const edit = createEditBox(elements.edit);
const storage = createStorage();
installTestHooks({ canvas, input, sound, storage });

function dictionaryFailed(reason) {
  elements.notice.innerHTML =
      "Словарь <b>VORTAD.TXT</b> не загрузился (" + String(reason).replace(/[<>&]/g, "") +
      "): без него компьютер не найдёт ни слова. Обновите страницу, когда будет связь.";
  elements.notice.hidden = false;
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
    });
  },
  canvas: canvas,
  edit: edit,
  events: input.events,
  sound: sound,
  storage: storage,
  started() {
    input.start();
    document.body.classList.add("running");
  },
  // The program has ended (Esc): the page says so and offers a new game.
  ended() {
    input.end();
    canvas.freeze();
    edit.show(false);
    document.body.classList.add("ended");
    elements.ended.hidden = false;
    elements.again.focus({ preventScroll: true });
  },
};

elements.again.addEventListener("click", () => location.reload());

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
