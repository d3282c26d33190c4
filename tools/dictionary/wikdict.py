"""Reader of the Russian side of FreeDict's WikDict dictionaries (Debian's
dict-freedict-XXX-rus packages): dictd files made from Wiktionary.

An article starts with a headword line that ends in its part of speech in
angle brackets ("Selfie /ˈsɛlfi/ <n, neut>"); the lines after it give the
Russian translations, comma-separated, with stress marks and sense numbers
("1. угорь", "абак 2."), and a gloss in the source language.  What we want
is the set of single Russian words given as translations of nouns: words
that Wiktionary's editors list as the ordinary name of a thing.
"""

import gzip
import hashlib
import re
import unicodedata

HEADWORD = re.compile(r"<([^<>]*)>\s*$")
SENSE_NUMBER = re.compile(r"^\s*\d+\.\s*|\s*\d+\.\s*$")
WORD = re.compile("[а-яё]+")


def read_text(path, sha256):
    """The text of one .dict.dz, checked against its pinned sha256 (of the
    uncompressed text, so a recompressed copy still matches)."""
    with gzip.open(path) as f:
        data = f.read()
    got = hashlib.sha256(data).hexdigest()
    if got != sha256:
        raise ValueError("%s has sha256 %s, expected %s" % (path, got, sha256))
    return data.decode("utf-8")


def noun_translations(text):
    """{word: count of noun articles that give it}, Ё kept as written."""
    # Stress marks are combining accents; drop them, keep Ё and Й.
    text = unicodedata.normalize("NFD", text)
    text = text.replace("\u0301", "").replace("\u0300", "")
    text = unicodedata.normalize("NFC", text)
    found = {}
    in_noun = False
    for line in text.split("\n"):
        m = HEADWORD.search(line)
        if m and not WORD.search(line[:m.start()].lower()):
            in_noun = m.group(1).split(",")[0].strip() == "n"
            continue
        if not in_noun:
            continue
        for piece in re.split(r"[,;]", line):
            piece = SENSE_NUMBER.sub("", piece).strip()
            if WORD.fullmatch(piece):
                found[piece] = found.get(piece, 0) + 1
    return found


def read(paths):
    """{word Ё as Е: set of dictionary names that give it as a noun}, from
    {name: (path, sha256)}."""
    words = {}
    for name, (path, sha256) in sorted(paths.items()):
        for w in noun_translations(read_text(path, sha256)):
            words.setdefault(w.replace("ё", "е"), set()).add(name)
    return words
