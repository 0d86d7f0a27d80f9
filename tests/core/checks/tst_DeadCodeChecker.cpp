// The dead-code scan against Debian's vulture: the finding lines of getString/getList, texts that
// do not parse, CRLF, and a tool that is missing or a learner's file that would hijack it.

#include <QTemporaryDir>
#include <QtTest>

#include "checkerfixture.h"
#include "checkertool.h"
#include "deadcodechecker.h"

// Apart from colonsRemovedEverywhere() and missingTool(), the tests run the installed vulture, so
// the expected messages and percentages are its own wording.
class tst_DeadCodeChecker : public QObject
{
    Q_OBJECT

private slots:
    void findings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // getList(), final empty piece included

        // Each finding ends with a line feed and the list is the report cut at them, so the last
        // piece is empty, and a report without findings is one empty piece.
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("unused import")
            << "import os\n" << QStringList{".1 unused import 'os' (90% confidence)", ""};
        // Text that does not parse gives an empty report; the parse error is not passed on as a
        // finding.
        QTest::newRow("does not parse: def alone") << "def" << QStringList{""};
        // The NUL is added as a QChar because a plain C string would end at it.
        QTest::newRow("does not parse: NUL") << QStringLiteral("x = 1\n") + QChar(0) + "\n" << QStringList{""};
        // The order is by number. Sorted as text, ".10" would come before ".9".
        QTest::newRow("lines 9 and 10 unpadded, in order")
            << "x = 1\nprint(x)\n\n\n\n\n\n\nimport os\nimport re\n"
            << QStringList{".9 unused import 'os' (90% confidence)", ".10 unused import 're' (90% confidence)", ""};
        QTest::newRow("CRLF counts lines like LF")
            << "import os\r\n\r\nimport re\r\n"
            << QStringList{".1 unused import 'os' (90% confidence)", ".3 unused import 're' (90% confidence)", ""};
        QTest::newRow("Turkish names")
            << "class Öğrenci:\n    pass\n"
            << QStringList{".1 unused class 'Öğrenci' (60% confidence)", ""};
        QTest::newRow("message without a quoted name")
            << "if True:\n    pass\n" << QStringList{".1 redundant if-condition (100% confidence)", ""};
        // f is used by the print call, so x is the one finding.
        QTest::newRow("unused variable in a function")
            << "def f():\n    x = 1\n    return 2\n\n\nprint(f())\n"
            << QStringList{".2 unused variable 'x' (60% confidence)", ""};
    }
    void findings()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const DeadCodeChecker checker(text);
        const QStringList list = checker.getList();
        QCOMPARE(list, expected);
        QCOMPARE(checker.getList(), list); // one scan, any number of reports
        QString joined;
        // Stops before the last piece: it is the empty one, and adding it would put an extra line
        // feed at the end.
        for (int i = 0; i + 1 < expected.size(); ++i)
            joined += expected[i] + QLatin1Char('\n');
        QCOMPARE(checker.getString(), joined);
        QVERIFY(!checker.getString().contains(QLatin1Char(':')));
        QVERIFY(!checker.getString().contains(QLatin1Char('\r')));
    }

    void colonsRemovedEverywhere()
    {
        // Both colons of ".:12:" go, and the blank after the second one is what still separates
        // number and message.
        QCOMPARE(DeadCodeChecker::findingLines(QStringLiteral(".:12: unused variable 'x' (60% confidence)\n")),
                 QStringLiteral(".12 unused variable 'x' (60% confidence)\n"));
        // Colons inside a message go too, and CR LF becomes a single LF.
        QCOMPARE(DeadCodeChecker::findingLines(QStringLiteral("a:b:c\r\nd:\n")), QStringLiteral("abc\nd\n"));
    }

    // The scan runs in a folder of its own, whatever folder the program stands in.
    void learnerModulesDoNotRun()
    {
        QTemporaryDir learner;
        QVERIFY(learner.isValid());
        QVERIFY(writeHijackers(learner.path()));
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process. The exception is therefore caught and
        // the old folder set again before the first check that could leave the function.
        QVERIFY(QDir::setCurrent(learner.path()));
        QStringList list;
        QString error;
        try {
            list = DeadCodeChecker(QStringLiteral("import os\n")).getList();
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        QDir::setCurrent(before);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(list, (QStringList{".1 unused import 'os' (90% confidence)", ""}));
        // A hijacking module could run and the list still come out right, so its trace is looked
        // for separately.
        QVERIFY(!QFile::exists(learner.filePath(QStringLiteral("hijacked"))));
    }

    void missingTool_data()
    {
        // The first row has an interpreter that starts and fails, the second has none to start.
        // Both must end in a CheckerError with the same opening words.
        QTest::addColumn<bool>("interpreterExists");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("package not installed") << true << "ModuleNotFoundError: No module named 'vulture'";
        QTest::newRow("no interpreter") << false << "başlatılamadı";
    }
    void missingTool()
    {
        QFETCH(bool, interpreterExists);
        QFETCH(QString, expectedText);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString python = dir.filePath(QStringLiteral("python3"));
        if (interpreterExists)
            QVERIFY(writeMissingToolPython(python, "vulture"));
        // Points the checker at the interpreter in the temporary folder. The variable must be
        // removed before the checks below, which return on failure and would leave it set for
        // later tests.
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        QString message;
        try {
            // Building the checker is enough, as the scan runs in the constructor. If nothing is
            // thrown, message stays empty and the first check fails.
            DeadCodeChecker checker(QStringLiteral("import os\n"));
        } catch (const checkertool::CheckerError &e) {
            message = e.message();
        }
        qunsetenv("TALVO_CHECKER_PYTHON");
        QVERIFY2(message.startsWith(QStringLiteral("vulture çalıştırılamadı: ")), qPrintable(message));
        QVERIFY2(message.contains(expectedText), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(tst_DeadCodeChecker)
#include "tst_DeadCodeChecker.moc"
