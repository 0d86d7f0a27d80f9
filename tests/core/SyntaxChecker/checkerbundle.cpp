/*
 * Pulls JSON message tables out of a JavaScript bundle by text search, without running the script.
 * Each literal found is unescaped as JavaScript first and parsed as JSON second, since the JSON
 * has escapes of its own. Objects without a "Diagnostic" entry are passed over.
 */
#include "checkerbundle.h"

#include <QFile>

namespace checkerbundle {

namespace {

// A JavaScript string literal's text.
QString unescapeJs(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        const QChar n = raw[++i];
        // `\x41` becomes "A"; the index already stands on the x, so two more steps pass the
        // digits.
        if (n == QLatin1Char('x') && i + 2 < raw.size()) {
            out += QChar(raw.mid(i + 1, 2).toUShort(nullptr, 16));
            i += 2;
        } else if (n == QLatin1Char('u') && i + 4 < raw.size()) {
            out += QChar(raw.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else if (n == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (n == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else {
            // Any other escaped character stands for itself, as with `\'` and `\\`.
            out += n;
        }
    }
    return out;
}

} // namespace

std::vector<nlohmann::json> catalogues(const QString &bundle)
{
    std::vector<nlohmann::json> out;
    QFile f(bundle);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QString text = QString::fromUtf8(f.readAll());
    const QString opening = QStringLiteral("exports=JSON.parse('");
    for (int at = int(text.indexOf(opening)); at >= 0; at = int(text.indexOf(opening, at + 1))) {
        const int start = at + int(opening.size());
        const int end = int(text.indexOf(QStringLiteral("')"), start));
        if (end < 0)
            break;
        // With exceptions off, a literal that is not JSON comes back discarded and is skipped.
        auto j = nlohmann::json::parse(unescapeJs(text.mid(start, end - start)).toStdString(), nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.contains("Diagnostic"))
            out.push_back(std::move(j));
    }
    return out;
}

} // namespace checkerbundle
