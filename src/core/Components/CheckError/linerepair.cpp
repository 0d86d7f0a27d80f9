#include "linerepair.h"

#include "pytokenize.h"

#include <QRegularExpression>
#include <QSet>

namespace linerepair {

namespace {

const int kLongestRepaired = 240;

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// A string literal token: optional prefix letters, then a quote.
bool isStringToken(const QString &t)
{
    for (QChar c : t) {
        if (isQuote(c))
            return t.size() > 1;
        if (!c.isLetter())
            return false;
    }
    return false;
}

int indentOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    return i;
}

QString firstWord(const QString &line)
{
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z_]+)"));
    return word.match(line).captured(1);
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// The start of the operand that ends just before `end` (blanks skipped), or -1 when it is no
// plain operand: a name, attribute, number, call or subscript. `isString` tells whether it is a
// string literal instead.
int operandBefore(const QString &s, const QVector<bool> &code, int end, bool *isString)
{
    int p = end - 1;
    while (p >= 0 && s[p] == QLatin1Char(' '))
        --p;
    *isString = p >= 0 && !code[p] && isQuote(s[p]);
    if (p < 0 || *isString)
        return -1;
    const int last = p;
    while (p >= 0 && code[p]) {
        const QChar c = s[p];
        if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            int depth = 0;
            for (; p >= 0; --p) {
                if (!code[p])
                    continue;
                if (s[p] == QLatin1Char(')') || s[p] == QLatin1Char(']'))
                    ++depth;
                else if ((s[p] == QLatin1Char('(') || s[p] == QLatin1Char('[')) && --depth == 0)
                    break;
            }
            --p;
        } else if (isNameChar(c)) {
            --p;
        } else {
            break;
        }
    }
    const int start = p + 1;
    if (start > last || !isNameChar(s[start]))
        return -1;
    while (p >= 0 && s[p] == QLatin1Char(' '))
        --p;
    // What stands before binds tighter than "+" ("2 * x + ..."), or is a sign.
    if (p >= 0 && code[p] && QStringLiteral("*/%-@~").contains(s[p]))
        return -1;
    return start;
}

// The end (one past) of the operand that starts after `begin` (blanks skipped), or -1.
int operandAfter(const QString &s, const QVector<bool> &code, int begin, bool *isString, int *start)
{
    int p = begin;
    while (p < s.size() && s[p] == QLatin1Char(' '))
        ++p;
    *start = p;
    *isString = false;
    if (p >= s.size())
        return -1;
    for (int q = p; q < s.size() && !isQuote(s[q]) && s[q].isLetter(); ++q) {
        if (q + 1 < s.size() && isQuote(s[q + 1]) && !code[q + 1]) {
            *isString = true; // a prefixed string literal
            return -1;
        }
    }
    if (!code[p]) {
        *isString = isQuote(s[p]);
        return -1;
    }
    if (!isNameChar(s[p]))
        return -1;
    while (p < s.size() && code[p]) {
        const QChar c = s[p];
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            int depth = 0;
            for (; p < s.size(); ++p) {
                if (!code[p])
                    continue;
                if (s[p] == QLatin1Char('(') || s[p] == QLatin1Char('['))
                    ++depth;
                else if ((s[p] == QLatin1Char(')') || s[p] == QLatin1Char(']')) && --depth == 0)
                    break;
            }
            ++p;
        } else if (isNameChar(c)) {
            ++p;
        } else {
            break;
        }
    }
    const int end = p;
    while (p < s.size() && s[p] == QLatin1Char(' '))
        ++p;
    if (p < s.size() && code[p] && QStringLiteral("*/%@(.[").contains(s[p]))
        return -1;
    return end;
}

// The line with every operand that "+" joins to a string literal turned into text with str():
// the fix for a number joined to a text. The line itself when there is none.
QString joinedAsText(const QString &line, const QVector<bool> &code)
{
    QVector<QPair<int, int>> wraps; // [start, end) of each operand
    for (int p = 0; p < line.size(); ++p) {
        if (!code[p] || line[p] != QLatin1Char('+') || (p + 1 < line.size() && line[p + 1] == QLatin1Char('=')))
            continue;
        bool leftString = false;
        bool rightString = false;
        int rightStart = 0;
        int left = operandBefore(line, code, p, &leftString);
        int rightEnd = operandAfter(line, code, p + 1, &rightString, &rightStart);
        // Python adds from the left, so the numbers that "+" joins beside the text are one
        // operand: "yıl " + yas + 1 is the text and yas + 1, turned into text as a whole.
        if (rightString && left >= 0) {
            for (;;) {
                int q = left - 1;
                while (q >= 0 && line[q] == QLatin1Char(' '))
                    --q;
                if (q < 0 || !code[q] || line[q] != QLatin1Char('+'))
                    break;
                bool isString = false;
                const int before = operandBefore(line, code, q, &isString);
                if (before < 0)
                    break;
                left = before;
            }
            wraps.append({left, p});
        } else if (leftString && rightEnd >= 0) {
            for (;;) {
                int q = rightEnd;
                while (q < line.size() && line[q] == QLatin1Char(' '))
                    ++q;
                if (q >= line.size() || !code[q] || line[q] != QLatin1Char('+')
                    || (q + 1 < line.size() && line[q + 1] == QLatin1Char('=')))
                    break;
                bool isString = false;
                int start = 0;
                const int after = operandAfter(line, code, q + 1, &isString, &start);
                if (after < 0)
                    break;
                rightEnd = after;
            }
            wraps.append({rightStart, rightEnd});
        }
    }
    QString out = line;
    for (int i = int(wraps.size()) - 1; i >= 0; --i) {
        int start = wraps[i].first;
        int end = wraps[i].second;
        while (end > start && out[end - 1] == QLatin1Char(' '))
            --end;
        if (i + 1 < wraps.size() && wraps[i + 1].first == start)
            continue; // the same operand on both sides of it
        const QString operand = out.mid(start, end - start);
        if (operand.startsWith(QLatin1String("str(")))
            continue;
        out.replace(start, end - start, QStringLiteral("str(") + operand + QLatin1Char(')'));
    }
    return out;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

// The word of code that ends just before `end` or starts at `start`.
QString wordEndingAt(const QString &s, int end)
{
    int b = end;
    while (b > 0 && isWordChar(s[b - 1]))
        --b;
    return s.mid(b, end - b);
}

QString wordStartingAt(const QString &s, int start)
{
    int e = start;
    while (e < s.size() && isWordChar(s[e]))
        ++e;
    return s.mid(start, e - start);
}

// Inside brackets, two values side by side with only blanks between: the comma between
// arguments or items left out. One line per gap, the comma after the first value.
QStringList commasPutIn(const QString &line, const QVector<bool> &code)
{
    static const QSet<QString> joiners{"for",   "in", "if",     "else",  "and", "or", "not",
                                       "is",    "lambda", "async", "await", "from", "as"};
    QStringList out;
    int depth = 0;
    for (int p = 0; p < line.size(); ++p) {
        if (code[p] && QStringLiteral("([{").contains(line[p]))
            ++depth;
        else if (code[p] && QStringLiteral(")]}").contains(line[p]))
            --depth;
        if (depth <= 0 || !code[p] || line[p] != QLatin1Char(' ') || p == 0)
            continue;
        const int end = p; // one past the first value
        int q = p;
        while (q < line.size() && line[q] == QLatin1Char(' '))
            ++q;
        if (q >= line.size())
            break;
        const QChar last = line[end - 1];
        const QChar next = line[q];
        const bool closesString = !code[end - 1] && isQuote(last);
        const bool endsValue = closesString || (code[end - 1] && (isWordChar(last) || last == QLatin1Char(')')
                                                                  || last == QLatin1Char(']')));
        bool opensString = isQuote(next);
        if (!opensString && next.isLetter()) {
            const QString w = wordStartingAt(line, q);
            opensString = w.size() <= 2 && q + w.size() < line.size() && isQuote(line[q + w.size()]);
        }
        const bool startsValue = opensString || (code[q] && (isWordChar(next)));
        if (!endsValue || !startsValue) {
            p = q - 1;
            continue;
        }
        const bool wordBefore = !closesString && isWordChar(last);
        if ((wordBefore && joiners.contains(wordEndingAt(line, end)))
            || (!opensString && joiners.contains(wordStartingAt(line, q)))) {
            p = q - 1;
            continue;
        }
        out << line.left(end) + QLatin1Char(',') + line.mid(end);
        p = q - 1;
    }
    return out;
}

} // namespace

QVector<bool> codeMask(const QString &s)
{
    QVector<bool> code(s.size(), true);
    QChar open;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!open.isNull()) {
            code[i] = false;
            if (c == QLatin1Char('\\') && i + 1 < s.size())
                code[++i] = false;
            else if (c == open)
                open = QChar();
        } else if (isQuote(c)) {
            open = c;
            code[i] = false;
        } else if (c == QLatin1Char('#')) {
            for (int j = i; j < s.size(); ++j)
                code[j] = false;
            break;
        }
    }
    return code;
}

bool wellFormed(const QString &line)
{
    QStringList tokens;
    try {
        tokens = pytokenize::tokenTexts(line);
    } catch (const pytokenize::TokenError &) {
        return false;
    }
    QString open;
    for (const QString &t : tokens) {
        if (t.size() != 1)
            continue;
        const QChar c = t[0];
        if (isQuote(c) || c == QLatin1Char('\\'))
            return false; // a string that does not close on the line
        const int opener = QStringLiteral("([{").indexOf(c);
        const int closer = QStringLiteral(")]}").indexOf(c);
        if (opener >= 0) {
            open += QStringLiteral(")]}")[opener];
        } else if (closer >= 0) {
            if (open.isEmpty() || open.back() != c)
                return false;
            open.chop(1);
        }
    }
    return open.isEmpty();
}

QStringList repairs(const QString &line)
{
    QStringList out;
    QSet<QString> seen;
    const auto add = [&](const QString &l) {
        if (l != line && !seen.contains(l)) {
            seen.insert(l);
            out << l;
        }
    };
    // A beginner's line: longer ones (generated or pasted text) get no repairs, whose search
    // grows with the square of the length.
    if (line.size() > kLongestRepaired)
        return out;
    const int from = indentOf(line);
    if (!wellFormed(line)) {
        // A string opened with one quote and closed with the other: the learner's text as typed,
        // the closing quote made like the opening one first.
        for (int p = int(line.size()) - 1; p >= from; --p) {
            if (line[p] == QLatin1Char('"') || line[p] == QLatin1Char('\'')) {
                const QString swapped =
                    QString(line).replace(p, 1, line[p] == QLatin1Char('"') ? QLatin1Char('\'') : QLatin1Char('"'));
                if (wellFormed(swapped))
                    add(swapped);
            }
        }
        static const QString marks = QStringLiteral("\"'()[]{}");
        for (int p = from; p <= line.size(); ++p) {
            if (p < line.size() && marks.contains(line[p])) {
                const QString removed = QString(line).remove(p, 1);
                if (wellFormed(removed))
                    add(removed);
            }
            for (QChar m : marks) {
                const QString inserted = QString(line).insert(p, m);
                if (wellFormed(inserted))
                    add(inserted);
            }
        }
        return out;
    }

    const QVector<bool> code = codeMask(line);
    static const QSet<QString> conditions{QStringLiteral("if"), QStringLiteral("elif"), QStringLiteral("while")};
    const bool condition = conditions.contains(firstWord(line));
    for (int p = from; p + 1 < line.size(); ++p) {
        if (!code[p] || !code[p + 1] || line[p] != QLatin1Char('='))
            continue;
        const QChar next = line[p + 1];
        if (next == QLatin1Char('>') || next == QLatin1Char('<') || next == QLatin1Char('!'))
            add(QString(line).replace(p, 2, QString(next) + QLatin1Char('=')));
    }
    if (condition) {
        static const QString joins = QStringLiteral("=!<>+-*/%&|^:");
        for (int p = from; p < line.size(); ++p) {
            if (!code[p] || line[p] != QLatin1Char('='))
                continue;
            const bool alone = (p == 0 || !joins.contains(line[p - 1]))
                               && (p + 1 >= line.size() || !joins.contains(line[p + 1]));
            if (alone)
                add(QString(line).insert(p, QLatin1Char('=')));
        }
    }
    static const QSet<QString> headers{
        QStringLiteral("if"),    QStringLiteral("elif"),  QStringLiteral("else"),  QStringLiteral("for"),
        QStringLiteral("while"), QStringLiteral("def"),   QStringLiteral("class"), QStringLiteral("try"),
        QStringLiteral("except"), QStringLiteral("finally"), QStringLiteral("with")};
    QString body = line;
    while (!body.isEmpty() && body.back().isSpace())
        body.chop(1);
    const int comment = [&] {
        for (int i = 0; i < body.size(); ++i)
            if (code.value(i) == false && body[i] == QLatin1Char('#') && (i == 0 || code.value(i - 1)))
                return i;
        return -1;
    }();
    if (comment < 0 && headers.contains(firstWord(line)) && !body.endsWith(QLatin1Char(':')))
        add(body + QLatin1Char(':'));
    // print written as a statement, as Python 2 had it: what follows becomes its arguments.
    if (comment < 0 && firstWord(line) == QLatin1String("print")) {
        const int after = from + 5;
        int p = after;
        while (p < body.size() && body[p] == QLatin1Char(' '))
            ++p;
        if (p > after && p < body.size() && body[p] != QLatin1Char('(') && body[p] != QLatin1Char('=')
            && body[p] != QLatin1Char('.'))
            add(body.left(after) + QLatin1Char('(') + body.mid(p) + QLatin1Char(')'));
    }
    add(joinedAsText(line, code));
    for (const QString &l : commasPutIn(line, code))
        add(l);
    return out;
}

int oddness(const QString &original, const QString &repaired)
{
    // One quote put right where the string was closed with the other reads least oddly of all.
    if (original.size() == repaired.size()) {
        int differ = 0;
        bool quotes = true;
        for (int i = 0; i < original.size(); ++i) {
            if (original[i] != repaired[i]) {
                ++differ;
                quotes = quotes && (original[i] == QLatin1Char('"') || original[i] == QLatin1Char('\''));
            }
        }
        if (differ == 1 && quotes)
            return -1;
    }
    const QVector<bool> code = codeMask(repaired);
    int n = 0;
    for (int i = 0; i < repaired.size(); ++i) {
        const QChar c = repaired[i];
        const QChar next = i + 1 < repaired.size() ? repaired[i + 1] : QChar();
        if (!code[i]) {
            n += c == QLatin1Char('+') ? 1 : 0; // text seldom holds a "+": it was code
            continue;
        }
        if ((c == QLatin1Char('(') || c == QLatin1Char('[')) && next == QLatin1Char(' '))
            ++n;
        if (c == QLatin1Char(' ') && (next == QLatin1Char(')') || next == QLatin1Char(']') || next == QLatin1Char(',')))
            ++n;
        if (c == QLatin1Char('+') && isQuote(next))
            ++n;
        if (c == QLatin1Char(' ') && next == QLatin1Char(' ') && i > 0 && !code[i - 1])
            ++n; // two blanks after a string: its closing quote came too early
    }
    if (repaired.size() < original.size())
        ++n; // taken away rather than put in
    // A bracket put in that opens no call, or in a line that closes more brackets than it opens:
    // one too many was typed more often than one forgotten.
    {
        const QVector<bool> originalCode = codeMask(original);
        int balance = 0;
        for (int i = 0; i < original.size(); ++i) {
            if (!originalCode.value(i))
                continue;
            balance += original[i] == QLatin1Char('(') ? 1 : original[i] == QLatin1Char(')') ? -1 : 0;
        }
        int first = 0;
        while (first < original.size() && first < repaired.size() && original[first] == repaired[first])
            ++first;
        if (repaired.size() == original.size() + 1 && first < repaired.size() && repaired[first] == QLatin1Char('(')
            && code.value(first)) {
            int before = first - 1;
            while (before >= 0 && repaired[before] == QLatin1Char(' '))
                --before;
            const bool call = before >= 0 && before == first - 1
                && (isNameChar(repaired[before]) || repaired[before] == QLatin1Char(')') || repaired[before] == QLatin1Char(']'));
            if (!call || balance < 0)
                n += 2;
        }
    }
    // A closing bracket put in before the end: most often the last one is forgotten.
    int at = 0;
    while (at < original.size() && at < repaired.size() && original[at] == repaired[at])
        ++at;
    if (repaired.size() > original.size() && at < repaired.size()
        && (repaired[at] == QLatin1Char(')') || repaired[at] == QLatin1Char(']'))) {
        const QString rest = repaired.mid(at + 1).trimmed();
        if (!rest.isEmpty() && rest != QLatin1String(":") && rest.count(repaired[at]) == rest.size())
            ; // only more closers follow
        else if (!rest.isEmpty() && rest != QLatin1String(":"))
            ++n;
    }
    return n;
}

QString shape(const QString &line)
{
    QStringList tokens;
    try {
        tokens = pytokenize::tokenTexts(line.trimmed());
    } catch (const pytokenize::TokenError &) {
        return line.trimmed();
    }
    for (QString &t : tokens) {
        if (isStringToken(t))
            t = QStringLiteral("\"_STR_\"");
    }
    return tokens.isEmpty() ? line.trimmed() : tokens.join(QLatin1Char(' '));
}

} // namespace linerepair
