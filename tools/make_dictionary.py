#!/usr/bin/env python3
"""Builds the game's word list data/VORTAD.TXT from Debian's hunspell-ru.

Inputs (Debian 12 packages, read only):
  hunspell-ru    /usr/share/hunspell/ru_RU.dic, ru_RU.aff  - the words
  mueller7-dict  /usr/share/dictd/mueller7.dict.dz         - word frequencies
                                                            and noun checks
Output: one capital word per line, Windows-1251, CR LF, in the layout the
game's readers expect (see the README).  Same inputs, same bytes.

Which words are kept
  * Entries with affix classes: the classes are sorted into noun, verb and
    adjective classes by what their rules apply to (infinitives, adjective
    lemmas in -ый/-ий/-ой, or noun stems taking case endings).  A lower-case
    entry is a noun when noun rules give it at least two case forms, it has
    no adjective class, and none of the rules that fire on it makes an
    adjective form (-ого/-ому endings, comparatives).  Verb classes on the
    same entry only mean a homograph (ПАСТЬ, СЫПЬ, ЗАПАС) and do not matter.
  * Plural entries (all their forms are plural case forms) are kept as
    plural-only nouns (САНИ, БРЮКИ), but dropped when a singular noun of
    the same stem exists that has no plural forms of its own: then the
    entry only supplies that noun's plural (ЗВЕЗДЫ of ЗВЕЗДА, ЛЬДЫ of ЛЕД).
  * Nouns whose stem changes (ВЕТЕР/ВЕТРА, ЛЕД/ЛЬДА, УХО, МАТЬ/МАТЕРИ) come
    without classes, every form an entry of its own.  Such an entry is kept
    when its singular case forms, built on the stem it would decline on
    (ветр-, льд-, ух-, матер-, ручь-), are all in the list and it is not
    one of them itself (ВЕТРЕ, СНА); when those forms are not all forms of
    one other entry (ЧУЧЕЛ beside ЧУЧЕЛО) and do not decline like a pronoun
    (ВСЁ: всего, всему); and when mueller7 gives it as a one-word
    translation of an English noun.
  * Nouns that never change (КИНО, КОФЕ, ТАКСИ) have neither classes nor
    case forms.  A class-less entry ending in a vowel that no other entry
    makes is kept when mueller7 gives it alone for an English noun at least
    twice and never under another part of speech.
  * Left out: capitalised entries (names, abbreviations), words with other
    characters than Russian letters, cardinal numerals (they decline like
    nouns in -ь) and the obscene or offensive words listed below.

Ordering: each noun's frequency in the Russian text of mueller7, its case
forms counted to it (a form shared with other words counts in equal
shares); ties go alphabetically.
"""

import argparse
import collections
import gzip
import os
import re
import subprocess
import sys
import textwrap
from fractions import Fraction

HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
HUNSPELL_AFF = "/usr/share/hunspell/ru_RU.aff"
HUNSPELL_COPYRIGHT = "/usr/share/doc/hunspell-ru/copyright"
MUELLER_DICT = "/usr/share/dictd/mueller7.dict.dz"
MUELLER_COPYRIGHT = "/usr/share/doc/mueller7-dict/copyright"

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUTPUT = os.path.join(ROOT, "data", "VORTAD.TXT")
DEFAULT_NOTICE = os.path.join(ROOT, "data", "VORTAD.NOTICE.txt")

# Layout of the file, in 1-based line numbers.
TWO_LETTER_LAST = 121     # the two-letter scan reads 121 lines
FOUR_LETTER_LAST = 999    # line 1000 starts the five-letter zone
START_FIRST = 1000        # the start word is line 1000..1999
START_LAST = 1999
FIVE_LETTER_LAST = 2241   # the five-letter scan reads 2241 lines

RUSSIAN_LOWER = re.compile("[а-яё]+")
VOWELS = "аеёиоуыэюя"

# Words left out whatever the dictionary says: obscenities and slurs.  The
# roots catch the derived words of the worst ones.
OFFENSIVE_ROOTS = ("хуй", "хуе", "хуё", "хуя", "пизд", "бляд", "мудак",
                   "мудил", "мудозвон", "залуп", "пидор", "педераст", "жидов",
                   "паскуд", "негритос")
OFFENSIVE_PREFIXES = ("ебар", "ёбар", "пидар")  # alone they hide in скипидар
OFFENSIVE_WORDS = frozenset("""
    блядь бля сука сучка сучара шлюха шалава манда мандавошка курва
    жопа срака говно говнюк засранец засранка гондон гандон херня дрочила
    ебло падло мразь сволочь быдло ублюдок выродок ублюдочность
    педик гомик жид жидовка хохол хохлушка кацап москаль чурка чучмек
    хач нацмен негр негритенок негритёнок чухонец сися
""".split())

# Plural-only nouns spelt like the plural of a rarer singular (ДЕНЬГИ and
# ДЕНЬГА, СЧЕТЫ and СЧЕТ): the spelling rules cannot tell them apart.
PLURAL_ONLY = frozenset("деньги счеты счёты бриджи нарды прения опилки".split())

NUMERALS = frozenset("""
    пять шесть семь восемь девять десять
    двое трое четверо пятеро шестеро семеро восьмеро девятеро десятеро
""".split())

# ---------------------------------------------------------------- affixes


class Rule:
    """One SFX line: strip `strip`, add `add`, when the word ends in `cond`."""

    def __init__(self, flag, strip, add, cond):
        self.flag = flag
        self.strip = strip
        self.add = add
        self.cond = cond
        self.pattern = parse_condition(cond)

    def applies(self, word):
        if not word.endswith(self.strip) or len(word) < len(self.pattern):
            return False
        tail = word[len(word) - len(self.pattern):]
        return all(ok(ch) for ok, ch in zip(self.pattern, tail))

    def apply(self, word):
        return word[:len(word) - len(self.strip)] + self.add


def parse_condition(cond):
    """Hunspell condition as a list of per-character tests."""
    tests = []
    i = 0
    while i < len(cond):
        ch = cond[i]
        if ch == "[":
            end = cond.index("]", i)
            body = cond[i + 1:end]
            if body.startswith("^"):
                chars = frozenset(body[1:])
                tests.append(lambda c, s=chars: c not in s)
            else:
                chars = frozenset(body)
                tests.append(lambda c, s=chars: c in s)
            i = end + 1
        elif ch == ".":
            tests.append(lambda c: True)
            i += 1
        else:
            tests.append(lambda c, s=ch: c == s)
            i += 1
    return tests


def read_affixes(path):
    """Returns (encoding, {flag: [Rule]})."""
    with open(path, "rb") as f:
        raw = f.read()
    encoding = "iso-8859-1"
    for line in raw.splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[0] == b"SET":
            encoding = parts[1].decode("ascii")
    text = raw.decode(encoding)
    rules = collections.defaultdict(list)
    for line in text.splitlines():
        parts = line.split()
        if not parts:
            continue
        if parts[0] == "PFX":
            sys.exit("make_dictionary: prefix rules are not supported")
        if parts[0] == "FLAG":
            sys.exit("make_dictionary: only one-letter flags are supported")
        if parts[0] != "SFX" or len(parts) < 5:
            continue
        flag, strip, add, cond = parts[1:5]
        if "/" in add:
            sys.exit("make_dictionary: continuation classes are not supported")
        rules[flag].append(Rule(flag, "" if strip == "0" else strip,
                                "" if add == "0" else add, cond))
    return encoding, dict(rules)


INFINITIVE = re.compile("(ть|ться|ти|тись|чь|чься)$")
ADJECTIVE_LEMMA = re.compile("(ый|ий|ой|ийся)$")
NOUN_ENDING = re.compile("(а|я|у|ю|ом|ем|ём|е|ы|и|ов|ев|ей|ам|ям|ами|ями|ах|ях"
                         "|ь|ью|ой|ою|ею)$")


def classify_classes(rules):
    """Noun, verb or adjective class, by what most of its rules do.

    Verb rules apply to infinitives (their condition ends in an infinitive
    ending), adjective rules to adjective lemmas in -ый/-ий/-ой; a class
    whose rules mostly add a case ending to anything else inflects nouns.
    """
    kinds = {}
    for flag, flag_rules in rules.items():
        n = len(flag_rules)
        verb = sum(1 for r in flag_rules if INFINITIVE.search(r.cond))
        adjective = sum(1 for r in flag_rules if ADJECTIVE_LEMMA.search(r.cond))
        noun = sum(1 for r in flag_rules
                   if not INFINITIVE.search(r.cond)
                   and not ADJECTIVE_LEMMA.search(r.cond)
                   and NOUN_ENDING.search(r.add or r.strip))
        if 2 * verb > n:
            kinds[flag] = "verb"
        elif 2 * adjective > n:
            kinds[flag] = "adjective"
        elif 2 * noun > n:
            kinds[flag] = "noun"
        else:
            kinds[flag] = "other"
    return kinds


def makes_adjective_form(rule, form):
    """A rule of a noun class that builds an adjective form."""
    if rule.strip.endswith("ый") or rule.cond.endswith("ее"):
        return True  # comparatives: -ый > -ее/-ей, -ее > -ей
    return (rule.strip in ("ий", "ой", "й")
            and re.search("(ого|его|ому|ему)$", form) is not None)


# ------------------------------------------------------------- dictionary


def read_dictionary(path, encoding):
    with open(path, encoding=encoding) as f:
        lines = f.read().splitlines()
    entries = []
    for line in lines[1:]:
        line = line.strip()
        if not line:
            continue
        word, _, flags = line.partition("/")
        entries.append((word, flags))
    return entries


class Entry:
    __slots__ = ("word", "flags", "fired")

    def __init__(self, word, flags, fired):
        self.word = word
        self.flags = flags
        self.fired = fired  # [(rule, form)]


def expand(entries, rules):
    by_last = {}
    for flag, flag_rules in rules.items():
        index = collections.defaultdict(list)
        for r in flag_rules:
            index[r.strip[-1:] if r.strip else ""].append(r)
        by_last[flag] = index
    out = []
    for word, flags in entries:
        fired = []
        for flag in flags:
            index = by_last.get(flag)
            if index is None:
                continue
            for key in ("", word[-1:]):
                for r in index.get(key, ()):
                    if r.applies(word):
                        fired.append((r, r.apply(word)))
        out.append(Entry(word, flags, fired))
    return out


def norm(word):
    return word.replace("ё", "е")


PLURAL_FORM = re.compile("(ам|ами|ах|ям|ями|ях)$")


def class_nouns(expanded, kinds):
    """Lower-case entries inflected as nouns: ({word: its forms}, entries)."""
    nouns, accepted = {}, set()
    for e in expanded:
        if not RUSSIAN_LOWER.fullmatch(e.word) or not e.flags:
            continue
        if any(kinds.get(f) == "adjective" for f in e.flags):
            continue
        noun_fired = [(r, form) for r, form in e.fired
                      if kinds.get(r.flag) == "noun"]
        if any(makes_adjective_form(r, form) for r, form in noun_fired):
            continue
        forms = {form for _, form in noun_fired}
        forms.discard(e.word)
        # One form is not a paradigm: such entries are case forms listed
        # for a variant ending (рукой > рукою), not lemmas.
        if len(forms) < 2:
            continue
        nouns.setdefault(e.word, set()).update(forms)
        accepted.add(id(e))
    return nouns, accepted


def fleeting_vowel_stems(word):
    """Oblique stems of a consonant-final word that loses its last vowel."""
    if len(word) < 3 or word[-2] not in "еёо" or word[-1] in VOWELS + "ьй":
        return []
    head, last = word[:-2], word[-1]
    if not head:
        return []
    if head[-1] in VOWELS:
        return [head + "й" + last]               # боец > бойца
    if head[-1] == "л" and word[-2] in "её":
        return [head + "ь" + last, head + last]  # лев > льва, лед > льда
    return [head + last]                         # ветер > ветра, рот > рта


def case_forms(word):
    """Case forms (as alternatives) that a noun without classes must show.

    Yields (stem, [[alternatives], ...]) for each way the word may decline.
    """
    last = word[-1]
    if word.endswith("мя"):                       # время > времени
        s = word[:-1] + "ен"
        yield s, [[s + "и"], [s + "ем"], [s + "а"]]
        return
    if last in "оеё":                             # ухо > уха
        s = word[:-1]
        yield s, [[s + "а", s + "я"], [s + "у", s + "ю"],
                  [s + "ом", s + "ем"], [s + "е"]]
        return
    if last == "ь":                               # мать, любовь, путь
        base = word[:-1]
        for s in [base, base + "ер"] + fleeting_vowel_stems(base):
            yield s, [[s + "и"], [s + "ью", word + "ю", s + "ем", s + "ём"]]
    if last in VOWELS + "ь":
        return
    if last == "й":
        stems = [word[:-1]]
        if word.endswith(("ей", "ёй")):
            stems.append(word[:-2] + "ь")         # ручей > ручья
    else:
        stems = [word] + fleeting_vowel_stems(word)  # ветер > ветра
    for s in stems:
        yield s, [[s + "а", s + "я"], [s + "у", s + "ю"],
                  [s + "ом", s + "ем", s + "ём"], [s + "е"]]


def classless_nouns(expanded, all_forms, owner, translations):
    """Entries without classes that decline as nouns: ({word: forms}, entries).

    `owner` maps each word form to the entries that make it (an entry
    makes its own word).
    """
    found, accepted = {}, set()
    for e in expanded:
        w = e.word
        if e.flags or not RUSSIAN_LOWER.fullmatch(w) or len(w) < 2:
            continue
        if not translations.get(norm(w), {}).get("n"):
            continue  # mueller7 never gives it for an English noun
        if w[-1] == "ь" and w[:-1] + "я" in owner.get(w[:-1] + "я", ()):
            continue  # plural genitive of a noun in -я (потерь)
        for stem, cases in case_forms(w):
            if len(stem) < 2:
                continue  # н-а, н-у, н-ем, н-е: forms of pronouns
            alternatives = {x for alt in cases for x in alt}
            if w in alternatives:
                continue  # a case form itself (ветре, сна)
            if not all(any(x in all_forms for x in alt) for alt in cases):
                continue
            present = {x for x in alternatives if x in all_forms}
            if w[-1] not in "ья" and any(
                    stem + end in all_forms
                    for end in ("ого", "его", "ому", "ему")):
                continue  # declines like a pronoun (всё: всего, всему)
            if set.intersection(*(owner[x] for x in present)):
                continue  # case forms of one other word (чучел: чучела ...)
            found[w] = present
            accepted.add(id(e))
            break
    return found, accepted


def indeclinable_nouns(expanded, owner, translations):
    """Nouns that never change (КИНО, КОФЕ, ТАКСИ): entries without classes
    ending in a vowel, that no other entry makes, and that mueller7 gives
    alone as a translation of an English noun at least twice and never
    under another part of speech (which leaves out adverbs like ВКРАТЦЕ)."""
    found, accepted = {}, set()
    for e in expanded:
        w = e.word
        if e.flags or not RUSSIAN_LOWER.fullmatch(w) or w[-1] not in "оеиуюэ":
            continue
        if owner[w] != {w}:
            continue
        uses = translations.get(norm(w), {})
        if uses.get("n", 0) >= 2 and set(uses) <= {"n", "pref"}:
            found[w] = set()
            accepted.add(id(e))
    return found, accepted


HUSHING_OR_VELAR = "гкхжшщч"


def singular_candidates(plural):
    """Words whose plural `plural` may be, by the spelling rules of the
    nominative plural."""
    end, t = plural[-1], plural[:-1]
    cands = set()
    if not t:
        return cands
    hard = t[-1] not in VOWELS + "ьй"
    if end == "ы":                                # столы, рыбы, ветры
        if hard and t[-1] not in HUSHING_OR_VELAR:
            cands.update((t, t + "а"))
            cands.update(fleeting_vowel_words(t))
    elif end == "и":                              # ноги, кони, земли
        if t[-1] in HUSHING_OR_VELAR:
            cands.update((t, t + "а", t + "о"))
            cands.update(fleeting_vowel_words(t))
        cands.update((t + "ь", t + "я", t + "й"))
        cands.update(w + "ь" for w in fleeting_vowel_words(t))  # угли
        if t.endswith("ь"):
            cands.update((t[:-1] + "ей", t[:-1] + "ий"))  # воробьи, ручьи
    elif end == "а":                              # окна, дома, господа
        cands.update((t, t + "о", t + "ин"))
        if t.endswith("ен"):
            cands.add(t[:-2] + "я")               # имена
        if t.endswith("ес"):
            cands.add(t[:-2] + "о")               # чудеса
        if t.endswith(("ят", "ат")):
            cands.update(t[:-2] + e for e in ("ок", "енок", "ёнок", "онок"))
        if t.endswith("ев"):
            cands.add(t[:-2] + "ин")              # хозяева
    elif end == "я":                              # поля, учителя, края
        cands.update((t + "е", t + "ь", t + "й"))
        if t.endswith("ь"):                       # братья, перья, князья
            b = t[:-1]
            cands.update((b, b + "о", b + "ь"))
            if b.endswith(("ов", "ев")):
                cands.add(b[:-2])                 # сыновья
    cands.discard(plural)
    return cands


def fleeting_vowel_words(stem):
    """Words that lose a vowel before the last letter of `stem`: ветр > ветер,
    льд > лед."""
    if len(stem) < 2 or stem[-1] in VOWELS + "ьй":
        return []
    head, last = stem[:-1], stem[-1]
    if head.endswith("ь"):
        head = head[:-1]
    elif head.endswith("й"):
        head = head[:-1]                          # бойцы > боец
        return [head + "е" + last] if head else []
    if not head or head[-1] in VOWELS:
        return []
    return [head + v + last for v in "еоё"]


def drop_plurals_of_singulars(nouns):
    """Removes plural entries that only give the plural of a singular noun.

    A plural entry stays when no singular is found for it, or when the
    singular declines in the plural by itself: then the entry is a word of
    its own (ОЧКИ beside ОЧКО, ВЕСЫ beside ВЕС).
    """
    normal = collections.defaultdict(set)
    for w, forms in nouns.items():
        normal[norm(w)].update(norm(f) for f in forms)
    dropped = set()
    for word in sorted(nouns):
        forms = nouns[word]
        if word in PLURAL_ONLY or word[-1] not in "ыиая" or not all(
                PLURAL_FORM.search(f) for f in forms):
            continue
        own = {norm(f) for f in forms}
        for cand in sorted(singular_candidates(norm(word))):
            if cand in normal and not own & normal[cand]:
                dropped.add(word)
                break
    return {w: f for w, f in nouns.items() if w not in dropped}, dropped


def is_numeral(word):
    """Numerals: the cardinals decline like nouns in -ь (пять: пяти, пятью),
    and mueller7 translates `two` as a noun by ДВОЕ."""
    return word in NUMERALS or word.endswith("дцать")


def is_offensive(word):
    w = norm(word)
    return (w in OFFENSIVE_WORDS or w.startswith(OFFENSIVE_PREFIXES)
            or any(root in w for root in OFFENSIVE_ROOTS))


# ---------------------------------------------------------------- mueller7

MUELLER_LABEL = re.compile(r"_[^\s.,;]+\.?")
MUELLER_POS = {"_n.": "n", "_v.": "v", "_a.": "a", "_adv.": "adv",
               "_prep.": "prep", "_cj.": "cj", "_pron.": "pron",
               "_int.": "int", "_interj.": "int", "_num.": "num",
               "_n-card.": "num", "_n-ord.": "num", "_pref.": "pref",
               "_predic.": "predic", "_attr.": "attr"}
MUELLER_TOKEN = re.compile(
    r"_[^\s.,;]+\.?"                           # label or part of speech
    r"|(?:(?<=\s)|^)(?:\d+\.|\d+\)|[а-я]\))(?=\s)"  # sense number
    r"|[;,]"                                   # item separator
    r"|[a-zA-Z]+"                              # English text
    r"|[а-яё]+")                               # Russian word
BRACKETS = re.compile(r"\([^()]*\)|\[[^\[\]]*\]|\{[^{}]*\}")


def read_mueller(path):
    """Word counts of the Russian text, and for each Russian word given
    alone as a translation, how often under each part of speech."""
    with gzip.open(path) as f:
        text = f.read().decode("utf-8")
    counts = collections.Counter()
    translations = collections.defaultdict(collections.Counter)
    article = []

    def finish(lines):
        body = " ".join(lines)
        for word in re.findall("[а-яё]+", MUELLER_LABEL.sub(" ",
                                                          body.lower())):
            counts[norm(word)] += 1
        body = BRACKETS.sub(" ", BRACKETS.sub(" ", body))
        pos, attr, lead, item = None, False, False, []

        def close_item():
            if lead and pos and not attr and len(item) == 1:
                translations[norm(item[0])][pos] += 1

        for tok in MUELLER_TOKEN.findall(body):
            if tok.startswith("_"):
                kind = MUELLER_POS.get(tok)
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

    for line in text.split("\n"):
        if line and not line[0].isspace():
            if article:
                finish(article)
            article = []
        else:
            article.append(line)
    if article:
        finish(article)
    return counts, dict(translations)


# ------------------------------------------------------------------ scores


def lemma_scores(nouns, other_words, counts):
    """Frequency of each noun: the counts of its forms, each form's count
    shared evenly among all the words it is a form of (another noun, or a
    verb, adjective or other word of the same spelling)."""
    owners = collections.defaultdict(set)
    for word, forms in other_words.items():
        for f in forms | {word}:
            owners[f].add((word, "other"))
    for lemma, forms in nouns.items():
        for f in forms | {lemma}:
            owners[f].add((lemma, "noun"))
    scores = {}
    for lemma in sorted(nouns):
        total = Fraction(0)
        for f in sorted(nouns[lemma] | {lemma}):
            c = counts.get(f, 0)
            if c:
                total += Fraction(c, len(owners[f]))
        scores[lemma] = total
    return scores


# ------------------------------------------------------------------ layout


def by_frequency(words, scores):
    return sorted(words, key=lambda w: (-scores[w], w))


def layout(words, scores):
    """Orders the words into the zones of the file."""
    by_len = collections.defaultdict(list)
    for w in words:
        by_len[len(w)].append(w)
    two = by_frequency(by_len[2], scores)
    four = by_frequency(by_len[4], scores)
    five = by_frequency(by_len[5], scores)

    zone2 = sorted(two[:TWO_LETTER_LAST])
    room4 = FOUR_LETTER_LAST - len(zone2)
    zone4 = sorted(four[:room4])
    # Should four-letter words run short, five-letter ones fill the gap so
    # that line 1000 still starts the start-word zone.
    gap = room4 - len(zone4)
    start = five[gap:gap + (START_LAST - START_FIRST + 1)]
    if len(start) < START_LAST - START_FIRST + 1:
        sys.exit("make_dictionary: too few five-letter nouns")
    fill = sorted(five[:gap])
    tail_size = FIVE_LETTER_LAST - START_LAST
    start_end = gap + len(start)
    zone5_tail = sorted(five[start_end:start_end + tail_size])
    placed = set(zone2) | set(zone4) | set(fill) | set(start) | set(zone5_tail)
    three = sorted(by_len[3])
    placed |= set(three)
    rest = sorted((w for w in words if w not in placed),
                  key=lambda w: (len(w), w))
    lines = zone2 + zone4 + fill + sorted(start) + zone5_tail + three + rest
    zones = {
        "two-letter (1..%d)" % len(zone2): len(zone2),
        "four-letter (%d..%d)" % (len(zone2) + 1, len(zone2) + len(zone4)):
            len(zone4),
        "five-letter start words (1000..1999)": len(start),
        "five-letter (2000..2241)": len(zone5_tail),
        "three-letter (%d..%d)" % (FIVE_LETTER_LAST + 1,
                                   FIVE_LETTER_LAST + len(three)): len(three),
        "remainder (%d..%d)" % (FIVE_LETTER_LAST + len(three) + 1,
                                len(lines)): len(rest),
    }
    return lines, zones


# ------------------------------------------------------------------ notice


def package_version(name):
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                             capture_output=True, text=True, check=True)
        return out.stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def copyright_stanza(path, files_prefix):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    stanzas = text.split("\n\n")
    for s in stanzas:
        if s.startswith("Files: " + files_prefix):
            return s.strip()
    return ""


def write_notice(path, counts_line):
    ru = copyright_stanza(HUNSPELL_COPYRIGHT, "dictionaries/ru_RU/*")
    with open(MUELLER_COPYRIGHT, encoding="utf-8") as f:
        mueller = f.read()
    lic = re.search(r"License:\n\n(.*?)\n\nOn Debian", mueller, re.S)
    mueller_license = textwrap.dedent(lic.group(1) if lic else mueller)
    text = NOTICE_TEMPLATE.format(
        hunspell_version=package_version("hunspell-ru"),
        mueller_version=package_version("mueller7-dict"),
        counts=counts_line,
        ru_copyright=indent(ru),
        mueller_license=indent(mueller_license))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def indent(text):
    return "\n".join(("    " + line).rstrip() for line in text.splitlines())


NOTICE_TEMPLATE = """\
VORTAD.TXT - where the word list comes from
============================================

VORTAD.TXT is a modified version of the Russian word list of Alexander I.
Lebedev, as shipped by Debian 12 in the package hunspell-ru, version
{hunspell_version} (source package libreoffice-dictionaries), files
/usr/share/hunspell/ru_RU.dic and /usr/share/hunspell/ru_RU.aff.

How it was derived (tools/make_dictionary.py, run again to reproduce it):
the affix classes of ru_RU.aff were sorted into noun, verb and adjective
classes; the lower-case entries that decline as nouns were kept in the
nominative (singular, or plural for plural-only nouns), together with the
nouns whose stem changes and the nouns that never change, which the word
list gives without classes.
Proper names, abbreviations, numerals, words with other characters than
Russian letters and a short list of obscene or offensive words were left
out.
Ё was written as Е, all letters as capitals, each word once, in
Windows-1251 with CR LF line ends.  {counts}

The order of the lines follows word frequencies counted in the Russian
text of the Mueller English-Russian dictionary, Debian package
mueller7-dict, version {mueller_version} (/usr/share/dictd/mueller7.dict.dz).
That dictionary was used only to order and check the words; no text of it
is contained in VORTAD.TXT.

License of the ru_RU word list, as given in
/usr/share/doc/hunspell-ru/copyright:

{ru_copyright}

License of mueller7-dict, as given in
/usr/share/doc/mueller7-dict/copyright (for reference only; nothing of it
is shipped):

{mueller_license}
"""


# -------------------------------------------------------------------- main


def build(dic_path, aff_path, mueller_path, log):
    encoding, rules = read_affixes(aff_path)
    kinds = classify_classes(rules)
    log("affix classes (%s): %s" % (encoding, " ".join(
        "%s=%s" % (k, kinds[k]) for k in sorted(kinds))))
    expanded = expand(read_dictionary(dic_path, encoding), rules)
    counts, translations = read_mueller(mueller_path)

    all_forms = set()
    owner = collections.defaultdict(set)   # form -> entries that make it
    for e in expanded:
        all_forms.add(e.word)
        owner[e.word].add(e.word)
        for _, form in e.fired:
            all_forms.add(form)
            owner[form].add(e.word)

    nouns, accepted = class_nouns(expanded, kinds)
    extra, accepted_extra = classless_nouns(expanded, all_forms, owner,
                                            translations)
    fixed, accepted_fixed = indeclinable_nouns(expanded, owner, translations)
    accepted |= accepted_extra | accepted_fixed
    log("nouns with classes: %d, without classes: %d declining, "
        "%d indeclinable" % (len(nouns), len(extra), len(fixed)))
    for w, forms in list(extra.items()) + list(fixed.items()):
        nouns.setdefault(w, set()).update(forms)
    nouns, plurals = drop_plurals_of_singulars(nouns)
    log("plurals of singular nouns dropped: %d" % len(plurals))

    merged = {}
    for w, forms in nouns.items():
        if is_offensive(w) or is_numeral(w):
            continue
        merged.setdefault(norm(w), set()).update(norm(f) for f in forms)
    others = {}
    for e in expanded:
        if id(e) not in accepted and RUSSIAN_LOWER.fullmatch(e.word):
            others.setdefault(norm(e.word), set()).update(
                norm(f) for _, f in e.fired)
    scores = lemma_scores(merged, others, counts)
    words = [w for w in merged if len(w) >= 2]
    lines, zones = layout(words, scores)
    return [w.upper() for w in lines], zones


def encode(lines):
    data = "".join(w + "\r\n" for w in lines).encode("cp1251")
    if any(not (0xC0 <= b <= 0xDF) for w in lines for b in w.encode("cp1251")):
        sys.exit("make_dictionary: a word with a letter outside А..Я")
    return data


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dic", default=HUNSPELL_DIC)
    ap.add_argument("--aff", default=HUNSPELL_AFF)
    ap.add_argument("--mueller", default=MUELLER_DICT)
    ap.add_argument("--output", default=None,
                    help="word list to write (default data/VORTAD.TXT)")
    ap.add_argument("--notice", default=None,
                    help="notice to write (default data/VORTAD.NOTICE.txt "
                         "when --output is not given)")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args(argv)

    missing = [p for p in (args.dic, args.aff, args.mueller)
               if not os.path.isfile(p)]
    if missing:
        sys.exit("make_dictionary: missing input %s; install the Debian "
                 "packages hunspell-ru and mueller7-dict"
                 % ", ".join(missing))
    output = args.output or DEFAULT_OUTPUT
    notice = args.notice if args.notice is not None else (
        DEFAULT_NOTICE if args.output is None else "")

    def log(msg):
        if not args.quiet:
            print(msg, file=sys.stderr)

    lines, zones = build(args.dic, args.aff, args.mueller, log)
    data = encode(lines)
    with open(output, "wb") as f:
        f.write(data)
    per_length = collections.Counter(len(w) for w in lines)
    log("%d words, %d bytes -> %s" % (len(lines), len(data), output))
    log("by length: " + ", ".join("%d: %d" % (n, per_length[n])
                                  for n in sorted(per_length)))
    for name, n in zones.items():
        log("zone %s: %d words" % (name, n))
    if notice:
        write_notice(notice, "It holds %d words." % len(lines))
        log("notice -> %s" % notice)


if __name__ == "__main__":
    main()
