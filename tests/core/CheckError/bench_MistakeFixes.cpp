// What the assistant offers for the generated beginner mistakes (tests/data/mistakes/generate.py:
// named slip kinds, a third of them held back whole, and random single-token edits, a range of
// seeds held back) and what the offered line does: equal to the original line, restores the
// original output (on three inputs: the program's own and two variations, by
// tests/data/mistakes/same_output.py), still fails, runs with another output, or withheld.
// Figures before (the words and compile check alone) and after the full check (meaning, checker,
// run); per slip kind for the development part, of the held-back part only totals, the parts side
// by side. The goals are held on the held-back totals: exit 1 when one is missed. Only the
// development part's cases are written out (beside the program).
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

#include <functional>
#include <map>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

using mistakes::Mutant;
using mistakes::generateMutants;
using mistakes::readMutants;

// The values index Counts::c and kClassNames, and ClassCount gives the array its size. A new class
// goes before ClassCount and needs a name at the same position.
enum Class { Equal, Restores, StillFails, Other, Withheld, ClassCount };
const char *const kClassNames[] = {"equal", "restores", "still fails", "other output", "withheld"};

// Tallies the outcomes of one group of mistakes. The entries of c add up to total, because the two
// are raised together, so offered() is the sum of the classes other than Withheld.
struct Counts
{
    int total = 0;
    int c[ClassCount] = {0, 0, 0, 0, 0};
    int offered() const { return total - c[Withheld]; }
};

// An empty group gives 0.0 instead of a division by zero; pct(3, 200) gives 1.5.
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
    // The checker names files by path, so this map leads from a reported path back to the index of
    // its source.
    QHash<QString, int> indexOf;
    for (int i = 0; i < sources.size(); ++i) {
        // The programs all have the same file name, so each gets a folder named after its index:
        // 0, 1, 2 and so on.
        const QString folder = work.filePath(QString::number(i));
        QDir().mkpath(folder);
        QFile f(folder + QLatin1Char('/') + fixcheck::programFileName());
        if (!f.open(QIODevice::WriteOnly) || f.write(sources[i].toUtf8()) < 0)
            return false;
        indexOf.insert(QFileInfo(f).absoluteFilePath(), i);
    }
    // The configuration goes into the common parent folder, which makes that folder the project
    // root and brings the numbered folders under one run.
    QFile::copy(home + QStringLiteral("Bin/pyrightconfig.json"), work.filePath(QStringLiteral("pyrightconfig.json")));
    QProcess checker;
    checker.setWorkingDirectory(work.path());
    // The paths are joined to home without a separator, so home must end in a slash.
    checker.start(home + QStringLiteral("Bin/pyright-linux"),
                  {QStringLiteral("--typeshed-path=") + home + QStringLiteral("Bin/typeshed-fallback"),
                   QStringLiteral("--outputjson"), QStringLiteral("-p"), work.filePath(QStringLiteral("pyrightconfig.json"))});
    // The limit is one hour for the whole batch. The exit code is not consulted, since pyright
    // also exits with a non-zero code when it merely finds errors; whether the run worked is read
    // from the JSON below.
    if (!checker.waitForFinished(60 * 60 * 1000))
        return false;
    // With exceptions turned off, broken output gives a discarded value, which the next check
    // turns into false.
    const auto doc = nlohmann::json::parse(checker.readAllStandardOutput().toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.contains("generalDiagnostics"))
        return false;
    // Sized to the sources before filling, so a program without findings keeps an empty list and
    // (*found)[i] belongs to sources[i].
    found->fill({}, sources.size());
    for (const auto &d : doc["generalDiagnostics"]) {
        const int i = indexOf.value(QFileInfo(QString::fromStdString(d.value("file", ""))).absoluteFilePath(), -1);
        if (i < 0)
            continue;
        fixcheck::Finding f;
        f.severity = QString::fromStdString(d.value("severity", std::string()));
        f.rule = QString::fromStdString(d.value("rule", std::string()));
        // The checker counts lines from 0, as the indexes into the split source do; 1 is added
        // only for printing. A missing line becomes -1, which main() rejects as out of range.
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
    // Closing writes the buffered source to disk before Python opens the file.
    f.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(python, {QStringLiteral("-I"), file});
    if (!p.waitForStarted(30000))
        return r;
    // Set only once the process runs, so the early returns above leave an outcome that main()
    // classes as still failing.
    r.started = true;
    p.write(input.toUtf8());
    // Ends the program's standard input: an input() call beyond the given lines gets an
    // end-of-file error instead of waiting for the time limit.
    p.closeWriteChannel();
    // A program still running after five seconds is killed and waited for, so that its output can
    // be read and the process is gone before its folder is removed. The exit code then says
    // little, which is why timedOut is kept apart.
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
    // A negative field width aligns to the left, a positive one to the right; row() below uses the
    // same widths, so they have to be changed together.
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
    // The first figure is a share of all mistakes, the other three are shares of the offered ones;
    // as these cover the classes other than Withheld, they add up to 100 % before rounding when
    // anything was offered.
    out() << QStringLiteral("  offered %1 %; of the offered: equal or restores %2 %, other output %3 %, still fails %4 %\n")
                 .arg(pct(offered, total.total), 0, 'f', 1)
                 .arg(pct(total.c[Equal] + total.c[Restores], offered), 0, 'f', 1)
                 .arg(pct(total.c[Other], offered), 0, 'f', 1)
                 .arg(pct(total.c[StillFails], offered), 0, 'f', 1);
}

} // namespace

// Works in batches because one checker or compiler process per candidate would be slow. It
// collects the candidates and compiles them together, lets fixcheck::judge run once just to learn
// which programs the checker must see, checks those in one run, and then judges again with the
// real findings. The chosen lines are classified by running them, and a restored output is
// confirmed on three inputs before the counting. Results are tied to mutants and candidates by
// index throughout, so these lists must keep their order.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString python = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/bin/python3");
    const QString home = TestHome::buildHome();
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Builds keys such as "tur/gelistirme" from generator and half; totals and byKind are filed
    // under them.
    const auto partOf = [](const Mutant &m) { return m.generator + QLatin1Char('/') + m.half; };
    QString error, summary;
    const QVector<Mutant> mutants = given.isEmpty()
        ? generateMutants(python, work.filePath(QStringLiteral("mistakes.json")), &error, &summary)
        : readMutants(given, &error);
    out() << summary;
    if (mutants.isEmpty()) {
        out() << error << "\n";
        return 1;
    }
    // The stream is buffered and the checker run that follows may take long, so the summary is
    // pushed out now.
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
    // What is kept for one mutant between the batches. The lists run in parallel: entry k of each
    // concerns the same candidate. They stay empty when no candidate could be made, and the mutant
    // then counts as withheld.
    struct Work
    {
        fixcheck::Question question;
        QStringList candidates; // as the engine gives them, in order
        QStringList fixed;      // the same as they would stand in the editor
        QVector<bool> keeps;    // the words check
        QVector<int> compiled;  // index into the compile batch, -1 none
    };
    // Sized at once, so that works[i] belongs to mutants[i] even where the loop below leaves an
    // entry early.
    QVector<Work> works(mutants.size());
    const checkError engine(home);
    QStringList language;
    try {
        language = engine.wordList();
    } catch (const std::exception &e) {
        out() << e.what() << "\n";
        return 1;
    }
    // Holds each distinct fixed program once; compileIndex gives its position, which is also its
    // position in the results.
    QStringList compileSources;
    QHash<QString, int> compileIndex;
    for (int i = 0; i < mutants.size(); ++i) {
        const Mutant &m = mutants[i];
        Work &w = works[i];
        fixcheck::Question &q = w.question;
        q.text = m.source.split(QLatin1Char('\n'));
        // Starts as the line that was changed, but the assistant does not know that line: a
        // checker error or the run's report, where there is one, replaces it below.
        q.line = m.line;
        q.languageWords = language;
        // The first finding of severity "error" wins; warnings before it are passed over.
        for (const fixcheck::Finding &f : firstFindings[i]) {
            if (f.severity == QLatin1String("error")) {
                q.reported = f;
                q.fromChecker = true;
                q.line = f.line;
                break;
            }
        }
        // The checker saw no error, so a finding is made up from the run: severity "error", no
        // rule, and the line named in the report, or the changed line when the report names none.
        if (!q.fromChecker) {
            const int at = fixcheck::failingLine(m.report.toUtf8(), m.program);
            if (at >= 0)
                q.line = at;
            q.reported.line = q.line;
            q.reported.severity = QStringLiteral("error");
        }
        // Leaving here keeps the candidate lists empty, so the mutant is still counted later, as
        // withheld. The same holds when the engine throws below.
        if (q.line < 0 || q.line >= q.text.size())
            continue;
        FixSuggestion s;
        try {
            s = engine.run(q.text, q.line);
        } catch (const std::exception &) {
            continue;
        }
        const QString old = q.text[q.line];
        for (const fixcheck::Edit &e : fixcheck::candidatesFor(q, s.candidates, s.suggestion)) {
            if (e.insert || e.line != q.line) // the mutations are of one line: no other edit is measured here
                continue;
            const QString &c = e.text;
            const QString fixed = checkError::fixedLine(old, c);
            w.candidates << c;
            w.fixed << fixed;
            const bool keeps = suggestioncheck::keepsLearnersLine(old, c, language);
            w.keeps << keeps;
            const QString src = suggestioncheck::replacedSource(q.text, q.line, fixed);
            // Candidates that fail the words check are not added to the batch, and a program
            // reached by two candidates is compiled once.
            if (keeps && !compileIndex.contains(src)) {
                compileIndex.insert(src, compileSources.size());
                compileSources << src;
            }
            // An index of -1 means that the program is not in the batch; such a candidate cannot
            // become the choice of the "before" figures.
            w.compiled << compileIndex.value(src, -1);
        }
    }
    QVector<bool> compiles;
    if (!mutationshares::compileAll(python, compileSources, &compiles, &error)) {
        out() << error << "\n";
        return 1;
    }
    // Rebuilds the program text to find its compile result, so the key must be made by
    // replacedSource() exactly as it was for the batch. A program that was not in the batch counts
    // as not compiling.
    const auto compiled = [&](const QStringList &text, int line, const QString &newLine) {
        const int at = compileIndex.value(suggestioncheck::replacedSource(text, line, newLine), -1);
        return at >= 0 && compiles[at];
    };

    // The full check is the walk-through's own (fixcheck::judge); its slow parts in batches: one
    // checker run over every program that passes the rest, one run per safe program.
    QStringList checkSources;
    QHash<QString, int> checkIndex;
    fixcheck::Checks screening;
    screening.compiles = compiled;
    // Records the program and reports no findings, so the check goes on as if the checker had
    // nothing to object to. The verdicts of this first pass are thrown away; its purpose is to
    // fill checkSources.
    screening.checker = [&](const QString &source) -> std::optional<QVector<fixcheck::Finding>> {
        if (!checkIndex.contains(source)) {
            checkIndex.insert(source, checkSources.size());
            checkSources << source;
        }
        return QVector<fixcheck::Finding>();
    };
    for (const Work &w : works)
        for (const QString &c : w.candidates)
            fixcheck::judge(screening, w.question, c);
    QVector<QVector<fixcheck::Finding>> checked;
    // Skipped when no candidate got as far as the checker; checked then stays empty, and so does
    // checkIndex, so it is never indexed.
    if (!checkSources.isEmpty() && !checkAll(home, checkSources, &checked)) {
        out() << "the checker did not run on the fixed programs\n";
        return 1;
    }
    QHash<QString, fixcheck::RunOutcome> runs;
    fixcheck::Checks batched;
    batched.compiles = compiled;
    batched.checker = [&](const QString &source) -> std::optional<QVector<fixcheck::Finding>> {
        // Answers with the stored findings. A program the first pass did not record gives no
        // value, which is different from an empty list of findings.
        const int at = checkIndex.value(source, -1);
        if (at < 0)
            return std::nullopt;
        return checked[at];
    };
    batched.run = [&](const QString &source, const QByteArray &input) {
        // The NUL character separates source and input, so two different pairs cannot run together
        // into one key: "ab" with "c" and "a" with "bc" stay distinct. Repeated requests are
        // answered from the stored outcome.
        const QString key = source + QLatin1Char('\0') + QString::fromUtf8(input);
        if (!runs.contains(key))
            runs.insert(key, fixcheck::runOnce(python, source, 5000, input));
        return runs.value(key);
    };

    // Classify before and after.
    std::map<QString, std::map<QString, Counts>> byKind[2]; // development part → kind → counts
    std::map<QString, Counts> totals[2];                    // part → counts
    // One decision for a mutant, before (0) or after (1) the full check. The class is provisional
    // while it is Restores; source is empty when nothing was offered.
    struct Decided
    {
        int mutant;
        int when;
        Class c;
        QString source;
    };
    std::vector<Decided> decided;
    nlohmann::json pairs = nlohmann::json::array();
    // Maps a fixed program to its position in pairs, and so to its verdict in sameOnThree.
    QHash<QString, int> pairOf;
    QFile cases(QCoreApplication::applicationDirPath() + QStringLiteral("/mistakefixes-gelistirme.txt"));
    cases.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream caseText(&cases);
    QHash<QString, Class> classOf;
    for (int i = 0; i < works.size(); ++i) {
        const Mutant &m = mutants[i];
        const Work &w = works[i];
        const QStringList &text = w.question.text;
        const int line = w.question.line;
        // Index 0 is the choice before the full check, 1 the one after it. A null string means
        // that nothing has been chosen.
        QString chosen[2];
        QStringList refused; // the development half's: why each candidate was withheld
        // Indexed by the numeric value of fixcheck::Verdict, so the order of these words must
        // follow that enumeration.
        static const char *const verdicts[] = {"offered", "meaning", "compile", "finding stays", "checker",
                                               "fails again", "words"};
        for (int k = 0; k < w.fixed.size(); ++k) {
            // Before the full check: the first line that keeps the learner's words and compiles.
            if (chosen[0].isNull() && w.compiled[k] >= 0 && compiles[w.compiled[k]])
                chosen[0] = w.fixed[k];
            // Candidates are judged in the engine's order until one is offered; from then on
            // judge() is not called again for this mutant.
            if (chosen[1].isNull()) {
                const fixcheck::Verdict v = fixcheck::judge(batched, w.question, w.candidates[k]);
                if (v == fixcheck::Verdict::Offered)
                    chosen[1] = w.fixed[k];
                else
                    refused << QStringLiteral("%1 [%2]").arg(w.fixed[k], QString::fromLatin1(verdicts[int(v)]));
            }
        }
        if (m.half == QLatin1String("gelistirme") && chosen[1].isNull())
            caseText << "withheld\t" << m.kind << "\t" << m.program << ":" << (line + 1) << "\t" << text.value(line)
                     << "\t=> " << refused.join(QStringLiteral(" | ")) << "\n";
        for (int when = 0; when < 2; ++when) {
            Class c = Withheld;
            if (!chosen[when].isNull()) {
                if (line == m.line && sameLine(chosen[when], m.originalLine)) {
                    c = Equal;
                } else {
                    const QString src = suggestioncheck::replacedSource(text, line, chosen[when]);
                    // The class is stored under the whole program text, so a line chosen both
                    // before and after the full check is run once.
                    if (!classOf.contains(src)) {
                        const fixcheck::RunOutcome r = runWithInput(python, src, m.stdinText);
                        // Restores only when it agrees on all three inputs; decided below.
                        classOf.insert(src, r.exitCode != 0 || r.timedOut || !r.started ? StillFails
                                            : QString::fromUtf8(r.output) == m.originalOutput ? Restores
                                                                                              : Other);
                        // Only programs that gave the original output on the learner's input go on
                        // to the comparison. The input is passed as a list of lines without empty
                        // ones: "5\n3\n" becomes ["5", "3"].
                        if (classOf.value(src) == Restores) {
                            pairOf.insert(src, pairs.size());
                            pairs.push_back({{"original", m.originalSource.toStdString()},
                                             {"fixed", src.toStdString()},
                                             {"stdin", nlohmann::json::array()}});
                            for (const QString &l : m.stdinText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                                pairs.back()["stdin"].push_back(l.toStdString());
                        }
                    }
                    c = classOf.value(src);
                }
            }
            // Added for withheld mutants too, so each mutant counts once in the "before" totals
            // and once in the "after" totals.
            decided.push_back({i, when, c, chosen[when].isNull() ? QString()
                                   : suggestioncheck::replacedSource(text, line, chosen[when])});
        }
    }

    // Three inputs for every line that restored the output on the program's own.
    QVector<bool> sameOnThree;
    if (!pairs.empty()) {
        QFile pf(work.filePath(QStringLiteral("pairs.json")));
        if (!pf.open(QIODevice::WriteOnly) || pf.write(QByteArray::fromStdString(pairs.dump())) < 0) {
            out() << "cannot write " << pf.fileName() << "\n";
            return 1;
        }
        // The file must be complete on disk before the script reads it.
        pf.close();
        QProcess same;
        same.start(python, {QStringLiteral(TEST_DATA_DIR "mistakes/same_output.py"), pf.fileName(),
                            QStringLiteral("--python"), python});
        if (!same.waitForFinished(60 * 60 * 1000) || same.exitCode() != 0) {
            out() << "the output comparison did not run\n";
            return 1;
        }
        const auto verdicts = nlohmann::json::parse(same.readAllStandardOutput().toStdString(), nullptr, false);
        // Verdicts are matched to pairs by position alone, so a list of another length cannot be
        // used.
        if (!verdicts.is_array() || verdicts.size() != pairs.size()) {
            out() << "the output comparison gave no verdicts\n";
            return 1;
        }
        for (const auto &v : verdicts)
            sameOnThree << v.get<bool>();
    }
    for (const Decided &d : decided) {
        const Mutant &m = mutants[d.mutant];
        const Work &w = works[d.mutant];
        Class c = d.c;
        // A program that matched on the learner's input but not on all three becomes Other.
        // Without a stored verdict the lookup gives false, so the doubtful case also goes against
        // the fix.
        if (c == Restores && !sameOnThree.value(pairOf.value(d.source, -1), false))
            c = Other;
        const QString part = partOf(m);
        // Counts per slip kind are kept for the development half alone; the held-back half enters
        // just the totals below.
        if (m.half == QLatin1String("gelistirme")) {
            Counts &k = byKind[d.when][part][m.kind];
            ++k.total;
            ++k.c[c];
        }
        Counts &t = totals[d.when][part];
        ++t.total;
        ++t.c[c];
        // Withheld cases were written in the loop above; this adds those where the full check
        // offered a line different from the original, including the ones that restore the output.
        if (m.half == QLatin1String("gelistirme") && d.when == 1 && c != Equal && c != Withheld) {
            const int line = w.question.line;
            caseText << kClassNames[c] << "\t" << m.kind << "\t" << m.program << ":" << (line + 1) << "\t"
                     << w.question.text.value(line) << "\t=> " << w.question.text.value(line) << " -> "
                     << d.source.split(QLatin1Char('\n')).value(line) << "\t(original: " << m.originalLine << ")\n";
        }
    }

    // These must be spelled as partOf() builds them. The lookup in totals creates a missing key,
    // so a misspelt part would show up as a column of zeros, not as an error.
    const QStringList parts = {QStringLiteral("tur/gelistirme"), QStringLiteral("tur/saklanan"),
                               QStringLiteral("rastgele/gelistirme"), QStringLiteral("rastgele/saklanan")};
    for (int when = 0; when < 2; ++when) {
        out() << (when == 0 ? "\n=== BEFORE: the words and compile check alone ===\n"
                            : "\n=== AFTER: meaning, compile, checker and run checks ===\n");
        for (const auto &[part, kinds] : byKind[when])
            printTable(QStringLiteral("development part ") + part, kinds, totals[when][part]);
        out() << "side by side (totals):\n  " << QStringLiteral("measure").leftJustified(34);
        for (const QString &p : parts)
            out() << " " << p.rightJustified(20);
        out() << "\n";
        // Prints one row of the side-by-side table: f is applied to the totals of each part, in
        // the order of parts, under the headings printed above.
        const auto line = [&](const char *what, const std::function<QString(const Counts &)> &f) {
            out() << "  " << QString::fromLatin1(what).leftJustified(34);
            for (const QString &p : parts)
                out() << " " << f(totals[when][p]).rightJustified(20);
            out() << "\n";
        };
        // share(3, 200) gives "3/200 (1.5%)".
        const auto share = [](int part, int whole) {
            return QStringLiteral("%1/%2 (%3%)").arg(part).arg(whole).arg(pct(part, whole), 0, 'f', 1);
        };
        line("n", [](const Counts &c) { return QString::number(c.total); });
        line("offered", [&](const Counts &c) { return share(c.offered(), c.total); });
        line("of the offered: equal or restores", [&](const Counts &c) { return share(c.c[Equal] + c.c[Restores], c.offered()); });
        line("of the offered: other output", [&](const Counts &c) { return share(c.c[Other], c.offered()); });
        line("of the offered: still fails", [&](const Counts &c) { return share(c.c[StillFails], c.offered()); });
    }
    bool met = true;
    out() << "\ngoals on the held-back totals (after):\n";
    for (const QString &p : {QStringLiteral("tur/saklanan"), QStringLiteral("rastgele/saklanan")}) {
        const Counts &h = totals[1][p];
        const double other = pct(h.c[Other], h.offered());
        // The limit is inclusive: 2 other outputs among 200 offered lines are 1.0 % and pass, 3
        // are 1.5 % and miss. Both held-back parts have to pass, as met keeps an earlier miss.
        const bool ok = other <= 1.0;
        met = met && ok;
        out() << QStringLiteral("  %1: of the offered, other output <= 1 %: %2 % %3\n")
                     .arg(p).arg(other, 0, 'f', 1).arg(ok ? QStringLiteral("met") : QStringLiteral("MISSED"));
        // For information: the share offered and the share restored have no goal and do not affect
        // the exit code.
        out() << QStringLiteral("  %1: offered %2 %, of the offered equal or restores %3 %\n")
                     .arg(p).arg(pct(h.offered(), h.total), 0, 'f', 1)
                     .arg(pct(h.c[Equal] + h.c[Restores], h.offered()), 0, 'f', 1);
    }
    out() << (met ? "goals met\n" : "GOALS MISSED\n");
    // A missed goal gives the same exit code as the early returns for a step that could not run;
    // the printed text tells them apart.
    return met ? 0 : 1;
}
