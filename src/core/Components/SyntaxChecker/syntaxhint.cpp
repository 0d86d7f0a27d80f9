#include "syntaxhint.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

namespace {

// The line with every quoted text blanked and a comment cut off, so a "=>" inside a text or a
// comment is not taken for the slip.
QString codeOnly(const QString &line)
{
    QString out;
    QChar quote;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\')) {
                out += QStringLiteral("  ");
                ++i;
                continue;
            }
            if (c == quote)
                quote = QChar();
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out += QLatin1Char(' ');
            continue;
        }
        out += c;
    }
    return out;
}

// One slip away: a letter changed, added, dropped, or two neighbours swapped.
bool oneSlipAway(const QString &a, const QString &b)
{
    if (a == b)
        return false;
    const int la = int(a.size());
    const int lb = int(b.size());
    if (la == lb) {
        QList<int> diff;
        for (int i = 0; i < la; ++i)
            if (a[i] != b[i])
                diff << i;
        if (diff.size() == 1)
            return true;
        return diff.size() == 2 && diff[1] == diff[0] + 1 && a[diff[0]] == b[diff[1]] && a[diff[1]] == b[diff[0]];
    }
    if (std::abs(la - lb) != 1)
        return false;
    const QString &s = la < lb ? a : b;
    const QString &l = la < lb ? b : a;
    int i = 0;
    while (i < s.size() && s[i] == l[i])
        ++i;
    return s.mid(i) == l.mid(i + 1);
}

} // namespace

QString invalidSyntaxHint(const QString &sourceLine)
{
    const QString code = codeOnly(sourceLine);
    const QString stripped = code.trimmed();
    struct Pattern {
        const char *regex;
        const char *hint;
    };
    static const Pattern patterns[] = {
        {"^else\\s+if\\b", " It has else if for elif."},
        {"=>", " It has => for >=."},
        {"=<", " It has =< for <=."},
        {"&&", " It has && for and."},
        {"\\|\\|", " It has || for or."},
        {"[\\w\\])]\\s*\\+\\+|\\+\\+\\s*[A-Za-z_]", " It has ++ for += 1."},
        {"[\\w\\])]\\s*--\\s*$|^--\\s*[A-Za-z_]", " It has -- for -= 1."},
        {"!(?!=)", " It has ! for not."},
    };
    for (const Pattern &p : patterns) {
        const QRegularExpression re(QString::fromLatin1(p.regex), QRegularExpression::UseUnicodePropertiesOption);
        if (re.match(stripped).hasMatch())
            return QString::fromLatin1(p.hint);
    }
    // A statement's first word, followed by more, one slip away from a keyword that starts one.
    static const QRegularExpression firstWord(QStringLiteral("^([A-Za-z_]\\w*)\\s+\\S"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = firstWord.match(stripped);
    if (m.hasMatch()) {
        static const QStringList keywords{
            QStringLiteral("while"), QStringLiteral("for"),    QStringLiteral("if"),     QStringLiteral("elif"),
            QStringLiteral("else"),  QStringLiteral("def"),    QStringLiteral("return"), QStringLiteral("import"),
            QStringLiteral("from"),  QStringLiteral("class"),  QStringLiteral("try"),    QStringLiteral("except"),
            QStringLiteral("with"),  QStringLiteral("global"), QStringLiteral("break"),  QStringLiteral("continue"),
            QStringLiteral("pass"),  QStringLiteral("lambda"), QStringLiteral("finally"), QStringLiteral("raise")};
        const QString word = m.captured(1);
        // Two-letter keywords are too close to ordinary names ("is", "in", "of") to guess at.
        if (word.size() >= 3 || word.compare(QLatin1String("fi")) == 0) {
            for (const QString &k : keywords) {
                if (k.size() < 3 && word.size() != k.size())
                    continue;
                if (oneSlipAway(word, k) || (word.compare(k, Qt::CaseInsensitive) == 0 && word != k))
                    return QStringLiteral(" It has the keyword '%1' misspelt as '%2'.").arg(k, word);
            }
        }
    }
    return QString();
}
