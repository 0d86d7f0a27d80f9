// Help keywords: marking in the text (indicator 0, byte offsets) and the help page that a
// release on a marked word opens in the about window.

#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "editorfixture.h"
#include "gpldialog.h"

using Marks = QList<QPair<int, QString>>;
// Lets the type be a test data column. The alias is needed because the macro would split the
// written-out type at its comma.
Q_DECLARE_METATYPE(Marks)

namespace {
// The table is walked by ascending start byte, so the expected lists in the rows must be written
// in that order.
Marks marksOf(const CodeEditor &editor)
{
    Marks out;
    for (const auto &e : editor.wordDict())
        out.append({e.first, e.second});
    return out;
}

// Byte positions that carry indicator 0.
QList<int> markedBytes(CodeEditor &editor)
{
    // Asks the editor library itself, independently of the word table, so a table that is right
    // over wrong marks still shows up.
    QList<int> out;
    const int length = int(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    for (int pos = 0; pos < length; ++pos) {
        if (editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 0, pos) != 0)
            out.append(pos);
    }
    return out;
}

// With several windows in one run, count adds them up while the other fields keep the values of
// the last.
struct SeenDialog {
    int count = 0;
    QUrl url;
    QString title;
    QSize minimumSize;
    QString buttonText;
    QSize buttonSize;
    QPoint position;
};

// Runs `action`, which may open the about window modally; closes it with its button and
// records what it showed.
SeenDialog runWatchingDialogs(const std::function<void()> &action)
{
    SeenDialog seen;
    // The timer has to run before the action starts: a modal window holds the action in its own
    // event loop, and only a tick inside that loop can read the window and close it. An action
    // that opens nothing leaves count at 0.
    QTimer watcher;
    watcher.setInterval(20);
    int waited = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&seen, &waited] {
        auto *dialog = qobject_cast<GPLDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // An address with a "#part" shows in the view only once the navigation started.
        QUrl url = dialog->view ? dialog->view->page()->requestedUrl() : QUrl();
        // The view's current address is the second choice, for when no requested one is known yet.
        if (url.isEmpty() && dialog->view)
            url = dialog->view->url();
        // Without an address yet, the window is left open for another tick. After 249 such ticks
        // the 250th goes on with an empty address, so the wait ends after about 5 seconds (250 x
        // 20 ms) and the comparison fails instead of the test hanging.
        if (url.isEmpty() && dialog->view && ++waited < 250)
            return;
        // The next window gets the full wait again.
        waited = 0;
        ++seen.count;
        seen.url = url;
        seen.title = dialog->windowTitle();
        seen.minimumSize = dialog->minimumSize();
        seen.position = dialog->pos();
        if (auto *button = dialog->findChild<QPushButton *>(QStringLiteral("closeButton"))) {
            seen.buttonText = button->text();
            seen.buttonSize = button->size();
            QTest::mousePress(button, Qt::LeftButton); // closes on press, before any release
        } else {
            // Without the button the window must still go, or the action would not return.
            dialog->close();
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}
}

class tst_HelpLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

    // The slash at the end matters: callers append the file name directly.
    QString helpFolder() const { return m_home->file(QStringLiteral("Data/HtmlHelpFiles/")); }

private slots:
    // QSignalSpy can record the modifiers argument of indicatorReleased only if its type is
    // registered.
    void initTestCase() { qRegisterMetaType<Qt::KeyboardModifiers>(); }

    void init()
    {
        // Run before each test function and each data row, so a keyword file written by one row
        // does not reach the next.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    // Starts and marked bytes are UTF-8 offsets, not character indexes. The first column is the
    // keyword file as JSON, the third the expected word table, the fourth the bytes that carry the
    // indicator.
    void marking_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Marks>("marks");
        QTest::addColumn<QList<int>>("bytes");
        const QByteArray printInput = R"({"print": "print.html", "input": "input.html"})";
        // "x = " takes bytes 0 to 3, so input covers 4 to 8; "()" and the line end take 9 to 11,
        // and print covers 12 to 16.
        QTest::newRow("print and input") << printInput << "x = input()\nprint(x)"
                                         << Marks{{4, "input"}, {12, "print"}}
                                         << QList<int>{4, 5, 6, 7, 8, 12, 13, 14, 15, 16};
        // Both words get a table entry, but the bytes of "in" (2 and 3) are already covered by
        // print.
        QTest::newRow("key inside a longer key") << QByteArray(R"({"print": "p.html", "in": "i.html"})") << "print"
                                                 << Marks{{0, "print"}, {2, "in"}} << QList<int>{0, 1, 2, 3, 4};
        // The letter ğ takes two bytes, so the first line with its end is 7 bytes long, though it
        // has 6 characters.
        QTest::newRow("two-byte letter before") << QByteArray(R"({"print": "p.html"})") << "ğ = 1\nprint(ğ)"
                                                << Marks{{7, "print"}} << QList<int>{7, 8, 9, 10, 11};
        QTest::newRow("inside a word") << QByteArray(R"({"print": "p.html"})") << "sprint(x)"
                                       << Marks{{1, "print"}} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("case matters") << QByteArray(R"({"print": "p.html"})") << "Print(x)" << Marks{} << QList<int>{};
        QTest::newRow("ç first") << QByteArray(R"({"print": "p.html"})") << "çprint" << Marks{{2, "print"}}
                                 << QList<int>{2, 3, 4, 5, 6};
        // After the hit at 0 the search goes on from byte 2, where a single "a" is left; the pair
        // at 1 is not found.
        QTest::newRow("no overlap of one key") << QByteArray(R"({"aa": "a.html"})") << "aaa" << Marks{{0, "aa"}}
                                               << QList<int>{0, 1};
        QTest::newRow("later key at the same start wins")
            << QByteArray(R"({"for": "f.html", "format": "fo.html"})") << "format" << Marks{{0, "format"}}
            << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("twice") << QByteArray(R"({"print": "p.html"})") << "print print"
                               << Marks{{0, "print"}, {6, "print"}} << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
        QTest::newRow("empty text") << printInput << "" << Marks{} << QList<int>{};
        QTest::newRow("empty keyword is skipped") << QByteArray(R"({"": "x.html", "print": "p.html"})") << "print"
                                                  << Marks{{0, "print"}} << QList<int>{0, 1, 2, 3, 4};
        // A value that is not a string drops its keyword: print stays unmarked, while input after
        // it is still read.
        QTest::newRow("keyword without a page name") << QByteArray(R"({"print": 5, "input": "i.html"})")
                                                     << "print(input())" << Marks{{6, "input"}}
                                                     << QList<int>{6, 7, 8, 9, 10};
        // The emoji is two UTF-16 units in the QString but four bytes in the editor, so print
        // starts at 4.
        QTest::newRow("character outside the BMP") << QByteArray(R"({"print": "p.html"})") << "😀print"
                                                   << Marks{{4, "print"}} << QList<int>{4, 5, 6, 7, 8};
        QTest::newRow("Turkish keyword") << QByteArray(R"({"değer": "d.html"})") << "x = değer"
                                         << Marks{{4, "değer"}} << QList<int>{4, 5, 6, 7, 8, 9};
    }
    void marking()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, text);
        // Written before the editor is built, so that this row's set is in place when the editor
        // loads its keywords.
        QVERIFY(writeHelpKeywords(*m_home, keys));
        CodeEditor editor;
        editor.setText(text);
        QTEST(marksOf(editor), "marks");
        QTEST(markedBytes(editor), "bytes");
    }

    void indicatorLooks()
    {
        CodeEditor editor;
        editor.setText(QStringLiteral("print(1)"));
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETSTYLE, 0)),
                 int(QsciScintillaBase::INDIC_ROUNDBOX));
        QVERIFY(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETUNDER, 0));
        QVERIFY(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETUNDER, 1));
        // The editor library packs a colour with red in the lowest byte, so #acd33b comes back as
        // 0x3bd3ac and is taken apart here from the low end.
        const long fore = editor.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, 1);
        QCOMPARE(QColor(int(fore & 0xff), int((fore >> 8) & 0xff), int((fore >> 16) & 0xff)), QColor("#acd33b"));
    }

    // Each pass leaves every indicator with the marking's look, also after another part of the
    // program (the error list) gave one of them its own.
    void indicatorLooksComeBackAfterAChange()
    {
        CodeEditor editor;
        editor.setText(QStringLiteral("print(1)"));
        auto foreOf = [&editor](int indicator) {
            return editor.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, indicator);
        };
        // Taken before the look is changed, so the test compares with what the editor set up
        // itself.
        const long green = foreOf(5);
        editor.indicatorDefine(QsciScintilla::ThickCompositionIndicator, 5);
        editor.setIndicatorForegroundColor(QColor(QStringLiteral("#ff0000")), 5);
        editor.setIndicatorDrawUnder(false, 5);
        editor.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, 0, QsciScintillaBase::INDIC_BOX);
        // Makes sure the change took effect; otherwise the comparison after the edit would prove
        // nothing.
        QVERIFY(foreOf(5) != green);
        // The edit sets off a new marking pass, which has to bring the looks back.
        editor.insertAt(QStringLiteral("x"), 0, 0);
        QCOMPARE(foreOf(5), green);
        QVERIFY(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETUNDER, 5));
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETSTYLE, 5)),
                 int(QsciScintillaBase::INDIC_COMPOSITIONTHICK)); // only indicator 0 is defined anew
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_INDICGETSTYLE, 0)),
                 int(QsciScintillaBase::INDIC_ROUNDBOX));
        const long hover = editor.SendScintilla(QsciScintillaBase::SCI_INDICGETHOVERFORE, 0);
        QCOMPARE(QColor(int(hover & 0xff), int((hover >> 8) & 0xff), int((hover >> 16) & 0xff)), QColor("#00acea"));
    }

    void staleEntriesAreCleared()
    {
        QVERIFY(writeHelpKeywords(*m_home, R"({"print": "print.html", "input": "input.html"})"));
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("print(1)\ninput()\n"));
        // "print(1)" and its line end take 9 bytes, so input starts at 9. The parentheses around
        // the list keep its commas from being read as further arguments of the macro.
        QCOMPARE(marksOf(*editor), (Marks{{0, "print"}, {9, "input"}}));
        // Deleting print moves input to the start: only the current marks remain.
        editor->setSelection(0, 0, 1, 0);
        editor->removeSelectedText();
        QCOMPARE(marksOf(*editor), (Marks{{0, "input"}}));
        QCOMPARE(markedBytes(*editor), (QList<int>{0, 1, 2, 3, 4}));
        // Byte 6 is the closing parenthesis, two bytes past the last one of input.
        QCOMPARE(editor->helpKeywordAt(6), QString());
    }

    // The position is a byte offset. A word holds the bytes from its start up to, but not
    // including, start plus length: input at 4 answers for 4 to 8, and 9 gives an empty string.
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("keyword");
        const QByteArray printInput = R"({"print": "print.html", "input": "input.html"})";
        const QString program = QStringLiteral("x = input()\nprint(x)");
        QTest::newRow("inside print") << printInput << program << 13 << "print";
        QTest::newRow("inside input") << printInput << program << 6 << "input";
        QTest::newRow("before the first start") << printInput << program << 2 << "";
        QTest::newRow("just after input") << printInput << program << 9 << "";
        QTest::newRow("first byte of print") << printInput << program << 12 << "print";
        QTest::newRow("last byte of print") << printInput << program << 16 << "print";
        QTest::newRow("end of print") << printInput << program << 17 << "";
        QTest::newRow("far after the last word") << printInput << program << 19 << "";
        const QByteArray printIn = R"({"print": "p.html", "in": "i.html"})";
        // With words inside each other the nearest start at or before the position answers: byte 3
        // belongs to "in", which starts at 2, while byte 1 comes before that start and gives
        // print.
        QTest::newRow("in inside print") << printIn << "print" << 3 << "in";
        QTest::newRow("print before in") << printIn << "print" << 1 << "print";
        // print starts at byte 7 here, so 8 is its second letter.
        QTest::newRow("after ğ") << QByteArray(R"({"print": "p.html"})") << "ğ = 1\nprint(ğ)" << 8 << "print";
    }
    void lookup()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, text);
        QFETCH(int, pos);
        QVERIFY(writeHelpKeywords(*m_home, keys));
        CodeEditor editor;
        editor.setText(text);
        QTEST(editor.helpKeywordAt(pos), "keyword");
    }

    void pageUrl()
    {
        // The blank in the folder and the Turkish letters below must come back unchanged from
        // toLocalFile(), whatever escaping the address uses.
        const QUrl plain = CodeEditor::helpPageUrl(QStringLiteral("/opt/tal vo/Data/HtmlHelpFiles/"), QStringLiteral("print.html"));
        QVERIFY(plain.toString().startsWith(QStringLiteral("file://")));
        QCOMPARE(plain.toLocalFile(), QStringLiteral("/opt/tal vo/Data/HtmlHelpFiles/print.html"));
        // The part after "#" has to become the fragment; left in the path, it would name a file
        // "if.html#elif".
        const QUrl anchored = CodeEditor::helpPageUrl(QStringLiteral("/opt/Öğrenci/"), QStringLiteral("if.html#elif"));
        QCOMPARE(anchored.toLocalFile(), QStringLiteral("/opt/Öğrenci/if.html"));
        QCOMPARE(anchored.fragment(), QStringLiteral("elif"));
    }

    void releaseOpensThePage()
    {
        QVERIFY(writeHelpKeywords(*m_home, R"({"print": "print.html", "input": "input.html#ornekler"})"));
        WindowFixture f;
        f.window.move(100, 50);
        CodeEditor *editor = f.addEditor(QStringLiteral("x = input()\nprint(x)"));

        SeenDialog seen = runWatchingDialogs([editor] { editor->onIndicatorReleased(1, 1, Qt::NoModifier); });
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.url, QUrl::fromLocalFile(helpFolder() + QStringLiteral("print.html")));
        QCOMPARE(seen.title, QStringLiteral("TalVo Hakkında"));
        QCOMPARE(seen.minimumSize, QSize(800, 570));
        QCOMPARE(seen.buttonText, QStringLiteral("KAPAT"));
        QCOMPARE(seen.buttonSize, QSize(100, 41));

        // A second release opens a new window; the anchor of the page stays a fragment.
        seen = runWatchingDialogs([editor] { editor->onIndicatorReleased(0, 6, Qt::NoModifier); });
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.url.toLocalFile(), helpFolder() + QStringLiteral("input.html"));
        QCOMPARE(seen.url.fragment(), QStringLiteral("ornekler"));

        // Before the first word and after a word's end nothing opens.
        seen = runWatchingDialogs([editor] { editor->onIndicatorReleased(0, 2, Qt::NoModifier); });
        QCOMPARE(seen.count, 0);
        seen = runWatchingDialogs([editor] { editor->onIndicatorReleased(0, 10, Qt::NoModifier); });
        QCOMPARE(seen.count, 0);
    }

    void releaseWithTheMouse()
    {
        QVERIFY(writeHelpKeywords(*m_home, R"({"print": "print.html"})"));
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\nprint(x)\n"));
        // The click needs real coordinates, so the tab set fills a window of known size and the
        // window is on the screen before a position is turned into pixels.
        f.window.setCentralWidget(f.tabs);
        f.window.resize(800, 600);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const int pos = editor->positionFromLineIndex(1, 2);
        const QPoint at(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos)) + 2,
                        int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos))
                            + editor->textHeight(1) / 2);
        // Tells two failures apart: a release the editor library did not report, and a reported
        // one that opened no page.
        QSignalSpy released(editor, &QsciScintilla::indicatorReleased);
        // The release belongs inside the watched action, since the window it opens may hold it
        // until the timer closes that window.
        const SeenDialog seen = runWatchingDialogs([editor, at] {
            QTest::mousePress(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        });
        QCOMPARE(released.count(), 1);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.url, QUrl::fromLocalFile(helpFolder() + QStringLiteral("print.html")));
    }

    void shippedKeywordsPointAtShippedPages()
    {
        // No keyword file is written in this test, so the editor loads the set already in the test
        // home.
        CodeEditor editor;
        QVERIFY(editor.helpKeywordError.isEmpty());
        QVERIFY(editor.valueList.size() >= 15);
        // The order of the file counts, since the later of two keys at the same start wins; the
        // first entry shows that the list keeps it.
        QCOMPARE(editor.valueList.first().first, QStringLiteral("print"));
        for (const auto &entry : qAsConst(editor.valueList)) {
            // "if.html#elif" gives the file "if.html" and, below, the anchor "elif". An entry
            // without "#" gives an empty anchor, and only the existence of its page is checked.
            const QString file = entry.second.section(QLatin1Char('#'), 0, 0);
            QVERIFY2(QFileInfo::exists(helpFolder() + file), qPrintable(entry.second));
            const QString anchor = entry.second.section(QLatin1Char('#'), 1);
            if (!anchor.isEmpty()) {
                QFile page(helpFolder() + file);
                QVERIFY(page.open(QIODevice::ReadOnly));
                // The page is searched as bytes for the literal attribute, so an id written in
                // single quotes or with blanks around the equals sign would not be found.
                QVERIFY2(page.readAll().contains(QStringLiteral("id=\"%1\"").arg(anchor).toUtf8()),
                         qPrintable(entry.second));
            }
        }
    }
};

// Written out instead of QTEST_MAIN because the attribute for shared OpenGL contexts, which Qt
// WebEngine needs, has to be set before the QApplication is constructed.
int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_HelpLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HelpLinks.moc"
