// The table of first answers on its own: a repeat that comes while the first is still being
// answered, answers that must not be kept, and the table's bounds per account and per address.
#include <QtTest>

#include <atomic>
#include <thread>

#include "idempotencytable.h"

using Outcome = IdempotencyTable::Outcome;

namespace {
const IdempotencyTable::Owner kLearner{7, std::string()};

IdempotencyTable::Answer reply(int status, const std::string &body)
{
    IdempotencyTable::Answer a;
    a.status = status;
    a.body = body;
    a.contentType = "application/json";
    return a;
}
}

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
        table.finish("t x\nsignup\nk1", reply(200, "{\"ok\":true}"), kLearner);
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
        // A refusal did no work: strangers' refused requests must not fill the table.
        QTest::newRow("401") << 401;
        QTest::newRow("409") << 409;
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
        table.finish("id", reply(status, "{}"), kLearner);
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
        table.finish("id", reply(200, "{\"ok\":true}"), kLearner);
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
            first.finish("id", reply(200, "{}"), kLearner);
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

    // An answer is kept only for an account; each account and each address holds a bounded
    // number, past which its own oldest are forgotten and no other owner's.
    void eachOwnerIsBoundedOnItsOwn()
    {
        IdempotencyTable table;
        IdempotencyTable::Answer a;
        const IdempotencyTable::Answer ok = reply(200, "{}");
        QCOMPARE(table.begin("stranger", std::chrono::seconds(1), a), Outcome::Fresh);
        table.finish("stranger", ok, IdempotencyTable::Owner{});
        QCOMPARE(table.begin("stranger", std::chrono::seconds(1), a), Outcome::Fresh);
        table.abandon("stranger");
        QCOMPARE(table.begin("other", std::chrono::seconds(1), a), Outcome::Fresh);
        table.finish("other", ok, {8, std::string()});
        QCOMPARE(table.begin("signin", std::chrono::seconds(1), a), Outcome::Fresh);
        table.finish("signin", ok, {9, "10.0.0.1"});
        for (std::size_t i = 0; i <= IdempotencyTable::kMostPerOwner; ++i) {
            const std::string id = "id" + std::to_string(i);
            QCOMPARE(table.begin(id, std::chrono::seconds(1), a), Outcome::Fresh);
            table.finish(id, ok, kLearner);
        }
        QCOMPARE(table.begin("id0", std::chrono::seconds(1), a), Outcome::Fresh);
        table.abandon("id0");
        QCOMPARE(table.begin("id1", std::chrono::seconds(1), a), Outcome::Repeat);
        QCOMPARE(table.begin("other", std::chrono::seconds(1), a), Outcome::Repeat);
        // One address fills its own share: another account's sign-in from it goes first, the
        // account's other answers stay.
        for (std::size_t i = 0; i < IdempotencyTable::kMostPerOwner; ++i) {
            const std::string id = "from" + std::to_string(i);
            QCOMPARE(table.begin(id, std::chrono::seconds(1), a), Outcome::Fresh);
            table.finish(id, ok, {100 + std::int64_t(i), "10.0.0.1"});
        }
        QCOMPARE(table.begin("signin", std::chrono::seconds(1), a), Outcome::Fresh);
        table.abandon("signin");
        QCOMPARE(table.begin("from0", std::chrono::seconds(1), a), Outcome::Repeat);
        QCOMPARE(table.begin("id1", std::chrono::seconds(1), a), Outcome::Repeat);
    }
};

QTEST_GUILESS_MAIN(TestIdempotencyTable)
#include "tst_IdempotencyTable.moc"
