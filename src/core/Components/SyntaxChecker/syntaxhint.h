#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the source line under a bare "invalid syntax" report shows, as a sentence the explainer
// adds to the error line before it looks for a row (as it does for an undefined name), so that a
// row can name the slip that stands there:
//   " It has => for >=."  " It has =< for <=."  " It has && for and."  " It has || for or."
//   " It has ! for not."  " It has ++ for += 1."  " It has -- for -= 1."
//   " It has else if for elif."
//   " It has the keyword 'while' misspelt as 'whiel'."   a statement's first word one slip
//                                                         away from a keyword
// Empty when the line shows none of these. Text in quotes and after a "#" is not looked at.
QString invalidSyntaxHint(const QString &sourceLine);

// A name of Python's built-ins (print, len, input, int, True, None…).
bool isPythonBuiltin(const QString &name);

// What the interpreter's position says about a syntax slip no row names: the token under the
// caret (`caretPiece`, the "    ^^^" line under `sourcePiece` in the report) and what usually
// stands there, in Turkish, naming the learner's tokens; e.g. for "print(x y)" that a comma or an
// operator is missing between «x» and «y», for "x = 3 +" that a value is missing after «+».
// Empty when the report has no caret.
QString syntaxPositionHint(const QString &sourcePiece, const QString &caretPiece, const QString &errorLine);

// What the shape of the reported line says a deleted or extra word was, read with the learner's
// program: a block's first line ending in ':' without its opening word ("harf in metin:" reads as
// a for loop), a loop, function or assignment without its name ("for  in ...", "def (self):",
// "= 5"), a method call without its object or name ("= .readlines()", "liste.(x)"), or two names
// standing side by side before a call ("print miktar(...)"). A name is offered only when the
// program points to one: the name used but never given a value, the method called but never
// defined, the value given but never used, the method's own first parameter. Empty when the
// line shows none of these. `line` is 0-based.
QString slipShapeHint(const QString &programText, int line, const QString &errorLine);

// The keyword `word` is one slip away from (a letter changed, added, dropped or two swapped; a
// capital), for the keywords that start a statement; empty when it is none ("whiel" -> "while").
QString keywordMisspeltAs(const QString &word);

// A keyword of Python (not the soft ones, match and case).
bool isPythonKeyword(const QString &word);

// The keyword a learner's Turkish word stands for ("eğer" -> "if", "değilse" -> "else", "yazdır" ->
// "print", "doğru" -> "True"), with or without the Turkish letters and with a capital; else empty.
QString keywordForTurkishWord(const QString &word);

// The names `lines` give a value: assigned, looped over, defined, imported, parameters.
QSet<QString> namesGivenAValue(const QStringList &lines);

// The column (in characters) of `shown` that a caret at `caret` under it points at: the
// interpreter may count the caret's place in bytes.
int caretColumn(const QString &shown, int caret);
