#!/usr/bin/python3
"""The learner's account through the real program: sign-in, sign-out, the silent sign-in at the
next start, and a sign-up, against the bundled web service.

Starts build/app/talvo-service on a free loopback port with a fresh database, points a private copy
of the program folder at it ([WebService] base_url in Config/talvo.ini) and drives the built talvo
binary with xdotool on the current X display (xvfb-run supplies one), looking through the
program's test probe. Each step checks what the learner sees and what lies on disk.

  account.py --app build/app/talvo [--service build/app/talvo-service] [--keep]

The passwords typed and the tokens issued never appear in this script's output.
Exit code 0: every step passed; 1: a step failed; 77: the program could not be started at all.
"""

import argparse
import base64
import ctypes
import ctypes.util
import http.client
import json
import os
import select
import shutil
import sqlite3
import stat
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree from importing road
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road import SKIP, Road, StepFailed, close_window, walk as walk_nodes  # noqa: E402

DEMO_EMAIL = "ali.veli@ornek.okul"
DEMO_PASSWORD = "talvo123"
DEMO_NAME = "Ali Veli"
DEMO_INITIALS = "AV"

# The learner who signs up: Turkish letters in the surname, as learners have (small ones:
# xdotool types a capital letter that is not on the keyboard map as a small one).
NEW_NAME, NEW_SURNAME = "Zeynep", "Kılıç"
NEW_EMAIL = "zeynep.kilic@ornek.okul"
NEW_PASSWORD = "Yeni-parola7"
NEW_INITIALS = "ZK"

SIGNED_OUT = "Oturum açılmadı"
WELCOME = "Hoşgeldin "


class Secrets:
    """Everything that must not be printed: the passwords and every token seen."""

    def __init__(self):
        self.values = {DEMO_PASSWORD, NEW_PASSWORD}

    def add(self, value):
        if value:
            self.values.add(value)

    def hide(self, text):
        for v in sorted(self.values, key=len, reverse=True):
            text = text.replace(v, "<gizli>")
        return text


SECRETS = Secrets()


def say(text):
    print(SECRETS.hide(text))


def viewable(display, wid):
    """True once the X server shows the window (map state IsViewable): a click then reaches it."""
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")

    class Attributes(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                    ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                    ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                    ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                    ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                    ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                    ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        raise StepFailed("cannot open display " + display)
    try:
        a = Attributes()
        return bool(x.XGetWindowAttributes(dpy, wid, ctypes.byref(a))) and a.map_state == 2
    finally:
        x.XCloseDisplay(dpy)


_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda dpy, ev: 0)


def tolerate_gone_windows():
    """A window that closed between the probe's answer and the close request would make Xlib's
    default error handler end this script; such a request is harmless, so X errors are ignored."""
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler(ctypes.cast(_X_ERROR_HANDLER, ctypes.c_void_p))


class Service:
    """talvo-service in its test mode on a free loopback port, with a database of its own."""

    def __init__(self, binary, work):
        self.binary = binary
        self.db = os.path.join(work, "service.sqlite")
        self.stderr_path = os.path.join(work, "service.stderr")
        self.proc = None
        self.port = None

    def start(self):
        self.proc = subprocess.Popen([self.binary, "--test", "--port", "0", "--db", self.db],
                                     stdout=subprocess.PIPE, stderr=open(self.stderr_path, "wb"))
        line = b""
        end = time.monotonic() + 20
        while not line.endswith(b"\n") and time.monotonic() < end and self.proc.poll() is None:
            ready, _, _ = select.select([self.proc.stdout], [], [], 0.2)
            if ready:
                ch = os.read(self.proc.stdout.fileno(), 1)
                if not ch:
                    break
                line += ch
        if not line.startswith(b"PORT "):
            raise StepFailed("talvo-service gave no port (said %r, exit %s)" % (line, self.proc.poll()))
        self.port = int(line[5:].strip())

    def base_url(self):
        return "http://127.0.0.1:%d" % self.port

    def control(self, method, path, body=None):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=20)
        try:
            c.request(method, path, body=body, headers={"Content-Type": "application/json"} if body else {})
            r = c.getresponse()
            data = r.read()
            if r.status != 200:
                raise StepFailed("service control %s %s: status %d" % (method, path, r.status))
            return data
        finally:
            c.close()

    def requests(self):
        out = []
        for r in json.loads(self.control("GET", "/__test/requests").decode("utf-8")):
            out.append({"method": r["method"], "target": r["target"],
                        "headers": {h[0].lower(): h[1] for h in r["headers"]},
                        "body": base64.b64decode(r["body_base64"])})
        return out

    def reset(self):
        self.control("POST", "/__test/reset", b"{}")

    def user(self, email):
        con = sqlite3.connect("file:%s?mode=ro" % self.db, uri=True, timeout=10)
        try:
            return con.execute("SELECT fullname, password_hash, salt FROM users WHERE email = ?", (email,)).fetchone()
        finally:
            con.close()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class Account(Road):
    def __init__(self, app, service_binary):
        super().__init__(app, None, False)
        self.service = Service(service_binary, self.work)
        self.runs = 0
        self.stderr_paths = []

    # ---- set-up -----------------------------------------------------------------------------
    @property
    def ini(self):
        return os.path.join(self.home, "Config", "talvo.ini")

    @property
    def token_path(self):
        return os.path.join(self.home, "Config", "token")

    def prepare(self):
        super().prepare()
        # A sign-in or service data left in the built folder by `make run` is not this test's.
        for leftover in ("Config/token", "talvo-service"):
            p = os.path.join(self.home, leftover)
            if os.path.lexists(p):
                os.remove(p)
        shutil.rmtree(os.path.join(self.home, "service-data"), ignore_errors=True)

    def start(self):
        self.runs += 1
        self.stderr_path = os.path.join(self.work, "talvo-%d.stderr" % self.runs)
        self.stderr_paths.append(self.stderr_path)
        if os.path.exists(self.probe.path):
            os.remove(self.probe.path)
        super().start()
        end = time.monotonic() + 15
        while not os.path.exists(self.probe.path) and time.monotonic() < end and self.proc.poll() is None:
            time.sleep(0.05)
        if not os.path.exists(self.probe.path):
            raise StepFailed("the program opened no test probe (exit %s)" % self.proc.poll())

    def point_at_service(self):
        """[WebService] in the program's settings names the test's service; the rest stays."""
        if not os.path.exists(self.ini):
            # A fresh program folder has no settings yet: the program writes them at its first
            # start, before any window shows.
            self.start()
            self.wait("start page of the first start", lambda d: self.window(d, lambda w: w["class"] == "StartPage"), 40)
            # Set-up only, so ended by a signal: closing the start page at once after it shows
            # has been seen to abort the program (SIGABRT), which is not this test's subject.
            self.proc.terminate()
            self.proc.wait(20)
        if not os.path.exists(self.ini):
            raise StepFailed("the first start wrote no Config/talvo.ini")
        with open(self.ini, encoding="utf-8") as fh:
            lines = fh.read().splitlines()
        kept, skipping = [], False
        for line in lines:
            if line.strip().startswith("["):
                skipping = line.strip().lower() == "[webservice]"
            if not skipping:
                kept.append(line)
        kept += ["", "[WebService]", "base_url = " + self.service.base_url(), "timeout = 20",
                 "startup_timeout = 10", ""]
        with open(self.ini, "w", encoding="utf-8") as fh:
            fh.write("\n".join(kept))

    # ---- helpers ----------------------------------------------------------------------------
    def close_all(self):
        for w in self.dump()["windows"]:
            if w.get("winId") and self.proc.poll() is None:
                close_window(self.env["DISPLAY"], int(w["winId"]))
        end = time.monotonic() + 20
        while self.proc.poll() is None and time.monotonic() < end:
            d = self.probe_or_none()
            box = d and self.window(d, lambda w: w["class"] == "QMessageBox")
            if box:
                raise StepFailed("closing the program asked: %s" % self.box_text(box))
            time.sleep(0.1)
        if self.proc.poll() is None:
            raise StepFailed("program still running 20 s after its windows were asked to close")
        if self.proc.returncode != 0:
            raise StepFailed("exit code %d" % self.proc.returncode)

    def probe_or_none(self):
        try:
            return self.probe.dump()
        except (OSError, ValueError):
            return None

    @staticmethod
    def box_text(box):
        return " / ".join(n["text"] for n in walk_nodes(box) if n["class"] == "QLabel" and n.get("text"))

    def by_class(self, d, cls):
        return self.window(d, lambda w: w["class"] == cls)

    def button(self, win, text):
        return win and self.find(win, lambda n: n["class"] == "QPushButton" and n.get("text") == text
                                 and n.get("enabled"))

    def user_icon(self, d):
        mw = self.main_window(d)
        # The header holds two clickable icons (exams, then the user): the user icon is the right one.
        icons = self.find_all(mw, lambda n: n["class"] == "UserLabel") if mw else []
        return max(icons, key=lambda n: n["rect"]["x"]) if icons else None

    def wait_viewable(self, win, what):
        end = time.monotonic() + 10
        while not viewable(self.env["DISPLAY"], int(win["winId"])):
            if time.monotonic() > end:
                raise StepFailed("%s is not shown on the screen by the X server" % what)
            time.sleep(0.05)

    def no_box(self, d, doing):
        box = self.by_class(d, "QMessageBox")
        if box:
            raise StepFailed("a message box came up while %s: %s" % (doing, self.box_text(box)))

    def open_popup(self):
        """Clicks the user icon in the main window's header; returns the account popup."""
        d = self.dump()
        if self.by_class(d, "LoginWindow"):
            return self.by_class(d, "LoginWindow")
        # A click before the window manager has made the main window active can be lost on a
        # loaded machine: wait for that state, then click again once if no popup came.
        try:
            d = self.wait("the main window active before its user icon is clicked",
                          lambda d: d if d.get("activeWindowClass") == "MainWindow" or self.by_class(d, "LoginWindow")
                          else None, 3)
        except StepFailed:
            d = self.dump()  # no window is active: the click itself activates the main window
        if self.by_class(d, "LoginWindow"):
            return self.by_class(d, "LoginWindow")
        icon = self.user_icon(d)
        if not icon:
            raise StepFailed("the main window's header has no user icon")
        mw = self.main_window(d)
        r, m = icon["rect"], mw["rect"]
        if not (r["x"] + r["w"] > m["x"] + m["w"] * 3 // 4 and r["y"] < m["y"] + 130):
            raise StepFailed("the user icon is not at the right end of the header: %r in %r" % (r, m))
        self.click(r)
        try:
            popup = self.wait("account popup under the user icon", lambda d: self.by_class(d, "LoginWindow"), 8)
        except StepFailed:
            if self.by_class(self.dump(), "LoginWindow"):
                popup = self.by_class(self.dump(), "LoginWindow")
            else:
                self.click(r)
                popup = self.wait("account popup under the user icon", lambda d: self.by_class(d, "LoginWindow"), 20)
        self.wait_viewable(popup, "the account popup")
        return self.by_class(self.dump(), "LoginWindow")

    def popup_text(self, popup):
        labels = [n.get("text", "") for n in walk_nodes(popup) if n["class"] == "QLabel"]
        return next((t for t in labels if t.startswith(WELCOME) or t == SIGNED_OUT), None)

    def open_dialog(self, popup, button_text, cls):
        b = self.button(popup, button_text)
        if not b:
            raise StepFailed("the account popup has no \"%s\" button (it shows: %r)"
                             % (button_text, [n.get("text") for n in walk_nodes(popup) if n["class"] == "QPushButton"]))
        self.click(b["rect"])
        dlg = self.wait("dialog %s after \"%s\"" % (cls, button_text), lambda d: self.by_class(d, cls), 15)
        self.wait_viewable(dlg, "the %s dialog" % cls)
        return self.wait("%s dialog active" % cls, lambda d: d.get("activeWindowClass") == cls and
                         self.by_class(d, cls), 10)

    @staticmethod
    def line_edits(win):
        edits = [n for n in walk_nodes(win) if n["class"] == "QLineEdit"]
        return sorted(edits, key=lambda n: (n["rect"]["y"], n["rect"]["x"]))

    def fill(self, cls, index, text, secret=False):
        """Types text into the index-th field (top to bottom) of the dialog, as the learner does:
        click into it, see the keyboard there, type, see the text there."""
        field = self.line_edits(self.by_class(self.dump(), cls))[index]
        self.click(field["rect"])

        def focused(d):
            if d.get("activeWindowClass") != cls or not self.by_class(d, cls):
                return None
            f = self.line_edits(self.by_class(d, cls))[index]
            return f if f.get("hasFocus") else None
        try:
            self.wait("keyboard in field %d of %s" % (index + 1, cls), focused, 10)
        except StepFailed:
            d = self.dump()
            raise StepFailed("field %d of %s did not take the keyboard (active window: %s, focus: %s)"
                             % (index + 1, cls, d.get("activeWindowClass"), d.get("focus")))
        self.xdo("key", "ctrl+a")

        def content(d):
            f = focused(d)
            if not f:
                return None
            return f.get("maskedLength") if secret else f.get("text")

        # xdotool types a letter that is not on the keyboard map by remapping a spare key for
        # it; on a loaded machine the program may read that key after the map went back and the
        # letter is lost. Each letter is looked for in the field, and a lost one typed again.
        for i, ch in enumerate(text):
            want = len(text[:i + 1]) if secret else text[:i + 1]
            before = content(self.dump())
            for attempt in range(3):
                self.xdo("type", "--delay", "20", ch)
                try:
                    self.wait("letter %d in field %d of %s" % (i + 1, index + 1, cls),
                              lambda d: content(d) == want, 5)
                    break
                except StepFailed:
                    now = content(self.dump())
                    if now != before or attempt == 2:
                        raise StepFailed("field %d of %s holds %s after typing letter %d of %s"
                                         % (index + 1, cls, now, i + 1,
                                            ("%d characters" % len(text)) if secret else repr(text)))

        def typed(d):
            f = focused(d)
            if not f:
                return None
            return f if (f.get("maskedLength") == len(text) if secret else f.get("text") == text) else None
        try:
            self.wait("typed text in field %d of %s" % (index + 1, cls), typed, 10)
        except StepFailed:
            f = self.line_edits(self.by_class(self.dump(), cls) or {})
            seen = f[index] if len(f) > index else {}
            shown = ("%s characters" % seen.get("maskedLength")) if secret else repr(seen.get("text"))
            raise StepFailed("field %d of %s holds %s after typing %s"
                             % (index + 1, cls, shown, ("%d characters" % len(text)) if secret else repr(text)))

    def token_file(self):
        """The token file's token (kept secret) after checking its mode and its one token line."""
        st = os.stat(self.token_path)
        if stat.S_IMODE(st.st_mode) != 0o600:
            raise StepFailed("Config/token has mode %o, not 600" % stat.S_IMODE(st.st_mode))
        with open(self.token_path, encoding="utf-8") as fh:
            lines = fh.read().splitlines()
        tokens = [l.split(":", 1)[1].strip() for l in lines if l.split(":", 1)[0] == "token" and ":" in l]
        if len(tokens) != 1 or not tokens[0]:
            raise StepFailed("Config/token holds %d token lines (%d lines in all), not one with a token"
                             % (len(tokens), len(lines)))
        SECRETS.add(tokens[0])
        return tokens[0]

    def sign_in(self, email, password, name, initials):
        popup = self.open_popup()
        if self.popup_text(popup) != SIGNED_OUT:
            raise StepFailed("the popup says %r before signing in" % self.popup_text(popup))
        self.open_dialog(popup, "Oturum Aç", "Login")
        self.fill("Login", 0, email)
        self.fill("Login", 1, password, secret=True)
        d = self.dump()
        self.click(self.button(self.by_class(d, "Login"), "Giriş Yap")["rect"])

        def done(d):
            self.no_box(d, "signing in")
            return not self.by_class(d, "Login") and self.shows_signed_in(d, initials)
        self.wait("signed in: the dialog gone, the initials %s on the user icon" % initials, done, 30)
        token = self.token_file()
        popup = self.open_popup()
        if self.popup_text(popup) != WELCOME + name:
            raise StepFailed("the popup says %r, not %r" % (self.popup_text(popup), WELCOME + name))
        if not self.button(popup, "Çıkış Yap") or self.button(popup, "Kayıt Ol"):
            raise StepFailed("the signed-in popup does not offer just \"Çıkış Yap\"")
        # Closed as a learner closes it; while open it holds the keyboard. A key sent before the
        # popup holds the keyboard goes elsewhere, so the learner presses Escape again.
        for _ in range(3):
            self.xdo("key", "Escape")
            deadline = time.time() + 5
            while time.time() < deadline:
                if not self.by_class(self.dump(), "LoginWindow"):
                    return token
                time.sleep(0.1)
        raise StepFailed("the account popup did not close on Escape")

    def shows_signed_in(self, d, initials):
        icon = self.user_icon(d)
        return bool(icon) and icon.get("text") == initials

    def sign_out(self):
        popup = self.open_popup()
        self.click(self.button(popup, "Çıkış Yap")["rect"])

        def done(d):
            self.no_box(d, "signing out")
            p = self.by_class(d, "LoginWindow")
            return p and self.popup_text(p) == SIGNED_OUT and self.button(p, "Oturum Aç") and \
                self.button(p, "Kayıt Ol")
        self.wait("signed out: the popup says \"%s\" and offers \"Oturum Aç\" and \"Kayıt Ol\"" % SIGNED_OUT, done, 15)
        if os.path.lexists(self.token_path):
            raise StepFailed("Config/token is still there after signing out")
        icon = self.user_icon(self.dump())
        if icon.get("text"):
            raise StepFailed("the user icon still shows %r after signing out" % icon.get("text"))

    def open_editor_screen(self):
        self.step_startup()
        sp = self.window(self.dump(), lambda w: w["class"] == "StartPage")
        atla = self.find(sp, lambda n: n.get("text", "").replace("&", "") == "Atla")
        if not atla:
            raise StepFailed("the start page has no \"Atla\" action")
        self.click(atla["rect"])
        mw = self.wait("main window after \"Atla\"",
                       lambda d: not self.window(d, lambda w: w["class"] == "StartPage") and self.main_window(d), 20)
        self.wait_viewable(mw, "the main window")

    # ---- the steps --------------------------------------------------------------------------
    def step_demo_sign_in(self):
        self.service.start()
        self.point_at_service()
        self.start()
        self.open_editor_screen()
        icon = self.user_icon(self.dump())
        if icon and icon.get("text"):
            raise StepFailed("the user icon shows %r before anyone signed in" % icon["text"])
        self.sign_in(DEMO_EMAIL, DEMO_PASSWORD, DEMO_NAME, DEMO_INITIALS)
        logins = [r for r in self.service.requests() if r["target"] == "/api/v1/user/login"]
        if len(logins) != 1 or logins[0]["method"] != "POST":
            raise StepFailed("the service saw %d sign-in requests, not one POST" % len(logins))

    def step_sign_out(self):
        # The account popup stays open beside the main window until the learner uses it again.
        self.sign_out()

    def step_silent_sign_in(self):
        token = self.sign_in(DEMO_EMAIL, DEMO_PASSWORD, DEMO_NAME, DEMO_INITIALS)
        self.close_all()
        self.service.reset()
        self.start()
        self.open_editor_screen()
        self.wait("the initials %s on the user icon without typing" % DEMO_INITIALS,
                  lambda d: self.shows_signed_in(d, DEMO_INITIALS), 20)
        seen = self.service.requests()
        infos = [r for r in seen if r["target"] == "/api/v1/user/info"]
        if [r["target"] for r in seen if r["target"].endswith("/login")]:
            raise StepFailed("the program signed in with a password at start-up")
        if len(infos) != 1 or infos[0]["headers"].get("authorization") != "Bearer " + token:
            raise StepFailed("the service saw %d user-info requests, not one with the stored token" % len(infos))
        if self.token_file() != token:
            raise StepFailed("the silent sign-in changed the stored token")
        popup = self.open_popup()
        if self.popup_text(popup) != WELCOME + DEMO_NAME:
            raise StepFailed("the popup says %r after the silent sign-in" % self.popup_text(popup))

    def step_sign_up(self):
        self.sign_out()
        popup = self.by_class(self.dump(), "LoginWindow")
        self.open_dialog(popup, "Kayıt Ol", "Register")
        for i, (text, secret) in enumerate([(NEW_NAME, False), (NEW_SURNAME, False), (NEW_EMAIL, False),
                                            (NEW_PASSWORD, True), (NEW_PASSWORD, True)]):
            self.fill("Register", i, text, secret)
        reg = self.by_class(self.dump(), "Register")
        self.click(self.button(reg, "Kayıt Ol")["rect"])
        box = self.wait("the sign-up's answer", lambda d: self.by_class(d, "QMessageBox"), 30)
        if "Tebrikler! " not in self.box_text(box):  # rich text: the words inside a paragraph
            raise StepFailed("the sign-up answered: %s" % self.box_text(box))
        self.wait_viewable(box, "the sign-up's message box")
        self.click(self.button(box, "Tamam")["rect"])
        self.wait("message box and sign-up dialog closed",
                  lambda d: not self.by_class(d, "QMessageBox") and not self.by_class(d, "Register"), 15)
        row = self.service.user(NEW_EMAIL)
        if not row:
            raise StepFailed("the service holds no account for %s" % NEW_EMAIL)
        if row[0] != NEW_NAME + " " + NEW_SURNAME:
            raise StepFailed("the service holds the name %r" % row[0])
        if NEW_PASSWORD in row[1] or NEW_PASSWORD in row[2]:
            raise StepFailed("the service stores the password in the clear")
        if os.path.lexists(self.token_path):
            raise StepFailed("the sign-up stored a token: it signs nobody in")
        self.sign_in(NEW_EMAIL, NEW_PASSWORD, NEW_NAME + " " + NEW_SURNAME, NEW_INITIALS)

    def step_close(self):
        self.close_all()
        self.token_file()

    def step_no_secret_leaked(self):
        for path in self.stderr_paths + [self.service.stderr_path]:
            with open(path, "rb") as fh:
                data = fh.read().decode("utf-8", "replace")
            if SECRETS.hide(data) != data:
                raise StepFailed("%s holds a password or a token" % os.path.basename(path))

    def run(self):
        steps = [
            ("\"Atla\", the user icon, \"Oturum Aç\": the demo learner signs in (name, initials, "
             "Config/token 0600)", self.step_demo_sign_in),
            ("\"Çıkış Yap\" in the account popup: signed out, Config/token gone", self.step_sign_out),
            ("signed in again, the program closed and started: the name shows without typing",
             self.step_silent_sign_in),
            ("\"Kayıt Ol\": a new learner signs up, the service holds the account, and signs in with it",
             self.step_sign_up),
            ("close the program: exit code 0, the sign-in kept", self.step_close),
            ("no password or token in the program's or the service's output", self.step_no_secret_leaked),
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

    def stop(self):
        super().stop()
        self.service.stop()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--service")
    ap.add_argument("--keep", action="store_true")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run")
        return SKIP
    service = a.service or os.path.join(os.path.dirname(os.path.abspath(a.app)), "talvo-service")
    if not os.access(service, os.X_OK):
        print("SKIP: no service program at " + service)
        return SKIP
    tolerate_gone_windows()
    acc = Account(a.app, service)
    acc.prepare()
    try:
        failed = acc.run()
    finally:
        acc.stop()
    for status, title, why in acc.results:
        say("%-4s %s%s" % (status, title, (": " + why) if why else ""))
    if failed:
        for path in acc.stderr_paths[-1:] + [acc.service.stderr_path]:
            if os.path.exists(path):
                with open(path, "rb") as fh:
                    say("--- %s ---\n%s" % (os.path.basename(path), fh.read().decode("utf-8", "replace")[-3000:]))
    if not a.keep:
        shutil.rmtree(acc.work, ignore_errors=True)
    else:
        print("work folder kept:", acc.work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
