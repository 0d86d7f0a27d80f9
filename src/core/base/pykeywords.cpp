/*
 * Holds Python's keywords as lists and answers whether a word is a hard one. The set and the
 * longer list are both derived from the hard list, so a keyword is added in one place; each is
 * built on first use and then kept.
 */
#include "pykeywords.h"

#include <QSet>

namespace pykeywords {

const QStringList &hard()
{
    static const QStringList words{
        QStringLiteral("False"),  QStringLiteral("None"),     QStringLiteral("True"),    QStringLiteral("and"),
        QStringLiteral("as"),     QStringLiteral("assert"),   QStringLiteral("async"),   QStringLiteral("await"),
        QStringLiteral("break"),  QStringLiteral("class"),    QStringLiteral("continue"), QStringLiteral("def"),
        QStringLiteral("del"),    QStringLiteral("elif"),     QStringLiteral("else"),    QStringLiteral("except"),
        QStringLiteral("finally"), QStringLiteral("for"),     QStringLiteral("from"),    QStringLiteral("global"),
        QStringLiteral("if"),     QStringLiteral("import"),   QStringLiteral("in"),      QStringLiteral("is"),
        QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"),     QStringLiteral("or"),
        QStringLiteral("pass"),   QStringLiteral("raise"),    QStringLiteral("return"),  QStringLiteral("try"),
        QStringLiteral("while"),  QStringLiteral("with"),     QStringLiteral("yield")};
    return words;
}

bool isHard(const QString &word)
{
    // The two iterators come from separate hard() calls, which works only because hard() returns
    // the same static list each time. Lookup is case-sensitive: "None" is found, "none" is not.
    static const QSet<QString> set(hard().cbegin(), hard().cend());
    return set.contains(word);
}

const QStringList &withSoft()
{
    static const QStringList words = hard() + QStringList{QStringLiteral("match"), QStringLiteral("case")};
    return words;
}

} // namespace pykeywords
