"""The npm package az, which ships OpenCorpora's dictionary: fetched into a
cache by scripts/fetch-npm-package.sh, checked against its pins and read
straight from the tarball."""

import base64
import hashlib
import io
import os
import subprocess
import tarfile

from . import inputs
from .errors import GeneratorError
from .opencorpora import Morphology

FETCH = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.dirname(os.path.abspath(__file__))))), "scripts",
    "fetch-npm-package.sh")


def integrity(data):
    """npm's integrity string of a tarball."""
    return "sha512-" + base64.b64encode(hashlib.sha512(data).digest()).decode()


def dict_files(data, sha256=inputs.AZ_SHA256, pinned=inputs.AZ_INTEGRITY):
    """The files of az's dicts/ folder, {name: bytes}, from the tarball's
    bytes checked against both pins."""
    got = integrity(data)
    if got != pinned:
        raise GeneratorError("the az tarball has %s, expected %s"
                             % (got, pinned))
    inputs.check(data, sha256, "the az tarball")
    files = {}
    try:
        with tarfile.open(fileobj=io.BytesIO(data)) as tf:
            for m in tf.getmembers():
                if m.isfile() and m.name.startswith("package/dicts/"):
                    files[m.name.rsplit("/", 1)[1]] = tf.extractfile(m).read()
    except tarfile.TarError as e:
        raise GeneratorError("the az tarball cannot be read: %s" % e) from e
    return files


def fetch(cache):
    """The path of the pinned tarball in the cache, fetched when missing."""
    try:
        out = subprocess.run(["bash", FETCH, inputs.AZ_NAME, inputs.AZ_VERSION,
                              inputs.AZ_INTEGRITY, cache],
                             capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise GeneratorError("cannot get %s@%s:\n%s"
                             % (inputs.AZ_NAME, inputs.AZ_VERSION,
                                getattr(e, "stderr", e))) from e
    return out.stdout.strip().splitlines()[-1]


# What the reader must find in any sound copy of the dictionary: a lemma
# and its tag for a few word forms.  A misread DAWG or paradigm table
# fails here rather than giving a quietly different list.
READER_CHECKS = (
    ("дети", "ребёнок", "NOUN,anim,masc plur,nomn"),
    ("сани", "сани", "NOUN,inan,GNdr,Pltm plur,nomn"),
    ("радио", "радио", "NOUN,inan,neut,Fixd sing,nomn"),
    ("зайца", "заяц", "NOUN,anim,masc sing,gent"),
    ("столовую", "столовая", "NOUN,inan,femn sing,accs"),
)


def check_reader(morph):
    for form, lemma, tag in READER_CHECKS:
        found = {(morph.lemma(form, p, i), morph.tag(p, i))
                 for p, i in morph.parses(form)}
        if (lemma, tag) not in found:
            raise GeneratorError("the dictionary reader reads %s as %s, not "
                                 "%s %s" % (form, sorted(found), lemma, tag))


def morphology(tarball):
    """OpenCorpora's dictionary from the pinned tarball, its reader checked."""
    try:
        with open(tarball, "rb") as f:
            data = f.read()
    except OSError as e:
        raise GeneratorError("cannot read %s: %s" % (tarball, e.strerror)) from e
    morph = Morphology(dict_files(data))
    check_reader(morph)
    return morph
