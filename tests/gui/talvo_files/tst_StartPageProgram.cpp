// The real program with the start page: a file named on the command line opens in the main
// window at once; a missing one leaves the start page, which ends the program with 0 when closed.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "testhome.h"
#include "xtestserver.h"

namespace {
QString programPath()
{
    return TestHome::buildHome() + QStringLiteral("talvo");
}
}

class TestStartPageProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLineFileOpensInTheMainWindow();
    void relativeFileIsFoundFromTheStartFolder();
    void mainWindowFitsALaptopScreen();
    void closingTheStartPageEndsWithZero();

private:
    QProcessEnvironment environment(const QString &display) const;
    QTemporaryDir m_userHome;
};

void TestStartPageProgram::initTestCase()
{
    QVERIFY(QFile::exists(programPath()));
    QVERIFY(m_userHome.isValid());
}

QProcessEnvironment TestStartPageProgram::environment(const QString &display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // TALVO_HOME from TestHome
    env.insert(QStringLiteral("HOME"), m_userHome.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_userHome.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    return env;
}

void TestStartPageProgram::commandLineFileOpensInTheMainWindow()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    const QString file = m_userHome.path() + QStringLiteral("/komut satırı 'ödev'.py");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("print('merhaba')\n");
    }
    QProcess talvo;
    talvo.setProcessEnvironment(environment(x.display()));
    talvo.start(programPath(), {file});
    QVERIFY(talvo.waitForStarted());
    // The main window comes up with the file: its title is the file's path.
    XTestServer::Window main;
    QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(file)).id != 0, 30000);
    QCOMPARE(main.width, 1600);
    QCOMPARE(main.height, 900);
    // It takes the keyboard from the start page (no window manager here gives it).
    QTRY_COMPARE_WITH_TIMEOUT(x.inputFocus(), main.id, 30000);
    // The start page, never shown again, is gone: not hidden with everything it holds.
    const auto startPageWindows = [&x] {
        int n = 0;
        for (const XTestServer::Window &w : x.windows())
            n += w.title == QStringLiteral("TalVo Kod Editörü");
        return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(startPageWindows(), 0, 10000);
    x.requestClose(main.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
}

void TestStartPageProgram::relativeFileIsFoundFromTheStartFolder()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    QTemporaryDir started;
    QVERIFY(started.isValid());
    const QString name = QStringLiteral("göreli.py");
    // The same name in the home folder, where the working folder moves before the file is read.
    for (const QString &folder : {started.path(), m_userHome.path()}) {
        QFile f(folder + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("print(1)\n");
    }
    QProcess talvo;
    talvo.setProcessEnvironment(environment(x.display()));
    talvo.setWorkingDirectory(started.path());
    talvo.start(programPath(), {name});
    QVERIFY(talvo.waitForStarted());
    XTestServer::Window main;
    const QString wanted = started.path() + QLatin1Char('/') + name;
    QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(wanted)).id != 0, 30000);
    QVERIFY(!x.viewableByTitle(m_userHome.path() + QLatin1Char('/') + name).id);
    x.requestClose(main.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
    QFile::remove(m_userHome.path() + QLatin1Char('/') + name);
}

// The most common school laptop screen: the window fits it whole, nothing off its edges.
void TestStartPageProgram::mainWindowFitsALaptopScreen()
{
    XTestServer x(QStringLiteral("1366x768x24"));
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    const QString file = m_userHome.path() + QStringLiteral("/dizustu.py");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("print(1)\n");
    }
    QProcess talvo;
    talvo.setProcessEnvironment(environment(x.display()));
    talvo.start(programPath(), {file});
    QVERIFY(talvo.waitForStarted());
    XTestServer::Window main;
    QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(file)).id != 0, 30000);
    QVERIFY2(main.x >= 0 && main.y >= 0 && main.x + main.width <= 1366 && main.y + main.height <= 768,
             qPrintable(QStringLiteral("%1x%2 at (%3, %4)").arg(main.width).arg(main.height).arg(main.x).arg(main.y)));
    x.requestClose(main.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitCode(), 0);
}

void TestStartPageProgram::closingTheStartPageEndsWithZero()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    QProcess talvo;
    talvo.setProcessEnvironment(environment(x.display()));
    talvo.start(programPath(), {m_userHome.path() + QStringLiteral("/yok.py")});
    QVERIFY(talvo.waitForStarted());
    // A missing file: the warning shows over the start page; a close request answers it.
    XTestServer::Window box;
    QTRY_VERIFY_WITH_TIMEOUT((box = x.viewableByTitle(QStringLiteral("Talvo Mesaj Kutusu"))).id != 0, 30000);
    XTestServer::Window page = x.viewableByTitle(QStringLiteral("TalVo Kod Editörü"));
    QVERIFY(page.id);
    QCOMPARE(page.width, 1004);
    x.requestClose(box.id);
    QTRY_VERIFY_WITH_TIMEOUT(x.viewableByTitle(QStringLiteral("Talvo Mesaj Kutusu")).id == 0, 10000);
    // The start page stays until it is closed; then nothing is left and the program ends.
    QVERIFY(x.viewableByTitle(QStringLiteral("TalVo Kod Editörü")).id);
    QCOMPARE(talvo.state(), QProcess::Running);
    x.requestClose(page.id);
    QVERIFY(talvo.waitForFinished(20000));
    QCOMPARE(talvo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(talvo.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestStartPageProgram)
#include "tst_StartPageProgram.moc"
