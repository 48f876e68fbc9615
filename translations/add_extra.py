#!/usr/bin/env python3
"""Appends translations of texts added later to the word lists: add_extra.py FILE.

FILE is a Python file holding NEW, a dict from source text (or "context|source") to a dict from
language to translation. Each dict/<language>.py gets the entries in its EXTRA.
"""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
new = runpy.run_path(sys.argv[1])["NEW"]
languages = {lang for entries in new.values() for lang in entries}
for lang in sorted(languages):
    path = os.path.join(HERE, "dict", lang + ".py")
    text = open(path, encoding="utf-8").read()
    if "\nEXTRA = {}\n" not in text:
        text += "\n# Texts added later, by source text (or \"context|source\").\nEXTRA = {}\n"
    block = "EXTRA.update({\n"
    for source, entries in new.items():
        if lang in entries:
            block += f"    {source!r}: {entries[lang]!r},\n"
    text += block + "})\n"
    open(path, "w", encoding="utf-8").write(text)
missing = [(s, l) for s, e in new.items() for l in ("de", "fr", "es", "it", "pt_BR", "pl", "ru", "nl", "ja", "zh_CN")
           if l not in e]
for s, l in missing:
    print(f"{l}: no translation for {s!r}")
sys.exit(1 if missing else 0)
