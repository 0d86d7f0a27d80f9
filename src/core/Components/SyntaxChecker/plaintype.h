#pragma once

#include <QString>
#include <QStringList>

// The checker's type texts and special method names in a beginner's words: "int | None" is
// "tam sayı (int) ya da None", "list[int]" is "liste (list)", "Literal['a']" and "LiteralString"
// are "metin (str)", "SupportsIndex" is a whole number, "__getitem__" is reading by position.
// Whatever the text, the words carry no type notation: no type parameters, no unions written
// with '|', no Literal[...], no protocol names, no double underscores.
namespace plaintype {

// The type's name in words, without an article: "tam sayı (int)", "liste (list)",
// "Ogrenci", "fonksiyon", "tam sayı (int) ya da None".
QString name(const QString &checkerType);

// The same as a noun phrase: "bir tam sayı (int)", "bir liste (list)", "bir Ogrenci nesnesi",
// "None", "bir tam sayı (int) ya da None".
QString noun(const QString &checkerType);

// Python's own name of the value's class for a plain type (the one the interpreter would print):
// Literal['a'] -> str, list[int] -> list, None -> NoneType, a callable ->
// builtin_function_or_method, a class of the program -> its name; empty for a union or what
// has no single class.
QString pythonClass(const QString &checkerType);

// The parts of a union at its top level ("int | None" -> int, None), or the text alone.
QStringList unionParts(const QString &checkerType);

// A list of types as the checker prints it ("int, Literal['a, b'], str"), cut at its commas.
QStringList splitList(const QString &types);

// Whether `word` is a special method's name (__getitem__, __init__).
bool isSpecialMethod(const QString &word);

// What a value lacks when it has no such special method, said of the value: "sıra numarasıyla
// (köşeli parantezle) okunamaz" for __getitem__, "fonksiyon gibi çağrılamaz" for __call__;
// for a name without a known meaning "«x» özel metodu yok".
QString missingMeaning(const QString &specialMethod);

// The special method as a noun phrase: "köşeli parantezle okuma (getitem)", "kurucu metot
// (init)"; for a name without a known meaning "«x» özel metodu".
QString methodNoun(const QString &specialMethod);

// A value of a message filled in plainly: a type text in words (name()), a special method as
// a noun phrase, anything else (a name, a number) as it is.
QString value(const QString &text);

// Whether a text the learner reads still shows type notation.
bool hasNotation(const QString &text);

// The text with whatever notation a quoted part or a type-like word still carries put into
// words; the last safety net for a message no template matched.
QString scrub(const QString &text);

} // namespace plaintype
