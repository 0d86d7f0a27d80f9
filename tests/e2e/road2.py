#!/usr/bin/python3
"""The signed-in learner's road through the real program and the bundled web service.

Sign-in with the demo account, the code font size changed in the settings and seen in the editor
after a restart, a word found and replaced, the style check and a jump to one of its findings,
the file uploaded to the cloud box, seen in its list and downloaded again, sent to the teacher,
the other tabs closed and one empty tab opened, the exam steps, and the sign-out.

Drives the built talvo binary with xdotool on the current X display (xvfb-run supplies one),
looking through the program's test probe; every step checks the state it starts from and the
state it leaves, on the screen, on disk and in the service's stored data and recorded requests.

  road2.py --app build/app/talvo [--service build/app/talvo-service] [--keep] [--exam-timeout]

--exam-timeout runs the other road: signed in, one empty tab, a one-minute exam (the exam list
the service's test mode sends names the open exam with that length) started, answered and left
to run out, so that the countdown submits it.

The password typed and the tokens issued never appear in this script's output.
Exit code 0: every step passed; 1: a step failed; 77: the program could not be started at all.
"""

import argparse
import configparser
import glob
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree from importing the others
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road import SKIP, StepFailed, StepSkipped, center, close_window, walk  # noqa: E402
from account import (DEMO_EMAIL, DEMO_INITIALS,  # noqa: E402
                     Account, say, tolerate_gone_windows)

FILE_NAME = "kutu_odev.py"
# Two uses of one word to replace, and a style finding the check reports at a known place:
# "sayi=5" lacks the blanks around "=" (E225 at line 1, column 5).
PROGRAM_LINES = ["sayi=5", "print(sayi * 2)"]
OLD_WORD, NEW_WORD = "sayi", "adet"
REPLACED_LINES = [l.replace(OLD_WORD, NEW_WORD) for l in PROGRAM_LINES]
STYLE_CODE, STYLE_LINE, STYLE_COLUMN = "E225", 1, 5
RESTART_NOTE = "tekrar başlattığınızda geçerli olacaktır"


def plain(text):
    return (text or "").replace("&", "")


class Road2(Account):
    def __init__(self, app, service_binary):
        super().__init__(app, service_binary)
        self.path = os.path.join(self.user, FILE_NAME)
        self.box = os.path.join(self.user, "Belgeler", "TalvoKutu")

    def prepare(self):
        super().prepare()
        # A learner's desktop names its documents folder (xdg-user-dir answers from this file);
        # the cloud box is made inside it.
        os.makedirs(os.path.join(self.user, "Belgeler"))
        os.makedirs(os.path.join(self.user, ".config"), exist_ok=True)
        with open(os.path.join(self.user, ".config", "user-dirs.dirs"), "w", encoding="utf-8") as fh:
            fh.write('XDG_DOCUMENTS_DIR="$HOME/Belgeler"\n')

    # ---- helpers ----------------------------------------------------------------------------
    def settings(self):
        cp = configparser.ConfigParser(interpolation=None, strict=False)
        cp.read(self.ini, encoding="utf-8")
        return cp

    def code_size_setting(self):
        return self.settings().get("Size", "size", fallback=None)

    def db_rows(self, sql, args=()):
        con = sqlite3.connect("file:%s?mode=ro" % self.service.db, uri=True, timeout=10)
        try:
            return con.execute(sql, args).fetchall()
        finally:
            con.close()

    def demo_ids(self):
        row = self.db_rows("SELECT id, teacher_id FROM users WHERE email = ?", (DEMO_EMAIL,))
        if not row or row[0][1] is None:
            raise StepFailed("the service's demo account has no teacher")
        return row[0]

    def posts(self, tail):
        return [r for r in self.service.requests() if r["target"] == "/api/v1/user/" + tail]

    def with_token(self, requests, what):
        token = self.token_file()
        for r in requests:
            if r["headers"].get("authorization") != "Bearer " + token:
                raise StepFailed("%s went without the stored token" % what)

    @staticmethod
    def button_in(win, text):
        return win and Road2.find(win, lambda n: "Button" in n["class"] and plain(n.get("text")) == text
                                  and n.get("enabled"))

    def active(self, cls, what):
        return self.wait("%s active" % what, lambda d: d.get("activeWindowClass") == cls and self.by_class(d, cls), 15)

    def key_in(self, cls, key):
        """Sends a key once the window of that class has the keyboard."""
        if cls == "MainWindow":
            self.activate_main()
        self.active(cls, cls)
        self.xdo("key", key)

    def activate_main(self):
        """Gives the main window the keyboard as the learner does: a click on its status bar
        (the account popup, for one, stays open and active beside it)."""
        d = self.dump()
        if d.get("activeWindowClass") == "MainWindow":
            return
        bar = self.find(self.main_window(d), lambda n: n["class"] == "QStatusBar" and n["rect"]["h"] > 0)
        if not bar:
            raise StepFailed("the main window shows no status bar to click")
        self.click(bar["rect"])
        self.active("MainWindow", "the main window after a click on its status bar")

    def tab_bar(self, d):
        mw = self.main_window(d)
        return mw and self.find(mw, lambda n: n["class"] == "QTabBar" and n.get("tabs")
                                and not any(plain(t["text"]) == "Dosya" for t in n["tabs"]))

    def tab_names(self, d=None):
        bar = self.tab_bar(d or self.dump())
        return [t["text"] for t in bar["tabs"]] if bar else []

    def top_action(self, tab_text, action_text):
        """Opens a tab of the top menu and clicks one of its actions."""
        d = self.dump()
        bar = self.find(self.main_window(d), lambda n: n["class"] == "QTabBar" and
                        any(plain(t["text"]) == tab_text for t in n.get("tabs", [])))
        if not bar:
            raise StepFailed("the top menu has no \"%s\" tab" % tab_text)
        self.click(next(t for t in bar["tabs"] if plain(t["text"]) == tab_text)["rect"])
        act = self.wait("\"%s\" in the top menu's \"%s\" tab" % (action_text, tab_text), lambda d: self.find(
            self.main_window(d), lambda n: n["class"] == "QToolButton" and plain(n.get("text")) == action_text
            and n.get("enabled") and n["rect"]["w"] > 0), 10)
        self.click(act["rect"])

    def answer_box(self, expected, doing, button="Tamam", last=False, wait=30):
        """Waits for the message box that must come, checks it says what it must, answers it."""
        box = self.wait("a message box while %s" % doing, lambda d: self.by_class(d, "QMessageBox"), wait)
        text = self.box_text(box)
        if expected not in text:
            raise StepFailed("while %s the message box says: %s" % (doing, text))
        self.wait_viewable(box, "the message box")
        b = self.button_in(box, button)
        if not b:
            raise StepFailed("the message box (%s) has no \"%s\" button" % (text, button))
        self.click(b["rect"])
        if last:  # the answer ends the program
            return text
        # The next message may follow at once: this box is gone when its window is.
        self.wait("the message box closed", lambda d: not self.window(
            d, lambda w: w["class"] == "QMessageBox" and w.get("winId") == box.get("winId")), 15)
        return text

    def editor_state(self, d=None):
        ed = self.editor(d or self.dump())
        if not ed:
            raise StepFailed("the main window shows no editor")
        return ed

    def fill_named(self, cls, object_name, text):
        """Types into the dialog's field of that object name, as the learner does."""
        def field(d):
            win = self.by_class(d, cls)
            return win and self.find(win, lambda n: n.get("objectName") == object_name)
        f = field(self.dump())
        if not f:
            raise StepFailed("%s shows no field %s" % (cls, object_name))
        self.click(f["rect"])
        self.wait("keyboard in %s" % object_name, lambda d: d.get("activeWindowClass") == cls and
                  (field(d) or {}).get("hasFocus"), 10)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", text)
        self.wait("\"%s\" typed in %s" % (text, object_name), lambda d: (field(d) or {}).get("text") == text, 10)

    def type_lines(self, lines):
        for i, line in enumerate(lines):
            self.xdo("type", "--delay", "15", line)
            self.xdo("key", "Escape")  # an autocompletion list must not take the Return
            if i + 1 < len(lines):
                self.xdo("key", "Return")

    @staticmethod
    def lines_of(text):
        return [l.rstrip() for l in text.replace("\r", "").rstrip("\n").split("\n")]

    def file_lines(self, path):
        with open(path, encoding="utf-8") as fh:
            return self.lines_of(fh.read())

    def file_bytes(self, path):
        with open(path, "rb") as fh:
            return fh.read()

    # ---- the steps --------------------------------------------------------------------------
    def step_sign_in(self):
        self.step_demo_sign_in()  # the service started, "Atla", the demo learner signed in

    def step_code_font(self):
        before = self.code_size_setting()
        if not (before or "").isdigit():
            raise StepFailed("[Size] size is %r before the change, not a whole number" % before)
        self.old_size = int(before)
        self.new_size = self.old_size + 6
        # An editor open before the change, to see that it keeps its size until the restart.
        self.key_in("MainWindow", "ctrl+n")
        self.wait("a new tab", lambda d: len(self.tab_names(d)) == 1 and self.editor(d), 15)
        if self.editor_state().get("fontPointSize") != self.old_size:
            raise StepFailed("a new editor draws at %r points, not the stored %d"
                             % (self.editor_state().get("fontPointSize"), self.old_size))
        self.top_action("Ayarlar", "Ayarlar")
        dlg = self.active("SettingsDialog", "the settings dialog after \"Ayarlar\"")
        self.wait_viewable(dlg, "the settings dialog")
        self.screenshot("settings")
        edits = self.line_edits(dlg)
        shown = [e.get("text") for e in edits]
        if before not in shown:
            raise StepFailed("the settings dialog does not show the code font size %s: %r" % (before, shown))
        links = sorted([n for n in walk(dlg) if n["class"] == "clickableLabel" and "Değiştir" in n.get("text", "")],
                       key=lambda n: n["rect"]["y"])
        if len(links) < 2:
            raise StepFailed("the settings dialog has %d \"Değiştir\" links, not two" % len(links))
        self.click(links[1]["rect"])  # the second row: "Kod Yazı Tipi ve Boyutu:"
        fd = self.wait("font chooser after the code font's \"Değiştir\"",
                       lambda d: self.by_class(d, "QFontDialog"), 15)
        self.wait_viewable(fd, "the font chooser")
        fd = self.active("QFontDialog", "the font chooser")
        numbers = [e for e in self.line_edits(fd) if (e.get("text") or "").isdigit()]
        if not numbers or numbers[-1]["text"] != before:
            raise StepFailed("the font chooser does not open at the stored size %s: %r"
                             % (before, [e.get("text") for e in self.line_edits(fd)]))
        size_edit = numbers[-1]
        self.click(size_edit["rect"])

        def size_field(d):
            f = self.by_class(d, "QFontDialog")
            nums = [e for e in self.line_edits(f)] if f else []
            hit = [e for e in nums if e["rect"] == size_edit["rect"]]
            return hit[0] if hit else None
        self.wait("keyboard in the font chooser's size field", lambda d: (size_field(d) or {}).get("hasFocus"), 10)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "30", str(self.new_size))
        self.wait("size %d typed" % self.new_size,
                  lambda d: (size_field(d) or {}).get("text") == str(self.new_size), 10)
        ok = next((self.button_in(fd, t) for t in ("OK", "Tamam") if self.button_in(fd, t)), None)
        if not ok:
            raise StepFailed("the font chooser has no OK button")
        self.click(ok["rect"])
        self.wait("font chooser closed", lambda d: not self.by_class(d, "QFontDialog"), 15)
        if self.code_size_setting() != str(self.new_size):
            raise StepFailed("[Size] size is %r after choosing %d" % (self.code_size_setting(), self.new_size))
        dlg = self.by_class(self.dump(), "SettingsDialog")
        if str(self.new_size) not in [e.get("text") for e in self.line_edits(dlg)]:
            raise StepFailed("the settings dialog does not show the new size %d" % self.new_size)
        tamam = self.button_in(dlg, "TAMAM")
        if not tamam:
            raise StepFailed("the settings dialog has no \"TAMAM\" button")
        self.click(tamam["rect"])
        self.answer_box(RESTART_NOTE, "closing the settings")
        self.wait("settings dialog closed", lambda d: not self.by_class(d, "SettingsDialog"), 15)
        # Open windows keep their settings until the next start.
        ed = self.editor_state()
        if ed.get("fontPointSize") != self.old_size:
            raise StepFailed("the open editor changed to %r points before the restart" % ed.get("fontPointSize"))
        self.key_in("MainWindow", "ctrl+w")
        self.answer_box("Dosya Kaydedilmedi", "closing the new empty tab", "Hayır")
        self.wait("the new tab closed", lambda d: not self.tab_names(d), 10)

    def step_restart_font(self):
        self.close_all()
        if self.code_size_setting() != str(self.new_size):
            raise StepFailed("[Size] size is %r after closing the program" % self.code_size_setting())
        self.service.reset()
        self.start()
        self.open_editor_screen()
        self.wait("signed in again without typing", lambda d: self.shows_signed_in(d, DEMO_INITIALS), 20)
        tabs = len(self.tab_names())
        self.key_in("MainWindow", "ctrl+n")
        self.wait("a new tab", lambda d: len(self.tab_names(d)) == tabs + 1 and self.editor(d), 15)
        ed = self.editor_state()
        if ed.get("fontPointSize") != self.new_size:
            raise StepFailed("the editor draws its text at %r points after the restart, not %d"
                             % (ed.get("fontPointSize"), self.new_size))
        if ed.get("text"):
            raise StepFailed("the new tab is not empty")

    def step_type_save(self):
        ed = self.editor_state()
        self.click(ed["rect"])
        self.wait("keyboard in the editor", lambda d: (self.editor(d) or {}).get("hasFocus"), 10)
        self.type_lines(PROGRAM_LINES)
        self.wait("the program in the editor",
                  lambda d: self.lines_of(self.editor_text(d)) == PROGRAM_LINES, 10)
        if os.path.exists(self.path):
            raise StepFailed("%s exists before the first save" % FILE_NAME)
        self.xdo("key", "ctrl+s")
        dlg = self.wait("save-as dialog for Ctrl+S", self.file_dialog, 15)
        self.fill_file_dialog(dlg, self.path)
        self.wait("%s saved" % FILE_NAME, lambda d: os.path.exists(self.path) and
                  self.file_lines(self.path) == PROGRAM_LINES and not self.file_dialog(d), 15)
        if not any(FILE_NAME in t for t in self.tab_names()):
            raise StepFailed("no tab names %s: %r" % (FILE_NAME, self.tab_names()))

    def step_find_replace(self):
        if self.editor_text().count(OLD_WORD) != 2:
            raise StepFailed("the editor holds %r before the replace" % self.editor_text())
        self.key_in("MainWindow", "ctrl+f")
        # Shown without a parent window: it need not take the keyboard until clicked.
        dlg = self.wait("find and replace after Ctrl+F", lambda d: self.by_class(d, "FindReplaceDialog"), 15)
        self.wait_viewable(dlg, "the find and replace dialog")
        bar = self.find(dlg, lambda n: n["class"] == "QTabBar")
        tab = next((t for t in bar["tabs"] if plain(t["text"]) == "Değiştir"), None) if bar else None
        if not tab:
            raise StepFailed("find and replace has no \"Değiştir\" tab")
        self.click(tab["rect"])
        self.wait("the \"Değiştir\" tab", lambda d: self.find(self.by_class(d, "FindReplaceDialog") or {"children": []},
                                                             lambda n: n.get("objectName") == "replaceAllButton"), 10)
        self.fill_named("FindReplaceDialog", "replace_findText", OLD_WORD)
        self.fill_named("FindReplaceDialog", "replace_replaceText", NEW_WORD)
        all_button = self.button_in(self.by_class(self.dump(), "FindReplaceDialog"), "Tümünü Değiştir")
        if not all_button:
            raise StepFailed("find and replace has no \"Tümünü Değiştir\" button")
        self.click(all_button["rect"])
        said = self.answer_box("2 Adet", "replacing every \"%s\"" % OLD_WORD)
        if OLD_WORD not in said or NEW_WORD not in said:
            raise StepFailed("the replace's message names other words: %s" % said)
        if self.lines_of(self.editor_text()) != REPLACED_LINES:
            raise StepFailed("the editor holds %r after the replace" % self.editor_text())
        self.screenshot("find-replace")
        dlg = self.by_class(self.dump(), "FindReplaceDialog")
        close_window(self.env["DISPLAY"], int(dlg["winId"]))
        self.wait("find and replace closed", lambda d: not self.by_class(d, "FindReplaceDialog"), 10)
        if self.file_lines(self.path) != PROGRAM_LINES:
            raise StepFailed("the replace reached the file before a save")
        self.key_in("MainWindow", "ctrl+s")
        self.wait("the replaced text on disk", lambda d: self.file_lines(self.path) == REPLACED_LINES, 10)

    def step_style_check(self):
        ed = self.editor_state()
        # Right-click at the end of the text, away from the margin.
        x, y = ed["rect"]["x"] + ed["rect"]["w"] // 2, ed["rect"]["y"] + ed["rect"]["h"] // 2
        self.xdo("mousemove", "--sync", x, y)
        self.xdo("click", "3")
        menu = self.wait("the editor's menu", lambda d: self.by_class(d, "QMenu"), 10)
        self.wait_viewable(menu, "the editor's menu")
        entry = next((a for a in self.by_class(self.dump(), "QMenu").get("actions", [])
                      if a["text"].startswith("Kod Stil Kontrolü Yap") and a["enabled"]), None)
        if not entry:
            raise StepFailed("the editor's menu has no style check: %r" % [a["text"] for a in menu.get("actions", [])])
        self.click(entry["rect"])
        dlg = self.wait("the style check's findings", lambda d: self.by_class(d, "PyCodeCheckerDialog"), 60)
        self.wait_viewable(dlg, "the style check's dialog")
        labels = [n.get("text") for n in walk(dlg) if "Label" in n["class"]]
        if FILE_NAME not in labels:
            raise StepFailed("the style check's dialog does not name %s: %r" % (FILE_NAME, labels))
        listing = self.find(dlg, lambda n: n.get("rows") is not None and "List" in n["class"])
        rows = (listing or {}).get("rows", [])
        want = "Satır: %d  Pozisyon: %d  " % (STYLE_LINE, STYLE_COLUMN)
        row = next((r for r in rows if r["cells"][0].startswith(want)
                    and r["cells"][0][len(want):].split()[:1] == [STYLE_CODE]), None)
        if not row or not row.get("rect"):
            raise StepFailed("the style check lists no %r %s: %r" % (want, STYLE_CODE, [r["cells"][0] for r in rows]))
        if self.file_lines(self.path) != REPLACED_LINES:
            raise StepFailed("the style check did not check the saved text")
        sel = self.editor_state().get("selection")
        target = [STYLE_LINE - 1, STYLE_COLUMN - 1, STYLE_LINE - 1, STYLE_COLUMN]
        if sel == target:
            raise StepFailed("the finding's character is selected before the jump")
        x, y = center(row["rect"])
        self.xdo("mousemove", "--sync", x, y)
        self.xdo("click", "--repeat", "2", "--delay", "80", "1")
        self.wait("the finding's character selected in the editor (line %d, column %d)" % (STYLE_LINE, STYLE_COLUMN),
                  lambda d: (self.editor(d) or {}).get("selection") == target, 10)
        self.screenshot("style-check")
        ok = self.button_in(self.by_class(self.dump(), "PyCodeCheckerDialog"), "Tamam")
        self.click(ok["rect"])
        self.wait("style check's dialog closed", lambda d: not self.by_class(d, "PyCodeCheckerDialog"), 10)

    def step_cloud(self):
        user_id, _ = self.demo_ids()
        if self.db_rows("SELECT name FROM cloud_files WHERE user_id = ?", (user_id,)):
            raise StepFailed("the cloud box holds files before the upload")
        if os.path.exists(os.path.join(self.box, FILE_NAME)):
            raise StepFailed("the TalvoKutu folder holds %s before the download" % FILE_NAME)
        content = self.file_bytes(self.path)
        self.service.reset()
        self.top_action("Bulut", "Buluta Gönder")
        self.answer_box("%s adlı dosya Buluta yüklendi" % FILE_NAME, "uploading")
        ups = self.posts("file/upload")
        if len(ups) != 1 or ups[0]["method"] != "POST":
            raise StepFailed("the service saw %d upload requests, not one POST" % len(ups))
        self.with_token(ups, "the upload")
        stored = self.db_rows("SELECT name, content FROM cloud_files WHERE user_id = ?", (user_id,))
        if [(n, bytes(c) if not isinstance(c, str) else c.encode()) for n, c in stored] != [(FILE_NAME, content)]:
            raise StepFailed("the service holds %r, not %s with the file's bytes" % ([s[0] for s in stored], FILE_NAME))
        # The list and the download.
        tabs = self.tab_names()
        self.top_action("Bulut", "Buluttan İndir")
        win = self.wait("the cloud file list", lambda d: self.by_class(d, "FilesWindow"), 20)
        self.wait_viewable(win, "the cloud file list")
        lst = self.find(win, lambda n: n["class"] == "QListWidget")
        names = [r["cells"][0] for r in (lst or {}).get("rows", [])]
        if names != [FILE_NAME]:
            raise StepFailed("the cloud file list shows %r, not just %s" % (names, FILE_NAME))
        self.screenshot("cloud-box")
        self.with_token(self.posts("file/uploadedFiles"), "the list request")
        self.click(lst["rows"][0]["rect"])
        opener = self.button_in(self.by_class(self.dump(), "FilesWindow"), "Dosyayı Aç")
        self.click(opener["rect"])
        self.answer_box("İndirme Başarılı", "downloading")
        self.wait("the cloud file list closed", lambda d: not self.by_class(d, "FilesWindow"), 10)
        downs = self.posts("file/download/" + FILE_NAME)
        if len(downs) != 1:
            raise StepFailed("the service saw %d download requests for %s" % (len(downs), FILE_NAME))
        self.with_token(downs, "the download")
        local = os.path.join(self.box, FILE_NAME)
        if not os.path.exists(local) or self.file_bytes(local) != content:
            raise StepFailed("the TalvoKutu folder does not hold the downloaded bytes of %s" % FILE_NAME)
        self.wait("the downloaded file opened in a new tab", lambda d: len(self.tab_names(d)) == len(tabs) + 1
                  and self.lines_of(self.editor_text(d)) == REPLACED_LINES, 15)
        self.downloaded = local

    def step_send_teacher(self):
        user_id, teacher_id = self.demo_ids()
        if self.db_rows("SELECT id FROM assignments WHERE student_id = ?", (user_id,)):
            raise StepFailed("the teacher holds assignments before the send")
        self.service.reset()
        self.top_action("Bulut", "Öğretmene Gönder")
        self.answer_box("adlı dosya öğretmeninize gönderilecektir", "asking before the send", "Evet")
        self.answer_box("%s adlı dosya öğretmene gönderildi." % FILE_NAME, "sending to the teacher")
        sent = self.posts("student/assignments")
        if len(sent) != 1:
            raise StepFailed("the service saw %d assignment requests, not one" % len(sent))
        self.with_token(sent, "the assignment")
        rows = self.db_rows("SELECT teacher_id, file_name, content FROM assignments WHERE student_id = ?", (user_id,))
        content = self.file_bytes(self.downloaded)
        if len(rows) != 1 or rows[0][0] != teacher_id or rows[0][1] != FILE_NAME or \
                (rows[0][2] if isinstance(rows[0][2], bytes) else rows[0][2].encode()) != content:
            raise StepFailed("the service holds %d assignments, not %s with the file's bytes for the learner's teacher"
                             % (len(rows), FILE_NAME))

    def step_one_empty_tab(self):
        before = self.tab_names()
        if len(before) < 2:
            raise StepFailed("only %r open before closing the others" % before)
        self.key_in("MainWindow", "ctrl+n")
        self.wait("a new empty tab", lambda d: len(self.tab_names(d)) == len(before) + 1
                  and self.editor(d) and self.editor_text(d) == "", 15)
        bar = self.tab_bar(self.dump())
        empty_name = bar["tabs"][bar["currentIndex"]]["text"]
        if empty_name in before:
            raise StepFailed("the new tab is named like an open one: %r" % empty_name)
        # Close every other tab: choose it, then Ctrl+W; each is saved, so nothing asks.
        while len(self.tab_names()) > 1:
            names = self.tab_names()
            other = next(i for i, t in enumerate(names) if t != empty_name)
            self.click(self.tab_bar(self.dump())["tabs"][other]["rect"])
            self.wait("tab \"%s\" chosen" % names[other], lambda d: self.tab_bar(d)["currentIndex"] == other, 10)
            self.key_in("MainWindow", "ctrl+w")

            def closed(d, count=len(names)):
                self.no_box(d, "closing a saved tab")
                return len(self.tab_names(d)) == count - 1
            self.wait("the tab closed", closed, 10)
        if self.tab_names() != [empty_name]:
            raise StepFailed("the tabs left are %r" % self.tab_names())
        ed = self.editor_state()
        if ed.get("text") or ed.get("modified"):
            raise StepFailed("the one tab left is not an empty new tab")

    # ---- the exam ---------------------------------------------------------------------------
    # The learner's answer to the demo exam's question (the bar heights, the tallest bar's place).
    ANSWER_LINES = ["boylar = [30, 70, 50, 20]", "print(boylar.index(max(boylar)) + 1)"]

    def open_exams(self):
        """The demo learner's open exams in the service's data: not started, open at this moment."""
        user_id, _ = self.demo_ids()
        now = int(time.time())
        return self.db_rows("SELECT id, name, exam_time FROM exams WHERE user_id = ? AND started_at IS NULL"
                            " AND start_epoch < ? AND due_epoch > ? ORDER BY id", (user_id, now, now))

    def exam_icon(self, d):
        mw = self.main_window(d)
        return mw and self.find(mw, lambda n: n.get("objectName") == "lbl_exam")

    def badge(self, d):
        icon = self.exam_icon(d)
        label = icon and next((n for n in walk(icon) if n is not icon and n["class"] == "QLabel"), None)
        return label.get("text") if label else None

    def exam_popup(self, d):
        return self.window(d, lambda w: self.find(w, lambda n: n.get("objectName") == "lblTitleRecent"
                                                  and n.get("text") == "Sınavlarınız"))

    def exam_window(self, d):
        return self.by_class(d, "ExamWindow")

    def submissions(self):
        user_id, _ = self.demo_ids()
        return self.db_rows("SELECT exam_id, file_name, code, log_name, log FROM exam_submissions WHERE user_id = ?",
                            (user_id,))

    def open_exam_window(self, exam_name):
        """The exam icon, the popup's row of that exam: its exam window, not started."""
        self.activate_main()
        self.click(self.exam_icon(self.dump())["rect"])
        popup = self.wait("the exam list under the exam icon", self.exam_popup, 20)
        self.wait_viewable(popup, "the exam list")
        rows = self.find_all(popup, lambda n: n["class"] == "UcSpExamItem")
        titles = [[n.get("text") for n in walk(r) if n["class"].endswith("Label") and n.get("text")] for r in rows]
        hit = [r for r, t in zip(rows, titles) if exam_name in t]
        if len(rows) != 1 or not hit:
            raise StepFailed("the exam list shows %r, not just \"%s\"" % (titles, exam_name))
        self.click(hit[0]["rect"])
        win = self.wait("the exam window of \"%s\"" % exam_name, self.exam_window, 20)
        if self.exam_popup(self.dump()):
            # The list is a popup: it goes when the learner presses Escape or clicks elsewhere.
            self.xdo("key", "Escape")
            self.wait("the exam list closed", lambda d: not self.exam_popup(d), 10)
        self.wait_viewable(win, "the exam window")
        win = self.exam_window(self.dump())
        title = self.find(win, lambda n: n.get("objectName") == "title_label")
        if not title or title.get("text") != exam_name:
            raise StepFailed("the exam window's title is %r" % (title or {}).get("text"))
        start = self.find(win, lambda n: n.get("objectName") == "startExamBtn")
        send = self.find(win, lambda n: n.get("objectName") == "sendExamBtn")
        if not start or not start.get("enabled") or not send or send.get("enabled"):
            raise StepFailed("before the start the exam window must offer the start and not the send")
        return win

    def start_exam(self, exam_name):
        win = self.exam_window(self.dump())
        self.click(self.find(win, lambda n: n.get("objectName") == "startExamBtn")["rect"])
        self.answer_box("adlı sınavınızı başlatmak istediğinize emin misiniz?", "confirming the start", "Evet")
        win = self.wait("the exam started: the send offered, the countdown shown",
                        lambda d: not self.no_box(d, "starting the exam") and self.exam_window(d) and self.find(
                            self.exam_window(d), lambda n: n.get("objectName") == "sendExamBtn" and n.get("enabled"))
                        and self.by_class(d, "TimerWindow") and self.exam_window(d), 20)
        if self.find(win, lambda n: n.get("objectName") == "startExamBtn").get("enabled"):
            raise StepFailed("the start is still offered after the exam started")
        starts = [r for r in self.posts("student/exams") if b"start_exam_id=" in r["body"]]
        if len(starts) != 1:
            raise StepFailed("the service saw %d exam starts, not one" % len(starts))
        self.with_token(starts, "the exam start")
        logs = glob.glob(os.path.join(self.home, "Log", "ExamLogs", exam_name + "-*.json"))
        if len(logs) != 1:
            raise StepFailed("%d exam logs named after \"%s\" in Log/ExamLogs, not one" % (len(logs), exam_name))
        return logs[0]

    def step_exam_badge(self):
        """After the sign-in the exam icon counts the learner's open exams."""
        count = len(self.open_exams())
        if count < 1:
            raise StepFailed("the service holds no open demo exam")
        lists = [r for r in self.service.requests() if r["target"] == "/api/v1/user/student/exams" and not r["body"]]
        if not lists:
            raise StepFailed("the sign-in asked for no exam list")
        self.with_token(lists, "the exam list request")
        self.wait("the exam badge shows %d" % count, lambda d: self.badge(d) == str(count), 20)

    def step_exam(self):
        """Badge, list, start, answer in the editor, submission: the service holds one submission."""
        open_exams = self.open_exams()
        if len(open_exams) != 1:
            raise StepFailed("the service holds %d open demo exams, not one" % len(open_exams))
        exam_id, exam_name, _ = open_exams[0]
        if self.submissions():
            raise StepFailed("the service holds a submission before the exam")
        self.wait("the exam badge shows 1", lambda d: self.badge(d) == "1", 20)
        names = self.tab_names()
        if len(names) != 1 or self.editor_text():
            raise StepFailed("the exam needs one empty tab; open: %r" % names)
        self.service.reset()
        self.open_exam_window(exam_name)
        log_path = self.start_exam(exam_name)
        medias = self.posts_under("student/media/")
        if len(medias) != 2:
            raise StepFailed("the question's two pictures were asked for %d times" % len(medias))
        if not self.find(self.exam_window(self.dump()), lambda n: "WebEngineView" in n["class"]):
            raise StepFailed("the exam window shows no question page")
        # Answer in the main window's one editor.
        ed = self.editor_state()
        self.click(ed["rect"])
        self.wait("keyboard in the editor", lambda d: (self.editor(d) or {}).get("hasFocus"), 10)
        self.type_lines(self.ANSWER_LINES)
        self.wait("the answer in the editor", lambda d: self.lines_of(self.editor_text(d)) == self.ANSWER_LINES, 10)
        self.screenshot("exam")
        # While the exam runs no other document may be opened.
        self.key_in("MainWindow", "ctrl+n")
        self.answer_box("Aktif Sınavınız varken yeni pencere açamazsınız", "asking for a new tab in the exam")
        if len(self.tab_names()) != 1 or self.lines_of(self.editor_text()) != self.ANSWER_LINES:
            raise StepFailed("a new tab was asked for in the exam: the tabs are %r" % self.tab_names())
        win = self.exam_window(self.dump())
        if not win:
            raise StepFailed("the exam window went away while answering")
        self.click(self.find(win, lambda n: n.get("objectName") == "sendExamBtn")["rect"])
        self.answer_box("Sınavınızı tamamlamak istediğinize emin misiniz?", "confirming the submission", "Evet")
        self.answer_box("Sınavınız başarıyla tamamlanmıştır.", "submitting")
        self.wait("the exam window and the countdown closed", lambda d: not self.exam_window(d)
                  and not self.by_class(d, "TimerWindow"), 15)
        self.check_submission(exam_id, exam_name, log_path, self.ANSWER_LINES)
        self.wait("the exam badge shows 0 after the submission", lambda d: self.badge(d) == "0", 20)

    def step_exam_timeout(self):
        """A one-minute exam left to run out: the program submits the answer by itself."""
        open_exams = self.open_exams()
        if len(open_exams) != 1:
            raise StepFailed("the service holds %d open demo exams, not one" % len(open_exams))
        exam_id, exam_name, _ = open_exams[0]
        if self.submissions():
            raise StepFailed("the service holds a submission before the exam")
        self.wait("the exam badge shows 1", lambda d: self.badge(d) == "1", 20)
        user_id, _ = self.demo_ids()
        row = self.db_rows("SELECT start_date, due_date FROM exams WHERE id = ?", (exam_id,))[0]
        # The service's demo exams last minutes; its test mode lets the exam list it sends name
        # the open exam with the shortest whole length, one minute. The start and the finish stay
        # the service's own.
        record = {"exam_id": exam_id, "exam_name": exam_name, "exam_time": 1, "start_date": row[0],
                  "due_date": row[1], "started_at": None}
        reply = json.dumps({"ok": True, "result": {"data": [record]}}, ensure_ascii=False)
        self.service.reset()
        self.service.control("POST", "/__test/script", json.dumps(
            {"path": "student/exams", "status": 200, "body": reply, "times": 1}).encode("utf-8"))
        self.key_in("MainWindow", "ctrl+n")
        self.wait("one empty tab", lambda d: len(self.tab_names(d)) == 1 and self.editor(d)
                  and self.editor_text(d) == "", 15)
        self.open_exam_window(exam_name)
        lists = [r for r in self.posts("student/exams") if not r["body"]]
        if len(lists) != 1:
            raise StepFailed("the exam icon asked for the exam list %d times, not once" % len(lists))
        log_path = self.start_exam(exam_name)
        clock = self.find(self.exam_window(self.dump()), lambda n: n["class"] == "QLabel"
                          and (n.get("text") or "").startswith("00:0"))
        if not clock:
            raise StepFailed("the exam window shows no clock under one minute")
        ed = self.editor_state()
        self.click(ed["rect"])
        self.wait("keyboard in the editor", lambda d: (self.editor(d) or {}).get("hasFocus"), 10)
        self.type_lines(self.ANSWER_LINES)
        self.wait("the answer in the editor", lambda d: self.lines_of(self.editor_text(d)) == self.ANSWER_LINES, 10)
        # Nothing more is pressed: the countdown ends the exam and sends the answer.
        self.answer_box("Sınavınız başarıyla tamamlanmıştır.", "waiting for the time to run out (one minute)",
                        wait=120)
        self.wait("the exam window and the countdown closed", lambda d: not self.exam_window(d)
                  and not self.by_class(d, "TimerWindow"), 15)
        self.check_submission(exam_id, exam_name, log_path, self.ANSWER_LINES)

    def step_one_new_tab(self):
        self.key_in("MainWindow", "ctrl+n")
        self.wait("one empty tab", lambda d: len(self.tab_names(d)) == 1 and self.editor(d)
                  and self.editor_text(d) == "", 15)

    def posts_under(self, prefix):
        return [r for r in self.service.requests() if r["target"].startswith("/api/v1/user/" + prefix)]

    def check_submission(self, exam_id, exam_name, log_path, answer_lines):
        rows = self.submissions()
        if len(rows) != 1:
            raise StepFailed("the service holds %d submissions, not one" % len(rows))
        got_id, file_name, code, log_name, log = rows[0]
        as_text = lambda v: v.decode("utf-8") if isinstance(v, bytes) else v
        if got_id != exam_id:
            raise StepFailed("the submission is for exam %r, not %r" % (got_id, exam_id))
        if not (file_name.startswith(exam_name.split(".")[0] + "_") and file_name.endswith(".py")):
            raise StepFailed("the answer file is named %r" % file_name)
        if self.lines_of(as_text(code)) != answer_lines:
            raise StepFailed("the service holds the answer %r" % as_text(code))
        answer_path = os.path.join(self.box, file_name)
        if not os.path.exists(answer_path) or self.file_lines(answer_path) != answer_lines:
            raise StepFailed("the answer is not kept in TalvoKutu as %s" % file_name)
        if log_name != os.path.basename(log_path):
            raise StepFailed("the submission's log is %r, not the exam log %s" % (log_name, os.path.basename(log_path)))
        try:
            records = json.loads(as_text(log))
        except ValueError:
            raise StepFailed("the submitted exam log is not JSON")
        with open(log_path, encoding="utf-8") as fh:
            on_disk = json.load(fh)
        if not isinstance(records, list) or records != on_disk:
            raise StepFailed("the submitted exam log differs from Log/ExamLogs/%s" % os.path.basename(log_path))
        # The answer was typed during the exam: its keys are in the log.
        if not any("Basılan Tuş" in str(r.get("action", "")) for r in records if isinstance(r, dict)):
            raise StepFailed("the submitted exam log (%d records) holds no typed key" % len(records))
        finishes = [r for r in self.posts("student/exams") if b'name="finish_exam_id"' in r["body"]]
        if len(finishes) != 1:
            raise StepFailed("the service saw %d exam finish requests, not one" % len(finishes))
        self.with_token(finishes, "the exam finish")

    def step_sign_out_close(self):
        self.sign_out()
        names = self.tab_names()
        # The exam wrote the tab's text into its answer file: the tab is saved.
        if len(names) != 1 or "*" in names[0]:
            raise StepFailed("the tabs before closing are %r, not the exam's one saved tab" % names)
        for w in self.dump()["windows"]:
            if w.get("winId"):
                close_window(self.env["DISPLAY"], int(w["winId"]))
        # Nothing to save: the program ends without a question.
        try:
            rc = self.proc.wait(20)
        except subprocess.TimeoutExpired:
            raise StepFailed("program still running 20 s after its windows were asked to close")
        if rc != 0:
            raise StepFailed("exit code %d" % rc)
        if os.path.lexists(self.token_path):
            raise StepFailed("Config/token is there after signing out and closing")

    def keep_last_dump(self):
        try:
            with open(os.path.join(self.work, "failed-dump.json"), "w", encoding="utf-8") as fh:
                json.dump(self.probe.dump(), fh, ensure_ascii=False, indent=1)
        except (OSError, ValueError):
            pass

    def run_timeout(self):
        return self.run_steps([
            ("the service runs; \"Atla\", the demo learner signs in", self.step_sign_in),
            ("a one-minute exam started in one empty tab, answered, left to run out: the service holds "
             "the answer and the log", self.step_exam_timeout),
            ("\"Çıkış Yap\", the program closed: exit code 0, no token kept", self.step_sign_out_close),
            ("no password or token in the program's or the service's output", self.step_no_secret_leaked),
        ])

    def run(self):
        return self.run_steps([
            ("the service runs; \"Atla\", the demo learner signs in", self.step_sign_in),
            ("the exam badge counts the open exam", self.step_exam_badge),
            ("\"Ayarlar\": the code font size changed in the settings, kept in Config/talvo.ini", self.step_code_font),
            ("restart: signed in at once, a new editor draws at the new size", self.step_restart_font),
            ("a program typed and saved as %s" % FILE_NAME, self.step_type_save),
            ("Ctrl+F: every \"%s\" replaced by \"%s\", saved" % (OLD_WORD, NEW_WORD), self.step_find_replace),
            ("style check from the editor's menu; a finding's double click selects its character",
             self.step_style_check),
            ("\"Buluta Gönder\", \"Buluttan İndir\": in the service, in the list, in TalvoKutu and a tab",
             self.step_cloud),
            ("\"Öğretmene Gönder\": the teacher holds the file", self.step_send_teacher),
            ("the other tabs closed, one empty tab open", self.step_one_empty_tab),
            ("the exam: badge, start, answer, submission", self.step_exam),
            ("\"Çıkış Yap\", the program closed: exit code 0, no token kept", self.step_sign_out_close),
            ("no password or token in the program's or the service's output", self.step_no_secret_leaked),
        ])

    def run_steps(self, steps):
        failed = False
        for title, fn in steps:
            try:
                fn()
                self.results.append(("PASS", title, ""))
            except StepSkipped as e:
                self.results.append(("SKIP", title, str(e)))
            except StepFailed as e:
                self.results.append(("FAIL", title, str(e)))
                self.keep_last_dump()
                failed = True
                break
        return failed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--service")
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--shots", help="a folder for screenshots of the windows on the road")
    ap.add_argument("--exam-timeout", action="store_true",
                    help="the other road: a one-minute exam left to run out")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run")
        return SKIP
    service = a.service or os.path.join(os.path.dirname(os.path.abspath(a.app)), "talvo-service")
    if not os.access(service, os.X_OK):
        print("SKIP: no service program at " + service)
        return SKIP
    tolerate_gone_windows()
    road = Road2(a.app, service)
    road.shots = a.shots
    road.prepare()
    try:
        failed = road.run_timeout() if a.exam_timeout else road.run()
    finally:
        road.stop()
    for status, title, why in road.results:
        say("%-4s %s%s" % (status, title, (": " + why) if why else ""))
    if failed:
        for path in road.stderr_paths[-1:] + [road.service.stderr_path]:
            if os.path.exists(path):
                with open(path, "rb") as fh:
                    say("--- %s ---\n%s" % (os.path.basename(path), fh.read().decode("utf-8", "replace")[-3000:]))
    if not a.keep:
        shutil.rmtree(road.work, ignore_errors=True)
    else:
        print("work folder kept:", road.work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
