#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading text files the way Python's text mode reads them.
namespace textfile {

// UTF-8 with undecodable bytes dropped (Python's errors="ignore": each maximal invalid
// subsequence goes, the next byte starts afresh).
QString decodeUtf8Ignoring(const QByteArray &bytes);

// Universal newlines: "\r\n" and a lone "\r" become "\n".
QString universalNewlines(const QString &text);

// Lines each with its closing "\n" (the last one without, when the text does not end in one).
QStringList linesKeepingEnds(const QString &text);

} // namespace textfile
