/*
 * Keeps a completion index in step with an edited text, rereading just the changed lines where it
 * can, and builds the flat entry list of a rebuild. noteChange widens one dirty span before each
 * edit; rebuild then goes through sync, which keeps the index, patches the span, reads the whole
 * text at once or hands a copy to a worker thread. The worker fills an index of its own, and its
 * finished handler moves that into m_index. While m_worker is set, lookups use a small index
 * around the caret, and a further rebuild is remembered until the handler emits rebuildWanted.
 */
#include "wordlistindex.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <utility>

#include "failure.h"
#include "heaptrim.h"
#include "pystr.h"

namespace {

const QStringList &fixedWords()
{
    static const QStringList words = {
        QStringLiteral("super"), QStringLiteral("self"), QStringLiteral("__name__"),
        QStringLiteral("__main__"), QStringLiteral("__init__"), QStringLiteral("__str__"),
        QStringLiteral("__repr__")};
    return words;
}

// Whether the bytes hold a CR that is not followed by LF.
bool hasLoneCR(const char *bytes, int length)
{
    const char *end = bytes + length;
    // memchr jumps from CR to CR. A CR that is the last byte counts as lone, so "a\r" gives true
    // and "a\r\n" false.
    for (const char *p = bytes; (p = static_cast<const char *>(std::memchr(p, '\r', std::size_t(end - p)))); ++p) {
        if (p + 1 >= end || p[1] != '\n')
            return true;
    }
    return false;
}

} // namespace

WordListIndex::WordListIndex(QObject *parent)
    : QObject(parent)
{
}

WordListIndex::~WordListIndex()
{
    if (m_worker) {
        // Disconnected first, so that the finished handler cannot touch m_index or delete the
        // thread object a second time.
        m_worker->disconnect(this);
        if (m_stop)
            m_stop->store(true); // its index would be thrown away
        m_worker->wait(); // it only reads its own copy of the text
        delete m_worker;
    }
}

QStringList WordListIndex::keywordPieces(const char *set1)
{
    // Two blanks in a row leave an empty piece, which is kept and gets an entry like the others.
    QStringList pieces = QString::fromUtf8(set1 ? set1 : "").split(QLatin1Char(' '), Qt::KeepEmptyParts);
    pieces += fixedWords();
    return pieces;
}

// The result is three runs in a fixed order: the keyword pieces, the text's lines with punctuation
// blanked, then the collected names. The last run alone is free of duplicates.
QStringList WordListIndex::wordListEntries(const QStringList &keywordPieces, const QString &text)
{
    const QString suffix = QStringLiteral("?1");
    QStringList entries;
    for (const QString &piece : keywordPieces)
        entries.append(piece + suffix);

    const QSet<QString> keywordSet(keywordPieces.cbegin(), keywordPieces.cend());
    QStringList secondList;
    QSet<QString> seen;
    auto collect = [&](const QString &name) {
        if (!seen.contains(name)) {
            seen.insert(name);
            secondList.append(name);
        }
    };

    // Items of the lines that hold "def" or "class" anywhere.
    for (const QString &line : pystr::splitlines(text)) {
        QString item;
        // "def" is tested first, so a line that holds both words is handled as a def line.
        if (line.contains(QLatin1String("def")))
            item = pystr::strip(pystr::strip(line), QStringLiteral("def"));
        else if (line.contains(QLatin1String("class")))
            item = pystr::strip(pystr::strip(line), QStringLiteral("clas"));
        else
            continue;
        collect(item.remove(QLatin1Char(':')));
    }

    // "f(a,b)" becomes "f a b ", which splits into three words; these blanked lines are also the
    // line entries added below.
    QString replaced = text;
    for (const QChar ch : QStringLiteral("\"'()[]:,<>/=;"))
        replaced.replace(ch, QLatin1Char(' '));
    const QStringList lines = replaced.split(QLatin1Char('\n'), Qt::KeepEmptyParts);

    // May run on any thread: nothing shared is written.
    auto startsWithDigit = [](const QString &word) {
        return !word.isEmpty() && word.at(0) >= QLatin1Char('0') && word.at(0) <= QLatin1Char('9');
    };
    for (const QString &line : lines) {
        if (pystr::strip(line).startsWith(QLatin1Char('#')))
            continue;
        for (const QString &word : pystr::split(line)) {
            const int length = pystr::length(word);
            if (startsWithDigit(word) || word.contains(QLatin1Char('#'))
                || keywordSet.contains(word) || seen.contains(word) || length > 15 || length < 3)
                continue;
            // Of these marks only the braces can still occur, the rest being blanks by now. The
            // length test saw the braces, so "{ab}" passes with 4 and is collected as "ab".
            QString name = word;
            for (const QChar ch : QStringLiteral("{}<>;,:"))
                name.remove(ch);
            // Deleting the braces can give a name already collected; each name is kept once.
            collect(name);
        }
    }

    for (const QString &line : lines)
        entries.append(line + suffix);
    for (const QString &name : qAsConst(secondList))
        entries.append(name + suffix);
    return entries;
}

void WordListIndex::noteChange(const Text &text, int position, int removed)
{
    const int lineCount = text.lineCount();
    const int first = text.lineFromPosition(position);
    const int last = removed > 0 ? text.lineFromPosition(position + removed) : first;
    const int tail = std::max(0, lineCount - 1 - last);
    if (!m_linesDirty) {
        m_dirtyFirst = first;
        m_cleanTail = tail;
        m_linesDirty = true;
    } else {
        m_dirtyFirst = std::min(m_dirtyFirst, first);
        m_cleanTail = std::min(m_cleanTail, tail);
    }
}

void WordListIndex::rebuild(const Text &text, const QStringList &keywords, int asideFrom)
{
    m_keywords = keywords;
    sync(text, std::max(1, asideFrom));
}

bool WordListIndex::ready() const
{
    // False while a worker reads, even though m_index then still holds an older text.
    return m_built && !m_worker;
}

void WordListIndex::sync(const Text &text, int asideFrom)
{
    if (m_worker) {
        m_wanted = true; // the worker's copy is older than this rebuild
        return;
    }
    m_index.setKeywords(m_keywords);
    const int lineCount = text.lineCount();
    const int oldEnd = m_index.lineCount() - m_cleanTail;
    const int newEnd = lineCount - m_cleanTail;
    // Patching needs an index whose lines match the editor's. It is ruled out before the first
    // read, after a lone CR, when the span's ends cross, or when the line count moved without a
    // noted change.
    const bool whole = !m_built || m_loneCR || (m_linesDirty && (oldEnd < m_dirtyFirst || newEnd < m_dirtyFirst))
                       || (!m_linesDirty && m_index.lineCount() != lineCount);
    if (!whole && !m_linesDirty) {
        m_index.resetContext();
        return;
    }
    if (whole || newEnd - m_dirtyFirst >= asideFrom) {
        if (lineCount >= asideFrom) {
            startWorker(text);
            return;
        }
        const int length = text.length();
        const char *bytes = text.bytes();
        m_loneCR = hasLoneCR(bytes, length);
        m_index.setText(QByteArray(bytes, length));
        m_built = true;
        m_linesDirty = false;
        return;
    }
    // The changed lines, each without its LF.
    QVector<QByteArray> changed;
    changed.reserve(newEnd - m_dirtyFirst);
    const int length = text.length();
    for (int l = m_dirtyFirst; l < newEnd; ++l) {
        const int start = text.positionFromLine(l);
        int end = l + 1 < lineCount ? text.positionFromLine(l + 1) : length;
        // Only the LF is cut off; the CR of a CR LF stays in the line.
        if (end > start && text.charAt(end - 1) == '\n')
            --end;
        else if (end > start && l + 1 < lineCount) {
            m_loneCR = true; // a line ended by a CR alone: read whole
            // Makes the nested sync take the whole-text path, which returns before this loop, so
            // the recursion goes one step deep.
            m_built = false;
            sync(text, asideFrom);
            return;
        }
        changed.append(QByteArray(text.range(start, end - start), end - start));
    }
    m_index.replaceLines(m_dirtyFirst, oldEnd - m_dirtyFirst, changed);
    m_linesDirty = false;
    // The counts above keep the index in step; if it lost step all the same, it reads the text whole.
    TALVO_CHECK(m_index.lineCount() == lineCount, {
        m_built = false;
        sync(text, asideFrom);
    });
}

void WordListIndex::startWorker(const Text &text)
{
    m_wanted = false;
    // A deep copy, so the document can be edited while the worker reads.
    QByteArray bytes(text.bytes(), text.length());
    const QStringList pieces = m_keywords;
    auto built = std::make_shared<std::pair<CompletionIndex, bool>>();
    m_stop = std::make_shared<std::atomic_bool>(false);
    // Changes from here on are changes to the copy.
    m_linesDirty = false;
    m_worker = QThread::create([bytes, pieces, built, stop = m_stop]() mutable {
        built->first.setKeywords(pieces);
        built->first.setText(bytes, stop.get());
        built->second = hasLoneCR(bytes.constData(), bytes.size());
        bytes = QByteArray(); // the copy goes with the worker's reading, not with its thread object
    });
    connect(m_worker, &QThread::finished, this, [this, built] {
        m_worker->deleteLater();
        // Cleared before rebuildWanted is emitted: a holder that rebuilds straight from that
        // signal would otherwise be stopped at the top of sync.
        m_worker = nullptr;
        // Edits noted during the reading are relative to the worker's copy, so the next sync can
        // patch them into this index.
        m_index = std::move(built->first);
        // The old index and what the reading freed on its threads' heaps go back to the system.
        heaptrim::giveBack();
        m_loneCR = built->second;
        m_built = true;
        if (m_wanted) {
            m_wanted = false;
            emit rebuildWanted();
        }
    });
    m_worker->start(QThread::LowPriority);
}

// Until the index is ready: the keywords and the lines around the caret.
CompletionIndex WordListIndex::nearCaret(const Text &text) const
{
    CompletionIndex near;
    near.setKeywords(m_keywords);
    const int line = text.lineFromPosition(text.caretPosition());
    const int lineCount = text.lineCount();
    const int first = std::max(0, line - kNearLines);
    const int last = std::min(lineCount - 1, line + kNearLines);
    const int start = text.positionFromLine(first);
    const int end = last + 1 < lineCount ? text.positionFromLine(last + 1) : text.length();
    near.setText(QByteArray(text.range(start, end - start), end - start));
    return near;
}

CompletionIndex::Result WordListIndex::lookup(const Text &text, const QStringList &context)
{
    if (!m_on)
        return {};
    return ready() ? m_index.lookup(context) : nearCaret(text).lookup(context);
}

void WordListIndex::selected(const QString &entry)
{
    if (ready())
        m_index.selected(entry);
}
