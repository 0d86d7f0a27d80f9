// The real program: a save in place that a kill cut short is settled at the next start, before
// the file named on the command line is read, and the learner is told once.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "documentio.h"
#include "savejournal.h"
#include "testhome.h"
#include "xtestserver.h"

namespace {

QString programPath()
{
    return TestHome::buildHome() + QStringLiteral("talvo");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kBoxTitle = QStringLiteral("Talvo Mesaj Kutusu");

} // namespace

class tst_RestoreAtStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutSaveIsUndoneBeforeTheFileOpens();

private:
    QProcessEnvironment environment(const QString &display) const;
    QTemporaryDir m_userHome;
};

void tst_RestoreAtStart::initTestCase()
{
    QVERIFY(QFile::exists(programPath()));
    QVERIFY(m_userHome.isValid());
}

QProcessEnvironment tst_RestoreAtStart::environment(const QString &display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // TALVO_HOME and TMPDIR from TestHome
    env.insert(QStringLiteral("HOME"), m_userHome.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_userHome.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    return env;
}

void tst_RestoreAtStart::cutSaveIsUndoneBeforeTheFileOpens()
{
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    const QString file = m_userHome.path() + QStringLiteral("/yarım 'ödev'.py");
    const QByteArray old = QByteArray("print('eski')\n").repeated(2000);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), qint64(old.size()));
    }
    // A save in place killed part-way: the journal stays and the file is cut.
    savejournal::Faults faults;
    faults.folderTakesNewFiles = [](const QString &) { return false; };
    faults.beforePiece = [](qint64 written) { return written > 0 ? savejournal::kAbandon : 0; };
    savejournal::setFaultsForTests(faults);
    QVERIFY(!documentio::writeDocumentBytes(file, QByteArray("print('yeni')\n").repeated(20000)));
    savejournal::setFaultsForTests({});
    QVERIFY(readAll(file) != old);

    for (int start = 0; start < 2; ++start) {
        QProcess talvo;
        talvo.setProcessEnvironment(environment(x.display()));
        talvo.start(programPath(), {file});
        QVERIFY(talvo.waitForStarted());
        XTestServer::Window main;
        if (start == 0) {
            // Told once, and the file is whole again before the window reads it.
            XTestServer::Window box;
            QTRY_VERIFY_WITH_TIMEOUT((box = x.viewableByTitle(kBoxTitle)).id != 0, 30000);
            QCOMPARE(readAll(file), old);
            QCOMPARE(x.viewableByTitle(file).id, xcb_window_t(0));
            x.requestClose(box.id);
        }
        QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(file)).id != 0, 30000);
        if (start == 1)
            QCOMPARE(x.viewableByTitle(kBoxTitle).id, xcb_window_t(0));
        QCOMPARE(readAll(file), old);
        x.requestClose(main.id);
        QVERIFY(talvo.waitForFinished(20000));
        QCOMPARE(talvo.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(tst_RestoreAtStart)
#include "tst_RestoreAtStart.moc"
