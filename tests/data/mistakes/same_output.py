#!/usr/bin/env python3
"""Whether a repaired program gives the original program's output on three inputs.

    same_output.py PAIRS.json [--python /usr/bin/python3]

PAIRS.json is a list of {"original": source, "fixed": source, "stdin": [line, ...]}. For each pair
the two programs run on three inputs: the given one, and two variations of it, numbers moved
(n -> n + 1, n -> 2n + 3) where the program reads any input, else the same variations of the
number constants of both programs. Prints a JSON list: true where the outputs and the way each
run ended agree on all three, else false. A run is the generator's: -I, a throwaway folder, a time
limit.
"""
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import tokenize
import concurrent.futures

NUMBER = re.compile(r"^-?\d+(\.\d+)?$")


def moved(value, how):
    if not NUMBER.match(value.strip()):
        return value
    v = value.strip()
    if "." in v:
        n = float(v)
        return repr(n + 1 if how == 1 else 2 * n + 3)
    n = int(v)
    return str(n + 1 if how == 1 else 2 * n + 3)


def constants_moved(source, how):
    """The source with every integer constant other than 0 and 1 moved; the source itself when it
    does not tokenize."""
    try:
        tokens = list(tokenize.generate_tokens(io.StringIO(source).readline))
    except (tokenize.TokenError, IndentationError, SyntaxError):
        return source
    lines = source.split("\n")
    edits = []
    for t in tokens:
        if t.type == tokenize.NUMBER and re.fullmatch(r"\d+", t.string) and t.string not in ("0", "1") \
                and t.start[0] == t.end[0]:
            edits.append((t.start[0] - 1, t.start[1], t.end[1], moved(t.string, how)))
    for row, a, b, new in sorted(edits, reverse=True):
        lines[row] = lines[row][:a] + new + lines[row][b:]
    return "\n".join(lines)


def run(python, source, stdin):
    with tempfile.TemporaryDirectory(prefix="talvo-ayni-") as folder:
        path = os.path.join(folder, "program.py")
        with open(path, "w", encoding="utf-8") as f:
            f.write(source)
        env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "PYTHONIOENCODING": "utf-8"}
        try:
            done = subprocess.run([python, "-I", path], input=("\n".join(stdin) + "\n").encode() if stdin else b"",
                                  capture_output=True, env=env, cwd=folder, timeout=5)
            return done.stdout, done.returncode != 0
        except subprocess.TimeoutExpired as e:
            return e.stdout or b"", "timeout"


def same(python, pair):
    stdin = pair.get("stdin") or []
    variants = [(pair["original"], pair["fixed"], stdin)]
    for how in (1, 2):
        if stdin:
            variants.append((pair["original"], pair["fixed"], [moved(v, how) for v in stdin]))
        else:
            variants.append((constants_moved(pair["original"], how), constants_moved(pair["fixed"], how), stdin))
    return all(run(python, a, s) == run(python, b, s) for a, b, s in variants)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    python = argv[argv.index("--python") + 1] if "--python" in argv else "/usr/bin/python3"
    pairs = json.load(open(argv[1], encoding="utf-8"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
        result = list(pool.map(lambda p: same(python, p), pairs))
    json.dump(result, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
