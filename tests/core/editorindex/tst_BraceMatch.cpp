// The brace matcher's search: the editor library's rules (same style, nesting, unstyled text)
// within a range, and "not known" when the range ends before the text does.
#include <QtTest>

#include "bracematch.h"

// Checks bracematch::partner against a table of texts. Qt Test calls partner() once for each row
// that partner_data() adds, and the two are tied only by the column names and types, so a column
// changed in one must change in the other. Positions are byte offsets in the whole text, even when
// the search sees just a part of it.
class tst_BraceMatch : public QObject
{
    Q_OBJECT
private slots:
    void partner_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("styles"); // one digit a byte; empty: all style 0
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: the text's end
        QTest::addColumn<int>("endStyled"); // -1: the text's end
        QTest::addColumn<int>("expected");

        QTest::newRow("forward") << QByteArray("f(a, b)") << QByteArray() << 1 << 0 << -1 << -1 << 6;
        QTest::newRow("backward") << QByteArray("f(a, b)") << QByteArray() << 6 << 0 << -1 << -1 << 1;
        // The brackets at 3 and 9 open deeper levels that close at 5 and 11, which leaves 12 for
        // the one at 0.
        QTest::newRow("nested") << QByteArray("[(x[1]), [2]]") << QByteArray() << 0 << 0 << -1 << -1 << 12;
        QTest::newRow("inner") << QByteArray("[(x[1]), [2]]") << QByteArray() << 3 << 0 << -1 << -1 << 5;
        QTest::newRow("no partner at the text's end") << QByteArray("print((1)") << QByteArray() << 5 << 0 << -1 << -1
                                                      << bracematch::kNone;
        QTest::newRow("no partner at the text's start") << QByteArray("1))") << QByteArray() << 2 << 0 << -1 << -1
                                                        << bracematch::kNone;
        QTest::newRow("a brace of another style is passed over")
            << QByteArray("f(')', 2)") << QByteArray("000300000") << 1 << 0 << -1 << -1 << 8;
        // Styling stops at 2, so the quoted brace at 3 counts although its style is 3 and the
        // opening one's is 0.
        QTest::newRow("unstyled text counts whatever its style")
            << QByteArray("f(')', 2)") << QByteArray("000300000") << 1 << 0 << -1 << 2 << 3;
        // Offsets count UTF-8 bytes: ğ and ş take two each, which puts the closing brace at 13,
        // not 11.
        QTest::newRow("Turkish letters between") << QByteArray("{\"değer\": ş}") << QByteArray() << 0 << 0 << -1 << -1
                                                 << 13;
        QTest::newRow("partner inside the range") << QByteArray("x = (1 +\n2)\n\n\n") << QByteArray() << 4 << 0 << 12
                                                  << -1 << 10;
        // The partner sits at 12, past the range's end at 11 but inside the 13-byte text, hence
        // kBeyond and not kNone.
        QTest::newRow("the range ends first") << QByteArray("x = (1 +\n2\n\n)") << QByteArray() << 4 << 0 << 11 << -1
                                              << bracematch::kBeyond;
        QTest::newRow("the range starts later") << QByteArray("(\n\n\n1)") << QByteArray() << 5 << 2 << -1 << -1
                                                << bracematch::kBeyond;
        QTest::newRow("not a brace") << QByteArray("abc") << QByteArray() << 1 << 0 << -1 << -1 << bracematch::kNone;
        // The brace at 0 has a partner at 2, but the search may not start from a position before
        // the range.
        QTest::newRow("outside the range") << QByteArray("(a)") << QByteArray() << 0 << 1 << -1 << -1
                                           << bracematch::kNone;
    }

    void partner()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, styles);
        QFETCH(int, pos);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, endStyled);
        QFETCH(int, expected);
        if (to < 0)
            to = text.size();
        if (endStyled < 0)
            endStyled = text.size();
        const auto styleAt = [&](int p) { return styles.isEmpty() ? 0 : styles.at(p) - '0'; };
        // The pointer is moved on by from, so its first byte is the one at offset from.
        QCOMPARE(bracematch::partner(text.constData() + from, from, to, text.size(), pos, endStyled, styleAt), expected);
    }
};

QTEST_GUILESS_MAIN(tst_BraceMatch)
#include "tst_BraceMatch.moc"
