"""Which words are nouns of the list: OpenCorpora's lemmas by their tags,
confirmed by a second source, the plurals whose singular is listed put
out, and the checks of the reviewed lists."""

import collections

from . import hunspell
from .errors import GeneratorError
from .wordlists import RUSSIAN_LOWER, norm

# The rule that leaves out a noun only OpenCorpora knows.
NO_SECOND_SOURCE = "not spelled by hunspell-ru nor listed by WikDict"

# OpenCorpora grammemes that put a lemma out, by the rule they stand for.
INFORMAL = frozenset({"informal and slang"})
DROP_TAGS = {
    "Name": "names", "Surn": "names", "Patr": "names", "Init": "names",
    "Geox": "places and organisations", "Orgn": "places and organisations",
    "Trad": "places and organisations",
    "Abbr": "abbreviations and clipped words",
    "Arch": "archaic, erroneous, distorted", "Erro": "archaic, erroneous, distorted",
    "Dist": "archaic, erroneous, distorted",
    "Infr": "informal and slang", "Slng": "informal and slang",
}


def grammemes(tag):
    return set(tag.replace(" ", ",").split(","))


def nominative(tag):
    """A noun's dictionary form: nominative singular, or plural for
    plural-only nouns."""
    g = grammemes(tag)
    return "NOUN" in g and "nomn" in g and ("sing" in g or "Pltm" in g)


def substantivised(index, tag):
    """The masculine nominative of an adjective (its lemma) or of a
    participle (a form of its verb) that OpenCorpora marks as also used as
    a noun (Subx: БОЛЬНОЙ, ДЕЖУРНЫЙ, ЗАВЕДУЮЩИЙ, ОБВИНЯЕМЫЙ), pronouns
    apart."""
    g = grammemes(tag)
    return ({"Subx", "masc", "sing", "nomn"} <= g
            and ((index == 0 and "ADJF" in g)
                 or ("PRTF" in g and "inan" not in g))
            and not g & {"Apro", "Fixd"})


def drop_rules(tag):
    """The rules that put a noun form with this tag out."""
    return {DROP_TAGS[g] for g in tag.replace(" ", ",").split(",")
            if g in DROP_TAGS}


def why_dropped(tag):
    """The rule that puts a noun form with this tag out, or None."""
    rules = drop_rules(tag)
    return min(rules) if rules else None


def select_nouns(morph, spelled, listed, lists):
    """(kept nouns Ё as Е, {rule: words left out}, informal nouns kept).

    A spelling is kept when one of its readings as a dictionary form passes
    the rules: ЛУК the plant stays although Лука is a name.  An informal or
    slang noun passes when WikDict (listed) gives it as the plain name of a
    thing (ЧАТ, ФОТКА).  A second source has to know the word: hunspell-ru
    spells it, or WikDict lists it as a noun."""
    found = morph.forms(lambda p, i: nominative(morph.tag(p, i))
                        or substantivised(i, morph.tag(p, i)))
    for w in lists.plural_only:
        found.setdefault(w, []).append("NOUN,Pltm plur,nomn")
    kept, reasons = set(), collections.defaultdict(set)
    informal, plain = set(), set()
    for word in sorted(found):
        w = norm(word)
        rules = [drop_rules(t) for t in found[word]]
        if not RUSSIAN_LOWER.fullmatch(word):
            reasons["not only Russian letters"].add(w)
        elif len(w) < 2:
            reasons["one letter"].add(w)
        elif set() in rules:
            kept.add(w)
            plain.add(w)
        elif w in listed and any(r <= INFORMAL for r in rules):
            kept.add(w)
            informal.add(w)
        else:
            reasons[min(min(r) for r in rules)].add(w)
    reasons = {k: v - kept for k, v in reasons.items()}
    final = set()
    for w in sorted(kept):
        rule = lists.put_out(w)
        if rule:
            reasons.setdefault(rule, set()).add(w)
        elif w not in spelled and w not in listed:
            reasons.setdefault(NO_SECOND_SOURCE, set()).add(w)
        else:
            final.add(w)
    informal = (informal - plain) & final
    return final, {k: v for k, v in reasons.items() if v}, informal


def plural_of_listed(morph, word, nouns):
    """The listed singular whose nominative plural this word is (ШИРМЫ of
    ШИРМА), or None; never for a word that is also a singular (ПОЛ)."""
    parses = morph.parses_yo(word)
    if any({"sing", "nomn"} <= grammemes(morph.tag(p, i)) for _, p, i in parses):
        return None
    for _, p, i in parses:
        g = grammemes(morph.tag(p, i))
        if {"NOUN", "plur", "nomn"} <= g and "Pltm" not in g:
            lemma = norm(morph.lemma(word, p, i))
            if lemma != word and lemma in nouns:
                return lemma
    # OpenCorpora files some as plural-only (ГЕТРЫ) or does not know them;
    # then a listed word that the spelling rules make this plural of.
    if word[-1] in "ыи" and all("Pltm" in morph.tag(p, i)
                                for _, p, i in parses):
        for cand in sorted(hunspell.singular_candidates(word)):
            if cand in nouns:
                return cand
    return None


def plural_adjective(morph, word):
    """Whether the word reads as an adjective in the plural: a plural
    adjective form (ВЕЗДЕСУЩИЕ) or the plural of a substantivised adjective
    filed under its singular (ПОДСЛЕДСТВЕННЫЕ)."""
    if not word.endswith(("ые", "ие")):
        return False
    for _, p, i in morph.parses_yo(word):
        g = grammemes(morph.tag(p, i))
        if {"ADJF", "plur", "nomn"} <= g:
            return True
        if ({"NOUN", "plur", "nomn"} <= g
                and norm(morph.lemma(word, p, i)) != word):
            return True
    return False


def drop_plurals(morph, nouns, plural_sense):
    """Plurals whose singular is listed, and adjectives in the plural, out;
    plural-only nouns with a sense of their own stay (ЧАСЫ beside ЧАС)."""
    out = collections.defaultdict(set)
    for w in sorted(nouns):
        if w in plural_sense:
            continue
        if plural_adjective(morph, w):
            out["adjective in the plural"].add(w)
        elif plural_of_listed(morph, w, nouns):
            out["plural of a listed singular"].add(w)
    gone = set().union(*out.values()) if out else set()
    return nouns - gone, dict(out)


# Parts of speech a reviewed noun may also read as in OpenCorpora: nouns
# (a borrowed word often reads as a case form of a rare one: КАРБОНАРА of
# карбонар), full adjectives in the nominative (an adjective used as a
# noun: БОЛЬНИЧНЫЙ, ПЕРЕГОВОРНАЯ) and short forms, which a noun's spelling
# often happens to share (БАСИСТ, ПИТА).
NOUN_LIKE = frozenset("NOUN ADJF PRTF ADJS PRTS".split())


def dictionary_form(morph, word):
    """Whether OpenCorpora's readings leave a reviewed word a noun: none of
    them a verb form, an adverb, a pronoun, a numeral or a function word,
    and, if it reads as a full adjective, a nominative among those readings."""
    adjective = nominative_read = False
    for _, p, i in morph.parses_yo(word):
        g = grammemes(morph.tag(p, i))
        if not g & NOUN_LIKE:
            return False
        if g & {"ADJF", "PRTF"}:
            adjective = True
            nominative_read = nominative_read or "nomn" in g
    return nominative_read or not adjective


def check_reviewed(morph, reviewed, lists):
    """The reviewed lists, {file: words}: no word in two of them, none that
    the rules for every word put out (offensive, vulgar, an acronym, denied
    by name), none that OpenCorpora reads as another part of speech or a
    case form, and no three-letter word that the known words lack (the
    computer plays every three-letter word)."""
    bad, where = [], {}
    for name, words in reviewed.items():
        for w in words:
            if w in where:
                bad.append("%s (in %s and %s)" % (w, where[w], name))
                continue
            where[w] = name
            rule = lists.put_out(w)
            if rule:
                bad.append("%s (%s)" % (w, rule))
            elif not dictionary_form(morph, w):
                bad.append("%s (read as another part of speech or a case "
                           "form)" % w)
            elif len(w) == 3 and w not in lists.known:
                bad.append("%s (three letters, not in the known words)" % w)
    if bad:
        raise GeneratorError("reviewed words to fix: " + ", ".join(bad))


def check_plural_names(morph, words):
    """Each word of the plural names reads as a nominative plural, or, where
    OpenCorpora does not know it, ends as one."""
    bad = []
    for w in words:
        tags = [morph.tag(p, i) for _, p, i in morph.parses_yo(w)]
        plural = (any({"plur", "nomn"} <= grammemes(t) for t in tags)
                  if tags else w[-1] in "ыи")
        if not plural:
            bad.append(w)
    if bad:
        raise GeneratorError("plural names that are not plurals: %s"
                             % " ".join(bad))


def why_not_a_lemma(morph, word):
    """Why OpenCorpora gives no noun lemma for a word, for the report."""
    parses = [(s, p, i) for s, p, i in morph.parses_yo(word.lower())
              if not why_dropped(morph.tag(p, i))]
    if not parses:
        return "unknown to OpenCorpora (or only as a name)"
    tags = [morph.tag(p, i) for _, p, i in parses]
    if any(t.startswith("NOUN") and "plur" in t and "nomn" in t for t in tags):
        return "plural of a noun with a singular"
    if any(t.startswith("NOUN") for t in tags):
        return "case form of a noun"
    return "not a noun"
