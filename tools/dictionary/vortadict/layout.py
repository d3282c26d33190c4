"""The order of the file: the zones the game's readers expect, and the
bytes written."""

import collections

from .errors import GeneratorError
from .zones import FIVE_LETTER_LAST, START_FIRST, START_LAST, TWO_LETTER_LAST


def by_frequency(words, scores):
    return sorted(words, key=lambda w: (-scores[w], w))


def layout(words, scores, known):
    """(lines, {zone: words}): the words ordered into the zones of the file.
    The computer may play the known words of two, four and five letters, so
    they stand within their scans' limits and all others of those lengths
    after line 2241; lines a zone does not need hold words of six letters
    or more, which no limited scan takes, so that the start words stay on
    1000..1999."""
    by_len = collections.defaultdict(list)
    for w in words:
        by_len[len(w)].append(w)
    zone2 = sorted(w for w in by_len[2] if w in known)
    zone4 = sorted(w for w in by_len[4] if w in known)
    five = by_frequency([w for w in by_len[5] if w in known], scores)
    before_start = START_FIRST - 1
    room = before_start - len(zone2) - len(zone4)
    if len(zone2) > TWO_LETTER_LAST or room < 0:
        raise GeneratorError("too many known two- and four-letter words")
    n_start = START_LAST - START_FIRST + 1
    if len(five) < n_start:
        raise GeneratorError("too few known five-letter nouns")
    start = sorted(five[:n_start])
    tail_room = FIVE_LETTER_LAST - START_LAST
    tail5 = sorted(five[n_start:n_start + tail_room])
    early5 = sorted(five[n_start + tail_room:])
    if len(early5) > room:
        raise GeneratorError("too many known five-letter words")
    three = sorted(by_len[3])
    placed = set(zone2) | set(zone4) | set(five) | set(three)
    rest = sorted((w for w in words if w not in placed),
                  key=lambda w: (len(w), w))
    fill_before = room - len(early5)
    fill_after = tail_room - len(tail5)
    filler = [w for w in rest if len(w) >= 6][:fill_before + fill_after]
    if len(filler) < fill_before + fill_after:
        raise GeneratorError("too few words of six letters or more to fill "
                             "the lines before line %d" % FIVE_LETTER_LAST)
    used = set(filler)
    rest = [w for w in rest if w not in used]
    lines = (zone2 + zone4 + early5 + filler[:fill_before] + start + tail5
             + filler[fill_before:] + three + rest)
    n4_end = len(zone2) + len(zone4)
    zones = {
        "two-letter (1..%d)" % len(zone2): len(zone2),
        "four-letter (%d..%d)" % (len(zone2) + 1, n4_end): len(zone4),
        "known five-letter before the start words": len(early5),
        "filler of longer words before the start words": fill_before,
        "five-letter start words (1000..1999)": len(start),
        "known five-letter (2000..%d)" % (START_LAST + len(tail5)): len(tail5),
        "filler of longer words after the known five-letter": fill_after,
        "three-letter (2242..%d)" % (FIVE_LETTER_LAST + len(three)):
            len(three),
        "remainder (%d..%d)" % (FIVE_LETTER_LAST + len(three) + 1,
                                len(lines)): len(rest),
    }
    return lines, zones


def encode(lines):
    """The file's bytes: Windows-1251, CR LF, every word of capitals А..Я."""
    bad = [w for w in lines
           if not w or any(not (0xC0 <= b <= 0xDF)
                           for b in w.encode("cp1251", errors="replace"))]
    if bad:
        raise GeneratorError("words with a letter outside А..Я: %s"
                             % " ".join(bad[:10]))
    return "".join(w + "\r\n" for w in lines).encode("cp1251")
