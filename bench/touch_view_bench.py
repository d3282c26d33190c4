#!/usr/bin/env python3
"""Measures the touch view on a phone's screen (390 x 844, touch) in a
headless Chromium on loopback, with the CPU slowed down (4 times unless told):

- from the navigation to usable: the view not busy and the start word's box
  shown, so the start word can be typed (the median of several first visits,
  each in a fresh profile);
- from the player's Submit to input taken again, over ten turns: the tap's
  click to data-busy "false" with the computer's word on the board;
- the longest main-thread tasks (PerformanceObserver "longtask", over 50 ms)
  while the page loads and during the game;
- the bytes of a first visit as the server sent them (compressed), the
  service worker's own requests included.

    /usr/bin/python3 bench/touch_view_bench.py [build-web/page] [--visits 5] [--cpu-rate 4]

Needs the page built by the preset web, and Debian's chromium,
chromium-driver and python3-selenium."""

import argparse
import os
import shutil
import statistics
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from web_page_load import REQUEST, print_requests, serve

ROOT = Path(__file__).resolve().parents[1]
TURNS = 10

# Installed before the page's own scripts: when the view became usable,
# the long tasks, each Submit's click and each moment input was taken again.
OBSERVE = """
window.bench_ = {usable: null, tasks: [], submits: [], accepted: []};
new PerformanceObserver((list) => {
  for (const e of list.getEntries()) bench_.tasks.push([e.startTime, e.duration]);
}).observe({type: 'longtask', buffered: true});
document.addEventListener('click', (e) => {
  if (e.target.closest && e.target.closest('[data-action="submit"]')) {
    bench_.submits.push(performance.now());
  }
}, true);
let waiting = false;
new MutationObserver(() => {
  const root = document.getElementById('touch');
  if (!root || !window.vortaTest) return;
  const idle = root.dataset.busy === 'false';
  const start = root.querySelector('[data-part="start"]');
  if (bench_.usable === null && idle && start && !start.hidden && !root.hidden) {
    bench_.usable = performance.now();
  }
  const v = vortaTest.touchSnapshot();
  if (bench_.submits.length > bench_.accepted.length && idle && v && !v.busy &&
      (v.computerWord || v.phase === 'over')) {
    bench_.accepted.push(performance.now());
  }
}).observe(document, {subtree: true, childList: true, attributes: true, characterData: true});
"""


class Browser:
    def __init__(self, cpu_rate):
        self.profile = tempfile.mkdtemp(prefix="vorta-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--disable-dev-shm-usage",
                         "--user-data-dir=" + self.profile):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.cdp("Emulation.setDeviceMetricsOverride", width=390, height=844,
                 deviceScaleFactor=3, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.cdp("Emulation.setCPUThrottlingRate", rate=cpu_rate)
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=OBSERVE)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, condition, timeout=60):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.02)
        raise RuntimeError("timed out")

    def snap(self):
        return self.js("return window.vortaTest ? vortaTest.touchSnapshot() : null")

    def tap(self, selector):
        x, y = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap_until(self, selector, condition):
        self.tap(selector)
        return self.wait(lambda: (lambda v: v and condition(v))(self.snap()))

    def start_game(self):
        self.tap_until('[data-action="accept-start"]', lambda v: v["phase"] == "placing")
        if not self.snap()["hints"]["shown"]:
            self.tap_until('[data-action="hints"]', lambda v: v["hints"]["shown"])

    def play_turn(self):
        """The longest move by taps, then Submit; waits for the answer."""
        move = self.snap()["hints"]["moves"][0]
        cell = '[data-cell="%d,%d"]'
        self.tap_until(cell % tuple(move["added"]), lambda v: v["chosen"] == move["added"])
        self.tap_until('[data-letter="%s"]' % move["letter"], lambda v: v["phase"] == "tracing")
        for count, at in enumerate(move["path"], 1):
            self.tap_until(cell % tuple(at), lambda v: len(v["traced"]) == count)
        accepted = len(self.js("return bench_.accepted"))
        self.tap('[data-action="submit"]')
        self.wait(lambda: len(self.js("return bench_.accepted")) > accepted)

    def new_game(self):
        self.tap('[data-action="new-game"]')
        self.wait(lambda: (lambda v: v and v["phase"] == "start" and not v["busy"])(self.snap()))


def first_visit(url, cpu_rate, server_log, whole_game):
    browser = Browser(cpu_rate)
    try:
        logged = server_log.tell()
        browser.driver.get(url)
        usable = browser.wait(lambda: browser.js("return bench_.usable"))
        result = {"usable": usable}
        if whole_game:
            game_start = browser.js("return performance.now()")
            browser.start_game()
            turns = 0
            while turns < TURNS:
                if browser.snap()["phase"] == "over" or not browser.snap()["hints"]["moves"]:
                    browser.new_game()
                    browser.start_game()
                    continue
                browser.play_turn()
                turns += 1
            bench = browser.js("return bench_")
            result["turns"] = [a - s for s, a in zip(bench["submits"], bench["accepted"])]
            result["load_tasks"] = [d for t, d in bench["tasks"] if t < game_start]
            result["game_tasks"] = [d for t, d in bench["tasks"] if t >= game_start]
            browser.wait(lambda: browser.js("return !!navigator.serviceWorker.controller"), 30)
            time.sleep(0.5)
            server_log.seek(logged)
            result["requests"] = REQUEST.findall(server_log.read())
        return result
    finally:
        browser.quit()


def tasks_text(tasks):
    if not tasks:
        return "none over 50 ms"
    return f"{len(tasks)} over 50 ms, the longest {max(tasks):.0f} ms"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", nargs="?", default=str(ROOT / "build-web/page"))
    parser.add_argument("--visits", type=int, default=5)
    parser.add_argument("--cpu-rate", type=float, default=4)
    args = parser.parse_args()

    with serve(args.page) as (url, server_log):
        visits = [first_visit(url, args.cpu_rate, server_log, number == 0)
                  for number in range(args.visits)]
    game = visits[0]
    print(f"CPU slowed down {args.cpu_rate:g} times, 390 x 844 with touch.")
    print_requests(game["requests"])
    usable = [v["usable"] for v in visits]
    print(f"Navigation to usable (start word can be typed), ms: "
          f"{', '.join(f'{t:.0f}' for t in usable)} (median {statistics.median(usable):.0f})")
    turns = game["turns"]
    print(f"Submit to input taken again, {len(turns)} turns, ms: "
          f"{', '.join(f'{t:.0f}' for t in turns)} (median {statistics.median(turns):.0f},"
          f" worst {max(turns):.0f})")
    print(f"Long main-thread tasks while loading: {tasks_text(game['load_tasks'])}")
    print(f"Long main-thread tasks during the game: {tasks_text(game['game_tasks'])}")


if __name__ == "__main__":
    main()
