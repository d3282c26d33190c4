"""The command line of tools/make_dictionary.py: the one place that turns a
failure into an exit."""

import argparse
import collections
import os
import sys

from . import az, inputs, notice, wordlists
from .build import Sources, build, missing_inputs
from .errors import GeneratorError
from .layout import encode
from .playable import sidecar
from .report import report
from .zones import read_list

ROOT = os.path.dirname(os.path.dirname(wordlists.FOLDER))
DEFAULT_OUTPUT = os.path.join(ROOT, "data", "VORTAD.TXT")
DEFAULT_NOTICE = os.path.join(ROOT, "data", "VORTAD.NOTICE.txt")
DEFAULT_CACHE = os.path.join(
    os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
    "vorta")


def parse(argv):
    ap = argparse.ArgumentParser(
        prog="make_dictionary.py",
        description="Builds the game's word list data/VORTAD.TXT and the "
                    "marks of the words the computer may play, "
                    "data/VORTAD.PLAY.")
    ap.add_argument("--dic", default=inputs.HUNSPELL_DIC)
    ap.add_argument("--aff", default=inputs.HUNSPELL_AFF)
    ap.add_argument("--mueller", default=inputs.MUELLER_DICT)
    ap.add_argument("--fortunes", default=inputs.FORTUNES_DIR)
    ap.add_argument("--wikdict", default=inputs.WIKDICT_DIR,
                    help="folder of the freedict-XXX-rus.dict.dz files")
    ap.add_argument("--known", default=None,
                    help="reviewed list of the short words players know")
    ap.add_argument("--modern", default=None,
                    help="reviewed list of today's everyday nouns")
    ap.add_argument("--plural-names", default=None,
                    help="reviewed list of things usually named in the plural")
    ap.add_argument("--confirmed", default=None,
                    help="reviewed list of OpenCorpora nouns no second "
                         "source spells")
    ap.add_argument("--unconfirmed", default=None, metavar="FILE",
                    help="write the OpenCorpora nouns left out for want of "
                         "a second source, with their counts, to FILE for "
                         "review")
    ap.add_argument("--az", default=None,
                    help="the az tarball (default: fetched into --cache)")
    ap.add_argument("--cache", default=DEFAULT_CACHE,
                    help="folder for fetched npm packages (default %(default)s)")
    ap.add_argument("--output", default=None,
                    help="word list to write (default data/VORTAD.TXT)")
    ap.add_argument("--play", default=None,
                    help="marks of the playable words to write (default: "
                         "the word list's name ending in .PLAY)")
    ap.add_argument("--notice", default=None,
                    help="notice to write (default data/VORTAD.NOTICE.txt "
                         "when --output is not given)")
    ap.add_argument("--previous", default=DEFAULT_OUTPUT,
                    help="list to compare with in the report "
                         "(default: the committed one)")
    ap.add_argument("--full", action="store_true",
                    help="list every word in the report")
    ap.add_argument("--quiet", action="store_true")
    return ap.parse_args(argv)


def write(path, data):
    try:
        with open(path, "wb") as f:
            f.write(data)
    except OSError as e:
        raise GeneratorError("cannot write %s: %s" % (path, e.strerror)) from e


def run(args, log):
    output = args.output or DEFAULT_OUTPUT
    play = args.play or os.path.splitext(output)[0] + ".PLAY"
    notice_path = args.notice if args.notice is not None else (
        DEFAULT_NOTICE if args.output is None else "")
    lists = wordlists.Lists.load(known=args.known, modern=args.modern,
                                 plural_names=args.plural_names,
                                 confirmed=args.confirmed)
    sources = Sources(None, args.dic, args.aff, args.mueller, args.fortunes,
                      args.wikdict)
    missing = missing_inputs(sources)
    if missing:
        raise GeneratorError("missing input %s; install the Debian packages "
                             "%s (scripts/install-deps.sh)"
                             % (", ".join(missing),
                                " ".join(inputs.DEBIAN_PACKAGES)))
    previous = []
    if not args.quiet and os.path.exists(args.previous):
        previous = read_list(args.previous)
    sources.morph = az.morphology(args.az or az.fetch(args.cache))
    result = build(sources, lists, args.unconfirmed)
    data = encode(result.lines)
    marks = sidecar(result.words, result.marks)
    write(output, data)
    write(play, marks)
    per_length = collections.Counter(len(w) for w in result.lines)
    log("%d words, %d bytes -> %s" % (len(result.lines), len(data), output))
    log("by length: " + ", ".join("%d: %d" % (n, per_length[n])
                                  for n in sorted(per_length)))
    log("%d playable words, %d bytes -> %s"
        % (len(result.marks.playable), len(marks), play))
    report(result, previous, log, args.full)
    if notice_path:
        text = notice.text("It holds %d words." % len(result.lines),
                           "It holds %d words." % len(result.marks.playable))
        write(notice_path, text.encode("utf-8"))
        log("notice -> %s" % notice_path)


def main(argv=None):
    args = parse(argv)

    def log(msg):
        if not args.quiet:
            print(msg, file=sys.stderr)

    try:
        run(args, log)
    except GeneratorError as e:
        sys.exit("make_dictionary: %s" % e)
