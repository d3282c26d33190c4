#!/usr/bin/env python3
"""Draws the review samples of a word list's zones, with a fixed seed so
they can be drawn again, and tallies a reviewer's marks.

  sample_zones.py LIST                 print the samples, one zone a line
  sample_zones.py LIST --marks FILE    rates per zone; FILE holds lines
                                       "WORD wrong" or "WORD obscure",
                                       every other sampled word is good
                                       (tests/data/zone_marks.txt)
"""

import argparse
import random

SEED = 13


def zones(lines):
    n2 = 0
    while n2 < len(lines) and len(lines[n2]) == 2:
        n2 += 1
    rng = random.Random(SEED)
    return {
        "two-letter (all)": lines[:n2],
        "four-letter (200)": sorted(rng.sample(lines[n2:999], 200)),
        "start words (200)": sorted(rng.sample(lines[999:1999], 200)),
        "lines 2000..2241 (200)": sorted(rng.sample(lines[1999:2241], 200)),
        "three-letter (all)": [w for w in lines if len(w) == 3],
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("list")
    ap.add_argument("--marks")
    args = ap.parse_args()
    with open(args.list, "rb") as f:
        lines = f.read().decode("cp1251").split("\r\n")[:-1]
    samples = zones(lines)
    if not args.marks:
        for name, words in samples.items():
            print("%s: %s" % (name, " ".join(words)))
        return
    marks = {}
    with open(args.marks, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and not line.startswith("#"):
                marks[parts[0].upper()] = parts[1]
    for name, words in samples.items():
        n = len(words)
        wrong = [w for w in words if marks.get(w) == "wrong"]
        obscure = [w for w in words if marks.get(w) == "obscure"]
        print("%-24s %4d  wrong %5.1f%%  obscure %5.1f%%  good %5.1f%%"
              % (name, n, 100 * len(wrong) / n, 100 * len(obscure) / n,
                 100 * (n - len(wrong) - len(obscure)) / n))
        print("    wrong: %s" % " ".join(wrong))
        print("    obscure: %s" % " ".join(obscure))


if __name__ == "__main__":
    main()
