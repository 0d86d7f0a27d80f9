#pragma once

#include "textdist.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The fast path of the Ratcliff-Obershelp and longest-common-substring measures for two texts:
// the longest-block search over a character index of the second text, and the match count built
// on it. Each thread keeps its own scratch space, so calls from several threads do not meet.
namespace textdist {
namespace blockmatch {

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

// Longest common run of a[alo,ahi) and b[blo,bhi); `index` is built over b, whose size is bsize.
Block longestBlock(const char32_t *a, int alo, int ahi, int blo, int bhi, const CharIndex &index, int bsize,
                   Rule rule);
// Ratcliff-Obershelp match count of a and b, where `index` is built over b.
long findFast(const Text &aText, const Text &bText, const CharIndex &index);
// The match count of two non-empty texts; the second one's index is built for this pair only.
long pairMatches(const Text &a, const Text &b);

} // namespace blockmatch
} // namespace textdist
