// What the learner reads first for beginner mistakes nobody tuned the help to, run by hand or by
// `make bench`:
//   bench_Mistakes [python] [mistakes.json]
// The mistakes come from tests/data/mistakes/generate.py (correct programs with novice slips of
// named kinds, and random single-token edits, each failing under the real interpreter), split by
// a rule fixed before any help data was changed: a third of the kinds held back whole, and the
// random edits of a held-back range of seeds. For every mutant:
// - the checker's findings as the program's pass gets them (the shipped checker, its settings
//   and stubs, Turkish texts), all mutants in one checker run;
// - the text the learner reads first: the first row of the error list as the pass fills it
//   (firstReadRows: for a file that does not compile, the interpreter's compile report explained
//   in place of the checker's parse findings) when the checker found errors, else the run's
//   report explained by the shipped error texts;
// - whether it is on the mutated line, whether it is specific (a row for the mistake, not the
//   exception's catch-all row that quotes Python's English text; a finding on another line is a
//   follow-on; a checker's parse finding that names neither what slipped nor its fix names another
//   slip), whether it names the slipped token or its fix, and whether it is in Turkish;
// - the run's explanation alone: right line and a specific row;
// - "right": the text names the slipped token, what stood there or the kind's construct (the
//   generator's words), and is on the line.
// Figures per slip kind for the development part; of the held-back part only totals. The parts are
// printed side by side; the goals hold on the held-back totals and the program exits 1 when one is
// missed.
#include "SyntaxCheck.h"
#include "diagnostic.h"
#include "mutants.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "syntaxreport.h"
#include "testhome.h"
#include "tracebackexplainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    s.setCodec("UTF-8");
    return s;
}

using mistakes::Mutant;
using mistakes::generateMutants;

struct Read
{
    bool fromChecker = false;
    int line = 0;
    QString text;
    bool rightLine = false;
    bool specific = false;
    bool namesToken = false;
    bool turkish = false;
    bool namesConstruct = false; // names one of the generator's words
    bool namesLine = false;      // shown on another line, names the slipped one ("satır 3")
};

struct Counts
{
    int total = 0;
    int firstLine = 0;
    int firstSpecific = 0;
    int firstNames = 0;
    int firstEnglish = 0;
    int fromChecker = 0;
    int runLine = 0;
    int runSpecific = 0;
    int firstRight = 0; // on the line and names the token or construct
    int runRight = 0;   // on the line, a specific row, and names the token or construct
    void add(const Read &first, const Read &run)
    {
        firstRight += (first.rightLine || first.namesLine) && first.namesConstruct;
        runRight += (run.rightLine || run.namesLine) && run.specific && run.namesConstruct;
        ++total;
        firstLine += first.rightLine;
        firstSpecific += first.rightLine && first.specific;
        firstNames += first.namesToken;
        firstEnglish += !first.turkish;
        fromChecker += first.fromChecker;
        runLine += run.rightLine;
        runSpecific += run.rightLine && run.specific;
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

// The changed stretch of the line: what the slip put there and what stood there before.
std::pair<QString, QString> changedStretch(const QString &original, const QString &mutated)
{
    int start = 0;
    while (start < original.size() && start < mutated.size() && original[start] == mutated[start])
        ++start;
    int endO = int(original.size());
    int endM = int(mutated.size());
    while (endO > start && endM > start && original[endO - 1] == mutated[endM - 1]) {
        --endO;
        --endM;
    }
    return {mutated.mid(start, endM - start).trimmed(), original.mid(start, endO - start).trimmed()};
}

// The identifier or symbol around a changed stretch, so that "pirnt" counts, not "i".
QString wordAround(const QString &line, const QString &stretch)
{
    if (stretch.isEmpty())
        return QString();
    const int at = int(line.indexOf(stretch));
    if (at < 0)
        return stretch;
    int b = at;
    int e = at + int(stretch.size());
    const auto word = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    if (word(line[b])) {
        while (b > 0 && word(line[b - 1]))
            --b;
        while (e < line.size() && word(line[e]))
            ++e;
    }
    return line.mid(b, e - b);
}

bool namesConstruct(const QString &text, const Mutant &m)
{
    for (const QString &w : m.names) {
        if (w.trimmed().isEmpty())
            continue;
        // A sign counts when the text names it as a sign ('(', "(", «(», (:)), not when the text
        // happens to hold the character.
        const bool sign = w.size() <= 2 && !w[0].isLetterOrNumber();
        if (!sign && text.contains(w, Qt::CaseInsensitive))
            return true;
        if (sign)
            for (const QString &f : {QStringLiteral("'%1'"), QStringLiteral("\"%1\""), QStringLiteral("«%1»"),
                                     QStringLiteral("(%1)")})
                if (text.contains(f.arg(w)))
                    return true;
    }
    return false;
}

bool namesLine(const QString &text, const Mutant &m)
{
    for (int l : m.acceptLines)
        if (QRegularExpression(QStringLiteral("satır %1(?!\\d)").arg(l)).match(text).hasMatch())
            return true;
    return false;
}

bool namesToken(const QString &text, const Mutant &m)
{
    const auto [slipped, fix] = changedStretch(m.originalLine, m.mutatedLine);
    const QString slippedWord = wordAround(m.mutatedLine, slipped);
    const QString fixWord = wordAround(m.originalLine, fix);
    const auto in = [&text](const QString &w) { return !w.isEmpty() && text.contains(w); };
    return in(slippedWord) || in(fixWord) || (slipped.size() == 1 && in(slipped)) || (fix.size() == 1 && in(fix));
}

// Python's English report quoted in the text, or an English sentence of the checker.
bool looksEnglish(const QString &text)
{
    static const QRegularExpression english(QStringLiteral(
        "\\b(is not defined|was never closed|invalid syntax|expected|unexpected|object is not|has no attribute|"
        "positional argument|Did you mean|unterminated|unmatched|not supported|cannot be|must be|takes \\d)\\b"));
    return english.match(text).hasMatch();
}

// A catch-all row is the exception's own row, which only names the exception and quotes Python.
bool catchAllTemplate(const QString &templ)
{
    static const QRegularExpression bare(QStringLiteral("^\\w+(: <TEXT>)?$"));
    return bare.match(templ.trimmed()).hasMatch();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString python = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/bin/python3");
    const QString home = TestHome::buildHome();
    QTemporaryDir work;
    if (!work.isValid())
        return 1;

    // The mutants, made afresh from the programs unless a list is given.
    QString error, summary;
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QVector<Mutant> mutants = given.isEmpty()
        ? generateMutants(python, work.filePath(QStringLiteral("mistakes.json")), &error, &summary)
        : mistakes::readMutants(given, &error);
    out() << summary;
    if (mutants.isEmpty()) {
        out() << error << "\n";
        return 1;
    }

    // Every mutant in its own folder; one checker run over all of them, with the program's own
    // settings and stubs, as the pass runs it.
    const QString root = work.filePath(QStringLiteral("m"));
    QMap<QString, int> indexOfFile;
    for (int i = 0; i < mutants.size(); ++i) {
        const QString folder = root + QStringLiteral("/%1").arg(i);
        QDir().mkpath(folder);
        QFile f(folder + QLatin1Char('/') + mutants[i].program);
        if (!f.open(QIODevice::WriteOnly) || f.write(mutants[i].source.toUtf8()) < 0) {
            out() << "cannot write " << f.fileName() << "\n";
            return 1;
        }
        indexOfFile.insert(QFileInfo(f).absoluteFilePath(), i);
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
    const QByteArray report = checker.readAllStandardOutput();
    const auto doc = nlohmann::json::parse(report.toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.contains("generalDiagnostics")) {
        out() << "the checker gave no report: " << QString::fromUtf8(checker.readAllStandardError().left(400)) << "\n";
        return 1;
    }
    // Each file's findings, decoded as the pass decodes its own report.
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

    // Parts: the generator and the half ("tur/gelistirme", ...); per kind only for the
    // development parts.
    std::map<QString, std::map<QString, Counts>> byKind; // development part → kind → counts
    std::map<QString, Counts> totals;                   // part → counts
    // The development part's misses, for whoever works on the help; the held-back part's are not
    // written anywhere.
    QFile misses(QCoreApplication::applicationDirPath() + QStringLiteral("/mistakes-gelistirme-misses.txt"));
    misses.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream missText(&misses);
    for (int i = 0; i < mutants.size(); ++i) {
        const Mutant &m = mutants[i];
        const QString file = root + QStringLiteral("/%1/").arg(i) + m.program;

        Read run;
        QString reportText = m.report;
        reportText.replace(QStringLiteral("/home/ogrenci/odev/"), root + QStringLiteral("/%1/").arg(i));
        try {
            // As the program explains a run that ends in a report, with the interpreter it runs.
            const TracebackExplanation ex = explainRunReport(reportText, rows, lookup, file, m.source, python);
            run.line = ex.positionLine;
            run.text = ex.explanation;
            run.rightLine = m.acceptLines.contains(ex.positionLine);
            run.specific = !catchAllTemplate(lookup(ex.key));
            run.namesToken = namesToken(ex.explanation, m);
            run.namesConstruct = namesConstruct(ex.explanation, m);
            run.namesLine = namesLine(ex.explanation, m);
            run.turkish = !looksEnglish(ex.explanation);
        } catch (const std::exception &) {
            run.text = m.report.trimmed().section(QLatin1Char('\n'), -1); // shown as it is: English
        }

        Read first = run;
        nlohmann::json findings = nlohmann::json::array();
        if (perFile.count(i))
            findings = perFile[i];
        nlohmann::json wrapped = {{"generalDiagnostics", findings},
                                  {"summary", {{"errorCount", 0}, {"warningCount", 0}}}};
        int errors = 0;
        for (const auto &d : findings)
            errors += d.value("severity", "") == "error";
        wrapped["summary"]["errorCount"] = errors;
        if (errors > 0) {
            try {
                // The rows as the pass fills the error list: the checker's findings and, for a
                // file that does not compile, its compile report.
                const DiagnosticsResult decoded = decodeCheckerReport(QByteArray::fromStdString(wrapped.dump()));
                std::optional<QString> compiled;
                if (!m.compiles)
                    compiled = reportText;
                const DiagnosticVector listed = firstReadRows(*decoded.diagnostics, compiled, rows, lookup, file, m.source, python);
                for (const Diagnostic &d : listed) {
                    if (d.severity != QLatin1String("error"))
                        continue;
                    first = Read();
                    first.fromChecker = true;
                    first.line = d.start.line + 1;
                    first.text = d.message;
                    first.rightLine = m.acceptLines.contains(first.line);
                    first.namesToken = namesToken(d.message, m);
                    first.namesConstruct = namesConstruct(d.message, m);
                    first.namesLine = namesLine(d.message, m);
                    first.turkish = !looksEnglish(d.message);
                    const bool checkerRule = d.rule && d.rule->startsWith(QLatin1String("report"));
                    if (d.rule && !checkerRule) {
                        // The interpreter's report explained: specific when its row is not the
                        // exception's catch-all.
                        first.fromChecker = false;
                        const TracebackExplanation ex = explainTraceback(*compiled, rows, lookup, file, m.source);
                        first.specific = first.rightLine && !catchAllTemplate(lookup(ex.key));
                    } else {
                        // On the line itself (not a follow-on); a parse finding (no rule) must also
                        // name what slipped or its fix, since the checker's parse texts often name
                        // another slip.
                        first.specific = first.rightLine && (d.rule.has_value() || first.namesToken);
                    }
                    break;
                }
            } catch (const std::exception &e) {
                out() << m.id << ": checker report not read: " << e.what() << "\n";
            }
        }
        const QString part = m.generator + QLatin1Char('/') + m.half;
        if (m.half == QLatin1String("gelistirme"))
            byKind[part][m.kind].add(first, run);
        totals[part].add(first, run);
        if (m.half == QLatin1String("gelistirme") && !((first.rightLine || first.namesLine) && first.namesConstruct
                                                  && (run.rightLine || run.namesLine) && run.specific && run.namesConstruct))
            missText << m.id << " (line " << m.acceptLines.first() << ": " << m.mutatedLine.trimmed() << ")\n  first: line "
                     << first.line << (first.fromChecker ? " checker " : " run ") << first.text.simplified() << "\n  run: line "
                     << run.line << " " << run.text.simplified() << "\n";
    }

    const auto row = [](const QString &name, const Counts &c) {
        out() << "  " << name.leftJustified(28) << " n=" << QString::number(c.total).rightJustified(4)
              << "  first text: line " << share(c.firstLine, c.total) << ", right " << share(c.firstRight, c.total)
              << ", specific " << share(c.firstSpecific, c.total) << ", English " << c.firstEnglish
              << ", from the checker " << c.fromChecker << "  | run's explanation: line " << share(c.runLine, c.total)
              << ", specific row " << share(c.runSpecific, c.total) << ", right " << share(c.runRight, c.total) << "\n";
    };
    for (const auto &[part, kinds] : byKind) {
        out() << "development part " << part << ", per slip kind:\n";
        for (const auto &[kind, c] : kinds)
            row(kind, c);
    }

    // Side by side: development and held-back parts of both generators, totals only.
    const QStringList parts = {QStringLiteral("tur/gelistirme"), QStringLiteral("tur/saklanan"),
                               QStringLiteral("rastgele/gelistirme"), QStringLiteral("rastgele/saklanan")};
    struct Measure
    {
        const char *what;
        std::function<int(const Counts &)> count;
    };
    const Measure measures[] = {
        {"first text on the line", [](const Counts &c) { return c.firstLine; }},
        {"first text names token/construct+line", [](const Counts &c) { return c.firstRight; }},
        {"first text specific (old measure)", [](const Counts &c) { return c.firstSpecific; }},
        {"explanation on the line", [](const Counts &c) { return c.runLine; }},
        {"explanation specific row", [](const Counts &c) { return c.runSpecific; }},
        {"explanation specific and right", [](const Counts &c) { return c.runRight; }},
        {"first texts in English (count)", [](const Counts &c) { return c.firstEnglish; }},
    };
    out() << "\nside by side (kinds: named slip kinds, a third held back whole; random: single-token edits, "
             "held-back seeds):\n";
    out() << "  " << QStringLiteral("measure").leftJustified(40);
    for (const QString &p : parts)
        out() << " " << p.rightJustified(22);
    out() << "\n  " << QStringLiteral("n").leftJustified(40);
    for (const QString &p : parts)
        out() << " " << QString::number(totals[p].total).rightJustified(22);
    out() << "\n";
    for (const Measure &ms : measures) {
        out() << "  " << QString::fromLatin1(ms.what).leftJustified(40);
        const bool isCount = QString::fromLatin1(ms.what).contains(QLatin1String("(count)"));
        for (const QString &p : parts) {
            const Counts &c = totals[p];
            out() << " " << (isCount ? QString::number(ms.count(c)) : share(ms.count(c), c.total)).rightJustified(22);
        }
        out() << "\n";
    }

    struct Goal
    {
        QString what;
        double value;
        double goal;
        bool atLeast;
    };
    std::vector<Goal> goals;
    for (const QString &p : {QStringLiteral("tur/saklanan"), QStringLiteral("rastgele/saklanan")}) {
        const Counts &h = totals[p];
        goals.push_back({p + QStringLiteral(": first text names token/construct+line"), pct(h.firstRight, h.total), 80, true});
        goals.push_back({p + QStringLiteral(": explanation specific and right"), pct(h.runRight, h.total), 80, true});
        goals.push_back({p + QStringLiteral(": first texts in English"), double(h.firstEnglish), 0, false});
    }
    bool met = true;
    out() << "goals (held-back totals):\n";
    for (const Goal &g : goals) {
        const bool ok = g.atLeast ? g.value >= g.goal : g.value <= g.goal;
        met = met && ok;
        out() << "  " << g.what.leftJustified(60) << QString::number(g.value, 'f', 1)
              << (g.atLeast ? QStringLiteral(" (goal ≥ ") : QStringLiteral(" (goal ≤ ")) << g.goal << ") " << (ok ? "met" : "MISSED") << "\n";
    }
    out() << "the development part's misses: " << misses.fileName() << "\n";
    out().flush();
    return met ? 0 : 1;
}
