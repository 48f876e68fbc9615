#!/usr/bin/env python3
"""Fills the translation files from the per-language word lists in dict/.

dict/keys.json lists the English source texts; dict/<language>.py holds T, the translations in the
same order (a list of forms for a text with %n), and may hold EXTRA, a dict from source text (or
"context|source") to translation for texts added later. Run after lupdate:

    python3 translations/fill_ts.py        # fills every calderwave_*.ts, reports what is missing
"""
import json
import os
import runpy
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))


def table(lang):
    keys = json.load(open(os.path.join(HERE, "dict", "keys.json"), encoding="utf-8"))
    data = runpy.run_path(os.path.join(HERE, "dict", lang + ".py"))
    texts = data["T"]
    if len(texts) != len(keys):
        sys.exit(f"{lang}: {len(texts)} translations for {len(keys)} texts")
    words = dict(zip(keys, texts))
    words.update(data.get("EXTRA", {}))
    return words


def fill(path):
    lang = os.path.basename(path)[len("calderwave_"):-len(".ts")]
    words = table(lang)
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = message.find("source").text
            text = words.get(name + "|" + source, words.get(source))
            translation = message.find("translation")
            if text is None:
                missing.append(f"{name}: {source!r}")
                continue
            translation.attrib.pop("type", None)
            for child in list(translation):
                translation.remove(child)
            if message.get("numerus") == "yes":
                translation.text = None
                for form in text if isinstance(text, list) else [text]:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        ET.indent(tree)
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    return missing


def main():
    bad = 0
    for name in sorted(os.listdir(HERE)):
        if name.startswith("calderwave_") and name.endswith(".ts"):
            lang = name[len("calderwave_"):-len(".ts")]
            if not os.path.exists(os.path.join(HERE, "dict", lang + ".py")):
                print(f"{name}: no word list dict/{lang}.py")
                bad += 1
                continue
            missing = fill(os.path.join(HERE, name))
            for m in missing:
                print(f"{name}: no translation for {m}")
            bad += len(missing)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
