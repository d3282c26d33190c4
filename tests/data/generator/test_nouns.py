import re

import pytest

from conftest import FakeMorph
from vortadict import nouns
from vortadict.errors import GeneratorError
from vortadict.wordlists import Lists, VULGAR_RULE

MORPH = FakeMorph([
    [("кот", "NOUN,anim,masc sing,nomn"), ("коты", "NOUN,anim,masc plur,nomn")],
    [("иван", "NOUN,anim,masc,Name sing,nomn")],
    [("роза", "NOUN,anim,femn,Name sing,nomn")],
    [("роза", "NOUN,inan,femn sing,nomn")],
    [("чат", "NOUN,inan,masc,Infr sing,nomn")],
    [("комп", "NOUN,inan,masc,Slng sing,nomn")],
    [("дерьмо", "NOUN,inan,neut sing,nomn")],
    [("зав", "NOUN,anim,masc sing,nomn")],
    [("абаз", "NOUN,anim,masc sing,nomn")],
    [("больной", "ADJF,Subx,Qual masc,sing,nomn")],
    [("ёж", "NOUN,anim,masc sing,nomn")],
    [("кот-бегемот", "NOUN,anim,masc sing,nomn")],
    [("бежать", "INFN,impf,intr")],
])
SPELLED = {"кот", "роза", "больной", "дерьмо", "зав", "деньги", "еж", "комп"}
LISTED = {"чат": {"deu"}}
LISTS = Lists(vulgar=frozenset({"дерьмо"}), denied=frozenset({"зав"}),
              plural_only=frozenset({"деньги"}), known=frozenset({"кот"}),
              offensive=re.compile("^говн"))


def test_nouns_by_their_tags_and_a_second_source():
    kept, dropped, informal = nouns.select_nouns(MORPH, SPELLED, LISTED, LISTS)
    # роза stays though a name is spelled so; ёж is kept as еж; деньги comes
    # from the reviewed plural-only nouns; чат is informal but WikDict lists it.
    assert kept == {"кот", "роза", "чат", "больной", "деньги", "еж"}
    assert informal == {"чат"}
    assert dropped == {
        "names": {"иван"},
        "informal and slang": {"комп"},
        VULGAR_RULE: {"дерьмо"},
        "denied by name": {"зав"},
        nouns.NO_SECOND_SOURCE: {"абаз"},
        "not only Russian letters": {"кот-бегемот"},
    }


def test_plurals_of_listed_singulars_and_plural_adjectives_go():
    morph = FakeMorph([
        [("ширма", "NOUN,inan,femn sing,nomn"), ("ширмы", "NOUN,inan,femn plur,nomn")],
        [("час", "NOUN,inan,masc sing,nomn"), ("часы", "NOUN,inan,masc plur,nomn")],
        [("вездесущий", "ADJF,Qual masc,sing,nomn"), ("вездесущие", "ADJF,Qual plur,nomn")],
        [("кеды", "NOUN,inan,GNdr,Pltm plur,nomn")],
        [("кед", "NOUN,inan,masc sing,nomn")],
    ])
    words = {"ширма", "ширмы", "час", "часы", "вездесущие", "кеды", "кед"}
    kept, out = nouns.drop_plurals(morph, words, plural_sense=frozenset({"часы"}))
    # ЧАСЫ keeps its own sense; КЕДЫ, filed as plural-only, is still the
    # plural of a listed КЕД by the spelling rules.
    assert kept == {"ширма", "час", "часы", "кед"}
    assert out == {"plural of a listed singular": {"ширмы", "кеды"},
                   "adjective in the plural": {"вездесущие"}}


def test_a_reviewed_word_the_rules_or_readings_refuse_is_an_error():
    reviewed = {"modern_words.txt": ["кот", "дерьмо", "бежать", "пес", "абаз"],
                "confirmed_nouns.txt": ["кот"]}
    with pytest.raises(GeneratorError) as e:
        nouns.check_reviewed(MORPH, reviewed, LISTS)
    message = str(e.value)
    for fault in ("дерьмо (vulgar or a slur, by name)",
                  "бежать (read as another part of speech",
                  "пес (three letters, not in the known words)",
                  "кот (in modern_words.txt and confirmed_nouns.txt)"):
        assert fault in message
    assert "абаз" not in message


def test_plural_names_must_read_as_plurals():
    morph = FakeMorph([[("ширма", "NOUN,inan,femn sing,nomn")]])
    nouns.check_plural_names(morph, ["кеды", "джинсы"])  # unknown, ending as plurals
    with pytest.raises(GeneratorError, match="ширма"):
        nouns.check_plural_names(morph, ["кеды", "ширма"])
