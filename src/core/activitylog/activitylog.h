#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// The activity log: one JSON array file per program start in the log folder, one record per
// learner action, copied to the exam log while a started exam is open. GUI thread only.
namespace activitylog {

// The counts that every record carries, taken from the current editor of the tab set.
struct EditorState {
    int chars = 0; // "totalchars": len() of the whole text as the editor gives it
    int lines = 1; // the editor's own line count (an empty text is one line)

    static EditorState ofText(const QString &text, int lines);
};

// What a record reads of the main window. The main window implements it and registers itself
// as main_pointer; the callers pass it as `parent` (the exam copy asks it for the exam log).
class LogHost
{
public:
    virtual ~LogHost() = default;
    // The current editor of the document tab set (notebook.textPad); none before the first tab.
    virtual std::optional<EditorState> currentEditorState() const = 0;
    // exam_file_to_write of the open exam window once its exam has started; empty otherwise.
    virtual QString startedExamLogFile() const = 0;
    // Told once when records cannot be written (until a record is written again), after the
    // failure was reported with its place; the default tells nobody more.
    virtual void reportLogFailure(const QString &message) const;
};

// main_pointer: the main window, set by its construction right after initialize_log().
void setMainPointer(const LogHost *host);
const LogHost *mainPointer();

// file_to_write: this start's activity-log file; empty until initialize_log().
QString file_to_write();

// Forms (and stores) the path of this start's activity-log file: the log folder (program folder
// joined with the log-folder setting, created when missing, failures ignored), the machine id,
// "-", the start time as yyyy_MM_dd-HH_mm_ss.zzz, ".json". Creates no file.
// A failure to read the settings throws ConfigError to the caller.
QString initialize_log();

// Appends one record (see the file's layout in recordBytes/appendRecord). `error_grid_info`
// null means none. Returns false when nothing could be written where it should have been;
// never throws; the first failure is reported through the host.
bool logfunc(const QString &input_message, const QString &filestr = QString(),
             const nlohmann::ordered_json &error_grid_info = nlohmann::ordered_json(),
             const LogHost *parent = nullptr);

// The error summary under "hata listesi": {"hata_1": {"mesaj", "dosya", "satir"}, ...} from an
// object whose "diagnostics" holds diagnostics. Throws nlohmann::json::exception when a
// diagnostic lacks "message", "file", or both "satir" and "range"."start"."line".
nlohmann::ordered_json errorSummary(const nlohmann::ordered_json &hata_listesi_0);

// MainWindow.errorgridlog: the summary, then logfunc("Hata", "", summary, parent).
// A malformed diagnostic logs nothing and gives false.
bool errorgridlog(const nlohmann::ordered_json &hata_listesi_0, const LogHost *parent);

// The record of a left-menu category activation: "Solmenü_Tıkla: " and the button's caption
// with its line feeds removed (LoggingLMMenus.MenuActionClick).
QString menuClickMessage(const QString &caption);
// The record of a triggered toolbar action: "Eylem: " and its text; none for "Aç", whose file
// opening records itself (LoggedAction.log_action).
std::optional<QString> actionMessage(const QString &text);

// --- building blocks, exposed for tests ---------------------------------------------------
QString recordTime(const QDateTime &t); // 2024-03-05T14:05:09.123
QString fileTime(const QDateTime &t);   // 2024_03_05-14_05_09.123
// The record as the file holds it: 4-space indent, raw non-ASCII, platform line breaks.
QByteArray recordBytes(const nlohmann::ordered_json &record);
// Appends record bytes to a JSON array file (created as "[" + line break when missing).
// A file that does not end in "]" of a completed record is moved aside first (".bozuk")
// and a new array is started; nothing else is ever changed in an existing file.
bool appendRecord(const QString &path, const QByteArray &record, QString *error);
void setClockForTesting(std::function<QDateTime()> clock); // empty: the system clock
void resetForTesting(); // forgets file_to_write, main_pointer and the failure report

} // namespace activitylog
