#pragma once

#include <QString>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Sorting a large file's texts on a few threads at once, in QString's order (by UTF-16 code units).
namespace textsort {

// QString's order (by UTF-16 code units), compared in place: sorting a large file's entries
// went through three calls a comparison.
inline bool before(const QString &a, const QString &b)
{
    const QChar *p = a.constData();
    const QChar *q = b.constData();
    const int n = std::min(a.size(), b.size());
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, p + i, sizeof x);
        std::memcpy(&y, q + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        if (p[i] != q[i])
            return p[i].unicode() < q[i].unicode();
    }
    return a.size() < b.size();
}

// A text in a sort: its first code units packed in integers (compared as the text is), so that
// most comparisons of a large file's entries read no text.
struct Sortable {
    quint64 key[4];
    int index;
};

inline Sortable sortable(const QString &text, int index)
{
    Sortable s{{0, 0, 0, 0}, index};
    const QChar *chars = text.constData();
    const int n = std::min(text.size(), 16);
    for (int i = 0; i < n; ++i)
        s.key[i / 4] |= quint64(chars[i].unicode()) << (48 - 16 * (i % 4));
    return s;
}

inline bool sameKey(const Sortable &a, const Sortable &b)
{
    return a.key[0] == b.key[0] && a.key[1] == b.key[1] && a.key[2] == b.key[2] && a.key[3] == b.key[3];
}

// Runs fn(part) for parts [0, parts), each on a thread of its own but the last.
template <typename Fn>
void inParts(int parts, const Fn &fn)
{
    std::vector<std::thread> threads;
    for (int p = 0; p + 1 < parts; ++p) {
        try {
            threads.emplace_back([&fn, p] { fn(p); });
        } catch (const std::system_error &) {
            fn(p); // no thread to be had: here
        }
    }
    fn(parts - 1);
    for (std::thread &t : threads)
        t.join();
}

// Runs fn on a thread of its own when `apart` (the caller joins it), else here.
template <typename Fn>
std::thread aside(bool apart, const Fn &fn)
{
    if (apart) {
        try {
            return std::thread(fn);
        } catch (const std::system_error &) {
        }
    }
    fn();
    return std::thread();
}

// Part p of [0, count) in `parts` parts.
inline std::pair<std::size_t, std::size_t> partOf(std::size_t count, int parts, int p)
{
    return {count * std::size_t(p) / std::size_t(parts), count * std::size_t(p + 1) / std::size_t(parts)};
}

// `items` sorted by their texts (then by `tie` where the texts are the same), in `parts` parts at
// once; `same[i]` tells whether item i has the text of item i - 1.
template <typename T, typename TextOf, typename Tie>
void sortByText(std::vector<T> &items, std::vector<char> &same, int parts, const TextOf &textOf, const Tie &tie)
{
    const std::size_t n = items.size();
    std::vector<Sortable> order(n);
    const auto less = [&](const Sortable &a, const Sortable &b) {
        for (int k = 0; k < 4; ++k) {
            if (a.key[k] != b.key[k])
                return a.key[k] < b.key[k];
        }
        const QString &x = textOf(items[std::size_t(a.index)]);
        const QString &y = textOf(items[std::size_t(b.index)]);
        if (x != y)
            return before(x, y);
        return tie(items[std::size_t(a.index)], items[std::size_t(b.index)]);
    };
    inParts(parts, [&](int p) {
        const auto range = partOf(n, parts, p);
        for (std::size_t i = range.first; i < range.second; ++i)
            order[i] = sortable(textOf(items[i]), int(i));
        std::sort(order.begin() + std::ptrdiff_t(range.first), order.begin() + std::ptrdiff_t(range.second), less);
    });
    for (int width = 1; width < parts; width *= 2) {
        inParts((parts + 2 * width - 1) / (2 * width), [&](int m) {
            const int lo = 2 * width * m;
            if (lo + width >= parts)
                return;
            const auto begin = order.begin() + std::ptrdiff_t(partOf(n, parts, lo).first);
            const auto middle = order.begin() + std::ptrdiff_t(partOf(n, parts, lo + width).first);
            const auto end = order.begin() + std::ptrdiff_t(partOf(n, parts, std::min(parts, lo + 2 * width) - 1).second);
            std::inplace_merge(begin, middle, end, less);
        });
    }
    std::vector<T> sorted;
    sorted.reserve(n);
    for (const Sortable &o : order)
        sorted.push_back(std::move(items[std::size_t(o.index)]));
    items.swap(sorted);
    same.assign(n, 0);
    for (std::size_t i = 1; i < n; ++i)
        same[i] = sameKey(order[i], order[i - 1]) && textOf(items[i]) == textOf(items[i - 1]);
}

} // namespace textsort
