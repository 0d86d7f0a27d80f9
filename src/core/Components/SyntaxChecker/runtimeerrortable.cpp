/*
 * Turns English error templates from an SQLite table into regular expressions and tells whether
 * one of them fits an error line. The rows are read first, then element 0 of each row is
 * overwritten in place with its pattern, and that pattern is what the matching takes. The
 * transform may run only once on a list: a second pass would take the finished pattern for a
 * template and escape it again.
 */
#include "runtimeerrortable.h"

#include <QRegularExpression>

#include "diagnostic.h"
#include "sqlitedb.h"

namespace {
// The capture keeps the quotes and leaves the braces out: {'list'} gives 'list'.
const QRegularExpression &literalQuote()
{
    static const QRegularExpression re(QStringLiteral("\\{('[^']*'|\"[^\"]*\")\\}"));
    return re;
}

QString reEscape(const QString &s)
{
    // The marks in transformTemplate are spelt with the backslashes this list produces ("\#\-\#"),
    // so a character taken out here also stops its mark from being found.
    static const QString special = QStringLiteral("()[]{}?*+-|^$\\.&~# \t\n\r\v\f");
    QString escaped;
    escaped.reserve(s.size() * 2);
    for (const QChar c : s) {
        if (special.contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}
} // namespace

QString transformTemplate(const QString &x)
{
    // 1. Empty every bracketed and quoted text ("." does not cross a line feed here).
    static const QRegularExpression parens(QStringLiteral("\\(.*?\\)"));
    static const QRegularExpression brackets(QStringLiteral("\\[.*?\\]"));
    static const QRegularExpression doubles(QStringLiteral("\".*?\""));
    static const QRegularExpression singles(QStringLiteral("'.*?'"));
    QString s = x;
    // Parentheses go first, so a quoted text inside them vanishes with them: "f('a') of 'b'"
    // becomes "f() of ''".
    s.replace(parens, QStringLiteral("()"));
    s.replace(brackets, QStringLiteral("[]"));
    s.replace(doubles, QStringLiteral("\"\""));
    s.replace(singles, QStringLiteral("''"));

    // 2. re.escape: a backslash before the special characters and the blanks, nothing else.
    QString escaped = reEscape(s);

    // 3. The marks, in this order: the function mark before the parentheses it contains, the
    // two-character number marks before the single one.
    static const std::pair<QString, QString> marks[] = {
        {QStringLiteral("func\\(\\)"), QStringLiteral("(\\S+)")},
        {QStringLiteral("\\(\\)"), QStringLiteral("(\\(.*?\\))")},
        {QStringLiteral("\\[\\]"), QStringLiteral("(\\[.*?\\])")},
        {QStringLiteral("\"\""), QStringLiteral("(\".*?\")")},
        {QStringLiteral("''"), QStringLiteral("('.*?')")},
        {QStringLiteral("<TYPE>"), QStringLiteral("(\\S+)")},
        {QStringLiteral("\\#\\-\\#"), QStringLiteral("(\\d+)")},
        {QStringLiteral("\\#\\#"), QStringLiteral("(\\d+)")},
        {QStringLiteral("\\-\\#"), QStringLiteral("(\\d+)")},
        {QStringLiteral("\\?"), QStringLiteral("(\\S+)")},
        {QStringLiteral("\\#"), QStringLiteral("(\\d+)")},
    };
    for (const auto &m : marks)
        escaped.replace(m.first, m.second);
    return escaped;
}


QString rowPattern(const QString &templ)
{
    // The literal texts are set aside under characters no template holds, so that the transform
    // neither empties their quotes nor escapes them twice.
    QStringList literals;
    QString s;
    int from = 0;
    for (auto it = literalQuote().globalMatch(templ); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        s += templ.mid(from, m.capturedStart() - from);
        // The k-th literal is held by the character 0xE100 + k, which reEscape leaves alone, so
        // the loop below finds it again by its number.
        s += QChar(0xE100 + int(literals.size()));
        literals << m.captured(1);
        from = m.capturedEnd();
    }
    s += templ.mid(from);
    QString pattern = transformTemplate(s);
    for (int k = 0; k < literals.size(); ++k)
        pattern.replace(QChar(0xE100 + k), reEscape(literals.at(k)));
    pattern.replace(QLatin1String("<TEXT>"), QLatin1String("(.+)"));
    return pattern;
}

bool isLiteralTemplateWord(const QString &word)
{
    const QRegularExpressionMatch m = literalQuote().match(word);
    // The search may hit further on in the word, so the place is tested too: "{'list'}," passes,
    // "a{'list'}" does not.
    if (!m.hasMatch() || m.capturedStart() != 0)
        return false;
    for (const QChar c : word.mid(m.capturedEnd()))
        if (c != QLatin1Char(':') && c != QLatin1Char(',') && c != QLatin1Char(';') && c != QLatin1Char('.')
            && c != QLatin1Char('?'))
            return false;
    return true;
}

RuntimeErrorList readRuntimeErrorRows(const QString &databasePath)
{
    SqliteDb db(databasePath, SqliteDb::Mode::ReadOnly);
    RuntimeErrorList rows;
    for (const SqliteDb::Row &row : db.query(QStringLiteral("SELECT * FROM errorMessage")))
        rows.append(row);
    return rows;
}

void transformRuntimeErrorRows(RuntimeErrorList &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        RuntimeErrorRow &row = rows[i];
        // The emptiness test stands first because at(0) needs a row with at least one column.
        if (row.isEmpty() || row.at(0).isNull() || row.at(0).type() != QVariant::String)
            throw DiagnosticsError(
                QStringLiteral("Hata açıklamaları tablosunun %1. satırının şablonu metin değil").arg(i + 1));
        row[0] = rowPattern(row.at(0).toString());
    }
}

bool patternFits(const QString &pattern, const QString &errorLine)
{
    // A pattern made by rowPattern holds no bare "|", so "^" and "$" bind the whole of it without
    // a group around it.
    const QRegularExpression re(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                QRegularExpression::DotMatchesEverythingOption
                                    | QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        throw DiagnosticsError(QStringLiteral("Geçersiz hata kalıbı: %1 (%2)").arg(pattern, re.errorString()));
    return re.match(errorLine).hasMatch() || errorLine == pattern;
}
