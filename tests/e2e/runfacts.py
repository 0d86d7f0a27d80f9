#!/usr/bin/python3
"""The run's facts on the real program: F12 on a line whose tokens cannot tell which operand of "+"
is the text (two names given by functions, two signs), so that only the values the run saw can;
the error list's first row is the run's own error, and its advice names the number to convert.

  runfacts.py --app build/app/talvo

Exit code 0: passed; 1: failed; 77: could not be started (skip). Runs under xvfb-run as road.py.
"""

import argparse
import os
import shutil
import sys
import time

os.environ["TALVO_E2E_PROGRAM"] = "\\n".join([
    "def oku(): return 17",
    'def bicim(): return "Yas: "',
    "yas = oku()",
    "metin = bicim()",
    "print(metin + yas + metin)",
])
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road  # noqa: E402  (reads the program above)


class FactsRoad(road.Road):
    def step_first_row(self):
        lst = self.wait("the run's error in the error list", lambda d: (
            self.find(self.error_table(d), lambda n: bool(n.get("rows"))) if self.error_table(d) else None), 60)
        # The run's row comes with its explanation once the program has ended.
        end = time.monotonic() + 60
        rows = []
        while time.monotonic() < end:
            d = self.dump()
            table = self.error_table(d)
            found = self.find(table, lambda n: bool(n.get("rows"))) if table else None
            rows = [r["cells"] for r in (found or lst)["rows"]]
            if rows and any("str(yas)" in c for c in rows[0]):
                break
            time.sleep(0.1)
        if not rows:
            raise road.StepFailed("no rows")
        first = " ".join(rows[0])
        if "print(metin + yas + metin)" not in first:
            raise road.StepFailed("the first row is not the run's error: %r" % rows)
        if "str(yas)" not in first or "str(metin)" in first:
            raise road.StepFailed("the advice does not name the number from the run's values: %r" % first)
        # The checker's finding on that line about the same "+" is dropped.
        if len(rows) != 1:
            raise road.StepFailed("the checker's finding on the run's line is still listed: %r" % rows)

    def run(self):
        steps = [
            ("start-up", self.step_startup),
            ("\"Yeni\"", self.step_new),
            ("the learner types a program", self.step_type),
            ("F12: save as, terminal opens and runs it", self.step_run_first),
            ("the run's error first, its advice from the run's values", self.step_first_row),
        ]
        for title, fn in steps:
            try:
                fn()
                self.results.append(("PASS", title, ""))
            except road.StepSkipped as e:
                self.results.append(("SKIP", title, str(e)))
            except road.StepFailed as e:
                self.results.append(("FAIL", title, str(e)))
                return True
        return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run")
        return road.SKIP
    r = FactsRoad(a.app, None, False, None)
    r.prepare()
    r.start()
    try:
        end = time.monotonic() + 15
        while not os.path.exists(r.probe.path) and time.monotonic() < end and r.proc.poll() is None:
            time.sleep(0.05)
        if not os.path.exists(r.probe.path):
            print("SKIP: the program opened no test probe")
            return road.SKIP
        failed = r.run()
    finally:
        r.stop()
    for status, title, why in r.results:
        print("%-4s %s%s" % (status, title, (": " + why) if why else ""))
    if failed:
        print("--- program stderr ---")
        with open(r.stderr_path, "rb") as fh:
            sys.stdout.write(fh.read().decode("utf-8", "replace")[-4000:])
    shutil.rmtree(r.work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
