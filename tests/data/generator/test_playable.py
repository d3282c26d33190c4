import pytest

from vortadict import playable
from vortadict.errors import GeneratorError
from vortadict.familiarity import Evidence


def evidence(**points):
    """Evidence that gives each word the points asked, through WikDict."""
    return Evidence(fortunes={}, corpus={}, mueller={}, technical={},
                    listed={w: set(range(n)) for w, n in points.items()})


def test_points_add_up_the_sources():
    e = Evidence(fortunes={"кот": 3}, corpus={"кот": 5}, mueller={"кот": 1},
                 technical={"кот": 7}, listed={"кот": {"deu", "fra"}})
    assert e.points("кот") == pytest.approx(2 + 2 + 3 + 1.5)
    assert e.points("пес") == 0
    assert e.score("кот") == pytest.approx(2 * 2 + 5 + 0.5 - 0.5 * 3)


def test_which_words_the_computer_may_play():
    words = ["кот", "юфть", "телефон", "аррорут", "лайфхак", "авиапарк"]
    marks = playable.mark(
        words, known={"кот"}, everyday={"лайфхак"}, hunspell_only={"авиапарк"},
        evidence=evidence(кот=12, юфть=20, телефон=6, аррорут=5, авиапарк=9))
    # Up to five letters the reviewed known words decide; longer ones need
    # a reviewed everyday list or the points, and hunspell-ru alone is not
    # enough.
    assert marks.playable == {"кот", "телефон", "лайфхак"}
    assert marks.beginner == {"кот"}


def test_the_beginner_plays_short_words_with_many_points():
    marks = playable.mark(["дом", "мама", "нюх", "телефон"],
                          known={"дом", "мама", "нюх"}, everyday=set(),
                          hunspell_only=set(),
                          evidence=evidence(дом=12, мама=30, нюх=11, телефон=40))
    assert marks.beginner == {"дом", "мама"}


def test_the_sidecar_lists_marked_words_in_the_lists_order():
    marks = playable.Marks(playable={"кот", "телефон"}, beginner={"кот"})
    data = playable.sidecar(["телефон", "юфть", "кот"], marks)
    assert data == "ТЕЛЕФОН\r\nКОТ *\r\n".encode("cp1251")


def test_every_word_the_computer_plays_is_marked_and_none_else():
    marks = playable.Marks(playable={"кот"}, beginner=set())
    playable.check(["кот", "пес"], marks, computer_words=["кот"])
    with pytest.raises(GeneratorError, match="left unmarked: пес"):
        playable.check(["кот", "пес"], marks, computer_words=["кот", "пес"])
    with pytest.raises(GeneratorError, match="not in the list: кот"):
        playable.check(["пес"], marks, computer_words=[])
