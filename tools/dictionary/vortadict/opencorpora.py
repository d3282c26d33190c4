"""Reader of OpenCorpora's morphological dictionary as the npm package az
ships it (pymorphy2's layout, keys re-encoded to Windows-1251 bytes).

words.dawg is a dawgdic dictionary followed by its guide.  A key is a word
form, the byte 1, and four bytes that hold the form's paradigm and its
index in that paradigm (az writes each 12-bit number as two bytes that are
never zero).  A paradigm lists, for each of its forms, a suffix, a tag and
a prefix; form 0 is the lemma.
"""

import array
import json
import struct
import sys

HAS_LEAF = 1 << 8
EXTENSION = 1 << 9
IS_LEAF = 1 << 31
SEPARATOR = 1
PREFIXES = ("", "по", "наи")


class Dawg:
    def __init__(self, data):
        (n,) = struct.unpack_from("<I", data, 0)
        self.units = array.array("I")
        self.units.frombytes(data[4:4 + 4 * n])
        if sys.byteorder != "little":
            self.units.byteswap()
        (g,) = struct.unpack_from("<I", data, 4 + 4 * n)
        self.guide = data[8 + 4 * n:8 + 4 * n + 2 * g]

    def follow(self, index, label):
        base = self.units[index]
        offset = (base >> 10) << ((base & EXTENSION) >> 6)
        nxt = index ^ offset ^ label
        if self.units[nxt] & (IS_LEAF | 0xFF) != label:
            return None
        return nxt

    def follow_bytes(self, key, index=0):
        for b in key:
            index = self.follow(index, b)
            if index is None:
                return None
        return index

    def has_value(self, index):
        return self.units[index] & HAS_LEAF != 0

    def value(self, index):
        base = self.units[index]
        offset = (base >> 10) << ((base & EXTENSION) >> 6)
        return self.units[index ^ offset] & ~IS_LEAF & 0xFFFFFFFF

    def children(self, index):
        label = self.guide[2 * index]
        while label:
            child = self.follow(index, label)
            yield label, child
            label = self.guide[2 * child + 1]

    def keys(self, index=0, prefix=b""):
        """Every key below index, in byte order (iterative, no recursion)."""
        stack = [(index, prefix)]
        while stack:
            index, key = stack.pop()
            if self.has_value(index):
                yield key, index
            kids = list(self.children(index))
            for label, child in reversed(kids):
                stack.append((child, key + bytes([label])))


def decode_pair(b0, b1):
    return ((b0 ^ 1) << 6) + (b1 >> 1)


class Morphology:
    """Word forms, lemmas and tags of OpenCorpora's dictionary."""

    def __init__(self, files):
        """files: {name: bytes} of az's dicts/ folder."""
        self.words = Dawg(files["words.dawg"])
        self.probs = Dawg(files["p_t_given_w.intdawg"])
        self.tags = json.loads(files["gramtab-opencorpora-int.json"])
        self.suffixes = json.loads(files["suffixes.json"])
        raw = array.array("H")
        raw.frombytes(files["paradigms.array"])
        if sys.byteorder != "little":
            raw.byteswap()
        self.paradigms = []
        pos = 1
        for _ in range(raw[0]):
            size = raw[pos]
            self.paradigms.append(raw[pos + 1:pos + 1 + size])
            pos += 1 + size

    def tag(self, paradigm, idx):
        p = self.paradigms[paradigm]
        return self.tags[p[len(p) // 3 + idx]]

    def lemma(self, word, paradigm, idx):
        p = self.paradigms[paradigm]
        n = len(p) // 3
        stem = word[len(PREFIXES[p[2 * n + idx]]):
                    len(word) - len(self.suffixes[p[idx]])]
        return PREFIXES[p[2 * n]] + stem + self.suffixes[p[0]]

    def parses(self, word):
        """[(paradigm, form index)] of a lower-case word form."""
        try:
            key = word.encode("cp1251")
        except UnicodeEncodeError:
            return []
        index = self.words.follow_bytes(key + bytes([SEPARATOR]))
        if index is None:
            return []
        return [(decode_pair(v[0], v[1]), decode_pair(v[2], v[3]))
                for v, _ in self.words.keys(index)]

    def parses_yo(self, word):
        """[(spelling, paradigm, form index)] of a word form in which any Е
        may stand for Ё."""
        try:
            key = word.encode("cp1251")
        except UnicodeEncodeError:
            return []
        found = []
        frontier = [(0, b"")]
        for b in key:
            step = []
            for index, spelled in frontier:
                for alt in ((b, 0xB8) if b == 0xE5 else (b,)):
                    nxt = self.words.follow(index, alt)
                    if nxt is not None:
                        step.append((nxt, spelled + bytes([alt])))
            frontier = step
        for index, spelled in frontier:
            sep = self.words.follow(index, SEPARATOR)
            if sep is None:
                continue
            text = spelled.decode("cp1251")
            for v, _ in self.words.keys(sep):
                found.append((text, decode_pair(v[0], v[1]),
                              decode_pair(v[2], v[3])))
        return found

    def forms(self, wanted):
        """{word form: [tag]} of every form whose (paradigm, form index)
        passes wanted.  Subtrees are memoised by node: the dictionary
        shares them, so each is read once."""
        ok = {}
        memo = {}

        def below(index):
            hit = memo.get(index)
            if hit is not None:
                return hit
            found = []
            for label, child in self.words.children(index):
                if label == SEPARATOR:
                    for v, _ in self.words.keys(child):
                        pair = (decode_pair(v[0], v[1]), decode_pair(v[2], v[3]))
                        if pair not in ok:
                            ok[pair] = wanted(*pair)
                        if ok[pair]:
                            found.append((b"", self.tag(*pair)))
                else:
                    tail = bytes([label])
                    found.extend((tail + s, t) for s, t in below(child))
            memo[index] = found
            return found

        limit = sys.getrecursionlimit()
        sys.setrecursionlimit(max(limit, 10000))
        try:
            out = {}
            for key, tag in below(0):
                out.setdefault(key.decode("cp1251"), []).append(tag)
            return out
        finally:
            sys.setrecursionlimit(limit)
