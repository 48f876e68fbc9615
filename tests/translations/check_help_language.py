#!/usr/bin/env python3
"""Runs the programs' --help and a refused command line in a few locales and checks the language.

calderwave-record's --help under LANG=de_DE.UTF-8 is German (its own lines and every option's text),
its error for an unknown option too; under LANG=C it stays English; calderwave's --help (no display
needed) follows LANG=fr_FR.UTF-8 and LANGUAGE.

Usage: check_help_language.py CALDERWAVE_RECORD [CALDERWAVE]
"""
import os
import subprocess
import sys


def run(argv, lang, language=None):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env["LANG"] = lang
    if language:
        env["LANGUAGE"] = language
    env["QT_QPA_PLATFORM"] = "offscreen"
    done = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=30)
    return done.returncode, done.stdout, done.stderr


def main():
    record = sys.argv[1]
    window = sys.argv[2] if len(sys.argv) > 2 else None
    faults = []
    # program, arguments, LANG, LANGUAGE, status, stream, texts that must be there, texts that must not
    cases = [
        (record, ["--help"], "de_DE.UTF-8", None, 0, "out",
         ["Aufruf: calderwave-record", "Optionen:", "Rückgabewert:", "nach N Sekunden stoppen",
          "diese Hilfe anzeigen und beenden"], ["Usage:", "Options:", "show this help"]),
        (record, ["--no-such-option"], "de_DE.UTF-8", None, 2, "err",
         ["unbekannte Option „--no-such-option“", "--help"], ["unknown option"]),
        (record, ["--help"], "C", None, 0, "out", ["Usage: calderwave-record", "Options:"], ["Aufruf"]),
        (record, ["--help"], "de_DE.UTF-8", "ja", 0, "out", ["使い方: calderwave-record"], ["Aufruf"]),
    ]
    if window:
        cases.append((window, ["--help"], "fr_FR.UTF-8", None, 0, "out",
                       ["Utilisation : calderwave [OPTION]", "afficher cette aide et quitter"], ["Usage:"]))
    for program, args, lang, language, status, stream, wanted, unwanted in cases:
        code, out, err = run([program] + args, lang, language)
        text = out if stream == "out" else err
        what = f"{os.path.basename(program)} {' '.join(args)} (LANG={lang}, LANGUAGE={language})"
        if code != status:
            faults.append(f"{what}: exit status {code}, not {status}")
        faults += [f"{what}: {w!r} missing" for w in wanted if w not in text]
        faults += [f"{what}: {u!r} there" for u in unwanted if u in text]
        if faults:
            print(text)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
