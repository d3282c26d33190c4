#!/usr/bin/env python3
"""Samples of the zones the computer plays from, for a blind reading.

  sample_zones.py samples LIST [--seed N]
      the samples of one list, one zone a line
  sample_zones.py blind BEFORE AFTER [--seed N]
      the samples of both lists as one alphabetical list, one word a line,
      without saying which list or zone a word comes from: what the
      reader marks
  sample_zones.py tally MARKS LIST... [--seed N]
      wrong / obscure / good per zone for each list, from the reader's
      marks: lines "WORD wrong" or "WORD obscure" (or "WORD good"); every
      sampled word without a mark counts as good
  sample_zones.py marks-blind LIST PLAY [--seed N]
      MARKED marked and as many unmarked words of six to ten letters of the
      list, by the marks of the words the computer may play (PLAY), as one
      alphabetical list without the marks: what the reader marks
  sample_zones.py marks-tally MARKS LIST PLAY [--seed N]
      of the marked sample, the share the reader calls wrong or obscure;
      of the unmarked, the share the reader calls good (everyday)
  sample_zones.py coverage WORDS LIST...
      how many of a reader's own words (UTF-8, any spacing) each list
      accepts, and which it does not; a plural counts apart when the list
      holds its singular instead

LIST is a word list as the game reads it (Windows-1251, CR LF); the list on
main is `git show main:data/VORTAD.TXT > before.txt`.  The same list and
seed always give the same samples.
"""

import argparse
import random
import sys

from vortadict import hunspell
from vortadict.zones import computer_zones, read_list

SEED = 13
SAMPLE = 200
# How much of each zone the reader sees: all of it, or SAMPLE words.
SAMPLED = {
    "two-letter": None,
    "three-letter": None,
    "four-letter": SAMPLE,
    "start words": SAMPLE,
    "five-letter after the start words": None,
    "five-letter before the start words": None,
}
MARKS = ("wrong", "obscure", "good")
# The blind reading of the marks: words the computer may play beyond the
# zones, up to the longest word it plays.
MARKED = 300
MARKED_LENGTHS = range(6, 11)


def samples(lines, seed):
    """{zone: sorted sample}.  Each zone draws from its own generator, so a
    zone's sample does not depend on the sizes of the others."""
    out = {}
    for name, words in computer_zones(lines).items():
        n = SAMPLED[name]
        if n is not None and len(words) > n:
            words = random.Random("%d:%s" % (seed, name)).sample(words, n)
        out[name] = sorted(words)
    return out


def read_marks(path):
    """{WORD: mark}; a line that is not "WORD mark" is an error."""
    marks = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) != 2 or parts[1] not in MARKS:
                sys.exit("%s:%d: expected WORD wrong|obscure|good, got %r"
                         % (path, number, line.rstrip("\n")))
            marks[parts[0].upper().replace("Ё", "Е")] = parts[1]
    return marks


def tally(marks, lists, seed):
    seen = set()
    for path in lists:
        print(path)
        for name, words in samples(read_list(path), seed).items():
            seen.update(words)
            n = len(words)
            wrong = [w for w in words if marks.get(w) == "wrong"]
            obscure = [w for w in words if marks.get(w) == "obscure"]
            if not n:
                print("  %-36s    0" % name)
                continue
            print("  %-36s %4d  wrong %3d %5.1f%%  obscure %3d %5.1f%%  "
                  "good %5.1f%%"
                  % (name, n, len(wrong), 100 * len(wrong) / n,
                     len(obscure), 100 * len(obscure) / n,
                     100 * (n - len(wrong) - len(obscure)) / n))
            if wrong:
                print("      wrong: " + " ".join(wrong))
            if obscure:
                print("      obscure: " + " ".join(obscure))
    stray = sorted(set(marks) - seen)
    if stray:
        print("marked but in no sample (misspelt?): " + " ".join(stray))


def read_play(path):
    """The words a marks file (VORTAD.PLAY) marks playable."""
    with open(path, "rb") as f:
        return {line.split(" ")[0]
                for line in f.read().decode("cp1251").split("\r\n") if line}


def marks_samples(lines, playable, seed):
    """(marked sample, unmarked sample) of the words of six to ten letters."""
    words = [w for w in lines if len(w) in MARKED_LENGTHS]
    marked = [w for w in words if w in playable]
    unmarked = [w for w in words if w not in playable]
    rng = random.Random("%d:marks" % seed)
    return (sorted(rng.sample(marked, min(MARKED, len(marked)))),
            sorted(rng.sample(unmarked, min(MARKED, len(unmarked)))))


def marks_tally(marks, lines, playable, seed):
    marked, unmarked = marks_samples(lines, playable, seed)
    for name, words, bad in (("marked", marked, ("wrong", "obscure")),
                             ("unmarked", unmarked, ("good",))):
        hit = [w for w in words if marks.get(w, "good") in bad]
        print("%-9s %4d  %s %3d %5.1f%%: %s"
              % (name, len(words), "/".join(bad), len(hit),
                 100 * len(hit) / len(words) if words else 0, " ".join(hit)))


def singular_in(word, known):
    """The listed singular of a plural the list leaves out (НАУШНИКИ:
    НАУШНИК), or None."""
    for cand in sorted(hunspell.singular_candidates(word.lower())):
        if cand.upper() in known:
            return cand.upper()
    return None


def coverage(words_path, lists):
    """Exact look-ups, and those a plural misses while its singular is in:
    the list keeps one form of a thing named in the plural."""
    with open(words_path, encoding="utf-8") as f:
        words = [w.upper().replace("Ё", "Е") for w in f.read().split()
                 if not w.startswith("#")]
    words = list(dict.fromkeys(words))
    n = len(words)
    for path in lists:
        known = set(read_list(path))
        missing = [w for w in words if w not in known]
        singular = {w: singular_in(w, known) for w in missing}
        singular = {w: s for w, s in singular.items() if s}
        print("%s: %d of %d accepted (%.1f%%); with the singular of a plural, "
              "%d (%.1f%%)" % (
                  path, n - len(missing), n,
                  100 * (n - len(missing)) / n if n else 0,
                  n - len(missing) + len(singular),
                  100 * (n - len(missing) + len(singular)) / n if n else 0))
        if singular:
            print("    in the singular: " + " ".join(
                "%s (%s)" % (w, s) for w, s in singular.items()))
        rest = [w for w in missing if w not in singular]
        if rest:
            print("    not accepted: " + " ".join(rest))


def main(argv=None):
    ap = argparse.ArgumentParser(
        description=__doc__.splitlines()[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n".join(__doc__.splitlines()[2:]))
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("samples")
    p.add_argument("list")
    p.add_argument("--seed", type=int, default=SEED)
    p = sub.add_parser("blind")
    p.add_argument("before")
    p.add_argument("after")
    p.add_argument("--seed", type=int, default=SEED)
    p = sub.add_parser("tally")
    p.add_argument("marks")
    p.add_argument("lists", nargs="+")
    p.add_argument("--seed", type=int, default=SEED)
    p = sub.add_parser("marks-blind")
    p.add_argument("list")
    p.add_argument("play")
    p.add_argument("--seed", type=int, default=SEED)
    p = sub.add_parser("marks-tally")
    p.add_argument("marks")
    p.add_argument("list")
    p.add_argument("play")
    p.add_argument("--seed", type=int, default=SEED)
    p = sub.add_parser("coverage")
    p.add_argument("words")
    p.add_argument("lists", nargs="+")
    args = ap.parse_args(argv)

    if args.command == "samples":
        for name, words in samples(read_list(args.list), args.seed).items():
            print("%s (%d): %s" % (name, len(words), " ".join(words)))
    elif args.command == "blind":
        words = set()
        for path in (args.before, args.after):
            for zone in samples(read_list(path), args.seed).values():
                words.update(zone)
        for w in sorted(words):
            print(w)
    elif args.command == "tally":
        tally(read_marks(args.marks), args.lists, args.seed)
    elif args.command == "marks-blind":
        marked, unmarked = marks_samples(read_list(args.list),
                                         read_play(args.play), args.seed)
        for w in sorted(marked + unmarked):
            print(w)
    elif args.command == "marks-tally":
        marks_tally(read_marks(args.marks), read_list(args.list),
                    read_play(args.play), args.seed)
    else:
        coverage(args.words, args.lists)


if __name__ == "__main__":
    main()
