import pytest

from vortadict import hunspell
from vortadict.errors import GeneratorError

AFF = """SET UTF-8
SFX A Y 6
SFX A 0 а [^аяь]
SFX A 0 у [^аяь]
SFX A 0 ом [^аяь]
SFX A 0 е [^аяь]
SFX A ь и ь
SFX A ь ью ь
SFX B Y 2
SFX B ый ого ый
SFX B ый ому ый
""".encode()

DIC = """9
кот/A
пять/A
красный/B
ветер
ветра
ветру
ветром
ветре
кино
""".encode()

TRANSLATIONS = {"ветер": {"n": 1}, "кино": {"n": 2}}


def test_nouns_by_their_classes_and_by_their_case_forms():
    rules, expanded = hunspell.parse(DIC, AFF)
    nouns = hunspell.nouns(rules, expanded, TRANSLATIONS,
                           plural_only=frozenset(), numerals=frozenset({"пять"}))
    # кот declines by a noun class; ветер has no class but all its case
    # forms are entries; кино never changes and mueller7 gives it for a
    # noun; пять is a numeral, красный an adjective.
    assert nouns == {"кот", "ветер", "кино"}


def test_without_mueller7s_word_a_classless_entry_is_no_noun():
    rules, expanded = hunspell.parse(DIC, AFF)
    assert hunspell.nouns(rules, expanded, {}, frozenset(), frozenset()) == {
        "кот", "пять"}


def test_spellings_are_every_form_ye_for_yo():
    _, expanded = hunspell.parse("2\nёж/A\nкрасный/B\n".encode(), AFF)
    assert hunspell.spellings(expanded) == {
        "еж", "ежа", "ежу", "ежом", "еже", "красный", "красного", "красному"}
    assert hunspell.spellings(hunspell.parse("1\nпять/A\n".encode(), AFF)[1]) == {
        "пять", "пяти", "пятью"}


@pytest.mark.parametrize("line", ["PFX P Y 1", "FLAG long",
                                  "SFX C Y 1\nSFX C 0 а/B ."])
def test_affix_features_the_reader_lacks_are_refused(line):
    with pytest.raises(GeneratorError, match="supported"):
        hunspell.parse(DIC, AFF + line.encode() + b"\n")


def test_singulars_a_plural_may_be_of():
    assert {"стол", "стола"} <= hunspell.singular_candidates("столы")
    assert "ветер" in hunspell.singular_candidates("ветры")
    assert "имя" in hunspell.singular_candidates("имена")
