// Timings of the diagnostics: explaining one traceback against the shipped error table, and
// one whole type-checker pass (launcher, node start-up, check, decoding) on a 200-line file.
// Then the share of the beginner programs (tests/data/beginner) whose run shows the learner
// Turkish: the checker's findings where it finds errors, else the explanation of the run's
// report. bench_diagnostics [error_texts.db] measures another table (an older one, say).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <nlohmann/json.hpp>

#include <cstdio>

#include "SyntaxCheck.h"
#include "beginnerreports.h"
#include "configuration.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "tracebackexplainer.h"

namespace {

// The checker's error messages for each file, in order, from one run over all the files.
QHash<QString, QStringList> checkerErrors(const TestHome &home, const QStringList &files, const QProcessEnvironment &env)
{
    // One checker process handles the whole list, and its JSON report on standard output is split
    // by file afterwards. `files` must hold at least one path, because the first one decides the
    // working directory.
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QFileInfo(files.first()).absolutePath());
    p.start(home.file(QStringLiteral("Bin/pyright-linux")),
            QStringList{QStringLiteral("--typeshed-path=") + home.file(QStringLiteral("Bin/typeshed-fallback")),
                        QStringLiteral("--outputjson")}
                + files);
    // Waits up to five minutes. The result is not tested here: output that is missing or cut short
    // fails to parse below and ends in the catch.
    p.waitForFinished(300000);
    QHash<QString, QStringList> errors;
    try {
        const nlohmann::json report = nlohmann::json::parse(p.readAllStandardOutput().toStdString());
        // Only findings of severity "error" count. The key is the bare file name, so names must be
        // unique across folders, and a file without errors gets no key at all, which is what
        // beginnerShares tests.
        for (const auto &d : report.at("generalDiagnostics"))
            if (d.value("severity", "") == "error")
                errors[QFileInfo(QString::fromStdString(d.at("file").get<std::string>())).fileName()]
                    << QString::fromStdString(d.at("message").get<std::string>());
    } catch (const std::exception &e) {
        std::printf("checker report unreadable: %s\n", e.what());
    }
    return errors;
}

// Runs the checker twice over the same copies, once held to English and once in the program's own
// environment, and compares the messages by position. Programs in which the second run finds no
// error are judged by the explanation of their stored report instead. Returns 1 when there is
// nothing to compare, 0 otherwise.
int beginnerShares(const TestHome &home, const QString &db)
{
    const QDir programs(QStringLiteral(TEST_DATA_DIR "beginner/programs"));
    const QString folder = home.file(QStringLiteral("beginner"));
    QDir().mkpath(folder);
    QFile::copy(home.file(QStringLiteral("Bin/pyrightconfig.json")), folder + QStringLiteral("/pyrightconfig.json"));
    QStringList files;
    for (const QString &name : programs.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name)) {
        QFile::copy(programs.filePath(name), folder + QLatin1Char('/') + name);
        files << folder + QLatin1Char('/') + name;
    }
    // VSCODE_NLS_CONFIG can carry an editor's language choice, and LC_ALL outranks LC_MESSAGES and
    // LANG, so the first run does not follow the language of the calling shell.
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.remove(QStringLiteral("VSCODE_NLS_CONFIG"));
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const QHash<QString, QStringList> inEnglish = checkerErrors(home, files, english);
    const QHash<QString, QStringList> chosen = checkerErrors(home, files, checkerEnvironment());
    const beginnerreports::Tally tally = beginnerreports::explainAll(QStringLiteral(TEST_DATA_DIR "beginner"), db);

    int checked = 0, checkedTurkish = 0, explained = 0, explainedTurkish = 0;
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        if (chosen.contains(name)) {
            ++checked;
            const QStringList en = inEnglish.value(name), tr = chosen.value(name);
            // A file counts as Turkish only if both runs give the same number of messages and
            // every pair differs. With three findings, one message left in English makes the whole
            // file fail. This relies on both runs listing findings in the same order.
            bool turkish = en.size() == tr.size();
            for (int i = 0; turkish && i < tr.size(); ++i)
                turkish = tr.at(i) != en.at(i);
            checkedTurkish += turkish;
        } else {
            ++explained;
            // The tally holds names without their extension, so the three characters of ".py" are
            // cut off.
            explainedTurkish += tally.inTurkish.contains(name.chopped(3));
        }
    }
    const int total = checked + explained;
    // `total` is the divisor below, and an empty hash means that a run gave no usable errors.
    if (total == 0 || inEnglish.isEmpty() || chosen.isEmpty())
        return 1;
    std::printf("beginner programs: %d; the checker finds errors in %d (all in Turkish: %d), the run's report is "
                "explained for the other %d (in Turkish: %d)\n",
                total, checked, checkedTurkish, explained, explainedTurkish);
    // The second figure drops the checker's share and keeps the divisor. With 100 programs, 30
    // Turkish by the checker and 60 by explanation, the line shows 90.0% and 60.0%.
    std::printf("findings in Turkish: %.1f%% (%d of %d); with the checker left in English: %.1f%%\n",
                100.0 * (checkedTurkish + explainedTurkish) / total, checkedTurkish + explainedTurkish, total,
                100.0 * explainedTurkish / total);
    return 0;
}

} // namespace

// Prints the timings first and the beginner shares last; the exit code is that of beginnerShares.
// A table named on the command line is used for the shares only, while the traceback timing keeps
// to the table in the test home.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestHome home;
    Configuration::writeFile(Configuration().setStandard());
    // The program folder copy keeps Bin/typeshed-fallback as a link to the installed stubs.

    const QString db = home.file(QStringLiteral("Config/error_texts.db"));
    // Rows are read and prepared once, outside the timed loop, so the figure covers explaining
    // alone.
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    QFile tbFile(QStringLiteral(TEST_DATA_DIR "diag/tracebacks/3.11.2/nested.txt"));
    tbFile.open(QIODevice::ReadOnly);
    const QString tb = QString::fromUtf8(tbFile.readAll());
    // Opens the database anew on each call, so that cost is part of the measured time. The key
    // must have a row, as the first result is taken without a test.
    const auto lookup = [&](const QVariant &key) {
        SqliteDb d(db, SqliteDb::Mode::ReadOnly);
        return d.query(QStringLiteral("select * from errorMessage where hash = ?"), {key}).first().first().toString();
    };
    const int n = 200;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        explainTraceback(tb, rows, lookup);
    // Total nanoseconds become milliseconds per call: 400,000,000 ns over 200 rounds prints 2.000
    // ms. The row name is a fixed label, not something read from the result.
    std::printf("explain one traceback (%d rows, row %s fits): %.3f ms\n", int(rows.size()), "division_by_zero",
                double(t.nsecsElapsed()) / 1e6 / n);

    QString source;
    for (int i = 0; i < 100; ++i)
        source += QStringLiteral("def f%1(a: int) -> int:\n    return a + %1\n").arg(i);
    source.replace(QStringLiteral("return a + 50"), QStringLiteral("return a + \"x\""));
    const QString file = home.file(QStringLiteral("bench.py"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(source.toUtf8());
    out.close();
    // Only `filename` and `text` supply data and `showCritical` prints; the other callbacks do
    // nothing, which keeps display work out of the timing. Both suppliers capture locals by
    // reference, so `file` and `source` must outlive `log`.
    QObject editor;
    writeLog::Host host;
    host.add = [](const DiagnosticList &, QObject *, bool) {};
    host.clear = [] {};
    host.closeTab = [](QObject *) {};
    host.textPadClear = [](QObject *) {};
    host.setSizes = [](const QList<int> &) {};
    host.showCritical = [](const QString &t) { std::printf("failure: %s\n", qUtf8Printable(t)); };
    host.errorgridlog = [](QObject *, const nlohmann::ordered_json &) {};
    host.filename = [&](QObject *) { return file; };
    host.text = [&](QObject *) { return source; };
    writeLog log(home.path(), host);
    // Each pass is printed by itself instead of averaged, so a slower first pass stays visible.
    for (int i = 0; i < 3; ++i) {
        t.restart();
        log.parser(&editor);
        std::printf("checker pass on a 200-line file: %lld ms (cmdControl %d)\n", t.elapsed(), log.cmdControl);
    }
    // Node evaluating a bare 0 gives the start-up cost to set against the checker passes above.
    t.restart();
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral("-e"), QStringLiteral("0")});
    node.waitForFinished();
    std::printf("node start-up alone: %lld ms\n", t.elapsed());
    return beginnerShares(home, argc > 1 ? QString::fromLocal8Bit(argv[1]) : db);
}
