// The Python lexer's keyword set and the autocompletion word lists built from it and the text.

#include <Qsci/qsciapis.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

#include "completionindex.h"
#include "editorfixture.h"
#include "loggingqsciapis.h"
#include "pythonlexer.h"

namespace {
// Checks how a text becomes completion entries, in three layers. The static functions are compared
// with literal lists: keyword pieces come first, then line entries, then names. Live editors are
// then edited, and the index they maintain must hold the same entries as a fresh scan of their
// text. Last, the index's lookups are compared with those of QScintilla's own QsciAPIs fed with
// the same words. The fresh scan is thus the reference for the index, so the literal rows that pin
// down the scan carry the rest.
const QStringList kFixed = {"super", "self", "__name__", "__main__", "__init__", "__str__", "__repr__"};
}

class tst_WordLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

    // The entries after the keyword entries: line entries then name entries.
    static QStringList documentEntries(const QString &text)
    {
        // Cutting off pieces.size() entries works because wordListEntries gives one entry per
        // piece, in order, even for an empty piece; keywordEntriesComeFirst checks that. If empty
        // pieces were dropped there, this would cut into the line entries.
        PythonLexer lexer;
        const QStringList pieces = CodeEditor::keywordPieces(lexer.keywords(1));
        return CodeEditor::wordListEntries(pieces, text).mid(pieces.size());
    }

private slots:
    // Runs before each test row, so settings changed by one row do not reach the next. When a
    // QVERIFY here fails, QtTest skips that row's test body.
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
        // The two blanks after self are part of the expected value. They are what gives the empty
        // piece between self and super in keywordPieces.
        QCOMPARE(set1, QByteArray("self  super ") + QByteArray(base.keywords(1)));
        // The leading blank shows that the base lexer's words are separated from what stands
        // before them.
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
        // The set is split at single blanks and empty parts are kept: "self  super and" begins
        // with self, an empty piece and super.
        QCOMPARE(pieces.mid(0, 3), QStringList({"self", "", "super"}));
        // The 7 is the length of kFixed and must change with it.
        QCOMPARE(pieces.mid(pieces.size() - 7), kFixed);
        // The blank at the end gives an empty piece too, and the fixed words follow it. Four
        // pieces plus seven fixed ones make eleven.
        QCOMPARE(CodeEditor::keywordPieces("self  super "), QStringList({"self", "", "super", ""}) + kFixed);
    }

    // Each row gives a text, the entry expected for each of its lines, and the names expected
    // after them. In QScintilla's word lists a "?1" at the end of an entry selects the registered
    // image 1.
    void documentEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lineEntries");
        QTest::addColumn<QStringList>("names");
        // An empty text still counts as one empty line, so its entry is the bare image mark.
        QTest::newRow("empty document") << "" << QStringList{"?1"} << QStringList{};
        // In a line entry the brackets, comma and colon each become a blank: ", " gives two blanks
        // and "):" gives two more. The first name is the text after def up to the colon, with its
        // leading blank and its punctuation. The words a and b are too short to be names.
        QTest::newRow("def line") << "def compute(a, b):"
                                  << QStringList{"def compute a  b  ?1"}
                                  << QStringList{" compute(a, b)?1", "compute?1"};
        // With no colon to end it, the text after def loses the line's last four characters: "
        // feed" leaves one blank. In the same way " Glass" leaves " G" two rows below. The full
        // word still follows as a name of its own.
        QTest::newRow("def without colon") << "def feed" << QStringList{"def feed?1"} << QStringList{" ?1", "feed?1"};
        QTest::newRow("class with colon") << "class Glass:" << QStringList{"class Glass ?1"}
                                          << QStringList{" Glass?1", "Glass?1"};
        QTest::newRow("class without colon") << "class Glass" << QStringList{"class Glass?1"}
                                             << QStringList{" G?1", "Glass?1"};
        // The letters def inside "default" are enough for the line to give an extra entry, and
        // here that is the whole line.
        QTest::newRow("def anywhere in a line") << "total = default + 1"
                                                << QStringList{"total   default + 1?1"}
                                                << QStringList{"total = default + 1?1", "total?1", "default?1"};
        // The letters def inside "Undefined" change the result: the entry is the line up to the
        // colon, still with "class", and not the " Glass" form of a plain class line.
        QTest::newRow("class anywhere") << "class Undefined:" << QStringList{"class Undefined ?1"}
                                        << QStringList{"class Undefined?1", "Undefined?1"};
        // A name has 3 to 15 characters, so ab and the 16 letters at the end are left out. The
        // digits of 123456789012345 are 15 long, which shows that length alone does not make a
        // name.
        QTest::newRow("skipped words") << "3abc ab x#y if 123456789012345 1234567890123456 qwertyuiopasdfgh"
                                       << QStringList{"3abc ab x#y if 123456789012345 1234567890123456 qwertyuiopasdfgh?1"}
                                       << QStringList{};
        QTest::newRow("15 characters kept, 16 skipped") << "qwertyuiopasdfg qwertyuiopasdfgh"
                                                        << QStringList{"qwertyuiopasdfg qwertyuiopasdfgh?1"}
                                                        << QStringList{"qwertyuiopasdfg?1"};
        // Length is counted in code points. Eight emoji are 16 UTF-16 units and would be too long
        // by that count, yet they are kept; "a😀" is three units but two characters and is left
        // out.
        QTest::newRow("lengths count characters") << "çğü ğğğğğğğğğğğğğğğ a😀 😀😀😀😀😀😀😀😀"
                                                  << QStringList{"çğü ğğğğğğğğğğğğğğğ a😀 😀😀😀😀😀😀😀😀?1"}
                                                  << QStringList{"çğü?1", "ğğğğğğğğğğğğğğğ?1", "😀😀😀😀😀😀😀😀?1"};
        QTest::newRow("twice becomes one name") << "toplam toplam" << QStringList{"toplam toplam?1"}
                                                << QStringList{"toplam?1"};
        QTest::newRow("trailing comment still scanned") << "x = 1  # total"
                                                        << QStringList{"x   1  # total?1"} << QStringList{"total?1"};
        QTest::newRow("comment line gives its line only") << "# yorum satiri" << QStringList{"# yorum satiri?1"}
                                                          << QStringList{};
        // Braces stay in the line entry but are removed before the names are taken, so {name}
        // gives name. A dot does not split a name: self.value is one entry.
        QTest::newRow("braces deleted, dots kept") << "print(f\"{name}\")\nself.value = 3"
                                                   << QStringList{"print f {name}  ?1", "self.value   3?1"}
                                                   << QStringList{"name?1", "self.value?1"};
        QTest::newRow("brace deletion gives a known name") << "name {name}"
                                                           << QStringList{"name {name}?1"} << QStringList{"name?1"};
        QTest::newRow("keyword pieces are skipped") << "if self yes" << QStringList{"if self yes?1"}
                                                    << QStringList{"yes?1"};
        // Lines are split at LF alone, so the CR stays at the end of the line entry. The def entry
        // " g()" comes before "abc" although its line is the later one: entries cut from def and
        // class lines precede the single words.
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
        // The lists are compared in order, so this also fixes the order of lines and of names,
        // which the index tests further down leave out by sorting.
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
        // A QPointer turns null when its object is deleted, which lets the test see the old list
        // go without touching freed memory.
        QPointer<QsciAPIs> first = editor->autocomplete;
        editor->updateAutoComplete();
        QVERIFY(first.isNull()); // the superseded list is released
        QCOMPARE(editor->lexer()->apis(), editor->autocomplete.data());
        QCOMPARE(editor->autocomplete->parent(), editor->lexer());
        editor->setNoneAutocomplete();
        // Switching completion off still leaves a list installed on the lexer, but one of another
        // class than the reporting one. The last test of this pair of tests relies on that:
        // accepting from it reports nothing.
        QVERIFY(!qobject_cast<LoggingQsciAPIs *>(editor->autocomplete.data()));
        QCOMPARE(editor->lexer()->apis(), editor->autocomplete.data());
    }

    void acceptedEntryIsReportedOnce()
    {
        WindowFixture f;
        auto *editor = new RecordingEditor(&f.window);
        f.tabs->newTab(editor);
        // Five rebuilds would leave five connections if replaced lists went on reporting to the
        // editor. One accepted entry must still give one message.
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
        // The spy is attached after updateAutoComplete, because that call replaces the list
        // object. The list is prepared in the background and its signal arrives through the event
        // loop, so nothing is missed before wait runs it.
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

    // The word index after edits of every kind, rebuilt from the changed lines, holds what a
    // scan of the whole text gives. Commands: "at:L:I" caret, "type:T", "ret", "bs", "del:L1:I1:L2:I2",
    // "paste:T", "undo", "redo", "set:T", "sync" (a rebuild, then the comparison).
    void indexFollowsEdits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");
        const QString program = QStringLiteral(
            "import os\ndef topla(a, b):\n    return a + b\n\nclass Sayac:\n    def artir(self):\n"
            "        self.deger = os.path.join(a, b)\n# yorum satiri degil\nözel_değer = 3\n");
        QTest::newRow("typing on a line") << program << QStringList{"at:2:4", "type:toplam_deger = 1", "sync"};
        QTest::newRow("Return splits a line") << program << QStringList{"at:1:8", "ret", "sync", "at:0:6", "ret", "sync"};
        QTest::newRow("deletion across lines") << program << QStringList{"del:1:3:6:10", "sync"};
        QTest::newRow("deletion of whole lines") << program << QStringList{"del:0:0:4:0", "sync", "del:0:0:1:0", "sync"};
        QTest::newRow("paste of lines") << program << QStringList{"at:3:0", "paste:def yeni(x):\n    yeni_ad = x\n{abc}\n", "sync"};
        QTest::newRow("paste inside a line") << program << QStringList{"at:6:12", "paste:uzun_ad\nclass K:\n  ", "sync"};
        QTest::newRow("undo and redo") << program
                                       << QStringList{"at:3:0", "type:gecici_ad = 5", "ret", "sync", "undo", "undo", "sync", "redo", "sync"};
        // Both lines give sayi. Deleting the first must leave the name in place for the second,
        // and undo must not make it appear twice.
        QTest::newRow("a name given by two lines") << QStringLiteral("sayi = 1\nsayi = 2\n")
                                                   << QStringList{"del:0:0:1:0", "sync", "undo", "sync"};
        QTest::newRow("a comment made and unmade") << program << QStringList{"at:2:0", "type:#", "sync", "bs", "sync"};
        QTest::newRow("backspace joins lines") << program << QStringList{"at:4:0", "bs", "bs", "sync"};
        QTest::newRow("the whole text replaced") << program << QStringList{"set:x_degeri = 1\n", "sync", "set:", "sync"};
        QTest::newRow("CRLF lines") << QStringLiteral("ilk_ad = 1\r\nikinci_ad = 2\r\n")
                                    << QStringList{"at:1:0", "type:ucuncu_ad ", "sync", "del:0:3:1:2", "sync"};
        // Scintilla ends a line at a lone CR, so "at:1:0" lands just behind it, while the entries
        // are split at LF. The changed editor line is therefore not a whole line of the word list.
        QTest::newRow("a lone CR") << QStringLiteral("ilk_ad = 1\rikinci_ad = 2\n")
                                   << QStringList{"at:1:0", "type:ucuncu_ad ", "sync"};
        // Several edits pile up before one rebuild. The Return and the paste add lines and the
        // deletion removes one, so lines noted as changed by an earlier edit have moved by the
        // time they are read.
        QTest::newRow("edits before a rebuild") << program
                                                << QStringList{"at:0:0", "type:abc_def ", "at:8:0", "ret", "del:2:0:3:0", "at:5:2", "paste:yeni_satir\n", "sync"};
    }

    void indexFollowsEdits()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(text);
        editor->updateAutoComplete();
        // Both lists are sorted, so order does not count, but an entry held twice or missing still
        // makes them differ. The readiness is waited for because a text may be read on a worker.
        const auto compare = [&](const QString &when) {
            QTRY_VERIFY(editor->wordIndexReady());
            QStringList scan = CodeEditor::wordListEntries(editor->keywords, editor->text());
            QStringList held = editor->wordListIndex().entries();
            std::sort(scan.begin(), scan.end());
            std::sort(held.begin(), held.end());
            QVERIFY2(held == scan, qPrintable(when + QStringLiteral(": ") + editor->text().toHtmlEscaped()));
        };
        compare(QStringLiteral("at the start"));
        for (const QString &command : commands) {
            const QString name = command.section(QLatin1Char(':'), 0, 0);
            // Takes all that follows the first colon, so a typed or pasted text may contain colons
            // itself, as "paste:def yeni(x):" does.
            const QString arg = command.section(QLatin1Char(':'), 1);
            const QStringList n = arg.split(QLatin1Char(':'));
            if (name == QLatin1String("at")) {
                editor->setCursorPosition(n.at(0).toInt(), n.at(1).toInt());
            } else if (name == QLatin1String("type")) {
                typeText(editor, arg);
            } else if (name == QLatin1String("ret")) {
                QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier); // no rebuild
            } else if (name == QLatin1String("bs")) {
                QTest::keyClick(editor, Qt::Key_Backspace);
            } else if (name == QLatin1String("del")) {
                editor->setSelection(n.at(0).toInt(), n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt());
                editor->removeSelectedText();
            } else if (name == QLatin1String("paste")) {
                QApplication::clipboard()->setText(arg);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            } else if (name == QLatin1String("undo")) {
                editor->undo();
            } else if (name == QLatin1String("redo")) {
                editor->redo();
            } else if (name == QLatin1String("set")) {
                editor->setText(arg);
            } else if (name == QLatin1String("sync")) {
                editor->updateAutoComplete();
                compare(command);
            } else {
                // A misspelt command fails the row; without this it would be passed over and the
                // row would test less than it says.
                QFAIL(qPrintable(command));
            }
            // A failed check inside compare returns from the lambda alone, so the loop has to ask
            // whether the test has failed before going on.
            if (QTest::currentTestFailed())
                return;
        }
        editor->updateAutoComplete();
        compare(QStringLiteral("at the end"));
    }

    // A text given to the editor is read into the word index at once (a large one on a worker), so
    // that the first Return after a file opens reads only the lines it changed; so does every
    // Return in a file too large to read on the GUI thread.
    void indexReadyWhenOpened_data()
    {
        // The two larger sizes are computed from the index's own limits, so the rows stay beyond
        // them when the limits change.
        QTest::addColumn<int>("lines");
        QTest::newRow("small file, read at once") << 300;
        QTest::newRow("large file, read on a worker") << 2 * WordListIndex::kOpenedLines;
        QTest::newRow("a file beyond the GUI thread's reading") << WordListIndex::kWorkerLines + 2000;
    }

    void indexReadyWhenOpened()
    {
        QFETCH(int, lines);
        QString text;
        for (int i = 0; i < lines; ++i)
            text += QStringLiteral("deger_%1 = hesapla(%2)\n").arg(i).arg(i % 7);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(text);
        QTRY_VERIFY_WITH_TIMEOUT(editor->wordIndexReady(), 120000);
        // The final LF counts as the start of one more line: 300 generated lines give 301 in both
        // counts.
        QCOMPARE(editor->wordListIndex().lineCount(), editor->lines());
        const auto compare = [&](const char *when) {
            QStringList scan = CodeEditor::wordListEntries(editor->keywords, editor->text());
            QStringList held = editor->wordListIndex().entries();
            std::sort(scan.begin(), scan.end());
            std::sort(held.begin(), held.end());
            QVERIFY2(held == scan, when);
        };
        compare("when opened");
        for (int round = 0; round < 3 && !QTest::currentTestFailed(); ++round) {
            // Each round works in the middle of the file, one line further down. With 300 lines
            // the first Return puts yeni_ad_0 on a line of its own above deger_150.
            editor->setCursorPosition(lines / 2 + round, 0);
            typeText(editor, QStringLiteral("yeni_ad_%1 = 1").arg(round));
            QTest::keyClick(editor, Qt::Key_Return);
            // Checked at once and not waited for: had the Return started a new reading of the
            // whole text, waiting would hide it.
            QVERIFY2(editor->wordIndexReady(), "a Return read the whole text again");
            compare("after a Return");
        }
    }

    // Lookups answer as the editor library's word list answers for the same entries (those that
    // offer words: a whole line offers none): a partial
    // word, a word and a dot, and the origin an accepted entry leaves for the next lookups.
    // Steps: "a,b,c" a context (an empty last word after a dot), "=text" an accepted entry.
    void lookupsAsTheLibraryList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps");
        const QString dotted = QStringLiteral(
            "import os\nos.path.join(a, b)\nos.getcwd()\nx = os.path.basename(y)\nself.deger = 1\n"
            "self.deger2 = os.sep\nkayit.sehir.adi = 2\nprint(x)\n");
        // A step is split at its commas. "os" is a partial word, while "os," gives os and an empty
        // last word, which asks for what may follow "os.".
        QTest::newRow("partial words") << dotted << QStringList{"p", "pr", "os", "se", "z", "_"};
        QTest::newRow("after a dot") << dotted << QStringList{"os,", "os,p", "self,", "self,d", "kayit,sehir,"};
        QTest::newRow("accepted after a dot") << dotted
                                              << QStringList{"os,", "os,p", "=path", "os,path,", "os,path,j", "=join", "x"};
        QTest::newRow("accepted with a context") << dotted << QStringList{"p", "=path (os)", "os,", "os,path,", "b"};
        QTest::newRow("accepted with a blank") << QStringLiteral("def topla(a, b):\n    pass\ntoplam = 1\n")
                                               << QStringList{"top", "=topla ", "top", "topla,", "x"};
        QTest::newRow("images and marks") << QStringLiteral("a = 'x?y.z'\nb?c = 1\n") << QStringList{"x", "b", "a", "x,", "b,"};
    }

    void lookupsAsTheLibraryList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, steps);
        PythonLexer lexer;
        const QStringList pieces = CodeEditor::keywordPieces(lexer.keywords(1));
        // The list is a child of the lexer, which deletes it, so it needs no delete here.
        auto *apis = new QsciAPIs(&lexer);
        for (const QString &entry : wordEntries(CodeEditor::wordListEntries(pieces, text)))
            apis->add(entry);
        QSignalSpy prepared(apis, &QsciAPIs::apiPreparationFinished);
        apis->prepare();
        QVERIFY(prepared.wait(10000));
        CompletionIndex index;
        index.setKeywords(pieces);
        index.setText(text.toUtf8());
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1Char('='))) {
                // Both sides are told of the accepted entry. Each keeps it for later lookups, so
                // the order of steps in a row matters and a step cannot be run alone.
                apis->autoCompletionSelected(step.mid(1));
                index.selected(step.mid(1));
                continue;
            }
            const QStringList context = step.split(QLatin1Char(','));
            QStringList words;
            apis->updateAutoCompletionList(context, words);
            words.sort();
            QStringList expected;
            if (!words.isEmpty()) {
                // Text, UTF-8 bytes and image number are packed into one string per word, so that
                // a difference in one of them shows in the failure message.
                for (const completionwords::Entry &e : completionwords::entries(words))
                    expected.append(e.text + QLatin1Char('|') + QString::fromUtf8(e.bytes()) + QLatin1Char('|')
                                    + QString::number(e.image));
            }
            const CompletionIndex::Result result = index.lookup(context);
            QStringList got;
            // The result is a range within a longer entry list: the matches run from first for
            // count places. They are compared in order, without sorting them here.
            for (int i = result.first; i < result.first + result.count; ++i) {
                const completionwords::Entry &e = result.entries.at(i);
                got.append(e.text + QLatin1Char('|') + QString::fromUtf8(e.bytes()) + QLatin1Char('|') + QString::number(e.image));
            }
            QVERIFY2(got == expected, qPrintable(step + QStringLiteral(":\n  library: ") + expected.join(QStringLiteral(", "))
                                                 + QStringLiteral("\n  index:   ") + got.join(QStringLiteral(", "))));
        }
    }
};

QTEST_MAIN(tst_WordLists)
#include "tst_WordLists.moc"
