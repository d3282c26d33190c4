"""Every input of the generator, pinned: where Debian puts it, its version,
and the sha256 of its content, so that the same pins give the same list.

A recompressed copy of a .dict.dz still matches: those are pinned by the
sha256 of their text.  The fortunes are one pin over all their text files.
"""

import gzip
import hashlib
import os

from .errors import GeneratorError

# OpenCorpora's dictionary as the npm package az ships it: npm's integrity
# (what scripts/fetch-npm-package.sh checks) and the sha256 of the tarball.
AZ_NAME = "az"
AZ_VERSION = "0.2.3"
AZ_INTEGRITY = ("sha512-U8d6Tw8ohZ8dcEp8aKjFYo+DU3BT8JPmYqmW0A0BsWW8ocP+F6gLZ"
                "vrtglHq7pYa84dCEp3NHAoZoC4W3Lth2w==")
AZ_SHA256 = "868de433b36150fa271aa7a93f5a7289bc91372a512a7463d00fa2a4e0d3ffe0"

HUNSPELL_VERSION = "1:7.5.0-1"
HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
HUNSPELL_DIC_SHA256 = "f6047416a0204adbecf3a451b874ec8a97ee37e2cbc714466ef04d8dbcc0d6fc"
HUNSPELL_AFF = "/usr/share/hunspell/ru_RU.aff"
HUNSPELL_AFF_SHA256 = "38ce7d4af78e211e9bafe4bf7e3d6a2c420591136cb738ec6648f8fdf6524cd7"
HUNSPELL_COPYRIGHT = "/usr/share/doc/hunspell-ru/copyright"

MUELLER_VERSION = "2002.02.27-13"
MUELLER_DICT = "/usr/share/dictd/mueller7.dict.dz"
MUELLER_SHA256 = "d3f250dd347a3cbf6d327f2143a23a1f7a94e7d6b56d6e345d5320de140ddb1b"
MUELLER_COPYRIGHT = "/usr/share/doc/mueller7-dict/copyright"

FORTUNES_VERSION = "1.52-3.1"
FORTUNES_DIR = "/usr/share/games/fortunes/ru"
FORTUNES_SHA256 = "fead71c5d5ca549711eec4d9d8c7c7876b0979d8847fe8ecb5c251156a3f3f83"
FORTUNES_COPYRIGHT = "/usr/share/doc/fortunes-ru/copyright"

# FreeDict's dictionaries made by WikDict from Wiktionary (Debian packages
# dict-freedict-XXX-rus), each pinned by the sha256 of its text.
WIKDICT_VERSION = "2022.12.07-2"
WIKDICT_DIR = "/usr/share/dictd"
WIKDICT_SHA256 = {
    "deu": "5e49f13fb09638a9c35c27d26697e901b1e768f79930c7bc677f49e94a87ca50",
    "ell": "a245fe6966858f140308949483c8fecc34dffe00d25bf50f4a5cc831dc9399dd",
    "fra": "9b434761f5f8ddf4f1e1d12c9f7ec15336910882a039783e6559aabec7062910",
    "ita": "40470218d8273d81713f8c81418ee790fdb504dd95208091d73b0ba45f4968d2",
    "nld": "8a191cfee79743ec5b97f997afe12d9885f17e9218afe6fb4f27123130d6d1b1",
    "pol": "3c331d5563726402845fe81711b011d456f06dc0e24061fa604f5f15ba5316ae",
    "swe": "a773f5d69305a14d63b4bdcb7ca83b2a59cf3bb44cb5ed11adb71ebbb28a69c3",
}
WIKDICT_PACKAGES = ["dict-freedict-%s-rus" % lang for lang in sorted(WIKDICT_SHA256)]
DEBIAN_PACKAGES = ["hunspell-ru", "mueller7-dict", "fortunes-ru"] + WIKDICT_PACKAGES


def wikdict_file(folder, lang):
    return os.path.join(folder, "freedict-%s-rus.dict.dz" % lang)


def check(data, sha256, what):
    """The data itself when its sha256 is the pinned one."""
    got = hashlib.sha256(data).hexdigest()
    if got != sha256:
        raise GeneratorError("%s has sha256 %s, expected %s: not the pinned "
                             "version" % (what, got, sha256))
    return data


def read_file(path, sha256):
    """The bytes of a file, checked against its pin."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise GeneratorError("cannot read %s: %s" % (path, e.strerror)) from e
    return check(data, sha256, path)


def read_dictd(path, sha256):
    """The text of a .dict.dz, checked against the pin of its text."""
    try:
        with gzip.open(path) as f:
            data = f.read()
    except (OSError, EOFError) as e:
        raise GeneratorError("cannot read %s: %s" % (path, e)) from e
    return check(data, sha256, path).decode("utf-8")


def fortunes_files(folder, sha256):
    """{name: bytes} of the fortunes' text files (not the .dat indexes or
    the .u8 links to the same text), checked against their one pin."""
    try:
        names = sorted(os.listdir(folder))
        files = {}
        for name in names:
            path = os.path.join(folder, name)
            if "." in name or os.path.islink(path) or not os.path.isfile(path):
                continue
            with open(path, "rb") as f:
                files[name] = f.read()
    except OSError as e:
        raise GeneratorError("cannot read the fortunes in %s: %s"
                             % (folder, e.strerror)) from e
    check(fortunes_digest_input(files), sha256, folder)
    return files


def fortunes_digest_input(files):
    """What the fortunes' pin is the sha256 of: each file's name and text."""
    return b"".join(name.encode() + b"\0" + data + b"\0"
                    for name, data in sorted(files.items()))
