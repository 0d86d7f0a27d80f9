#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <nlohmann/json.hpp>

#include "diagnostic.h"

// The error log: table `error` of Config/errors.db in the program folder, written only. Each
// call opens its own connection and closes it before returning; the table is created on demand.
// Every value is bound as a parameter. Failures (SqliteError, DiagnosticsError) go to the
// caller. GUI thread; instances share nothing but the file.
class error_outputs_to_db
{
public:
    error_outputs_to_db();

    QString parentdir; // the program folder, native form, no trailing separator

    QString databasePath() const; // parentdir + "/Config/errors.db"

    // One "runtime error" row with the raw error text; nothing at all for an empty or null text.
    void writeNewLog(const QString &file, const QString &errorMessage);
    // One "runtime error" row of an explained traceback.
    void writeCmdError(const QString &file, const QString &message, int startLine, const QString &rule,
                       const QString &IndicatedText);
    // One row per record, in order, all in one transaction (rows before a failing one are kept);
    // documentText is the editor's whole text.
    void writePyrightError(const DiagnosticVector &errorMessage, const QString &documentText);

    // A whole decoded report, dated with its own "time", committed once; nothing of the call is
    // kept when it fails.
    void writeLog(const QVariant &systemId, const nlohmann::ordered_json &data, const QString &documentText);
    // The eight values of a record: file, severity, message, start line/character, end
    // line/character (unchanged), rule (null when absent). Throws DiagnosticsError.
    static QVariantList parseLog(const nlohmann::ordered_json &diagnostics);
    // The editor lines log[3]..log[5], each as QScintilla's text(line) gives it (with its line
    // end); lines that do not exist add nothing.
    static QString getText(const QString &documentText, const QVariantList &log);

    // Lines startLine..endLine (1-based) of lines, joined; lines that do not exist add nothing.
    static QString indicatedText(const QStringList &lines, qint64 startLine, qint64 endLine);

    static quint64 generate_system_id();

    // Python's str(datetime): "YYYY-MM-DD HH:MM:SS[.ffffff]", local time, no fraction when the
    // microseconds are 0.
    static QString dateTimeText(qint64 secondsSinceEpoch, int microseconds);
    static QString now();

    // The document's lines as QScintilla counts them, each with its own line end (CR LF, LF or
    // CR); the last line has none and may be empty.
    static QStringList editorLines(const QString &documentText);

    static const QString createStatement;
};
