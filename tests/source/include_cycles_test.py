#!/usr/bin/env python3
"""No include cycle among the files of a source folder, read from their
#include lines alone (those under #if as well: each is built on some release).

A header and its source file are one unit, "window/form1" for form1.h and
form1.cpp: a unit uses another where either of its files includes one of the
other's. Units that use each other, directly or through others, are a cycle,
and each is listed with the includes that close it.

    include_cycles_test.py SOURCE_ROOT FOLDER    e.g. src window
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units(root, folder):
    """Each unit of the folder, with the includes of its files by unit used."""
    uses = {}
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = path.relative_to(root).with_suffix("").as_posix()
        uses.setdefault(unit, {})
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            used = pathlib.PurePosixPath(included).with_suffix("").as_posix()
            if used != unit and used.startswith(folder + "/"):
                uses[unit].setdefault(used, f"{path.relative_to(root).as_posix()} includes {included}")
    return uses


def cycles(uses):
    """The groups of units that reach each other (Tarjan's strongly connected
    components), those of more than one unit."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for used in uses.get(unit, {}):
            if used not in uses:
                continue
            if used not in index:
                visit(used)
                low[unit] = min(low[unit], low[used])
            elif used in on_stack:
                low[unit] = min(low[unit], index[used])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in uses:
        if unit not in index:
            visit(unit)
    return found


def main():
    root, folder = pathlib.Path(sys.argv[1]), sys.argv[2]
    uses = units(root, folder)
    if not uses:
        print(f"FAIL: no source file under {root / folder}")
        return 1
    found = cycles(uses)
    for group in found:
        print("FAIL: these use each other: " + ", ".join(group))
        for unit in group:
            for used, why in sorted(uses[unit].items()):
                if used in group:
                    print(f"  {why}")
    if found:
        return 1
    print(f"PASS: {len(uses)} units of {folder}/, no include cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
