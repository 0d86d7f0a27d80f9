/*
 * Masks what stands inside Python texts so that later searches see only code, then finds brackets
 * and splits parts on that masked form. One scan does the masking; the state of an open text is
 * handed from line to line, or starts fresh for a single line. The bracket and split functions
 * count depth alone and know nothing of quotes, so they need masked input.
 */
#include "codemask.h"

namespace codemask {

namespace {

// Neither a bracket, a quote nor '#', so masked characters cannot change a depth count.
const QChar kMask = QLatin1Char('~');

// The text open where the scan stands: its quote (null: none) and whether it is a triple one.
struct Open {
    QChar quote;
    bool triple = false;
    int at = -1;
};

QString maskFrom(const QString &line, Comment comment, bool tripleQuotes, Open *open)
{
    QString out = line;
    int i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (!open->quote.isNull()) {
            // A backslash takes the next character with it, so the escaped quote in 'a\'b' does
            // not close the text. Both are masked, which keeps the length.
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                out[i] = out[i + 1] = kMask;
                i += 2;
                continue;
            }
            if (open->triple ? line.mid(i, 3) == QString(3, open->quote) : c == open->quote) {
                i += open->triple ? 3 : 1;
                *open = Open();
                continue;
            }
            out[i] = kMask;
            ++i;
            continue;
        }
        // Reached only outside a text, so a '#' within quotes never starts a comment.
        if (c == QLatin1Char('#') && comment != Comment::Kept) {
            if (comment == Comment::Cut)
                return out.left(i);
            for (int j = i; j < out.size(); ++j)
                out[j] = kMask;
            return out;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            open->quote = c;
            open->triple = tripleQuotes && line.mid(i, 3) == QString(3, c);
            open->at = i;
            i += open->triple ? 3 : 1;
            continue;
        }
        ++i;
    }
    return out;
}

// The bracket that pairs with the one at `at`, walking by `step` (1 from an opener, -1 from a closer).
int partner(const QString &m, int at, int step)
{
    // The start bracket counts 1 in either direction. From index 1 of f(a[0]) the depth runs 1, 2,
    // 1, 0 and ends at index 6. A start that is no bracket would return itself at once, hence the
    // callers' checks.
    int depth = 0;
    for (int j = at; j >= 0 && j < m.size(); j += step) {
        depth += isOpener(m[j]) ? step : isCloser(m[j]) ? -step : 0;
        if (depth == 0)
            return j;
    }
    return -1;
}

} // namespace

QString maskedLine(const QString &line, Comment comment, int *openQuote)
{
    Open open;
    const QString out = maskFrom(line, comment, false, &open);
    if (openQuote)
        *openQuote = open.quote.isNull() ? -1 : open.at;
    return out;
}

QStringList maskedLines(const QStringList &lines, QVector<bool> *insideText)
{
    QStringList out;
    Open open;
    for (const QString &line : lines) {
        // Noted before the scan, so the line that closes a triple-quoted text still counts as
        // beginning inside it.
        if (insideText)
            insideText->push_back(!open.quote.isNull());
        out << maskFrom(line, Comment::Cut, true, &open);
        if (!open.triple)
            open = Open(); // a text not closed on its line ends there
    }
    return out;
}

bool isOpener(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

bool isCloser(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

int closingBracket(const QString &masked, int at)
{
    return at >= 0 && at < masked.size() && isOpener(masked[at]) ? partner(masked, at, 1) : -1;
}

int openingBracket(const QString &masked, int at)
{
    return at >= 0 && at < masked.size() && isCloser(masked[at]) ? partner(masked, at, -1) : -1;
}

QStringList topLevelSplit(const QString &text, const QString &masked, QChar sep, QList<int> *starts)
{
    QStringList parts;
    int depth = 0;
    int from = 0;
    // Runs one step past the end to add the last part. "a, f(b, c)" cut at ',' gives "a" and "
    // f(b, c)", starting at 0 and 2.
    for (int i = 0; i <= masked.size(); ++i) {
        if (i == masked.size() || (masked[i] == sep && depth == 0)) {
            parts << text.mid(from, i - from);
            if (starts)
                *starts << from;
            from = i + 1;
            continue;
        }
        depth += isOpener(masked[i]) ? 1 : isCloser(masked[i]) ? -1 : 0;
    }
    return parts;
}

} // namespace codemask
