#!/usr/bin/env python3
"""Fails when the folders of src/app include each other in a loop.

Folder A depends on folder B when a file of A has `#include "app/B/..."`. A loop (A reaches B
and B reaches A, directly or through other folders) is printed with one include per step.
Usage: include_cycles.py <src/app directory>
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"app/([^/"]+)/[^"]+"', re.MULTILINE)


def folder_edges(root: pathlib.Path) -> dict[str, dict[str, str]]:
    """For each folder, the folders it includes, each with one file that does."""
    edges: dict[str, dict[str, str]] = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(root).parts[0]
        targets = edges.setdefault(folder, {})
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target != folder:
                targets.setdefault(target, str(path.relative_to(root)))
    return edges


def find_cycle(edges: dict[str, dict[str, str]]) -> list[str] | None:
    """A folder path that returns to its start, or None when the graph has no loop."""
    state: dict[str, int] = {}  # 1 on the current path, 2 finished
    path: list[str] = []

    def visit(folder: str) -> list[str] | None:
        state[folder] = 1
        path.append(folder)
        for target in sorted(edges.get(folder, {})):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        path.pop()
        state[folder] = 2
        return None

    for folder in sorted(edges):
        if folder not in state:
            found = visit(folder)
            if found:
                return found
    return None


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1])
    edges = folder_edges(root)
    if not edges:
        print(f"no sources under {root}", file=sys.stderr)
        return 2
    cycle = find_cycle(edges)
    if cycle is None:
        print("no include loop between the folders of", root)
        return 0
    print("include loop: " + " -> ".join(cycle), file=sys.stderr)
    for a, b in zip(cycle, cycle[1:]):
        print(f"  {a} -> {b}: {edges[a][b]}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
