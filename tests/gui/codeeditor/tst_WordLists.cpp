// The Python lexer's keyword set and the autocompletion word lists built from it and the text.

#include <Qsci/qsciapis.h>

#include <QSignalSpy>
#include <QtTest>

#include "editorfixture.h"
#include "loggingqsciapis.h"
#include "pythonlexer.h"

namespace {
const QStringList kFixed = {"super", "self", "__name__", "__main__", "__init__", "__str__", "__repr__"};
}

class tst_WordLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

    // The entries after the keyword entries: line entries then name entries.
    static QStringList documentEntries(const QString &text)
    {
        PythonLexer lexer;
        const QStringList pieces = CodeEditor::keywordPieces(lexer.keywords(1));
        return CodeEditor::wordListEntries(pieces, text).mid(pieces.size());
    }

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    void lexerKeywordSets()
    {
        PythonLexer lexer;
        QsciLexerPython base;
        const QByteArray set1 = lexer.keywords(1);
        QCOMPARE(set1, QByteArray("self  super ") + QByteArray(base.keywords(1)));
        QVERIFY(set1.contains(" while"));
        QCOMPARE(lexer.keywords(0), nullptr);
        QCOMPARE(lexer.keywords(2), nullptr);
        QCOMPARE(lexer.keywords(9), nullptr);
        QVERIFY(lexer.parent() == nullptr);
    }

    void keywordPieces()
    {
        PythonLexer lexer;
        const QStringList pieces = CodeEditor::keywordPieces(lexer.keywords(1));
        QCOMPARE(pieces.mid(0, 3), QStringList({"self", "", "super"}));
        QCOMPARE(pieces.mid(pieces.size() - 7), kFixed);
        QCOMPARE(CodeEditor::keywordPieces("self  super "), QStringList({"self", "", "super", ""}) + kFixed);
    }

    void documentEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lineEntries");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty document") << "" << QStringList{"?1"} << QStringList{};
        QTest::newRow("def line") << "def compute(a, b):"
                                  << QStringList{"def compute a  b  ?1"}
                                  << QStringList{" compute(a, b)?1", "compute?1"};
        QTest::newRow("def without colon") << "def feed" << QStringList{"def feed?1"} << QStringList{" ?1", "feed?1"};
        QTest::newRow("class with colon") << "class Glass:" << QStringList{"class Glass ?1"}
                                          << QStringList{" Glass?1", "Glass?1"};
        QTest::newRow("class without colon") << "class Glass" << QStringList{"class Glass?1"}
                                             << QStringList{" G?1", "Glass?1"};
        QTest::newRow("def anywhere in a line") << "total = default + 1"
                                                << QStringList{"total   default + 1?1"}
                                                << QStringList{"total = default + 1?1", "total?1", "default?1"};
        QTest::newRow("class anywhere") << "class Undefined:" << QStringList{"class Undefined ?1"}
                                        << QStringList{"class Undefined?1", "Undefined?1"};
        QTest::newRow("skipped words") << "3abc ab x#y if 123456789012345 1234567890123456 qwertyuiopasdfgh"
                                       << QStringList{"3abc ab x#y if 123456789012345 1234567890123456 qwertyuiopasdfgh?1"}
                                       << QStringList{};
        QTest::newRow("15 characters kept, 16 skipped") << "qwertyuiopasdfg qwertyuiopasdfgh"
                                                        << QStringList{"qwertyuiopasdfg qwertyuiopasdfgh?1"}
                                                        << QStringList{"qwertyuiopasdfg?1"};
        QTest::newRow("lengths count characters") << "çğü ğğğğğğğğğğğğğğğ a😀 😀😀😀😀😀😀😀😀"
                                                  << QStringList{"çğü ğğğğğğğğğğğğğğğ a😀 😀😀😀😀😀😀😀😀?1"}
                                                  << QStringList{"çğü?1", "ğğğğğğğğğğğğğğğ?1", "😀😀😀😀😀😀😀😀?1"};
        QTest::newRow("twice becomes one name") << "toplam toplam" << QStringList{"toplam toplam?1"}
                                                << QStringList{"toplam?1"};
        QTest::newRow("trailing comment still scanned") << "x = 1  # total"
                                                        << QStringList{"x   1  # total?1"} << QStringList{"total?1"};
        QTest::newRow("comment line gives its line only") << "# yorum satiri" << QStringList{"# yorum satiri?1"}
                                                          << QStringList{};
        QTest::newRow("braces deleted, dots kept") << "print(f\"{name}\")\nself.value = 3"
                                                   << QStringList{"print f {name}  ?1", "self.value   3?1"}
                                                   << QStringList{"name?1", "self.value?1"};
        QTest::newRow("brace deletion gives a known name") << "name {name}"
                                                           << QStringList{"name {name}?1"} << QStringList{"name?1"};
        QTest::newRow("keyword pieces are skipped") << "if self yes" << QStringList{"if self yes?1"}
                                                    << QStringList{"yes?1"};
        QTest::newRow("CR LF lines keep their CR") << "abc = 1\r\ndef g():\r\n"
                                                   << QStringList{"abc   1\r?1", "def g   \r?1", "?1"}
                                                   << QStringList{" g()?1", "abc?1"};
        QTest::newRow("final LF gives an empty line") << "abc\n" << QStringList{"abc?1", "?1"}
                                                      << QStringList{"abc?1"};
    }
    void documentEntries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lineEntries);
        QFETCH(QStringList, names);
        QCOMPARE(documentEntries(text), lineEntries + names);
    }

    void keywordEntriesComeFirst()
    {
        const QStringList pieces = {"self", "", "super", "and"};
        const QStringList entries = CodeEditor::wordListEntries(pieces, QStringLiteral("abc"));
        QCOMPARE(entries.mid(0, 4), QStringList({"self?1", "?1", "super?1", "and?1"}));
    }

    void editorRebuildsOnTheNewestList()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\n"));
        const QStringList pieces = editor->keywords;
        QCOMPARE(pieces, CodeEditor::keywordPieces(editor->lexer()->keywords(1)));
        QPointer<QsciAPIs> first = editor->autocomplete;
        editor->updateAutoComplete();
        QVERIFY(first.isNull()); // the superseded list is released
        QCOMPARE(editor->lexer()->apis(), editor->autocomplete.data());
        QCOMPARE(editor->autocomplete->parent(), editor->lexer());
        editor->setNoneAutocomplete();
        QVERIFY(!qobject_cast<LoggingQsciAPIs *>(editor->autocomplete.data()));
        QCOMPARE(editor->lexer()->apis(), editor->autocomplete.data());
    }

    void acceptedEntryIsReportedOnce()
    {
        WindowFixture f;
        auto *editor = new RecordingEditor(&f.window);
        f.tabs->newTab(editor);
        for (int i = 0; i < 5; ++i)
            editor->updateAutoComplete();
        editor->autocomplete->autoCompletionSelected(QStringLiteral("print"));
        QCOMPARE(editor->received, QStringList({"Autocomplete: print"}));

        editor->setNoneAutocomplete();
        editor->autocomplete->autoCompletionSelected(QStringLiteral("print"));
        QCOMPARE(editor->received.size(), 1);
    }

    void acceptingFromTheListWithKeys()
    {
        WindowFixture f;
        auto *editor = new RecordingEditor(&f.window);
        f.tabs->newTab(editor);
        f.window.setCentralWidget(f.tabs);
        // The list pops up below the caret; it must land on the (offscreen) screen.
        f.window.move(0, 0);
        f.window.resize(500, 350);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        editor->setFocus();
        editor->setText(QStringLiteral("toplamDeger = 1\n"));
        editor->updateAutoComplete();
        QSignalSpy preparedNew(editor->autocomplete.data(), &QsciAPIs::apiPreparationFinished);
        QVERIFY(preparedNew.wait(10000));
        editor->setCursorPosition(1, 0);
        typeText(editor, QStringLiteral("topl"));
        QTRY_VERIFY(editor->isListActive());
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->text(1), QStringLiteral("toplamDeger"));
        // The entry accepted from the list (a name or a line entry starting with it), reported once.
        QCOMPARE(editor->received.size(), 1);
        QVERIFY2(editor->received.first().startsWith(QStringLiteral("Autocomplete: toplamDeger")),
                 qPrintable(editor->received.first()));
    }
};

QTEST_MAIN(tst_WordLists)
#include "tst_WordLists.moc"
