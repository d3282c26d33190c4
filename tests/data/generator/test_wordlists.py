import re

import pytest

from vortadict.errors import GeneratorError
from vortadict.wordlists import Lists, VULGAR_RULE, parse_patterns, parse_words


def test_words_in_order_with_comments_and_yo_as_ye():
    lines = ["# a comment", "кот ёж  # cats and hedgehogs", "", "  свёкла"]
    assert parse_words(lines, "x.txt") == ["кот", "еж", "свекла"]


@pytest.mark.parametrize("lines, fault", [
    (["кот", "кот"], "line 2: кот again"),
    (["ёж еж"], "line 1: еж again"),
    (["Кот"], "line 1: 'Кот'"),
    (["kot"], "line 1: 'kot'"),
    (["кот-пес"], "line 1: 'кот-пес'"),
])
def test_a_slip_in_a_list_is_an_error_that_names_its_line(lines, fault):
    with pytest.raises(GeneratorError, match=re.escape(fault)):
        parse_words(lines, "x.txt")


def test_patterns_join_as_alternatives_each_kept_whole():
    pattern = parse_patterns(["# stems", "^ху[йе]", "^дроч(к|ил)", "бля$"], "x")
    assert [w for w in ("хуйня", "дрочила", "дрочь", "хохол", "гобля")
            if pattern.search(w)] == ["хуйня", "дрочила", "гобля"]
    with pytest.raises(GeneratorError):
        parse_patterns(["(unclosed"], "x")
    with pytest.raises(GeneratorError):
        parse_patterns(["# nothing"], "x")


def test_the_rule_that_puts_a_word_out():
    lists = Lists(offensive=re.compile("^гов"), vulgar=frozenset({"дерьмо"}),
                  acronyms=frozenset({"вуз"}), denied=frozenset({"зав", "вуз"}))
    assert lists.put_out("говнюк") == "offensive"
    assert lists.put_out("дерьмо") == VULGAR_RULE
    assert lists.put_out("вуз") == "born of an abbreviation"
    assert lists.put_out("зав") == "denied by name"
    assert lists.put_out("кот") is None
    with pytest.raises(TypeError):
        Lists(nosuch=frozenset())


def test_the_shipped_lists_read():
    lists = Lists.load()
    assert "кот" in lists.known and "дерьмо" in lists.vulgar
    assert lists.offensive.search("блядь") and not lists.offensive.search("мандарин")
