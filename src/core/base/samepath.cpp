/*
 * Compares cleaned text first, then canonical paths; missing files have an empty canonical path,
 * which must not match.
 */
#include "samepath.h"

#include <QDir>
#include <QFileInfo>

bool samePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
