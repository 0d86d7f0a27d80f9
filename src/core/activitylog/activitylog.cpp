/*
 * Appends user actions as JSON records to log files, each kept as one closed JSON array after
 * every successful write. initialize_log() chooses the file and setMainPointer() names the host;
 * both come before logfunc() can write to the activity log. logfunc() asks the host for the editor
 * state, reads the two switches, builds the record and hands its bytes to appendRecord(), for the
 * activity log, the exam log or both. errorgridlog() condenses a diagnostics list and goes through
 * the same path. The shared state is plain static data without a lock, so calls have to come from
 * one thread.
 */
#include "activitylog.h"

#include "configuration.h"
#include "failure.h"
#include "machineid.h"
#include "programfolder.h"
#include "pystr.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace activitylog {
namespace {

// Empty until initialize_log() has run; logfunc() then reports a failure if the activity log is
// switched on.
QString s_fileToWrite;
// Borrowed, not owned: the host has to be unset with setMainPointer(nullptr) before it is
// destroyed.
const LogHost *s_mainPointer = nullptr;
std::function<QDateTime()> s_clock;
// Holds back repeated messages. A record written without failure clears it in logfunc(), so a
// later failure is reported again.
bool s_failureReported = false;

QDateTime now()
{
    return s_clock ? s_clock() : QDateTime::currentDateTime();
}

// The files are opened without QIODevice::Text, so Qt translates no line ends and the platform's
// own must be written explicitly.
QByteArray lineBreak()
{
#if defined(Q_OS_WIN)
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

// Once per run: the developer reads it with the place of the write that failed, and the host
// (the window) tells the learner.
void reportFailure(const LogHost *host, const QString &message, const char *file = __builtin_FILE(),
                   int line = __builtin_LINE())
{
    if (s_failureReported)
        return;
    // Set before the calls below, so that a failure raised while this one is being reported
    // returns at once.
    s_failureReported = true;
    failure::report(file, line, message);
    if (host)
        host->reportLogFailure(message);
}

QString failureText(const QString &path, const QString &reason)
{
    return QStringLiteral("Etkinlik kaydı yazılamadı: %1 (%2)").arg(path, reason);
}

// A free name beside a damaged log for keeping it: <path>.bozuk, <path>.bozuk-2, ...
QString asideName(const QString &path)
{
    QString candidate = path + QStringLiteral(".bozuk");
    // exists() follows links and is false for a dangling one, so the link test keeps such a name
    // from being taken as free.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + QStringLiteral(".bozuk-%1").arg(n);
    return candidate;
}

bool writeNewArray(const QString &path, const QByteArray &record, QString *error)
{
    QFile f(path);
    // NewOnly makes the open fail if the file has appeared since the caller's check, so existing
    // records are never truncated. Unbuffered lets a write error show at write() and not only on
    // closing.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *error = f.errorString();
        return false;
    }
    const QByteArray bytes = QByteArrayLiteral("[") + lineBreak() + record + QByteArrayLiteral("]");
    // Cleared so that an older error code is not passed on as the reason for this write.
    errno = 0;
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // No cut array is left behind.
        *error = savefile::failureReason(errno, f.errorString());
        f.remove();
        return false;
    }
    return true;
}

// The two switches as the settings file holds them now. The file is read for every record, but
// parsed again only when its bytes differ from the last parse: a record per key press must not
// parse the whole file, and a change by the settings dialog or by hand counts from the next record.
struct Switches {
    QString log;
    QString exam;
    QString error; // why the settings could not be read; the switches are then unknown
};

Switches readSwitches()
{
    // Path and bytes together are the cache key. An unreadable file is kept as an empty optional,
    // which equals another empty one, so its result, error text included, is reused until the file
    // can be read.
    static bool s_known = false;
    static QString s_path;
    static std::optional<QByteArray> s_bytes; // none: the file could not be read
    static Switches s_switches;
    const QString path = Configuration::getDir();
    std::optional<QByteArray> bytes;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            // A read that broke off counts as unreadable; a partial content must not become the
            // cache key.
            if (file.error() != QFileDevice::NoError)
                bytes.reset();
        }
    }
    if (s_known && path == s_path && bytes == s_bytes)
        return s_switches;
    Switches now;
    try {
        const Configuration c;
        now.log = c.getLogEnabled();
        now.exam = c.getExamLogEnabled();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // The exception stops here and travels as text; logfunc() tests error before it looks at
        // the switches.
        now.error = QString::fromUtf8(e.what());
    }
    s_known = true;
    s_path = path;
    s_bytes = bytes;
    s_switches = now;
    return now;
}

} // namespace

EditorState EditorState::ofText(const QString &text, int lines)
{
    return EditorState{pystr::length(text), lines};
}

void LogHost::reportLogFailure(const QString &) const
{
}

void setMainPointer(const LogHost *host)
{
    s_mainPointer = host;
}

const LogHost *mainPointer()
{
    return s_mainPointer;
}

QString file_to_write()
{
    return s_fileToWrite;
}

QString recordTime(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// The shape must stay in step with isActivityLogName() in usagedata.cpp, which recognises the
// files by it; a changed format would leave new logs out of the removal.
QString fileTime(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy_MM_dd-HH_mm_ss.zzz"));
}

QString initialize_log()
{
    // If reading the configuration throws, the exception goes to the caller and the previous file
    // name stays in force.
    const Configuration c;
    const QString stamp = fileTime(now());
    const QString folder = QDir(programfolder::path()).filePath(c.getLogFolder());
    QDir().mkpath(folder); // a failure shows at the first record
    s_fileToWrite = QDir(folder).filePath(QString::number(generate_system_id()) + QLatin1Char('-') + stamp
                                          + QStringLiteral(".json"));
    return s_fileToWrite;
}

QByteArray recordBytes(const nlohmann::ordered_json &record)
{
    // Indented by 4, with non-ASCII letters written as they are. The replace handler puts U+FFFD
    // in place of invalid UTF-8, where the default handler would throw and lose the record.
    const std::string text = record.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    QByteArray bytes = QByteArray::fromStdString(text);
#if defined(Q_OS_WIN)
    bytes.replace("\n", "\r\n"); // the dump holds raw line breaks only between members
#endif
    return bytes;
}

// Adds a record by overwriting the closing bracket in place, so the cost does not grow with the
// file: "[", line break, A, "]" becomes "[", line break, A, ",", line break, B, "]". On failure it
// returns false with the reason in error, which may be null.
bool appendRecord(const QString &path, const QByteArray &record, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return writeNewArray(path, record, error);

    // Stays true for a file under two bytes or one whose ends cannot be read. Only the first and
    // last byte are examined; what lies between is not parsed.
    bool damaged = true;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            *error = f.errorString();
            return false;
        }
        const qint64 size = f.size();
        char first = 0;
        char last = 0;
        if (size >= 2 && f.getChar(&first) && f.seek(size - 1) && f.getChar(&last))
            damaged = !(first == '[' && last == ']');
        if (!damaged) {
            // The cut "]" is overwritten; a separator only after an earlier record: a bare
            // "[" + line break is at most 3 bytes.
            QByteArray tail;
            // size - 1 is the length without the bracket. An empty array with a Windows line break
            // has 4 bytes, giving 3 and no comma; the smallest record {} after "[" and "\n" gives
            // 4 and gets one.
            if (size - 1 > 3)
                tail = QByteArrayLiteral(",") + lineBreak();
            tail += record;
            tail += ']';
            errno = 0;
            if (!f.seek(size - 1) || f.write(tail) != tail.size() || !f.flush()) {
                // A full disk cut the record: back to the old records and their "]".
                *error = savefile::failureReason(errno, f.errorString());
                f.resize(size - 1);
                f.seek(size - 1);
                f.write("]", 1);
                f.flush();
                return false;
            }
            return true;
        }
    }
    // Empty, interrupted or foreign content: keep it untouched beside a new array.
    const QString aside = asideName(path);
    // f has gone out of scope and is closed by now; Windows can refuse to rename a file that is
    // still open.
    if (!QFile::rename(path, aside)) {
        *error = QStringLiteral("bozuk dosya kenara alınamadı");
        return false;
    }
    return writeNewArray(path, record, error);
}

// True means written or nothing to write; false means that the settings could not be read or a
// write failed. The host set by setMainPointer() supplies the editor state and receives failures,
// while parent is asked only for the exam log's path.
bool logfunc(const QString &input_message, const QString &filestr,
             const nlohmann::ordered_json &error_grid_info, const LogHost *parent)
{
    const LogHost *host = s_mainPointer;
    if (!host)
        return true;
    const std::optional<EditorState> editor = host->currentEditorState();
    if (!editor)
        return true;

    // Read after the two cheap checks above, since it opens the settings file on every call.
    const Switches switches = readSwitches();
    if (!switches.error.isEmpty()) {
        reportFailure(host, failureText(s_fileToWrite, switches.error));
        return false;
    }
    const QString &logEnabled = switches.log;
    const QString &examEnabled = switches.exam;
    // Only "False" for both ends here. Any other text passes, but each log below is written only
    // for exactly "True".
    if (logEnabled == QLatin1String("False") && examEnabled == QLatin1String("False"))
        return true;

    // ordered_json keeps insertion order, so the members appear in the file in the order they are
    // assigned here.
    nlohmann::ordered_json record;
    record["MachineId"] = std::to_string(generate_system_id());
    record["time"] = recordTime(now()).toStdString();
    record["action"] = input_message.toStdString();
    record["totalchars"] = editor->chars;
    record["totallines"] = editor->lines;

    bool ok = true;
    if (logEnabled == QLatin1String("True")) {
        if (!filestr.isEmpty())
            record["file"] = filestr.toStdString();
        if (!error_grid_info.is_null())
            record["hata listesi"] = error_grid_info;
        QString error;
        if (s_fileToWrite.isEmpty()) {
            error = QStringLiteral("günlük dosyası belirlenmedi");
            ok = false;
        } else {
            ok = appendRecord(s_fileToWrite, recordBytes(record), &error);
        }
        if (!ok)
            reportFailure(host, failureText(s_fileToWrite, error));
    }
    // Tried even when the activity log failed, so one unwritable file does not cost the other its
    // record.
    if (examEnabled == QLatin1String("True") && parent) {
        const QString examFile = parent->startedExamLogFile();
        if (!examFile.isEmpty()) {
            QString error;
            if (!appendRecord(examFile, recordBytes(record), &error)) {
                reportFailure(host, failureText(examFile, error));
                ok = false;
            }
        }
    }
    if (ok)
        s_failureReported = false;
    return ok;
}

nlohmann::ordered_json errorSummary(const nlohmann::ordered_json &hata_listesi_0)
{
    // Made an object explicitly: with no diagnostics it stays {} and not null, so logfunc() still
    // writes the empty list.
    nlohmann::ordered_json summary = nlohmann::ordered_json::object();
    int counter = 0;
    for (const auto &diagnostic : hata_listesi_0.at("diagnostics")) {
        ++counter;
        // at() and get() throw a json exception for a missing or mistyped member, which
        // errorgridlog() catches. Both kinds of quotes are then dropped: name 'x' is not defined
        // becomes name x is not defined.
        std::string mesaj = diagnostic.at("message").get<std::string>();
        mesaj.erase(std::remove(mesaj.begin(), mesaj.end(), '"'), mesaj.end());
        mesaj.erase(std::remove(mesaj.begin(), mesaj.end(), '\''), mesaj.end());
        nlohmann::ordered_json entry;
        entry["mesaj"] = mesaj;
        entry["dosya"] = diagnostic.at("file");
        // A line number given directly as satir wins; otherwise the start line of the range is
        // copied without adjustment.
        entry["satir"] = diagnostic.contains("satir") ? diagnostic.at("satir")
                                                      : diagnostic.at("range").at("start").at("line");
        summary["hata_" + std::to_string(counter)] = entry;
    }
    return summary;
}

bool errorgridlog(const nlohmann::ordered_json &hata_listesi_0, const LogHost *parent)
{
    nlohmann::ordered_json summary;
    try {
        summary = errorSummary(hata_listesi_0);
    } catch (const nlohmann::json::exception &e) {
        TALVO_REPORT(e);
        // One malformed diagnostic discards the whole list, and no record is written.
        return false;
    }
    return logfunc(QStringLiteral("Hata"), QString(), summary, parent);
}

QString menuClickMessage(const QString &caption)
{
    // Copied because remove() edits in place. Line breaks go without a space: "A\nB" becomes "AB".
    QString text = caption;
    return QStringLiteral("Solmenü_Tıkla: ") + text.remove(QLatin1Char('\n'));
}

std::optional<QString> actionMessage(const QString &text)
{
    // An exact match: a text such as "Aç..." still gives a message.
    if (text == QStringLiteral("Aç"))
        return std::nullopt;
    return QStringLiteral("Eylem: ") + text;
}

void setClockForTesting(std::function<QDateTime()> clock)
{
    // An empty function brings the system clock back, as now() tests for it.
    s_clock = std::move(clock);
}

void resetForTesting()
{
    // The test clock and the switches cached in readSwitches() are left as they are.
    s_fileToWrite.clear();
    s_mainPointer = nullptr;
    s_failureReported = false;
}

} // namespace activitylog
