#!/usr/bin/env python3
"""Checks every translation file against the sources, one language after the other.

For each calderwave_<language>.ts: lupdate, run on a copy over the sources, finds no text that the file
lacks and none that it holds in vain (the file is up to date); every text has a finished translation;
every place holder of a source text (%1 to %9, %n, and the track name fields such as %artist%) is in
its translation, in each plural form; a source text with an accelerator (&X) has one in its
translation. Prints each fault with its language and exits 1 when there is one.

Usage: check_translations.py LUPDATE SOURCE_ROOT
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["app", "dialogs", "controls", "update", "schedule", "tools", "engine", "routing", "translations"]
PLACE_HOLDER = re.compile(r"%(?:[1-9]|n|[a-z]+%)")


def messages(path):
    """(context, source) -> list of translation texts (plural forms) or None when unfinished."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            finished = translation.get("type") is None and all(forms)
            found[(name, message.find("source").text)] = forms if finished else None
    return found


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(lupdate, root, ts, work):
    language = os.path.basename(ts)[len("calderwave_"):-len(".ts")]
    faults = []
    copy = os.path.join(work, os.path.basename(ts))
    shutil.copy(ts, copy)
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h"]
                   + [os.path.join(root, f) for f in FOLDERS] + ["-ts", copy], check=True,
                   stdout=subprocess.DEVNULL)
    committed = messages(ts)
    current = messages(copy)
    for key in sorted(set(current) - set(committed)):
        faults.append(f"{language}: not in the file (run the calderwave_lupdate target): {key}")
    for key in sorted(set(committed) - set(current)):
        faults.append(f"{language}: no longer in the sources: {key}")
    for key, forms in sorted(committed.items()):
        source = key[1]
        if forms is None:
            faults.append(f"{language}: unfinished: {key}")
            continue
        wanted = sorted(set(PLACE_HOLDER.findall(source)))
        for form in forms:
            if sorted(set(PLACE_HOLDER.findall(form))) != wanted:
                faults.append(f"{language}: place holders {wanted} not kept in {form!r} ({key})")
            if accelerators(source) and accelerators(form) != accelerators(source):
                faults.append(f"{language}: accelerator lost in {form!r} ({key})")
    return faults


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    folder = os.path.join(root, "translations")
    files = sorted(os.path.join(folder, n) for n in os.listdir(folder)
                   if n.startswith("calderwave_") and n.endswith(".ts"))
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for ts in files:
            faults += check(lupdate, root, ts, work)
    for fault in faults:
        print(fault)
    print(f"{len(files)} translation files, {len(faults)} faults")
    return 1 if faults or len(files) < 10 else 0


if __name__ == "__main__":
    sys.exit(main())
