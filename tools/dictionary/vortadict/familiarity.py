"""How familiar a noun is, from how often its forms occur in the fortunes
(everyday text), in OpenCorpora's annotated corpus (news, fiction,
encyclopedia) and in mueller7's Russian text.  A form that several words
share (a preposition, a pronoun, a verb form) counts to each in
proportion to how often the corpus reads it as that word."""

import collections
import math

from .wordlists import norm


class Credit:
    """Shares a form's count among the words it may be a form of."""

    def __init__(self, morph):
        self.morph = morph
        self.probs = collections.defaultdict(dict)   # form -> tag -> P(t|w)
        for key, index in morph.probs.keys():
            word, _, tag = key.decode("cp1251").partition(":")
            self.probs[word][tag] = morph.probs.value(index)

    def shares(self, form):
        """{(lemma Ё as Е, part of speech): share} for a form (Ё as Е
        allowed for any Е)."""
        by_key = collections.defaultdict(set)   # key -> tags
        spellings = set()
        for spelled, para, idx in self.morph.parses_yo(form):
            tag = self.morph.tag(para, idx)
            lemma = norm(self.morph.lemma(spelled, para, idx))
            by_key[(lemma, tag.split(",")[0].split(" ")[0])].add(tag)
            spellings.add(spelled)
        if not by_key:
            return {}
        # Sorted everywhere: float sums must not depend on set order.
        weights = {}
        known = collections.Counter()
        for s in sorted(spellings):
            for tag, p in sorted(self.probs.get(s, {}).items()):
                known[tag] += p
        if known:
            users = collections.Counter(t for tags in by_key.values() for t in tags)
            for k, tags in by_key.items():
                weights[k] = sum(known[t] / users[t] for t in sorted(tags))
        total = sum(weights.values())
        if not total:
            return {k: 1 / len(by_key) for k in by_key}
        return {k: v / total for k, v in weights.items()}


def credited(counts, credit, nouns):
    """{noun: its share of the counts of the forms}."""
    out = collections.Counter()
    for form in sorted(counts):
        for (lemma, pos), share in credit.shares(form).items():
            if pos == "NOUN" and lemma in nouns:
                out[lemma] += counts[form] * share
    return out


def corpus_forms(morph, nouns):
    """In how many distinct forms each noun occurs in OpenCorpora's corpus."""
    seen = collections.defaultdict(set)
    for key, _ in morph.probs.keys():
        form, _, tag = key.decode("cp1251").partition(":")
        if not tag.startswith("NOUN"):
            continue
        for para, idx in morph.parses(form):
            if morph.tag(para, idx) == tag:
                lemma = norm(morph.lemma(form, para, idx))
                if lemma in nouns:
                    seen[lemma].add(norm(form))
    return {w: len(f) for w, f in seen.items()}


class Evidence:
    """What the texts say of each noun: credited counts in the fortunes and
    in mueller7's general and specialist senses, forms in the corpus, and
    in how many WikDict dictionaries it is the translation of a noun."""

    def __init__(self, fortunes, corpus, mueller, technical, listed):
        self.fortunes = fortunes
        self.corpus = corpus
        self.mueller = mueller
        self.technical = technical
        self.listed = listed

    def score(self, w):
        """The order of the start words: higher is more familiar.  The
        fortunes weigh most, then the corpus; mueller7 adds a little for
        general senses and takes some away for specialist ones, since its
        Russian text translates English terms."""
        s = (2.0 * math.log2(1 + self.fortunes.get(w, 0))
             + 1.0 * self.corpus.get(w, 0)
             + 0.5 * math.log2(1 + self.mueller.get(w, 0))
             - 0.5 * math.log2(1 + self.technical.get(w, 0)))
        return round(s, 6)

    def points(self, w):
        """How surely a reader knows the word, for the marks of the words
        the computer may play: one point for each WikDict dictionary that
        gives it, log2(1 + count) for the fortunes, one a corpus form up to
        three, and 1.5 log2(1 + count) for mueller7's general senses.  The
        weights are those that tell the reviewed known words of four and
        five letters from the others best."""
        s = (len(self.listed.get(w, ()))
             + math.log2(1 + self.fortunes.get(w, 0))
             + min(self.corpus.get(w, 0), 3)
             + 1.5 * math.log2(1 + self.mueller.get(w, 0)))
        return round(s, 6)


def scores(nouns, evidence):
    return {w: evidence.score(w) for w in nouns}
