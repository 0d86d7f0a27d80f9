// The code outline: its map of class and def lines, its construction, and the dead-code and
// style-check actions that open their result dialogs.

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

#include "checkerfixture.h"
#include "checkresultdialog.h"
#include "editorfixture.h"
#include "filesfixture.h"
#include "finddeadcodedialog.h"
#include "pycodecheckerdialog.h"
#include "toplevelwatcher.h"
#include "widgets.h"
#include "streamcapture.h"


using Outline = QMap<int, QString>;
// Drives the outline and the checks reached from it and from the editor's menu. The line map is
// compared with literal texts; the other tests build a window, start an action and look at the
// status bar, the file on disk and the editor's debugging flag. The actions block in nested event
// loops while a dialog or menu is open, so timers and watchers set up beforehand act from inside
// those loops, and the results are compared once the action has returned. Registering the map type
// lets it serve as a test data column.
Q_DECLARE_METATYPE(Outline)

class tst_CodeView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

private slots:
    // A fresh home for each row matters here: one test damages its settings file on purpose.
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    void outlineMap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outline>("expected");
        QTest::newRow("empty") << "" << Outline{};
        // Keys are line numbers from 1, and the value is the line without its indentation.
        QTest::newRow("class with method") << "class A:\n    def f(self):\n        pass\n"
                                           << Outline{{1, "class A:"}, {2, "def f(self):"}};
        // None of these lines counts. The keyword must start the stripped line and be followed by
        // a blank, so "classes", "async def", a bare "def" and "def" with a tab are all left out.
        QTest::newRow("look-alikes") << "classes = []\ndefine = 2\n#def x\nasync def g():\ndef\ndef\tname():\n"
                                     << Outline{};
        QTest::newRow("CR LF is one boundary") << "a\r\ndef g():" << Outline{{2, "def g():"}};
        QTest::newRow("form feed ends a line") << "a\fdef g():" << Outline{{2, "def g():"}};
        // Both separators end a line, as in Python's str.splitlines, which makes h the third line.
        // The literal is written in two parts because a hex escape takes all hex digits that
        // follow: "\x1cb" would be read as one longer escape.
        QTest::newRow("separators 0x1c and U+2028") << QStringLiteral("a\x1c" "b\u2028def h():")
                                                    << Outline{{3, "def h():"}};
        QTest::newRow("no-break space stripped") << QStringLiteral("\u00a0def k():\u00a0") << Outline{{1, "def k():"}};
        // The text is scanned line by line without parsing Python, so a def inside a triple-quoted
        // string is listed too.
        QTest::newRow("inside a string counts") << "s = '''\ndef x():\n'''" << Outline{{2, "def x():"}};
        QTest::newRow("Turkish names") << "class Öğrenci:\n    def ödev_ekle(self):\n"
                                       << Outline{{1, "class Öğrenci:"}, {2, "def ödev_ekle(self):"}};
    }
    void outlineMap()
    {
        QFETCH(QString, text);
        QTEST(CodeView::makeDictForCodeView(text), "expected");
    }

    void updateKeepsDataButNoItems()
    {
        MainWindow window;
        auto *tabs = new TabWidget(&window);
        CodeView outline(&window, tabs);
        // The window was not named here: building the outline gave it this object name. The
        // window, the scroll bars and the menu must keep these names for anything that finds them
        // by name.
        QCOMPARE(window.objectName(), QStringLiteral("codeViewMainWidget"));
        QCOMPARE(outline.verticalScrollBar()->objectName(), QStringLiteral("codeViewScrollBarV"));
        QCOMPARE(outline.horizontalScrollBar()->objectName(), QStringLiteral("codeViewScrollBarH"));
        QCOMPARE(outline.popMenu->objectName(), QStringLiteral("codeViewPopMenu"));
        QCOMPARE(outline.popMenu->actions().size(), 5);
        QCOMPARE(outline.popMenu->actions().at(0)->text(), QStringLiteral("Geçersiz dosya bulundu "));
        // With no parent, the outline belongs to this function alone and may live on the stack.
        QVERIFY(outline.parent() == nullptr);
        QCOMPARE(outline.x(), 0);
        QCOMPARE(outline.y(), 0);
        // The entries are handed over out of order; QMap keeps them sorted by line. code and
        // linenumbers are then parallel lists: index 0 holds "class A:" and 1.
        outline.updateCodeView(Outline{{3, "def c():"}, {1, "class A:"}, {2, "def b():"}});
        QCOMPARE(outline.count(), 0);
        QCOMPARE(outline.code, QStringList({"class A:", "def b():", "def c():"}));
        QCOMPARE(outline.linenumbers, QList<int>({1, 2, 3}));
        // A child deleted early takes itself off its parent's list, so the window does not delete
        // the tabs a second time.
        delete tabs;
    }

    void deadCodeActionWithoutTab()
    {
        WindowFixture f;
        // The bar is emptied first, so that an empty message afterwards shows that the action said
        // nothing.
        f.window.mainStatusBar()->clearMessage();
        f.window.outlineView()->onCode();
        QCOMPARE(f.window.mainStatusBar()->currentMessage(), QString());
    }

    void deadCodeActionWithoutFileName()
    {
        auto *tabs = new TabWidget();
        WindowFixture f(tabs);
        CodeView outline(&f.window, tabs);
        f.window.setOutlineView(&outline);
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\n"));
        // Set by hand so that the check at the end means something: the abandoned action has to
        // clear the flag.
        editor->debugging = true;
        // A new document whose save-as is cancelled has no file name afterwards.
        QTimer closer;
        QStringList cancelled;
        // The save-as dialog holds trigger() in its own event loop. The timer fires inside that
        // loop and closes the dialog; without it the test would hang.
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&cancelled] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                cancelled << QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start();
        editor->breakpointAction->trigger();
        closer.stop();
        // One entry shows that the file dialog opened once and that no other box followed it.
        QCOMPARE(cancelled, QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(f.window.mainStatusBar()->currentMessage(),
                 QStringLiteral("Dosya adı olmadan kullanılmayan kod bulunamıyor!"));
        QVERIFY(!editor->debugging);
        // The window holds a pointer to an outline on this function's stack, and the outline is
        // destroyed before the window. The pointer is cleared while both still exist.
        f.window.setOutlineView(nullptr);
    }

    // Both entries of the editor's menu save the document and open their dialog; the editor is
    // "debugging" exactly while the dialog is open.
    void checkActionsOpenTheirDialogs()
    {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        WindowFixture f;
        const QString path = files.filePath(QStringLiteral("kontrol et.py"));
        // The file starts empty and the editor's text is changed after opening, so the content
        // read back later can have come only from the save made by the action. The blank in the
        // file name is carried through to the tools as well.
        QVERIFY(writeFile(path, ""));
        CodeEditor *editor = f.addEditor(QStringLiteral("import os\n"), path);
        f.window.documentTabs()->setCurrentWidget(editor);
        editor->setText(QStringLiteral("import os\nx=1\n"));

        bool deadDebugging = false;
        QStringList deadRows;
        // The callback runs while the action is still waiting for the dialog. It copies the flag
        // and the rows, since they are needed after the dialog has closed, and then closes it so
        // that trigger() can return.
        TopLevelWatcher<FindDeadCodeDialog> dead([&](FindDeadCodeDialog *d) {
            deadDebugging = editor->debugging;
            for (int i = 0; i < d->listWidget->count(); ++i)
                deadRows << d->listWidget->item(i)->text();
            QVERIFY(d->parent() == nullptr);
            d->close();
        });
        editor->breakpointAction->trigger(); // returns when the dialog has closed
        QCOMPARE(dead.count, 1);
        QVERIFY(deadDebugging);
        QVERIFY(!editor->debugging);
        QCOMPARE(deadRows, (QStringList{QStringLiteral("Satır: .1\t->  unused import 'os' (90% confidence)"),
                                        QStringLiteral("Satır: .2\t->  unused variable 'x' (60% confidence)")}));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("import os\nx=1\n"));

        bool styleDebugging = false;
        QStringList styleRows;
        TopLevelWatcher<PyCodeCheckerDialog> style([&](PyCodeCheckerDialog *d) {
            styleDebugging = editor->debugging;
            for (int i = 0; i < d->listWidget->count(); ++i)
                styleRows << d->listWidget->item(i)->text();
            d->close();
        });
        editor->styleCheckAction->trigger();
        QCOMPARE(style.count, 1);
        QVERIFY(styleDebugging);
        QVERIFY(!editor->debugging);
        QCOMPARE(styleRows, QStringList{QStringLiteral("Satır: 2  Pozisyon: 2   E225 missing whitespace around operator")});
        f.window.outlineView()->onCodeCheck(); // the outline's own entry does the same
        QCOMPARE(style.count, 2);
    }

    // A save that failed (or whose save-as was cancelled) leaves an older text on disk: no check
    // runs on it, and the learner reads why, as for the run.
    void checksStopAfterAFailedSave_data()
    {
        // The second column holds the beginning of the expected message; it is compared with
        // startsWith, so a reason may follow it.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        QTest::newRow("dead code") << QStringLiteral("dead code")
                                   << QStringLiteral("eski.py kaydedilemediği için ölü kod aranmadı");
        QTest::newRow("style") << QStringLiteral("style")
                               << QStringLiteral("eski.py kaydedilemediği için kod stili kontrol edilmedi: diskteki eski "
                                                 "hâli kontrol edilmez");
        QTest::newRow("compile") << QStringLiteral("compile")
                                 << QStringLiteral("eski.py kaydedilemediği için derlenmedi: diskteki eski hâli derlenmez");
    }
    void checksStopAfterAFailedSave()
    {
        QFETCH(QString, action);
        QFETCH(QString, said);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        WindowFixture f;
        // Its folder went: the save fails, and the save-as dialog that follows is cancelled.
        const QString path = files.filePath(QStringLiteral("gitti/eski.py"));
        CodeEditor *editor = f.addEditor(QStringLiteral("import os\n"), path);
        f.window.documentTabs()->setCurrentWidget(editor);
        editor->setText(QStringLiteral("import os\nx=1\n"));
        // Both watchers add to one counter, so a dialog of either kind opening after the failed
        // save is noticed, whichever action the row starts.
        int opened = 0;
        TopLevelWatcher<FindDeadCodeDialog> dead([&opened](FindDeadCodeDialog *d) {
            ++opened;
            d->close();
        });
        TopLevelWatcher<PyCodeCheckerDialog> style([&opened](PyCodeCheckerDialog *d) {
            ++opened;
            d->close();
        });
        int modals = 0;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&modals] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                ++modals;
                dialog->close();
            }
        });
        closer.start();
        // breakpointAction is the editor's entry for the dead-code scan; compiling is started
        // through the outline.
        if (action == QLatin1String("dead code"))
            editor->breakpointAction->trigger();
        else if (action == QLatin1String("style"))
            editor->styleCheckAction->trigger();
        else
            f.window.outlineView()->onCompile();
        closer.stop();
        // Without this the test could pass although no save had been tried. More than one box is
        // allowed, as an error message may come before the save-as dialog.
        QVERIFY2(modals >= 1, "the failed save was not told");
        QCOMPARE(opened, 0);
        QVERIFY2(f.window.mainStatusBar()->currentMessage().startsWith(said),
                 qPrintable(f.window.mainStatusBar()->currentMessage()));
        QVERIFY(!editor->debugging);
    }

    void styleCheckWithoutFileName()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\n"));
        f.window.documentTabs()->setCurrentWidget(editor);
        // Closes the result dialog should one open, so that a wrong outcome ends in a failed count
        // and not in a test that hangs.
        TopLevelWatcher<PyCodeCheckerDialog> style([](PyCodeCheckerDialog *d) { d->close(); });
        QTimer closer; // cancels the save-as dialog
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start();
        editor->styleCheckAction->trigger();
        closer.stop();
        QCOMPARE(f.window.mainStatusBar()->currentMessage(), QStringLiteral("dosya adı olmadan kodu kontrol edemez!"));
        QCOMPARE(style.count, 0);
        QVERIFY(!editor->debugging);
    }

    // A tool that fails: the dead-code scan says so on standard output, the style check in the
    // status bar, each with the tool's own text; no dialog opens.
    void failingToolsAreReported()
    {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        WindowFixture f;
        const QString path = files.filePath(QStringLiteral("a.py"));
        QVERIFY(writeFile(path, "import os\n"));
        CodeEditor *editor = f.addEditor(QStringLiteral("import os\n"), path);
        f.window.documentTabs()->setCurrentWidget(editor);
        // One path serves for both halves: the script there is rewritten for the second tool while
        // the environment variable goes on pointing at it.
        const QString python = files.filePath(QStringLiteral("python3"));
        TopLevelWatcher<FindDeadCodeDialog> dead([](FindDeadCodeDialog *d) { d->close(); });
        TopLevelWatcher<PyCodeCheckerDialog> style([](PyCodeCheckerDialog *d) { d->close(); });

        QVERIFY(writeMissingToolPython(python, "vulture"));
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        // Capturing starts just before the scan and ends right after it. The text is then compared
        // whole, so any further output would fail the test too.
        StreamCapture out(stdout);
        f.window.outlineView()->onCode();
        const QByteArray printed = out.take();
        QCOMPARE(QString::fromUtf8(printed),
                 QStringLiteral("Ölü kod bulunurken hata oluştu: vulture çalıştırılamadı: "
                                "ModuleNotFoundError: No module named 'vulture'\n"));
        QVERIFY(!editor->debugging);

        QVERIFY(writeMissingToolPython(python, "pycodestyle"));
        f.window.outlineView()->onCodeCheck();
        // Removed before the comparisons that follow, because a failing one returns from the
        // function and would leave the variable set for later tests.
        qunsetenv("TALVO_CHECKER_PYTHON");
        QCOMPARE(f.window.mainStatusBar()->currentMessage(),
                 QStringLiteral("pycodestyle çalıştırılamadı: ModuleNotFoundError: No module named 'pycodestyle'"));
        QVERIFY(!editor->debugging);
        // Adding the counts is enough: neither can be negative, so a sum of 0 means that both are
        // 0.
        QCOMPARE(dead.count + style.count, 0);
    }

    // Standard output is seen by nobody in the windowed program: the dead-code scan's failure
    // reaches the status bar too.
    void deadCodeFailureIsToldInTheStatusBar()
    {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        WindowFixture f;
        const QString path = files.filePath(QStringLiteral("a.py"));
        QVERIFY(writeFile(path, "import os\n"));
        CodeEditor *editor = f.addEditor(QStringLiteral("import os\n"), path);
        f.window.documentTabs()->setCurrentWidget(editor);
        const QString python = files.filePath(QStringLiteral("python3"));
        TopLevelWatcher<FindDeadCodeDialog> dead([](FindDeadCodeDialog *d) { d->close(); });
        QVERIFY(writeMissingToolPython(python, "vulture"));
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        f.window.outlineView()->onCode();
        qunsetenv("TALVO_CHECKER_PYTHON");
        // Waits up to 30 seconds for the message, so the test holds whether the bar is set before
        // onCode returns or by a later event.
        QTRY_COMPARE_WITH_TIMEOUT(f.window.mainStatusBar()->currentMessage(),
                                  QStringLiteral("Ölü kod bulunurken hata oluştu: vulture çalıştırılamadı: "
                                                 "ModuleNotFoundError: No module named 'vulture'"),
                                  30000);
        QCOMPARE(dead.count, 0);
    }

    // Settings that cannot be read give no interpreter: nothing is compiled, and the status bar
    // says so rather than "Bitti !".
    void compileWithUnreadableSettings()
    {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        WindowFixture f;
        const QString path = files.filePath(QStringLiteral("a.py"));
        QVERIFY(writeFile(path, "x = 1\n"));
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\n"), path);
        f.window.documentTabs()->setCurrentWidget(editor);
        // A repeated section: every later reading of the settings fails.
        const QByteArray settings = m_home->read(QStringLiteral("Config/talvo.ini"));
        // Done after the window and the editor were built, so that they start with sound settings
        // and the compile action is the first to meet the damaged file.
        QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), settings + "\n[Font]\neditor_font = Sans\n"));
        QTimer closer; // a box the save may show is closed, never waited on
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start();
        f.window.outlineView()->onCompile();
        closer.stop();
        const QString shown = f.window.mainStatusBar()->currentMessage();
        QVERIFY2(shown.startsWith(QStringLiteral("Derlenemedi: ")), qPrintable(shown));
        // Python puts compiled files into __pycache__ beside the source, so its absence shows that
        // nothing was compiled.
        QVERIFY(!QFileInfo::exists(files.filePath(QStringLiteral("__pycache__"))));
    }

    // The learner closes the tab while a result dialog is open: the dialog closes, the opener
    // returns and nothing touches the deleted editor.
    void tabClosedWhileADialogIsOpen_data()
    {
        QTest::addColumn<bool>("styleCheck");
        QTest::newRow("dead code") << false;
        QTest::newRow("style") << true;
    }
    void tabClosedWhileADialogIsOpen()
    {
        QFETCH(bool, styleCheck);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        WindowFixture f;
        const QString path = files.filePath(QStringLiteral("a.py"));
        QVERIFY(writeFile(path, "import os\n"));
        // The QPointer is cleared when the editor is deleted. The callback and the last check both
        // go through it, so neither can hold a stale address.
        QPointer<CodeEditor> editor = f.addEditor(QStringLiteral("import os\n"), path);
        f.window.documentTabs()->setCurrentWidget(editor);
        // Deletes the editor from inside the running dialog, the hardest moment for the code that
        // opened it, which has yet to return through its own frames.
        auto closeTab = [&editor](QWidget *) { delete editor.data(); };
        TopLevelWatcher<FindDeadCodeDialog> dead([&](FindDeadCodeDialog *d) { closeTab(d); });
        TopLevelWatcher<PyCodeCheckerDialog> style([&](PyCodeCheckerDialog *d) { closeTab(d); });
        if (styleCheck)
            f.window.outlineView()->onCodeCheck();
        else
            f.window.outlineView()->onCode();
        // One dialog was seen, and reaching this line at all shows that its event loop ended
        // although nobody called close() on it here.
        QCOMPARE(dead.count + style.count, 1);
        QVERIFY(editor.isNull());
    }

    // The learner opens a check from the editor's own right-click menu, and the editor's tab goes
    // while the dialog is open: by its close button, by a save as of another tab onto its file (one
    // tab per file), or by closing the window. The dialog and the menu go with it, nothing touches
    // the deleted editor, and the other tab keeps its text.
    void tabGoesWhileItsMenusDialogIsOpen_data()
    {
        QTest::addColumn<bool>("styleCheck");
        QTest::addColumn<int>("road");
        // Two checks times three roads give six rows. The road is stored as an int, so the enum
        // needs no registration with Qt's type system.
        for (const bool style : {false, true}) {
            const char *check = style ? "style" : "dead code";
            QTest::addRow("%s, the tab's close button", check) << style << int(CloseButton);
            QTest::addRow("%s, another tab saved as its file", check) << style << int(SavedOver);
            QTest::addRow("%s, the window closed", check) << style << int(WindowClosed);
        }
    }
    void tabGoesWhileItsMenusDialogIsOpen()
    {
        QFETCH(bool, styleCheck);
        QFETCH(int, road);
        QTemporaryDir learner;
        QVERIFY(learner.isValid());
        // The save dialog starts in the box folder: the learner's own, not the tester's.
        const QByteArray oldHome = qgetenv("HOME");
        // Symbolic links in the temporary path are resolved once, so that the paths built from
        // home name the file in one spelling.
        const QString home = QFileInfo(learner.path()).canonicalFilePath();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/calisma")));
        // Qt reads the documents folder from this file under XDG_CONFIG_HOME, which keeps the
        // dialogs inside the temporary home.
        QVERIFY(writeFile(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        // The guard also runs when a QVERIFY returns early. It is declared before the window, so
        // the window is destroyed first and sees the temporary home to its end.
        const auto restore = qScopeGuard([&oldHome] {
            qputenv("HOME", oldHome);
            qunsetenv("XDG_CONFIG_HOME");
        });
        const QString path = home + QStringLiteral("/calisma/a.py");
        QVERIFY(writeFile(path, "import os\n"));

        WindowFixture f;
        MainWindow &w = f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPointer<CodeEditor> checked = f.addEditor(QStringLiteral("import os\n"), path);
        const QPointer<CodeEditor> kept = f.addEditor(QStringLiteral("kalan = 1\n"));
        TabWidget *tabs = w.documentTabs();
        // The star marks the second tab as unsaved. The road that closes the window depends on it,
        // since the question to be dismissed is about this tab.
        QVERIFY(tabs->tabText(tabs->indexOf(kept)).contains(QLatin1Char('*')));
        tabs->setCurrentWidget(checked);

        // Whoever closes the tab, the dialog is closed before its editor goes.
        bool outlived = false;
        // The signal comes while the editor is being destroyed, so the lambda sees the state at
        // that very moment; a check after the fact could not tell which of the two went first.
        connect(checked, &QObject::destroyed, [&outlived] {
            for (QWidget *top : QApplication::topLevelWidgets())
                outlived = outlived || (qobject_cast<CheckResultDialog *>(top) && top->isVisible());
        });

        ModalScript script; // the save dialog and the questions the roads open
        bool acted = false;
        QPointer<QMenu> menu;
        // The entry is found by its exact text. If the menu's wording changes, nothing is chosen
        // and the wait for acted runs out.
        const QString entry = styleCheck ? QStringLiteral("Kod Stil Kontrolü Yap (pyton yazım denetleyicisi kullanarak)")
                                         : QStringLiteral("Hata Ayıklayıcıyı Çalıştır");
        // Two timers: the dialog runs inside the menu's choice, which runs inside the first.
        QTimer menuPoll;
        menuPoll.setInterval(10);
        connect(&menuPoll, &QTimer::timeout, [&] {
            // The menu is open: its entry is chosen with the keyboard, as the learner may.
            auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu || !open || !open->isVisible())
                return;
            for (QAction *a : open->actions()) {
                if (a->text() == entry) {
                    // Stored before the key is sent, because that call does not return until the
                    // dialog has closed, and the second timer waits for this pointer.
                    menu = open;
                    open->setActiveAction(a);
                    QTest::keyClick(open, Qt::Key_Return);
                    return;
                }
            }
        });
        // A QTimer is not fired again while its own slot is still running. The first one is held
        // inside the menu's choice, so the open dialog has to be handled by another.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (!menu || acted)
                return;
            // The dialog is open and running (its editor is marked only just before that).
            CheckResultDialog *dialog = nullptr;
            // The dialog is looked up afresh on each tick and matched by its editor, so a check
            // dialog belonging to something else is passed over.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<CheckResultDialog *>(top);
                if (d && d->isVisible() && d->textPad == checked)
                    dialog = d;
            }
            if (!dialog || !checked || !checked->debugging)
                return;
            QCOMPARE(bool(qobject_cast<PyCodeCheckerDialog *>(dialog)), styleCheck);
            // Set before the road is taken: if a check fails further down, the lambda returns but
            // the wait outside still ends, and the test reports that failure at once.
            acted = true;
            switch (Road(road)) {
            case CloseButton: {
                QWidget *button = tabs->tabBar()->tabButton(tabs->indexOf(checked), QTabBar::RightSide);
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            case SavedOver:
                // Named without ".py": the program itself asks before replacing a.py.
                script.then(ModalScript::choose(home + QStringLiteral("/calisma/a")))
                    .then(ModalScript::click(QStringLiteral("Evet")));
                // The answers were queued first because saveAs blocks in its dialogs. Saving the
                // second tab as a.py closes the tab that had this file, and the dialog with it.
                QVERIFY(w.saveAs(kept));
                break;
            case WindowClosed:
                // a.py goes unasked; the question for the unsaved tab is dismissed, so it stays.
                script.then([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
                // close() returns false because Escape cancels the closing. The saved tab has gone
                // by then, while the unsaved one and the window remain.
                QVERIFY(!w.close());
                break;
            }
        });
        menuPoll.start();
        poll.start();
        const QPoint at = checked->viewport()->rect().center();
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, checked->viewport()->mapToGlobal(at));
        // sendEvent delivers the event directly and does not take ownership, so the event may live
        // on the stack. The menu, the dialog and the chosen road can all run inside this one call.
        QApplication::sendEvent(checked->viewport(), &right);
        QTRY_VERIFY_WITH_TIMEOUT(acted, 30000);
        // The editor and the menu are waited for, since either may be deleted by a later pass of
        // the event loop.
        QTRY_VERIFY(!checked);
        QTRY_VERIFY(!menu);
        QVERIFY2(!outlived, "the check dialog was open when its editor went");
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<CheckResultDialog *>(top);
            QVERIFY2(!dialog || !dialog->isVisible(), "a check dialog outlived its editor");
        }
        poll.stop();
        menuPoll.stop();
        QVERIFY(kept);
        // The same end holds for all three roads: the second tab is the one left, with its text
        // unchanged.
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->widget(0), kept.data());
        QCOMPARE(kept->text(), QStringLiteral("kalan = 1\n"));
        QFile onDisk(path);
        QVERIFY(onDisk.open(QIODevice::ReadOnly));
        // The file changes on one road, where the second tab was saved over it; on the others it
        // keeps its first content.
        QCOMPARE(onDisk.readAll(), road == SavedOver ? QByteArray("kalan = 1\n") : QByteArray("import os\n"));
        QVERIFY(w.isVisible());
    }

    // The tab goes while the editor's right-click menu itself is open (a timer closes it): the
    // menu closes, and it is not deleted with the editor while it runs.
    void tabGoesWhileItsMenuIsOpen()
    {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString path = files.filePath(QStringLiteral("a.py"));
        QVERIFY(writeFile(path, "x = 1\n"));
        WindowFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QPointer<CodeEditor> editor = f.addEditor(QStringLiteral("x = 1\n"), path);
        TabWidget *tabs = f.window.documentTabs();
        QPointer<QMenu> menu;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // The test on menu lets the body run once, and the one on the editor stops ticks that
            // come after it has gone.
            if (menu || !open || !open->isVisible() || !editor)
                return;
            menu = open;
            // Called from inside the menu's own event loop. Deleting the menu together with its
            // editor here would destroy an object whose functions are still on the stack.
            QVERIFY(tabs->closeTab(tabs->indexOf(editor)));
        });
        poll.start();
        const QPoint at = editor->viewport()->rect().center();
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
        QApplication::sendEvent(editor->viewport(), &right);
        // Both are waited for rather than checked at once, which leaves room for deletion that is
        // put off until the menu's loop has ended.
        QTRY_VERIFY(!editor);
        QTRY_VERIFY(!menu);
        poll.stop();
        QCOMPARE(tabs->count(), 0);
    }

private:
    // Declared after the slots that use it, which works because member function bodies are
    // compiled with the whole class known. The values travel through the data table as int and are
    // turned back with Road(road).
    enum Road { CloseButton, SavedOver, WindowClosed };
};

QTEST_MAIN(tst_CodeView)
#include "tst_CodeView.moc"
