#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The stored error reports of the small beginner programs (tests/data/beginner) run through the
// explainer against a built error-text table. Shared by tst_BeginnerErrors and bench_HelpShares.
namespace beginnerreports {

struct Tally
{
    int total = 0;     // programs
    int explained = 0; // the program's own row (rows.txt), filled, on Python's own line
    QStringList faults;
    QStringList explanations; // "<program> [<key>] <explanation>", one per explained report
    QSet<QString> exceptions; // the exception names of the explained reports
    QSet<QString> inTurkish;  // the programs whose report some row explains (the learner reads Turkish)
};

// `dataDir` holds programs/*.py, tracebacks/<name>.txt and rows.txt, which names for each
// program the key of the row that must explain its report; `db` is an error_texts.db.
Tally explainAll(const QString &dataDir, const QString &db);

} // namespace beginnerreports
