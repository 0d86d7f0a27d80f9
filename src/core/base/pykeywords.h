#pragma once

#include <QString>
#include <QStringList>

// Python's keywords, as its keyword module lists them.
namespace pykeywords {

// The hard keywords: never a name (False, None, True, and … yield, async and await among them).
const QStringList &hard();
bool isHard(const QString &word);

// The hard keywords and the soft ones that begin a statement (match, case): these are names too
// wherever they do not begin one.
const QStringList &withSoft();

} // namespace pykeywords
