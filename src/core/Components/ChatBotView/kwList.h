#pragma once

#include <QString>
#include <QStringList>

namespace chat {

// Programming words that keep the default lower-casing (so "IF" gives "if", not "ıf").
extern const QStringList kwlist;
// Exact, case-sensitive membership in kwlist.
bool iskeyword(const QString &word);

} // namespace chat
