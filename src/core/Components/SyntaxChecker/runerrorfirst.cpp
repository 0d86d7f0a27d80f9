/*
 * Puts the error of a program run at the head of the diagnostics and drops the checker's findings
 * that tell of the same slip. The interpreter's error line is first reduced to the names and signs
 * it is about; each finding is then compared by line, by the text it covers and, when the run
 * facts give columns, by overlap with the place where the run stopped. Syntax errors take a
 * shorter path that looks at the kind of finding instead. Nothing is kept between calls.
 */
#include "runerrorfirst.h"

#include <QRegularExpression>
#include <QVector>

#include "runfacts.h"

namespace {

// Code points to UTF-16 units on `line` (the checker counts in UTF-16 units).
int utf16Column(const QString &line, int codePoints)
{
    // Characters outside the basic plane take two units: with one emoji among the six code points
    // before a name, the name starts at unit 7. A column past the line's end counts one unit for
    // each code point beyond it.
    const QVector<uint> ucs = line.toUcs4();
    int units = 0;
    for (int i = 0; i < codePoints && i < ucs.size(); ++i)
        units += QChar::requiresSurrogates(ucs.at(i)) ? 2 : 1;
    return units + std::max(0, codePoints - int(ucs.size()));
}

// The name must stand whole, so "sayi" is not found in "sayilar". The first pattern refuses a name
// behind a dot and the second accepts exactly that, so both "ad" and "ogr.ad" hold "ad".
bool holdsName(const QString &span, const QString &name)
{
    const QRegularExpression word(QStringLiteral("(?<![\\w.])") + QRegularExpression::escape(name)
                                      + QStringLiteral("(?!\\w)"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    // An attribute is named after its dot.
    const QRegularExpression attribute(QStringLiteral("\\.") + QRegularExpression::escape(name) + QStringLiteral("(?!\\w)"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return word.match(span).hasMatch() || attribute.match(span).hasMatch();
}

} // namespace

// Collects what the error is about from its wording. An error that fits no pattern leaves both
// lists empty, and sameValues() then relies on position alone.
RunErrorSubjects runErrorSubjects(const QString &errorLine)
{
    RunErrorSubjects s;
    const auto m = [&errorLine](const char *pattern) {
        return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption).match(errorLine);
    };
    QRegularExpressionMatch x;
    if ((x = m("^(?:NameError: name|UnboundLocalError: (?:cannot access )?local variable) '(\\w+)'")).hasMatch())
        s.names << x.captured(1);
    if ((x = m("^AttributeError: .* has no attribute '(\\w+)'")).hasMatch())
        s.names << x.captured(1);
    if ((x = m("^TypeError: unsupported operand type\\(s\\) for ([^:]+):")).hasMatch()) {
        QString sign = x.captured(1).trimmed();
        // Python names the power operator "** or pow()" in this message; only "**" can be found in
        // the source.
        sign.remove(QStringLiteral(" or pow()"));
        s.signs << sign;
    }
    if (m("^TypeError: can only concatenate ").hasMatch())
        s.signs << QStringLiteral("+");
    if ((x = m("^TypeError: '(<|>|<=|>=)' not supported between")).hasMatch())
        s.signs << x.captured(1);
    if (m("^TypeError: can't multiply sequence").hasMatch())
        s.signs << QStringLiteral("*");
    if ((x = m("^TypeError: bad operand type for unary ([-+~])")).hasMatch())
        s.signs << x.captured(1);
    if (m("^(?:IndexError|KeyError)\\b").hasMatch() || m("is not subscriptable").hasMatch()
        || m("indices must be integers").hasMatch())
        s.signs << QStringLiteral("[");
    if (m("^TypeError: '.*' object is not callable").hasMatch())
        s.signs << QStringLiteral("(");
    // The message need not tell which operator was used, so both signs are given; "/" also finds
    // "//".
    if (m("^ZeroDivisionError").hasMatch())
        s.signs << QStringLiteral("/") << QStringLiteral("%");
    return s;
}

bool isSyntaxReportLine(const QString &errorLine)
{
    static const QRegularExpression syntax(QStringLiteral("^(?:SyntaxError|IndentationError|TabError)\\b"));
    return syntax.match(errorLine).hasMatch();
}

bool sameValues(const Diagnostic &runRow, const Diagnostic &finding, const QString &errorLine,
                const QString &sourceLine, const RunFacts *facts)
{
    if (isSyntaxReportLine(errorLine)) {
        // The pass's own row of the interpreter's compile report is this slip again; the checker's
        // parse findings are the same slip in other words, wherever they stand.
        const bool parseFinding = !finding.rule && finding.severity == QLatin1String("error");
        const bool compileRow = finding.rule && isSyntaxReportLine(*finding.rule);
        return parseFinding || (compileRow && finding.start.line == runRow.start.line);
    }
    // Outside syntax errors a finding on another line is always kept, and so is every finding when
    // the run row has no valid line.
    if (finding.start.line != runRow.start.line || runRow.start.line < 0)
        return false;
    // The finding's span on the line (a finding that runs on past the line: to its end).
    const int from = std::max(0, finding.start.character);
    const int to = finding.end.line == finding.start.line ? std::max(from, finding.end.character) : int(sourceLine.size());
    // At least one character is taken, so a finding with an empty range still covers the character
    // it points at.
    const QString span = sourceLine.mid(from, std::max(1, to - from));
    const RunErrorSubjects subjects = runErrorSubjects(errorLine);
    bool subject = false;
    for (const QString &name : subjects.names)
        subject = subject || holdsName(span, name);
    for (const QString &sign : subjects.signs)
        subject = subject || span.contains(sign);
    const bool placed = facts && facts->column && facts->endColumn && facts->line == runRow.start.line + 1;
    if (placed) {
        const int stopFrom = utf16Column(sourceLine, *facts->column);
        const int stopTo = utf16Column(sourceLine, *facts->endColumn);
        // Both ranges exclude their end: a finding on 4 to 9 meets a stop on 8 to 12 but not one
        // on 9 to 12.
        const bool overlaps = from < stopTo && stopFrom < std::max(to, from + 1);
        return overlaps && (subjects.isEmpty() || subject);
    }
    // Without a position a shared line is not enough; the finding must also cover a name or sign
    // from the error.
    return !subjects.isEmpty() && subject;
}

// The run's row comes first even when the checker found nothing, and the findings that stay keep
// their order.
DiagnosticVector runErrorFirst(const Diagnostic &runRow, const DiagnosticVector &checker, const QString &errorLine,
                               const QString &sourceLine, const RunFacts *facts)
{
    DiagnosticVector rows{runRow};
    for (const Diagnostic &d : checker) {
        if (!sameValues(runRow, d, errorLine, sourceLine, facts))
            rows.push_back(d);
    }
    return rows;
}
