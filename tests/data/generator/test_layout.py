import itertools

import pytest

from vortadict.errors import GeneratorError
from vortadict.layout import encode, layout
from vortadict.zones import computer_zones

LETTERS = "абвгдежзиклмнопрстуфхцчшщэюя"


def words(length, count, start=0):
    combos = itertools.islice(itertools.product(LETTERS, repeat=length),
                              start, start + count)
    return ["".join(c) for c in combos]


def fixture(five_known=1100, six=1200):
    two, four, three = words(2, 3), words(4, 5), words(3, 4)
    five = words(5, five_known + 10)
    known = set(two[:2] + four[:4] + five[:five_known] + three)
    scores = {w: -i for i, w in enumerate(five)}   # earlier ranks higher
    scores.update({w: 0 for w in two + four + three + words(6, six)})
    return two + four + three + five + words(6, six), scores, known, five


def test_the_zones_the_readers_expect():
    all_words, scores, known, five = fixture()
    lines, zones = layout(sorted(all_words), scores, known)
    assert sorted(lines) == sorted(all_words)
    assert lines[:2] == sorted(words(2, 2))
    assert lines[2:6] == sorted(words(4, 4))
    # The 1000 best-ranked known five-letter words on lines 1000..1999,
    # the next ones up to line 2241, the rest of those lines longer words.
    assert lines[999:1999] == sorted(five[:1000])
    assert lines[1999:2099] == sorted(five[1000:1100])
    assert all(len(w) == 6 for w in lines[6:999] + lines[2099:2241])
    assert lines[2241:2245] == sorted(words(3, 4))
    played = set().union(*map(set, computer_zones(lines).values()))
    assert played == known
    assert zones["five-letter start words (1000..1999)"] == 1000


@pytest.mark.parametrize("five_known, six, fault", [
    (999, 1200, "too few known five-letter nouns"),
    (1100, 1000, "too few words of six letters or more"),
])
def test_a_list_that_cannot_fill_the_zones_is_an_error(five_known, six, fault):
    all_words, scores, known, _ = fixture(five_known, six)
    with pytest.raises(GeneratorError, match=fault):
        layout(sorted(all_words), scores, known)


def test_the_bytes_are_capitals_in_windows_1251_with_cr_lf():
    assert encode(["КОТ", "ЕЖ"]) == b"\xca\xce\xd2\r\n\xc5\xc6\r\n"
    for bad in (["КОТ", "кот"], ["ЁЖ"], ["KOT"], [""]):
        with pytest.raises(GeneratorError, match="outside"):
            encode(bad)
