// A game in the page's address: #board=B&start=S&played=W1,W2,...&cells=C1,C2,...
// B, S and the words as `vorta --position` writes them (UTF-8, percent-encoded
// here), the words in the order played, a pass an empty word; the cells of
// their new letters, where known, as two digits of row and column. The
// program checks and opens it; here it is only read and written.

// The position an address carries, or null when it carries none.
export function readLink(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ""));
  const board = params.get("board");
  if (board === null) return null;
  const played = params.get("played");
  return {
    board: board,
    start: params.get("start") || "",
    played: played ? played.split(",") : [],
    cells: params.get("cells") || "",
  };
}

// The address of a game as the program describes it (its snapshot's link).
export function linkAddress(link) {
  const base = location.origin + location.pathname;
  let hash = "#board=" + encodeURIComponent(link.board) +
             "&start=" + encodeURIComponent(link.start) +
             "&played=" + link.played.map(encodeURIComponent).join(",");
  if (link.cells.replace(/,/g, "") !== "") hash += "&cells=" + link.cells;
  return base + hash;
}

// A position as the program's open-position command takes it; `asItStands`
// opens a board without its words, unchecked.
export function positionText(link, asItStands) {
  const lines = [link.board, link.start, link.played.join(","), link.cells || ""];
  if (asItStands) lines.push("any");
  return lines.join("\n");
}
