/*
 * Loads message cases from disk, takes each down the road its recorded message calls for, and
 * checks mended programs by running them. readMessageCases fills the cases; MessageRoad::read
 * writes a case's source to a folder, gets a compile report or a run report from the interpreter,
 * and turns it into the row shown first. The table rows and the lookup made in the MessageRoad
 * constructor serve all of its reads. runsAsFixed needs neither and compares the output of two
 * programs.
 */
#include "messagecases.h"

#include "diagnostic.h"
#include "sqlitedb.h"
#include "syntaxreport.h"
#include "tracebackexplainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty text, so callers test for emptiness alone.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Every line gets its newline, the last one too; an empty list gives no input at all.
QString stdinOf(const QStringList &lines)
{
    QString s;
    for (const QString &l : lines)
        s += l + QLatin1Char('\n');
    return s;
}

QProcessEnvironment runEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    env.insert(QStringLiteral("PYTHONHASHSEED"), QStringLiteral("0"));
    return env;
}

} // namespace

// The .json files drive the listing, so a program without one is not seen. It is all or nothing:
// the first case that fails names itself in `error` and the cases already read are dropped.
QVector<MessageCase> readMessageCases(const QString &folder, const QString &part, QString *error)
{
    QVector<MessageCase> out;
    QDir root(folder);
    for (const QString &kind : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QDir dir(root.filePath(kind));
        for (const QString &meta : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            const QString base = dir.filePath(meta.chopped(5));
            MessageCase c;
            c.part = part;
            c.kind = kind;
            c.name = meta.chopped(5);
            c.source = readText(base + QStringLiteral(".py"));
            c.fixed = readText(base + QStringLiteral(".fix.py"));
            const auto m = nlohmann::json::parse(readText(base + QStringLiteral(".json")).toStdString(), nullptr, false);
            try {
                // The parse above does not throw, so its failure is raised here to share the one
                // catch. "message" and "line" are required and throw when absent; "fix_line" and
                // "inputs" may be left out.
                if (m.is_discarded() || c.source.isEmpty() || c.fixed.isEmpty())
                    throw std::runtime_error("missing file");
                c.message = QString::fromStdString(m.at("message").get<std::string>());
                c.line = m.at("line").get<int>();
                c.fixLine = QString::fromStdString(m.value("fix_line", std::string()));
                for (const auto &set : m.value("inputs", nlohmann::json::array())) {
                    QStringList lines;
                    for (const auto &l : set)
                        lines << QString::fromStdString(l.get<std::string>());
                    c.inputs << lines;
                }
            } catch (const std::exception &e) {
                *error = part + QLatin1Char('/') + c.id() + QStringLiteral(": ") + QString::fromUtf8(e.what());
                return {};
            }
            // A case without inputs gets one empty set, so MessageRoad::read can take the first
            // set and runsAsFixed runs at least once.
            if (c.inputs.isEmpty())
                c.inputs << QStringList();
            out << c;
        }
    }
    return out;
}

// Prepares the rows once and opens one read-only connection. The lookup holds that connection by
// shared pointer, so it stays open as long as any copy of the function. A key without a row
// throws, which isCatchAll relies on.
MessageRoad::MessageRoad(const QString &home, const QString &python) : m_home(home), m_python(python)
{
    // The repair search reads the program folder's error texts, as the program does.
    if (!qEnvironmentVariableIsSet("TALVO_HOME"))
        qputenv("TALVO_HOME", QFile::encodeName(QDir(home).absolutePath()));
    const QString db = home + QStringLiteral("Config/error_texts.db");
    m_rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(m_rows);
    auto conn = std::make_shared<SqliteDb>(db, SqliteDb::Mode::ReadOnly);
    m_lookup = [conn](const QVariant &key) {
        const auto found = conn->query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
        if (found.isEmpty())
            throw DiagnosticsError(QStringLiteral("no row"));
        return found.first().at(0).toString();
    };
}

// No key, or a key whose text cannot be looked up, also counts as catch-all. Otherwise the row's
// text decides: "ValueError" and "ValueError: <TEXT>" match the pattern, while any further wording
// makes the row specific.
bool MessageRoad::isCatchAll(const QVariant &key, const nlohmann::ordered_json &record) const
{
    if (!key.isValid())
        return true;
    if (key.toString() == QLatin1String("invalid_syntax") && !record.contains("slip"))
        return true;
    try {
        static const QRegularExpression bare(QStringLiteral("^\\w+(: <TEXT>)?$"));
        return bare.match(m_lookup(key).trimmed()).hasMatch();
    } catch (const std::exception &) {
        return true;
    }
}

// Every early return leaves `present` false, though the report may already be filled in. `dir`
// must exist and be writable; successive cases reuse the same file names in it.
MessageRow MessageRoad::read(const MessageCase &c, const QString &dir) const
{
    MessageRow r;
    const QString file = QDir(dir).filePath(QStringLiteral("odev.py"));
    if (!writeText(file, c.source))
        return r;
    // The recorded message picks the road, not a trial compile. The two other names are subclasses
    // of SyntaxError that Python prints under their own names.
    const bool syntax = c.message.startsWith(QLatin1String("SyntaxError")) || c.message.startsWith(QLatin1String("IndentationError"))
        || c.message.startsWith(QLatin1String("TabError"));
    if (syntax) {
        const std::optional<QString> report = compileReport(m_python, file);
        if (!report || report->isEmpty())
            return r;
        r.report = *report;
        r.lastLine = report->trimmed().section(QLatin1Char('\n'), -1).trimmed();
        // The key comes from explaining the report separately from the row built below. If that
        // throws, the key stays invalid and isCatchAll counts the row as catch-all.
        try {
            r.key = explainSyntaxReport(*report, m_rows, m_lookup, file, c.source).explanation.key;
        } catch (const std::exception &) {
        }
        const DiagnosticVector rows = firstReadRows(DiagnosticVector(), report, m_rows, m_lookup, file, c.source, m_python);
        if (rows.empty())
            return r;
        const Diagnostic &d = rows.front();
        r.present = true;
        // Diagnostic lines count from 0, so a start line of 4 is shown as 5.
        r.line = d.start.line + 1;
        r.text = d.message;
        r.record = d.json;
        r.proposal = proposalOf(d);
    } else {
        const QString errorFile = QDir(dir).filePath(QStringLiteral("hata-katalog.txt"));
        const QString runId = QStringLiteral("katalog");
        // Leftovers of an earlier case in the same folder must go, or a run that writes no report
        // would be read with the old one.
        QFile::remove(errorFile);
        QFile::remove(runfacts::factsPath(errorFile));
        QProcess run;
        run.setWorkingDirectory(dir);
        QProcessEnvironment env = runEnvironment();
        env.insert(QStringLiteral("TALVO_RUN_ID"), runId);
        run.setProcessEnvironment(env);
        run.start(m_python, {m_home + QStringLiteral("Bin/run/talvo_run.py"), errorFile, file});
        if (!run.waitForStarted(30000))
            return r;
        // Only the first input set is used here. Closing the channel gives end of file, so a
        // program that asks for more input fails instead of waiting.
        run.write(stdinOf(c.inputs.first()).toUtf8());
        run.closeWriteChannel();
        // A program still running after 30 seconds is killed, but reading goes on with whatever
        // report it left.
        if (!run.waitForFinished(30000)) {
            run.kill();
            run.waitForFinished(5000);
        }
        const std::optional<RunFacts> facts = runfacts::take(runfacts::factsPath(errorFile), runId);
        if (facts)
            r.facts = std::make_shared<const RunFacts>(*facts);
        r.report = readText(errorFile);
        r.lastLine = r.report.trimmed().section(QLatin1Char('\n'), -1).trimmed();
        // No report means the run left no error to explain; the row stays absent, though the facts
        // are kept.
        if (r.report.trimmed().isEmpty())
            return r;
        r.fromRun = true;
        try {
            const TracebackExplanation ex =
                explainRunReport(r.report, m_rows, m_lookup, file, c.source, m_python, r.facts.get());
            r.present = true;
            r.line = ex.positionLine;
            r.text = ex.explanation;
            r.key = ex.key;
            r.proposal = ex.proposal;
            r.record = ex.record;
            r.record["proposal"] = ex.proposal.toJson();
        } catch (const std::exception &) {
            r.present = true; // shown as it is: Python's English
            r.line = tracebackLine(r.report, file);
            r.text = r.lastLine;
        }
    }
    r.catchAll = r.present && isCatchAll(r.key, r.record);
    return r;
}

// Every input set must pass. Both programs have to end normally with code 0, so two failures with
// equal output do not count as a match.
bool runsAsFixed(const QString &python, const MessageCase &c, const QString &source)
{
    const auto outcome = [&](const QString &text, const QStringList &input, bool *ok) {
        // Each run has a folder of its own, so files written by one program cannot reach the
        // other.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("odev.py"));
        *ok = false;
        if (!dir.isValid() || !writeText(file, text))
            return QString();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.setProcessEnvironment(runEnvironment());
        p.start(python, {QStringLiteral("-I"), file});
        if (!p.waitForStarted(30000))
            return QString();
        p.write(stdinOf(input).toUtf8());
        p.closeWriteChannel();
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished(5000);
            return QString();
        }
        *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    for (const QStringList &input : c.inputs) {
        bool okFixed = false, okSource = false;
        const QString want = outcome(c.fixed, input, &okFixed);
        const QString got = outcome(source, input, &okSource);
        if (!okSource || !okFixed || got != want)
            return false;
    }
    return true;
}

// Drops all whitespace, so "a + b" equals "a+b"; blanks inside string literals and line breaks
// vanish as well.
bool sameModuloBlanks(const QString &a, const QString &b)
{
    QString x = a, y = b;
    x.remove(QRegularExpression(QStringLiteral("\\s")));
    y.remove(QRegularExpression(QStringLiteral("\\s")));
    return x == y;
}
