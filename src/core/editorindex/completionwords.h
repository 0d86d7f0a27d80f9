#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The editor's completion list keeps its entries as the editor library's own list box did, so
// that a list kept open between keys offers, selects and inserts what that list did: the entries
// as the word list gives them, the first one starting with the typed word found by halving, and
// the word before the caret read back to the last separator (Turkish letters included, which
// the library's list took for the end of a word).
namespace completionwords {

// Whether a typed character (a code point) belongs to a word: one of `asciiWordCharacters`, or a
// letter or digit beyond ASCII.
bool isWordCharacter(uint ch, const char *asciiWordCharacters);

struct Entry {
    QString text;     // as shown
    // What accepting it inserts: the text's UTF-8 bytes up to its first blank. Null when those are
    // the text's own characters, all ASCII (a word index's hundreds of thousands of names hold no
    // copy of them): bytes() makes them.
    QByteArray value;
    int image = -1;   // registered picture number; -1 for none

    QByteArray bytes() const;
    // The length of bytes() (at most 999).
    int bytesSize() const;
};

} // namespace completionwords

// Moved as bytes: an entry placed in or taken out of a word index's sorted table of a large file
// moves the entries after it, which otherwise were copied and destroyed one by one.
Q_DECLARE_TYPEINFO(completionwords::Entry, Q_MOVABLE_TYPE);

namespace completionwords {

// The word list's entries, in its order. An entry's picture number follows its last "?"
// ("print?1"): the text stops there and the number is read as a C integer (0 when it is none).
QVector<Entry> entries(const QStringList &list);
// The entry of a list of one word: entries({word}).first(), without joining a list.
Entry entry(const QString &word);

// The first entry whose value starts with `word` (bytes; ASCII letters folded when ignoreCase),
// searched by halving over the entries' order; -1 when the search finds none.
int firstMatch(const QVector<Entry> &entries, const QByteArray &word, bool ignoreCase);
// The same over `count` entries from `entries`.
int firstMatch(const Entry *entries, int count, const QByteArray &word, bool ignoreCase);

// The words before `pos` that completion works from, read back through `charAt` (the document's
// UTF-8 byte at a position) within the line: the last word, and before it the words joined to it
// by one of `separators` (an empty last word when a separator was just typed). A word is made of
// `wordCharacters` and of the letters and digits beyond ASCII (değer is one word, not "er" after
// "değ"). Empty when no word (or only digits) stands there. `contextStart` receives where the
// first of them starts.
QStringList context(const std::function<char(int)> &charAt, int pos, const QByteArray &wordCharacters,
                    const QStringList &separators, int *contextStart = nullptr);

} // namespace completionwords
