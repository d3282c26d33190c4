"""The readers of mueller7 and WikDict, on a few lines of fake articles."""

from vortadict import mueller7, wikdict

MUELLER = """cat
  [kæt] _n. 1) кошка; кот 2) _мор. кат
kitten
  _n. котенок
run
  _v. бежать
"""


def test_mueller7_counts_general_and_specialist_senses_apart():
    general, special = mueller7.sense_counts(MUELLER)
    assert general == {"кошка": 1, "кот": 1, "котенок": 1, "бежать": 1}
    assert special == {"кат": 1}


def test_mueller7_single_translations_by_part_of_speech():
    found = mueller7.translations(MUELLER)
    assert found["кот"] == {"n": 1}
    assert found["котенок"] == {"n": 1}
    assert found["бежать"] == {"v": 1}


WIKDICT = """Selfie /ˈsɛlfi/ <n, neut>
селфи́, автопортре́т
Katze <n, fem>
1. ко́шка
2. кот 2.
laufen <v>
бежать
"""


def test_wikdict_gives_single_words_translating_nouns_without_stress_marks():
    assert wikdict.noun_translations(WIKDICT) == {
        "селфи": 1, "автопортрет": 1, "кошка": 1, "кот": 1}
