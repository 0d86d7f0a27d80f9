// The style result dialog against Debian's pycodestyle: its window and rows, the jump to a
// finding's character, "Kaydet + Güncelle" on the dialog's own document, names with blanks,
// quotes and colons, CRLF files, a missing file, a failing tool and an editor that goes away.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "checkertool.h"
#include "checkresultfixture.h"
#include "pycodecheckerdialog.h"
#include "tabwidget.h"
#include "widgets.h"

using Sel = QList<int>;

// init() and cleanup() run around each test function and each data row, so no document or window
// is carried over. The dialog's constructor already runs the check: the tests read its rows
// straight after building it.
class tst_PyCodeCheckerDialog : public QObject, CheckResultFixture
{
    Q_OBJECT

    CodeEditor *document(const QString &name, const QByteArray &bytes) { return savedDocument(name, bytes); }
    static QStringList rows(const PyCodeCheckerDialog &d)
    {
        QStringList texts;
        for (int i = 0; i < d.listWidget->count(); ++i)
            texts << d.listWidget->item(i)->text();
        return texts;
    }
    // Finds a button by its exact caption and returns nullptr when there is none, so a changed
    // caption shows up here first.
    static QPushButton *button(PyCodeCheckerDialog &d, const QString &text)
    {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:
    void init() { QVERIFY2(setUpFixture(), "the home, its settings or the documents' folder"); }
    void cleanup() { tearDownFixture(); }

    void windowAndRows()
    {
        CodeEditor *e = document(QStringLiteral("stil.py"), "x=1\n\ndef f():\n    return 2\n");
        QVERIFY(e);
        PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        QVERIFY(d.isVisible());
        // The main window is handed to the constructor but does not become the parent: the dialog
        // is a top-level window of its own, and here the test's scope owns it.
        QVERIFY(d.parent() == nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Kod Stili Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"));
        QCOMPARE(d.height(), 300);
        QVERIFY(d.width() >= 400);
        // The fixed place is checked just for a dialog at its 400 pixel width; one widened for its
        // rows may have to stand elsewhere.
        if (d.width() == 400)
            QCOMPARE(d.pos(), QPoint(200, 0)); // the frame's corner: the title bar stays on the screen
        QCOMPARE(d.label->text(), QStringLiteral("stil.py"));
        const QList<QPushButton *> buttons = d.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(button(d, QStringLiteral("Kaydet + Güncelle"))->x() < button(d, QStringLiteral("Tamam"))->x());
        QCOMPARE(rows(d), (QStringList{QStringLiteral("Satır: 1  Pozisyon: 2   E225 missing whitespace around operator"),
                                       QStringLiteral("Satır: 3  Pozisyon: 1   E302 expected 2 blank lines, found 1")}));
        // Both lists run parallel to the rows: entry i holds the line and the position of row i,
        // kept as text.
        QCOMPARE(d.lineList, (QStringList{"1", "3"}));
        QCOMPARE(d.cursorList, (QStringList{"2", "1"}));
        button(d, QStringLiteral("Tamam"))->click();
        QVERIFY(!d.isVisible());
    }

    // The findings are long: the dialog widens to its longest row inside the screen, and what
    // still does not fit scrolls sideways.
    void rowsFitOrScroll()
    {
        // Several faults in one short file; the last line has 5 + 90 + 1 = 96 characters, above
        // pycodestyle's default limit of 79.
        CodeEditor *e = document(QStringLiteral("uzun.py"),
                                 "import os,sys\nclass A :\n  pass\nx = '" + QByteArray(90, 'a') + "'\n");
        QVERIFY(e);
        PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        QVERIFY(d.listWidget->count() >= 4);
        const QRect area = d.screen()->availableGeometry();
        QVERIFY2(area.contains(d.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(d.x()).arg(d.y())
                                                                  .arg(d.frameGeometry().width()).arg(d.height())));
        // The viewport gets its real width once the layout has run, so the test waits before it
        // measures the rows against it.
        QTRY_VERIFY(d.listWidget->viewport()->width() > 0);
        const int longest = d.listWidget->sizeHintForColumn(0);
        // Rows must fit completely as long as the dialog is narrower than the screen. At full
        // screen width they may be longer, and then the scroll bar policy checked below matters.
        if (d.frameGeometry().width() < area.width())
            QVERIFY2(longest <= d.listWidget->viewport()->width(),
                     qPrintable(QStringLiteral("rows %1 px, list %2 px").arg(longest).arg(d.listWidget->viewport()->width())));
        QVERIFY(d.listWidget->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(d.width() > 400);
    }

    // A finding's one character is selected; the list's selection stays.
    void jump_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("row");
        QTest::addColumn<Sel>("expected");
        QTest::addColumn<QString>("selected");

        QTest::newRow("line 3, column 1") << "a.py" << QByteArray("x = 1\n\ndef f():\n    return 2\n") << 0
                                          << Sel{2, 0, 2, 1} << "d";
        // The line has 5 + 80 + 1 = 86 characters. The finding is at position 80, the first one
        // past the limit, so index 79 is selected, which is still one of the "a" letters.
        QTest::newRow("column 80 of a long line")
            << "a.py" << QByteArray("x = '" + QByteArray(80, 'a') + "'\n") << 0 << Sel{0, 79, 0, 80} << "a";
        QTest::newRow("CRLF file") << "crlf.py" << QByteArray("y = 2\r\nx=1\r\n") << 0 << Sel{1, 1, 1, 2} << "=";
        // The colon is character 8, but byte 11 in UTF-8, since each of the three letters before
        // it takes two bytes. A jump that counted bytes would land too far right.
        QTest::newRow("Turkish letters before the column") << "ç.py" << QByteArray("ğış = {1:2}\n") << 0
                                                           << Sel{0, 8, 0, 9} << ":";
        // Both kinds of quote stand in one name, so a command line put together with either kind
        // around the path would break.
        QTest::newRow("name with blanks and quotes") << "it's \"my\" file.py" << QByteArray("x=1\n") << 0
                                                     << Sel{0, 1, 0, 2} << "=";
        // pycodestyle's default report puts colons between path, line and column, so a reader that
        // splits at the first colon would take the "1.py" part for the line.
        QTest::newRow("name with a colon") << "ders:1.py" << QByteArray("a = 1 \n") << 0 << Sel{0, 5, 0, 6} << " ";
    }
    void jump()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, row);
        QFETCH(Sel, expected);
        QFETCH(QString, selected);
        CodeEditor *e = document(name, content);
        QVERIFY(e);
        PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        QCOMPARE(d.label->text(), name);
        QVERIFY(d.listWidget->count() > row);
        QListWidgetItem *item = d.listWidget->item(row);
        d.listWidget->setCurrentItem(item);
        // The signal is emitted directly instead of simulating a mouse. The selection is read
        // right after it, so the jump has to happen within the call.
        emit d.listWidget->itemDoubleClicked(item);
        // The -1 values match what getSelection() reports without a selection, so a jump that did
        // nothing cannot pass for the expected one.
        Sel s{-1, -1, -1, -1};
        e->getSelection(&s[0], &s[1], &s[2], &s[3]);
        QCOMPARE(s, expected);
        QCOMPARE(e->selectedText(), selected);
        QCOMPARE(d.listWidget->currentRow(), row);
    }

    void missingFileIsOneE902Row()
    {
        CodeEditor *e = document(QStringLiteral("gitti.py"), "x=1\n");
        QVERIFY(e);
        // The editor still holds "x=1", which would give an E225 row. A single E902 row shows that
        // the check reads the file on the disk and not the editor's text.
        QVERIFY(QFile::remove(e->filename()));
        PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        QCOMPARE(d.listWidget->count(), 1);
        QVERIFY2(d.listWidget->item(0)->text().startsWith(
                     QStringLiteral("Satır: 1  Pozisyon: 1   E902 FileNotFoundError: ")),
                 qPrintable(d.listWidget->item(0)->text()));
    }

    // "Kaydet + Güncelle" saves the dialog's own document, whichever tab is current, and lists
    // each finding once however often it is pressed.
    void saveAndRefresh()
    {
        CodeEditor *mine = document(QStringLiteral("benim.py"), "x=1\n");
        QVERIFY(mine);
        PyCodeCheckerDialog d(&m_window->window, mine, m_window->window.outlineView());
        QCOMPARE(d.listWidget->count(), 1);
        QPushButton *refresh = button(d, QStringLiteral("Kaydet + Güncelle"));
        QVERIFY(refresh);
        // Two presses on unchanged text: the rows have to be replaced, since appending would give
        // 3 instead of 1.
        refresh->click();
        refresh->click();
        QCOMPARE(d.listWidget->count(), 1);

        // Opening this document makes it the current tab, so from here on a refresh that saved the
        // current document would write the wrong file.
        CodeEditor *other = document(QStringLiteral("diger.py"), "y = 2\n");
        QVERIFY(other);
        other->setText(QStringLiteral("y=3\n")); // unsaved edits of the current tab
        QCOMPARE(m_window->window.textPad(), other);
        mine->setText(QStringLiteral("x = 1\nz=2\nw=3 \n"));
        refresh->click();
        QCOMPARE(rows(d), (QStringList{QStringLiteral("Satır: 2  Pozisyon: 2   E225 missing whitespace around operator"),
                                       QStringLiteral("Satır: 3  Pozisyon: 2   E225 missing whitespace around operator"),
                                       QStringLiteral("Satır: 3  Pozisyon: 4   W291 trailing whitespace")}));
        QFile saved(mine->filename());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("x = 1\nz=2\nw=3 \n"));
        QFile untouched(other->filename());
        QVERIFY(untouched.open(QIODevice::ReadOnly));
        QCOMPARE(untouched.readAll(), QByteArray("y = 2\n"));
        QCOMPARE(m_window->window.textPad(), other); // still the current document
    }

    // After the save of "Kaydet + Güncelle" the tab's mark and the editor's modified state agree;
    // a save that did not reach the file (its folder went, the save-as was cancelled) checks
    // nothing, and the dialog says why.
    void refreshAfterAFailedSaveChecksNothing()
    {
        CodeEditor *mine = document(QStringLiteral("benim.py"), "x=1\n");
        QVERIFY(mine);
        PyCodeCheckerDialog d(&m_window->window, mine, m_window->window.outlineView());
        QPushButton *refresh = button(d, QStringLiteral("Kaydet + Güncelle"));
        QVERIFY(refresh);
        TabWidget *tabs = m_window->window.documentTabs();
        mine->append(QStringLiteral("y=2\n"));
        QVERIFY(mine->isModified());
        QCOMPARE(tabs->tabText(tabs->indexOf(mine)), QStringLiteral("benim.py*"));
        refresh->click();
        QCOMPARE(tabs->tabText(tabs->indexOf(mine)), QStringLiteral("benim.py"));
        QVERIFY(!mine->isModified());
        // One row for "x=1" and one for the appended "y=2": the refresh checked the text it had
        // just saved.
        QCOMPARE(d.listWidget->count(), 2);

        // The document now points into a folder that this test does not create, so the next save
        // cannot write its file.
        mine->setFile(m_files->filePath(QStringLiteral("gitti/benim.py")), documentio::DiskState());
        mine->append(QStringLiteral("z=3\n"));
        int modals = 0;
        // The click below does not return while a modal box is open. The timer keeps firing inside
        // the box's own event loop and closes whatever is on top; without it the test would hang.
        QTimer closer; // the failure's box, then the save-as dialog, cancelled
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&modals] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                ++modals;
                dialog->close();
            }
        });
        closer.start();
        refresh->click();
        closer.stop();
        QVERIFY(modals >= 1);
        // The rows and their line numbers go together, so no old finding is left to jump from
        // after the failed save.
        QCOMPARE(d.listWidget->count(), 0);
        QVERIFY(d.lineList.isEmpty());
        const QString said = QStringLiteral("benim.py kaydedilemediği için kod stili kontrol edilmedi: diskteki eski hâli "
                                            "kontrol edilmez. Dosyayı kaydedip yeniden deneyin.");
        QCOMPARE(d.label->text(), said);
        QCOMPARE(m_window->window.mainStatusBar()->currentMessage(), said);
        QVERIFY(d.isVisible());
        // The edits never reached a file, so the document has to stay marked as unsaved.
        QVERIFY(mine->isModified());
    }

    void failingTool()
    {
        CodeEditor *e = document(QStringLiteral("a.py"), "x=1\n");
        QVERIFY(e);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString python = dir.filePath(QStringLiteral("python3"));
        // The check is sent to this interpreter through TALVO_CHECKER_PYTHON; it fails as a Python
        // without the pycodestyle module does.
        QVERIFY(writeMissingToolPython(python, "pycodestyle"));
        const QString expected = QStringLiteral("pycodestyle çalıştırılamadı: ModuleNotFoundError: No module named 'pycodestyle'");

        // While building: the constructor fails.
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        // Stays empty when the constructor does not throw, and then the comparison below fails.
        QString message;
        try {
            PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        } catch (const checkertool::CheckerError &error) {
            message = error.message();
        }
        QCOMPARE(message, expected);
        qunsetenv("TALVO_CHECKER_PYTHON");

        // On "Kaydet + Güncelle": the status bar says why, the dialog stays.
        PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        // This dialog was built with the real tool, so it has a row that the failing refresh must
        // clear.
        QCOMPARE(d.listWidget->count(), 1);
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        button(d, QStringLiteral("Kaydet + Güncelle"))->click();
        // Unset before the checks, because a failing one returns at once and would leave the
        // variable set for the tests that follow.
        qunsetenv("TALVO_CHECKER_PYTHON");
        QCOMPARE(m_window->window.mainStatusBar()->currentMessage(), expected);
        QCOMPARE(d.listWidget->count(), 0);
        QVERIFY(d.isVisible());
    }

    // With the main window on the screen, the dialog stands beside the text it reports on: at the
    // code view's corner it covered the first lines of a short program, and the learner saw the
    // editor with only its line numbers. A text that leaves no room: the dialog stays on the screen.
    void standsBesideTheText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("room"); // whether some place covers no text
        QTest::newRow("a short program") << QByteArray("x=1\nprint( x )\nfor i in range(3):\n    print(i)\n") << true;
        // Sixty lines of 5 + 150 + 1 = 156 characters, meant to fill the view in both directions.
        QByteArray wide;
        for (int i = 0; i < 60; ++i)
            wide += "x = '" + QByteArray(150, 'a') + "'\n";
        QTest::newRow("lines as wide as the editor") << wide << false;
    }
    void standsBesideTheText()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, room);
        CodeEditor *e = document(QStringLiteral("yan.py"), content);
        QVERIFY(e);
        MainWindow &main = m_window->window;
        const QRect area = main.screen()->availableGeometry();
        main.setGeometry(area);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The measurements below need the view's final size, which is there some time after the
        // window is exposed.
        QTRY_VERIFY(e->isVisible() && e->viewport()->width() > 400 && e->viewport()->height() > 300);
        // The shown lines, from the text's left edge to each line's end, on the screen.
        QVector<QRect> text;
        QWidget *view = e->viewport();
        const int height = int(e->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        for (int line = 0; line < e->lines(); ++line) {
            const long start = e->positionFromLineIndex(line, 0);
            // The end position leaves out the line break, so an empty line has end equal to start
            // and is dropped below.
            const long end = e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, ulong(line));
            const QPoint left(int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, start)),
                              int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start)));
            const int right = int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, end));
            // Scintilla also gives coordinates for text scrolled out of view. Cutting with the
            // view's rectangle keeps the visible part, and mapToGlobal() then puts it in the same
            // coordinates as the dialog's frame.
            const QRect shown = QRect(left, QSize(right - left.x(), height)).intersected(view->rect());
            if (end > start && !shown.isEmpty())
                text.append(QRect(view->mapToGlobal(shown.topLeft()), shown.size()));
        }
        // With no rectangles the loop at the end would pass without checking anything.
        QVERIFY(!text.isEmpty());
        PyCodeCheckerDialog d(&main, e, main.outlineView());
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(d.listWidget->count() > 0);
        // The frame includes the title bar, which can cover text too; its size is known once the
        // window is on the screen, hence the wait above.
        const QRect frame = d.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                      .arg(frame.width()).arg(frame.height())));
        // Where the text leaves no free place, staying on the screen is all that is asked of the
        // dialog.
        if (!room)
            return;
        for (const QRect &line : text)
            QVERIFY2(!frame.intersects(line),
                     qPrintable(QStringLiteral("the dialog at %1,%2 %3x%4 covers the text at %5,%6 %7x%8")
                                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                    .arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height())));
    }

    void closesWhenItsEditorGoes()
    {
        CodeEditor *e = document(QStringLiteral("a.py"), "x=1\n");
        QVERIFY(e);
        PyCodeCheckerDialog d(&m_window->window, e, m_window->window.outlineView());
        // The editor is deleted directly while the dialog still refers to it. The dialog may close
        // through the event loop, so the next line waits for it.
        delete e;
        QTRY_VERIFY(!d.isVisible());
        d.listWidget->setCurrentRow(0);
        // Jump and refresh are called by hand after the editor is gone: neither may reach for it,
        // and the list has to end up empty.
        d.gotoPos();
        d.update();
        QCOMPARE(d.listWidget->count(), 0);
    }
};

QTEST_MAIN(tst_PyCodeCheckerDialog)
#include "tst_PyCodeCheckerDialog.moc"
