import hashlib
import io
import tarfile

import pytest

from conftest import FakeMorph
from vortadict import az
from vortadict.errors import GeneratorError


def tarball(files):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w:gz") as tf:
        for name, data in files.items():
            info = tarfile.TarInfo(name)
            info.size = len(data)
            tf.addfile(info, io.BytesIO(data))
    return out.getvalue()


def test_the_dictionary_files_come_from_a_tarball_that_matches_both_pins():
    data = tarball({"package/dicts/words.dawg": b"dawg",
                    "package/README.md": b"readme"})
    sha, integrity = hashlib.sha256(data).hexdigest(), az.integrity(data)
    assert az.dict_files(data, sha, integrity) == {"words.dawg": b"dawg"}
    with pytest.raises(GeneratorError, match="expected"):
        az.dict_files(data, sha, az.integrity(b"other"))
    with pytest.raises(GeneratorError, match="not the pinned version"):
        az.dict_files(data, hashlib.sha256(b"other").hexdigest(), integrity)


def test_a_misread_dictionary_fails_its_reader_check():
    sound = FakeMorph([[(form, tag)] if form == lemma else [(lemma, "x"), (form, tag)]
                       for form, lemma, tag in az.READER_CHECKS])
    az.check_reader(sound)
    wrong = FakeMorph([[("дети", "NOUN,anim,masc plur,nomn")]])
    with pytest.raises(GeneratorError, match="reads дети as"):
        az.check_reader(wrong)
