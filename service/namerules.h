#pragma once

#include <cstddef>
#include <string>

// The names the service stores for a learner, checked at the door: a file name or a full name
// must be valid UTF-8 without control or text-direction characters and not longer than the
// program can use; a name that passes is kept in Unicode normal form C, so one name typed in two
// forms (a precomposed "ü" or "u" with a combining mark) is one name.
class NameRules
{
public:
    // A box file becomes a file of the learner's box folder: at most 255 bytes, as file systems take.
    static constexpr std::size_t kFileNameBytes = 255;
    static constexpr std::size_t kFullNameChars = 100;

    // The name in normal form C; false with a Turkish reason in `why`.
    static bool fileName(const std::string &raw, std::string &out, std::string &why);
    static bool fullName(const std::string &raw, std::string &out, std::string &why);
    // A name as lookups take it: in normal form C when it is valid UTF-8, unchanged otherwise.
    static std::string lookupForm(const std::string &raw);

private:
    enum class Fault { None, NotUtf8, Control };
    static Fault normalise(const std::string &raw, std::string &out, std::size_t &chars);
};
