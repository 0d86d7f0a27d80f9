#include "keywordmarks.h"

#include <algorithm>
#include <cstring>

namespace {

// Start of the first occurrence of key at or after from, or -1.
int find(const char *text, int length, const QByteArray &key, int from)
{
    const int n = key.size();
    if (from < 0)
        from = 0;
    if (n == 0 || from + n > length)
        return -1;
    const void *hit = memmem(text + from, size_t(length - from), key.constData(), size_t(n));
    return hit ? int(static_cast<const char *>(hit) - text) : -1;
}

} // namespace

void KeywordMarks::setKeywords(const std::vector<std::pair<QByteArray, QString>> &keywords)
{
    m_keywords.clear();
    for (const auto &k : keywords) {
        if (!k.first.isEmpty())
            m_keywords.push_back({k.first, k.second, {}});
    }
}

void KeywordMarks::rebuild(const char *text, int length)
{
    for (Keyword &k : m_keywords) {
        k.starts.clear();
        const int n = k.bytes.size();
        for (int at = find(text, length, k.bytes, 0); at >= 0; at = find(text, length, k.bytes, at + n))
            k.starts.push_back(at);
    }
}

void KeywordMarks::rebuild(const char *text, int length, std::map<int, QString> &table)
{
    rebuild(text, length);
    table = this->table();
}

std::map<int, QString> KeywordMarks::table() const
{
    std::map<int, QString> out;
    for (const Keyword &k : m_keywords) {
        for (const int at : k.starts)
            out[at] = k.word; // a later keyword at the same start replaces the earlier one
    }
    return out;
}

KeywordMarks::Range KeywordMarks::edit(int pos, int removed, int inserted, const char *text, int length,
                                       std::map<int, QString> &table)
{
    const Range dirty = edit(pos, removed, inserted, text, length);
    table = this->table();
    return dirty;
}

KeywordMarks::Range KeywordMarks::edit(int pos, int removed, int inserted, const char *text, int length)
{
    const int delta = inserted - removed;
    const int oldEnd = pos + removed; // end of the replaced bytes in the old text
    const int newEnd = pos + inserted; // end of the new bytes in the new text
    Range dirty{pos, newEnd};

    // An old byte offset in the new text: bytes before the change stay, bytes after move by
    // delta, bytes of the replaced part go to its edge.
    auto mapLow = [&](int x) { return x < pos ? x : (x >= oldEnd ? x + delta : pos); };
    auto mapHigh = [&](int x) { return x <= pos ? x : (x >= oldEnd ? x + delta : newEnd); };

    for (Keyword &k : m_keywords) {
        std::vector<int> &s = k.starts;
        const int n = k.bytes.size();
        // Occurrences wholly before the change are the same in the new text, and so is the
        // search up to the end of the last of them.
        const auto keptEnd = std::partition_point(s.begin(), s.end(), [&](int at) { return at + n <= pos; });
        const size_t i0 = size_t(keptEnd - s.begin());
        const int from = i0 > 0 ? s[i0 - 1] + n : 0;
        // Old occurrences from the end of the replaced bytes on: where the new search meets one of
        // them, it goes on exactly as the old one did.
        size_t t = size_t(std::lower_bound(s.begin() + long(i0), s.end(), oldEnd) - s.begin());
        size_t resume = s.size();
        std::vector<int> found;
        // Past the new bytes the text is the old one moved by delta, where every match the old
        // search met was an occurrence or overlapped the occurrence before it (it skipped
        // those). So beyond the bytes that a match overlapping the change can reach, matches lie
        // only where an old occurrence from oldEnd on starts or in the n - 1 bytes after it: the
        // search looks there instead of through the whole rest of the text.
        const int near = newEnd + n - 1; // a match starting before this may overlap the change
        size_t window = t;
        const auto next = [&](int from) {
            if (from < near) {
                const int at = find(text, std::min(length, near + n - 1), k.bytes, from);
                if (at >= 0)
                    return at;
                from = near;
            }
            for (; window < s.size(); ++window) {
                const int start = s[window] + delta; // the old occurrence in the new text
                if (start + n <= from)
                    continue;
                const int at = find(text, std::min(length, start + 2 * n - 1), k.bytes, std::max(from, start));
                if (at >= 0)
                    return at;
            }
            return -1;
        };
        for (int at = next(std::max(from, pos - n + 1)); at >= 0; at = next(at + n)) {
            if (at >= newEnd) {
                const int old = at - delta;
                while (t < s.size() && s[t] < old)
                    ++t;
                if (t < s.size() && s[t] == old) {
                    resume = t;
                    break;
                }
            }
            found.push_back(at);
        }
        for (size_t i = i0; i < resume; ++i) {
            const int old = s[i];
            dirty.from = std::min(dirty.from, mapLow(old));
            dirty.to = std::max(dirty.to, mapHigh(old + n));
        }
        for (const int at : found) {
            dirty.from = std::min(dirty.from, at);
            dirty.to = std::max(dirty.to, at + n);
        }
        if (delta != 0) {
            for (size_t i = resume; i < s.size(); ++i)
                s[i] += delta;
        }
        s.erase(s.begin() + long(i0), s.begin() + long(resume));
        s.insert(s.begin() + long(i0), found.begin(), found.end());
    }
    dirty.from = std::max(0, dirty.from);
    dirty.to = std::min(length, std::max(dirty.to, dirty.from));
    return dirty;
}

std::vector<std::pair<int, int>> KeywordMarks::occurrencesIn(int from, int to) const
{
    std::vector<std::pair<int, int>> out;
    for (const Keyword &k : m_keywords) {
        const int n = k.bytes.size();
        for (auto it = std::lower_bound(k.starts.begin(), k.starts.end(), from - n + 1);
             it != k.starts.end() && *it < to; ++it)
            out.emplace_back(*it, n);
    }
    return out;
}

std::vector<std::pair<int, int>> KeywordMarks::allOccurrences() const
{
    std::vector<std::pair<int, int>> out;
    for (const Keyword &k : m_keywords) {
        for (const int at : k.starts)
            out.emplace_back(at, k.bytes.size());
    }
    return out;
}
