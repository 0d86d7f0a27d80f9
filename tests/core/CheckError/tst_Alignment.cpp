/*
 * Checks the global alignment (needle), the local alignment (water) and the helper functions on
 * short token lists. Each data row holds two token lists with the aligned pair, identity and score
 * expected for them, and the slot of the same name without _data fetches the row and compares. The
 * expected scores add up from 20 for an equal pair of tokens and -5 for an unequal pair or a gap.
 * The slots share nothing but the gap marker G.
 */
#include "alignment.h"

#include <QtTest>

using namespace alignment;

namespace {
// Taken from the alignment code instead of being spelled out, so the expected rows follow it. It
// must stay distinct from "-", which is an ordinary token here.
const QString G = alignment::gap();
}

class tst_Alignment : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data for the rows of the slot it is named after, so the two
    // names must change together.
    void needleCases_data();
    void needleCases();
    void waterCases_data();
    void waterCases();
    void scoring();
};

void tst_Alignment::needleCases_data()
{
    QTest::addColumn<QStringList>("seq1");
    QTest::addColumn<QStringList>("seq2");
    QTest::addColumn<QStringList>("align1");
    QTest::addColumn<QStringList>("align2");
    QTest::addColumn<double>("identity");
    QTest::addColumn<int>("score");

    const QStringList abc{"a", "b", "c"};
    QTest::newRow("equal") << abc << abc << abc << abc << 1.0 << 60;
    // Identity counts the equal columns over all columns, gaps included: 2 of 3 here, with a score
    // of 20 - 5 + 20 = 35.
    QTest::newRow("one token missing") << abc << QStringList{"a", "c"} << abc << QStringList{"a", G, "c"}
                                       << 2.0 / 3.0 << 35;
    // Either "a" of the second list would give 20 - 5 = 15, so this row fixes which of the equal
    // paths is taken.
    QTest::newRow("tie puts the match right") << QStringList{"a"} << QStringList{"a", "a"} << QStringList{G, "a"}
                                              << QStringList{"a", "a"} << 0.5 << 15;
    // One shared token with two gaps gives 20 - 5 - 5 = 10, which beats two unequal pairs at -10.
    QTest::newRow("swapped") << QStringList{"a", "b"} << QStringList{"b", "a"} << QStringList{G, "a", "b"}
                             << QStringList{"b", "a", G} << 1.0 / 3.0 << 10;
    QTest::newRow("nothing shared") << QStringList{"a", "b"} << QStringList{"c", "d"} << QStringList{"a", "b"}
                                    << QStringList{"c", "d"} << 0.0 << -10;
    QTest::newRow("empty first") << QStringList{} << QStringList{"a", "b"} << QStringList{G, G}
                                 << QStringList{"a", "b"} << 0.0 << -10;
    QTest::newRow("empty second") << QStringList{"a", "b"} << QStringList{} << QStringList{"a", "b"}
                                  << QStringList{G, G} << 0.0 << -10;
    // A minus of the code is an ordinary token, never taken for a gap.
    QTest::newRow("minus token") << QStringList{"x", "-", "y"} << QStringList{"x", "y"}
                                 << QStringList{"x", "-", "y"} << QStringList{"x", G, "y"} << 2.0 / 3.0 << 35;
    QTest::newRow("minus against minus") << QStringList{"a", "-", "b"} << QStringList{"a", "-", "b"}
                                         << QStringList{"a", "-", "b"} << QStringList{"a", "-", "b"} << 1.0 << 60;
    // Without columns the identity is 0, not the result of 0 / 0.
    QTest::newRow("both empty") << QStringList{} << QStringList{} << QStringList{} << QStringList{} << 0.0 << 0;
}

void tst_Alignment::needleCases()
{
    QFETCH(QStringList, seq1);
    QFETCH(QStringList, seq2);
    const Alignment aln = needle(seq1, seq2);
    QTEST(aln.align1, "align1");
    QTEST(aln.align2, "align2");
    QTEST(aln.identity, "identity");
    QTEST(aln.score, "score");
}

void tst_Alignment::waterCases_data()
{
    QTest::addColumn<QStringList>("seq1");
    QTest::addColumn<QStringList>("seq2");
    QTest::addColumn<QStringList>("align1");
    QTest::addColumn<QStringList>("align2");
    QTest::addColumn<double>("identity");
    QTest::addColumn<int>("score");

    QTest::newRow("inner run") << QStringList{"a", "b", "c"} << QStringList{"x", "b", "c", "y"}
                               << QStringList{"b", "c"} << QStringList{"b", "c"} << 1.0 << 40;
    // Going on through the gap gives 20 + 20 - 5 + 20 = 55, more than the 40 of stopping after
    // "b".
    QTest::newRow("gap inside") << QStringList{"a", "b", "x", "c"} << QStringList{"a", "b", "c"}
                                << QStringList{"a", "b", "x", "c"} << QStringList{"a", "b", G, "c"} << 0.75 << 55;
    // "a" alone and "b" alone both score 20; the match further on in the first list is the one
    // expected.
    QTest::newRow("later cell wins") << QStringList{"a", "b"} << QStringList{"b", "a"} << QStringList{"b"}
                                     << QStringList{"b"} << 1.0 << 20;
    QTest::newRow("nothing shared") << QStringList{"a"} << QStringList{"b"} << QStringList{} << QStringList{}
                                    << 0.0 << 0;
    QTest::newRow("empty") << QStringList{} << QStringList{"b"} << QStringList{} << QStringList{} << 0.0 << 0;
}

void tst_Alignment::waterCases()
{
    QFETCH(QStringList, seq1);
    QFETCH(QStringList, seq2);
    const Alignment aln = water(seq1, seq2);
    QTEST(aln.align1, "align1");
    QTEST(aln.align2, "align2");
    QTEST(aln.identity, "identity");
    QTEST(aln.score, "score");
}

void tst_Alignment::scoring()
{
    QCOMPARE(match_score(QStringLiteral("-"), QStringLiteral("-")), 20);
    QCOMPARE(match_score(QStringLiteral("a"), G), -5);
    QCOMPARE(match_score(QStringLiteral("-"), QStringLiteral("a")), -5);
    const auto z = zeros(2, 3);
    QCOMPARE(z.size(), std::size_t(2));
    QCOMPARE(z[1].size(), std::size_t(3));
    // The recount of finalize runs front to back after reversing.
    const Alignment f = finalize({QStringLiteral("b"), QStringLiteral("a")}, {QStringLiteral("b"), G});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(f.align1, (QStringList{"a", "b"}));
    QCOMPARE(f.score, 15);
    QCOMPARE(f.identity, 0.5);
}

QTEST_GUILESS_MAIN(tst_Alignment)
#include "tst_Alignment.moc"
