#!/usr/bin/env python3
"""Measures the web page's first visit in a headless Chromium on loopback:
the bytes the server sends (the page, the program, the word list, the font,
the icons and the service worker's own requests, compressed as served), and
the time from the navigation to the first paint of the screen and to the
intro text, which follows the calibration. A fresh browser profile for each
visit, so each is a first one.

    /usr/bin/python3 bench/web_page_load.py [build-web/page] [--visits 5]

Needs the page built by the preset web, and Debian's chromium,
chromium-driver and python3-selenium."""

import argparse
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = Path(__file__).resolve().parents[1]
INTRO = " Подсказщик слов для игры "
PLEASE_WAIT = " Пожалуйста подождите...  "
REQUEST = re.compile(r'"GET (\S+) HTTP/[\d.]+" (\d+) (\d+)')


def visit(url, server_log):
    profile = tempfile.mkdtemp(prefix="vorta-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--window-size=1100,800",
                     "--user-data-dir=" + profile):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        logged = server_log.tell()
        driver.get(url)
        first_paint = intro = None
        end = time.monotonic() + 60
        while intro is None and time.monotonic() < end:
            line, now = driver.execute_script(
                "return [window.vortaTest ? vortaTest.text(33, 462, 26, 11) + vortaTest.text(33, 440, 26, 11)"
                " : '', performance.now()]")
            if first_paint is None and PLEASE_WAIT in line:
                first_paint = now
            if INTRO in line:
                intro = now
            time.sleep(0.01)
        end = time.monotonic() + 30
        while time.monotonic() < end and not driver.execute_script(
                "return !!navigator.serviceWorker.controller"):
            time.sleep(0.05)
        time.sleep(0.5)
        server_log.seek(logged)
        requests = REQUEST.findall(server_log.read())
        return first_paint, intro, requests
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


@contextmanager
def serve(page):
    """scripts/serve-web.py serving `page` on a free loopback port: its
    address, and its request log open for reading (REQUEST reads it)."""
    log_path = Path(tempfile.mkdtemp(prefix="vorta-serve-")) / "server.log"
    with open(log_path, "w") as log_out:
        server = subprocess.Popen(
            [sys.executable, str(ROOT / "scripts/serve-web.py"), "--port", "0", page],
            stdout=subprocess.PIPE, stderr=log_out, text=True)
    try:
        line = server.stdout.readline()
        with open(log_path) as server_log:
            yield line[line.index("http://"):].strip(), server_log
    finally:
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(log_path.parent, ignore_errors=True)


def print_requests(requests):
    """A visit's requests, as the server sent them, and their total."""
    total = 0
    print("First visit, as the server sent it:")
    for path, status, size in requests:
        print(f"  {status} {int(size):>9,} B  {path}")
        total += int(size)
    print(f"  total {total:,} B ({total / 1024 / 1024:.2f} MiB)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", nargs="?", default=str(ROOT / "build-web/page"))
    parser.add_argument("--visits", type=int, default=5)
    args = parser.parse_args()

    first_paints, intros = [], []
    with serve(args.page) as (url, server_log):
        for number in range(args.visits):
            first_paint, intro, requests = visit(url, server_log)
            first_paints.append(first_paint)
            intros.append(intro)
            if number == 0:
                print_requests(requests)
    print(f"Navigation to the first paint ('please wait'), ms: "
          f"{', '.join(f'{t:.0f}' for t in first_paints)}")
    print(f"Navigation to the intro text, ms: {', '.join(f'{t:.0f}' for t in intros)}"
          f" (median {statistics.median(intros):.0f})")


if __name__ == "__main__":
    main()
