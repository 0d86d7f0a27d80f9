#include "textdist.h"

#include "pystr.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace textdist {

Text toText(const QString &s)
{
    const QVector<uint> ucs4 = s.toUcs4();
    return Text(ucs4.cbegin(), ucs4.cend());
}

QString fromText(const Text &t)
{
    return QString::fromUcs4(t.data(), int(t.size()));
}

// ---------------------------------------------------------------- Counter

Counter::Counter(const Elements &elements)
{
    for (const Element &e : elements)
        set(e, get(e) + 1);
}

Counter::Counter(std::initializer_list<std::pair<Element, long>> entries)
{
    for (const auto &entry : entries)
        set(entry.first, entry.second);
    keepPositive();
}

long Counter::get(const Element &e) const
{
    for (const auto &item : m_items) {
        if (item.first == e)
            return item.second;
    }
    return 0;
}

void Counter::set(const Element &e, long count)
{
    for (auto &item : m_items) {
        if (item.first == e) {
            item.second = count;
            return;
        }
    }
    m_items.emplace_back(e, count);
}

void Counter::keepPositive()
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [](const std::pair<Element, long> &item) { return item.second <= 0; }),
                  m_items.end());
}

void Counter::intersectWith(const Counter &other)
{
    for (auto &item : m_items)
        item.second = std::min(item.second, other.get(item.first));
    keepPositive();
}

void Counter::unionWith(const Counter &other)
{
    for (const auto &item : other.m_items) {
        if (item.second > get(item.first))
            set(item.first, item.second);
    }
    keepPositive();
}

void Counter::sumWith(const Counter &other)
{
    for (const auto &item : other.m_items)
        set(item.first, get(item.first) + item.second);
    keepPositive();
}

// ---------------------------------------------------------------- n-grams

Texts find_ngrams(const Text &input_list, int n)
{
    Texts result;
    if (n <= 0 || std::size_t(n) > input_list.size())
        return result;
    for (std::size_t i = 0; i + std::size_t(n) <= input_list.size(); ++i)
        result.push_back(input_list.substr(i, std::size_t(n)));
    return result;
}

std::vector<Elements> find_ngrams(const Elements &input_list, int n)
{
    std::vector<Elements> result;
    if (n <= 0 || std::size_t(n) > input_list.size())
        return result;
    for (std::size_t i = 0; i + std::size_t(n) <= input_list.size(); ++i)
        result.emplace_back(input_list.begin() + long(i), input_list.begin() + long(i) + n);
    return result;
}

namespace {

Elements words(const Text &t)
{
    Elements out;
    Element cur;
    for (char32_t c : t) {
        if (pystr::isspace(uint(c))) {
            if (!cur.empty())
                out.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        out.push_back(std::move(cur));
    return out;
}

Elements characters(const Text &t)
{
    Elements out;
    out.reserve(t.size());
    for (char32_t c : t)
        out.emplace_back(1, c);
    return out;
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString qvalText(std::optional<int> q) { return q ? QString::number(*q) : QStringLiteral("None"); }

// ---------------------------------------------------------------- substring searches on any sequence

template <class Seq>
Seq slice(const Seq &s, std::size_t from, std::size_t to)
{
    return Seq(s.begin() + long(from), s.begin() + long(to));
}

template <class Seq>
std::size_t firstIndex(const Seq &hay, const Seq &needle)
{
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    return it == hay.end() && !needle.empty() ? std::string::npos : std::size_t(it - hay.begin());
}

template <class Seq>
Seq standartT(const Seq &s1, const Seq &s2)
{
    std::vector<int> prev(s2.size() + 1, 0), cur(s2.size() + 1, 0);
    std::size_t bestA = 0, bestSize = 0;
    for (std::size_t i = 0; i < s1.size(); ++i) {
        for (std::size_t j = 0; j < s2.size(); ++j) {
            cur[j + 1] = s1[i] == s2[j] ? prev[j] + 1 : 0;
            // Strictly longer only: ties keep the earliest start in s1, then in s2.
            if (std::size_t(cur[j + 1]) > bestSize) {
                bestSize = std::size_t(cur[j + 1]);
                bestA = i + 1 - bestSize;
            }
        }
        std::swap(prev, cur);
    }
    return slice(s1, bestA, bestA + bestSize);
}

template <class Seq>
Seq scanT(const std::vector<Seq> &sequences)
{
    if (sequences.empty())
        return Seq();
    const Seq *shortest = &sequences.front();
    for (const Seq &s : sequences) {
        if (s.size() < shortest->size())
            shortest = &s;
    }
    for (std::size_t n = shortest->size(); n >= 1; --n) {
        for (std::size_t start = 0; start + n <= shortest->size(); ++start) {
            const Seq sub = slice(*shortest, start, start + n);
            bool everywhere = true;
            for (const Seq &s : sequences) {
                if (firstIndex(s, sub) == std::string::npos) {
                    everywhere = false;
                    break;
                }
            }
            if (everywhere)
                return sub;
        }
    }
    return Seq();
}

template <class Seq>
Seq lcsCallT(const std::vector<Seq> &sequences)
{
    for (const Seq &s : sequences) {
        if (s.empty())
            return Seq();
    }
    if (sequences.empty())
        return Seq();
    if (sequences.size() == 1)
        return sequences.front();
    if (sequences.size() == 2 && std::max(sequences[0].size(), sequences[1].size()) < 200)
        return standartT(sequences[0], sequences[1]);
    return scanT(sequences);
}

template <class Seq>
long findT(const std::vector<Seq> &sequences)
{
    const Seq sub = lcsCallT(sequences);
    if (sub.empty())
        return 0;
    std::vector<Seq> before, after;
    for (const Seq &s : sequences) {
        const std::size_t at = firstIndex(s, sub);
        before.push_back(slice(s, 0, at));
        after.push_back(slice(s, at + sub.size(), s.size()));
    }
    return findT(before) + long(sub.size()) + findT(after);
}

// ---------------------------------------------------------------- fast path for two texts

// Positions of every character of a text, grouped by character, ascending within a group.
struct CharIndex
{
    std::vector<int> pos;
    int asciiStart[129] = {};
    std::vector<char32_t> wideChars;  // one per non-ASCII group, ascending
    std::vector<int> wideStart;        // group starts into pos, with an end sentinel
    std::vector<std::pair<char32_t, int>> wide;
    // For texts of at most 64 characters: the positions of each character as bits.
    bool small = false;
    std::uint64_t asciiBits[128] = {};
    std::vector<std::uint64_t> wideBits;
    std::vector<char32_t> asciiSet;

    std::uint64_t bitsOf(char32_t c) const
    {
        if (c < 128)
            return asciiBits[c];
        const auto it = std::lower_bound(wideChars.begin(), wideChars.end(), c);
        return (it == wideChars.end() || *it != c) ? 0 : wideBits[std::size_t(it - wideChars.begin())];
    }

    void build(const char32_t *b, int n)
    {
        for (char32_t c : asciiSet)
            asciiBits[c] = 0;
        asciiSet.clear();
        small = n <= 64;
        pos.assign(std::size_t(n), 0);
        int count[128] = {};
        wide.clear();
        for (int j = 0; j < n; ++j) {
            if (b[j] < 128)
                ++count[b[j]];
            else
                wide.emplace_back(b[j], j);
        }
        int at = 0;
        for (int c = 0; c < 128; ++c) {
            asciiStart[c] = at;
            at += count[c];
        }
        asciiStart[128] = at;
        int fill[128];
        std::copy(asciiStart, asciiStart + 128, fill);
        for (int j = 0; j < n; ++j) {
            if (b[j] < 128)
                pos[std::size_t(fill[b[j]]++)] = j;
        }
        std::sort(wide.begin(), wide.end());
        wideChars.clear();
        wideStart.clear();
        wideBits.clear();
        for (const auto &w : wide) {
            if (wideChars.empty() || wideChars.back() != w.first) {
                wideChars.push_back(w.first);
                wideStart.push_back(at);
                wideBits.push_back(0);
            }
            pos[std::size_t(at++)] = w.second;
            if (small)
                wideBits.back() |= std::uint64_t(1) << w.second;
        }
        wideStart.push_back(at);
        if (small) {
            for (int j = 0; j < n; ++j) {
                if (b[j] < 128) {
                    if (!asciiBits[b[j]])
                        asciiSet.push_back(b[j]);
                    asciiBits[b[j]] |= std::uint64_t(1) << j;
                }
            }
        }
    }

    std::pair<const int *, const int *> lookup(char32_t c) const
    {
        if (c < 128)
            return {pos.data() + asciiStart[c], pos.data() + asciiStart[c + 1]};
        const auto it = std::lower_bound(wideChars.begin(), wideChars.end(), c);
        if (it == wideChars.end() || *it != c)
            return {nullptr, nullptr};
        const std::size_t g = std::size_t(it - wideChars.begin());
        return {pos.data() + wideStart[g], pos.data() + wideStart[g + 1]};
    }
};

struct Block
{
    int a = 0;
    int b = 0;
    int size = 0;
};

// Which of the longest blocks wins a tie.
enum class Rule {
    EarliestAThenB, // longest-block search (both parts under 200)
    EarliestA,      // n-gram scan with a as the first shortest
    EarliestB,      // n-gram scan with b as the first shortest
};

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

// Ratcliff-Obershelp match count of a and b, with an explicit stack of the parts still to match.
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

CharIndex &sharedIndex()
{
    thread_local CharIndex index;
    return index;
}

// The match count of two non-empty texts; the second one's index is built for this pair only.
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

} // namespace

// ---------------------------------------------------------------- Base

Base::Base(std::optional<int> qval, bool external) : m_qval(qval), m_external(external) {}

Base::Base(NoQval, bool external) : m_hasQval(false), m_external(external) {}

double Base::call(const Texts &) const
{
    throw NotImplementedError();
}

double Base::maximum(const Texts &sequences) const
{
    if (sequences.empty())
        throw std::invalid_argument("maximum() of no sequences");
    std::size_t best = 0;
    for (const Text &s : sequences)
        best = std::max(best, s.size());
    return double(best);
}

double Base::distance(const Texts &sequences) const
{
    return call(sequences);
}

double Base::similarity(const Texts &sequences) const
{
    return maximum(sequences) - distance(sequences);
}

double Base::normalized_distance(const Texts &sequences) const
{
    const double m = maximum(sequences);
    if (m == 0)
        return 0;
    return distance(sequences) / m;
}

double Base::normalized_similarity(const Texts &sequences) const
{
    return 1 - normalized_distance(sequences);
}

Answer Base::external_answer(const Texts &) const
{
    return std::nullopt;
}

Answer Base::quick_answer(const Texts &sequences) const
{
    if (sequences.size() <= 1 || _ident(sequences))
        return 0.0;
    for (const Text &s : sequences) {
        if (s.empty())
            return maximum(sequences);
    }
    return external_answer(sequences);
}

bool Base::_ident(const Texts &elements)
{
    if (elements.empty())
        return false;
    return std::all_of(elements.begin(), elements.end(), [&](const Text &t) { return t == elements.front(); });
}

std::vector<Elements> Base::_get_sequences(const Texts &sequences) const
{
    if (!m_hasQval)
        throw std::logic_error("measure has no qval");
    std::vector<Elements> out;
    for (const Text &s : sequences) {
        if (!m_qval || *m_qval == 0)
            out.push_back(words(s));
        else if (*m_qval == 1)
            out.push_back(characters(s));
        else
            out.push_back(find_ngrams(s, *m_qval));
    }
    return out;
}

std::vector<Counter> Base::_get_counters(const Texts &sequences) const
{
    std::vector<Counter> out;
    for (const Elements &e : _get_sequences(sequences))
        out.emplace_back(e);
    return out;
}

Counter Base::_intersect_counters(const std::vector<Counter> &multisets) const
{
    if (multisets.empty())
        throw std::out_of_range("no multisets");
    Counter result = multisets.front();
    for (std::size_t i = 1; i < multisets.size(); ++i)
        result.intersectWith(multisets[i]);
    return result;
}

Counter Base::_union_counters(const std::vector<Counter> &multisets) const
{
    if (multisets.empty())
        throw std::out_of_range("no multisets");
    Counter result = multisets.front();
    for (std::size_t i = 1; i < multisets.size(); ++i)
        result.unionWith(multisets[i]);
    return result;
}

Counter Base::_sum_counters(const std::vector<Counter> &multisets) const
{
    if (multisets.empty())
        throw std::out_of_range("no multisets");
    Counter result = multisets.front();
    for (std::size_t i = 1; i < multisets.size(); ++i)
        result.sumWith(multisets[i]);
    return result;
}

long Base::_count_counters(const Counter &counter) const
{
    if (asSet())
        return long(counter.size());
    long sum = 0;
    for (const auto &item : counter.items())
        sum += item.second;
    return sum;
}

std::vector<std::pair<QString, QString>> Base::attributes() const
{
    return {{QStringLiteral("qval"), qvalText(m_qval)}, {QStringLiteral("external"), boolText(m_external)}};
}

QString Base::repr() const
{
    QStringList parts;
    for (const auto &attr : attributes())
        parts << QStringLiteral("'%1': %2").arg(attr.first, attr.second);
    return QStringLiteral("%1({%2})").arg(QLatin1String(className()), parts.join(QStringLiteral(", ")));
}

// ---------------------------------------------------------------- BaseSimilarity

double BaseSimilarity::distance(const Texts &sequences) const
{
    return maximum(sequences) - similarity(sequences);
}

double BaseSimilarity::similarity(const Texts &sequences) const
{
    return call(sequences);
}

Answer BaseSimilarity::quick_answer(const Texts &sequences) const
{
    if (sequences.size() <= 1 || _ident(sequences))
        return maximum(sequences);
    for (const Text &s : sequences) {
        if (s.empty())
            return 0.0;
    }
    return external_answer(sequences);
}

// ---------------------------------------------------------------- NCDBase, SqrtNCD

NCDBase::NCDBase(std::optional<int> qval) : Base(qval, true) {}

std::vector<std::pair<QString, QString>> NCDBase::attributes() const
{
    return {{QStringLiteral("qval"), qvalText(m_qval)}};
}

std::vector<std::pair<Element, double>> NCDBase::_compress(const Elements &) const
{
    throw NotImplementedError();
}

double NCDBase::_get_size(const Elements &data) const
{
    return double(_compress(data).size());
}

double NCDBase::call(const Texts &sequences) const
{
    if (sequences.empty())
        return 0;
    const std::vector<Elements> prepared = _get_sequences(sequences);
    double concatLen = std::numeric_limits<double>::infinity();
    std::vector<std::size_t> order(prepared.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    do {
        Elements data;
        for (std::size_t i : order)
            data.insert(data.end(), prepared[i].begin(), prepared[i].end());
        concatLen = std::min(concatLen, _get_size(data));
    } while (std::next_permutation(order.begin(), order.end()));
    std::vector<double> sizes;
    for (const Elements &e : prepared)
        sizes.push_back(_get_size(e));
    const double maxLen = *std::max_element(sizes.begin(), sizes.end());
    if (maxLen == 0)
        return 0;
    const double minLen = *std::min_element(sizes.begin(), sizes.end());
    return (concatLen - minLen * double(prepared.size() - 1)) / maxLen;
}

std::vector<std::pair<Element, double>> SqrtNCD::_compress(const Elements &data) const
{
    std::vector<std::pair<Element, double>> out;
    const Counter counts(data);
    for (const auto &item : counts.items())
        out.emplace_back(item.first, std::sqrt(double(item.second)));
    return out;
}

double SqrtNCD::_get_size(const Elements &data) const
{
    double sum = 0;
    for (const auto &item : _compress(data))
        sum += item.second;
    return sum;
}

// ---------------------------------------------------------------- StrCmp95

StrCmp95::StrCmp95(bool long_strings, bool external) : BaseSimilarity(NoQval{}, external), m_longStrings(long_strings)
{
}

std::vector<std::pair<QString, QString>> StrCmp95::attributes() const
{
    return {{QStringLiteral("long_strings"), boolText(m_longStrings)},
            {QStringLiteral("external"), boolText(m_external)}};
}

const std::vector<std::pair<char32_t, char32_t>> &StrCmp95::sp_mx()
{
    static const std::vector<std::pair<char32_t, char32_t>> table = {
        {'A', 'E'}, {'A', 'I'}, {'A', 'O'}, {'A', 'U'}, {'B', 'V'}, {'E', 'I'}, {'E', 'O'}, {'E', 'U'}, {'I', 'O'},
        {'I', 'U'}, {'O', 'U'}, {'I', 'Y'}, {'E', 'Y'}, {'C', 'G'}, {'E', 'F'}, {'W', 'U'}, {'W', 'V'}, {'X', 'K'},
        {'S', 'Z'}, {'X', 'S'}, {'Q', 'C'}, {'U', 'V'}, {'M', 'N'}, {'L', 'I'}, {'Q', 'O'}, {'P', 'R'}, {'I', 'J'},
        {'2', 'Z'}, {'5', 'S'}, {'8', 'B'}, {'1', 'I'}, {'1', 'L'}, {'0', 'O'}, {'0', 'Q'}, {'C', 'K'}, {'G', 'J'},
    };
    return table;
}

bool StrCmp95::_in_range(const Text &ch)
{
    if (ch.size() != 1)
        throw std::invalid_argument("_in_range() takes one character");
    return _in_range(ch.front());
}

namespace {
bool isDigitChar(char32_t c)
{
    // Numeric type Decimal or Digit (superscript and circled digits too).
    return QChar::digitValue(uint(c)) >= 0;
}
} // namespace

double StrCmp95::call(const Texts &sequences) const
{
    if (sequences.size() != 2)
        throw std::invalid_argument("strcmp95 compares exactly two texts");
    const Text s1 = toText(pystr::strip(fromText(sequences[0])).toUpper());
    const Text s2 = toText(pystr::strip(fromText(sequences[1])).toUpper());

    if (const Answer quick = quick_answer(Texts{s1, s2}))
        return *quick;

    const int lenS1 = int(s1.size());
    const int lenS2 = int(s2.size());
    auto similar = [](char32_t x, char32_t y) {
        for (const auto &pair : sp_mx()) {
            if ((pair.first == x && pair.second == y) || (pair.first == y && pair.second == x))
                return true;
        }
        return false;
    };

    int searchRange = lenS2;
    int minv = lenS1;
    if (lenS1 > lenS2) {
        searchRange = lenS1;
        minv = lenS2;
    }
    std::vector<int> s1Flag(std::size_t(searchRange), 0);
    std::vector<int> s2Flag(std::size_t(searchRange), 0);
    searchRange = std::max(0, searchRange / 2 - 1);

    int numCom = 0;
    const int yl1 = lenS2 - 1;
    for (int i = 0; i < lenS1; ++i) {
        const int lowlim = std::max(i - searchRange, 0);
        const int hilim = std::min(i + searchRange, yl1);
        for (int j = lowlim; j <= hilim; ++j) {
            if (s2Flag[std::size_t(j)] == 0 && s2[std::size_t(j)] == s1[std::size_t(i)]) {
                s2Flag[std::size_t(j)] = 1;
                s1Flag[std::size_t(i)] = 1;
                ++numCom;
                break;
            }
        }
    }
    if (numCom == 0)
        return 0.0;

    int k = 0;
    int nTrans = 0;
    for (int i = 0; i < lenS1; ++i) {
        if (s1Flag[std::size_t(i)] == 0)
            continue;
        int j = k;
        for (; j < lenS2; ++j) {
            if (s2Flag[std::size_t(j)] != 0) {
                k = j + 1;
                break;
            }
        }
        if (j < lenS2 && s1[std::size_t(i)] != s2[std::size_t(j)])
            ++nTrans;
    }
    nTrans /= 2;

    int nSimi = 0;
    if (minv > numCom) {
        for (int i = 0; i < lenS1; ++i) {
            if (s1Flag[std::size_t(i)] != 0 || !_in_range(s1[std::size_t(i)]))
                continue;
            for (int j = 0; j < lenS2; ++j) {
                if (s2Flag[std::size_t(j)] != 0 || !_in_range(s2[std::size_t(j)]))
                    continue;
                if (!similar(s1[std::size_t(i)], s2[std::size_t(j)]))
                    continue;
                nSimi += 3;
                s2Flag[std::size_t(j)] = 2;
                break;
            }
        }
    }

    const double numSim = nSimi / 10.0 + numCom;
    double weight = numSim / lenS1 + numSim / lenS2;
    weight += double(numCom - nTrans) / numCom;
    weight /= 3.0;
    if (weight <= 0.7)
        return weight;

    const int j = std::min(minv, 4);
    int i = 0;
    while (i < j && s1[std::size_t(i)] == s2[std::size_t(i)] && !isDigitChar(s1[std::size_t(i)]))
        ++i;
    if (i > 0)
        weight += i * 0.1 * (1.0 - weight);

    if (!m_longStrings)
        return weight;
    if (minv <= 4 || numCom <= i + 1 || 2 * numCom < minv + i || isDigitChar(s1.front()))
        return weight;
    const double res = double(numCom - i - 1) / double(lenS1 + lenS2 - 2 * i + 2);
    weight += (1.0 - weight) * res;
    return weight;
}

// ---------------------------------------------------------------- Jaccard

Jaccard::Jaccard(std::optional<int> qval, bool as_set, bool external) : BaseSimilarity(qval, external), m_asSet(as_set)
{
}

std::vector<std::pair<QString, QString>> Jaccard::attributes() const
{
    return {{QStringLiteral("qval"), qvalText(m_qval)},
            {QStringLiteral("as_set"), boolText(m_asSet)},
            {QStringLiteral("external"), boolText(m_external)}};
}

double Jaccard::call(const Texts &sequences) const
{
    if (const Answer quick = quick_answer(sequences))
        return *quick;
    const std::vector<Counter> counters = _get_counters(sequences);
    const long intersection = _count_counters(_intersect_counters(counters));
    const long unionCount = _count_counters(_union_counters(counters));
    if (unionCount == 0)
        throw std::domain_error("Jaccard of sequences with no elements");
    return double(intersection) / double(unionCount);
}

// ---------------------------------------------------------------- LCSStr

namespace {
Text joined(const Elements &elements)
{
    Text out;
    for (const Element &e : elements)
        out += e;
    return out;
}
} // namespace

Text LCSStr::operator()(const Texts &sequences) const
{
    for (const Text &s : sequences) {
        if (s.empty())
            return Text();
    }
    if (sequences.empty())
        return Text();
    if (sequences.size() == 1)
        return sequences.front();
    if (m_qval && *m_qval == 1) {
        if (sequences.size() == 2 && std::max(sequences[0].size(), sequences[1].size()) < 200)
            return _standart(sequences[0], sequences[1]);
        return _custom(sequences);
    }
    return joined(lcsCallT(_get_sequences(sequences)));
}

double LCSStr::call(const Texts &sequences) const
{
    return double((*this)(sequences).size());
}

double LCSStr::similarity(const Texts &sequences) const
{
    return double((*this)(sequences).size());
}

Text LCSStr::_standart(const Text &s1, const Text &s2) const
{
    if (s1.empty() || s2.empty())
        return Text();
    CharIndex index;
    index.build(s2.data(), int(s2.size()));
    const Block blk = longestBlock(s1.data(), 0, int(s1.size()), 0, int(s2.size()), index, int(s2.size()),
                                   Rule::EarliestAThenB);
    return s1.substr(std::size_t(blk.a), std::size_t(blk.size));
}

Text LCSStr::_custom(const Texts &sequences) const
{
    if (sequences.size() != 2)
        return scanT(sequences);
    const Text &a = sequences[0];
    const Text &b = sequences[1];
    if (a.empty() || b.empty())
        return Text();
    CharIndex index;
    index.build(b.data(), int(b.size()));
    const bool aIsShort = a.size() <= b.size();
    const Block blk = longestBlock(a.data(), 0, int(a.size()), 0, int(b.size()), index, int(b.size()),
                                   aIsShort ? Rule::EarliestA : Rule::EarliestB);
    return aIsShort ? a.substr(std::size_t(blk.a), std::size_t(blk.size))
                    : b.substr(std::size_t(blk.b), std::size_t(blk.size));
}

// ---------------------------------------------------------------- RatcliffObershelp

struct RatcliffObershelp::Target::Index : CharIndex
{
};

RatcliffObershelp::Target::Target(Text b) : m_text(std::move(b)), m_index(new Index)
{
    m_index->build(m_text.data(), int(m_text.size()));
}

RatcliffObershelp::Target::~Target()
{
    delete m_index;
}

RatcliffObershelp::Target::Target(Target &&other) noexcept : m_text(std::move(other.m_text)), m_index(other.m_index)
{
    other.m_index = nullptr;
}

RatcliffObershelp::Target &RatcliffObershelp::Target::operator=(Target &&other) noexcept
{
    if (this != &other) {
        delete m_index;
        m_text = std::move(other.m_text);
        m_index = other.m_index;
        other.m_index = nullptr;
    }
    return *this;
}

long RatcliffObershelp::_find(const Texts &sequences) const
{
    if (sequences.size() == 2) {
        if (sequences[0].empty() || sequences[1].empty())
            return 0;
        return pairMatches(sequences[0], sequences[1]);
    }
    return findT(sequences);
}

double RatcliffObershelp::call(const Texts &sequences) const
{
    if (const Answer quick = quick_answer(sequences))
        return *quick;
    long total = 0;
    for (const Text &s : sequences)
        total += long(s.size());
    long matched = 0;
    if (m_qval && *m_qval == 1)
        matched = _find(sequences);
    else
        matched = findT(_get_sequences(sequences));
    return double(long(sequences.size()) * matched) / double(total);
}

double RatcliffObershelp::distance(const Text &a, const Text &b) const
{
    if (!(m_qval && *m_qval == 1))
        return distance(Texts{a, b});
    double sim = 0;
    if (a == b)
        sim = 1;
    else if (!a.empty() && !b.empty()) {
        sim = double(2 * pairMatches(a, b)) / double(a.size() + b.size());
    }
    return 1 - sim;
}

double RatcliffObershelp::distance(const Text &a, const Target &b) const
{
    if (!(m_qval && *m_qval == 1))
        return distance(Texts{a, b.m_text});
    // The quick answer first, as the call does.
    double sim = 0;
    if (a == b.m_text)
        sim = 1;
    else if (a.empty() || b.m_text.empty())
        sim = 0;
    else
        sim = double(2 * findFast(a, b.m_text, *b.m_index)) / double(a.size() + b.m_text.size());
    return 1 - sim;
}

// ---------------------------------------------------------------- module objects

const StrCmp95 strcmp95;
const Jaccard jaccard;
const RatcliffObershelp ratcliff_obershelp;
const SqrtNCD sqrt_ncd;

namespace reference {
Text standart(const Text &s1, const Text &s2) { return standartT(s1, s2); }
Text scan(const Texts &sequences) { return scanT(sequences); }
long find(const Texts &sequences) { return findT(sequences); }
} // namespace reference

} // namespace textdist
