#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <vector>

// The help-keyword occurrences of a UTF-8 text, kept from one change to the next.
// For every keyword, in list order, the occurrences are the ones a plain byte search finds
// from byte 0 on, each search going on after the previous occurrence (so occurrences of one
// keyword never overlap). The word table maps every occurrence start to the last keyword of
// the list that occurs there. After a change only the neighbourhood of the changed bytes is
// searched again; the result is the same as a search of the whole new text.
class KeywordMarks
{
public:
    struct Range {
        int from = 0; // byte offsets into the new text, from <= to
        int to = 0;
    };

    // Keywords in list order; empty ones never match and are left out.
    void setKeywords(const std::vector<std::pair<QByteArray, QString>> &keywords);

    // Searches the whole text.
    void rebuild(const char *text, int length);
    // One change: `removed` bytes at `pos` were replaced by `inserted` bytes; `text` is the
    // text after the change. Returns the range whose marks may differ (every occurrence that
    // came or went lies inside it, and so do the inserted bytes).
    Range edit(int pos, int removed, int inserted, const char *text, int length);
    // The word table of the occurrences: start -> the last keyword of the list found there.
    std::map<int, QString> table() const;

    // The same, with the word table made anew.
    void rebuild(const char *text, int length, std::map<int, QString> &table);
    Range edit(int pos, int removed, int inserted, const char *text, int length, std::map<int, QString> &table);

    // Every occurrence (start, byte length) that overlaps [from, to).
    std::vector<std::pair<int, int>> occurrencesIn(int from, int to) const;
    // Every occurrence, keyword by keyword in list order.
    std::vector<std::pair<int, int>> allOccurrences() const;

private:
    struct Keyword {
        QByteArray bytes;
        QString word;
        std::vector<int> starts; // ascending
    };
    std::vector<Keyword> m_keywords;
};
