/*
 * Turns a keyword file into marks on a text and a marked word into a page address. Edits are
 * queued by noteChange until pass hands them to the KeywordMarks index, which searches either the
 * whole text or the surroundings of a single edit. Lookups by position read the table of that
 * index, so they describe the text of the last pass, not edits queued since.
 */
#include "helpkeywordmarker.h"

#include "orderedjson.h"

HelpKeywordMarker::KeywordList HelpKeywordMarker::load(const QString &path, QString *error)
{
    KeywordList list;
    QString why;
    const std::optional<orderedjson::Json> doc = orderedjson::readFile(path, &why);
    if (!doc) {
        why = QStringLiteral("Yardım anahtar kelimeleri okunamadı: %1").arg(why);
    } else if (!doc->is_object()) {
        why = QStringLiteral("Yardım anahtar kelimeleri okunamadı: %1 bir JSON nesnesi değil").arg(path);
    } else {
        why.clear();
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            // Only text values name a page; an empty keyword would match everywhere.
            if (!it.value().is_string() || it.key().empty())
                continue;
            list.append({QString::fromStdString(it.key()), QString::fromStdString(it.value().get<std::string>())});
        }
    }
    if (error)
        *error = why;
    return list;
}

QString HelpKeywordMarker::pageOf(const KeywordList &keywords, const QString &keyword)
{
    QString page;
    for (const auto &entry : keywords) {
        if (entry.first == keyword)
            page = entry.second;
    }
    return page;
}

// The part after '#' is split off first because fromLocalFile would take '#' as a character of the
// file name: "a.html#b" gives the path a.html and the fragment b.
QUrl HelpKeywordMarker::helpPageUrl(const QString &helpFolder, const QString &page)
{
    const int hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(helpFolder + (hash < 0 ? page : page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url;
}

void HelpKeywordMarker::noteChange(int pos, int removed, int inserted, int lengthNow)
{
    if (m_changes.isEmpty())
        m_lengthBefore = lengthNow;
    m_changes.append({pos, removed, inserted});
}

// m_lengthBefore stays as the first noteChange set it, so the merged change must be given against
// that same text for the length check in pass to hold.
void HelpKeywordMarker::mergePending(int pos, int removed, int inserted)
{
    if (m_changes.isEmpty())
        return;
    m_changes.clear();
    m_changes.append({pos, removed, inserted});
}

HelpKeywordMarker::Pass HelpKeywordMarker::pass(const KeywordList &keywords, const char *bytes, int length)
{
    Pass result;
    m_table.reset();
    int expectedLength = m_lengthBefore;
    // A length of 100 with 3 bytes removed and 5 inserted must now be 102; any other length means
    // the recorded change does not account for the text, and the whole is searched.
    for (const TextChange &change : qAsConst(m_changes))
        expectedLength += change.inserted - change.removed;
    // Several changes without a pass between them, or a changed keyword list: search it all.
    result.whole = !m_built || m_keywords != keywords || m_changes.size() > 1
        || (!m_changes.isEmpty() && expectedLength != length);
    if (result.whole) {
        if (m_keywords != keywords || !m_built) {
            std::vector<std::pair<QByteArray, QString>> keys;
            for (const auto &entry : keywords)
                keys.emplace_back(entry.first.toUtf8(), entry.first);
            // This drops all recorded starts, so the rebuild below has to follow.
            m_marks.setKeywords(keys);
            m_keywords = keywords;
        }
        // The table always describes the current text, so no release finds a word that is gone.
        m_marks.rebuild(bytes, length);
        result.from = 0;
        result.to = length;
        result.occurrences = m_marks.allOccurrences();
        m_built = true;
    } else if (!m_changes.isEmpty()) {
        const TextChange change = m_changes.first();
        const KeywordMarks::Range dirty = m_marks.edit(change.pos, change.removed, change.inserted, bytes, length);
        // An empty range, as after a deletion that touched no occurrence, leaves from and to at 0:
        // nothing is redrawn.
        if (dirty.to > dirty.from) {
            result.from = dirty.from;
            result.to = dirty.to;
            result.occurrences = m_marks.occurrencesIn(dirty.from, dirty.to);
        }
    }
    m_changes.clear();
    return result;
}

const std::map<int, QString> &HelpKeywordMarker::table() const
{
    if (!m_table)
        m_table = m_built ? m_marks.table() : std::map<int, QString>();
    return *m_table;
}

QString HelpKeywordMarker::keywordAt(int pos) const
{
    const std::map<int, QString> &words = table();
    // upper_bound finds the first start beyond pos, so the entry before it is the nearest at or
    // before pos. Lengths are in UTF-8 bytes like the positions: a 3-byte word at 10 holds 10 to
    // 12, and 13 gives an empty result.
    auto it = words.upper_bound(pos);
    if (it == words.begin())
        return QString();
    --it;
    if (pos >= it->first + it->second.toUtf8().size())
        return QString(); // released after the word: no page
    return it->second;
}
