/*
 * Checks names and versions, folds names for comparison and builds index addresses. The address
 * builders check nothing themselves, so isValidName has to come before them.
 */
#include "packagename.h"

#include <QRegularExpression>
#include <QUrl>

namespace packages {

// The optional group admits a single character, yet makes a longer name end in a letter or digit:
// "a" and "a-b" pass, "a-" fails.
bool isValidName(const QString &name)
{
    // Anchored at the real end: "$" alone also matches before a final line feed.
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]([A-Za-z0-9._-]*[A-Za-z0-9])?")));
    return rule.match(name).hasMatch();
}

QString normalize(const QString &name)
{
    // A mixed run shrinks to one sign: "Zope._Interface" becomes "zope-interface".
    static const QRegularExpression runs(QStringLiteral("[-_.]+"));
    QString out = name;
    out.replace(runs, QStringLiteral("-"));
    return out.toLower();
}

bool sameName(const QString &a, const QString &b)
{
    return normalize(a) == normalize(b);
}

bool isValidVersion(const QString &version)
{
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9.!+_][A-Za-z0-9.!+_-]*")));
    return rule.match(version).hasMatch();
}

QString jsonPageUrl(const QString &base, const QString &name)
{
    return base + QStringLiteral("/pypi/") + QString::fromLatin1(QUrl::toPercentEncoding(name, "/"))
           + QStringLiteral("/json");
}

QString projectPageUrl(const QString &base, const QString &name)
{
    return base + QStringLiteral("/project/") + name + QLatin1Char('/');
}

QString indexHost(const QString &base)
{
    // A base without a scheme parses as a path with no host, so it is returned whole.
    const QUrl url(base);
    return url.host().isEmpty() ? base : url.host();
}

} // namespace packages
