#!/usr/bin/env python3
"""Assembles the web page beside the program Emscripten wrote (vorta.js,
vorta.wasm): the page's own files, the word list and its notice, the font
cut down to the characters the game can show, icons for the manifest, the
service worker with the list of everything it keeps, and a brotli and a gzip
copy of each file that compresses, for the server.

Needs Debian's python3-fonttools and python3-brotli."""

import argparse
import gzip
import hashlib
import json
import shutil
import struct
import zlib
from pathlib import Path

import brotli
from fontTools import subset
from fontTools.ttLib import TTFont

PAGE_FILES = ["index.html", "manifest.webmanifest", "touch.css"]
# The page's script is its modules, every .js here but the service worker.
SERVICE_WORKER = "sw.js"
PROGRAM_FILES = ["vorta.js", "vorta.wasm"]
FONT_NAME = "Vorta Mono"
FONT_FILE = "VortaMono.woff2"
COMPRESSED_SUFFIXES = {".html", ".css", ".js", ".wasm", ".TXT", ".PLAY", ".txt", ".webmanifest"}


def windows_1251_characters():
    """Every character the game's Windows-1251 text can hold."""
    characters = set()
    for byte in range(0x20, 0x100):
        try:
            characters.add(ord(bytes([byte]).decode("cp1251")))
        except UnicodeDecodeError:
            pass
    return characters


def make_font(source, target):
    """The face cut to the game's characters. A cut face is a modified
    version, which the font's licence keeps from using its reserved name, so
    it goes by another family name; its copyright and licence entries stay."""
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = False
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=windows_1251_characters())
    subsetter.subset(font)
    names = font["name"]
    version = names.getDebugName(5) or ""
    renamed = {1: FONT_NAME, 3: "VortaMono-Regular " + version, 4: FONT_NAME,
               6: "VortaMono-Regular", 16: FONT_NAME, 18: FONT_NAME}
    for record in names.names:
        if record.nameID in renamed:
            record.string = renamed[record.nameID]
    font.flavor = "woff2"
    font.save(target)


def font_licence(copyright_file, target):
    text = copyright_file.read_text(encoding="utf-8")
    header = (f"{FONT_FILE} is Liberation Mono Regular from Debian's fonts-liberation2,\n"
              f"cut down to the characters of Windows-1251 and renamed \"{FONT_NAME}\", as\n"
              "the licence below asks of a modified version. Its copyright and licence:\n\n")
    target.write_text(header + text, encoding="utf-8")


def read_png(path):
    """An 8-bit RGBA, non-interlaced PNG as rows of pixel bytes."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour == 6 and interlace == 0, "8-bit RGBA expected"
    raw = zlib.decompress(idat)
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        filter_type = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if filter_type == 1:
                row[i] = (row[i] + left) & 0xFF
            elif filter_type == 2:
                row[i] = (row[i] + up) & 0xFF
            elif filter_type == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif filter_type == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[i] = (row[i] + predictor) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, rows


def write_png(path, width, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" +
                     chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def make_icon(source, target, size):
    """The desktop's pixel icon, each pixel a square block."""
    width, rows = read_png(source)
    factor = size // width
    scaled = []
    for row in rows:
        wide = b"".join(row[i:i + 4] * factor for i in range(0, len(row), 4))
        scaled.extend([wide] * factor)
    write_png(target, width * factor, scaled)


def compress(path):
    data = path.read_bytes()
    for suffix, packed in ((".br", brotli.compress(data, quality=11)),
                           (".gz", gzip.compress(data, compresslevel=9, mtime=0))):
        target = path.with_name(path.name + suffix)
        if len(packed) < len(data):
            target.write_bytes(packed)
        elif target.exists():
            target.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("page", "out", "dictionary", "dictionary-notice", "font", "font-copyright",
                 "icon"):
        parser.add_argument("--" + name, type=Path, required=True)
    args = parser.parse_args()
    out = args.out
    out.mkdir(parents=True, exist_ok=True)

    modules = sorted(path.name for path in args.page.glob("*.js") if path.name != SERVICE_WORKER)
    for name in PAGE_FILES + modules:
        shutil.copyfile(args.page / name, out / name)
    shutil.copyfile(args.dictionary, out / "VORTAD.TXT")
    shutil.copyfile(args.dictionary.with_suffix(".PLAY"), out / "VORTAD.PLAY")
    shutil.copyfile(args.dictionary_notice, out / "VORTAD.NOTICE.txt")
    font = out / FONT_FILE
    if not font.exists() or font.stat().st_mtime < Path(__file__).stat().st_mtime:
        make_font(args.font, font)
    font_licence(args.font_copyright, out / "LICENSE-font.txt")
    for size in (192, 512):
        make_icon(args.icon, out / f"icon-{size}.png", size)

    kept = (PAGE_FILES + modules + PROGRAM_FILES +
            ["VORTAD.TXT", "VORTAD.PLAY", FONT_FILE, "icon-192.png", "icon-512.png"])
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (args.page / SERVICE_WORKER).read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace('["@FILES@"]', json.dumps(["./"] + kept))
    (out / SERVICE_WORKER).write_text(worker, encoding="utf-8")

    for path in sorted(out.iterdir()):
        if path.suffix in COMPRESSED_SUFFIXES or path.name == SERVICE_WORKER:
            compress(path)


if __name__ == "__main__":
    main()
