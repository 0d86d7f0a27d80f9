#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <QStringList>

// Python string and integer semantics that the program's text handling relies on.
// Whitespace is Python's str.isspace() set, line boundaries those of str.splitlines().
namespace pystr {

// str.isspace() for one code point / for a whole text (false for an empty text).
bool isspace(uint ucs4);
bool isspace(QChar c);
bool isspace(const QString &s);

// str.strip() / lstrip() / rstrip() without argument: Python whitespace.
QString strip(const QString &s);
QString lstrip(const QString &s);
QString rstrip(const QString &s);
// The same with a set of characters (code points) to remove, as str.strip(chars).
QString strip(const QString &s, const QString &chars);
QString lstrip(const QString &s, const QString &chars);
QString rstrip(const QString &s, const QString &chars);

// str.split() without separator: runs of whitespace, no empty items; maxsplit < 0 is unlimited.
QStringList split(const QString &s, int maxsplit = -1);
// str.split(sep): sep must not be empty (an empty sep gives the text as one item).
QStringList split(const QString &s, const QString &sep, int maxsplit = -1);
// str.rsplit(sep, maxsplit).
QStringList rsplit(const QString &s, const QString &sep, int maxsplit = -1);

// str.splitlines(keepends): \n \r \r\n \v \f \x1c \x1d \x1e \x85 \u2028 \u2029.
QStringList splitlines(const QString &s, bool keepends = false);
bool isLineBoundary(QChar c);

// Floor division and modulo of Python ints (the result of % has the sign of the divisor).
// The divisor must not be zero.
int floorDiv(int a, int b);
int floorMod(int a, int b);
qint64 floorDiv(qint64 a, qint64 b);
qint64 floorMod(qint64 a, qint64 b);

// len() of a str: code points, a surrogate pair counting once.
int length(const QString &s);
// len() of the str that QString::fromUtf8 makes of these bytes, counted without decoding them
// when they are valid UTF-8 (the rest goes through the decoder, whose replacements count).
int utf8Length(const char *bytes, int size);
// The same for bytes that are valid UTF-8 without a NUL byte; none for any other bytes.
std::optional<int> cleanUtf8Length(const char *bytes, int size);
// Position of the first byte that breaks UTF-8 (as Python's strict decoder sees it: overlong
// forms, surrogates and values above U+10FFFF are invalid), or -1 for valid UTF-8.
int firstInvalidUtf8(const QByteArray &bytes);

// int(text) for a base-10 text: surrounding whitespace, an optional sign, decimal digits
// (any Unicode decimal digit) with single underscores between them. ok is false otherwise,
// or when the value does not fit.
int toInt(const QString &s, bool *ok);

// repr() of a str and of a list of strs, as Python prints them.
QString repr(const QString &s);
QString repr(const QStringList &list);

// str.isprintable() for one code point.
bool isprintable(uint ucs4);

} // namespace pystr
