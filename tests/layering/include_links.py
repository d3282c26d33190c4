#!/usr/bin/env python3
"""Every target links exactly the layers its files include.

Reads the map of targets that cmake/Layers.cmake writes at configure time
(layers/targets.txt in the build tree) and each target's `#include "..."`
lines. A layer's files are its sources and its own headers; another
target's are its sources and the headers they reach that are no layer's
and no linked library's. An include of a layer's header needs a direct
link to that layer (the include roots let a lower layer through one
between), and a link to a layer needs an include of it.

    include_links.py <build dir>/layers/targets.txt <source dir>

Exits 1 naming every file, include and link at fault.
"""

import os
import re
import sys
from dataclasses import dataclass, field

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


@dataclass
class Target:
    name: str
    folder: str | None = None  # set for a layer
    headers: list[str] = field(default_factory=list)  # a layer's, as included
    sources: list[str] = field(default_factory=list)
    include_dirs: list[str] = field(default_factory=list)
    links: list[str] = field(default_factory=list)


def read_map(text):
    targets = {}
    current = None
    for line in text.splitlines():
        key, _, value = line.partition(" ")
        if not value:
            continue
        if key == "target":
            current = targets[value] = Target(value)
        elif key == "folder":
            current.folder = value
        elif key == "header":
            current.headers.append(value)
        elif key == "source":
            current.sources.append(value)
        elif key == "include_dir":
            current.include_dirs.append(value)
        elif key == "link":
            current.links.append(value)
    return targets


def includes_of(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return [m.group(1) for m in map(INCLUDE.match, file) if m]
    except OSError:
        return []


class Checker:
    def __init__(self, targets, source_root, build_root):
        self.targets = targets
        self.source_root = source_root
        self.build_root = build_root
        self.owner = {}  # a layer header as included -> its layer
        for target in targets.values():
            for header in target.headers:
                self.owner[header] = target.name
        self.faults = []
        self.missing = {}  # target -> the layers it includes and does not link
        self.unused = {}  # target -> the layers it links and includes nothing of

    def layer_files(self, target):
        root = os.path.join(self.source_root, "src")
        return target.sources + [os.path.join(root, h) for h in target.headers]

    def own_dirs(self, target):
        return {os.path.dirname(s) for s in target.sources}

    def resolve(self, include, including_file, target):
        """The file an include that is no layer's header names, or None."""
        for base in [os.path.dirname(including_file)] + target.include_dirs:
            path = os.path.normpath(os.path.join(base, include))
            if os.path.isfile(path):
                return path
        return None

    def files_of(self, target):
        """A target's sources and, for a program or a non-layer library, the
        headers of its own that they reach."""
        if target.folder is not None:
            return self.layer_files(target)
        others = set()
        for link in target.links:
            linked = self.targets[link]
            if linked.folder is None:
                others |= self.own_dirs(linked)
        files, queue = [], list(target.sources)
        seen = set(queue)
        while queue:
            path = queue.pop()
            files.append(path)
            for include in includes_of(path):
                if include in self.owner:
                    continue
                found = self.resolve(include, path, target)
                if found is None or found in seen or os.path.dirname(found) in others:
                    continue
                if not self.in_tree(found):
                    continue
                seen.add(found)
                queue.append(found)
        return files

    def in_tree(self, path):
        return (path.startswith(self.source_root + os.sep)
                and not path.startswith(self.build_root + os.sep))

    def shown(self, path):
        return os.path.relpath(path, self.source_root)

    def check(self, target):
        used = set()
        for path in self.files_of(target):
            for include in includes_of(path):
                layer = self.owner.get(include)
                if layer is None or layer == target.name:
                    continue
                used.add(layer)
                if layer not in target.links:
                    self.missing.setdefault(target.name, set()).add(layer)
                    self.faults.append(
                        f'{self.shown(path)}: includes "{include}" of {layer}, '
                        f"which {target.name} does not link")
        for link in target.links:
            if self.targets[link].folder is not None and link not in used:
                self.unused.setdefault(target.name, set()).add(link)
                self.faults.append(f"{target.name} links {link} but includes nothing of it")

    def check_all(self):
        if not self.owner:
            self.faults.append("the map names no layer's header: nothing was checked")
        for target in self.targets.values():
            self.check(target)
        return self.faults


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} <targets.txt> <source dir>", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as file:
        targets = read_map(file.read())
    build_root = os.path.dirname(os.path.dirname(os.path.abspath(argv[1])))
    checker = Checker(targets, os.path.normpath(argv[2]), build_root)
    faults = checker.check_all()
    for fault in faults:
        print(fault)
    for name in sorted(checker.missing.keys() | checker.unused.keys()):
        needs = " ".join(sorted(checker.missing.get(name, ())))
        drops = " ".join(sorted(checker.unused.get(name, ())))
        print(f"{name}: to link {needs or '-'}; to drop {drops or '-'}")
    layers = sum(t.folder is not None for t in targets.values())
    if faults:
        print(f"{len(faults)} faults in the links of {len(targets)} targets")
        return 1
    print(f"{len(targets)} targets ({layers} layers) link exactly the layers they include")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
