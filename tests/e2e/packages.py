#!/usr/bin/python3
"""The package manager through the real program: a package looked up on a test index, installed
into the learner's interpreter, seen in the list, removed, seen gone.

Makes a fresh venv and names its python as the learner's interpreter ([Python] interpreter in
Config/talvo.ini of a private copy of the program folder), starts the package manager's test
index (tests/data/packagemanager/indexserver.py) on a free loopback port and names it as the
package index ([PackageIndex] base_url); the program hands that index to pip (PIP_INDEX_URL in
pip's environment), and the road asks the index whether pip's install came to it. Drives the built talvo binary with xdotool on the current X
display (xvfb-run supplies one) and looks through the program's test probe; what the window says
is checked against the venv itself (pip list).

  packages.py --app build/app/talvo [--keep]

Exit code 0: every step passed; 1: a step failed; 77: the road could not be started at all.
"""

import argparse
import json
import os
import select
import shutil
import subprocess
import sys
import time
import urllib.request

sys.dont_write_bytecode = True  # no __pycache__ in the source tree from importing road
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from road import SKIP, StepFailed, close_window, walk  # noqa: E402
from account import Account, tolerate_gone_windows  # noqa: E402

INDEX_SERVER = os.path.join(os.path.dirname(HERE), "data", "packagemanager", "indexserver.py")

# A package of the test index with one release that has a wheel; its summary is markup, which
# the description box must show as plain text.
PACKAGE = "tiny_dep"
VERSION = "0.1"
SUMMARY = "<b>bold</b> & <i>html</i>"

INSTALLED = "Kurulum Başarı ile Tamamlandı."
REMOVED = "Paket Başarılı Bir Şekilde Kaldırıldı."


def normal(name):
    return name.replace("_", "-").replace(".", "-").lower()


class Index:
    """The package manager's test index on a free loopback port; ends when its input closes."""

    def __init__(self, work):
        self.stderr_path = os.path.join(work, "index.stderr")
        self.proc = None
        self.port = None

    def start(self):
        self.proc = subprocess.Popen(["/usr/bin/python3", "-I", INDEX_SERVER], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=open(self.stderr_path, "wb"))
        line = b""
        end = time.monotonic() + 60
        while not line.endswith(b"\n") and time.monotonic() < end and self.proc.poll() is None:
            ready, _, _ = select.select([self.proc.stdout], [], [], 0.2)
            if ready:
                ch = os.read(self.proc.stdout.fileno(), 1)
                if not ch:
                    break
                line += ch
        if not line.startswith(b"PORT "):
            raise StepFailed("the test index gave no port (said %r, exit %s)" % (line, self.proc.poll()))
        self.port = int(line[5:].strip())

    def base_url(self):
        return "http://127.0.0.1:%d" % self.port

    def requests(self):
        """[(path, User-Agent)] of every request the index has had."""
        with urllib.request.urlopen(self.base_url() + "/_requests", timeout=10) as reply:
            return [(r["path"], r["agent"]) for r in json.loads(reply.read().decode("utf-8"))]

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.stdin.close()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class Packages(Account):
    def __init__(self, app):
        super().__init__(app, None)
        self.index = Index(self.work)
        self.venv = os.path.join(self.work, "venv")
        self.python = os.path.join(self.venv, "bin", "python")

    def prepare(self):
        super().prepare()
        # Nothing from this machine's pip set-up may reach the learner's pip; the index does.
        for k in [k for k in self.env if k.startswith("PIP_")]:
            del self.env[k]
        self.env.update({"PIP_CONFIG_FILE": "/dev/null", "PIP_NO_CACHE_DIR": "1", "PIP_RETRIES": "0",
                         "PIP_DISABLE_PIP_VERSION_CHECK": "1"})

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.index.stop()

    # ---- set-up -----------------------------------------------------------------------------
    def make_venv(self):
        r = subprocess.run(["/usr/bin/python3", "-m", "venv", self.venv], capture_output=True, text=True)
        if r.returncode != 0:
            raise StepFailed("python3 -m venv failed: %s" % r.stderr.strip()[-500:])

    def venv_packages(self):
        """{normal name: version} of the venv, as its own pip lists them."""
        r = subprocess.run([self.python, "-m", "pip", "list", "--format", "json"], capture_output=True,
                           text=True, env=self.env)
        if r.returncode != 0:
            raise StepFailed("pip list in the venv failed: %s" % r.stderr.strip()[-500:])
        return {normal(p["name"]): p["version"] for p in json.loads(r.stdout)}

    def write_settings(self):
        """[Python] and [PackageIndex] in the program's settings name the venv and the test index."""
        if not os.path.exists(self.ini):
            self.start()
            self.wait("start page of the first start", lambda d: self.window(d, lambda w: w["class"] == "StartPage"), 40)
            self.proc.terminate()  # set-up only, as in account.py
            self.proc.wait(20)
        if not os.path.exists(self.ini):
            raise StepFailed("the first start wrote no Config/talvo.ini")
        with open(self.ini, encoding="utf-8") as fh:
            lines = fh.read().splitlines()
        kept, skipping = [], False
        for line in lines:
            if line.strip().startswith("["):
                skipping = line.strip().lower() in ("[python]", "[packageindex]")
            if not skipping:
                kept.append(line)
        kept += ["", "[Python]", "interpreter = " + self.python, "",
                 "[PackageIndex]", "base_url = " + self.index.base_url(), ""]
        with open(self.ini, "w", encoding="utf-8") as fh:
            fh.write("\n".join(kept))

    # ---- helpers ----------------------------------------------------------------------------
    def pm(self, d):
        return self.by_class(d, "PMDialog")

    def named(self, win, name):
        return win and self.find(win, lambda n: n.get("objectName") == name)

    def listed(self, d):
        lst = self.named(self.pm(d), "settingsList")
        return [r["cells"][0] for r in (lst or {}).get("rows", [])] if lst else None

    def description(self, d):
        return (self.named(self.pm(d), "settingsTextEdit") or {}).get("text", "")

    def action_button(self, d):
        """Download_button: the one button at the bottom right that reads "Kur" or "Kaldır"."""
        pm = self.pm(d)
        return pm and self.find(pm, lambda n: n["class"] == "QPushButton" and n.get("text") in ("Kur", "Kaldır"))

    def result_box(self, d):
        box = self.by_class(d, "QMessageBox")
        return box and self.box_text(box)

    def close_box(self, expected):
        box = self.wait("message box \"%s\"" % expected, lambda d: self.by_class(d, "QMessageBox"), 240)
        said = self.box_text(box)
        if expected not in said:
            raise StepFailed("the package manager said: %s (description: %s)"
                             % (said, self.description(self.dump())[-800:]))
        self.wait_viewable(box, "the message box")
        self.click(self.button(box, "Tamam")["rect"])
        self.wait("message box closed, the controls back",
                  lambda d: not self.by_class(d, "QMessageBox") and self.button(self.pm(d), "PyPI'dan Paket Bul"), 30)

    # ---- the steps --------------------------------------------------------------------------
    def step_open(self):
        self.make_venv()
        self.index.start()
        self.write_settings()
        self.start()
        self.open_editor_screen()
        d = self.dump()
        mw = self.main_window(d)
        bar = self.find(mw, lambda n: n["class"] == "QTabBar" and n.get("tabs"))
        if not bar:
            raise StepFailed("the main window has no top menu")

        def action(d):
            return self.find(self.main_window(d), lambda n: n["class"] == "QToolButton"
                             and n.get("text", "").replace("&", "") == "Paket Yöneticisi")
        act = action(d)
        for tab in bar["tabs"]:
            if act:
                break
            self.click(tab["rect"])
            time.sleep(0.3)
            act = action(self.dump())
        if not act:
            raise StepFailed("no tab of the top menu shows \"Paket Yöneticisi\"")
        self.click(act["rect"])
        pm = self.wait("the package manager", lambda d: self.pm(d), 20)
        if pm.get("windowTitle") != "Paket Yöneticisi":
            raise StepFailed("the package manager's title is %r" % pm.get("windowTitle"))
        self.wait_viewable(pm, "the package manager")
        # The listing of the venv: pip and nothing of the test's package yet.
        rows = self.wait("the venv's packages listed", lambda d: self.listed(d), 120)
        have = self.venv_packages()
        if sorted(normal(r) for r in rows) != sorted(have):
            raise StepFailed("the window lists %r, the venv holds %r" % (rows, sorted(have)))
        if normal(PACKAGE) in have:
            raise StepFailed("the fresh venv already holds %s" % PACKAGE)

    def step_lookup(self):
        self.fill("PMDialog", 0, PACKAGE)
        t = time.monotonic()
        self.click(self.button(self.pm(self.dump()), "PyPI'dan Paket Bul")["rect"])

        def shown(d):
            self.no_box(d, "looking %s up" % PACKAGE)
            text = self.description(d)
            b = self.action_button(d)
            return text.startswith(PACKAGE.upper()) and b and b["text"] == "Kur" and b["enabled"] and d
        d = self.wait("the facts of %s and \"Kur\" enabled" % PACKAGE, shown, 30)
        self.stamp("package lookup shown", t)
        text = self.description(d)
        if SUMMARY not in text:
            raise StepFailed("the description does not show the summary as written: %r" % text)
        combo = self.find(self.pm(d), lambda n: n["class"] == "QComboBox")
        if not combo or combo.get("text") != VERSION:
            raise StepFailed("the version box shows %r, not %s" % ((combo or {}).get("text"), VERSION))

    def step_install(self):
        self.click(self.action_button(self.dump())["rect"])
        self.close_box(INSTALLED)
        have = self.venv_packages()
        if have.get(normal(PACKAGE)) != VERSION:
            raise StepFailed("after the install the venv holds %r" % sorted(have.items()))
        # pip took the package from the configured index, not from a default of its own.
        simple = [(p, a) for p, a in self.index.requests() if p.rstrip("/") == "/simple/" + normal(PACKAGE)]
        if not any(a.startswith("pip/") for _, a in simple):
            raise StepFailed("pip never asked the configured index for %s (it had: %r)"
                             % (PACKAGE, self.index.requests()))
        d = self.wait("%s in the list, \"Kaldır\" offered" % PACKAGE,
                      lambda d: PACKAGE in (self.listed(d) or []) and (self.action_button(d) or {}).get("text") == "Kaldır"
                      and d, 30)
        if sorted(normal(r) for r in self.listed(d)) != sorted(have):
            raise StepFailed("the window lists %r, the venv holds %r" % (self.listed(d), sorted(have)))
        if "İndirilen versiyon : " + VERSION not in self.description(d):
            raise StepFailed("the description does not name the installed version: %r" % self.description(d))

    def step_remove(self):
        self.click(self.action_button(self.dump())["rect"])
        self.close_box(REMOVED)
        have = self.venv_packages()
        if normal(PACKAGE) in have:
            raise StepFailed("after the removal the venv still holds %s %s" % (PACKAGE, have[normal(PACKAGE)]))
        d = self.wait("%s gone from the list" % PACKAGE,
                      lambda d: self.listed(d) and PACKAGE not in self.listed(d) and d, 30)
        if sorted(normal(r) for r in self.listed(d)) != sorted(have):
            raise StepFailed("the window lists %r, the venv holds %r" % (self.listed(d), sorted(have)))
        b = self.action_button(d)
        if not b or b["text"] != "Kur" or b["enabled"]:
            raise StepFailed("after the removal the button is %r" % b)

    def step_close(self):
        pm = self.pm(self.dump())
        close_window(self.env["DISPLAY"], int(pm["winId"]))
        self.wait("the package manager closed", lambda d: not self.pm(d), 15)
        self.close_all()

    def run(self):
        steps = [
            ("a fresh venv as the learner's interpreter; \"Paket Yöneticisi\" lists its packages", self.step_open),
            ("\"%s\" looked up on the test index: its facts, version %s, \"Kur\"" % (PACKAGE, VERSION),
             self.step_lookup),
            ("\"Kur\": installed into the venv from the configured index, listed, \"Kaldır\" offered",
             self.step_install),
            ("\"Kaldır\": removed from the venv and from the list", self.step_remove),
            ("close the package manager and the program: exit code 0", self.step_close),
        ]
        failed = False
        for title, fn in steps:
            try:
                fn()
                self.results.append(("PASS", title, ""))
            except StepFailed as e:
                self.results.append(("FAIL", title, str(e)))
                failed = True
                break
        return failed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--keep", action="store_true")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run")
        return SKIP
    if subprocess.run(["/usr/bin/python3", "-c", "import venv, ensurepip"], capture_output=True).returncode != 0:
        print("SKIP: /usr/bin/python3 cannot make a venv with pip (python3-venv missing)")
        return SKIP
    tolerate_gone_windows()
    road = Packages(a.app)
    road.prepare()
    try:
        failed = road.run()
    finally:
        road.stop()
    for status, title, why in road.results:
        print("%-4s %s%s" % (status, title, (": " + why) if why else ""))
    for k, v in road.times.items():
        print("TIME %-36s %.3f s" % (k, v))
    if failed:
        for path in road.stderr_paths[-1:] + [road.index.stderr_path]:
            if os.path.exists(path):
                with open(path, "rb") as fh:
                    print("--- %s ---\n%s" % (os.path.basename(path), fh.read().decode("utf-8", "replace")[-3000:]))
    if not a.keep:
        shutil.rmtree(road.work, ignore_errors=True)
    else:
        print("work folder kept:", road.work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
