/*
 * Turns error texts, single tracebacks, diagnostic vectors and JSON reports into rows of one
 * SQLite table. Each writer opens its connection, ensures the table exists and binds its values in
 * the order of the matching INSERT statement. Diagnostics and report records count lines from 0,
 * and both paths add 1 before storing them. JSON fields pass through at, jsonValue and lineNumber,
 * so a missing field or a wrong line type ends in DiagnosticsError. On failure the two
 * transactions differ: writePyrightError commits the rows it already has, while writeLog leaves
 * without COMMIT and so drops them.
 */
#include "error_outputs_to_db.h"

#include <QDir>

#include <chrono>
#include <ctime>

#include "failure.h"
#include "machineid.h"
#include "programfolder.h"
#include "sqlitedb.h"

using nlohmann::ordered_json;

const QString error_outputs_to_db::createStatement = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS [error]([id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,[MachineId] TEXT NULL,"
    "[DateTime] TEXT NULL,[file] TEXT NULL,[severity] TEXT NULL,[message] TEXT NULL,[startLine] INTEGER NULL,"
    "[startChar] INTEGER NULL,[endLine] INTEGER NULL,[endChar] INTEGER NULL,[rule] TEXT NULL,"
    "[IndicatedText] TEXT NULL)");

namespace {

// Placeholders are positional, so the value list in writeNewLog must keep this column order.
// Columns not named here stay NULL.
const QString insertNewLog = QStringLiteral(
    "INSERT INTO error('MachineId','DateTime','file','severity','message') VALUES (?,?,?,?,?)");
const QString insertCmdError = QStringLiteral(
    "INSERT INTO error('MachineId','DateTime','file','severity','message','startLine','rule','IndicatedText') "
    "VALUES (?,?,?,?,?,?,?,?)");
const QString insertPyrightError = QStringLiteral(
    "INSERT INTO error('MachineId','DateTime','file','severity','message','startLine','startChar','endLine',"
    "'endChar','rule','IndicatedText') VALUES (?,?,?,?,?,?,?,?,?,?,?)");
const QString insertReport = QStringLiteral(
    "INSERT INTO error('MachineId','DateTime','file','severity','message','startLine','startChar','endLine',"
    "'endChar', 'rule', 'IndicatedText') VALUES (?,?,?,?,?,?,?,?,?,?,?)");

const QString runtimeSeverity = QStringLiteral("runtime error");

// An absent rule becomes a null QVariant, which keeps it distinct from a rule that is present but
// empty.
QVariant ruleValue(const std::optional<QString> &rule)
{
    return rule ? QVariant(*rule) : QVariant();
}

const ordered_json &at(const ordered_json &object, const char *name)
{
    // Testing is_object first lets a record that is an array or a plain value fail with the same
    // DiagnosticsError as a missing field, instead of an exception of the JSON library.
    if (!object.is_object() || !object.contains(name))
        throw DiagnosticsError(QStringLiteral("Tanılama kaydında \"%1\" yok").arg(QLatin1String(name)));
    return object.at(name);
}

QVariant jsonValue(const ordered_json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    // Integers must be tested before is_number, which is true for them too; otherwise a line
    // number would become a double and lineNumber would reject it.
    if (v.is_number_integer())
        return QVariant(qlonglong(v.get<qint64>()));
    if (v.is_number())
        return QVariant(v.get<double>());
    if (v.is_boolean())
        return QVariant(v.get<bool>());
    if (v.is_null())
        return QVariant();
    // Arrays and objects are kept as their JSON text, so an unexpected shape in a text field still
    // yields a value to store.
    return QString::fromStdString(v.dump());
}

qint64 lineNumber(const QVariant &v)
{
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // The type is checked besides ok because toLongLong also converts texts and doubles: "12" or
    // 3.7 would pass on ok alone. A null value already fails on ok.
    if (!ok || (v.type() != QVariant::LongLong && v.type() != QVariant::Int && v.type() != QVariant::Bool))
        throw DiagnosticsError(QStringLiteral("Tanılama kaydındaki satır numarası tam sayı değil"));
    return n;
}

} // namespace

error_outputs_to_db::error_outputs_to_db()
    : parentdir(QDir::toNativeSeparators(programfolder::path()))
{
}

QString error_outputs_to_db::databasePath() const
{
    // Built on each call, so a change to the public parentdir takes effect at the next write.
    return parentdir + QStringLiteral("/Config/errors.db");
}

quint64 error_outputs_to_db::generate_system_id()
{
    // The leading :: selects the free function; without it the member would call itself without
    // end.
    return ::generate_system_id();
}

QString error_outputs_to_db::dateTimeText(qint64 secondsSinceEpoch, int microseconds)
{
    const std::time_t t = std::time_t(secondsSinceEpoch);
    std::tm local{};
#if defined(Q_OS_WIN)
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The fraction is padded
    // to six digits: 5000 microseconds give ".005000".
    QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    if (microseconds != 0)
        text += QString::asprintf(".%06d", microseconds);
    return text;
}

QString error_outputs_to_db::now()
{
    using namespace std::chrono;
    const qint64 us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    qint64 sec = us / 1000000;
    qint64 frac = us % 1000000;
    // Division truncates toward zero, so a time before the epoch leaves a negative remainder.
    // Borrowing one second repairs it: -1 microsecond becomes second -1 with fraction 999999.
    if (frac < 0) {
        frac += 1000000;
        --sec;
    }
    return dateTimeText(sec, int(frac));
}

QStringList error_outputs_to_db::editorLines(const QString &documentText)
{
    QStringList lines;
    int start = 0;
    const int n = documentText.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = documentText.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A CR LF pair is consumed as one line end; otherwise the LF would count as an
            // additional empty line. "a\r\nb\n" gives "a\r\n", "b\n" and an empty last line.
            if (c == QLatin1Char('\r') && i + 1 < n && documentText.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(documentText.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    lines.append(documentText.mid(start));
    return lines;
}

void error_outputs_to_db::writeNewLog(const QString &file, const QString &errorMessage)
{
    const QVariant machineId = QVariant::fromValue<qulonglong>(generate_system_id());
    const QString dateTime = now();
    // Returning before the connection is opened means an empty text neither creates the database
    // file nor the table.
    if (errorMessage.isEmpty())
        return;
    SqliteDb db(databasePath(), SqliteDb::Mode::ReadWriteCreate);
    db.exec(createStatement);
    db.exec(insertNewLog, {machineId, dateTime, file, runtimeSeverity, errorMessage});
}

void error_outputs_to_db::writeCmdError(const QString &file, const QString &message, int startLine,
                                        const QString &rule, const QString &IndicatedText)
{
    const QVariant machineId = QVariant::fromValue<qulonglong>(generate_system_id());
    const QString dateTime = now();
    SqliteDb db(databasePath(), SqliteDb::Mode::ReadWriteCreate);
    db.exec(createStatement);
    db.exec(insertCmdError, {machineId, dateTime, file, runtimeSeverity, message, startLine, rule, IndicatedText});
}

QString error_outputs_to_db::indicatedText(const QStringList &lines, qint64 startLine, qint64 endLine)
{
    QString indicated;
    // Both ends are clamped before the loop, so lines.at never gets an index outside the list.
    // With 3 lines, a range of 0 to 9 is read as 1 to 3, and a start beyond the end gives an empty
    // text.
    const qint64 first = qMax<qint64>(startLine, 1);
    const qint64 last = qMin<qint64>(endLine, lines.size());
    for (qint64 n = first; n <= last; ++n)
        indicated += lines.at(int(n - 1));
    return indicated;
}

void error_outputs_to_db::writePyrightError(const DiagnosticVector &errorMessage, const QString &documentText)
{
    SqliteDb db(databasePath(), SqliteDb::Mode::ReadWriteCreate);
    // The table is created before the test for an empty vector, so a pass without findings still
    // leaves a database with its table.
    db.exec(createStatement);
    if (errorMessage.empty())
        return;
    // The lines are those of the text split at line feeds (a CR before one stays). Lines that
    // the text does not have contribute nothing, so a record past the end cannot stop the log
    // half-way.
    const QStringList lines = documentText.split(QLatin1Char('\n'));
    // The rows of one pass go in one transaction: the file is synced once, not once per row.
    // A row that fails still leaves the rows before it stored, as committing each would.
    db.exec(QStringLiteral("BEGIN"));
    try {
        for (const Diagnostic &d : errorMessage) {
            const qint64 startLine = qint64(d.start.line) + 1;
            const qint64 endLine = qint64(d.end.line) + 1;
            const QString indicated = indicatedText(lines, startLine, endLine);
            const QVariant machineId = QVariant::fromValue<qulonglong>(generate_system_id());
            db.exec(insertPyrightError, {machineId, now(), d.file, d.severity, d.message, startLine,
                                         d.start.character, endLine, d.end.character, ruleValue(d.rule), indicated});
        }
    } catch (...) {
        // The inner try keeps a failing COMMIT from replacing the first error: once its handler is
        // done, the bare throw below passes on the exception that stopped the loop.
        try {
            db.exec(QStringLiteral("COMMIT"));
        } catch (const SqliteError &e) {
            TALVO_REPORT(e);
            // The failure rolled the transaction back itself; nothing is left to keep.
        }
        throw;
    }
    db.exec(QStringLiteral("COMMIT"));
}

QVariantList error_outputs_to_db::parseLog(const ordered_json &diagnostics)
{
    const ordered_json &range = at(diagnostics, "range");
    // The order of this list is a contract: getText reads indices 3 and 5, and writeLog reads all
    // eight by number.
    QVariantList log{jsonValue(at(diagnostics, "file")),
                     jsonValue(at(diagnostics, "severity")),
                     jsonValue(at(diagnostics, "message")),
                     jsonValue(at(at(range, "start"), "line")),
                     jsonValue(at(at(range, "start"), "character")),
                     jsonValue(at(at(range, "end"), "line")),
                     jsonValue(at(at(range, "end"), "character"))};
    log.append(diagnostics.is_object() && diagnostics.contains("rule") ? jsonValue(diagnostics.at("rule")) : QVariant());
    return log;
}

QString error_outputs_to_db::getText(const QString &documentText, const QVariantList &log)
{
    const QStringList lines = editorLines(documentText);
    QString text;
    // These lines are 0-based, unlike those of indicatedText, so the upper limit is size - 1.
    // Since editorLines keeps the line ends, the joined text keeps its line breaks.
    const qint64 first = qMax<qint64>(lineNumber(log.value(3)), 0);
    const qint64 last = qMin<qint64>(lineNumber(log.value(5)), lines.size() - 1);
    for (qint64 k = first; k <= last; ++k)
        text += lines.at(int(k));
    return text;
}

void error_outputs_to_db::writeLog(const QVariant &systemId, const ordered_json &data, const QString &documentText)
{
    SqliteDb db(databasePath(), SqliteDb::Mode::ReadWriteCreate);
    // BEGIN comes before any check of the report. An exception from here on destroys db with the
    // transaction open, and SQLite rolls back whatever was inserted.
    db.exec(QStringLiteral("BEGIN"));

    // "time": milliseconds since the epoch, as an integer or a text of decimal digits.
    const ordered_json &time = at(data, "time");
    qint64 ms = 0;
    if (time.is_number_integer()) {
        ms = time.get<qint64>();
    } else if (time.is_string()) {
        bool ok = false;
        ms = QString::fromStdString(time.get<std::string>()).trimmed().toLongLong(&ok);
        if (!ok)
            throw DiagnosticsError(QStringLiteral("Raporun zamanı bir tam sayı değil"));
    } else {
        throw DiagnosticsError(QStringLiteral("Raporun zamanı bir tam sayı değil"));
    }
    qint64 sec = ms / 1000;
    qint64 rest = ms % 1000;
    // Same borrow as in now(), in milliseconds: 1500 gives second 1 and 500000 microseconds, while
    // -1 gives second -1 and 999000 microseconds.
    if (rest < 0) {
        rest += 1000;
        --sec;
    }
    const QString dateTime = dateTimeText(sec, int(rest) * 1000);

    const ordered_json &list = at(data, "diagnostics");
    if (!list.is_array())
        throw DiagnosticsError(QStringLiteral("Raporun bulgu listesi bir dizi değil"));
    for (const ordered_json &record : list) {
        const QVariantList log = parseLog(record);
        // Runs inside the transaction and only when there is a record, so an empty list creates no
        // table.
        db.exec(createStatement);
        db.exec(insertReport, {systemId, dateTime, log.at(0), log.at(1), log.at(2), lineNumber(log.at(3)) + 1,
                               log.at(4), lineNumber(log.at(5)) + 1, log.at(6), log.at(7),
                               getText(documentText, log)});
    }
    db.exec(QStringLiteral("COMMIT"));
}
