"""The review report: words per zone, words taken by each source and left
out by each rule, the marks, and what changed against the committed list,
so that a change of the rules can be judged by reading it."""

import collections

from .nouns import why_not_a_lemma
from .zones import computer_zones


def report(result, previous, log, full):
    limit = None if full else 30

    def show(words):
        words = sorted(words)
        shown = words if limit is None else words[:limit]
        more = "" if len(shown) == len(words) else " ... (+%d)" % (
            len(words) - len(shown))
        return " ".join(shown) + more

    lines = result.lines
    for name, n in result.zones.items():
        log("zone %s: %d words" % (name, n))
    for name, words in result.sources.items():
        log("taken, %s: %d: %s" % (name, len(words),
                                    show(w.upper() for w in words)))
    zones_now = computer_zones(lines)
    played = set().union(*map(set, zones_now.values()))
    for n in (2, 4, 5):
        left = [w for w in lines if len(w) == n and w not in played]
        log("left to the player, %d letters: %d: %s" % (n, len(left),
                                                          show(left)))
    for rule in sorted(result.dropped):
        words = result.dropped[rule]
        log("dropped, %s: %d: %s" % (rule, len(words),
                                     show(w.upper() for w in words)))
    marks = result.marks
    by_length = collections.Counter(len(w) for w in marks.playable)
    log("playable by the computer: %d: %s" % (
        len(marks.playable), ", ".join("%d: %d" % (n, by_length[n])
                                       for n in sorted(by_length))))
    log("played by the beginner too: %d: %s"
        % (len(marks.beginner), show(w.upper() for w in marks.beginner)))
    if not previous:
        return
    old, new = computer_zones(previous), computer_zones(lines)
    gone = set(previous) - set(lines)
    log("compared with the previous list: %d words in, %d out"
        % (len(set(lines) - set(previous)), len(gone)))
    why = {}
    for rule, words in result.dropped.items():
        for w in words:
            why.setdefault(w.upper(), rule)
    out = collections.defaultdict(list)
    for w in sorted(gone):
        out[why.get(w) or why_not_a_lemma(result.morph, w)].append(w)
    for rule in sorted(out):
        log("out, %s: %d: %s" % (rule, len(out[rule]), show(out[rule])))
    for name in new:
        was, now = set(old[name]), set(new[name])
        log("zone %s: %d words, was %d" % (name, len(now), len(was)))
        log("%s: entered %d: %s" % (name, len(now - was), show(now - was)))
        log("%s: left %d: %s" % (name, len(was - now), show(was - now)))
