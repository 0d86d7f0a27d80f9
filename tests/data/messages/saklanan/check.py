#!/usr/bin/env python3
"""Checks the held-back learner programs against the interpreter that runs this script.

Each case is NAME.py (one slip), NAME.fix.py (the slip mended) and NAME.json
(the interpreter's last report line, its line number, the mended line, the
input sets, the kind = the folder's name). Prints only totals.
"""
import difflib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MAX_CHANGED_LINES = 2
FILE_LINE = re.compile(r'^\s*File "([^"]*)", line (\d+)', re.M)


def run(path, lines):
    # A copy in a fresh folder, so that nothing beside the program is importable
    # and the run leaves nothing behind.
    tmp = tempfile.mkdtemp()
    try:
        shutil.copy(path, tmp)
        name = os.path.basename(path)
        try:
            p = subprocess.run([sys.executable, "-I", name], cwd=tmp,
                               input="".join(line + "\n" for line in lines),
                               capture_output=True, text=True, encoding="utf-8",
                               timeout=30)
        except subprocess.TimeoutExpired:
            return None, "", name
        return p.returncode, p.stderr, name
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def reported_line(stderr, name):
    lines = [int(n) for f, n in FILE_LINE.findall(stderr) if os.path.basename(f) == name]
    return lines[-1] if lines else None


def changed_lines(a, b):
    n = 0
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
        if tag != "equal":
            n += max(i2 - i1, j2 - j1)
    return n


def check_case(kind, stem):
    folder = os.path.join(HERE, kind)
    bad, fix, meta = (os.path.join(folder, stem + ext) for ext in (".py", ".fix.py", ".json"))
    problems = []
    if not (os.path.isfile(fix) and os.path.isfile(meta)):
        return ["files missing"]
    with open(meta, encoding="utf-8") as f:
        m = json.load(f)
    if m.get("kind") != kind:
        problems.append("kind differs from folder")
    inputs = m.get("inputs")
    if not isinstance(inputs, list) or not inputs or not all(isinstance(s, list) for s in inputs):
        return problems + ["inputs malformed"]
    for k, lines in enumerate(inputs):
        rc, err, name = run(bad, lines)
        last = err.strip().splitlines()[-1] if err.strip() else ""
        if rc in (0, None):
            problems.append(f"input set {k}: program did not fail")
        if last != m["message"]:
            problems.append(f"input set {k}: message {last!r}")
        if reported_line(err, name) != m["line"]:
            problems.append(f"input set {k}: line {reported_line(err, name)}")
        rc, err, _ = run(fix, lines)
        if rc != 0 or "Traceback" in err or "Error" in err:
            problems.append(f"input set {k}: fix fails")
    with open(bad, encoding="utf-8") as f:
        a = f.read().splitlines()
    with open(fix, encoding="utf-8") as f:
        b = f.read().splitlines()
    n = changed_lines(a, b)
    if not 1 <= n <= MAX_CHANGED_LINES:
        problems.append(f"{n} lines changed")
    line = m.get("line")
    if not (isinstance(line, int) and 1 <= line <= len(b)) or b[line - 1].strip() != m.get("fix_line"):
        problems.append("fix_line differs from the mended file")
    return problems


def main():
    failing = []
    kinds = programs = 0
    for kind in sorted(os.listdir(HERE)):
        folder = os.path.join(HERE, kind)
        if not os.path.isdir(folder) or kind.startswith((".", "_")):
            continue
        stems = sorted(n[:-3] for n in os.listdir(folder)
                       if n.endswith(".py") and not n.endswith(".fix.py"))
        if not stems:
            continue
        kinds += 1
        for stem in stems:
            programs += 1
            problems = check_case(kind, stem)
            if problems:
                failing.append(f"{kind}/{stem}: " + "; ".join(problems))
    if failing:
        print(f"kinds: {kinds}, programs: {programs}, failing: {len(failing)}")
        for f in failing:
            print(" ", f)
        return 1
    print(f"kinds: {kinds}, programs: {programs}, all right")
    return 0


if __name__ == "__main__":
    sys.exit(main())
