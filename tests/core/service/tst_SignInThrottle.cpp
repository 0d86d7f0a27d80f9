// The sign-in lock's tables on their own: what locks, and what a full table forgets first.
#include <QtTest>

#include "signinthrottle.h"

class TestSignInThrottle : public QObject
{
    Q_OBJECT

private slots:
    // A full table forgets the oldest entry that holds no lock: failures from many addresses
    // do not reopen a locked account (the table once forgot its alphabetically first entry).
    void fullTableForgetsTheOldestUnlockedEntry()
    {
        SignInThrottle throttle(1000, 8);
        // "a@x" sorts first and is locked on its address.
        for (int i = 0; i < SignInThrottle::kFreePerPair; ++i)
            throttle.failed("a@x", "10.0.0.1");
        QVERIFY(throttle.waitSeconds("a@x", "10.0.0.1") > 0);
        // One failure each for many other accounts, from other addresses, fills every table.
        for (int i = 0; i < 40; ++i)
            throttle.failed("k" + std::to_string(i) + "@x", "10.0.1." + std::to_string(i));
        QVERIFY(throttle.waitSeconds("a@x", "10.0.0.1") > 0);
        // The newest of them are still counted: four more failures lock the last one.
        for (int i = 0; i < SignInThrottle::kFreePerPair - 1; ++i)
            throttle.failed("k39@x", "10.0.1.39");
        QVERIFY(throttle.waitSeconds("k39@x", "10.0.1.39") > 0);
    }

    // The pair locks first; the account as a whole only at a much higher count.
    void pairLocksBeforeTheAccount()
    {
        SignInThrottle throttle;
        for (int i = 0; i < SignInThrottle::kFreePerPair; ++i)
            throttle.failed("b@x", "10.0.0.1");
        QVERIFY(throttle.waitSeconds("b@x", "10.0.0.1") > 0);
        QCOMPARE(throttle.waitSeconds("b@x", "10.0.0.2"), 0);
        for (int i = 0; i < SignInThrottle::kFreePerAccount; ++i)
            throttle.failed("b@x", "10.0.2." + std::to_string(i % 250));
        QVERIFY(throttle.waitSeconds("b@x", "10.0.0.3") > 0);
    }
};

QTEST_GUILESS_MAIN(TestSignInThrottle)
#include "tst_SignInThrottle.moc"
