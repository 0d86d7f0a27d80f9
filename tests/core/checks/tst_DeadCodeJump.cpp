// Where a jump to a dead-code finding lands: the quoted name in the finding's own line, else in
// the line before or after it, never in other code further away.
#include <QtTest>

#include "deadcodejump.h"

class tst_DeadCodeJump : public QObject
{
    Q_OBJECT

private slots:
    void jumpPlace_data()
    {
        // Lines and characters count from 0, and end is one past the last character: "os" in
        // "import os" is 7 to 9.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("expected"); // line, start, end

        const QStringList twoFunctions{"def f():", "    return 1", "    print('x')", "", "", "def g():",
                                       "    return 2"};
        QTest::newRow("unreachable code: the return on the line before, not another function's")
            << twoFunctions << 2 << "return" << QList<int>{1, 4, 10};
        QTest::newRow("name on its own line") << QStringList{"x = 1", "import os"} << 1 << "os"
                                              << QList<int>{1, 7, 9};
        QTest::newRow("own line before its neighbours") << QStringList{"os", "import os", "os"} << 1 << "os"
                                                        << QList<int>{1, 7, 9};
        // Both neighbours hold the name, and the earlier line wins.
        QTest::newRow("line before before the line after") << QStringList{"a = x", "pass", "b = x"} << 1 << "x"
                                                           << QList<int>{0, 4, 5};
        // The finding names the decorator's line, while the name stands one below it, at 4 to 10.
        QTest::newRow("decorated function: the line after")
            << QStringList{"@functools.lru_cache", "def yalniz():", "    return 1"} << 0 << "yalniz"
            << QList<int>{1, 4, 10};
        // "return" is three lines away, so the jump goes to the start of the finding's line with
        // an empty range.
        QTest::newRow("not nearby: the finding's line, no name")
            << QStringList{"x", "y", "z", "w", "return"} << 1 << "return" << QList<int>{1, 0, 0};
        // The capital "EF" at 1 is passed over, and the match at 5 lies inside "def": whole words
        // are not required.
        QTest::newRow("inside a longer word, case counts") << QStringList{"DEF def f():"} << 0 << "ef"
                                                           << QList<int>{0, 5, 7};
        // Positions count characters, not UTF-8 bytes, in which Ö and ğ take two each.
        QTest::newRow("Turkish name in characters") << QStringList{"# ğ", "class Öğrenci:"} << 1 << "Öğrenci"
                                                    << QList<int>{1, 6, 13};
        QTest::newRow("empty name: the line") << QStringList{"a", "b"} << 1 << "" << QList<int>{1, 0, 0};
        // A line number outside the text gives line -1, which callers must check before using the
        // place.
        QTest::newRow("line past the text") << QStringList{"a"} << 3 << "a" << QList<int>{-1, 0, 0};
        QTest::newRow("negative line") << QStringList{"a"} << -1 << "a" << QList<int>{-1, 0, 0};
    }
    void jumpPlace()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, line);
        QFETCH(QString, name);
        QFETCH(QList<int>, expected);
        const deadcodejump::Place p = deadcodejump::jumpPlace(lines, line, name);
        QCOMPARE((QList<int>{p.line, p.start, p.end}), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DeadCodeJump)
#include "tst_DeadCodeJump.moc"
