// The type checker's JSON report: decoded, counted, summarised for the activity log, and each
// finding read for the error log (with the editor lines it marks).
#include "fuzztarget.h"

#include "activitylog.h"
#include "diagnostic.h"
#include "error_outputs_to_db.h"

TALVO_FUZZ_TARGET(checkerreport)
{
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data, size), 2);
    std::optional<DiagnosticsResult> report;
    try {
        report = decodeCheckerReport(parts.at(0));
    } catch (const DiagnosticsError &) {
        return;
    }
    try {
        report->errorCount();
    } catch (const DiagnosticsError &) {
    }
    const nlohmann::ordered_json whole = report->toJson();
    try {
        activitylog::errorSummary(whole);
    } catch (const nlohmann::json::exception &) {
    }
    const QString document = fuzz::text(parts.at(1));
    error_outputs_to_db::editorLines(document);
    const QStringList lines = document.split(QLatin1Char('\n'));
    for (const Diagnostic &d : *report->diagnostics) {
        const nlohmann::ordered_json record = d.toJson();
        FUZZ_CHECK(Diagnostic::fromJson(record).toJson() == record);
        try {
            const QVariantList log = error_outputs_to_db::parseLog(record);
            error_outputs_to_db::getText(document, log);
        } catch (const DiagnosticsError &) {
        }
        error_outputs_to_db::indicatedText(lines, qint64(d.start.line) + 1, qint64(d.end.line) + 1);
    }
}
