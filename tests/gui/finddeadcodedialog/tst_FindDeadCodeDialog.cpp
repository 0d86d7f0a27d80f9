// The dead-code result dialog against Debian's vulture: its window, its rows and lists, the jump
// to a finding, closing, a failing tool and an editor whose tab is closed.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "checkertool.h"
#include "checkresultfixture.h"
#include "finddeadcodedialog.h"
#include "widgets.h"

using Sel = QList<int>;

// The tool has already run by the time the dialog's constructor returns, so every test compares
// the rows at once, without waiting. The expected row texts are vulture's own wording, including
// its confidence figure, so a tool that words its messages differently breaks the comparisons here
// first.
class tst_FindDeadCodeDialog : public QObject, CheckResultFixture
{
    Q_OBJECT

    // A saved document in its own tab, shown so that the editor can take the focus.
    CodeEditor *document(const QString &name, const QString &text)
    {
        // The text goes over as UTF-8 bytes, line endings included, so the CRLF rows below reach
        // the saved file as they are written.
        CodeEditor *editor = savedDocument(name, text.toUtf8());
        if (!editor)
            return nullptr;
        m_window->window.show();
        // Failures come back as a null pointer, because QVERIFY cannot be used in a function that
        // returns a value. Each caller has to check for it.
        if (!QTest::qWaitForWindowExposed(&m_window->window))
            return nullptr;
        return editor;
    }
    static Sel selection(CodeEditor *e)
    {
        // The order is start line, start index, end line, end index, all counted from 0. Four
        // times -1 means that nothing is selected.
        Sel s{-1, -1, -1, -1};
        e->getSelection(&s[0], &s[1], &s[2], &s[3]);
        return s;
    }
    void doubleClickRow(FindDeadCodeDialog &d, int row)
    {
        QListWidgetItem *item = d.listWidget->item(row);
        // On failure QVERIFY leaves only this helper; the calling test carries on to its own
        // comparisons.
        QVERIFY(item);
        d.listWidget->setCurrentItem(item);
        // The signal is emitted by hand, so the test does not depend on where the row is drawn.
        // The row is made current first, as a real double click would leave it.
        emit d.listWidget->itemDoubleClicked(item);
    }

private slots:
    void init() { QVERIFY2(setUpFixture(), "the home, its settings or the documents' folder"); }
    void cleanup() { tearDownFixture(); }

    void windowRowsAndLists()
    {
        const QString text = QStringLiteral("x = 1\nprint(x)\n\n\n\n\n\n\nimport os\nimport re\n");
        CodeEditor *e = document(QStringLiteral("ölü kod.py"), text);
        QVERIFY(e);
        FindDeadCodeDialog d(&m_window->window, e, m_window->window.outlineView());
        QVERIFY(d.isVisible());
        QVERIFY(d.parent() == nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Ölü Kod Listesi"));
        QCOMPARE(d.size(), QSize(400, 300));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.contains(d.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                    .arg(d.x()).arg(d.y()).arg(d.width())
                                                                    .arg(d.height()).arg(area.width())
                                                                    .arg(area.height())));
        // The fixed position is only expected where it fits. The rectangle reaches to x 699 and y
        // 699, so a free area of 1024x768 from the origin has room for it, while on 800x600 only
        // the containment check above applies.
        if (area.contains(QRect(300, 400, 400, 300)))
            QCOMPARE(d.pos(), QPoint(300, 400));
        QCOMPARE(d.label->text(), QStringLiteral("ölü kod.py"));
        QCOMPARE(d.label->alignment(), Qt::AlignCenter);
        QCOMPARE(d.label->objectName(), QStringLiteral("widgetWhiteLabel"));
        QCOMPARE(d.listWidget->objectName(), QStringLiteral("widgetListWidget"));
        const QList<QPushButton *> buttons = d.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), QStringLiteral("Tamam"));
        QCOMPARE(d.listWidget->count(), 2);
        QCOMPARE(d.listWidget->item(0)->text(), QStringLiteral("Satır: .9\t->  unused import 'os' (90% confidence)"));
        QCOMPARE(d.listWidget->item(1)->text(), QStringLiteral("Satır: .10\t->  unused import 're' (90% confidence)"));
        // Both lists hold one empty entry more than there are rows, here three for two, while
        // indexes 0 and 1 still match the rows.
        QCOMPARE(d.lineNumberList, (QStringList{".9", ".10", ""}));
        QCOMPARE(d.codeList, (QStringList{" unused import 'os' (90% confidence)", " unused import 're' (90% confidence)", ""}));
        buttons[0]->click();
        QVERIFY(!d.isVisible());
    }

    void noFindings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("clean") << "print('merhaba')\n";
        QTest::newRow("empty") << "";
        // For the two syntax errors the constructor must neither throw nor turn the tool's
        // complaint into a row.
        QTest::newRow("syntax error") << "def\n";
        QTest::newRow("CRLF syntax error") << "if x\r\n    y\r\n";
    }
    void noFindings()
    {
        QFETCH(QString, text);
        CodeEditor *e = document(QStringLiteral("a.py"), text);
        QVERIFY(e);
        FindDeadCodeDialog d(&m_window->window, e, m_window->window.outlineView());
        QCOMPARE(d.listWidget->count(), 0);
        QCOMPARE(d.label->text(), QStringLiteral("a.py"));
        // Without findings the trailing empty entry is all that remains, so the list's size is
        // never the number of findings.
        QCOMPARE(d.lineNumberList, QStringList{""});
    }

    // The jump: the finding's name in its line, else in the line before or after (case-sensitive,
    // inside longer words too); then the list's selection cleared and the editor focused.
    void jump_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<Sel>("expected");

        QTest::newRow("unused import on line 2") << "x = 1\nimport os\nprint(x)\n" << 0 << Sel{1, 7, 1, 9};
        // The search takes the first match in the line: the "f" that ends "def" at index 2, not
        // the function's name at index 4.
        QTest::newRow("name inside a longer word first") << "def f():\n    return 1\n" << 0 << Sel{0, 2, 0, 3};
        // "Öğrenci" has 7 characters but 9 bytes in UTF-8, so an end counted in bytes would be 15
        // instead of 13.
        QTest::newRow("Turkish name, indexes in characters") << "# ğ\nclass Öğrenci:\n    pass\n" << 0
                                                             << Sel{1, 6, 1, 13};
        QTest::newRow("CRLF lines") << "a = 1\r\nprint(a)\r\nimport sys\r\n" << 0 << Sel{2, 7, 2, 10};
        QTest::newRow("second finding on line 10")
            << "x = 1\nprint(x)\n\n\n\n\n\n\nimport os\nimport re\n" << 1 << Sel{9, 7, 9, 9};
        QTest::newRow("unreachable code: the return before it, not the next function's")
            << "def f():\n    return 1\n    print('x')\n\n\ndef g():\n    return 2\n\n\nprint(f(), g())\n" << 0
            << Sel{1, 4, 1, 10};
        QTest::newRow("decorated function: its name on the line after the decorator")
            << "import functools\n\n\n@functools.lru_cache\ndef yalniz():\n    return 1\n" << 0 << Sel{4, 4, 4, 10};
        QTest::newRow("no quoted name: nothing found") << "if True:\n    pass\n" << 0 << Sel{-1, -1, -1, -1};
    }
    void jump()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(Sel, expected);
        CodeEditor *e = document(QStringLiteral("a.py"), text);
        QVERIFY(e);
        // This also drops any selection, so the row that expects four times -1 starts from that
        // state.
        e->setCursorPosition(0, 0);
        FindDeadCodeDialog d(&m_window->window, e, m_window->window.outlineView());
        doubleClickRow(d, row);
        QCOMPARE(selection(e), expected);
        QVERIFY(d.listWidget->selectedItems().isEmpty());
        QCOMPARE(e->window()->focusWidget(), static_cast<QWidget *>(e)); // the focus when its window is active
    }

    void rowsKeepTheirLinesAfterEdits()
    {
        CodeEditor *e = document(QStringLiteral("a.py"), QStringLiteral("import os\n"));
        QVERIFY(e);
        FindDeadCodeDialog d(&m_window->window, e, m_window->window.outlineView());
        QCOMPARE(d.listWidget->count(), 1);
        e->insertAt(QStringLiteral("# os\n"), 0, 0);
        doubleClickRow(d, 0);
        QCOMPARE(selection(e), (Sel{0, 2, 0, 4})); // from the old line 1, now the comment
    }

    void failingToolLeavesTheConstructor()
    {
        CodeEditor *e = document(QStringLiteral("a.py"), QStringLiteral("import os\n"));
        QVERIFY(e);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString python = dir.filePath(QStringLiteral("python3"));
        QVERIFY(writeMissingToolPython(python, "vulture"));
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        // It stays null if the constructor does not throw, so the comparison below fails in that
        // case too.
        QString message;
        try {
            FindDeadCodeDialog d(&m_window->window, e, m_window->window.outlineView());
        } catch (const checkertool::CheckerError &error) {
            message = error.message();
        }
        // Unset before the first comparison, since a failing QCOMPARE returns at once and would
        // leave the variable set for the tests that follow.
        qunsetenv("TALVO_CHECKER_PYTHON");
        QCOMPARE(message, QStringLiteral("vulture çalıştırılamadı: ModuleNotFoundError: No module named 'vulture'"));
        // The dialog's constructor was left halfway, so this looks for a visible window that it
        // may have left behind.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<FindDeadCodeDialog *>(top) || !top->isVisible());
    }

    void closesWhenItsEditorGoes()
    {
        CodeEditor *e = document(QStringLiteral("a.py"), QStringLiteral("import os\n"));
        QVERIFY(e);
        FindDeadCodeDialog d(&m_window->window, e, m_window->window.outlineView());
        QVERIFY(d.isVisible());
        delete e;
        // The closing may need the event loop, which QTRY_VERIFY keeps running while it waits.
        QTRY_VERIFY(!d.isVisible());
        // With a row current, gotoPos() has a finding to follow but no editor to follow it in.
        d.listWidget->setCurrentRow(0);
        d.gotoPos(); // nothing to act on, nothing fails
    }
};

QTEST_MAIN(tst_FindDeadCodeDialog)
#include "tst_FindDeadCodeDialog.moc"
