/*
 * Passes each line to the installed sink or, when that is empty, writes it to standard output as
 * UTF-8, flushed at once.
 */
#include "chatreport.h"

#include <cstdio>

namespace chat {

namespace {
ReportSink &sink()
{
    static ReportSink s;
    return s;
}
} // namespace

void report(const QString &line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

ReportSink setReportSink(ReportSink newSink)
{
    // Handed back so that the caller can reinstall it.
    ReportSink old = std::move(sink());
    sink() = std::move(newSink);
    return old;
}

} // namespace chat
