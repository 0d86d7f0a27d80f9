// The editor's incremental indexes against a search of the whole text after every random edit.
// The seed is printed; TALVO_TEST_SEED=<n> repeats a run.
#include <QtTest>

#include <map>
#include <random>
#include <vector>

#include "keywordmarks.h"
#include "outlinescan.h"
#include "pystr.h"

namespace {

quint32 seed()
{
    bool ok = false;
    const quint32 fixed = qEnvironmentVariable("TALVO_TEST_SEED").toUInt(&ok);
    const quint32 s = ok ? fixed : quint32(std::random_device{}());
    qInfo("seed %u (TALVO_TEST_SEED=%u repeats it)", s, s);
    return s;
}

using Keywords = std::vector<std::pair<QByteArray, QString>>;

// The marking as a search of the whole text: per keyword from byte 0, going on after each hit.
void wholeTextMarks(const QByteArray &text, const Keywords &keywords, std::map<int, QString> &table,
                    QByteArray &cover)
{
    table.clear();
    cover = QByteArray(text.size(), '\0');
    for (const auto &k : keywords) {
        if (k.first.isEmpty())
            continue;
        int from = 0, at;
        while ((at = text.indexOf(k.first, from)) >= 0) {
            table[at] = k.second;
            for (int i = at; i < at + k.first.size(); ++i)
                cover[i] = 1;
            from = at + k.first.size();
        }
    }
}

QMap<int, QString> wholeTextOutline(const QString &text)
{
    QMap<int, QString> outline;
    const QStringList lines = pystr::splitlines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString stripped = pystr::strip(lines[i]);
        if (stripped.startsWith(QLatin1String("class ")) || stripped.startsWith(QLatin1String("def ")))
            outline.insert(i + 1, stripped);
    }
    return outline;
}

QByteArray pick(std::mt19937 &rng, const QList<QByteArray> &pieces, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += pieces.at(int(rng() % unsigned(pieces.size())));
    return out;
}

} // namespace

class TestEditorIndex : public QObject
{
    Q_OBJECT
private slots:
    // Keywords that overlap themselves ("aa", "aba", "else") make the search after a change run
    // on until it meets the old one again; keywords inside others share starts.
    void marksFollowRandomEdits_data()
    {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("self-overlapping, tiny alphabet")
            << QStringList{"aa", "a", "aba", "ba", "b"} << QStringList{"a", "b", "c", "aa", "ab"};
        QTest::newRow("help words")
            << QStringList{"print", "if", "elif", "else", "for", "format", "in", "int", "ş", "değer"}
            << QStringList{"print(", "if ", "el", "se", "lif", "for", "mat", "in", "t", " ", "\n", "ş", "değ", "er",
                           "\r\n", "e", "l"};
    }
    void marksFollowRandomEdits()
    {
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, pieces);
        std::mt19937 rng(seed());
        Keywords list;
        for (const QString &k : keywords)
            list.emplace_back(k.toUtf8(), k);
        list.emplace_back(QByteArray(), QStringLiteral("empty")); // never matches
        QList<QByteArray> bytePieces;
        for (const QString &p : pieces)
            bytePieces << p.toUtf8();

        for (int round = 0; round < 40; ++round) {
            QByteArray text = pick(rng, bytePieces, int(rng() % 60));
            KeywordMarks marks;
            marks.setKeywords(list);
            std::map<int, QString> table;
            marks.rebuild(text.constData(), text.size(), table);
            // What an editor's indicator holds: moved with the text; new bytes hold anything.
            QByteArray cover;
            std::map<int, QString> expected;
            wholeTextMarks(text, list, expected, cover);
            for (int step = 0; step < 60; ++step) {
                const int pos = text.isEmpty() ? 0 : int(rng() % unsigned(text.size() + 1));
                const int removed = int(rng() % 4 == 0 ? 0 : rng() % unsigned(std::min(6, text.size() - pos) + 1));
                const QByteArray inserted = rng() % 3 == 0 ? QByteArray() : pick(rng, bytePieces, int(1 + rng() % 4));
                const QByteArray before = text;
                text.replace(pos, removed, inserted);
                cover.replace(pos, removed, QByteArray(inserted.size(), char(rng() % 2)));

                const KeywordMarks::Range dirty =
                    marks.edit(pos, removed, inserted.size(), text.constData(), text.size(), table);
                QVERIFY(dirty.from <= pos && dirty.to >= pos + inserted.size());
                for (int i = dirty.from; i < dirty.to; ++i)
                    cover[i] = 0;
                for (const auto &o : marks.occurrencesIn(dirty.from, dirty.to)) {
                    for (int i = o.first; i < o.first + o.second; ++i)
                        cover[i] = 1;
                }

                QByteArray expectedCover;
                wholeTextMarks(text, list, expected, expectedCover);
                const QByteArray what = "round " + QByteArray::number(round) + " step " + QByteArray::number(step)
                    + ": \"" + before + "\" -> \"" + text + "\"";
                QVERIFY2(table == expected, what.constData());
                QVERIFY2(cover == expectedCover, what.constData());
            }
        }
    }

    void outlineOfRandomTexts()
    {
        std::mt19937 rng(seed());
        // Every kind of line break and blank Python knows, beside words that open an outline line.
        const QList<QByteArray> pieces = {
            "class ", "def ", "  ", "\t", "\n", "\r", "\r\n", "\x0b", "\x0c", "\x1c", "\x1f", "x", ":", "ş",
            "cla", "ss ", "de", "f ", "\xc2\x85", "\xc2\xa0", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\x83",
            "\xe3\x80\x80", "\xe1\x9a\x80", "\xe2\x81\x9f", "#", "async def ", "\xf0\x9f\x98\x80"};
        for (int round = 0; round < 3000; ++round) {
            const QByteArray text = pick(rng, pieces, int(rng() % 30));
            QCOMPARE(outlinescan::outline(text.constData(), text.size()), wholeTextOutline(QString::fromUtf8(text)));
        }
        // A line of a 10,000-line file and its neighbours.
        QByteArray big;
        for (int i = 0; i < 2000; ++i)
            big += "class A" + QByteArray::number(i) + ":\n    def f(self):\n        pass\n\n";
        QCOMPARE(outlinescan::outline(big.constData(), big.size()), wholeTextOutline(QString::fromUtf8(big)));
    }

    // The outline kept from change to change is the outline of the whole new text after every
    // change, whatever breaks the change cuts, joins or makes (a CR before an inserted LF, a
    // three-byte break split, bytes that are not UTF-8).
    void outlineFollowsRandomEdits()
    {
        std::mt19937 rng(seed());
        const QList<QByteArray> pieces = {
            "class ", "def ", "  ", "\t", "\n", "\r", "\r\n", "\x0b", "\x0c", "\x1c", "x", ":", "ş", "cla",
            "ss ", "de", "f ", "\xc2\x85", "\xc2", "\x85", "\xe2\x80\xa8", "\xe2", "\x80", "\xa9", "\xc2\xa0",
            "\xe2\x80\x83", "#", "\xf0\x9f\x98\x80", "\n\n", "class K:\n", "    def f(self):\n"};
        for (int round = 0; round < 300; ++round) {
            QByteArray text = pick(rng, pieces, int(rng() % 40));
            outlinescan::Index index;
            index.rebuild(text.constData(), text.size());
            for (int step = 0; step < 40; ++step) {
                const int pos = text.isEmpty() ? 0 : int(rng() % unsigned(text.size() + 1));
                const int removed = int(rng() % 3 == 0 ? 0 : rng() % unsigned(std::min(8, text.size() - pos) + 1));
                const QByteArray inserted = rng() % 3 == 0 ? QByteArray() : pick(rng, pieces, int(1 + rng() % 4));
                const QByteArray before = text;
                text.replace(pos, removed, inserted);
                index.edit(pos, removed, inserted.size(), text.constData(), text.size());
                const QByteArray what = "round " + QByteArray::number(round) + " step " + QByteArray::number(step)
                    + ": \"" + before.toPercentEncoding() + "\" -> \"" + text.toPercentEncoding() + "\"";
                QVERIFY2(index.toMap() == outlinescan::outline(text.constData(), text.size()), what.constData());
                QCOMPARE(index.code().size(), index.lines().size());
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestEditorIndex)
#include "tst_EditorIndex.moc"
