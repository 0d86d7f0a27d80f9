#pragma once

#include <QString>

#include <exception>

#include "failure.h"

// What the exam window's files share: a text from outside shown as written, and a caught
// failure reported with its place.
namespace examwindowtext {

// A text from outside (the service's, a path, an error) in a message box that renders markup:
// shown as it is written.
inline QString plain(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

// The place of the catch goes with the reason; `told`, when given, reaches the learner too.
inline void printError(const std::exception &e, const QString &told = QString(), const char *file = __builtin_FILE(),
                       int line = __builtin_LINE())
{
    failure::report(file, line, e, told, told.isEmpty() ? failure::Tell::Nobody : failure::Tell::StatusBar);
}

inline QString failedText(const char *what, const std::exception &e)
{
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromUtf8(e.what()));
}

} // namespace examwindowtext
