// The run-time rules, one table per error family. Each case is a learner's failing program, run
// through the program's own runner (so the report is the interpreter's and the facts are the
// runner's), or without the facts, as an old report or another interpreter leaves it; what the
// explanation must say and never say, and the line it proposes. A proposal is applied and run:
// the program then gets past the line that failed.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "beginnerreports.h"
#include "codeproposal.h"
#include "diagnostic.h"
#include "runfacts.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "shippedtexts.h"
#include "testhome.h"
#include "tracebackexplainer.h"

namespace {

// An absolute path, so the cases run on the system's own interpreter whatever PATH says.
// initTestCase() skips the whole test when nothing executable is there.
const QString kPython = QStringLiteral("/usr/bin/python3");

// What one run leaves behind. run() also returns it with its defaults when the program could not
// be written, started or finished in time, so a default Run means that no result came back, not
// that the program said nothing.
struct Run
{
    // Starts at -1 and not 0, so a run that never got as far as an exit code is not taken for a
    // program that ran through.
    int exitCode = -1;
    QString report;
    // Empty when runfacts::take() gave nothing back. check() insists on a value only for the rows
    // that ask for the facts.
    std::optional<RunFacts> facts;
};

// The program run as the program runs it: the runner writes the interpreter's report and, for a
// run with an id, the facts of the failing line.
Run run(const QString &file, const QString &program, const QString &input)
{
    // Truncate matters because check() runs twice in the same folder: the corrected program
    // overwrites the failed one under the same path, and that path is what tracebackLine() is
    // given to find the learner's own line in either report.
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(program.toUtf8());
    // Closed before the interpreter starts, since QFile buffers its writes and Python could
    // otherwise read a program that is cut short or empty.
    f.close();
    const QString errorFile = QFileInfo(file).absolutePath() + QStringLiteral("/hata.txt");
    // The report and the facts of an earlier run in this folder go first. Without this, a
    // corrected program that runs through could be judged by the report its failing predecessor
    // left there.
    QFile::remove(errorFile);
    QFile::remove(runfacts::factsPath(errorFile));
    QProcess python;
    python.setWorkingDirectory(QFileInfo(file).absolutePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The input is written as UTF-8 further down, and many prompts and answers hold Turkish
    // letters. Setting the encoding here keeps the child's standard streams from depending on the
    // locale of the machine that runs the test.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    // The id asks the runner for the facts. It has to be the same string that is given to
    // runfacts::take() at the end of this function, so a change here needs the same change there.
    env.insert(QStringLiteral("TALVO_RUN_ID"), QStringLiteral("kural"));
    python.setProcessEnvironment(env);
    // The runner's own arguments come in this order: where the report goes, then the program to
    // run.
    python.start(kPython, {TestHome::buildHome() + QStringLiteral("Bin/run/talvo_run.py"), errorFile, file});
    if (!python.waitForStarted(30000))
        return {};
    python.write(input.toUtf8());
    // Closing the channel gives the program an end of input once the row's text is used up. One
    // input() too many then fails at once with an EOFError, where an open channel would keep it
    // waiting until the timeout.
    python.closeWriteChannel();
    if (!python.waitForFinished(30000)) {
        python.kill();
        // kill() only asks for the end of the process. The second wait lets it really finish, so
        // the QProcess is not destroyed while its child is still running.
        python.waitForFinished();
        return {};
    }
    QFile report(errorFile);
    // A report that cannot be opened gives an empty text, the same as a run that wrote none. The
    // exit code tells the two outcomes of the program apart, not the report.
    const QString text = report.open(QIODevice::ReadOnly) ? QString::fromUtf8(report.readAll()) : QString();
    return {python.exitCode(), text, runfacts::take(runfacts::factsPath(errorFile), QStringLiteral("kural"))};
}

// "N: line" of a proposal's edit (1-based, "+N: line" for a line put in before N + 1).
QString shown(const CodeProposal &p)
{
    QStringList out;
    for (const CodeEdit &e : p.edits)
        out << QStringLiteral("%1%2: %3").arg(e.insert ? QStringLiteral("+") : QString()).arg(e.line + 1).arg(e.text);
    // No edits give an empty string, which compares equal to the QString() the tables use for "no
    // line proposed".
    return out.join(QStringLiteral(" / "));
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data, fills the table from it,
// and calls the test slot once per row. The test slots share one body, check(), so a new family
// needs a table, a one-line slot and nothing more. A new case is just a row.
class tst_RuntimeRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void operators_data();
    // check() is the whole body on purpose. A failed QVERIFY only returns from the function it
    // stands in, so nothing may follow the call here that relies on the checks having passed.
    void operators() { check(); }
    void none_data();
    void none() { check(); }
    void calls_data();
    void calls() { check(); }
    void attributes_data();
    void attributes() { check(); }
    void indexes_data();
    void indexes() { check(); }
    void values_data();
    void values() { check(); }
    void sequences_data();
    void sequences() { check(); }
    void imports_data();
    void imports() { check(); }
    void names_data();
    void names() { check(); }
    void checkedProposals_data();
    void checkedProposals() { check(); }

private:
    // Has to be called first in each _data slot, because Qt Test needs the columns before the
    // first newRow().
    static void columns();
    void check();
};

// Runs once before the tables. A skip or a failure here keeps the test slots from running, so a
// machine without the interpreter reports a skip and not a long list of failed rows.
void tst_RuntimeRules::initTestCase()
{
    if (!QFileInfo(kPython).isExecutable())
        QSKIP("no /usr/bin/python3");
    // The explanations are looked up in these rows. With an empty table each case would fail for
    // the same reason, so it is settled once here.
    QVERIFY(!shippedtexts::rows().isEmpty());
}

// The rows stream their values by position, so the order and the types here have to match each <<
// chain. A value left out, or two swapped, breaks the row and not the rule it is meant to test.
void tst_RuntimeRules::columns()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("facts");        // false: a report without the run's facts
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("never");
    QTest::addColumn<QString>("proposed"); // shown(): empty when no line is proposed
}

// One case from start to end. The program is run and must fail, its report is explained with or
// without the facts, and the text and the proposal are compared with the row. A proposal is then
// applied to the program and run again with the same input. The order matters: each step relies on
// the check before it.
void tst_RuntimeRules::check()
{
    QFETCH(QString, program);
    QFETCH(QString, input);
    QFETCH(bool, facts);
    QFETCH(QStringList, says);
    QFETCH(QStringList, never);
    QFETCH(QString, proposed);
    // A new folder for each row, removed when check() returns, so no program, report or facts file
    // passes from one case to the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("odev.py"));
    const Run failed = run(file, program, input);
    // Guards the table itself: a program that runs through has no error to explain, and its row
    // would test nothing.
    QVERIFY2(failed.exitCode != 0, qPrintable(QStringLiteral("the program does not fail")));
    // The line of the learner's file that the report blames. It is kept for the last check, which
    // compares it with the place where the corrected program stops.
    const int line = tracebackLine(failed.report, file);
    QVERIFY2(line > 0, qPrintable(failed.report));
    // Asked only of the rows that want the facts. It also guarantees a value for the dereference
    // in the call below.
    QVERIFY2(!facts || failed.facts, "the runner left no facts");
    // The runner is given its id in each run, so the facts may well exist for a row with false.
    // Passing nullptr is what hides them, and the explanation then has to manage with the report
    // and the program's text.
    const TracebackExplanation ex =
        explainTraceback(failed.report, shippedtexts::rows(), shippedtexts::lookup, file, program, facts ? &*failed.facts : nullptr);
    // Plain, case-sensitive substrings, and each one has to be there. "Satır 1" at the start of a
    // sentence and "satır 1" inside one are therefore different expectations.
    for (const QString &w : says)
        QVERIFY2(ex.explanation.contains(w), qPrintable(w + QStringLiteral(" not in: ") + ex.explanation));
    for (const QString &w : never)
        QVERIFY2(!ex.explanation.contains(w), qPrintable(w + QStringLiteral(" in: ") + ex.explanation));
    // Exact, down to the indentation and the number of edits. For a row with an empty expectation
    // this is also the check that no line was offered.
    QCOMPARE(shown(ex.proposal), proposed);
    // Asked for each row, with or without a proposal: a second judgement on the advice,
    // independent of the phrases the row lists. An empty string means that nothing was found,
    // otherwise the string says what.
    const QString fault = beginnerreports::codeAdviceFault(ex.explanation, ex.proposal, program);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + ex.explanation));
    if (ex.proposal.isEmpty())
        return;
    // With the proposal the program gets past the line: it runs through, or fails elsewhere.
    const Run fixed = run(file, ex.proposal.appliedTo(program), input);
    QVERIFY2(fixed.exitCode == 0 || tracebackLine(fixed.report, file) != line, qPrintable(fixed.report));
}

// Operators between values that do not go together. Many rows come in pairs that differ in one
// detail, such as a decimal typed instead of a whole number or a name also printed elsewhere. That
// detail decides whether a line may be proposed or only advice given, so change such rows
// together.
void tst_RuntimeRules::operators_data()
{
    columns();
    QTest::newRow("a number joined to words") << "ad = input(\"Adın ne? \")\nyas = int(input(\"Kaç yaşındasın? \"))\nprint(\"Merhaba \" + ad + \", \" + yas + \" yaşındasın.\")\n"
        << "Elif\n15\n" << true << QStringList{"«yas»", "str(yas)"} << QStringList{"int(input(...))"}
        << "3: print(\"Merhaba \" + ad + \", \" + str(yas) + \" yaşındasın.\")";
    // The brackets of str() must take in the whole product. str(fiyat * 2) gives "25.0", while
    // str(fiyat) * 2 would run without an error and print "12.512.5".
    QTest::newRow("a product joined to words") << "fiyat = float(input(\"Fiyat: \"))\nprint(\"Toplam: \" + fiyat * 2)\n" << "12.5\n"
        << true << QStringList{"«fiyat * 2»", "str(fiyat * 2)"} << QStringList{"str(fiyat) * 2"}
        << "2: print(\"Toplam: \" + str(fiyat * 2))";
    QTest::newRow("a number read as text, added to") << "yas = input(\"Yaşınız: \")\nprint(yas + 10)\n" << "14\n"
        << true << QStringList{"«yas»", "satır 1", "int(input"} << QStringList{"str(10)", "şöyle olmalı"} << QString();
    QTest::newRow("a decimal read as text, added to") << "boy = input(\"Boy: \")\nprint(boy + 0.05)\n" << "1.70\n"
        << true << QStringList{"Satır 1 şöyle olmalı: boy = float(input(\"Boy: \"))"} << QStringList{"int(input"}
        << "1: boy = float(input(\"Boy: \"))";
    // Here float() can be proposed for a whole number, because / gives a decimal anyway: 840 / 4
    // is 210.0 whichever way the 840 was read.
    QTest::newRow("a whole number read as text, divided") << "hesap = input(\"Hesap: \")\nkisi = 4\nprint(hesap / kisi)\n" << "840\n"
        << true << QStringList{"float(input"} << QStringList{"int(input"} << "1: hesap = float(input(\"Hesap: \"))";
    QTest::newRow("a text read, divided, without the facts") << "hesap = input(\"Hesap: \")\nprint(hesap / 4)\n" << "840\n"
        << false << QStringList{"float(input"} << QStringList{} << "1: hesap = float(input(\"Hesap: \"))";
    QTest::newRow("a text read, added to, without the facts") << "yas = input(\"Yaşınız: \")\nprint(yas + 10)\n" << "14\n"
        << false << QStringList{"int(input(...))"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("a decimal read in a loop, compared") << "for i in range(2):\n    puan = input(\"Puan: \")\n    if puan >= 50:\n        print(\"geçti\")\n"
        << "70.5\n40\n" << true << QStringList{"Satır 2 şöyle olmalı"} << QStringList{} << "2:     puan = float(input(\"Puan: \"))";
    // float("3,5") fails as well, so stating the usual float(input(...)) line would only trade one
    // error for another.
    QTest::newRow("a decimal comma read as text") << "fiyat = input(\"Fiyat: \")\nprint(fiyat * 1.2)\n" << "3,5\n"
        << true << QStringList{"«fiyat»"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("a read put in the sum itself") << "print(input(\"Sayı: \") / 2)\n" << "9\n"
        << true << QStringList{"float(input(\"Sayı: \")) / 2"} << QStringList{} << "1: print(float(input(\"Sayı: \")) / 2)";
    // The typed value 'elma' shows that no conversion can help. With len() the sum is 4 - 1 = 3,
    // which is the index of the last letter.
    QTest::newRow("a word where a number was meant") << "kelime = input(\"Bir kelime girin: \")\nson = kelime - 1\nprint(kelime[son])\n"
        << "elma\n" << true << QStringList{"'elma'", "len(kelime)"} << QStringList{"int(input"}
        << "2: son = len(kelime) - 1";
    QTest::newRow("two signs and nothing decides") << "def topla(x, y):\n    return x + y + 1\n\nprint(topla(\"a\", \"b\"))\n"
        << "" << false << QStringList{} << QStringList{"solundaki", "str(1)"} << QString();
    // The whole assignment is replaced. Keeping "notlar =" in front of append would store None,
    // since append changes the list in place and returns nothing.
    QTest::newRow("one value put at a list's end") << "notlar = []\nfor i in range(3):\n    puan = int(input(\"Not: \"))\n    notlar = notlar + puan\nprint(notlar)\n"
        << "50\n60\n70\n" << true << QStringList{"append"} << QStringList{}
        << "4:     notlar.append(puan)";
    QTest::newRow("the list for its item, in a loop over its indexes") << "notlar = [62, 45]\nfor i in range(len(notlar)):\n    notlar[i] = notlar + 5\nprint(notlar)\n"
        << "" << true << QStringList{"notlar[i]"} << QStringList{"notlar.append"}
        << "3:     notlar[i] = notlar[i] + 5";
    QTest::newRow("a type's name given as a value") << "sayac = range\nwhile sayac > 0:\n    sayac -= 1\n" << ""
        << true << QStringList{"«sayac»", "satır 1", "sayac = range"} << QStringList{} << QString();
    // Python's message for this error speaks of a sequence, which fits a text and a list alike.
    // This row and the next one make sure the explanation names the right kind: the text is
    // converted where it is read, and the list gets its index.
    QTest::newRow("a text times a float") << "fiyat = input(\"Fiyat: \")\nkdvli = fiyat * 1.20\nprint(kdvli)\n" << "100\n"
        << true << QStringList{"«fiyat» bir metin (str)", "input()"} << QStringList{"bir liste"}
        << "1: fiyat = float(input(\"Fiyat: \"))";
    QTest::newRow("a list times a float, in a loop over its indexes") << "fiyatlar = [120, 45.5]\nzamli = []\nfor i in range(len(fiyatlar)):\n    zamli.append(fiyatlar * 1.1)\nprint(zamli)\n"
        << "" << true << QStringList{"«fiyatlar» bir liste", "fiyatlar[i]"} << QStringList{"bir metin (str)"}
        << "4:     zamli.append(fiyatlar[i] * 1.1)";
    // Both values are texts, so converting one would leave the division failing. The proposal
    // changes the line that divides, inside the function, and 300 / 4 then gives 75.0.
    QTest::newRow("two texts typed divided, in a function") << "def hiz(yol, sure):\n    return yol / sure\n\n\nkm = input(\"Yol: \")\nsaat = input(\"Süre: \")\nprint(hiz(km, saat))\n"
        << "300\n4\n" << true << QStringList{"float()"} << QStringList{} << "2:     return float(yol) / float(sure)";
    QTest::newRow("two texts typed multiplied, one a decimal") << "fiyat = input(\"Fiyat: \")\nadet = input(\"Adet: \")\ntutar = fiyat * adet\nprint(tutar)\n"
        << "12.5\n4\n" << true << QStringList{"float()"} << QStringList{} << "3: tutar = float(fiyat) * float(adet)";
    // The answer would print as 42 with int() and as 42.0 with float(). The program shows no
    // preference, so no line is stated. In the row before, the 12.5 typed rules int() out.
    QTest::newRow("two whole numbers typed multiplied: int or float, nothing says") << "a = input(\"a: \")\nb = input(\"b: \")\nprint(a * b)\n"
        << "6\n7\n" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("two texts divided, one printed as typed elsewhere") << "a = input(\"a: \")\nb = input(\"b: \")\nprint(a, \"/\", b)\nprint(a / b)\n"
        << "6\n4\n" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("a whole number typed, divided with //") << "dakika = input(\"Dakika: \")\nsaat = dakika // 60\nprint(saat)\n"
        << "135\n" << true << QStringList{"Satır 1 şöyle olmalı"} << QStringList{} << "1: dakika = int(input(\"Dakika: \"))";
    // With a text on its left, % means formatting, so Python complains about arguments not
    // converted and not about the remainder. The typed 8 shows that a remainder was meant. In the
    // next row 'Ali' is no number, so no line follows.
    QTest::newRow("a whole number typed, its remainder by 2") << "sayi = input(\"Sayı: \")\nif sayi % 2 == 0:\n    print(\"çift\")\n"
        << "8\n" << true << QStringList{"«sayi»"} << QStringList{} << "1: sayi = int(input(\"Sayı: \"))";
    QTest::newRow("a text of words left of %") << "ad = input(\"Ad: \")\nprint(ad % 2)\n"
        << "Ali\n" << true << QStringList{"'Ali'"} << QStringList{"şöyle olmalı"} << QString();
    // The value is only compared, and 15.0 < 13 comes out as 15 < 13 does, so float() changes
    // nothing that can be seen. In the row after this one the value is also printed, 20 would
    // become 20.0, and the line is held back.
    QTest::newRow("a whole number typed, only compared") << "yas = input(\"Yaş: \")\nif yas < 13:\n    print(\"çocuk\")\nelif yas < 18:\n    print(\"genç\")\n"
        << "15\n" << true << QStringList{"Satır 1 şöyle olmalı"} << QStringList{} << "1: yas = float(input(\"Yaş: \"))";
    QTest::newRow("a whole number typed, compared and printed") << "yas = input(\"Yaş: \")\nif yas >= 18:\n    print(yas, \"yaşında, reşit\")\n"
        << "20\n" << true << QStringList{"int(input(...))"} << QStringList{"şöyle olmalı"} << QString();
    // The multiplication does not fail: "12" * 3 is "121212", and only the division stops. The
    // text therefore has to explain the repetition, and the proposal goes back to the read, giving
    // 12.0 * 3 / 2 = 18.0.
    QTest::newRow("a text typed, repeated by a number, divided") << "fiyat = input(\"Fiyat: \")\nadet = 3\nprint(fiyat * adet / 2)\n"
        << "12\n" << true << QStringList{"tekrarlar"} << QStringList{} << "1: fiyat = float(input(\"Fiyat: \"))";
    QTest::newRow("a text repeated by a whole number typed") << "n = input(\"Kaç? \")\nfor i in range(3):\n    print(\"-\" * n)\n"
        << "5\n" << true << QStringList{"int()"} << QStringList{} << "3:     print(\"-\" * int(n))";
    QTest::newRow("a text repeated by a number typed, used bare elsewhere") << "n = input(\"Kaç? \")\nprint(\"-\" * n)\nprint(n + \" çizgi\")\n"
        << "5\n" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
}

// Values that turn out to be None. The line that fails is often not the line at fault, so the
// proposals mostly point back to where None was stored or to the function that gave it.
void tst_RuntimeRules::none_data()
{
    columns();
    QTest::newRow("sort's None kept") << "puanlar = [67, 92, 45]\nsirali = puanlar.sort()\nprint(sirali[0])\n" << ""
        << true << QStringList{"«sirali»", "sorted(puanlar)"} << QStringList{} << "2: sirali = sorted(puanlar)";
    QTest::newRow("sort's None kept, the list read again") << "puanlar = [67, 92, 45]\nsirali = puanlar.sort()\nprint(puanlar)\nprint(sirali[0])\n" << ""
        << true << QStringList{"«sirali»", "sorted(puanlar)"} << QStringList{} << QString();
    QTest::newRow("a list given sort's None") << "isimler = [\"b\", \"a\"]\nisimler = isimler.sort()\nfor isim in isimler:\n    print(isim)\n"
        << "" << true << QStringList{"«isimler»"} << QStringList{} << "2: isimler.sort()";
    QTest::newRow("a function returns sort's None") << "def sirala(liste):\n    return liste.sort(reverse=True)\n\n\nsirali = sirala([3, 1, 2])\nprint(sirali[0])\n"
        << "" << true << QStringList{"«sirala»", "satır 2"} << QStringList{"bazı durumlarda"}
        << "2:     return sorted(liste, reverse=True)";
    QTest::newRow("a function prints its result") << "def kdv(fiyat):\n    print(fiyat * 0.20)\n\n\ntoplam = 350 + kdv(350)\nprint(toplam)\n"
        << "" << false << QStringList{"«kdv»", "return"} << QStringList{} << "2:     return fiyat * 0.20";
    // The inserted return stands at the level of the function's body, after the loop. Inside the
    // loop it would leave the function too early, and the caller would not get the full [2, 4].
    QTest::newRow("a function builds a list and returns nothing") << "def ciftler(liste):\n    sonuc = []\n    for s in liste:\n        if s % 2 == 0:\n            sonuc.append(s)\n\n\nfor s in ciftler([1, 2, 4]):\n    print(s)\n"
        << "" << false << QStringList{"«ciftler»"} << QStringList{} << "+6:     return sonuc";
    QTest::newRow("append's None kept, then used") << "l = []\nl = l.append(4)\nl.append(5)\n" << ""
        << true << QStringList{"«l»", "l.append(4)"} << QStringList{} << "2: l.append(4)";
    QTest::newRow("which value is None: nothing decides") << "l = []\nif len(l) > 5:\n    l = [1]\nelse:\n    l = l.append(4)\nl.append(5)\n"
        << "" << false << QStringList{} << QStringList{"«l» None"} << QString();
    QTest::newRow("which value is None: the run names the line") << "l = []\nif len(l) > 5:\n    l = [1]\nelse:\n    l = l.append(4)\nl.append(5)\n"
        << "" << true << QStringList{"«l» None", "l.append(4)"} << QStringList{} << "5:     l.append(4)";
    // "abc" holds no digits, so re.match() gives None. What to do then is the learner's choice, so
    // the text shows the "if m:" test and no line is proposed.
    QTest::newRow("a search that found nothing") << "import re\nm = re.match(r\"\\d+\", \"abc\")\nprint(m.group())\n" << ""
        << true << QStringList{"«m»", "re.match", "if m:"} << QStringList{} << QString();
}

// Things called that cannot be called, and calls with the wrong arguments. For methods the count
// of arguments is the trap, since Python passes the object itself as the first one.
void tst_RuntimeRules::calls_data()
{
    columns();
    QTest::newRow("a list called") << "notlar = [72, 85]\nprint(\"İlk:\", notlar(0))\n" << "" << true 
        << QStringList{"«notlar» bir liste", "köşeli parantez"} << QStringList{"başka bir ad"} << "2: print(\"İlk:\", notlar[0])";
    QTest::newRow("a dictionary called") << "fiyatlar = {\"elma\": 25}\nprint(fiyatlar(\"elma\"))\n" << "" << true 
        << QStringList{"«fiyatlar» bir sözlük"} << QStringList{} << "2: print(fiyatlar[\"elma\"])";
    // After the loop sum is the number 3 and hides the built-in function. Square brackets would be
    // bad advice here, unlike in the two rows above. The renaming touches several lines, so no
    // single line is proposed.
    QTest::newRow("a built-in's name given a number") << "sum = 0\nfor n in [1, 2]:\n    sum = sum + n\nprint(sum([1, 2]))\n" << ""
        << true << QStringList{"«sum»", "başka bir ad"} << QStringList{"köşeli"} << QString();
    QTest::newRow("a function used without calling it") << "def indirim_orani():\n    return 10\n\n\nfiyat = 200\nindirim = fiyat * indirim_orani / 100\nprint(indirim)\n"
        << "" << true << QStringList{"«indirim_orani»"} << QStringList{}
        << "6: indirim = fiyat * indirim_orani() / 100";
    QTest::newRow("a method converted, not called") << "yas = int(input(\"Yaşınız: \").strip)\nprint(yas)\n" << "14\n" << false 
        << QStringList{"strip"} << QStringList{} << "1: yas = int(input(\"Yaşınız: \").strip())";
    QTest::newRow("a method called on its class") << "class Kitap:\n    def bilgi(self):\n        print(\"kitap\")\n\n\nkitap = Kitap()\nKitap.bilgi()\n"
        << "" << false << QStringList{"nesne"} << QStringList{} << "7: kitap.bilgi()";
    QTest::newRow("a method without self") << "class Ogrenci:\n    def goster():\n        print(\"öğrenci\")\n\n\no = Ogrenci()\no.goster()\n"
        << "" << false << QStringList{"self"} << QStringList{} << "2:     def goster(self):";
    QTest::newRow("the object given again") << "class Hesap:\n    def __init__(self):\n        self.bakiye = 0\n\n    def yatir(self, miktar):\n        self.bakiye += miktar\n\n\nh = Hesap()\nh.yatir(h, 500)\nprint(h.bakiye)\n"
        << "" << false << QStringList{"«h»", "self"} << QStringList{} << "10: h.yatir(500)";
    // With single underscores Python does not see a constructor, so Hayvan("Pamuk") is refused for
    // taking no arguments. The proposal changes the definition and leaves the call alone.
    QTest::newRow("__init__ misspelt") << "class Hayvan:\n    def _init_(self, ad):\n        self.ad = ad\n\n\nh = Hayvan(\"Pamuk\")\nprint(h.ad)\n"
        << "" << false << QStringList{"__init__"} << QStringList{} << "2:     def __init__(self, ad):";
    QTest::newRow("a keyword argument misspelt") << "print(29, 10, 1923, seperator=\".\")\n" << "" << false 
        << QStringList{"sep"} << QStringList{} << "1: print(29, 10, 1923, sep=\".\")";
    QTest::newRow("randint with one end") << "import random\nzar = random.randint(6)\nprint(zar)\n" << "" << false 
        << QStringList{"1, 6"} << QStringList{} << "2: zar = random.randint(1, 6)";
    QTest::newRow("abs of a text the program converts with float elsewhere") << "t = input(\"Sıcaklık: \")\nif float(t) < 0:\n    print(\"eksi\", abs(t))\n"
        << "-5\n" << true << QStringList{"float()"} << QStringList{} << "3:     print(\"eksi\", abs(float(t)))";
    QTest::newRow("round of a text to digits") << "o = input(\"Ölçüm: \")\nprint(round(o, 1))\n"
        << "3.14159\n" << true << QStringList{"round()"} << QStringList{} << "2: print(round(float(o), 1))";
    QTest::newRow("abs of a whole number typed: int or float, nothing says") << "t = input(\"Sayı: \")\nprint(abs(t))\n"
        << "-5\n" << true << QStringList{"abs()"} << QStringList{"şöyle olmalı"} << QString();
}

// Names asked of a value that does not have them. The type of the value is not enough to choose a
// proposal: what the rest of the program does with the name decides whether a list, a number or a
// text was meant.
void tst_RuntimeRules::attributes_data()
{
    columns();
    // The nearest real name is never the name that failed: the class gives it only in a method
    // not run yet.
    QTest::newRow("an attribute given in a method not run yet") << "class Ogrenci:\n    def kaydet(self):\n        self.ad = \"Ali\"\n\n\no = Ogrenci()\nprint(o.ad)\n"
        << "" << true << QStringList{"«ad»"} << QStringList{"En yakın gerçek ad: ad", "(o.ad)"} << QString();
    QTest::newRow("an attribute misspelt, its real name near") << "class Kedi:\n    def __init__(self):\n        self.isim = \"Tekir\"\n\n\nk = Kedi()\nprint(k.isimm)\n"
        << "" << true << QStringList{"En yakın gerçek ad: isim"} << QStringList{} << "7: print(k.isim)";
    QTest::newRow("a built-in function written as a method") << "notlar = [50, 60]\nprint(notlar.sum())\n" << "" << false 
        << QStringList{"sum(notlar)"} << QStringList{} << "2: print(sum(notlar))";
    QTest::newRow("another language's method") << "l = [1]\nl.push(2)\nprint(l)\n" << "" << false 
        << QStringList{"append"} << QStringList{} << "2: l.append(2)";
    // A text's method as a statement of its own: the text it gives is kept, or none is offered.
    QTest::newRow("a text made upper case as a statement") << "ad = input()\nad.toUpperCase()\nprint(ad)\n" << "ece\n" << false
        << QStringList{"upper"} << QStringList{} << "2: ad = ad.upper()";
    // sorted() gives a list of letters, and as a bare statement its result would be lost. Storing
    // it would turn the text into a list, so only advice is given. A later row assigns the result
    // to a new name, and there the line is proposed.
    QTest::newRow("a text sorted as a statement") << "kelimeler = input()\nkelimeler.sort()\nprint(kelimeler)\n" << "b a\n" << false
        << QStringList{"sorted(kelimeler)"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("the interpreter's own guess") << "s = \"abc\"\nprint(s.uper())\n" << "" << false 
        << QStringList{"upper"} << QStringList{} << "2: print(s.upper())";
    QTest::newRow("a list's method misspelt: the interpreter's guess in the report") << "notlar = [70]\nnotlar.apend(85)\nprint(notlar)\n"
        << "" << true << QStringList{"Bunu mu demek istediniz: 'append'?"} << QStringList{} << "2: notlar.append(85)";
    QTest::newRow("a text's method misspelt: the interpreter's guess in the report") << "ad = \"ece\"\nprint(ad.captalize())\n"
        << "" << true << QStringList{"Bunu mu demek istediniz: 'capitalize'?"} << QStringList{} << "2: print(ad.capitalize())";
    QTest::newRow("a text sorted with the list's method") << "kelime = input(\"Kelime: \")\nharfler = kelime.sort()\nprint(harfler)\n"
        << "elma\n" << true << QStringList{"sorted(kelime)"} << QStringList{} << "2: harfler = sorted(kelime)";
    QTest::newRow("a text given append") << "sonuc = \"\"\nfor h in \"abc\":\n    sonuc.append(h)\n" << "" << true 
        << QStringList{"«sonuc» bir metin"} << QStringList{"sonuc.append(h) yaz"} << QString();
    QTest::newRow("append on a text the program goes over as a list") << "notlar = {\"Ayşe\": 45, \"Can\": 90}\nkalanlar = \"\"\nfor ad in notlar:\n    if notlar[ad] < 50:\n        kalanlar.append(ad)\nfor ad in kalanlar:\n    print(\"-\", ad)\n"
        << "" << true << QStringList{"boş bir liste"} << QStringList{} << "2: kalanlar = []";
    // The comparison with 100 shows that toplam is a running sum, so append becomes an addition:
    // 35 + 120 = 155. In the next row the value is only printed, which would suit a list as well
    // as a sum.
    QTest::newRow("append on a number the program compares with a number") << "fiyatlar = [35, 120]\ntoplam = 0\nfor f in fiyatlar:\n    toplam.append(f)\nif toplam > 100:\n    print(toplam * 0.9)\n"
        << "" << true << QStringList{"«toplam»"} << QStringList{} << "4:     toplam = toplam + f";
    QTest::newRow("append on a number only printed: nothing decides") << "toplam = 0\nfor f in [1, 2]:\n    toplam.append(f)\nprint(toplam)\n"
        << "" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("a text's method on a number read, converted again below") << "cevap = int(input(\"Yaş: \"))\nif cevap.isdigit():\n    yas = int(cevap)\n    print(yas)\n"
        << "15\n" << true << QStringList{"okurken"} << QStringList{} << "1: cevap = input(\"Yaş: \")";
    QTest::newRow("a text's method on a number read and used in a sum") << "n = int(input(\"Sayı: \"))\nif n.isdigit():\n    print(n + 1)\n"
        << "15\n" << true << QStringList{} << QStringList{"okurken"} << QString();
    // The tuple is written out in the program, so its round brackets can become square ones. In
    // the next row it comes from a function's return, and there the advice about brackets must not
    // appear.
    QTest::newRow("append on a tuple written out") << "renkler = (\"kırmızı\", \"mavi\")\nrenkler.append(\"yeşil\")\nprint(renkler)\n"
        << "" << true << QStringList{"köşeli parantezle"} << QStringList{} << "1: renkler = [\"kırmızı\", \"mavi\"]";
    QTest::newRow("remove on a tuple a function gave") << "def al():\n    return 1, 2\n\n\nt = al()\nt.remove(1)\n"
        << "" << true << QStringList{} << QStringList{"köşeli parantezle"} << QString();
    QTest::newRow("an attribute given without self") << "class O:\n    def __init__(self):\n        notlar = []\n\n    def ekle(self, n):\n        self.notlar.append(n)\n\n\no = O()\no.ekle(3)\n"
        << "" << false << QStringList{"«notlar»", "satır 3"} << QStringList{} << "3:         self.notlar = []";
}

// Places and keys that are not there. An index is valid from 0 to the length minus one, and many
// of the rows are different ways of missing that end by one.
void tst_RuntimeRules::indexes_data()
{
    columns();
    QTest::newRow("the length as the last index") << "sehirler = [\"A\", \"B\"]\nson = sehirler[len(sehirler)]\nprint(son)\n" << ""
        << true << QStringList{"«-1»", "uzunluğu 2"}
        << QStringList{} << "2: son = sehirler[-1]";
    // range(3) gives 0, 1 and 2, but the list ends at index 1. The loop's head is proposed and not
    // the line that failed, since the subscript itself is right.
    QTest::newRow("a range one longer") << "sayilar = [1, 2]\nfor i in range(len(sayilar) + 1):\n    print(sayilar[i])\n" << ""
        << true << QStringList{"«+ 1»"} << QStringList{}
        << "2: for i in range(len(sayilar)):";
    QTest::newRow("a while loop to the length") << "notlar = [1, 2]\ni = 0\nwhile i <= len(notlar):\n    print(notlar[i])\n    i += 1\n"
        << "" << true << QStringList{"«<=»", "«<»"} << QStringList{}
        << "3: while i < len(notlar):";
    // The prompt counts from 1, so the answer 2 means index 1. Subtracting one where the value is
    // used leaves secim itself as the learner typed it.
    QTest::newRow("a choice counted from 1") << "yemekler = [\"a\", \"b\"]\nsecim = int(input(\"Seçim (1-2): \"))\nprint(yemekler[secim])\n"
        << "2\n" << true 
        << QStringList{"«- 1»"} << QStringList{} << "3: print(yemekler[secim - 1])";
    // b[1] exists and a[1] does not, which the facts can tell. The row after it takes the facts
    // away, and the text must then name neither of the two.
    QTest::newRow("two subscripts, the run names one") << "a = [1]\nb = [1, 2]\nprint(b[1], a[1])\n" << ""
        << true << QStringList{"«a[1]»", "uzunluğu 1"} << QStringList{"«b[1]»"} << QString();
    QTest::newRow("two subscripts, nothing decides") << "a = [1]\nb = [1, 2]\nprint(b[1], a[1])\n" << "" << false 
        << QStringList{} << QStringList{"«a[1]»", "«b[1]»"} << QString();
    // The first "a" is looked up before it has been stored. get(k, 0) starts such a key at 0, so
    // the loop ends with 2 for "a" and 1 for "b".
    QTest::newRow("a key counted before it is there") << "sayac = {}\nfor k in \"aba\":\n    sayac[k] = sayac[k] + 1\n" << ""
        << false << QStringList{"get"} << QStringList{} << "3:     sayac[k] = sayac.get(k, 0) + 1";
    QTest::newRow("a key written without its letters") << "ders = {\"Türkçe\": 4}\nprint(ders[\"Turkce\"])\n" << "" << false 
        << QStringList{"\"Türkçe\""} << QStringList{} << "2: print(ders[\"Türkçe\"])";
    // The keys are the numbers 1 and 2, and "2" is a different key from 2. The conversion goes on
    // the read, and the lookup stays as it was.
    QTest::newRow("a number key read as text") << "menu = {1: \"a\", 2: \"b\"}\nsecim = input(\"No: \")\nprint(menu[secim])\n" << "2\n"
        << true << QStringList{"int()"}
        << QStringList{} << "2: secim = int(input(\"No: \"))";
    // Both calls are needed: strip() alone leaves "ELMA" and lower() alone leaves "elma " with its
    // blank. Each proposal has to suit the way the keys are written, which is why the next row
    // gets capitalize().
    QTest::newRow("a key typed in capitals and a blank, the keys in small letters") << "stok = {\"elma\": 5, \"armut\": 3}\nurun = input(\"Ürün: \")\nprint(stok[urun])\n"
        << "ELMA \n" << true << QStringList{"büyük-küçük"} << QStringList{} << "2: urun = input(\"Ürün: \").strip().lower()";
    QTest::newRow("a name typed in small letters, the keys with a capital first") << "notlar = {\"Ayşe\": 85, \"Can\": 70}\nfor i in range(1):\n    ad = input(\"Ad: \")\n    print(notlar[ad])\n"
        << "ayşe\n" << true << QStringList{} << QStringList{} << "3:     ad = input(\"Ad: \").capitalize()";
    // No single conversion suits both keys: upper() would find "TR" but turn "Almanya" into
    // "ALMANYA", and capitalize() would do the reverse. So nothing is proposed, and the text must
    // not blame the letter case either.
    QTest::newRow("a key typed in small letters, the keys written each their own way") << "kod = {\"TR\": 90, \"Almanya\": 49}\nulke = input(\"Ülke: \")\nprint(kod[ulke])\n"
        << "tr\n" << true << QStringList{} << QStringList{"büyük-küçük harfleriyle"} << QString();
    QTest::newRow("a text's last letter replaced") << "kelime = \"ne\"\nkelime[-1] = \"?\"\nprint(kelime)\n" << "" << false 
        << QStringList{"kelime[:-1]"} << QStringList{} << "2: kelime = kelime[:-1] + \"?\"";
    QTest::newRow("an item of a tuple written out given a value") << "notlar = 70, 80, 65\nnotlar[0] = 75\nprint(notlar)\n"
        << "" << true << QStringList{"demet"} << QStringList{} << "1: notlar = [70, 80, 65]";
    // A pair of numbers, unlike the list of marks in the row before, keeps its round brackets: the
    // text mentions list(konum) but no line is stated.
    QTest::newRow("an item of a pair of numbers given a value") << "konum = (3, 5)\nkonum[0] = 4\nprint(\"Yer:\", konum)\n"
        << "" << true << QStringList{"demet", "list(konum)"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("an item of a tuple made by tuple() given a value") << "notlar = tuple([70, 80])\nnotlar[0] = 75\n"
        << "" << true << QStringList{"list(notlar)"} << QStringList{} << QString();
}

// Values of the right type with the wrong content: empty or badly formed numbers, too many parts
// to unpack, things sought and not found, zero divisors, and format codes that do not fit.
void tst_RuntimeRules::values_data()
{
    columns();
    // Enter pressed without typing is said only of a text input() read.
    QTest::newRow("an empty text typed, converted where read") << "yas = int(input(\"Yaş: \"))\nprint(yas)\n" << "\n"
        << true << QStringList{"Enter'a basılmış"} << QStringList{} << QString();
    QTest::newRow("an empty text typed, converted later") << "ad = input(\"Sayı: \")\nsayi = int(ad)\nprint(sayi)\n" << "\n"
        << true << QStringList{"input() ile okundu", "Enter'a basılmış"} << QStringList{} << QString();
    QTest::newRow("an empty text of the program converted") << "x = \"\"\nprint(int(x))\n" << ""
        << true << QStringList{"boş bir metin"} << QStringList{"Enter"} << QString();
    QTest::newRow("an empty text made by strip() converted") << "satir = \"  \"\nprint(int(satir.strip()))\n" << ""
        << true << QStringList{"boş bir metin"} << QStringList{"Enter"} << QString();
    // Without input the question itself is converted. The proposal adds the missing call, and the
    // row's 20 is there for the second run, as the failing program reads nothing. The next row
    // makes sure an ordinary word is not taken for a question.
    QTest::newRow("a question converted, not asked") << "derece = float((\"Sıcaklık: \"))\nprint(derece)\n" << "20\n" << false 
        << QStringList{"input"} << QStringList{} << "1: derece = float(input(\"Sıcaklık: \"))";
    QTest::newRow("a word converted is no question") << "sayi = int(\"abc\")\nprint(sayi)\n" << "" << false 
        << QStringList{"'abc'"} << QStringList{"input("} << QString();
    QTest::newRow("a decimal for a whole number") << "boy = int(input(\"Boy: \"))\nprint(boy)\n" << "1.75\n" << false 
        << QStringList{"float()"} << QStringList{} << "1: boy = float(input(\"Boy: \"))";
    QTest::newRow("a decimal comma") << "tutar = float(input(\"Tutar: \"))\nprint(tutar)\n" << "3,5\n" << false 
        << QStringList{"replace"} << QStringList{} << "1: tutar = float(input(\"Tutar: \").replace(\",\", \".\"))";
    // Going over a dictionary gives its keys, so Python tries to split "Ayşe" into two names and
    // finds four letters. With a number as key, as in the next row, the message is a different
    // one, but items() is still the answer.
    QTest::newRow("a dictionary gone over with two names") << "notlar = {\"Ayşe\": 85}\nfor ad, puan in notlar:\n    print(ad, puan)\n" << ""
        << true << QStringList{"items()"} << QStringList{} << "2: for ad, puan in notlar.items():";
    QTest::newRow("a dictionary of numbers gone over with two names") << "ogrenciler = {101: \"Ali\"}\nfor numara, ad in ogrenciler:\n    print(numara, ad)\n"
        << "" << false << QStringList{"items()"} << QStringList{} << "2: for numara, ad in ogrenciler.items():";
    QTest::newRow("more values than names, a loop over triples") << "ogrenciler = [(\"Ayşe\", \"Demir\", 88)]\nfor ad, puan in ogrenciler:\n    print(ad, puan)\n"
        << "" << true << QStringList{"3 parça (üç)"} << QStringList{} << QString();
    QTest::newRow("more values than names, a text split") << "metin = input(\"Üç sayı: \")\na, b = metin.split()\nprint(a, b)\n" << "3 4 5\n"
        << true << QStringList{"3 parça (üç)"} << QStringList{} << QString();
    QTest::newRow("more values than names, a function's return") << "def f(x):\n    return x, x, x\n\n\na, b = f(1)\n" << ""
        << false << QStringList{"3 parça (üç)"} << QStringList{} << QString();
    // The second {} finds no value. yas is a parameter that the function does not read, which
    // makes it the likely missing one, so the text names it without stating a line.
    QTest::newRow("a value for a placeholder, given a name and never read") << "def kart(ad, yas):\n    return \"{} {}\".format(ad)\n\n\nprint(kart(\"Ali\", 3))\n"
        << "" << false << QStringList{"«yas»"} << QStringList{} << QString();
    // remove() looks for an item equal to 0, not for the item at place 0. pop(0) is the call that
    // works by place.
    QTest::newRow("a number given remove for a place") << "kuyruk = [\"Ayşe\", \"Can\"]\nkuyruk.remove(0)\n" << ""
        << true << QStringList{"pop(0)"} << QStringList{} << "2: kuyruk.pop(0)";
    QTest::newRow("a number read as text, removed from numbers") << "sayilar = [3, 5]\nsil = input(\"Sil: \")\nsayilar.remove(sil)\n" << "5\n"
        << true << QStringList{"int()"} << QStringList{} << "3: sayilar.remove(int(sil))";
    QTest::newRow("a word sought without its comma") << "kelimeler = \"Ben Python, Java\".split()\nyer = kelimeler.index(\"Python\")\n" << ""
        << true << QStringList{"'Python,'"} << QStringList{} << QString();
    QTest::newRow("a capital sought in small letters") << "alfabe = \"abc\"\nharf = \"B\"\nyer = alfabe.index(harf)\n" << ""
        << true << QStringList{"lower()"} << QStringList{} << "3: yer = alfabe.index(harf.lower())";
    QTest::newRow("a sign sought with index, its place compared with -1") << "eposta = input(\"E-posta: \")\nkonum = eposta.index(\"@\")\nif konum == -1:\n    print(\"@ yok\")\nelse:\n    print(eposta[:konum])\n"
        << "ayse.gmail.com\n" << true << QStringList{"-1 ile karşılaştırıyor"} << QStringList{} << "2: konum = eposta.find(\"@\")";
    QTest::newRow("a sign sought with index, its place only printed") << "eposta = input(\"E-posta: \")\nkonum = eposta.index(\"@\")\nprint(konum - 1)\n"
        << "ayse.gmail.com\n" << true << QStringList{} << QStringList{"-1 ile karşılaştırıyor"} << QString();
    // 10 / 5 works and 10 / 0 does not. With the facts the text names b and the line that set it.
    // The last row of this table is the same program without them, and neither divisor may be
    // named.
    QTest::newRow("the divisor the run saw as zero") << "a = 10\nb = 0\nc = 5\nprint(a / c, a / b)\n" << ""
        << true << QStringList{"«b»", "satır 2"} << QStringList{"«c»"} << QString();
    QTest::newRow("a decimal typed, shown with :.2f") << "fiyat = input(\"Fiyat: \")\nprint(f\"Fiyat: {fiyat:.2f} TL\")\n"
        << "12.5\n" << true << QStringList{"«fiyat»", "float()"} << QStringList{} << "1: fiyat = float(input(\"Fiyat: \"))";
    QTest::newRow("a whole number typed, shown with %d, in a loop") << "for i in range(2):\n    adet = input(\"Adet: \")\n    print(\"%d tane\" % adet)\n"
        << "3\n4\n" << true << QStringList{"int()"} << QStringList{} << "2:     adet = int(input(\"Adet: \"))";
    QTest::newRow("a text given %.1f, read nowhere else") << "def yaz(x):\n    print(\"%.1f\" % x)\n\n\nyaz(\"2.25\")\n"
        << "" << true << QStringList{"float()"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("a decimal typed for :d: int() would fail") << "boy = input(\"Boy: \")\nprint(f\"{boy:d} cm\")\n"
        << "1.75\n" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("a number typed for :.2f, joined to a text elsewhere") << "fiyat = input(\"Fiyat: \")\nprint(\"Fiyat \" + fiyat)\nprint(f\"{fiyat:.2f}\")\n"
        << "12.5\n" << true << QStringList{"float()"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("two divisors, nothing decides") << "a = 10\nb = 0\nc = 5\nprint(a / c, a / b)\n" << "" << false 
        << QStringList{} << QStringList{"«b»", "«c»"} << QString();
}

// Sequences asked of values that are not sequences, and the reverse. The rows for range() and
// len() ask what the learner meant by the name, and take the answer from how the rest of the
// program uses it.
void tst_RuntimeRules::sequences_data()
{
    columns();
    QTest::newRow("range of a list") << "notlar = [78, 92]\nfor i in range(notlar):\n    print(notlar[i])\n" << ""
        << true << QStringList{"len(notlar)"} << QStringList{} << "2: for i in range(len(notlar)):";
    QTest::newRow("range of a list, its positions counted from 1") << "urunler = [\"ekmek\", \"süt\"]\nfor s in range(urunler):\n    print(s + 1, \"-\", urunler[s])\n"
        << "" << true << QStringList{"len(urunler)"} << QStringList{} << "2: for s in range(len(urunler)):";
    // s is used as a position and also printed on its own, where an item may have been meant. In
    // the row above the bare use is missing, which leaves only the reading as a position.
    QTest::newRow("range of a list, the loop's name also bare") << "urunler = [\"ekmek\", \"süt\"]\nfor s in range(urunler):\n    print(s + 1, urunler[s], s)\n"
        << "" << true << QStringList{"len(urunler)"} << QStringList{"şöyle olmalı"} << QString();
    // The loop adds n itself and does not use it as an index, so the items were meant and range()
    // goes away: 78 + 92 = 170. Wrapping the list in len() would run too, but add 0 + 1.
    QTest::newRow("range of a list whose items the loop adds") << "notlar = [78, 92]\ntoplam = 0\nfor n in range(notlar):\n    toplam = toplam + n\nprint(toplam)\n"
        << "" << true << QStringList{"for n in notlar:"} << QStringList{} << "3: for n in notlar:";
    QTest::newRow("range of a count read as text") << "toplam = 0\nadet = input(\"Kaç sayı? \")\nfor i in range(adet):\n    toplam += i\nprint(toplam)\n"
        << "3\n" << true << QStringList{"satır 2", "int()"} << QStringList{"for i in adet"} << "3: for i in range(int(adet)):";
    QTest::newRow("range from 1 to a list") << "s = [3, 4]\nfor i in range(1, s):\n    print(s[i])\n" << "" << true 
        << QStringList{"len(s)"} << QStringList{} << "2: for i in range(1, len(s)):";
    QTest::newRow("a loop over a number") << "for i in 10:\n    print(i)\n" << "" << false << QStringList{"range(10)"} << QStringList{}
        << "1: for i in range(10):";
    // Each item is turned into a number and added, which fits the digits of 472: 4 + 7 + 2 = 13.
    // The next row calculates with both names instead, so range() and str() are both mentioned and
    // neither is stated as the line.
    QTest::newRow("a loop over a number whose digits the program tells of")
        << "sayi = 472\ntoplam = 0\nfor rakam in sayi:\n    toplam += int(rakam)\nprint(toplam)\n" << "" << true
        << QStringList{"str(sayi)"} << QStringList{} << "3: for rakam in str(sayi):";
    QTest::newRow("a loop over a number it calculates with") << "sayi = 7\nfor i in sayi:\n    print(f\"{sayi} x {i} = {sayi * i}\")\n"
        << "" << true << QStringList{"range(sayi)", "str(sayi)"} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("the length of a number") << "n = 1234\nprint(len(n))\n" << "" << true << QStringList{"len(str(n))"}
        << QStringList{} << "2: print(len(str(n)))";
    QTest::newRow("the length of a sum, its digits asked") << "n = sum([600, 634])\nprint(\"Basamak sayısı:\", len(n))\n" << ""
        << true << QStringList{"len(str(n))"} << QStringList{} << "2: print(\"Basamak sayısı:\", len(str(n)))";
    QTest::newRow("the length of a dictionary's number") << "stok = {'elma': 5}\nprint('Elma:', len(stok['elma']))\n" << "" << true
        << QStringList{"len(str(stok['elma']))"} << QStringList{"şöyle olmalı"} << QString();
    // An average divides by the number of items. len(str(toplam)) would run, but it counts the
    // five characters of "150.0". The text points to the list, and no line is proposed.
    QTest::newRow("the length of a sum, its list meant") << "notlar = [70.0, 80.0]\ntoplam = sum(notlar)\nprint(toplam / len(toplam))\n"
        << "" << true << QStringList{"listeyi", "len(str(toplam))"} << QStringList{"şöyle olmalı"} << QString();
    // int() has already dropped the zeros: "0042" became 42, and its text has two characters, not
    // four. Converting back with str() would therefore answer wrongly, and no line is offered.
    QTest::newRow("the length of a number read as one") << "pin = int(input(\"PIN: \"))\nif len(pin) != 4:\n    print(\"4 hane\")\n"
        << "0042\n" << true << QStringList{"«pin»"} << QStringList{} << QString();
    QTest::newRow("a range of a number's length") << "ogrenci_sayisi = 3\nfor i in range(len(ogrenci_sayisi)):\n    print(i)\n" << ""
        << true << QStringList{"range(ogrenci_sayisi)"} << QStringList{} << "2: for i in range(ogrenci_sayisi):";
    QTest::newRow("a number's digits by index, its text at hand") << "def toplam(n):\n    t = 0\n    metin = str(n)\n    for i in range(len(metin)):\n        t = t + int(n[i])\n    return t\n\n\nprint(toplam(125))\n"
        << "" << true << QStringList{"«metin»"} << QStringList{} << "5:         t = t + int(metin[i])";
    QTest::newRow("a number's digit by index") << "sayi = 2023\nprint(sayi[0])\n" << "" << true << QStringList{"str(sayi)"}
        << QStringList{} << "2: print(str(sayi)[0])";
    QTest::newRow("a division as an index") << "l = [1, 2, 3]\nprint(l[len(l) / 2])\n" << "" << true 
        << QStringList{"«//»"} << QStringList{} << "2: print(l[len(l) // 2])";
    QTest::newRow("an index that got a division") << "l = [1, 2, 3]\norta = (0 + 2) / 2\nprint(l[orta])\n" << ""
        << true << QStringList{"satır 2", "«//»"} << QStringList{} << "2: orta = (0 + 2) // 2";
    QTest::newRow("a map read by index") << "sayilar = map(int, \"1 2\".split())\nprint(sayilar[0])\n" << ""
        << true << QStringList{"list("} << QStringList{} << "1: sayilar = list(map(int, \"1 2\".split()))";
    QTest::newRow("a dictionary's keys read by index") << "d = {\"a\": 1}\nprint(d.keys()[0])\n" << "" << true 
        << QStringList{"list("} << QStringList{} << "2: print(list(d.keys())[0])";
    QTest::newRow("the largest of nothing") << "notlar = []\nprint(max(notlar))\n" << "" << true 
        << QStringList{"«notlar» boş", "if notlar:"} << QStringList{} << QString();
    QTest::newRow("choice from a list a loop empties, a length never below 0") << "import random\nadlar = [\"a\", \"b\"]\nwhile len(adlar) >= 0:\n    s = random.choice(adlar)\n    adlar.remove(s)\n"
        << "" << true << QStringList{"«>=»", "Satır 3'teki"} << QStringList{} << "3: while len(adlar) > 0:";
    // Three turns take from two items. range(len(sorular)) is worked out once, before the first
    // turn, so it stays at 2 although the list shrinks inside the loop.
    QTest::newRow("choice from a list a loop empties, more turns than items") << "import random\nsorular = [\"a\", \"b\"]\nfor t in range(3):\n    s = random.choice(sorular)\n    sorular.remove(s)\n"
        << "" << true << QStringList{"Satır 3'teki", "range(len(sorular))"} << QStringList{}
        << "3: for t in range(len(sorular)):";
    // sum() starts from 0, and 0 + "k" fails at the first letter. Joining gives "ki".
    QTest::newRow("sum of letters") << "harfler = [\"k\", \"i\"]\nkelime = sum(harfler)\nprint(kelime)\n" << ""
        << true << QStringList{"join"} << QStringList{} << "2: kelime = \"\".join(harfler)";
    QTest::newRow("sum of prices typed, one with a decimal point") << "fiyatlar = []\nfor i in range(2):\n    fiyat = input(\"Fiyat: \")\n    fiyatlar.append(fiyat)\ntoplam = sum(fiyatlar)\nprint(toplam)\n"
        << "25\n40.5\n" << true << QStringList{"float()"} << QStringList{} << "3:     fiyat = float(input(\"Fiyat: \"))";
    QTest::newRow("sum of whole numbers typed: int or float, nothing says") << "fiyatlar = []\nfor i in range(2):\n    fiyat = input(\"Fiyat: \")\n    fiyatlar.append(fiyat)\ntoplam = sum(fiyatlar)\nprint(toplam)\n"
        << "25\n40\n" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("sum of numbers typed, the read also printed") << "fiyatlar = []\nfor i in range(2):\n    fiyat = input(\"Fiyat: \")\n    print(fiyat + \" TL\")\n    fiyatlar.append(fiyat)\ntoplam = sum(fiyatlar)\n"
        << "2.5\n4\n" << true << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    QTest::newRow("sum of the numbers' texts, their numbers at hand") << "parcalar = \"1 2\".split()\nsayilar = []\nfor p in parcalar:\n    sayilar.append(int(p))\ntoplam = sum(parcalar)\nprint(toplam)\n"
        << "" << true << QStringList{"«sayilar»"} << QStringList{} << "5: toplam = sum(sayilar)";
    // Python notices the changed size when the loop asks for its next key. list(d) copies the keys
    // first, so the deletions no longer disturb the loop.
    QTest::newRow("a dictionary changed in its loop") << "d = {\"a\": 1, \"b\": 2}\nfor k in d:\n    del d[k]\n" << ""
        << true << QStringList{"list(d)"} << QStringList{} << "2: for k in list(d):";
    // The comparison with "0000" shows that a text was meant, so the int() around the read is
    // dropped, and leading zeros survive. The next two rows lack that evidence: one has no other
    // use of the name, the other compares it with both 0 and "0".
    QTest::newRow("len of a number read, compared with a text below") << "pin = int(input(\"PIN: \"))\nif len(pin) != 4:\n    print(\"4 hane\")\nelif pin == \"0000\":\n    print(\"kolay\")\n"
        << "1234\n" << true << QStringList{"okurken"} << QStringList{} << "1: pin = input(\"PIN: \")";
    QTest::newRow("len of a number read, used nowhere else") << "n = int(input(\"Sayı: \"))\nprint(len(n))\n"
        << "1234\n" << true << QStringList{"len(str(n))"} << QStringList{"okurken"} << QString();
    QTest::newRow("len of a number read, compared with a number below") << "pin = int(input(\"PIN: \"))\nif len(pin) != 4:\n    print(\"4 hane\")\nelif pin == 0 or pin == \"0\":\n    print(\"sıfır\")\n"
        << "1234\n" << true << QStringList{} << QStringList{"okurken"} << QString();
    QTest::newRow("join of numbers") << "sayilar = [3, 1, 2]\nprint(\", \".join(sayilar))\n" << "" << true
        << QStringList{"map(str, sayilar)"} << QStringList{} << "2: print(\", \".join(map(str, sayilar)))";
    QTest::newRow("a list indexed with a number typed") << "renkler = [\"kırmızı\", \"mavi\"]\ni = input(\"Sıra: \")\nprint(renkler[i])\n"
        << "1\n" << true << QStringList{"«i»", "input()"} << QStringList{} << "3: print(renkler[int(i)])";
    QTest::newRow("a list indexed with a number typed and joined to a text elsewhere") << "renkler = [\"kırmızı\", \"mavi\"]\ni = input(\"Sıra: \")\nprint(renkler[i])\nprint(\"Sıra \" + i)\n"
        << "1\n" << true << QStringList{"int()"} << QStringList{"şöyle olmalı"} << QString();
}

// Modules imported wrongly, not at all, or under another name. Which import is proposed depends on
// how the program calls the function, with the module's name in front or without it.
void tst_RuntimeRules::imports_data()
{
    columns();
    QTest::newRow("a function imported dotted, used through the module") << "import math.sqrt\nprint(math.sqrt(16))\n" << ""
        << false << QStringList{"import math"} << QStringList{} << "1: import math";
    QTest::newRow("a function imported dotted, used bare") << "import math.factorial\nprint(factorial(5))\n" << "" << false 
        << QStringList{"from math import factorial"} << QStringList{} << "1: from math import factorial";
    QTest::newRow("a module used without import") << "print(math.sqrt(16))\n" << "" << false << QStringList{"import math"}
        << QStringList{} << "+1: import math";
    QTest::newRow("a module's function called without the module") << "import math\nprint(sqrt(16))\n" << "" << true
        << QStringList{"math.sqrt"} << QStringList{} << "2: print(math.sqrt(16))";
    // A bare e that is not called could be any forgotten variable, so the constant of the same
    // name in math must not be suggested.
    QTest::newRow("a module's value's name, not called") << "import math\nprint(e * 2)\n" << "" << true
        << QStringList{} << QStringList{"math.e"} << QString();
    // random is the real module here. The advice about a learner's own file hiding a module, which
    // would have them rename it, must stay out.
    QTest::newRow("the standard module's own function misspelt: no file stands in its place")
        << "import random\nzar = random.randit(1, 6)\nprint(zar)\n" << "" << true
        << QStringList{"randint"} << QStringList{"yerine geçiyor", "adını değiştirin"} << "2: zar = random.randint(1, 6)";
    // The program knows the module only as m, so math.sqrt would fail with another unknown name.
    QTest::newRow("a module imported under another name") << "import math as m\nprint(sqrt(16))\n" << "" << true
        << QStringList{} << QStringList{"math.sqrt"} << QString();
}

// Names Python does not know. A near name is proposed only when it is one name and the program or
// the language really has it; otherwise the text stays general.
void tst_RuntimeRules::names_data()
{
    columns();
    QTest::newRow("a dot left out before a module's function") << "import math\nkok = mathsqrt(16)\nprint(kok, mathsqrt(9))\n" << ""
        << true << QStringList{"«mathsqrt»", "nokta", "Satır şöyle olmalı: kok = math.sqrt(16)"} << QStringList{}
        << "2: kok = math.sqrt(16)";
    QTest::newRow("a dot left out before a text's method") << "ad = input(\"Ad: \")\nif len(adstrip()) > 0:\n    print(ad.strip())\n"
        << "  Ali\n" << true << QStringList{"ad.strip"} << QStringList{} << "2: if len(ad.strip()) > 0:";
    QTest::newRow("a name misspelt, the interpreter's guess in the program") << "toplam = 0\nfor s in [1, 2]:\n    toplam = toplam + s\nprint(\"Toplam:\", topalm)\n"
        << "" << true << QStringList{"«topalm»", "Satır şöyle olmalı: print(\"Toplam:\", toplam)"} << QStringList{}
        << "4: print(\"Toplam:\", toplam)";
    // The near word stands between quotes and is not a name. Proposing it would lead to a second
    // unknown name on the same line.
    QTest::newRow("a name misspelt, the guess only in a text") << "print(\"sayi\", sayı)\n" << "" << true
        << QStringList{} << QStringList{"şöyle olmalı"} << QString();
    // sayi1 and sayi2 are equally near to sayi3, so choosing one would be a guess.
    QTest::newRow("a name misspelt, two names as near") << "sayi1 = 4\nsayi2 = 5\nprint(sayi3 * 2)\n" << "" << true
        << QStringList{} << QStringList{"şöyle olmalı", "en yakın"} << QString();
    // The interpreter's guess ("Did you mean: 'print'?") kept in the report: the row leads with it
    // and proposes it, in place of the menu of causes; without a guess the menu stays.
    QTest::newRow("a built-in misspelt with a Turkish letter") << "prınt(\"Merhaba\")\n" << "" << true
        << QStringList{"«prınt» diye bir ad yok; «print» yazmak mı istediniz? Satır şöyle olmalı: print(\"Merhaba\")"}
        << QStringList{"tırnak içine", "tanımlanmamış"} << "1: print(\"Merhaba\")";
    QTest::newRow("a built-in with two letters swapped") << "ad = \"Ece\"\npritn(\"Merhaba\", ad)\n" << "" << true
        << QStringList{"«pritn» diye bir ad yok; «print» yazmak mı istediniz?"} << QStringList{"tırnak içine"}
        << "2: print(\"Merhaba\", ad)";
    QTest::newRow("true for True") << "devam = true\nprint(devam)\n" << "" << true
        << QStringList{"«true» diye bir ad yok; «True» yazmak mı istediniz?", "Satır şöyle olmalı: devam = True"}
        << QStringList{"tırnak içine"} << "1: devam = True";
    QTest::newRow("a built-in with a letter doubled") << "notlar = [70, 85]\nprint(lenn(notlar))\n" << "" << true
        << QStringList{"«len» yazmak mı istediniz?"} << QStringList{"tırnak içine"} << "2: print(len(notlar))";
    // Nothing near is known, so the list of possible causes, missing quotes among them, has to
    // appear here, while the rows above with a good guess must leave it out.
    QTest::newRow("a name with no near word: the menu of causes") << "print(merhabalar)\n" << "" << true
        << QStringList{"tırnak içine"} << QStringList{"yazmak mı istediniz", "demek istediniz"} << QString();
    // With == Python compares, and looks for a variable called sep. One equals sign makes it the
    // argument of print() again.
    QTest::newRow("a keyword argument given with ==") << "print(\"a\", \"b\", sep == \"-\")\n" << "" << true
        << QStringList{"tek '='"} << QStringList{} << "1: print(\"a\", \"b\", sep=\"-\")";
    QTest::newRow("a first value given with ==") << "sayac == 0\nsayac += 1\nprint(sayac)\n" << "" << true
        << QStringList{"«sayac»", "Satır şöyle olmalı: sayac = 0"} << QStringList{} << "1: sayac = 0";
    // += needs a value to start from. "toplam = i" would run but keep only the last number, 2,
    // where the sum is 3. The text says to set the name before the loop and leaves the value to
    // the learner.
    QTest::newRow("a first value given with +=: what it starts from, nothing says") << "for i in range(3):\n    toplam += i\nprint(toplam)\n"
        << "" << true << QStringList{"«toplam»", "döngüden önce"} << QStringList{"toplam = i", "şöyle olmalı"} << QString();
    // The assignment makes sayac local to the function, so its right side reads a name that has no
    // value yet. The global line has to come before that assignment. The next function returns its
    // name, which points to a local total, and global must not be advised there.
    QTest::newRow("a top-level counter changed in a function") << "sayac = 0\n\n\ndef artir():\n    sayac = sayac + 1\n\n\nartir()\nprint(sayac)\n"
        << "" << true << QStringList{"global sayac"} << QStringList{} << "+5:     global sayac";
    QTest::newRow("a function that gives the name back: its own value was meant") << "toplam = 0\n\n\ndef topla(liste):\n    for x in liste:\n        toplam += x\n    return toplam\n\n\nprint(topla([1, 2]))\n"
        << "" << true << QStringList{} << QStringList{"global toplam"} << QString();
}

// No GUI application is needed, as the test only uses processes, files and texts. The moc file is
// included below because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(tst_RuntimeRules)
#include "tst_RuntimeRules.moc"

// A line is stated only when the fix check the assistant's button uses lets it be offered: a line
// the check refuses leaves the rule's general sentence; a line it lets through stays.
void tst_RuntimeRules::checkedProposals_data()
{
    columns();
    // str(3) would run and print "53" where the learner may expect 8. A line that changes the
    // meaning like this is held back, though the general sentence about str() remains.
    QTest::newRow("a conversion that makes a sum a join") << "toplam = \"5\"\nprint(toplam + 3)\n" << "" << true
        << QStringList{"str() ile metne çevirin"} << QStringList{"str(3)", "şöyle olmalı"} << QString();
    QTest::newRow("a conversion that joins a stored number") << "a = \"3\"\nb = 4\nc = a + b\nprint(c)\n" << "" << true
        << QStringList{"«b» bir tam sayı"} << QStringList{"str(b)", "şöyle olmalı"} << QString();
    // Converting a alone moves the failure to b on the same line: "Toplam: 3" + 4 fails again.
    // Such a line would not get the program past the place where it stopped.
    QTest::newRow("a conversion that fails on the next operand") << "a = 3\nb = 4\nprint(\"Toplam: \" + a + b)\n" << "" << true
        << QStringList{"«a» bir tam sayı"} << QStringList{"str(a) + b", "şöyle olmalı"} << QString();
    // notlar[2] exists and isimler[2] does not. Lowering the index in both would change a lookup
    // that worked, so the text speaks of the failing one and no whole line is stated.
    QTest::newRow("a subscript that did not fail edited too") << "notlar = [1, 2, 3]\nisimler = [\"a\", \"b\"]\nsecim = int(input(\"Seçim: \"))\nprint(notlar[secim], isimler[secim])\n"
        << "2\n" << true << QStringList{"«isimler[secim]»", "isimler[secim - 1]"} << QStringList{"notlar[secim - 1]", "şöyle olmalı"} << QString();
    QTest::newRow("append for a text") << "s = \"ab\"\ns.push(\"c\")\n" << "" << true
        << QStringList{"«s» bir metin (str)", "+ kullanılır"} << QStringList{"s.append(", "şöyle olmalı"} << QString();
    // The division comes before the joining, so str() has to hold all of x / y, giving "Sonuç:
    // 3.5". This row and the two after it show that the check lets good lines through and does not
    // silence the rules altogether.
    QTest::newRow("a sum joined to words: the conversion stays") << "x = 7\ny = 2\nprint(\"Sonuç: \" + x / y)\n" << "" << true
        << QStringList{"str(x / y): print(\"Sonuç: \" + str(x / y))"} << QStringList{} << "3: print(\"Sonuç: \" + str(x / y))";
    QTest::newRow("a decimal typed for int(): float() stays") << "sayi = int(input(\"Sayı: \"))\nprint(sayi * 2)\n" << "3.5\n"
        << true << QStringList{"Satır şöyle olmalı"} << QStringList{} << "1: sayi = float(input(\"Sayı: \"))";
    // The failing index is 2, one past the end. With the shorter range the loop prints 100 and 110
    // and finishes, so the line survives the check.
    QTest::newRow("a range one longer: the loop's line stays") << "notlar = [50, 60]\nfor i in range(len(notlar) + 1):\n    print(notlar[i] + notlar[0])\n"
        << "" << true << QStringList{"Satır 2 şöyle olmalı"} << QStringList{} << "2: for i in range(len(notlar)):";
}
