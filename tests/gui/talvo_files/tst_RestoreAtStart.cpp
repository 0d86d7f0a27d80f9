// The real program: a save that a kill cut short (one in place, or an ordinary one between its
// temporary copy and the rename) is completed at the next start, before the file named on the
// command line is read: the file holds what the learner saved, the text it held before is kept in
// the box folder, the learner is told once where, and no temporary copy stays beside the file.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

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

// Every text the program's test probe reports of its windows.
QStringList shownTexts(const QString &socket)
{
    QLocalSocket probe;
    probe.connectToServer(socket);
    if (!probe.waitForConnected(5000))
        return {};
    probe.write("dump\n");
    QByteArray reply;
    while (probe.state() == QLocalSocket::ConnectedState || probe.bytesAvailable() > 0) {
        if (!probe.waitForReadyRead(5000) && probe.bytesAvailable() == 0)
            break;
        reply += probe.readAll();
    }
    QStringList texts;
    std::function<void(const QJsonValue &)> walk = [&](const QJsonValue &v) {
        if (v.isString())
            texts << v.toString();
        else if (v.isArray())
            for (const QJsonValue &item : v.toArray())
                walk(item);
        else if (v.isObject())
            for (const QJsonValue &item : v.toObject())
                walk(item);
    };
    walk(QJsonDocument::fromJson(reply).object());
    return texts;
}

} // namespace

class tst_RestoreAtStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutSaveIsCompletedBeforeTheFileOpens_data();
    void cutSaveIsCompletedBeforeTheFileOpens();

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
    // The box folder is "Documents/TalvoKutu" under that home.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("TALVO_PROBE_SOCKET"), m_userHome.path() + QStringLiteral("/probe"));
    return env;
}

void tst_RestoreAtStart::cutSaveIsCompletedBeforeTheFileOpens_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("name");
    QTest::newRow("in place, killed part-way") << true << QStringLiteral("yarım 'ödev'");
    QTest::newRow("ordinary, killed before the rename") << false << QStringLiteral("yarım 'ders'");
}

void tst_RestoreAtStart::cutSaveIsCompletedBeforeTheFileOpens()
{
    QFETCH(bool, inPlace);
    QFETCH(QString, name);
    XTestServer x;
    if (!x.isValid())
        QSKIP("Xvfb is not available");
    TestHome home;
    QVERIFY(home.isValid());
    const QString file = m_userHome.path() + QStringLiteral("/%1.py").arg(name);
    const QString kept = m_userHome.path() + QStringLiteral("/Documents/TalvoKutu/%1 (kaydedilmeden önceki hâli).py").arg(name);
    const QByteArray old = QByteArray("print('eski')\n").repeated(2000);
    const QByteArray saved = QByteArray("print('yeni')\n").repeated(20000);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), qint64(old.size()));
    }
    if (inPlace) {
        // A save in place killed part-way: the journal stays and the file is cut.
        savejournal::Faults faults;
        faults.folderTakesNewFiles = [](const QString &) { return false; };
        faults.beforePiece = [](qint64 written) { return written > 0 ? savejournal::kAbandon : 0; };
        savejournal::setFaultsForTests(faults);
        QVERIFY(!documentio::writeDocumentBytes(file, saved));
        savejournal::setFaultsForTests({});
        QVERIFY(readAll(file) != old && readAll(file) != saved);
    } else {
        // An ordinary save in a child killed -9 once its temporary copy is whole, before the rename.
        const pid_t pid = ::fork();
        if (pid == 0) {
            savejournal::Faults faults;
            faults.whileCopying = [size = saved.size()](qint64 written) {
                if (written >= size)
                    ::raise(SIGKILL);
            };
            savejournal::setFaultsForTests(faults);
            documentio::writeDocumentBytes(file, saved);
            ::_exit(0);
        }
        QVERIFY(pid > 0);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the save was not killed");
        QCOMPARE(readAll(file), old);
    }
    // Beside the file, nothing but the file once the program has started.
    const auto besideTheFile = [&] {
        QStringList names;
        for (const QString &n : QDir(m_userHome.path()).entryList(QDir::Files | QDir::Hidden))
            if (n.startsWith(name))
                names << n;
        return names;
    };

    for (int start = 0; start < 2; ++start) {
        QProcess talvo;
        talvo.setProcessEnvironment(environment(x.display()));
        talvo.start(programPath(), {file});
        QVERIFY(talvo.waitForStarted());
        XTestServer::Window main;
        if (start == 0) {
            // Told once, and the file holds what the learner saved before the window reads it;
            // the box names where the text it held before went.
            XTestServer::Window box;
            QTRY_VERIFY_WITH_TIMEOUT((box = x.viewableByTitle(kBoxTitle)).id != 0, 30000);
            QCOMPARE(readAll(file), saved);
            QCOMPARE(readAll(kept), old);
            QCOMPARE(x.viewableByTitle(file).id, xcb_window_t(0));
            bool named = false;
            QTRY_VERIFY_WITH_TIMEOUT((named = shownTexts(m_userHome.path() + QStringLiteral("/probe")).join(QLatin1Char('\n')).contains(kept)), 10000);
            x.requestClose(box.id);
        }
        QTRY_VERIFY_WITH_TIMEOUT((main = x.viewableByTitle(file)).id != 0, 30000);
        if (start == 1)
            QCOMPARE(x.viewableByTitle(kBoxTitle).id, xcb_window_t(0));
        QCOMPARE(readAll(file), saved);
        QCOMPARE(readAll(kept), old);
        QCOMPARE(besideTheFile(), QStringList{name + QStringLiteral(".py")});
        x.requestClose(main.id);
        QVERIFY(talvo.waitForFinished(20000));
        QCOMPARE(talvo.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(tst_RestoreAtStart)
#include "tst_RestoreAtStart.moc"
