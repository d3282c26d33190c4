"""mueller7-dict, the Mueller English-Russian dictionary in dictd's format:
read once, then two views of its Russian text.

An article starts with an English headword at the start of a line; its
body lines are indented and give parts of speech (_n., _v. ...), sense
numbers (1., 2), а)), labels of fields and styles (_тех., _мор., _уст.)
and the Russian translations, separated by commas and semicolons.
"""

import collections
import re

from . import inputs
from .wordlists import norm


def read(path, sha256=inputs.MUELLER_SHA256):
    """The dictionary's text, checked against its pin."""
    return inputs.read_dictd(path, sha256)


# ------------------------------------------------- familiarity: sense counts

SENSE_TOKEN = re.compile(r"_[^\s.,;]+\.?|\d+[.)>]|(?<![а-яё])[а-я]\)|[а-яё]+")
# Labels of specialist fields, and of rare, archaic, dialect and jargon
# senses: a translation under one is a word a general reader may not know.
SPECIAL = frozenset("""
    ав анат архит астр биол бот воен геол геом горн грам ж-д жарг зоол
    диал мат мед метал мин мор муз охот полигр рад редк с-х стр текст тех
    тлв уст физ физиол фин фон хим церк эл эк юр лингв
""".split())
PARTS_OF_SPEECH = frozenset("""
    _n. _v. _a. _adv. _prep. _cj. _pron. _int. _interj. _num. _pref.
    _predic. _attr. _n-card. _n-ord.
""".split())


def sense_counts(text):
    """Word counts of the Russian text: (general, special), where special
    counts the words in senses under a specialist label (_тех., _мор.,
    _бот. ...) until the next sense or part of speech."""
    general, special = collections.Counter(), collections.Counter()
    for line in text.split("\n"):
        if not line or not line[0].isspace():
            continue   # headwords are English; each article body is indented
        under = False
        for tok in SENSE_TOKEN.findall(line.lower()):
            if tok.startswith("_"):
                if tok in PARTS_OF_SPEECH:
                    under = False
                elif tok[1:].rstrip(".") in SPECIAL:
                    under = True
            elif tok[0].isdigit() or tok.endswith(")"):
                under = False
            else:
                (special if under else general)[tok] += 1
    return general, special


# ------------------------------------ hunspell's nouns: single translations

POS_KIND = {"_n.": "n", "_v.": "v", "_a.": "a", "_adv.": "adv",
            "_prep.": "prep", "_cj.": "cj", "_pron.": "pron",
            "_int.": "int", "_interj.": "int", "_num.": "num",
            "_n-card.": "num", "_n-ord.": "num", "_pref.": "pref",
            "_predic.": "predic", "_attr.": "attr"}
TRANSLATION_TOKEN = re.compile(
    r"_[^\s.,;]+\.?"                           # label or part of speech
    r"|(?:(?<=\s)|^)(?:\d+\.|\d+\)|[а-я]\))(?=\s)"  # sense number
    r"|[;,]"                                   # item separator
    r"|[a-zA-Z]+"                              # English text
    r"|[а-яё]+")                               # Russian word
BRACKETS = re.compile(r"\([^()]*\)|\[[^\[\]]*\]|\{[^{}]*\}")


def translations(text):
    """{Russian word Ё as Е: Counter of the parts of speech it is given
    alone as a translation under}: КИНО under "n" for an English noun."""
    found = collections.defaultdict(collections.Counter)

    def finish(lines):
        body = " ".join(lines)
        body = BRACKETS.sub(" ", BRACKETS.sub(" ", body))
        pos, attr, lead, item = None, False, False, []

        def close_item():
            if lead and pos and not attr and len(item) == 1:
                found[norm(item[0])][pos] += 1

        for tok in TRANSLATION_TOKEN.findall(body):
            if tok.startswith("_"):
                kind = POS_KIND.get(tok)
                if kind == "attr":
                    attr = True
                elif kind:
                    pos, attr, lead, item = kind, False, True, []
            elif tok in (";", ",") or tok[0].isdigit() or tok.endswith(")"):
                close_item()
                item = []
                if tok[0].isdigit():
                    lead, attr = True, False
                # а), б): meanings of the English phrase just before them
            elif tok[0] < "\u0400":
                lead, item = False, []
            else:
                item.append(tok.lower())
        close_item()

    article = []
    for line in text.split("\n"):
        if line and not line[0].isspace():
            if article:
                finish(article)
            article = []
        else:
            article.append(line)
    if article:
        finish(article)
    return dict(found)
