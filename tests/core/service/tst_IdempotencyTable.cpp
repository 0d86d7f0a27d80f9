// The table of first answers on its own: a repeat that comes while the first is still being
// answered, answers that must not be kept, and the table's bounds.
#include <QtTest>

#include <atomic>
#include <thread>

#include "idempotencytable.h"

using Outcome = IdempotencyTable::Outcome;

class TestIdempotencyTable : public QObject
{
    Q_OBJECT

private slots:
    // A repeat waits for the first answer and gets it; it does not do the work a second time.
    void repeatWaitsForTheFirstAnswer()
    {
        IdempotencyTable table;
        IdempotencyTable::Answer unused;
        QCOMPARE(table.begin("t x\nsignup\nk1", std::chrono::seconds(1), unused), Outcome::Fresh);
        std::atomic<int> outcome{-1};
        IdempotencyTable::Answer seen;
        std::thread repeat([&] { outcome = int(table.begin("t x\nsignup\nk1", std::chrono::seconds(30), seen)); });
        // The repeat is waiting while the first is answered.
        QTest::qWait(200);
        QCOMPARE(outcome.load(), -1);
        table.finish("t x\nsignup\nk1", {200, "{\"ok\":true}", "application/json"});
        repeat.join();
        QCOMPARE(Outcome(outcome.load()), Outcome::Repeat);
        QCOMPARE(seen.status, 200);
        QCOMPARE(seen.body, std::string("{\"ok\":true}"));
    }

    // An answer that asks to try again is not kept: the repeat does the work.
    void answerToTryAgainIsNotKept_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("503") << 503;
        QTest::newRow("500") << 500;
        QTest::newRow("429") << 429;
    }
    void answerToTryAgainIsNotKept()
    {
        QFETCH(int, status);
        IdempotencyTable table;
        IdempotencyTable::Answer a;
        QCOMPARE(table.begin("id", std::chrono::seconds(1), a), Outcome::Fresh);
        std::atomic<int> outcome{-1};
        std::thread repeat([&] {
            IdempotencyTable::Answer b;
            outcome = int(table.begin("id", std::chrono::seconds(30), b));
        });
        QTest::qWait(100);
        table.finish("id", {status, "{}", "application/json"});
        repeat.join();
        QCOMPARE(Outcome(outcome.load()), Outcome::Fresh);
    }

    // A first answer that does not come within the wait leaves the repeat busy, not answered.
    void repeatIsBusyWhileTheFirstLasts()
    {
        IdempotencyTable table;
        IdempotencyTable::Answer a;
        QCOMPARE(table.begin("id", std::chrono::seconds(1), a), Outcome::Fresh);
        QCOMPARE(table.begin("id", std::chrono::milliseconds(50), a), Outcome::Busy);
    }

    // The table holds a bounded number of answers: past it, the oldest are forgotten.
    void oldestAnswersAreForgottenPastTheBound()
    {
        IdempotencyTable table;
        IdempotencyTable::Answer a;
        for (std::size_t i = 0; i <= IdempotencyTable::kMostEntries + 1; ++i) {
            const std::string id = "id" + std::to_string(i);
            QCOMPARE(table.begin(id, std::chrono::seconds(1), a), Outcome::Fresh);
            table.finish(id, {200, "{}", "application/json"});
        }
        QCOMPARE(table.begin("id0", std::chrono::seconds(1), a), Outcome::Fresh);
        const std::string newest = "id" + std::to_string(IdempotencyTable::kMostEntries + 1);
        QCOMPARE(table.begin(newest, std::chrono::seconds(1), a), Outcome::Repeat);
    }
};

QTEST_GUILESS_MAIN(TestIdempotencyTable)
#include "tst_IdempotencyTable.moc"
