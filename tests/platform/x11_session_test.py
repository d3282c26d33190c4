#!/usr/bin/env python3
"""The real `vorta` under a real X server, as a window manager and a user
meet it.

Starts Xvfb on a free display, runs the game in it with the shipped word
list, and plays the window manager's part: it pings the window
(_NET_WM_PING), asks it to close (WM_DELETE_WINDOW) and types and clicks
through the XTEST extension.

    x11_session_test.py VORTA DICTIONARY CASE

CASE is one of:
  alive         pings every 200 ms from the window's first appearance through
                the start-up calibration and a whole computer turn; every
                ping is answered within 200 ms, and input sent during the
                turn is dropped
  close-turn    WM_DELETE_WINDOW in the middle of a computer turn
  sigterm-turn  SIGTERM in the middle of a computer turn
  close-calibrating, sigint-calibrating   the same during the calibration
  geometry      -geometry 300x200: the window no smaller than half the
                drawing, which shows whole; Ctrl+= zooms it, and that size is
                kept in window.conf. Then -geometry larger than the screen
                with a window.conf too small: both brought inside, and the
                file not rewritten, as the player chose no size
  kept-game     a move with two players, kept in game.txt; the process
                killed (SIGKILL); vorta --resume shows the board and the
                lists as they were, and BackSpace takes the move back; a
                plain start offers the game kept, and F3 takes it up
The closing cases expect the process gone within one second, status 0.
Exits 77 (skipped) when Xvfb or python3-xlib is missing.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77

try:
    from Xlib import X, XK, Xatom, display, error, protocol
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is not installed", file=sys.stderr)
    sys.exit(SKIP)

PING_PERIOD = 0.2
PING_LIMIT = 0.2
EXIT_LIMIT = 1.0

NAVY = (0, 0, 128)
# Game pixels, from the screen map.
EDIT_BOX_INSIDE = (111, 75)  # inside Edit1; navy beside the board once it is hidden
COMPUTER_WORD_1 = (363, 44, 55, 22)
COMPUTER_WORD_2 = (363, 66, 55, 22)
LEVEL_LINE = (11, 220, 19 * 11, 22)
SOUND_CARET = (22, 220, 11, 22)
BOARD = (55, 22, 55, 110)
CELL_3_2 = (55, 44, 11, 22)  # the board's cells in row 3, columns 2 and 3
CELL_3_3 = (66, 44, 11, 22)
WORD_COLUMNS = (242, 22, 176, 66)  # both sides' header and first two words
NEW_BUTTON = (30, 185)  # inside "^New"


class Failure(Exception):
    pass


def start_xvfb(work):
    """An X server on the first free display, as it reports it."""
    if shutil.which("Xvfb") is None:
        print("Xvfb is not installed", file=sys.stderr)
        sys.exit(SKIP)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=open(os.path.join(work, "xvfb.log"), "w"),
    )
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
        if not ready:
            server.kill()
            raise Failure("Xvfb did not report its display")
        chunk = os.read(read_end, 16)
        if not chunk:
            raise Failure("Xvfb ended at start: see xvfb.log")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


class Game:
    """The game's process and its window."""

    def __init__(self, vorta, dictionary, name, work, args=()):
        env = dict(os.environ)
        env.update(
            DISPLAY=name,
            QT_QPA_PLATFORM="xcb",
            XDG_CONFIG_HOME=os.path.join(work, "config"),
            XDG_STATE_HOME=os.path.join(work, "state"),
            XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
            PULSE_SERVER="unix:" + os.path.join(work, "no-sound-server"),
        )
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.log_path = os.path.join(work, "vorta.log")
        self.process = subprocess.Popen(
            [vorta, "--dict", dictionary, *args],
            cwd=work,
            env=env,
            stdout=subprocess.DEVNULL,
            stderr=open(self.log_path, "w"),
        )
        self.display = display.Display(name)
        self.window = self.find_window()

    def find_window(self):
        pid_atom = self.display.intern_atom("_NET_WM_PID")
        root = self.display.screen().root
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure("vorta ended at start: " + self.log())
            for child in root.query_tree().children:
                try:
                    pid = child.get_full_property(pid_atom, Xatom.CARDINAL)
                    viewable = child.get_attributes().map_state == X.IsViewable
                except error.BadWindow:
                    continue
                if pid and pid.value[0] == self.process.pid and viewable:
                    return child
            time.sleep(0.05)
        raise Failure("the window never appeared")

    def size(self):
        geometry = self.window.get_geometry()
        return geometry.width, geometry.height

    def log(self):
        with open(self.log_path) as log:
            return log.read().strip()

    def raw(self, x, y, width, height):
        """The bytes of a rectangle of the window, four a pixel."""
        try:
            return self.window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        except error.XError as problem:
            status = self.process.poll()
            raise Failure("the window is gone" +
                          (f": vorta ended with status {status}" if status is not None else "")
                          ) from problem

    def pixels(self, x, y, width, height):
        """(r, g, b) rows of a rectangle of the window."""
        data = self.raw(x, y, width, height)
        return [
            [(data[(row * width + col) * 4 + 2], data[(row * width + col) * 4 + 1],
              data[(row * width + col) * 4]) for col in range(width)]
            for row in range(height)
        ]

    def pixel(self, x, y):
        return self.pixels(x, y, 1, 1)[0][0]

    def blank(self, rect):
        return all(colour == NAVY for row in self.pixels(*rect) for colour in row)

    def focus(self):
        if self.process.poll() is not None:
            raise Failure(f"vorta ended with status {self.process.returncode}")
        self.display.set_input_focus(self.window, X.RevertToPointerRoot, X.CurrentTime)
        self.display.sync()

    def key(self, name, control=False):
        self.focus()
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        ctrl = self.display.keysym_to_keycode(XK.string_to_keysym("Control_L"))
        if control:
            xtest.fake_input(self.display, X.KeyPress, ctrl)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        if control:
            xtest.fake_input(self.display, X.KeyRelease, ctrl)
        self.display.sync()

    def click(self, x, y):
        self.focus()
        at = self.display.screen().root.translate_coords(self.window, x, y)
        xtest.fake_input(self.display, X.MotionNotify, x=at.x, y=at.y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def ask_to_close(self):
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(
            window=self.window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event, event_mask=X.NoEventMask)
        self.display.sync()

    def wait_for(self, condition, what, timeout):
        deadline = time.monotonic() + timeout
        while not condition():
            if self.process.poll() is not None:
                raise Failure(f"vorta ended while waiting for {what}: " + self.log())
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {timeout} s")
            time.sleep(0.1)

    def take_start_word(self):
        """БАЛДА typed into Edit1 in the Latin layout, and Enter, until the
        calibration is over and Edit1 takes it."""
        typed = 0.0
        def taken():
            nonlocal typed
            if self.pixel(*EDIT_BOX_INSIDE) == NAVY:
                return True
            # Once a second, as a player might try: the keys of the
            # calibration are dropped.
            if time.monotonic() - typed > 1.0:
                self.key("a", control=True)  # whatever came through before is replaced
                for key in ("comma", "f", "k", "l", "f", "Return"):
                    self.key(key)
                typed = time.monotonic()
            return False
        self.wait_for(taken, "start word taken", 30)
        self.settle()

    def settle(self):
        """Until the window shows the same twice in a row: the paint that
        follows a change has been drawn."""
        previous = b""
        def same():
            nonlocal previous
            shown = self.raw(0, 3, 592, 547)
            stable, previous = shown == previous, shown
            time.sleep(0.3)
            return stable
        self.wait_for(same, "a settled window", 30)

    def pass_turn(self):
        """Space: the computer moves. Returns once its word is on the screen,
        in the pause that shows it."""
        self.key("space")
        self.wait_for(lambda: not self.blank(COMPUTER_WORD_1), "computer's word", 60)

    def ended(self, timeout):
        """The exit status and the time to it, or None."""
        start = time.monotonic()
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None, timeout
        return status, time.monotonic() - start

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Pinger(threading.Thread):
    """A window manager's liveness check: _NET_WM_PING every period on a
    connection of its own; the window answers by sending the event back to
    the root window."""

    def __init__(self, name, window_id):
        super().__init__(daemon=True)
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.window = self.display.create_resource_object("window", window_id)
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.ping = self.display.intern_atom("_NET_WM_PING")
        self.sent = {}
        self.latencies = []
        self.sent_at = []
        self.running = True

    def run(self):
        try:
            self.pinging()
        except error.ConnectionClosedError:
            pass

    def pinging(self):
        serial = 1
        next_ping = time.monotonic()
        while self.running:
            now = time.monotonic()
            if now >= next_ping:
                event = protocol.event.ClientMessage(
                    window=self.window, client_type=self.protocols,
                    data=(32, [self.ping, serial, self.window.id, 0, 0]))
                self.window.send_event(event, event_mask=X.NoEventMask)
                self.display.flush()
                self.sent[serial] = now
                serial += 1
                next_ping += PING_PERIOD
            while self.display.pending_events():
                event = self.display.next_event()
                if (event.type == X.ClientMessage and event.client_type == self.protocols
                        and event.data[1][0] == self.ping):
                    sent = self.sent.pop(event.data[1][1], None)
                    if sent is not None:
                        self.latencies.append(time.monotonic() - sent)
                        self.sent_at.append(sent)
            select.select([self.display.fileno()], [], [],
                          max(0.0, min(0.01, next_ping - time.monotonic())))

    def finish(self):
        time.sleep(PING_LIMIT + 0.1)
        self.running = False
        self.join()
        return self.latencies, len(self.sent)

    def worst(self):
        """The slowest reply and when its ping was sent."""
        if not self.latencies:
            return float("inf"), 0.0
        at = max(range(len(self.latencies)), key=self.latencies.__getitem__)
        return self.latencies[at], self.sent_at[at]


def check_alive(game, name):
    pinger = Pinger(name, game.window.id)
    pinger.start()
    shown = time.monotonic()
    game.take_start_word()
    moments = [("start word taken", time.monotonic())]
    level = game.pixels(*LEVEL_LINE)
    caret = game.pixels(*SOUND_CARET)

    game.key("space")
    moments.append(("Space", time.monotonic()))
    time.sleep(0.5)
    # Within the turn: each of these would leave its mark if it came through
    # later: Esc ends the program, Ctrl+L and Ctrl+S change the panel, Space
    # starts another turn, Ctrl+N and the ^New button a new game.
    def disturb():
        for key, control in (("Escape", False), ("l", True), ("s", True), ("space", False),
                             ("n", True)):
            game.key(key, control)
        game.click(*NEW_BUTTON)
    disturb()
    game.wait_for(lambda: not game.blank(COMPUTER_WORD_1), "computer's word", 60)
    disturb()
    turn_shown = time.monotonic()
    moments.append(("computer's word shown", turn_shown))

    # Over once the cursor moves again: arrows come through only after it.
    # The board as the pause shows it, the computer's path drawn.
    game.settle()
    board = game.raw(*BOARD)
    def moved():
        for arrow in ("Right", "Left"):
            game.key(arrow)
            time.sleep(0.2)
            if game.raw(*BOARD) != board:
                return True
        return False
    game.wait_for(moved, "end of the computer's turn", 60)
    waited = time.monotonic() - turn_shown
    moments.append(("turn over", time.monotonic()))
    time.sleep(1.5)  # a late Space or Ctrl+N would have shown by now
    latencies, unanswered = pinger.finish()

    problems = []
    if game.process.poll() is not None:
        problems.append("Esc sent during the turn ended the program")
    if not game.blank(COMPUTER_WORD_2):
        problems.append("Space sent during the turn started another turn")
    if game.blank(COMPUTER_WORD_1) or game.pixel(*EDIT_BOX_INSIDE) != NAVY:
        problems.append("Ctrl+N or ^New sent during the turn started a new game")
    if game.pixels(*LEVEL_LINE) != level:
        problems.append("Ctrl+L sent during the turn changed the level")
    if game.pixels(*SOUND_CARET) != caret:
        problems.append("Ctrl+S sent during the turn switched the sound")
    # The same key after the turn does change the level.
    game.key("l", control=True)
    time.sleep(0.5)
    if game.pixels(*LEVEL_LINE) == level:
        problems.append("Ctrl+L after the turn changed nothing: the checks above prove nothing")

    worst, worst_sent = pinger.worst()
    print(f"pings answered: {len(latencies)}, unanswered: {unanswered}, "
          f"worst reply: {worst * 1000:.1f} ms (ping sent at {worst_sent - shown:.1f} s), mean: "
          f"{sum(latencies) / max(1, len(latencies)) * 1000:.1f} ms; from the window's "
          "appearance: " + ", ".join(f"{what} {at - shown:.1f} s" for what, at in moments),
          flush=True)
    if unanswered or worst > PING_LIMIT:
        problems.append(f"a ping went {'unanswered' if unanswered else 'slow'}: worst "
                        f"{worst * 1000:.0f} ms over {len(latencies)} pings")
    if len(latencies) < 20:
        problems.append(f"only {len(latencies)} pings: the run was too short to tell")

    game.ask_to_close()
    status, took = game.ended(5)
    if status != 0:
        problems.append(f"closed after the turn: status {status}")
    if problems:
        raise Failure("; ".join(problems))


def check_close(game, how, when):
    if when == "turn":
        game.take_start_word()
        game.pass_turn()
    else:
        time.sleep(1.0)  # the calibration takes two seconds at least
    asked = time.monotonic()
    if how == "close":
        game.ask_to_close()
    else:
        game.process.send_signal(how)
    status, _ = game.ended(10)
    took = time.monotonic() - asked
    label = how if how == "close" else signal.Signals(how).name
    print(f"{label} during the {when}: exit status {status}, gone after {took * 1000:.0f} ms",
          flush=True)
    if status is None:
        raise Failure(f"still running {took:.1f} s after {label}")
    if status != 0 or took > EXIT_LIMIT:
        raise Failure(f"{label} during the {when}: status {status} after {took:.2f} s")


def check_geometry(vorta, dictionary, name, work):
    """Two starts with -geometry outside the window's bounds."""
    screen = display.Display(name).screen()
    conf = os.path.join(work, "config", "vorta", "window.conf")
    least = (296, 275)  # the drawing at half its size

    game = Game(vorta, dictionary, name, work, ("-geometry", "300x200"))
    try:
        if game.size() != (300, 275):
            raise Failure(f"-geometry 300x200 opened at {game.size()}, not 300 x 275")
        # The drawing at half its size, centred: the corners of the status
        # box and a board cell, each game pixel under its centre.
        def at(x, y):
            return game.pixel(2 + int((x + 0.5) / 2), int((y + 0.5) / 2))
        game.wait_for(lambda: at(335, 516) == (255, 255, 255), "the status box drawn", 30)
        for x, y, colour in ((16, 428, (255, 255, 255)), (16, 516, (255, 255, 255)),
                             (335, 428, (255, 255, 255)), (67, 23, (0, 128, 128))):
            if at(x, y) != colour:
                raise Failure(f"at half size the game pixel {x},{y} is {at(x, y)}, not {colour}")
        game.key("equal", control=True)
        game.wait_for(lambda: game.size() == (444, 413), "the next zoom step, 444 x 413", 10)
        game.ask_to_close()
        status, _ = game.ended(10)
    except Failure as failure:
        raise Failure(f"{failure}; vorta said: {game.log() or 'nothing'}") from failure
    finally:
        game.stop()
    with open(conf) as kept:
        text = kept.read()
    if status != 0 or text != "size=444x413\n":
        raise Failure(f"after Ctrl+=: status {status}, window.conf {text!r}")

    with open(conf, "w") as kept:
        kept.write("size=100x80\n")
    game = Game(vorta, dictionary, name, work, ("-geometry", "5000x5000"))
    try:
        width, height = game.size()
        if width > screen.width_in_pixels or height > screen.height_in_pixels:
            raise Failure(f"-geometry 5000x5000 opened at {width} x {height}, past the screen")
        if width < least[0] or height < least[1]:
            raise Failure(f"opened at {width} x {height}, below the least size")
        game.ask_to_close()
        status, _ = game.ended(10)
        said = game.log()
    finally:
        game.stop()
    with open(conf) as kept:
        text = kept.read()
    print(f"-geometry 5000x5000: {width} x {height}; said: {said}", flush=True)
    if status != 0 or text != "size=100x80\n":
        raise Failure(f"-geometry 5000x5000: status {status}, window.conf {text!r}")
    if "window.conf holds the window size 100x80, smaller" not in said:
        raise Failure("the too small window.conf went unsaid")


def kept_text(path):
    try:
        with open(path, encoding="utf-8") as kept:
            return kept.read()
    except FileNotFoundError:
        return ""


def check_kept_game(vorta, dictionary, name, work):
    """A move kept, the game killed between two moves, and taken up again."""
    folder = os.path.join(work, "state", "vorta")
    kept = os.path.join(folder, "game.txt")
    game = Game(vorta, dictionary, name, work, ("--two-players",))
    try:
        game.take_start_word()
        # К above Б, then КБ traced and submitted: the first side's word.
        for key in ("Down", "r", "Return", "Down", "Return", "Return"):
            game.key(key)
        game.wait_for(lambda: "\nmove first КБ 2 1\n" in kept_text(kept), "the move kept", 30)
        game.settle()
        words = game.raw(*WORD_COLUMNS)
        game.process.kill()
        game.process.wait()
    finally:
        game.stop()
    if os.listdir(folder) != ["game.txt"]:
        raise Failure(f"beside the kept game: {sorted(os.listdir(folder))}")

    # A letter is drawn in several colours, an empty cell in one; the cursor
    # stands elsewhere in a new run, so the cell's colours may differ.
    def letter_in(rect):
        return len(set(map(tuple, game.pixels(*rect)[0] + game.pixels(*rect)[11]))) > 1
    game = Game(vorta, dictionary, name, work, ("--resume",))
    try:
        game.wait_for(lambda: game.raw(*WORD_COLUMNS) == words and letter_in(CELL_3_2)
                      and not letter_in(CELL_3_3), "the board and the lists as they were", 30)
        # Once a second, as the calibration drops keys: BackSpace takes the
        # first side's move back, as it would have before.
        tried = 0.0
        def taken_back():
            nonlocal tried
            if "\nmove first" not in kept_text(kept):
                return True
            if time.monotonic() - tried > 1.0:
                game.key("BackSpace")
                tried = time.monotonic()
            return False
        game.wait_for(taken_back, "the move taken back and kept", 30)
        game.ask_to_close()
        status, _ = game.ended(10)
        said = game.log()
    finally:
        game.stop()
    print(f"resumed and taken back; kept: {kept_text(kept)!r}; said: {said or 'nothing'}",
          flush=True)
    if status != 0:
        raise Failure(f"closed after the resumed game: status {status}")

    game = Game(vorta, dictionary, name, work)
    try:
        pressed = 0.0
        def taken_up():
            nonlocal pressed
            if game.pixel(*EDIT_BOX_INSIDE) == NAVY:
                return True
            if time.monotonic() - pressed > 1.0:
                game.key("F3")
                pressed = time.monotonic()
            return False
        game.wait_for(taken_up, "the kept game taken up by F3", 30)
        said = game.log()
        if "a game is kept in " not in said:
            raise Failure(f"the kept game went unsaid at the start: {said or 'nothing'}")
    finally:
        game.stop()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    vorta, dictionary, case = sys.argv[1:]
    cases = {
        "alive": lambda game, name: check_alive(game, name),
        "close-turn": lambda game, name: check_close(game, "close", "turn"),
        "sigterm-turn": lambda game, name: check_close(game, signal.SIGTERM, "turn"),
        "close-calibrating": lambda game, name: check_close(game, "close", "calibration"),
        "sigint-calibrating": lambda game, name: check_close(game, signal.SIGINT, "calibration"),
    }
    if case not in cases and case not in ("geometry", "kept-game"):
        print(f"unknown case {case}", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="vorta-x11-") as work:
        server, name = start_xvfb(work)
        game = None
        try:
            if case == "geometry":
                check_geometry(os.path.abspath(vorta), os.path.abspath(dictionary), name, work)
            elif case == "kept-game":
                check_kept_game(os.path.abspath(vorta), os.path.abspath(dictionary), name, work)
            else:
                game = Game(os.path.abspath(vorta), os.path.abspath(dictionary), name, work)
                cases[case](game, name)
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            if game is not None:
                print("vorta said: " + (game.log() or "nothing"), file=sys.stderr)
            return 1
        finally:
            if game is not None:
                game.stop()
            server.terminate()
            server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
