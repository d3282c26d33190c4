// The board editor: a position typed cell by cell, or pasted as the board's
// text or a game's link, with its start word and the words played; opened by
// the program as a game (`open(text, asItStands)` resolves with why it did
// not open, empty when it did), so that its moves are the game's full hints.

import { positionText, readLink } from "./links.js";

const kSide = 5;
const kEmpty = ".";

export function createEditor(dialog, typedAs, open) {
  const $ = (selector) => dialog.querySelector(selector);
  const boardField = $('[data-editor="board"]');
  const startField = $('[data-editor="start"]');
  const playedField = $('[data-editor="played"]');
  const alert = $(".editor-alert");
  const grid = $(".edit-grid");
  const cells = [];
  let cellsOfLink = "";

  for (let r = 1; r <= kSide; ++r) {
    for (let c = 1; c <= kSide; ++c) {
      const cell = document.createElement("input");
      cell.maxLength = 1;
      cell.dataset.editCell = r + "," + c;
      cell.setAttribute("aria-label", "ряд " + r + ", клетка " + c);
      cell.autocomplete = "off";
      cell.spellcheck = false;
      typedAs.follow(cell);
      grid.append(cell);
      cells.push(cell);
    }
  }
  for (const field of [startField, playedField]) typedAs.follow(field);

  // The grid from the board's text and back: capitals, '.' for empty.
  function fillGrid(board) {
    const letters = Array.from(board.replace(/\//g, ""));
    cells.forEach((cell, i) => {
      const letter = (letters[i] || kEmpty).toUpperCase();
      cell.value = letter === kEmpty ? "" : letter;
    });
  }
  function boardText() {
    const rows = [];
    for (let r = 0; r < kSide; ++r) {
      rows.push(cells.slice(r * kSide, (r + 1) * kSide)
        .map((cell) => cell.value.trim().toUpperCase() || kEmpty).join(""));
    }
    return rows.join("/");
  }

  grid.addEventListener("input", (e) => {
    const cell = e.target;
    const i = cells.indexOf(cell);
    // A letter typed goes on to the next cell, as along a line of text.
    if (cell.value && i + 1 < cells.length) cells[i + 1].focus();
    boardField.value = boardText();
    cellsOfLink = "";
  });
  grid.addEventListener("keydown", (e) => {
    const i = cells.indexOf(e.target);
    const step = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: kSide, ArrowUp: -kSide }[e.key];
    if (step && cells[i + step]) {
      e.preventDefault();
      cells[i + step].focus();
    }
  });
  // A pasted link fills it all; a board's text fills the grid.
  boardField.addEventListener("input", () => {
    const link = boardField.value.includes("board=")
      ? readLink(boardField.value.slice(boardField.value.indexOf("#") + 1)) : null;
    if (link) {
      boardField.value = link.board;
      startField.value = link.start;
      playedField.value = link.played.join(", ");
      cellsOfLink = link.cells;
    } else {
      cellsOfLink = "";
    }
    fillGrid(boardField.value.trim());
  });

  function position() {
    const played = playedField.value.split(",").map((word) => word.trim().toUpperCase());
    return {
      board: boardText(),
      start: startField.value.trim().toUpperCase(),
      played: played.length === 1 && played[0] === "" ? [] : played,
      cells: cellsOfLink,
    };
  }

  async function submit(asItStands) {
    alert.textContent = "";
    const why = await open(positionText(position(), asItStands));
    if (why) {
      alert.textContent = "Позиция не открыта: " + why;
      return;
    }
    dialog.close();
  }

  $(".editor-form").addEventListener("submit", (e) => {
    e.preventDefault();
    submit(false);
  });
  dialog.addEventListener("click", (e) => {
    const action = e.target.closest("[data-editor-action]");
    if (!action) return;
    if (action.dataset.editorAction === "as-it-stands") submit(true);
    if (action.dataset.editorAction === "close") dialog.close();
  });

  return {
    // Opens the editor on the game's position, if any; its passes stay
    // among the words, so that each word stays with the side that played it.
    show(link) {
      alert.textContent = "";
      boardField.value = link ? link.board : "...../...../...../...../.....";
      startField.value = link ? link.start : "";
      playedField.value = link ? link.played.join(", ") : "";
      cellsOfLink = "";
      fillGrid(boardField.value);
      if (typeof dialog.showModal === "function") dialog.showModal();
      else dialog.setAttribute("open", "");
      cells[0].focus();
    },
    contains(element) {
      return dialog.contains(element);
    },
  };
}
