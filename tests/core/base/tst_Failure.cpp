/*
 * Tests three things: the check macro, the report macro and the signal through which a failure's
 * text reaches a listener. Reports go through a single shared Reporter, so each test attaches its
 * own spy or receiver to that instance before anything is reported. The first two tests run on one
 * thread; the last reports from a worker and needs the test thread's event loop to turn before the
 * text arrives.
 */
#include "failure.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <stdexcept>

class tst_Failure : public QObject
{
    Q_OBJECT

private slots:
    void checkRunsItsActionOnlyWhenFalse();
    void reportTellsOnlyWhenAsked_data();
    void reportTellsOnlyWhenAsked();
    void aWorkersFailureReachesTheWindowThread();
};

namespace {
// The action is itself a return statement, so it leaves this function: 3 gives 6, while 0 fails
// the condition and gives -1 without reaching the multiplication.
int guarded(int value)
{
    TALVO_CHECK(value > 0, return -1);
    return value * 2;
}
} // namespace

void tst_Failure::checkRunsItsActionOnlyWhenFalse()
{
    QCOMPARE(guarded(3), 6);
    QCOMPARE(guarded(0), -1);
    // The line names the condition and where it stands, from src/ on.
    const QString line = failure::checkLine("value > 0", "/build/x/src/core/base/thing.cpp", 12);
    QCOMPARE(line, QStringLiteral("src/core/base/thing.cpp:12: check failed: value > 0"));
}

void tst_Failure::reportTellsOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("learnerText");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("told");
    QTest::newRow("nobody") << QString() << int(failure::Tell::Nobody) << QString();
    QTest::newRow("status bar, own text") << QStringLiteral("Dosya açılamadı.") << int(failure::Tell::StatusBar)
                                          << QStringLiteral("Dosya açılamadı.");
    // With no learner text the exception's own words are told, so the expected text equals what
    // the test throws.
    QTest::newRow("box, the reason itself") << QString() << int(failure::Tell::Box) << QStringLiteral("disk dolu");
}

void tst_Failure::reportTellsOnlyWhenAsked()
{
    QFETCH(QString, learnerText);
    QFETCH(int, how);
    QFETCH(QString, told);
    // The spy has to be attached before the report, since it counts just the signals sent during
    // its lifetime.
    QSignalSpy spy(failure::Reporter::instance(), &failure::Reporter::tell);
    try {
        throw std::runtime_error("disk dolu");
    } catch (const std::exception &e) {
        TALVO_REPORT_TELL(e, learnerText, failure::Tell(how));
    }
    if (told.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), told);
    QCOMPARE(spy.at(0).at(1).value<failure::Tell>(), failure::Tell(how));
}

void tst_Failure::aWorkersFailureReachesTheWindowThread()
{
    QString told;
    QThread *receivedOn = nullptr;
    // Lives on the test thread. As the context object of the connection, it decides that the
    // lambda runs there and not on the worker.
    QObject receiver;
    connect(failure::Reporter::instance(), &failure::Reporter::tell, &receiver,
            [&](const QString &text, failure::Tell) {
                told = text;
                receivedOn = QThread::currentThread();
            });
    QThread *worker = QThread::create([] {
        failure::report(__FILE__, __LINE__, QStringLiteral("yazılamadı"), QString(), failure::Tell::StatusBar);
    });
    worker->start();
    // Deleting a QThread that is still running aborts the program, so the worker must have
    // finished before the delete.
    QVERIFY(worker->wait(30000));
    delete worker;
    // Waiting for the worker does not deliver its signal. The queued call runs when this thread
    // handles events, which the retrying compare does between its attempts.
    QTRY_COMPARE_WITH_TIMEOUT(told, QStringLiteral("yazılamadı"), 30000);
    QCOMPARE(receivedOn, QThread::currentThread());
}

QTEST_GUILESS_MAIN(tst_Failure)
#include "tst_Failure.moc"
