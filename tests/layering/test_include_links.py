"""The link checker on small trees: each fault it must name, and what it must
let pass."""

import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(__file__))
from include_links import Checker, read_map  # noqa: E402

# Three layers, low <- mid <- top, a program and a library of its own, and
# two layers sharing the folder web/.
FILES = {
    "src/low/low.h": "",
    "src/low/low.cpp": '#include "low/low.h"\n',
    "src/mid/mid.h": '#include "low/low.h"\n',
    "src/mid/mid.cpp": '#include "mid/mid.h"\n',
    "src/top/top.cpp": '#include "mid/mid.h"\n',
    "src/web/keys.h": "",
    "src/web/keys.cpp": '#include "web/keys.h"\n',
    "src/web/window.h": "",
    "src/web/window.cpp": '#include "web/window.h"\n#include "web/keys.h"\n',
    "tools/tool.cpp": '#include "helper.h"\n#include "support/support.h"\n',
    "tools/helper.h": '#include "mid/mid.h"\n',
    "tests/support/support.h": '#include "low/low.h"\n',
    "tests/support/support.cpp": '#include "support/support.h"\n',
}

MAP = """\
target low
folder low
header low/low.h
source {root}/src/low/low.cpp
target mid
folder mid
header mid/mid.h
source {root}/src/mid/mid.cpp
link low
target top
folder top
source {root}/src/top/top.cpp
link mid
target keys
folder web
header web/keys.h
source {root}/src/web/keys.cpp
target window
folder web
header web/window.h
source {root}/src/web/window.cpp
link keys
target support
source {root}/tests/support/support.cpp
include_dir {root}/tests
link low
target tool
source {root}/tools/tool.cpp
include_dir {root}/tests
link mid
link support
"""


def faults_of(tmp_path, change=None, map_change=None):
    files = dict(FILES)
    if change:
        files.update(change)
    for name, text in files.items():
        path = tmp_path / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    text = MAP.format(root=tmp_path)
    if map_change:
        text = text.replace(*map_change)
    return Checker(read_map(text), str(tmp_path), str(tmp_path / "build")).check_all()


def test_an_honest_tree_passes(tmp_path):
    assert faults_of(tmp_path) == []


@pytest.mark.parametrize("change, map_change, fault", [
    # A layer reaching one below the layer it links.
    ({"src/top/top.cpp": '#include "mid/mid.h"\n#include "low/low.h"\n'}, None,
     'src/top/top.cpp: includes "low/low.h" of low, which top does not link'),
    # A header of a layer's own counts as the layer's.
    ({"src/mid/mid.h": '#include "low/low.h"\n#include "web/keys.h"\n'}, None,
     'src/mid/mid.h: includes "web/keys.h" of keys, which mid does not link'),
    # A link with no include of it.
    (None, ("target top\nfolder top\nsource {}/src/top/top.cpp\nlink mid\n",
            "target top\nfolder top\nsource {}/src/top/top.cpp\nlink mid\nlink low\n"),
     "top links low but includes nothing of it"),
    # Of two layers in one folder, each header is the one layer's.
    ({"src/web/keys.cpp": '#include "web/keys.h"\n#include "web/window.h"\n'}, None,
     'src/web/keys.cpp: includes "web/window.h" of window, which keys does not link'),
    # A program's own header counts as the program's.
    ({"tools/helper.h": '#include "mid/mid.h"\n#include "low/low.h"\n'}, None,
     'tools/helper.h: includes "low/low.h" of low, which tool does not link'),
    # A linked library's header is that library's.
    ({"tests/support/support.h": '#include "low/low.h"\n#include "mid/mid.h"\n'}, None,
     'tests/support/support.h: includes "mid/mid.h" of mid, which support does not link'),
])
def test_each_fault_is_named(tmp_path, change, map_change, fault):
    if map_change:
        map_change = tuple(part.format(tmp_path) for part in map_change)
    assert faults_of(tmp_path, change, map_change) == [fault]


def test_a_map_without_layers_is_no_pass(tmp_path):
    faults = Checker(read_map("target tool\n"), str(tmp_path), str(tmp_path / "b")).check_all()
    assert faults == ["the map names no layer's header: nothing was checked"]
