// What the assistant offers for the generated beginner mistakes (tests/data/mistakes/generate.py)
// and what the offered line does: equal to the original line, restores the original output,
// still fails, runs with another output, or withheld. Figures per slip kind and per half, before
// (the words and compile check alone) and after the full check (meaning, checker, run). The
// goals are held on the held-back half ("saklanan"): exit 1 when one is missed. Only the
// development half's cases are written out (beside the program); of the held-back half only
// counts are printed.
//
// bench_MistakeFixes [python] [mistakes.json]: the list is made afresh when not given.
#include "checkError.h"
#include "fixcheck.h"
#include "indentrepair.h"
#include "mutants.h"
#include "mutationshares.h"
#include "suggestioncheck.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <map>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

using mistakes::Mutant;
using mistakes::generateMutants;
using mistakes::readMutants;

enum Class { Equal, Restores, StillFails, Other, Withheld, ClassCount };
const char *const kClassNames[] = {"equal", "restores", "still fails", "other output", "withheld"};

struct Counts
{
    int total = 0;
    int c[ClassCount] = {0, 0, 0, 0, 0};
    int offered() const { return total - c[Withheld]; }
};

double pct(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

// One checker run over every source, each in its own folder, with the program's settings and
// stubs; each source's findings.
bool checkAll(const QString &home, const QStringList &sources, QVector<QVector<fixcheck::Finding>> *found)
{
    QTemporaryDir work;
    if (!work.isValid())
        return false;
    QHash<QString, int> indexOf;
    for (int i = 0; i < sources.size(); ++i) {
        const QString folder = work.filePath(QString::number(i));
        QDir().mkpath(folder);
        QFile f(folder + QLatin1Char('/') + fixcheck::programFileName());
        if (!f.open(QIODevice::WriteOnly) || f.write(sources[i].toUtf8()) < 0)
            return false;
        indexOf.insert(QFileInfo(f).absoluteFilePath(), i);
    }
    QFile::copy(home + QStringLiteral("Bin/pyrightconfig.json"), work.filePath(QStringLiteral("pyrightconfig.json")));
    QProcess checker;
    checker.setWorkingDirectory(work.path());
    checker.start(home + QStringLiteral("Bin/pyright-linux"),
                  {QStringLiteral("--typeshed-path=") + home + QStringLiteral("Bin/typeshed-fallback"),
                   QStringLiteral("--outputjson"), QStringLiteral("-p"), work.filePath(QStringLiteral("pyrightconfig.json"))});
    if (!checker.waitForFinished(60 * 60 * 1000))
        return false;
    const auto doc = nlohmann::json::parse(checker.readAllStandardOutput().toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.contains("generalDiagnostics"))
        return false;
    found->fill({}, sources.size());
    for (const auto &d : doc["generalDiagnostics"]) {
        const int i = indexOf.value(QFileInfo(QString::fromStdString(d.value("file", ""))).absoluteFilePath(), -1);
        if (i < 0)
            continue;
        fixcheck::Finding f;
        f.severity = QString::fromStdString(d.value("severity", std::string()));
        f.rule = QString::fromStdString(d.value("rule", std::string()));
        f.line = d["range"]["start"].value("line", -1);
        (*found)[i] << f;
    }
    return true;
}

// The program run with the learner's input, as the generator ran the original.
fixcheck::RunOutcome runWithInput(const QString &python, const QString &source, const QString &input)
{
    fixcheck::RunOutcome r;
    QTemporaryDir dir;
    const QString file = dir.filePath(fixcheck::programFileName());
    QFile f(file);
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(source.toUtf8()) < 0)
        return r;
    f.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(python, {QStringLiteral("-I"), file});
    if (!p.waitForStarted(30000))
        return r;
    r.started = true;
    p.write(input.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(5000)) {
        r.timedOut = true;
        p.kill();
        p.waitForFinished(5000);
    }
    r.exitCode = p.exitCode();
    r.output = p.readAllStandardOutput();
    return r;
}

// The same line: the same tokens at the same depth.
bool sameLine(const QString &a, const QString &b)
{
    return !suggestioncheck::changesLine(a, b) && indentrepair::leadingSpace(a) == indentrepair::leadingSpace(b);
}

void printTable(const QString &title, const std::map<QString, Counts> &byKind, const Counts &total)
{
    out() << title << "\n";
    out() << QStringLiteral("  %1 %2 %3").arg(QStringLiteral("kind"), -28).arg(QStringLiteral("n"), 5).arg(QStringLiteral("offered"), 8);
    for (int c = 0; c < ClassCount; ++c)
        out() << QStringLiteral(" %1").arg(QString::fromLatin1(kClassNames[c]), 12);
    out() << "\n";
    const auto row = [](const QString &name, const Counts &k) {
        out() << QStringLiteral("  %1 %2 %3").arg(name, -28).arg(k.total, 5).arg(k.offered(), 8);
        for (int c = 0; c < ClassCount; ++c)
            out() << QStringLiteral(" %1").arg(k.c[c], 12);
        out() << "\n";
    };
    for (const auto &k : byKind)
        row(k.first, k.second);
    row(QStringLiteral("TOTAL"), total);
    const int offered = total.offered();
    out() << QStringLiteral("  offered %1 %; of the offered: equal or restores %2 %, other output %3 %, still fails %4 %\n")
                 .arg(pct(offered, total.total), 0, 'f', 1)
                 .arg(pct(total.c[Equal] + total.c[Restores], offered), 0, 'f', 1)
                 .arg(pct(total.c[Other], offered), 0, 'f', 1)
                 .arg(pct(total.c[StillFails], offered), 0, 'f', 1);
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
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QString error, summary;
    const QVector<Mutant> mutants = given.isEmpty()
        ? generateMutants(python, work.filePath(QStringLiteral("mistakes.json")), &error, &summary)
        : readMutants(given, &error);
    out() << summary;
    if (mutants.isEmpty()) {
        out() << error << "\n";
        return 1;
    }
    out().flush();

    // The finding the assistant starts from: the checker's first error, else the run's report.
    QStringList sources;
    for (const Mutant &m : mutants)
        sources << m.source;
    QVector<QVector<fixcheck::Finding>> firstFindings;
    if (!checkAll(home, sources, &firstFindings)) {
        out() << "the checker did not run\n";
        return 1;
    }
    struct Work
    {
        QStringList text;
        int line = 0;
        fixcheck::Finding reported;
        bool fromChecker = false;
        QStringList fixed;     // candidates, as they would stand in the editor, in order
        QVector<bool> keeps;   // the words check
        QVector<int> compiled; // index into the compile batch, -1 none
    };
    QVector<Work> works(mutants.size());
    const checkError engine(home);
    QStringList language;
    try {
        language = engine.wordList();
    } catch (const std::exception &e) {
        out() << e.what() << "\n";
        return 1;
    }
    QStringList compileSources;
    for (int i = 0; i < mutants.size(); ++i) {
        const Mutant &m = mutants[i];
        Work &w = works[i];
        w.text = m.source.split(QLatin1Char('\n'));
        w.line = m.line;
        for (const fixcheck::Finding &f : firstFindings[i]) {
            if (f.severity == QLatin1String("error")) {
                w.reported = f;
                w.fromChecker = true;
                w.line = f.line;
                break;
            }
        }
        if (!w.fromChecker) {
            const int at = fixcheck::failingLine(m.report.toUtf8(), m.program);
            if (at >= 0)
                w.line = at;
            w.reported.line = w.line;
            w.reported.severity = QStringLiteral("error");
        }
        if (w.line < 0 || w.line >= w.text.size())
            continue;
        FixSuggestion s;
        try {
            s = engine.run(w.text, w.line);
        } catch (const std::exception &) {
            continue;
        }
        QStringList candidates = s.candidates;
        if (candidates.isEmpty() && !s.suggestion.isEmpty())
            candidates << s.suggestion;
        const QString old = w.text[w.line];
        for (const QString &c : candidates) {
            const QString fixed = checkError::fixedLine(old, c);
            w.fixed << fixed;
            const bool keeps = suggestioncheck::keepsLearnersLine(old, c, language);
            w.keeps << keeps;
            w.compiled << (keeps ? int(compileSources.size()) : -1);
            if (keeps)
                compileSources << suggestioncheck::replacedSource(w.text, w.line, fixed);
        }
    }
    QVector<bool> compiles;
    if (!mutationshares::compileAll(python, compileSources, &compiles, &error)) {
        out() << error << "\n";
        return 1;
    }

    // The full check's slow parts, in batches: one checker run, one run per safe program.
    QStringList checkSources;
    QHash<QString, int> checkIndex;
    for (int i = 0; i < works.size(); ++i) {
        const Work &w = works[i];
        for (int k = 0; k < w.fixed.size(); ++k) {
            if (w.compiled[k] < 0 || !compiles[w.compiled[k]]
                || fixcheck::meaningChange(w.text, w.line, w.fixed[k]) != fixcheck::Meaning::Kept)
                continue;
            const QString src = compileSources[w.compiled[k]];
            if (!checkIndex.contains(src)) {
                checkIndex.insert(src, checkSources.size());
                checkSources << src;
            }
        }
    }
    QVector<QVector<fixcheck::Finding>> checked;
    if (!checkSources.isEmpty() && !checkAll(home, checkSources, &checked)) {
        out() << "the checker did not run on the fixed programs\n";
        return 1;
    }
    QHash<QString, fixcheck::RunOutcome> runs;
    for (const QString &src : checkSources)
        if (fixcheck::safeToRerun(src))
            runs.insert(src, fixcheck::runOnce(python, src));
    // The programs as the learner ran them, for how they failed.
    for (const Mutant &m : mutants)
        if (fixcheck::safeToRerun(m.source) && !runs.contains(m.source))
            runs.insert(m.source, fixcheck::runOnce(python, m.source));

    fixcheck::Checks batched;
    batched.checker = [&](const QString &source) -> std::optional<QVector<fixcheck::Finding>> {
        const int at = checkIndex.value(source, -1);
        if (at < 0)
            return std::nullopt;
        return checked[at];
    };
    batched.run = [&](const QString &source) { return runs.value(source); };

    // Classify before and after.
    std::map<QString, std::map<QString, Counts>> byHalf[2];
    std::map<QString, Counts> totals[2];
    QFile cases(QCoreApplication::applicationDirPath() + QStringLiteral("/mistakefixes-gelistirme.txt"));
    cases.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream caseText(&cases);
    QHash<QString, Class> classOf;
    for (int i = 0; i < works.size(); ++i) {
        const Mutant &m = mutants[i];
        const Work &w = works[i];
        QString chosen[2];
        QStringList refused; // the development half's: why each candidate was withheld
        static const char *const verdicts[] = {"offered", "meaning", "compile", "finding stays", "checker", "fails again"};
        for (int k = 0; k < w.fixed.size(); ++k) {
            if (w.compiled[k] < 0 || !compiles[w.compiled[k]]) {
                refused << QStringLiteral("%1 [%2]").arg(w.fixed[k], w.keeps[k] ? QStringLiteral("compile")
                                                                                  : QStringLiteral("words"));
                continue;
            }
            if (chosen[0].isNull())
                chosen[0] = w.fixed[k];
            if (chosen[1].isNull()) {
                const fixcheck::Verdict v = fixcheck::verify(batched, w.text, w.line, w.fixed[k], w.reported, w.fromChecker);
                if (v == fixcheck::Verdict::Offered)
                    chosen[1] = w.fixed[k];
                else
                    refused << QStringLiteral("%1 [%2]").arg(w.fixed[k], QString::fromLatin1(verdicts[int(v)]));
            }
        }
        if (m.half == QLatin1String("gelistirme") && chosen[1].isNull())
            caseText << "withheld\t" << m.kind << "\t" << m.program << ":" << (w.line + 1) << "\t" << w.text.value(w.line)
                     << "\t=> " << refused.join(QStringLiteral(" | ")) << "\n";
        for (int when = 0; when < 2; ++when) {
            Class c = Withheld;
            if (!chosen[when].isNull()) {
                if (w.line == m.line && sameLine(chosen[when], m.originalLine)) {
                    c = Equal;
                } else {
                    const QString src = suggestioncheck::replacedSource(w.text, w.line, chosen[when]);
                    if (!classOf.contains(src)) {
                        const fixcheck::RunOutcome r = runWithInput(python, src, m.stdinText);
                        classOf.insert(src, r.exitCode != 0 || r.timedOut || !r.started ? StillFails
                                            : QString::fromUtf8(r.output) == m.originalOutput ? Restores
                                                                                              : Other);
                    }
                    c = classOf.value(src);
                }
            }
            Counts &k = byHalf[when][m.half][m.kind];
            ++k.total;
            ++k.c[c];
            Counts &t = totals[when][m.half];
            ++t.total;
            ++t.c[c];
            if (m.half == QLatin1String("gelistirme") && when == 1 && c != Equal && c != Withheld)
                caseText << kClassNames[c] << "\t" << m.kind << "\t" << m.program << ":" << (w.line + 1) << "\t"
                         << w.text.value(w.line) << "\t=> " << chosen[when] << "\t(original: " << m.originalLine << ")\n";
        }
    }

    for (int when = 0; when < 2; ++when) {
        out() << (when == 0 ? "\n=== BEFORE: the words and compile check alone ===\n"
                            : "\n=== AFTER: meaning, compile, checker and run checks ===\n");
        for (const QString &half : {QStringLiteral("gelistirme"), QStringLiteral("saklanan")})
            printTable(half == QLatin1String("saklanan") ? QStringLiteral("held-back half (saklanan)")
                                                         : QStringLiteral("development half (gelistirme)"),
                       byHalf[when][half], totals[when][half]);
    }
    const Counts &h = totals[1][QStringLiteral("saklanan")];
    const double offered = pct(h.offered(), h.total);
    const double right = pct(h.c[Equal] + h.c[Restores], h.offered());
    const double other = pct(h.c[Other], h.offered());
    out() << "\ngoals on the held-back half (after):\n";
    out() << QStringLiteral("  offered >= 50 %: %1 %\n").arg(offered, 0, 'f', 1);
    out() << QStringLiteral("  of the offered, equal or restores >= 90 %: %1 %\n").arg(right, 0, 'f', 1);
    out() << QStringLiteral("  of the offered, other output <= 2 %: %1 %\n").arg(other, 0, 'f', 1);
    const bool met = offered >= 50.0 && right >= 90.0 && other <= 2.0;
    out() << (met ? "goals met\n" : "GOALS MISSED\n");
    return met ? 0 : 1;
}
