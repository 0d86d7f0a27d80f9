#!/usr/bin/env python3
"""Checks the learner programs of one or more parts (gelistirme/, saklanan/) against what each
says of itself, with the real interpreter. Prints counts, and one line for each program that
breaks a rule; exits 1 when any does.

    check_corpus.py [--python /usr/bin/python3] [--classes a,b] PART_DIR [PART_DIR ...]

A part holds siniflar.json (the slip classes: "sinif", "tur" = sozdizimi | calisma, "ad") and one
folder per class, with at least three programs, each as three files:
  NN.py      the program as the learner wrote it, with one slip
  NN.fix.py  the same program as it should be
  NN.json    {"satir": the 1-based line of NN.py that a right explanation points at,
              "hata": the exception NN.py ends with ("SyntaxError", "IndentationError", "TypeError" ...),
              "anahtar": words of which a right explanation names at least one,
              "girdiler": 0 to 3 input sets, each a list of the lines typed (the slip shows on the first),
              "ciktilar": what NN.fix.py prints for each set (one item when it reads no input)}
Every program runs isolated (-I) in a fresh empty folder, with a time limit.
"""
import argparse
import concurrent.futures
import difflib
import json
import os
import re
import subprocess
import sys
import tempfile

LIMIT = 10


def run(python, path, lines):
    with tempfile.TemporaryDirectory() as cwd:
        stdin = "".join(line + "\n" for line in lines)
        env = {"PATH": "/usr/bin:/bin", "PYTHONHASHSEED": "0", "LANG": "C.UTF-8", "PYTHONIOENCODING": "utf-8"}
        try:
            p = subprocess.run([python, "-I", path], input=stdin.encode(), cwd=cwd, env=env,
                               capture_output=True, timeout=LIMIT)
        except subprocess.TimeoutExpired:
            return None, "", "zaman aşımı"
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def compile_error(python, path):
    code = ("import sys\ntry:\n compile(open(sys.argv[1], 'rb').read(), sys.argv[1], 'exec')\n"
            "except SyntaxError as e:\n print(type(e).__name__, e.lineno)\n")
    p = subprocess.run([python, "-I", "-c", code, path], capture_output=True, timeout=LIMIT)
    out = p.stdout.decode().split()
    return (out[0], int(out[1] or 0)) if out else (None, 0)


def traceback_of(stderr):
    """The error's name and the innermost line of the program's own file."""
    lines = [l for l in stderr.rstrip("\n").split("\n") if l.strip()]
    name = None
    if lines:
        m = re.match(r"([A-Za-z_][\w.]*)(:|$)", lines[-1])
        name = m.group(1).split(".")[-1] if m else None
    line = 0
    for m in re.finditer(r'File "([^"]*)", line (\d+)', stderr):
        if not m.group(1).startswith("<"):
            line = int(m.group(2))
    return name, line


def check_program(python, kind, base):
    problems = []
    try:
        meta = json.load(open(base + ".json", encoding="utf-8"))
        slipped = open(base + ".py", encoding="utf-8").read()
        fixed = open(base + ".fix.py", encoding="utf-8").read()
    except (OSError, ValueError) as e:
        return [f"okunamadı: {e}"]
    for key, typ in (("satir", int), ("hata", str), ("anahtar", list), ("girdiler", list), ("ciktilar", list)):
        if not isinstance(meta.get(key), typ):
            problems.append(f"{key} yok ya da türü yanlış")
    if problems:
        return problems
    inputs = meta["girdiler"] or [[]]
    if len(meta["girdiler"]) > 3 or len(meta["ciktilar"]) != len(inputs):
        problems.append("girdiler ile ciktilar uyuşmuyor")
    if not meta["anahtar"] or not all(isinstance(w, str) and w.strip() for w in meta["anahtar"]):
        problems.append("anahtar boş")
    lines = slipped.split("\n")
    if not 1 <= meta["satir"] <= len(lines):
        problems.append("satir programın dışında")
    if slipped == fixed:
        return problems + ["düzeltilmiş program aynı"]
    changed = set()
    ops = difflib.SequenceMatcher(None, slipped.split("\n"), fixed.split("\n"), autojunk=False).get_opcodes()
    for tag, i1, i2, j1, j2 in ops:
        if tag in ("replace", "delete"):
            changed.update(range(i1 + 1, i2 + 1))
        elif tag == "insert":
            changed.update((i1, i1 + 1))
    if len([o for o in ops if o[0] != "equal"]) > 2 or len(changed) > 4:
        problems.append("düzeltme tek bir yanlışı aşıyor")

    err, err_line = compile_error(python, base + ".py")
    if kind == "sozdizimi":
        if err != meta["hata"]:
            problems.append(f"derlenince {err or 'hata yok'}, beklenen {meta['hata']}")
    else:
        if err:
            problems.append(f"derlenmiyor ({err}), sınıf çalışma anında")
        else:
            rc, _, stderr = run(python, base + ".py", inputs[0])
            name, err_line = traceback_of(stderr)
            if rc in (0, None) or name != meta["hata"]:
                problems.append(f"çalışınca {name or rc}, beklenen {meta['hata']}")
    if meta["satir"] not in changed and meta["satir"] != err_line:
        problems.append(f"satir {meta['satir']} ne düzeltilen satır ne hatanın satırı ({err_line})")
    fix_err, _ = compile_error(python, base + ".fix.py")
    if fix_err:
        return problems + [f"düzeltilmiş program derlenmiyor ({fix_err})"]
    for i, (lines_in, want) in enumerate(zip(inputs, meta["ciktilar"])):
        rc, out, stderr = run(python, base + ".fix.py", lines_in)
        if rc != 0:
            problems.append(f"düzeltilmiş program girdi {i + 1} ile çalışmıyor: {stderr.strip().splitlines()[-1:]}")
        elif out != want:
            problems.append(f"düzeltilmiş programın girdi {i + 1} çıktısı ciktilar ile aynı değil")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--python", default="/usr/bin/python3")
    ap.add_argument("--classes", default="", help="only these classes (comma-separated)")
    ap.add_argument("parts", nargs="+")
    args = ap.parse_args()
    bad = 0
    for part in map(os.path.abspath, args.parts):
        classes = {c["sinif"]: c for c in json.load(open(os.path.join(part, "siniflar.json"), encoding="utf-8"))}
        if args.classes:
            only = set(args.classes.split(","))
            classes = {k: v for k, v in classes.items() if k in only}
        jobs = {}
        folders = sorted(d for d in os.listdir(part) if os.path.isdir(os.path.join(part, d)))
        texts = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            for folder in folders:
                if args.classes and folder not in classes:
                    continue
                if folder not in classes:
                    print(f"{part}/{folder}: siniflar.json'da böyle bir sınıf yok")
                    bad += 1
                    continue
                names = sorted(f[:-5] for f in os.listdir(os.path.join(part, folder)) if f.endswith(".json"))
                for name in names:
                    base = os.path.join(part, folder, name)
                    jobs[pool.submit(check_program, args.python, classes[folder]["tur"], base)] = base
                    try:
                        texts.setdefault(open(base + ".py", encoding="utf-8").read(), []).append(base)
                    except OSError:
                        pass
            results = {jobs[f]: f.result() for f in concurrent.futures.as_completed(jobs)}
        for base in sorted(results):
            for p in results[base]:
                print(f"{base}: {p}")
                bad += 1
        for same in texts.values():
            if len(same) > 1:
                print(f"{' = '.join(same)}: aynı program")
                bad += 1
        counts = {}
        for base in results:
            counts[os.path.basename(os.path.dirname(base))] = counts.get(os.path.basename(os.path.dirname(base)), 0) + 1
        few = [c for c in classes if counts.get(c, 0) < 3]
        for c in few:
            print(f"{part}/{c}: {counts.get(c, 0)} program, en az 3 gerekir")
            bad += 1
        kinds = {"sozdizimi": 0, "calisma": 0}
        for c in classes.values():
            kinds[c["tur"]] += 1
        print(f"{os.path.basename(part.rstrip('/'))}: {len(classes)} sınıf ({kinds['sozdizimi']} sözdizimi, "
              f"{kinds['calisma']} çalışma), {len(results)} program")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
