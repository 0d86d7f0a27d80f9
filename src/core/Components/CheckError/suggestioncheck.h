#pragma once

#include <QString>
#include <QStringList>

// Checks a fix suggestion before the learner is offered it: a suggestion must never erase what
// the learner wrote (a string's content, a number, a name), and must compile.
namespace suggestioncheck {

// The words of `line` (runs of letters, digits and "_": names, numbers, the words inside
// strings) that `suggestion` no longer holds. A word may go when it is a language word (from
// `languageWords`), or when the suggestion puts a word in its place of which it is the same
// word misspelt (prnt -> print, fr -> for, ortalaa -> ortalama). Built-in names (int, str, len, input …) are never
// excused as language words: dropping one drops a call or conversion the learner wrote.
QStringList droppedWords(const QString &line, const QString &suggestion, const QStringList &languageWords);

// Whether `word` is one of Python's built-in names.
bool isBuiltinName(const QString &word);

// Whether `suggestion` puts a language word in place of a word of `line` that is the same word
// misspelt (prnt -> print).
bool correctsMisspelling(const QString &line, const QString &suggestion, const QStringList &languageWords);

// Whether `suggestion` differs from `line` in its tokens (blanks alone do not count).
bool changesLine(const QString &line, const QString &suggestion);

// Whether `suggestion` is `line` itself at another depth (other leading white space, the same
// text, a line that reads as Python): checkError::fixedLine then moves the line there.
bool movesLine(const QString &line, const QString &suggestion);

// Whether `suggestion` puts one keyword in the place of another (elif -> if, and -> or); "else if"
// written as elif is no swap.
bool swapsKeyword(const QString &line, const QString &suggestion);

// Whether `suggestion` turns code of the learner's line into a comment.
bool commentsOut(const QString &line, const QString &suggestion);

// Whether `suggestion` puts a conversion (int, float, str, list, bool) around a function or method
// that it does not call (int(input), str(ad.upper)): a callable is called, not converted.
bool convertsCallable(const QString &line, const QString &suggestion);

// Whether `suggestion` may be offered for `line` as far as the words go: it is not empty, it
// changes the line (or moves it to another depth), it drops no word of the learner's, it swaps no
// keyword, comments nothing out and converts no callable. (The program must still compile.)
bool keepsLearnersLine(const QString &line, const QString &suggestion, const QStringList &languageWords);

// The editor text (`text`, split at "\n") with line `line` replaced by `newLine`, joined again.
QString replacedSource(const QStringList &text, int line, const QString &newLine);

} // namespace suggestioncheck
