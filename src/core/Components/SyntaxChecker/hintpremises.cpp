#include "hintrules.h"

#include <algorithm>

// What decides a rule's concrete advice: the run's facts of the failing line, or the tokens of the
// line and of the program; and the proposals built on the learner's own lines.
namespace hint {

namespace {

// The type a literal or a call of a built-in conversion has, from its tokens alone.
QString tokenType(const QString &expr)
{
    const QString w = unwrapped(expr);
    if (w.isEmpty())
        return QString();
    if (isTextLiteral(w))
        return QStringLiteral("str");
    static const QRegularExpression integer = re(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression decimal = re(QStringLiteral("^-?(\\d+\\.\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (integer.match(w).hasMatch())
        return QStringLiteral("int");
    if (decimal.match(w).hasMatch())
        return QStringLiteral("float");
    if (w == QLatin1String("True") || w == QLatin1String("False"))
        return QStringLiteral("bool");
    if (w == QLatin1String("None"))
        return QStringLiteral("NoneType");
    const QString m = masked(w);
    // A display: the bracket that opens it closes at its end.
    if ((w.front() == QLatin1Char('[') || w.front() == QLatin1Char('{')) && operandEnd(m, 0) == w.size()) {
        if (w.front() == QLatin1Char('['))
            return QStringLiteral("list");
        return m.contains(QLatin1Char(':')) || w == QLatin1String("{}") ? QStringLiteral("dict") : QStringLiteral("set");
    }
    const QString called = callee(w);
    if (called.isEmpty() || operandEnd(m, 0) != w.size())
        return QString();
    static const QHash<QString, QString> results{
        {QStringLiteral("input"), QStringLiteral("str")},   {QStringLiteral("str"), QStringLiteral("str")},
        {QStringLiteral("int"), QStringLiteral("int")},     {QStringLiteral("len"), QStringLiteral("int")},
        {QStringLiteral("float"), QStringLiteral("float")}, {QStringLiteral("list"), QStringLiteral("list")},
        {QStringLiteral("sorted"), QStringLiteral("list")}, {QStringLiteral("dict"), QStringLiteral("dict")},
        {QStringLiteral("set"), QStringLiteral("set")},     {QStringLiteral("tuple"), QStringLiteral("tuple")},
        {QStringLiteral("print"), QStringLiteral("NoneType")}};
    return results.value(called);
}

} // namespace

QString knownType(const QString &expr, const Case &c)
{
    if (c.facts) {
        const QString fact = c.facts->typeOf(expr.trimmed());
        if (!fact.isEmpty())
            return fact;
    }
    const QString token = tokenType(expr);
    if (!token.isEmpty())
        return token;
    const QString w = unwrapped(expr);
    if (!isName(w))
        return QString();
    const Binding b = bindingOf(w, c);
    return b.value.isEmpty() ? QString() : tokenType(b.value);
}

Binding bindingOf(const QString &name, const Case &c)
{
    const Program &p = c.program;
    const QRegularExpression plain = re(QStringLiteral("^\\s*%1\\s*=(?!=)\\s*(.+?)\\s*$").arg(QRegularExpression::escape(name)));
    const auto at = [&](int line) {
        Binding b;
        b.line = line;
        const QRegularExpressionMatch m = plain.match(p.lines.value(line));
        if (m.hasMatch() && !masked(m.captured(1)).contains(QLatin1Char('#')))
            b.value = m.captured(1);
        return b;
    };
    const QList<int> lines = bindingLines(name, p);
    if (c.facts) {
        const int line = c.facts->lastAssignedLine(name);
        if (line > 0 && line <= p.lines.size())
            return at(line - 1);
        // No line above gave it its value: the line itself did, on a loop's earlier turn.
        if (p.failed >= 0 && lines.contains(p.failed) && lines.size() == 1)
            return at(p.failed);
        if (c.facts->value(name))
            return Binding();
    }
    if (lines.isEmpty())
        return Binding();
    // An object's attribute (self.x) is the object's in every method: its only binding.
    if (name.contains(QLatin1Char('.')) || p.failed < 0)
        return lines.size() == 1 && (p.failed < 0 || lines.front() <= p.failed) ? at(lines.front()) : Binding();
    // The last binding above the line in the line's scope (else the module's, for a function
    // reading a global), as the run's report would name it...
    const int scope = p.enclosingDef(p.failed);
    int last = -1;
    for (const int scoped : {scope, -1}) {
        for (int l : lines)
            if (l < p.failed && p.enclosingDef(l) == scoped)
                last = std::max(last, l);
        if (last >= 0 || scope < 0)
            break;
    }
    // ... or the line itself when it is the only one (a loop's earlier turn gave the value).
    if (last < 0)
        return lines.size() == 1 && lines.front() == p.failed ? at(p.failed) : Binding();
    // ... decided only when it surely ran before the line: its block holds the line, and no later
    // binding in a loop around the line can come back to it first.
    const int depth = indentOf(p.lines[last]);
    if (p.enclosingDef(last) == scope) {
        if (depth > indentOf(p.lines[p.failed]))
            return Binding();
        for (int i = last + 1; i < p.failed; ++i) {
            const QString t = p.lines[i].trimmed();
            if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')) && indentOf(p.lines[i]) < depth)
                return Binding();
        }
    }
    static const QRegularExpression loopHeader = re(QStringLiteral("^\\s*(?:for|while)\\b"));
    // The loops around the line, and the line itself when it heads one.
    for (const int h : p.blockHeads(p.failed, true)) {
        const int inner = indentOf(p.lines[h]);
        if (!loopHeader.match(p.lines[h]).hasMatch())
            continue;
        for (int l : lines) {
            if (l <= p.failed)
                continue;
            bool inside = true;
            for (int i = h + 1; i <= l && inside; ++i) {
                const QString u = p.lines[i].trimmed();
                inside = u.isEmpty() || u.startsWith(QLatin1Char('#')) || indentOf(p.lines[i]) > inner;
            }
            if (inside)
                return Binding();
        }
    }
    return at(last);
}

namespace {

// How tightly a binary operator binds; 0 for what is none.
int precedence(const QString &op)
{
    if (op == QLatin1String("**"))
        return 4;
    if (op == QLatin1String("*") || op == QLatin1String("/") || op == QLatin1String("//") || op == QLatin1String("%")
        || op == QLatin1String("@"))
        return 3;
    if (op == QLatin1String("+") || op == QLatin1String("-"))
        return 2;
    if (op == QLatin1String("<") || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")
        || op == QLatin1String("==") || op == QLatin1String("!="))
        return 1;
    return 0;
}

// The operator of the masked line that starts at `at` (the longest one), or that ends at `end`
// (its start in *start); empty when there is none.
QString operatorAt(const QString &m, int at)
{
    for (const char *op : {"**", "//", "<=", ">=", "==", "!=", "*", "/", "%", "@", "+", "-", "<", ">"}) {
        const QString o = QString::fromLatin1(op);
        if (m.mid(at, o.size()) == o && m.mid(at + o.size(), 1) != QLatin1String("="))
            return o;
    }
    return QString();
}

QString operatorBefore(const QString &m, int end, int *start)
{
    for (const char *op : {"**", "//", "<=", ">=", "==", "!=", "*", "/", "%", "@", "+", "-", "<", ">"}) {
        const QString o = QString::fromLatin1(op);
        const int from = end - int(o.size());
        if (from >= 0 && m.mid(from, o.size()) == o && (from == 0 || QStringLiteral("*/<>=!").indexOf(m[from - 1]) < 0)) {
            *start = from;
            return o;
        }
    }
    return QString();
}

} // namespace

bool decidedOperands(const Case &c, const QString &sign, const QString &leftType, const QString &rightType,
                     Operands *out)
{
    const QString &source = c.source;
    const QString m = masked(source);
    // 1: the operand is of the type the message names; 0: nothing says; -1: it is not.
    const auto fit = [&](const QString &operand, const QString &type) {
        const QString known = knownType(operand, c);
        if (known.isEmpty() || type.isEmpty())
            return 0;
        if (known == type)
            return 1;
        // A message's "sequence" is a text, a list or a tuple.
        if (type == QLatin1String("sequence"))
            return known == QLatin1String("str") || known == QLatin1String("list") || known == QLatin1String("tuple") ? 1 : -1;
        return -1;
    };
    int signs = 0;
    int decided = 0;
    Operands only, chosen;
    for (int from = 0;;) {
        const int at = int(m.indexOf(sign, from));
        if (at < 0)
            break;
        from = at + int(sign.size());
        // Not a part of a longer sign ("+=", "**" for "*", "<=" for "<", "//" for "/"), nor the
        // sign of an exponent (1e+5).
        const QChar before = at > 0 ? m[at - 1] : QChar();
        const QChar after = at + sign.size() < m.size() ? m[at + sign.size()] : QChar();
        static const QString longer = QStringLiteral("+-*/%<>=!&|");
        if ((!before.isNull() && longer.contains(before)) || (!after.isNull() && longer.contains(after)))
            continue;
        if ((sign == QLatin1String("+") || sign == QLatin1String("-")) && at >= 2
            && (before == QLatin1Char('e') || before == QLatin1Char('E')) && m[at - 2].isDigit())
            continue;
        // Each operand takes in what binds more tightly than the sign ("a + b * 2": b * 2).
        const int level = precedence(sign);
        int ls = operandStart(m, at);
        for (;;) {
            int p = ls;
            while (p > 0 && m[p - 1] == QLatin1Char(' '))
                --p;
            int opStart = -1;
            const QString op = operatorBefore(m, p, &opStart);
            // Left to right: "a * b / 2" divides a * b. The same sign again is a chain (below).
            if (precedence(op) < level || (precedence(op) == level && (op == sign || level == 4 || level == 1)))
                break;
            const int previous = operandStart(m, opStart);
            if (previous >= opStart)
                break;
            ls = previous;
        }
        int le = at;
        while (le > ls && m[le - 1] == QLatin1Char(' '))
            --le;
        int re_ = operandEnd(m, at + int(sign.size()));
        for (;;) {
            int q = re_;
            while (q < m.size() && m[q] == QLatin1Char(' '))
                ++q;
            const QString op = operatorAt(m, q);
            if (precedence(op) <= level && !(op == QLatin1String("**") && level == 4))
                break;
            const int next = operandEnd(m, q + int(op.size()));
            if (next <= q + int(op.size()))
                break;
            re_ = next;
        }
        const QString l = source.mid(ls, le - ls).trimmed();
        const QString r = source.mid(at + sign.size(), re_ - at - sign.size()).trimmed();
        if (l.isEmpty() || r.isEmpty())
            continue; // a sign of a number
        ++signs;
        // In a chain ("x + y + 1") the left operand is all that stands before: only a type known of
        // the nearest part (a literal, a fact) speaks for it.
        int before_ = ls;
        while (before_ > 0 && m[before_ - 1] == QLatin1Char(' '))
            --before_;
        const bool chained = before_ >= int(sign.size()) && m.mid(before_ - sign.size(), sign.size()) == sign;
        int rs = at + int(sign.size());
        while (rs < source.size() && source[rs] == QLatin1Char(' '))
            ++rs;
        only = Operands{l, r, ls, rs};
        const int fl = fit(l, leftType);
        const int fr = fit(r, rightType);
        if (fl >= 0 && fr >= 0 && (fl > 0 || fr > 0) && (!chained || fl > 0)) {
            ++decided;
            chosen = only;
        }
    }
    if (decided == 1) {
        *out = chosen;
        return true;
    }
    if (decided == 0 && signs == 1 && fit(only.left, leftType) >= 0 && fit(only.right, rightType) >= 0) {
        // One sign alone on the line: it is the one, whatever its operands are.
        *out = only;
        return true;
    }
    return false;
}

Typed typedNumber(const QString &operand, const Case &c)
{
    const std::optional<QString> repr = c.facts ? c.facts->reprOf(operand.trimmed()) : std::nullopt;
    if (!repr || repr->size() < 2 || (repr->front() != QLatin1Char('\'') && repr->front() != QLatin1Char('"')))
        return Typed::None;
    static const QRegularExpression whole = re(QStringLiteral("^[-+]?\\d+$"));
    static const QRegularExpression decimal = re(QStringLiteral("^[-+]?(\\d+\\.\\d*|\\.\\d+)$"));
    const QString typed = unquoted(*repr).trimmed();
    return whole.match(typed).hasMatch() ? Typed::Whole : decimal.match(typed).hasMatch() ? Typed::Decimal : Typed::None;
}

CodeProposal unconvertedRead(const QString &name, const Case &c)
{
    const Program &p = c.program;
    if (!isName(name) || p.failed < 0)
        return CodeProposal();
    const Binding b = bindingOf(name, c);
    static const QRegularExpression converted = re(QStringLiteral("^(?:int|float)\\s*\\((.+)\\)$"));
    const QRegularExpressionMatch m = converted.match(b.value.trimmed());
    if (b.line < 0 || b.line == p.failed || !m.hasMatch())
        return CodeProposal();
    const QString read = m.captured(1).trimmed();
    if (callee(read) != QLatin1String("input") || operandEnd(masked(read), 0) != read.size()
        || bindingLines(name, p).size() != 1)
        return CodeProposal();
    const QString n = QRegularExpression::escape(name);
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(n));
    const QRegularExpression asText = re(QStringLiteral("(?<![\\w.])(?:int|float)\\s*\\(\\s*%1\\s*\\)|(?<![\\w.])%1\\s*[=!]=\\s*[\"']|[\"']\\s*[=!]=\\s*%1(?!\\w)").arg(n));
    const QRegularExpression asNumber = re(QStringLiteral("(?<![\\w.])%1\\s*(?:[-+*/%<>]|[=!]=\\s*[\\d(-])|(?:[-+*/%<>]=?|[\\d)]\\s*[=!]=)\\s*%1(?!\\w)|range\\s*\\(\\s*%1(?!\\w)").arg(n));
    bool text = false;
    for (int i = 0; i < p.lines.size(); ++i) {
        if (i == b.line)
            continue;
        const QString m = masked(p.lines[i]); // a text keeps its quotes: a comparison with one is == "~~"
        if (!word.match(m).hasMatch())
            continue;
        if (asNumber.match(m).hasMatch())
            return CodeProposal();
        text = text || (i != p.failed && asText.match(m).hasMatch());
    }
    if (!text)
        return CodeProposal();
    return otherLineReads(c, b.line, QStringLiteral("%1 = %2").arg(name, read));
}

std::optional<QString> conversionElsewhere(const QString &name, const Case &c)
{
    const Program &p = c.program;
    if (!isName(name) || p.failed < 0)
        return std::nullopt;
    const QList<int> given = bindingLines(name, p);
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    static const QRegularExpression opened = re(QStringLiteral("(?<![\\w.])(int|float)\\s*\\(\\s*$"));
    static const QRegularExpression closed = re(QStringLiteral("^\\s*\\)"));
    QString conversion;
    for (int i = 0; i < p.lines.size(); ++i) {
        if (i == p.failed || given.contains(i))
            continue;
        const QString m = masked(p.lines[i]);
        for (auto it = word.globalMatch(m); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            const QRegularExpressionMatch o = opened.match(m.left(w.capturedStart(0)));
            if (!o.hasMatch() || !closed.match(m.mid(w.capturedEnd(0))).hasMatch()
                || (!conversion.isEmpty() && conversion != o.captured(1)))
                return std::nullopt;
            conversion = o.captured(1);
        }
    }
    return conversion;
}

namespace {

QString indentation(const QString &line)
{
    int n = 0;
    while (n < line.size() && (line[n] == QLatin1Char(' ') || line[n] == QLatin1Char('\t')))
        ++n;
    return line.left(n);
}

// The proposal, or none when the fix check refused it for this error.
CodeProposal unlessRefused(const Case &c, CodeProposal p)
{
    if (c.refused)
        for (const CodeEdit &e : p.edits)
            if (std::find(c.refused->begin(), c.refused->end(), e) != c.refused->end())
                return CodeProposal();
    return p;
}

} // namespace

CodeProposal lineReads(const Case &c, const QString &line)
{
    const Program &p = c.program;
    if (p.failed < 0 || p.failed >= p.lines.size() || p.lines[p.failed].trimmed() != c.source || line.trimmed().isEmpty()
        || line.trimmed() == c.source)
        return CodeProposal();
    return unlessRefused(c, CodeProposal::replacing(p.failed, indentation(p.lines[p.failed]) + line.trimmed()));
}

CodeProposal lineRenaming(const QString &name, const QString &instead, const Case &c)
{
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    QString line = c.source;
    QList<int> at;
    for (auto it = word.globalMatch(masked(c.source)); it.hasNext();)
        at.prepend(it.next().capturedStart(0));
    for (const int a : at)
        line.replace(a, name.size(), instead);
    return at.isEmpty() ? CodeProposal() : lineReads(c, line);
}

CodeProposal lineEdit(const Case &c, int start, int length, const QString &replacement)
{
    if (start < 0 || length < 0 || start + length > c.source.size())
        return CodeProposal();
    QString line = c.source;
    line.replace(start, length, replacement);
    return lineReads(c, line);
}

CodeProposal otherLineReads(const Case &c, int at, const QString &line)
{
    const Program &p = c.program;
    if (at < 0 || at >= p.lines.size() || line.trimmed().isEmpty() || line.trimmed() == p.lines[at].trimmed())
        return CodeProposal();
    return unlessRefused(c, CodeProposal::replacing(at, indentation(p.lines[at]) + line.trimmed()));
}

QString proposedText(const CodeProposal &p)
{
    return p.isEmpty() ? QString() : p.edits.front().text.trimmed();
}

HintAdvice stated(const QString &text, const CodeProposal &fix, const Case &c)
{
    if (fix.isEmpty())
        return HintAdvice(text);
    const CodeEdit &e = fix.edits.front();
    QString how;
    if (e.insert && e.line == 0)
        how = QStringLiteral("Programın en başına şu satırı ekleyin: %1").arg(e.text.trimmed());
    else if (e.insert)
        how = QStringLiteral("Satır %1'den sonra şu satırı ekleyin: %2").arg(e.line).arg(e.text.trimmed());
    else if (e.line == c.program.failed)
        how = QStringLiteral("Satır şöyle olmalı: %1").arg(e.text.trimmed());
    else
        how = QStringLiteral("Satır %1 şöyle olmalı: %2").arg(e.line + 1).arg(e.text.trimmed());
    HintAdvice advice(text.isEmpty() ? how : text + QLatin1Char(' ') + how, fix);
    advice.statement = how;
    return advice;
}

} // namespace hint
