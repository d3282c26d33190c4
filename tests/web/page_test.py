#!/usr/bin/env python3
"""The web page in a real, headless Chromium, driven through WebDriver and the
DevTools protocol: the first paint, a game by keyboard and by pointer, the
page kept alive in the computer's turn, a phone's screen, offline play, a
word list that fails to load and the beeps.

Needs Debian's chromium, chromium-driver and python3-selenium, and the page
built by the preset web. Run: page_test.py PAGE_FOLDER [unittest options]."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = Path(__file__).resolve().parents[2]
PAGE = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build-web/page"
CHROMIUM = os.environ.get("VORTA_CHROMIUM", "/usr/bin/chromium")
DRIVER = os.environ.get("VORTA_CHROMEDRIVER", "/usr/bin/chromedriver")

GRID = 11  # a character's width in the game's pixels
NAVY, WHITE, TEAL, GREEN, YELLOW, LIME, RED = (
    0x000080, 0xFFFFFF, 0x008080, 0x008000, 0xFFFF00, 0x00FF00, 0xFF0000)
INTRO = " Подсказщик слов для игры "
NO_DICTIONARY = " Нет словаря VORTAD.TXT.  "
PLACING = "Стрелками выбирайте место "
ADDED = " добавлено в Ваш словарь. "

# Keys as a keyboard gives them: (key, code, Windows key code), typed text.
ENTER = ("Enter", "Enter", 13, "\r")
ESCAPE = ("Escape", "Escape", 27, "")
BACKSPACE = ("Backspace", "Backspace", 8, "")
RIGHT = ("ArrowRight", "ArrowRight", 39, "")
LEFT = ("ArrowLeft", "ArrowLeft", 37, "")
UP = ("ArrowUp", "ArrowUp", 38, "")
DOWN = ("ArrowDown", "ArrowDown", 40, "")
F2 = ("F2", "F2", 113, "")
CTRL, SHIFT = 2, 8  # the protocol's modifier bits

# Russian letters with the Latin key in their place: letter -> (Latin, code).
RUSSIAN_KEYS = {"б": (",", "Comma"), "а": ("f", "KeyF"), "л": ("k", "KeyK"),
                "д": ("l", "KeyL"), "ж": (";", "Semicolon"), "ы": ("s", "KeyS"),
                "т": ("n", "KeyN"), "ф": ("a", "KeyA")}


def cell_x(col):
    return GRID * (col + 3)


def cell_y(row):
    return 22 * (row - 1)


class Server:
    """scripts/serve-web.py on a free loopback port."""

    def __init__(self):
        env = dict(os.environ, VORTA_SERVE_QUIET="1")
        self.process = subprocess.Popen(
            [sys.executable, str(ROOT / "scripts/serve-web.py"), "--port", "0", str(PAGE)],
            stdout=subprocess.PIPE, text=True, env=env)
        line = self.process.stdout.readline()
        if "http://" not in line:
            self.stop()
            raise RuntimeError("the server did not start: " + line)
        self.url = line[line.index("http://"):].strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def start_chromium(profile):
    """A headless Chromium of its own with the browser profile in `profile`."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    # Chromium's sandbox refuses root (a build machine may be); a user keeps it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for argument in ("--headless", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--window-size=1100,800",
                     "--user-data-dir=" + profile):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    driver.set_script_timeout(30)
    return driver


class PageTest(unittest.TestCase):
    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = Server()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.profile = tempfile.mkdtemp(prefix="vorta-chromium-")
        self.driver = start_chromium(self.profile)

    def tearDown(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    # ---- The page.
    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def wait_for(self, condition, timeout=30, what="the condition"):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        self.fail(f"timed out waiting for {what}")

    def text(self, x, y, length):
        return self.js("return vortaTest.text(...arguments)", x, y, length, GRID)

    def status(self, line):
        return self.text(33, 418 + 22 * line, 26)

    def cell(self, row, col):
        return self.text(cell_x(col), cell_y(row), 1)

    def count(self, x, y, width, height, colour):
        return self.js("return vortaTest.count(...arguments)", x, y, width, height, colour)

    def pixel(self, x, y):
        return self.js("return vortaTest.pixel(arguments[0], arguments[1])", x, y)

    def open(self):
        # The classic window, whatever the screen: a phone's default is the
        # touch view (tests/web/touch_test.py).
        self.driver.get(self.server.url + "?view=classic")
        self.wait_for(lambda: self.js("return !!window.vortaTest && vortaTest.started()"),
                      what="the program to start")

    def wait_intro(self, first_line=INTRO):
        # The calibration measures three to four seconds, after waiting out a
        # second ending in 7, 8 or 9.
        self.wait_for(lambda: self.status(1) == first_line, timeout=30, what="the intro")

    def new_game(self):
        """F2, and the new game's pause over: the edit box has the focus a
        frame before the pause begins, and keys typed from then on would be
        dropped part of the way."""
        spans = self.js("return vortaTest.spansEnded()")
        self.key(F2)
        self.wait_for(lambda: self.js("return !document.getElementById('edit1').hidden"),
                      what="a new game")
        self.wait_for(lambda: self.js("return vortaTest.spansEnded() > arguments[0] &&"
                                      " !vortaTest.busy()", spans), what="the pause's end")

    def wait_idle(self):
        """Until the game waits for the player again: no span, the placing help."""
        self.wait_for(lambda: not self.js("return vortaTest.busy()") and
                      self.status(1) == PLACING, timeout=60, what="the computer's move")

    def computer_word(self, index=1):
        return self.text(363, 22 * (index + 1), 5).strip(" \0")

    # ---- Input as the browser gets it.
    def key(self, key, modifiers=0):
        name, code, windows_code, typed = key
        down = dict(type="keyDown" if typed else "rawKeyDown", key=name, code=code,
                    windowsVirtualKeyCode=windows_code, modifiers=modifiers)
        if typed and not modifiers & CTRL:
            down["text"] = typed
        self.cdp("Input.dispatchKeyEvent", **down)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", key=name, code=code,
                 windowsVirtualKeyCode=windows_code, modifiers=modifiers)

    def letter(self, russian, layout, modifiers=0):
        """A letter key in the Russian or the Latin layout."""
        latin, code = RUSSIAN_KEYS[russian]
        typed = russian if layout == "ru" else latin
        self.key((typed, code, ord(latin.upper()) if latin.isalpha() else 186, typed), modifiers)

    def client_point(self, x, y):
        box = self.js("const r = document.getElementById('screen').getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];")
        return box[0] + (x + 0.5) * box[2] / 592, box[1] + (y + 0.5) * box[3] / 550

    def click(self, x, y):
        cx, cy = self.client_point(x, y)
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=cx, y=cy, button="left",
                     clickCount=1)

    def tap(self, x, y):
        cx, cy = self.client_point(x, y)
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": cx, "y": cy}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def type_start_word(self, word, layout):
        # Keys typed within the new game's pause are dropped, as on the desktop.
        self.wait_for(lambda: self.js("return document.activeElement.id === 'edit1' &&"
                                      " !vortaTest.busy()"),
                      what="the focus in the edit box, and no pause")
        for letter in word:
            self.letter(letter, layout)
        self.key(ENTER)
        self.wait_for(lambda: self.js("return document.getElementById('edit1').hidden"),
                      what="the edit box to close")

    def assert_frames_kept_coming(self, longest_gap):
        """No frame more than 100 ms after the last one. A machine whose
        every core is wanted by several other processes runs no page
        smoothly: there the gap is reported, not judged."""
        load = os.getloadavg()[0]
        overloaded = load > 2 * os.cpu_count()
        print(f"longest time between two frames: {longest_gap:.0f} ms (load {load:.1f} on "
              f"{os.cpu_count()} cores)", file=sys.stderr)
        if overloaded and longest_gap >= 100:
            print("WARNING: not judged, the machine is overloaded", file=sys.stderr)
            return
        self.assertLess(longest_gap, 100, "the longest time between two frames, ms")

    def beeps(self):
        return self.js("return vortaTest.beeps.map(b => [b.group, b.played])")


class FirstPaintTest(PageTest):
    def test_the_screen_map_and_the_intro(self):
        self.open()
        self.wait_intro()
        points = {
            (580, 540): NAVY, (450, 300): NAVY,
            # the board, the cursor in the corner
            (cell_x(2), cell_y(2)): GREEN, (cell_x(3) + 10, cell_y(2) + 20): TEAL,
            (cell_x(6) + 10, cell_y(6) + 8): TEAL, (54, 30): NAVY, (110, 30): NAVY,
            # the hint column frame (470, 15)-(570, 490)
            (470, 200): WHITE, (569, 200): WHITE, (520, 15): WHITE, (520, 489): WHITE,
            (471, 200): NAVY, (570, 200): NAVY, (520, 490): NAVY,
            # the status box
            (16, 470): WHITE, (335, 470): WHITE, (100, 428): WHITE, (100, 516): WHITE,
            # the letter panel grid and the command block
            (27, 290): WHITE, (203, 290): WHITE, (100, 281): WHITE, (100, 307): WHITE,
            (100, 377): WHITE, (16, 190): WHITE, (214, 190): WHITE, (123, 140): WHITE,
            (82, 190): WHITE, (148, 190): WHITE,
        }
        for (x, y), colour in points.items():
            self.assertEqual(self.pixel(x, y), colour, f"pixel ({x}, {y})")
        self.assertEqual(self.text(242, 22, 17), "Игрок      Компик")
        self.assertEqual(self.status(2), '"Ворта", нет слова- пробел')
        self.assertEqual(self.text(22, 286, 17), "¦А¦Б¦В¦Г¦Д¦Е¦Ж¦З¦")
        self.assertEqual(self.js("return vortaTest.cell(22, 220).color"), RED)
        # Sharp: the canvas has a device pixel for each pixel it covers.
        self.assertEqual(
            self.js("const c = document.getElementById('screen');"
                    "return c.width === Math.round(c.getBoundingClientRect().width * devicePixelRatio)"),
            True)


class KeyboardGameTest(PageTest):
    def test_a_game_by_keyboard_and_the_panel_by_key_and_pointer(self):
        self.open()
        self.wait_intro()
        self.type_start_word("балда", "ru")
        self.assertEqual(self.text(55, 66, 5), "БАЛДА")

        # Ж above Д: the cursor from (2, 2) to (3, 5), Ж in the Russian
        # layout; Д and Ж traced with Enter, and Enter again gives the word.
        for key in (RIGHT, RIGHT, RIGHT, DOWN):
            self.key(key)
        self.letter("ж", "ru")
        self.wait_for(lambda: self.cell(3, 5) == "Ж", what="Ж on the board")
        for key in (DOWN, ENTER, UP, ENTER):
            self.key(key)
        # The page keeps painting from the word's hand-over to the end of the
        # computer's move.
        self.js("window.frames_ = []; window.framesDone_ = false;"
                "(function frame(t) { frames_.push(t);"
                " if (!framesDone_) requestAnimationFrame(frame); })(performance.now());")
        self.key(ENTER)
        # Ctrl+L within the computer's turn is dropped, as on the desktop.
        self.wait_for(lambda: self.js("return vortaTest.busy()"), what="the hand-over")
        self.letter("д", "en", CTRL)
        self.wait_idle()
        gaps = self.js("framesDone_ = true; const f = frames_;"
                       "return f.slice(1).map((t, i) => t - f[i]);")
        self.assertEqual(self.text(242, 44, 2), "ДЖ")
        answer = self.computer_word()
        self.assertTrue(answer, "the computer's word in its column")
        self.assertGreater(len(gaps), 10, "frames counted through the computer's move")
        self.assert_frames_kept_coming(max(gaps))
        self.assertEqual(self.beeps(), [], "sound is off at the start")

        # BackSpace takes the computer's word back to the foot of the hints.
        self.key(BACKSPACE)
        self.wait_for(lambda: not self.computer_word(), what="the computer's word taken back")
        hints = [self.text(492, 20 * i + 8, 10).strip(" \0") for i in range(1, 24)]
        self.assertIn(answer, hints)

        # ^Level and ^Sound by key (Latin and Russian layout) and by pointer.
        panel = lambda: self.text(11, 220, 19)
        self.assertEqual(panel(), "¦^Sound ¦^Level 5 ¦", "the level kept through the turn")
        self.letter("д", "en", CTRL)  # Ctrl+L
        self.wait_for(lambda: panel() == "¦^Sound ¦^Level 4 ¦", what="level 4")
        self.letter("ы", "ru", CTRL)  # Ctrl+S
        self.wait_for(lambda: self.js("return vortaTest.cell(22, 220).color") == LIME,
                      what="sound on")
        self.assertGreater(self.count(22, 220, 11, 22, LIME), 3, "the caret drawn in lime")
        self.click(150, 230)  # ^Level
        self.wait_for(lambda: panel() == "¦^Sound ¦^Level 5 ¦", what="level 5")
        self.click(40, 230)  # ^Sound
        self.wait_for(lambda: self.js("return vortaTest.cell(22, 220).color") == RED,
                      what="sound off")

        # F2 is the new game that Ctrl+N is on the desktop; the start word in
        # the Latin layout.
        self.new_game()
        self.type_start_word("балда", "en")
        self.assertEqual(self.text(55, 66, 5), "БАЛДА")
        self.assertEqual(self.text(242, 44, 2), "\0\0")

        # Esc with no letter placed ends the program: the page says so.
        self.wait_for(lambda: not self.js("return vortaTest.busy()"), what="the pause's end")
        self.key(ESCAPE)
        self.wait_for(lambda: self.js("return vortaTest.ended()"), what="the program's end")
        self.assertTrue(self.driver.find_element("id", "ended").is_displayed())
        self.assertIn("новую игру", self.driver.find_element("id", "ended").text)


class PointerGameTest(PageTest):
    def play_by_pointer(self, tap):
        """Ж above Д: the letter picked in the panel, put on the board, Д and
        Ж traced, and Ж again gives the word; then the computer's move."""
        tap(33 + 22 * 6 + 4, 286 + 10)  # Ж in the panel
        self.wait_for(lambda: self.js("return vortaTest.cell(165, 286).brush") == 0x800080,
                      what="Ж picked")
        tap(cell_x(5) + 5, cell_y(3) + 10)
        self.wait_for(lambda: self.cell(3, 5) == "Ж", what="Ж on the board")
        for row in (4, 3, 3):
            tap(cell_x(5) + 5, cell_y(row) + 10)
        self.wait_for(lambda: self.js("return vortaTest.busy()"), what="the hand-over")
        self.wait_idle()
        self.assertEqual(self.text(242, 44, 2), "ДЖ")
        self.assertTrue(self.computer_word(), "the computer's word in its column")

    def test_a_move_by_pointer_beeps_two_and_six_with_sound_on(self):
        self.open()
        self.wait_intro()
        self.type_start_word("балда", "ru")
        self.click(40, 230)  # ^Sound
        self.wait_for(lambda: self.js("return vortaTest.cell(22, 220).color") == LIME,
                      what="sound on")
        self.play_by_pointer(self.click)
        beeps = self.beeps()
        self.assertEqual([group for group, _ in beeps], [0, 0, 1, 1, 1, 1, 1, 1])
        self.assertTrue(all(played for _, played in beeps), "every beep went to Web Audio")


class PhoneTest(PageTest):
    def setUp(self):
        super().setUp()
        self.cdp("Emulation.setDeviceMetricsOverride", width=390, height=844,
                 deviceScaleFactor=3, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def test_the_whole_window_shows_and_taps_play(self):
        self.open()
        box = self.js("const r = document.getElementById('window').getBoundingClientRect();"
                      "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
        left, top, right, bottom, width, height = box
        self.assertEqual((width, height), (390, 844))
        self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height, box)
        self.assertGreater(right - left, 370, "the window fills the phone's width")
        self.assertEqual(
            self.js("const c = document.getElementById('screen');"
                    "return [c.width, Math.round(c.getBoundingClientRect().width * 3)]"),
            [self.js("return document.getElementById('screen').width")] * 2)
        self.wait_intro()
        # A tap opens the phone's keyboard on the edit box.
        edit = self.js("const r = document.getElementById('edit1').getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];")
        self.cdp("Input.dispatchTouchEvent", type="touchStart",
                 touchPoints=[{"x": edit[0], "y": edit[1]}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.type_start_word("балда", "ru")
        PointerGameTest.play_by_pointer(self, self.tap)


class OfflineTest(PageTest):
    def test_after_the_first_visit_a_reload_plays_without_the_network(self):
        self.open()
        self.wait_for(lambda: self.js("return !!navigator.serviceWorker.controller"),
                      what="the service worker to take the page")
        self.wait_intro()
        self.cdp("Network.enable")
        self.cdp("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
        self.assertFalse(self.js("return navigator.onLine"))
        self.driver.refresh()
        self.wait_for(lambda: self.js("return !!window.vortaTest && vortaTest.started()"),
                      what="the program to start offline")
        self.assertTrue(self.js("return document.getElementById('notice').hidden"),
                        "the word list came from the cache")
        self.wait_intro()
        self.type_start_word("балда", "en")
        self.assertEqual(self.text(55, 66, 5), "БАЛДА")


class MissingWordListTest(PageTest):
    def test_a_word_list_that_fails_to_load_is_said_on_the_page_and_in_the_status_box(self):
        self.cdp("Network.enable")
        self.cdp("Network.setBlockedURLs", urls=["*VORTAD.TXT*"])
        self.open()
        notice = self.driver.find_element("id", "notice")
        self.assertTrue(notice.is_displayed())
        self.assertIn("VORTAD.TXT", notice.text)
        self.wait_intro(NO_DICTIONARY)


class OwnWordsTest(PageTest):
    def own_words(self):
        return (self.js("return vortaTest.ownWords()") or "").upper()

    def test_a_word_added_with_ctrl_a_is_kept_in_the_browser(self):
        self.open()
        self.wait_intro()
        self.assertEqual(self.own_words(), "", "no own words at the first visit")
        self.type_start_word("балда", "ru")
        # ДЖ, a word of no list: the judge says so, the move stands.
        for key in (RIGHT, RIGHT, RIGHT, DOWN):
            self.key(key)
        self.letter("ж", "ru")
        self.wait_for(lambda: self.cell(3, 5) == "Ж", what="Ж on the board")
        for key in (DOWN, ENTER, UP, ENTER, ENTER):
            self.key(key)
        self.wait_idle()
        self.letter("ф", "en", CTRL)  # Ctrl+A
        self.wait_for(lambda: self.status(2) == ADDED, what="the word added")
        self.wait_for(lambda: "ДЖ" in self.own_words() and
                      not self.js("return vortaTest.ownWordsPending()"),
                      what="the word saved")
        self.driver.refresh()
        self.wait_for(lambda: self.js("return !!window.vortaTest && vortaTest.started()"),
                      what="the program to start again")
        self.assertIn("ДЖ", self.own_words(), "the word kept through a reload")


class LevelsTest(PageTest):
    def test_the_levels_keys_reach_the_page_and_its_marks_are_loaded(self):
        marked = set()
        for line in (PAGE / "VORTAD.PLAY").read_bytes().decode("cp1251").splitlines():
            marked.add(line.split(" ")[0])
        self.open()
        self.wait_intro()
        self.type_start_word("балда", "ru")
        panel = lambda: self.text(11, 220, 19)
        # Ctrl+O, which the browser leaves to the page: the strong level.
        self.key(("o", "KeyO", 79, "o"), CTRL)
        self.wait_for(lambda: panel() == "¦^Sound ¦^Level С ¦", what="the strong level")
        self.assertEqual(self.status(1), " Соперник: сильный,       ")
        # Space passes; the strong level answers with a marked word.
        self.key((" ", "Space", 32, " "))
        self.wait_idle()
        self.assertIn(self.computer_word(), marked)
        # Ctrl+E, the strict dictionary; Ctrl+B, the score below the hint column.
        self.key(("e", "KeyE", 69, "e"), CTRL)
        self.wait_for(lambda: self.status(1) == " Строгий словарь включён: ",
                      what="the strict dictionary")
        self.key(("b", "KeyB", 66, "b"), CTRL)
        self.wait_for(lambda: self.js("return vortaTest.text(474, 510, 6, 10)") == "Компик",
                      what="the score")


class NewGameTest(PageTest):
    def edit_text(self):
        return self.js("return document.getElementById('edit1').value")

    def test_a_new_game_keeps_the_full_hints_frame_and_an_empty_start_word_box(self):
        self.open()
        self.wait_intro()
        # Latin keys show as the Russian letters in their place, the comma's Б too.
        self.wait_for(lambda: self.js("return document.activeElement.id === 'edit1' &&"
                                      " !vortaTest.busy()"), what="the edit box")
        for letter in "балда":
            self.letter(letter, "en")
        self.assertEqual(self.edit_text(), "балда")
        self.key(ENTER)
        self.wait_for(lambda: self.js("return document.getElementById('edit1').hidden"),
                      what="the edit box to close")

        inside = (471, 16, 108, 473)  # the full hints' column within its frame
        self.key(("f", "KeyF", 70, "f"), CTRL)
        self.wait_for(lambda: self.count(*inside, WHITE) > 0, what="the full hints' count")
        self.new_game()
        self.assertEqual(self.edit_text(), "", "the box starts empty")
        for x, y in ((470, 200), (579, 200), (520, 15), (520, 489)):
            self.assertEqual(self.pixel(x, y), WHITE, f"the frame at ({x}, {y})")
        self.assertEqual(self.count(*inside, WHITE), 0, "no count before the start word")

        self.type_start_word("балда", "en")
        self.assertEqual(self.text(55, 66, 5), "БАЛДА")
        self.wait_for(lambda: self.count(*inside, WHITE) > 0, what="the count of the new game")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[2:])
