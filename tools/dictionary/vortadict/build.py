"""The whole derivation: the sources read, the rules applied, the words laid
out and marked."""

import os

from . import (familiarity, fortunes, hunspell, inputs, mueller7, nouns,
               playable, wikdict)
from .errors import GeneratorError
from .layout import by_frequency, layout
from .wordlists import VULGAR_RULE
from .zones import computer_zones


class Sources:
    """Where the inputs are; tests give small fakes with their own pins."""

    def __init__(self, morph, dic, aff, mueller, fortunes_dir, wikdict_dir):
        self.morph = morph
        self.dic = dic
        self.aff = aff
        self.mueller = mueller
        self.fortunes = fortunes_dir
        self.wikdict = wikdict_dir


class Result:
    def __init__(self, **fields):
        self.__dict__.update(fields)


def build(sources, lists, unconfirmed_out=None):
    """A Result: words (small letters, in file order), lines (capitals),
    zones, dropped {rule: words}, sources {how taken: words}, marks and
    morph.  unconfirmed_out, a file: where to write the OpenCorpora nouns
    no second source spells, for review."""
    morph = sources.morph
    rules, expanded = hunspell.read(sources.dic, sources.aff)
    listed = wikdict.read(sources.wikdict)
    mueller_text = mueller7.read(sources.mueller)
    spelled = hunspell.spellings(expanded)
    found, dropped, informal = nouns.select_nouns(morph, spelled, listed, lists)
    # Where OpenCorpora has no reading of a word at all, hunspell-ru's
    # affix classes say whether it is a noun.  Such words are rare: they
    # stay out of the limited zones, and three letters or fewer (read by
    # the computer's scans) are not taken.
    hunspell_nouns = hunspell.nouns(rules, expanded,
                                    mueller7.translations(mueller_text),
                                    lists.hunspell_plural_only, lists.numerals)
    alone = set()
    for w in hunspell_nouns - found:
        if len(w) <= 3 or morph.parses_yo(w):
            continue
        rule = lists.put_out(w)
        if rule == VULGAR_RULE:
            dropped.setdefault(rule, set()).add(w)
        elif not rule:
            alone.add(w)
    found |= alone
    # The reviewed lists: today's words and the OpenCorpora nouns no second
    # source spells are taken; plurals of things usually named in the
    # plural are taken and kept beside their singular.
    modern, plural_names, confirmed = (lists.modern, lists.plural_names,
                                       lists.confirmed)
    nouns.check_reviewed(morph, {"modern_words.txt": modern,
                                 "plural_names.txt": plural_names,
                                 "confirmed_nouns.txt": confirmed}, lists)
    nouns.check_plural_names(morph, plural_names)
    unconfirmed = set(dropped.get(nouns.NO_SECOND_SOURCE, ()))
    left_out = set().union(*dropped.values())
    credit = familiarity.Credit(morph)
    fortune_counts = fortunes.read(sources.fortunes)
    general, special = mueller7.sense_counts(mueller_text)
    if unconfirmed_out:
        write_unconfirmed(unconfirmed_out, unconfirmed, set(confirmed), credit,
                          morph, fortune_counts, general)
    stale = ["%s (taken by the sources)" % w for w in modern if w in found]
    stale += ["%s (not an OpenCorpora noun left out for want of a second "
              "source)" % w for w in confirmed if w not in unconfirmed]
    if stale:
        raise GeneratorError("reviewed words to fix: " + ", ".join(stale))
    modern, plural_names, confirmed = map(set, (modern, plural_names, confirmed))
    reviewed = modern | plural_names | confirmed
    dropped = {rule: words - reviewed for rule, words in dropped.items()}
    stale_vulgar = sorted(lists.vulgar - dropped.get(VULGAR_RULE, set()))
    if stale_vulgar:
        raise GeneratorError("vulgar_words.txt lists words the list would "
                             "not hold anyway: " + " ".join(stale_vulgar))
    found |= reviewed | lists.notes
    # The computer may play every three-letter word, so only known ones
    # stay; before the plurals go, so that КЕДЫ stays when КЕД is out.
    unknown3 = {w for w in found if len(w) == 3 and w not in lists.known}
    if unknown3:
        dropped["three letters, not in the known words"] = unknown3
    found -= unknown3
    found, plurals = nouns.drop_plurals(morph, found, lists.plural_sense)
    dropped.update(plurals)
    lost = sorted(reviewed - found)
    if lost:
        raise GeneratorError("reviewed words that read as plurals of listed "
                             "singulars: " + " ".join(lost))
    strays = sorted(lists.known - found)
    if strays:
        raise GeneratorError("known_words.txt lists words that are not in the "
                             "list: " + " ".join(strays))
    evidence = familiarity.Evidence(
        fortunes=familiarity.credited(fortune_counts, credit, found),
        corpus=familiarity.corpus_forms(morph, found),
        mueller=familiarity.credited(general, credit, found),
        technical=familiarity.credited(special, credit, found),
        listed=listed)
    scores = familiarity.scores(found, evidence)
    for w in lists.start & found:
        scores[w] += 1000   # before every other known five-letter word
    words, zones = layout(sorted(found), scores, lists.known)
    marks = playable.mark(words, lists.known, reviewed, alone, evidence)
    played = set().union(*map(set, computer_zones(words).values()))
    playable.check(words, marks, played)
    taken = {"informal or slang in OpenCorpora, listed by WikDict": informal,
             "OpenCorpora and WikDict, not hunspell-ru":
                 {w for w in found - informal - alone - reviewed - lists.notes
                  if w not in spelled},
             "hunspell-ru alone (no reading in OpenCorpora)": alone & found,
             "reviewed today's words, listed by WikDict": modern & set(listed),
             "reviewed today's words, OpenCorpora nouns no second source "
             "spells": modern & unconfirmed,
             "reviewed today's words, left out by a tag or rule":
                 (modern - set(listed) - unconfirmed) & (left_out | spelled),
             "reviewed today's words no source lists":
                 modern - set(listed) - unconfirmed - left_out - spelled,
             "reviewed OpenCorpora nouns no second source spells": confirmed,
             "reviewed plurals of things usually named in the plural":
                 plural_names & found}
    return Result(words=words, lines=[w.upper() for w in words], zones=zones,
                  dropped=dropped, sources=taken, marks=marks, morph=morph)


def write_unconfirmed(path, words, confirmed, credit, morph, fortune_counts,
                      general):
    """The OpenCorpora nouns no second source spells, most familiar first,
    with the counts the ranking uses (forms in the corpus, credited counts
    in the fortunes and in mueller7), "+" marking those the reviewed list
    takes: what the review of that list reads."""
    evidence = familiarity.Evidence(
        fortunes=familiarity.credited(fortune_counts, credit, words),
        corpus=familiarity.corpus_forms(morph, words),
        mueller=familiarity.credited(general, credit, words),
        technical={}, listed={})
    scores = familiarity.scores(words, evidence)
    try:
        with open(path, "w", encoding="utf-8") as f:
            f.write("# word, familiarity, corpus forms, fortunes, mueller7; "
                    "+ taken by confirmed_nouns.txt\n")
            for w in by_frequency(words, scores):
                f.write("%s%s\t%.2f\t%d\t%.1f\t%.1f\n"
                        % ("+" if w in confirmed else "", w, scores[w],
                           evidence.corpus.get(w, 0),
                           evidence.fortunes.get(w, 0),
                           evidence.mueller.get(w, 0)))
    except OSError as e:
        raise GeneratorError("cannot write %s: %s" % (path, e.strerror)) from e


def missing_inputs(sources):
    """The input files that are not there."""
    paths = [sources.dic, sources.aff, sources.mueller, sources.fortunes]
    paths += [inputs.wikdict_file(sources.wikdict, lang)
              for lang in sorted(inputs.WIKDICT_SHA256)]
    return [p for p in paths if not os.path.exists(p)]
