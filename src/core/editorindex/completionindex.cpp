#include "completionindex.h"

#include <algorithm>

#include "pystr.h"

namespace {

const QString kImage = QStringLiteral("?1");
constexpr int kPlacedItems = 4096; // items placed one by one in the sorted table; beyond, it is made anew

// The keys of a sorted table that start with `prefix`: [first, end).
std::pair<int, int> prefixRange(const QVector<QString> &keys, const QString &prefix)
{
    const auto lower = std::lower_bound(keys.cbegin(), keys.cend(), prefix);
    const auto upper = std::partition_point(lower, keys.cend(), [&](const QString &key) { return key.startsWith(prefix); });
    return {int(lower - keys.cbegin()), int(upper - keys.cbegin())};
}

void placeKey(QVector<QString> &keys, const QString &key, bool added)
{
    const auto at = std::lower_bound(keys.begin(), keys.end(), key);
    if (added)
        keys.insert(at, key);
    else if (at != keys.end() && *at == key)
        keys.erase(at);
}

// The name of an entry without what follows its first "(", blanks made single.
QString baseName(const QString &entry)
{
    QString base = entry;
    const int tail = base.indexOf(QLatin1Char('('));
    if (tail >= 0)
        base.truncate(tail);
    return base.simplified();
}

// The words of an entry; without its picture number when `stripImage`.
QStringList entryWords(const QString &entry, const QString &separator, bool stripImage)
{
    QString base = baseName(entry);
    if (stripImage) {
        const int tail = base.indexOf(QLatin1Char('?'));
        if (tail >= 0)
            base.truncate(tail);
    }
    return base.split(separator);
}

// A line with the characters that separate names made blanks.
QString blanked(const QString &line)
{
    static const QString separators = QStringLiteral("\"'()[]:,<>/=;");
    QString result = line;
    for (QChar &ch : result) {
        if (separators.contains(ch))
            ch = QLatin1Char(' ');
    }
    return result;
}

// The context removed from an entry shown without it.
QString withoutContext(QString word)
{
    const int open = word.indexOf(QLatin1String(" ("));
    if (open >= 0) {
        const int close = word.indexOf(QLatin1String(")"));
        if (close > open)
            word.remove(open, close - open + 1);
        else
            word.truncate(open);
    }
    return word;
}

} // namespace

CompletionIndex::CompletionIndex() = default;

void CompletionIndex::setKeywords(const QStringList &pieces)
{
    if (pieces == m_keywords)
        return;
    m_keywords = pieces;
    m_keywordSet = QSet<QString>(pieces.cbegin(), pieces.cend());
    rebuildFromLines();
}

void CompletionIndex::setText(const QByteArray &text, const std::atomic_bool *stop)
{
    m_lines.clear();
    int start = 0;
    for (;;) {
        const int end = text.indexOf('\n', start);
        if (end < 0) {
            m_lines.append(text.mid(start));
            break;
        }
        m_lines.append(text.mid(start, end - start));
        start = end + 1;
    }
    rebuildFromLines(stop);
}

void CompletionIndex::replaceLines(int first, int count, const QVector<QByteArray> &lines)
{
    first = std::max(0, std::min(first, lineCount()));
    count = std::max(0, std::min(count, lineCount() - first));
    m_itemChanges = 0;
    for (int i = first; i < first + count; ++i)
        addLine(m_lines.at(i), -1);
    const int common = std::min(count, int(lines.size()));
    for (int i = 0; i < common; ++i)
        m_lines[first + i] = lines.at(i);
    if (count > common)
        m_lines.remove(first + common, count - common);
    else
        m_lines.insert(first + common, int(lines.size()) - common, QByteArray());
    for (int i = common; i < lines.size(); ++i)
        m_lines[first + i] = lines.at(i);
    for (const QByteArray &line : lines)
        addLine(line, 1);
    buildSnapshot();
    resetContext();
}

void CompletionIndex::rebuildFromLines(const std::atomic_bool *stop)
{
    m_snapshotValid = false; // made once at the end
    m_names.clear();
    m_raw.clear();
    m_partial.clear();
    m_next.clear();
    for (const QString &piece : qAsConst(m_keywords))
        addEntry(piece + kImage, 1);
    for (int i = 0; i < m_lines.size(); ++i) {
        if (stop && (i & 1023) == 0 && stop->load())
            return;
        addLine(m_lines.at(i), 1);
    }
    buildSnapshot();
    resetContext();
}

// What one line gives the full scan: its items when it holds "def" or "class", itself with the
// separators blanked, and its names unless it is a comment.
void CompletionIndex::addLine(const QByteArray &line, int delta)
{
    const QString text = QString::fromUtf8(line);
    if (text.contains(QLatin1String("def")) || text.contains(QLatin1String("class"))) {
        for (const QString &piece : pystr::splitlines(text)) {
            QString item;
            if (piece.contains(QLatin1String("def")))
                item = pystr::strip(pystr::strip(piece), QStringLiteral("def"));
            else if (piece.contains(QLatin1String("class")))
                item = pystr::strip(pystr::strip(piece), QStringLiteral("clas"));
            else
                continue;
            addName(item.remove(QLatin1Char(':')), delta);
        }
    }
    const QString replaced = blanked(text);
    addEntry(replaced + kImage, delta);
    if (pystr::strip(replaced).startsWith(QLatin1Char('#')))
        return;
    for (const QString &word : pystr::split(replaced)) {
        if (!word.isEmpty() && word.at(0) >= QLatin1Char('0') && word.at(0) <= QLatin1Char('9'))
            continue;
        if (word.contains(QLatin1Char('#')) || m_keywordSet.contains(word))
            continue;
        const int length = pystr::length(word);
        if (length > 15 || length < 3)
            continue;
        QString name = word;
        for (const QChar ch : QStringLiteral("{}<>;,:"))
            name.remove(ch);
        addName(name, delta);
    }
}

void CompletionIndex::addName(const QString &name, int delta)
{
    int &refs = m_names[name];
    const int before = refs;
    refs += delta;
    if (before <= 0 && refs > 0)
        addEntry(name + kImage, 1);
    else if (before > 0 && refs <= 0)
        addEntry(name + kImage, -1);
    if (refs <= 0)
        m_names.remove(name);
}

// An entry held once more (or once less); its words come or go with its first (or last) copy.
void CompletionIndex::addEntry(const QString &entry, int delta)
{
    auto it = m_raw.find(entry);
    if (it == m_raw.end()) {
        if (delta <= 0)
            return;
        it = m_raw.emplace(entry, 0).first;
    }
    const int before = it->second;
    it->second += delta;
    const int after = it->second;
    if (after <= 0)
        m_raw.erase(it);
    if ((before > 0) == (after > 0))
        return;
    const int change = after > 0 ? 1 : -1;
    const QStringList keys = entryWords(entry, m_separator, true);
    const QStringList words = entryWords(entry, m_separator, false);
    const auto shown = [&](int idx, QString *org) {
        if (idx == 0) {
            org->clear();
            return words.at(0) + QLatin1Char(' ');
        }
        *org = words.mid(0, idx).join(m_separator);
        QString w = words.at(idx);
        QString type;
        const int typeAt = w.indexOf(QLatin1Char('?'));
        if (typeAt >= 0) {
            type = w.mid(typeAt);
            w.truncate(typeAt);
        }
        return w + QStringLiteral(" (") + *org + QLatin1Char(')') + type;
    };
    for (int w = 0; w < keys.size(); ++w) {
        QString org;
        const QString partial = shown(w, &org);
        addItem(m_partial, partial, org, change);
        if (w + 1 < words.size()) {
            const QString next = shown(w + 1, &org);
            ItemMap &followers = m_next[keys.at(w)];
            addItem(followers, next, org, change);
            if (followers.empty())
                m_next.erase(keys.at(w));
        }
    }
}

void CompletionIndex::addItem(ItemMap &map, const QString &word, const QString &org, int delta)
{
    auto it = map.find(word);
    if (it == map.end()) {
        if (delta <= 0)
            return;
        Item item;
        item.org = org;
        item.plain = !word.contains(QChar(0x03)) && !word.contains(QChar(0));
        if (item.plain)
            item.entry = completionwords::entries(QStringList{word}).value(0);
        it = map.emplace(word, std::move(item)).first;
        if (&map == &m_partial)
            placeInSnapshot(word, it->second, true);
    }
    it->second.refs += delta;
    if (it->second.refs <= 0) {
        if (&map == &m_partial)
            placeInSnapshot(word, it->second, false);
        map.erase(it);
    }
}

void CompletionIndex::placeInSnapshot(const QString &word, const Item &item, bool added)
{
    if (!m_snapshotValid)
        return;
    if (++m_itemChanges > kPlacedItems) {
        m_snapshotValid = false;
        return;
    }
    const auto at = std::lower_bound(m_snapshotKeys.begin(), m_snapshotKeys.end(), word);
    const int row = int(at - m_snapshotKeys.begin());
    if (added) {
        m_snapshotKeys.insert(row, word);
        m_snapshot.insert(row, item.entry);
    } else if (at != m_snapshotKeys.end() && *at == word) {
        m_snapshotKeys.remove(row);
        m_snapshot.remove(row);
    }
    if (!item.org.isEmpty())
        placeKey(m_orgKeys, word, added);
    if (!item.plain)
        placeKey(m_oddKeys, word, added);
}

QStringList CompletionIndex::entries() const
{
    QStringList result;
    for (const auto &e : m_raw) {
        for (int i = 0; i < e.second; ++i)
            result.append(e.first);
    }
    return result;
}

void CompletionIndex::resetContext()
{
    m_oldContext.clear();
    m_originLength = 0;
    m_originAtEnd = true;
    m_originKey.clear();
    m_unambiguous = QString();
}

void CompletionIndex::buildSnapshot()
{
    if (m_snapshotValid)
        return;
    const int n = int(m_partial.size());
    m_snapshot.clear();
    m_snapshotKeys.clear();
    m_orgKeys.clear();
    m_oddKeys.clear();
    m_snapshot.reserve(n);
    m_snapshotKeys.reserve(n);
    for (const auto &it : m_partial) {
        m_snapshot.append(it.second.entry);
        m_snapshotKeys.append(it.first);
        if (!it.second.org.isEmpty())
            m_orgKeys.append(it.first);
        if (!it.second.plain)
            m_oddKeys.append(it.first);
    }
    m_snapshotValid = true;
}

// The list as the editor made it from the words: sorted, then read as the shown list.
CompletionIndex::Result CompletionIndex::finish(const QStringList &words) const
{
    Result result;
    if (words.isEmpty())
        return result;
    QStringList sorted = words;
    sorted.sort();
    result.entries = completionwords::entries(sorted);
    result.count = result.entries.size();
    return result;
}

QStringList CompletionIndex::positionOrigin(const QStringList &context, QString &path)
{
    bool sameContext = !m_oldContext.isEmpty() && m_oldContext.size() < context.size();
    for (int i = 0; i < context.size() && i < m_oldContext.size(); ++i) {
        if (m_oldContext.at(i) != context.at(i))
            sameContext = false;
    }
    const QStringList newContext = context;
    if (!sameContext)
        m_originLength = 0;
    if (m_originLength > 0) {
        const int startNew = m_oldContext.size();
        const int endNew = newContext.size() - 1;
        if (startNew == endNew) {
            path = m_oldContext.join(m_separator);
            m_originLength = path.size();
        } else {
            QString fixed = m_originAtEnd ? QString() : m_originKey;
            fixed.truncate(m_originLength);
            path = fixed;
            for (int i = startNew; i < endNew; ++i) {
                path.append(m_separator);
                path.append(newContext.at(i));
                m_originLength = path.size();
                auto it = m_raw.lower_bound(m_originKey);
                while (!m_originAtEnd && it != m_raw.end()) {
                    m_originKey = it->first;
                    if (!originStartsWith(fixed))
                        m_originAtEnd = true;
                    else if (originStartsWith(path))
                        break;
                    else
                        ++it;
                    ++m_examined;
                }
                if (it == m_raw.end())
                    m_originAtEnd = true;
                if (m_originAtEnd)
                    break;
            }
        }
        path.append(m_separator);
        if (m_originAtEnd)
            m_originLength = 0;
    }
    if (m_originLength == 0)
        path.clear();
    m_oldContext = newContext;
    m_oldContext.removeLast();
    return newContext;
}

bool CompletionIndex::originStartsWith(const QString &path) const
{
    if (m_originAtEnd || !m_originKey.startsWith(path))
        return false;
    const QString tail = m_originKey.mid(path.size());
    return !tail.isEmpty() && (tail.startsWith(m_separator) || tail.at(0) == QLatin1Char('('));
}

CompletionIndex::Result CompletionIndex::lookup(const QStringList &context)
{
    m_examined = 0;
    if (context.isEmpty())
        return Result();
    QString path;
    const QStringList newContext = positionOrigin(context, path);

    if (m_originLength > 0) {
        // After an accepted entry: the words after its path, from the entries that start with it.
        m_unambiguous = path;
        QStringList words;
        QSet<QString> seen;
        for (auto it = m_raw.lower_bound(m_originKey); !m_originAtEnd && it != m_raw.end(); ++it) {
            ++m_examined;
            const QString base = baseName(it->first);
            if (!base.startsWith(path))
                break;
            if (base == path)
                continue;
            QString w = base.mid(m_originLength + m_separator.size()).split(m_separator).first();
            w.append(QLatin1Char(' '));
            if (!seen.contains(w)) {
                seen.insert(w);
                words.append(w);
            }
        }
        return finish(words);
    }

    m_unambiguous = QString();
    const QString last = newContext.last();
    if (last.isEmpty()) {
        // A word and a separator: the words that follow that word in the entries.
        if (newContext.size() < 2)
            return Result();
        const auto found = m_next.find(newContext.at(newContext.size() - 2));
        if (found == m_next.end())
            return Result();
        const ItemMap &items = found->second;
        bool unambiguous = true;
        for (const auto &it : items) {
            ++m_examined;
            if (m_unambiguous.isNull())
                m_unambiguous = it.second.org;
            else if (m_unambiguous != it.second.org)
                unambiguous = false;
        }
        if (!unambiguous)
            m_unambiguous = QString(QLatin1String(""));
        QStringList words;
        for (const auto &it : items)
            words.append(unambiguous ? withoutContext(it.first) : it.first);
        return finish(words);
    }

    // A partial word: the range of shown words that start with it.
    buildSnapshot();
    const std::pair<int, int> range = prefixRange(m_snapshotKeys, last);
    const int first = range.first;
    const int end = range.second;
    const int count = end - first;
    if (count == 0)
        return Result();
    const std::pair<int, int> orgRange = prefixRange(m_orgKeys, last);
    const std::pair<int, int> oddRange = prefixRange(m_oddKeys, last);
    const int withOrg = orgRange.second - orgRange.first;
    const bool odd = oddRange.second != oddRange.first;
    bool strip = false;
    if (withOrg == 0) {
        m_unambiguous = QString(QLatin1String(""));
    } else if (withOrg == count) {
        // Every word follows others: shown without them when the others are the same.
        const QString &org = m_partial.find(m_snapshotKeys.at(first))->second.org;
        strip = true;
        for (int i = first; i < end && strip; ++i) {
            ++m_examined;
            strip = m_partial.find(m_snapshotKeys.at(i))->second.org == org;
        }
        m_unambiguous = strip ? org : QString(QLatin1String(""));
    } else {
        m_unambiguous = QString(QLatin1String(""));
    }
    if (!strip && !odd) {
        Result result;
        result.entries = m_snapshot;
        result.first = first;
        result.count = count;
        return result;
    }
    QStringList words;
    for (int i = first; i < end; ++i) {
        ++m_examined;
        words.append(strip ? withoutContext(m_snapshotKeys.at(i)) : m_snapshotKeys.at(i));
    }
    return finish(words);
}

void CompletionIndex::selected(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2) {
        m_originLength = 0;
        return;
    }
    const QString &path = parts.at(1);
    QString words;
    if (path.isEmpty()) {
        words = m_unambiguous;
    } else {
        if (!path.startsWith(QLatin1Char('(')) || !path.endsWith(QLatin1Char(')'))) {
            m_originLength = 0;
            return;
        }
        words = path.mid(1, path.size() - 2);
    }
    const auto it = m_raw.lower_bound(words);
    m_originAtEnd = it == m_raw.end();
    m_originKey = m_originAtEnd ? QString() : it->first;
    m_originLength = words.size();
}
