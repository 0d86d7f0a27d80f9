#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The code of Python source without what its texts hold, and the brackets and top-level parts of
// code read that way. Each character inside a text becomes '~' (its quotes stay), so that the
// signs and names left are code; the rules that look for code in a line read it here.
namespace codemask {

// What becomes of a comment: masked with '~' to the line's end (the length is kept), cut off, or
// kept as code (for a text that is no line, such as a type or an expression).
enum class Comment { Masked, Cut, Kept };

// One line: every quote opens or closes a text of the line (a triple quote reads as three); a text
// the line leaves open runs to its end. `openQuote` gets where that text opened, or -1.
QString maskedLine(const QString &line, Comment comment = Comment::Masked, int *openQuote = nullptr);

// The lines of a program, comments cut off: a triple-quoted text runs on over the lines it spans,
// a text of single quotes ends with its line. `insideText` (when given) gets, per line, whether
// the line begins inside a text.
QStringList maskedLines(const QStringList &lines, QVector<bool> *insideText = nullptr);

bool isOpener(QChar c); // ( [ {
bool isCloser(QChar c); // ) ] }

// In masked code: the bracket that closes the opener at `at`, or that opens the closer at `at`;
// -1 when there is none (or no bracket stands at `at`).
int closingBracket(const QString &masked, int at);
int openingBracket(const QString &masked, int at);

// `text` cut at each `sep` where no bracket is open, read on its masked form `masked` (of the
// same length): the parts as written, untrimmed and empty ones kept, and where each starts.
QStringList topLevelSplit(const QString &text, const QString &masked, QChar sep, QList<int> *starts = nullptr);

} // namespace codemask
