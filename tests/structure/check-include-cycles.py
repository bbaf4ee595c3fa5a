#!/usr/bin/env python3
"""No include circles between the program's files.

Reads every `#include "..."` of the product folders and treats a header and
its source (X.h, X.cpp) as one file. Fails when files include each other in a
circle, directly or through others.

Usage: check-include-cycles.py SOURCE_DIR
"""
import pathlib
import re
import sys

PRODUCT_FOLDERS = ("app", "engine", "expr", "platform", "res", "skin", "text", "ui")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def include_graph(source):
    files = [path for path in source.rglob("*")
             if path.suffix in (".h", ".cpp") and path.is_file()
             and path.relative_to(source).parts[0] in PRODUCT_FOLDERS]

    def unit(path):
        return path.relative_to(source).with_suffix("").as_posix()

    graph = {unit(path): set() for path in files}
    for path in files:
        for name in INCLUDE.findall(path.read_text(errors="replace")):
            for candidate in (source / name, path.parent / name):
                if candidate.is_file():
                    target = unit(candidate.resolve())
                    if target in graph and target != unit(path):
                        graph[unit(path)].add(target)
                    break
    return graph


def circles(graph):
    """The strongly connected components of more than one file (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph[node]):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.add(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(component)

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    graph = include_graph(source)
    problems = circles(graph)
    for circle in problems:
        print("files include each other in a circle: " + ", ".join(sorted(circle)))
    if problems:
        return 1
    print(f"no include circles among {len(graph)} files (a header and its source as one)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
