"""The reviewed word lists, data files beside this package in
tools/dictionary/, and their readers.

A list holds Russian words in small letters separated by blanks or line
ends, "#" starting a comment, UTF-8, Ё written as Е or Ё (kept as Е).  A
token that is not one Russian word, or a word listed twice, is an error:
a slip in a reviewed list must not pass unseen.
"""

import os
import re

from .errors import GeneratorError

FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Lists that decide which words are in and where they stand.
KNOWN = "known_words.txt"          # two to five letters players know
MODERN = "modern_words.txt"        # everyday nouns of today
PLURAL_NAMES = "plural_names.txt"  # things usually named in the plural
CONFIRMED = "confirmed_nouns.txt"  # OpenCorpora nouns a reading found everyday
START = "start_words.txt"          # everyday start words the ranking leaves low
NOTES = "notes.txt"                # ДО, РЕ, МИ ...
PLURAL_ONLY = "plural_only.txt"    # plural-only nouns filed under a rare singular
PLURAL_SENSE = "plural_sense.txt"  # plurals with a sense their singular lacks
# Lists that keep words out.
DENIED = "denied_words.txt"        # clipped words, untagged names, case forms
ACRONYMS = "acronyms.txt"          # words born of Russian abbreviations
VULGAR = "vulgar_words.txt"        # vulgar words and slurs no stem catches
OFFENSIVE = "offensive_stems.txt"  # offensive stems, regular expressions
# hunspell-ru's own exceptions.
HUNSPELL_PLURAL_ONLY = "hunspell_plural_only.txt"
NUMERALS = "numerals.txt"

RUSSIAN_LOWER = re.compile("[а-яё]+")


def path(name):
    return os.path.join(FOLDER, name)


def norm(word):
    return word.replace("ё", "е")


def read_lines(file):
    try:
        with open(file, encoding="utf-8") as f:
            return f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        raise GeneratorError("cannot read %s: %s" % (file, e)) from e


def parse_words(lines, where):
    """The words of a list's lines, in order, Ё as Е."""
    words, seen, bad = [], set(), []
    for number, line in enumerate(lines, 1):
        for token in line.split("#", 1)[0].split():
            if not RUSSIAN_LOWER.fullmatch(token):
                bad.append("line %d: %r" % (number, token))
                continue
            w = norm(token)
            if w in seen:
                bad.append("line %d: %s again" % (number, w))
            seen.add(w)
            words.append(w)
    if bad:
        raise GeneratorError("%s: %s" % (where, "; ".join(bad)))
    return words


def read_words(file):
    """A reviewed list's words, in the order written."""
    return parse_words(read_lines(file), file)


def read_set(file):
    return frozenset(read_words(file))


def parse_patterns(lines, where):
    """One regular expression a line, joined into one that matches a word
    when any of them does."""
    patterns = [line.strip() for line in lines
                if line.strip() and not line.lstrip().startswith("#")]
    if not patterns:
        raise GeneratorError("%s holds no pattern" % where)
    try:
        return re.compile("|".join("(?:%s)" % p for p in patterns))
    except re.error as e:
        raise GeneratorError("%s: %s" % (where, e)) from e


def read_patterns(file):
    return parse_patterns(read_lines(file), file)


class Lists:
    """Every reviewed list the rules use, by its role."""

    def __init__(self, **lists):
        self.known = frozenset()
        self.modern = []
        self.plural_names = []
        self.confirmed = []
        self.start = frozenset()
        self.notes = frozenset()
        self.plural_only = frozenset()
        self.plural_sense = frozenset()
        self.denied = frozenset()
        self.acronyms = frozenset()
        self.vulgar = frozenset()
        self.offensive = re.compile(r"(?!)")   # matches nothing
        self.hunspell_plural_only = frozenset()
        self.numerals = frozenset()
        for name, value in lists.items():
            if not hasattr(self, name):
                raise TypeError("no reviewed list %r" % name)
            setattr(self, name, value)

    @classmethod
    def load(cls, known=None, modern=None, plural_names=None, confirmed=None):
        """The lists in tools/dictionary/, or the files given instead."""
        return cls(
            known=read_set(known or path(KNOWN)),
            modern=read_words(modern or path(MODERN)),
            plural_names=read_words(plural_names or path(PLURAL_NAMES)),
            confirmed=read_words(confirmed or path(CONFIRMED)),
            start=read_set(path(START)),
            notes=read_set(path(NOTES)),
            plural_only=read_set(path(PLURAL_ONLY)),
            plural_sense=read_set(path(PLURAL_SENSE)),
            denied=read_set(path(DENIED)),
            acronyms=read_set(path(ACRONYMS)),
            vulgar=read_set(path(VULGAR)),
            offensive=read_patterns(path(OFFENSIVE)),
            hunspell_plural_only=read_set(path(HUNSPELL_PLURAL_ONLY)),
            numerals=read_set(path(NUMERALS)))

    def put_out(self, word):
        """The rule for every word that puts this one out, or None."""
        if self.offensive.search(word):
            return "offensive"
        if word in self.vulgar:
            return VULGAR_RULE
        if word in self.acronyms:
            return "born of an abbreviation"
        if word in self.denied:
            return "denied by name"
        return None


VULGAR_RULE = "vulgar or a slur, by name"
