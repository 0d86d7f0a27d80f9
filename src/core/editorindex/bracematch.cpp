/*
 * Finds a brace's partner by walking bytes forwards from an opener or backwards from a closer,
 * counting nesting until the depth is back to zero.
 */
#include "bracematch.h"

namespace bracematch {
namespace {

char opposite(char ch)
{
    switch (ch) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    case '<': return '>';
    case '>': return '<';
    default: return '\0';
    }
}

} // namespace

int partner(const char *range, int from, int to, int length, int pos, int endStyled,
            const std::function<int(int)> &styleAt)
{
    if (!range || from < 0 || to > length || pos < from || pos >= to)
        return kNone;
    const char brace = range[pos - from];
    const char seek = opposite(brace);
    if (seek == '\0')
        return kNone;
    const int style = styleAt(pos);
    const int step = (brace == '(' || brace == '[' || brace == '{' || brace == '<') ? 1 : -1;
    int depth = 1;
    // Bytes of a UTF-8 character beyond ASCII are never braces: stepping byte by byte is exact.
    for (int p = pos + step; p >= 0 && p < length; p += step) {
        // Tested before `range` is read, which holds only [from, to); leaving the text itself ends
        // the loop instead and gives kNone.
        if (p < from || p >= to)
            return kBeyond;
        const char ch = range[p - from];
        if (ch != brace && ch != seek)
            continue;
        if (p > endStyled || styleAt(p) == style) {
            // With one style throughout, "(a(b))" searched from 0 has depth 2 at byte 2, 1 at 4
            // and 0 at 5, so 5 is returned.
            depth += ch == brace ? 1 : -1;
            if (depth == 0)
                return p;
        }
    }
    return kNone;
}

} // namespace bracematch
