#!/usr/bin/env python3
"""Every workaround has its row, and every row names a test the suite has.

Reads the table of platform/internal/workarounds/README.md. Fails when a row names a
file that does not exist, when a header in platform/internal/workarounds/ has no row,
or when a row's test is not among the tests `ctest -N` lists in the build.

Usage: check-workaround-rows.py SOURCE_DIR BUILD_DIR CTEST
"""
import pathlib
import re
import subprocess
import sys

ROOM = pathlib.Path("platform/internal/workarounds")
# | `File.h` (`Call`) | saw | where | `test` | when |
ROW = re.compile(r"^\|\s*`([^`]+)`[^|]*\|([^|]*)\|([^|]*)\|([^|]*)\|([^|]*)\|\s*$")
TEST_NAME = re.compile(r"`([^`]+)`")


def suite_tests(build, ctest):
    listing = subprocess.run([ctest, "-N"], cwd=build, capture_output=True, text=True, check=True).stdout
    return set(re.findall(r"^\s*Test\s+#\d+:\s+(\S+)", listing, re.MULTILINE))


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    build = pathlib.Path(sys.argv[2]).resolve()
    tests = suite_tests(build, sys.argv[3])
    problems = []
    rows = [ROW.match(line) for line in (source / ROOM / "README.md").read_text().splitlines()]
    rows = [row for row in rows if row and not row.group(1).startswith("-")]
    named = set()
    for row in rows:
        file, test_cell = row.group(1), row.group(4)
        # The row's file, and the headers of the same workaround its first cell names with it.
        files = [file] + [name for name in TEST_NAME.findall(row.group(0).split("|")[1])[1:] if name.endswith(".h")]
        for name in files:
            path = source / ROOM / name if "/" not in name else source / name
            if not path.is_file():
                problems.append(f"the row of {file} names {name}, a file that is not there")
            named.add(path.resolve())
        names = TEST_NAME.findall(test_cell)
        if not names:
            problems.append(f"the row of {file} names no test")
        problems += [f"the row of {file} names {name}, which is not in the suite"
                     for name in names if name not in tests]
    for header in sorted((source / ROOM).glob("*.h")):
        if header.resolve() not in named:
            problems.append(f"{header.relative_to(source)} has no row in {ROOM / 'README.md'}")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(rows)} workaround rows, each with its file and a test of the suite ({len(tests)} tests)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
