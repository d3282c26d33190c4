// The classic window: the game's own screen on a canvas 2D, laid out at the
// device's resolution and scaled to the viewport. The program draws text
// cells, rectangles and lines in the game's pixels; each game pixel maps to
// whole device pixels, so neighbouring cells and lines meet without seams at
// any ratio.

const kFontFamily = '"Vorta Mono", "Liberation Mono", "Cousine", monospace';
const kMaxScale = 2;

function css(color) {
  return "#" + (color & 0xffffff).toString(16).padStart(6, "0");
}

export function createClassicCanvas({ box, canvas, side }) {
  const ctx = canvas.getContext("2d", { alpha: false });
  // The game's size in its pixels, given by the program when it opens the
  // page; `scale` is CSS pixels per game pixel, `k` device pixels.
  let width = 0;
  let height = 0;
  // What the canvas shows until the program draws on it.
  let background = "#000000";
  let scale = 1;
  let k = 1;
  let frozen = false;
  let hooks = { laidOut: () => {}, redrawn: () => {}, started: () => false };
  let fontKey = "";
  let fontMetrics = null;
  // What the screen shows in each text cell, for the page's tests:
  // "x,y" -> {x, y, ch, color, brush, pixels}.
  const cells = new Map();
  // Where a glyph's ink reaches from its drawing point, per font.
  const inks = new Map();

  function fitScale() {
    const beside = side && getComputedStyle(box.parentElement).flexDirection === "row";
    const margin = 8;
    const room = window.innerWidth - 2 * margin - (beside ? side.offsetWidth + margin : 0);
    const tall = window.innerHeight - 2 * margin;
    return Math.max(0.1, Math.min(room / width, tall / height, kMaxScale));
  }

  // A new size shows the old picture scaled until the game draws again.
  function keepOldPicture() {
    if (canvas.width === 0 || !hooks.started()) return null;
    const old = document.createElement("canvas");
    old.width = canvas.width;
    old.height = canvas.height;
    old.getContext("2d").drawImage(canvas, 0, 0);
    return old;
  }

  function layout() {
    if (width === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const fit = fitScale();
    const deviceWidth = Math.round(width * fit * ratio);
    const deviceHeight = Math.round(height * fit * ratio);
    const cssWidth = deviceWidth / ratio;
    box.style.width = cssWidth + "px";
    box.style.height = deviceHeight / ratio + "px";
    scale = cssWidth / width;
    hooks.laidOut(scale);
    if (canvas.width === deviceWidth && canvas.height === deviceHeight) return;
    const old = keepOldPicture();
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    k = deviceWidth / width;
    fontKey = "";
    ctx.fillStyle = background;
    ctx.fillRect(0, 0, deviceWidth, deviceHeight);
    if (old) {
      ctx.imageSmoothingEnabled = true;
      ctx.drawImage(old, 0, 0, deviceWidth, deviceHeight);
      hooks.redrawn();
    }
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

  // One character in its cell, clipped only where its ink would cross the
  // cell: most glyphs stay inside, and an unclipped glyph is cheaper for the
  // browser to show.
  function drawChar(ch, left, right, top, bottom, baseline) {
    const at = left + (right - left - fontMetrics.advance) / 2;
    const ink = inkOf(ch);
    if (at - ink.left >= left && at + ink.right <= right && baseline - ink.ascent >= top &&
        baseline + ink.descent <= bottom) {
      ctx.fillText(ch, at, baseline);
      return;
    }
    ctx.save();
    ctx.beginPath();
    ctx.rect(left, top, right - left, bottom - top);
    ctx.clip();
    ctx.fillText(ch, at, baseline);
    ctx.restore();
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
      const cellX = x + cellWidth * i;
      cells.set(cellX + "," + y, { x: cellX, y: y, ch: chars[i], color: color, brush: brush,
                                   pixels: pixels });
      const code = chars[i].codePointAt(0);
      if (code <= 0x20 || code === 0xfffd) continue;
      drawChar(chars[i], dx(cellX), dx(cellX + cellWidth), top, bottom, baseline);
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

  // The game's pixel under a point of the page, floored as the game's cell
  // arithmetic is; null outside the window.
  function gamePixel(clientX, clientY) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor(((clientX - rect.left) * width) / rect.width);
    const y = Math.floor(((clientY - rect.top) * height) / rect.height);
    if (x < 0 || y < 0 || x >= width || y >= height) return null;
    return { x: x, y: y };
  }

  // What the tests read back: the characters of a line, a cell, the colour
  // at a game pixel (0xRRGGBB), and how many device pixels of a game
  // rectangle show a colour.
  const test = {
    text(x, y, length, advance) {
      let out = "";
      for (let i = 0; i < length; ++i) {
        const cell = cells.get(x + advance * i + "," + y);
        out += cell ? cell.ch : "\0";
      }
      return out;
    },
    cell(x, y) {
      return cells.get(x + "," + y) || null;
    },
    pixel(x, y) {
      const d = ctx.getImageData(Math.floor((x + 0.5) * k), Math.floor((y + 0.5) * k), 1, 1).data;
      return (d[0] << 16) | (d[1] << 8) | d[2];
    },
    count(x, y, w, h, color) {
      const left = Math.round(x * k);
      const top = Math.round(y * k);
      const d = ctx.getImageData(left, top, Math.round((x + w) * k) - left,
                                 Math.round((y + h) * k) - top).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) n += ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) === color;
      return n;
    },
  };

  return {
    // The window as the program gives it (its size in game pixels and its
    // colour), and what the page does when the window is laid out anew
    // (Edit1 follows) or shows an old picture that the game must draw again.
    open(facts, openHooks) {
      width = facts.width;
      height = facts.height;
      background = css(facts.background);
      hooks = openHooks;
      layout();
      watchDensity();
      window.addEventListener("resize", layout);
      if (window.visualViewport) window.visualViewport.addEventListener("resize", layout);
    },
    // Laid out again: the window is shown after the touch view.
    layout: layout,
    drawText: drawText,
    drawRectangle: drawRectangle,
    drawLine: drawLine,
    // After the program has ended nothing more is drawn.
    freeze() {
      frozen = true;
    },
    gamePixel: gamePixel,
    test: test,
  };
}
