/*
 * Runs trackDiagnosticLines over small sets of diagnostics and checks both the moved positions and
 * how often its callback fires. The rule table gives one record per row, with the caret's old line
 * and column and its new line. Two further tests cover a caret that stays on its line and a set of
 * several records. Records are changed in place, so the tests read the result from the same vector
 * they passed in.
 */
#include <QtTest>

#include "linetracking.h"

namespace {
Diagnostic record(int s, int sc, int e, int ec)
{
    Diagnostic d;
    d.start = {s, sc};
    d.end = {e, ec};
    return d;
}
}

class tst_LineTracking : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void sameLineChangesNothing();
    void relistAfterEachListedRecord();
};

// Caret (P, C) -> line N, one record (S, SC)-(E, EC) -> expected record and whether listed.
void tst_LineTracking::rules_data()
{
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("N");
    QTest::addColumn<QVector<int>>("before"); // S, SC, E, EC
    QTest::addColumn<QVector<int>>("after");
    QTest::addColumn<bool>("listed");
    using V = QVector<int>;
    QTest::newRow("D1 starts below") << 4 << 0 << 5 << V{6, 1, 7, 2} << V{7, 1, 8, 2} << true;
    QTest::newRow("D2 encloses the caret line") << 4 << 3 << 5 << V{2, 0, 6, 1} << V{2, 0, 7, 1} << true;
    QTest::newRow("D3 Enter at index 0 of its line") << 4 << 0 << 5 << V{4, 2, 4, 12} << V{5, 2, 5, 12} << true;
    QTest::newRow("D4 Enter at its end") << 4 << 12 << 5 << V{4, 2, 4, 12} << V{4, 2, 4, 12} << false;
    QTest::newRow("D5 Enter inside it") << 4 << 8 << 5 << V{4, 2, 4, 12} << V{4, 2, 5, 4} << true;
    // The same subtraction is made when the caret stands right of the end: 12 - 20 = -8. The
    // column is not clamped at 0, so an end column can be negative after tracking.
    QTest::newRow("D5 Enter right of its end") << 4 << 20 << 5 << V{4, 2, 4, 12} << V{4, 2, 5, -8} << true;
    QTest::newRow("D6 ends on the caret line, C 0") << 4 << 0 << 5 << V{2, 0, 4, 5} << V{2, 0, 5, 5} << true;
    QTest::newRow("D7 ends on the caret line at C") << 4 << 5 << 5 << V{2, 0, 4, 5} << V{2, 0, 4, 5} << false;
    QTest::newRow("D8 ends on the caret line, other C") << 4 << 3 << 5 << V{2, 0, 4, 5} << V{2, 0, 5, 2} << true;
    // The record moves here, from 4-6 to 5-7, yet the callback must not fire. Listing is therefore
    // a separate outcome from changing, and the same holds for the next row, where only the end
    // line moves.
    QTest::newRow("D9 starts on the caret line, C 0") << 4 << 0 << 5 << V{4, 0, 6, 1} << V{5, 0, 7, 1} << false;
    QTest::newRow("D10 starts on the caret line, C 3") << 4 << 3 << 5 << V{4, 0, 6, 1} << V{4, 0, 7, 1} << false;
    QTest::newRow("down: ends above") << 4 << 0 << 5 << V{1, 0, 3, 1} << V{1, 0, 3, 1} << false;
    QTest::newRow("U1 starts below") << 5 << 0 << 4 << V{7, 1, 8, 2} << V{6, 1, 7, 2} << true;
    QTest::newRow("U2 ends on the old line") << 5 << 0 << 4 << V{2, 0, 5, 3} << V{2, 0, 4, 3} << true;
    QTest::newRow("U3 starts on the old line, C 0") << 5 << 0 << 4 << V{5, 3, 5, 9} << V{4, 3, 4, 9} << true;
    QTest::newRow("U4 starts on the old line, C 2") << 5 << 2 << 4 << V{5, 3, 5, 9} << V{5, 3, 5, 9} << false;
    QTest::newRow("up: ends above") << 5 << 0 << 4 << V{1, 0, 2, 0} << V{1, 0, 2, 0} << false;
    // The caret jumps up six lines, from 9 to 3, but the record moves up by one, from 10 to 9. The
    // direction of the jump counts here, not its length.
    QTest::newRow("selection removed: one line only") << 9 << 0 << 3 << V{10, 0, 10, 1} << V{9, 0, 9, 1} << true;
}

void tst_LineTracking::rules()
{
    QFETCH(int, P);
    QFETCH(int, C);
    QFETCH(int, N);
    QFETCH(QVector<int>, before);
    QFETCH(QVector<int>, after);
    QFETCH(bool, listed);
    DiagnosticVector records{record(before[0], before[1], before[2], before[3])};
    int lists = 0;
    trackDiagnosticLines(records, P, C, N, [&] { ++lists; });
    const Diagnostic &d = records.front();
    QCOMPARE((QVector<int>{d.start.line, d.start.character, d.end.line, d.end.character}), after);
    QCOMPARE(lists, listed ? 1 : 0);
}

void tst_LineTracking::sameLineChangesNothing()
{
    DiagnosticVector records{record(4, 0, 4, 3), record(6, 0, 6, 1)};
    int lists = 0;
    // P and N are both 4. One record lies on the caret's line and one below it, the two places
    // where a real line change could move a start.
    trackDiagnosticLines(records, 4, 2, 4, [&] { ++lists; });
    QCOMPARE(records[0].start.line, 4);
    QCOMPARE(records[1].start.line, 6);
    QCOMPARE(lists, 0);
}

// The panel is listed again after each changed record, and sees the records changed so far.
void tst_LineTracking::relistAfterEachListedRecord()
{
    DiagnosticVector records{record(6, 0, 6, 1), record(4, 0, 6, 1), record(8, 0, 8, 1)};
    QVector<QVector<int>> seen;
    trackDiagnosticLines(records, 4, 0, 5, [&] {
        QVector<int> starts;
        for (const Diagnostic &d : records)
            starts << d.start.line;
        seen << starts;
    });
    // The first call comes when only record one has moved, giving 7, 4, 8. The second comes after
    // record three and also shows the silent move of record two from 4 to 5, giving 7, 5, 9.
    QCOMPARE(seen, (QVector<QVector<int>>{{7, 4, 8}, {7, 5, 9}}));
}

QTEST_GUILESS_MAIN(tst_LineTracking)
#include "tst_LineTracking.moc"
