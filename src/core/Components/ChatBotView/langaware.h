#pragma once

#include <QMap>
#include <QString>

namespace chat {

// Unicode default full case conversion (special casing, Final_Sigma for lower-casing), with no
// language-specific rule: "İ" lowers to "i" + U+0307, "I" to "i", "ß" uppers to "SS".
QString defaultLower(const QString &text);
QString defaultUpper(const QString &text);

// Text that knows its language. Behaves as plain text; lower()/upper() are the default mappings.
class LanguageAwareStr : public QString
{
public:
    LanguageAwareStr() = default;
    LanguageAwareStr(const QString &text) : QString(text) {}
    static const char *const lang; // none

    QString lower() const { return defaultLower(*this); }
    QString upper() const { return defaultUpper(*this); }
};

// Turkish text: the four letters I ı İ i pair the Turkish way, everything else takes the default.
class TurkishStr : public LanguageAwareStr
{
public:
    TurkishStr() = default;
    TurkishStr(const QString &text) : LanguageAwareStr(text) {}
    static const char *const lang; // "tr"

    TurkishStr lower() const;
    TurkishStr upper() const;

    // Capital → small ("İ"→"i", "I"→"ı") and its reverse, one code point to one.
    static const QMap<char16_t, char16_t> &_case_lookup_upper();
    static const QMap<char16_t, char16_t> &_case_lookup_lower();
};

} // namespace chat
