#include "suggestioncheck.h"

#include <QSet>
#include <QVector>

#include <algorithm>

namespace suggestioncheck {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

QStringList words(const QString &text)
{
    QStringList out;
    QString cur;
    for (const QChar c : text) {
        if (isWordChar(c)) {
            cur += c;
        } else if (!cur.isEmpty()) {
            out << cur;
            cur.clear();
        }
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

// A misspelling of `word`: close in letters, not merely short.
bool misspeltAs(const QString &learner, const QString &word)
{
    const QString a = learner.toLower();
    const QString b = word.toLower();
    if (a == b)
        return true;
    const int d = editDistance(a, b);
    return d <= 2 && d <= std::max(1, int(a.size()) / 2);
}

} // namespace

int editDistance(const QString &a, const QString &b)
{
    const int n = a.size();
    const int m = b.size();
    QVector<QVector<int>> d(n + 1, QVector<int>(m + 1, 0));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

QStringList droppedWords(const QString &line, const QString &suggestion, const QStringList &languageWords)
{
    const QSet<QString> language(languageWords.cbegin(), languageWords.cend());
    const QStringList offered = words(suggestion);
    const QSet<QString> kept(offered.cbegin(), offered.cend());
    QStringList added; // language words the suggestion brings that the line lacks
    const QStringList own = words(line);
    const QSet<QString> ownSet(own.cbegin(), own.cend());
    for (const QString &w : offered) {
        if (language.contains(w) && !ownSet.contains(w) && !added.contains(w))
            added << w;
    }
    QStringList dropped;
    for (const QString &w : own) {
        if (kept.contains(w) || language.contains(w) || dropped.contains(w))
            continue;
        const bool corrected = std::any_of(added.cbegin(), added.cend(),
                                           [&w](const QString &a) { return misspeltAs(w, a); });
        if (!corrected)
            dropped << w;
    }
    return dropped;
}

QString replacedSource(const QStringList &text, int line, const QString &newLine)
{
    QStringList lines = text;
    if (line >= 0 && line < lines.size())
        lines[line] = newLine;
    return lines.join(QLatin1Char('\n'));
}

} // namespace suggestioncheck
