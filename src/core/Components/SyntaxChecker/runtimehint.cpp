#include "runtimehint.h"

#include "hintrules.h"
#include "syntaxhint.h"

#include <QRegularExpression>

#include <vector>

using namespace hint;

namespace {

// The rules in the order they are tried: the first whose error line fits says its sentence; one
// marked orNext that says nothing lets the rows below try. A rule of a new kind goes into its
// family's file and here, above the rows of its exception that are more general.
const RuleRow kRules[] = {
    {"^TypeError: unsupported operand type\\(s\\) for (.+): '([\\w.]+)' and '([\\w.]+)'$", operandTypesRule},
    {"^TypeError: can only concatenate (str|list|tuple) \\(not \"([\\w.]+)\"\\) to \\1$", concatenationRule},
    {"^TypeError: '(<|>|<=|>=)' not supported between instances of '([\\w.]+)' and '([\\w.]+)'$", comparisonRule},
    {"^TypeError: can't multiply sequence by non-int of type '([\\w.]+)'$", sequenceTimesRule},
    {"^TypeError: (int|float|str)\\(\\) argument must be .*, not '(function|method|builtin_function_or_method)'$",
     convertedCallableRule},
    {"^TypeError: (?:object of type )?'(function|method|builtin_function_or_method)' (?:object )?(?:is not subscriptable"
     "|is not iterable|has no len\\(\\))",
     uncalledValueRule},
    {"^TypeError: 'NoneType' object (?:is not subscriptable|is not iterable|is not callable)$", noneValueRule},
    {"^TypeError: cannot unpack non-iterable NoneType object$", noneValueRule},
    {"^TypeError: object of type 'NoneType' has no len\\(\\)$", noneValueRule},
    {"^TypeError: argument of type 'NoneType' is not iterable$", noneValueRule},
    {"^NameError: name '(\\w+)' is not defined", undefinedNameRule, true},
    {"^TypeError: bad operand type for unary ([-+~]): '([\\w.]+)'$", unarySignRule},
    {"^AttributeError: '(str|int|float)' object has no attribute '(\\w+)'", literalDotRule, true},
    {"^AttributeError: 'NoneType' object has no attribute '(\\w+)'", noneAttributeRule},
    {"^AttributeError: '([\\w.]+)' object has no attribute '(\\w+)'", missingAttributeRule},
    {"^AttributeError: module '(\\w+)' has no attribute '(\\w+)'", moduleAttributeRule},
    {"^IndexError: (list|string|tuple) index out of range$", indexRule},
    {"^KeyError: ('.*'|\".*\"|-?\\d+)$", keyRule},
    {"^TypeError: ([\\w.]+)\\(\\) missing \\d+ required positional arguments?: (.+)$", missingArgumentRule},
    {"^TypeError: ([\\w.]+|<lambda>)\\(\\) takes (?:from \\d+ to )?\\d+ positional arguments? but \\d+ (?:was|were) given$",
     argumentCountRule},
    {"^ValueError: invalid literal for int\\(\\) with base 10: (.*)$", intLiteralRule},
    {"^ValueError: could not convert string to float: (.*)$", floatLiteralRule},
    {"^ValueError: not enough values to unpack \\(expected (\\d+), got (\\d+)\\)$", tooFewValuesRule},
    {"^ValueError: too many values to unpack \\(expected (\\d+)", tooManyValuesRule},
    {"^IndexError: Replacement index (\\d+) out of range", formatIndexRule},
    {"^TypeError: '(\\w+)' object cannot be interpreted as an integer$", rangeArgumentRule},
    {"^RuntimeError: (dictionary|set) changed size during iteration$", changedInLoopRule},
    {"^TypeError: '(?!module')(\\w+)' object is not callable$", notCallableRule},
    {"^TypeError: 'module' object is not callable", moduleCalledRule},
    {"^NameError: name '(\\w+)' is not defined", selfLeftOutRule},
    {"^ZeroDivisionError: ", zeroDivisionRule},
    {"^TypeError: (?:object of type '(int|float|bool)' has no len\\(\\)|'(int|float|bool)' object is not iterable)$",
     numberAsSequenceRule},
    {"^TypeError: '(str|tuple)' object does not support item assignment$", itemAssignmentRule},
};

// The table's patterns, prepared once.
const std::vector<QRegularExpression> &rulePatterns()
{
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> out;
        for (const RuleRow &row : kRules)
            out.push_back(re(QString::fromUtf8(row.message)));
        return out;
    }();
    return patterns;
}

QString lineHint(const QString &errorLine, const QString &sourceLine, const QString &programText, int failedLine)
{
    if (sourceLine.trimmed().isEmpty())
        return QString();
    Program p;
    p.lines = programText.split(QLatin1Char('\n'));
    p.failed = programText.isEmpty() ? -1 : failedLine - 1;
    if (p.failed >= p.lines.size())
        p.failed = -1;
    const std::vector<QRegularExpression> &patterns = rulePatterns();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch m = patterns[i].match(errorLine);
        if (!m.hasMatch())
            continue;
        const QString hint = kRules[i].rule(Case{m, sourceLine.trimmed(), p, programText, failedLine});
        if (!hint.isEmpty() || !kRules[i].orNext)
            return hint;
    }
    return QString();
}

// The suffix a line number takes as it is read aloud: "satır 4'te", "satır 6'da", "satır 20'de".
// The texts are written with "'de"; the number decides.
QString lineSuffixes(const QString &text)
{
    static const QRegularExpression at = re(QStringLiteral("(satır (\\d+))'([dt])([ea])(n|ki)?(?!\\w)"));
    static const char *const ones[] = {"", "de", "de", "te", "te", "te", "da", "de", "de", "da"};
    static const char *const tens[] = {"", "da", "de", "da", "ta", "de", "ta", "te", "de", "da"};
    QString out;
    int from = 0;
    auto it = at.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const qlonglong n = x.captured(2).toLongLong();
        const char *suffix = n % 10 ? ones[n % 10] : n % 100 ? tens[(n / 10) % 10] : (n % 1000000 ? "de" : "da");
        out += text.mid(from, x.capturedStart(0) - from) + x.captured(1) + QLatin1Char('\'')
               + QString::fromLatin1(suffix) + x.captured(5);
        from = x.capturedEnd(0);
    }
    return out + text.mid(from);
}

// Of the names the failing line reads, the one that got its value last on another line, and
// that line: a value's type is often settled where it was given.
QString valueOrigin(const QString &sourceLine, const Program &p)
{
    static const QRegularExpression name = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*(?:\\.[^\\W\\d]\\w*)?)(?!\\w|\\s*\\()"));
    int bestLine = -1;
    QString best, value;
    auto it = name.globalMatch(masked(sourceLine));
    while (it.hasNext()) {
        QString w = it.next().captured(1);
        if (isPythonBuiltin(w) || p.definition(w) >= 0 || p.importsModule(w.section(QLatin1Char('.'), 0, 0)))
            continue;
        Program::Assignment a = p.lastAssignment(w);
        if (a.line < 0 && w.contains(QLatin1Char('.')) && !w.startsWith(QLatin1String("self."))) {
            w = w.section(QLatin1Char('.'), 0, 0);
            a = p.lastAssignment(w);
        }
        if (a.line < 0 || a.line == p.failed || (p.failed >= 0 && a.line > p.failed) || a.line <= bestLine)
            continue;
        bestLine = a.line;
        best = w;
        value = a.value;
    }
    if (bestLine < 0)
        return QString();
    return QStringLiteral("%1 değerini satır %2'de aldı: %3 = %4.").arg(quoted(best), QString::number(bestLine + 1), best, value);
}

QString runtimeErrorHintOf(const QString &errorLine, const QString &sourceLine, const QString &programText, int failedLine)
{
    const QString hint = lineHint(errorLine, sourceLine, programText, failedLine);
    static const QRegularExpression typed = re(QStringLiteral("^(TypeError|AttributeError|IndexError|ValueError):"));
    if (programText.isEmpty() || hint.contains(QStringLiteral("satır ")) || hint.contains(QStringLiteral("Satır "))
        || !typed.match(errorLine).hasMatch())
        return hint;
    Program p;
    p.lines = programText.split(QLatin1Char('\n'));
    p.failed = failedLine - 1 < p.lines.size() ? failedLine - 1 : -1;
    const QString origin = valueOrigin(sourceLine.trimmed(), p);
    if (origin.isEmpty())
        return hint;
    return hint.isEmpty() ? origin : hint + QLatin1Char(' ') + origin;
}

} // namespace

QString runtimeErrorHint(const QString &errorLine, const QString &sourceLine, const QString &programText, int failedLine)
{
    return lineSuffixes(runtimeErrorHintOf(errorLine, sourceLine, programText, failedLine));
}

