#pragma once

#include <QString>
#include <QProcess>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "diagnostic.h"
#include "syntaxrepair.h"
#include "runtimeerrortable.h"
#include "tracebackexplainer.h"

// The interpreter's own syntax report of a file, got by compiling it only (never run), and the
// error list's rows built from it and the checker's findings.
//
// The interpreter is the authority on syntax: the checker's parse texts often name another slip
// than the one made, and its findings after a parse error are often follow-ons of it.

// The program the compile step runs: compiles the bytes of argv[1].
extern const char *const kCompileOnlyScript;

// The compile report of `file` through `python` (-I, stdin closed, `timeoutMs`): empty when the
// file compiles; nullopt when the interpreter could not be started, timed out or crashed.
std::optional<QString> compileReport(const QString &python, const QString &file, int timeoutMs = 10000);

// The same compile started now and read later, so that it runs while the checker runs (the
// interpreter's start-up then costs the learner nothing). Not copied; a compile not read is
// stopped when it goes.
class PendingCompileReport
{
public:
    PendingCompileReport(const QString &python, const QString &file);
    ~PendingCompileReport();
    PendingCompileReport(const PendingCompileReport &) = delete;
    PendingCompileReport &operator=(const PendingCompileReport &) = delete;

    // As compileReport; waits at most `timeoutMs` for the compile's end. Read once.
    std::optional<QString> result(int timeoutMs);

private:
    std::unique_ptr<QProcess> m_process; // none when no interpreter is named
};

// One corrected text of the checker's Turkish catalogue: `key` in the catalogue, its English and
// its shipped Turkish (with {marks}), and what the program shows instead.
struct CheckerTextCorrection {
    QString key;
    QString english;
    QString shipped;
    QString corrected;
};
const std::vector<CheckerTextCorrection> &checkerTextCorrections();

// A checker message with a mistranslated catalogue text replaced by its corrected one; the
// filled-in values are kept.
QString correctCheckerText(const QString &message);

// The compile report explained: the explainer's row, as an error-list record of severity
// "error" on the interpreter's line, whose rule is the exception's name. Throws what
// explainTraceback throws when the report cannot be explained.
struct ExplainedSyntaxReport {
    Diagnostic row;
    TracebackExplanation explanation;
};
ExplainedSyntaxReport explainSyntaxReport(const QString &report, const RuntimeErrorList &rows,
                                          const std::function<QString(const QVariant &key)> &lookupTemplate,
                                          const QString &file, const QString &programText);

// The rows of the error list. Without `syntax` (the file compiles, or its report could not be
// explained): the checker's findings, texts corrected. With it: its row first, in place of the
// checker's parse findings (those without a rule); of the other findings, those on its line and
// in the stretch the parse findings cover (follow-ons of the slip) are dropped, and one per line
// is kept.
DiagnosticVector listRows(const DiagnosticVector &checker, const std::optional<ExplainedSyntaxReport> &syntax);

// What the token at the report's position is and what stands with it, for a report whose row
// does not name it ("'(' was never closed": its closer; "unmatched ')'": its opener; an
// unterminated text: its quote); with `anyReport`, for any other report the token under its caret;
// else empty.
QString syntaxTokenSentence(const QString &programText, const QString &report, bool anyReport = false);

// The run's explanation of `report` (explainTraceback); for a syntax or indentation report and with
// `python`, it names the slip's edit that makes the file compile (findSignRepair) as the error
// list's row does, and gives that edit in `repair` (the row that shows the explanation carries it:
// addRepairToRecord). `facts` are the run's (runfacts.h), or none.
TracebackExplanation explainRunReport(const QString &report, const RuntimeErrorList &rows,
                                      const std::function<QString(const QVariant &key)> &lookupTemplate,
                                      const QString &file, const QString &programText, const QString &python,
                                      const RunFacts *facts = nullptr, std::optional<SignRepair> *repair = nullptr);

// The error list's rows from the checker's findings and the compile report of `file` (as the
// interpreter was given it; nullopt or empty: none): the report explained when it can be
// (explainSyntaxReport), then listRows. With `python`, the report's row first names the slip's edit
// that makes the file compile (findSignRepair) and carries it (addRepairToRecord). What the pass shows and what the
// benchmark measures.
DiagnosticVector firstReadRows(const DiagnosticVector &checker, const std::optional<QString> &report,
                               const RuntimeErrorList &rows,
                               const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file,
                               const QString &programText, const QString &python = QString());
