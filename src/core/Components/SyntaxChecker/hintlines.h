#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

#include "codemask.h"

// Reading the learner's failing line and program for the run-time rules (hintrules.h): the code
// of a line without its texts and comments, the operands around an operator, what a literal or a
// name is, and where a name last got its value. Text in, text out; no rule's sentence is here.
namespace hint {

QRegularExpression re(const QString &pattern); // with Unicode classes, as every rule reads

// The line with the inside of every string and any comment replaced by '~', same length, so
// that the signs and names found in it are code.
inline QString masked(const QString &line)
{
    return codemask::maskedLine(line, codemask::Comment::Masked);
}

int indentOf(const QString &line); // a tab counts to the next multiple of eight
bool wordChar(QChar c);
QString quoted(const QString &s); // «s»

// The Turkish name of a Python type as the message gives it.
QString typeWord(const QString &type);
bool isCallableType(const QString &type);
bool isNumberType(const QString &type);

// The stretch of code that ends just before `end` (an operand left of an operator) in the
// masked line: a name with its dots, calls and subscripts, a literal, or a bracketed group; its
// start. And the stretch that starts at `from` (an operand right of an operator); its end.
int operandStart(const QString &m, int end);
int operandEnd(const QString &m, int from);
// The bracket that closes the one at `at` in the masked line; -1 when the line has none.
using codemask::closingBracket;
// The parts of `text` between its top-level commas, trimmed (a call's arguments, a display's
// items), and where each starts in `text`.
QStringList topLevelParts(const QString &text, QList<int> *starts = nullptr);

// A call of `function` (a name or a dotted name) on a line: where its name, its parentheses and
// its arguments stand in the line.
struct CallSite
{
    int start = -1, open = -1, close = -1;
    QString args;       // what stands between the parentheses
    QStringList values; // the arguments, trimmed
    QList<int> at;      // where each argument starts in the line
    bool found() const { return start >= 0; }
};
QList<CallSite> callsOf(const QString &function, const QString &line);
// The line's only call of `function`; none when it has none or several.
CallSite onlyCall(const QString &function, const QString &line);
// The items of a list, tuple or set written out ("[1, 2]", "(a, b, c)"); empty when `text` is none.
QStringList displayItems(const QString &text);

bool isTextLiteral(const QString &s);
bool isNumberLiteral(const QString &s);
bool isName(const QString &s);
// The function a call stretch calls ("f(x)" -> "f", "a.b(x)" -> "a.b"), empty when it is none.
QString callee(const QString &s);
// Methods that change their object in place and give None.
bool inPlaceMethod(const QString &name);
// A stretch without the brackets that wrap all of it: "((input(...)))" -> "input(...)".
QString unwrapped(const QString &s);
// A tuple written out ("(1, 2)", "1, 2", "(5,)", "()") as the list of the same items; empty when
// `value` is no such display.
QString tupleAsList(const QString &value);
QString unquoted(const QString &s); // 'x' or "x" -> x

// The methods of the built-in types, and of a few modules (key "module math").
const QHash<QString, QStringList> &typeMethods();
bool typeMethodName(const QString &name); // a method of some built-in type

// The program's lines, and where each name last got its value above a line.
struct Program
{
    QStringList lines; // as written
    int failed = 0;    // 0-based index of the failing line, -1 unknown

    struct Assignment
    {
        int line = -1; // 0-based
        QString value; // what stands right of '='
    };

    // The last `name = ...` above the failing line; else the first anywhere (a function's variable
    // may get its value below, in a loop).
    Assignment lastAssignment(const QString &name) const;
    // The line of `def name(...)` and its parameters, -1 when the program defines none.
    int definition(const QString &name, QString *params = nullptr) const;
    // Whether the function defined at `at` gives a value with return somewhere in its body.
    bool returnsValue(int at) const;
    bool anyLine(const QRegularExpression &c) const;
    bool definesClass(const QString &name) const;
    bool importsModule(const QString &name) const;
    // The lines that open the blocks around line `at` (0-based), innermost first; blank and
    // comment lines are passed over. With `withItself`, `at` comes first (it may open a block).
    QList<int> blockHeads(int at, bool withItself = false) const;
    // The line of the def whose body holds line `at` (0-based), -1 at the module's level.
    int enclosingDef(int at) const;
};

// Whether the program gives `name` a value somewhere: an assignment (also one of several
// targets), a for or with target, a def or class, a parameter, an import.
bool givenValue(const QString &name, const Program &p);
// The lines (0-based) of every statement that gives `name` a value or changes it (an augmented
// assignment, :=, a loop's target, a parameter), read from the code only.
QList<int> bindingLines(const QString &name, const Program &p);
// The line of the for loop that gives `name` its values, -1 when none does.
int loopTarget(const QString &name, const Program &p);
bool isBuiltinFunction(const QString &name); // print, len, ... (not a type's or exception's name)

// Of `candidates`, the one nearest by `distance` (below `limit`) when no other is as near; else
// empty. A candidate whose distance is `limit` or more is none.
QString nearestWord(const QStringList &candidates, const std::function<int(const QString &candidate)> &distance,
                    int limit = 3);

} // namespace hint
