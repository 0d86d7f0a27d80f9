#pragma once

#include <QString>

// A closing bracket put in at a line's end can make the file compile and still be put in the
// wrong place: "(a + b / 2" closed there groups the whole calculation, which changes nothing of
// its order, where the learner's bracket was meant to make "a + b" go first.
namespace bracketgroup {

// The round bracket group of `line` (as it reads with a ")" put in at `inserted`) that the
// inserted sign leaves pointless: the group it closes, or the learner's own group standing just
// before it, when that group only wraps what stands alone anyway (after "=", "(", "," or a
// keyword, with nothing but closers after it) and holds a calculation whose parts a bracket
// could order (an operator followed by one that goes before it: "+" then "/"). The group's text
// as written ("(a + b / 2)"), or empty when the inserted bracket's place is clear.
QString pointlessGroup(const QString &line, int inserted);

// The conversion `line`'s inserted ")" (at `inserted`) closes around an input and a calculation
// after it ("int(input('Sayı: ') * 2)"): the text is calculated with before it is converted,
// where the learner's conversion was meant to close after the input. Its name ("int"), or empty.
QString conversionOverCalculation(const QString &line, int inserted);

// The group (no call) that `line`'s inserted ")" at `inserted` closes, when its calculation has
// an operator followed by one that goes before it ("(1 + oran / 100 ** yil)": where the learner
// meant it to close is not known). Its text, or empty.
QString orderedGroup(const QString &line, int inserted);

// The str(...) that `line`'s inserted ")" at `inserted` (or the learner's just before it) closes
// over a joining of texts with "+"
// ("str(saat + ' saat ' + ...)"): the conversion was meant to close after its first value. Its
// text, or empty.
QString textConversionOverJoin(const QString &line, int inserted);

// Whether `line` is a call followed by a comma ("print('a', b), 'c'"): a tuple of the call's
// result, where the call's closer stood too early.
bool callThenComma(const QString &line);

// Whether the bracket at `open` of the masked line `masked` (codemask::maskedLine) belongs to the
// value before it, a call or an index: a name, a closer or a text stands just before it.
bool ofValue(const QString &masked, int open);

// Whether the closer inserted at `inserted` of `line` stands just after a comma (the learner's
// comma says more values follow, on this line or the next), or closes a list, a call or a group
// just before one (the values after it would fall outside).
bool closesBesideComma(const QString &line, int inserted);

// The calculation a ")" taken out at `removed` of `line` may have grouped: from where its value
// starts, it holds an operator that the one after the ")" goes before ("a + b) / 2": `before`
// set), or, with nothing after it, operators that an opener put between them would order
// otherwise ("2 * kisa + uzun)"). The opener the learner left out may be the slip, not the
// closer. The calculation's text ("a + b"), or empty.
QString groupLost(const QString &line, int removed, bool *before = nullptr);

// Whether the values of `line` of `program` go on below it: it ends with a comma or an operator,
// the next line of code stands deeper while this one opens no block, or it closes more brackets
// than it opens. A bracket closed on this line then leaves those values outside.
bool continuesBelow(const QStringList &program, int line);

} // namespace bracketgroup
