// The completion word index kept from change to change against a fresh index of the whole text.
#include <QtTest>

#include <memory>

#include "wordlistindex.h"

namespace {

// A document held as bytes, its lines counted as the editor counts them (LF, CR LF, lone CR).
class ByteText : public WordListIndex::Text
{
public:
    QByteArray data;
    int caret = 0;

    int length() const override { return data.size(); }
    const char *bytes() const override { return data.constData(); }
    // The bytes lie in one block, so the length is not needed. The pointer holds until data is
    // next changed.
    const char *range(int start, int) const override { return data.constData() + start; }
    // Gives a NUL outside the text, so a scan may step past either end.
    char charAt(int pos) const override { return pos >= 0 && pos < data.size() ? data.at(pos) : '\0'; }
    int lineCount() const override { return int(starts().size()); }
    int lineFromPosition(int pos) const override
    {
        const QVector<int> s = starts();
        int line = 0;
        while (line + 1 < s.size() && s[line + 1] <= pos)
            ++line;
        return line;
    }
    int positionFromLine(int line) const override
    {
        const QVector<int> s = starts();
        // A line past the last one starts at the end of the text, which lets the caller use the
        // next line's start as the end of this one.
        return line < s.size() ? s[line] : data.size();
    }
    int caretPosition() const override { return caret; }

    // Replaces `removed` bytes at `pos` by `inserted`, telling the index first as the editor does.
    void edit(WordListIndex &index, int pos, int removed, const QByteArray &inserted)
    {
        // Told while data still holds the old bytes, because the index is handed this text to look
        // at. A replacement is told twice, and the second call sees the text with the removal
        // already made.
        if (removed > 0)
            index.noteChange(*this, pos, removed);
        data.remove(pos, removed);
        if (!inserted.isEmpty()) {
            index.noteChange(*this, pos, 0);
            data.insert(pos, inserted);
        }
    }

private:
    QVector<int> starts() const
    {
        // An empty text has one line. The starts are worked out anew at each call, so they cannot
        // lag behind an edit.
        QVector<int> s{0};
        for (int i = 0; i < data.size(); ++i) {
            // The CR of a CR LF pair is passed over and its LF makes the break, so the pair counts
            // once. A CR at the very end of the text counts as a break.
            if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n')))
                s.append(i + 1);
        }
        return s;
    }
};

const QStringList kPieces = {QStringLiteral("def"), QStringLiteral("print"), QStringLiteral("self")};

QStringList freshEntries(const QByteArray &text)
{
    // Reads the whole text at once with the same keywords, so a difference can come just from
    // following the edits.
    CompletionIndex fresh;
    fresh.setKeywords(kPieces);
    fresh.setText(text);
    return fresh.entries();
}

struct Edit {
    int pos;
    int removed;
    QByteArray inserted;
};

} // namespace

Q_DECLARE_METATYPE(QVector<Edit>)

class TestWordListIndex : public QObject
{
    Q_OBJECT

private slots:
    void followsEdits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVector<Edit>>("edits");
        const QByteArray three = "alpha = 1\nbeta = alpha\ngamma = beta\n";
        // The lines of this text start at 0, 10 and 23. The edits turn beta into "bexta" and then
        // "bexyzta", each followed by its own rebuild.
        QTest::newRow("type in a middle line") << three << QVector<Edit>{{12, 0, "x"}, {13, 0, "yz"}};
        // Removes bytes 5 to 19 and the line break among them: the first two lines join as
        // "alphaha", and gamma moves up a line.
        QTest::newRow("delete across lines") << three << QVector<Edit>{{5, 15, {}}};
        QTest::newRow("new line in the middle") << three << QVector<Edit>{{14, 0, "\ndelta = 2"}};
        // The last line goes with its own break; the break before it stays, so the text still ends
        // in an empty line.
        QTest::newRow("remove the last line") << three << QVector<Edit>{{23, 13, {}}};
        QTest::newRow("append at the end") << three << QVector<Edit>{{int(three.size()), 0, "omega = 3"}};
        // The CR goes in front of "beta" and makes an extra line with no LF after it. The edit at
        // 0 then checks that lines are still counted right.
        QTest::newRow("lone CR typed") << three << QVector<Edit>{{10, 0, "\r"}, {0, 0, "q"}};
        QTest::newRow("CR LF text") << QByteArray("one = 1\r\ntwo = 2\r\n") << QVector<Edit>{{3, 0, "ness"}};
        QTest::newRow("empty text grows") << QByteArray() << QVector<Edit>{{0, 0, "first"}, {5, 0, "\nsecond"}};
        // Once the text is empty, no word from it may stay behind beside the keywords.
        QTest::newRow("everything deleted") << three << QVector<Edit>{{0, int(three.size()), {}}};
    }

    void followsEdits()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVector<Edit>, edits);
        WordListIndex index;
        ByteText doc;
        doc.data = text;
        index.rebuild(doc, kPieces);
        QVERIFY(index.ready());
        for (const Edit &e : edits) {
            doc.edit(index, e.pos, e.removed, e.inserted);
            index.rebuild(doc, kPieces);
            // Texts this short are read within rebuild itself, so the index is ready without the
            // event loop running.
            QVERIFY(index.ready());
            QCOMPARE(index.index().entries(), freshEntries(doc.data));
        }
    }

    // Several edits between two rebuilds come together.
    void editsBetweenRebuilds()
    {
        WordListIndex index;
        ByteText doc;
        doc.data = "alpha = 1\nbeta = 2\ngamma = 3\ndelta = 4\n";
        index.rebuild(doc, kPieces);
        // Each position counts in the text as the edits before it left it. This one turns "delta =
        // 4" into "depsilon= 4"; the next moves everything by 5 bytes, so that 15 is then the
        // start of beta.
        doc.edit(index, 30, 5, "epsilon");
        doc.edit(index, 0, 0, "zeta\n");
        doc.edit(index, 15, 3, {});
        index.rebuild(doc, kPieces);
        QCOMPARE(index.index().entries(), freshEntries(doc.data));
    }

    // A large text is read on the worker; a rebuild asked for meanwhile follows once it is done.
    void largeTextOnWorker()
    {
        WordListIndex index;
        ByteText doc;
        // Ten lines over the limit, to send the reading to the worker. The names repeat after 50,
        // which keeps the entries few.
        for (int i = 0; i < WordListIndex::kWorkerLines + 10; ++i)
            doc.data += "name" + QByteArray::number(i % 50) + " = value\n";
        int wanted = 0;
        connect(&index, &WordListIndex::rebuildWanted, this, [&] {
            ++wanted;
            // The index does not hold the text; it asks for the rebuild, and its owner passes the
            // document as it is now.
            index.rebuild(doc, kPieces);
        });
        index.rebuild(doc, kPieces);
        // Made while the worker still reads the earlier text, so the result it brings is out of
        // date. The rebuild below cannot run at once and has to be remembered.
        doc.edit(index, 0, 0, "brandnew = 1\n");
        index.rebuild(doc, kPieces);
        // Waits with the event loop running, which the worker's result needs in order to arrive.
        QTRY_VERIFY_WITH_TIMEOUT(index.ready(), 60000);
        // One late request gives one signal; more would mean rebuilds that keep asking for the
        // next.
        QCOMPARE(wanted, 1);
        QCOMPARE(index.index().entries(), freshEntries(doc.data));
        QVERIFY(index.index().entries().contains(QStringLiteral("brandnew?1")));
    }

    // The index goes while its worker reads: the worker stops and nothing is left running.
    void destroyedWhileReading()
    {
        ByteText doc;
        // Four times the limit and a new name on each line, so the worker is likely still busy
        // when the index goes.
        for (int i = 0; i < 4 * WordListIndex::kWorkerLines; ++i)
            doc.data += "word" + QByteArray::number(i) + " = other" + QByteArray::number(i) + "\n";
        auto index = std::make_unique<WordListIndex>();
        index->rebuild(doc, kPieces);
        index.reset(); // a worker left running would crash the program once it finished
    }

    void lookupFollowsOnOff()
    {
        WordListIndex index;
        ByteText doc;
        doc.data = "printer = 1\n";
        index.rebuild(doc, kPieces);
        // The index is built and ready here, so the empty result comes from the switch and not
        // from missing words.
        QCOMPARE(index.lookup(doc, {QStringLiteral("pri")}).count, 0); // off: the plain empty list
        index.setOn(true);
        const CompletionIndex::Result found = index.lookup(doc, {QStringLiteral("pri")});
        QVERIFY(found.count >= 2); // print, printer
    }

    void keywordPieces()
    {
        // Without a keyword set the list still has eight pieces. The next check shows the order:
        // the set's own words first, then the added ones, beginning with "super".
        QCOMPARE(WordListIndex::keywordPieces(nullptr).size(), 1 + 7);
        QCOMPARE(WordListIndex::keywordPieces("a b").mid(0, 3),
                 QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("super")}));
    }
};

QTEST_GUILESS_MAIN(TestWordListIndex)
#include "tst_WordListIndex.moc"
