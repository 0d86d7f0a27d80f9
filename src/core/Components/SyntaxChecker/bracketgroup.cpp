#include "bracketgroup.h"

#include "codemask.h"
#include "indentrepair.h"

#include <QStringList>

namespace bracketgroup {

namespace {

bool wordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

int skipBack(const QString &m, int i)
{
    while (i >= 0 && m[i].isSpace())
        --i;
    return i;
}

int skipOn(const QString &m, int i)
{
    while (i < m.size() && m[i].isSpace())
        ++i;
    return i;
}

// Whether the group opened at `open` stands where a value stands alone: at the line's start, or
// after "=", "(", "[", ",", ":" or a keyword that takes a value. A name, a closer or a text before
// it makes it a call or an index.
bool standsAlone(const QString &m, int open)
{
    const int b = skipBack(m, open - 1);
    if (b < 0)
        return true;
    const QChar c = m[b];
    if (c == QLatin1Char('=')) // "==" "<=" ">=" "!=" compare: the group is one operand
        return b == 0 || !QStringLiteral("=<>!").contains(m[b - 1]);
    if (QStringLiteral("([,:").contains(c))
        return true;
    if (!wordChar(c))
        return false;
    int a = b;
    while (a > 0 && wordChar(m[a - 1]))
        --a;
    static const QStringList takesValue = {QStringLiteral("return"), QStringLiteral("yield"), QStringLiteral("if"),
                                           QStringLiteral("elif"), QStringLiteral("while"), QStringLiteral("in"),
                                           QStringLiteral("assert"), QStringLiteral("print")};
    // print without brackets is another slip; a name before "(" is a call.
    const QString word = m.mid(a, b - a + 1);
    return word != QLatin1String("print") && takesValue.contains(word);
}

// 1 for "+" and "-", 2 for "*", "/", "//", "%", "@", 3 for "**"; 0 for any other sign.
int rank(const QString &op)
{
    if (op == QLatin1String("+") || op == QLatin1String("-"))
        return 1;
    if (op == QLatin1String("*") || op == QLatin1String("/") || op == QLatin1String("//") || op == QLatin1String("%")
        || op == QLatin1String("@"))
        return 2;
    if (op == QLatin1String("**"))
        return 3;
    return 0;
}

// Whether the calculation of m[from, to) has an operator followed by one that goes before it, at
// its own depth; a comma (a tuple) or a sign that ends a value inside leaves nothing to order.
// `lowestAtEnd` gets the lowest rank of the operators after the last such sign (0: none).
bool orderable(const QString &m, int from, int to, int *lowestAtEnd = nullptr)
{
    int depth = 0;
    int lowest = 0;
    bool operandBefore = false; // a value ends just before: a "-" or "+" here is binary
    if (lowestAtEnd)
        *lowestAtEnd = 0;
    for (int i = from; i < to; ++i) {
        const QChar c = m[i];
        if (codemask::isOpener(c)) {
            ++depth;
            operandBefore = false;
            continue;
        }
        if (codemask::isCloser(c)) {
            --depth;
            operandBefore = true;
            continue;
        }
        if (depth > 0 || c.isSpace())
            continue;
        if (c == QLatin1Char(','))
            return false;
        if (wordChar(c) || c == QLatin1Char('~') || c == QLatin1Char('"') || c == QLatin1Char('\'')
            || c == QLatin1Char('.')) {
            operandBefore = true;
            continue;
        }
        QString op(c);
        if (i + 1 < to && (m.mid(i, 2) == QLatin1String("**") || m.mid(i, 2) == QLatin1String("//")))
            op = m.mid(i++, 2);
        const int r = rank(op);
        if (r == 0) {
            // A comparison or another sign: what follows is no part of the calculation's order.
            lowest = 0;
            operandBefore = false;
            continue;
        }
        if (!operandBefore) // a sign of the value ("-a")
            continue;
        if (lowest > 0 && r > lowest)
            return true;
        lowest = lowest == 0 ? r : std::min(lowest, r);
        operandBefore = false;
        if (lowestAtEnd)
            *lowestAtEnd = lowest;
    }
    return false;
}

// The group opened at `open` and closed at `close` wraps what stands alone, and only closers (or
// a block's colon) follow it.
bool pointless(const QString &m, int open, int close)
{
    if (open < 0 || close <= open || m[open] != QLatin1Char('('))
        return false;
    for (int i = skipOn(m, close + 1); i < m.size(); i = skipOn(m, i + 1))
        if (!codemask::isCloser(m[i]) && m[i] != QLatin1Char(':'))
            return false;
    return standsAlone(m, open) && orderable(m, open + 1, close);
}

} // namespace

QString pointlessGroup(const QString &line, int inserted)
{
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (inserted < 0 || inserted >= m.size() || m[inserted] != QLatin1Char(')'))
        return QString();
    const int open = codemask::openingBracket(m, inserted);
    if (pointless(m, open, inserted))
        return line.mid(open, inserted - open + 1);
    const int before = skipBack(m, inserted - 1);
    if (before >= 0 && m[before] == QLatin1Char(')')) {
        const int own = codemask::openingBracket(m, before);
        if (pointless(m, own, before))
            return line.mid(own, before - own + 1);
    }
    return QString();
}

QString conversionOverCalculation(const QString &line, int inserted)
{
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (inserted < 0 || inserted >= m.size() || m[inserted] != QLatin1Char(')'))
        return QString();
    const int open = codemask::openingBracket(m, inserted);
    int a = open;
    while (a > 0 && wordChar(m[a - 1]))
        --a;
    const QString name = m.mid(a, open - a);
    if (open < 0 || (name != QLatin1String("int") && name != QLatin1String("float")))
        return QString();
    const int start = skipOn(m, open + 1);
    if (m.mid(start, 6) != QLatin1String("input("))
        return QString();
    const int inputEnd = codemask::closingBracket(m, start + 5);
    const int after = inputEnd < 0 ? -1 : skipOn(m, inputEnd + 1);
    if (after < 0 || after >= inserted || rank(m.mid(after, 1)) == 0)
        return QString();
    return name;
}

QString orderedGroup(const QString &line, int inserted)
{
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (inserted < 0 || inserted >= m.size() || m[inserted] != QLatin1Char(')'))
        return QString();
    const int open = codemask::openingBracket(m, inserted);
    if (open < 0 || m[open] != QLatin1Char('(') || ofValue(m, open) || !orderable(m, open + 1, inserted))
        return QString();
    return line.mid(open, inserted - open + 1);
}

QString textConversionOverJoin(const QString &line, int inserted)
{
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (inserted < 0 || inserted >= m.size() || m[inserted] != QLatin1Char(')'))
        return QString();
    // The inserted closer, or the learner's own just before it.
    if (const int before = skipBack(m, inserted - 1); before >= 0 && m[before] == QLatin1Char(')')) {
        const QString own = textConversionOverJoin(line.left(before + 1), before);
        if (!own.isEmpty())
            return own;
    }
    const int open = codemask::openingBracket(m, inserted);
    if (open < 3 || m.mid(open - 3, 3) != QLatin1String("str") || (open > 3 && wordChar(m[open - 4])))
        return QString();
    int depth = 0;
    bool plus = false;
    bool text = false;
    for (int i = open + 1; i < inserted; ++i) {
        if (codemask::isOpener(m[i]))
            ++depth;
        else if (codemask::isCloser(m[i]))
            --depth;
        else if (depth == 0 && m[i] == QLatin1Char('+'))
            plus = true;
        else if (depth == 0 && (m[i] == QLatin1Char('"') || m[i] == QLatin1Char('\'')))
            text = true;
    }
    return plus && text ? line.mid(open - 3, inserted - open + 4) : QString();
}

bool callThenComma(const QString &line)
{
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    int i = skipOn(m, 0);
    const int nameStart = i;
    while (i < m.size() && (wordChar(m[i]) || m[i] == QLatin1Char('.')))
        ++i;
    if (i == nameStart || i >= m.size() || m[i] != QLatin1Char('('))
        return false;
    const int close = codemask::closingBracket(m, i);
    const int after = close < 0 ? -1 : skipOn(m, close + 1);
    return after >= 0 && after < m.size() && m[after] == QLatin1Char(',');
}

bool closesBesideComma(const QString &line, int inserted)
{
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (inserted < 0 || inserted >= m.size() || !codemask::isCloser(m[inserted]))
        return false;
    const int b = skipBack(m, inserted - 1);
    if (b >= 0 && m[b] == QLatin1Char(','))
        return true;
    // Before a comma: an index or a call closes so ("u[0, f[0]", "len(ad, 'harf'"); a list, a set
    // or a group closed there leaves the values after it outside.
    const int a = skipOn(m, inserted + 1);
    if (a >= m.size() || m[a] != QLatin1Char(','))
        return false;
    const int open = codemask::openingBracket(m, inserted);
    if (open < 0)
        return false;
    return m[open] == QLatin1Char('{') || !ofValue(m, open);
}

QString groupLost(const QString &line, int removed, bool *before)
{
    if (before)
        *before = false;
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (removed < 0 || removed >= m.size() || m[removed] != QLatin1Char(')'))
        return QString();
    const int after = skipOn(m, removed + 1);
    const QString two = m.mid(after, 2);
    const int outranks = after < m.size() ? rank(two == QLatin1String("**") || two == QLatin1String("//") ? two : m.mid(after, 1)) : 0;
    // Back to where the value starts: an opener left open, "=", ",", ":" or a keyword.
    int start = 0;
    int depth = 0;
    for (int i = removed - 1; i >= 0; --i) {
        const QChar c = m[i];
        if (codemask::isCloser(c))
            ++depth;
        else if (codemask::isOpener(c) && --depth < 0) {
            start = i + 1;
            break;
        }
        if (depth > 0)
            continue;
        const bool assigns = c == QLatin1Char('=') && (i == 0 || !QStringLiteral("=<>!").contains(m[i - 1]))
            && (i + 1 >= m.size() || m[i + 1] != QLatin1Char('='));
        if (assigns || c == QLatin1Char(',') || c == QLatin1Char(':')) {
            start = i + 1;
            break;
        }
    }
    int lowest = 0;
    orderable(m, start, removed, &lowest);
    if (outranks > 0 && lowest > 0 && outranks > lowest) {
        if (before)
            *before = true;
        return line.mid(start, removed - start).trimmed();
    }
    // At the value's end: an opener after one operator, before a later one it goes before (or
    // after a "-" or "/"), groups what follows it otherwise ("2 * (kisa + uzun)").
    QVector<QString> ops;
    bool operandBefore = false;
    depth = 0;
    for (int i = start; i < removed; ++i) {
        const QChar c = m[i];
        if (codemask::isOpener(c) || codemask::isCloser(c)) {
            depth += codemask::isOpener(c) ? 1 : -1;
            operandBefore = codemask::isCloser(c);
            continue;
        }
        if (depth > 0 || c.isSpace())
            continue;
        if (wordChar(c) || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('.') || c == QLatin1Char('~')) {
            operandBefore = true;
            continue;
        }
        QString op(c);
        if (m.mid(i, 2) == QLatin1String("**") || m.mid(i, 2) == QLatin1String("//"))
            op = m.mid(i++, 2);
        if (rank(op) > 0 && operandBefore)
            ops << op;
        operandBefore = false;
    }
    for (int i = 0; i < ops.size(); ++i)
        for (int j = i + 1; j < ops.size(); ++j)
            if (rank(ops[j]) < rank(ops[i])
                || (rank(ops[j]) == rank(ops[i]) && QStringList{QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("%")}.contains(ops[i])))
                return line.mid(start, removed - start).trimmed();
    return QString();
}

bool continuesBelow(const QStringList &program, int line)
{
    if (line < 0 || line >= program.size())
        return false;
    const QString m = codemask::maskedLine(program[line], codemask::Comment::Cut).trimmed();
    if (m.isEmpty() || m.endsWith(QLatin1Char(':')))
        return false;
    if (m.endsWith(QLatin1Char(',')) || m.endsWith(QLatin1Char('\\')) || rank(m.right(1)) > 0)
        return true;
    const auto depthOf = [](const QString &s) { return indentrepair::leadingSpace(s).size(); };
    for (int next = line + 1; next < program.size(); ++next) {
        const QString code = codemask::maskedLine(program[next], codemask::Comment::Cut);
        if (code.trimmed().isEmpty())
            continue;
        // The next line closes more than it opens: it holds this bracket's end.
        int balance = 0;
        for (const QChar c : code)
            balance += codemask::isOpener(c) ? 1 : codemask::isCloser(c) ? -1 : 0;
        return depthOf(code) > depthOf(program[line]) || balance < 0;
    }
    return false;
}

bool ofValue(const QString &masked, int open)
{
    const int p = skipBack(masked, open - 1);
    return p >= 0
        && (wordChar(masked[p]) || codemask::isCloser(masked[p]) || masked[p] == QLatin1Char('"')
            || masked[p] == QLatin1Char('\''));
}

} // namespace bracketgroup
