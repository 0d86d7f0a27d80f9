/*
 * Tests repairs that need the lines around the faulty one: putting a line at another depth and
 * replacing a word that names nothing. Two tables check the generators alone, comparing their
 * complete candidate lists. A further test looks at how a moved or respelt line is judged and
 * written. The last one runs the whole path: the first candidate becomes the line to write,
 * fixcheck::verify judges it with a stubbed checker and a real Python run, and an offered program
 * is run once more for its output. Line numbers are zero-based indexes into the program split at
 * its line breaks.
 */
#include "checkError.h"
#include "fixcheck.h"
#include "indentrepair.h"
#include "namerepair.h"
#include "suggestioncheck.h"

#include <QtTest>

#include <QStandardPaths>

// Makes the verdict known to Qt's meta-type system, so that addColumn and QFETCH can carry it in
// the table of checked. The macro specialises a Qt template and so must stand outside any other
// namespace.
Q_DECLARE_METATYPE(fixcheck::Verdict)

// The repairs only the whole program shows: a line's depth, a word that names nothing. Each is
// offered only through the checks.
class tst_ProgramRepair : public QObject
{
    Q_OBJECT
private slots:
    void reindented_data();
    void reindented();
    void names_data();
    void names();
    void movedLineIsWritten();
    void checked_data();
    void checked();
};

// The expected list is complete and in order. An empty one means that the line must be left where
// it is.
void tst_ProgramRepair::reindented_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("block body not indented") << "for i in range(3):\nprint(i)\n" << 1 << QStringList{"    print(i)"};
    // The step comes from the program: the first body is indented by two blanks, so the second
    // gets two and not four.
    QTest::newRow("two-blank program") << "if True:\n  a = 1\nif a:\nprint(a)\n" << 3 << QStringList{"  print(a)"};
    QTest::newRow("nested header") << "def f():\n    for i in range(2):\n    print(i)\n" << 2
                                   << QStringList{"        print(i)"};
    // The line above opens no block, so going deeper is no choice and only its own depth is left.
    QTest::newRow("indented after a plain line") << "a = 1\n  b = 2\n" << 1 << QStringList{"b = 2"};
    // Six blanks match no open block. The open depths are 8, 4 and 0, and they are offered from
    // the deepest outwards.
    QTest::newRow("between two depths") << "def f():\n    if True:\n        x = 1\n      return x\n" << 3
                                        << QStringList{"        return x", "    return x", "return x"};
    // In both tab rows the tab becomes one level of four blanks. Tab plus four blanks below thus
    // gives eight, the depth of the line above it.
    QTest::newRow("tab among blanks") << "if True:\n    a = 1\n\tb = 2\n" << 2 << QStringList{"    b = 2"};
    QTest::newRow("tab and blanks among blanks")
        << "def f():\n    if True:\n        a = 1\n\t    b = 2\n" << 3 << QStringList{"        b = 2"};
    QTest::newRow("comment above is no header") << "if True:\n    # not\n    a = 1\n" << 2 << QStringList{};
    QTest::newRow("right as it is") << "for i in range(3):\n    print(i)\nprint(0)\n" << 2 << QStringList{};
    // Four blanks close the inner block and return to the body of f, a depth that is still open.
    // Compare the six blanks further up, which get three candidates.
    QTest::newRow("back to an open depth") << "def f():\n    if True:\n        x = 1\n    return x\n" << 3
                                           << QStringList{};
    // The depth is wrong here too, but the open bracket would still break the line after a move,
    // so no move is offered.
    QTest::newRow("a line with a worse slip") << "a = 1\n    x = foo(\n" << 1 << QStringList{};
    // Python ignores indentation inside open brackets, so the eight blanks are no fault.
    QTest::newRow("inside open brackets") << "x = [1,\n        2]\n" << 1 << QStringList{};
}

void tst_ProgramRepair::reindented()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    // Compares whole lists, so an extra candidate or another order fails as well as a missing one.
    QTEST(indentrepair::reindented(program.split(QLatin1Char('\n')), line), "expected");
}

// Candidates can come from the program's own names, Python's built-ins and keywords, and the
// methods of a type, module or class. The rows from "a call is no keyword" on expect nothing: they
// mark where a near word must not be replaced.
void tst_ProgramRepair::names_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("own name, a letter left out") << "toplam = 5\nprint(toplm)\n" << 1 << QStringList{"print(toplam)"};
    QTest::newRow("parameter") << "def kare(sayi):\n    return sayii * sayi\n" << 1
                               << QStringList{"    return sayi * sayi"};
    QTest::newRow("built-in capitalised") << "Print(1)\n" << 0 << QStringList{"print(1)"};
    QTest::newRow("built-in letters swapped") << "ad = 'Ali'\npirnt(ad)\n" << 1 << QStringList{"print(ad)"};
    // Dropping three letters is farther than the one-letter slips above, yet len is expected, so a
    // small edit distance cannot be the only way to a match.
    QTest::newRow("built-in as a word") << "l = [1]\nn = lenght(l)\n" << 1 << QStringList{"n = len(l)"};
    QTest::newRow("constant in lower case") << "bitti = true\n" << 0 << QStringList{"bitti = True"};
    QTest::newRow("keyword misspelt") << "x = 3\nwhlie x > 0:\n    x -= 1\n" << 1 << QStringList{"while x > 0:"};
    // Swapping two letters gives for and adding one gives from. Both are one edit away, so both
    // are returned, with for in front.
    QTest::newRow("keyword near two keywords") << "fro i in range(3):\n    pass\n" << 0
                                               << QStringList{"for i in range(3):", "from i in range(3):"};
    QTest::newRow("word operator misspelt") << "for i ni range(3):\n    print(i)\n" << 0
                                            << QStringList{"for i in range(3):"};
    QTest::newRow("method of a type") << "s = 'a'\nk = s.uppr()\n" << 1 << QStringList{"k = s.upper()"};
    QTest::newRow("method of the module") << "import random\nz = random.randit(1, 6)\n" << 1
                                          << QStringList{"z = random.randint(1, 6)"};
    QTest::newRow("program's own method")
        << "class A:\n    def goster(self):\n        pass\na = A()\na.gostr()\n" << 4 << QStringList{"a.goster()"};
    // foo is one letter from for, but the bracket behind it marks a call.
    QTest::newRow("a call is no keyword") << "x = foo()\n" << 0 << QStringList{};
    // The same fro as above, now at the end of an expression, where no for or from can begin a
    // statement.
    QTest::newRow("a statement's keyword inside a line") << "y = 1\nx = y + fro\n" << 1 << QStringList{};
    QTest::newRow("every word names something") << "x = 1\nprint(x, end='')\n" << 1 << QStringList{};
    QTest::newRow("far from every name") << "x = 1\nprint(qwerty)\n" << 1 << QStringList{};
    QTest::newRow("a module never imported is no built-in") << "y = mat.sqrt(4)\n" << 0 << QStringList{};
    QTest::newRow("words inside strings") << "print(\"toplm\")\n" << 0 << QStringList{};
    // yaslr is one edit from yasli and one from yaslar. Between two names of the learner's nothing
    // is chosen, unlike the two keywords for fro.
    QTest::newRow("two names equally near") << "yasli = 1\nyaslar = [1]\nfor y in yaslr:\n    pass\n" << 2
                                            << QStringList{};
    QTest::newRow("a capital and other letters") << "print(Normal)\n" << 0 << QStringList{};
    // Case alone is enough to turn Print into print, but not to lead to a name the learner
    // defined.
    QTest::newRow("a learner's name in other case") << "evet = 1\nprint(Evet)\n" << 1 << QStringList{};
}

void tst_ProgramRepair::names()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QTEST(namerepair::repairs(program.split(QLatin1Char('\n')), line), "expected");
}

void tst_ProgramRepair::movedLineIsWritten()
{
    // The learner's line at another depth passes the words check and is written at that depth.
    QVERIFY(suggestioncheck::keepsLearnersLine(QStringLiteral("  toplam = 0"), QStringLiteral("toplam = 0"), {}));
    // The two texts differ in nothing but depth, so the depth is the fix itself and must not be
    // replaced by the learner's old indentation. The next check moves a line the other way.
    QCOMPARE(checkError::fixedLine(QStringLiteral("  toplam = 0"), QStringLiteral("toplam = 0")),
             QStringLiteral("toplam = 0"));
    QCOMPARE(checkError::fixedLine(QStringLiteral("print(i)"), QStringLiteral("    print(i)")),
             QStringLiteral("    print(i)"));
    // The same line unchanged is still no suggestion.
    QVERIFY(!suggestioncheck::keepsLearnersLine(QStringLiteral("  x = 1"), QStringLiteral("  x = 1"), {}));
    // A misspelt own name put right keeps every word of the learner's.
    QVERIFY(suggestioncheck::keepsLearnersLine(QStringLiteral("print(ortalaa)"), QStringLiteral("print(ortalama)"), {}));
    // ortalama is assigned in the line above, so the new word names something the program has. The
    // casts to int let a failed comparison print its values.
    QCOMPARE(int(fixcheck::meaningChange({QStringLiteral("ortalama = 1"), QStringLiteral("print(ortalaa)")}, 1,
                                         QStringLiteral("print(ortalama)"))),
             int(fixcheck::Meaning::Kept));
    QCOMPARE(int(fixcheck::meaningChange({QStringLiteral("for i ni range(3):")}, 0, QStringLiteral("for i in range(3):"))),
             int(fixcheck::Meaning::Kept));
    // A name the program never defines put in place of the learner's fixes nothing.
    QCOMPARE(int(fixcheck::meaningChange({QStringLiteral("ortalama = 1"), QStringLiteral("print(ortalaa)")}, 1,
                                         QStringLiteral("print(ortalam)"))),
             int(fixcheck::Meaning::NameAdded));
}

// fromChecker is handed to verify and findingStays steers the stubbed checker. "misspelt name" and
// "keeps the finding" share program and line, so these two flags alone turn Offered into
// FindingStays. Withheld rows leave output empty, as it is not compared for them.
void tst_ProgramRepair::checked_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("fromChecker");
    QTest::addColumn<bool>("findingStays");
    QTest::addColumn<fixcheck::Verdict>("verdict");
    QTest::addColumn<QString>("output"); // of the program with the line offered
    QTest::newRow("block body indented") << "for i in range(2):\nprint(i)\n" << 1 << true << false
                                         << fixcheck::Verdict::Offered << "0\n1\n";
    QTest::newRow("back to the depth above") << "a = 2\n  print(a)\n" << 1 << true << false << fixcheck::Verdict::Offered
                                             << "2\n";
    QTest::newRow("misspelt name") << "toplam = 5\nprint(toplm)\n" << 1 << false << false << fixcheck::Verdict::Offered
                                   << "5\n";
    QTest::newRow("misspelt method") << "ad = 'ali'\nprint(ad.uppr())\n" << 1 << true << false
                                     << fixcheck::Verdict::Offered << "ALI\n";
    // The checker still reports the same finding on the line: withheld.
    QTest::newRow("keeps the finding") << "toplam = 5\nprint(toplm)\n" << 1 << true << true
                                       << fixcheck::Verdict::FindingStays << "";
    // The run fails on the line as before (another name there names nothing): withheld.
    QTest::newRow("fails the same way") << "sayi = 4\nprint(sayii + yok)\n" << 1 << false << false
                                        << fixcheck::Verdict::FailsAgain << "";
}

void tst_ProgramRepair::checked()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(bool, fromChecker);
    QFETCH(bool, findingStays);
    QFETCH(fixcheck::Verdict, verdict);
    QFETCH(QString, output);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without an interpreter the runs could not take place, so the row is skipped and not failed.
    if (python.isEmpty())
        QSKIP("no python3");
    const QStringList text = program.split(QLatin1Char('\n'));
    // Moves come before respelt words, and only the first candidate is used below. For
    // print(toplm) after a plain line there is no move, so the first is print(toplam).
    QStringList own = indentrepair::reindented(text, line);
    own << namerepair::repairs(text, line);
    QVERIFY(!own.isEmpty());
    // One finding serves every row, even those about depth. It stands for the report before the
    // fix, which the stub below either repeats or drops.
    const fixcheck::Finding reported{line, QStringLiteral("reportUndefinedVariable"), QStringLiteral("error")};
    fixcheck::Checks checks;
    // Ignores the source it is given, so the answer depends on the row alone and no real checker
    // has to be installed. An empty list says that the check ran and found nothing.
    checks.checker = [&](const QString &) -> std::optional<QVector<fixcheck::Finding>> {
        return findingStays ? QVector<fixcheck::Finding>{reported} : QVector<fixcheck::Finding>{};
    };
    // Unlike the checker this is a real run. In "fails the same way" sayii becomes sayi, yet yok
    // still stops the program on that line.
    checks.run = [&](const QString &source, const QByteArray &input) {
        return fixcheck::runOnce(python, source, 5000, input);
    };
    const QString fixed = checkError::fixedLine(text[line], own.first());
    QCOMPARE(int(fixcheck::verify(checks, text, line, fixed, reported, fromChecker)), int(verdict));
    if (verdict == fixcheck::Verdict::Offered) {
        // Runs the offered program apart from verify, so a wrong Offered shows up as a bad exit
        // code or other output.
        const fixcheck::RunOutcome r = fixcheck::runOnce(python, suggestioncheck::replacedSource(text, line, fixed));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.output), output);
    }
}

QTEST_GUILESS_MAIN(tst_ProgramRepair)
#include "tst_ProgramRepair.moc"
