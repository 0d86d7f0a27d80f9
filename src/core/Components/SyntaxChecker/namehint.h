#pragma once

#include <QString>

// What a program's text shows about a name that a NameError says is not defined, as a sentence
// the explainer adds to the error line before it looks for a row, in the way Python adds its own
// "Did you mean" (so a row can tell the causes apart):
//   " It gets a value only inside a function."   a variable of a function, used outside it;
//   " It gets a value only further down."         given its value below the line that failed;
//   " It gets a value only in a block that did not run."   inside an if/for/while/try only, or
//                                                 as a loop's variable;
//   " It is an attribute of the object."          used in a method without self, while a method
//                                                 gives it a value as self.name;
//   " It gets no value anywhere."                 a word that wants quotes, or a missing first value.
// Empty when the text is empty or shows nothing clear (an import, a class body, a value given
// above the failing line). `failedLine` is the 1-based line that raised the NameError.
QString nameErrorHint(const QString &name, const QString &programText, int failedLine);
