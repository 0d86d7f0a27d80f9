/*
 * Holds the programming words that convertToLowercase exempts from Turkish casing, and answers
 * membership from a hash set built out of the list on the first call.
 */
#include "kwList.h"

#include <QSet>

namespace chat {

const QStringList kwlist{QStringLiteral("print"), QStringLiteral("input"), QStringLiteral("integer"),
                         QStringLiteral("string"), QStringLiteral("if"), QStringLiteral("elif"),
                         QStringLiteral("while"), QStringLiteral("continue"), QStringLiteral("pip")};

bool iskeyword(const QString &word)
{
    static const QSet<QString> words(kwlist.cbegin(), kwlist.cend());
    return words.contains(word);
}

} // namespace chat
