#include "outlinescan.h"

#include <cstring>

#include "pystr.h"

namespace outlinescan {

namespace {

using uchar8 = unsigned char;

// Byte length of the line break starting at p (0 when none): Python's line boundaries
// \n \r \r\n \v \f \x1c \x1d \x1e U+0085 U+2028 U+2029.
int lineBreakAt(const uchar8 *p, const uchar8 *end)
{
    switch (p[0]) {
    case '\n': case 0x0b: case 0x0c: case 0x1c: case 0x1d: case 0x1e:
        return 1;
    case '\r':
        return (p + 1 < end && p[1] == '\n') ? 2 : 1;
    case 0xc2:
        return (p + 1 < end && p[1] == 0x85) ? 2 : 0;
    case 0xe2:
        return (p + 2 < end && p[1] == 0x80 && (p[2] == 0xa8 || p[2] == 0xa9)) ? 3 : 0;
    default:
        return 0;
    }
}

// Byte length of the white-space character (not a line break) starting at p, 0 when none.
int spaceAt(const uchar8 *p, const uchar8 *end)
{
    switch (p[0]) {
    case '\t': case 0x1f: case ' ':
        return 1;
    case 0xc2: // U+00A0
        return (p + 1 < end && p[1] == 0xa0) ? 2 : 0;
    case 0xe1: // U+1680
        return (p + 2 < end && p[1] == 0x9a && p[2] == 0x80) ? 3 : 0;
    case 0xe2: // U+2000..U+200A, U+202F, U+205F
        if (p + 2 >= end)
            return 0;
        if (p[1] == 0x80 && ((p[2] >= 0x80 && p[2] <= 0x8a) || p[2] == 0xaf))
            return 3;
        return (p[1] == 0x81 && p[2] == 0x9f) ? 3 : 0;
    case 0xe3: // U+3000
        return (p + 2 < end && p[1] == 0x80 && p[2] == 0x80) ? 3 : 0;
    default:
        return 0;
    }
}

struct BreakStarts {
    bool table[256] = {};
    BreakStarts()
    {
        for (const int c : {int('\n'), int('\r'), 0x0b, 0x0c, 0x1c, 0x1d, 0x1e, 0xc2, 0xe2})
            table[c] = true;
    }
    bool operator[](uchar8 c) const { return table[c]; }
};
const BreakStarts breakStart;

// Python's strip of a line without line breaks; ASCII ends are stripped here, the rest by pystr.
QString stripped(const uchar8 *from, const uchar8 *to)
{
    auto ascii = [](uchar8 c) { return c == ' ' || c == '\t' || c == 0x1f; };
    while (from < to && ascii(*from))
        ++from;
    while (to > from && ascii(to[-1]))
        --to;
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(from), int(to - from));
    return (from < to && (*from >= 0x80 || to[-1] >= 0x80)) ? pystr::strip(line) : line;
}

bool startsWith(const uchar8 *p, const uchar8 *end, const char *word)
{
    const size_t n = std::strlen(word);
    return size_t(end - p) >= n && std::memcmp(p, word, n) == 0;
}

} // namespace

QMap<int, QString> outline(const char *text, int length)
{
    QMap<int, QString> result;
    const auto *p = reinterpret_cast<const uchar8 *>(text);
    const uchar8 *const end = p + length;
    int lineNumber = 0;
    while (p < end) {
        ++lineNumber;
        const uchar8 *const lineStart = p;
        const uchar8 *lineEnd = nullptr;
        int breakLength = 0;
        const uchar8 *q = p;
        // Leading white space, then a look at the first word; the rest of the line only
        // needs its end.
        int space;
        while (q < end && !lineBreakAt(q, end) && (space = spaceAt(q, end)) > 0)
            q += space;
        const bool candidate = q < end && (startsWith(q, end, "class ") || startsWith(q, end, "def "));
        while (q < end) {
            // Only these bytes begin a line break.
            if (breakStart[*q]) {
                breakLength = lineBreakAt(q, end);
                if (breakLength > 0) {
                    lineEnd = q;
                    break;
                }
            }
            ++q;
        }
        if (!lineEnd)
            lineEnd = end;
        if (candidate) {
            const QString line = stripped(lineStart, lineEnd);
            // Blanks after the word are stripped with the line's end ("def " alone is no entry).
            if (line.startsWith(QLatin1String("class ")) || line.startsWith(QLatin1String("def ")))
                result.insert(lineNumber, line);
        }
        p = lineEnd + breakLength;
    }
    return result;
}

} // namespace outlinescan
