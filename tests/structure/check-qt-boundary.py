#!/usr/bin/env python3
"""Qt stays inside platform/: no other part of the program sees its headers.

Fails when a source file of the program outside platform/ is compiled with a
Qt include directory on its path, when a file of the program outside platform/
includes a Qt header or anything of platform/internal/ (the Qt-facing pieces,
the screen-reader support and the workarounds), when a public header of
platform/ (any outside internal/) includes either or names a Qt type, or when
the toolkit-free parts (engine/, expr/, text/) include anything of platform/.

Usage: check-qt-boundary.py SOURCE_DIR BUILD_DIR
"""
import json
import pathlib
import re
import shlex
import sys

PRODUCT_FOLDERS = ("app", "engine", "expr", "platform", "res", "skin", "text", "ui")
TOOLKIT_FREE_FOLDERS = ("engine", "expr", "text")
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/)', re.MULTILINE)
# platform/internal/ holds what is Qt-facing: the pieces behind the interface,
# the screen-reader support and the workarounds of toolkit and display faults.
INTERNAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"(platform/internal/[^"]+)"', re.MULTILINE)
PLATFORM_INCLUDE = re.compile(r'^\s*#\s*include\s*"(platform/[^"]+)"', re.MULTILINE)
QT_NAME = re.compile(r'\b(Q[A-Z][A-Za-z]*|Qt::)')


def include_dirs(entry):
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    dirs = []
    for index, word in enumerate(words):
        for flag in ("-I", "-isystem", "-iquote"):
            if word == flag and index + 1 < len(words):
                dirs.append(words[index + 1])
            elif word.startswith(flag) and len(word) > len(flag):
                dirs.append(word[len(flag):])
    return dirs


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    build = pathlib.Path(sys.argv[2]).resolve()
    problems = []

    commands = json.loads((build / "compile_commands.json").read_text())
    for entry in commands:
        path = pathlib.Path(entry["file"]).resolve()
        try:
            relative = path.relative_to(source)
        except ValueError:
            relative = None  # generated in the build tree: judged by the folder it stands for
        folder = relative.parts[0] if relative else path.relative_to(build).parts[0]
        if folder not in PRODUCT_FOLDERS or folder == "platform":
            continue
        for directory in include_dirs(entry):
            if "qt6" in directory.lower() or "/qt" in directory.lower():
                problems.append(f"{relative or path}: compiled with Qt on its include path ({directory})")
                break

    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        relative = path.relative_to(source)
        folder = relative.parts[0]
        if folder not in PRODUCT_FOLDERS:
            continue
        internal = folder == "platform" and (path.suffix != ".h" or relative.parts[1] == "internal")
        if internal:
            continue
        text = path.read_text(errors="replace")
        match = QT_INCLUDE.search(text)
        if match:
            kind = "public platform header" if folder == "platform" else "file"
            problems.append(f"{relative}: {kind} includes the Qt header {match.group(1)}")
        match = INTERNAL_INCLUDE.search(text)
        if match:
            where = "public platform header" if folder == "platform" else "file"
            problems.append(f"{relative}: {where} includes {match.group(1)}, which only platform/'s sources may see")
        match = PLATFORM_INCLUDE.search(text)
        if folder in TOOLKIT_FREE_FOLDERS and match:
            problems.append(f"{relative}: includes {match.group(1)}, but {folder}/ builds without the window platform")
        if folder == "platform":
            for number, line in enumerate(text.splitlines(), 1):
                match = QT_NAME.search(line)
                if match:
                    problems.append(f"{relative}:{number}: public platform header names the Qt type {match.group(1)}")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} place(s) where Qt leaks out of platform/")
        return 1
    print(f"Qt stays inside platform/ ({len(commands)} compile commands read)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
