#pragma once

#include <QSet>
#include <QString>
#include <QVector>

// The tokens of one line as the fix checks read it: forgiving, so that a faulty line (an open
// quote, a stray bracket) still gets its tokens, and compared token by token.
namespace linetokens {

struct Tok
{
    enum Kind { Name, Number, String, Op, Other } kind;
    QString text;
    int pos = 0;
};

// The line's tokens up to a comment. A string runs to its closing quote or the line's end; the
// word operators (and, or, not, is, in) are operators.
QVector<Tok> lex(const QString &line);

// The tokens of `a` and of `b` outside their longest common subsequence.
void diff(const QVector<Tok> &a, const QVector<Tok> &b, QVector<int> *removed, QVector<int> *added);

// The index just past the bracket that closes the one at `open`, or the end.
int closing(const QVector<Tok> &t, int open);

// The bracket still open at token k of `t` (its index), or -1 at the line's own level.
int holder(const QVector<Tok> &t, int k);

// Whether tokens from..to-1 of `t` hold a comma outside any bracket of their own: a tuple.
bool commaAtTop(const QVector<Tok> &t, int from, int to);

// Which characters of `b` are not in a longest common subsequence with `a`: put in.
QVector<bool> insertedChars(const QString &a, const QString &b);

bool isQuote(QChar c);

// Python's keywords, self among them.
bool isKeyword(const QString &w);

// The conversions a fix may put around a value (int, float, str, list …).
const QSet<QString> &conversions();

// 1 for "+" "-", 2 for "*" "/" "//" "%" "@", 3 for "**"; 0 for any other token.
int rank(const QString &op);

bool isOpener(const QString &t);
bool isCloser(const QString &t);

} // namespace linetokens
