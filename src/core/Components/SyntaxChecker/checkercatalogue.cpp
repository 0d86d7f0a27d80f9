/*
 * Turns the table of message templates into anchored patterns and finds the template that one line
 * of a checker message fills, with the text at each mark. A lookup goes through a per-thread cache
 * first; on a miss the line is trimmed and tried against the patterns in their sorted order. The
 * table and the patterns are built on first use and then stay unchanged, so the template pointers
 * kept in patterns, results and cache stay valid.
 */
#include "checkercatalogue.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

const std::vector<CatalogueTemplate> &checkerCatalogue()
{
    static const std::vector<CatalogueTemplate> table{
#include "checkercatalogue_table.inc"
    };
    return table;
}

// A mark that stands twice in the template has two entries, and the first one wins; an unknown
// mark gives a null string.
QString CatalogueMatch::value(const char *mark) const
{
    for (const auto &v : values)
        if (v.first == QLatin1String(mark))
            return v.second;
    return QString();
}

namespace {

struct Compiled {
    const CatalogueTemplate *templ;
    QRegularExpression pattern;
    QStringList marks;
    int fixed = 0; // characters of fixed text
};

const std::vector<Compiled> &compiled()
{
    static const std::vector<Compiled> all = [] {
        std::vector<Compiled> out;
        static const QRegularExpression mark(QStringLiteral("\\{(\\w+)\\}"));
        for (const CatalogueTemplate &t : checkerCatalogue()) {
            Compiled c{&t, {}, {}, 0};
            QString pattern = QStringLiteral("^");
            int at = 0;
            auto it = mark.globalMatch(t.shown);
            while (it.hasNext()) {
                const auto m = it.next();
                // For "{a} + {b}" the fixed pieces are "", " + " and "", so `fixed` ends at 3; a
                // mark must take at least one character.
                const QString fixed = t.shown.mid(at, m.capturedStart() - at);
                pattern += QRegularExpression::escape(fixed) + QStringLiteral("(.+?)");
                c.fixed += int(fixed.size());
                c.marks << m.captured(1);
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(t.shown.mid(at)) + QStringLiteral("$");
            c.fixed += int(t.shown.size()) - at;
            c.pattern = QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
            out.push_back(c);
        }
        // The first pattern that fits is taken, so templates with more fixed text must come first;
        // equal ones keep the table's order.
        std::stable_sort(out.begin(), out.end(), [](const Compiled &a, const Compiled &b) { return a.fixed > b.fixed; });
        return out;
    }();
    return all;
}

} // namespace

namespace {

std::optional<CatalogueMatch> matchUncached(const QString &line, bool detail);

} // namespace

std::optional<CatalogueMatch> matchCatalogue(const QString &line, bool detail)
{
    // The same line is read again for the findings around it; a list of findings repeats lines.
    thread_local QHash<QString, std::optional<CatalogueMatch>> seen[2];
    QHash<QString, std::optional<CatalogueMatch>> &cache = seen[detail ? 1 : 0];
    const auto hit = cache.constFind(line);
    if (hit != cache.constEnd())
        return *hit;
    // Lines without a match are cached too, so the size is bounded by dropping everything at once.
    if (cache.size() > 4096)
        cache.clear();
    const std::optional<CatalogueMatch> m = matchUncached(line, detail);
    cache.insert(line, m);
    return m;
}

namespace {

std::optional<CatalogueMatch> matchUncached(const QString &line, bool detail)
{
    QString text = line;
    int lead = 0;
    while (lead < text.size() && (text[lead].isSpace() || text[lead] == QChar(0x00A0)))
        ++lead;
    text = text.mid(lead);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.isEmpty())
        return std::nullopt;
    for (const bool wanted : {detail, !detail}) {
        for (const Compiled &c : compiled()) {
            if (c.templ->detail != wanted)
                continue;
            const auto m = c.pattern.match(text);
            if (!m.hasMatch())
                continue;
            CatalogueMatch found;
            found.templ = c.templ;
            // Group 0 is the whole line, and escaped fixed text adds no groups, so mark i is group
            // i + 1.
            for (int i = 0; i < c.marks.size(); ++i)
                found.values.emplace_back(c.marks[i], m.captured(i + 1));
            return found;
        }
    }
    return std::nullopt;
}

} // namespace
