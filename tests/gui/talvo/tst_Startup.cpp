// The real program, started as a learner starts it: on an X server of its own, from a private
// program folder. It shows the splash, then the main window, and ends with 0 when the window is
// closed; missing shipped files do not stop it; a log folder it cannot make ends it with 1.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "testhome.h"
#include "xtestserver.h"

namespace {
const QString mainTitle = QStringLiteral("TalVo Kod Editörü");

QString programPath()
{
    return TestHome::buildHome() + QStringLiteral("talvo");
}
}

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splashThenMainWindowThenCleanExit();
    void startWithAFileKeepsFewPoolThreads();
    void startWithAFileShowsNoStartPage();
    void missingShippedFilesStillStart_data();
    void missingShippedFilesStillStart();
    void logFolderThatCannotBeMadeEndsWithOne();
    void unusableSettingsFileIsShownAndKept_data();
    void unusableSettingsFileIsShownAndKept();
    void qtMessagesDiscardedUnlessAsked_data();
    void qtMessagesDiscardedUnlessAsked();

private:
    QProcessEnvironment environment(const QString &display) const;
    QTemporaryDir m_userHome;
};

void TestStartup::initTestCase()
{
    QVERIFY(QFile::exists(programPath()));
    QVERIFY(m_userHome.isValid());
}

QProcessEnvironment TestStartup::environment(const QString &display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // TALVO_HOME from TestHome
    env.insert(QStringLiteral("HOME"), m_userHome.path());
    if (display.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    env.remove(QStringLiteral("TALVO_SPLASH_MS"));
    return env;
}

void TestStartup::splashThenMainWindowThenCleanExit()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());

    QProcess talvo;
    talvo.setProcessEnvironment(environment(x.display()));
    talvo.start(programPath(), QStringList());
    QVERIFY(talvo.waitForStarted());

    bool splashSeen = false;
    bool mainBeforeSplash = false;
    XTestServer::Window main;
    QElapsedTimer t;
    t.start();
    while (!main.id && t.elapsed() < 30000 && talvo.state() == QProcess::Running) {
        const bool splash = x.viewableBySize(610, 250).id != 0;
        main = x.viewableByTitle(mainTitle);
        if (main.id && !splashSeen && !splash)
            mainBeforeSplash = true;
        splashSeen = splashSeen || splash;
        QTest::qWait(10);
    }
    QVERIFY2(main.id, talvo.readAllStandardError().constData());
    QVERIFY(splashSeen);       // the splash came first
    QVERIFY(!mainBeforeSplash);
    // The splash goes as the main window comes.
    QTRY_VERIFY_WITH_TIMEOUT(x.viewableBySize(610, 250).id == 0, 5000);
    // The first window with the program's title is the start page; the main window follows
    // it once the learner has chosen.
    QCOMPARE(main.width, 1004);
    QCOMPARE(main.height, 660);

    // The event loop runs: the window answers a close request, and the program ends with 0.
    x.requestClose(main.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(talvo.exitCode(), 0);
    QVERIFY(!talvo.readAllStandardError().contains("başlatılamadı"));
}

// Qt slices each large picture of the start (the splash's, and the start page's logo when the page
// is built) over the global pool's threads; each thread it starts keeps its stack and a heap of its own.
void TestStartup::startWithAFileKeepsFewPoolThreads()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(QStringLiteral("odev.py"), "print(1)\n"));
    const QString file = home.file(QStringLiteral("odev.py"));
    QProcess talvo;
    QProcessEnvironment env = environment(x.display());
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    talvo.setProcessEnvironment(env);
    talvo.start(programPath(), {file});
    QVERIFY(talvo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(x.viewableByTitle(file).id != 0, 30000);
    QStringList pooled;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(talvo.processId()));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            pooled << task;
    }
    QVERIFY2(pooled.size() <= 2, qPrintable(pooled.join(QLatin1Char(' '))));
    x.requestClose(x.viewableByTitle(file).id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
}

// A file named on the command line that opens is shown by the main window at once: the start
// page is never built (built only to hand over at once, its picture and widgets cost memory for
// nothing). The page is the program's window of 1004x660.
void TestStartup::startWithAFileShowsNoStartPage()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(QStringLiteral("ödev.py"), "print('merhaba')\n"));
    const QString file = home.file(QStringLiteral("ödev.py"));
    QProcess talvo;
    QProcessEnvironment env = environment(x.display());
    env.insert(QStringLiteral("TALVO_STARTUP_LOG"), QStringLiteral("1"));
    talvo.setProcessEnvironment(env);
    talvo.start(programPath(), {file});
    QVERIFY(talvo.waitForStarted());
    bool pageSeen = false;
    QElapsedTimer t;
    t.start();
    while (!x.viewableByTitle(file).id && t.elapsed() < 30000 && talvo.state() == QProcess::Running) {
        pageSeen = pageSeen || x.viewableBySize(1004, 660).id != 0;
        QTest::qWait(10);
    }
    QVERIFY(x.viewableByTitle(file).id); // standard error is read at the end, for the log
    for (int i = 0; i < 20; ++i) {
        pageSeen = pageSeen || x.viewableBySize(1004, 660).id != 0;
        QTest::qWait(25);
    }
    QVERIFY(!pageSeen);
    x.requestClose(x.viewableByTitle(file).id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
    const QByteArray log = talvo.readAllStandardError();
    QVERIFY2(log.contains("talvo-startup main "), log.constData());
    QVERIFY2(!log.contains("talvo-startup start-page "), log.constData());
}

void TestStartup::missingShippedFilesStillStart_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("application style sheet") << QStringLiteral("qssfiles/style.qss");
    QTest::newRow("top menu style sheet") << QStringLiteral("qssfiles/qtabwidget.qss");
    QTest::newRow("message box style sheet") << QStringLiteral("qssfiles/qmessagebox.qss");
    QTest::newRow("user guide") << QStringLiteral("Data/HtmlHelpFiles/TalVoKilavuz/index.html");
    QTest::newRow("licence page") << QStringLiteral("Data/LicenseFiles/license.html");
}

void TestStartup::missingShippedFilesStillStart()
{
    QFETCH(QString, missing);
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    QVERIFY(QFile::remove(home.file(missing)));

    QProcess talvo;
    QProcessEnvironment env = environment(x.display());
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    talvo.setProcessEnvironment(env);
    talvo.start(programPath(), QStringList());
    QVERIFY(talvo.waitForStarted());
    XTestServer::Window main;
    QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(mainTitle)).id != 0, 30000);
    x.requestClose(main.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
    // It says what is missing.
    const QString err = QString::fromUtf8(talvo.readAllStandardError());
    QVERIFY2(err.contains(missing.section(QLatin1Char('/'), -1)), qPrintable(err));
}

void TestStartup::logFolderThatCannotBeMadeEndsWithOne()
{
    TestHome home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.file(QStringLiteral("Log"))).removeRecursively());
    QVERIFY(home.write(QStringLiteral("Log"), "not a folder"));

    QProcess talvo;
    talvo.setProcessEnvironment(environment(QString()));
    talvo.start(programPath(), QStringList());
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(talvo.exitCode(), 1);
    QVERIFY(talvo.readAllStandardError().contains("Log"));
}

void TestStartup::unusableSettingsFileIsShownAndKept_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("fault");
    QTest::newRow("key twice") << QByteArray("[System]\nsystem = xterm\n[Run]\nmate = a\nmate = b\n")
                               << QStringLiteral("satır 5");
    QTest::newRow("section twice") << QByteArray("[System]\nsystem = xterm\n[Tab]\ntab = 4\n[Tab]\n")
                                   << QStringLiteral("satır 5");
}

void TestStartup::unusableSettingsFileIsShownAndKept()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, fault);
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(QStringLiteral("Config/talvo.ini"), ini));

    QProcess talvo;
    talvo.setProcessEnvironment(environment(x.display()));
    talvo.start(programPath(), QStringList());
    QVERIFY(talvo.waitForStarted());
    // A message box, not a silent end: the program waits until the learner has read it.
    XTestServer::Window box;
    QTRY_VERIFY_WITH_TIMEOUT((box = x.viewableByTitle(QStringLiteral("Talvo Mesaj Kutusu"))).id != 0, 30000);
    QCOMPARE(talvo.state(), QProcess::Running);
    QVERIFY(!x.viewableByTitle(mainTitle).id);
    x.requestClose(box.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 1);
    // The box's text names the file, the line and the fault (it is said on stderr as well).
    const QString err = QString::fromUtf8(talvo.readAllStandardError());
    QVERIFY2(err.contains(home.file(QStringLiteral("Config/talvo.ini"))), qPrintable(err));
    QVERIFY2(err.contains(fault) && err.contains(QStringLiteral("iki kez")), qPrintable(err));
    QCOMPARE(home.read(QStringLiteral("Config/talvo.ini")), ini);
}

void TestStartup::qtMessagesDiscardedUnlessAsked_data()
{
    QTest::addColumn<QString>("switchValue");
    QTest::addColumn<bool>("shown");
    QTest::newRow("not set: discarded") << QString() << false;
    QTest::newRow("TALVO_QT_MESSAGES=1: shown") << QStringLiteral("1") << true;
}

void TestStartup::qtMessagesDiscardedUnlessAsked()
{
    QFETCH(QString, switchValue);
    QFETCH(bool, shown);
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());

    QProcess talvo;
    QProcessEnvironment env = environment(x.display());
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    env.remove(QStringLiteral("TALVO_QT_MESSAGES"));
    if (!switchValue.isNull())
        env.insert(QStringLiteral("TALVO_QT_MESSAGES"), switchValue);
    talvo.setProcessEnvironment(env);
    // An unknown style makes Qt warn while the application object is created.
    talvo.start(programPath(), {QStringLiteral("-style"), QStringLiteral("yokboylebirstil")});
    QVERIFY(talvo.waitForStarted());
    XTestServer::Window main;
    QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(mainTitle)).id != 0, 30000);
    x.requestClose(main.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
    QCOMPARE(talvo.readAllStandardError().contains("yokboylebirstil"), shown);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"
