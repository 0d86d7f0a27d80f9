#include "completionindex.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

#include "pystr.h"
#include "textsort.h"

using textsort::before;
using textsort::aside;
using textsort::inParts;
using textsort::partOf;
using textsort::sortByText;

namespace {

const QString kImage = QStringLiteral("?1");
constexpr int kPlacedItems = 4096; // rows placed one by one in the sorted table; beyond, it is made anew
constexpr int kPartLines = 20000;  // a text read whole is read in parts at once from this many lines on
constexpr int kParts = 4;          // threads that read it at most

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

// Whether a shown word holds no byte that splits or ends the shown list.
bool isPlain(const QString &word)
{
    return !word.contains(QChar(0x03)) && !word.contains(QChar(0));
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

// Whether a character separates names in a line (it becomes a blank).
bool separatesNames(QChar ch)
{
    switch (ch.unicode()) {
    case '"': case '\'': case '(': case ')': case '[': case ']': case ':': case ',':
    case '<': case '>': case '/': case '=': case ';':
        return true;
    default:
        return false;
    }
}

// The code points of s[from, from + size), a surrogate pair counting once (as pystr::length).
int codePoints(const QString &s, int from, int size)
{
    int n = size;
    for (int i = from; i + 1 < from + size; ++i) {
        if (s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    }
    return n;
}

// What QString::simplified() leaves as it is.
bool isSimplified(const QString &s)
{
    const int n = s.size();
    if (n == 0)
        return true;
    if (s.at(0).isSpace() || s.at(n - 1).isSpace())
        return false;
    for (int i = 1; i < n; ++i) {
        const QChar ch = s.at(i);
        if (ch.isSpace() && (ch != QLatin1Char(' ') || s.at(i - 1) == QLatin1Char(' ')))
            return false;
    }
    return true;
}

// Whether a line's items of "def" and "class" are read from it: then the index keeps the line
// itself, else only its entry (the line with the separators blanked), which holds all else the
// line gives.
bool hasItems(const QByteArray &line)
{
    return line.contains("def") || line.contains("class");
}

// The names a line gives, from its text (null when it holds neither "def" nor "class") and its
// entry (the line with the separators blanked, then its picture number): the items of "def" and
// "class" first, then its words unless it is a comment, as often as it gives them. A name may
// point into the entry (`lasting`: into its characters, alive while the entry is) or into a
// text of this call's own, so what is kept of it is a copy.
template <typename NameFn>
void scanNames(const QString &text, const QString &replaced, const QSet<QString> &keywords, NameFn &&name)
{
    if (text.contains(QLatin1String("def")) || text.contains(QLatin1String("class"))) {
        for (const QString &piece : pystr::splitlines(text)) {
            QString item;
            if (piece.contains(QLatin1String("def")))
                item = pystr::strip(pystr::strip(piece), QStringLiteral("def"));
            else if (piece.contains(QLatin1String("class")))
                item = pystr::strip(pystr::strip(piece), QStringLiteral("clas"));
            else
                continue;
            name(item.remove(QLatin1Char(':')), false);
        }
    }
    const int n = replaced.size() - kImage.size();
    const QChar *chars = replaced.constData(); // the line's n characters, then the picture number
    int i = 0;
    while (i < n && pystr::isspace(chars[i]))
        ++i;
    if (i < n && chars[i] == QLatin1Char('#'))
        return;
    // Its words as str.split() gives them (the blanks are all in the BMP).
    while (i < n) {
        while (i < n && pystr::isspace(chars[i]))
            ++i;
        if (i == n)
            break;
        const int start = i;
        bool hash = false;
        bool braces = false;
        for (; i < n && !pystr::isspace(chars[i]); ++i) {
            if (chars[i] == QLatin1Char('#'))
                hash = true;
            else if (chars[i] == QLatin1Char('{') || chars[i] == QLatin1Char('}'))
                braces = true;
        }
        const int size = i - start;
        if (hash || (chars[start] >= QLatin1Char('0') && chars[start] <= QLatin1Char('9')))
            continue;
        if (size < 3 || size > 30)
            continue; // fewer than 3 code points, or more than 15
        const int length = codePoints(replaced, start, size);
        if (length > 15 || length < 3)
            continue;
        // Not copied: `name` copies what it keeps.
        QString word = QString::fromRawData(chars + start, size);
        if (keywords.contains(word))
            continue;
        // The other characters that are taken out of a name were blanked with the separators.
        if (braces) {
            word = QString(chars + start, size);
            word.remove(QLatin1Char('{'));
            word.remove(QLatin1Char('}'));
        }
        name(word, !braces);
    }
}

// The entry of a line's text: the line with the separators blanked, then its picture number.
QString entryOf(const QString &text)
{
    const int n = text.size();
    QString replaced(n + kImage.size(), Qt::Uninitialized);
    QChar *out = replaced.data();
    const QChar *in = text.constData();
    for (int c = 0; c < n; ++c)
        out[c] = separatesNames(in[c]) ? QChar(QLatin1Char(' ')) : in[c];
    for (int c = 0; c < kImage.size(); ++c)
        out[n + c] = kImage.at(c);
    return replaced;
}

// A line read: its entry, and the line's bytes when the index keeps them (see Line).
struct ScannedLine {
    QString entry;
    QByteArray original;
};

// What one line gives the full scan: `name` receives each name it gives (see scanNames).
template <typename NameFn>
ScannedLine scanLine(const QByteArray &line, const QSet<QString> &keywords, NameFn &&name)
{
    const QString text = QString::fromUtf8(line);
    ScannedLine kept;
    kept.entry = entryOf(text);
    if (hasItems(line))
        kept.original = QByteArray(line.constData(), line.size()); // `line` may be the caller's bytes
    scanNames(hasItems(line) ? text : QString(), kept.entry, keywords, name);
    return kept;
}

// The same for a line the index keeps (its entry's text given): `entry` receives the entry.
template <typename EntryFn, typename NameFn>
void scanKept(const CompletionIndex::Line &line, const QString &entryText, const QSet<QString> &keywords, EntryFn &&entry,
              NameFn &&name)
{
    scanNames(line.original.isNull() ? QString() : QString::fromUtf8(line.original), entryText, keywords, name);
    entry(entryText);
}

// The name of an entry without what follows its first "(", blanks made single.
QString baseNameOf(const QString &entry)
{
    const int tail = entry.indexOf(QLatin1Char('('));
    const QString base = tail >= 0 ? entry.left(tail) : entry;
    return isSimplified(base) ? base : base.simplified();
}

// The items an entry gives: `fn(key, word, org, base)` for each, with `key` null for an item of the
// partial table and the word before it for an item that follows it. `base` is set for a word that
// is one name without a separator: the word is it and a blank, and `base` shares the entry's text.
template <typename Fn>
void forEachItem(const QString &entry, const QString &separator, Fn &&fn)
{
    const QString base = baseNameOf(entry);
    // A whole line ("satır 1" of "satır = 1"), or a "def" or "class" line kept with its keyword,
    // is no word: offered, its acceptance would put the line into the text as if it were one.
    if (base.contains(QLatin1Char(' ')))
        return;
    if (!base.contains(separator)) {
        fn(nullptr, base + QLatin1Char(' '), QString(), &base); // one word: nothing follows it
        return;
    }
    QString keyBase = base;
    const int imageAt = keyBase.indexOf(QLatin1Char('?'));
    if (imageAt >= 0)
        keyBase.truncate(imageAt);
    const QStringList keys = keyBase.split(separator);
    const QStringList words = base.split(separator);
    const auto shown = [&](int idx, QString *org) {
        if (idx == 0) {
            org->clear();
            return words.at(0) + QLatin1Char(' ');
        }
        *org = words.mid(0, idx).join(separator);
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
        fn(nullptr, partial, org, nullptr);
        if (w + 1 < words.size()) {
            const QString next = shown(w + 1, &org);
            fn(&keys.at(w), next, org, nullptr);
        }
    }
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

namespace {
constexpr char kSpaced = 1; // a row's shown word is its key and a blank
constexpr char kShared = 2; // a row's key is the entry table's text
} // namespace

CompletionIndex::CompletionIndex() : m_texts(std::make_unique<EntryTexts>()), m_raw(TextLess{m_texts.get()}) {}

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
    m_lines.reserve(text.count('\n') + 1);
    int start = 0;
    for (;;) {
        const int end = text.indexOf('\n', start);
        Line line;
        // Each line's bytes are only read here (rebuildFromLines makes its entry and copies them
        // when it keeps them): no copy of each line is made and freed amid what the index keeps,
        // which left a large file's heap in holes no page of which could go back.
        line.original = QByteArray::fromRawData(text.constData() + start, (end < 0 ? text.size() : end) - start);
        m_lines.append(line);
        if (end < 0)
            break;
        start = end + 1;
    }
    rebuildFromLines(stop);
    for (Line &line : m_lines) {
        if (line.entry.isNull()) // not read: stopped
            line.original = QByteArray();
    }
}

void CompletionIndex::replaceLines(int first, int count, const QVector<QByteArray> &lines)
{
    first = std::max(0, std::min(first, lineCount()));
    count = std::max(0, std::min(count, lineCount() - first));
    for (int i = first; i < first + count; ++i)
        addLine(m_lines.at(i), -1);
    const int common = std::min(count, int(lines.size()));
    if (count > common)
        m_lines.remove(first + common, count - common);
    else
        m_lines.insert(first + common, int(lines.size()) - common, Line());
    for (int i = 0; i < lines.size(); ++i)
        m_lines[first + i] = addLine(lines.at(i));
    applyTouched();
    if (m_texts->wantsCompacting())
        compactTexts();
    resetContext();
}

// Read whole, the entries and names of every line are gathered first, sorted once and the tables
// made from them in one pass: placing them one by one in the sorted tables cost most of a large
// file's reading. A large text is read in parts at once.
void CompletionIndex::rebuildFromLines(const std::atomic_bool *stop)
{
    m_raw.clear();
    m_touched.clear();
    m_next.clear();
    m_snapshot = QVector<completionwords::Entry>();
    m_snapshotKeys = QVector<EntryTexts::Ref>();
    m_spaced = QVector<char>();
    m_partialRefs = QVector<int>();
    m_partialOrgs = QVector<QString>();
    m_orgKeys.clear();
    m_oddKeys.clear();
    const int lineCount = int(m_lines.size());
    Line *lines = m_lines.data(); // each part writes its own lines only
    const int hardware = int(std::max(1u, std::thread::hardware_concurrency()));
    const int parts = lineCount >= kPartLines ? std::min(kParts, hardware) : 1;
    const auto stopped = [stop] { return stop && stop->load(); };

    // The lines' entries and names, each part on its own; a name is read where its line's entry
    // holds it (a copy only when the line's entry does not), and counted once they are all sorted:
    // no table of names made and freed among the entries kept, which left a large file's heap in
    // holes too small to go back.
    struct NameView {
        const QChar *chars;
        int size;
    };
    const auto viewLess = [](const NameView &a, const NameView &b) {
        return std::lexicographical_compare(a.chars, a.chars + a.size, b.chars, b.chars + b.size,
                                            [](QChar x, QChar y) { return x.unicode() < y.unicode(); });
    };
    const auto viewSame = [](const NameView &a, const NameView &b) {
        return a.size == b.size && std::equal(a.chars, a.chars + a.size, b.chars);
    };
    // An entry to be held: its line (-1 for none), and the times the lines give it as a name
    // (for a name's entry).
    struct RawPending {
        QString text;
        int names = 0;
        int line = -1;
    };
    std::vector<std::vector<RawPending>> entries{std::size_t(parts)};
    std::vector<std::vector<NameView>> names{std::size_t(parts)};
    std::vector<std::vector<QString>> copies{std::size_t(parts)}; // the names no entry holds
    inParts(parts, [&](int p) {
        const auto range = partOf(std::size_t(lineCount), parts, p);
        std::vector<RawPending> &mine = entries[std::size_t(p)];
        std::vector<NameView> &views = names[std::size_t(p)];
        std::vector<QString> &copied = copies[std::size_t(p)];
        mine.reserve(range.second - range.first);
        views.reserve(range.second - range.first);
        const auto name = [&](const QString &name, bool lasting) {
            if (!lasting) {
                copied.emplace_back(name.constData(), name.size());
                views.push_back({copied.back().constData(), name.size()});
            } else {
                views.push_back({name.constData(), name.size()});
            }
        };
        for (std::size_t i = range.first; i < range.second; ++i) {
            if ((i & 1023) == 0 && stopped())
                return;
            Line &line = lines[i];
            if (line.entry.isNull()) { // a line just set: its bytes are read once, then kept only if needed
                ScannedLine scanned = scanLine(line.original, m_keywordSet, name);
                line.original = scanned.original;
                mine.push_back({std::move(scanned.entry), 0, int(i)});
            } else {
                scanKept(line, m_texts->text(line.entry), m_keywordSet,
                         [&](const QString &e) { mine.push_back({e, 0, int(i)}); }, name);
            }
        }
        std::sort(views.begin(), views.end(), viewLess);
    });
    if (stopped())
        return;
    std::vector<NameView> sortedNames;
    {
        std::size_t count = 0;
        for (const std::vector<NameView> &views : names)
            count += views.size();
        sortedNames.reserve(count);
        for (std::vector<NameView> &views : names) {
            const auto middle = sortedNames.insert(sortedNames.end(), views.begin(), views.end());
            std::inplace_merge(sortedNames.begin(), middle, sortedNames.end(), viewLess);
            views = std::vector<NameView>();
        }
    }
    std::vector<RawPending> nameList;
    for (std::size_t i = 0; i < sortedNames.size();) {
        std::size_t k = i + 1;
        while (k < sortedNames.size() && viewSame(sortedNames[k], sortedNames[i]))
            ++k;
        QString text(sortedNames[i].size + kImage.size(), Qt::Uninitialized);
        std::copy(sortedNames[i].chars, sortedNames[i].chars + sortedNames[i].size, text.data());
        std::copy(kImage.constData(), kImage.constData() + kImage.size(), text.data() + sortedNames[i].size);
        nameList.push_back({std::move(text), int(k - i), -1});
        i = k;
    }
    sortedNames = std::vector<NameView>();
    copies.clear();
    std::vector<RawPending> raw;
    std::size_t total = std::size_t(m_keywords.size());
    for (const std::vector<RawPending> &mine : entries)
        total += mine.size();
    total += nameList.size();
    raw.reserve(total);
    for (const QString &piece : qAsConst(m_keywords))
        raw.push_back({piece + kImage, 0, -1});
    for (std::vector<RawPending> &mine : entries) {
        std::move(mine.begin(), mine.end(), std::back_inserter(raw));
        mine = std::vector<RawPending>();
    }
    std::move(nameList.begin(), nameList.end(), std::back_inserter(raw));
    nameList = std::vector<RawPending>();
    std::vector<char> same;
    sortByText(raw, same, parts, [](const RawPending &e) -> const QString & { return e.text; },
               [](const RawPending &, const RawPending &) { return false; });
    if (stopped())
        return;

    // The entries held (each once, with the times it is held) and the items they give.
    std::vector<std::size_t> distinct;
    distinct.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (!same[i])
            distinct.push_back(i);
    }
    using Pending = std::pair<QString, QString>; // word, org
    struct PartialPending {
        QString word, org;
        QString base; // the text the word is with a blank after it; null for none
        std::size_t entry = std::size_t(-1); // the distinct entry whose text `base` is, if it is one
    };
    std::vector<std::vector<PartialPending>> partials{std::size_t(parts)};
    std::vector<std::vector<std::pair<QString, Pending>>> nexts{std::size_t(parts)}; // key, (word, org)
    // The table of entries is made meanwhile (the texts anew: the lines' old ones are read); it
    // reads `raw` and `distinct` and gives the lines their entries until it is joined.
    std::vector<EntryTexts::Ref> distinctRefs(distinct.size());
    std::thread rawTable = aside(parts > 1, [&] {
        m_texts->clear();
        std::size_t bytes = 0;
        for (const std::size_t d : distinct)
            bytes += 2 * std::size_t(raw[d].text.size());
        m_texts->reserve(bytes / 2 + bytes / 16 + 4096); // most texts take a byte a unit
        for (std::size_t d = 0; d < distinct.size(); ++d) {
            const std::size_t end = d + 1 < distinct.size() ? distinct[d + 1] : raw.size();
            Held held;
            held.times = int(end - distinct[d]);
            const EntryTexts::Ref ref = m_texts->add(raw[distinct[d]].text);
            distinctRefs[d] = ref;
            for (std::size_t i = distinct[d]; i < end; ++i) {
                held.names += raw[i].names;
                if (raw[i].line >= 0)
                    lines[raw[i].line].entry = ref;
            }
            m_raw.emplace_hint(m_raw.end(), ref, held);
        }
    });
    inParts(parts, [&](int p) {
        const auto range = partOf(distinct.size(), parts, p);
        std::vector<PartialPending> &partial = partials[std::size_t(p)];
        partial.reserve(range.second - range.first);
        for (std::size_t d = range.first; d < range.second; ++d) {
            const QString &text = raw[distinct[d]].text;
            forEachItem(text, m_separator,
                        [&](const QString *key, const QString &word, const QString &org, const QString *base) {
                            if (key) {
                                nexts[std::size_t(p)].emplace_back(*key, Pending(word, org));
                                return;
                            }
                            const bool same = base && base->constData() == text.constData() && base->size() == text.size();
                            partial.push_back({word, org, base ? *base : QString(), same ? d : std::size_t(-1)});
                        });
        }
    });
    const auto joinRawTable = [&] {
        if (rawTable.joinable())
            rawTable.join();
    };
    if (stopped()) {
        joinRawTable();
        return;
    }

    // The partial table and its sorted snapshot; an item is held once for each entry that gives it.
    std::vector<PartialPending> partial;
    total = 0;
    for (const std::vector<PartialPending> &mine : partials)
        total += mine.size();
    partial.reserve(total);
    for (std::vector<PartialPending> &mine : partials) {
        std::move(mine.begin(), mine.end(), std::back_inserter(partial));
        mine = std::vector<PartialPending>();
    }
    sortByText(partial, same, parts, [](const PartialPending &e) -> const QString & { return e.word; },
               [](const PartialPending &a, const PartialPending &b) { return before(a.org, b.org); });
    std::vector<std::size_t> starts;
    starts.reserve(partial.size());
    for (std::size_t i = 0; i < partial.size(); ++i) {
        if (!same[i])
            starts.push_back(i);
    }
    joinRawTable();
    raw = std::vector<RawPending>();
    const int rows = int(starts.size());
    m_snapshotKeys.reserve(rows);
    m_spaced.reserve(rows);
    m_partialRefs.reserve(rows);
    m_partialOrgs.reserve(rows);
    for (std::size_t d = 0; d < starts.size(); ++d) {
        const std::size_t end = d + 1 < starts.size() ? starts[d + 1] : partial.size();
        // A name's row holds its entry's text, not a copy with a blank after it.
        const PartialPending &first = partial[starts[d]];
        if (first.entry != std::size_t(-1))
            m_snapshotKeys.append(distinctRefs[first.entry]);
        else
            m_snapshotKeys.append(m_texts->add(first.base.isNull() ? first.word : first.base));
        m_spaced.append(char((first.base.isNull() ? 0 : kSpaced) | (first.entry != std::size_t(-1) ? kShared : 0)));
        m_partialRefs.append(int(end - starts[d]));
        m_partialOrgs.append(first.org);
        if (!first.org.isEmpty())
            m_orgKeys.append(first.word);
        if (!isPlain(first.word))
            m_oddKeys.append(first.word);
    }
    partial = std::vector<PartialPending>();
    starts = std::vector<std::size_t>();
    distinctRefs = std::vector<EntryTexts::Ref>();

    // The words that follow each word.
    std::vector<std::pair<QString, Pending>> next;
    for (auto &mine : nexts)
        std::move(mine.begin(), mine.end(), std::back_inserter(next));
    std::sort(next.begin(), next.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return before(a.first, b.first);
        return before(a.second.first, b.second.first) || (a.second.first == b.second.first && before(a.second.second, b.second.second));
    });
    for (std::size_t i = 0; i < next.size();) {
        ItemMap &followers = m_next.emplace_hint(m_next.end(), next[i].first, ItemMap())->second;
        std::size_t j = i;
        while (j < next.size() && next[j].first == next[i].first) {
            std::size_t k = j + 1;
            while (k < next.size() && next[k].first == next[i].first && next[k].second.first == next[j].second.first)
                ++k;
            followers.emplace_hint(followers.end(), next[j].second.first,
                                   makeItem(next[j].second.first, next[j].second.second, int(k - j)));
            j = k;
        }
        i = j;
    }
    next = std::vector<std::pair<QString, Pending>>();
    // What the list shows, made last: its small blocks lie together, not spread over the holes
    // of what the reading freed.
    m_snapshot.resize(rows);
    completionwords::Entry *shown = m_snapshot.data();
    inParts(parts, [&](int p) {
        const auto range = partOf(std::size_t(rows), parts, p);
        for (std::size_t row = range.first; row < range.second; ++row) {
            const QString word = shownWord(int(row));
            if (isPlain(word))
                shown[row] = completionwords::entry(word);
        }
    });
    resetContext();
}

CompletionIndex::Line CompletionIndex::addLine(const QByteArray &line)
{
    const ScannedLine scanned =
        scanLine(line, m_keywordSet, [&](const QString &name, bool) { addName(QString(name.constData(), name.size()), 1); });
    addEntry(scanned.entry, 1);
    Line kept;
    kept.original = scanned.original;
    // The entry table's text: a line the same as another is not held twice.
    const auto held = m_raw.find(scanned.entry);
    if (held != m_raw.end())
        kept.entry = held->first;
    return kept;
}

void CompletionIndex::addLine(const Line &line, int delta)
{
    scanKept(
        line, m_texts->text(line.entry), m_keywordSet, [&](const QString &entry) { addEntry(entry, delta); },
        [&](const QString &name, bool) { addName(QString(name.constData(), name.size()), delta); });
}

void CompletionIndex::addName(const QString &name, int delta)
{
    // A name's count is held beside its entry's (the name's entry is held once while it counts).
    const QString entry = name + kImage;
    auto it = m_raw.find(entry);
    const int before = it != m_raw.end() ? it->second.names : 0;
    const int after = std::max(0, before + delta);
    if (before == 0 && after > 0)
        addEntry(entry, 1);
    else if (before > 0 && after == 0)
        addEntry(entry, -1);
    if (before == after && before == 0)
        return;
    it = m_raw.find(entry); // the tree's nodes move as it changes
    if (it != m_raw.end())
        it->second.names = after;
}

// An entry held once more (or once less); its words come or go with its first (or last) copy.
void CompletionIndex::addEntry(const QString &entry, int delta)
{
    auto it = m_raw.find(entry);
    if (it == m_raw.end()) {
        if (delta <= 0)
            return;
        it = m_raw.emplace(m_texts->add(entry), Held()).first;
    }
    const int before = it->second.times;
    it->second.times += delta;
    const int after = it->second.times;
    if (after <= 0) {
        m_texts->release(it->first);
        m_raw.erase(it);
    }
    if ((before > 0) == (after > 0))
        return;
    const int change = after > 0 ? 1 : -1;
    forEachItem(entry, m_separator, [&](const QString *key, const QString &word, const QString &org, const QString *) {
        if (!key) {
            addPartial(word, org, change);
            return;
        }
        ItemMap &followers = m_next[*key];
        addItem(followers, word, org, change);
        if (followers.empty())
            m_next.erase(*key);
    });
}

CompletionIndex::Item CompletionIndex::makeItem(const QString &word, const QString &org, int refs) const
{
    Item item;
    item.refs = refs;
    item.org = org;
    item.plain = isPlain(word);
    if (item.plain) {
        item.entry = completionwords::entry(word);
    }
    return item;
}

void CompletionIndex::addItem(ItemMap &map, const QString &word, const QString &org, int delta)
{
    auto it = map.find(word);
    if (it == map.end()) {
        if (delta <= 0)
            return;
        it = map.emplace(word, makeItem(word, org, 0)).first;
    }
    it->second.refs += delta;
    if (it->second.refs <= 0)
        map.erase(it);
}

// A shown word held once more (or once less), as a table of items made by their first copy
// and gone with their last: the change is noted, the table follows when the change ends.
void CompletionIndex::addPartial(const QString &word, const QString &org, int delta)
{
    auto it = m_touched.find(word);
    if (it == m_touched.end()) {
        Touched now;
        bool held = false;
        const int row = rowOf(word, &held);
        if (held) {
            now.refs = m_partialRefs.at(row);
            now.org = m_partialOrgs.at(row);
        }
        it = m_touched.emplace(word, now).first;
    }
    Touched &touched = it->second;
    if (touched.refs <= 0) {
        if (delta <= 0)
            return;
        touched.refs = 0;
        touched.org = org; // made anew: the org of its first copy
    }
    touched.refs += delta;
}

void CompletionIndex::applyTouched()
{
    if (m_touched.empty())
        return;
    // A row that stays as it was but for its count; else it goes, and comes again when still held.
    const auto unchanged = [&](int row, const Touched &touched) {
        return touched.refs > 0 && m_partialOrgs.at(row) == touched.org;
    };
    if (int(m_touched.size()) <= kPlacedItems) {
        for (const auto &t : m_touched) {
            const QString &word = t.first;
            const Touched &touched = t.second;
            bool held = false;
            const int row = rowOf(word, &held);
            if (held) {
                if (unchanged(row, touched)) {
                    m_partialRefs[row] = touched.refs;
                    continue;
                }
                placeKey(m_orgKeys, word, false);
                placeKey(m_oddKeys, word, false);
                releaseKey(row);
                m_snapshot.remove(row);
                m_snapshotKeys.remove(row);
                m_spaced.remove(row);
                m_partialRefs.remove(row);
                m_partialOrgs.remove(row);
            }
            if (touched.refs <= 0)
                continue;
            Item item = makeItem(word, touched.org, touched.refs);
            m_snapshot.insert(row, item.entry);
            m_snapshotKeys.insert(row, m_texts->add(word));
            m_spaced.insert(row, char(0));
            m_partialRefs.insert(row, item.refs);
            m_partialOrgs.insert(row, item.org);
            if (!item.org.isEmpty())
                placeKey(m_orgKeys, word, true);
            if (!item.plain)
                placeKey(m_oddKeys, word, true);
        }
        m_touched.clear();
        return;
    }
    // Many rows: the table made again in one pass over it and the touched words.
    const int n = m_snapshotKeys.size();
    const int size = n + int(m_touched.size());
    QVector<completionwords::Entry> entries;
    QVector<EntryTexts::Ref> keys;
    QVector<char> spaced;
    QVector<int> refs;
    QVector<QString> orgs;
    entries.reserve(size);
    keys.reserve(size);
    spaced.reserve(size);
    refs.reserve(size);
    orgs.reserve(size);
    const auto keep = [&](int row, int count) {
        entries.append(m_snapshot.at(row));
        keys.append(m_snapshotKeys.at(row));
        spaced.append(m_spaced.at(row));
        refs.append(count);
        orgs.append(m_partialOrgs.at(row));
    };
    int row = 0;
    for (const auto &t : m_touched) {
        const QString &word = t.first;
        const Touched &touched = t.second;
        for (; row < n && compareRow(row, word) < 0; ++row)
            keep(row, m_partialRefs.at(row));
        if (row < n && compareRow(row, word) == 0) {
            if (unchanged(row, touched)) {
                keep(row, touched.refs);
                ++row;
                continue;
            }
            releaseKey(row);
            ++row;
        }
        if (touched.refs <= 0)
            continue;
        Item item = makeItem(word, touched.org, touched.refs);
        entries.append(item.entry);
        keys.append(m_texts->add(word));
        spaced.append(char(0));
        refs.append(item.refs);
        orgs.append(item.org);
    }
    for (; row < n; ++row)
        keep(row, m_partialRefs.at(row));
    m_touched.clear();
    m_snapshot = std::move(entries);
    m_snapshotKeys = std::move(keys);
    m_spaced = std::move(spaced);
    m_partialRefs = std::move(refs);
    m_partialOrgs = std::move(orgs);
    m_orgKeys.clear();
    m_oddKeys.clear();
    for (int i = 0; i < m_snapshotKeys.size(); ++i) {
        if (!m_partialOrgs.at(i).isEmpty())
            m_orgKeys.append(shownWord(i));
        if (m_texts->holds(m_snapshotKeys.at(i), 0x03) || m_texts->holds(m_snapshotKeys.at(i), 0))
            m_oddKeys.append(shownWord(i));
    }
}

// The texts made anew with only what the tables and lines hold (after many edits).
void CompletionIndex::compactTexts()
{
    std::vector<std::pair<EntryTexts::Ref, Held>> held(m_raw.begin(), m_raw.end());
    m_raw.clear();
    std::vector<EntryTexts::Ref *> refs;
    refs.reserve(held.size() + std::size_t(m_lines.size()) + std::size_t(m_snapshotKeys.size()));
    for (auto &h : held)
        refs.push_back(&h.first);
    for (Line &line : m_lines)
        refs.push_back(&line.entry);
    for (EntryTexts::Ref &key : m_snapshotKeys)
        refs.push_back(&key);
    m_texts->compact(refs);
    for (const auto &h : held)
        m_raw.emplace_hint(m_raw.end(), h.first, h.second);
}

// A row's key leaves the texts, unless the entry table holds it.
void CompletionIndex::releaseKey(int row)
{
    if (!(m_spaced.at(row) & kShared))
        m_texts->release(m_snapshotKeys.at(row));
}

// Row `row`'s shown word against `word`, in QString's order: below zero, zero or above.
int CompletionIndex::compareRow(int row, const QString &word) const
{
    const EntryTexts::Ref key = m_snapshotKeys.at(row);
    const int n = key.size();
    const int m = word.size();
    const int c = m_texts->compare(key, word.constData(), std::min(n, m));
    if (c != 0 || n > m)
        return c != 0 ? c : 1;
    if (!(m_spaced.at(row) & kSpaced))
        return n == m ? 0 : -1;
    // The key is a start of the word and is shown with a blank after it.
    if (n == m)
        return 1;
    if (word.at(n) != QLatin1Char(' '))
        return word.at(n) > QLatin1Char(' ') ? -1 : 1;
    return m == n + 1 ? 0 : -1;
}

QString CompletionIndex::shownWord(int row) const
{
    const QString key = m_texts->text(m_snapshotKeys.at(row));
    return (m_spaced.at(row) & kSpaced) ? key + QLatin1Char(' ') : key;
}

int CompletionIndex::rowOf(const QString &word, bool *held) const
{
    int lo = 0;
    int hi = m_snapshotKeys.size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (compareRow(mid, word) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    *held = lo < m_snapshotKeys.size() && compareRow(lo, word) == 0;
    return lo;
}

std::pair<int, int> CompletionIndex::rowsStartingWith(const QString &prefix) const
{
    bool held = false;
    const int first = rowOf(prefix, &held);
    const auto startsWith = [&](int row) {
        const EntryTexts::Ref key = m_snapshotKeys.at(row);
        if (m_texts->startsWith(key, prefix))
            return true;
        return (m_spaced.at(row) & kSpaced) && prefix.size() == key.size() + 1
               && m_texts->compare(key, prefix.constData(), key.size()) == 0 && prefix.at(key.size()) == QLatin1Char(' ');
    };
    int lo = first;
    int hi = m_snapshotKeys.size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (startsWith(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo};
}

QStringList CompletionIndex::entries() const
{
    QStringList result;
    for (const auto &e : m_raw) {
        for (int i = 0; i < e.second.times; ++i)
            result.append(m_texts->text(e.first));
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
                    m_originKey = m_texts->text(it->first);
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
            const QString base = baseName(m_texts->text(it->first));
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
    const std::pair<int, int> range = rowsStartingWith(last);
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
        const QString &org = m_partialOrgs.at(first);
        strip = true;
        for (int i = first; i < end && strip; ++i) {
            ++m_examined;
            strip = m_partialOrgs.at(i) == org;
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
        words.append(strip ? withoutContext(shownWord(i)) : shownWord(i));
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
    m_originKey = m_originAtEnd ? QString() : m_texts->text(it->first);
    m_originLength = words.size();
}
