#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The smallest edits that make a beginner's faulty line well formed, keeping every character the
// learner typed: a bracket or quote left out or typed once too often, a comparison written "=>"
// or "=" inside a condition, the colon missing after a block's header, a number joined to a text
// without str(), print written without brackets, the comma left out between two arguments.
namespace linerepair {

// Which characters of the line are code: not inside a string literal (one that does not close
// runs to the end) or a comment.
QVector<bool> codeMask(const QString &line);

// Whether the line reads as Python tokens whose brackets pair up and whose strings close.
bool wellFormed(const QString &line);

// The repaired lines, in the order they were made (left to right), without duplicates. A line
// that is not well formed gets the one-character insertions and deletions that make it so; a
// well-formed line gets its operator, colon and str() repairs. Lines longer than a beginner
// writes get none. Empty when nothing of this kind
// applies, and for lines longer than a beginner writes.
QStringList repairs(const QString &line);

// How oddly a repair of `original` reads, 0 for not at all: text holding a "+", a blank just
// inside a bracket or before a comma, a quote glued to "+", a character taken away rather than
// put in, a closing bracket put in before the end of the line. Ranks repairs of equal shape.
int oddness(const QString &original, const QString &repaired);

// The line's tokens joined by single blanks, every string literal written "_STR_": the form in
// which repairs are compared with the nearest examples. The line itself when it has no tokens.
QString shape(const QString &line);

} // namespace linerepair
