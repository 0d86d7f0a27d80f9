#pragma once

#include <QString>

// Whether two paths name one file or folder: the same text once cleaned, or the same place on
// disk (links followed). An empty path names nothing.
bool samePath(const QString &a, const QString &b);
