#pragma once

#include <QString>
#include <QStringList>

// The learner's syntax slips by class, as a row names them beside its proposal ("slip"): each
// class is one edit of the learner's line, and the fix check excuses exactly that edit.
//   keyword-missing   a keyword the statement's form needs put in between its parts (in, else, import)
//   parts-order       the statement's own tokens put in their order (import … from, 5 = x)
//   turkish-keyword   a Turkish word that stands where a keyword (or a built-in's name) must,
//                     replaced by it (eğer → if, değilse → else, için → for, tanımla → def,
//                     döndür → return, uzunluk( → len( …)
//   dict-equals       ":" for "=" between a key and its value inside a dictionary display
//   return-assignment the name and "=" taken out of "return x = …"
//   else-condition    "elif" for "else" before a condition (or the condition taken out)
//   keyword-as-name   a keyword used as a name replaced by a name
//   operator-missing  an operator put in between two values
//   floor-division    "//" for "/" (or "//=" for "/=")
namespace slipclass {

// The class names above, in that order.
const QStringList &names();

// Whether `fixed` differs from the learner's `line` by exactly the edit of class `slip` (tokens
// compared; blanks do not count) and by nothing else. False for an unknown class or no change.
bool isEditOf(const QString &slip, const QString &line, const QString &fixed);

// Whether the line's form alone decides the slipped token of `slip` (the keyword a Turkish word
// stands for, ":" for "=" …); where it does not (which keyword, which operator, which order), only
// the row's own proposal says it.
bool decidedByForm(const QString &slip, const QString &line, const QString &fixed);

// The keyword a Turkish word stands for ("eğer" → "if"); empty when none.
QString keywordFor(const QString &turkishWord);

} // namespace slipclass
