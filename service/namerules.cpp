#include "namerules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <vector>

namespace {

// Characters that change the direction of the text around them: a name with one can show
// itself as another name ("exe.txt" shown for "txt.exe").
bool directionControl(UChar32 c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

NameRules::Fault NameRules::normalise(const std::string &raw, std::string &out, std::size_t &chars)
{
    // Strict decoding: u_strFromUTF8 reports any ill-formed sequence (overlong forms, surrogates).
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, raw.data(), static_cast<int32_t>(raw.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return Fault::NotUtf8;
    std::vector<UChar> units(static_cast<size_t>(length) + 1);
    status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), length + 1, &length, raw.data(), static_cast<int32_t>(raw.size()), &status);
    if (U_FAILURE(status))
        return Fault::NotUtf8;
    const icu::UnicodeString text(units.data(), length);
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        const int8_t type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR
            || directionControl(c))
            return Fault::Control;
    }
    status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return Fault::NotUtf8;
    const icu::UnicodeString normal = nfc->normalize(text, status);
    if (U_FAILURE(status))
        return Fault::NotUtf8;
    out.clear();
    normal.toUTF8String(out);
    chars = static_cast<std::size_t>(normal.countChar32());
    return Fault::None;
}

bool NameRules::fileName(const std::string &raw, std::string &out, std::string &why)
{
    std::size_t chars = 0;
    switch (normalise(raw, out, chars)) {
    case Fault::NotUtf8:
        why = "Dosya adı geçerli bir UTF-8 metni değil.";
        return false;
    case Fault::Control:
        why = "Dosya adında denetim ya da yazı yönü karakteri olamaz.";
        return false;
    case Fault::None:
        break;
    }
    if (out.size() > kFileNameBytes) {
        why = "Dosya adı çok uzun: en çok " + std::to_string(kFileNameBytes) + " bayt olabilir.";
        return false;
    }
    return true;
}

bool NameRules::fullName(const std::string &raw, std::string &out, std::string &why)
{
    std::size_t chars = 0;
    switch (normalise(raw, out, chars)) {
    case Fault::NotUtf8:
        why = "Ad geçerli bir UTF-8 metni değil.";
        return false;
    case Fault::Control:
        why = "Adda denetim ya da yazı yönü karakteri olamaz.";
        return false;
    case Fault::None:
        break;
    }
    if (chars > kFullNameChars) {
        why = "Ad çok uzun: en çok " + std::to_string(kFullNameChars) + " karakter olabilir.";
        return false;
    }
    return true;
}

std::string NameRules::lookupForm(const std::string &raw)
{
    std::string out;
    std::size_t chars = 0;
    return normalise(raw, out, chars) == Fault::None ? out : raw;
}
