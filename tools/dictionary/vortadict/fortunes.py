"""fortunes-ru: the Russian fortunes (jokes, sayings, stories), the most
everyday text the generator has, read for how often words occur."""

import collections
import re

from . import inputs

WORD = re.compile("[а-яё]+")


def counts(files):
    """Word counts, in small letters, over {name: bytes} of text files."""
    found = collections.Counter()
    for name in sorted(files):
        text = files[name].decode("utf-8", errors="replace")
        found.update(WORD.findall(text.lower()))
    return found


def read(folder, sha256=inputs.FORTUNES_SHA256):
    """counts() of the pinned fortunes in folder."""
    return counts(inputs.fortunes_files(folder, sha256))
