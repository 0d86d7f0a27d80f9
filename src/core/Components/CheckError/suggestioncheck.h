#pragma once

#include <QString>
#include <QStringList>

// Checks a fix suggestion before the learner is offered it: a suggestion must never erase what
// the learner wrote (a string's content, a number, a name), and must compile.
namespace suggestioncheck {

// The words of `line` (runs of letters, digits and "_": names, numbers, the words inside
// strings) that `suggestion` no longer holds. A word may go when it is a language word (from
// `languageWords`), or when the suggestion puts a language word in its place that is the same
// word misspelt (prnt -> print, fr -> for).
QStringList droppedWords(const QString &line, const QString &suggestion, const QStringList &languageWords);

// The editor text (`text`, split at "\n") with line `line` replaced by `newLine`, joined again.
QString replacedSource(const QStringList &text, int line, const QString &newLine);

// The edit distance of two words with adjacent transpositions (optimal string alignment).
int editDistance(const QString &a, const QString &b);

} // namespace suggestioncheck
