#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>
#include <vector>

// A line of Python read as its tokens, as the slip classes read it: names, numbers, whole texts
// and operators, a comment left out. A line that does not compile is read too (an unclosed text
// runs to the line's end).
namespace pytok {

struct Tok {
    enum Kind { Name, Number, Text, Op };
    Kind kind = Op;
    int start = 0;
    int end = 0;
    QString text;
    // A text's quote, where its inside starts and ends, whether the line closes it.
    QChar quote;
    int body = 0;
    int bodyEnd = 0;
    bool open = false;
    bool fstring = false;
};

QVector<Tok> lex(const QString &line);

bool nameChar(QChar c);
bool isOp(const Tok &t, const char *op);
bool isWord(const Tok &t, const char *word);
bool assigns(const Tok &t); // =, +=, -= ...
bool opens(const Tok &t);
bool closes(const Tok &t);
// The index of the bracket that closes the one at `open`, or -1.
int closerIndex(const QVector<Tok> &t, int open);
// The parts of a bracket's inside between `open` and `close` that commas at its own depth divide:
// each a range of token indexes [first, last).
std::vector<std::pair<int, int>> commaParts(const QVector<Tok> &t, int open, int close);
// The line's leading blanks.
QString leadOf(const QString &line);
// Where the line's code ends (before blanks and a comment).
int codeEnd(const QVector<Tok> &t);

} // namespace pytok

// The tokens of a line's code as Python splits them, roughly: a name, a number, a whole text, an
// operator; a comment left out.
QStringList codeTokens(const QString &line);
