"""The generator's package, tools/dictionary/vortadict, on the path, and a
small stand-in for OpenCorpora's dictionary."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "tools", "dictionary"))

import pytest  # noqa: E402

from vortadict.wordlists import Lists, norm  # noqa: E402


class FakeMorph:
    """Paradigms given as [(form, tag)], form 0 the lemma, with the reader
    calls the rules make."""

    def __init__(self, paradigms):
        self.paradigms = paradigms

    def tag(self, p, i):
        return self.paradigms[p][i][1]

    def lemma(self, word, p, i):
        return self.paradigms[p][0][0]

    def parses(self, word):
        return [(p, i) for p, forms in enumerate(self.paradigms)
                for i, (form, _) in enumerate(forms) if form == word]

    def parses_yo(self, word):
        return [(form, p, i) for p, forms in enumerate(self.paradigms)
                for i, (form, _) in enumerate(forms) if norm(form) == word]

    def forms(self, wanted):
        out = {}
        for p, forms in enumerate(self.paradigms):
            for i, (form, tag) in enumerate(forms):
                if wanted(p, i):
                    out.setdefault(form, []).append(tag)
        return out


@pytest.fixture
def lists():
    return Lists(known=frozenset("кот дом мама".split()))
