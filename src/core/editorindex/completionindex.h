#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <map>
#include <memory>

#include <absl/container/btree_map.h>

#include "completionwords.h"
#include "entrytexts.h"

// The autocompletion word list of one document, kept from change to change. Its entries are
// those of the editor's full scan (the keyword pieces, every line with its separators blanked,
// and the names of the lines, each with the picture number "?1"), and a lookup answers as the
// editor library's word list answered for such entries (words split at the first separator, the
// context of the words before, the origin kept after an accepted entry), save that an entry of
// several words (a whole line) offers nothing: the list offers words. It answers from sorted tables:
// the entries that start with a typed word are a range found by halving, so a key costs the same
// in a small file and in a large one. Replacing lines removes what the old lines gave and adds
// what the new ones give. A plain value: it can be built on a worker thread and moved over.
class CompletionIndex
{
public:
    CompletionIndex();
    CompletionIndex(CompletionIndex &&) = default;
    CompletionIndex &operator=(CompletionIndex &&) = default;

    // The keyword pieces, in the editor's order (each becomes an entry); the names of the lines
    // leave them out, so the lines are read again.
    void setKeywords(const QStringList &pieces);
    // The text as UTF-8 bytes: its lines are the pieces between "\n" bytes. When `stop` turns
    // true the reading ends early (the index is then of no use). A large text is read in parts on
    // a few threads at once, all joined before it returns.
    void setText(const QByteArray &text, const std::atomic_bool *stop = nullptr);
    // Lines [first, first + count) become `lines` (each without its "\n").
    void replaceLines(int first, int count, const QVector<QByteArray> &lines);
    int lineCount() const { return int(m_lines.size()); }

    // What the index keeps of a line: its entry (the line with the separators blanked, then its
    // picture number: the entry table's text), and the line itself only when its items of "def"
    // and "class" are read from it (null otherwise): a large file's lines are not held twice.
    struct Line {
        EntryTexts::Ref entry;
        QByteArray original;
    };

    // Every entry, each as often as it is held, sorted: what the full scan adds, as a set of
    // lines and names (a name is held once however many lines give it).
    QStringList entries() const;

    // What a lookup hands the list: entries [first, first + count) of `entries`.
    struct Result {
        QVector<completionwords::Entry> entries;
        int first = 0;
        int count = 0;
    };
    // The list for the words before the caret (see completionwords::context), sorted as the
    // editor sorts it. Keeps the context for the next lookup.
    Result lookup(const QStringList &context);
    // An entry was accepted: its context becomes the origin of the next lookups.
    void selected(const QString &text);
    // Forgets the context and origin of earlier lookups (a new word list starts fresh).
    void resetContext();
    // Table entries the last lookup looked at one by one (a range found by halving counts none).
    int examined() const { return m_examined; }

private:
    struct Item {
        int refs = 0;
        QString org;                  // the words before it in its entry; empty for a first word
        completionwords::Entry entry; // what the list shows for it
        bool plain = true;            // its text holds no byte that splits or ends the shown list
    };
    // B-trees: a large file's hundreds of thousands of entries cost a node of their own each in a
    // std::map (its links and the allocator's rounding were most of a short name's cost).
    using ItemMap = absl::btree_map<QString, Item>;

    Line addLine(const QByteArray &line);
    void addLine(const Line &line, int delta);
    void addName(const QString &name, int delta);
    void addEntry(const QString &entry, int delta);
    void addItem(ItemMap &map, const QString &word, const QString &org, int delta);
    void addPartial(const QString &word, const QString &org, int delta);
    void applyTouched();
    void compactTexts();
    void releaseKey(int row);
    int compareRow(int row, const QString &word) const;
    QString shownWord(int row) const;
    int rowOf(const QString &word, bool *held) const; // the first row not before it
    std::pair<int, int> rowsStartingWith(const QString &prefix) const;
    Item makeItem(const QString &word, const QString &org, int refs) const;
    void rebuildFromLines(const std::atomic_bool *stop = nullptr);
    Result finish(const QStringList &words) const;
    QStringList positionOrigin(const QStringList &context, QString &path);
    bool originStartsWith(const QString &path) const;

    // The entries' and shown words' texts; its place stays when the index is moved (the tables'
    // order reads it).
    std::unique_ptr<EntryTexts> m_texts;
    QStringList m_keywords;
    QSet<QString> m_keywordSet;
    QString m_separator = QStringLiteral(".");
    QVector<Line> m_lines;
    // entry -> times held, and for a name's entry (the name, then its picture number) the times
    // the lines give the name: no table of names beside it (a large file's hash nodes and names).
    struct Held {
        int times = 0;
        int names = 0;
    };
    struct TextLess {
        using is_transparent = void;
        const EntryTexts *texts;
        bool operator()(EntryTexts::Ref a, EntryTexts::Ref b) const { return texts->compare(a, b) < 0; }
        bool operator()(EntryTexts::Ref a, const QString &b) const { return texts->compare(a, b) < 0; }
        bool operator()(const QString &a, EntryTexts::Ref b) const { return texts->compare(b, a) > 0; }
    };
    absl::btree_map<EntryTexts::Ref, Held, TextLess> m_raw;
    std::map<QString, ItemMap> m_next;  // word -> the words after it, for a word and a separator

    // The shown words for a typed partial word, sorted, in arrays side by side (a row each):
    // what a lookup hands the list is the table itself, and a large file's 170,000 names cost
    // no tree node each.
    QVector<completionwords::Entry> m_snapshot; // what the list shows
    QVector<EntryTexts::Ref> m_snapshotKeys;    // the shown word, or a name's entry text (see m_spaced)
    // kSpaced: the shown word is the key and a blank; kShared: the key is the entry table's text
    QVector<char> m_spaced;
    QVector<int> m_partialRefs;                 // times the entries give it
    QVector<QString> m_partialOrgs;             // the words before it in its entry; empty for a first word
    QVector<QString> m_orgKeys; // the keys of the items that follow other words, sorted
    QVector<QString> m_oddKeys; // the keys of the items that are not plain, sorted
    // The shown words a change touched, as they stand after it (refs 0: gone); placed in the
    // table when it ends, row by row after a small change and by one merge after a large one.
    struct Touched {
        int refs = 0;
        QString org;
    };
    std::map<QString, Touched> m_touched;

    // The state a lookup keeps, as the library's list kept it.
    QStringList m_oldContext;
    QString m_originKey; // the entry the origin stands at (the first at or after it)
    bool m_originAtEnd = true;
    int m_originLength = 0;
    QString m_unambiguous;
    int m_examined = 0;
};
