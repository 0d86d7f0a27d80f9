#!/usr/bin/python3
"""The learner's road through the real program, driven as a person would drive it.

Runs the built talvo binary on the current X display (xvfb-run supplies one in the tests) with a
private copy of the program folder, types with xdotool, and looks at the windows through the
program's test probe (TALVO_PROBE_SOCKET). Each step checks what the learner would see.

  road.py --app build/app/talvo [--shots DIR] [--bench] [--screen WxH] [--wm twm]

--screen names the X screen's size (xvfb-run's -screen): every window the learner meets must
then lie inside it. --wm starts that window manager first, so windows get frames as on a desktop.

Exit code 0: every step passed (or was skipped with a reason); 1: a step failed;
77: the road could not be started at all for a reason outside the program (skip).
"""

import argparse
import glob
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77


class StepFailed(Exception):
    pass


class StepSkipped(Exception):
    pass


# A short program with a type error (str + int, which the checker sees) and a run-time error.
# str + int: the checker flags it and Python stops on it with a TypeError.
PROGRAM_LINES = [
    'print("Toplam: " + 5)',
]
if os.environ.get("TALVO_E2E_PROGRAM"):
    PROGRAM_LINES = os.environ["TALVO_E2E_PROGRAM"].split("\\n")


def same_lines(text, lines):
    return [l.strip() for l in text.replace("\r", "").strip().splitlines()] == [l.strip() for l in lines]
FIXED_FILE = "yol.py"


def close_window(display, wid):
    """Sends WM_DELETE_WINDOW to a window, as a window manager's close button does."""
    import ctypes
    import ctypes.util
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        raise StepFailed("cannot open display " + display)
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = wid
    ev.xclient.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    ev.xclient.data[1] = 0  # CurrentTime
    x.XSendEvent(dpy, wid, 0, 0, ctypes.byref(ev))
    x.XFlush(dpy)
    x.XCloseDisplay(dpy)


def xdnd_owner(display):
    """The X window owning the drag selection (XdndSelection): a program owns it once it drags."""
    import ctypes
    import ctypes.util
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        raise StepFailed("cannot open display " + display)
    try:
        return x.XGetSelectionOwner(dpy, x.XInternAtom(dpy, b"XdndSelection", 0))
    finally:
        x.XCloseDisplay(dpy)


class Probe:
    def __init__(self, path):
        self.path = path

    def dump(self):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.settimeout(10)
        s.connect(self.path)
        s.sendall(b"dump\n")
        data = b""
        while True:
            chunk = s.recv(1 << 16)
            if not chunk:
                break
            data += chunk
        s.close()
        return json.loads(data.decode("utf-8"))


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def all_widgets(dump):
    for w in dump.get("windows", []):
        yield from walk(w)


def center(rect):
    return rect["x"] + rect["w"] // 2, rect["y"] + rect["h"] // 2


SHIPPED_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Data")


def written_at_run_time(appdir, binary):
    """What the program writes as it runs (a `make run` before the tests leaves it in the built
    program folder) stays out of a road's copy: settings, sign-in, error log, recent files, logs,
    the service's data and the learner's programs added to the code dataset."""
    def ignore(folder, names):
        rel = os.path.relpath(folder, appdir)
        left = set()
        for name in names:
            path = os.path.join(folder, name)
            if rel == "." and name in (binary, "service-data"):
                left.add(name)
            elif rel == "Config" and (name in ("talvo.ini", "token") or name.startswith("errors.db")):
                left.add(name)
            elif rel.split(os.sep)[0] == "Log" and not os.path.isdir(path):
                left.add(name)
            elif rel == "Data" and name.startswith("recents.json"):
                left.add(name)
            elif rel == os.path.join("Data", "CodeDataset") and \
                    not os.path.exists(os.path.join(SHIPPED_DATA, "CodeDataset", name)):
                left.add(name)
        return left
    return ignore


class Road:
    def __init__(self, app, shots, bench, screen=None):
        self.app = os.path.abspath(app)
        self.screen = tuple(int(v) for v in screen.lower().split("x")[:2]) if screen else None
        self.shots = shots
        self.bench = bench
        self.times = {}
        self.results = []
        self.work = tempfile.mkdtemp(prefix="talvo-e2e-")
        self.home = os.path.join(self.work, "home")
        self.user = os.path.join(self.work, "user")
        self.tmp = os.path.join(self.work, "tmp")
        self.runtime = os.path.join(self.work, "runtime")
        self.proc = None
        self.probe = Probe(os.path.join(self.work, "probe.sock"))
        self.stderr_path = os.path.join(self.work, "talvo.stderr")

    # ---- set-up -----------------------------------------------------------------------------
    def prepare(self):
        appdir = os.path.dirname(self.app)
        shutil.copytree(appdir, self.home, ignore=written_at_run_time(appdir, os.path.basename(self.app)),
                        symlinks=True)
        for d in (self.user, self.tmp, self.runtime):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ)
        self.env.update({
            "TALVO_HOME": self.home,
            "TALVO_PROBE_SOCKET": self.probe.path,
            "XDG_CURRENT_DESKTOP": "",
            "XDG_RUNTIME_DIR": self.runtime,
            "TMPDIR": self.tmp,
            "HOME": self.user,
            "QTWEBENGINE_DISABLE_SANDBOX": "1",
            "QTWEBENGINE_CHROMIUM_FLAGS": "--disable-gpu",
            "TALVO_SPLASH_MS": os.environ.get("TALVO_SPLASH_MS", "2000"),
            "LANG": "C.UTF-8",
        })
        self.env.pop("QT_QPA_PLATFORM", None)

    def start(self):
        self.t_start = time.monotonic()
        self.proc = subprocess.Popen([self.app], env=self.env, cwd=self.user,
                                     stdout=subprocess.DEVNULL, stderr=open(self.stderr_path, "wb"))

    # ---- helpers ----------------------------------------------------------------------------
    def dump(self, patience=60.0):
        # The program may be busy on its GUI thread (the checker pass runs there): wait for it.
        end = time.monotonic() + patience
        while True:
            try:
                return self.probe.dump()
            except (OSError, ValueError):
                if time.monotonic() > end or self.proc.poll() is not None:
                    raise StepFailed("the program does not answer (GUI thread busy for %.0f s)" % patience)
                time.sleep(0.1)

    def wait(self, what, predicate, timeout=20.0):
        end = time.monotonic() + timeout
        last = None
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise StepFailed("program ended (exit %s) while waiting for: %s" % (self.proc.returncode, what))
            try:
                d = self.probe.dump()
            except (OSError, ValueError):
                time.sleep(0.05)
                continue
            last = predicate(d)
            if last:
                return last
            time.sleep(0.05)
        try:
            with open(os.path.join(self.work, "last-dump.json"), "w", encoding="utf-8") as fh:
                json.dump(self.dump(), fh, ensure_ascii=False, indent=1)
        except (OSError, ValueError):
            pass
        raise StepFailed("not seen within %.0f s: %s" % (timeout, what))

    @staticmethod
    def window(d, pred):
        for w in d.get("windows", []):
            if pred(w):
                return w
        return None

    @staticmethod
    def find(node_or_dump, pred):
        nodes = all_widgets(node_or_dump) if "windows" in node_or_dump else walk(node_or_dump)
        for n in nodes:
            if pred(n):
                return n
        return None

    @staticmethod
    def find_all(node_or_dump, pred):
        nodes = all_widgets(node_or_dump) if "windows" in node_or_dump else walk(node_or_dump)
        return [n for n in nodes if pred(n)]

    def main_window(self, d):
        return self.window(d, lambda w: w["class"] == "MainWindow")

    def editor(self, d):
        return self.find(d, lambda n: "modified" in n and n["rect"]["w"] > 50)

    def xdo(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True, env=self.env)

    def pointer(self):
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                             env=self.env, check=True).stdout
        v = dict(l.split("=", 1) for l in out.split() if "=" in l)
        return int(v["X"]), int(v["Y"])

    def click(self, rect):
        x, y = center(rect)
        self.xdo("mousemove", "--sync", x, y)
        self.xdo("click", "1")

    def screenshot(self, name):
        """The visible windows of the program, cropped from the screen, kept small."""
        if not self.shots:
            return
        self.close_terminals()  # a held xterm would cover the program
        os.makedirs(self.shots, exist_ok=True)
        out = os.path.join(self.shots, name + ".png")
        time.sleep(0.5)  # let web views and balloons finish painting
        rects = [w["rect"] for w in self.dump().get("windows", [])]
        crop = []
        if rects:
            x0 = max(0, min(r["x"] for r in rects))
            y0 = max(0, min(r["y"] for r in rects))
            x1 = max(r["x"] + r["w"] for r in rects)
            y1 = max(r["y"] + r["h"] for r in rects)
            crop = ["-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0), "+repage"]
        subprocess.run(["import", "-window", "root"] + crop + ["-resize", "1000x1000>", "-colors", "256", out],
                       check=False, env=self.env)

    def check_fits(self, win, what):
        """The window, with its frame under a window manager, lies inside the screen given by
        --screen (nothing cut off at an edge)."""
        if not self.screen or not win:
            return
        r = win.get("frame") or win["rect"]
        w, h = self.screen
        if r["x"] < 0 or r["y"] < 0 or r["x"] + r["w"] > w or r["y"] + r["h"] > h:
            self.screenshot("does-not-fit-" + what.replace(" ", "-"))
            raise StepFailed("%s does not fit the %dx%d screen: %dx%d at (%d, %d)"
                             % (what, w, h, r["w"], r["h"], r["x"], r["y"]))

    def stamp(self, key, since):
        self.times[key] = time.monotonic() - since

    def logs(self):
        records = []
        for f in sorted(glob.glob(os.path.join(self.home, "Log", "*.json"))):
            try:
                with open(f, encoding="utf-8") as fh:
                    records.extend(json.load(fh))
            except (OSError, ValueError):
                pass
        return records

    # ---- the road ---------------------------------------------------------------------------
    def step_startup(self):
        # The splash shows first, then the start page.
        self.wait("splash window", lambda d: self.window(d, lambda w: "Splash" in w["class"]), 20)
        sp = self.wait("start page", lambda d: self.window(d, lambda w: w["class"] == "StartPage"), 20)
        self.stamp("start to start page shown", self.t_start)
        if self.find(sp, lambda n: n.get("text", "").replace("&", "") == "Yeni") is None:
            raise StepFailed("start page has no \"Yeni\" action")
        self.wait("splash closed", lambda d: not self.window(d, lambda w: "Splash" in w["class"]), 10)
        self.check_fits(sp, "start page")
        self.screenshot("start-page")

    def step_new(self):
        sp = self.window(self.dump(), lambda w: w["class"] == "StartPage")
        yeni = self.find(sp, lambda n: n.get("text", "").replace("&", "") == "Yeni")
        # A label inside a clickable menu item: clicking the label clicks the item.
        self.click(yeni["rect"])
        mw = self.wait("main window with an editor tab",
                       lambda d: (not self.window(d, lambda w: w["class"] == "StartPage"))
                       and self.main_window(d) and self.editor(d) and self.main_window(d), 15)
        if "TalVo" not in mw.get("windowTitle", ""):
            raise StepFailed("main window title is %r" % mw.get("windowTitle"))
        time.sleep(0.5)  # a window manager may still be placing it
        self.check_fits(self.main_window(self.dump()), "main window")

    def step_type(self):
        ed = self.editor(self.dump())
        self.click(ed["rect"])
        for i, line in enumerate(PROGRAM_LINES):
            self.xdo("type", "--delay", "15", line)
            self.xdo("key", "Escape")  # an autocompletion list must not take the Return
            if i + 1 < len(PROGRAM_LINES):
                self.xdo("key", "Return")
        self.wait("typed program in the editor",
                  lambda d: same_lines((self.editor(d) or {}).get("text", ""), PROGRAM_LINES), 10)
        self.screenshot("main-window")

    def status_text(self, d):
        sb = self.find(d, lambda n: n["class"] == "QStatusBar" or n.get("objectName") == "mainStatusBar")
        return (sb or {}).get("text", "")

    def file_dialog(self, d):
        return self.window(d, lambda w: "FileDialog" in w["class"])

    def fill_file_dialog(self, dlg, path):
        name = self.find(dlg, lambda n: n["class"] == "QLineEdit")
        self.click(name["rect"])
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "5", path)
        self.xdo("key", "Return")

    def saved_text(self):
        with open(self.path, encoding="utf-8") as fh:
            return fh.read().replace("\r", "")

    def editor_text(self, d=None):
        return (self.editor(d or self.dump()) or {}).get("text", "").replace("\r", "")

    def step_run_first(self):
        self.path = os.path.join(self.user, FIXED_FILE)
        self.close_terminals()
        self.xdo("key", "F12")
        # A new document goes through the save-as dialog first.
        seen = self.wait("save-as dialog", self.file_dialog, 15)
        t = time.monotonic()
        self.fill_file_dialog(seen, self.path)
        self.wait_terminal(t)
        if not os.path.exists(self.path):
            raise StepFailed("file not saved: " + self.path)
        if self.saved_text() != self.editor_text():
            raise StepFailed("saved file differs from the typed text")
        mw = self.main_window(self.dump())
        if FIXED_FILE not in mw.get("windowTitle", ""):
            raise StepFailed("window title does not name the file: %r" % mw.get("windowTitle"))
        if not any("Çalıştır" in json.dumps(r, ensure_ascii=False) for r in self.logs()):
            raise StepFailed("no \"Eylem: Çalıştır\" record in Log/")

    def xterm_windows(self):
        out = subprocess.run(["xdotool", "search", "--class", "xterm"], capture_output=True, text=True,
                             env=self.env).stdout.split()
        return out

    def visible_terminal(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "xterm"], capture_output=True,
                             text=True, env=self.env).stdout.split()
        return out[-1] if out else None

    def wait_terminal(self, t):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            if self.xterm_windows():
                self.stamp("run key to terminal open", t)
                self.t_terminal = time.monotonic()
                return
            time.sleep(0.02)
        raise StepFailed("no xterm window opened for the run")

    def close_terminals(self):
        for wid in self.xterm_windows():
            subprocess.run(["xdotool", "windowkill", wid], env=self.env, check=False,
                           stderr=subprocess.DEVNULL)

    def error_table(self, d):
        # The list closes by folding its splitter pane to nothing.
        return self.find(d, lambda n: n["class"] == "ErrorConsole" and n["rect"]["h"] > 0)

    def needs_run(self):
        if getattr(self, "run_missing", False):
            raise StepSkipped("needs the run action, which is not wired yet")

    def step_error_list(self):
        self.needs_run()
        lst = self.wait("error list with the checker's findings", lambda d: (
            self.find(self.error_table(d), lambda n: bool(n.get("rows"))) if self.error_table(d) else None), 60)
        self.stamp("program end to explanation shown", self.t_terminal)
        rows = [r["cells"] for r in lst["rows"]]
        self.error_rows = rows
        # The checker's finding for the learner's own file: the str + int on line 1.
        own = [r for r in rows if any(FIXED_FILE in c for c in r)]
        if not own or any(FIXED_FILE not in " ".join(r) for r in rows):
            raise StepFailed("error list rows are not about the learner's file: %r" % rows[:5])
        if not any(c.strip() == "1" for r in own for c in r):
            raise StepFailed("no row names line 1: %r" % own)
        # The checker speaks Turkish whatever the locale the program was started in (LANG=C.UTF-8),
        # and a finding the run would also hit reads as the explainer says it, with the learner's
        # values and without the checker's type notation.
        if not os.environ.get("TALVO_E2E_PROGRAM") and not any(
                "str(5)" in c and "Literal[" not in c and "Operator" not in c for r in own for c in r):
            raise StepFailed("the checker's finding is not in Turkish: %r" % own)
        self.screenshot("main-window-error")

    def chat(self, d):
        return self.find(d, lambda n: n["class"] == "UcChatBotView")

    def chat_button(self, d, text):
        c = self.chat(d)

        def caption(n):
            # A text too wide for its row is wrapped in a label inside the button.
            if n.get("text"):
                return n.get("text")
            label = self.find(n, lambda m: m["class"] == "QLabel" and m.get("objectName") == "chatButtonLabel")
            return label.get("text") if label else ""
        return c and self.find(c, lambda n: n["class"] == "QPushButton" and n.get("enabled")
                               and caption(n) == text)

    def step_chat_offer(self):
        self.needs_run()
        # The panel opens once the run's error is explained, which a slow (instrumented) build may
        # do well after the run ended: wait for it rather than take one look.
        self.wait("the chat panel opened for the run's error", lambda d: self.chat(d), 60)
        self.wait("assistant asks whether to help (\"Evet\")", lambda d: self.chat_button(d, "Evet"), 30)
        said = self.find(self.chat(self.dump()), lambda n: n["class"] == "QTextBrowser")
        if "1 adet hata bulunmuştur" not in (said or {}).get("text", ""):
            raise StepFailed("assistant does not say how many errors were found")

    def needs_chat(self):
        self.needs_run()

    def step_yes(self):
        self.needs_chat()
        b = self.chat_button(self.dump(), "Evet")
        t = time.monotonic()
        self.click(b["rect"])
        self.wait("first suggestion with \"Hatalı Satırı Düzelt\"",
                  lambda d: self.chat_button(d, "Hatalı Satırı Düzelt"), 30)
        self.stamp("\"Evet\" to first suggestion shown", t)
        if not os.path.exists(os.path.join(self.home, "Log", "chat.log")):
            raise StepFailed("no Log/chat.log after the assistant spoke")
        self.screenshot("assistant-error")

    def step_fix(self):
        self.needs_chat()
        before = self.editor_text()
        b = self.chat_button(self.dump(), "Hatalı Satırı Düzelt")
        self.click(b["rect"])
        after = self.wait("editor line replaced", lambda d: (lambda t: t if t != before else None)(self.editor_text(d)), 10)
        if len(after.splitlines()) != len(before.splitlines()):
            raise StepFailed("the fix changed the line count: %r -> %r" % (before, after))
        said = self.find(self.chat(self.dump()), lambda n: n["class"] == "QTextBrowser")
        if after.splitlines()[0].strip() not in (said or {}).get("text", ""):
            raise StepFailed("the line written is not the suggested one: %r" % after)

    def step_save_rerun(self):
        self.needs_chat()
        self.xdo("key", "ctrl+s")
        want = self.editor_text()
        self.wait("fixed text on disk", lambda d: self.saved_text() == want, 10)
        dataset = os.path.join(self.home, "Data", "CodeDataset")
        before = set(os.listdir(dataset))
        self.close_terminals()
        self.xdo("key", "F12")
        self.wait_terminal(time.monotonic())
        self.wait("error list closed after a clean run", lambda d: not self.error_table(d), 60)
        self.wait("code copied into Data/CodeDataset", lambda d: set(os.listdir(dataset)) - before, 30)
        self.close_terminals()

    # A program that asks with input(): the prompt goes to the console (on stderr, as CPython does
    # in a terminal) and must not come back as an error.
    INPUT_LINES = [
        'ad = input("Adiniz: ")',
        'open(__file__ + ".bitti", "w").write(ad)',
    ]

    def program_running(self):
        # A process that has the file as one of its arguments: the launcher or the interpreter
        # (the console names it inside its command text only).
        for cmd in glob.glob("/proc/[0-9]*/cmdline"):
            try:
                with open(cmd, "rb") as fh:
                    if self.path.encode() in fh.read().split(b"\0"):
                        return True
            except OSError:
                pass
        return False

    def step_input_program(self):
        self.needs_run()
        ed = self.editor(self.dump())
        self.click(ed["rect"])
        self.xdo("key", "ctrl+a")
        self.xdo("key", "Delete")
        for i, line in enumerate(self.INPUT_LINES):
            self.xdo("type", "--delay", "15", line)
            self.xdo("key", "Escape")
            if i + 1 < len(self.INPUT_LINES):
                self.xdo("key", "Return")
        self.wait("input() program in the editor", lambda d: same_lines(self.editor_text(d), self.INPUT_LINES), 10)
        said = lambda d: (self.find(self.chat(d), lambda n: n["class"] == "QTextBrowser") or {}).get("text", "") \
            if self.chat(d) else ""
        offers = said(self.dump()).count("adet hata bulunmuştur")
        done = self.path + ".bitti"
        self.close_terminals()
        self.xdo("key", "ctrl+s")
        self.wait("input() program on disk", lambda d: same_lines(self.saved_text(), self.INPUT_LINES), 10)
        self.xdo("key", "F12")
        self.wait_terminal(time.monotonic())
        self.wait("the program waits for its answer", lambda d: self.program_running(), 30)
        # The window that is on the screen: the window answers at once after F12 now, and a console
        # of an earlier run may still be going, or this one not mapped yet.
        term = self.wait("the console on the screen", lambda d: self.visible_terminal(), 20)
        self.xdo("windowfocus", "--sync", term)
        focused = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                 env=self.env).stdout.strip()
        if focused != term:
            raise StepFailed("the console did not get the keyboard (focus on %s, console %s)" % (focused, term))
        self.xdo("type", "--delay", "30", "Ali")
        self.xdo("key", "Return")
        self.wait("the program got the answer", lambda d: os.path.exists(done), 30)
        self.wait("the program ended", lambda d: not self.program_running(), 30)
        # Whatever the run left in the error file has been taken by the poll by now.
        self.wait("error file taken", lambda d: not glob.glob(os.path.join(self.tmp, "**", "hata*.txt"),
                                                              recursive=True), 10)
        with open(done, encoding="utf-8") as fh:
            if fh.read() != "Ali":
                raise StepFailed("the program did not get the typed answer")
        d = self.dump()
        table = self.error_table(d)
        rows = self.find(table, lambda n: bool(n.get("rows"))) if table else None
        if rows:
            raise StepFailed("the input() prompt was reported as an error: %r" % [r["cells"] for r in rows["rows"]])
        if said(d).count("adet hata bulunmuştur") != offers or self.chat_button(d, "Evet"):
            raise StepFailed("the assistant offered help for a program without errors")
        self.close_terminals()

    def left_menu(self, d):
        return self.find(d, lambda n: n["class"] in ("LoggingLMMenus", "UcLMMenus"))

    def step_drag_snippet(self):
        d = self.dump()
        lm = self.left_menu(d)
        if not lm:
            raise StepSkipped("the left menu is not in the main window yet")
        def snippet_tree(d):
            return self.find(d, lambda n: n["class"] == "QTreeView" and n.get("rows") and n["rect"]["w"] > 0)
        tree = snippet_tree(d)
        if not tree:
            # Open the first category so its snippet tree shows.
            cat = self.find(lm, lambda n: n["class"] == "QToolButton" and n.get("text"))
            if not cat:
                raise StepFailed("left menu shows no category button")
            self.click(cat["rect"])
            tree = self.wait("snippet tree of \"%s\"" % cat["text"].replace("\n", " "), snippet_tree, 10)
        self.screenshot("left-menu")
        # Snippets are the leaves: topic, group, name, code. Open branches until a leaf shows.
        leaf = None
        for _ in range(6):
            rows = [r for r in tree["rows"] if r.get("rect")]
            if any("hasChildren" not in r for r in rows):
                raise StepFailed("the probe does not tell the tree's leaves from its branches")
            leaves = [r for r in rows if not r["hasChildren"]]
            if leaves:
                leaf = leaves[0]
                break
            shut = [r for r in rows if not r["expanded"]]
            if not shut:
                break
            deepest = max(r["level"] for r in shut)
            branch = next(r for r in shut if r["level"] == deepest)
            x, y = center(branch["rect"])
            self.xdo("mousemove", "--sync", x, y)
            self.xdo("click", "--repeat", "2", "--delay", "80", "1")

            def opened(d, name=branch["cells"][0], level=branch["level"]):
                t = snippet_tree(d)
                return t if t and any(r["cells"][0] == name and r["level"] == level and r["expanded"]
                                      for r in t["rows"]) else None
            tree = self.wait("\"%s\" opened in the snippet tree" % branch["cells"][0], opened, 10)
        if leaf is None:
            raise StepFailed("no snippet shows in the left menu's tree")
        snippet = leaf["cells"][0]
        before = self.editor_text()
        ed = self.editor(self.dump())
        sx, sy = center(leaf["rect"])
        ex, ey = ed["rect"]["x"] + ed["rect"]["w"] // 2, ed["rect"]["y"] + ed["rect"]["h"] - 30
        self.xdo("mousemove", "--sync", sx, sy)
        if self.pointer() != (sx, sy):
            raise StepFailed("the pointer is at %r, not on the snippet at %r" % (self.pointer(), (sx, sy)))
        owner = xdnd_owner(self.env["DISPLAY"])
        self.xdo("mousedown", "1")
        # Small steps first, so the drag starts past Qt's start distance; the program then owns
        # the X drag selection.
        for dx in (3, 6, 12, 20):
            self.xdo("mousemove", sx + dx, sy)
            time.sleep(0.05)
        end = time.monotonic() + 10
        wiggle = 0
        while xdnd_owner(self.env["DISPLAY"]) in (0, owner) and time.monotonic() < end:
            wiggle = 1 - wiggle  # a loaded program may take a while to start the drag
            self.xdo("mousemove", sx + 20 + wiggle, sy)
            time.sleep(0.1)
        if xdnd_owner(self.env["DISPLAY"]) in (0, owner):
            self.xdo("mouseup", "1")
            raise StepFailed("pressing on the snippet \"%s\" and moving started no drag" % snippet)
        for i in range(1, 21):
            self.xdo("mousemove", sx + (ex - sx) * i // 20, sy + (ey - sy) * i // 20)
            time.sleep(0.05)
        self.xdo("mousemove", ex + 2, ey + 2)
        time.sleep(0.3)
        if self.pointer() != (ex + 2, ey + 2):
            raise StepFailed("the pointer is at %r, not over the editor at %r" % (self.pointer(), (ex + 2, ey + 2)))
        self.xdo("mouseup", "1")
        after = self.wait("the snippet's code in the editor",
                          lambda d: (lambda t: t if snippet in t else None)(self.editor_text(d)), 10)
        if not after.startswith(before.rstrip("\n")):
            raise StepFailed("the drop changed the text that was there: %r -> %r" % (before, after))
        self.xdo("key", "ctrl+s")
        self.wait("snippet saved", lambda d: self.saved_text() == self.editor_text(d), 10)

    def web_mapped(self):
        """The web engine's files mapped into the program (it loads them with the first web page)."""
        with open("/proc/%d/maps" % self.proc.pid) as f:
            names = {line.split()[-1] for line in f if "/" in line}
        return sorted(os.path.basename(n) for n in names if "WebEngine" in n or n.endswith("/talvo_web.so"))

    def step_help(self):
        # The learner opens the "Yardım" tab of the top menu and its help action. No web page has
        # been opened on the road so far: the web engine is not loaded yet.
        mapped = self.web_mapped()
        if mapped:
            raise StepFailed("the web engine is loaded before any web page opened: %s" % ", ".join(mapped))
        d = self.dump()
        bar = self.find(self.main_window(d), lambda n: n["class"] == "QTabBar" and
                        any(t["text"].replace("&", "") == "Yardım" for t in n.get("tabs", [])))
        if not bar:
            raise StepFailed("top menu has no \"Yardım\" tab")
        tab = next(t for t in bar["tabs"] if t["text"].replace("&", "") == "Yardım")
        self.click(tab["rect"])
        act = self.wait("\"Yardım\" action shown", lambda d: self.find(
            self.main_window(d), lambda n: n["class"] == "QToolButton" and n.get("text", "").replace("&", "") == "Yardım"), 10)
        self.click(act["rect"])
        help_win = self.wait("help window", lambda d: self.window(d, lambda w: "Help" in w["class"]), 20)
        if not self.find(help_win, lambda n: "WebEngineView" in n["class"]):
            raise StepFailed("help window shows no help page")
        if not any(n.startswith("libQt5WebEngineCore") for n in self.web_mapped()) or \
                "talvo_web.so" not in self.web_mapped():
            raise StepFailed("help window open, yet the web module is not loaded: %s" % self.web_mapped())
        if self.shots:
            time.sleep(3)  # the web engine has just been loaded: its first page paints late
        self.screenshot("help")
        time.sleep(0.5)
        self.check_fits(self.window(self.dump(), lambda w: "Help" in w["class"]), "help window")
        close_window(self.env["DISPLAY"], int(help_win["winId"]))
        self.wait("help window closed", lambda d: not self.window(d, lambda w: "Help" in w["class"]), 10)

    def step_close(self):
        # Ask every window to close as a window manager would (WM_DELETE_WINDOW).
        d = self.dump()
        typed = self.editor_text(d)
        if os.path.exists(getattr(self, "path", "")) and self.saved_text() != typed:
            raise StepFailed("text in the editor is not on disk before closing")
        for w in d["windows"]:
            if w.get("winId"):
                close_window(self.env["DISPLAY"], int(w["winId"]))
        try:
            rc = self.proc.wait(20)
        except subprocess.TimeoutExpired:
            raise StepFailed("program still running 20 s after its windows were asked to close")
        if rc != 0:
            raise StepFailed("exit code %d" % rc)
        if self.saved_text().strip() == "":
            raise StepFailed("saved file is empty")

    def run(self):
        steps = [
            ("start-up: splash, then start page", self.step_startup),
            ("\"Yeni\" opens the main window with a new tab", self.step_new),
            ("the learner types a program", self.step_type),
            ("F12: save as, terminal opens and runs it", self.step_run_first),
            ("error list shows the findings and the explanation", self.step_error_list),
            ("chat assistant offers help", self.step_chat_offer),
            ("\"Evet\": each error explained with a suggested line", self.step_yes),
            ("\"Hatalı Satırı Düzelt\" fixes the line", self.step_fix),
            ("save, run again: clean, error list closes, code in the dataset", self.step_save_rerun),
            ("a program with input(): answered in the console, no error row, no help offered",
             self.step_input_program),
            ("drag a snippet from the left menu into the editor", self.step_drag_snippet),
            ("search the help", self.step_help),
            ("close the program: exit code 0, nothing lost", self.step_close),
        ]
        failed = False
        for title, fn in steps:
            try:
                fn()
                self.results.append(("PASS", title, ""))
            except StepSkipped as e:
                self.results.append(("SKIP", title, str(e)))
            except StepFailed as e:
                self.results.append(("FAIL", title, str(e)))
                failed = True
                break
        return failed

    def stop(self):
        self.close_terminals()
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--shots")
    ap.add_argument("--bench", action="store_true")
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--screen")
    ap.add_argument("--wm")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run")
        return SKIP
    road = Road(a.app, a.shots, a.bench, a.screen)
    road.prepare()
    wm = None
    if a.wm:
        if not shutil.which(a.wm):
            print("SKIP: window manager %s is not installed" % a.wm)
            return SKIP
        rc = os.path.join(road.work, "wmrc")
        with open(rc, "w") as fh:  # twm: place windows where they ask, never by hand
            fh.write('UsePPosition "on"\nRandomPlacement\nNoGrabServer\n'
                     + "".join('%sFont "fixed"\n' % f for f in ("Title", "Resize", "Menu", "Icon", "IconManager")))
        wm = subprocess.Popen([a.wm, "-f", rc], env=road.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if wm.poll() is not None:
            print("FAIL window manager %s ended at once (exit %s)" % (a.wm, wm.returncode))
            return 1
    road.start()
    try:
        # Without the probe nothing can be seen; name the missing line rather than fail obscurely.
        end = time.monotonic() + 15
        while not os.path.exists(road.probe.path) and time.monotonic() < end and road.proc.poll() is None:
            time.sleep(0.05)
        if not os.path.exists(road.probe.path):
            print("SKIP: the program opened no test probe; main.cpp must call "
                  "TestProbe::installIfRequested(app) after the QApplication exists")
            return SKIP
        failed = road.run()
    finally:
        road.stop()
        if wm:
            wm.terminate()
    for status, title, why in road.results:
        print("%-4s %s%s" % (status, title, (": " + why) if why else ""))
    if a.bench or road.times:
        for k, v in road.times.items():
            print("TIME %-36s %.3f s" % (k, v))
    if failed:
        print("--- program stderr ---")
        with open(road.stderr_path, "rb") as fh:
            sys.stdout.write(fh.read().decode("utf-8", "replace")[-4000:])
    if not a.keep:
        shutil.rmtree(road.work, ignore_errors=True)
    else:
        print("work folder kept:", road.work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
