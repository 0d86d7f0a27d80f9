// The main window as the host of a run's poll: a traceback of the editor that ran reaches the
// window's own error list, error log and activity log.
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "activitylog.h"
#include "codeeditor.h"
#include "configuration.h"
#include "machineid.h"
#include "runpoll.h"
#include "talvo.h"
#include "testhome.h"

using nlohmann::ordered_json;

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_WindowRunHost : public QObject
{
    Q_OBJECT
private slots:
    void tracebackReachesTheWindowsLists();
    void aClearedStatusLineLeavesNoTimer();
};

void tst_WindowRunHost::tracebackReachesTheWindowsLists()
{
    QTemporaryDir userHome;
    QVERIFY(userHome.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(userHome.path()));
    {
        TestHome home;
        QVERIFY(home.isValid());
        IniContent ini = Configuration().setStandard();
        ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        ini.set(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus"), QStringLiteral("False"));
        Configuration::writeFile(ini);
        // A checker that finds nothing, as for a program that only fails when it runs.
        const QString checker = home.file(QStringLiteral("Bin/pyright-linux"));
        QFile::remove(checker);
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "diag/fakechecker.sh"), checker));
        QVERIFY(QFile::setPermissions(checker, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString report = home.file(QStringLiteral("temiz.json"));
        QVERIFY(write(report, R"({"generalDiagnostics": [], "summary": {"errorCount": 0}})"));
        qputenv("FAKE_CHECKER_MODE", "report");
        qputenv("FAKE_CHECKER_REPORT", QFile::encodeName(report));
        qputenv("FAKE_CHECKER_EXIT", "0");

        activitylog::resetForTesting();
        machineid::setHardwareAddressForTesting(0x9C1A2B3C4D5EULL);
        QString activity;
        const QString file = home.file(QStringLiteral("bolme.py"));
        QVERIFY(write(file, "x = 1 / 0\n"));
        {
            MainWindow w;
            activity = activitylog::file_to_write(); // the window's start begins it
            QVERIFY(w.openFile(file));
            QObject *editor = static_cast<ExamHost &>(w).currentEditor();
            QVERIFY(qobject_cast<CodeEditor *>(editor));
            RunHost &host = w;
            // The pass runs off the GUI thread; its result comes back through the event loop.
            bool started = false;
            std::optional<bool> applied;
            host.check(qobject_cast<CodeEditor *>(editor), [&] { started = true; }, [&](bool a) {
                QVERIFY(started); // the checker's start is told first
                applied = a;
            });
            QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 60000);
            QVERIFY(*applied);
            QCOMPARE(host.checkerState(), 2);
            QCOMPARE(host.runFileName(editor), file);

            RunState state;
            const QString errorFile = home.file(QStringLiteral("hata.txt"));
            const QString dataset = home.file(QStringLiteral("Data/CodeDataset"));
            RunPoll poll(errorFile, file, dataset, &state, &host, editor);
            QVERIFY(write(errorFile, "Traceback (most recent call last):\n"
                                     "  File \"bolme.py\", line 1, in <module>\n"
                                     "ZeroDivisionError: division by zero\n"));
            // The explanation too: the poll waits for it, then stops.
            QTRY_VERIFY_WITH_TIMEOUT(!poll.tick(), 60000);
            QCOMPARE(host.errorCount(), 1);
            QVERIFY(host.errorsListed());
            QCOMPARE(state.activeErrorCount, 1);
        }
        // The explained error's record, among the window's own.
        const ordered_json records = ordered_json::parse(read(activity).toStdString());
        const auto hata = std::find_if(records.begin(), records.end(), [](const ordered_json &r) {
            return r.at("action") == "Hata";
        });
        QVERIFY2(hata != records.end(), read(activity).constData());
        QCOMPARE(QString::fromStdString(hata->at("hata listesi").at("hata_1").at("satir").get<std::string>()),
                 QStringLiteral("1"));
        activitylog::resetForTesting();
        machineid::setHardwareAddressForTesting(std::nullopt);
        qunsetenv("FAKE_CHECKER_MODE");
        qunsetenv("FAKE_CHECKER_REPORT");
        qunsetenv("FAKE_CHECKER_EXIT");
    }
    qputenv("HOME", oldHome);
}

// A clean check clears the status line with a short timeout; nothing of it may go on firing.
void tst_WindowRunHost::aClearedStatusLineLeavesNoTimer()
{
    TestHome home;
    QVERIFY(home.isValid());
    Configuration::writeFile(Configuration().setStandard());
    MainWindow w;
    auto *bar = w.findChild<QStatusBar *>();
    QVERIFY(bar);
    RunHost &host = w;
    const auto activeTimers = [bar] {
        const QList<QTimer *> timers = bar->findChildren<QTimer *>();
        return std::count_if(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
    };
    host.tell(QStringLiteral("Kodlar denetleniyor…"), 120000);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Kodlar denetleniyor…"));
    host.tell(QString(), 1);
    QCOMPARE(bar->currentMessage(), QString());
    // Past the timeout a left timer would still be running; a cleared line has none.
    QTest::qWait(50);
    QCOMPARE(activeTimers(), 0);
    // A message with its own time still goes by itself.
    host.tell(QStringLiteral("Program çalıştı."), 20);
    QTRY_COMPARE(bar->currentMessage(), QString());
    QCOMPARE(activeTimers(), 0);
}

QTEST_MAIN(tst_WindowRunHost)
#include "tst_WindowRunHost.moc"
