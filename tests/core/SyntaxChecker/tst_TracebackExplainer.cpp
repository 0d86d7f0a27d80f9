/*
 * Checks the Turkish explanations made from Python error reports. Reports written by hand, stored
 * on disk or printed by a live interpreter go through explainTraceback or explainRunReport, and
 * the tests compare the text, the marked line, the quoted source line and the rule. Most tests
 * come as a pair: a _data slot fills a table, then Qt Test runs the slot of the same name once for
 * each row. The tests keep no state in the class; helpers supply either the shipped table of
 * errors or a small fake one. Tests that need /usr/bin/python3 are skipped where it is absent.
 */
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "shippedtexts.h"
#include "testhome.h"
#include "namehint.h"
#include "syntaxreport.h"
#include "tracebackexplainer.h"

namespace {

// Explains a message with the shipped table alone, passing neither the learner's file nor the
// program. An exception becomes a result whose explanation holds the reason, so a refused report
// shows up as a failed comparison with readable text instead of an exception escaping from the
// test.
TracebackExplanation explainShipped(const QString &message)
{
    try {
        return explainTraceback(message, shippedtexts::rows(), shippedtexts::lookup);
    } catch (const std::exception &e) {
        TracebackExplanation failed;
        // The parenthesised prefix means "could not be explained". It differs from the expected
        // texts in the tables, so a caught exception can't pass for a good explanation.
        failed.explanation = QStringLiteral("(açıklanamadı: %1)").arg(QString::fromUtf8(e.what()));
        return failed;
    }
}

// Returns a null string when the file can't be opened, and an empty file looks the same to
// isEmpty(). Tests that name a fixed file therefore check for empty text first, so that a missing
// file is reported as such and not as a bad explanation.
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// A table-driven fake row: template, key and Turkish text, transformed as the program does.
RuntimeErrorList fakeRows(const QVector<std::array<QString, 3>> &rows)
{
    RuntimeErrorList list;
    // The test is isNull(), not isEmpty(): QString() gives a row without a key, while "" would
    // still count as a key. Rows meant to have no key must pass QString().
    for (const auto &r : rows)
        list.append({r[0], r[1].isNull() ? QVariant() : QVariant(r[1]), r[2]});
    // Works on the list in place, so it has to come after the loop has appended the rows. A row
    // added later would keep its raw template.
    transformRuntimeErrorRows(list);
    return list;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot whose name ends in _data isn't run as
// a test itself but fills the table for its partner, so both names must stay in step. Q_OBJECT
// makes the slots visible to Qt, which is also why the .moc file is included at the end.
class tst_TracebackExplainer : public QObject
{
    Q_OBJECT
private slots:
    void syntaxPosition_data();
    void syntaxPosition();
    void syntaxToken_data();
    void syntaxToken();
    void runReportRepair_data();
    void runReportRepair();
    void learnersLine_data();
    void learnersLine();
    void python311_data();
    void python311();
    void python311Live_data();
    void python311Live();
    void everyVersion_data();
    void everyVersion();
    void wordFiling_data();
    void wordFiling();
    void marks_data();
    void marks();
    void failures_data();
    void failures();
    void learnerFrame_data();
    void learnerFrame();
    void nullKeySkipsAlignment();
    void valuesInTheText_data();
    void valuesInTheText();
    void exceptionGroup();
    void nameHints_data();
    void nameHints();
    void firstFittingRowWins();
    void hugeTraceback();
};

// Program, line Python names, source line, explanation (for the machine's Python 3.11).
// A syntax slip no row names: the token at the interpreter's caret and what stands there.
void tst_TracebackExplainer::syntaxPosition_data()
{
    // A row must stream its values in the order of these columns and with the same types, because
    // Qt Test checks this at run time and not when compiling. Plain string literals are accepted
    // for QString columns, but lists must be written as QStringList.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("caret");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<int>("line");        // 0: line 1 of a program of the source line alone
    QTest::addColumn<QString>("program");
    // The caret stands at column 7, one past the "+" at column 6. The explanation still has to
    // name the sign before the gap and say that a value ("değer") is missing.
    QTest::newRow("a value missing at the end") << "x = 3 +" << "       ^" << "SyntaxError: invalid syntax"
                                                << QStringList{"«+»", "değer"} << 0 << QString();
    // The three carets cover columns 6 to 8, "x y". Both values have to be named along with the
    // comma ("virgül"), not just the first token under the carets.
    QTest::newRow("two values side by side") << "print(x y)" << "      ^^^" << "SyntaxError: invalid syntax. Perhaps you forgot a comma?"
                                             << QStringList{"«x»", "«y»", "virgül"} << 0 << QString();
    // "ve" is the Turkish word for "and". The caret covers it at columns 9 and 10, and the
    // explanation must also name the value before it, «3», to show where the word stands.
    QTest::newRow("a word after a value") << "if x > 3 ve y < 2:" << "         ^^" << "SyntaxError: invalid syntax"
                                          << QStringList{"«ve»", "«3»"} << 0 << QString();
    QTest::newRow("an equals sign left out") << "final  int(input())" << "       ^^^" << "SyntaxError: invalid syntax"
                                             << QStringList{"«final»", "«int»", "final = ..."} << 0 << QString();
    // The caret points at ">=", but the slip is at the other end: a line starting with "*" and
    // ending in a colon lacks its "if". The row checks that the start of the line is read as well
    // as the token at the caret.
    QTest::newRow("a line that starts with a sign") << "* ortalama >= 50:" << "           ^^" << "SyntaxError: invalid syntax"
                                                    << QStringList{"«*»", "if"} << 0 << QString();
    QTest::newRow("a sign out of place") << "x = = 3" << "    ^" << "SyntaxError: invalid syntax" << QStringList{"«=»"} << 0 << QString();
    // A word left out or put in, read from the line's shape and the rest of the program.
    QTest::newRow("a loop without its for") << " harf in metin:" << "" << "IndentationError: unexpected indent"
                                            << QStringList{"«for»", "for harf in metin:"} << 2
                                            << "metin = 'ab'\n harf in metin:\n    print(harf)\n";
    // The caret is on the colon at column 5, while the missing word belongs at the start of the
    // line. The expected text contains the whole mended line, not just the word.
    QTest::newRow("a condition without its if") << "x > 3:" << "     ^" << "SyntaxError: invalid syntax"
                                                << QStringList{"«if»", "if x > 3:"} << 2 << "x = 5\nx > 3:\n    print(x)\n";
    // The failing line is the same "x > 3:" as in the row above. What differs is the "if" block
    // before it at the same indentation, which turns the expected word from "if" into "elif".
    QTest::newRow("a branch without its elif") << "x > 3:" << "     ^" << "SyntaxError: invalid syntax"
                                               << QStringList{"«elif»"} << 4
                                               << "x = 5\nif x > 9:\n    print(9)\nx > 3:\n    print(x)\n";
    // The caret is empty here, so the report gets no caret line at all. The missing "def" has to
    // be worked out from the line's shape and from the class around it.
    QTest::newRow("a method without its def") << "    deger(self):" << "" << "IndentationError: unexpected indent"
                                              << QStringList{"«def»", "def deger(self):"} << 2
                                              << "class A:\n     deger(self):\n        return 1\n";
    // The missing name can't be read from the failing line. It comes from the call A().deger() at
    // the end of the program, the one place where the method's name still appears.
    QTest::newRow("a function without its name") << "    def (self):" << "        ^" << "SyntaxError: invalid syntax"
                                                 << QStringList{"«deger»", "def deger(self):"} << 2
                                                 << "class A:\n    def (self):\n        return 1\nprint(A().deger())\n";
    // The variable's name is taken from the loop's body, where print(i) reads a name that nothing
    // has given a value.
    QTest::newRow("a loop without its variable") << "for  in range(3):" << "     ^^" << "SyntaxError: invalid syntax"
                                                 << QStringList{"«i»", "for i in"} << 1 << "for  in range(3):\n    print(i)\n";
    QTest::newRow("an assignment without its name") << "= 5" << "^" << "SyntaxError: invalid syntax"
                                                    << QStringList{"«boy»", "boy = 5"} << 1 << "= 5\nprint(boy * 2)\n";
    // The word to put before the dot comes from the parameters of the method around the line,
    // whose first one is "self".
    QTest::newRow("a method's self left out") << "        .ad = ad" << "        ^" << "SyntaxError: invalid syntax"
                                              << QStringList{"«self»", "self.ad"} << 3
                                              << "class A:\n    def __init__(self, ad):\n        .ad = ad\n";
    QTest::newRow("a value given and never read") << "satirlar = .split()" << "           ^" << "SyntaxError: invalid syntax"
                                                  << QStringList{"«okunan»", "okunan.split"} << 2
                                                  << "okunan = 'a b'\nsatirlar = .split()\nprint(satirlar)\n";
    // The opposite of a missing token: the line is mended by taking "!=" out, so the text must
    // name the sign and show "math.pi" joined up again.
    QTest::newRow("a sign between a value and its method") << "alan = math!=.pi" << "           ^^" << "SyntaxError: invalid syntax"
                                                           << QStringList{"«!=»", "math.pi"} << 2 << "import math\nalan = math!=.pi\n";
    QTest::newRow("a text's method after a sign") << "print(\" \".join(kelimeler%))" << "                         ^"
                                                  << "SyntaxError: invalid syntax" << QStringList{"«%»"} << 1
                                                  << "print(\" \".join(kelimeler%))\n";
    QTest::newRow("a loop over a value left out") << "for kelime in :" << "              ^" << "SyntaxError: invalid syntax"
                                                  << QStringList{"«kelimeler»", "for kelime in kelimeler:"} << 2
                                                  << "kelimeler = ['a']\nfor kelime in :\n    print(kelime)\n";
    // Two names have values, but "yas" is already in the call. That leaves "etiket" as the
    // argument to put before the comma.
    QTest::newRow("an argument left out") << "print(, yas)" << "      ^" << "SyntaxError: invalid syntax"
                                          << QStringList{"«etiket»", "print(etiket, yas)"} << 3
                                          << "yas = 3\netiket = 'Yaş:'\nprint(, yas)\n";
    // The body reads "urun" and "fiyat", and the definition has only "fiyat" next to self. The
    // name that is read but not declared fills the gap between the two commas.
    QTest::newRow("a parameter left out") << "def ekle(self, , fiyat):" << "               ^" << "SyntaxError: invalid syntax"
                                          << QStringList{"«urun»"} << 2
                                          << "class S:\n    def ekle(self, , fiyat):\n        print(urun, fiyat)\n";
    QTest::newRow("a method's name left out") << "print(kitap.())" << "            ^" << "SyntaxError: invalid syntax"
                                              << QStringList{"«bilgi»", "kitap.bilgi"} << 4
                                              << "class K:\n    def bilgi(self):\n        return 'k'\nprint(kitap.())\n";
    QTest::newRow("a module's name left out") << "import" << "      ^" << "SyntaxError: invalid syntax"
                                              << QStringList{"«math»", "import math"} << 1 << "import\nprint(math.sqrt(4))\n";
    QTest::newRow("an object used with the method elsewhere") << ".write(ilk)" << "^" << "SyntaxError: invalid syntax"
                                                              << QStringList{"«dosya»", "dosya.write"} << 3
                                                              << "dosya = open('a.txt', 'w')\nilk = 'x'\n.write(ilk)\ndosya.write('y')\n";
    QTest::newRow("an assignment of a list without its =") << "asallar  []" << "          ^" << "SyntaxError: invalid syntax"
                                                           << QStringList{"«=»", "asallar = []"} << 1
                                                           << "asallar  []\nprint(asallar)\n";
    // The carets cover the text "utf-8" after the gap. The explanation has to name the word before
    // it, «encoding», since the "=" belongs between the two.
    QTest::newRow("a keyword argument without its =") << "f = open(\"a.txt\", encoding\"utf-8\")" << "                      ^^^^^^^"
                                                      << "SyntaxError: invalid syntax" << QStringList{"«encoding»", "«=»"} << 1
                                                      << "f = open(\"a.txt\", encoding\"utf-8\")\n";
    // Python's own message speaks of missing parentheses around the whole call. The row wants the
    // extra word «miktar» named, because taking it out gives a valid print("x").
    QTest::newRow("a word between a function and its bracket") << "print miktar(\"x\")" << "^^^^^^^^^^^^^^^^^"
                                                               << "SyntaxError: Missing parentheses in call to 'print'. Did you mean print(...)?"
                                                               << QStringList{"«miktar»"} << 1 << "print miktar(\"x\")\n";
}

// Builds the short report Python prints for a syntax error, which has no "Traceback" header, and
// looks for the expected words in the explanation. Checking for words leaves the rest of the
// sentence free to be reworded.
void tst_TracebackExplainer::syntaxPosition()
{
    QFETCH(QString, source);
    QFETCH(QString, caret);
    QFETCH(QString, error);
    QFETCH(QStringList, says);
    QFETCH(int, line);
    QFETCH(QString, program);
    // No file is created under this path. The report and the file argument must carry the same
    // path, so that the report's frame counts as the learner's, and the program's text is handed
    // over as a string.
    const QString file = QStringLiteral("/tmp/odev/program.py");
    // The five values go in with one arg() call, which replaces them in a single pass. With
    // separate calls, a "%" followed by a digit in a learner's line could be taken for a later
    // placeholder. This form needs strings throughout, hence QString::number.
    const QString report = QStringLiteral("  File \"%1\", line %2\n    %3\n%4%5\n")
                               .arg(file, QString::number(line ? line : 1), source,
                                    caret.isEmpty() ? QString() : QStringLiteral("    ") + caret + QLatin1Char('\n'), error);
    const TracebackExplanation ex = explainTraceback(report, shippedtexts::rows(), shippedtexts::lookup,
                                                     file, program.isEmpty() ? source + "\n" : program);
    // QVERIFY2 leaves the function at the first missing word, so a failing row reports one word at
    // a time, followed by the full explanation.
    for (const QString &w : says)
        QVERIFY2(ex.explanation.contains(w), qPrintable(w + QStringLiteral(" not in: ") + ex.explanation));
}

// Any other syntax report: the token at the caret and its partner, once, next to the row's words.
void tst_TracebackExplainer::syntaxToken_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("caret");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QString>("once"); // in the explanation and in the list's row
    // "print(x))" has its extra bracket at column 8, after the pair at columns 5 and 7 has closed.
    // The explanation must name it and the opener it lacks.
    QTest::newRow("a closer nobody opened") << "print(x))" << "        ^" << "SyntaxError: unmatched ')'"
                                            << QStringList{"«)»", "«(»"} << "durdu";
    QTest::newRow("a text never closed") << "print(\"merhaba)" << "      ^"
                                         << "SyntaxError: unterminated string literal (detected at line 1)"
                                         << QStringList{"«\"»"} << "durdu";
    // Every message of the pinned interpreter has a row; another interpreter's may not.
    QTest::newRow("a report with no row of its own") << "x = 3 if y" << "    ^^^^^^"
                                                     << "SyntaxError: a message of another interpreter"
                                                     << QStringList{"«3»"} << "durdu";
    // The caret is on the outer bracket at column 5, since the one of len( is closed. Adding one
    // closer at the end gives "print(len(x))", which the explanation must show in full.
    QTest::newRow("an opener never closed") << "print(len(x)" << "     ^" << "SyntaxError: '(' was never closed"
                                            << QStringList{"«(»", "«)»", "print(len(x))"} << "kapanmıyor";
}

void tst_TracebackExplainer::syntaxToken()
{
    QFETCH(QString, source);
    QFETCH(QString, caret);
    QFETCH(QString, error);
    QFETCH(QStringList, says);
    QFETCH(QString, once);
    const QString file = QStringLiteral("/tmp/odev/program.py");
    const QString program = QStringLiteral("a = 1\n") + source + QStringLiteral("\n");
    const QString report = QStringLiteral("  File \"%1\", line 2\n    %2\n    %3\n%4\n").arg(file, source, caret, error);
    const TracebackExplanation ex =
        explainTraceback(report, shippedtexts::rows(), shippedtexts::lookup, file, program);
    for (const QString &w : says)
        QVERIFY2(ex.explanation.contains(w), qPrintable(w + QStringLiteral(" not in: ") + ex.explanation));
    // Counts instead of searching: a text that says the sentence twice, once from the table's row
    // and once from the token at the caret, would contain the word but must still fail.
    QVERIFY2(ex.explanation.count(once) == 1, qPrintable(ex.explanation));
    // The error list's row built from the same report names the token once, too.
    const DiagnosticVector listed = firstReadRows({}, report, shippedtexts::rows(),
                                                  shippedtexts::lookup, file, program);
    // front() on an empty vector is undefined, so the size has to be checked before the next line
    // reads the first entry.
    QVERIFY(!listed.empty());
    QVERIFY2(listed.front().message.count(once) == 1, qPrintable(listed.front().message));
}

// The run's explanation of a syntax slip, with the interpreter the program runs: the sign one safe
// edit puts right comes first; a slip no safe edit mends keeps the explanation as it was.
void tst_TracebackExplainer::runReportRepair_data()
{
    QTest::addColumn<QString>("program");
    // The sentence the explanation has to begin with. Null means that no repair is expected and
    // that the explanation has to equal the plain one.
    QTest::addColumn<QString>("first");
    QTest::newRow("a colon left out") << "x = 3\nif x > 2\n    print(x)\n" << "2. satırda bir iki nokta («:») eksik";
    QTest::newRow("an opener left out") << "x = 3\nprint\"a\", x)\n" << "2. satırda bir açma işareti («(») eksik";
    // After "y =" a whole value is missing. No single sign can mend that, so the text must stay as
    // it was.
    QTest::newRow("a value left out") << "x = 3\ny =\nprint(x)\n" << QString();
    // This program compiles and fails while running, so there is no syntax to mend and the
    // explanation must not change.
    QTest::newRow("a run-time error") << "x = 3\nprint(x / 0)\n" << QString();
}

void tst_TracebackExplainer::runReportRepair()
{
    if (!QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        QSKIP("no /usr/bin/python3");
    QFETCH(QString, program);
    QFETCH(QString, first);
    // Each row gets its own folder, which QTemporaryDir deletes when the function ends, also when
    // a check leaves it early.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("program.py"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(program.toUtf8());
    // Closing writes the buffered text to disk. Python is started right after, and without this it
    // could read an empty or cut-off program and print no error.
    f.close();
    QProcess python;
    // The option -I runs Python in isolated mode, so PYTHON* variables and the user's own packages
    // can't change what the program does or prints.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-I"), file});
    // Closes the program's standard input. A program that tried to read would get an end of file
    // at once instead of waiting until the time limit.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(30000));
    const QString report = QString::fromUtf8(python.readAllStandardError());
    const auto lookup = shippedtexts::lookup;
    // The same report is explained twice, once without an interpreter and once with one. The plain
    // result is the yardstick: the checks below describe how the second may differ from it.
    const TracebackExplanation plain = explainTraceback(report, shippedtexts::rows(), lookup, file, program);
    const TracebackExplanation run =
        explainRunReport(report, shippedtexts::rows(), lookup, file, program, QStringLiteral("/usr/bin/python3"));
    if (first.isEmpty()) {
        QCOMPARE(run.explanation, plain.explanation);
    } else {
        QVERIFY2(run.explanation.startsWith(first), qPrintable(run.explanation));
        // The repair's sentence names the sign; the sentence naming its partner is not said again.
        QString rest = plain.explanation;
        // The repair may replace the sentence about the partner sign. If that sentence is gone
        // from the new text, it is taken out of the plain one too, along with the blank before it;
        // otherwise the comparison of the endings would fail.
        if (!plain.partnerSentence.isEmpty() && !run.explanation.contains(plain.partnerSentence))
            rest.remove(QLatin1Char(' ') + plain.partnerSentence);
        QVERIFY2(run.explanation.endsWith(rest), qPrintable(run.explanation));
    }
    // The shown text has to be built from the final explanation. A repair sentence added after
    // "shown" was put together would be missing from it, and this check would catch that.
    QCOMPARE(run.shown, run.errorValue + QLatin1Char('\n') + run.explanation);
    // The repair adds words but must not move the marked line.
    QCOMPARE(run.positionLine, plain.positionLine);
}

// The explanation reads the learner's line and program: their names, where a value came from.
void tst_TracebackExplainer::learnersLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("says");
    // Words that must not appear. They stand for advice that would fit the same message in another
    // program but is wrong for this one.
    QTest::addColumn<QStringList>("never");
    QTest::newRow("text from input plus a number") << "yas = input(\"Yaş: \")\nprint(yas + 1)\n" << 2
        << "TypeError: can only concatenate str (not \"int\") to str"
        << QStringList{"«yas»", "satır 1", "yas = int(input"} << QStringList{"str(1)"};
    QTest::newRow("text computed from a name read by input") << "fiyat = {\"elma\": 12}\nurun = input(\"Ürün: \")\nadet = input(\"Adet: \")\ntoplam = fiyat[urun] * adet\nprint(\"Toplam:\", toplam + 1)\n" << 5
        << "TypeError: can only concatenate str (not \"int\") to str"
        << QStringList{"«toplam»", "satır 4'te", "«adet»", "satır 3'te", "adet = int(input"} << QStringList{"str(1)", "urun = int", "değerini satır"};
    QTest::newRow("a divisor given zero") << "a = 10\nb = 0\nprint(a / b)\n" << 3
        << "ZeroDivisionError: division by zero" << QStringList{"«b»", "satır 2'de", "if b != 0"} << QStringList{};
    // No line gives "n" the value 0; it is typed while the program runs. The text therefore says
    // that 0 was entered ("0 girildi") and points at the line with input().
    QTest::newRow("a divisor typed as zero") << "n = int(input())\nprint(100 // n)\n" << 2
        << "ZeroDivisionError: integer division or modulo by zero" << QStringList{"«n»", "satır 1", "0 girildi"}
        << QStringList{};
    QTest::newRow("the length of a number") << "sayi = 12345\nprint(len(sayi))\n" << 2
        << "TypeError: object of type 'int' has no len()" << QStringList{"«sayi»", "satır 1", "len(str(sayi))"}
        << QStringList{};
    // A number in a for loop can mean two things, so both mends are expected: range(12345) to
    // count and str(12345) to go through the digits.
    QTest::newRow("a loop over a number") << "for harf in 12345:\n    print(harf)\n" << 1
        << "TypeError: 'int' object is not iterable" << QStringList{"«12345»", "range(12345)", "str(12345)"}
        << QStringList{};
    // Python texts can't be changed in place. The advice builds a new one: "M" + metin[1:] turns
    // "merhaba" into "Merhaba".
    QTest::newRow("a letter of a text replaced") << "metin = \"merhaba\"\nmetin[0] = \"M\"\n" << 2
        << "TypeError: 'str' object does not support item assignment"
        << QStringList{"«metin»", "metin = \"M\" + metin[1:]"} << QStringList{};
    QTest::newRow("a built-in function written as a method") << "notlar = [50, 60]\nprint(notlar.sum())\n" << 2
        << "AttributeError: 'list' object has no attribute 'sum'" << QStringList{"sum(notlar)"} << QStringList{};
    QTest::newRow("an index past a list's end") << "k = \"bir iki\".split()\nprint(k[2])\n" << 2
        << "IndexError: list index out of range" << QStringList{"k listesinin geçerli"} << QStringList{};
    QTest::newRow("an attribute used without self") << "class Kare:\n    def __init__(self, kenar):\n        self.kenar = kenar\n    def alan(self):\n        return kenar * kenar\n\nprint(Kare(3).alan())\n" << 5
        << "NameError: name 'kenar' is not defined" << QStringList{"self ile", "satır 3'te", "self.kenar yazın"}
        << QStringList{"return ile geri verin"};
    QTest::newRow("a date joined to a text") << "import datetime\nbugun = datetime.date.today()\nprint(\"Bugün: \" + bugun)\n" << 3
        << "TypeError: can only concatenate str (not \"datetime.date\") to str" << QStringList{"str(bugun)"}
        << QStringList{};
    QTest::newRow("a decimal text converted to int") << "x = int(\"3.5\")\n" << 1
        << "ValueError: invalid literal for int() with base 10: '3.5'" << QStringList{"ondalıklı", "float()"} << QStringList{};
    // The loop has the same shape as the list case further down, but "k" is a text. The wording
    // has to speak of the text ("metnin") and not of a list ("listenin").
    QTest::newRow("a text's index against the loop's range") << "k = \"ab\"\nfor i in range(len(k) + 1):\n    print(k[i])\n" << 3
        << "IndexError: string index out of range" << QStringList{"metnin uzunluğundan"} << QStringList{"listenin"};
    // Python gives the same message, "expected ':'", for a forgotten colon and for "else if". This
    // row and the next make sure that the line itself decides which advice is given.
    QTest::newRow("a def without its colon") << "def topla(a, b)\n    return a + b\n" << 1
        << "SyntaxError: expected ':'" << QStringList{"«def topla(a, b)»", "def topla(a, b):"} << QStringList{"else if"};
    QTest::newRow("else if for elif") << "x = 1\nif x:\n    pass\nelse if x > 1:\n    pass\n" << 4
        << "SyntaxError: expected ':'" << QStringList{"elif x > 1:"} << QStringList{};
    QTest::newRow("a call left open") << "import math\nprint(math.sqrt(16)\nprint(\"bitti\")\n" << 2
        << "SyntaxError: '(' was never closed" << QStringList{"«print(math.sqrt(16)»", "print(math.sqrt(16))"}
        << QStringList{};
    QTest::newRow("a list left open over lines: nothing to add at its end") << "x = [1,\n     2\n" << 1
        << "SyntaxError: '[' was never closed" << QStringList{} << QStringList{"satırın sonuna"};
    // Here "yas" is the number 5 from the program and not input, so it has to become text with
    // str(yas). The message is the same as in the first row, where the advice goes the other way.
    QTest::newRow("a number joined to a text") << "ad = \"Ali\"\nyas = 5\nprint(\"Merhaba \" + ad + \", yaşın \" + yas)\n" << 3
        << "TypeError: can only concatenate str (not \"int\") to str"
        << QStringList{"str(yas)", "«yas»"} << QStringList{"int(input"};
    // Subtraction needs two numbers, so the text from input() must be converted. Turning the other
    // side into text with str() would not help, which is why it is forbidden.
    QTest::newRow("a text subtracted") << "a = input()\nb = 3\nprint(b - a)\n" << 3
        << "TypeError: unsupported operand type(s) for -: 'int' and 'str'"
        << QStringList{"«a»", "int(input"} << QStringList{"str("};
    QTest::newRow("None from a function that prints") << "def topla(a, b):\n    print(a + b)\n\nsonuc = topla(2, 3)\nprint(sonuc * 2)\n" << 5
        << "TypeError: unsupported operand type(s) for *: 'NoneType' and 'int'"
        << QStringList{"«sonuc»", "«topla»", "satır 1", "return"} << QStringList{};
    QTest::newRow("None from sort") << "l = [3, 1]\ns = l.sort()\nprint(s[0])\n" << 3
        << "TypeError: 'NoneType' object is not subscriptable"
        << QStringList{"«s»", "l.sort()", "sorted(l)", "satır 2"} << QStringList{};
    QTest::newRow("None from append, then an attribute") << "l = []\nl = l.append(4)\nl.append(5)\n" << 3
        << "AttributeError: 'NoneType' object has no attribute 'append'"
        << QStringList{"«l»", "l.append(4)"} << QStringList{};
    QTest::newRow("index against the loop's range") << "x = [1, 2, 3]\nfor i in range(len(x) + 1):\n    print(x[i])\n" << 3
        << "IndexError: list index out of range"
        << QStringList{"«x[i]»", "range(len(x) + 1)", "satır 2", "range(len(x))"} << QStringList{};
    QTest::newRow("index one past the end") << "x = [1, 2, 3]\nprint(x[len(x)])\n" << 2
        << "IndexError: list index out of range" << QStringList{"x[-1]", "len(x) - 1"} << QStringList{};
    QTest::newRow("key missing from the dict above") << "notlar = {\"ali\": 5, \"veli\": 7}\nprint(notlar[\"Ali\"])\n" << 2
        << "KeyError: 'Ali'" << QStringList{"«notlar»", "satır 1", "\"ali\""} << QStringList{};
    // "say[k] += 1" reads the old value before writing the new one, so the first "a" fails on an
    // empty dict. get(k, 0) supplies the 0 to start from.
    QTest::newRow("a key counted before it is there") << "say = {}\nfor k in \"aba\":\n    say[k] += 1\n" << 3
        << "KeyError: 'a'" << QStringList{"say.get(k, 0) + 1"} << QStringList{};
    QTest::newRow("a method of another language") << "l = [1]\nl.push(2)\n" << 2
        << "AttributeError: 'list' object has no attribute 'push'" << QStringList{"«l»", "l.append("} << QStringList{};
    QTest::newRow("the type's nearest method") << "s = \"abc\"\nprint(s.uper())\n" << 2
        << "AttributeError: 'str' object has no attribute 'uper'. Did you mean: 'upper'?"
        << QStringList{"«s»", "upper"} << QStringList{};
    QTest::newRow("an attribute of the program's class") << "class K:\n    def __init__(self):\n        self.baslik = 1\n\nk = K()\nprint(k.baslk)\n" << 6
        << "AttributeError: 'K' object has no attribute 'baslk'" << QStringList{"«k»", "baslik"} << QStringList{};
    // The brackets after "input" are missing, so int() gets the function itself. The mend is to
    // call it; the forbidden words belong to advice about converting a value of the wrong type.
    QTest::newRow("a function converted, not called") << "sayi = int(input)\n" << 1
        << "TypeError: int() argument must be a string, a bytes-like object or a real number, not 'builtin_function_or_method'"
        << QStringList{"«input»", "input(", "çağır", "parantez"} << QStringList{"str(", "float(input", "türünde bir değer verildi"};
    QTest::newRow("a method used without calling it") << "ad = \"ali\"\nprint(ad.upper + \"!\")\n" << 2
        << "TypeError: unsupported operand type(s) for +: 'builtin_function_or_method' and 'str'"
        << QStringList{"ad.upper()"} << QStringList{"str(ad"};
    // Called on the class, A.f(3) gives 3 to "self", and Python reports "x" as missing. The text
    // has to say that an object ("nesne") is needed, since just adding an argument would hide the
    // cause.
    QTest::newRow("a method called on the class") << "class A:\n    def f(self, x):\n        return x\n\nA.f(3)\n" << 5
        << "TypeError: A.f() missing 1 required positional argument: 'x'" << QStringList{"«A.f(...)»", "nesne"} << QStringList{};
    QTest::newRow("a call without an argument") << "def alan(en, boy):\n    return en * boy\n\nprint(alan(3))\n" << 4
        << "TypeError: alan() missing 1 required positional argument: 'boy'"
        << QStringList{"satır 1", "def alan(en, boy)", "'boy'"} << QStringList{};
    // The value 12.5 appears nowhere in the program because it was typed at the prompt. The
    // prompt's text is quoted so that the learner knows which question the answer belongs to.
    QTest::newRow("a decimal read as a whole number") << "yas = int(input(\"Yaşınız: \"))\n" << 1
        << "ValueError: invalid literal for int() with base 10: '12.5'" << QStringList{"«Yaşınız:»", "float()"} << QStringList{};
    QTest::newRow("a decimal comma") << "boy = float(input(\"Boy: \"))\n" << 1
        << "ValueError: could not convert string to float: '1,75'" << QStringList{"1.75"} << QStringList{};
    QTest::newRow("range over a list") << "l = [1, 2]\nfor i in range(l):\n    print(i)\n" << 2
        << "TypeError: 'list' object cannot be interpreted as an integer" << QStringList{"range(len(l))"} << QStringList{};
    // The text has two pairs of braces, numbered 0 and 1, and format() gets one value, so number 1
    // has nothing to show. Both counts are expected in the explanation.
    QTest::newRow("format with a value missing") << "print(\"{} {}\".format(1))\n" << 1
        << "IndexError: Replacement index 1 out of range for positional args tuple" << QStringList{"2 tane", "1 değer"}
        << QStringList{};
    QTest::newRow("a dict changed in its loop") << "d = {\"a\": 1}\nfor k in d:\n    del d[k]\n" << 3
        << "RuntimeError: dictionary changed size during iteration" << QStringList{"«d»", "list(d)", "satır 2"} << QStringList{};
    QTest::newRow("a module called") << "import datetime\nt = datetime(2024, 1, 1)\n" << 2
        << "TypeError: 'module' object is not callable" << QStringList{"«datetime»", "datetime.date(...)"} << QStringList{};
    QTest::newRow("a built-in's name given a value") << "input = int(input(\"Sayı: \"))\nb = input(\"Sayı: \")\n" << 2
        << "TypeError: 'int' object is not callable" << QStringList{"«input»", "satır 1", "başka bir ad"} << QStringList{};
    QTest::newRow("a method's name assigned, not its result") << "metin = \"a b\"\nk = metin.split\nfor x in k:\n    print(x)\n" << 3
        << "TypeError: 'builtin_function_or_method' object is not iterable" << QStringList{"«k»", "satır 2", "k = metin.split()"}
        << QStringList{};
    QTest::newRow("an attribute given without self") << "class O:\n    def __init__(self):\n        notlar = []\n\n    def ekle(self, n):\n        self.notlar.append(n)\n\no = O()\no.ekle(3)\n" << 6
        << "AttributeError: 'O' object has no attribute 'notlar'" << QStringList{"«notlar»", "satır 3'te", "self.notlar ="} << QStringList{};
    // A one-token slip read from the line and the program: the token and where it stands are named.
    QTest::newRow("a prompt converted, not asked") << "derece = float((\"Sıcaklık: \"))\n" << 1
        << "ValueError: could not convert string to float: 'Sıcaklık: '" << QStringList{"float(input(\"Sıcaklık: \"))"}
        << QStringList{};
    QTest::newRow("a literal called") << "s = [1]\nFalse(\"En küçük:\", min(s))\n" << 2
        << "TypeError: 'bool' object is not callable" << QStringList{"«False»", "fonksiyon değil"} << QStringList{};
    QTest::newRow("a loop's variable called") << "for taban in range(3):\n    taban(taban, \"^\")\n" << 2
        << "TypeError: 'int' object is not callable" << QStringList{"«taban»", "satır 1"} << QStringList{};
    QTest::newRow("a type's name given as a value") << "sayac = range\nwhile sayac > 0:\n    sayac -= 1\n" << 2
        << "TypeError: '>' not supported between instances of 'type' and 'int'"
        << QStringList{"«sayac»", "range"} << QStringList{}; // where it got range: the run's facts (tst_RuntimeRules)
    QTest::newRow("the number got its value on another line") << "class K:\n    def __init__(self, ad, sayfa):\n        self.yazar = sayfa\n    def yaz(self):\n        print(\" - \" + self.yazar)\n" << 5
        << "TypeError: can only concatenate str (not \"int\") to str" << QStringList{"satır 3", "self.yazar = sayfa"} << QStringList{};
    QTest::newRow("input read in brackets") << "a = (input(\"Sayı: \"))\nprint(a * 2.5)\n" << 2
        << "TypeError: can't multiply sequence by non-int of type 'float'" << QStringList{"satır 1", "int(input", "float"}
        << QStringList{};
    QTest::newRow("the sign of the operation named") << "t = (\"a\" - \"b\")\n" << 1
        << "TypeError: unsupported operand type(s) for -: 'str' and 'str'" << QStringList{"«-»"} << QStringList{};
    QTest::newRow("a list where its sum was meant") << "notlar = [4, 5]\nprint((notlar) / len(notlar))\n" << 2
        << "TypeError: unsupported operand type(s) for /: 'list' and 'int'" << QStringList{"sum(notlar)"} << QStringList{};
    QTest::newRow("a dot left out after a module") << "import math\nprint(mathsqrt(4))\n" << 2
        << "NameError: name 'mathsqrt' is not defined" << QStringList{"(.)", "math.sqrt"} << QStringList{};
    QTest::newRow("a dot left out after self") << "class U:\n    def __init__(self):\n        self.adet = 2\n    def f(self):\n        return selfadet\n" << 5
        << "NameError: name 'selfadet' is not defined" << QStringList{"(.)", "self.adet"} << QStringList{};
    // The name Python suggests looks like a word inside the quoted text, not like a name of the
    // program. It must be left out of the explanation.
    QTest::newRow("no guess from inside a text") << "print(\"Sonuç:\", sonuc)\n" << 1
        << "NameError: name 'sonuc' is not defined. Did you mean: 'Sonuç'?" << QStringList{"sonuc"} << QStringList{"'Sonuç'"};
    QTest::newRow("a module not imported, not another name") << "path = \"a\"\nprint(math.sqrt(4))\n" << 2
        << "NameError: name 'math' is not defined. Did you mean: 'path'?" << QStringList{"import math"} << QStringList{"'path'"};
    // The program has "/" where "=" was meant, so Python reads the name before it has a value. The
    // mended line "pozitif = 0" shows which sign to change.
    QTest::newRow("a value given with another sign") << "pozitif / 0\nprint(pozitif)\n" << 1
        << "NameError: name 'pozitif' is not defined" << QStringList{"'='", "pozitif = 0", "«/»"} << QStringList{};
    QTest::newRow("a first value given with %=") << "tekrarlar %= []\n" << 1
        << "NameError: name 'tekrarlar' is not defined" << QStringList{"'='", "tekrarlar = []", "«%=»"} << QStringList{};
    QTest::newRow("a keyword argument written with ==") << "k = [\"ab\"]\ns = sorted(k, key==len)\n" << 2
        << "NameError: name 'key' is not defined" << QStringList{"'='", "key=len"} << QStringList{};
    QTest::newRow("a built-in given the value meant for a name") << "cumle = \"a b\"\nprint = cumle.split()\nfor k in kelimeler:\n    pass\n" << 3
        << "NameError: name 'kelimeler' is not defined" << QStringList{"Satır 2", "«print»", "«kelimeler»"} << QStringList{};
    // Python reads "%+" as "%" followed by a plus sign in front of " ". That plus applies to a
    // text before the "*" is worked out, hence the message about unary +.
    QTest::newRow("two signs side by side") << "g = 3\nprint(\"#\" %+ \" \" * g)\n" << 2
        << "TypeError: bad operand type for unary +: 'str'" << QStringList{"«%+»", "«+»"} << QStringList{};
    QTest::newRow("a dot after a text where a comma stood") << "fiyat = 5\nprint(\"Fiyat\". fiyat)\n" << 2
        << "AttributeError: 'str' object has no attribute 'fiyat'" << QStringList{"(.)", "(,)", "«fiyat»"} << QStringList{};
    QTest::newRow("a parameter left out of the definition") << "def us(taban, ):\n    return taban ** kuvvet\n\nprint(us(2, 3))\n" << 4
        << "TypeError: us() takes 1 positional argument but 2 were given" << QStringList{"«kuvvet»", "satır 1", "def us(taban, kuvvet)"}
        << QStringList{};
    QTest::newRow("a lambda without its parameter") << "d = {\"a\": [1]}\nm = max(d, key=lambda : sum(d[t]))\n" << 2
        << "TypeError: <lambda>() takes 0 positional arguments but 1 was given" << QStringList{"«t»", "lambda t:"} << QStringList{};
    QTest::newRow("where an attribute's owner got its value") << "kelime = 5\nprint(kelime.upper())\n" << 2
        << "AttributeError: 'int' object has no attribute 'upper'" << QStringList{"satır 1", "kelime = 5"} << QStringList{};
    QTest::newRow("where an indexed list got its value") << "liste = []\nx = 1\nprint(liste[0])\n" << 3
        << "IndexError: list index out of range" << QStringList{"satır 1", "liste = []"} << QStringList{"x = 1"};
    QTest::newRow("more names than values") << "a, b, c = \"1 2\".split()\n" << 1
        << "ValueError: not enough values to unpack (expected 3, got 2)" << QStringList{"a, b, c", "2 parça"} << QStringList{};
}

void tst_TracebackExplainer::learnersLine()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, error);
    QFETCH(QStringList, says);
    QFETCH(QStringList, never);
    const QString file = QStringLiteral("/tmp/odev/program.py");
    // Lines count from 1 and the split list from 0. Blanks at the ends are cut because Python
    // prints source lines in a traceback without their own indentation.
    const QString source = program.split(QLatin1Char('\n')).value(line - 1).trimmed();
    // The learner's line and the error go in together in the last arg() call, so neither is
    // searched for placeholders once it has been put in.
    const QString report = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line %2, in <module>\n    %3\n%4\n")
                               .arg(file).arg(line).arg(source, error);
    const TracebackExplanation ex =
        explainTraceback(report, shippedtexts::rows(), shippedtexts::lookup, file, program);
    for (const QString &w : says)
        QVERIFY2(ex.explanation.contains(w), qPrintable(w + QStringLiteral(" not in: ") + ex.explanation));
    for (const QString &w : never)
        QVERIFY2(!ex.explanation.contains(w), qPrintable(w + QStringLiteral(" in: ") + ex.explanation));
    // Without the program, the table's text alone, as before (a NameError's row is chosen from the
    // program).
    if (error.startsWith(QLatin1String("NameError")))
        return;
    // Explains the same report without file and program, which gives the text of the table alone.
    // What is read from the learner's program may be added after that text but must not replace or
    // reorder it.
    const TracebackExplanation bare = explainTraceback(report, shippedtexts::rows(), shippedtexts::lookup);
    QVERIFY(ex.explanation.startsWith(bare.explanation));
}

void tst_TracebackExplainer::python311_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("source");
    // The full text, not just some words of it, so a change to the shipped table's wording for one
    // of these errors has to be made here too.
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("rule");
    QTest::newRow("argcount") << "argcount" << 4 << "print(kare(1, 2))"
        << "kare() fonksiyonu 1 argüman alır ama 2 argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın."
        << "TypeError";
    QTest::newRow("attribute, did you mean") << "attr_mean" << 2 << "liste.apend(1)"
        << "'list' türündeki değerin bu adda bir özelliği ya da yöntemi yok: 'apend'. Bunu mu demek istediniz: 'append'?"
        << "AttributeError";
    QTest::newRow("concatenation") << "concat" << 2 << "print(\"Yaşınız: \" + yas)"
        << "Bir metne (str) + işaretiyle yalnızca başka bir metin eklenebilir. Burada metne (türü \"int\") olan bir "
           "değer eklenmeye çalışıldı. İki yanın türü aynı olmalı: ya sayıyı str() ile metne ya da metni int() ile "
           "sayıya çevirin."
        << "TypeError";
    QTest::newRow("emoji in a string index") << "emoji" << 2 << "print(mesaj[99])"
        << "Metinde olmayan bir sıra numarasındaki karaktere erişilmeye çalışıldı. Sıra numaraları 0 ile başlar ve "
           "metnin uzunluğundan bir eksikte biter."
        << "IndexError";
    QTest::newRow("file not found") << "file" << 1 << "dosya = open(\"yok.txt\")"
        << "'yok.txt' adında bir dosya ya da klasör bulunamadı. Dosyanın adını ve programın çalıştığı klasörü denetleyin."
        << "FileNotFoundError";
    // The value as Python printed it: its comma stays where it is.
    QTest::newRow("float literal with a comma") << "float_literal" << 1 << "x = float(\"3,5\")"
        << "'3,5' değeri ondalıklı bir sayıya (float) çevrilemez. Metnin bir sayı olduğundan ve ondalık ayırıcı "
           "olarak virgül değil nokta kullandığınızdan emin olun."
        << "ValueError";
    QTest::newRow("indentation in exec") << "indent_exec" << 1 << "print(1)"
        << "1. satırdaki 'if' ifadesinden sonra içeriden başlayan (girintili) bir kod bloğu gelmeli. Bloğun "
           "satırlarını dört boşluk içeriden başlatın."
        << "IndentationError";
    QTest::newRow("list index") << "index" << 2 << "print(liste[5])"
        << "Listede olmayan bir sıra numarasına erişilmeye çalışıldı. Sıra numaraları 0 ile başlar ve listenin "
           "uzunluğundan bir eksikte biter."
        << "IndexError";
    QTest::newRow("int literal") << "int_literal" << 2 << "sayi = int(\"abc\")"
        << "'abc' değeri 10 tabanında bir tam sayıya (int) çevrilemez. Çevrilecek metnin yalnızca rakamlardan "
           "oluştuğundan emin olun."
        << "ValueError";
    QTest::newRow("key, Turkish letters") << "key" << 2 << "print(notlar[\"ayşe\"])"
        << "Sözlükte 'ayşe' anahtarı yok. Anahtarın adını denetleyin ya da anahtar yoksa hata vermeyen get() "
           "yöntemini kullanın."
        << "KeyError";
    // The key 3 is a number, so it appears without quotes. This has to come out differently from
    // the row above, where the key is a text and keeps them.
    QTest::newRow("key, a number") << "key_int" << 2 << "print(d[3])"
        << "Sözlükte 3 anahtarı yok. Anahtarı denetleyin ya da anahtar yoksa hata vermeyen get() yöntemini kullanın."
        << "KeyError";
    QTest::newRow("missing argument") << "missing_arg" << 4 << "print(topla(1))"
        << "topla() fonksiyonu çağrılırken 1 zorunlu argüman verilmedi: 'b'. Fonksiyonu tanımındaki bütün "
           "argümanlarla çağırın."
        << "TypeError";
    QTest::newRow("module not found") << "module" << 1 << "import numpyy"
        << "'numpyy' adında bir modül bulunamadı. Modülün adını doğru yazdığınızdan emin olun; başka bir paketin "
           "modülüyse önce o paketi kurun."
        << "ModuleNotFoundError";
    QTest::newRow("name, did you mean") << "name" << 2 << "print(say)"
        << "'say' adında bir değişken ya da fonksiyon tanımlanmamış. Bunu mu demek istediniz: 'sayi'?"
        << "NameError";
    QTest::newRow("name, did you mean (2)") << "name_mean" << 2 << "print(sayilr)"
        << "'sayilr' adında bir değişken ya da fonksiyon tanımlanmamış. Bunu mu demek istediniz: 'sayilar'?"
        << "NameError";
    // Line from the outer frame, source line from the innermost.
    QTest::newRow("nested calls") << "nested" << 9 << "return a / b"
        << "Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin." << "ZeroDivisionError";
    QTest::newRow("not callable") << "notcallable" << 2 << "sayi()"
        << "'int' türündeki bir değer fonksiyon gibi çağrılamaz. Değerden sonra parantez koymadığınızdan ve bir "
           "fonksiyonun adını değişken adı olarak kullanmadığınızdan emin olun."
        << "TypeError";
    QTest::newRow("not subscriptable") << "notsubscript" << 2 << "print(sayi[0])"
        << "'int' türündeki bir değerin öğelerine köşeli parantezle ([]) erişilemez. Köşeli parantez yalnızca "
           "liste, demet, metin ve sözlük gibi değerlerde kullanılır."
        << "TypeError";
    QTest::newRow("recursion") << "recursion" << 4 << "return say(n + 1)"
        << "Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir "
           "bitiş koşulu olduğundan ve bu koşula ulaşıldığından emin olun."
        << "RecursionError";
    // The last sentence, with the completed "print(1)", is expected although no program is passed.
    // It has to come from the source line inside the report itself.
    QTest::newRow("syntax error in exec") << "syntax_exec" << 2 << "print(1"
        << "Açılan '(' işareti hiç kapatılmamış. Karşılığı olan kapatma işaretini ekleyin. «print(1» satırında açılan "
           "«(» kapanmıyor; eşini («)») satırın sonuna koyun: print(1)" << "SyntaxError";
    QTest::newRow("unbound local") << "unbound" << 6 << "toplam += 1"
        << "'toplam' yerel değişkeni, fonksiyonun içinde kendisine bir değer verilmeden kullanıldı. Değişkene "
           "kullanmadan önce bir değer verin ya da dışarıdaki değişkeni kullanacaksanız fonksiyonun başına global "
           "yazın."
        << "UnboundLocalError";
    QTest::newRow("unpack") << "unpack" << 1 << "a, b = [1, 2, 3]"
        << "Eşittirin sağında soldaki 2 değişkene dağıtılabilecek olandan daha çok değer var. Değişkenlerin ve "
           "değerlerin sayısını eşitleyin. Hata bir for döngüsündeyse: bir sözlüğün anahtarlarını ve değerlerini "
           "birlikte gezmek için items() kullanın (for ad, numara in sozluk.items():), bir listenin öğelerini sıra "
           "numaralarıyla gezmek için enumerate() kullanın."
        << "ValueError";
    QTest::newRow("unsupported operand") << "unsupported" << 3 << "print(x + y)"
        << "Bir sayı ile bir metin arasında işlem (+) yapılamaz. input() her zaman metin verir: sayı olarak "
           "kullanacağınız girdiyi int() ile çevirin, örneğin yas = int(input(\"Yaşınız: \")). sum() da yalnızca "
           "sayıları toplar."
        << "TypeError";
    QTest::newRow("division by zero") << "zero" << 3 << "print(a / b)"
        << "Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin." << "ZeroDivisionError";
}

void tst_TracebackExplainer::python311()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, source);
    QFETCH(QString, explanation);
    QFETCH(QString, rule);
    // TEST_DATA_DIR is joined to the literal by the compiler, so it must be a quoted string that
    // ends in a slash.
    const QString text = readText(QStringLiteral(TEST_DATA_DIR "diag/tracebacks/3.11.2/%1.txt").arg(program));
    QVERIFY(!text.isEmpty());
    const TracebackExplanation ex = explainShipped(text);
    QCOMPARE(ex.positionLine, line);
    QCOMPARE(ex.errorValue, source);
    QCOMPARE(ex.explanation, explanation);
    QCOMPARE(ex.shown, source + QLatin1Char('\n') + explanation);
    QCOMPARE(ex.rule, rule);
}

void tst_TracebackExplainer::python311Live_data()
{
    // Both tests share one table, so a row added for the stored reports is also run live and needs
    // a stored .txt report as well as a .py program of the same name.
    python311_data();
}

// The same table over tracebacks the machine's interpreter prints now.
void tst_TracebackExplainer::python311Live()
{
    if (!QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        QSKIP("no /usr/bin/python3");
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, source);
    QFETCH(QString, explanation);
    // The folder's name has a blank and Turkish letters on purpose of the check: the path ends up
    // in the traceback's File lines, and these must still be read correctly.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/talvo ödev-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(program + QStringLiteral(".py"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "diag/programs/%1.py").arg(program), copy));
    QProcess python;
    // Relative file names are looked up in this fresh folder, which holds just the copied program.
    // The row that opens "yok.txt" relies on this to fail with FileNotFoundError.
    python.setWorkingDirectory(dir.path());
    python.start(QStringLiteral("/usr/bin/python3"), {copy});
    python.closeWriteChannel();
    // A program that hangs fails the row after 30 seconds instead of blocking the whole run.
    QVERIFY(python.waitForFinished(30000));
    const QString text = QString::fromUtf8(python.readAllStandardError());
    const TracebackExplanation ex = explainShipped(text);
    QCOMPARE(ex.positionLine, line);
    QCOMPARE(ex.errorValue, source);
    QCOMPARE(ex.explanation, explanation);
}

// One traceback of each kind from every Python the machine has (stored by generate.sh).
void tst_TracebackExplainer::everyVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("start");
    // Each subfolder is named after a Python version and holds that version's stored reports. A
    // new version is covered by adding a folder, with no change to this code.
    const QDir root(QStringLiteral(TEST_DATA_DIR "diag/tracebacks"));
    int versions = 0;
    for (const QString &version : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ++versions;
        // Python 2 divides two whole numbers as whole numbers and words the error differently, so
        // the "zero" case expects another sentence for folders whose names start with "2.".
        const bool py2 = version.startsWith(QLatin1String("2."));
        const struct {
            const char *program;
            int line;
            const char *source;
            QString start;
        } cases[] = {
            {"name", 2, "print(say)", QStringLiteral("'say' adında bir değişken ya da fonksiyon tanımlanmamış.")},
            {"zero", 3, "print(a / b)",
             py2 ? QStringLiteral("Tam sayı bölmesinde (//) ya da kalan bulmada (%) bölen sıfır olamaz.")
                 : QStringLiteral("Bir sayı sıfıra bölünemez.")},
            {"index", 2, "print(liste[5])", QStringLiteral("Listede olmayan bir sıra numarasına")},
            {"key", 2, "print(notlar[\"ayşe\"])", QStringLiteral("Sözlükte '")},
            {"nested", 9, "return a / b", QStringLiteral("Bir sayı sıfıra bölünemez.")},
        };
        for (const auto &c : cases) {
            const QString file = root.filePath(version + QLatin1Char('/') + QLatin1String(c.program) + QStringLiteral(".txt"));
            // A report that is not there for a version is left out without failing. The row's name
            // joins version and program, for example "3.11.2 name", so a failure shows which
            // interpreter it belongs to.
            if (QFileInfo::exists(file))
                QTest::newRow(qPrintable(version + QLatin1Char(' ') + QLatin1String(c.program)))
                    << file << c.line << QString::fromUtf8(c.source) << c.start;
        }
    }
    // With no version folders the table would be empty and nothing would be compared. This makes a
    // wrong or empty data folder a failure.
    QVERIFY(versions >= 1);
}

void tst_TracebackExplainer::everyVersion()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, source);
    QFETCH(QString, start);
    const TracebackExplanation ex = explainShipped(readText(file));
    QCOMPARE(ex.positionLine, line);
    QCOMPARE(ex.errorValue, source);
    // Compares just the beginning, because later words can differ between versions, such as a
    // suggested name that older interpreters don't print.
    QVERIFY2(ex.explanation.startsWith(start), qPrintable(ex.explanation));
}

void tst_TracebackExplainer::wordFiling_data()
{
    QTest::addColumn<QString>("wordLine");
    QTest::addColumn<QStringList>("funcs");
    QTest::addColumn<QStringList>("nums");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("singles");
    QTest::addColumn<QStringList>("doubles");
    // An empty list for the kinds of values a row does not expect. Since all five lists are
    // compared, a word filed under an extra kind fails too.
    const QStringList none;
    // The comma after "f()," is dropped, and the brackets stay part of the called name.
    QTest::newRow("called name with a comma") << "f(), g()" << QStringList{"f()", "g()"} << none << none << none << none;
    // One hyphen between digits splits the word into two numbers. The two rows below mark the
    // limits: neither a leading hyphen nor a second one gives a number.
    QTest::newRow("two runs joined by a hyphen") << "3-4" << none << QStringList{"3", "4"} << none << none << none;
    QTest::newRow("negative number is filed nowhere") << "-1" << none << none << none << none << none;
    QTest::newRow("two hyphens: no number") << "1-2-3" << none << none << none << none << none;
    // Punctuation around digits is removed before filing: "3," gives 3 and "2)" gives 2, in the
    // order of the line. "(expected" and "got" are plain words and are filed nowhere.
    QTest::newRow("digits after tidying") << "(expected 3, got 2)" << none << QStringList{"3", "2"} << none << none << none;
    // The quotes stay on the value, and the surrounding bracket goes. A type's name such as "int"
    // has a list of its own, apart from other words in double quotes like "abc" in the next row.
    QTest::newRow("quoted type name") << "(not \"int\")" << none << none << QStringList{"\"int\""} << none << none;
    QTest::newRow("other double-quoted word") << "\"abc\"" << none << none << none << none << QStringList{"\"abc\""};
    QTest::newRow("a lone single quote counts") << "' 'a'" << none << none << none << QStringList{"'", "'a'"} << none;
    QTest::newRow("runs of blanks give empty words") << "a  1" << none << QStringList{"1"} << none << none << none;
}

void tst_TracebackExplainer::wordFiling()
{
    QFETCH(QString, wordLine);
    const TracebackValues v = fileWordLineValues(wordLine);
    // QTEST compares with the current row's column of that name, so the expected lists need no
    // QFETCH of their own.
    QTEST(v.funcList, "funcs");
    QTEST(v.numList, "nums");
    QTEST(v.tyList, "types");
    QTEST(v.apostropheList, "singles");
    QTEST(v.doubleList, "doubles");
}

void tst_TracebackExplainer::marks_data()
{
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("wordLine");
    QTest::addColumn<QString>("result");
    // "##" leaves one "#" in the text and does not use up the number: with 5 and 6, "a##" becomes
    // "a#5", "b#" takes the same 5, and "c#" takes 6.
    QTest::newRow("## then # share a number") << "a## b# c#" << "5 6" << "a#5 b5 c6";
    // Two marks joined by a hyphen both get the same number, so the single value 7 gives "7-7".
    QTest::newRow("#-# gives the number twice") << "#-#" << "7" << "7-7";
    // Punctuation right after a mark has to survive the filling: the comma after "func()" and the
    // semicolon after the empty quotes are still there in the result.
    QTest::newRow("comma after a mark") << "func(), ''; son" << "f() 'x'" << "f(), 'x'; son";
    QTest::newRow("type mark") << "(\"\" türü" << "\"int\")" << "(\"int\" türü";
    QTest::newRow("double-quoted mark") << "\"\" metni" << "\"abc\"" << "\"abc\" metni";
    QTest::newRow("plain words keep their blanks") << "a  b" << "" << "a  b";
    QTest::newRow("empty text") << "" << "" << "";
}

void tst_TracebackExplainer::marks()
{
    QFETCH(QString, turkish);
    QFETCH(QString, wordLine);
    TracebackValues v = fileWordLineValues(wordLine);
    QTEST(fillMarks(turkish, v), "result");
}

void tst_TracebackExplainer::failures_data()
{
    QTest::addColumn<QString>("message");
    // A complete report that would be explained. The rows below each spoil one thing in it, so a
    // failure points to a single cause.
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"/x/a.py\", line 3, in <module>\n"
                                      "    print(x)\nNameError: name 'x' is not defined\n");
    QTest::newRow("empty") << "";
    QTest::newRow("not from Python") << "Segmentation fault (core dumped)\n";
    // Cuts the report before the source line. The File line with its number is still there, but
    // the line that names the error is gone.
    QTest::newRow("truncated before the error line") << tb.left(tb.indexOf(QLatin1String("    print")));
    // replace() changes the string it is called on and "tb" is const, so each row works on its own
    // copy.
    QTest::newRow("no line number") << QString(tb).replace(QStringLiteral("line 3"), QStringLiteral("satır 3"));
    QTest::newRow("comma in the program path") << QString(tb).replace(QStringLiteral("/x/a.py"), QStringLiteral("/x,y/a.py"));
    QTest::newRow("no row fits") << QString(tb).replace(QStringLiteral("NameError: name 'x' is not defined"),
                                                         QStringLiteral("CustomError: olmadı"));
    // Meets the fake row added in the test, whose Turkish text asks for a number. The error line
    // "MarkError: y" has none to give, so the text can't be filled.
    QTest::newRow("more marks than values") << "Traceback\n  File \"a.py\", line 1, in m\n    x\nMarkError: y\n";
}

void tst_TracebackExplainer::failures()
{
    QFETCH(QString, message);
    // The shipped rows with one fake row at the end. Standing last, it can't take a report that a
    // shipped row would fit.
    const RuntimeErrorList rows = [&] {
        RuntimeErrorList r = shippedtexts::rows();
        r += fakeRows({{QStringLiteral("MarkError: ?"), QString(), QStringLiteral("# sayı")}});
        return r;
    }();
    // A report that can't be explained must throw, and the kind of exception is left open as long
    // as it derives from std::exception. A partly filled text returned as a normal result would
    // fail here.
    QVERIFY_EXCEPTION_THROWN(explainTraceback(message, rows, shippedtexts::lookup),
                             std::exception);
}

void tst_TracebackExplainer::learnerFrame_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("explanation");

    const QString zero = QStringLiteral("Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin.");
    const QString nested = readText(QStringLiteral(TEST_DATA_DIR "diag/tracebacks/3.11.2/nested.txt"));
    // Must equal the folder recorded in the stored report, blank and Turkish letters included,
    // because the learner's frame is found by comparing paths.
    const QString dir = QStringLiteral("/tmp/talvo ödev klasörü/");
    QTest::newRow("raised inside a function: the line that failed") << nested << dir + QStringLiteral("nested.py") << 2
        << QStringLiteral("return a / b") << zero;
    QTest::newRow("a library frame last: the learner's last line")
        << QStringLiteral("Traceback (most recent call last):\n"
                          "  File \"/ev/a.py\", line 3, in <module>\n    print(bol(1, 0))\n"
                          "  File \"/usr/lib/python3.11/kutu.py\", line 40, in bol\n    return a / b\n"
                          "ZeroDivisionError: division by zero\n")
        << QStringLiteral("/ev/a.py") << 3 << QStringLiteral("print(bol(1, 0))") << zero;
    QTest::newRow("a syntax-error report without the header")
        << QStringLiteral("  File \"/ev/s.py\", line 4\n    print(\"a\"\n         ^\nSyntaxError: '(' was never closed\n")
        << QStringLiteral("/ev/s.py") << 4 << QStringLiteral("print(\"a\"")
        << QStringLiteral("Açılan '(' işareti hiç kapatılmamış. Karşılığı olan kapatma işaretini ekleyin. «print(\"a\"» "
                          "satırında açılan «(» kapanmıyor; eşini («)») satırın sonuna koyun: print(\"a\")");
    QTest::newRow("a warning before the traceback")
        << QStringLiteral("/ev/w.py:1: SyntaxWarning: invalid escape sequence '\\d'\n  yol = 'C:\\d'\n"
                          "Traceback (most recent call last):\n  File \"/ev/w.py\", line 2, in <module>\n"
                          "    print(1 / 0)\n          ~~^~~\nZeroDivisionError: division by zero\n")
        << QStringLiteral("/ev/w.py") << 2 << QStringLiteral("print(1 / 0)") << zero;
    // Commas and colons also separate parts of the report's own lines. Inside the quoted value
    // "3,7:5" they have to be left alone.
    QTest::newRow("a value with a comma and a colon")
        << QStringLiteral("Traceback (most recent call last):\n  File \"/ev/f.py\", line 1, in <module>\n"
                          "    x = float(\"3,7:5\")\nValueError: could not convert string to float: '3,7:5'\n")
        << QStringLiteral("/ev/f.py") << 1 << QStringLiteral("x = float(\"3,7:5\")")
        << QStringLiteral("'3,7:5' değeri ondalıklı bir sayıya (float) çevrilemez. Metnin bir sayı olduğundan ve "
                          "ondalık ayırıcı olarak virgül değil nokta kullandığınızdan emin olun.");
    // Newer interpreters print a line of "~" and "^" under the source. It must not be taken for
    // the source line or the error, and the "/" from the message has to reach the text.
    QTest::newRow("an operator")
        << QStringLiteral("Traceback (most recent call last):\n  File \"/ev/o.py\", line 2, in <module>\n"
                          "    print(a / b)\n          ~~^~~\nTypeError: unsupported operand type(s) for /: 'str' and 'int'\n")
        << QStringLiteral("/ev/o.py") << 2 << QStringLiteral("print(a / b)")
        << QStringLiteral("'str' ile 'int' türündeki değerler arasında bu işlem (/) yapılamaz. İki değerin türünü "
                          "birbirine uygun hâle getirin; örneğin int(), float() ya da str() ile dönüştürün.");
}

// The marked line is where the learner's file failed; reports without the header are read too;
// values keep their characters.
void tst_TracebackExplainer::learnerFrame()
{
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, source);
    QFETCH(QString, explanation);
    // Declared before the try block so that the comparisons can stand outside it. QFAIL leaves the
    // function, so they are not reached after an exception.
    TracebackExplanation ex;
    try {
        ex = explainTraceback(message, shippedtexts::rows(), shippedtexts::lookup, file);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QCOMPARE(ex.positionLine, line);
    QCOMPARE(ex.errorValue, source);
    QCOMPARE(ex.explanation, explanation);
    // tracebackLine finds the line by itself, without building an explanation. It has to agree
    // with the full result, and it gives 0 for a report that names no line.
    QCOMPARE(tracebackLine(message, file), line);
    QCOMPARE(tracebackLine(QStringLiteral("KeyboardInterrupt\n"), file), 0);
}

// A row without a key has no English text to look up and line up with the error line. The lookup
// must then not be called, and the marks in the Turkish text are filled from the error line
// directly.
void tst_TracebackExplainer::nullKeySkipsAlignment()
{
    // The text holds 'x' as a plain word and '' as a mark. For the error 'k' the result is "'x'
    // yok: 'k'": the mark is filled, and the word that looks like a value stays.
    const RuntimeErrorList rows = fakeRows({{QStringLiteral("KeyError: 'x'"), QString(), QStringLiteral("'x' yok: ''")}});
    const QString tb = QStringLiteral("Traceback\n  File \"a.py\", line 1, in m\n    d['k']\nKeyError: 'k'\n");
    bool looked = false;
    // Records that it was called instead of failing on the spot, so the check can be made after
    // the explanation has come back.
    const TracebackExplanation ex = explainTraceback(tb, rows, [&](const QVariant &) {
        looked = true;
        return QString();
    });
    QVERIFY(!looked);
    QCOMPARE(ex.explanation, QStringLiteral("'x' yok: 'k'"));
}

// How the error line's values reach the Turkish text.
void tst_TracebackExplainer::valuesInTheText_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("a value with blanks") << "KeyError: '@1'" << "Sözlükte '@1' yok." << "KeyError: 'ad soyad'"
                                         << "Sözlükte 'ad soyad' yok.";
    // The placeholders are numbered, so the Turkish sentence can use the values in another order
    // than the English one: '@1' is 'a b' and '@2' is 'c d e', and they come out swapped.
    QTest::newRow("blanks, then more words") << "E: '@1' and '@2'?" << "'@2' ile '@1'" << "E: 'a b' and 'c d e'?"
                                             << "'c d e' ile 'a b'";
    // Using a placeholder does not use it up, so the same value can be put in more than once.
    QTest::newRow("a placeholder twice") << "E: '@1'" << "'@1' yok; '@1' yazın." << "E: 'x'" << "'x' yok; 'x' yazın.";
    // "#" has no number of its own, so the order decides: the first mark gets 3 and the second
    // gets 2.
    QTest::newRow("numbers inside parentheses") << "E: (expected #, got #)" << "# değişken, # değer"
                                                << "E: (expected 3, got 2)" << "3 değişken, 2 değer";
    QTest::newRow("a comma inside a word stays") << "E: x" << "3,14 gibi; a, b" << "E: x" << "3,14 gibi; a, b";
    QTest::newRow("the rest of the line") << "E: <TEXT>" << "İleti: <TEXT>." << "E: Yaş negatif olamaz"
                                          << "İleti: Yaş negatif olamaz.";
    // Braces mark fixed words of the message. 'str' has to be matched but gives no value to the
    // text, so '@2' is filled with 'x'.
    QTest::newRow("a literal is no value") << "E: {'str'} has no '@2'" << "'@2' yok" << "E: 'str' has no 'x'"
                                           << "'x' yok";
}

void tst_TracebackExplainer::valuesInTheText()
{
    QFETCH(QString, templ);
    QFETCH(QString, turkish);
    QFETCH(QString, errorLine);
    // The key is fixed to "k", not null, so this goes the other way round from
    // nullKeySkipsAlignment: the lookup is used, and the values are taken by lining its text up
    // with the error line.
    const RuntimeErrorList rows = fakeRows({{templ, QStringLiteral("k"), turkish}});
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"/ev/a.py\", line 1, in <module>\n"
                                      "    f()\n%1\n").arg(errorLine);
    TracebackExplanation ex;
    try {
        // The lookup ignores the key and returns the row's own template, which stands in for the
        // English text belonging to that key.
        ex = explainTraceback(tb, rows, [&](const QVariant &) { return templ; }, QStringLiteral("/ev/a.py"));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QTEST(ex.explanation, "explanation");
    QCOMPARE(ex.key, QVariant(QStringLiteral("k")));
}

// An exception group's report: the group's own line is explained, the learner's failing line
// (in a sub-exception) is marked.
void tst_TracebackExplainer::exceptionGroup()
{
    const QString report = readText(QStringLiteral(TEST_DATA_DIR "beginner/tracebacks/hata_grubu.txt"));
    QVERIFY(!report.isEmpty());
    // Has to match the path in the stored report, otherwise no frame would count as the learner's.
    const QString file = QStringLiteral("/home/ogrenci/odev/hata_grubu.py");
    TracebackExplanation ex;
    try {
        ex = explainTraceback(report, shippedtexts::rows(), shippedtexts::lookup, file);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QCOMPARE(ex.key, QVariant(QStringLiteral("exception_group")));
    QCOMPARE(ex.rule, QStringLiteral("ExceptionGroup"));
    // The group's own frames come first in the report, but the mark belongs to the line that
    // raised the ValueError inside it. The explanation, checked below, still speaks about the
    // group.
    QCOMPARE(ex.positionLine, 5);
    QCOMPARE(ex.errorValue, QStringLiteral("raise ValueError(\"bozuk adres\")"));
    QVERIFY2(ex.explanation.contains(QLatin1String("(unhandled errors in a TaskGroup (1 sub-exception))")),
             qPrintable(ex.explanation));
    QCOMPARE(tracebackLine(report, file), 5);
}

void tst_TracebackExplainer::nameHints_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("hint");
    QTest::newRow("a word that wants quotes") << "renk = kirmizi\n" << 1 << " It gets no value anywhere.";
    // "sayac += 1" needs an earlier value, so it does not count as giving one. Otherwise the hint
    // would speak of a value further down.
    QTest::newRow("only counted up, never started") << "while sayac < 5:\n    sayac += 1\n" << 1
                                                    << " It gets no value anywhere.";
    QTest::newRow("a function's variable") << "def f():\n    sonuc = 2\n\nf()\nprint(sonuc)\n" << 5
                                           << " It gets a value only inside a function.";
    QTest::newRow("a parameter") << "def f(sonuc):\n    return sonuc\n\nprint(sonuc)\n" << 4
                                 << " It gets a value only inside a function.";
    QTest::newRow("given below") << "print(mesaj)\nmesaj = 1\n" << 1 << " It gets a value only further down.";
    // The assignment stands above the failing line, so order alone would not explain the error.
    // Because it is inside an if block, the hint says that the block did not run.
    QTest::newRow("in an if block") << "if x:\n    sonuc = 1\nprint(sonuc)\n" << 3
                                    << " It gets a value only in a block that did not run.";
    QTest::newRow("a loop variable of a loop that did not run") << "for sonuc in []:\n    pass\nprint(sonuc)\n" << 3
                                                                 << " It gets a value only in a block that did not run.";
    QTest::newRow("a comparison gives no value") << "if sonuc == 1:\n    pass\n" << 1 << " It gets no value anywhere.";
    // An import gives the name a value in a way that doesn't explain the error. In this and other
    // unclear cases the hint must be empty instead of a guess.
    QTest::newRow("imported: nothing clear") << "from m import sonuc\nprint(sonuc)\n" << 2 << "";
    QTest::newRow("a class attribute: nothing clear") << "class A:\n    sonuc = 1\nprint(sonuc)\n" << 3 << "";
    QTest::newRow("given above (deleted since): nothing clear") << "sonuc = 1\ndel sonuc\nprint(sonuc)\n" << 3 << "";
    // "sonuclar" begins with "sonuc" but is a different name, so names have to be compared whole.
    QTest::newRow("a longer name is another name") << "sonuclar = 1\nprint(sonuc)\n" << 2 << " It gets no value anywhere.";
    QTest::newRow("the object's value without self") << "class K:\n    def __init__(self, sonuc):\n        self.sonuc = sonuc\n    def f(self):\n        return sonuc\n" << 5
        << " It is an attribute of the object.";
    // The counterpart of the row above: the same kind of assignment to self, but the name is read
    // outside the class, where writing "self." would not help.
    QTest::newRow("self in the class, the name used outside it") << "class K:\n    def __init__(self):\n        self.sonuc = 1\nprint(sonuc)\n" << 4
        << " It gets no value anywhere.";
    QTest::newRow("no program text") << "" << 1 << "";
}

void tst_TracebackExplainer::nameHints()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    // The table has no column for the name, so it is picked by what the program contains, and
    // "sonuc" is the fallback. A new row about another name has to be added to this chain, or the
    // test would ask about the wrong one.
    const QString name = program.contains(QLatin1String("kirmizi")) ? QStringLiteral("kirmizi")
        : program.contains(QLatin1String("sayac"))                 ? QStringLiteral("sayac")
        : program.contains(QLatin1String("mesaj"))                 ? QStringLiteral("mesaj")
                                                                   : QStringLiteral("sonuc");
    QTEST(nameErrorHint(name, program, line), "hint");
}

void tst_TracebackExplainer::firstFittingRowWins()
{
    // Both templates fit the line "E: 'k'", the first with its "?" and the second with a quoted
    // value. The order of the table decides and not how exact the fit is, so special rows must
    // stand before general ones.
    const RuntimeErrorList rows = fakeRows({{QStringLiteral("E: ?"), QString(), QStringLiteral("birinci")},
                                            {QStringLiteral("E: 'x'"), QString(), QStringLiteral("ikinci")}});
    const QString tb = QStringLiteral("Traceback\n  File \"a.py\", line 1, in m\n    f()\nE: 'k'\n");
    QCOMPARE(explainTraceback(tb, rows, [](const QVariant &) { return QString(); }).explanation, QStringLiteral("birinci"));
}

// A traceback of a few megabytes is explained (or refused) without stalling on the patterns.
void tst_TracebackExplainer::hugeTraceback()
{
    QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"a.py\", line 5, in <module>\n    f()\n");
    const QString frame = QStringLiteral("  File \"a.py\", line 2, in f\n    f()\n");
    // Counts characters, not bytes. Tens of thousands of equal frames are added, which makes a
    // pattern that searches back and forth over the text show up as a very long run.
    while (tb.size() < 3 * 1024 * 1024)
        tb += frame;
    // A single value of 200,000 letters also tests the part that reads the error line, not just
    // the part that walks through the frames.
    tb += QStringLiteral("KeyError: '") + QString(200000, QLatin1Char('a')) + QStringLiteral("'\n");
    const TracebackExplanation ex = explainShipped(tb);
    QCOMPARE(ex.positionLine, 5);
    // Since explainShipped turns an exception into a text starting with "(", this also shows that
    // the report was explained and not refused.
    QVERIFY(ex.explanation.startsWith(QStringLiteral("Sözlükte 'aaa")));
}

// Creates a main function with a QCoreApplication, so the tests run on a machine without a
// display. QProcess, which two of the tests use, works without a graphical application.
QTEST_GUILESS_MAIN(tst_TracebackExplainer)
#include "tst_TracebackExplainer.moc"
