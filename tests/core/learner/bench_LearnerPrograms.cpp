// What the learner reads and is offered for whole beginner programs written apart from the help
// (tests/data/learner: one slip each, of a first-year course's slip classes, a third of the
// classes held back whole), run by `make bench`:
//   bench_LearnerPrograms [python] [corpus folder]
// For every program, as the program does it:
// - the checker's findings (the shipped checker, its settings and stubs, Turkish texts; all
//   programs in one checker run) and the interpreter's compile report of the file;
// - the run: the program folder's runner (Bin/run/talvo_run.py) with the program's first input,
//   which writes the interpreter's report;
// - the text the learner reads first after that run: the error list's first row (rowsAfterRun);
// - the run's explanation alone;
// - the line the assistant offers for that first row, after its whole check.
// Judged from the program's known fix, not from the help's words: a text is right when it is on
// the slip's line or a line its fix changes (or names one), names the slip (one of the program's own "anahtar" words, written
// with the program) and, when it proposes code (a row's "proposal"), the program with that code
// runs as the fixed one on every input. An offered line is right when it is the fix's line or the
// program with it prints what the fixed program prints on every input; otherwise it is wrong.
// Per class for the development part; of the held-back part only totals. The goals hold on the
// held-back totals and the program exits 1 when one is missed.
#include "SyntaxCheck.h"
#include "checkError.h"
#include "codeproposal.h"
#include "compilecheck.h"
#include "diagnostic.h"
#include "fixcheck.h"
#include "indentrepair.h"
#include "namerepair.h"
#include "runfacts.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "suggestioncheck.h"
#include "syntaxreport.h"
#include "testhome.h"
#include "tracebackexplainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <functional>
#include <array>
#include <map>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    s.setCodec("UTF-8");
    return s;
}

const char kFileName[] = "odev.py";

struct Program
{
    QString part;  // "gelistirme" or "saklanan"
    QString cls;   // the slip class
    QString kind;  // "sozdizimi" or "calisma"
    QString id;    // class/NN
    QString source;
    QString fixed;
    int line = 0;  // 1-based line a right text points at
    QList<int> fixLines; // 1-based lines the fix changes: a text there is on the slip's line too
    QStringList keys;
    QVector<QStringList> inputs; // at least one set (empty when the program reads nothing)
    QStringList outputs;
    QString file;   // where it runs
    QString report; // what the runner left in the error file
};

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

// The 1-based lines of the learner's program that its fix changes (for a line put in, the lines
// on both sides of it).
QList<int> changedLines(const QString &source, const QString &fixed)
{
    const QStringList a = source.split(QLatin1Char('\n'));
    const QStringList b = fixed.split(QLatin1Char('\n'));
    int head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    int tailA = int(a.size()), tailB = int(b.size());
    while (tailA > head && tailB > head && a[tailA - 1] == b[tailB - 1]) {
        --tailA;
        --tailB;
    }
    QList<int> lines;
    for (int l = head; l < tailA; ++l)
        lines << l + 1;
    if (lines.isEmpty())
        lines << head << head + 1;
    return lines;
}

QVector<Program> readCorpus(const QString &root, QString *error)
{
    QVector<Program> result;
    for (const QString &part : {QStringLiteral("gelistirme"), QStringLiteral("saklanan")}) {
        const QString dir = root + QLatin1Char('/') + part;
        const auto classes = nlohmann::json::parse(readText(dir + QStringLiteral("/siniflar.json")).toStdString(),
                                                   nullptr, false);
        if (!classes.is_array()) {
            *error = QStringLiteral("no class list in ") + dir;
            return {};
        }
        for (const auto &c : classes) {
            const QString cls = QString::fromStdString(c.value("sinif", ""));
            const QString kind = QString::fromStdString(c.value("tur", ""));
            QDir folder(dir + QLatin1Char('/') + cls);
            for (const QString &meta : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
                const QString base = folder.filePath(meta.chopped(5));
                const auto m = nlohmann::json::parse(readText(base + QStringLiteral(".json")).toStdString(), nullptr, false);
                Program p;
                p.part = part;
                p.cls = cls;
                p.kind = kind;
                p.id = cls + QLatin1Char('/') + meta.chopped(5);
                p.source = readText(base + QStringLiteral(".py"));
                p.fixed = readText(base + QStringLiteral(".fix.py"));
                if (m.is_discarded() || p.source.isEmpty() || p.fixed.isEmpty()) {
                    *error = QStringLiteral("cannot read ") + base;
                    return {};
                }
                try {
                    p.line = m.at("satir").get<int>();
                    for (const auto &k : m.at("anahtar"))
                        p.keys << QString::fromStdString(k.get<std::string>());
                    for (const auto &set : m.at("girdiler")) {
                        QStringList lines;
                        for (const auto &l : set)
                            lines << QString::fromStdString(l.get<std::string>());
                        p.inputs << lines;
                    }
                    for (const auto &o : m.at("ciktilar"))
                        p.outputs << QString::fromStdString(o.get<std::string>());
                } catch (const nlohmann::json::exception &e) {
                    *error = base + QStringLiteral(": ") + QString::fromUtf8(e.what());
                    return {};
                }
                if (p.inputs.isEmpty())
                    p.inputs << QStringList();
                p.fixLines = changedLines(p.source, p.fixed);
                result << p;
            }
        }
    }
    return result;
}

QString stdinOf(const QStringList &lines)
{
    QString s;
    for (const QString &l : lines)
        s += l + QLatin1Char('\n');
    return s;
}

struct Outcome
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

Outcome runProgram(const QString &python, const QString &source, const QStringList &input)
{
    Outcome r;
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(kFileName));
    if (!dir.isValid() || !writeText(file, source))
        return r;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    env.insert(QStringLiteral("PYTHONHASHSEED"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    p.start(python, {QStringLiteral("-I"), file});
    if (!p.waitForStarted(30000))
        return r;
    p.write(stdinOf(input).toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.finished = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.output = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

// The program with `source` prints what the fixed program prints, on every input.
bool runsAsFixed(const QString &python, const Program &p, const QString &source, QHash<QString, bool> *memo)
{
    if (memo->contains(source))
        return memo->value(source);
    bool same = true;
    for (int i = 0; i < p.inputs.size() && same; ++i) {
        const Outcome o = runProgram(python, source, p.inputs[i]);
        same = o.finished && o.exitCode == 0 && o.output == p.outputs.value(i);
    }
    memo->insert(source, same);
    return same;
}

// The learner's program run as the program runs it: the runner of the program folder writes the
// interpreter's report into the error file.
QString runReport(const QString &home, const QString &python, const Program &p, std::optional<RunFacts> *facts)
{
    const QString errorFile = QFileInfo(p.file).absolutePath() + QStringLiteral("/hata-bench.txt");
    const QString runId = QStringLiteral("bench");
    QFile::remove(errorFile);
    QFile::remove(runfacts::factsPath(errorFile));
    QProcess run;
    run.setWorkingDirectory(QFileInfo(p.file).absolutePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    env.insert(QStringLiteral("PYTHONHASHSEED"), QStringLiteral("0"));
    env.insert(QStringLiteral("TALVO_RUN_ID"), runId);
    run.setProcessEnvironment(env);
    run.start(python, {home + QStringLiteral("Bin/run/talvo_run.py"), errorFile, p.file});
    if (!run.waitForStarted(30000))
        return QString();
    run.write(stdinOf(p.inputs.first()).toUtf8());
    run.closeWriteChannel();
    if (!run.waitForFinished(15000)) {
        run.kill();
        run.waitForFinished(5000);
    }
    *facts = runfacts::take(runfacts::factsPath(errorFile), runId);
    return readText(errorFile);
}

// --- judging a text --------------------------------------------------------------------------

bool namesSlip(const QString &text, const QStringList &keys)
{
    for (const QString &w : keys) {
        const QString k = w.trimmed();
        if (k.isEmpty())
            continue;
        // A sign counts when the text names it as a sign ('(', "(", «(», (:)), not when the text
        // happens to hold the character; a word counts as a whole word.
        const bool sign = !k[0].isLetterOrNumber() && k[0] != QLatin1Char('_');
        if (sign) {
            for (const QString &f : {QStringLiteral("'%1'"), QStringLiteral("\"%1\""), QStringLiteral("«%1»"),
                                     QStringLiteral("(%1)"), QStringLiteral("`%1`")})
                if (text.contains(f.arg(k)))
                    return true;
            continue;
        }
        const QRegularExpression word(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(k)
                                          + QStringLiteral("(?![\\w])"),
                                      QRegularExpression::UseUnicodePropertiesOption);
        if (word.match(text).hasMatch())
            return true;
    }
    return false;
}

bool namesLine(const QString &text, int line)
{
    return QRegularExpression(QStringLiteral("[Ss]atır %1(?!\\d)|(?<!\\d)%1\\. satır").arg(line)).match(text).hasMatch();
}


// Python's English report quoted, or an English sentence of the checker.
bool looksEnglish(const QString &text)
{
    static const QRegularExpression english(QStringLiteral(
        "\\b(is not defined|was never closed|invalid syntax|expected|unexpected|object is not|has no attribute|"
        "positional argument|Did you mean|unterminated|unmatched|not supported|cannot be|must be|takes \\d|"
        "is not|out of range|not subscriptable|not callable|not iterable)\\b"));
    return english.match(text).hasMatch();
}

// The checker's type notation: type parameters, protocols, unions, special methods.
bool hasTypeNotation(const QString &text)
{
    static const QRegularExpression notation(QStringLiteral(
        "Literal\\[|Supports[A-Z]|LiteralString|\\b(list|dict|set|tuple|type|map|Iterable|Iterator|Sequence)\\[|"
        "\\w+ \\| (None|\\w+)\\b|__(getitem|setitem|delitem|iter|next|len|add|radd|sub|mul|truediv|call|index|"
        "contains|lt|gt|le|ge|eq|hash|enter|exit|bool|float)__"));
    return notation.match(text).hasMatch();
}

struct Read
{
    bool present = false;
    bool fromChecker = false;
    int line = 0; // 1-based
    QString text;
    CodeProposal proposal; // the row's "proposal", as the core reads and writes it
    nlohmann::ordered_json record = nlohmann::ordered_json::object(); // the row's JSON, for the walk-through
    // judged
    bool onLine = false;
    bool names = false;
    bool english = false;
    bool notation = false;
    bool proposes = false;
    bool proposalRight = false;
    bool right() const { return onLine && names && (!proposes || proposalRight); }
};

void judge(Read &r, const Program &p, const QString &python, QHash<QString, bool> *memo)
{
    if (!r.present)
        return;
    r.onLine = r.line == p.line || namesLine(r.text, p.line);
    for (int l : p.fixLines)
        r.onLine = r.onLine || (l > 0 && (r.line == l || namesLine(r.text, l)));
    r.names = namesSlip(r.text, p.keys);
    r.english = looksEnglish(r.text);
    r.notation = hasTypeNotation(r.text);
    r.proposes = !r.proposal.isEmpty();
    if (r.proposes) {
        const QString src = r.proposal.appliedTo(p.source);
        r.proposalRight = !src.isEmpty() && runsAsFixed(python, p, src, memo);
    }
}

// What the learner reads first after the run: the error list's first row as the window fills it
// after the run: the run's own error, explained, whatever the checker found (runErrorFirst); a
// run that left no report leaves the checker's rows (for a file that does not compile, the
// interpreter's compile report explained first).
Read rowsAfterRun(const DiagnosticVector &checkerRows, bool checkerFoundErrors, const Read &run)
{
    if (run.present)
        return run;
    if (checkerFoundErrors) {
        for (const Diagnostic &d : checkerRows) {
            if (d.severity != QLatin1String("error"))
                continue;
            Read first;
            first.present = true;
            first.fromChecker = !(d.rule && !d.rule->startsWith(QLatin1String("report")));
            first.line = d.start.line + 1;
            first.text = d.message;
            first.proposal = proposalOf(d);
            first.record = d.json;
            return first;
        }
    }
    return Read();
}

// A text's proposal as the misses list shows it.
QString proposalNote(const Read &r)
{
    if (!r.proposes)
        return QString();
    QStringList edits;
    for (const CodeEdit &e : r.proposal.edits)
        edits << QStringLiteral("%1%2: %3").arg(e.insert ? QStringLiteral("+") : QString()).arg(e.line + 1).arg(e.text.trimmed());
    return QStringLiteral(" [proposal %1: %2]").arg(edits.join(QStringLiteral("; ")),
                                                    r.proposalRight ? QStringLiteral("runs right") : QStringLiteral("WRONG"));
}

// --- counting --------------------------------------------------------------------------------

struct Counts
{
    int total = 0;
    int firstPresent = 0, firstLine = 0, firstNames = 0, firstRight = 0, firstEnglish = 0, firstNotation = 0,
        firstChecker = 0, firstProposes = 0, firstProposalRight = 0, firstWordsOnly = 0;
    int runPresent = 0, runLine = 0, runNames = 0, runRight = 0, runProposes = 0, runProposalRight = 0;
    int offered = 0, offeredRight = 0, offeredWrong = 0;
    // The checker's first row as the list shows it before the run's error arrives.
    int checkerPresent = 0, checkerRight = 0, checkerPlainless = 0, checkerProposes = 0, checkerProposalRight = 0;
    void addChecker(const Read &c)
    {
        checkerPresent += c.present;
        checkerRight += c.right();
        checkerPlainless += c.present && (c.english || c.notation);
        checkerProposes += c.proposes;
        checkerProposalRight += c.proposes && c.proposalRight;
    }
    void add(const Read &first, const Read &run, bool offeredLine, bool offeredOk)
    {
        ++total;
        firstPresent += first.present;
        firstLine += first.onLine;
        firstNames += first.names;
        firstRight += first.right();
        firstEnglish += first.present && first.english;
        firstNotation += first.present && first.notation;
        firstChecker += first.present && first.fromChecker;
        firstProposes += first.proposes;
        firstProposalRight += first.proposes && first.proposalRight;
        firstWordsOnly += first.present && !first.proposes && first.right();
        runPresent += run.present;
        runLine += run.onLine;
        runNames += run.names;
        runRight += run.right();
        runProposes += run.proposes;
        runProposalRight += run.proposes && run.proposalRight;
        offered += offeredLine;
        offeredRight += offeredLine && offeredOk;
        offeredWrong += offeredLine && !offeredOk;
    }
};

double pct(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

QString share(int part, int whole)
{
    return QStringLiteral("%1/%2 (%3%)").arg(part).arg(whole).arg(pct(part, whole), 0, 'f', 1);
}

// An offered edit as the development part's files show it: the line alone when it is the row's,
// else its place too (1-based; "+" for a line put in before that line).
QString editNote(const fixcheck::Edit &e, int rowLine)
{
    if (e.isNull())
        return QStringLiteral("-");
    if (!e.insert && e.line == rowLine)
        return e.text;
    return QStringLiteral("%1%2: %3").arg(e.insert ? QStringLiteral("+") : QString()).arg(e.line + 1).arg(e.text);
}

// The same line: the same tokens at the same depth.
bool sameLine(const QString &a, const QString &b)
{
    return !suggestioncheck::changesLine(a, b) && indentrepair::leadingSpace(a) == indentrepair::leadingSpace(b);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString python = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/bin/python3");
    const QString corpus = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TEST_DATA_DIR "learner");
    const QString home = TestHome::buildHome();
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    QString error;
    QVector<Program> programs = readCorpus(corpus, &error);
    if (programs.isEmpty()) {
        out() << (error.isEmpty() ? QStringLiteral("no programs in ") + corpus : error) << "\n";
        return 1;
    }

    // Every program in its own folder; one checker run over all of them, with the program's own
    // settings and stubs, as the pass runs it.
    const QString root = work.filePath(QStringLiteral("p"));
    QHash<QString, int> indexOfFile;
    for (int i = 0; i < programs.size(); ++i) {
        const QString folder = root + QStringLiteral("/%1").arg(i);
        QDir().mkpath(folder);
        programs[i].file = folder + QLatin1Char('/') + QString::fromLatin1(kFileName);
        if (!writeText(programs[i].file, programs[i].source)) {
            out() << "cannot write " << programs[i].file << "\n";
            return 1;
        }
        indexOfFile.insert(QFileInfo(programs[i].file).absoluteFilePath(), i);
    }
    QFile::copy(home + QStringLiteral("Bin/pyrightconfig.json"), root + QStringLiteral("/pyrightconfig.json"));
    QProcess checker;
    checker.setProcessEnvironment(checkerEnvironment());
    checker.setWorkingDirectory(root);
    checker.start(home + QStringLiteral("Bin/pyright-linux"),
                  {QStringLiteral("--typeshed-path=") + home + QStringLiteral("Bin/typeshed-fallback"),
                   QStringLiteral("--outputjson"), QStringLiteral("-p"), root + QStringLiteral("/pyrightconfig.json")});
    if (!checker.waitForFinished(30 * 60 * 1000)) {
        out() << "the checker did not finish\n";
        return 1;
    }
    const auto doc = nlohmann::json::parse(checker.readAllStandardOutput().toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.contains("generalDiagnostics")) {
        out() << "the checker gave no report\n";
        return 1;
    }
    std::map<int, nlohmann::json> perFile;
    for (const auto &d : doc["generalDiagnostics"]) {
        const int i = indexOfFile.value(QFileInfo(QString::fromStdString(d.value("file", ""))).absoluteFilePath(), -1);
        if (i >= 0)
            perFile[i].push_back(d);
    }

    const QString db = home + QStringLiteral("Config/error_texts.db");
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    SqliteDb conn(db, SqliteDb::Mode::ReadOnly);
    const auto lookup = [&conn](const QVariant &key) {
        const auto found = conn.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
        if (found.isEmpty())
            throw DiagnosticsError(QStringLiteral("no row"));
        return found.first().at(0).toString();
    };
    const checkError engine(home);
    QStringList language;
    try {
        language = engine.wordList();
    } catch (const std::exception &e) {
        out() << e.what() << "\n";
        return 1;
    }

    // First: the texts, and the candidates the assistant would check for the first row. The
    // assistant's check is the walk-through's own (fixcheck::judge); its slow parts go in batches:
    // the compile checks kept, one checker run over every program that passes the rest, one run
    // per safe program.
    QHash<QString, bool> sameAsFixed;
    struct Work
    {
        Read first, run, checker;
        fixcheck::Question question;
        QVector<fixcheck::Edit> candidates; // as the engine and the row give them, past all but the checker and the run
        QStringList refused;    // the others, each with why (the development part's offers file)
    };
    static const char *const verdictNames[] = {"offered", "meaning", "compile", "finding stays", "checker",
                                                "fails again", "words", "untold"};
    QVector<Work> works(programs.size());
    QStringList checkSources;
    QHash<QString, int> checkIndex;
    QHash<QString, bool> compiled;
    const auto compiles = [&](const QStringList &text, int line, const QString &newLine) {
        const QString src = suggestioncheck::replacedSource(text, line, newLine);
        if (!compiled.contains(src))
            compiled.insert(src, compilecheck::replacementCompiles(python, text, line, newLine));
        return compiled.value(src);
    };
    fixcheck::Checks screening; // all but the slow parts; the checker's sources are collected
    screening.compiles = compiles;
    screening.checker = [&](const QString &source) -> std::optional<QVector<fixcheck::Finding>> {
        if (!checkIndex.contains(source)) {
            checkIndex.insert(source, checkSources.size());
            checkSources << source;
        }
        return QVector<fixcheck::Finding>();
    };
    for (int i = 0; i < programs.size(); ++i) {
        Program &p = programs[i];
        Work &w = works[i];
        std::optional<RunFacts> facts;
        p.report = runReport(home, python, p, &facts);
        if (!p.report.trimmed().isEmpty()) {
            try {
                const TracebackExplanation ex =
                    explainRunReport(p.report, rows, lookup, p.file, p.source, python, facts ? &*facts : nullptr);
                w.run.present = true;
                w.run.line = ex.positionLine;
                w.run.text = ex.explanation;
                w.run.proposal = ex.proposal;
                w.run.record = ex.record; // the row's record as the pass writes it (its slip)
                w.run.record["proposal"] = ex.proposal.toJson();
            } catch (const std::exception &) {
                w.run.present = true; // shown as it is: Python's English
                w.run.line = tracebackLine(p.report, p.file);
                w.run.text = p.report.trimmed().section(QLatin1Char('\n'), -1);
            }
        }
        nlohmann::json findings = perFile.count(i) ? perFile[i] : nlohmann::json::array();
        int errors = 0;
        for (const auto &d : findings)
            errors += d.value("severity", "") == "error";
        nlohmann::json wrapped = {{"generalDiagnostics", findings},
                                  {"summary", {{"errorCount", errors}, {"warningCount", 0}}}};
        DiagnosticVector listed;
        if (errors > 0) {
            try {
                const DiagnosticsResult decoded = decodeCheckerReport(QByteArray::fromStdString(wrapped.dump()));
                const std::optional<QString> compiled = compileReport(python, p.file);
                listed = firstReadRows(*decoded.diagnostics, compiled, rows, lookup, p.file, p.source, python);
            } catch (const std::exception &e) {
                out() << p.id << ": checker report not read: " << e.what() << "\n";
            }
        }
        w.first = rowsAfterRun(listed, errors > 0, w.run);
        judge(w.first, p, python, &sameAsFixed);
        w.checker = rowsAfterRun(listed, errors > 0, Read());
        judge(w.checker, p, python, &sameAsFixed);
        judge(w.run, p, python, &sameAsFixed);

        // The walk through the errors starts from the first row.
        fixcheck::Question &q = w.question;
        q.text = p.source.split(QLatin1Char('\n'));
        q.line = w.first.present ? w.first.line - 1 : -1;
        q.fromChecker = w.first.fromChecker;
        q.reported.line = q.line;
        q.reported.severity = QStringLiteral("error");
        if (q.fromChecker) {
            for (const Diagnostic &d : listed)
                if (d.severity == QLatin1String("error")) {
                    q.reported.rule = d.rule.value_or(QString());
                    break;
                }
        }
        q.proposal = fixcheck::rowProposal(w.first.record);
        q.fromRun = w.run.present; // the first row is the run's
        if (facts && w.run.present) // the walk has its facts
            q.facts = std::make_shared<const RunFacts>(*facts);
        q.languageWords = language;
        if (q.line < 0 || q.line >= q.text.size())
            continue;
        FixSuggestion s;
        try {
            s = engine.run(q.text, q.line);
        } catch (const std::exception &) {
            s = FixSuggestion();
        }
        for (const fixcheck::Edit &c : fixcheck::candidatesFor(q, s.candidates, s.suggestion)) {
            fixcheck::Edit line;
            const fixcheck::Verdict v = fixcheck::judge(screening, q, c, &line);
            if (v == fixcheck::Verdict::Offered)
                w.candidates << c;
            else
                w.refused << QStringLiteral("%1 [%2%3]").arg(editNote(line, q.line), QString::fromLatin1(verdictNames[int(v)]),
                                                            v == fixcheck::Verdict::MeaningChanged && line.line == q.line && !line.insert
                                                                ? QStringLiteral(" %1").arg(int(fixcheck::meaningChange(q.text, q.line, line.text, q.facts.get())))
                                                                : QString());
        }
    }

    QVector<QVector<fixcheck::Finding>> checked(checkSources.size());
    if (!checkSources.isEmpty()) {
        QTemporaryDir batch;
        QHash<QString, int> indexOf;
        for (int i = 0; i < checkSources.size(); ++i) {
            const QString folder = batch.filePath(QString::number(i));
            QDir().mkpath(folder);
            const QString f = folder + QLatin1Char('/') + fixcheck::programFileName();
            writeText(f, checkSources[i]);
            indexOf.insert(QFileInfo(f).absoluteFilePath(), i);
        }
        QFile::copy(home + QStringLiteral("Bin/pyrightconfig.json"), batch.filePath(QStringLiteral("pyrightconfig.json")));
        QProcess again;
        again.setProcessEnvironment(checkerEnvironment());
        again.setWorkingDirectory(batch.path());
        again.start(home + QStringLiteral("Bin/pyright-linux"),
                    {QStringLiteral("--typeshed-path=") + home + QStringLiteral("Bin/typeshed-fallback"),
                     QStringLiteral("--outputjson"), QStringLiteral("-p"), batch.filePath(QStringLiteral("pyrightconfig.json"))});
        if (!again.waitForFinished(60 * 60 * 1000)) {
            out() << "the checker did not run on the fixed programs\n";
            return 1;
        }
        const auto report = nlohmann::json::parse(again.readAllStandardOutput().toStdString(), nullptr, false);
        if (report.is_discarded() || !report.contains("generalDiagnostics")) {
            out() << "the checker gave no report on the fixed programs\n";
            return 1;
        }
        for (const auto &d : report["generalDiagnostics"]) {
            const int i = indexOf.value(QFileInfo(QString::fromStdString(d.value("file", ""))).absoluteFilePath(), -1);
            if (i < 0)
                continue;
            fixcheck::Finding f;
            f.severity = QString::fromStdString(d.value("severity", std::string()));
            f.rule = QString::fromStdString(d.value("rule", std::string()));
            f.line = d["range"]["start"].value("line", -1);
            checked[i] << f;
        }
    }
    QHash<QString, fixcheck::RunOutcome> runs;
    fixcheck::Checks batched;
    batched.compiles = compiles;
    batched.checker = [&](const QString &source) -> std::optional<QVector<fixcheck::Finding>> {
        const int at = checkIndex.value(source, -1);
        if (at < 0)
            return std::nullopt;
        return checked[at];
    };
    batched.run = [&](const QString &source, const QByteArray &input) {
        const QString key = source + QLatin1Char('\0') + QString::fromUtf8(input);
        if (!runs.contains(key))
            runs.insert(key, fixcheck::runOnce(python, source, 5000, input));
        return runs.value(key);
    };

    std::map<QString, Counts> byClass; // development part
    std::map<QString, Counts> totals;  // part
    std::map<QString, Counts> byKind;  // part/kind
    // The development part's candidates and why each was withheld: where the check refuses a right line.
    QFile offers(QCoreApplication::applicationDirPath() + QStringLiteral("/learner-gelistirme-offers.txt"));
    offers.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream offerText(&offers);
    offerText.setCodec("UTF-8");
    QFile misses(QCoreApplication::applicationDirPath() + QStringLiteral("/learner-gelistirme-misses.txt"));
    misses.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream missText(&misses);
    missText.setCodec("UTF-8");
    // And what was judged right, so that the judge itself can be read.
    QFile rights(QCoreApplication::applicationDirPath() + QStringLiteral("/learner-gelistirme-right.txt"));
    rights.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream rightText(&rights);
    rightText.setCodec("UTF-8");
    // part → right/wrong of: a syntax row's edit, the engine's line for a syntax row, a run row's
    // edit, the engine's line for a run row.
    std::map<QString, std::array<int, 8>> offerSources;
    std::map<QString, std::array<int, 6>> engineKinds; // the engine's: a name put right, a depth, another line
    for (int i = 0; i < programs.size(); ++i) {
        const Program &p = programs[i];
        const Work &w = works[i];
        fixcheck::Edit chosen;
        bool rowsOwn = false; // the line offered is the row's own proposal, not the engine's
        QStringList why = w.refused;
        for (const fixcheck::Edit &c : w.candidates) {
            fixcheck::Edit line;
            const fixcheck::Verdict v = fixcheck::judge(batched, w.question, c, &line);
            if (v == fixcheck::Verdict::Offered) {
                chosen = line;
                rowsOwn = w.question.proposal && c == w.question.proposal->edit();
                break;
            }
            why << QStringLiteral("%1 [%2]").arg(editNote(line, w.question.line), QString::fromLatin1(verdictNames[int(v)]));
        }
        if (p.part == QLatin1String("gelistirme"))
            offerText << p.id << QStringLiteral(" (satır ") << (w.question.line + 1) << ": " << w.question.text.value(w.question.line).trimmed()
                      << (w.question.proposal ? QStringLiteral("; row: %1 [%2]").arg(editNote(w.question.proposal->edit(), w.question.line), w.question.proposal->slip)
                                              : QString())
                      << ")\n  fixed: " << p.fixed.split(QLatin1Char('\n')).value(p.line - 1).trimmed()
                      << "\n  offered: " << (chosen.isNull() ? QStringLiteral("-") : editNote(chosen, w.question.line))
                      << "\n  withheld: " << why.join(QStringLiteral(" | ")) << "\n";
        bool offeredOk = false;
        if (!chosen.isNull()) {
            // Right when it is the fix's line, or the program with it prints what the fixed one does.
            const QStringList fixedLines = p.fixed.split(QLatin1Char('\n'));
            const QStringList &text = w.question.text;
            const int line = chosen.line;
            const bool oneLineFix = fixedLines.size() == text.size();
            if (!chosen.insert && oneLineFix && line < fixedLines.size() && text.value(line) != fixedLines[line]
                && sameLine(chosen.text, fixedLines[line]))
                offeredOk = true;
            else
                offeredOk = runsAsFixed(python, p, fixcheck::applied(text, chosen).value_or(text).join(QLatin1Char('\n')), &sameAsFixed);
        }
        if (!chosen.isNull()) {
            // Where the offered line came from: the row's edit or the engine's, syntax or run-time.
            const bool runRow = p.kind == QLatin1String("calisma");
            ++offerSources[p.part][(rowsOwn ? 0 : 2) + (runRow ? 4 : 0) + (offeredOk ? 0 : 1)];
            if (!rowsOwn) {
                const QStringList &t = w.question.text;
                const int l = w.question.line;
                const auto among = [&](const QStringList &lines) {
                    for (const QString &x : lines)
                        if (checkError::fixedLine(t.value(l), x) == chosen.text)
                            return true;
                    return false;
                };
                const int kind = among(namerepair::repairs(t, l)) ? 0 : among(indentrepair::reindented(t, l)) ? 2 : 4;
                ++engineKinds[p.part][kind + (offeredOk ? 0 : 1)];
            }
        }
        if (p.part == QLatin1String("gelistirme"))
            byClass[p.cls].add(w.first, w.run, !chosen.isNull(), offeredOk);
        totals[p.part].add(w.first, w.run, !chosen.isNull(), offeredOk);
        byKind[p.part + QLatin1Char('/') + p.kind].add(w.first, w.run, !chosen.isNull(), offeredOk);
        totals[p.part].addChecker(w.checker);
        byKind[p.part + QLatin1Char('/') + p.kind].addChecker(w.checker);
        if (p.part == QLatin1String("gelistirme"))
            (!w.first.right() || !w.run.right() || (!chosen.isNull() && !offeredOk) ? missText : rightText) << p.id << QStringLiteral(" (satır ") << p.line << ": " << p.source.split(QLatin1Char('\n')).value(p.line - 1).trimmed()
                     << "; anahtar " << p.keys.join(QLatin1Char('|')) << QStringLiteral(")\n  first: satır ") << w.first.line
                     << (w.first.fromChecker ? " checker " : " run ") << w.first.text.simplified() << proposalNote(w.first)
                     << QStringLiteral("\n  run: satır ")
                     << w.run.line << " " << w.run.text.simplified() << proposalNote(w.run) << "\n  offered: "
                     << (chosen.isNull() ? QStringLiteral("-") : editNote(chosen, w.question.line) + (offeredOk ? QStringLiteral(" [right]")
                                                                                      : QStringLiteral(" [WRONG]")))
                     << "\n";
    }

    const auto row = [](const QString &name, const Counts &c) {
        out() << "  " << name.leftJustified(34) << " n=" << QString::number(c.total).rightJustified(3)
              << "  first: right " << QString::number(c.firstRight).rightJustified(2) << " line "
              << QString::number(c.firstLine).rightJustified(2) << " names " << QString::number(c.firstNames).rightJustified(2)
              << " | run: right " << QString::number(c.runRight).rightJustified(2) << " | offered "
              << c.offered << " right " << c.offeredRight << " wrong " << c.offeredWrong << "\n";
    };
    out() << "development part, per class:\n";
    for (const auto &[cls, c] : byClass)
        row(cls, c);

    const QStringList parts = {QStringLiteral("gelistirme"), QStringLiteral("saklanan"),
                               QStringLiteral("gelistirme/sozdizimi"), QStringLiteral("saklanan/sozdizimi"),
                               QStringLiteral("gelistirme/calisma"), QStringLiteral("saklanan/calisma")};
    const auto countsOf = [&](const QString &p) -> const Counts & {
        return p.contains(QLatin1Char('/')) ? byKind[p] : totals[p];
    };
    struct Measure
    {
        const char *what;
        std::function<QString(const Counts &)> value;
    };
    const Measure measures[] = {
        {"first text right (line, slip, advice)", [](const Counts &c) { return share(c.firstRight, c.total); }},
        {"first text on the slip's line", [](const Counts &c) { return share(c.firstLine, c.total); }},
        {"first text names the slip", [](const Counts &c) { return share(c.firstNames, c.total); }},
        {"first text right, advice not code", [](const Counts &c) { return share(c.firstWordsOnly, c.total); }},
        {"first text proposes code: runs right", [](const Counts &c) { return share(c.firstProposalRight, c.firstProposes); }},
        {"first text from the checker (count)", [](const Counts &c) { return QString::number(c.firstChecker); }},
        {"first text English (count)", [](const Counts &c) { return QString::number(c.firstEnglish); }},
        {"first text type notation (count)", [](const Counts &c) { return QString::number(c.firstNotation); }},
        {"run's explanation right", [](const Counts &c) { return share(c.runRight, c.total); }},
        {"run's explanation on the line", [](const Counts &c) { return share(c.runLine, c.total); }},
        {"run's explanation names the slip", [](const Counts &c) { return share(c.runNames, c.total); }},
        {"run's explanation code: runs right", [](const Counts &c) { return share(c.runProposalRight, c.runProposes); }},
        {"line offered", [](const Counts &c) { return share(c.offered, c.total); }},
        {"offered and right (of programs)", [](const Counts &c) { return share(c.offeredRight, c.total); }},
        {"offered and wrong (of programs)", [](const Counts &c) { return share(c.offeredWrong, c.total); }},
        {"checker's first row right (before the run)", [](const Counts &c) { return share(c.checkerRight, c.checkerPresent); }},
        {"checker's first row English or notation", [](const Counts &c) { return QString::number(c.checkerPlainless); }},
        {"checker's first row code: runs right",
         [](const Counts &c) { return share(c.checkerProposalRight, c.checkerProposes); }},
    };
    out() << "\nside by side (development and held-back classes):\n  " << QStringLiteral("measure").leftJustified(40);
    for (const QString &p : parts)
        out() << " " << p.rightJustified(20);
    out() << "\n  " << QStringLiteral("n").leftJustified(40);
    for (const QString &p : parts)
        out() << " " << QString::number(countsOf(p).total).rightJustified(20);
    out() << "\n";
    for (const Measure &m : measures) {
        out() << "  " << QString::fromLatin1(m.what).leftJustified(40);
        for (const QString &p : parts)
            out() << " " << m.value(countsOf(p)).rightJustified(20);
        out() << "\n";
    }

    out() << "offered lines by where they came from (right/wrong):\n";
    for (const auto &entry : offerSources) {
        const std::array<int, 8> &n = entry.second;
        out() << "  " << entry.first.leftJustified(12)
              << QStringLiteral(" syntax: row's %1/%2, engine's %3/%4; run-time: row's %5/%6, engine's %7/%8\n")
                     .arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]).arg(n[4]).arg(n[5]).arg(n[6]).arg(n[7]);
        const std::array<int, 6> &k = engineKinds[entry.first];
        out() << "  " << QString().leftJustified(12)
              << QStringLiteral(" the engine's: a name put right %1/%2, a depth %3/%4, another line %5/%6\n")
                     .arg(k[0]).arg(k[1]).arg(k[2]).arg(k[3]).arg(k[4]).arg(k[5]);
    }

    struct Goal
    {
        QString what;
        double value;
        double goal;
        bool atLeast;
    };
    const Counts &h = totals[QStringLiteral("saklanan")];
    const std::vector<Goal> goals = {
        {QStringLiteral("what the learner reads first is right (%)"), pct(h.firstRight, h.total), 80, true},
        {QStringLiteral("the run's explanation is right (%)"), pct(h.runRight, h.total), 85, true},
        {QStringLiteral("advice that proposes code runs right (%)"),
         h.firstProposes + h.runProposes ? pct(h.firstProposalRight + h.runProposalRight, h.firstProposes + h.runProposes) : 0.0,
         60, true},
        {QStringLiteral("first texts in English or type notation (count)"), double(h.firstEnglish + h.firstNotation), 0, false},
        {QStringLiteral("offered lines right (% of programs)"), pct(h.offeredRight, h.total), 40, true},
        {QStringLiteral("offered lines wrong (% of programs)"), pct(h.offeredWrong, h.total), 0.5, false},
    };
    bool met = true;
    out() << "goals (held-back totals):\n";
    for (const Goal &g : goals) {
        const bool ok = g.atLeast ? g.value >= g.goal : g.value <= g.goal;
        met = met && ok;
        out() << "  " << g.what.leftJustified(52) << QString::number(g.value, 'f', 1)
              << (g.atLeast ? QStringLiteral(" (goal ≥ ") : QStringLiteral(" (goal ≤ ")) << g.goal << ") "
              << (ok ? "met" : "MISSED") << "\n";
    }
    out() << "the development part's misses: " << misses.fileName() << "\n";
    out().flush();
    return met ? 0 : 1;
}
