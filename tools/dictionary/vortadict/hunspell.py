"""hunspell-ru's view of the words: every spelling it accepts, and the
entries its affix classes decline as nouns.

The word list takes its nouns from OpenCorpora; this module serves the
spelling check, and gives the nouns of words OpenCorpora has no reading
of at all.  Entries with affix classes are nouns when noun rules give them
case forms and no rule makes an adjective form; class-less entries are
nouns whose stem changes (ВЕТЕР, ЛЕД) when their case forms are all in the
list, or indeclinable nouns (КИНО) when mueller7 gives them alone for an
English noun.  Plural entries that only supply a singular noun's plural
are dropped.
"""

import collections
import re

from . import inputs
from .errors import GeneratorError
from .wordlists import RUSSIAN_LOWER, norm

VOWELS = "аеёиоуыэюя"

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


def parse_affixes(raw):
    """Returns (encoding, {flag: [Rule]}) of an .aff file's bytes."""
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
            raise GeneratorError("hunspell: prefix rules are not supported")
        if parts[0] == "FLAG":
            raise GeneratorError("hunspell: only one-letter flags are "
                                 "supported")
        if parts[0] != "SFX" or len(parts) < 5:
            continue
        flag, strip, add, cond = parts[1:5]
        if "/" in add:
            raise GeneratorError("hunspell: continuation classes are not "
                                 "supported")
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


def parse_dictionary(raw, encoding):
    """[(word, flags)] of a .dic file's bytes (its first line is a count)."""
    lines = raw.decode(encoding).splitlines()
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


def drop_plurals_of_singulars(nouns, plural_only):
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
        if norm(word) in plural_only or word[-1] not in "ыиая" or not all(
                PLURAL_FORM.search(f) for f in forms):
            continue
        own = {norm(f) for f in forms}
        for cand in sorted(singular_candidates(norm(word))):
            if cand in normal and not own & normal[cand]:
                dropped.add(word)
                break
    return {w: f for w, f in nouns.items() if w not in dropped}, dropped


def is_numeral(word, numerals):
    """Numerals: the cardinals decline like nouns in -ь (пять: пяти, пятью),
    and mueller7 translates `two` as a noun by ДВОЕ."""
    return word in numerals or word.endswith("дцать")


# ------------------------------------------------------------------ reading


def parse(dic, aff):
    """({flag: [Rule]}, [Entry]) of a word list and its affixes, as bytes:
    the entries with the rules that fire on each."""
    try:
        encoding, rules = parse_affixes(aff)
        return rules, expand(parse_dictionary(dic, encoding), rules)
    except (UnicodeDecodeError, LookupError) as e:
        raise GeneratorError("hunspell: cannot decode the word list or its "
                             "affixes: %s" % e) from e


def read(dic_path, aff_path, dic_sha256=inputs.HUNSPELL_DIC_SHA256,
         aff_sha256=inputs.HUNSPELL_AFF_SHA256):
    """parse() of the pinned files."""
    return parse(inputs.read_file(dic_path, dic_sha256),
                 inputs.read_file(aff_path, aff_sha256))


def spellings(expanded):
    """Every lower-case spelling the list accepts, Ё as Е."""
    out = set()
    for e in expanded:
        if RUSSIAN_LOWER.fullmatch(e.word):
            out.add(norm(e.word))
            out.update(norm(form) for _, form in e.fired)
    return out


def nouns(rules, expanded, translations, plural_only, numerals):
    """The lower-case entries the list declines as nouns, Ё as Е, in their
    dictionary form; numerals apart.  translations: mueller7's, which
    confirm nouns without affix classes; plural_only and numerals: the
    reviewed exceptions (hunspell_plural_only.txt, numerals.txt)."""
    kinds = classify_classes(rules)
    all_forms = set()
    owner = collections.defaultdict(set)   # form -> entries that make it
    for e in expanded:
        all_forms.add(e.word)
        owner[e.word].add(e.word)
        for _, form in e.fired:
            all_forms.add(form)
            owner[form].add(e.word)
    found, _ = class_nouns(expanded, kinds)
    extra, _ = classless_nouns(expanded, all_forms, owner, translations)
    fixed, _ = indeclinable_nouns(expanded, owner, translations)
    for w, forms in list(extra.items()) + list(fixed.items()):
        found.setdefault(w, set()).update(forms)
    found, _ = drop_plurals_of_singulars(found, plural_only)
    return {norm(w) for w in found
            if not is_numeral(w, numerals) and len(w) >= 2}
