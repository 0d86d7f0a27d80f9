#include "runthread.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class tst_RunThread : public QObject
{
    Q_OBJECT
private slots:
    void twoConsolesEachOnItsOwnThread();
    void exitWaitsForAStillRunningShell();
    void commandGoesThroughTheShell();
    void programEndLeavesTheConsoleOpen(); // last: no thread waits for its shell after it
};

namespace {
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}
}

void tst_RunThread::twoConsolesEachOnItsOwnThread()
{
    QTemporaryDir dir;
    // Each shell waits for its own go file, so both must be running at once.
    QPointer<RunThread> a = new RunThread(QStringLiteral("cd '%1' && while [ ! -e go1 ]; do sleep 0.02; done; touch done1").arg(dir.path()));
    QPointer<RunThread> b = new RunThread(QStringLiteral("cd '%1' && while [ ! -e go2 ]; do sleep 0.02; done; touch done2").arg(dir.path()));
    QCOMPARE(a->command.left(3), QStringLiteral("cd "));
    a->start();
    b->start();
    QCOMPARE(RunThread::runningCount(), 2);
    QVERIFY(touch(dir.filePath(QStringLiteral("go2"))));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("done2"))), 20000);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("done1"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("go1"))));
    RunThread::waitForAll();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("done1"))));
    QCOMPARE(RunThread::runningCount(), 0);
    // Nobody keeps them: they delete themselves once finished.
    QTRY_VERIFY(a.isNull() && b.isNull());
}

void tst_RunThread::exitWaitsForAStillRunningShell()
{
    QTemporaryDir dir;
    auto *t = new RunThread(QStringLiteral("cd '%1' && while [ ! -e go ]; do sleep 0.02; done; touch done").arg(dir.path()));
    t->start();
    QVERIFY(touch(dir.filePath(QStringLiteral("go"))));
    RunThread::waitForAll();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("done"))));
}

void tst_RunThread::commandGoesThroughTheShell()
{
    QTemporaryDir dir;
    // Quotes, a pipe and a redirect only work through the shell; a failing command is no error.
    auto *t = new RunThread(QStringLiteral("printf '%s' \"a b\" | tr a-z A-Z > '%1/out'; false").arg(dir.path()));
    t->start();
    RunThread::waitForAll();
    QFile out(dir.filePath(QStringLiteral("out")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("A B"));
}

// The program's end stops the threads' wait within the bound; the shell (the learner's console)
// goes on, and is not killed.
void tst_RunThread::programEndLeavesTheConsoleOpen()
{
    QTemporaryDir dir;
    QPointer<RunThread> t = new RunThread(
        QStringLiteral("cd '%1' && touch started && while [ ! -e go ]; do sleep 0.02; done; touch done").arg(dir.path()));
    t->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("started"))), 20000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(RunThread::leaveAll(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(RunThread::runningCount(), 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("done"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("go"))));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("done"))), 20000);
    QTRY_VERIFY(t.isNull());
}

QTEST_GUILESS_MAIN(tst_RunThread)
#include "tst_RunThread.moc"
