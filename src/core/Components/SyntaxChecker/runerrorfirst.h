#pragma once

#include <QString>
#include <QStringList>

#include "diagnostic.h"

struct RunFacts;

// The interpreter is the authority on a run's error: the error list after a run that stopped
// with the interpreter's report holds that report's row first, then the checker's findings of the
// same pass in their order, without the finding on the run's line about the same values.
//
// A finding is about the same values when it stands on the run's line and
//  - the facts say where on the line the run stopped (`col`..`end_col`, Python 3.11 and later) and
//    the finding's span overlaps it, and, where the error line names them, its span holds one of
//    the error's subjects; or
//  - without that place, its span holds one of the error's subjects.
// The subjects are what the error line names: a quoted name (NameError, UnboundLocalError, the
// attribute of an AttributeError) and the operation's sign ("+" of "unsupported operand type(s)
// for +" and "can only concatenate", "[" of an index, a key or "not subscriptable", "(" of "not
// callable", "/" or "%" of a division by zero). Without place and subjects nothing is dropped.
// A run that stopped on a syntax report (SyntaxError, IndentationError, TabError) made the slip that
// the pass's compile row on its line names (the row whose rule is one of those names); that row goes,
// and so do the checker's parse findings (no rule, severity "error") wherever they stand.
//
// `sourceLine` is the program's line the run stopped on (its text as the editor holds it);
// `errorLine` the report's last line.
DiagnosticVector runErrorFirst(const Diagnostic &runRow, const DiagnosticVector &checker, const QString &errorLine,
                               const QString &sourceLine, const RunFacts *facts);

// The subjects of `errorLine` as above: names (QStringList of identifiers) and signs.
struct RunErrorSubjects {
    QStringList names;
    QStringList signs;
    bool isEmpty() const { return names.isEmpty() && signs.isEmpty(); }
};
RunErrorSubjects runErrorSubjects(const QString &errorLine);

// Whether `errorLine` is a syntax report's: SyntaxError, IndentationError or TabError.
bool isSyntaxReportLine(const QString &errorLine);

// Whether `finding` is about the same values as the run's error of `runRow` (as above).
bool sameValues(const Diagnostic &runRow, const Diagnostic &finding, const QString &errorLine,
                const QString &sourceLine, const RunFacts *facts);
