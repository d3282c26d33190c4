#!/usr/bin/env python3
"""Serves the web page (build-web/page) on the loopback address only, with
the brotli or gzip copy of a file when the browser takes it, and ETags, so
that a second visit and the service worker's own requests transfer little.
Python's standard library only.

Usage: serve-web.py [--port 8000] [--bind 127.0.0.1] [FOLDER]"""

import argparse
import hashlib
import http.server
import ipaddress
import os
import sys
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# The word list and its marks are Windows-1251 text.
NAMED_TYPES = {"VORTAD.TXT": "text/plain; charset=windows-1251",
               "VORTAD.PLAY": "text/plain; charset=windows-1251"}


class PageHandler(http.server.BaseHTTPRequestHandler):
    root = Path(".")
    server_version = "vorta-page"
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        if os.environ.get("VORTA_SERVE_QUIET") != "1":
            super().log_message(format, *args)

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def resolve(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        parts = [part for part in path.split("/") if part]
        if any(part in (".", "..") or part.startswith(".") for part in parts):
            return None
        target = self.root.joinpath(*parts)
        return target if target.is_file() else None

    def serve(self, body):
        target = self.resolve()
        if target is None or target.suffix in (".br", ".gz"):
            self.send_error(404)
            return
        accepted = self.headers.get("Accept-Encoding", "")
        chosen, encoding = target, None
        for suffix, name in ((".br", "br"), (".gz", "gzip")):
            packed = target.with_name(target.name + suffix)
            if name in accepted and packed.is_file():
                chosen, encoding = packed, name
                break
        data = chosen.read_bytes()
        tag = '"' + hashlib.sha256(data).hexdigest()[:20] + '"'
        if self.headers.get("If-None-Match") == tag:
            self.log_request(304, 0)
            self.send_response_only(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        self.log_request(200, len(data))
        self.send_response_only(200)
        self.send_header("Server", self.version_string())
        self.send_header("Date", self.date_time_string())
        kind = NAMED_TYPES.get(target.name) or TYPES.get(target.suffix, "application/octet-stream")
        self.send_header("Content-Type", kind)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("ETag", tag)
        # Always asked again, answered with 304 when unchanged: a new build
        # shows at once, and the service worker keeps the game offline.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=str(Path(__file__).parent.parent / "build-web/page"))
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    if not ipaddress.ip_address(args.bind).is_loopback:
        sys.exit("serve-web.py: serves on a loopback address only")
    PageHandler.root = Path(args.folder).resolve()
    if not (PageHandler.root / "index.html").is_file():
        sys.exit(f"serve-web.py: no page in {PageHandler.root}: build the preset web first")
    server = http.server.ThreadingHTTPServer((args.bind, args.port), PageHandler)
    host, port = server.server_address[:2]
    print(f"Serving the game on http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
