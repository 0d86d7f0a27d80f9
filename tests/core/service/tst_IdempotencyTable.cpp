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

    // A key names one content: another content under it is neither answered nor done, also
    // while the first is still being answered.
    void otherContentUnderAKnownKeyIsRefused()
    {
        IdempotencyTable table;
        IdempotencyTable::Answer a;
        QCOMPARE(table.begin("id", std::chrono::seconds(1), a, "h1"), Outcome::Fresh);
        QCOMPARE(table.begin("id", std::chrono::seconds(1), a, "h2"), Outcome::OtherContent);
        table.finish("id", {200, "{\"ok\":true}", "application/json"});
        QCOMPARE(table.begin("id", std::chrono::seconds(1), a, "h2"), Outcome::OtherContent);
        QCOMPARE(table.begin("id", std::chrono::seconds(1), a, "h1"), Outcome::Repeat);
        QCOMPARE(a.body, std::string("{\"ok\":true}"));
    }

    // Kept answers go to the keeper and come back from it at the next start, within their age;
    // older ones are dropped there.
    void keptAnswersComeBackFromTheKeeper()
    {
        std::vector<IdempotencyTable::Row> stored;
        std::vector<std::string> dropped;
        IdempotencyTable::Keeper keeper;
        keeper.put = [&stored](const IdempotencyTable::Row &r) { stored.push_back(r); };
        keeper.drop = [&dropped](const std::string &id) { dropped.push_back(id); };
        {
            IdempotencyTable first;
            first.wallClock = [] { return std::int64_t(1000000); };
            first.keepWith(keeper, {});
            IdempotencyTable::Answer a;
            QCOMPARE(first.begin("id", std::chrono::seconds(1), a, "h1"), Outcome::Fresh);
            first.finish("id", {200, "{}", "application/json"});
        }
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored[0].content, std::string("h1"));
        QCOMPARE(stored[0].at, std::int64_t(1000000));
        IdempotencyTable::Row old = stored[0];
        old.identity = "old";
        old.at = 1000000 - 25 * 3600;
        IdempotencyTable again;
        again.wallClock = [] { return std::int64_t(1000000 + 3600); };
        again.keepWith(keeper, {stored[0], old});
        IdempotencyTable::Answer a;
        QCOMPARE(again.begin("id", std::chrono::seconds(1), a, "h1"), Outcome::Repeat);
        QCOMPARE(again.begin("id", std::chrono::seconds(1), a, "h2"), Outcome::OtherContent);
        QCOMPARE(again.begin("old", std::chrono::seconds(1), a, "h1"), Outcome::Fresh);
        QCOMPARE(dropped, std::vector<std::string>{"old"});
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
