// Small beginner programs, run for real by tests/data/beginner/generate.sh, their error reports
// stored: every report gets a row of the shipped error texts and names Python's own line.
#include <QtTest>

#include "beginnerreports.h"
#include "testhome.h"

class tst_BeginnerErrors : public QObject
{
    Q_OBJECT

private slots:
    void everyReportExplained();
};

void tst_BeginnerErrors::everyReportExplained()
{
    const beginnerreports::Tally t = beginnerreports::explainAll(
        QStringLiteral(TEST_DATA_DIR "beginner"), TestHome::buildHome() + QStringLiteral("Config/error_texts.db"));
    QVERIFY(t.total >= 100);
    qInfo("beginner errors: %d of %d reports explained with a specific row on Python's line (%.1f%%)", t.explained,
          t.total, 100.0 * t.explained / t.total);
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join('\n')));
}

QTEST_GUILESS_MAIN(tst_BeginnerErrors)
#include "tst_BeginnerErrors.moc"
