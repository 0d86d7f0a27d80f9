#include "outlinescan.h"

#include <algorithm>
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

// Reads the lines that start in [from, to) of a text that ends at `end`; `from` must be the start
// of a line. Calls line(start, outline text or a null text) for each, in order.
template <class Line>
void scanLines(const uchar8 *text, int from, int to, const uchar8 *end, Line line)
{
    const uchar8 *p = text + from;
    const uchar8 *const stop = text + to;
    while (p < stop) {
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
        QString entry;
        if (candidate) {
            const QString stripped_ = stripped(lineStart, lineEnd);
            // Blanks after the word are stripped with the line's end ("def " alone is no entry).
            if (stripped_.startsWith(QLatin1String("class ")) || stripped_.startsWith(QLatin1String("def ")))
                entry = stripped_;
        }
        line(int(lineStart - text), entry);
        p = lineEnd + breakLength;
    }
}

} // namespace

QMap<int, QString> outline(const char *text, int length)
{
    QMap<int, QString> result;
    const auto *bytes = reinterpret_cast<const uchar8 *>(text);
    int lineNumber = 0;
    scanLines(bytes, 0, length, bytes + length, [&](int, const QString &entry) {
        ++lineNumber;
        if (!entry.isNull())
            result.insert(lineNumber, entry);
    });
    return result;
}

void Index::rebuild(const char *text, int length)
{
    m_starts.clear();
    m_code.clear();
    m_lines.clear();
    const auto *bytes = reinterpret_cast<const uchar8 *>(text);
    scanLines(bytes, 0, length, bytes + length, [this](int start, const QString &entry) {
        m_starts.push_back(start);
        if (!entry.isNull()) {
            m_code.append(entry);
            m_lines.append(int(m_starts.size()));
        }
    });
}

void Index::edit(int pos, int removed, int inserted, const char *text, int length)
{
    const int delta = inserted - removed;
    const int oldEnd = pos + removed;
    // A line that starts before the change starts there in the new text too (its break and the
    // byte after it are unchanged). A line that starts a few bytes past the changed ones also
    // starts there, moved by delta: its break lies in the unchanged bytes (a break is at most
    // three bytes). The lines between are read again.
    const auto firstAfter = std::lower_bound(m_starts.begin(), m_starts.end(), pos);
    const int a = firstAfter == m_starts.begin() ? 0 : int(firstAfter - m_starts.begin()) - 1;
    const int from = m_starts.empty() ? 0 : std::min(m_starts[std::size_t(a)], pos);
    const int b = int(std::lower_bound(m_starts.begin() + a, m_starts.end(), oldEnd + 4) - m_starts.begin());
    const int to = b < int(m_starts.size()) ? m_starts[std::size_t(b)] + delta : length;

    std::vector<int> starts;
    QStringList code;
    QList<int> lines;
    const auto *bytes = reinterpret_cast<const uchar8 *>(text);
    scanLines(bytes, from, to, bytes + length, [&](int start, const QString &entry) {
        starts.push_back(start);
        if (!entry.isNull()) {
            code.append(entry);
            lines.append(a + int(starts.size()));
        }
    });
    const int lineDelta = int(starts.size()) - (b - a);

    for (std::size_t i = std::size_t(b); i < m_starts.size(); ++i)
        m_starts[i] += delta;
    m_starts.erase(m_starts.begin() + a, m_starts.begin() + b);
    m_starts.insert(m_starts.begin() + a, starts.begin(), starts.end());

    // Entries of lines a+1 .. b (1-based) were read again; later ones move by lineDelta.
    const int e0 = int(std::lower_bound(m_lines.begin(), m_lines.end(), a + 1) - m_lines.begin());
    const int e1 = int(std::lower_bound(m_lines.begin(), m_lines.end(), b + 1) - m_lines.begin());
    if (lineDelta != 0) {
        for (int i = e1; i < m_lines.size(); ++i)
            m_lines[i] += lineDelta;
    }
    if (e1 - e0 == code.size()) {
        for (int i = 0; i < code.size(); ++i) {
            m_code[e0 + i] = code.at(i);
            m_lines[e0 + i] = lines.at(i);
        }
    } else {
        m_code = m_code.mid(0, e0) + code + m_code.mid(e1);
        m_lines = m_lines.mid(0, e0) + lines + m_lines.mid(e1);
    }
}

QMap<int, QString> Index::toMap() const
{
    QMap<int, QString> out;
    for (int i = 0; i < m_lines.size(); ++i)
        out.insert(m_lines.at(i), m_code.at(i));
    return out;
}

} // namespace outlinescan
