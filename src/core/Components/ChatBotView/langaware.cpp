/*
 * Converts case through ICU in the root locale and adds the Turkish pairing of dotted and dotless
 * i on top. The Turkish methods first swap the affected letters one for one through a small table,
 * then pass the result to the default conversion, which leaves those letters as they are.
 */
#include "langaware.h"

#include <unicode/ustring.h>

namespace chat {

namespace {
enum class Case { Lower, Upper };

QString icuConvert(const QString &text, Case which)
{
    if (text.isEmpty())
        return text;
    const auto *src = reinterpret_cast<const UChar *>(text.utf16());
    // Eight spare units cover small growth such as "ß" becoming "SS". If the result is longer, ICU
    // reports the length it needs and the second pass runs with a buffer of that size.
    QString out(text.size() + 8, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode err = U_ZERO_ERROR;
        auto *dst = reinterpret_cast<UChar *>(out.data());
        // "" is the root locale: no Turkish, Azeri or Lithuanian rule.
        const int32_t n = which == Case::Lower ? u_strToLower(dst, out.size(), src, text.size(), "", &err)
                                               : u_strToUpper(dst, out.size(), src, text.size(), "", &err);
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(n);
            continue;
        }
        // A result that fills the buffer exactly sets only a not-terminated warning, which
        // U_FAILURE does not count as an error.
        if (U_FAILURE(err))
            return which == Case::Lower ? text.toLower() : text.toUpper();
        out.resize(n);
        return out;
    }
    return which == Case::Lower ? text.toLower() : text.toUpper();
}

QString mapLetters(const QString &text, const QMap<char16_t, char16_t> &table)
{
    QString out = text;
    for (QChar &c : out) {
        const auto it = table.constFind(c.unicode());
        if (it != table.constEnd())
            c = QChar(it.value());
    }
    return out;
}
} // namespace

QString defaultLower(const QString &text)
{
    return icuConvert(text, Case::Lower);
}

QString defaultUpper(const QString &text)
{
    return icuConvert(text, Case::Upper);
}

const char *const LanguageAwareStr::lang = nullptr;
const char *const TurkishStr::lang = "tr";

const QMap<char16_t, char16_t> &TurkishStr::_case_lookup_upper()
{
    static const QMap<char16_t, char16_t> table{{u'\u0130', u'i'}, {u'I', u'\u0131'}};
    return table;
}

const QMap<char16_t, char16_t> &TurkishStr::_case_lookup_lower()
{
    static const QMap<char16_t, char16_t> table = [] {
        QMap<char16_t, char16_t> reversed;
        const auto &up = _case_lookup_upper();
        for (auto it = up.cbegin(); it != up.cend(); ++it)
            reversed.insert(it.value(), it.key());
        return reversed;
    }();
    return table;
}

TurkishStr TurkishStr::lower() const
{
    // The swap has to come first: after the default lowering "I" would already be "i", and "IŞIK"
    // would give "işik" instead of "ışık".
    return TurkishStr(defaultLower(mapLetters(*this, _case_lookup_upper())));
}

TurkishStr TurkishStr::upper() const
{
    return TurkishStr(defaultUpper(mapLetters(*this, _case_lookup_lower())));
}

} // namespace chat
