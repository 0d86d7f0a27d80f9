/*
 * Checks the judgement of one-line fixes to small Python programs: whether a changed line still
 * means what was written, which verdict it gets, and how candidates are tried in the background.
 * Most tests run over a table, where a row gives a program as one text, a 0-based line, a
 * replacement and the expected answer. The compiler, checker and run steps are passed in as
 * callables, so some tests use stubs with fixed answers while others start a real python3 and skip
 * where none is found. The last three tests start background checks and read one shared count of
 * live ones, so each waits for that count to reach zero before it ends, and the next can rely on
 * it.
 */
#include "checkError.h"
#include "fixcheck.h"
#include "runfacts.h"
#include "slipclass.h"
#include "testhome.h"

#include <QtTest>

#include <QStandardPaths>
#include <QThread>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <stdexcept>

using fixcheck::Meaning;
using fixcheck::Verdict;

// Qt Test keeps table cells in QVariant, which needs the enums known as metatypes before they can
// be column types. The comparisons below cast both sides to int, so a failing row prints two
// numbers instead of values Qt has no text for.
Q_DECLARE_METATYPE(fixcheck::Meaning)
Q_DECLARE_METATYPE(fixcheck::Verdict)

// Whether a suggested line keeps what the learner meant and fixes what the learner would check.
class tst_FixCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs private slots in the order they are declared. A slot whose name ends in _data
    // is no test of its own; it fills the table for the slot of the same name. Rename both
    // together, or the test finds no columns to fetch.
    void meaningChange_data();
    void meaningChange();
    void callValuesMoved_data();
    void callValuesMoved();
    void valuesDecide_data();
    void valuesDecide();
    void slipClass_data();
    void slipClass();
    void judge_data();
    void judge();
    void rowProposal_data();
    void rowProposal();
    void syntaxRowsEdit_data();
    void syntaxRowsEdit();
    void candidatesFor();
    void runRowsEdit_data();
    void runRowsEdit();
    void inputGuesses();
    void loopingProgramEndsTheRuns();
    void enginesLine_data();
    void enginesLine();
    void failsAgain_data();
    void failsAgain();
    void safeToRerun_data();
    void safeToRerun();
    void sameFinding_data();
    void sameFinding();
    void verify_data();
    void verify();
    void runOnceIsThrowawayAndClosed();
    void pinnedCheckerFindsAndForgets();
    void firstPassingInOrder();
    void checkedOffTheCallersThread();
    void resultDroppedWithItsContext();
    void cancelledAtTheEndAndJoined();
};

namespace {

// "expr|type|repr;…" as the run's facts of line `line` (0-based).
RunFacts factsOf(const QString &written, int line)
{
    RunFacts facts;
    facts.line = line + 1;
    // Empty parts are skipped, so an empty text gives facts without values and a trailing
    // semicolon does no harm. "yas|int|17;ad|str|'Ali'" gives two values in the order written. A
    // value in a row can't itself hold a semicolon or a bar, because the text is cut there.
    for (const QString &one : written.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = one.split(QLatin1Char('|'));
        RunValue v;
        v.expr = parts.value(0);
        v.type = parts.value(1);
        // The repr is set only when a third part is written: "x|int" leaves it as RunValue creates
        // it, while "x|int|" sets it to an empty text. That keeps a value whose repr was not
        // recorded apart from one with an empty repr.
        if (parts.size() > 2)
            v.repr = parts.value(2);
        facts.values.push_back(v);
    }
    return facts;
}

// Edits of line 0 with the given texts, as candidates.
QVector<fixcheck::Edit> edits(const QStringList &texts)
{
    QVector<fixcheck::Edit> out;
    for (const QString &t : texts)
        out << fixcheck::Edit{0, t, false};
    return out;
}

// Keeps the order and drops the line and the insert flag. Use it where only the order of the texts
// matters; tests about edits of other lines compare the edits themselves.
QStringList textsOf(const QVector<fixcheck::Edit> &edits)
{
    QStringList out;
    for (const fixcheck::Edit &e : edits)
        out << e.text;
    return out;
}

} // namespace

void tst_FixCheck::meaningChange_data()
{
    // The suggestion replaces the whole line, indentation included, so a row inside a function
    // must carry its leading blanks. The names of the rows are shown when one fails and say which
    // reading is being tested. Many rows come in pairs that differ in one detail, and that detail
    // is what decides; keep both halves when changing one.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<Meaning>("expected");
    // A bracket closed on a line whose values go on below: they would stand outside it.
    QTest::newRow("a list closed, its values below") << "s = [1, 2, 3,\n     4, 5\nprint(s)\n" << 0 << "s = [1, 2, 3]"
                                                      << Meaning::Ambiguous;
    // The next line is indented and starts with a comma, so it continues the call. With the
    // bracket closed at the end of this line, the value a would stand outside print and the line
    // below would no longer parse.
    QTest::newRow("a call closed, its value deeper below") << "a = 1\nprint('Toplam:'\n      , a\n" << 1
                                                           << "print('Toplam:')" << Meaning::Ambiguous;
    // Counterpart of the row above: the next line starts a statement of its own at the same depth,
    // so nothing of this call stands below and the end of the line is the place for the bracket.
    QTest::newRow("a call closed, the next line level") << "a = 2\nprint('Toplam:', a\nprint('bitti')\n" << 1
                                                        << "print('Toplam:', a)" << Meaning::Kept;
    // A stray closer after a calculation that an opener inside it would order otherwise.
    QTest::newRow("a group put around the whole value") << "kisa = 3\nuzun = 5\ncevre = 2 * kisa + uzun)\n" << 2
                                                         << "cevre = (2 * kisa + uzun)" << Meaning::Ambiguous;
    // With kisa = 3 and uzun = 5 the line without the closer gives 2 * 3 + 5 = 11, but an opener
    // before kisa would give 2 * (3 + 5) = 16. The stray closer shows that some group was begun,
    // and the text doesn't tell which, so neither this nor the group around everything counts as
    // kept.
    QTest::newRow("the closer of a group taken out") << "kisa = 3\nuzun = 5\ncevre = 2 * kisa + uzun)\n" << 2
                                                      << "cevre = 2 * kisa + uzun" << Meaning::Ambiguous;
    QTest::newRow("a closer too many after a calculation of one order") << "r = 2\nalan = 3.14 * r ** 2)\n" << 1
                                                                         << "alan = 3.14 * r ** 2" << Meaning::Kept;
    // What the learner's signs say that the fix would drop.
    QTest::newRow("a label's colon made a comma") << "tutar = 5\nprint(\"Ödemeniz gereken\": tutar, \"TL\")\n" << 1
                                                  << "print(\"Ödemeniz gereken\", tutar, \"TL\")" << Meaning::Ambiguous;
    // With r = 2 the raised two asks for 3.14 * 4 = 12.56, while the line without it gives 6.28.
    // The result compiles and runs, so only a comparison with the typed line can show that part of
    // the formula was lost.
    QTest::newRow("a power's sign taken out") << "pi = 3.14\nr = 2\nalan = pi * r²\n" << 2 << "alan = pi * r"
                                              << Meaning::CodeDropped;
    // The body still reads sayı + sayı after the rename, so a call with 2 and 3 would return 6
    // instead of 5. A renamed parameter is right only together with its uses on other lines, which
    // a change of one line can't reach.
    QTest::newRow("a parameter renamed") << "def toplama(sayı, sayı):\n    return sayı + sayı\n" << 0
                                         << "def toplama(say, sayı):" << Meaning::Ambiguous;
    QTest::newRow("a text closed before a comma after a word") << "ad = 'Ece'\nprint(\"Hoş geldin, ad)\n" << 1
                                                               << "print(\"Hoş geldin\", ad)" << Meaning::Ambiguous;
    // Compare the row above: after the word geldin the comma may be part of the sentence, as in a
    // greeting followed by a name. After a colon the text reads as a finished label, so closing it
    // before the comma has one sensible reading.
    QTest::newRow("a label closed before its comma") << "ad = 'Ece'\nprint(\"Adınız:, ad)\n" << 1
                                                     << "print(\"Adınız:\", ad)" << Meaning::Kept;
    // A comma would make (a, b) a tuple, and dividing a tuple by 2 raises a TypeError. The line
    // compiles all the same, which is why a successful compile is not enough to accept a comma.
    QTest::newRow("a comma in a group calculated with") << "a = 3\nb = 4\nalan = (a b) / 2\n" << 2 << "alan = (a, b) / 2"
                                                        << Meaning::ValueMade;
    // The bracket at the end makes str() take s + ' saat', which still adds the number 2 to a text
    // and fails before str() is reached. Closed after s it would give "2 saat". Both compile, so
    // the place of the bracket is open.
    QTest::newRow("a str closed over texts joined") << "s = 2\nprint(str(s + ' saat')\n" << 1 << "print(str(s + ' saat'))"
                                                    << Meaning::Ambiguous;
    // The next line is not indented, yet it holds the closing bracket of this call. Depth alone
    // doesn't tell whether a call goes on below; an unmatched closer does too.
    QTest::newRow("a call closed whose end is on the next line") << "x = 2\nprint('Sonuç:'\nx)\n" << 1
                                                                 << "print('Sonuç:')" << Meaning::Ambiguous;
    // One operator in place of another: the program then runs with another result.
    QTest::newRow("plus for minus") << "a = 5\nb = 3\nfark = a ++ b\n" << 2 << "fark = a - b" << Meaning::OperatorReplaced;
    // With x = 3 the typed condition is true and the block prints, while x > 5 is false and prints
    // nothing. Adding the missing colon would have been enough, so the turned sign is a second
    // change that no error would reveal.
    QTest::newRow("greater for less") << "x = 3\nif x < 5\n    print(x)\n" << 1 << "if x > 5:"
                                      << Meaning::OperatorReplaced;
    // Two stars with a blank between them are the same signs as the power operator, so joining
    // them replaces nothing. In the next row a real ** becomes *, and with a = 2 the result falls
    // from 8 to 6.
    QTest::newRow("power for times") << "a = 2\nb = a * * 3\n" << 1 << "b = a ** 3" << Meaning::Kept;
    QTest::newRow("times for power") << "a = 2\nb = a ** 3 +\n" << 1 << "b = a * 3" << Meaning::OperatorReplaced;
    // A trailing plus says that one more value was to follow. Taking it out compiles, but hides
    // that an operand is missing, so it counts as a changed operator and not as tidying.
    QTest::newRow("an operator dropped") << "a = 2\nb = a + 3 +\n" << 1 << "b = a + 3" << Meaning::OperatorReplaced;
    // The & binds tighter than the comparisons, so Python reads the typed condition as a > (0 & a)
    // < 5. It is another expression than the one with and, even where both happen to be true, as
    // with a = 1.
    QTest::newRow("and for &") << "a = 1\nif a > 0 & a < 5:\n    pass\n" << 1 << "if a > 0 and a < 5:"
                               << Meaning::OperatorReplaced;
    // The comparison the learner meant, written as it must be.
    QTest::newRow("== for = in a condition") << "x = 1\nif x = 1:\n    pass\n" << 1 << "if x == 1:" << Meaning::Kept;
    // The same two signs in the order Python wants, so the comparison stays the one typed.
    QTest::newRow(">= for =>") << "x = 1\nif x => 1:\n    pass\n" << 1 << "if x >= 1:" << Meaning::Kept;
    QTest::newRow("a colon added") << "x = 1\nif x > 1\n    pass\n" << 1 << "if x > 1:" << Meaning::Kept;
    // A conversion around a name the program never defines fixes nothing.
    QTest::newRow("str around an undefined name") << "yas = 5\nprint(\"Yaş: \" + yass)\n" << 1
                                                  << "print(\"Yaş: \" + str(yass))" << Meaning::UndefinedConverted;
    // The call inpt fails with a NameError before int() gets a value. A conversion around an
    // undefined name leaves the error in place, whether the name is used as a value or called.
    QTest::newRow("int around an undefined call") << "sayi = inpt(\"Sayı: \")\n" << 0 << "sayi = int(inpt(\"Sayı: \"))"
                                                  << Meaning::UndefinedConverted;
    // The text was opened with a double quote and closed with a single one. Changing the closer to
    // match leaves the words and the code on both sides of it as typed, so this is kept, unlike
    // the rows further down where the boundary of the text moves.
    QTest::newRow("closing quote made like the opening one")
        << "toplam = 5\nprint(\"Tutar: ' + str(toplam) + \" TL\")\n" << 1 << "print(\"Tutar: \" + str(toplam) + \" TL\")"
        << Meaning::Kept;
    QTest::newRow("str around a defined name") << "yas = 5\nprint(\"Yaş: \" + yas)\n" << 1
                                               << "print(\"Yaş: \" + str(yas))" << Meaning::Kept;
    // A parameter has no assignment in the program, yet it is defined inside its function. The row
    // keeps such names from being treated as undefined.
    QTest::newRow("str around a parameter") << "def goster(puan):\n    print(\"Puan: \" + puan)\n" << 1
                                            << "    print(\"Puan: \" + str(puan))" << Meaning::Kept;
    // The changed line is not the one that fails: yas + 1 on the next line adds a number to a
    // text. Converting the input where it is read makes that sum work without touching the line
    // below.
    QTest::newRow("int around input") << "yas = input(\"Yaş: \")\nprint(yas + 1)\n" << 0
                                      << "yas = int(input(\"Yaş: \"))" << Meaning::Kept;
    // print( ) around a call shows a value the learner only computed.
    QTest::newRow("a call printed") << "def f():\n    return 1\nf(\n" << 2 << "print(f())" << Meaning::CallPrinted;
    // As a statement a + 1 computes 2 and shows nothing. Printing it adds output that the typed
    // program didn't have. The two rows that follow hold a misspelt or bracketless print, where
    // the output was asked for already.
    QTest::newRow("an expression printed") << "a = 1\na + 1\n" << 1 << "print(a + 1)" << Meaning::CallPrinted;
    QTest::newRow("print misspelt, corrected") << "prnt(\"merhaba\")\n" << 0 << "print(\"merhaba\")" << Meaning::Kept;
    QTest::newRow("print without brackets") << "print \"merhaba\"\n" << 0 << "print(\"merhaba\")" << Meaning::Kept;
    // str() where numbers were added turns a sum into a join.
    QTest::newRow("a sum made a join") << "a = input()\nb = 5\ntoplam = a + b\n" << 2 << "toplam = a + str(b)"
                                       << Meaning::ConversionJoins;
    // The sum of 4 and 5 is 9, while str(a) + b puts a text beside a number and raises a
    // TypeError. Together with the row above this covers a conversion on either side of the plus;
    // the verdict is the same although one of them joins and the other fails.
    QTest::newRow("a sum made a join, first") << "a = 4\nb = 5\ntoplam = a + b\n" << 2 << "toplam = str(a) + b"
                                              << Meaning::ConversionJoins;
    // Here a text literal stands beside the name, so a join is what the line asks for and str()
    // gives "Adet: 3". The literal is what separates this from the two sums above.
    QTest::newRow("a text joined to a number") << "n = 3\nprint(\"Adet: \" + n)\n" << 1 << "print(\"Adet: \" + str(n))"
                                               << Meaning::Kept;
    // A string that starts elsewhere, takes in the learner's code or keeps a quote as text.
    QTest::newRow("a quote kept as text") << "print(\"Toplam:', 5)\n" << 0 << "print('\"Toplam:', 5)"
                                          << Meaning::StringMoved;
    // With the quote at the end, kdv becomes part of the text: the program prints the word kdv and
    // not its value 5. It runs without an error, so nothing but the moved boundary gives it away.
    QTest::newRow("a name taken into the text") << "kdv = 5\nprint(\"KDV:, kdv)\n" << 1 << "print(\"KDV:, kdv\")"
                                                << Meaning::StringMoved;
    QTest::newRow("a call taken into the text") << "def f(x):\n    return x\nprint(\"Sonuç: f(2))\n" << 2
                                                << "print(\"Sonuç: f(2))\")" << Meaning::StringMoved;
    QTest::newRow("a string opened elsewhere") << "sonuc = \"\n" << 0 << "sonuc =\" \"" << Meaning::StringMoved;
    // The typed 12,5 is a number with a decimal comma. The suggestion turns its comma into an
    // empty text used as a key, so the dictionary gets a second entry with the value 5 that nobody
    // wrote.
    QTest::newRow("a string made of a comma") << "f = {\"elma\": 12,5}\n" << 0 << "f = {\"elma\": 12 ,\"\": 5}"
                                              << Meaning::StringMoved;
    // The same typed line as in the row about a quote kept as text. Ending the text where the
    // wrong quote stands gives the label Toplam: and the value 5; the other fix keeps the opening
    // quote as a character of the text and so begins the text elsewhere.
    QTest::newRow("the other quote put right") << "print(\"Toplam:', 5)\n" << 0 << "print(\"Toplam:\", 5)"
                                               << Meaning::Kept;
    QTest::newRow("the other quote put right before code") << "s = [1]\nprint(\"Toplam:', sum(s))\n" << 1
                                                           << "print(\"Toplam:\", sum(s))" << Meaning::Kept;
    QTest::newRow("a string closed") << "print(\"Merhaba)\n" << 0 << "print(\"Merhaba\")" << Meaning::Kept;
    // A call the learner never wrote.
    QTest::newRow("a call added") << "s = [1]\nprint \"Sıralı:\", s\n" << 1 << "print(\"Sıralı:\", sum(s))"
                                  << Meaning::NameAdded;
    // The learner's code left out.
    QTest::newRow("else dropped") << "yas = 3\nif yas < 5:\n    pass\nelse if yas < 65:\n" << 3 << "if yas < 65 :"
                                  << Meaning::CodeDropped;
    QTest::newRow("a name dropped") << "i = 3\nprint(\"i =\" i)\n" << 1 << "print(\"i =\")" << Meaning::CodeDropped;
    // s has one item, so s[len(s)] asks for index 1 and fails. Printing len(s) shows 1 instead of
    // an item: the error is gone because the indexing is gone.
    QTest::newRow("an index taken away") << "s = [1]\nprint(s[len(s)])\n" << 1 << "print(len(s))"
                                         << Meaning::CodeDropped;
    // The extra pair of brackets makes one tuple of the two values, so the output changes from a:
    // 1 to ('a:', 1). Taking out the surplus closer would have left the values as they were.
    QTest::newRow("a tuple printed") << "a = 1\nprint(\"a:\", a))\n" << 1 << "print((\"a:\", a))"
                                     << Meaning::CodeDropped;
    // Two words become one keyword with the same meaning, so nothing counts as dropped. The
    // earlier row with the same program keeps the if alone and loses the else, which starts a new,
    // independent condition.
    QTest::newRow("else if made elif") << "yas = 3\nif yas < 5:\n    pass\nelse if yas < 65:\n" << 3
                                       << "elif yas < 65:" << Meaning::Kept;
    QTest::newRow("a string over code") << "t = 5\nprint(\"Tutar: ' + str(t) + \" TL\")\n" << 1
                                        << "print(\"Tutar: ' + str(t) + ' TL\")" << Meaning::CodeDropped; // TL was code as typed
    QTest::newRow("a string over a comparison") << "g = 1\nif g == \"Cts' or g == \"Paz\":\n" << 1
                                                << "if g == \"Cts' or g == 'Paz\":" << Meaning::CodeDropped; // Paz was code as typed
    // An apostrophe inside a text opened with a double quote is an ordinary character. Pairing
    // quotes without regard to the one that opened the text would give this line the verdict of
    // the two rows above.
    QTest::newRow("an apostrophe in a text") << "print(\"Ali'nin notu)\n" << 0 << "print(\"Ali'nin notu\")"
                                             << Meaning::Kept;
    QTest::newRow("self added") << "class A:\n    def f():\n" << 1 << "    def f(self):" << Meaning::Kept;
    // Lines that run, but with another result than the learner's program meant.
    QTest::newRow("a join where print's comma stood") << "o = 5\nprint(\"Ortalama:\" + o)\n" << 1
        << "print(\"Ortalama:\" + str(o))" << Meaning::TextGlued;
    // print(str(n) + "adet") shows 3adet, while a comma in print would show 3 adet. The learner's
    // next row has the blank inside the text, so there the join gives "Ortalama: 5" and is kept.
    QTest::newRow("a join after the value, glued") << "n = 3\nprint(n + \"adet\")\n" << 1 << "print(str(n) + \"adet\")"
        << Meaning::TextGlued;
    QTest::newRow("a join with the learner's blank") << "o = 5\nprint(\"Ortalama: \" + o)\n" << 1
        << "print(\"Ortalama: \" + str(o))" << Meaning::Kept;
    // Outside print a comma would build a tuple and put no blank between the values, so there is
    // no better reading with a comma and the join stands, even without a blank after the colon.
    QTest::newRow("a join outside print") << "n = 3\nm = \"Adet:\" + n\n" << 1 << "m = \"Adet:\" + str(n)" << Meaning::Kept;
    QTest::newRow("if where elif stood") << "x = 1\nif x < 0:\n    pass\n) x < 5:\n" << 3 << "if x < 5 :"
        << Meaning::KeywordAdded;
    // print(not(a + 1)) shows False for a = 1, because not 2 is False. In the next row the list
    // would become [False, 4]. In both the word was typed, but outside the bracket, and drawing it
    // in changes what is computed.
    QTest::newRow("not taken into print's bracket") << "a = 1\nprint not(a + 1)\n" << 1 << "print(not(a + 1))"
        << Meaning::KeywordAdded;
    QTest::newRow("not taken into a list") << "s = not 11, 4]\n" << 0 << "s = [not 11, 4]" << Meaning::KeywordAdded;
    QTest::newRow("a misspelt keyword put right") << "for i n range(3):\n" << 0 << "for i in range(3):" << Meaning::Kept;
    // A loop over {} runs no times, so the program would end without an error and without doing
    // anything. An empty text or collection made from a lone sign stands where a value was about
    // to be written. The bracket of input() in a later row is different: that call needs no
    // argument.
    QTest::newRow("an empty set for a lone bracket") << "s = [1]\nfor x in {:\n" << 1 << "for x in {}:" << Meaning::EmptyMade;
    QTest::newRow("an empty text for a lone quote") << "k = [1]\nprint(\"Kopya:\", \")\n" << 1 << "print(\"Kopya:\", \"\")"
        << Meaning::EmptyMade;
    QTest::newRow("a call's bracket closed") << "x = input(\n" << 0 << "x = input()" << Meaning::Kept;
    // The surplus closer becomes a second call, made on what print returns. That is None, and
    // calling None raises a TypeError after the text has been shown.
    QTest::newRow("a call of print's result") << "print(\"var\"))\n" << 0 << "print(\"var\")()" << Meaning::NameAdded;
    QTest::newRow("a bare attribute left") << "class S:\n    def d(self):\n         self.deger\n" << 2 << "        self.deger"
        << Meaning::NoEffect;
    // Without brackets this is a tuple of print and three values: both calls to f run, the tuple
    // is thrown away and nothing is shown. Python raises no error for it.
    QTest::newRow("print named, not called") << "def f(x):\n    return x\ns = 1\nprint,s, f(s), f(s))\n" << 3
        << "print,s, f(s), f(s)" << Meaning::NoEffect;
    // The comma turns round into a value to be shown, so print would get the function object
    // itself, and c(c, 2) would then call a number. A function named without brackets beside other
    // values is a sign that its opener was lost.
    QTest::newRow("a comma after a function's name") << "c = 3.14159\nprint(\"Çevre:\", round c(c, 2))\n" << 1
        << "print(\"Çevre:\", round, c(c, 2))" << Meaning::NoEffect;
    QTest::newRow("a comma before a function's name") << "s = [1]\nprint(\"a\" len, s)\n" << 1 << "print(\"a\", len, s)"
        << Meaning::NoEffect;
    QTest::newRow("a comma between truth values") << "for b in [True False]:\n" << 0 << "for b in [True, False]:"
        << Meaning::Kept;
    QTest::newRow("a stray comparison taken out") << "x = 1\nif x:\n    pass\n==else:\n" << 3 << "else:" << Meaning::Kept;
    QTest::newRow("a comma before a call") << "l = [1]\nprint(\"a\" len(l))\n" << 1 << "print(\"a\", len(l))" << Meaning::Kept;
    QTest::newRow("a comma between two values") << "a = 1\nprint(\"a\" a)\n" << 1 << "print(\"a\", a)" << Meaning::Kept;
    // a holds a text already and only b needs str(), so one conversion mends the join. The
    // suggestion adds two, which means it converts without knowing which operand is at fault. The
    // row "two conversions for one slip" repeats this without the learner's own str(b).
    QTest::newRow("two conversions beside the learner's own") << "a = \"x\"\nb = 2\nprint(a + \" - \" + b + str(b))\n" << 2
        << "print(str(a) + \" - \" + str(b) + str(b))" << Meaning::ConversionsAdded;
    // print would show a (1, 'b') instead of a 1 b. The surplus closer is used up by a new opener
    // in the middle, which groups values that were typed side by side.
    QTest::newRow("a tuple made after a comma") << "k = 1\nprint(\"a\", k, \"b\"))\n" << 1 << "print(\"a\", (k, \"b\"))"
        << Meaning::CodeDropped;
    QTest::newRow("two conversions for one slip") << "a = \"x\"\nb = 2\nprint(a + \" - \" + b + a)\n" << 2
        << "print(str(a) + \" - \" + str(b) + a)" << Meaning::ConversionsAdded;
    QTest::newRow("a comparison dropped") << "s = \"ab\"\nprint(==, len(s))\n" << 1 << "print(len(s))"
        << Meaning::OperatorReplaced;
    // The quote was missing, and the suggestion puts it in place of the colon. The line works, but
    // the label shown has changed from Pozitif: to Pozitif.
    QTest::newRow("a sign of the text left out") << "p = 1\nprint(\"Pozitif:, p)\n" << 1 << "print(\"Pozitif\", p)"
        << Meaning::TextChanged;
    // The text may have been meant as "* " * s, which for s = 2 prints two stars. Closed at the
    // end of the line, the sign and the name s are printed as characters in each round.
    QTest::newRow("code taken into a text by a product") << "for s in range(3):\n    print(\"* * s)\n" << 1
        << "    print(\"* * s\")" << Meaning::StringMoved;
    // Where a token of the learner's is lost or one too many, a line that compiles may read it
    // otherwise; such readings are withheld.
    QTest::newRow("a value lost between commas") << "s = [\"a\", , \"b\"]\n" << 0 << "s = [\"a\", \"b\"]"
        << Meaning::CodeDropped;
    QTest::newRow("print's first value lost") << "x = 1\nprint(, x)\n" << 1 << "print(x)" << Meaning::CodeDropped;
    QTest::newRow("a label's quote taken out") << "s = [1]\nprint(\", len(s))\n" << 1 << "print(len(s))"
        << Meaning::CodeDropped;
    // Two blanks between a and b mark a gap where a sign may have stood, and the label speaks of a
    // difference. With a comma the output is the two numbers 1 and 2, which looks right and is not
    // a difference.
    QTest::newRow("a comma where a sign was lost") << "a = 1\nb = 2\nprint(\"Fark:\", a  b)\n" << 2
        << "print(\"Fark:\", a,  b)" << Meaning::Ambiguous;
    QTest::newRow("a comma beside a truth value in a call") << "o = 1\nprint(\"Ortalama:\", o False)\n" << 1
        << "print(\"Ortalama:\", o, False)" << Meaning::Ambiguous;
    QTest::newRow("a comma between a word typed twice") << "t = [1]\nprint(\"T:\", t t)\n" << 1 << "print(\"T:\", t, t)"
        << Meaning::Ambiguous;
    // kare stands right before a bracketed value, so the line may have been meant as a call inside
    // a call. With the comma print shows the function object, and 3 without its square.
    QTest::newRow("a comma after the program's function") << "def kare(x):\n    return x\nprint(\"K:\", kare int(3))\n"
        << 2 << "print(\"K:\", kare, int(3))" << Meaning::NoEffect;
    QTest::newRow("a comma between two names") << "a = 1\nb = 2\nprint(a b)\n" << 2 << "print(a, b)"
        << Meaning::Ambiguous;
    // Python joins two text literals that stand side by side, so the typed list holds the one item
    // "ab". In a list whose items are of one kind the missing comma is the plain reading. The next
    // row mixes numbers and a truth value, where it isn't.
    QTest::newRow("a comma in a list of one kind") << "s = [\"a\" \"b\"]\n" << 0 << "s = [\"a\", \"b\"]" << Meaning::Kept;
    QTest::newRow("a comma in a list of two kinds") << "s = [4, 9, False 2]\n" << 0 << "s = [4, 9, False, 2]"
        << Meaning::Ambiguous;
    // One blank before a number in a call whose second argument is a number: round(x, 2) gives
    // 3.14. The next row has two blanks there, as if a sign had been lost, and is withheld.
    QTest::newRow("a comma before a number a blank apart") << "x = 3.14159\nprint(round(x 2))\n" << 1
        << "print(round(x, 2))" << Meaning::Kept;
    QTest::newRow("a comma where a sign was lost before a number") << "i = 1\nprint(i  1, \". ay\")\n" << 1
        << "print(i,  1, \". ay\")" << Meaning::Ambiguous;
    QTest::newRow("two texts side by side") << "n = 1\nprint(\"n, \"! =\", n)\n" << 1 << "print(\"n,\" \"! =\", n)"
        << Meaning::StringMoved;
    QTest::newRow("a text of the learner's left out") << "s = [\"a\", \"b\"{ \"c\", \"d\"]\n" << 0
        << "s = [\"a\",\"b\",\"c\"]" << Meaning::CodeDropped;
    QTest::newRow("a sign emptied from its place") << "t = 1\nprint(t, {)\n" << 1 << "print(t, )" << Meaning::CodeDropped;
    QTest::newRow("an argument's text left out") << "a = int(input(\"))\n" << 0 << "a = int(input())"
        << Meaning::CodeDropped;
    // Taking the comma out lets in take the label as its left operand: "S:" in [1] is False, so
    // the line prints False and the label is gone.
    QTest::newRow("a comma taken out before an operator") << "y = [1]\nprint(\"S:\", in y)\n" << 1
        << "print(\"S:\"in y)" << Meaning::CodeDropped;
    QTest::newRow("a line that is a set") << "t = [1]\n{(\"En:\", max(t))\n" << 1 << "{(\"En:\", max(t))}"
        << Meaning::ValueMade;
    QTest::newRow("a text computed and dropped") << "def s(i):\n    if i:\n        return 1\n     \"İyi \" + i\n" << 3
        << "    \"İyi \" + i" << Meaning::NoEffect;
    QTest::newRow("a call's result called") << "print)(\"x\")\n" << 0 << "print()(\"x\")" << Meaning::NameAdded;
    QTest::newRow("a truth value for the learner's attribute") << "class S:\n    def d(self):\n        return self.\n" << 2
        << "        return False" << Meaning::NameAdded;
    // r is an empty dictionary and counts as false, so r or [a] gives [1], where r or a gives 1.
    // The bracket needed to match the stray closer makes a list that wasn't there.
    QTest::newRow("a list opened after an operator") << "r = {}\na = 1\nprint(a, r or a])\n" << 2 << "print(a, r or [a])"
        << Meaning::ValueMade;
    // The list [s] has one item, so the loop runs once with h = "ae". Over s itself it runs twice,
    // with "a" and then "e". Taking the opener out and closing it are both possible for the
    // compiler.
    QTest::newRow("a list of one value closed") << "s = \"ae\"\nfor h in [s:\n" << 1 << "for h in [s]:"
        << Meaning::ValueMade;
    // With s = 2 the bracket at the end gives 30 + (2 - 15) = 17, while one after the 1 gives 30 +
    // 1 * 15 = 45. A group that takes in more than one operation has more than one possible end.
    // The next row has one operation in the group, so there the end of the line is the place.
    QTest::newRow("a group closed over two operations") << "s = 2\nu = 30 + (s - 1 * 15\n" << 1 << "u = 30 + (s - 1 * 15)"
        << Meaning::Ambiguous;
    QTest::newRow("a group closed over one operation") << "s = 2\nu = 30 * (s - 1\n" << 1 << "u = 30 * (s - 1)"
        << Meaning::Kept;
    QTest::newRow("a quote closed over a name in brackets") << "b = [1]\nprint(\"U:\", \"(b))\n" << 1
        << "print(\"U:\", \"(b)\")" << Meaning::StringMoved;
    QTest::newRow("a built-in's name for an operator") << "t = {1}\nprint(\"T:\"int t)\n" << 1 << "print(\"T:\"in t)"
        << Meaning::OperatorReplaced;
    // e["a"] holds a value already, so the lost sign may have been one that changes it, such as
    // +=, and not a plain assignment. The later row with toplam says the same of a name: inside
    // the loop toplam = f would throw the running total away.
    QTest::newRow("= put after an item that holds a value") << "e = {\"a\": 1}\ne[\"a\"]  1\n" << 1 << "e [ \"a\" ] = 1"
        << Meaning::Ambiguous;
    // t.lower without brackets is the method itself, so print shows a description of an object and
    // not the text a. The surplus closer is what remains of the lost call.
    QTest::newRow("a method named, not called") << "t = \"A\"\nprint(t.lower))\n" << 1 << "print(t.lower)"
        << Meaning::NoEffect;
    // A function compared with the number 1 is unequal whatever f computes, so the line prints
    // True and never calls f.
    QTest::newRow("the program's function compared") << "def f(a, b):\n    return a\nx = 1\nprint(f!=x, 9))\n" << 3
        << "print(f!=x, 9)" << Meaning::NoEffect;
    QTest::newRow("a line that is one value in brackets") << "s = 1\n}(s)\n" << 1 << "(s)" << Meaning::NoEffect;
    QTest::newRow("a truth value written in small letters") << "x = true\n" << 0 << "x = True" << Meaning::Kept;
    QTest::newRow("a built-in compared") << "s = [1]\nprint(\"N:\", len is s))\n" << 1 << "print(\"N:\", len is s)"
        << Meaning::NoEffect;
    // Types are compared as ordinary values: type(x) == int is True for x = 1. int without
    // brackets is right here, whereas len in the row above is a function compared by mistake for a
    // call.
    QTest::newRow("a type compared") << "x = 1\nprint(type(x) == int))\n" << 1 << "print(type(x) == int)" << Meaning::Kept;
    QTest::newRow("a built-in among print's values") << "s = [1]\nprint(\"N:\", len,s))\n" << 1 << "print(\"N:\", len,s)"
        << Meaning::NoEffect;
    QTest::newRow("the program's method named") << "class K:\n    def bilgi(self):\n        return 1\nk = K()\nprint(k.bilgi))\n"
        << 4 << "print(k.bilgi)" << Meaning::NoEffect;
    QTest::newRow("a sign emptied before a comma") << "def c(n):\n    return n\nprint(., c(9))\n" << 2 << "print(c(9))"
        << Meaning::CodeDropped;
    // For a = 1 and b = 2 the typed square gives (1 - 2) ** 2 + 1 = 2. With the first closer
    // removed the power applies to b alone and the line gives 1 - 4 + 1 = -2.
    QTest::newRow("a closer taken out before an operator") << "a = 1\nb = 2\nx = (a - b) ** 2 + 1)\n" << 2
        << "x = (a - b ** 2 + 1)" << Meaning::Ambiguous;
    // Closing the bracket around s alone changes nothing: 30 + (2) - 1 * 15 is 17, the value the
    // line has without brackets. A group around one value orders no operation, so the reason for
    // typing it is lost.
    QTest::newRow("one value closed in brackets") << "s = 2\nu = 30 + (s - 1 * 15\n" << 1 << "u = 30 + (s) - 1 * 15"
        << Meaning::Ambiguous;
    // The learner's own group of a whole value, ordering more than one operation: the bracket put
    // right after it, or its opener taken out, may be the wrong one of two places.
    QTest::newRow("a call closed after the learner's group") << "x = 1\ny = 2\nprint((x + y * 2)\n" << 2
        << "print((x + y * 2))" << Meaning::Ambiguous;
    QTest::newRow("the learner's group opener taken out") << "x = 1\ny = 2\nprint((x + y * 2)\n" << 2
        << "print(x + y * 2)" << Meaning::Ambiguous;
    // Inside the brackets stands one addition, so x + y gives 3 whether the bracket is added at
    // the end or the inner opener taken out. In the two rows above, x + y * 2 is 5, but (x + y) *
    // 2 would be 6, and the place matters.
    QTest::newRow("a call closed after a group of one operation") << "x = 1\ny = 2\nprint((x + y)\n" << 2
        << "print((x + y))" << Meaning::Kept;
    // The suggestion gives (1 + 2) + 3 / 3 = 4. A mean of the three numbers would be (1 + 2 + 3) /
    // 3 = 2, which needs the bracket after c.
    QTest::newRow("a group closed before an operation") << "a = 1\nb = 2\nc = 3\nx = (a + b + c / 3\n" << 3
        << "x = (a + b) + c / 3" << Meaning::Ambiguous;
    QTest::newRow("a comma put into an index") << "k = input()\nprint(k[0 3])\n" << 1 << "print(k[0, 3])"
        << Meaning::Ambiguous;
    // input() gives a text, so the typed 5 times 2 is "55" and int() makes 55 of it. Closed right
    // after the input the line gives 5 * 2 = 10. The next row has no calculation after the input
    // and so no second place.
    QTest::newRow("a conversion closed after a calculation with its input") << "s = int(input('Sayı: ') * 2\n" << 0
        << "s = int(input('Sayı: ') * 2)" << Meaning::Ambiguous;
    QTest::newRow("a conversion closed after its input") << "s = int(input('Sayı: ')\n" << 0
        << "s = int(input('Sayı: '))" << Meaning::Kept;
    QTest::newRow("a list closed after its comma") << "l = ['a', 'b',\n     'c']\n" << 0 << "l = ['a', 'b',]"
        << Meaning::Ambiguous;
    // The text ends with a blank of its own, as texts do that are joined with a plus. print with a
    // comma would add another blank after it. The later row with 'Yaş:' has no blank at the end,
    // and there the comma is kept.
    QTest::newRow("a comma after a text's own blank") << "ad = 'Ece'\nprint('Merhaba ' ad)\n" << 1
        << "print('Merhaba ', ad)" << Meaning::Ambiguous;
    // A text of one sign beside a number is the usual way to draw a line: '-' * 20 gives twenty
    // dashes. A comma would show - 20.
    QTest::newRow("a comma between a sign's text and a number") << "print('-' 20)\n" << 0 << "print('-', 20)"
        << Meaning::Ambiguous;
    QTest::newRow("a comma after a key in braces") << "d = {'a' 1}\n" << 0 << "d = {'a', 1}" << Meaning::Ambiguous;
    // The f stands apart from the quote by a blank, so it was the prefix of a formatted text. As f
    // is given no value in the program, the version with the comma ends with a NameError.
    QTest::newRow("a comma after a name never given") << "isim = 'Ece'\nprint(f 'Merhaba {isim}')\n" << 1
        << "print(f, 'Merhaba {isim}')" << Meaning::Ambiguous;
    QTest::newRow("a comma after a method") << "k = 2\nprint('{} TL'.format k)\n" << 1 << "print('{} TL'.format, k)"
        << Meaning::NoEffect;
    // {k} outside the text is a set, so the output would be Karesi: {2}. The braces belong in the
    // formatted text, whose quote was closed too early.
    QTest::newRow("a comma before braces") << "k = 2\nprint(f'Karesi:' {k})\n" << 1 << "print(f'Karesi:', {k})"
        << Meaning::ValueMade;
    QTest::newRow("a comma after a label") << "y = 3\nprint('Yaş:' y)\n" << 1 << "print('Yaş:', y)" << Meaning::Kept;
    QTest::newRow("a doubled opener before one operation taken out") << "x = 1\nprint((x + 1)\n" << 1
        << "print(x + 1)" << Meaning::Kept;
    QTest::newRow("a function converted") << "f = open(\"a\", \"w\")\nf.write(str + \"x\")\n" << 1
        << "f.write(str(str) + \"x\")" << Meaning::NameAdded;
    QTest::newRow("a quote closed over the program's name") << "aday = 3\nl = []\nl.append(\"aday)\n" << 2
        << "l.append(\"aday\")" << Meaning::StringMoved;
    // A text that isn't empty counts as true, so elif 'd < 35': runs its block whatever d is. The
    // comparison has turned into characters and no error follows.
    QTest::newRow("a quote closed over a comparison") << "d = 3\nif d > 0:\n    pass\nelif 'd < 35:\n" << 3
        << "elif 'd < 35':" << Meaning::StringMoved;
    QTest::newRow("a list put in as an argument") << "ad = input(\"Ad: \"])\n" << 0 << "ad = input([\"Ad: \"])"
        << Meaning::ValueMade;
    // len([]) is 0, and s, the list the program has, is not asked at all. An empty list assigned
    // to a name, as in the row after it, is different: that is how a list to be filled later
    // begins.
    QTest::newRow("an empty list for a missing value") << "s = [1]\nprint(\"Sayı:\", len(]))\n" << 1
        << "print(\"Sayı:\", len([]))" << Meaning::ValueMade;
    QTest::newRow("an empty list assigned") << "liste = ]\n" << 0 << "liste = []" << Meaning::Kept;
    QTest::newRow("a set closed among the values") << "s = [1, 2, {3, 4, 5]\n" << 0 << "s = [1, 2, {3}, 4, 5]"
        << Meaning::ValueMade;
    QTest::newRow("a bracket closed before more values") << "x = \"ab\"\nprint(len(x, 2)\n" << 1 << "print(len(x), 2)"
        << Meaning::Ambiguous;
    QTest::newRow("a doubled bracket closed") << "t = 1\nprint((t, \"küçük\")\n" << 1 << "print((t, \"küçük\"))"
        << Meaning::ValueMade;
    QTest::newRow("a tuple made after an operator") << "a = 1\nb = 2\nprint(a!=b, 9))\n" << 2 << "print(a!=(b, 9))"
        << Meaning::ValueMade;
    // The product with the recursive call is computed and dropped, so the function returns None
    // for k other than 0. The line compiles once its depth is right, but it still hands nothing
    // back.
    QTest::newRow("a value computed and dropped") << "def us(t, k):\n    if k == 0:\n        return 1\n     t * us(t, k - 1)\n"
        << 3 << "    t * us(t, k - 1)" << Meaning::NoEffect;
    QTest::newRow("a line that is a tuple") << "x = [1]\n)(\"x:\", len(x))\n" << 1 << "(\"x:\", len(x))"
        << Meaning::NoEffect;
    // h.isalpha without brackets is an object and counts as true, so the condition comes down to
    // h.isascii() and the first question is never asked.
    QTest::newRow("a method's bracket taken out") << "h = \"a\"\nif h.isalpha( and h.isascii():\n" << 1
        << "if h.isalpha and h.isascii():" << Meaning::NoEffect;
    // Without the dot, format is the built-in function, called with 3 and 1 as a value and its
    // format code. The code must be a text, so the call fails, and the text before it is shown
    // with its braces unfilled.
    QTest::newRow("a method's dot made a comma") << "s = 3\ni = 1\nprint(\"{} x {} = {}\".format(s, i))\n" << 2
        << "print(\"{} x {} = {}\", format(s , i))" << Meaning::CodeDropped;
    QTest::newRow("a call taken out whole") << "class K:\n    pass\nk = K()\nprint(k.())\n" << 3 << "print(k)"
        << Meaning::CodeDropped;
    QTest::newRow("a function the line does not name") << "def ekok(a, b):\n    return a\nprint(\"E:\", finally(4, 6))\n"
        << 2 << "print(\"E:\", round(4, 6))" << Meaning::NameAdded;
    QTest::newRow("print heading a statement") << "s = 1\nwhile(\"Kalan:\", s)\n" << 1 << "print(\"Kalan:\", s)"
        << Meaning::Kept;
    // The minus may stand where the opening bracket should be. Read as a sign it prints -1, read
    // as a slip it prints 1, and the line doesn't tell which.
    QTest::newRow("a glued sign stood for the bracket") << "y = 1\nprint-y, \"km\")\n" << 1 << "print(-y, \"km\")"
        << Meaning::Ambiguous;
    QTest::newRow("print's result printed") << "print print(\"a\")\n" << 0 << "print(print(\"a\"))" << Meaning::NoEffect;
    QTest::newRow("an empty conversion") << "d = open(\"a.txt\", \"w\")\nd.write( + \"x\")\n" << 1 << "d.write(str() + \"x\")"
        << Meaning::EmptyMade;
    QTest::newRow("brackets taken out of a text") << "s = int(input(\"Sayı (0 biter): \")))\n" << 0
        << "s = int(input(\"Sayı  0 biter : \"))" << Meaning::TextChanged;
    QTest::newRow("= for a name that holds a value") << "toplam = 0\nfor f in [1]:\n    toplam  f\n" << 2 << "    toplam = f"
        << Meaning::Ambiguous;
    // Two statements run together: the fix keeps the value the line gives.
    QTest::newRow("an assignment dropped") << "yas = 3prnt(yas)\n" << 0 << "print(yas)" << Meaning::AssignmentDropped;
    QTest::newRow("an assignment kept") << "toplam = sum(1, 2\n" << 0 << "toplam = sum(1, 2)" << Meaning::Kept;
    // An expression can't be assigned to, so the typed line gave no name a value and no assignment
    // is lost. Turning the sides round is the order Python wants.
    QTest::newRow("an expression assigns nothing") << "a = 1\nb = 2\na + b = c\n" << 2 << "c = a + b"
        << Meaning::Kept;
    // The None of a method that changes its object, kept as the line's value.
    QTest::newRow("sort's None assigned") << "notlar = [3, 1]\nsirali = notlar.srt()\n" << 1 << "sirali = notlar.sort()"
        << Meaning::NoneAssigned;
    // append changes the list and returns None, so yeni would hold None and fail where it is first
    // used. upper in the next row returns a new text, 'A', and assigning that is what the line is
    // for.
    QTest::newRow("append's None assigned") << "l = [1]\nyeni = l.apend(2)\n" << 1 << "yeni = l.append(2)"
        << Meaning::NoneAssigned;
    QTest::newRow("a method's value assigned") << "s = 'a'\nb = s.uper()\n" << 1 << "b = s.upper()" << Meaning::Kept;
    // An opener taken out of a group that takes in more than one operation: where it ends is unknown.
    QTest::newRow("the outer opener of a distance taken out")
        << "x1 = y1 = 0\nx2 = y2 = 3\nd = ((x2 - x1) ** 2 + (y2 - y1 ** 2) ** 0.5\n" << 2
        << "d = (x2 - x1) ** 2 + (y2 - y1 ** 2) ** 0.5" << Meaning::Ambiguous;
    // With every name 1 the typed denominator gives 1 + 1 / 2 = 1.5, while the line without the
    // inner opener gives 1 + 1 + 1 = 3. The closer that belonged to (c + d) now ends the outer
    // group.
    QTest::newRow("the learner's inner opener taken out") << "a = b = c = d = 1\nh = (a + b / (c + d)\n" << 1
                                                          << "h = (a + b / c + d)" << Meaning::Ambiguous;
    QTest::newRow("an opener around one operation taken out") << "a = b = 1\nh = (a + b\n" << 1 << "h = a + b"
                                                              << Meaning::Kept;
    // A text closed at the line's end whose rest stands on the next line.
    QTest::newRow("a text closed, its rest below") << "u = 'x'\nf = \"FİŞ\nÜrün: \" + u\nprint(f)\n" << 1
                                                   << "f = \"FİŞ\"" << Meaning::Ambiguous;
    // The line below opens a text of its own, so it isn't the rest of this one. In the row above,
    // the next line has a quote that ends the text begun here, and closing it early would cut that
    // text in two.
    QTest::newRow("a text closed, the next line's own left open") << "print('Merhaba)\nprint('Dünya)\n" << 0
                                                                  << "print('Merhaba')" << Meaning::Kept;
    // The learner's braces of a block, whose closer stands below.
    QTest::newRow("a block's brace made a colon") << "n = 2\nif n % 2 == 0 {\n    print(n)\n}\n" << 1
                                                  << "if n % 2 == 0:" << Meaning::Ambiguous;
    // The negation of "=!" dropped.
    QTest::newRow("=! made ==") << "a = b = 1\nif a =! b:\n    print(a)\n" << 1 << "if a == b:"
                                << Meaning::OperatorReplaced;
    // The signs of =! are those of != turned round, so the negation stays. With a and b both 1, !=
    // is false and the row above, which keeps == alone, would be true.
    QTest::newRow("=! made !=") << "a = b = 1\nif a =! b:\n    print(a)\n" << 1 << "if a != b:" << Meaning::Kept;
    // A comparison with a name given no value anywhere else: it was being assigned.
    QTest::newRow("= made == on a name never given") << "k = 'abc'\nif (u = len(k)) > 2:\n    print(u)\n" << 1
                                                      << "if (u == len(k)) > 2:" << Meaning::Ambiguous;
    QTest::newRow("= made == on a name given") << "u = 3\nk = 'abc'\nif u = len(k):\n    print(u)\n" << 2
                                                << "if u == len(k):" << Meaning::Kept;
    // The name begins with a letter outside ASCII. Finding where şifre was given its value needs
    // identifiers matched with such letters included; otherwise the name would seem never assigned
    // and the row would turn ambiguous.
    QTest::newRow("= made == on a name of Turkish letters") << "şifre = input()\nif şifre = 'gizli':\n    print(1)\n"
                                                             << 1 << "if şifre == 'gizli':" << Meaning::Kept;
    // A comma put after a number that ends in a dot: the dot was the comma.
    QTest::newRow("a comma after a number's dot") << "n = 5\nfor i in range(1. n):\n    print(i)\n" << 1
                                                  << "for i in range(1., n):" << Meaning::Ambiguous;
    // A sign taken out after "=": it belonged before it ("=*" for "*=").
    QTest::newRow("a sign after = taken out") << "c = 1\ni = 2\nc =* i\n" << 2 << "c =i" << Meaning::OperatorReplaced;
    // A quote put in that pairs with the learner's own text: that text becomes code.
    QTest::newRow("a quote that re-pairs the texts") << "print(\"-\" * 20\")\n" << 0 << "print(\"\"-\" * 20\")"
                                                     << Meaning::OperatorReplaced;
    // With l = 4.0 the value is 4 / 50 * 100 = 8, so the line was to show 8.00 and then the unit.
    // litre stands after the quote as a name without a value, and a comma before it leads to a
    // NameError.
    QTest::newRow("a comma before the unit after an f-string's value")
        << "l = 4.0\ns = l / 50 * 100\nprint(f\"100 km'de {s:.2f}\" litre)\n" << 2
        << "print(f\"100 km'de {s:.2f}\", litre)" << Meaning::Ambiguous;
    // The sign was meant to be seen: a + b = 2. With a comma in its place the line shows a + b 2.
    // The code works, but part of the label is gone.
    QTest::newRow("a label's = made a comma") << "a = b = 1\ntoplam = a + b\nprint(\"a + b\" = toplam)\n" << 2
                                              << "print(\"a + b\", toplam)" << Meaning::Ambiguous;
    // A tuple with two items counts as true, even when both comparisons in it are false. The block
    // would run for n = 30 as well as for n = 3.
    QTest::newRow("a comma in a condition's group") << "n = 3\nif (n >= 1 n <= 10):\n    print(n)\n" << 1
                                                    << "if (n >= 1, n <= 10):" << Meaning::ValueMade;
    QTest::newRow("a comma before a name never given") << "isim = 'ali'\nprint('B:', isim upper())\n" << 1
                                                       << "print('B:', isim, upper())" << Meaning::Ambiguous;
    // len takes one value, so len(n, 2) raises a TypeError. The 2 belongs to round: the mean of 1
    // and 2 is 1.5. The next row closes max(a, b), which does take two values, and there the same
    // place is right.
    QTest::newRow("a function of one value given two") << "n = [1, 2]\no = round(sum(n) / len(n, 2)\n" << 1
                                                        << "o = round(sum(n) / len(n, 2))" << Meaning::Ambiguous;
    QTest::newRow("a function of two values closed") << "a = b = 1\nprint(max(a, b)\n" << 1 << "print(max(a, b))"
                                                      << Meaning::Kept;
    QTest::newRow("a text's closing quote made the other") << "print(\"-\" * 20\")\n" << 0 << "print(\"-' * 20\")"
                                                          << Meaning::StringMoved;
    // Where a missing closer goes when more than one place would do.
    QTest::newRow("a group of mixed operations closed at the end") << "a = b = c = 3\nort = (a + b + c / 3\n" << 1
                                                                   << "ort = (a + b + c / 3)" << Meaning::Ambiguous;
    // One operation gives 9 wherever the group ends. In the row above, a + b + c / 3 with threes
    // is 7, while (a + b + c) / 3 is 3, so a bracket at the end isn't the only candidate.
    QTest::newRow("a group of one operation closed at the end") << "a = b = 3\nalan = (a * b\n" << 1 << "alan = (a * b)"
                                                                << Meaning::Kept;
    // len(s < 8) first compares a text with a number and raises a TypeError. The comparison was
    // meant for the length. In the next row sum() would be given a list divided by a number, which
    // fails in the same way.
    QTest::newRow("a length closed after a comparison") << "s = input()\nif len(s < 8:\n    print(1)\n" << 1
                                                        << "if len(s < 8):" << Meaning::Ambiguous;
    QTest::newRow("a sum closed after a division") << "n = [1]\nm = sum(n / len(n)\n" << 1 << "m = sum(n / len(n))"
                                                   << Meaning::Ambiguous;
    QTest::newRow("a conversion closed over its calculation") << "a = 2\nprint(abs(a - 5)\n" << 1 << "print(abs(a - 5))"
                                                              << Meaning::Kept;
    QTest::newRow("a call closed that leaves a tuple calculated with")
        << "f = k = 1\nprint(round(f * (1 + k / 100, 2))\n" << 1 << "print(round(f * (1 + k / 100, 2)))" << Meaning::Ambiguous;
    QTest::newRow("two openers, the outer closed around all") << "a = b = 1\nm = ((a - b ** 2 + (a - b) ** 2) ** 0.5\n" << 1
                                                               << "m = ((a - b ** 2 + (a - b) ** 2) ** 0.5)" << Meaning::Ambiguous;
    // The second group would hold three things, 'b', 2 and the pair ('c', 3), while its neighbours
    // are pairs. The shape of the neighbours shows that the closer belongs before the last group.
    QTest::newRow("a group closed after a group like its neighbours") << "u = [('a', 1), ('b', 2, ('c', 3)]\n" << 0
                                                                      << "u = [('a', 1), ('b', 2, ('c', 3))]" << Meaning::Ambiguous;
    QTest::newRow("an opener taken out of groups listed") << "u = [('a', 1), ('b', 2, ('c', 3)]\n" << 0
                                                          << "u = [('a', 1), ('b', 2, 'c', 3)]" << Meaning::CodeDropped;
    // The texts carry their own blanks because they are joined with a plus. A comma adds one more,
    // which shows two blanks before adet. In the next row the values are listed with commas
    // throughout, so one more comma fits.
    QTest::newRow("a comma beside texts joined with +") << "a = 3\nprint('Depoda ' + str(a) ' adet')\n" << 1
                                                       << "print('Depoda ' + str(a), ' adet')" << Meaning::Ambiguous;
    QTest::newRow("a comma between values shown apart") << "a = 3\nprint('Depoda', a 'adet')\n" << 1
                                                       << "print('Depoda', a, 'adet')" << Meaning::Kept;
    // The comment above the condition speaks of eighteen and over. With yas = 20 the == is false
    // where a >= would be true, so the comment is a reason to withhold a fix that would pass if
    // the line stood alone.
    QTest::newRow("= made == where the comment tells of a bound")
        << "yas = 20\n# 18 ve üstü alabilir\nif yas = 18:\n    print(1)\n" << 2 << "if yas == 18:" << Meaning::Ambiguous;
    // not is a keyword and can't be a name, but the second line still reads it. Renaming it here
    // alone leaves that line failing, so a rename needs all uses on the one line.
    QTest::newRow("a keyword name renamed on one line of more")
        << "not = int(input())\nprint(f'{not}')\n" << 0 << "not_ = int(input())" << Meaning::Ambiguous;
}

void tst_FixCheck::meaningChange()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, suggestion);
    QFETCH(Meaning, expected);
    // Splitting keeps the empty text after the last line break, so a program ending in one has an
    // extra last line. The row's line number is an index into this list. No facts are passed here;
    // valuesDecide covers the cases that depend on them.
    QCOMPARE(int(fixcheck::meaningChange(program.split(QLatin1Char('\n')), line, suggestion)), int(expected));
}

// Parameters reordered: the values of the calls stay where the calls are written for the new
// order, or give no value whose place moves; otherwise they would go to other parameters.
void tst_FixCheck::callValuesMoved_data()
{
    // The rows put a parameter without a default before one that has it, which is the order Python
    // accepts, and ask what happens to the values already written in calls. In the first row f(1,
    // 3) becomes a = 1, b = 3, k = 2. The old order had no value for b, so the call was written
    // for the new order and nothing moves.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<bool>("moved");
    QTest::newRow("calls written for the new order") << "def f(a, k=2, b):\n    return a * b * k\nprint(f(1, 3))\n" << 0
                                                     << "def f(a, b, k=2):" << false;
    QTest::newRow("a method's calls written for the new order")
        << "class K:\n    def __init__(self, ad, s='A', yas):\n        self.s = s\nk = K('Ece', 9)\nk.yaz(1)\n" << 1
        << "    def __init__(self, ad, yas, s='A'):" << false;
    // The one value given by place goes to ad, which stays first. sehir is given by name, so its
    // place in the list doesn't matter.
    QTest::newRow("calls that give no value by a moved place")
        << "def t(ad, yas=18, sehir):\n    print(ad)\nt('Can', sehir='Van')\n" << 0 << "def t(ad, sehir, yas=18):" << false;
    // Read in the old order the call gives ad = 'Ece' and soyad = 'Kaya'; in the new one the two
    // are swapped. The call is complete either way, so no error would show it.
    QTest::newRow("calls that fit either order") << "def s(ad='Ali', soyad):\n    print(ad, soyad)\ns('Ece', 'Kaya')\n" << 0
                                                 << "def s(soyad, ad='Ali'):" << true;
    QTest::newRow("calls that fit neither") << "def t(ad, yas=18, sehir):\n    print(ad)\nt('E', 15, 'İz')\nt('Can')\n" << 0
                                            << "def t(ad, sehir, yas=18):" << true;
    // yaz(5, 6) meant a = 5 and b = 6 and would now give b = 5 and a = 6. self takes no value in
    // the call, so the places are counted after it.
    QTest::newRow("a method's calls by place") << "class K:\n    def yaz(self, a=1, b):\n        print(a, b)\nK().yaz(5, 6)\n" << 1
                                               << "    def yaz(self, b, a=1):" << true;
    // **s collects values given by name only, so 'x' can go nowhere but to ad. Moving ad in front
    // of it changes no call.
    QTest::newRow("a parameter put before **") << "def f(**s, ad):\n    print(ad, s)\nf('x', k=1)\n" << 0 << "def f(ad, **s):"
                                               << false;
    QTest::newRow("a function never called") << "def f(a=1, b):\n    return a + b\n" << 0 << "def f(b, a=1):" << false;
    // How many values *x gives isn't visible in the call, so the answer is the cautious one. With
    // the list shown here, 1 would go to b where it went to a.
    QTest::newRow("a call that unpacks") << "def f(a=1, b):\n    return a + b\nx = [1, 2]\nprint(f(*x))\n" << 0 << "def f(b, a=1):"
                                         << true;
}

void tst_FixCheck::callValuesMoved()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, suggestion);
    QFETCH(bool, moved);
    QCOMPARE(fixcheck::callValuesMoved(program.split(QLatin1Char('\n')), line, suggestion), moved);
}

void tst_FixCheck::valuesDecide_data()
{
    // A suffix of an at sign and a number, as in "s|str|'12'@0", puts the facts on another line
    // than the one judged. An empty text means that no facts are handed over at all, which is not
    // the same as facts without values.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("facts"); // "expr|type|repr;…" of the line, empty: no facts
    QTest::addColumn<Meaning>("expected");
    // The line's own literals decide which operand is the text.
    QTest::newRow("the number made a text beside digits") << "sonuc = int('3') + '4'\n" << 0 << "sonuc = str(int('3')) + '4'"
        << "" << Meaning::WrongOperand;
    // int('3') + int('4') is 7, while str(int('3')) + '4' is '34'. The int() typed on the left
    // shows that a number is wanted, and '4' is made of digits, so the text is the operand to
    // convert.
    QTest::newRow("the digits made a number") << "sonuc = int('3') + '4'\n" << 0 << "sonuc = int('3') + int('4')" << ""
        << Meaning::Kept;
    QTest::newRow("the number made a text beside words") << "n = 3\nm = \"Adet:\" + n\n" << 1 << "m = \"Adet:\" + str(n)"
        << "" << Meaning::Kept;
    QTest::newRow("input made a number") << "t = 1\nt = t + input()\n" << 1 << "t = t + int(input())" << ""
        << Meaning::Kept;
    // A name's value: only the run's facts decide.
    QTest::newRow("a text beside a name, no facts") << "ad = input()\nyas = 3\nm = ad[0] + yas\n" << 2
        << "m = ad[0] + str(yas)" << "" << Meaning::WrongOperand;
    // The same program as the row above, now with the value of ad[0] known to be 'A'. A letter
    // can't be made a number, so str(yas) is the right side and the result is 'A3'. Without the
    // facts ad[0] might have been a digit, and the fix is withheld.
    QTest::newRow("a text beside a name of words") << "ad = input()\nyas = 3\nm = ad[0] + yas\n" << 2
        << "m = ad[0] + str(yas)" << "ad[0]|str|'A';yas|int|3" << Meaning::Kept;
    QTest::newRow("a name of digits converted, no facts") << "s = input()\nprint(s + 1)\n" << 1 << "print(int(s) + 1)"
        << "" << Meaning::WrongOperand;
    // s is known to be '12', so int(s) + 1 gives 13. The next row has the same fix with words in
    // s, where int() would raise a ValueError.
    QTest::newRow("a name of digits converted") << "s = input()\nprint(s + 1)\n" << 1 << "print(int(s) + 1)"
        << "s|str|'12'" << Meaning::Kept;
    QTest::newRow("a name of words converted") << "s = input()\nprint(s + 1)\n" << 1 << "print(int(s) + 1)"
        << "s|str|'on iki'" << Meaning::WrongOperand;
    // The slice holds '12', so a sum is the likelier wish: str(1) would give '121' instead of 13.
    QTest::newRow("a name of digits joined") << "s = input()\nprint(s[0:2] + 1)\n" << 1 << "print(s[0:2] + str(1))"
        << "s[0:2]|str|'12'" << Meaning::WrongOperand;
    QTest::newRow("the facts of another line") << "s = input()\nprint(s + 1)\n" << 1 << "print(int(s) + 1)"
        << "s|str|'12'@0" << Meaning::WrongOperand;
    // A text repeated: int() of the digits may meet it, float() may not.
    QTest::newRow("a text repeated by digits made a whole number") << "n = input()\nprint(\"-\" * n)\n" << 1
        << "print(\"-\" * int(n))" << "n|str|'5'" << Meaning::Kept;
    // A text can be repeated by a whole number only: "-" * 5 gives five dashes, "-" * 5.0 raises a
    // TypeError. The operator decides too, since int() is wrong beside a text that is added, as in
    // the next row.
    QTest::newRow("a text repeated by digits made a float") << "n = input()\nprint(\"-\" * n)\n" << 1
        << "print(\"-\" * float(n))" << "n|str|'5'" << Meaning::WrongOperand;
    QTest::newRow("digits made a whole number beside a text they are added to") << "n = input()\nprint(\"-\" + n)\n" << 1
        << "print(\"-\" + int(n))" << "n|str|'5'" << Meaning::WrongOperand;
}

void tst_FixCheck::valuesDecide()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, suggestion);
    QFETCH(QString, facts);
    QFETCH(Meaning, expected);
    int factsLine = line;
    // The number after the at sign must be read before the text is cut, since the cut removes it.
    // Without a suffix the facts belong to the line under test.
    if (facts.contains(QLatin1Char('@'))) {
        factsLine = facts.section(QLatin1Char('@'), 1).toInt();
        facts = facts.section(QLatin1Char('@'), 0, 0);
    }
    // The facts live in a local variable because the call takes a pointer to them. A null pointer
    // stands for no facts, so rows with an empty text don't pass an object that merely has no
    // values.
    const RunFacts run = factsOf(facts, factsLine);
    QCOMPARE(int(fixcheck::meaningChange(program.split(QLatin1Char('\n')), line, suggestion, facts.isEmpty() ? nullptr : &run)),
             int(expected));
}

void tst_FixCheck::slipClass_data()
{
    // Two questions are asked of the same three texts: whether the change is the slip of the named
    // class and nothing more, and whether the form of the typed line settles the replacement by
    // itself. Rows with true and false are those where the class fits but something else must name
    // the right token.
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<bool>("isEdit");
    QTest::addColumn<bool>("decided"); // the line's form decides the token, without the row's line
    QTest::newRow("in put in") << "keyword-missing" << "for i range(3):" << "for i in range(3):" << true << false;
    // The missing keyword is put in, but range(3) has become range(4). One further change is
    // enough for the whole edit to fall outside the class.
    QTest::newRow("in put in, and more") << "keyword-missing" << "for i range(3):" << "for i in range(4):" << false << false;
    QTest::newRow("two keywords put in") << "keyword-missing" << "for i range(3)" << "for i in range(3) if" << false << false;
    QTest::newRow("parts in their order") << "parts-order" << "import sqrt from math" << "from math import sqrt" << true
                                          << false;
    QTest::newRow("parts and a word") << "parts-order" << "import sqrt from math" << "from math import sqrt, pi" << false
                                      << false;
    QTest::newRow("eğer") << "turkish-keyword" << "eğer x > 3:" << "if x > 3:" << true << true;
    QTest::newRow("Eğer") << "turkish-keyword" << "Eğer x > 3:" << "if x > 3:" << true << true;
    QTest::newRow("değilse eğer") << "turkish-keyword" << "değilse eğer x > 3:" << "elif x > 3:" << true << true;
    QTest::newRow("için") << "turkish-keyword" << "için i in range(3):" << "for i in range(3):" << true << true;
    // Called with brackets, the Turkish word can only stand for the built-in function. In the next
    // row the same word is a plain value and could be a variable's name, so the form no longer
    // decides.
    QTest::newRow("a built-in's Turkish name called") << "turkish-keyword" << "if uzunluk(k) > 3:" << "if len(k) > 3:"
                                                      << true << true;
    QTest::newRow("a built-in's Turkish name as a value") << "turkish-keyword" << "n = uzunluk" << "n = len" << true
                                                          << false;
    // Inside a condition the word may be translated, yet the form doesn't settle it as it does for
    // a keyword at the start of the line.
    QTest::newRow("ve inside") << "turkish-keyword" << "if x > 1 ve y > 2:" << "if x > 1 and y > 2:" << true << false;
    QTest::newRow("another keyword") << "turkish-keyword" << "eğer x > 3:" << "while x > 3:" << false << false;
    QTest::newRow("eğer, and more") << "turkish-keyword" << "eğer x > 3:" << "if x >= 3:" << false << false;
    QTest::newRow(": for = in a dictionary") << "dict-equals" << "d = {\"a\" = 1, \"b\" = 2}" << "d = {\"a\": 1, \"b\": 2}"
                                             << true << true;
    QTest::newRow(": for = outside one") << "dict-equals" << "x = 1" << "x: 1" << false << false;
    // return x = a + b has one part to remove, the name and its sign, and a + b stays as the value
    // returned. The next row keeps the name and drops the calculation, which is no edit of this
    // class.
    QTest::newRow("return's assignment out") << "return-assignment" << "return x = a + b" << "return a + b" << true << true;
    QTest::newRow("return's value out") << "return-assignment" << "return x = a + b" << "return x" << false << false;
    // The condition after else is kept by making the word elif. Dropping the condition, as in the
    // next row, is an edit of the same class but loses what was typed, so it needs more than the
    // form to be accepted.
    QTest::newRow("elif for else") << "else-condition" << "else x > 3:" << "elif x > 3:" << true << true;
    QTest::newRow("else's condition out") << "else-condition" << "else x > 3:" << "else:" << true << false;
    QTest::newRow("a keyword as a name") << "keyword-as-name" << "class = \"9A\"" << "sinif = \"9A\"" << true << false;
    // The gap between a and b shows that an operator is missing but not which one, so the form
    // alone can't choose the plus. A comma is no operator and falls outside the class.
    QTest::newRow("an operator put in") << "operator-missing" << "toplam = a b" << "toplam = a + b" << true << false;
    QTest::newRow("a comma put in") << "operator-missing" << "toplam = a b" << "toplam = a, b" << false << false;
    // n / 2 gives a float, and a list can't be indexed with one. // gives a whole number: 5 // 2
    // is 2.
    QTest::newRow("// for /") << "floor-division" << "orta = liste[n / 2]" << "orta = liste[n // 2]" << true << true;
    QTest::newRow("* for /") << "floor-division" << "orta = n / 2" << "orta = n * 2" << false << false;
    // A class name that isn't known excuses nothing, even where the edit would be right for
    // another class. The last row shows that an unchanged line is no edit either.
    QTest::newRow("an unknown class") << "yeni-sinif" << "eğer x > 3:" << "if x > 3:" << false << false;
    QTest::newRow("no change") << "turkish-keyword" << "if x > 3:" << "if x > 3:" << false << false;
}

void tst_FixCheck::slipClass()
{
    QFETCH(QString, slip);
    QFETCH(QString, line);
    QFETCH(QString, fixed);
    QFETCH(bool, isEdit);
    QFETCH(bool, decided);
    QCOMPARE(slipclass::isEditOf(slip, line, fixed), isEdit);
    QCOMPARE(slipclass::decidedByForm(slip, line, fixed), decided);
}

void tst_FixCheck::judge_data()
{
    // A row may come with the class of its slip, with the line as it should read, with both or
    // with neither. The programs are the same in several rows while these two cells differ, so the
    // verdict shows what the class and the line each allow.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("slip");     // the row's class, empty: none
    QTest::addColumn<QString>("proposal"); // the row's line, empty: none
    QTest::addColumn<Verdict>("verdict");
    const QString eger = QStringLiteral("x = 5\neğer x > 3:\n    print(x)\n");
    const QString sum = QStringLiteral("a = 1\nb = 2\ntoplam = a b\n");
    // Exactly the slipped token of the row's class, and nothing else, is excused.
    QTest::newRow("the class's keyword") << eger << 1 << "if x > 3:" << "turkish-keyword" << "" << Verdict::Offered;
    QTest::newRow("the keyword without a class") << eger << 1 << "if x > 3:" << "" << "" << Verdict::WordsDropped;
    // The condition has changed besides the keyword: for x = 3 the typed one is false and the new
    // one true. The class excuses one token, and the rest is judged as if no class were given.
    QTest::newRow("the class's keyword and more") << eger << 1 << "if x >= 3:" << "turkish-keyword" << ""
                                                  << Verdict::WordsDropped;
    QTest::newRow("the keyword of another class") << eger << 1 << "if x > 3:" << "dict-equals" << ""
                                                  << Verdict::WordsDropped;
    QTest::newRow("the learner's comment dropped") << "x = 5\neğer x > 3:  # büyük\n" << 1 << "if x > 3:"
                                                   << "turkish-keyword" << "" << Verdict::WordsDropped;
    QTest::newRow("the row's operator") << sum << 2 << "toplam = a + b" << "operator-missing" << "toplam = a + b"
                                        << Verdict::Offered;
    // The row's line names a times and the candidate has a plus. A missing operator is excused
    // only when the candidate agrees with the row's line, and the next row shows that the class
    // without a line is not enough.
    QTest::newRow("an operator the row does not name") << sum << 2 << "toplam = a + b" << "operator-missing"
                                                       << "toplam = a * b" << Verdict::MeaningChanged;
    QTest::newRow("an operator with no row's line") << sum << 2 << "toplam = a + b" << "operator-missing" << ""
                                                    << Verdict::MeaningChanged;
    // The program has four entries after the split, the last one empty, so index 7 lies outside.
    // The answer must be a verdict and not an access beyond the list.
    QTest::newRow("a line outside the text") << sum << 7 << "toplam = a + b" << "" << "" << Verdict::WordsDropped;
    // A line moved into a function's body runs only when the function is called: into one the
    // program never calls, nothing it did is done any more.
    const QString empty = QStringLiteral("def selamla():\n    \nprint(\"Merhaba\")\n");
    QTest::newRow("a print moved into a function never called") << empty << 2 << "    print(\"Merhaba\")" << ""
                                                               << "    print(\"Merhaba\")" << Verdict::MeaningChanged;
    // One more line calls selamla(), so the moved print still runs. In the row above nothing calls
    // the function and the greeting would vanish, which is refused although the proposal is the
    // very same line.
    QTest::newRow("a print moved into a function called") << empty + QStringLiteral("selamla()\n") << 2
                                                        << "    print(\"Merhaba\")" << "" << "    print(\"Merhaba\")"
                                                        << Verdict::Offered;
    // A block that holds only a comment so far: the body it tells of is missing, not the next
    // line's indentation.
    QTest::newRow("a line moved into a block of comments") << "x = 3\nif x < 0:\n    # uyar\nprint(x)\n" << 3
                                                           << "    print(x)" << "" << "" << Verdict::MeaningChanged;
    // The condition has nothing under it, not even a comment, so the next line at the same depth
    // as the if is the natural body. In the row above, the comment stands for a body still to be
    // written.
    QTest::newRow("a line moved into an empty block") << "x = 3\nif x < 0:\nprint(x)\n" << 2 << "    print(x)" << ""
                                                      << "" << Verdict::Offered;
    // A line that stood further out than the empty block's head stood after that block; a
    // definition is never the body of the empty one above it.
    QTest::newRow("a line moved in from outside the head's loop")
        << "m = 1\nfor s in [3, 8]:\n    if s > m:\nprint(m)\n" << 3 << "        print(m)" << "" << "" << Verdict::MeaningChanged;
    QTest::newRow("a definition moved into the empty one above")
        << "def kup(x):\ndef kare(x):\n    return x * x\nprint(kare(2))\n" << 1 << "    def kare(x):" << "" << ""
        << Verdict::MeaningChanged;
}

void tst_FixCheck::judge()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, candidate);
    QFETCH(QString, slip);
    QFETCH(QString, proposal);
    QFETCH(Verdict, verdict);
    TestHome home;
    fixcheck::Question q;
    q.text = program.split(QLatin1Char('\n'));
    q.line = line;
    q.reported = {line, QString(), QStringLiteral("error")};
    // A class without a line gives a proposal with an empty text and -1 as its line, so it can
    // excuse a token without naming an edit. With neither, the proposal stays unset.
    if (!slip.isEmpty() || !proposal.isEmpty())
        q.proposal = fixcheck::RowProposal{proposal, slip, false, proposal.isEmpty() ? -1 : line};
    q.languageWords = checkError().wordList();
    // Only the compile step is given here, and it accepts everything. The verdicts of this table
    // therefore come from comparing the texts. The stub notes each line it is asked about.
    fixcheck::Checks checks;
    QStringList compiled;
    checks.compiles = [&](const QStringList &, int, const QString &newLine) {
        compiled << newLine;
        return true;
    };
    QString offered;
    QCOMPARE(int(fixcheck::judge(checks, q, candidate, &offered)), int(verdict));
    // For an accepted candidate exactly one line was compiled, and it is the line handed back. If
    // the line were tidied after compiling, the learner would be shown something that was never
    // tried.
    if (verdict == Verdict::Offered)
        QCOMPARE(compiled, QStringList{offered});
}

void tst_FixCheck::rowProposal_data()
{
    // The record is the JSON of a row as text. present says whether a proposal object comes back
    // at all, which can be true without any edit when the record names a class.
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("line"); // the edit's line, -1: no edit
    QTest::addColumn<bool>("insert");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("slip");
    QTest::newRow("one edit and its class") << R"({"proposal": {"line": 2, "text": "if x > 3:"}, "slip": "turkish-keyword"})"
                                            << 2 << false << true << "if x > 3:" << "turkish-keyword";
    QTest::newRow("one edit in an array") << R"({"proposal": [{"line": 2, "text": "if x > 3:", "insert": false}]})" << 2
                                          << false << true << "if x > 3:" << "";
    QTest::newRow("an edit of another line") << R"({"proposal": {"line": 1, "text": "x = 1"}, "slip": "dict-equals"})"
                                             << 1 << false << true << "x = 1" << "dict-equals";
    QTest::newRow("a line put in") << R"({"proposal": {"line": 2, "text": "x = 1\n", "insert": true}})" << 2 << true
                                   << true << "x = 1" << "";
    // Two edits can't be offered as one line, so neither is taken. If the record also names a
    // class, as in the next row, the object is still returned with the class, an empty text and -1
    // as its line.
    QTest::newRow("two edits") << R"({"proposal": [{"line": 2, "text": "a"}, {"line": 3, "text": "b"}]})" << -1 << false
                               << false << "" << "";
    QTest::newRow("two edits and a class") << R"({"proposal": [{"line": 2, "text": "a"}, {"line": 3, "text": "b"}], "slip": "x"})"
                                           << -1 << false << true << "" << "x";
    // A field of the wrong type makes the edit count as missing; it must not throw. The rows after
    // it do the same for a negative line and for an insert flag that is a text.
    QTest::newRow("a text that is no text") << R"({"proposal": {"line": 2, "text": 5}})" << -1 << false << false << "" << "";
    QTest::newRow("a line before the first") << R"({"proposal": {"line": -1, "text": "x = 1"}})" << -1 << false << false
                                             << "" << "";
    QTest::newRow("an insert that is no flag") << R"({"proposal": {"line": 2, "text": "x = 1", "insert": "evet"}})" << -1
                                               << false << false << "" << "";
    QTest::newRow("none") << R"({"message": "x"})" << -1 << false << false << "" << "";
}

void tst_FixCheck::rowProposal()
{
    QFETCH(QString, record);
    QFETCH(int, line);
    QFETCH(bool, insert);
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(QString, slip);
    const auto p = fixcheck::rowProposal(nlohmann::ordered_json::parse(record.toStdString()));
    // Presence is compared before the fields are read, and the if keeps rows that expect nothing
    // from touching an empty optional. An edit is null exactly where the text is empty, so a class
    // alone never turns into a candidate that would blank a line.
    QCOMPARE(p.has_value(), present);
    if (p) {
        QCOMPARE(p->text, text);
        QCOMPARE(p->slip, slip);
        QCOMPARE(p->line, line);
        QCOMPARE(p->insert, insert);
        QCOMPARE(p->edit().isNull(), text.isEmpty());
    }
}

// The syntax rows name their slip as an object beside the line as it should read (the edit their
// repair search found to make the file compile): exactly that line is excused, whatever the class,
// and any other change is judged as the learner's line.
void tst_FixCheck::syntaxRowsEdit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<Verdict>("verdict");
    const QString dict = QStringLiteral("notlar = {\"Ali\" = 90}\nprint(notlar)\n");
    const QString dictRecord = QStringLiteral(
        R"({"slip": {"class": "dict-colon", "line": 0, "column": 15, "removed": "=", "inserted": ":"},)"
        R"( "proposal": {"line": 0, "text": "notlar = {\"Ali\": 90}"}})");
    QTest::newRow("the row's own line") << dict << dictRecord << "notlar = {\"Ali\": 90}" << Verdict::Offered;
    // The colon is the one from the record, but the value has gone from 90 to 91. The excuse
    // covers the named line as a whole text and not whatever else contains the same token.
    QTest::newRow("the row's line and more") << dict << dictRecord << "notlar = {\"Ali\": 91}"
                                             << Verdict::WordsDropped;
    const QString eger = QStringLiteral("x = 5\neğer x > 3:\n    print(x)\n");
    const QString egerRecord = QStringLiteral(
        R"({"slip": {"class": "turkish-keyword", "line": 1, "column": 0, "removed": "eğer", "inserted": "if"},)"
        R"( "proposal": {"line": 1, "text": "if x > 3:"}})");
    QTest::newRow("the keyword the row names") << eger << egerRecord << "if x > 3:" << Verdict::Offered;
    QTest::newRow("another keyword") << eger << egerRecord << "while x > 3:" << Verdict::WordsDropped;
    // The slip is an object with a class but no line as it should read. The keyword then isn't
    // excused, although the same change is accepted two rows above where the record spells out the
    // line.
    QTest::newRow("a class in words only") << eger << QStringLiteral(R"({"slip": {"class": "turkish-keyword"}})")
                                           << "if x > 3:" << Verdict::WordsDropped;
}

void tst_FixCheck::syntaxRowsEdit()
{
    QFETCH(QString, program);
    QFETCH(QString, record);
    QFETCH(QString, candidate);
    QFETCH(Verdict, verdict);
    TestHome home;
    fixcheck::Question q;
    q.text = program.split(QLatin1Char('\n'));
    const auto parsed = nlohmann::ordered_json::parse(record.toStdString());
    // The last row's record has no line in its slip, so 1 is the fallback, which is where the
    // keyword stands in that program. The other records give their own line.
    q.line = parsed["slip"].value("line", 1);
    q.reported = {q.line, QString(), QStringLiteral("error")};
    q.proposal = fixcheck::rowProposal(parsed);
    // A slip written as an object must set namedEdit, also when no proposal stands beside it.
    // Without this check a record read as an ordinary class could still reach some of the expected
    // verdicts by another way.
    QVERIFY(q.proposal && q.proposal->namedEdit);
    q.languageWords = checkError().wordList();
    fixcheck::Checks checks;
    checks.compiles = [](const QStringList &, int, const QString &) { return true; };
    QCOMPARE(int(fixcheck::judge(checks, q, candidate, nullptr)), int(verdict));
}

void tst_FixCheck::candidatesFor()
{
    fixcheck::Question q;
    q.text = QStringList{"x", "y", "z"};
    q.line = 0;
    // The third argument is a fallback: it is left out while the list has candidates and used
    // alone when the list is empty.
    QCOMPARE(textsOf(fixcheck::candidatesFor(q, {"a", "b"}, "c")), (QStringList{"a", "b"}));
    QCOMPARE(textsOf(fixcheck::candidatesFor(q, {}, "c")), QStringList{"c"});
    q.proposal = fixcheck::RowProposal{QStringLiteral("b"), QStringLiteral("turkish-keyword"), false, 0};
    // The row's own line first, once.
    QCOMPARE(textsOf(fixcheck::candidatesFor(q, {"a", "b"}, "c")), (QStringList{"b", "a"}));
    QCOMPARE(textsOf(fixcheck::candidatesFor(q, {}, QString())), QStringList{"b"});
    // A proposal of another line, or a line put in, comes first only for the run's own row; the
    // engine's candidates are of the row's line.
    const fixcheck::Edit other{2, QStringLiteral("z = 1"), false};
    // The text has three lines, so an insert at 3 adds a line after the last one and is still in
    // range. The insert at 5 further down is not.
    const fixcheck::Edit put{3, QStringLiteral("w = 1"), true};
    for (const fixcheck::Edit &e : {other, put}) {
        q.proposal = fixcheck::RowProposal{e.text, QString(), false, e.line, e.insert};
        q.fromRun = false;
        QCOMPARE(fixcheck::candidatesFor(q, {"a"}, "c"), edits({"a"}));
        q.fromRun = true;
        QCOMPARE(fixcheck::candidatesFor(q, {"a"}, "c"), (QVector<fixcheck::Edit>{e} + edits({"a"})));
    }
    // Nor a syntax row's edit of another line, nor one outside the text.
    q.proposal = fixcheck::RowProposal{other.text, QStringLiteral("dict-colon"), true, other.line};
    QCOMPARE(fixcheck::candidatesFor(q, {"a"}, "c"), edits({"a"}));
    q.proposal = fixcheck::RowProposal{put.text, QString(), false, 5, true};
    QCOMPARE(fixcheck::candidatesFor(q, {"a"}, "c"), edits({"a"}));
}

// The run row's own proposal, of any line or a line put in: judged by what a run of the program
// with stand-ins for the learner's input shows, and by the value rules its facts decide.
void tst_FixCheck::runRowsEdit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");        // the run's failing line, 0-based
    QTest::addColumn<QString>("facts");   // "expr|type|repr;…" of that line, empty: none
    QTest::addColumn<QString>("exception");
    QTest::addColumn<QString>("proposal"); // the row's proposal (JSON)
    QTest::addColumn<Verdict>("verdict");
    const QString sorted = QStringLiteral("sayilar = [3, 1, 2]\nsirali = sayilar.sort()\nprint(sirali[0])\n");
    QTest::newRow("another line that fixes") << sorted << 2 << "" << "TypeError"
                                             << R"j({"line": 1, "text": "sirali = sorted(sayilar)"})j" << Verdict::Offered;
    QTest::newRow("a None result kept") << sorted << 2 << "" << "TypeError"
                                        << R"j({"line": 1, "text": "sirali = sayilar.reverse()"})j"
                                        << Verdict::MeaningChanged;
    QTest::newRow("the learner's comment dropped")
        << "sayilar = [3, 1, 2]\nsirali = sayilar.sort()  # sıralı\nprint(sirali[0])\n" << 2 << "" << "TypeError"
        << R"j({"line": 1, "text": "sirali = sorted(sayilar)"})j" << Verdict::WordsDropped;
    const QString math = QStringLiteral("sayi = 16\nprint(math.sqrt(sayi))\n");
    QTest::newRow("a line put in that fixes") << math << 1 << "" << "NameError"
                                              << R"j({"line": 0, "text": "import math", "insert": true})j"
                                              << Verdict::Offered;
    // cmath is a module that exists, so the new line works, but the name math stays unknown and
    // the old line fails as before. In the next row the module itself isn't found and the failure
    // is on the line put in.
    QTest::newRow("a line put in, the line fails again") << math << 1 << "" << "NameError"
                                                         << R"j({"line": 0, "text": "import cmath", "insert": true})j"
                                                         << Verdict::FailsAgain;
    QTest::newRow("the line put in fails") << math << 1 << "" << "NameError"
                                           << R"j({"line": 0, "text": "import mathh", "insert": true})j"
                                           << Verdict::FailsAgain;
    // The reported line now works, but the division by zero further down ends the program with
    // another error. For the run's own row this counts as failing, because the edit is judged by
    // how the whole program ends.
    QTest::newRow("a later line fails otherwise")
        << "sayi = 16\nprint(math.sqrt(sayi))\nprint(sayi / 0)\n" << 1 << "" << "NameError"
        << R"j({"line": 0, "text": "import math", "insert": true})j" << Verdict::FailsAgain;
    QTest::newRow("another name missing later")
        << "sayi = 16\nprint(math.sqrt(sayi))\nprint(mat.pi)\n" << 1 << "" << "NameError"
        << R"j({"line": 0, "text": "import math", "insert": true})j" << Verdict::FailsAgain;
    // The very error again on a later line is the same slip there: the line offered is right.
    QTest::newRow("the same slip again later")
        << "yas = 17\nprint('Yaş: ' + yas)\nprint('Yıl: ' + yas)\n" << 1 << "'Yaş: '|str|'Yaş: ';yas|int|17"
        << "TypeError" << R"j({"line": 1, "text": "print('Yaş: ' + str(yas))"})j" << Verdict::Offered;
    // The learner's failure must come back before the edit tells anything.
    QTest::newRow("the failure does not come back") << math << 1 << "" << "TypeError"
                                                    << R"j({"line": 0, "text": "import math", "insert": true})j"
                                                    << Verdict::Untold;
    QTest::newRow("input the check cannot know")
        << "ad = input()\nif ad == 'Ali':\n    print(math.pi)\n" << 2 << "" << "NameError"
        << R"j({"line": 0, "text": "import math", "insert": true})j" << Verdict::Untold;
    // The run's facts give what the learner typed: the failure comes back, and the fix is seen.
    QTest::newRow("input the facts give")
        << "ad = input()\nif ad == 'Ali':\n    print(math.pi)\n" << 2 << "ad|str|'Ali'" << "NameError"
        << R"j({"line": 0, "text": "import math", "insert": true})j" << Verdict::Offered;
    // A program that imports os isn't run a second time. Without a run the edit can't be seen to
    // work, so nothing is told, even though the import would be right.
    QTest::newRow("a program that may not run again") << "import os\nprint(math.pi)\n" << 1 << "" << "NameError"
                                                      << R"j({"line": 0, "text": "import math", "insert": true})j"
                                                      << Verdict::Untold;
    // A conversion the facts put around the wrong operand.
    QTest::newRow("the wrong operand converted")
        << "yas = 17\nprint('Yaş: ' + yas)\n" << 1 << "'Yaş: '|str|'Yaş: ';yas|int|17" << "TypeError"
        << R"j({"line": 1, "text": "print(int('Yaş: ') + yas)"})j" << Verdict::MeaningChanged;
    QTest::newRow("the right operand converted")
        << "yas = 17\nprint('Yaş: ' + yas)\n" << 1 << "'Yaş: '|str|'Yaş: ';yas|int|17" << "TypeError"
        << R"j({"line": 1, "text": "print('Yaş: ' + str(yas))"})j" << Verdict::Offered;
}

void tst_FixCheck::runRowsEdit()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, facts);
    QFETCH(QString, exception);
    QFETCH(QString, proposal);
    QFETCH(Verdict, verdict);
    // These rows start real programs, since the verdict rests on what Python does with them. On a
    // machine without python3 the test is skipped and not failed.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    TestHome home;
    fixcheck::Question q;
    q.text = program.split(QLatin1Char('\n'));
    q.line = line;
    q.reported = {line, QString(), QStringLiteral("error")};
    q.fromRun = true;
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["proposal"] = nlohmann::ordered_json::parse(proposal.toStdString());
    q.proposal = fixcheck::rowProposal(record);
    QVERIFY(q.proposal);
    // The facts are those of the failing line, while the proposal may be for another one. The name
    // of the exception is added because the failure has to come back in the run of the typed
    // program before the fix is judged.
    RunFacts f = factsOf(facts, line);
    f.exception = exception;
    q.facts = std::make_shared<const RunFacts>(f);
    q.languageWords = checkError().wordList();
    // No candidates come from the engine and the fallback is empty, so the list can hold the
    // proposal alone. The size is checked before the first entry is used.
    const QVector<fixcheck::Edit> candidates = fixcheck::candidatesFor(q, {}, QString());
    QCOMPARE(candidates.size(), 1);
    fixcheck::Edit offered;
    QCOMPARE(int(fixcheck::judge(fixcheck::programChecks(python, home.path() + QLatin1Char('/')), q, candidates.front(),
                                 &offered)),
             int(verdict));
    // This holds for the refused rows too: the edit comes back as proposed whatever the verdict. A
    // caller must look at the verdict and can't take a filled edit for an accepted one.
    QCOMPARE(offered, q.proposal->edit());
    // Not the run's row: an edit of another line is no line of the row.
    q.fromRun = false;
    // The refusal is reached with no checks supplied, so the place of the edit settles it. A
    // proposal for the reported line itself is left out, since that one is allowed without a run.
    if (q.proposal->line != line || q.proposal->insert)
        QCOMPARE(int(fixcheck::judge(fixcheck::Checks(), q, candidates.front())), int(Verdict::WordsDropped));
}

// The engine's line, beside the row's own: where the learner's line ran, only its slipped name is
// put right; a depth only where one depth will do.
void tst_FixCheck::enginesLine_data()
{
    // fromRun and own vary over the same program. The engine's str(yas) is refused when the line
    // compiled and then failed in a run, accepted when the row itself says so, and accepted when
    // the finding came from a checker.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("fromRun");
    QTest::addColumn<QString>("own");  // the row's own line, empty: none
    QTest::addColumn<QString>("facts"); // of the failing line, empty: none (a compile error)
    QTest::addColumn<Verdict>("verdict");
    const QString join = QStringLiteral("yas = 5\nprint('Yaş: ' + yas)\n");
    const QString joinFacts = QStringLiteral("'Yaş: '|str|'Yaş: ';yas|int|5");
    QTest::newRow("a line that ran, the engine's change") << join << 1 << "print('Yaş: ' + str(yas))" << true << ""
                                                         << joinFacts << Verdict::MeaningChanged;
    QTest::newRow("a line that ran, the row's own") << join << 1 << "print('Yaş: ' + str(yas))" << true
                                                   << "print('Yaş: ' + str(yas))" << joinFacts << Verdict::Offered;
    QTest::newRow("a checker's row, the engine's change") << join << 1 << "print('Yaş: ' + str(yas))" << false << ""
                                                         << joinFacts << Verdict::Offered;
    QTest::newRow("a line that ran, its name put right") << "toplam = 5\nprint(topalm)\n" << 1 << "print(toplam)"
                                                        << true << "" << "" << Verdict::Offered;
    // The last line is indented by two, between the loop's body at four and the margin. At four it
    // prints in both rounds, at the margin once after the loop. Both are valid Python, so the
    // depth must come from the row.
    const QString between = QStringLiteral("for i in range(2):\n    if i:\n        a = 1\n  print(i)\n");
    QTest::newRow("a depth where two would do") << between << 3 << "    print(i)" << true << "" << ""
                                                << Verdict::MeaningChanged;
    QTest::newRow("a depth the row says") << between << 3 << "    print(i)" << true << "    print(i)" << ""
                                          << Verdict::Offered;
    // The loop has no body yet, so the line below it has to be indented and no second reading is
    // possible.
    QTest::newRow("the one depth a block needs") << "for i in range(2):\nprint(i)\n" << 1 << "    print(i)" << true
                                                 << "" << "" << Verdict::Offered;
}

void tst_FixCheck::enginesLine()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, candidate);
    QFETCH(bool, fromRun);
    QFETCH(QString, own);
    QFETCH(QString, facts);
    QFETCH(Verdict, verdict);
    TestHome home;
    fixcheck::Question q;
    q.text = program.split(QLatin1Char('\n'));
    q.line = line;
    q.reported = {line, QString(), QStringLiteral("error")};
    q.fromRun = fromRun;
    if (!own.isEmpty())
        q.proposal = fixcheck::RowProposal{own, QStringLiteral("indent"), false, line};
    // A row without facts leaves the pointer unset. Those rows stand for lines about which the run
    // recorded nothing, such as a misspelt name or a wrong depth.
    if (!facts.isEmpty()) {
        RunFacts f = factsOf(facts, line);
        f.exception = QStringLiteral("TypeError");
        q.facts = std::make_shared<const RunFacts>(f);
    }
    q.languageWords = checkError().wordList();
    // The learner's program fails on its line; any other ends well.
    const QString unfixed = program;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    fixcheck::Checks checks;
    // Compiling is real here while running is faked: whether a line parses must be true of Python,
    // and the outcome of a run must be under the test's control.
    checks.compiles = fixcheck::programChecks(python, home.path() + QLatin1Char('/')).compiles;
    checks.run = [unfixed, line](const QString &source, const QByteArray &) {
        fixcheck::RunOutcome r;
        r.started = true;
        // The typed program is recognised by its whole text, so the lines have to be joined again
        // exactly as they were split, with the last line break in place. Any other source counts
        // as fixed and ends without an error.
        if (source == unfixed) {
            r.exitCode = 1;
            r.errors = QStringLiteral("  File \"/tmp/x/%1\", line %2, in <module>\nTypeError: x\n")
                           .arg(fixcheck::programFileName())
                           .arg(line + 1)
                           .toUtf8();
        }
        return r;
    };
    QCOMPARE(int(fixcheck::judge(checks, q, candidate, nullptr)), int(verdict));
}

void tst_FixCheck::loopingProgramEndsTheRuns()
{
    // The learner's program runs past the time limit with a stand-in: nothing is told, and no
    // other stand-in is tried (each would keep the learner waiting as long).
    fixcheck::Question q;
    q.text = QStringLiteral("sayi = 16\nprint(math.sqrt(sayi))\n").split(QLatin1Char('\n'));
    q.line = 1;
    q.fromRun = true;
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["proposal"] = {{"line", 0}, {"text", "import math"}, {"insert", true}};
    q.proposal = fixcheck::rowProposal(record);
    int runs = 0;
    fixcheck::Checks checks;
    checks.run = [&runs](const QString &, const QByteArray &) {
        ++runs;
        fixcheck::RunOutcome r;
        r.started = true;
        r.timedOut = true;
        return r;
    };
    QCOMPARE(int(fixcheck::judge(checks, q, q.proposal->edit())), int(Verdict::Untold));
    QCOMPARE(runs, 1);
}

void tst_FixCheck::inputGuesses()
{
    // What the learner typed, in the order the program read it, comes first; then each value
    // alone, then plain stand-ins; each a whole input that lasts a program reading on.
    const QStringList text = QStringLiteral("ad = input()\nyas = input()\nprint(ad + yas + 1)\n").split(QLatin1Char('\n'));
    // The values are written with yas first although the program reads ad first. The order must
    // come from the lines on which the names were assigned, 1 and 2. The list x is no line anyone
    // types and must not appear in a guess.
    RunFacts f = factsOf(QStringLiteral("yas|str|'17';ad|str|'Ali';x|list|[1]"), 2);
    f.assigned.insert(QStringLiteral("ad"), 1);
    f.assigned.insert(QStringLiteral("yas"), 2);
    const QVector<QByteArray> guesses = fixcheck::inputGuesses(text, &f);
    QVERIFY(guesses.size() >= 4);
    // The first guess repeats the typed pair, so a program that reads again gets Ali and 17 once
    // more. The second goes on with 1 after the pair, for a program whose later inputs are
    // something else.
    QVERIFY(guesses[0].startsWith("Ali\n17\nAli\n17\n"));
    QVERIFY(guesses[1].startsWith("Ali\n17\n1\n1\n"));
    QVERIFY(guesses[2].startsWith("17\n17\n"));
    QVERIFY(guesses[3].startsWith("Ali\nAli\n"));
    QVERIFY(guesses.back().startsWith("a\na\n"));
    // At least ten line breaks in each guess let a program with several input() calls read on
    // without meeting the end of its input, which would look like a failure of its own.
    for (const QByteArray &g : guesses)
        QVERIFY(g.count('\n') >= 10);
    // Without facts only the plain stand-ins, and a text that is no line typed is none.
    const QVector<QByteArray> plain = fixcheck::inputGuesses(text, nullptr);
    QVERIFY(plain.contains(QByteArray("1\n1\n1\n")) || plain.front().startsWith("1\n1\n1\n"));
    QVERIFY(std::any_of(plain.cbegin(), plain.cend(), [](const QByteArray &g) { return g.startsWith("1\n1\n1.5\n1.5\n"); }));
    QVERIFY(std::any_of(plain.cbegin(), plain.cend(), [](const QByteArray &g) { return g.startsWith("1,5\n"); }));
    // The text holds a line break, so it can't have been the answer to one input(). With nothing
    // else to go on, the guesses are the same as without facts.
    const RunFacts odd = factsOf(QStringLiteral("ad|str|'a\\nb'"), 2);
    QCOMPARE(fixcheck::inputGuesses(text, &odd), plain);
    // A literal of the line (an input() prompt, a number written there) is no one's typing.
    const RunFacts literals = factsOf(QStringLiteral("'Yaş: '|str|'Yaş: ';10|int|10"), 1);
    QCOMPARE(fixcheck::inputGuesses(QStringLiteral("yas = int(input('Yaş: ')) + 10").split(QLatin1Char('\n')), &literals),
             fixcheck::inputGuesses(QStringLiteral("yas = int(input('Yaş: ')) + 10").split(QLatin1Char('\n')), nullptr));
}

void tst_FixCheck::failsAgain_data()
{
    QTest::addColumn<QString>("errors"); // what the run with the fix wrote, empty: it ended well
    QTest::addColumn<int>("failsAt");    // its traceback's line, 0-based
    QTest::addColumn<QString>("before"); // the error the program without the fix ended with, empty: not asked
    QTest::addColumn<bool>("again");     // judged for line 1
    QTest::newRow("the same line, another error") << "NameError: name 'yas' is not defined" << 1 << "" << true;
    QTest::newRow("the same line, the same error") << "ZeroDivisionError: division by zero" << 1 << "" << true;
    QTest::newRow("a later line") << "NameError: name 'yas' is not defined" << 2 << "" << false;
    QTest::newRow("ends well") << "" << -1 << "" << false;
    // Input the check does not give: the line ran only when it did not compile before, or failed
    // on the line before it read.
    QTest::newRow("input on the line, it did not compile") << "EOFError: EOF when reading a line" << 1
                                                           << "SyntaxError: '(' was never closed" << false;
    // Before the fix the line stopped at the unknown name Input; now it gets as far as reading and
    // finds no input. That is progress, as the missing input belongs to the check and not to the
    // program.
    QTest::newRow("input on the line, a name put right") << "EOFError: EOF when reading a line" << 1
                                                         << "NameError: name 'Input' is not defined" << false;
    // The program stopped here for want of input before the fix as well, so the run shows nothing
    // new. With nothing known of the earlier run, as in the next row, the answer is the cautious
    // one too.
    QTest::newRow("input on the line, it ran before too") << "EOFError: EOF when reading a line" << 1
                                                          << "EOFError: EOF when reading a line" << true;
    QTest::newRow("input on the line, nothing known") << "EOFError: EOF when reading a line" << 1 << "" << true;
    QTest::newRow("input on a later line") << "EOFError: EOF when reading a line" << 2 << "" << false;
}

void tst_FixCheck::failsAgain()
{
    QFETCH(QString, errors);
    QFETCH(int, failsAt);
    QFETCH(QString, before);
    QFETCH(bool, again);
    // Builds the outcome of a run that ended with the given error, in the shape of a Python
    // traceback. Python counts lines from 1, hence the added one. An empty error leaves the exit
    // code untouched and stands for a program that ended well.
    const auto failed = [](const QString &error, int at) {
        fixcheck::RunOutcome r;
        r.started = true;
        if (!error.isEmpty()) {
            r.exitCode = 1;
            r.errors = QStringLiteral("Traceback (most recent call last):\n  File \"/tmp/x/%1\", line %2, in <module>\n%3\n")
                           .arg(fixcheck::programFileName())
                           .arg(at + 1)
                           .arg(error)
                           .toUtf8();
        }
        return r;
    };
    fixcheck::RunOutcome r = failed(errors, failsAt);
    std::function<fixcheck::RunOutcome()> unfixed;
    if (!before.isEmpty())
        unfixed = [&] { return failed(before, 1); };
    QCOMPARE(fixcheck::failsAgain(r, 1, unfixed), again);
    // A run that did not end, or was stopped, tells nothing: it counts as failing.
    r.timedOut = true;
    QVERIFY(fixcheck::failsAgain(r, 1));
    // The time limit is cleared before the run is marked as cancelled, so that each flag is shown
    // to be enough by itself. The rest of the outcome stays as the row built it, including those
    // that ended well.
    r.timedOut = false;
    r.cancelled = true;
    QVERIFY(fixcheck::failsAgain(r, 1));
}

void tst_FixCheck::safeToRerun_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("safe");
    QTest::newRow("prints") << "ad = input()\nprint(\"Merhaba\", ad)\n" << true;
    QTest::newRow("imports math") << "import math\nprint(math.pi)\n" << true;
    QTest::newRow("reads a file") << "with open(\"notlar.txt\") as f:\n    print(f.read())\n" << true;
    QTest::newRow("reads a file, mode and encoding") << "f = open(\"a.txt\", \"r\", encoding=\"utf-8\")\n" << true;
    // open() without a mode reads. A second argument given by name, such as the encoding, must not
    // be taken for a mode.
    QTest::newRow("reads a file, encoding") << "f = open(\"a.txt\", encoding=\"utf-8\")\n" << true;
    QTest::newRow("writes a file") << "with open(\"notlar.txt\", \"w\") as f:\n    f.write(\"x\")\n" << false;
    // The mode is given by name and not by place. In the next row it is in a variable, so the text
    // of the call doesn't show it, and what can't be read off counts as not safe.
    QTest::newRow("appends to a file") << "f = open(ad, mode=\"a\")\n" << false;
    QTest::newRow("a mode in a name") << "kip = \"w\"\nf = open(\"a.txt\", kip)\n" << false;
    QTest::newRow("imports os") << "import os\nprint(os.getcwd())\n" << false;
    // The module stands second in the list of one import. Looking at the first name alone would
    // let it through. The rows after it cover the from form, a module with a dot in its name and
    // an import written as a call.
    QTest::newRow("imports os among others") << "import math, os\n" << false;
    QTest::newRow("from shutil") << "from shutil import copy\n" << false;
    QTest::newRow("subprocess") << "import subprocess\n" << false;
    QTest::newRow("socket") << "import socket\n" << false;
    QTest::newRow("network") << "from urllib.request import urlopen\n" << false;
    QTest::newRow("hidden import") << "m = __import__(\"os\")\n" << false;
}

void tst_FixCheck::safeToRerun()
{
    QFETCH(QString, program);
    QFETCH(bool, safe);
    QCOMPARE(fixcheck::safeToRerun(program), safe);
}

void tst_FixCheck::sameFinding_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("same");
    // Reported: reportUndefinedVariable on line 2.
    QTest::newRow("same rule, same line") << 2 << "reportUndefinedVariable" << true;
    QTest::newRow("same rule, another line") << 3 << "reportUndefinedVariable" << false;
    QTest::newRow("another rule, same line") << 2 << "reportAttributeAccessIssue" << false;
}

void tst_FixCheck::sameFinding()
{
    QFETCH(int, line);
    QFETCH(QString, rule);
    QFETCH(bool, same);
    const fixcheck::Finding reported{2, QStringLiteral("reportUndefinedVariable"), QStringLiteral("error")};
    QCOMPARE(fixcheck::sameFinding(reported, {{line, rule, QStringLiteral("error")}}), same);
    // Line and rule agree, and the severity alone differs: a warning in place of an error is not
    // the finding that was reported.
    QVERIFY(!fixcheck::sameFinding(reported, {{2, QStringLiteral("reportUndefinedVariable"), QStringLiteral("warning")}}));
    // A parse error has no rule. An empty rule matches only another empty one and doesn't stand
    // for any rule, so a named finding on the same line is a different one.
    const fixcheck::Finding parse{1, QString(), QStringLiteral("error")};
    QVERIFY(fixcheck::sameFinding(parse, {{1, QString(), QStringLiteral("error")}}));
    QVERIFY(!fixcheck::sameFinding(parse, {{1, QStringLiteral("reportUndefinedVariable"), QStringLiteral("error")}}));
}

void tst_FixCheck::verify_data()
{
    // The cells from compiles to exception set what the stubs answer, and the last two say what
    // must come of it. runs tells whether the fixed program was started; the run of the typed one
    // isn't counted.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<bool>("fromChecker");
    QTest::addColumn<bool>("compiles");
    QTest::addColumn<bool>("findingStays");
    QTest::addColumn<int>("runFailsAt"); // -1: the run ends well, -2: it times out
    QTest::addColumn<QString>("exception"); // what the fixed program ends with; the unfixed one: ZeroDivisionError
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<bool>("runs");

    const QString safe = QStringLiteral("sayi = 4\nprint(sayi +)\nprint(\"bitti\")\n");
    const QString unsafe = QStringLiteral("import os\nsayi = 4\nprint(sayi +)\n");
    QTest::newRow("fixes") << safe << 1 << "print(sayi + 1)" << true << true << false << -1 << "ZeroDivisionError" << Verdict::Offered << true;
    // The verdict falls at the compile step, so no run follows. The row after it gets through
    // compiling and stops at the checker, again without a run: the program is started last, when
    // the other steps have let the line pass.
    QTest::newRow("does not compile") << safe << 1 << "print(sayi + 1" << true << false << false << -1 << "ZeroDivisionError"
                                      << Verdict::DoesNotCompile << false;
    QTest::newRow("compiles, keeps the finding") << safe << 1 << "print(sayi + 1)" << true << true << true << -1 << "ZeroDivisionError"
                                                 << Verdict::FindingStays << false;
    QTest::newRow("the run fails on the line again") << safe << 1 << "print(sayi + 1)" << true << true << false << 1 << "ZeroDivisionError"
                                                     << Verdict::FailsAgain << true;
    QTest::newRow("the run fails later") << safe << 1 << "print(sayi + 1)" << true << true << false << 2 << "ZeroDivisionError"
                                         << Verdict::Offered << true;
    QTest::newRow("the run does not finish") << safe << 1 << "print(sayi + 1)" << true << true << false << -2 << "ZeroDivisionError"
                                             << Verdict::FailsAgain << true;
    QTest::newRow("an unsafe program is not run") << unsafe << 2 << "print(sayi + 1)" << true << true << false << 2 << "ZeroDivisionError"
                                                  << Verdict::Offered << false;
    // The finding is set to stay, which would refuse the line if the checker were asked. For an
    // error from a run the checker had nothing to report in the first place, so its answer is no
    // measure.
    QTest::newRow("a run-time finding skips the checker") << safe << 1 << "print(sayi + 1)" << false << true << true
                                                          << -1 << "ZeroDivisionError" << Verdict::Offered << true;
    // Another error on the same line is no fix: a syntax error traded for a NameError there.
    QTest::newRow("the run fails on the line otherwise") << safe << 1 << "print(sayi + 1)" << true << true << false << 1
                                                         << "NameError" << Verdict::FailsAgain << true;
    // The minus replaces the plus that was typed. The meaning is compared before anything else, so
    // neither the checker nor a run is spent on this line.
    QTest::newRow("meaning changed, nothing run") << safe << 1 << "print(sayi - 1)" << true << true << false << -1 << "ZeroDivisionError"
                                                  << Verdict::MeaningChanged << false;
}

void tst_FixCheck::verify()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, suggestion);
    QFETCH(bool, fromChecker);
    QFETCH(bool, compiles);
    QFETCH(bool, findingStays);
    QFETCH(int, runFailsAt);
    QFETCH(QString, exception);
    QFETCH(Verdict, verdict);
    QFETCH(bool, runs);
    const fixcheck::Finding reported{line, QStringLiteral("reportGeneralTypeIssues"), QStringLiteral("error")};
    int checkerCalls = 0;
    int runCalls = 0;
    fixcheck::Checks checks;
    checks.compiles = [&](const QStringList &, int, const QString &) { return compiles; };
    checks.checker = [&](const QString &source) -> std::optional<QVector<fixcheck::Finding>> {
        ++checkerCalls;
        // The stub answers with no result when the suggestion isn't in the source it gets.
        // Otherwise an empty list of findings for the unchanged program would pass as a fix.
        if (!source.contains(suggestion))
            return std::nullopt; // the line must be in place
        if (findingStays)
            return QVector<fixcheck::Finding>{reported};
        return QVector<fixcheck::Finding>{};
    };
    const QString unfixed = program;
    checks.run = [&](const QString &source, const QByteArray &) {
        fixcheck::RunOutcome r;
        r.started = true;
        if (source == unfixed) { // the program as the learner ran it
            r.exitCode = 1;
            r.errors = "  File \"/tmp/x/program.py\", line 2, in <module>\nZeroDivisionError: division by zero\n";
            return r;
        }
        ++runCalls;
        // -2 stands for a run that hit the time limit and -1 for one that ended well. Values from
        // 0 on are the 0-based line of the failure, written into the traceback with one added.
        r.timedOut = runFailsAt == -2;
        if (runFailsAt >= 0) {
            r.exitCode = 1;
            r.errors = QStringLiteral("Traceback (most recent call last):\n  File \"/tmp/x/%1\", line %2, in <module>\n"
                                      "%3: division by zero\n")
                           .arg(fixcheck::programFileName())
                           .arg(runFailsAt + 1)
                           .arg(exception)
                           .toUtf8();
        }
        return r;
    };
    const QStringList text = program.split(QLatin1Char('\n'));
    QCOMPARE(int(fixcheck::verify(checks, text, line, suggestion, reported, fromChecker)), int(verdict));
    QCOMPARE(runCalls > 0, runs);
    // In these three cases the checker must not have been called: the error came from a run, the
    // meaning changed, or the line didn't compile. For the others nothing is said about the number
    // of calls.
    if (!fromChecker || verdict == Verdict::MeaningChanged || verdict == Verdict::DoesNotCompile)
        QCOMPARE(checkerCalls, 0);
}

void tst_FixCheck::runOnceIsThrowawayAndClosed()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    // stdin closed: input() ends the program at once instead of waiting.
    const fixcheck::RunOutcome read = fixcheck::runOnce(python, QStringLiteral("import sys\nprint(sys.argv[0])\nad = input()\n"));
    QVERIFY(read.started);
    QVERIFY(!read.timedOut);
    QCOMPARE(read.exitCode, 1);
    QVERIFY(read.errors.contains("EOFError"));
    // The input() call is the third line, index 2. The line is looked up by the name of the
    // program's file, so frames from other files in the traceback don't count.
    QCOMPARE(fixcheck::failingLine(read.errors, fixcheck::programFileName()), 2);
    QCOMPARE(fixcheck::exceptionName(read.errors), QStringLiteral("EOFError"));
    QVERIFY(fixcheck::failsAgain(read, 2)); // stopped on the line for input: nothing known of it
    QVERIFY(!fixcheck::failsAgain(read, 1));
    // The folder it ran in is gone afterwards.
    const QString ranIn = QFileInfo(QString::fromUtf8(read.output.trimmed())).absolutePath();
    // An empty path doesn't exist either, so without this check the next one would pass when the
    // program had printed nothing. The program prints its own path, and its folder is taken from
    // that.
    QVERIFY(!ranIn.isEmpty());
    QVERIFY(!QFileInfo::exists(ranIn));
    // A loop without end is stopped at the time limit.
    const fixcheck::RunOutcome loop = fixcheck::runOnce(python, QStringLiteral("while True:\n    pass\n"), 1000);
    QVERIFY(loop.timedOut);
    QVERIFY(fixcheck::failsAgain(loop, 5));
    const fixcheck::RunOutcome good = fixcheck::runOnce(python, QStringLiteral("print(1)\n"));
    QCOMPARE(good.exitCode, 0);
    QVERIFY(!fixcheck::failsAgain(good, 0));
}

void tst_FixCheck::pinnedCheckerFindsAndForgets()
{
    const QString home = TestHome::buildHome();
    // The checker is looked for in the build's folder, and the test is skipped when it isn't
    // there. It starts the real tool, so it can't stand on a stub.
    if (!QFileInfo::exists(home + QStringLiteral("Bin/pyright-linux")))
        QSKIP("no pinned checker in the build");
    const auto before = fixcheck::runChecker(home, QStringLiteral("sayi = 4\nprint(sayii)\n"));
    // A missing result means that the checker gave no answer, which is not the same as an answer
    // without findings. It is tested before the list is used, and again after the second call,
    // where an empty list is the good result.
    QVERIFY(before.has_value());
    const fixcheck::Finding reported{1, QStringLiteral("reportUndefinedVariable"), QStringLiteral("error")};
    QVERIFY(fixcheck::sameFinding(reported, *before));
    // The second program is checked with the same home folder right after the first. The old
    // finding must be gone, so nothing of the first call may be carried over into the second.
    const auto after = fixcheck::runChecker(home, QStringLiteral("sayi = 4\nprint(sayi)\n"));
    QVERIFY(after.has_value());
    QVERIFY(!fixcheck::sameFinding(reported, *after));
}

void tst_FixCheck::firstPassingInOrder()
{
    QStringList tried;
    const auto passes = [&](const fixcheck::Edit &candidate) {
        tried << candidate.text;
        if (candidate.text == QLatin1String("atar"))
            throw std::runtime_error("denetleyici çöktü");
        return candidate.text.startsWith(QLatin1Char('b'));
    };
    // A check that throws counts as refused; the first that passes is taken and the rest untried.
    QCOMPARE(fixcheck::firstPassing(edits({"a", "atar", "b1", "b2"}), passes).text, QStringLiteral("b1"));
    // The record of tried texts shows three calls: a refused, the one that threw, and b1. b2 would
    // have passed too, but the search had ended. The two lines below give a null edit when none
    // passes and when the list is empty.
    QCOMPARE(tried, (QStringList{"a", "atar", "b1"}));
    QVERIFY(fixcheck::firstPassing(edits({"a", "atar"}), passes).isNull());
    QVERIFY(fixcheck::firstPassing({}, passes).isNull());
}

void tst_FixCheck::checkedOffTheCallersThread()
{
    QObject context;
    // release is written by the test's thread and read by the worker, so it has to be atomic. The
    // check waits for it, which keeps the worker busy while the test looks at the state in
    // between.
    std::atomic<bool> release{false};
    QThread *checkedOn = nullptr;
    QThread *doneOn = nullptr;
    QStringList results;
    fixcheck::firstPassingAsync(
        edits({"x", "y"}),
        [&](const fixcheck::Edit &candidate) {
            checkedOn = QThread::currentThread();
            // The wait is bounded: 20000 rounds of at least a millisecond, some twenty seconds. If
            // the test never set release, the worker would still come to an end instead of
            // hanging.
            for (int i = 0; i < 20000 && !release; ++i)
                QThread::msleep(1);
            return candidate.text == QLatin1String("y");
        },
        &context,
        [&](const fixcheck::Edit &chosen) {
            doneOn = QThread::currentThread();
            results << chosen.text;
        });
    // The call came back while the check still waits: the caller's thread goes on.
    QVERIFY(results.isEmpty());
    // The check is held back by release, so exactly one is alive at this point. An earlier test
    // that left one behind would make this 2.
    QCOMPARE(fixcheck::liveChecks(), 1);
    release = true;
    // The macro runs the event loop while it waits. That is needed because the result is handed
    // over on the caller's thread, which has to process events to receive it. x is refused, so y
    // is the one result.
    QTRY_COMPARE_WITH_TIMEOUT(results, QStringList{"y"}, 20000);
    QVERIFY(checkedOn && checkedOn != QThread::currentThread());
    // The check ran on another thread, but the result is received on the one that started it. Code
    // in the result callback can therefore touch objects of the caller's thread without a lock.
    QCOMPARE(doneOn, QThread::currentThread());
    QTRY_COMPARE(fixcheck::liveChecks(), 0);
    // A wait of 0 returns true at once because nothing is running any more.
    QVERIFY(fixcheck::waitForChecks(0));
}

void tst_FixCheck::resultDroppedWithItsContext()
{
    // The context is created with new so that it can be deleted in the middle of the test, while
    // the check is still waiting. A local object would live until the end.
    auto *context = new QObject;
    std::atomic<bool> release{false};
    int delivered = 0;
    fixcheck::firstPassingAsync(
        edits({"x"}),
        [&](const fixcheck::Edit &) {
            for (int i = 0; i < 20000 && !release; ++i)
                QThread::msleep(1);
            return true;
        },
        context, [&](const fixcheck::Edit &) { ++delivered; });
    // The wait ends after 20 milliseconds with false, which proves that the check is running when
    // the context is deleted on the next line.
    QVERIFY(!fixcheck::waitForChecks(20)); // still running
    // The context must go before release is set. In the other order the check could end first and
    // its result might be delivered in time, and the test would no longer show that a result
    // without its context is dropped.
    delete context;
    release = true;
    QVERIFY(fixcheck::waitForChecks(20000));
    // Waiting for the worker isn't the whole of it: the count falls while events are processed,
    // and any late delivery would come then too. That is why delivered is compared last.
    QTRY_COMPARE_WITH_TIMEOUT(fixcheck::liveChecks(), 0, 20000);
    QCOMPARE(delivered, 0);
}

void tst_FixCheck::cancelledAtTheEndAndJoined()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    // A check that runs a program of minutes: the end of the program cancels it, kills the program
    // and joins the worker; the next candidate is never tried.
    QObject context;
    // running is set after the candidate is noted and before the program is started, so once the
    // test sees it, the worker is inside the check. Cancelling earlier might find nothing to
    // cancel.
    std::atomic<bool> running{false};
    QStringList tried;
    fixcheck::RunOutcome slow;
    QStringList delivered;
    fixcheck::firstPassingAsync(
        edits({"yavaş", "sonraki"}),
        [&](const fixcheck::Edit &candidate) {
            tried << candidate.text;
            running = true;
            // The program sleeps for 600 seconds and its limit is 900000 milliseconds, which is
            // 900 seconds. Within the test's own waits neither the end of the sleep nor the limit
            // can be reached, so a return must come from the cancelling.
            slow = fixcheck::runOnce(python, QStringLiteral("import time\ntime.sleep(600)\n"), 900000);
            return true;
        },
        &context, [&](const fixcheck::Edit &chosen) { delivered << chosen.text; });
    QTRY_VERIFY_WITH_TIMEOUT(running, 20000);
    // The worker has been joined when this returns true. Only after that can tried and slow be
    // read here, since both are written on the worker's thread without a lock.
    QVERIFY(fixcheck::endChecks(60000));
    QCOMPARE(tried, QStringList{"yavaş"});
    QVERIFY(slow.cancelled);
    // A cancelled run isn't marked as timed out. The two flags are kept apart, so a caller can
    // tell a program that was too slow from one that was stopped on purpose.
    QVERIFY(!slow.timedOut);
    // Its verdict is no line: what was cut short is not offered.
    QTRY_COMPARE_WITH_TIMEOUT(delivered, QStringList{QString()}, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(fixcheck::liveChecks(), 0, 20000);
    // Later checks start and run as before.
    bool again = false;
    // Ending the checks must not close the door for later ones: a new check is started with the
    // same context, and its result has to arrive. The flag is set only if the edit that comes back
    // is the one passed in.
    fixcheck::firstPassingAsync(edits({"x"}), [](const fixcheck::Edit &) { return true; }, &context,
                                [&](const fixcheck::Edit &chosen) { again = chosen.text == QLatin1String("x"); });
    QTRY_VERIFY_WITH_TIMEOUT(again, 20000);
}

// The main function made here has an event loop but needs no display, which is enough for
// delivering results between threads. The moc include below it is needed because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_FixCheck)
#include "tst_FixCheck.moc"
