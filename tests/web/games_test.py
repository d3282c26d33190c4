#!/usr/bin/env python3
"""Games the page keeps, shares and analyses, in real headless Chromiums with
a phone's screen and touch: a game kept over a reload, an unreadable kept
game put aside, a position opened from a link and bad links refused, two
players on two browsers passing the game on by links, the board editor, and
own words added in two tabs.

Needs what tests/web/touch_test.py needs but axe-core. Run:
games_test.py PAGE_FOLDER VORTA_HINTS [unittest options]. VORTA_HINTS is the
plain tree's vorta-hints, which counts a position's moves; where it is
missing, the tests that compare with it say so and skip the comparison."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from contextlib import contextmanager
from pathlib import Path
from urllib.parse import quote

import page_test
import touch_test
from touch_test import TouchTest

HINTS = Path(sys.argv[2]) if len(sys.argv) > 2 else page_test.ROOT / "build/tools/vorta-hints"

GAME_KEY, SET_ASIDE_KEY = "vorta.game", "vorta.game.unreadable"
ALERT = "#touch .alert"
MOVE_1 = '#touch .moves [data-hint="1"]'


def link_hash(board, start="", played=(), cells=""):
    """An address's game as a player's link writes it."""
    text = ("#board=" + quote(board) + "&start=" + quote(start) + "&played=" +
            ",".join(quote(word) for word in played))
    return text + ("&cells=" + cells if cells else "")


# БАР and ДАР played from БАЛДА: Р under the first А, Д above it.
LINKED = {"board": "...../.Д.../БАЛДА/.Р.../.....", "start": "БАЛДА", "played": ("БАР", "ДАР"),
          "cells": "42,22"}


class GamesTest(TouchTest):
    # ---- The page.
    def reload(self):
        self.driver.refresh()
        self.wait_touch()

    def visit(self, address):
        """The page loaded afresh at `address` (a link followed from elsewhere)."""
        self.driver.get("about:blank")
        self.driver.get(address)
        self.wait_touch()

    def kept(self, key=GAME_KEY):
        return self.js("return localStorage.getItem(arguments[0])", key)

    def alert_text(self):
        """The touch view's alert, once it is shown."""
        return self.wait_for(lambda: self.js(
            "const a = document.querySelector(arguments[0]);"
            "return a.getAttribute('role') === 'alert' && !a.hidden && a.textContent.trim();",
            ALERT), what="the alert")

    def rows_of(self, board):
        return [row.replace(".", " ") for row in board.split("/")]

    # ---- The plain tree's count of a position's moves.
    def hints_moves(self, board, start="", played=(), any_position=False):
        """vorta-hints --moves for the position, or None (said) without it."""
        if not HINTS.is_file():
            print(f"NOTE: {HINTS} is missing (build the plain tree): the count of vorta-hints"
                  " is not compared", file=sys.stderr)
            return None
        command = [str(HINTS), "--moves", "--dict", str(page_test.PAGE / "VORTAD.TXT")]
        if start:
            command += ["--start", start]
        for word in played:
            command += ["--played", word]
        if any_position:
            command.append("--any-position")
        done = subprocess.run(command + [board], capture_output=True, text=True, check=True)
        return len(json.loads(done.stdout)["moves"])

    def assert_moves_of(self, board, **position):
        """The full hints shown, their count as vorta-hints counts them."""
        if not self.snap()["hints"]["shown"]:
            self.show_hints()
        shown = int(self.wait_for(lambda: self.js(
            "return document.querySelector('#touch .moves').dataset.moves"), what="data-moves"))
        self.assertEqual(shown, len(self.snap()["hints"]["moves"]))
        expected = self.hints_moves(board, **position)
        if expected is not None:
            self.assertEqual(shown, expected, "the moves of " + board)
        return shown

    def two_players(self):
        self.touch('[data-action="menu"]')
        self.touch('#touch-menu [data-action="two-players"]')
        self.wait_snap(lambda v: v["twoPlayers"], "two players")
        self.touch('#touch-menu button[value="close"]')

    def open_editor(self):
        self.touch('[data-action="menu"]')
        self.touch('#touch-menu [data-action="editor"]')
        self.wait_for(lambda: self.js("return document.getElementById('touch-editor').open"),
                      what="the editor")

    def a_game_under_way(self):
        """A game of one move each, kept; its snapshot."""
        self.open_touch()
        self.accept_start()
        self.show_hints()
        self.turn(self.snap()["hints"]["moves"][0])
        self.wait_for(lambda: self.kept(), what="the game kept")
        return self.snap()


class KeptGameTest(GamesTest):
    def test_a_move_played_and_the_page_reloaded_the_game_goes_on(self):
        before = self.a_game_under_way()
        self.reload()
        after = self.wait_snap(lambda v: v["phase"] == "placing", "the kept game taken up")
        self.assertEqual(after["rows"], before["rows"])
        self.assertEqual(after["sides"], before["sides"])
        self.assertEqual(after["can"]["takeBack"], before["can"]["takeBack"])
        self.assert_counts()
        self.turn(self.snap()["hints"]["moves"][0] if after["hints"]["moves"] else None)


class UnreadableKeptGameTest(GamesTest):
    def test_a_kept_game_that_does_not_read_is_said_put_aside_and_a_new_game_starts(self):
        whole = self.a_game_under_way() and self.kept()
        cases = {"junk": "это не игра", "cut in half": whole[:len(whole) // 2],
                 "its first line": whole.split("\n")[0]}
        for name, text in cases.items():
            with self.subTest(name):
                self.js("localStorage.clear(); localStorage.setItem(arguments[0], arguments[1])",
                        GAME_KEY, text)
                self.reload()
                self.assertIn("не читается", self.alert_text())
                self.assertEqual(self.snap()["phase"], "start", "a new game")
                self.assertEqual(self.kept(SET_ASIDE_KEY), text, "the text put aside")
                self.assertIsNone(self.kept(), "no kept game offered again")
                self.accept_start()
                self.wait_for(lambda: self.kept(), what="the new game kept")


class LinkTest(GamesTest):
    def test_a_link_opens_its_position_with_the_moves_vorta_hints_counts(self):
        self.visit(self.server.url + link_hash(**LINKED))
        view = self.wait_snap(lambda v: v["phase"] == "placing", "the linked game")
        self.assertEqual(view["rows"], self.rows_of(LINKED["board"]), "the cells as given")
        self.assertEqual([side["words"] for side in view["sides"]], [["БАР"], ["ДАР"]])
        self.assertEqual((view["twoPlayers"], view["sideToMove"]), (True, 1))
        self.assertEqual(self.js("return location.hash"), "", "the link gone from the address")
        self.assert_counts()
        self.assert_moves_of(LINKED["board"], start=LINKED["start"], played=LINKED["played"])


class BadLinkTest(GamesTest):
    BAD = {
        "a board of Latin letters": (link_hash("ABC"), "unexpected character 'A'"),
        "the start word elsewhere": (link_hash("...../...../БАЛДА/...../.....", "МОЛОТ"),
                                     "not in the middle row"),
        "a letter joined to nothing": (link_hash("Ж..../...../БАЛДА/...../.....", played=["ЖБ"]),
                                       "not joined to the start word"),
        "a word not on the board": (link_hash(LINKED["board"], played=["БАР", "КОТ"]),
                                    "КОТ cannot be traced"),
    }

    def test_a_bad_link_says_why_and_the_kept_game_stays(self):
        game = self.a_game_under_way()
        kept = self.kept()
        for name, (address, why) in self.BAD.items():
            with self.subTest(name):
                self.js("document.querySelector(arguments[0]).hidden = true", ALERT)
                self.visit(self.server.url + address)
                self.assertIn("Ссылка не открыта: ", self.alert_text())
                self.assertIn(why, self.alert_text())
                view = self.wait_snap(lambda v: v["phase"] == "placing", "the kept game")
                self.assertEqual((view["rows"], view["sides"]), (game["rows"], game["sides"]))
                self.assertEqual(self.kept(), kept, "the kept game's text")
        # Followed in the page, within the game.
        self.js("document.querySelector(arguments[0]).hidden = true;"
                "location.hash = arguments[1]", ALERT, self.BAD["a word not on the board"][0])
        self.assertIn("КОТ cannot be traced", self.alert_text())
        self.assertEqual(self.snap()["rows"], game["rows"])
        self.assertEqual(self.kept(), kept, "the kept game's text")


class TwoDevicesTest(GamesTest):
    """Two players, each in a browser of their own, pass the game on by links."""

    def setUp(self):
        super().setUp()
        self.first = self.driver
        self.second = page_test.start_chromium(self.second_profile())
        self.addCleanup(self.second.quit)
        with self.on(self.second):
            self.emulate(self.SIZE)

    def second_profile(self):
        profile = tempfile.mkdtemp(prefix="vorta-chromium-")
        self.addCleanup(shutil.rmtree, profile, True)
        return profile

    @contextmanager
    def on(self, driver):
        """The helpers drive `driver` meanwhile."""
        mine, self.driver = self.driver, driver
        try:
            yield
        finally:
            self.driver = mine

    def moves(self):
        if not self.snap()["hints"]["shown"]:
            self.show_hints()
        return self.wait_snap(lambda v: v["hints"]["moves"], "the moves")["hints"]["moves"]

    def move_and_share(self):
        """The longest move, played; the link the share control gives."""
        before = self.snap()
        move = self.moves()[0]
        self.play(move)
        words = lambda v: sum(len(side["words"]) for side in v["sides"])
        view = self.wait_snap(lambda v: words(v) > words(before) and not v["busy"], "the move")
        self.assertNotEqual(view["sideToMove"], before["sideToMove"], "the other's move now")
        self.js("document.querySelector(arguments[0]).hidden = true", ALERT)
        self.touch('.pass-on [data-action="share"]')
        address = re.search(r"http\S+#board=\S+", self.alert_text()).group(0)
        return view, address

    def assert_opened(self, sent):
        view = self.wait_snap(lambda v: v["phase"] == "placing" and v["link"] == sent["link"],
                              "the game passed on")
        self.assertEqual((view["rows"], view["sides"], view["sideToMove"], view["twoPlayers"]),
                         (sent["rows"], sent["sides"], sent["sideToMove"], True))
        self.assert_counts()

    def test_three_moves_passed_on_by_links_and_the_last_taken_back_on_both(self):
        self.open_touch()
        self.accept_start()
        self.two_players()
        first, address = self.move_and_share()
        with self.on(self.second):
            self.visit(address)
            self.assert_opened(first)
            second, address = self.move_and_share()
        # The first follows it in the page that played the first move.
        self.driver.get(address)
        self.assert_opened(second)
        third, address = self.move_and_share()
        with self.on(self.second):
            self.visit(address)
            self.assert_opened(third)

        words = [side["words"] for side in third["sides"]]
        self.assertEqual([len(w) for w in words], [2, 1])
        self.assertEqual(words[0][0], first["sides"][0]["words"][0])
        self.assertEqual(words[1], second["sides"][1]["words"])
        for driver in (self.first, self.second):
            with self.on(driver):
                self.touch('[data-action="take-back"]')
                view = self.wait_snap(lambda v: v["sides"] == second["sides"], "the take-back")
                self.assertEqual((view["rows"], view["sideToMove"]),
                                 (second["rows"], second["sideToMove"]))
                self.assert_counts()


class EditorTest(GamesTest):
    PASTED = "КОТРА/СТ.НО/БАЛДА/Р.КИТ/ОНА.Е"

    def test_a_pasted_position_needs_its_words_or_opens_as_it_stands_for_its_moves(self):
        self.open_touch()
        self.open_editor()
        self.touch("#touch-editor-board")
        self.js("document.getElementById('touch-editor-board').select()")
        self.cdp("Input.insertText", text=self.PASTED)
        grid = self.js("return [...document.querySelectorAll('[data-edit-cell]')]"
                       ".map((cell) => cell.value || '.').join('')")
        self.assertEqual(grid, self.PASTED.replace("/", ""), "the grid filled from the paste")

        self.touch('[data-editor-action="open"]')
        why = self.wait_for(lambda: self.js(
            "return document.querySelector('#touch-editor [role=alert]').textContent"),
            what="why not")
        self.assertIn("Позиция не открыта: 17 letters stand beyond the start word but 0 words", why)
        self.assertTrue(self.js("return document.getElementById('touch-editor').open"))

        self.touch('[data-editor-action="as-it-stands"]')
        view = self.wait_snap(lambda v: v["phase"] == "placing" and v["hints"]["shown"],
                              "the position's moves")
        self.assertFalse(self.js("return document.getElementById('touch-editor').open"))
        self.assertEqual(view["rows"], self.rows_of(self.PASTED))
        count = self.assert_moves_of(self.PASTED, any_position=True)
        self.assertGreater(count, 0)
        self.assert_moves_told_apart(view["hints"]["moves"])
        # A move chosen in the list is drawn on the board.
        chosen = view["hints"]["moves"][1]
        self.js("document.querySelector(arguments[0]).scrollIntoView({block: 'center'})", MOVE_1)
        self.touch(MOVE_1)
        self.wait_snap(lambda v: v["hintOnBoard"] and v["hintOnBoard"]["path"] == chosen["path"],
                       "the move chosen drawn on the board")

    def assert_moves_told_apart(self, moves):
        """Each move's button: its word with the new letter marked, an arrow
        where the word repeats, and a name saying where the letter goes."""
        shown = self.js("return [...document.querySelectorAll('#touch .moves [data-hint]')].map("
                        "(b) => [b.querySelector('.new-letter').textContent,"
                        " b.querySelector('.where') ? b.querySelector('.where').textContent : '',"
                        " b.textContent, b.getAttribute('aria-label')])")
        self.assertEqual(len(shown), len(moves))
        words = [move["word"] for move in moves]
        for move, (letter, arrow, text, name) in zip(moves, shown):
            self.assertEqual(letter, move["letter"])
            self.assertEqual(text, move["word"] + arrow)
            self.assertEqual(arrow != "", words.count(move["word"]) > 1, move["word"])
            self.assertTrue(name.endswith("ряд %d, клетка %d" % tuple(move["added"])), name)
        self.assertIn("", [arrow for _, arrow, _, _ in shown], "a word met once has no arrow")

    def test_the_game_opened_in_the_editor_keeps_each_word_with_its_side(self):
        self.open_touch()
        self.accept_start()
        self.two_players()
        self.touch('[data-action="pass"]')
        self.wait_snap(lambda v: v["sideToMove"] == 2, "the first side's pass")
        self.show_hints()
        self.play(self.snap()["hints"]["moves"][0])
        before = self.wait_snap(lambda v: v["sides"][1]["words"] and not v["busy"], "the reply")
        self.open_editor()
        self.touch('[data-editor-action="open"]')
        self.wait_for(lambda: not self.js("return document.getElementById('touch-editor').open"),
                      what="the game opened")
        view = self.wait_snap(lambda v: v["positionsOpened"] == 1, "the position opened")
        self.assertEqual((view["rows"], view["sides"], view["sideToMove"]),
                         (before["rows"], before["sides"], before["sideToMove"]))


class OwnWordsOfTwoTabsTest(GamesTest):
    def words_of_the_list(self):
        text = (page_test.PAGE / "VORTAD.TXT").read_bytes().decode("cp1251")
        return set(text.split())

    def unknown_move(self, letter, known):
        """A word of two letters the list lacks: `letter` beside one on the board."""
        view = self.snap()
        for row, col in view["placeable"]:
            for r, c in ((row - 1, col), (row + 1, col), (row, col - 1), (row, col + 1)):
                if 1 <= r <= 5 and 1 <= c <= 5 and view["rows"][r - 1][c - 1].strip():
                    word = view["rows"][r - 1][c - 1] + letter
                    if word not in known:
                        return {"added": [row, col], "letter": letter, "word": word,
                                "path": [[r, c], [row, col]]}
        self.fail("no word of two letters to make with " + letter)

    def add_own_word(self, letter, known):
        self.accept_start()
        move = self.unknown_move(letter, known)
        self.play(move)
        self.wait_snap(lambda v: v["addableWord"] == move["word"] and self.idle(v),
                       "the word offered for the own words", 60)
        self.touch('[data-action="add-word"]')
        return move["word"]

    def own_words(self):
        return set((self.js("return vortaTest.ownWords()") or "").split())

    def test_words_added_in_two_tabs_are_kept_in_both(self):
        known = self.words_of_the_list()
        self.open_touch()
        tabs = [self.driver.current_window_handle]
        self.driver.switch_to.new_window("window")
        tabs.append(self.driver.current_window_handle)
        self.emulate(self.SIZE)
        self.open_touch()
        added = []
        for tab, letter in zip(tabs, "ЪЬ"):
            self.driver.switch_to.window(tab)
            added.append(self.add_own_word(letter, known))
        for tab in tabs:
            self.driver.switch_to.window(tab)
            self.wait_for(lambda: self.own_words() >= set(added) and
                          not self.js("return vortaTest.ownWordsPending()"),
                          what="both words in this tab's file")
            self.reload()
            self.assertGreaterEqual(self.own_words(), set(added), "both words after a reload")

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
