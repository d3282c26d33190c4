#!/usr/bin/env python3
"""The touch view in a real, headless Chromium with a phone's screen and
touch: whole games by taps and by sliding a finger, a move at three sizes
with every target and font measured, the accessibility tree and axe-core,
dark mode, the switch between the views, and a keyboard.

Needs what tests/web/page_test.py needs, and axe-core (installed by the
page's lint into the build tree). Run:
touch_test.py PAGE_FOLDER AXE_SCRIPT [unittest options]."""

import sys
import time
import unittest
from pathlib import Path

import page_test
from page_test import BACKSPACE, DOWN, ENTER, ESCAPE, LEFT, RIGHT, UP, PageTest

AXE = (Path(sys.argv[2]) if len(sys.argv) > 2
       else page_test.ROOT / "build-web/web-lint/node_modules/axe-core/axe.min.js")

PORTRAIT, SMALL, LANDSCAPE = (390, 844), (360, 640), (844, 390)
SPACE = (" ", "Space", 32, " ")
ROOT = "document.getElementById('touch')"

# Each Russian letter with the Latin key in its place (ЙЦУКЕН), and the
# key's code and Windows key code.
LATIN_OF = dict(zip("йцукенгшщзхъфывапролджэячсмитьбю", "qwertyuiop[]asdfghjkl;'zxcvbnm,."))
PUNCTUATION = {"[": ("BracketLeft", 219), "]": ("BracketRight", 221),
               ";": ("Semicolon", 186), "'": ("Quote", 222), ",": ("Comma", 188),
               ".": ("Period", 190)}

# Every mutation of the view logged as (time, data-busy, the computer's word
# on the board, the chosen cell), and `whileBusy_` run once the view is busy.
WATCH = """
const root = document.getElementById('touch');
window.touchLog_ = [];
let last = '';
new MutationObserver(() => {
  const v = vortaTest.touchSnapshot();
  const entry = {t: performance.now(), busy: root.dataset.busy,
                 word: v && v.computerWord ? v.computerWord.word : '',
                 chosen: v && v.chosen ? v.chosen.join(',') : ''};
  const key = [entry.busy, entry.word, entry.chosen].join('|');
  if (key !== last) { last = key; touchLog_.push(entry); }
  if (entry.busy === 'true' && window.whileBusy_) {
    const run = whileBusy_;
    window.whileBusy_ = null;
    run();
  }
}).observe(root, {subtree: true, childList: true, attributes: true, characterData: true});
"""

# What a finger meets, measured: the page's scroll, the board's and the
# keyboard's boxes, the smallest cell and key, the controls under 44 px tall
# and the visible text under 16 px.
MEASURE = """
const root = document.getElementById('touch');
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const box = (e) => { const r = e.getBoundingClientRect();
                     return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                             width: r.width, height: r.height}; };
const smallest = (selector) => {
  const boxes = [...root.querySelectorAll(selector)].filter(shown).map(box);
  return {width: Math.min(...boxes.map((b) => b.width)),
          height: Math.min(...boxes.map((b) => b.height))};
};
const low = [];
for (const e of root.querySelectorAll('button, input')) {
  if (!shown(e) || e.matches('[data-cell], [data-letter], [data-erase]')) continue;
  if (box(e).height < 44) low.push((e.dataset.action || e.textContent) + ': ' + box(e).height);
}
const small = [];
for (const e of root.querySelectorAll('*')) {
  const text = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
  const size = parseFloat(getComputedStyle(e).fontSize);
  if (text && shown(e) && size < 16) small.push(e.textContent.trim().slice(0, 30) + ': ' + size);
}
return {scrollWidth: document.documentElement.scrollWidth, scrollY: scrollY,
        width: innerWidth, height: innerHeight,
        board: box(root.querySelector('.board')), keyboard: box(root.querySelector('.keyboard')),
        cell: smallest('[data-cell]'), key: smallest('[data-letter], [data-erase]'),
        low: low, small: small};
"""

# The colour of an element's text and of what lies behind it, as [r, g, b].
COLOURS = """
const rgb = (text) => text.match(/[\\d.]+/g).map(Number);
const e = arguments[0];
let behind = e;
while (behind && rgb(getComputedStyle(behind).backgroundColor)[3] === 0) behind = behind.parentElement;
return [rgb(getComputedStyle(e).color).slice(0, 3),
        rgb(getComputedStyle(behind || document.body).backgroundColor).slice(0, 3)];
"""


def contrast(first, second):
    def luminance(colour):
        channels = [c / 255 for c in colour]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted((luminance(first), luminance(second)), reverse=True)
    return (high + 0.05) / (low + 0.05)


class TouchTest(PageTest):
    SIZE = PORTRAIT

    def setUp(self):
        super().setUp()
        self.emulate(self.SIZE)

    def emulate(self, size):
        width, height = size
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=2, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    # ---- The page.
    def open_touch(self, query=""):
        # A new game: the page would take up the game kept from before.
        if self.driver.current_url.startswith(self.server.url):
            self.js("localStorage.removeItem('vorta.game')")
        self.driver.get(self.server.url + query)
        self.wait_touch()

    def wait_touch(self):
        """Until the touch view of a page just loaded takes taps."""
        self.wait_for(lambda: self.js("return !!window.vortaTest && vortaTest.started() &&"
                                      " vortaTest.view() === 'touch' && !!vortaTest.touchSnapshot()"
                                      " && " + ROOT + ".dataset.busy === 'false'"),
                      what="the touch view, ready")
        self.js(WATCH)

    def snap(self):
        return self.js("return vortaTest.touchSnapshot()")

    def wait_snap(self, condition, what, timeout=30):
        return self.wait_for(lambda: (lambda v: v if condition(v) else None)(self.snap()),
                             timeout=timeout, what=what)

    def busy(self):
        return self.js("return " + ROOT + ".dataset.busy") == "true"

    def idle(self, view):
        """Neither the snapshot `view` nor the view drawn on the page is
        busy: the page may draw a snapshot after it has arrived."""
        return not view["busy"] and not self.busy()

    def wait_idle(self):
        """Until the player may move again, or the game is over."""
        return self.wait_snap(lambda v: self.idle(v) and v["phase"] in ("placing", "over"),
                              "the player's turn", 60)

    def text_of(self, selector):
        return self.js("return document.querySelector(arguments[0]).textContent", selector)

    # ---- A finger.
    def centre(self, selector):
        x, y, shown = self.js("const e = document.querySelector(arguments[0]);"
                              "const r = e.getBoundingClientRect();"
                              "return [r.left + r.width / 2, r.top + r.height / 2,"
                              " e.getClientRects().length > 0];", selector)
        self.assertTrue(shown, selector + " is shown")
        return x, y

    def finger(self, points):
        """A finger down at the first point, moved through the others, lifted."""
        self.cdp("Input.dispatchTouchEvent", type="touchStart",
                 touchPoints=[{"x": points[0][0], "y": points[0][1]}])
        for x, y in points[1:]:
            self.cdp("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
        if len(points) > 1:
            # The finger rests on the last point before it is lifted: lifted
            # while moving it would start a fling, which takes the next tap.
            time.sleep(0.1)
            self.cdp("Input.dispatchTouchEvent", type="touchMove",
                     touchPoints=[{"x": points[-1][0], "y": points[-1][1]}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def touch(self, selector):
        self.finger([self.centre(selector)])

    @staticmethod
    def cell_of(at):
        return '[data-cell="%d,%d"]' % tuple(at)

    # ---- Moves.
    def accept_start(self):
        word = self.snap()["offeredStartWord"]
        self.touch('[data-action="accept-start"]')
        view = self.wait_snap(lambda v: v["phase"] == "placing", "the start word accepted")
        self.assertEqual(view["rows"][2], word, "the offered word in row 3")

    def show_hints(self):
        self.touch('[data-action="hints"]')
        self.wait_snap(lambda v: v["hints"]["shown"], "the full hints")

    def place(self, move):
        """The move's cell and letter, by taps."""
        self.touch(self.cell_of(move["added"]))
        self.wait_snap(lambda v: v["chosen"] == move["added"], "the cell chosen")
        self.touch('[data-letter="%s"]' % move["letter"])
        self.wait_snap(lambda v: v["phase"] == "tracing", "the letter placed")

    def trace(self, move, slide):
        path = move["path"]
        if slide:
            # Through each cell's centre, and halfway between them.
            centres = [self.centre(self.cell_of(at)) for at in path]
            points = [centres[0]]
            for (x0, y0), (x1, y1) in zip(centres, centres[1:]):
                points += [((x0 + x1) / 2, (y0 + y1) / 2), (x1, y1)]
            self.finger(points)
        else:
            for count, at in enumerate(path, 1):
                self.touch(self.cell_of(at))
                self.wait_snap(lambda v: len(v["traced"]) == count, "the cell traced")
        self.wait_snap(lambda v: v["traced"] == path and v["can"]["submit"], "the word traced")

    def play(self, move, slide=False):
        self.place(move)
        self.trace(move, slide)
        self.touch('[data-action="submit"]')

    def turn(self, move, slide=False):
        """The player's move (or a pass, with no move) and the computer's
        answer: its word on the board and announced; input dropped while it
        thinks and taken again within 1.5 s of its word."""
        before = self.snap()
        words = len(before["sides"][1]["words"])
        target = before["placeable"][0]
        # Input while the computer thinks: a tap on a free cell and a key.
        self.js("window.droppedWhileBusy_ = null; window.whileBusy_ = () => {"
                " document.querySelector(arguments[0]).dispatchEvent(new PointerEvent("
                "  'pointerdown', {bubbles: true, pointerId: 7, isPrimary: true}));"
                " document.body.dispatchEvent(new KeyboardEvent('keydown',"
                "  {key: 'а', code: 'KeyF', bubbles: true}));"
                " droppedWhileBusy_ = " + ROOT + ".dataset.busy; };", self.cell_of(target))
        if move:
            self.play(move, slide)
        else:
            self.touch('[data-action="pass"]')
        view = self.wait_snap(lambda v: v["phase"] == "over" or
                              (len(v["sides"][1]["words"]) > words and self.idle(v)),
                              "the computer's move", 60)
        self.assertEqual(self.js("return droppedWhileBusy_"), "true", "input made while busy")
        if view["phase"] == "over":
            return view
        self.assertEqual(view["phase"], "placing", "the taps and the key made while busy")
        if not move:
            self.assertIn("Вы: пас.", view["lastMove"])
        word = view["sides"][1]["words"][-1]
        self.assertEqual(view["computerWord"]["word"], word)
        on_board = "".join(self.text_of(self.cell_of(at)) for at in view["computerWord"]["path"])
        self.assertEqual(on_board, word, "the computer's word along its path")
        self.assertEqual(self.js("return document.querySelectorAll('#touch .cell.computer').length"),
                         len(word))
        self.assertIn(word, self.text_of('#touch [role="status"]'), "the move announced")
        self.assert_counts()

        # The next tap is taken at once.
        free = view["placeable"][0]
        self.touch(self.cell_of(free))
        self.wait_snap(lambda v: v["chosen"] == free, "the next tap taken")
        log = self.js("return touchLog_")
        shown = next(e["t"] for e in log if e["word"] == word)
        taken = next(e["t"] for e in log if e["t"] >= shown and e["chosen"] == "%d,%d" % tuple(free))
        self.assertLess(taken - shown, 1500, "ms from the computer's word to a tap taken")
        return view

    def assert_counts(self):
        """Both sides' counts are the letters of their lists."""
        view = self.snap()
        for index, side in enumerate(("first", "second")):
            words = self.js("return [...document.querySelectorAll(arguments[0])]"
                            ".map((e) => e.textContent)", '[data-words="%s"] > *' % side)
            self.assertEqual(words, view["sides"][index]["words"], side + " list")
            score = int(self.text_of('[data-score="%s"]' % side))
            self.assertEqual(score, sum(len(word) for word in words), side + " count")

    def play_game(self, slide):
        """A game to its end, the longest move each turn; by taps also a
        pass and a take-back."""
        self.open_touch()
        self.accept_start()
        self.show_hints()
        turns = 0
        while self.snap()["phase"] != "over":
            turns += 1
            self.assertLess(turns, 40, "the game ends")
            moves = self.snap()["hints"]["moves"]
            view = self.turn(None if not moves or (turns == 2 and not slide) else moves[0], slide)
            if turns == 3 and not slide and view["phase"] != "over":
                self.take_back(view)
        view = self.snap()
        self.assert_counts()
        first, second = (side["letters"] for side in view["sides"])
        print(f"the game ended after {turns} turns, {first} : {second} letters", file=sys.stderr)
        self.assertIn(f"Вы: {first} ", view["prompt"])
        self.assertIn(f"компьютер: {second} ", view["prompt"])
        self.assertIn(view["prompt"], self.text_of("#touch .prompt"))
        return view

    def take_back(self, view):
        word = view["computerWord"]["word"]
        added = view["computerWord"]["added"]
        self.touch('[data-action="take-back"]')
        after = self.wait_snap(lambda v: word not in v["sides"][1]["words"], "the take-back")
        # Empty again (a full hint drawn there may show its letter in it).
        self.assertEqual(after["rows"][added[0] - 1][added[1] - 1], " ", "the computer's letter gone")
        self.assertIn("empty", self.js("return document.querySelector(arguments[0]).className",
                                       self.cell_of(added)).split())
        self.assertFalse(after["can"]["takeBack"])
        self.assert_counts()

    # ---- The keyboard.
    def type_letter(self, letter, layout):
        latin = LATIN_OF[letter.lower()]
        code, windows = PUNCTUATION.get(latin, ("Key" + latin.upper(), ord(latin.upper())))
        typed = letter.lower() if layout == "ru" else latin
        self.key((typed, code, windows, typed))


class TapGameTest(TouchTest):
    def test_a_whole_game_by_taps_with_a_pass_and_a_take_back(self):
        self.play_game(slide=False)


class SlideGameTest(TouchTest):
    def test_a_whole_game_with_each_word_slid_across_the_cells(self):
        self.play_game(slide=True)


class LayoutTest(TouchTest):
    def assert_fits(self, size, moment):
        m = self.js(MEASURE)
        where = f"{size[0]} × {size[1]}, {moment}"
        self.assertEqual((m["width"], m["height"]), size)
        self.assertLessEqual(m["scrollWidth"], m["width"], "no sideways scroll, " + where)
        self.assertEqual(m["scrollY"], 0, "the page unscrolled, " + where)
        for part in ("board", "keyboard"):
            b = m[part]
            self.assertTrue(b["left"] >= 0 and b["top"] >= 0 and b["right"] <= m["width"] and
                            b["bottom"] <= m["height"], f"the {part} in the first screen, {where}")
        self.assertGreaterEqual(min(m["cell"].values()), 48, "a cell's side, " + where)
        self.assertGreaterEqual(m["key"]["width"], 32, "a key's width, " + where)
        self.assertGreaterEqual(m["key"]["height"], 44, "a key's height, " + where)
        self.assertEqual(m["low"], [], "controls under 44 px tall, " + where)
        self.assertEqual(m["small"], [], "text under 16 px, " + where)
        print(f"{where}: cell {m['cell']['width']:.0f} × {m['cell']['height']:.0f}, key "
              f"{m['key']['width']:.0f} × {m['key']['height']:.0f}, board bottom "
              f"{m['board']['bottom']:.0f}, keyboard bottom {m['keyboard']['bottom']:.0f}",
              file=sys.stderr)

    def test_three_screens_fit_a_finger_and_take_a_move(self):
        for size in (PORTRAIT, SMALL, LANDSCAPE):
            with self.subTest(size=size):
                self.emulate(size)
                self.open_touch()
                self.assert_fits(size, "the start word")
                self.accept_start()
                self.show_hints()
                self.assert_fits(size, "a move with the full hints")
                self.turn(self.snap()["hints"]["moves"][0])
                self.assert_fits(size, "the computer's answer")
                self.touch('[data-action="menu"]')
                self.wait_for(lambda: self.js("return document.getElementById('touch-menu').open"),
                              what="the menu")
                self.assert_fits(size, "the menu")
                self.touch('#touch-menu button[value="close"]')
                self.wait_for(lambda: not self.js("return document.getElementById('touch-menu').open"),
                              what="the menu closed")


class AccessibilityTest(TouchTest):
    def unnamed_controls(self, cells_shown=25):
        self.cdp("Accessibility.enable")
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        self.cdp("Accessibility.disable")
        unnamed, cells = [], 0
        for node in nodes:
            role = node.get("role", {}).get("value")
            if node.get("ignored") or role not in ("button", "textbox", "gridcell"):
                continue
            cells += role == "gridcell"
            if not str(node.get("name", {}).get("value", "")).strip():
                unnamed.append(role)
        self.assertEqual(cells, cells_shown, "the board's cells in the tree")
        return unnamed

    def axe(self, moment):
        if not hasattr(self, "axe_source"):
            self.axe_source = AXE.read_text(encoding="utf-8")
        self.js(self.axe_source)
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document.getElementById('touch')).then("
            " (r) => done(r.violations.map((v) => [v.impact, v.id, v.nodes.length, v.help])),"
            " (e) => done([['error', String(e), 0, '']]));")
        for impact, rule, nodes, help_text in result:
            if impact != "critical":
                print(f"axe, {moment}: {impact} {rule} on {nodes} elements: {help_text}",
                      file=sys.stderr)
        self.assertEqual([v for v in result if v[0] in ("critical", "error")], [],
                         "axe's critical violations, " + moment)

    def assert_cells_read(self):
        rows = self.snap()["rows"]
        for r in range(1, 6):
            for c in range(1, 6):
                letter = rows[r - 1][c - 1].strip() or "пусто"
                label = self.js("return document.querySelector(arguments[0]).getAttribute('aria-label')",
                                self.cell_of((r, c)))
                self.assertTrue(label.startswith(f"ряд {r}, клетка {c}: {letter}"), label)

    def colours(self, selector):
        element = self.driver.find_element("css selector", selector)
        return self.js(COLOURS, element)

    def assert_readable(self, scheme):
        for selector in ["#touch .prompt"] + [
                self.cell_of(at) for at in self.js(
                    "return [...document.querySelectorAll('#touch .cell.letter')]"
                    ".map((e) => e.dataset.cell.split(',').map(Number))")]:
            text, behind = self.colours(selector)
            self.assertGreaterEqual(contrast(text, behind), 4.5, f"{selector}, {scheme}")

    def test_named_controls_read_cells_announced_moves_and_dark_mode(self):
        self.open_touch()
        self.assertEqual(self.unnamed_controls(), [], "at the start word")
        self.axe("the start word")
        self.accept_start()
        self.show_hints()
        view = self.turn(self.snap()["hints"]["moves"][0])
        live = self.driver.find_element("css selector", '#touch [role="status"]')
        self.assertEqual(live.get_attribute("aria-live"), "polite")
        self.assertIn(view["computerWord"]["word"], live.text)
        self.assert_cells_read()
        self.assertEqual(self.unnamed_controls(), [], "in a game, the full hints shown")
        self.touch('[data-action="menu"]')
        # The modal menu leaves the rest of the view inert.
        self.assertEqual(self.unnamed_controls(cells_shown=0), [], "the menu open")
        self.touch('#touch-menu button[value="close"]')
        self.axe("in a game, light")
        self.assert_readable("light")

        light = self.colours("#touch .prompt")
        self.cdp("Emulation.setEmulatedMedia",
                 features=[{"name": "prefers-color-scheme", "value": "dark"}])
        self.wait_for(lambda: self.colours("#touch .prompt") != light, what="the dark colours")
        text, behind = self.colours("#touch .prompt")
        self.assertLess(sum(behind), 3 * 64, "a dark background")
        self.assertGreater(sum(text), 3 * 160, "light text")
        self.assert_readable("dark")
        self.axe("in a game, dark")


class ViewSwitchTest(TouchTest):
    def classic_shows(self, rows):
        self.wait_for(lambda: self.js("return vortaTest.view() === 'classic' &&"
                                      " !document.getElementById('stage').hidden &&"
                                      " document.getElementById('touch').hidden"),
                      what="the classic window")
        for r, row in enumerate(rows, 1):
            for c, letter in enumerate(row, 1):
                if letter.strip():
                    self.wait_for(lambda: self.cell(r + 1, c + 1) == letter,
                                  what=f"{letter} at row {r}, cell {c} of the classic window")

    def to_classic(self):
        self.touch('[data-action="menu"]')
        self.wait_for(lambda: self.js("return document.getElementById('touch-menu').open"),
                      what="the menu")
        self.touch('#touch-menu [data-action="view"]')

    def to_touch(self):
        self.touch('#side [data-action="view"]')
        self.wait_for(lambda: self.js("return vortaTest.view() === 'touch' &&"
                                      " !document.getElementById('touch').hidden"),
                      what="the touch view")

    def reopen(self, query=""):
        self.driver.get(self.server.url + query)
        self.wait_for(lambda: self.js("return !!window.vortaTest && vortaTest.started()"),
                      what="the page")
        return self.js("return vortaTest.view()")

    def test_the_views_switch_mid_game_and_the_choice_is_kept(self):
        self.open_touch()
        self.accept_start()
        self.show_hints()
        self.turn(self.snap()["hints"]["moves"][0])
        rows = self.snap()["rows"]
        self.to_classic()
        self.classic_shows(rows)
        self.to_touch()
        view = self.wait_idle()
        self.assertEqual(view["rows"], rows, "the same board back in the touch view")
        self.turn(view["hints"]["moves"][0])

        # The phone's default is the touch view: the classic window is kept
        # over a reload, and ?view= forces either over what is kept.
        self.to_classic()
        self.assertEqual(self.reopen(), "classic", "the classic window kept")
        self.assertEqual(self.reopen("?view=touch"), "touch")
        self.assertEqual(self.reopen(), "classic", "?view= is not kept")
        self.to_touch()
        self.assertEqual(self.reopen(), "touch", "the touch view kept")
        self.assertEqual(self.reopen("?view=classic"), "classic")


class KeyboardTest(TouchTest):
    def arrows_to(self, target):
        row, col = self.snap()["cursor"]
        keys = ([DOWN] * (target[0] - row) + [UP] * (row - target[0]) +
                [RIGHT] * (target[1] - col) + [LEFT] * (col - target[1]))
        for key in keys:
            self.key(key)
        self.wait_snap(lambda v: v["cursor"] == target, "the cursor moved")

    def test_a_move_by_keys_in_either_layout_and_esc_never_ends(self):
        self.open_touch()
        self.wait_for(lambda: self.js("return document.activeElement.dataset.action") ==
                      "start-word", what="the start word box focused")
        for letter in "балда":
            self.type_letter(letter, "en")
        self.key(ENTER)
        view = self.wait_snap(lambda v: v["phase"] == "placing", "the start word typed")
        self.assertEqual(view["rows"][2], "БАЛДА")

        self.touch('[data-action="hints"]')
        move = self.wait_snap(lambda v: v["hints"]["moves"], "the full hints")["hints"]["moves"][0]
        self.arrows_to(move["added"])
        self.type_letter(move["letter"], "ru")
        self.wait_snap(lambda v: v["phase"] == "tracing", "the letter placed")
        self.key(ESCAPE)
        self.wait_snap(lambda v: v["phase"] == "placing", "the letter withdrawn")
        self.type_letter(move["letter"], "en")
        self.wait_snap(lambda v: v["phase"] == "tracing", "the letter placed again")
        for at in move["path"]:
            self.arrows_to(at)
            self.key(ENTER)
        self.wait_snap(lambda v: v["traced"] == move["path"], "the word traced")
        self.key(ENTER)
        view = self.wait_snap(lambda v: v["sides"][1]["words"] and self.idle(v),
                              "the computer's answer", 60)
        self.assertEqual(view["sides"][0]["words"], [move["word"]])

        self.key(BACKSPACE)
        self.wait_snap(lambda v: not v["sides"][1]["words"], "the take-back")
        self.key(SPACE)
        view = self.wait_snap(lambda v: v["sides"][1]["words"] and self.idle(v), "the pass", 60)
        self.assertIn("Вы: пас.", view["lastMove"])
        self.key(ESCAPE)
        self.key(ESCAPE)
        self.assertFalse(self.js("return vortaTest.ended()"), "Esc ends nothing")
        self.assertEqual(self.wait_idle()["phase"], "placing")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
