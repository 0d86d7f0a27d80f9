#pragma once

#include <QString>
#include <QStringList>

// Natural order of release versions: a version is cut into alternating runs of text and of
// decimal digits (always starting with a text run, empty when the version starts with a digit);
// text runs compare by code point, digit runs by their value (of any length), the first
// difference decides and a version whose runs begin the other's comes first. It knows nothing
// of release kinds: 1.0 < 1.0.1 < 1.0rc1. Versions differing only in leading zeros compare
// equal. A total order on every text, so any reply sorts.
namespace naturalorder {

// Negative, zero or positive as a sorts before, with or after b.
int compare(const QString &a, const QString &b);

// Ascending natural order, equal versions kept in their given order, then the whole list
// reversed: the greatest first, equal versions in the reverse of their given order.
QStringList newestFirst(const QStringList &versions);

} // namespace naturalorder
