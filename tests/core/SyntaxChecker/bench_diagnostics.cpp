// Timings of the diagnostics: explaining one traceback against the shipped error table, and
// one whole type-checker pass (launcher, node start-up, check, decoding) on a 200-line file.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "SyntaxCheck.h"
#include "configuration.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "tracebackexplainer.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestHome home;
    Configuration::writeFile(Configuration().setStandard());
    // The program folder copy keeps Bin/typeshed-fallback as a link to the installed stubs.

    const QString db = home.file(QStringLiteral("Config/error_texts.db"));
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    QFile tbFile(QStringLiteral(TEST_DATA_DIR "diag/tracebacks/3.11.2/nested.txt"));
    tbFile.open(QIODevice::ReadOnly);
    const QString tb = QString::fromUtf8(tbFile.readAll());
    const auto lookup = [&](const QVariant &key) {
        SqliteDb d(db, SqliteDb::Mode::ReadOnly);
        return d.query(QStringLiteral("select * from errorMessage where hash = ?"), {key}).first().first().toString();
    };
    const int n = 200;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        explainTraceback(tb, rows, lookup);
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
    for (int i = 0; i < 3; ++i) {
        t.restart();
        log.parser(&editor);
        std::printf("checker pass on a 200-line file: %lld ms (cmdControl %d)\n", t.elapsed(), log.cmdControl);
    }
    t.restart();
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral("-e"), QStringLiteral("0")});
    node.waitForFinished();
    std::printf("node start-up alone: %lld ms\n", t.elapsed());
    return 0;
}
