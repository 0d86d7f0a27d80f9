#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// A report, record or step of the diagnostics that cannot be used; the text says why (Turkish).
class DiagnosticsError : public std::runtime_error
{
public:
    explicit DiagnosticsError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

struct RunFacts;

struct DiagnosticPosition {
    int line = 0;      // 0-based, as the editor counts lines; a run-time record may hold -1
    int character = 0; // 0-based column
};

// One finding in the type checker's JSON shape. The typed members are the ones the program
// reads and writes; `json` is the record as decoded, so members nobody reads travel along.
struct Diagnostic {
    QString file;
    QString severity; // "error", "warning", another word of the checker, or "runtime error"
    QString message;
    DiagnosticPosition start;
    DiagnosticPosition end;
    std::optional<QString> rule; // a record may lack it (syntax errors have none)
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A run's error row: the run's facts (runfacts.h), for the walk-through and the fix check.
    std::shared_ptr<const RunFacts> facts;

    // Throws DiagnosticsError for a record without "file", "severity", "message" or an integer
    // "range"."start"/"end" "line" and "character".
    static Diagnostic fromJson(const nlohmann::ordered_json &record);
    // The decoded record with the typed members written back into it (member order kept).
    nlohmann::ordered_json toJson() const;
};

using DiagnosticVector = std::vector<Diagnostic>;
// The one list of a tab: the controller's store, the panel, the error mark and the line
// tracking all hold this same object, so moved lines are seen by every holder.
using DiagnosticList = std::shared_ptr<DiagnosticVector>;

// A whole report: the checker's decoded JSON, or the one-record result of an explained error.
struct DiagnosticsResult {
    nlohmann::ordered_json json = nlohmann::ordered_json::object(); // "diagnostics" as decoded
    DiagnosticList diagnostics = std::make_shared<DiagnosticVector>();

    // "summary"."errorCount"; throws DiagnosticsError when it is missing or not an integer.
    qint64 errorCount() const;
    // The report with "diagnostics" rebuilt from the live list.
    nlohmann::ordered_json toJson() const;
};

// Decodes the checker's standard output. The findings' member "generalDiagnostics" is renamed
// "diagnostics" in place; no other text is touched (paths and messages keep any "generalD").
// Throws DiagnosticsError for bytes that are not UTF-8, text that is not a JSON object, a report
// without its findings array or a record the program cannot read.
DiagnosticsResult decodeCheckerReport(const QByteArray &stdoutBytes);

// The result the traceback explainer starts from: one record with file " ", severity "error",
// message " ", every line and character -1 and rule " ".
DiagnosticsResult runtimeResultTemplate();

QString jsonText(const nlohmann::ordered_json &value); // a string as itself, anything else dumped
