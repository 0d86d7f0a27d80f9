#pragma once

#include <QRegularExpressionMatch>
#include <QString>

#include "hintlines.h"
#include "runtimehint.h"

// The run-time rules: what the learner's line and program say about an error, beyond the table's
// text. One file per error family (hintnames.cpp, hintoperators.cpp, hintnone.cpp, hintcalls.cpp,
// hintattributes.cpp, hintindexes.cpp, hintvalues.cpp, hintsequences.cpp); each rule reads its
// premises from the case and writes its sentence, or nothing when a premise is missing. The
// table in runtimehint.cpp lists them in the order they are tried.
namespace hint {

// What a rule reads.
struct Case
{
    QRegularExpressionMatch message; // the table's pattern on the error line: its groups
    QString source;                  // the failing line, trimmed
    const Program &program;
    QString programText;             // may be empty
    int failedLine = 0;              // 1-based
};

using Rule = QString (*)(const Case &);

// One row of the table: the error line the rule is for, the rule, and whether a rule that says
// nothing lets the rows below try the same line.
struct RuleRow
{
    const char *message; // a pattern on the whole error line
    Rule rule;
    bool orNext = false;
};

// Sentences that more than one family says.
QString noneHint(const QString &what, const Program &p); // why `what` of the line is None
// A function, method or built-in used without being called; `converter` names the conversion
// that was given it, empty when none.
QString uncalledHint(const QString &source, const Program &p, const QString &converter);
QString attributeHint(const QString &type, const QString &attribute, const QString &source, const Program &p);

// hintoperators.cpp
QString operandTypesRule(const Case &c);
QString concatenationRule(const Case &c);
QString comparisonRule(const Case &c);
QString sequenceTimesRule(const Case &c);
QString unarySignRule(const Case &c);
// hintcalls.cpp
QString convertedCallableRule(const Case &c);
QString uncalledValueRule(const Case &c);
QString missingArgumentRule(const Case &c);
QString argumentCountRule(const Case &c);
QString notCallableRule(const Case &c);
QString moduleCalledRule(const Case &c);
// hintnone.cpp
QString noneValueRule(const Case &c);
// hintnames.cpp
QString undefinedNameRule(const Case &c);
QString selfLeftOutRule(const Case &c);
// hintattributes.cpp
QString literalDotRule(const Case &c);
QString noneAttributeRule(const Case &c);
QString missingAttributeRule(const Case &c);
QString moduleAttributeRule(const Case &c);
// hintindexes.cpp
QString indexRule(const Case &c);
QString keyRule(const Case &c);
QString itemAssignmentRule(const Case &c);
// hintvalues.cpp
QString intLiteralRule(const Case &c);
QString floatLiteralRule(const Case &c);
QString tooFewValuesRule(const Case &c);
QString tooManyValuesRule(const Case &c);
QString formatIndexRule(const Case &c);
QString zeroDivisionRule(const Case &c);
// hintsequences.cpp
QString rangeArgumentRule(const Case &c);
QString changedInLoopRule(const Case &c);
QString numberAsSequenceRule(const Case &c);

} // namespace hint
