"""The marks of the words the computer may play, written beside the list as
VORTAD.PLAY: the playable words one a line, in the list's order, Windows-
1251, CR LF; a word the beginner may play too is followed by a blank and
"*".  A word that is not in the file is one only the player plays.

Playable, the words people know:
  * of two to five letters, the reviewed known words (known_words.txt):
    exactly the words the classic computer's scans reach;
  * of six letters or more, the words of the reviewed everyday lists
    (modern_words.txt, confirmed_nouns.txt, plural_names.txt) and the
    others with at least PLAYABLE_POINTS points of evidence
    (familiarity.Evidence.points), except the words only hunspell-ru
    knows, which are rare by nature.
The beginner's words: playable words of two to five letters with at least
BEGINNER_POINTS points, the very common short words.
"""

from .errors import GeneratorError

PLAYABLE_POINTS = 6
BEGINNER_POINTS = 12
SHORT = 5
BEGINNER_MARK = " *"


class Marks:
    def __init__(self, playable, beginner):
        self.playable = playable
        self.beginner = beginner


def mark(words, known, everyday, hunspell_only, evidence):
    """Marks of the list's words: known, the reviewed short words;
    everyday, the words of the reviewed everyday lists; hunspell_only, the
    words no source but hunspell-ru knows."""
    playable, beginner = set(), set()
    for w in words:
        if len(w) <= SHORT:
            ok = w in known
        else:
            ok = w not in hunspell_only and (
                w in everyday or evidence.points(w) >= PLAYABLE_POINTS)
        if ok:
            playable.add(w)
            if len(w) <= SHORT and evidence.points(w) >= BEGINNER_POINTS:
                beginner.add(w)
    return Marks(playable, beginner)


def check(words, marks, computer_words):
    """Every word the classic computer can play (computer_words: the
    words of its zones) is marked, and only words of the list are."""
    missing = sorted(set(computer_words) - marks.playable)
    if missing:
        raise GeneratorError("words the computer plays left unmarked: %s"
                             % " ".join(missing[:20]))
    strays = sorted(marks.playable - set(words))
    if strays:
        raise GeneratorError("marked words not in the list: %s"
                             % " ".join(strays[:20]))


def sidecar(words, marks):
    """The bytes of VORTAD.PLAY for the list's words in file order."""
    out = []
    for w in words:
        if w in marks.playable:
            out.append(w.upper() + (BEGINNER_MARK if w in marks.beginner
                                    else "") + "\r\n")
    return "".join(out).encode("cp1251")
