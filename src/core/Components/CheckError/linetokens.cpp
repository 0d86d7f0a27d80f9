/*
 * Splits one source line into tokens and offers the comparisons and bracket walks that rules about
 * a changed line can be built on. Lexing comes first: the token functions take its vectors and
 * speak in token indices, while pos in a token is a character position. The character comparison
 * works on the raw strings and needs no tokens. Faulty input gives a result rather than an error:
 * an open string runs to the line's end and an unclosed bracket to the last token.
 */
#include "linetokens.h"

#include <QStringList>

#include <algorithm>

namespace linetokens {

QVector<Tok> lex(const QString &line)
{
    // The first match wins, so a longer operator must stand before its own beginnings: with "*"
    // ahead of "**=", "x **= 2" would give "*", "*", "=".
    static const QStringList ops{"**=", "//=", ">>=", "<<=", "==", "!=", "<=", ">=", "=>", "=<", "<>", "**", "//",
                                 "<<",  ">>",  "+=",  "-=",  "*=", "/=", "%=", "->", ":=", "+",  "-",  "*",  "/",
                                 "%",   "<",   ">",   "=",   "&",  "|",  "^",  "~",  "@"};
    QVector<Tok> out;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('#')) {
            // Only a "#" outside a string gets here, since the string branches consume their whole
            // content.
            break;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = i + 1;
            while (j < n && line[j] != c) {
                if (line[j] == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            // An escape at the line's end can carry j past n, so the end is clamped: an open
            // quote, two letters and nothing more has n = 3, j stops at 3, and the token keeps all
            // three characters.
            j = std::min(n, j + 1);
            out.push_back({Tok::String, line.mid(i, j - i), i});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (line[j].isLetterOrNumber() || line[j] == QLatin1Char('_') || line[j].isMark()))
                ++j;
            const QString word = line.mid(i, j - i);
            // A string prefix (f"", r'') belongs to the string.
            if (j < n && (line[j] == QLatin1Char('"') || line[j] == QLatin1Char('\'')) && word.size() <= 2
                && QStringLiteral("frbuFRBU").contains(word[0])) {
                // The token starts at the prefix, so its pos and first character are the prefix's;
                // a caller that needs the opening quote has to look for it.
                const QChar q = line[j];
                int k = j + 1;
                while (k < n && line[k] != q) {
                    if (line[k] == QLatin1Char('\\'))
                        ++k;
                    ++k;
                }
                k = std::min(n, k + 1);
                out.push_back({Tok::String, line.mid(i, k - i), i});
                i = k;
                continue;
            }
            const bool wordOp = word == QLatin1String("and") || word == QLatin1String("or")
                                || word == QLatin1String("not") || word == QLatin1String("is")
                                || word == QLatin1String("in");
            out.push_back({wordOp ? Tok::Op : Tok::Name, word, i});
            i = j;
        } else if (c.isDigit()) {
            int j = i;
            // Letters are taken too, which keeps 0x1F and 1e5 whole, but a sign ends the number:
            // 1e-5 gives "1e", "-", "5".
            while (j < n && (line[j].isLetterOrNumber() || line[j] == QLatin1Char('.') || line[j] == QLatin1Char('_')))
                ++j;
            out.push_back({Tok::Number, line.mid(i, j - i), i});
            i = j;
        } else {
            bool matched = false;
            for (const QString &op : ops) {
                if (line.midRef(i, op.size()) == op) {
                    out.push_back({Tok::Op, op, i});
                    i += op.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                // Brackets, commas, colons and dots land here, as does a lone "!", so they are
                // never of kind Op.
                out.push_back({Tok::Other, QString(c), i});
                ++i;
            }
        }
    }
    return out;
}

// The tokens of `a` and of `b` outside their longest common subsequence.
void diff(const QVector<Tok> &a, const QVector<Tok> &b, QVector<int> *removed, QVector<int> *added)
{
    const int n = a.size();
    const int m = b.size();
    // l[i][j] is the common length of a from i and b from j. Filling from the end lets the walk
    // below go forward and report indices in ascending order; the extra row and column of zeros
    // stand for a used-up side.
    QVector<QVector<int>> l(n + 1, QVector<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            l[i][j] = a[i].text == b[j].text ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    int i = 0;
    int j = 0;
    while (i < n && j < m) {
        if (a[i].text == b[j].text) {
            ++i;
            ++j;
        } else if (l[i + 1][j] >= l[i][j + 1]) {
            // A tie counts as a removal first. "a = b" against "a == b" gives removed {1} and
            // added {1}.
            removed->push_back(i++);
        } else {
            added->push_back(j++);
        }
    }
    while (i < n)
        removed->push_back(i++);
    while (j < m)
        added->push_back(j++);
}

const QSet<QString> &conversions()
{
    static const QSet<QString> names{"int", "float", "str", "bool", "list", "tuple", "set", "dict", "round", "abs"};
    return names;
}

// The index just past the bracket that closes the one at `open`, or the end.
int closing(const QVector<Tok> &t, int open)
{
    // One depth serves all three kinds of bracket, so "(" may be closed by "]". For "f ( x )" with
    // open = 1, depth returns to 0 at token 3 and the result is 4.
    int depth = 0;
    for (int k = open; k < t.size(); ++k) {
        if (t[k].text == QLatin1String("(") || t[k].text == QLatin1String("[") || t[k].text == QLatin1String("{"))
            ++depth;
        else if (t[k].text == QLatin1String(")") || t[k].text == QLatin1String("]") || t[k].text == QLatin1String("}"))
            if (--depth == 0)
                return k + 1;
    }
    return t.size();
}

// The bracket still open at token k of `t` (its index), or -1 at the line's own level.
int holder(const QVector<Tok> &t, int k)
{
    // Token k itself is not looked at, so asking at a closer finds its opener. In "f ( a [ 0 ] ,
    // b" with k = 7, "]" raises depth to 1, "[" brings it back to 0, and "(" at index 1 is the
    // holder.
    int depth = 0;
    for (int j = k - 1; j >= 0; --j) {
        const QString &x = t[j].text;
        if (x == QLatin1String(")") || x == QLatin1String("]") || x == QLatin1String("}"))
            ++depth;
        else if ((x == QLatin1String("(") || x == QLatin1String("[") || x == QLatin1String("{")) && depth-- == 0)
            return j;
    }
    return -1;
}

// Whether tokens from..to-1 of `t` hold a comma outside any bracket of their own: a tuple.
bool commaAtTop(const QVector<Tok> &t, int from, int to)
{
    int depth = 0;
    for (int j = from; j < to; ++j) {
        const QString &x = t[j].text;
        if (x == QLatin1String("(") || x == QLatin1String("[") || x == QLatin1String("{"))
            ++depth;
        else if (x == QLatin1String(")") || x == QLatin1String("]") || x == QLatin1String("}"))
            --depth;
        else if (depth == 0 && x == QLatin1String(","))
            return true;
    }
    return false;
}

// Which characters of `b` are not in a longest common subsequence with `a`: put in.
QVector<bool> insertedChars(const QString &a, const QString &b)
{
    const int n = a.size();
    const int m = b.size();
    // One character put in place of another (a quote made like the opening one): that one, not
    // a longest common subsequence that may pair it with a later quote of the line.
    if (n == m) {
        QVector<bool> changed(m, false);
        int count = 0;
        for (int i = 0; i < n; ++i) {
            changed[i] = a[i] != b[i];
            count += changed[i] ? 1 : 0;
        }
        // Equal strings and those with several differences go on to the subsequence below.
        if (count == 1)
            return changed;
    }
    QVector<QVector<short>> l(n + 1, QVector<short>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            l[i][j] = a[i] == b[j] ? short(l[i + 1][j + 1] + 1) : std::max(l[i + 1][j], l[i][j + 1]);
    // Each character counts as put in until it is paired, so what is left of b once a is used up
    // stays marked: "ab" against "abc)" marks the last two.
    QVector<bool> inserted(m, true);
    int i = 0;
    int j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            inserted[j] = false;
            ++i;
            ++j;
        } else if (l[i + 1][j] >= l[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return inserted;
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isKeyword(const QString &w)
{
    // Since "self" is in the set, a caller that treats it as a name must test for it separately,
    // as meaningChange does.
    static const QSet<QString> words{"False", "None",   "True",    "and",    "as",   "assert", "async",  "await",
                                     "break", "class",  "continue", "def",   "del",  "elif",   "else",   "except",
                                     "finally", "for",  "from",    "global", "if",   "import", "in",     "is",
                                     "lambda", "nonlocal", "not",  "or",     "pass", "raise",  "return", "try",
                                     "while", "with",   "yield",   "self"};
    return words.contains(w);
}

bool isOpener(const QString &t)
{
    return t == QLatin1String("(") || t == QLatin1String("[") || t == QLatin1String("{");
}

bool isCloser(const QString &t)
{
    return t == QLatin1String(")") || t == QLatin1String("]") || t == QLatin1String("}");
}

int rank(const QString &op)
{
    if (op == QLatin1String("+") || op == QLatin1String("-"))
        return 1;
    if (op == QLatin1String("*") || op == QLatin1String("/") || op == QLatin1String("//") || op == QLatin1String("%")
        || op == QLatin1String("@"))
        return 2;
    // Zero also means "not arithmetic": openerWouldOrder skips such tokens. Only the text is
    // judged, so a unary "-" ranks 1 and the caller must look at the token before it.
    return op == QLatin1String("**") ? 3 : 0;
}

} // namespace linetokens
