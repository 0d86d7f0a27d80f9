// The style check against Debian's pycodestyle: the parse of its report into line, column and
// text, the real report for files with known findings, names with blanks, quotes, colons and
// Turkish letters, CRLF files, unreadable files, and a missing or hijacked tool.

#include <QTemporaryDir>
#include <QtTest>

#include "checkerfixture.h"
#include "checkertool.h"
#include "pycodechecker.h"

// parse() hands ready-made reports to getListFromString(), so it needs no tool. The other tests,
// except missingTool(), run the installed pycodestyle on files in a temporary folder and rely on
// its exact codes and columns.
class tst_PyCodeChecker : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        // The three result lists run in parallel: entry i of each belongs to the same finding.
        // Numbers stay text. An empty filename means that the name is not known and the colons
        // alone must divide the line.
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("empty") << "" << "" << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("no line feed: nothing") << "a.py:3:1: E302 x" << "" << QStringList{} << QStringList{}
                                                << QStringList{};
        // The third colon ends the column, and all after it is the text, with its leading blank
        // and any later colons, such as the one in "':'".
        QTest::newRow("worked example")
            << "a.py:3:1: E302 expected 2 blank lines, found 1\na.py:12:8: E231 missing whitespace after ':'\n"
            << "" << QStringList{"3", "12"} << QStringList{"1", "8"}
            << QStringList{" E302 expected 2 blank lines, found 1", " E231 missing whitespace after ':'"};
        // Only a line closed by a line feed counts, so a report cut off in the middle gives no
        // half finding.
        QTest::newRow("last line without line feed dropped")
            << "a.py:1:1: E265 x\na.py:2:1: W391 y" << "" << QStringList{"1"} << QStringList{"1"}
            << QStringList{" E265 x"};
        QTest::newRow("E901 message keeps its colons")
            << "t.py:2:1: E901 TokenError: EOF in multi-line statement\n" << "t.py" << QStringList{"2"}
            << QStringList{"1"} << QStringList{" E901 TokenError: EOF in multi-line statement"};
        // Going by colons alone, "1.py" would be taken for the line number. The known name is
        // skipped first, and the numbers are read after it.
        QTest::newRow("colon in the file name, name known")
            << "a:1.py:4:5: E225 missing whitespace around operator\n" << "a:1.py" << QStringList{"4"}
            << QStringList{"5"} << QStringList{" E225 missing whitespace around operator"};
        // The source line and the caret line lack the form, and "x" is not a number. Such lines
        // are passed over without ending the parse, so the last finding is still read.
        QTest::newRow("line of another form left out")
            << "a.py:1:1: E101 x\n    print( 1)\n    ^\na.py:x:1: E1 y\na.py:2:3: W291 trailing whitespace\n"
            << "a.py" << QStringList{"1", "2"} << QStringList{"1", "3"}
            << QStringList{" E101 x", " W291 trailing whitespace"};
        QTest::newRow("too few colons left out") << "a.py:1 E1\nnothing here\n" << "" << QStringList{}
                                                 << QStringList{} << QStringList{};
        QTest::newRow("other file's line left out when the name is known")
            << "b.py:1:1: E1 x\n" << "a.py" << QStringList{} << QStringList{} << QStringList{};
        // Only LF divides the report, so a CR before it ends up in the text.
        QTest::newRow("carriage return stays in its piece")
            << "a.py:1:2: E1 x\r\n" << "" << QStringList{"1"} << QStringList{"2"} << QStringList{" E1 x\r"};
    }
    void parse()
    {
        QFETCH(QString, report);
        QFETCH(QString, filename);
        const auto [lines, columns, texts] = PyCodeChecker::getListFromString(report, filename);
        // QTEST compares with the column of that name in the current row, so the expected lists
        // need no QFETCH.
        QTEST(lines, "lines");
        QTEST(columns, "columns");
        QTEST(texts, "texts");
    }

    void realReport_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("codes"); // first word of each text

        QTest::newRow("clean file") << "temiz.py" << QByteArray("x = 1\nprint(x)\n") << QStringList{}
                                    << QStringList{} << QStringList{};
        QTest::newRow("findings on lines 1 and 3, line order")
            << "a.py" << QByteArray("x=1\n\ndef f():\n    return 2\n") << QStringList{"1", "3"}
            << QStringList{"2", "1"} << QStringList{"E225", "E302"};
        // The same file as above with CR LF. The CR must not count as a trailing blank or as a
        // line of its own, so the findings are equal.
        QTest::newRow("CRLF file: no extra findings")
            << "crlf.py" << QByteArray("x=1\r\n\r\ndef f():\r\n    return 2\r\n") << QStringList{"1", "3"}
            << QStringList{"2", "1"} << QStringList{"E225", "E302"};
        // A name like this arrives whole only if it is passed as one argument, without a shell
        // splitting it at blanks and quotes.
        QTest::newRow("blanks and quotes in the name")
            << "it's a \"b\" c.py" << QByteArray("x = {1:2}\n") << QStringList{"1"} << QStringList{"7"}
            << QStringList{"E231"};
        // Here the name itself holds a colon followed by a digit, so the parse works only with the
        // name given.
        QTest::newRow("colon in the name")
            << "ders:1.py" << QByteArray("y = 1 \n") << QStringList{"1"} << QStringList{"6"}
            << QStringList{"W291"};
        // The column counts characters: the blank in "print( ş)" is the seventh.
        QTest::newRow("Turkish name and text")
            << "ödev_ğış.py" << QByteArray("ş = 'ğ'  # çok uzun değil\nprint( ş)\n") << QStringList{"2"}
            << QStringList{"7"} << QStringList{"E201"};
        QTest::newRow("does not tokenize")
            << "t.py" << QByteArray("x = (\n") << QStringList{"2"} << QStringList{"1"} << QStringList{"E901"};
    }
    void realReport()
    {
        QFETCH(QString, filename);
        QFETCH(QByteArray, content);
        QTemporaryDir learner;
        QVERIFY(learner.isValid());
        QVERIFY(writeFile(learner.filePath(filename), content));
        // Name and folder are passed apart, and the report carries the name alone, as the prefix
        // check at the end of this test requires.
        const PyCodeChecker checker(filename, learner.path());
        const QString report = checker.getString();
        const auto [lines, columns, texts] = PyCodeChecker::getListFromString(report, filename);
        QTEST(lines, "lines");
        QTEST(columns, "columns");
        QStringList codes;
        for (const QString &t : texts) {
            // The text must begin with exactly one blank. mid(1) then drops it, and the first word
            // left is the code.
            QVERIFY2(t.startsWith(QLatin1Char(' ')) && !t.startsWith(QLatin1String("  ")), qPrintable(t));
            codes << t.mid(1).section(QLatin1Char(' '), 0, 0);
        }
        QTEST(codes, "codes");
        // Every line has the report's form, ended by a single line feed.
        QVERIFY(report.isEmpty() || report.endsWith(QLatin1Char('\n')));
        QVERIFY(!report.contains(QLatin1Char('\r')));
        // As many line feeds as parsed findings means that the parser left out no line of the real
        // report.
        QCOMPARE(report.count(QLatin1Char('\n')), lines.size());
        for (const QString &line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(filename + QLatin1Char(':')), qPrintable(line));
    }

    // Takes the real tool's message through the parser, since this text contains the same
    // character that divides the fields.
    void e231MessageKeepsItsColon()
    {
        QTemporaryDir learner;
        QVERIFY(learner.isValid());
        QVERIFY(writeFile(learner.filePath(QStringLiteral("a.py")), "d = {1:2}\n"));
        const auto [lines, columns, texts] =
            PyCodeChecker::getListFromString(PyCodeChecker(QStringLiteral("a.py"), learner.path()).getString(),
                                             QStringLiteral("a.py"));
        QCOMPARE(texts, QStringList{QStringLiteral(" E231 missing whitespace after ':'")});
    }

    void unreadableFileIsOneE902Finding()
    {
        QTemporaryDir learner;
        QVERIFY(learner.isValid());
        // The file is not created. The tool reports that as a finding at 1:1, so the caller gets a
        // normal report and no exception.
        const QString report = PyCodeChecker(QStringLiteral("yok.py"), learner.path()).getString();
        const auto [lines, columns, texts] = PyCodeChecker::getListFromString(report, QStringLiteral("yok.py"));
        QCOMPARE(lines, QStringList{"1"});
        QCOMPARE(columns, QStringList{"1"});
        QCOMPARE(texts.size(), 1);
        // Only the start is compared, because the rest is the system's own wording of the error.
        QVERIFY2(texts[0].startsWith(QStringLiteral(" E902 FileNotFoundError: ")), qPrintable(texts[0]));
    }

    // Run in the learner's folder (the Part's rule), yet nothing there is imported.
    void learnerModulesDoNotRun()
    {
        QTemporaryDir learner;
        QVERIFY(learner.isValid());
        QVERIFY(writeHijackers(learner.path()));
        // Must come after writeHijackers(), which writes an ast.py too; this call replaces it. In
        // the other order the hijacking code would be the text checked, and the report below would
        // differ.
        QVERIFY(writeFile(learner.filePath(QStringLiteral("ast.py")), "x=1\n")); // also the checked file
        const QString report = PyCodeChecker(QStringLiteral("ast.py"), learner.path()).getString();
        QCOMPARE(report, QStringLiteral("ast.py:1:2: E225 missing whitespace around operator\n"));
        // The replaced ast.py leaves no trace if imported, but the other planted modules would.
        QVERIFY(!QFile::exists(learner.filePath(QStringLiteral("hijacked"))));
    }

    void missingTool()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString python = dir.filePath(QStringLiteral("python3"));
        QVERIFY(writeMissingToolPython(python, "pycodestyle"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("a.py")), "x=1\n"));
        // Set for the whole process, so it is removed right after the call and before the
        // comparison, which returns on failure.
        qputenv("TALVO_CHECKER_PYTHON", python.toLocal8Bit());
        QString message;
        try {
            PyCodeChecker(QStringLiteral("a.py"), dir.path()).getString();
        } catch (const checkertool::CheckerError &e) {
            message = e.message();
        }
        qunsetenv("TALVO_CHECKER_PYTHON");
        QCOMPARE(message, QStringLiteral("pycodestyle çalıştırılamadı: ModuleNotFoundError: No module named 'pycodestyle'"));
    }
};

QTEST_GUILESS_MAIN(tst_PyCodeChecker)
#include "tst_PyCodeChecker.moc"
