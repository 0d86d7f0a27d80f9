#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

#include "completionindex.h"

class QThread;

// What feeds the editor's completion list: the word list's entries and the index of one
// document's text, kept from change to change. The index reads again only the lines changed since
// its last rebuild; a large part of the text is read on a worker thread, and until that is ready a
// lookup answers from the keywords and the lines near the caret. GUI thread only (the worker reads
// its own copy of the text).
class WordListIndex : public QObject
{
    Q_OBJECT
public:
    // The document as the index reads it. Lines are as the editor counts them (ended by LF, CR LF
    // or a lone CR); positions are byte offsets.
    class Text
    {
    public:
        virtual ~Text() = default;
        virtual int length() const = 0;
        virtual const char *bytes() const = 0;                     // the whole text
        virtual const char *range(int start, int length) const = 0; // [start, start + length)
        virtual char charAt(int pos) const = 0;
        virtual int lineCount() const = 0;
        virtual int lineFromPosition(int pos) const = 0;
        virtual int positionFromLine(int line) const = 0;
        virtual int caretPosition() const = 0;
    };

    static constexpr int kWorkerLines = 20000; // changed lines read on a worker thread from this many on
    static constexpr int kNearLines = 100;     // lines each side of the caret offered until ready
    static constexpr int kOpenedLines = 2000;  // a text just opened is read on a worker from this many on

    explicit WordListIndex(QObject *parent = nullptr);
    ~WordListIndex() override; // stops a running worker and waits for it

    // The autocompletion entries of a rebuild, in the order they are added (each ends in "?1").
    static QStringList wordListEntries(const QStringList &keywordPieces, const QString &text);
    // The keyword pieces: keyword set 1 split at single blanks, then the seven fixed words.
    static QStringList keywordPieces(const char *set1);

    // Called before each change, while the text still holds the old bytes.
    void noteChange(const Text &text, int position, int removed);
    // The index follows the text as it is now, with these keyword pieces. Changed lines are read
    // on a worker thread when the text has `asideFrom` lines or more and that many changed.
    void rebuild(const Text &text, const QStringList &keywords, int asideFrom = kWorkerLines);
    // The word list is the plain empty one (off) or this index (on); a lookup of an off index
    // finds nothing.
    void setOn(bool on) { m_on = on; }
    bool isOn() const { return m_on; }
    // Whether the index holds the text of the last rebuild (no worker is reading it).
    bool ready() const;
    // The list for the words before the caret (see CompletionIndex::lookup).
    CompletionIndex::Result lookup(const Text &text, const QStringList &context);
    // An accepted entry (see CompletionIndex::selected); ignored until ready.
    void selected(const QString &entry);
    const CompletionIndex &index() const { return m_index; }

signals:
    // A worker's index took the place of the old one, and a rebuild was asked for while it read:
    // the holder rebuilds again.
    void rebuildWanted();

private:
    void sync(const Text &text, int asideFrom);
    void startWorker(const Text &text);
    CompletionIndex nearCaret(const Text &text) const;

    CompletionIndex m_index;
    QStringList m_keywords;      // the pieces of the last rebuild
    bool m_on = false;
    bool m_built = false;        // it has read the text once
    bool m_loneCR = false;       // the text had a lone CR: its lines are not the editor's
    bool m_linesDirty = false;   // lines changed since the index read them
    int m_dirtyFirst = 0;        // the first changed line
    int m_cleanTail = 0;         // lines at the end not changed
    QThread *m_worker = nullptr; // reads a copy of the text into a new index
    std::shared_ptr<std::atomic_bool> m_stop; // tells it to stop (the index goes)
    bool m_wanted = false;       // a rebuild was asked for after the worker took its copy
};
