#pragma once

#include <QRegularExpression>
#include <QString>

// Python `re` patterns on QRegularExpression (PCRE2). The translation keeps Python's meaning for
// the syntax the chat data uses and rejects what Python itself rejects (unknown escapes such as
// \z or \p). With ignoreCase the Turkish letters behave as in Python: i, I, ı and İ all match one
// another, which PCRE2's caseless matching alone does not do.
namespace pyre {

struct Translation
{
    bool ok = false;
    QString pattern; // PCRE2 syntax
    QString error;
};

Translation translate(const QString &pythonPattern, bool ignoreCase);

// re.compile(pattern, re.IGNORECASE if ignoreCase): an invalid QRegularExpression (with *error
// set) when Python would not compile it or PCRE2 cannot.
QRegularExpression compile(const QString &pythonPattern, bool ignoreCase, QString *error = nullptr);

// Whether compile would give a valid expression (*error set when not), without making it
// machine code: QRegularExpression makes every pattern it checks machine code, tens of kB each.
bool check(const QString &pythonPattern, bool ignoreCase, QString *error = nullptr);

// re.match: anchored at offset 0, not at the end.
QRegularExpressionMatch match(const QRegularExpression &re, const QString &subject);

} // namespace pyre
