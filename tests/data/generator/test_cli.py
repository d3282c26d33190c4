import pytest

from vortadict import cli


def test_a_failure_is_one_exit_with_a_clear_message(tmp_path, capsys):
    with pytest.raises(SystemExit) as e:
        cli.main(["--dic", str(tmp_path / "ru_RU.dic"), "--output",
                  str(tmp_path / "VORTAD.TXT"), "--quiet"])
    message = str(e.value.code)
    assert message.startswith("make_dictionary: missing input ")
    assert str(tmp_path / "ru_RU.dic") in message
    assert "hunspell-ru" in message and "scripts/install-deps.sh" in message
    assert not (tmp_path / "VORTAD.TXT").exists()


def test_a_slip_in_a_reviewed_list_names_the_file_and_line(tmp_path):
    known = tmp_path / "known.txt"
    known.write_text("кот\nкот\n", encoding="utf-8")
    with pytest.raises(SystemExit) as e:
        cli.main(["--known", str(known), "--quiet"])
    assert str(e.value.code) == "make_dictionary: %s: line 2: кот again" % known
