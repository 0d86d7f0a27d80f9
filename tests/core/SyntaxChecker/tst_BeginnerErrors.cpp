// Small beginner programs, run for real by tests/data/beginner/generate.sh, their error reports
// stored: every report gets a row of the shipped error texts and names Python's own line.
#include <QtTest>

#include "beginnerreports.h"
#include "sqlitedb.h"
#include "testhome.h"

class tst_BeginnerErrors : public QObject
{
    Q_OBJECT

private slots:
    void everyReportExplained();
    void everyExceptionFamily();
    void proposalsStatedInTheText();
};

void tst_BeginnerErrors::everyReportExplained()
{
    const beginnerreports::Tally t = beginnerreports::explainAll(
        QStringLiteral(TEST_DATA_DIR "beginner"), TestHome::buildHome() + QStringLiteral("Config/error_texts.db"));
    QVERIFY(t.total >= 100);
    qInfo("beginner errors: %d of %d reports explained with a specific row on Python's line (%.1f%%)", t.explained,
          t.total, 100.0 * t.explained / t.total);
    if (qEnvironmentVariableIsSet("TALVO_SHOW_EXPLANATIONS"))
        for (const QString &line : t.explanations)
            qInfo("%s", qUtf8Printable(line));
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join('\n')));
}

// Every exception class the interpreter's builtins hold (as the interpreter itself lists them)
// has a row of its own and a beginner program whose report a row explains.
void tst_BeginnerErrors::everyExceptionFamily()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable())
        QSKIP("no /usr/bin/python3");
    QProcess p;
    p.start(python, {QStringLiteral("-I"), QStringLiteral(TEST_DATA_DIR "beginner/exceptions.py")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QStringList families = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(families.size() >= 50, qPrintable(families.join(' ')));

    SqliteDb db(TestHome::buildHome() + QStringLiteral("Config/error_texts.db"), SqliteDb::Mode::ReadOnly);
    QStringList templates;
    for (const SqliteDb::Row &row : db.query(QStringLiteral("SELECT template FROM errorMessage")))
        templates << row.first().toString();
    const beginnerreports::Tally t = beginnerreports::explainAll(
        QStringLiteral(TEST_DATA_DIR "beginner"), TestHome::buildHome() + QStringLiteral("Config/error_texts.db"));
    QStringList missing;
    for (const QString &family : families) {
        const bool row = std::any_of(templates.begin(), templates.end(), [&](const QString &templ) {
            return templ == family || templ.startsWith(family + QLatin1Char(':'));
        });
        if (!row)
            missing << family + QStringLiteral(": no row");
        if (!t.exceptions.contains(family))
            missing << family + QStringLiteral(": no beginner program");
    }
    qInfo("exception families: %d, error-text rows: %d", int(families.size()), int(templates.size()));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

// The code an explanation tells the learner to write is carried as its proposal, and a proposal's
// line is stated in the text.
void tst_BeginnerErrors::proposalsStatedInTheText()
{
    const beginnerreports::Tally t = beginnerreports::explainAll(
        QStringLiteral(TEST_DATA_DIR "beginner"), TestHome::buildHome() + QStringLiteral("Config/error_texts.db"));
    qInfo("beginner errors: %d explanations carry a proposal", t.proposals);
    QVERIFY(t.proposals > 0);
    QVERIFY2(t.proposalFaults.isEmpty(), qPrintable(t.proposalFaults.join('\n')));
}

QTEST_GUILESS_MAIN(tst_BeginnerErrors)
#include "tst_BeginnerErrors.moc"
