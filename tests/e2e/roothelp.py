#!/usr/bin/python3
"""The help window (F1) of the real program run as root with a display, as `make run` starts it on
a desktop: nothing in the environment turns the web engine's sandbox off, so the program must do
it itself, and the help page opens instead of the program ending.

  roothelp.py --app build/app/talvo

Exit code 0: the help page showed and the program closed cleanly; 1: a step failed; 77: not root,
or no display.
"""

import argparse
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree from importing road
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road import SKIP, Road, StepFailed, close_window  # noqa: E402


class RootHelp(Road):
    def prepare(self):
        super().prepare()
        # As a learner's desktop session: no test switch for the sandbox anywhere.
        self.env.pop("QTWEBENGINE_DISABLE_SANDBOX", None)
        self.env.pop("QTWEBENGINE_CHROMIUM_FLAGS", None)

    def step_f1(self):
        mapped = self.web_mapped()
        if mapped:
            raise StepFailed("the web engine is loaded before any web page opened: %s" % ", ".join(mapped))
        self.click(self.editor(self.dump())["rect"])  # the keyboard goes to the main window
        self.xdo("key", "F1")
        help_win = self.wait("help window", lambda d: self.window(d, lambda w: "Help" in w["class"]), 30)
        view = self.find(help_win, lambda n: "WebEngineView" in n["class"])
        if not view:
            raise StepFailed("help window shows no help page")
        # The web engine's own processes are up once its page has been handed to them; a sandbox
        # refused as root ends the program at that point, so give it the time to do so.
        end = time.monotonic() + 8
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise StepFailed("the program ended (exit %s) after the help window opened" % self.proc.returncode)
            time.sleep(0.2)
        help_win = self.wait("help window still open", lambda d: self.window(d, lambda w: "Help" in w["class"]), 10)
        self.screenshot("root-help")
        close_window(self.env["DISPLAY"], int(help_win["winId"]))
        self.wait("help window closed", lambda d: not self.window(d, lambda w: "Help" in w["class"]), 10)

    def step_close_untouched(self):
        # Closing asks about the untitled tab; "Hayır" lets the program end.
        d = self.dump()
        for w in d["windows"]:
            if w.get("winId"):
                close_window(self.env["DISPLAY"], int(w["winId"]))
        end = time.monotonic() + 20
        while self.proc.poll() is None and time.monotonic() < end:
            try:
                d = self.probe.dump()
            except (OSError, ValueError):
                time.sleep(0.1)
                continue
            box = self.window(d, lambda w: w["class"] == "QMessageBox")
            no = box and self.find(box, lambda n: n.get("text", "").replace("&", "") == "Hayır")
            if no:
                self.click(no["rect"])
            time.sleep(0.2)
        if self.proc.poll() is None:
            left = [(w["class"], w.get("windowTitle", "")) for w in self.dump().get("windows", [])]
            raise StepFailed("program still running 20 s after its windows were asked to close: %s" % left)
        if self.proc.returncode != 0:
            raise StepFailed("exit code %d" % self.proc.returncode)

    def run(self):
        steps = [
            ("start-up: splash, then start page", self.step_startup),
            ("\"Yeni\" opens the main window with a new tab", self.step_new),
            ("F1 as root opens the help page, the program lives on", self.step_f1),
            ("close the program (\"Hayır\" to saving): exit code 0", self.step_close_untouched),
        ]
        for title, fn in steps:
            try:
                fn()
                self.results.append(("PASS", title, ""))
            except StepFailed as e:
                self.results.append(("FAIL", title, str(e)))
                return True
        return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--shots")
    ap.add_argument("--keep", action="store_true")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run")
        return SKIP
    if os.geteuid() != 0:
        print("SKIP: not running as root")
        return SKIP
    road = RootHelp(a.app, a.shots, False)
    road.prepare()
    road.start()
    try:
        failed = road.run()
    finally:
        road.stop()
    for status, title, why in road.results:
        print("%-4s %s%s" % (status, title, (": " + why) if why else ""))
    if failed and os.path.exists(road.stderr_path):
        with open(road.stderr_path, "rb") as fh:
            print("--- talvo.stderr ---\n" + fh.read().decode("utf-8", "replace")[-3000:])
    if not a.keep:
        shutil.rmtree(road.work, ignore_errors=True)
    else:
        print("work folder kept:", road.work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
