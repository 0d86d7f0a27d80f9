#pragma once

#include <QString>

// Texts from outside (a service's words) that can be of any length, made fit to be laid out: a
// row, a tooltip or a message box shows the first part and the length, never a whole book.
namespace longtext {

// A text of at most `limit` characters as it is, a longer one as its first `limit` characters,
// "…" and its length in code points ("… (100000 karakter)"). A surrogate pair stays whole.
QString shortText(const QString &text, int limit);
// Whether shortText(text, limit) cuts the text.
bool isLongText(const QString &text, int limit);

// A message box holds this much of a service's text.
constexpr int kBoxTextLimit = 1000;
// The text a message box shows of a service's `text`: shortText(text, kBoxTextLimit). The whole
// of a longer text goes to standard output, once per text for the process. Thread-safe.
QString forBox(const QString &text);

} // namespace longtext
