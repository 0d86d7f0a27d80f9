// Correct beginner programs (tests/data/mutation, apart from the shipped dataset) with one slip
// each: the fix suggestion of the shipped dataset is run on every faulty line and the shares of
// suggestions that compile, that give back the original line, that the chat panel offers, and of
// offered ones after which the program (stdin closed) prints what the correct one prints, are
// printed and held to floors.
#include "mutationshares.h"
#include "testhome.h"

#include <QFile>
#include <QtTest>

namespace {
const char *kPython = "/usr/bin/python3";
} // namespace

class tst_Mutations : public QObject
{
    Q_OBJECT

private slots:
    void sharesOfRepairedLines();
};

void tst_Mutations::sharesOfRepairedLines()
{
    if (!QFile::exists(QString::fromLatin1(kPython)))
        QSKIP("/usr/bin/python3 is not installed");
    TestHome home;
    QVERIFY(home.isValid());
    using namespace mutationshares;
    const Tally t = measure(home.path(), QStringLiteral(TEST_DATA_DIR "mutation"), QString::fromLatin1(kPython), kSeed);
    QVERIFY2(t.setup.isEmpty(), qPrintable(t.setup.join('\n')));
    QVERIFY2(t.crashes.isEmpty(), qPrintable(t.crashes.join('\n')));
    QVERIFY2(t.empties.isEmpty(), qPrintable(t.empties.join('\n')));
    for (auto it = t.byKind.cbegin(); it != t.byKind.cend(); ++it)
        qInfo("%-13s compiles %s, equals the original %s, offered %s, restore the output %s, change it %s",
              qPrintable(it.key()), qPrintable(share(it->compiles, it->total)), qPrintable(share(it->equal, it->total)),
              qPrintable(share(it->offered, it->total)), qPrintable(share(it->restores, it->offered)),
              qPrintable(share(it->changes, it->offered)));
    qInfo("mutations: suggestion compiles %s, equals the original line %s; %d lines cannot be tokenised: %s",
          qPrintable(share(t.all.compiles, t.all.total)), qPrintable(share(t.all.equal, t.all.total)),
          int(t.untokenised.size()), qPrintable(t.untokenised.join(QStringLiteral("; "))));
    qInfo("mutations: offered %s; of the offered, restore the output %s, change it %s",
          qPrintable(share(t.all.offered, t.all.total)), qPrintable(share(t.all.restores, t.all.offered)),
          qPrintable(share(t.all.changes, t.all.offered)));

    // Every kind of slip is in the set, and enough of them to be a measure.
    QCOMPARE(t.byKind.size(), 5);
    for (const Counts &c : t.byKind)
        QVERIFY(c.total >= 20);
    QVERIFY(t.all.total >= 400);
    QVERIFY2(t.untokenised.size() <= 2, qPrintable(t.untokenised.join('\n')));

    // Floors a little under the shares measured when the dataset was written (76.2% and 23.0%):
    // a change of the data or the search that loses repairs fails here.
    QVERIFY2(t.all.compiles * 100 >= 65 * t.all.total, qPrintable(share(t.all.compiles, t.all.total)));
    QVERIFY2(t.all.equal * 100 >= 15 * t.all.total, qPrintable(share(t.all.equal, t.all.total)));

    // What the chat panel offers, and what the program then prints: floors a little under the
    // shares measured when the line repairs came (89.9% offered, 96.6% of them restore the output).
    const QString changed = t.changed.join('\n');
    QVERIFY2(t.all.offered * 100 >= 80 * t.all.total, qPrintable(share(t.all.offered, t.all.total)));
    QVERIFY2(t.all.restores * 100 >= 90 * t.all.offered, qPrintable(changed));
    QCOMPARE(t.all.restores + t.all.changes, t.all.offered);
}

QTEST_GUILESS_MAIN(tst_Mutations)
#include "tst_Mutations.moc"
