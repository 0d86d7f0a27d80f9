#pragma once

#include <QMap>
#include <QString>

namespace outlinescan {

// The outline of a UTF-8 text in one pass over its bytes: 1-based line number -> stripped line,
// for every line that, stripped, begins with "class " or "def ". Lines and white space are
// Python's (str.splitlines, str.strip), so the result is the outline of the decoded text.
QMap<int, QString> outline(const char *text, int length);

} // namespace outlinescan
