#include "blockmatch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace textdist {
namespace blockmatch {

namespace {

struct Scratch
{
    std::vector<std::uint64_t> stamp;
    std::vector<int> len;
    std::uint64_t generation = 0;
};

Scratch &scratch()
{
    thread_local Scratch s;
    return s;
}

// Longest common run of a[alo,ahi) and b[blo,bhi), visiting only equal pairs; len[j] holds the
// common suffix ending at b[j] for the previous row while its stamp matches that row.
template <Rule rule>
Block longestBlockT(const char32_t *a, int alo, int ahi, int blo, int bhi, const CharIndex &index, int bsize)
{
    Scratch &s = scratch();
    if (s.stamp.size() < std::size_t(bsize)) {
        s.stamp.assign(std::size_t(bsize), 0);
        s.len.assign(std::size_t(bsize), 0);
    }
    std::uint64_t *stamp = s.stamp.data();
    int *len = s.len.data();
    const std::uint64_t base = s.generation + 1;
    s.generation += std::uint64_t(ahi - alo) + 2;
    const bool whole = blo == 0 && bhi == bsize;

    int bestA = alo;
    int bestB = blo;
    int bestSize = 0;
    for (int i = alo; i < ahi; ++i) {
        auto range = index.lookup(a[i]);
        const int *lo = range.first;
        const int *hi = range.second;
        if (lo == hi)
            continue;
        if (!whole) {
            if (hi - lo <= 8) {
                while (lo != hi && *lo < blo)
                    ++lo;
                while (hi != lo && *(hi - 1) >= bhi)
                    --hi;
            } else {
                lo = std::lower_bound(lo, hi, blo);
                hi = std::lower_bound(lo, hi, bhi);
            }
        }
        const std::uint64_t row = base + std::uint64_t(i - alo) + 1;
        // Descending j, so that the entry at j - 1 still belongs to the previous row when read.
        for (const int *p = hi; p != lo;) {
            const int j = *--p;
            const int k = (j > blo && stamp[j - 1] == row - 1) ? len[j - 1] + 1 : 1;
            stamp[j] = row;
            len[j] = k;
            if (k < bestSize)
                continue;
            const int sa = i - k + 1;
            const int sb = j - k + 1;
            bool better = k > bestSize;
            if (!better) {
                if (rule == Rule::EarliestAThenB)
                    better = sa < bestA || (sa == bestA && sb < bestB);
                else if (rule == Rule::EarliestA)
                    better = sa < bestA;
                else
                    better = sb < bestB;
            }
            if (better) {
                bestA = sa;
                bestB = sb;
                bestSize = k;
            }
        }
    }
    return {bestA, bestB, bestSize};
}

} // namespace

Block longestBlock(const char32_t *a, int alo, int ahi, int blo, int bhi, const CharIndex &index, int bsize,
                   Rule rule)
{
    switch (rule) {
    case Rule::EarliestAThenB:
        return longestBlockT<Rule::EarliestAThenB>(a, alo, ahi, blo, bhi, index, bsize);
    case Rule::EarliestA:
        return longestBlockT<Rule::EarliestA>(a, alo, ahi, blo, bhi, index, bsize);
    case Rule::EarliestB:
        break;
    }
    return longestBlockT<Rule::EarliestB>(a, alo, ahi, blo, bhi, index, bsize);
}

namespace {

// The longest-block search for a second text of at most 64 characters, one machine word per row
// and one pass per block length: level k marks where a common run of length k ends. Ties go to
// the earliest start in a, then in b.
Block bitBlock(const char32_t *a, int alo, int ahi, int blo, int bhi, const CharIndex &index)
{
    const int la = ahi - alo;
    thread_local std::vector<std::uint64_t> level1, cur, next;
    level1.resize(std::size_t(la));
    cur.resize(std::size_t(la));
    next.resize(std::size_t(la));
    const std::uint64_t upper = bhi >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bhi) - 1;
    const std::uint64_t range = upper & ~((std::uint64_t(1) << blo) - 1);
    std::uint64_t any = 0;
    for (int r = 0; r < la; ++r) {
        level1[std::size_t(r)] = index.bitsOf(a[alo + r]) & range;
        any |= level1[std::size_t(r)];
    }
    if (!any)
        return {alo, blo, 0};
    cur = level1;
    int k = 1;
    for (;;) {
        std::uint64_t anyNext = 0;
        next[0] = 0;
        for (int r = 1; r < la; ++r) {
            next[std::size_t(r)] = level1[std::size_t(r)] & (cur[std::size_t(r - 1)] << 1);
            anyNext |= next[std::size_t(r)];
        }
        if (!anyNext)
            break;
        std::swap(cur, next);
        ++k;
    }
    for (int r = 0; r < la; ++r) {
        if (cur[std::size_t(r)]) {
            const int j = __builtin_ctzll(cur[std::size_t(r)]);
            return {alo + r - k + 1, j - k + 1, k};
        }
    }
    return {alo, blo, 0};
}

int firstIn(const char32_t *hay, int lo, int hi, const char32_t *needle, int n)
{
    const std::u32string_view view(hay + lo, std::size_t(hi - lo));
    return lo + int(view.find(std::u32string_view(needle, std::size_t(n))));
}

constexpr int kSmallA = 200; // first texts below this go through smallFind with a small second text

// Characters two texts share from a and b on, at most limit (two at a time; the first of two
// that differ is told by the lowest differing bit where the first character is the low half).
int commonRun(const char32_t *a, const char32_t *b, int limit)
{
    int length = 0;
    for (std::uint64_t x, y; length + 2 <= limit;) {
        std::memcpy(&x, a + length, sizeof x);
        std::memcpy(&y, b + length, sizeof y);
        if (x != y) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            return length + (__builtin_ctzll(x ^ y) >> 5);
#else
            break;
#endif
        }
        length += 2;
    }
    while (length < limit && a[length] == b[length])
        ++length;
    return length;
}

// The same backwards: characters a and b share ending just before aEnd and bEnd.
int commonTail(const char32_t *aEnd, const char32_t *bEnd, int limit)
{
    int length = 0;
    while (length < limit && aEnd[-1 - length] == bEnd[-1 - length])
        ++length;
    return length;
}

// Ratcliff-Obershelp match count of a (fewer than 200 characters) and a second text of at most
// 64 characters. Every part is then under 200 on both sides, so the longest block of a part is
// the earliest in a, then in b. One pass over a part's rows finds where runs of two or more equal
// characters start (bits of b per row); each run is then followed character by character to its
// end, so a long run (a line against its own misspelling) costs its length, not the square of it.
// eq[i] holds the positions in b of the character a[i].
long smallFind(const std::uint64_t *eq, const char32_t *a, const char32_t *b, int na, int nb)
{
    struct Part
    {
        int alo, ahi, blo, bhi;
    };
    // Parts on the stack are non-empty and disjoint in b: at most 64, plus the two just pushed.
    Part stack[72];
    int top = 0;
    stack[top++] = {0, na, 0, nb};
    int rows[kSmallA];
    std::uint64_t starts[kSmallA];
    long matched = 0;
    while (top > 0) {
        const Part p = stack[--top];
        const std::uint64_t upper = p.bhi >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << p.bhi) - 1;
        const std::uint64_t range = upper & ~((std::uint64_t(1) << p.blo) - 1);
        int first = p.alo; // the first row with a match: the block when none is two long
        while (first < p.ahi && !(eq[first] & range))
            ++first;
        if (first == p.ahi)
            continue;
        const int shortest = std::min(p.ahi - p.alo, p.bhi - p.blo);
        int a0 = first;
        int b0 = __builtin_ctzll(eq[first] & range);
        int k = 1;
        // A start the two parts share is a block that no other of its length beats (none starts
        // earlier); an end they share is one that every other of its length beats. Either
        // bounds the length a run must have to count, and with it the rows where one can start
        // (a line against its own misspelling shares most of itself at one end or the other).
        const int head = first == p.alo && b0 == p.blo ? commonRun(a + p.alo, b + p.blo, shortest) : 0;
        if (head >= 2)
            k = head;
        const int tail = head < shortest && a[p.ahi - 1] == b[p.bhi - 1]
            ? commonTail(a + p.ahi, b + p.bhi, shortest - head) : 0;
        // A run counts when it is longer than need.
        const int need = std::max(k, tail - 1);
        int best = k;
        int n = 0;
        std::uint64_t previous = 0;
        std::uint64_t current = eq[first] & range;
        // A run longer than need starting at row r ends by the part's last row.
        for (int r = first; r + need < p.ahi; ++r) {
            // Without branches: which rows go on is data, not a pattern to predict.
            const std::uint64_t next = eq[r + 1] & range;
            const std::uint64_t two = current & ~(previous << 1) & (next >> 1);
            rows[n] = r;
            starts[n] = two;
            n += two != 0;
            previous = current;
            current = next;
        }
        // Rows ascend and so do the bits of a row: the first of the longest runs is kept. A run
        // longer than the longest so far holds the cell that far along its diagonal: only runs
        // with that cell are followed.
        int bar = need;
        for (int x = 0; x < n; ++x) {
            const int r = rows[x];
            if (r + bar >= p.ahi || bar >= p.bhi - p.blo)
                break; // no longer run fits
            const std::uint64_t reach = (eq[r + bar] & range) >> bar;
            for (std::uint64_t v = starts[x] & reach; v; v &= v - 1) {
                const int j = __builtin_ctzll(v);
                const int length = 2 + commonRun(a + r + 2, b + j + 2, std::min(p.ahi - r, p.bhi - j) - 2);
                if (length > bar) {
                    bar = best = length;
                    a0 = r;
                    b0 = j;
                }
            }
        }
        if (best < tail) {
            best = tail;
            a0 = p.ahi - tail;
            b0 = p.bhi - tail;
        }
        k = best;
        matched += k;
        if (a0 > p.alo && b0 > p.blo)
            stack[top++] = {p.alo, a0, p.blo, b0};
        if (a0 + k < p.ahi && b0 + k < p.bhi)
            stack[top++] = {a0 + k, p.ahi, b0 + k, p.bhi};
    }
    return matched;
}

CharIndex &sharedIndex()
{
    thread_local CharIndex index;
    return index;
}

} // namespace

long findFast(const Text &aText, const Text &bText, const CharIndex &index)
{
    if (index.small && aText.size() < std::size_t(kSmallA)) {
        std::uint64_t eq[kSmallA];
        for (std::size_t i = 0; i < aText.size(); ++i)
            eq[i] = index.bitsOf(aText[i]);
        return smallFind(eq, aText.data(), bText.data(), int(aText.size()), int(bText.size()));
    }

    const char32_t *a = aText.data();
    const char32_t *b = bText.data();
    const int bsize = int(bText.size());
    struct Part
    {
        int alo, ahi, blo, bhi;
    };
    thread_local std::vector<Part> stack;
    stack.clear();
    stack.push_back({0, int(aText.size()), 0, bsize});
    long matched = 0;
    while (!stack.empty()) {
        const Part p = stack.back();
        stack.pop_back();
        const int la = p.ahi - p.alo;
        const int lb = p.bhi - p.blo;
        if (la == 0 || lb == 0)
            continue;
        Block blk;
        int a0 = 0;
        int b0 = 0;
        if (la == 1 || lb == 1) {
            // A single element: every rule takes the first occurrence in the other part.
            if (la == 1) {
                const char32_t *found = std::find(b + p.blo, b + p.bhi, a[p.alo]);
                if (found == b + p.bhi)
                    continue;
                a0 = p.alo;
                b0 = int(found - b);
            } else {
                const char32_t *found = std::find(a + p.alo, a + p.ahi, b[p.blo]);
                if (found == a + p.ahi)
                    continue;
                a0 = int(found - a);
                b0 = p.blo;
            }
            blk.size = 1;
        } else if (index.small && la <= 128) {
            blk = bitBlock(a, p.alo, p.ahi, p.blo, p.bhi, index);
            a0 = blk.a;
            b0 = blk.b;
        } else if (std::max(la, lb) < 200) {
            blk = longestBlock(a, p.alo, p.ahi, p.blo, p.bhi, index, bsize, Rule::EarliestAThenB);
            a0 = blk.a;
            b0 = blk.b;
        } else if (la <= lb) {
            blk = longestBlock(a, p.alo, p.ahi, p.blo, p.bhi, index, bsize, Rule::EarliestA);
            a0 = blk.a;
            if (blk.size)
                b0 = firstIn(b, p.blo, p.bhi, a + a0, blk.size);
        } else {
            blk = longestBlock(a, p.alo, p.ahi, p.blo, p.bhi, index, bsize, Rule::EarliestB);
            b0 = blk.b;
            if (blk.size)
                a0 = firstIn(a, p.alo, p.ahi, b + b0, blk.size);
        }
        if (blk.size == 0)
            continue;
        matched += blk.size;
        stack.push_back({p.alo, a0, p.blo, b0});
        stack.push_back({a0 + blk.size, p.ahi, b0 + blk.size, p.bhi});
    }
    return matched;
}

long pairMatches(const Text &a, const Text &b)
{
    if (b.size() <= 64 && a.size() < std::size_t(kSmallA)) {
        // The positions of b's ASCII characters in a table left all zero after each pair; the
        // rare other characters are looked up in a short list of b's own.
        thread_local std::uint64_t ascii[128] = {};
        const int na = int(a.size());
        const int nb = int(b.size());
        char32_t wideChars[64]; // b's other characters, each once, with their positions
        std::uint64_t wideBits[64];
        int wide = 0;
        for (int j = 0; j < nb; ++j) {
            const char32_t c = b[std::size_t(j)];
            if (c < 128) {
                ascii[c] |= std::uint64_t(1) << j;
                continue;
            }
            int w = 0;
            while (w < wide && wideChars[w] != c)
                ++w;
            if (w == wide) {
                wideChars[wide] = c;
                wideBits[wide++] = 0;
            }
            wideBits[w] |= std::uint64_t(1) << j;
        }
        std::uint64_t eq[kSmallA];
        for (int i = 0; i < na; ++i) {
            const char32_t c = a[std::size_t(i)];
            if (c < 128) {
                eq[i] = ascii[c];
            } else {
                std::uint64_t m = 0;
                for (int w = 0; w < wide; ++w)
                    m = wideChars[w] == c ? wideBits[w] : m;
                eq[i] = m;
            }
        }
        for (int j = 0; j < nb; ++j)
            ascii[b[std::size_t(j)] & 127] = 0; // an other character's slot is zero already
        return smallFind(eq, a.data(), b.data(), na, nb);
    }
    CharIndex &index = sharedIndex();
    index.build(b.data(), int(b.size()));
    return findFast(a, b, index);
}

} // namespace blockmatch
} // namespace textdist
