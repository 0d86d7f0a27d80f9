/*
 * Splits one line of Python into tokens with their positions and answers small questions about
 * them. The line goes through lex, which hands quoted texts to textAt, and the resulting vector is
 * what the bracket, comma and code-end helpers walk by index. No state passes from one call to the
 * next, so each line is read by itself. Malformed input still yields tokens rather than an error.
 */
#include "syntaxtokens.h"

#include <algorithm>

namespace pytok {

// Marks count, so an accent stored as its own character stays inside its name.
bool nameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

namespace {

// Digits are left out here, so a word that begins with one is read as a number by lex.
bool nameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// `start` is where the prefix begins and `quoteAt` where the quote stands; they are equal when
// there is no prefix. For f"ab" at 0 and 1, body is 2, bodyEnd 4 and end 5.
Tok textAt(const QString &line, int start, int quoteAt)
{
    Tok t;
    t.kind = Tok::Text;
    t.start = start;
    t.quote = line[quoteAt];
    t.fstring = line.mid(start, quoteAt - start).contains(QLatin1Char('f'), Qt::CaseInsensitive);
    const QString triple(3, t.quote);
    // An empty text such as "" has only two quotes here, so it closes with a single one and its
    // body is empty.
    const QString close = line.mid(quoteAt, 3) == triple ? triple : QString(t.quote);
    t.body = quoteAt + int(close.size());
    for (int i = t.body; i < line.size();) {
        if (line[i] == QLatin1Char('\\')) {
            // The character after a backslash is skipped unseen, so an escaped quote does not end
            // the text.
            i += 2;
            continue;
        }
        if (line.mid(i, close.size()) == close) {
            t.bodyEnd = i;
            t.end = i + int(close.size());
            t.text = line.mid(start, t.end - start);
            return t;
        }
        ++i;
    }
    // Ends come from the line's size, not from `i`, which a final backslash can carry past it.
    t.open = true;
    t.bodyEnd = t.end = int(line.size());
    t.text = line.mid(start);
    return t;
}

} // namespace

QVector<Tok> lex(const QString &line)
{
    static const QStringList three{QStringLiteral("**="), QStringLiteral("//="), QStringLiteral(">>="),
                                   QStringLiteral("<<="), QStringLiteral("...")};
    static const QStringList two = QStringLiteral("== != <= >= => =< && || ++ -- += -= *= /= %= &= |= ^= -> := ** // << >> <>")
                                       .split(QLatin1Char(' '));
    static const QStringList prefixes = QStringLiteral("r u f b br rb fr rf").split(QLatin1Char(' '));
    QVector<Tok> out;
    const int n = int(line.size());
    for (int i = 0; i < n;) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // A # inside a text never gets here, since textAt takes the text whole.
        if (c == QLatin1Char('#'))
            break;
        Tok t;
        t.start = i;
        if (nameStart(c)) {
            int e = i + 1;
            while (e < n && nameChar(line[e]))
                ++e;
            const QString w = line.mid(i, e - i);
            // Only a known prefix touching the quote joins the text; in print"x" the name stays a
            // token of its own.
            if (e < n && (line[e] == QLatin1Char('"') || line[e] == QLatin1Char('\'')) && prefixes.contains(w.toLower())) {
                t = textAt(line, i, e);
            } else {
                t.kind = Tok::Name;
                t.end = e;
                t.text = w;
            }
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && line[i + 1].isDigit())) {
            int e = i + 1;
            // The run takes letters too: 0xff and 2x are one token each, while 1e-5 becomes 1e, -
            // and 5.
            while (e < n && (nameChar(line[e]) || line[e] == QLatin1Char('.')))
                ++e;
            t.kind = Tok::Number;
            t.end = e;
            t.text = line.mid(i, e - i);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            t = textAt(line, i, i);
        } else {
            // Longest first, or **= would split into ** and =. An unlisted character becomes a
            // one-character operator.
            const int len = three.contains(line.mid(i, 3)) ? 3 : two.contains(line.mid(i, 2)) ? 2 : 1;
            t.kind = Tok::Op;
            t.end = i + len;
            t.text = line.mid(i, len);
        }
        out << t;
        i = std::max(t.end, i + 1);
    }
    return out;
}

bool isOp(const Tok &t, const char *op)
{
    return t.kind == Tok::Op && t.text == QLatin1String(op);
}

bool isWord(const Tok &t, const char *word)
{
    return t.kind == Tok::Name && t.text == QLatin1String(word);
}

bool assigns(const Tok &t)
{
    // Walrus, shift and bitwise assignments are not in this list and answer false.
    static const QStringList ops = QStringLiteral("= += -= *= /= //= %= **=").split(QLatin1Char(' '));
    return t.kind == Tok::Op && ops.contains(t.text);
}

bool opens(const Tok &t)
{
    return t.kind == Tok::Op && (t.text == QLatin1String("(") || t.text == QLatin1String("[") || t.text == QLatin1String("{"));
}

bool closes(const Tok &t)
{
    return t.kind == Tok::Op && (t.text == QLatin1String(")") || t.text == QLatin1String("]") || t.text == QLatin1String("}"));
}

// The index of the bracket that closes the one at `open`, or -1.
int closerIndex(const QVector<Tok> &t, int open)
{
    int depth = 0;
    // Starts on the opening bracket itself, which brings depth to 1. Bracket kinds are not
    // compared: in f(a[0]) the one at index 1 gives 6, and (] counts as a pair.
    for (int i = open; i < t.size(); ++i) {
        if (opens(t[i]))
            ++depth;
        else if (closes(t[i]) && --depth == 0)
            return i;
    }
    return -1;
}

// The parts of a bracket's inside between `open` and `close` that commas at its own depth divide:
// each a range of token indexes [first, last).
std::vector<std::pair<int, int>> commaParts(const QVector<Tok> &t, int open, int close)
{
    std::vector<std::pair<int, int>> parts;
    int depth = 0;
    int from = open + 1;
    for (int i = open + 1; i < close; ++i) {
        if (opens(t[i]))
            ++depth;
        else if (closes(t[i]))
            --depth;
        else if (depth == 0 && isOp(t[i], ",")) {
            parts.push_back({from, i});
            from = i + 1;
        }
    }
    // A trailing comma or empty brackets add no part: (a, b[1, 2],) gives [1, 3) without its comma
    // as [1, 2), then [3, 9). Two commas in a row do give an empty range.
    if (from < close)
        parts.push_back({from, close});
    return parts;
}

QString leadOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    return line.left(i);
}

int codeEnd(const QVector<Tok> &t)
{
    // The last token's end suffices because lex drops blanks and comments: "x = 1  # n" gives 5, a
    // line without code 0.
    return t.isEmpty() ? 0 : t.last().end;
}

} // namespace pytok

QStringList codeTokens(const QString &line)
{
    QStringList out;
    for (const pytok::Tok &t : pytok::lex(line))
        out << t.text;
    return out;
}
