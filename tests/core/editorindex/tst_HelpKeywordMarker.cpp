// Which words carry the help marker: the marks a pass leaves after each change against a search
// of the whole text, the word table, and the help-keyword file.
#include <QtTest>

#include "helpkeywordmarker.h"

namespace {

using List = HelpKeywordMarker::KeywordList;

// The marks as the editor's indicator holds them, one flag a byte: they move with the text (an
// insertion may take the mark of its neighbour, so it comes marked here), and a pass draws them.
struct Drawn {
    QByteArray cover;

    void removed(int pos, int n) { cover.remove(pos, n); }
    // New bytes come marked, so a pass that forgets to clear its range leaves flags behind and the
    // comparison fails.
    void inserted(int pos, int n) { cover.insert(pos, QByteArray(n, 1)); }
    void apply(const HelpKeywordMarker::Pass &pass, int length)
    {
        // Moves made since the last pass keep the cover as long as the text, so a partial pass
        // must find equal lengths. Before the first pass the cover is still empty, and just a
        // whole pass, which resets every flag, may follow.
        QCOMPARE(cover.size() == length || pass.whole, true);
        cover.resize(length);
        if (pass.whole)
            cover.fill('\0');
        else
            for (int i = pass.from; i < pass.to && i < length; ++i)
                cover[i] = '\0';
        // Drawn after the clearing: in the other order the flags just set would be wiped.
        for (const auto &o : pass.occurrences)
            for (int i = o.first; i < o.first + o.second; ++i)
                cover[i] = 1;
    }
};

// One edit at a byte position. The removal comes first and the insertion then goes in at the same
// place; pos counts in the text as the earlier changes of the list left it.
struct Change {
    int pos;
    int removed;
    QByteArray inserted;
};

} // namespace

// Test columns carry their values by meta-type, so these types have to be declared. The macro
// specialises a Qt template and must therefore stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<Change>)
Q_DECLARE_METATYPE(QVector<QVector<Change>>)

class TestHelpKeywordMarker : public QObject
{
    Q_OBJECT

private slots:
    // Each inner list is one group of changes followed by one pass.
    void passesMatchWholeSearch_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVector<QVector<Change>>>("passes");
        // By byte, print stands at 0 and 19, if at 9 and len at 25; the positions in the rows
        // below count from these.
        const QByteArray code = "print(x)\nif a:\n    print(len(a))\n";
        // The new word pushes "if" from 9 to 13, so the marks behind the change have to move as
        // well as the new one appear.
        QTest::newRow("a keyword typed") << code << QVector<QVector<Change>>{{{9, 0, "len "}}};
        // Leaves "prnt(x)": the mark at 0 has to go, and the later ones move back by one.
        QTest::newRow("a keyword broken") << code << QVector<QVector<Change>>{{{2, 1, {}}}};
        // Neither half is a keyword. The match starts three bytes before the change, so searching
        // from the change onward would miss it.
        QTest::newRow("a keyword joined from two halves")
            << QByteArray("pri nt") << QVector<QVector<Change>>{{{3, 1, {}}}};
        // The text becomes "elif(x)" before a pass sees it, so the pass has to cover both changes
        // at once.
        QTest::newRow("two changes, one pass") << code << QVector<QVector<Change>>{{{0, 5, {}}, {0, 0, "elif"}}};
        QTest::newRow("pass after pass") << code
                                         << QVector<QVector<Change>>{{{0, 0, "if "}}, {{3, 0, "len"}}, {{0, 3, {}}}};
        // "x" becomes "elif", which also holds "if" at 2. Removing the first two bytes leaves "if"
        // at 0, where the table said "elif" before.
        QTest::newRow("keyword inside a longer one") << QByteArray("x")
                                                     << QVector<QVector<Change>>{{{0, 1, "elif"}}, {{0, 2, {}}}};
        QTest::newRow("all deleted") << code << QVector<QVector<Change>>{{{0, int(code.size()), {}}}};
        // One group without changes: the second pass has nothing noted and must leave the marks as
        // they were.
        QTest::newRow("a pass with no change") << code << QVector<QVector<Change>>{{}};
    }

    void passesMatchWholeSearch()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVector<QVector<Change>>, passes);
        const List keywords = {{"print", "print.html"}, {"if", "if.html"}, {"elif", "if.html#elif"},
                               {"len", "len.html"}};
        HelpKeywordMarker marker;
        Drawn drawn;
        // The first pass meets an empty cover and has to search the whole text; the later ones
        // build on its marks.
        drawn.apply(marker.pass(keywords, text.constData(), text.size()), text.size());
        for (const QVector<Change> &group : passes) {
            for (const Change &c : group) {
                if (c.removed > 0) {
                    // The marker is told before the text changes, with the length the text still
                    // has. An edit that removes and inserts is told as two changes, the second
                    // with the length after the removal.
                    marker.noteChange(c.pos, c.removed, 0, text.size());
                    text.remove(c.pos, c.removed);
                    drawn.removed(c.pos, c.removed);
                }
                if (!c.inserted.isEmpty()) {
                    marker.noteChange(c.pos, 0, c.inserted.size(), text.size());
                    text.insert(c.pos, c.inserted);
                    drawn.inserted(c.pos, c.inserted.size());
                }
            }
            // Runs once the whole group is in the text, so the marker must bring its noted changes
            // together by itself.
            drawn.apply(marker.pass(keywords, text.constData(), text.size()), text.size());
            // A marker with no past has no old marks to move, so its single pass over the same
            // text serves as the reference.
            HelpKeywordMarker fresh;
            Drawn expected;
            expected.apply(fresh.pass(keywords, text.constData(), text.size()), text.size());
            // The cover shows what is drawn and the table what is looked up. Both are compared,
            // since a right table could still go with a stale mark in the editor.
            QCOMPARE(drawn.cover, expected.cover);
            QCOMPARE(marker.table(), fresh.table());
        }
    }

    // A new keyword list is searched whole, whatever the changes say.
    void changedListSearchesWhole()
    {
        const QByteArray text = "print(len(a))";
        HelpKeywordMarker marker;
        marker.pass({{"print", "p.html"}}, text.constData(), text.size());
        // The text is the same and no change was noted; the new list alone has to make the pass
        // whole.
        const HelpKeywordMarker::Pass pass = marker.pass({{"len", "l.html"}}, text.constData(), text.size());
        QVERIFY(pass.whole);
        // "print(" is 6 bytes, which puts len at 6. The old entry for print at 0 must be gone.
        QCOMPARE(marker.table(), (std::map<int, QString>{{6, QStringLiteral("len")}}));
    }

    // One key's two changes (Backspace over an indentation: the old one goes, the shallower one
    // comes) taken as one: the pass searches around them, and finds what a whole search finds.
    void mergedChangesPassAsOne()
    {
        const List keywords = {{"print", "p.html"}, {"if", "i.html"}};
        // The first line is 6 bytes, so the indentation starts at 6 and print at 14. With 4 blanks
        // in place of 8, print ends up at 10.
        QByteArray text = "if a:\n        print(x)\n";
        HelpKeywordMarker marker;
        Drawn drawn;
        drawn.apply(marker.pass(keywords, text.constData(), text.size()), text.size());
        marker.noteChange(6, 8, 0, text.size());
        text.remove(6, 8);
        drawn.removed(6, 8);
        marker.noteChange(6, 0, 4, text.size());
        text.insert(6, "    ");
        drawn.inserted(6, 4);
        // Noted changes wait until a pass takes them, so both are still there to be merged.
        QCOMPARE(marker.pendingChanges(), 2);
        // Stands for both notes together: at 6, 8 bytes went and 4 came.
        marker.mergePending(6, 8, 4);
        const HelpKeywordMarker::Pass pass = marker.pass(keywords, text.constData(), text.size());
        // A whole search would also give the right marks, so without this check a merge that falls
        // back to one would go unnoticed.
        QVERIFY(!pass.whole);
        drawn.apply(pass, text.size());
        HelpKeywordMarker fresh;
        Drawn expected;
        expected.apply(fresh.pass(keywords, text.constData(), text.size()), text.size());
        QCOMPARE(drawn.cover, expected.cover);
        QCOMPARE(marker.table(), fresh.table());
    }

    void keywordAt_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("keyword");
        // "x = len(ağaç) if y" : len at 4, if at 16 (ğ and ç are two bytes each)
        QTest::newRow("before any") << 0 << QString();
        QTest::newRow("first byte") << 4 << QStringLiteral("len");
        QTest::newRow("last byte") << 6 << QStringLiteral("len");
        // The end is exclusive: len covers 4 to 6, and 7 is the bracket.
        QTest::newRow("just after") << 7 << QString();
        // Positions are bytes. Counted in characters "if" would start at 14, but the two wide
        // letters push it to 16, and 17 is its second byte.
        QTest::newRow("after the wide letters") << 17 << QStringLiteral("if");
        QTest::newRow("past the end") << 40 << QString();
    }

    void keywordAt()
    {
        QFETCH(int, pos);
        QFETCH(QString, keyword);
        const QByteArray text = QStringLiteral("x = len(ağaç) if y").toUtf8();
        HelpKeywordMarker marker;
        QCOMPARE(marker.keywordAt(pos), QString()); // nothing marked yet
        marker.pass({{"len", "len.html"}, {"if", "if.html"}}, text.constData(), text.size());
        QCOMPARE(marker.keywordAt(pos), keyword);
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<bool>("fails");
        // The order here is not alphabetical: a QJsonObject, which sorts its keys, would give
        // elif, if, print.
        QTest::newRow("in the file's order") << QByteArray("{\"print\": \"p.html\", \"if\": \"i.html\", \"elif\": \"i.html#e\"}")
                                             << QStringList{"print", "if", "elif"} << false;
        QTest::newRow("not text, empty key left out")
            << QByteArray("{\"a\": 1, \"\": \"e.html\", \"b\": \"b.html\", \"c\": null}") << QStringList{"b"} << false;
        QTest::newRow("not an object") << QByteArray("[\"print\"]") << QStringList() << true;
        QTest::newRow("broken JSON") << QByteArray("{\"print\": ") << QStringList() << true;
    }

    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, keywords);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("HelpKeyValueList.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out what is still buffered, so load reads the full content.
        file.close();
        // Holds an old message so that the check below also proves that a good load clears it.
        QString error = QStringLiteral("old");
        const List list = HelpKeywordMarker::load(path, &error);
        QStringList found;
        for (const auto &entry : list)
            found.append(entry.first);
        QCOMPARE(found, keywords);
        QCOMPARE(error.startsWith(QStringLiteral("Yardım anahtar kelimeleri okunamadı: ")), fails);
        QCOMPARE(error.isEmpty(), !fails);
    }

    void missingFile()
    {
        QString error;
        // A file that cannot be opened ends like a broken one: an empty list and a message, with
        // no exception.
        QVERIFY(HelpKeywordMarker::load(QStringLiteral("/nonexistent/HelpKeyValueList.json"), &error).isEmpty());
        QVERIFY(error.startsWith(QStringLiteral("Yardım anahtar kelimeleri okunamadı: ")));
    }

    void pageOfTakesTheLastEntry()
    {
        // "if" is listed twice, and the later page wins.
        const List list = {{"if", "a.html"}, {"len", "l.html"}, {"if", "b.html"}};
        QCOMPARE(HelpKeywordMarker::pageOf(list, QStringLiteral("if")), QStringLiteral("b.html"));
        QCOMPARE(HelpKeywordMarker::pageOf(list, QStringLiteral("for")), QString());
    }
};

QTEST_GUILESS_MAIN(TestHelpKeywordMarker)
#include "tst_HelpKeywordMarker.moc"
