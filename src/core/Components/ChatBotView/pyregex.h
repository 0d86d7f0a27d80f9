#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVector>

#include <memory>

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

// What Pattern::match found.
class Match
{
public:
    bool hasMatch() const { return !m_offsets.isEmpty(); }
    // Group n's text; a null text when the group took no part or there is no such group.
    QString captured(int n = 0) const;
    // Where group n begins in the subject; -1 when it took no part or there is no such group.
    int capturedStart(int n = 0) const;

private:
    friend class Pattern;
    QString m_subject;
    QVector<int> m_offsets; // start and end of each group, -1 for one that took no part
};

// The same pattern as compile gives, matched by PCRE2's interpreter and never made machine code.
// The chat tries a few hundred patterns on a message of a few words: QRegularExpression makes
// each one machine code at its first match (tens of kB and 0.1 ms apiece, 45 ms for the chat's
// first answer), which the matches of a chat never earn back.
class Pattern
{
public:
    Pattern() = default;
    // re.compile(pattern, re.IGNORECASE if ignoreCase); an invalid Pattern (with *error set)
    // when compile would give an invalid expression.
    static Pattern compile(const QString &pythonPattern, bool ignoreCase, QString *error = nullptr);

    bool isValid() const { return bool(m_code); }
    int captureCount() const { return m_captureCount; }
    // re.match: anchored at offset 0, not at the end; no match for an invalid pattern.
    Match match(const QString &subject) const;

private:
    std::shared_ptr<void> m_code; // the compiled pcre2_code_16
    int m_captureCount = 0;
};

inline Match match(const Pattern &re, const QString &subject)
{
    return re.match(subject);
}

} // namespace pyre
