#!/usr/bin/env python3
"""clang-tidy over the game's own sources (src/ and tools/), with the checks
of the tree's .clang-tidy, each file of the build's compile database at
once on a few processes. Any finding fails, each said once (a header's come
from every file that includes it).

    clang_tidy.py <clang-tidy> <build dir> <source dir> <jobs>

Exits 77, which CTest takes as skipped, when clang-tidy or the compile
database is missing, and says so.
"""

import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import time

SKIPPED = 77
FINDING = re.compile(r"^\S+:\d+:\d+: (warning|error): ")


def own_sources(database, source_dir):
    roots = tuple(os.path.join(source_dir, folder) + os.sep for folder in ("src", "tools"))
    files = []
    for entry in database:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(roots) and path not in files:
            files.append(path)
    return sorted(files)


def tidy(clang_tidy, build_dir, path):
    run = subprocess.run([clang_tidy, "--quiet", "-p", build_dir, path],
                         capture_output=True, text=True, check=False)
    return path, run.returncode, run.stdout


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    clang_tidy, build_dir, source_dir, jobs = argv[1], argv[2], os.path.normpath(argv[3]), argv[4]
    clang_tidy = shutil.which(clang_tidy) if clang_tidy else None
    if not clang_tidy:
        print("clang-tidy is not installed, so the sources were not checked: "
              "apt-get install clang-tidy")
        return SKIPPED
    database_path = os.path.join(build_dir, "compile_commands.json")
    if not os.path.isfile(database_path):
        print(f"{database_path} is missing, so the sources were not checked: "
              "configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON (the presets do)")
        return SKIPPED
    with open(database_path, encoding="utf-8") as file:
        files = own_sources(json.load(file), source_dir)
    if not files:
        print(f"no file of {source_dir}/src or tools in {database_path}")
        return 1

    start = time.monotonic()
    findings, failed = [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, int(jobs))) as pool:
        for path, code, output in pool.map(lambda p: tidy(clang_tidy, build_dir, p), files):
            if code != 0:
                failed.append(os.path.relpath(path, source_dir))
            # A finding is its first line and the lines that show it, up to the next.
            for block in re.split(r"\n(?=\S+:\d+:\d+: (?:warning|error): )", output.strip()):
                if FINDING.match(block) and block not in findings:
                    findings.append(block)
    for finding in findings:
        print(finding)
    seconds = time.monotonic() - start
    if findings or failed:
        print(f"clang-tidy: {len(findings)} findings; failed on {', '.join(failed) or 'none'} "
              f"({len(files)} files, {seconds:.0f} s)")
        return 1
    print(f"clang-tidy: {len(files)} files clean ({seconds:.0f} s on {jobs} processes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
