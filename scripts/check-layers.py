#!/usr/bin/env python3
"""Checks that the product's folders include only from their own layer or the layers below.

Layers, from the bottom: core -> platform -> engine, analysis -> routing -> schedule, controls,
dialogs, update -> app, tools. Prints every offending include and exits 1 when there is one.
Usage: check-layers.py [source-root]
"""
import os
import re
import sys

# Folder -> rank; a file may include headers of folders with a rank <= its own.
RANKS = {
    "core": 0,
    "translations": 0,
    "platform": 1,
    "engine": 2,
    "analysis": 2,
    "nowplaying": 3,
    "routing": 4,
    "schedule": 5,
    "controls": 5,
    "dialogs": 5,
    "update": 5,
    "res": 5,
    "app": 7,
    "tools": 7,
}
# Folders of the same rank that must still not include each other.
SIBLINGS_APART = {("engine", "analysis"), ("analysis", "engine"), ("controls", "update"),
                  ("update", "controls")}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def top_folder(root, path):
    return os.path.relpath(path, root).split(os.sep)[0]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    owner = {}  # header file name -> folder
    sources = []
    for folder in RANKS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".h", ".hpp", ".cpp", ".c")):
                    path = os.path.join(dirpath, name)
                    sources.append(path)
                    if name.endswith((".h", ".hpp")):
                        owner.setdefault(name, folder)
    bad = []
    for path in sources:
        folder = top_folder(root, path)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            target = owner.get(os.path.basename(header))
            if target is None or target == folder:
                continue
            if RANKS[target] > RANKS[folder] or (folder, target) in SIBLINGS_APART:
                bad.append(f"{os.path.relpath(path, root)}: includes {header} from {target}/")
    for line in bad:
        print(line)
    print(f"{len(sources)} files checked, {len(bad)} includes against the layers")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
