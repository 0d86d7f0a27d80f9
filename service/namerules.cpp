/*
 * Brings names and e-mail addresses to one spelling and refuses texts that could show as something
 * else. Every public function goes through normalise(), which decodes the UTF-8, scans its
 * characters and gives normal form C together with a fault. The caller decides which faults it
 * refuses, and any length limit is measured on the normalised text, not the raw one. The lookup
 * functions never refuse but fall back to a simpler form. No state is kept between calls.
 */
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
    // ICU types these as format characters too, so normalise() asks here first: the fault is then
    // Control, which fullName() refuses, and not Format, which it lets pass.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Whether the UTF-8 text begins (or ends) with a blank of any kind (space, no-break space...).
bool blankAt(const std::string &text, bool start)
{
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    if (u.isEmpty())
        return false;
    // Stepping back from the end by a whole code point lands on the start of a surrogate pair when
    // the last character takes two units.
    const UChar32 c = start ? u.char32At(0) : u.char32At(u.moveIndex32(u.length(), -1));
    return u_isUWhiteSpace(c) || u_charType(c) == U_SPACE_SEPARATOR;
}

std::string asciiLowerTrimmed(const std::string &raw)
{
    const char *const blanks = " \t\r\n";
    const size_t first = raw.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string out = raw.substr(first, raw.find_last_not_of(blanks) - first + 1);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

// `out` and `chars` are set only with None or Format; after NotUtf8 or Control they keep what they
// held.
NameRules::Fault NameRules::normalise(const std::string &raw, std::string &out, std::size_t &chars)
{
    // Strict decoding: u_strFromUTF8 reports any ill-formed sequence (overlong forms, surrogates).
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // The first call only measures: without a buffer ICU gives the length and
    // U_BUFFER_OVERFLOW_ERROR, which is the expected result here and no failure.
    u_strFromUTF8(nullptr, 0, &length, raw.data(), static_cast<int32_t>(raw.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return Fault::NotUtf8;
    std::vector<UChar> units(static_cast<size_t>(length) + 1);
    status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), length + 1, &length, raw.data(), static_cast<int32_t>(raw.size()), &status);
    if (U_FAILURE(status))
        return Fault::NotUtf8;
    const icu::UnicodeString text(units.data(), length);
    // Only noted in the scan, so that a control character further on still decides the fault.
    bool format = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        const int8_t type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR
            || directionControl(c))
            return Fault::Control;
        // Zero-width characters, the byte-order mark, the soft hyphen: a name that shows as another.
        if (type == U_FORMAT_CHAR)
            format = true;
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
    // Counts code points after normalising: "u" with a combining mark was two and is now one "ü",
    // which takes two bytes in `out`.
    chars = static_cast<std::size_t>(normal.countChar32());
    return format ? Fault::Format : Fault::None;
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
    case Fault::Format:
        why = "Dosya adında görünmeyen biçim karakteri olamaz.";
        return false;
    case Fault::None:
        break;
    }
    // Bytes of the normal form count, not characters: 127 letters "ü" are 254 bytes and pass, 128
    // are 256 and do not.
    if (out.size() > kFileNameBytes) {
        why = "Dosya adı çok uzun: en çok " + std::to_string(kFileNameBytes) + " bayt olabilir.";
        return false;
    }
    // An empty name must be caught here, since blankAt() answers false for it.
    if (out.empty() || out == "." || out == ".." || out.find('/') != std::string::npos
        || out.find('\\') != std::string::npos) {
        why = "Dosya adı geçersiz.";
        return false;
    }
    if (blankAt(out, true) || blankAt(out, false)) {
        why = "Dosya adı boşlukla başlayamaz ya da bitemez.";
        return false;
    }
    return true;
}

// Invisible format characters pass here, unlike in fileName(). The limit counts characters, so 100
// letters "ü" (200 bytes) still fit.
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
    case Fault::Format:
    case Fault::None:
        break;
    }
    if (chars > kFullNameChars) {
        why = "Ad çok uzun: en çok " + std::to_string(kFullNameChars) + " karakter olabilir.";
        return false;
    }
    return true;
}

// Any fault, not only broken UTF-8, gives the text back unchanged: a name with a zero-width
// character is looked up exactly as it was given.
std::string NameRules::lookupForm(const std::string &raw)
{
    std::string out;
    std::size_t chars = 0;
    return normalise(raw, out, chars) == Fault::None ? out : raw;
}

bool NameRules::email(const std::string &raw, std::string &out, std::string &why)
{
    std::string normal;
    std::size_t chars = 0;
    const Fault fault = normalise(asciiLowerTrimmed(raw), normal, chars);
    if (fault == Fault::NotUtf8) {
        why = "E-posta adresi geçerli bir UTF-8 metni değil.";
        return false;
    }
    if (fault != Fault::None) {
        why = "E-posta adresinde denetim, yazı yönü ya da görünmeyen biçim karakteri olamaz.";
        return false;
    }
    // Folding can leave a text that is no longer in normal form C (a letter and a combining mark).
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        why = "E-posta adresi geçerli bir UTF-8 metni değil.";
        return false;
    }
    // The first step lowered ASCII letters only: "ÖMER@x" arrives as "Ömer@x" and becomes "ömer@x"
    // here. The folding is the same for all languages, so "İ" becomes "i" with a combining dot and
    // stays apart from a plain "i".
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(normal);
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    const icu::UnicodeString result = nfc->normalize(folded, status);
    if (U_FAILURE(status)) {
        why = "E-posta adresi geçerli bir UTF-8 metni değil.";
        return false;
    }
    out.clear();
    result.toUTF8String(out);
    return true;
}

std::string NameRules::emailKey(const std::string &raw)
{
    std::string out, why;
    return email(raw, out, why) ? out : asciiLowerTrimmed(raw);
}
