"""Reader of the Russian side of FreeDict's WikDict dictionaries (Debian's
dict-freedict-XXX-rus packages): dictd files made from Wiktionary.

An article starts with a headword line that ends in its part of speech in
angle brackets ("Selfie /ˈsɛlfi/ <n, neut>"); the lines after it give the
Russian translations, comma-separated, with stress marks and sense numbers
("1. угорь", "абак 2."), and a gloss in the source language.  What we want
is the set of single Russian words given as translations of nouns: words
that Wiktionary's editors list as the ordinary name of a thing.
"""

import re
import unicodedata

from . import inputs

HEADWORD = re.compile(r"<([^<>]*)>\s*$")
SENSE_NUMBER = re.compile(r"^\s*\d+\.\s*|\s*\d+\.\s*$")
WORD = re.compile("[а-яё]+")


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


def read(folder, pins=inputs.WIKDICT_SHA256):
    """{word Ё as Е: set of dictionary names that give it as a noun}, from
    the pinned freedict-XXX-rus.dict.dz in folder, {XXX: sha256}."""
    words = {}
    for name, sha256 in sorted(pins.items()):
        text = inputs.read_dictd(inputs.wikdict_file(folder, name), sha256)
        for w in noun_translations(text):
            words.setdefault(w.replace("ё", "е"), set()).add(name)
    return words
