// The smallest repairs of a faulty line, and the order in which the engine offers them.
#include "checkError.h"
#include "linerepair.h"
#include "testhome.h"

#include <QtTest>

// Qt Test pairs a slot with its data by name, so a renamed test must take its _data slot along.
// The first two tests hand a bare line to linerepair, while firstCandidate asks checkError for its
// ranked candidates. A rule about the order therefore belongs in the last table, and a rule about
// what may be offered in the repairs table.
class tst_LineRepair : public QObject
{
    Q_OBJECT
private slots:
    void wellFormed_data();
    void wellFormed();
    void repairs_data();
    void repairs();
    void firstCandidate_data();
    void firstCandidate();
};

// Brackets inside a string do not count: the first row opens a second round bracket within its
// text and still counts as well formed.
void tst_LineRepair::wellFormed_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("a call") << "print(\"a (b\", x[1])" << true;
    QTest::newRow("an open bracket") << "print(x" << false;
    QTest::newRow("a closer too many") << "print(x))" << false;
    // Two openers meet two closers here, so counting would pass the line; only the nesting order
    // shows the fault.
    QTest::newRow("crossed brackets") << "f([1, 2)]" << false;
    // The round bracket at the end belongs to the open string, so this line lacks both its quote
    // and its closer.
    QTest::newRow("an unclosed string") << "print(\"Merhaba)" << false;
    QTest::newRow("an unclosed single-quoted string") << "x = 'abc" << false;
    QTest::newRow("a block header") << "for i in range(3):" << true;
}

void tst_LineRepair::wellFormed()
{
    QFETCH(QString, line);
    QTEST(linerepair::wellFormed(line), "wellFormed");
}

// A row asks only that its repair be somewhere in the list; which one comes first is tested by
// firstCandidate_data. An empty second column is stricter, since then the whole list must be
// empty.
void tst_LineRepair::repairs_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("repair"); // one of the repairs; empty: there are none
    QTest::newRow("closing bracket") << "print(x" << "print(x)";
    QTest::newRow("opening bracket") << "print x)" << "print( x)";
    QTest::newRow("closing quote") << "print(\"Merhaba)" << "print(\"Merhaba\")";
    QTest::newRow("opening quote") << "print(Merhaba\")" << "print(\"Merhaba\")";
    QTest::newRow("a closer too many") << "print(x))" << "print(x)";
    // The quote that opened the string wins: the single quote that was meant to close it is
    // exchanged, not followed by a second one.
    QTest::newRow("closed with the other quote") << "print(\"Toplam:', x)" << "print(\"Toplam:\", x)";
    QTest::newRow("=> in a condition") << "if x => 5:" << "if x >= 5:";
    QTest::newRow("= in a condition") << "if x = 5:" << "if x == 5:";
    QTest::newRow("= in a loop's condition") << "while sayi = 0:" << "while sayi == 0:";
    QTest::newRow("missing colon") << "for i in range(10)" << "for i in range(10):";
    QTest::newRow("number joined to a text") << "print(\"Toplam: \" + toplam)" << "print(\"Toplam: \" + str(toplam))";
    QTest::newRow("call joined to a text") << "print(\"Alan: \" + k.alan())" << "print(\"Alan: \" + str(k.alan()))";
    QTest::newRow("text after the number") << "print(adet + \" tane\")" << "print(str(adet) + \" tane\")";
    // The numbers beside the text are added first, then joined to it as one text.
    QTest::newRow("a sum joined to a text") << "print(\"Gelecek yıl \" + yaş + 1)" << "print(\"Gelecek yıl \" + str(yaş + 1))";
    QTest::newRow("a sum before a text") << "print(x + 1 + \" TL\")" << "print(str(x + 1) + \" TL\")";
    // Each run of terms between two texts gets a str() of its own: x + 1 stands between "a" and
    // "b", y after "b".
    QTest::newRow("sums between texts") << "print(\"a\" + x + 1 + \"b\" + y)" << "print(\"a\" + str(x + 1) + \"b\" + str(y))";
    QTest::newRow("print as a statement") << "print \"Toplam:\", x" << "print(\"Toplam:\", x)";
    QTest::newRow("print of a sum as a statement") << "    print x + 1" << "    print(x + 1)";
    QTest::newRow("comma left out after a text") << "print(\"Ortalama:\" ortalama)" << "print(\"Ortalama:\", ortalama)";
    QTest::newRow("comma left out before a text") << "print(ad \"geldi\")" << "print(ad, \"geldi\")";
    QTest::newRow("comma left out between numbers") << "for i in range(1 10):" << "for i in range(1, 10):";
    QTest::newRow("comma left out in a list") << "x = [len(a) 3]" << "x = [len(a), 3]";
    // Words with only a blank between them look like a lost comma, but here for, in and if join
    // them. The next row is the same case with if and else.
    QTest::newRow("a comprehension has no comma") << "x = [k for k in y if k]" << "";
    QTest::newRow("a choice has no comma") << "print(a if b else c)" << "";
    // With a = 3 the product must print as x6. Wrapping only a would give str(a) * 2, which
    // repeats the text and prints x33.
    QTest::newRow("a product stays whole") << "print(\"x\" + a * 2)" << "";
    QTest::newRow("already text") << "print(\"a\" + str(x))" << "";
    QTest::newRow("an assignment is no condition") << "x = 5" << "";
    QTest::newRow("a well-formed line without slips") << "print(x)" << "";
    // This line needs two closers as well as a conversion, more than one small repair can cure, so
    // nothing is expected.
    QTest::newRow("two slips") << "print(\"a\" + (x" << "";
    // The bracket missing here is repaired in the short first row; at 306 characters the same slip
    // gets no repair.
    QTest::newRow("a line longer than a beginner writes") << QStringLiteral("print(") + QString(300, QLatin1Char('x'))
                                                          << "";
}

void tst_LineRepair::repairs()
{
    QFETCH(QString, line);
    QFETCH(QString, repair);
    const QStringList got = linerepair::repairs(line);
    if (repair.isEmpty())
        QVERIFY2(got.isEmpty(), qPrintable(got.join(QStringLiteral(" | "))));
    else
        QVERIFY2(got.contains(repair), qPrintable(got.join(QStringLiteral(" | "))));
    // Holds for both kinds of row: a line handed back unchanged would be no repair.
    QVERIFY(!got.contains(line));
}

// The expected texts carry no indentation because the test trims the candidate before comparing,
// as the indented input row shows.
void tst_LineRepair::firstCandidate_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("first");
    QTest::newRow("a number joined to a text") << "print(\"Toplam: \" + 5)" << "print(\"Toplam: \" + str(5))";
    QTest::newRow("a sum joined to a text") << "print(\"Gelecek yıl \" + yaş + 1)" << "print(\"Gelecek yıl \" + str(yaş + 1))";
    QTest::newRow("a conversion kept") << "print(int(sayi) + 1" << "print(int(sayi) + 1)";
    // Two characters are missing. Put after the bracket, the quote would leave that bracket inside
    // the text and input( still open.
    QTest::newRow("the closing quote before the bracket") << "    ad = input(\"Adınız: )" << "ad = input(\"Adınız: \")";
    QTest::newRow("the last bracket") << "yas = int(input(\"Yaşınız: \")" << "yas = int(input(\"Yaşınız: \"))";
    QTest::newRow("closed with the other quote") << "print(\"Toplam:', x)" << "print(\"Toplam:\", x)";
    QTest::newRow("a misspelt call: the rebuilt line") << "prnt(\"Merhaba\")" << "print(\"Merhaba\")";
    // A closer too many is taken out before an opener is put in somewhere.
    QTest::newRow("a closer too many in a call") << "print(kitap.bilgi()))" << "print(kitap.bilgi())";
    QTest::newRow("a closer too many after a sum") << "liste.append(a + b))" << "liste.append(a + b)";
}

void tst_LineRepair::firstCandidate()
{
    // With the shipped dataset, as the chat panel asks.
    QFETCH(QString, line);
    // Has to stand before the engine is built, which reads its word lists and dataset from this
    // folder.
    TestHome home;
    QVERIFY(home.isValid());
    const FixSuggestion r = checkError().run({line}, 0);
    // Guards the first() below, which must not be called on an empty list.
    QVERIFY(!r.candidates.isEmpty());
    QTEST(r.candidates.first().trimmed(), "first");
}

// The test needs no window, so its main creates only a core application. The moc file is included
// below because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(tst_LineRepair)
#include "tst_LineRepair.moc"
