#include "checkError.h"
#include "pytokenize.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The engine end to end: a private program folder with the shipped word lists and a code
// dataset written by each test.
class tst_checkError : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void suggestions_data();
    void suggestions();
    void exampleOrder();
    void lineBreaksAndBadBytes();
    void candidateThatCannotBeTokenised();
    void emptyAndMissingData();
    void faultsOfTheRequest();
    void lineIndex();
    void badInput_data();
    void badInput();
    void shippedDataset();

private:
    void dataset(const QByteArray &content, const QString &name = QStringLiteral("10000000001.py"));
    std::unique_ptr<TestHome> m_home;
};

void tst_checkError::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    QVERIFY(QFile::exists(m_home->file(QStringLiteral("Data/Python_Words/keywords.txt"))));
}

// Each test starts with an empty dataset and the shipped word lists.
void tst_checkError::init()
{
    QDir(m_home->file(QStringLiteral("Data/CodeDataset"))).removeRecursively();
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Data/CodeDataset"))));
    if (!QFile::exists(m_home->file(QStringLiteral("Data/Python_Words/keywords.txt")))) {
        m_home.reset();
        initTestCase();
    }
}

void tst_checkError::dataset(const QByteArray &content, const QString &name)
{
    QVERIFY(m_home->write(QStringLiteral("Data/CodeDataset/") + name, content));
}

void tst_checkError::suggestions_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("faulty");
    QTest::addColumn<QString>("suggestion");

    const QByteArray mixed = "print(\"Selam\")\ntoplam = a - b\nx = 1\nfor i in range(5):\n";
    QTest::newRow("missing bracket, string restored")
        << mixed << QStringLiteral("print(\"Merhaba dünya\"") << QStringLiteral("print(\"Merhaba dünya\")");
    QTest::newRow("misspelt keyword")
        << mixed << QStringLiteral("fr i in range(5):") << QStringLiteral("for i in range(5): ");
    // The minus of the code survives the join.
    QTest::newRow("minus kept") << mixed << QStringLiteral("toplam = a - b)") << QStringLiteral("toplam = a - b ");
    // Where the example has a gap, the learner's stray token goes; the minus still survives.
    QTest::newRow("stray name dropped") << QByteArray("x += 5\n") << QStringLiteral("x x+= 5") << QStringLiteral("x += 5 ");
    QTest::newRow("stray quote dropped")
        << mixed << QStringLiteral("toplam = a \"+ b") << QStringLiteral("toplam = a - b ");
    // The example has no indentation there, so the shown text has none; fixedLine puts the
    // learner's back when the line is written.
    QTest::newRow("indented") << QByteArray("print(x)\nx = 1\n") << QStringLiteral("    print(x") << QStringLiteral("print(x)");
    QTest::newRow("two literals in order")
        << QByteArray("print(\"Ad:\", \"Veli\")\n") << QStringLiteral("print(\"Ad:\", \"Ali\"")
        << QStringLiteral("print(\"Ad:\",\"Ali\")");
    QTest::newRow("braces in a restored string")
        << QByteArray("print(\"{} yaş\".format(n))\n") << QStringLiteral("prnt(\"{} kişi\".format(sayi))")
        << QStringLiteral("print(\"{} kişi\". format(sayi))");
    QTest::newRow("braces of a single-quoted literal")
        << QByteArray("print('{} yaş'.format(yas))\n") << QStringLiteral("prnt('{}'.format(ad))")
        << QStringLiteral("print('{}' . format(ad))");
    // The string's text also stands as a name: the masked copy keeps it, the placeholder gets it.
    QTest::newRow("string text that is also a name")
        << QByteArray("print(ad, \"Veli\")\n") << QStringLiteral("prnt(ad, \"ad\")") << QStringLiteral("print(ad ,\"ad\")");
    QTest::newRow("Turkish letters and emoji")
        << QByteArray("yaş = int(input(\"Yaş: \"))\n") << QStringLiteral("yaş = int(input(\"Yaşın 🙂\")")
        << QStringLiteral("yaş = int(input(\"Yaşın 🙂\"))");
}

void tst_checkError::suggestions()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, faulty);
    dataset(data);
    const FixSuggestion result = checkError().run({QStringLiteral("x = 0"), faulty}, 1);
    QTEST(result.suggestion, "suggestion");
    QVERIFY(!result.examples.isEmpty());
}

void tst_checkError::exampleOrder()
{
    // Equal distances come in code-point order of the whole line; a repeated line is shown once.
    dataset("x = 2\nx = 1\nz = 9\nx = 1\n");
    FixSuggestion r = checkError().run({QStringLiteral("x = 3")}, 0);
    QCOMPARE(r.examples, (QStringList{"x = 1", "x = 2", "z = 9"}));

    // Lines equal after stripping are one example; the next nearest lines fill the five.
    dataset("print(\"\")\n    print(\"\")\n\tprint(\"\")\nprint(\"\")  \nprint(\"a\")\nprint(x)\nprint(\"ab\")\nprint(1)\n"
            "print(\"abc\")\n",
            QStringLiteral("40000000004.py"));
    r = checkError().run({QStringLiteral("prnt(\"\")")}, 0);
    QCOMPARE(r.examples.size(), 5);
    QCOMPARE(r.examples.first(), QStringLiteral("print(\"\")"));
    QCOMPARE(QSet<QString>(r.examples.cbegin(), r.examples.cend()).size(), 5);
    QVERIFY(r.examples.contains(QStringLiteral("print(\"a\")")));
    QDir(m_home->file(QStringLiteral("Data/CodeDataset"))).removeRecursively();
    QDir().mkpath(m_home->file(QStringLiteral("Data/CodeDataset")));

    // Of two candidates with the same score x identity the nearer one is taken.
    dataset("sayi -= 5\nsayi += 5\n");
    r = checkError().run({QStringLiteral("sayi == 5")}, 0);
    QCOMPARE(r.examples.first(), QStringLiteral("sayi += 5"));
    QCOMPARE(r.suggestion, QStringLiteral("sayi += 5 "));

    // At most five examples, each stripped; a blank line is a candidate too.
    dataset("  a = 1\n\nb = 1\nc = 1\nd = 1\ne = 1\nf = 1\n");
    r = checkError().run({QStringLiteral("a = 1")}, 0);
    QCOMPARE(r.examples.size(), 5);
    QCOMPARE(r.examples.first(), QStringLiteral("a = 1"));

    // An empty faulty line is at distance 1 from everything: the first lines in code-point order.
    QDir(m_home->file(QStringLiteral("Data/CodeDataset"))).removeRecursively();
    QDir().mkpath(m_home->file(QStringLiteral("Data/CodeDataset")));
    dataset("b = 2\na = 1\n");
    r = checkError().run({QString()}, 0);
    QCOMPARE(r.examples, (QStringList{"a = 1", "b = 2"}));
}

void tst_checkError::lineBreaksAndBadBytes()
{
    dataset("if x:\r\n    print(x)\r\nelse:\r    pass\r\n");
    const FixSuggestion crlf = checkError().run({QStringLiteral("print(x")}, 0);
    QDir(m_home->file(QStringLiteral("Data/CodeDataset"))).removeRecursively();
    QDir().mkpath(m_home->file(QStringLiteral("Data/CodeDataset")));
    dataset("if x:\n    print(x)\nelse:\n    pass\n");
    const FixSuggestion lf = checkError().run({QStringLiteral("print(x")}, 0);
    QCOMPARE(crlf.examples, lf.examples);
    QCOMPARE(crlf.suggestion, lf.suggestion);
    QCOMPARE(lf.examples.first(), QStringLiteral("print(x)"));

    // Bytes that are not UTF-8 are dropped; the rest of the line counts.
    dataset("pr\xffint(\xc3(y)\n", QStringLiteral("20000000002.py"));
    const FixSuggestion bad = checkError().run({QStringLiteral("print(y")}, 0);
    QCOMPARE(bad.examples.first(), QStringLiteral("print((y)"));
}

void tst_checkError::candidateThatCannotBeTokenised()
{
    // The second nearest line has an unclosed triple quote: it is shown, and no later line is taken.
    dataset("y = 7\nx = \"\"\"3\nx = 3\n");
    const FixSuggestion r = checkError().run({QStringLiteral("x = 3")}, 0);
    QCOMPARE(r.examples, (QStringList{"x = 3", "x = \"\"\"3"}));
    // Rebuilt from the first, it is the learner's line again: no suggestion (written, it would
    // move an indented line to the left edge).
    QCOMPARE(r.suggestion, QString());
}

void tst_checkError::emptyAndMissingData()
{
    // No dataset line: no example, an empty suggestion, no failure.
    FixSuggestion r = checkError().run({QStringLiteral("print(x")}, 0);
    QVERIFY(r.examples.isEmpty());
    QCOMPARE(r.suggestion, QString());

    dataset("");
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Data/CodeDataset/alt_klasor"))));
    r = checkError().run({QStringLiteral("print(x")}, 0);
    QVERIFY(r.examples.isEmpty());
    QCOMPARE(r.suggestion, QString());

    // Blank faulty line against a blank dataset line: two empty token lists.
    dataset("\n");
    r = checkError().run({QStringLiteral("   ")}, 0);
    QCOMPARE(r.examples, QStringList{QString()});
    QCOMPARE(r.suggestion, QString());

    // Missing data folders count as empty.
    QDir(m_home->file(QStringLiteral("Data"))).removeRecursively();
    const checkError engine;
    QVERIFY(engine.dataSetFile().isEmpty());
    QVERIFY(engine.keywordFile().isEmpty());
    r = engine.run({QStringLiteral("x = 1")}, 0);
    QVERIFY(r.examples.isEmpty());
    QCOMPARE(r.suggestion, QString());
}

void tst_checkError::faultsOfTheRequest()
{
    dataset("x = 1\n");
    QVERIFY_EXCEPTION_THROWN(checkError().run({QStringLiteral("print(\"a)\"")}, 0), pytokenize::TokenError);
    QVERIFY_EXCEPTION_THROWN(checkError().run({QStringLiteral("s = \"\"\"abc")}, 0), pytokenize::TokenError);

    // A dataset file that went away after the listing fails the request with a Turkish text.
    dataset("y = 2\n", QStringLiteral("30000000003.py"));
    const checkError engine;
    QVERIFY(QFile::remove(m_home->file(QStringLiteral("Data/CodeDataset/30000000003.py"))));
    try {
        engine.run({QStringLiteral("x = 1")}, 0);
        QFAIL("no failure");
    } catch (const checkError::Failure &e) {
        QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Dosya okunamadı")));
    }
}

void tst_checkError::lineIndex()
{
    dataset("x = 1\nprint(x)\n");
    const QStringList text{QStringLiteral("x = 1"), QStringLiteral("print(x\n")};
    QCOMPARE(checkError().run(text, -1).examples.first(), QStringLiteral("print(x)"));
    QCOMPARE(checkError().run(text, 1).suggestion, checkError().run(text, -1).suggestion);
    QVERIFY_EXCEPTION_THROWN(checkError().run(text, 2), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(checkError().run(text, -3), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(checkError().run({}, 0), std::out_of_range);
}

void tst_checkError::badInput_data()
{
    QTest::addColumn<QString>("faulty");
    QTest::newRow("10000 characters") << QStringLiteral("x = \"") + QString(10000, QLatin1Char('a')) + QLatin1Char('"');
    QTest::newRow("10000 brackets") << QString(5000, QLatin1Char('(')) + QString(4999, QLatin1Char(')'));
    QTest::newRow("unclosed single quote") << QStringLiteral("print('abc");
    QTest::newRow("tabs and spaces") << QStringLiteral("\t  \tif x == 1");
    QTest::newRow("carriage return") << QStringLiteral("print(x)\r");
    QTest::newRow("emoji name") << QStringLiteral("🙂 = 5");
}

void tst_checkError::badInput()
{
    QFETCH(QString, faulty);
    QByteArray data = "print(\"Merhaba\")\nif x == 1:\nx = 5\n";
    data += "y = \"" + QByteArray(3000, 'b') + "\"\n";
    dataset(data);
    const FixSuggestion r = checkError().run({faulty}, 0);
    QCOMPARE(r.examples.size(), 4);
}

void tst_checkError::shippedDataset()
{
    // The shipped dataset and word lists give a sensible fix for a typical mistake.
    TestHome shipped;
    QVERIFY(shipped.isValid());
    const checkError engine;
    QVERIFY(engine.dataSetFile().size() >= 5);
    const FixSuggestion r = engine.run({QStringLiteral("prnt(\"Merhaba\")")}, 0);
    QCOMPARE(r.examples.size(), 5);
    QCOMPARE(r.suggestion, QStringLiteral("print(\"Merhaba\")"));
    const FixSuggestion loop = engine.run({QStringLiteral("for i in range(10)")}, 0);
    QCOMPARE(checkError::fixedLine(QStringLiteral("for i in range(10)"), loop.suggestion),
             QStringLiteral("for i in range(10):"));
}

QTEST_GUILESS_MAIN(tst_checkError)
#include "tst_checkError.moc"
