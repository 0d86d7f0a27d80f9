#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace chat {

// The engine's failure lines ("Error: …", "Load Dialog Error: …") go to standard output, which the
// learner never sees. Tests swap the sink to read them. GUI thread only.
void report(const QString &line);
using ReportSink = std::function<void(const QString &)>;
// Returns the previous sink; an empty sink restores standard output.
ReportSink setReportSink(ReportSink sink);

// The one error type the engine throws where a failure must reach the caller.
class ChatError : public std::runtime_error
{
public:
    explicit ChatError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace chat
