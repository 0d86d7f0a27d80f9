/*
 * Reads a diagnostic into a Finding and holds the helpers that the rewrites use to question it.
 * readFinding() matches the message with the catalogue and cuts the covered code out of the
 * learner's line; the helpers then look at that line for calls, arguments and operands, or at
 * overlapping findings for more types. Corrections leave as JSON edits of whole lines, made by
 * edit().
 */
#include "checkerplain_finding.h"

#include <QRegularExpression>

#include <algorithm>

#include "plaintype.h"

namespace checkerplain {

Finding readFinding(const Diagnostic &d, const DiagnosticVector *all, const Program *program)
{
    Finding f;
    // Only pointers are kept, so the diagnostic, its list and the program must outlive the
    // Finding.
    f.d = &d;
    f.all = all;
    f.program = program;
    f.lines = d.message.split(QLatin1Char('\n'));
    f.main = matchCatalogue(f.lines.value(0), false);
    // details[i] belongs to lines[i + 1]; a line without a template keeps its place as an empty
    // entry, which detail() skips.
    for (int i = 1; i < f.lines.size(); ++i)
        f.details.push_back(matchCatalogue(f.lines[i], true));
    f.source = program->lines.value(d.start.line);
    // expr stays empty for a range that is empty or runs over several lines.
    if (d.end.line == d.start.line && d.end.character > d.start.character)
        f.expr = f.source.mid(d.start.character, d.end.character - d.start.character).trimmed();
    return f;
}

std::vector<Finding> Finding::siblings() const
{
    std::vector<Finding> out;
    if (!all)
        return out;
    for (const Diagnostic &o : *all) {
        if (&o == d || o.start.line != d->start.line)
            continue;
        // Ranges are half-open, so 4-9 and 9-12 do not overlap. An empty range at 4 counts as 4-5,
        // or it could never overlap anything.
        const bool overlaps = o.start.character < std::max(d->end.character, d->start.character + 1)
            && d->start.character < std::max(o.end.character, o.start.character + 1);
        // The sibling gets no list of its own, so its siblings() is empty.
        if (overlaps)
            out.push_back(readFinding(o, nullptr, program));
    }
    return out;
}

QString unquoted(const QString &s)
{
    const QString t = s.trimmed();
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    if (t.size() >= 2 && t.front() == QLatin1Char('"') && t.back() == QLatin1Char('"'))
        return t.mid(1, t.size() - 2);
    return t;
}

QString callAt(const QString &line, int column)
{
    static const QRegularExpression call = re(QStringLiteral("([^\\W\\d][\\w.]*)\\s*\\("));
    QString best;
    auto it = call.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Matches come from left to right, so the last one starting at or before the column wins:
        // in print(len(x)) column 2 gives print and column 8 gives len.
        if (m.capturedStart() <= column)
            best = m.captured(1);
    }
    return best;
}

int argumentsOfCall(const QString &line, const QString &function)
{
    if (function.isEmpty())
        return 0;
    const int at = int(line.indexOf(function + QLatin1Char('(')));
    if (at < 0)
        return 0;
    const int open = at + int(function.size());
    const int close = closing(line, open);
    // A call not closed on this line is read to the line's end.
    const QString inside = line.mid(open + 1, (close < 0 ? line.size() : close) - open - 1);
    if (inside.trimmed().isEmpty())
        return 0;
    return int(splitTop(maskedCode(inside), QLatin1Char(',')).size());
}

QStringList keywordArguments(const QString &line, const QString &function)
{
    QStringList out;
    const int at = int(line.indexOf(function + QLatin1Char('(')));
    if (at < 0)
        return out;
    const int open = at + int(function.size());
    const int close = closing(line, open);
    const QString inside = maskedCode(line.mid(open + 1, (close < 0 ? line.size() : close) - open - 1));
    // The lookahead keeps a comparison out: x=1 is a keyword argument, x==1 is not.
    static const QRegularExpression keyword = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    for (const QString &a : splitTop(inside, QLatin1Char(','))) {
        const auto m = keyword.match(a);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

QString pythonClass(const QString &type)
{
    return plaintype::pythonClass(type);
}

QStringList argumentTypes(const Finding &f)
{
    QStringList types;
    // The detail line names all types at once and is preferred; otherwise they are gathered from
    // overlapping findings, in the order of the diagnostics.
    if (const CatalogueMatch *t = f.detail("argumentTypes")) {
        return plaintype::splitList(t->value("types"));
    }
    for (const Finding &s : f.siblings())
        if (s.key().startsWith(QLatin1String("argAssignment")))
            types << s.value("argType");
    return types;
}

nlohmann::ordered_json edit(int line, const QString &text, bool insert)
{
    // toStdString() gives UTF-8, which the JSON library expects of its strings.
    nlohmann::ordered_json e = {{"line", line}, {"text", text.toStdString()}};
    if (insert)
        e["insert"] = true;
    return e;
}

int importLine(const Program &p)
{
    // Stays 0 without a future import; otherwise it ends just past the last one. code and lines
    // must run in step, as one index serves both.
    int at = 0;
    for (int i = 0; i < p.lines.size(); ++i)
        if (p.code[i].trimmed().startsWith(QLatin1String("from __future__")))
            at = i + 1;
    return at;
}

QString quoteName(const QString &s)
{
    return QStringLiteral("«%1»").arg(s);
}

std::optional<QString> lineWithExpr(const Finding &f, const QString &text)
{
    // Searching from the finding's column passes over the same text earlier on the line.
    const int at = int(f.source.indexOf(f.expr, f.column()));
    if (at < 0)
        return std::nullopt;
    QString fixed = f.source;
    fixed.replace(at, f.expr.size(), text);
    return fixed;
}

std::optional<Words> rewritingExpr(const Finding &f, const QString &expr, const QString &text)
{
    const std::optional<QString> fixed = lineWithExpr(f, expr);
    if (!fixed)
        return std::nullopt;
    Words w;
    w.text = text;
    w.proposal = edit(f.line(), *fixed);
    return w;
}

bool operandsOf(const Finding &f, const QString &op, QString *left, QString *right)
{
    // The position found in the masked code is used on expr itself, so masking must keep the
    // length. For "ad + yas" it is 2, and the right side starts at 2 + 1 + 2 = 5, past the
    // operator and both blanks.
    const int at = int(maskedCode(f.expr).indexOf(QLatin1Char(' ') + op + QLatin1Char(' ')));
    if (at < 0)
        return false;
    *left = f.expr.left(at).trimmed();
    *right = f.expr.mid(at + op.size() + 2).trimmed();
    return true;
}

} // namespace checkerplain
