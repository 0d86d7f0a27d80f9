#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

struct CodeProposal;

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
    QStringList proposalFaults; // an explanation whose code advice and proposal disagree (codeAdviceFault)
    int proposals = 0;          // explanations that carry a proposal
};

// What is wrong between an explanation and its proposal, empty when nothing: a proposed line the
// text does not state, or a sentence that tells the learner to write code of the program ("Satır
// şöyle olmalı: …", "… yazın: …", "… ekleyin: …" followed by code that holds a name of the
// program, without a placeholder such as "...") while no proposal carries it.
QString codeAdviceFault(const QString &explanation, const CodeProposal &proposal, const QString &program);

// `dataDir` holds programs/*.py, tracebacks/<name>.txt and rows.txt, which names for each
// program the key of the row that must explain its report; `db` is an error_texts.db.
Tally explainAll(const QString &dataDir, const QString &db);

} // namespace beginnerreports
