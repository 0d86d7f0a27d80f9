#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

// Plain-text search for the find and replace dialog, on the text as QString (UTF-16) positions.
// Matching goes code point by code point. Without case sensitivity two letters are the same when
// their Turkish folds are equal: I pairs with ı and İ with i, every other letter with its
// Unicode simple case fold (ş/Ş, ğ/Ğ, ç/Ç, ö/Ö, ü/Ü, σ/Σ/ς, ...). A fold never changes the
// number of code points, so a match covers as many code points as the search text.
namespace textsearch {

// The Turkish simple case fold of one code point.
char32_t turkishFold(char32_t c);

struct Match {
    int start = -1; // UTF-16 position in the text searched; -1: none
    int end = -1;   // one past the match
    bool found() const { return start >= 0; }
    int length() const { return end - start; }
    bool operator==(const Match &o) const { return start == o.start && end == o.end; }
};

// The end of a match of needle that begins at `at`, or -1. An empty needle never matches.
int matchEnd(QStringView text, int at, QStringView needle, bool caseSensitive);

// The first match that begins at or after `from`.
Match findForward(QStringView text, QStringView needle, int from, bool caseSensitive);
// The last match that ends at or before `before`.
Match findBackward(QStringView text, QStringView needle, int before, bool caseSensitive);
// As the editor's find-first: forward from `from` or backward before it; with wrap, a search
// that finds nothing goes on from the other end of the text.
Match find(QStringView text, QStringView needle, int from, bool forward, bool wrap, bool caseSensitive);

// The matches that replace all replaces, in the order it replaces them, as positions in the
// text before any replacement. First the pass from the caret to the end (each match begins
// after the one before), then the pass from the top up to the first match of the first pass
// (or the end, when the first pass found none). No two overlap, so every match of the text as
// it was is replaced at most once and no text that a replacement made is ever searched.
// firstPassCount: how many of them the first pass found.
QVector<Match> replaceAllMatches(QStringView text, QStringView needle, int caret, bool caseSensitive,
                                 int *firstPassCount = nullptr);

// Byte positions of the editor's UTF-8 text for positions of the same text in UTF-16, and back.
class Utf8Offsets
{
public:
    explicit Utf8Offsets(QStringView text);
    int toUtf8(int utf16) const;  // position clamped to the text
    int toUtf16(int utf8) const;  // a byte inside a character counts as that character's start
    int utf8Size() const { return m_prefix.isEmpty() ? 0 : m_prefix.last(); }

private:
    QVector<int> m_prefix; // bytes before each UTF-16 position, one entry past the end
};

} // namespace textsearch
