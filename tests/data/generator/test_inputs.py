import gzip
import hashlib
import os

import pytest

from vortadict import fortunes, inputs
from vortadict.errors import GeneratorError


def sha(data):
    return hashlib.sha256(data).hexdigest()


def test_a_pinned_file_reads_and_another_version_is_refused(tmp_path):
    path = tmp_path / "ru_RU.dic"
    path.write_bytes(b"2\nkot\n")
    assert inputs.read_file(str(path), sha(b"2\nkot\n")) == b"2\nkot\n"
    with pytest.raises(GeneratorError, match="not the pinned version"):
        inputs.read_file(str(path), sha(b"other"))
    with pytest.raises(GeneratorError, match="cannot read"):
        inputs.read_file(str(tmp_path / "missing"), sha(b""))


def test_a_dictd_file_is_pinned_by_its_text_not_its_compression(tmp_path):
    text = "кот\n  cat\n".encode()
    for level in (1, 9):
        path = tmp_path / ("x%d.dict.dz" % level)
        path.write_bytes(gzip.compress(text, compresslevel=level))
        assert inputs.read_dictd(str(path), sha(text)) == "кот\n  cat\n"
    (tmp_path / "bad.dict.dz").write_bytes(b"not gzip")
    with pytest.raises(GeneratorError, match="cannot read"):
        inputs.read_dictd(str(tmp_path / "bad.dict.dz"), sha(text))


def test_the_fortunes_are_their_text_files_under_one_pin(tmp_path):
    (tmp_path / "jokes").write_bytes("Кот и кот. КОТ!".encode())
    (tmp_path / "jokes.dat").write_bytes(b"\0index")
    os.symlink(tmp_path / "jokes", tmp_path / "jokes.u8")
    os.symlink(tmp_path / "jokes", tmp_path / "again")
    files = {"jokes": "Кот и кот. КОТ!".encode()}
    pin = sha(inputs.fortunes_digest_input(files))
    assert inputs.fortunes_files(str(tmp_path), pin) == files
    assert fortunes.read(str(tmp_path), pin) == {"кот": 3, "и": 1}
    (tmp_path / "more").write_bytes("пес".encode())
    with pytest.raises(GeneratorError, match="not the pinned version"):
        fortunes.read(str(tmp_path), pin)
