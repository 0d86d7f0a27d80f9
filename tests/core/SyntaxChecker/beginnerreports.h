#pragma once

#include <QString>
#include <QStringList>

// The stored error reports of the small beginner programs (tests/data/beginner) run through the
// explainer against a built error-text table. Shared by tst_BeginnerErrors and bench_HelpShares.
namespace beginnerreports {

struct Tally
{
    int total = 0;     // programs
    int explained = 0; // a specific row, filled, on Python's own line
    QStringList faults;
};

// `dataDir` holds programs/*.py and tracebacks/<name>.txt; `db` is an error_texts.db.
Tally explainAll(const QString &dataDir, const QString &db);

} // namespace beginnerreports
