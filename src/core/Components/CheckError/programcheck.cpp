// The program checks of a fix: the pinned checker and one run of the program with the fix in
// place, each in a throwaway folder, each stopped when the check is cancelled.
#include "fixcheck.h"

#include "compilecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fixcheck {

// Judges the program by its text alone, without parsing it, so a match inside a string or a
// comment refuses the rerun as well.
bool safeToRerun(const QString &source)
{
    // The repeated group steps over earlier names in an import list, so "import math, os" is
    // caught at os. MultilineOption lets ^ match at the start of each line, not just the first.
    static const QRegularExpression risky(QStringLiteral(
        "^\\s*(?:from|import)\\s+(?:[\\w.]+\\s*,\\s*)*(?:os|shutil|subprocess|socket|urllib|http|requests|ftplib|"
        "smtplib|pathlib|tempfile|multiprocessing|asyncio|webbrowser|ctypes|sqlite3|pickle|shelve|glob)\\b"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression dynamic(QStringLiteral("\\b(?:__import__|exec|eval|compile)\\s*\\("));
    // [^)] also takes line ends, so arguments spread over several lines are captured. The closing
    // parenthesis is optional, so an unfinished call is examined too.
    static const QRegularExpression openCall(QStringLiteral("\\bopen\\s*\\(([^)]*)\\)?"));
    if (risky.match(source).hasMatch() || dynamic.match(source).hasMatch())
        return false;
    auto it = openCall.globalMatch(source);
    while (it.hasNext()) {
        const QString args = it.next().captured(1);
        // Only a plain read keeps the disk as it was.
        static const QRegularExpression readMode(QStringLiteral(",\\s*(?:mode\\s*=\\s*)?[rfbu]*[\"']r[tb]?[\"']\\s*"
                                                                "(?:,\\s*encoding\\s*=\\s*[\"'][\\w-]+[\"']\\s*)?$"));
        // Python opens for reading when no mode is given, so a path alone passes, as does a path
        // with just an encoding. For open("a.txt", "r+") both flags are false and readMode has no
        // room for "+", so the rerun is refused.
        const bool onlyPath = !args.contains(QLatin1Char(','));
        const bool pathAndEncoding =
            QRegularExpression(QStringLiteral("^[^,]*,\\s*encoding\\s*=\\s*[\"'][\\w-]+[\"']\\s*$")).match(args).hasMatch();
        if (!onlyPath && !pathAndEncoding && !readMode.match(args).hasMatch())
            return false;
    }
    return true;
}

// Line and rule must agree and the remaining finding must be an error; the message is not
// compared. Lines are compared as they stand, so both sides must use the same numbering.
bool sameFinding(const Finding &reported, const QVector<Finding> &after)
{
    return std::any_of(after.cbegin(), after.cend(), [&reported](const Finding &f) {
        return f.line == reported.line && f.severity == QLatin1String("error") && f.rule == reported.rule;
    });
}

// An empty result is ambiguous on its own: ok tells a report without diagnostics from output that
// is no report. ok may be null.
QVector<Finding> parseCheckerReport(const QByteArray &json, bool *ok)
{
    QVector<Finding> out;
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded
    // value.
    const auto doc = nlohmann::json::parse(json.constData(), json.constData() + json.size(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("generalDiagnostics")
        || !doc["generalDiagnostics"].is_array()) {
        if (ok)
            *ok = false;
        return out;
    }
    for (const auto &d : doc["generalDiagnostics"]) {
        Finding f;
        f.severity = QString::fromStdString(d.value("severity", std::string()));
        f.rule = QString::fromStdString(d.value("rule", std::string()));
        if (d.contains("range") && d["range"].contains("start"))
            f.line = d["range"]["start"].value("line", -1);
        out << f;
    }
    if (ok)
        *ok = true;
    return out;
}

QString programFileName()
{
    return QStringLiteral("program.py");
}

// nullopt means the check gave no answer, while an empty vector means the checker reported
// nothing. home is joined directly to "Bin/...", so it must end with a separator.
std::optional<QVector<Finding>> runChecker(const QString &home, const QString &source, int timeoutMs)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/talvo-oneri-XXXXXX"));
    if (!dir.isValid())
        return std::nullopt;
    const QString file = dir.filePath(programFileName());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(source.toUtf8()) < 0)
        return std::nullopt;
    // Closing flushes the buffered text, so the checker reads the whole file.
    out.close();
    QFile::copy(home + QStringLiteral("Bin/pyrightconfig.json"), dir.filePath(QStringLiteral("pyrightconfig.json")));
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(home + QStringLiteral("Bin/pyright-linux"),
            {QStringLiteral("--typeshed-path=") + home + QStringLiteral("Bin/typeshed-fallback"),
             QStringLiteral("-p"), dir.filePath(QStringLiteral("pyrightconfig.json")), QStringLiteral("--outputjson"),
             file});
    if (!p.waitForStarted(30000))
        return std::nullopt;
    p.closeWriteChannel();
    if (compilecheck::waitFinished(p, timeoutMs, cancelRequested) != compilecheck::Wait::Finished)
        return std::nullopt;
    // The exit code is not consulted, since pyright exits with a nonzero code when it finds
    // errors; a readable report decides.
    bool ok = false;
    const QVector<Finding> found = parseCheckerReport(p.readAllStandardOutput(), &ok);
    if (!ok)
        return std::nullopt;
    return found;
}

RunOutcome runOnce(const QString &python, const QString &source, int timeoutMs, const QByteArray &input)
{
    RunOutcome r;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/talvo-deneme-XXXXXX"));
    if (!dir.isValid())
        return r;
    const QString file = dir.filePath(programFileName());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(source.toUtf8()) < 0)
        return r;
    out.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // -I runs Python isolated: PYTHON* variables, the user's site folder and the script's own
    // folder play no part.
    p.start(python, {QStringLiteral("-I"), file});
    if (!p.waitForStarted(30000))
        return r;
    r.started = true;
    if (!input.isEmpty())
        p.write(input);
    // Ends standard input, so a program that reads past the given input gets EOFError instead of
    // waiting until the timeout.
    p.closeWriteChannel();
    const compilecheck::Wait waited = compilecheck::waitFinished(p, timeoutMs, cancelRequested);
    r.timedOut = waited == compilecheck::Wait::TimedOut;
    r.cancelled = waited == compilecheck::Wait::Cancelled;
    r.exitCode = p.exitCode();
    r.output = p.readAllStandardOutput();
    r.errors = p.readAllStandardError();
    return r;
}

int failingLine(const QByteArray &errors, const QString &fileName)
{
    static const QRegularExpression frame(QStringLiteral("File \"([^\"]*)\", line (\\d+)"));
    int line = -1;
    auto it = frame.globalMatch(QString::fromUtf8(errors));
    while (it.hasNext()) {
        const auto m = it.next();
        if (QFileInfo(m.captured(1)).fileName() == fileName)
            line = m.captured(2).toInt() - 1;
    }
    return line;
}

// Reads the last line only: "ValueError: bad" gives "ValueError", and a bare "KeyboardInterrupt"
// is taken whole. Empty output gives an empty name.
QString exceptionName(const QByteArray &errors)
{
    static const QRegularExpression last(QStringLiteral("^(\\w+(?:\\.\\w+)*)(?::|$)"));
    const QStringList lines = QString::fromUtf8(errors).trimmed().split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return QString();
    const auto m = last.match(lines.last().trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// A run that did not start, timed out or was cancelled proves nothing and counts as failing.
// lineBefore is the line's place in the program without the fix; a negative value means it did not
// move.
bool failsAgain(const RunOutcome &after, int line, const std::function<RunOutcome()> &before, int lineBefore)
{
    if (lineBefore < 0)
        lineBefore = line;
    if (!after.started || after.timedOut || after.cancelled)
        return true;
    if (after.exitCode == 0)
        return false;
    // Any error on the learner's line: another exception there is no fix.
    if (failingLine(after.errors, programFileName()) != line)
        return false;
    // EOFError may only mean that the input ran out, so it is weighed against a run without the
    // fix. With no way to make that run, it counts as failing.
    if (exceptionName(after.errors) != QLatin1String("EOFError") || !before)
        return true;
    // The program without the fix failed there before it read: the fix made the line run.
    static const QStringList compileErrors{QStringLiteral("SyntaxError"), QStringLiteral("IndentationError"),
                                           QStringLiteral("TabError")};
    const RunOutcome unfixed = before();
    if (!unfixed.started || unfixed.timedOut || unfixed.cancelled || unfixed.exitCode == 0)
        return true;
    const QString was = exceptionName(unfixed.errors);
    // If the old program stopped at lineBefore with NameError and the new one reaches EOFError
    // there, the result is false. EOFError in both runs gives true.
    return !(compileErrors.contains(was)
             || (was != QLatin1String("EOFError") && failingLine(unfixed.errors, programFileName()) == lineBefore));
}

} // namespace fixcheck
