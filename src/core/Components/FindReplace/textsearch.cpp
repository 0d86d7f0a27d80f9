/*
 * Finds and enumerates literal matches in UTF-16 text and converts positions between UTF-16 and
 * UTF-8. The searches all rest on matchEnd, which compares whole code points at one position;
 * findForward and findBackward move that position, and find and replaceAllMatches add wrapping.
 * Utf8Offsets is separate, a table built once for one text that must be rebuilt when the text
 * changes.
 */
#include "textsearch.h"

#include <QChar>

#include <algorithm>

#include "langaware.h"

namespace textsearch {

namespace {

// False only between the two halves of a surrogate pair, so a match cannot start in the middle of
// a character.
bool isBoundary(QStringView text, int at)
{
    return at <= 0 || at >= text.size() || !text.at(at).isLowSurrogate() || !text.at(at - 1).isHighSurrogate();
}

// The code point at i and the position after it.
char32_t codePointAt(QStringView text, int &i)
{
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i++));
    return c.unicode();
}

} // namespace

char32_t turkishFold(char32_t c)
{
    // The chat's Turkish letter pairs (İ→i, I→ı), so the two agree on the dotted and dotless i.
    if (c <= 0xFFFF) {
        const auto &turkish = chat::TurkishStr::_case_lookup_upper();
        const auto it = turkish.constFind(char16_t(c));
        if (it != turkish.constEnd())
            return it.value();
    }
    return QChar::toCaseFolded(uint(c));
}

int matchEnd(QStringView text, int at, QStringView needle, bool caseSensitive)
{
    // Rejecting an empty needle also keeps replaceAllMatches finite: an empty match would end
    // where it starts and be found again forever.
    if (needle.isEmpty() || at < 0 || at >= text.size() || !isBoundary(text, at))
        return -1;
    int i = at;
    int j = 0;
    while (j < needle.size()) {
        if (i >= text.size())
            return -1;
        const char32_t a = codePointAt(text, i);
        const char32_t b = codePointAt(needle, j);
        if (a != b && (caseSensitive || turkishFold(a) != turkishFold(b)))
            return -1;
    }
    return i;
}

Match findForward(QStringView text, QStringView needle, int from, bool caseSensitive)
{
    for (int s = std::max(from, 0); s < text.size(); ++s) {
        const int e = matchEnd(text, s, needle, caseSensitive);
        if (e >= 0)
            return {s, e};
    }
    return {};
}

Match findBackward(QStringView text, QStringView needle, int before, bool caseSensitive)
{
    before = std::min(before, int(text.size()));
    for (int s = before - 1; s >= 0; --s) {
        const int e = matchEnd(text, s, needle, caseSensitive);
        // The match must end by before, not just start ahead of it. In "aaa" with needle "aa" and
        // before 2, start 1 would end at 3 and is skipped, so {0, 2} is returned.
        if (e >= 0 && e <= before)
            return {s, e};
    }
    return {};
}

Match find(QStringView text, QStringView needle, int from, bool forward, bool wrap, bool caseSensitive)
{
    from = std::clamp(from, 0, int(text.size()));
    Match m = forward ? findForward(text, needle, from, caseSensitive) : findBackward(text, needle, from, caseSensitive);
    // The second search covers the whole text, so it also finds a match lying across from.
    if (!m.found() && wrap)
        m = forward ? findForward(text, needle, 0, caseSensitive)
                    : findBackward(text, needle, text.size(), caseSensitive);
    return m;
}

QVector<Match> replaceAllMatches(QStringView text, QStringView needle, int caret, bool caseSensitive,
                                 int *firstPassCount)
{
    QVector<Match> out;
    for (Match m = findForward(text, needle, std::clamp(caret, 0, int(text.size())), caseSensitive); m.found();
         m = findForward(text, needle, m.end, caseSensitive))
        out.append(m);
    if (firstPassCount)
        *firstPassCount = out.size();
    // The second pass stops at the first match already taken, so no match is listed twice or
    // overlaps. For "ab ab ab" with caret 3 the result is {3,5}, {6,8}, then {0,2}, with a
    // first-pass count of 2. The offsets refer to the unchanged text and are not in ascending
    // order.
    const int limit = out.isEmpty() ? text.size() : out.first().start;
    for (Match m = findForward(text, needle, 0, caseSensitive); m.found() && m.end <= limit;
         m = findForward(text, needle, m.end, caseSensitive))
        out.append(m);
    return out;
}

Utf8Offsets::Utf8Offsets(QStringView text)
{
    // One entry per UTF-16 unit plus the total: an "a", a two-byte letter and a surrogate pair
    // give 0, 1, 3, 3, 7.
    m_prefix.resize(text.size() + 1);
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        m_prefix[i] = bytes;
        const char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            m_prefix[++i] = bytes; // inside the pair: the character's start
            bytes += 4;
        } else {
            bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        }
    }
    m_prefix[text.size()] = bytes;
}

int Utf8Offsets::toUtf8(int utf16) const
{
    return m_prefix.at(std::clamp(utf16, 0, int(m_prefix.size()) - 1));
}

int Utf8Offsets::toUtf16(int utf8) const
{
    const auto begin = m_prefix.cbegin();
    auto it = std::lower_bound(begin, m_prefix.cend(), utf8);
    if (it == m_prefix.cend() || *it > utf8) {
        if (it == begin)
            return 0;
        // Searching again for the previous value lands on the first unit of a pair. With the table
        // 0, 1, 3, 3, 7, offset 5 gives index 2; an offset past the end, such as 9, gives 4, the
        // text's length.
        it = std::lower_bound(begin, m_prefix.cend(), *(it - 1)); // inside a character: its start
    }
    return int(it - begin);
}

} // namespace textsearch
