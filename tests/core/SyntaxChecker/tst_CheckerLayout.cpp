#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "SyntaxCheck.h"
#include "testhome.h"

// The program folder that the build lays out is self-contained: the type checker (node, the
// pyright package and its stubs) lies in its Bin/, and nothing in it points into the checkout.
class tst_CheckerLayout : public QObject
{
    Q_OBJECT
private slots:
    void nothingPointsOutside();
    void copiedFolderChecksCode();
};

namespace {
QString checkout()
{
    return QDir(QStringLiteral(TEST_DATA_DIR "../..")).canonicalPath();
}
} // namespace

void tst_CheckerLayout::nothingPointsOutside()
{
    const QString home = QDir(TestHome::buildHome()).canonicalPath();
    QVERIFY(!home.isEmpty());
    QVERIFY(QFileInfo(home + QStringLiteral("/Bin/typecheck/node_modules/pyright/index.js")).isFile());
    QVERIFY(QFileInfo(home + QStringLiteral("/Bin/typecheck/node")).isExecutable());
    QVERIFY(QFileInfo(home + QStringLiteral("/Bin/typeshed-fallback/stdlib/builtins.pyi")).isFile());

    // Every link resolves inside the folder, and the launchers name no path of the checkout.
    QDirIterator it(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    int links = 0;
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (!fi.isSymLink())
            continue;
        ++links;
        const QString target = fi.canonicalFilePath();
        QVERIFY2(target.startsWith(home + QLatin1Char('/')), qPrintable(fi.filePath() + QStringLiteral(" -> ") + target));
    }
    QVERIFY(links >= 1);
    const QDir bin(home + QStringLiteral("/Bin"));
    for (const QString &name : bin.entryList(QDir::Files)) {
        QFile f(bin.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(checkout().toUtf8()), qPrintable(name));
    }
}

void tst_CheckerLayout::copiedFolderChecksCode()
{
    // A copy of Bin/ elsewhere (as an installed program folder) runs the checker by itself.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Talvo kopya/Bin"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), TestHome::buildHome() + QStringLiteral("Bin"), copy});
    QVERIFY(cp.waitForFinished(120000));
    QCOMPARE(cp.exitCode(), 0);
    QVERIFY(QFileInfo(copy + QStringLiteral("/typeshed-fallback")).canonicalFilePath().startsWith(QDir(copy).canonicalPath()));

    const QString program = dir.filePath(QStringLiteral("ödev.py"));
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x: int = 'metin'\nprint(y)\n");
    f.close();
    // No node on PATH: only what the folder holds (and the one tool its launcher uses).
    const QString tools = dir.filePath(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/dirname"), tools + QStringLiteral("/dirname")));
    QProcessEnvironment env = checkerEnvironment();
    env.insert(QStringLiteral("PATH"), tools);
    QProcess checker;
    checker.setProcessEnvironment(env);
    checker.setWorkingDirectory(dir.path());
    checker.start(QStringLiteral("/bin/sh"),
                  {copy + QStringLiteral("/pyright-linux"), QStringLiteral("--typeshed-path=") + copy + QStringLiteral("/typeshed-fallback"),
                   QStringLiteral("--outputjson"), program});
    QVERIFY(checker.waitForFinished(120000));
    const QByteArray out = checker.readAllStandardOutput();
    nlohmann::json report;
    try {
        report = nlohmann::json::parse(out.toStdString());
    } catch (const std::exception &) {
        QFAIL(qPrintable(QString::fromUtf8(out + checker.readAllStandardError())));
    }
    QCOMPARE(report["summary"]["errorCount"].get<int>(), 2);
    QCOMPARE(QString::fromStdString(report["generalDiagnostics"][1]["message"].get<std::string>()),
             QStringLiteral("\"y\" tanımlanmadı"));
}

QTEST_GUILESS_MAIN(tst_CheckerLayout)
#include "tst_CheckerLayout.moc"
