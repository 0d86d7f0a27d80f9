#pragma once

#include <cstddef>
#include <string>

// The names the service stores for a learner, checked at the door: a file name or a full name
// must be valid UTF-8 without control or text-direction characters and not longer than the
// program can use; a name that passes is kept in Unicode normal form C, so one name typed in two
// forms (a precomposed "ü" or "u" with a combining mark) is one name. A file name is moreover one
// plain name (no folder part, not "." or "..") without invisible format characters or blanks at
// either end, wherever it is stored: box files, their logs, files sent to the teacher, exam
// answers. An e-mail address follows the same character rules and is kept case folded, so one
// address typed in two forms or cases is one account.
class NameRules
{
public:
    // A box file becomes a file of the learner's box folder: at most 255 bytes, as file systems take.
    static constexpr std::size_t kFileNameBytes = 255;
    static constexpr std::size_t kFullNameChars = 100;

    // The name in normal form C; false with a Turkish reason in `why`.
    static bool fileName(const std::string &raw, std::string &out, std::string &why);
    static bool fullName(const std::string &raw, std::string &out, std::string &why);
    // Blanks at either end dropped, normal form C, case folded (Unicode's full folding, so
    // "ÖMER@x" and "ömer@x" are one address).
    static bool email(const std::string &raw, std::string &out, std::string &why);
    // The address as accounts are looked up by: email()'s form when it passes, and for a text
    // stored before addresses were checked the old form (blanks dropped, ASCII letters lowered).
    static std::string emailKey(const std::string &raw);
    // A name as lookups take it: in normal form C when it is valid UTF-8, unchanged otherwise.
    static std::string lookupForm(const std::string &raw);

private:
    enum class Fault { None, NotUtf8, Control, Format };
    static Fault normalise(const std::string &raw, std::string &out, std::size_t &chars);
};
