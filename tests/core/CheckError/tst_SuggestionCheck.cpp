/*
 * Tests the filter between a proposed line and the learner: which words a suggestion loses, and
 * whether it may be offered at all. Both table tests take the language's words from the engine,
 * which reads them from the shipped lists in a private folder. The rule behind the rows is that a
 * fix may correct or complete a line but not erase what the learner wrote or change what it does.
 * The last test covers the helpers that put a line into the program text and measure how far two
 * words are apart.
 */
#include "checkError.h"
#include "suggestioncheck.h"
#include "wordedit.h"
#include "testhome.h"

#include <QtTest>

// What a suggestion may leave out of the learner's line.
class tst_SuggestionCheck : public QObject
{
    Q_OBJECT
private slots:
    void droppedWords_data();
    void droppedWords();
    void keepsLearnersLine_data();
    void keepsLearnersLine();
    void replacedSource();
};

// The expected words stand in the order of the learner's line. Lost brackets, quotes and operators
// are not listed, only words and numbers.
void tst_SuggestionCheck::droppedWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QStringList>("dropped");
    // Words inside a string count like names, so an emptied text is noticed.
    QTest::newRow("a string's content erased") << "print(\"merhaba)" << "print(\"\")" << QStringList{"merhaba"};
    QTest::newRow("a number erased") << "x = 5 +" << "x = 1 " << QStringList{"5"};
    QTest::newRow("a name erased") << "toplam = sayi1 + sayi2)" << "toplam = a + b " << QStringList{"sayi1", "sayi2"};
    QTest::newRow("Turkish words of a string kept") << "print(\"Merhaba dünya\"" << "print(\"Merhaba dünya\")"
                                                    << QStringList();
    QTest::newRow("a misspelt built-in corrected") << "prnt(\"Merhaba\")" << "print(\"Merhaba\")" << QStringList();
    QTest::newRow("a misspelt keyword corrected") << "fr i in range(5):" << "for i in range(5): " << QStringList();
    QTest::newRow("a transposition corrected") << "improt math" << "import math " << QStringList();
    // One of the two x is left in the suggestion, so no name is lost.
    QTest::newRow("a repeated name may go once") << "x x+= 5" << "x += 5 " << QStringList();
    QTest::newRow("a stray language word may go") << "if if x == 1:" << "if x == 1: " << QStringList();
    // Nothing like yazdir is left in the suggestion, and print is too different to pass as its
    // correction, although it is a language word.
    QTest::newRow("a name is no misspelling of an unrelated word") << "yazdir(ad)" << "print(ad)"
                                                                  << QStringList{"yazdir"};
    // Being a language word does not make int free to go: without it the line would add 1 to a
    // text.
    QTest::newRow("a conversion dropped") << "print(int(sayi) + 1" << "print(sayi + 1)" << QStringList{"int"};
    QTest::newRow("a call dropped") << "print(\"Adet:\", len(liste)" << "print(\"Adet:\", liste)"
                                    << QStringList{"len"};
    QTest::newRow("a conversion of input dropped") << "yas = int(input(\"Yaş: \")" << "yas = input(\"Yaş: \")"
                                                   << QStringList{"int"};
    QTest::newRow("a misspelt conversion corrected") << "x = itn(\"5\")" << "x = int(\"5\")" << QStringList();
    // ogrenciller is one letter from ogrenciler, which the line itself already uses, so the change
    // counts as a correction.
    QTest::newRow("a misspelt name written as the line writes it") << "o = sum(ogrenciler[a]) / len(ogrenciller[a])"
        << "o = sum(ogrenciler[a]) / len(ogrenciler[a])" << QStringList();
    // b and a are one edit apart too, and a stands in the line, but with a single letter that says
    // nothing about a misspelling.
    QTest::newRow("a short name is no misspelling of another") << "print(a, b)" << "print(a, a)" << QStringList{"b"};
    // The 4 stands both in the text and in the call. The one left in the text does not make up for
    // the argument that was lost.
    QTest::newRow("a number erased that a text also holds") << "print(\"EKOK(4, 6) =\", ekok(4, 6, 1))"
        << "print(\"EKOK(4, 6) =\", ekok(6 , 1))" << QStringList{"4"};
}

void tst_SuggestionCheck::droppedWords()
{
    QFETCH(QString, line);
    QFETCH(QString, suggestion);
    TestHome home;
    QVERIFY(home.isValid());
    const QStringList language = checkError().wordList();
    // Several rows rely on known words such as print and for. A list that failed to load is caught
    // here and not as a puzzling wrong result.
    QVERIFY(language.contains(QStringLiteral("print")) && language.contains(QStringLiteral("for")));
    QTEST(suggestioncheck::droppedWords(line, suggestion, language), "dropped");
}

// The column offered is the yes or no of the filter, a stricter question than whether words are
// lost: several refused rows keep every word.
void tst_SuggestionCheck::keepsLearnersLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<bool>("offered");
    QTest::newRow("the line itself") << "print(\"Toplam: \" + 5)" << "print(\"Toplam: \" + 5)" << false;
    // lower is not called here, so str() would turn the method object itself into text. The
    // program would run but print a description of the method.
    QTest::newRow("an indexed method converted") << "k = p[0].lower + \".\" + p[1].lower()"
        << "k = str(p[0].lower) + \".\" + p[1].lower()" << false;
    // Blanks are ignored in this comparison, both those inside the brackets and those at the ends.
    QTest::newRow("only blanks changed") << "    print( x )" << "print(x) " << false;
    QTest::newRow("nothing") << "print(x" << "  " << false;
    QTest::newRow("a bracket put in") << "print(x" << "print(x)" << true;
    QTest::newRow("a conversion dropped") << "print(int(sayi) + 1" << "print(sayi + 1)" << false;
    QTest::newRow("a number turned into text") << "print(\"Toplam: \" + 5)" << "print(\"Toplam: \" + str(5))" << true;
    // An open triple quote cannot be split into tokens, yet a changed line must still pass. The
    // next row shows that blanks are ignored here too.
    QTest::newRow("an untokenisable line, changed") << "print(\"\"\"a" << "print(\"\"\"a\"\"\")" << true;
    QTest::newRow("an untokenisable line, unchanged") << "print(\"\"\"a" << " print(\"\"\"a" << false;
    // A fix keeps the learner's meaning: no keyword in another's place, nothing commented out, a
    // callable called and not converted.
    QTest::newRow("elif turned into if") << "elif not > 50:" << "if not > 50:" << false;
    // The added colon is a real repair, but it does not excuse the exchanged operator.
    QTest::newRow("and turned into or") << "if a > 1 and b > 2" << "if a > 1 or b > 2:" << false;
    QTest::newRow("for turned into if") << "kelime for kelime in sayac:" << "if kelime in sayac :" << false;
    // The two words else and if may go here because elif says the same, while elif turned into if
    // above starts a new condition.
    QTest::newRow("else if written as elif") << "else if x > 3:" << "elif x > 3:" << true;
    QTest::newRow("a missing in put in") << "for x lst:" << "for x in lst:" << true;
    QTest::newRow("a misspelt keyword corrected") << "whlie x < 3:" << "while x < 3:" << true;
    // The stray plus would vanish behind a comment sign the learner never wrote. In the next row
    // the comment was there before.
    QTest::newRow("code commented out") << "print(x +)" << "print(x) # +" << false;
    QTest::newRow("a comment of the learner's kept") << "print(x  # yaz" << "print(x)  # yaz" << true;
    QTest::newRow("a method converted") << "print(ad.upper + \"!\")" << "print(str(ad.upper) + \"!\")" << false;
    // int(input) converts the function and not what is typed, and Python raises a TypeError for
    // it.
    QTest::newRow("input converted") << "sayi = input + 1" << "sayi = int(input) + 1" << false;
    QTest::newRow("a value converted") << "print(\"Yaş: \" + yas)" << "print(\"Yaş: \" + str(yas))" << true;
    QTest::newRow("a method called") << "print(ad.upper + \"!\")" << "print(ad.upper() + \"!\")" << true;
}

void tst_SuggestionCheck::keepsLearnersLine()
{
    QFETCH(QString, line);
    QFETCH(QString, suggestion);
    TestHome home;
    QVERIFY(home.isValid());
    QTEST(suggestioncheck::keepsLearnersLine(line, suggestion, checkError().wordList()), "offered");
}

void tst_SuggestionCheck::replacedSource()
{
    // The empty last element stands for the line break at the end of the file: joined, it gives
    // the closing newline expected below.
    const QStringList text{QStringLiteral("x = 1"), QStringLiteral("prnt(x"), QString()};
    QCOMPARE(suggestioncheck::replacedSource(text, 1, QStringLiteral("print(x)")), QStringLiteral("x = 1\nprint(x)\n"));
    // Index 7 lies beyond the three lines, so the text comes back unchanged and y appears nowhere.
    QCOMPARE(suggestioncheck::replacedSource(text, 7, QStringLiteral("y")), QStringLiteral("x = 1\nprnt(x\n"));
    // Two neighbouring letters swapped count as one edit; with single-letter changes alone the
    // distance would be 2.
    QCOMPARE(textdist::editDistance(QStringLiteral("improt"), QStringLiteral("import")), 1);
    QCOMPARE(textdist::editDistance(QStringLiteral("fr"), QStringLiteral("for")), 1);
}

QTEST_GUILESS_MAIN(tst_SuggestionCheck)
#include "tst_SuggestionCheck.moc"
