#pragma once

#include <QRegularExpressionMatch>
#include <QString>

#include <optional>
#include <vector>

#include "hintlines.h"
#include "runfacts.h"
#include "runtimehint.h"

// The run-time rules: what the learner's line and program say about an error, beyond the table's
// text. One file per error family (hintnames.cpp, hintoperators.cpp, hintnone.cpp, hintcalls.cpp,
// hintattributes.cpp, hintindexes.cpp, hintvalues.cpp, hintsequences.cpp, hintimports.cpp); each
// rule reads its premises from the case and writes its sentence, or nothing when a premise is
// missing. The table in runtimehint.cpp lists them in the order they are tried.
namespace hint {

// What a rule reads.
struct Case
{
    QRegularExpressionMatch message; // the table's pattern on the error line: its groups
    QString errorLine;               // the whole error line ("... Did you mean: 'x'?" included)
    QString source;                  // the failing line, trimmed
    const Program &program;
    QString programText;             // may be empty
    int failedLine = 0;              // 1-based
    const RunFacts *facts = nullptr; // the run's, of this line; none for an old report
    // Edits the fix check refused for this error: a rule asked again proposes none of them and
    // says its general sentence instead.
    const std::vector<CodeEdit> *refused = nullptr;
};

using Rule = HintAdvice (*)(const Case &);

// One row of the table: the error line the rule is for, the rule, and whether a rule that says
// nothing lets the rows below try the same line.
struct RuleRow
{
    const char *message; // a pattern on the whole error line
    Rule rule;
    bool orNext = false;
};

// --- premises (hintpremises.cpp) ---

// The type of an expression of the line as the run saw it, or as its tokens decide it (a literal,
// a conversion, input(); a name whose only binding in the program is such a value); empty when
// neither decides.
QString knownType(const QString &expr, const Case &c);

// Where a name of the line last got its value: the run's report names the line; without it, the
// name's only binding in the program. `line` is 0-based, -1 when nothing decides it; `value` is
// what stands right of '=' when that line is a plain assignment of the name, else empty.
struct Binding
{
    int line = -1;
    QString value;
};
Binding bindingOf(const QString &name, const Case &c);

// How the program's other lines use `name` (all but the failing line and those that give it its
// value): the conversion each of those uses is wrapped in ("float" for float(name) every time),
// empty when the name stands nowhere else, none when a use is bare or the conversions differ. A
// conversion put in on the failing line agrees with the program's others then.
std::optional<QString> conversionElsewhere(const QString &name, const Case &c);

// How a text the run saw reads as a number: a whole one, one with a decimal point, or neither
// (words, a decimal comma, no facts).
enum class Typed { None, Whole, Decimal };
Typed typedNumber(const QString &operand, const Case &c);

// A name read as a number (int(input(...)), float(input(...))) that the program's other lines use as
// the text typed: converted there, or compared with a text; never in a calculation. The line that
// reads it then keeps the text: "name = input(...)". Empty when nothing decides it.
CodeProposal unconvertedRead(const QString &name, const Case &c);

// The operands of `sign` on the line that the message's types fit: of the line's occurrences of
// the operator, the one whose operands the facts or tokens show to be of those types, or the only
// one when no operand says otherwise. False when nothing decides it. A type "sequence" fits a
// text, a list or a tuple.
struct Operands
{
    QString left, right;
    int leftAt = -1, rightAt = -1; // where they start in the trimmed line
};
bool decidedOperands(const Case &c, const QString &sign, const QString &leftType, const QString &rightType,
                     Operands *out);

// The failing line with `length` characters at `start` (positions of the trimmed line) replaced by
// `replacement`, as a proposal of the whole line with its indentation; empty when the program's
// line is not the one the report shows.
CodeProposal lineEdit(const Case &c, int start, int length, const QString &replacement);
// The failing line as `line` (trimmed) reads, with its indentation.
CodeProposal lineReads(const Case &c, const QString &line);
// The failing line with every use of `name` (not an attribute, not inside a text) written as
// `instead`; empty when the line has none.
CodeProposal lineRenaming(const QString &name, const QString &instead, const Case &c);
// The same for another line of the program (0-based).
CodeProposal otherLineReads(const Case &c, int at, const QString &line);
// The trimmed text of a proposal's first edit, for the sentence that states it.
QString proposedText(const CodeProposal &p);
// `text` followed by the sentence that states the proposal's edit ("Satır şöyle olmalı: ...",
// "Satır 4 şöyle olmalı: ...", "Programın en başına şu satırı ekleyin: ..."), carrying it.
HintAdvice stated(const QString &text, const CodeProposal &fix, const Case &c);

// Sentences that more than one family says.
HintAdvice noneHint(const QString &what, const Case &c); // why `what` of the line is None
// A function, method or built-in used without being called (in `stretch` of the line);
// `converter` names the conversion that was given it, empty when none.
HintAdvice uncalledHint(const QString &stretch, const Case &c, const QString &converter);
HintAdvice attributeHint(const QString &type, const QString &attribute, const Case &c);

// hintoperators.cpp
HintAdvice operandTypesRule(const Case &c);
HintAdvice concatenationRule(const Case &c);
HintAdvice comparisonRule(const Case &c);
HintAdvice sequenceTimesRule(const Case &c);
HintAdvice unarySignRule(const Case &c);
HintAdvice textModuloRule(const Case &c);
// hintcalls.cpp
HintAdvice convertedCallableRule(const Case &c);
HintAdvice uncalledValueRule(const Case &c);
HintAdvice missingArgumentRule(const Case &c);
HintAdvice argumentCountRule(const Case &c);
HintAdvice notCallableRule(const Case &c);
HintAdvice moduleCalledRule(const Case &c);
HintAdvice numberOfTextRule(const Case &c);
HintAdvice initMisspeltRule(const Case &c);
HintAdvice unexpectedKeywordRule(const Case &c);
HintAdvice invalidKeywordRule(const Case &c);
// hintnone.cpp
HintAdvice noneValueRule(const Case &c);
// hintnames.cpp
HintAdvice undefinedNameRule(const Case &c);
HintAdvice selfLeftOutRule(const Case &c);
HintAdvice globalInFunctionRule(const Case &c);
// hintattributes.cpp
HintAdvice appendRule(const Case &c);
HintAdvice tupleMethodRule(const Case &c);
HintAdvice textMethodOnNumberRule(const Case &c);
HintAdvice literalDotRule(const Case &c);
HintAdvice noneAttributeRule(const Case &c);
HintAdvice missingAttributeRule(const Case &c);
HintAdvice moduleAttributeRule(const Case &c);
// hintindexes.cpp
HintAdvice indexRule(const Case &c);
HintAdvice keyRule(const Case &c);
HintAdvice itemAssignmentRule(const Case &c);
HintAdvice missingItemRule(const Case &c);
// hintvalues.cpp
HintAdvice intLiteralRule(const Case &c);
HintAdvice floatLiteralRule(const Case &c);
HintAdvice tooFewValuesRule(const Case &c);
HintAdvice tooManyValuesRule(const Case &c);
HintAdvice formatIndexRule(const Case &c);
HintAdvice formattedTextRule(const Case &c);
HintAdvice zeroDivisionRule(const Case &c);
HintAdvice notUnpackableRule(const Case &c);
// hintsequences.cpp
HintAdvice rangeArgumentRule(const Case &c);
HintAdvice changedInLoopRule(const Case &c);
HintAdvice numberAsSequenceRule(const Case &c);
HintAdvice numberIndexedRule(const Case &c);
HintAdvice floatIndexRule(const Case &c);
HintAdvice textIndexRule(const Case &c);
HintAdvice iteratorIndexedRule(const Case &c);
HintAdvice emptySequenceRule(const Case &c);
HintAdvice emptyChoiceRule(const Case &c);
HintAdvice sumOfTextsRule(const Case &c);
HintAdvice joinNumbersRule(const Case &c);
// hintimports.cpp
HintAdvice moduleNotImportedRule(const Case &c);
HintAdvice dottedImportRule(const Case &c);
HintAdvice moduleMemberRule(const Case &c);
HintAdvice shadowedModuleRule(const Case &c); // a learner's random.py in place of the standard random
HintAdvice shadowedImportRule(const Case &c);

} // namespace hint
