#include <QtTest>

#include "runerrorfirst.h"
#include "runfacts.h"
#include "runtimehint.h"

// The run's error first in the error list, the checker's finding about the same values dropped;
// and the advice that the run's facts decide.
namespace {

// Builds a finding that lies on one line, with from and to as its start and end columns. The end
// is exclusive: in print(toplam) the name takes 6 to 12. The rule stays unset unless a row gives
// one.
Diagnostic finding(int line, int from, int to, const QString &message, const QString &severity = QStringLiteral("error"),
                   const std::optional<QString> &rule = std::nullopt)
{
    Diagnostic d;
    d.rule = rule;
    d.file = QStringLiteral("/ev/a.py");
    d.severity = severity;
    d.message = message;
    d.start.line = line;
    d.start.character = from;
    d.end.line = line;
    d.end.character = to;
    return d;
}

// The run's own row has a line but no span, which the columns -1 stand for. Its severity text also
// differs from the checker's "error" and "warning".
Diagnostic runRow(int line)
{
    Diagnostic d = finding(line, -1, -1, QStringLiteral("çalışma hatası"), QStringLiteral("runtime error"));
    return d;
}

// Builds facts as JSON text and parses them, so a row depends on the parser accepting this format.
// The values argument is pasted in unquoted and must already be a JSON array. A refused text gives
// a null pointer, the same as having no facts.
std::shared_ptr<RunFacts> factsAt(int line, std::optional<int> col, std::optional<int> endCol, const QByteArray &values = "[]")
{
    QByteArray json = "{\"format\": 1, \"run\": \"r\", \"file\": \"/ev/a.py\", \"line\": " + QByteArray::number(line)
        + ", \"exception\": \"TypeError\", \"values\": " + values;
    // The columns go in as a pair or not at all; with one missing, the facts carry a line but no
    // place on it.
    if (col && endCol)
        json += ", \"col\": " + QByteArray::number(*col) + ", \"end_col\": " + QByteArray::number(*endCol);
    json += "}";
    const std::optional<RunFacts> f = runfacts::parse(json);
    return f ? std::make_shared<RunFacts>(*f) : nullptr;
}

} // namespace

using Facts = std::shared_ptr<RunFacts>;
// The data tables have typed columns of these two types, which Qt's meta-type system must know.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Facts)
Q_DECLARE_METATYPE(Diagnostic)

class tst_RunErrorFirst : public QObject
{
    Q_OBJECT
private slots:
    void sameValues_data();
    void sameValues();
    void order();
    void textPlusNumber_data();
    void textPlusNumber();
};

// Each row pairs one run error and its source line with one finding, and says whether that finding
// is dropped as a repeat. Rows that differ in a single point, such as the line or the facts, stand
// close together to show which point decides.
void tst_RunErrorFirst::sameValues_data()
{
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<QString>("source");  // the run's line (0-based line 2)
    QTest::addColumn<Diagnostic>("checker");
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<bool>("dropped");

    // The columns used below come from this text: the sum "Toplam: " + 5 takes 6 to 20 with its
    // quotes, and c.ad takes 22 to 26.
    const QString plus = QStringLiteral("print(\"Toplam: \" + 5, c.ad)");
    QTest::newRow("the name the run names, on its line")
        << "NameError: name 'toplam' is not defined" << "print(toplam)"
        << finding(2, 6, 12, QStringLiteral("\"toplam\" tanımlı değil")) << Facts() << true;
    QTest::newRow("the same name on another line: kept")
        << "NameError: name 'toplam' is not defined" << "print(toplam)"
        << finding(4, 6, 12, QStringLiteral("\"toplam\" tanımlı değil")) << Facts() << false;
    QTest::newRow("another name on the run's line: kept")
        << "NameError: name 'toplam' is not defined" << "print(toplam, sayac)"
        << finding(2, 14, 19, QStringLiteral("\"sayac\" tanımlı değil")) << Facts() << false;
    QTest::newRow("the operator, where the run stopped")
        << "TypeError: can only concatenate str (not \"int\") to str" << plus
        << finding(2, 6, 20, QStringLiteral("+ işleci desteklenmiyor")) << factsAt(3, 6, 20) << true;
    // The run's place 6 to 20 and the finding's span 22 to 26 do not meet, so being on the same
    // line is not enough to drop the finding.
    QTest::newRow("an attribute elsewhere on the line, where the run did not stop: kept")
        << "TypeError: can only concatenate str (not \"int\") to str" << plus
        << finding(2, 22, 26, QStringLiteral("\"ad\" özniteliği yok")) << factsAt(3, 6, 20) << false;
    // With no facts the error text gives the operation, and the source between columns 6 and 20
    // holds a plus sign, so the finding is dropped. The next row has the same error but the span
    // c.ad, which holds none, and is kept.
    QTest::newRow("the operator without the run's place: by its sign")
        << "TypeError: can only concatenate str (not \"int\") to str" << plus
        << finding(2, 6, 20, QStringLiteral("+ işleci desteklenmiyor")) << Facts() << true;
    QTest::newRow("no sign in the finding's span, no place: kept")
        << "TypeError: can only concatenate str (not \"int\") to str" << plus
        << finding(2, 22, 26, QStringLiteral("\"ad\" özniteliği yok")) << Facts() << false;
    QTest::newRow("the attribute the run names")
        << "AttributeError: 'int' object has no attribute 'ad'" << "print(c.ad)"
        << finding(2, 8, 10, QStringLiteral("\"ad\" özniteliği yok")) << Facts() << true;
    QTest::newRow("an error that names nothing, no place: kept")
        << "ValueError: invalid literal for int() with base 10: 'a'" << "x = int(y)"
        << finding(2, 4, 10, QStringLiteral("bir şey")) << Facts() << false;
    // The emoji is one code point but two UTF-16 units, so everything after it is one column
    // further right for the checker: 11 to 18 in the facts is 12 to 19 in the finding.
    QTest::newRow("the place in code points, the checker in UTF-16 units")
        << "TypeError: can only concatenate str (not \"int\") to str" << QStringLiteral("s = \"🙂\" + (\"a\" + 1)")
        // "a" + 1 starts at code point 11, UTF-16 unit 12.
        << finding(2, 12, 19, QStringLiteral("+ işleci")) << factsAt(3, 11, 18) << true;
    // A run stopped by a syntax report made the slip the pass's compile row names.
    const QString open = QStringLiteral("print(\"Merhaba\"");
    const std::optional<QString> syntaxRule = QStringLiteral("SyntaxError");
    // The finding's span is 0 to 0 and points at nothing on the line. What ties it to the run is
    // its line together with a rule equal to the exception's name.
    QTest::newRow("a syntax slip: the pass's compile row on its line")
        << "SyntaxError: '(' was never closed" << open
        << finding(2, 0, 0, QStringLiteral("Satır şöyle olmalı: print(\"Merhaba\")"), QStringLiteral("error"), syntaxRule)
        << Facts() << true;
    QTest::newRow("an indentation slip: the pass's compile row on its line")
        << "IndentationError: unexpected indent" << "    x = 1"
        << finding(2, 0, 0, QStringLiteral("girinti"), QStringLiteral("error"), QStringLiteral("IndentationError")) << Facts()
        << true;
    QTest::newRow("tabs and blanks mixed: the pass's compile row on its line")
        << "TabError: inconsistent use of tabs and spaces in indentation" << "\tx = 1"
        << finding(2, 0, 0, QStringLiteral("sekme"), QStringLiteral("error"), QStringLiteral("TabError")) << Facts() << true;
    // This finding has no rule and sits one line below the run's, yet it is dropped. A parser
    // often notices an unclosed bracket later than where it was opened, so the line cannot be
    // required here.
    QTest::newRow("a syntax slip: the checker's parse finding, even on another line")
        << "SyntaxError: '(' was never closed" << open << finding(3, 0, 4, QStringLiteral("\")\" bekleniyor")) << Facts()
        << true;
    QTest::newRow("a syntax slip: the checker's other finding on its line stays")
        << "SyntaxError: '(' was never closed" << open
        << finding(2, 6, 15, QStringLiteral("\"Merhaba\" tanımlı değil"), QStringLiteral("error"),
                   QStringLiteral("reportUndefinedVariable"))
        << Facts() << false;
    QTest::newRow("a syntax slip: a compile row of another line stays")
        << "SyntaxError: '(' was never closed" << open
        << finding(5, 0, 0, QStringLiteral("başka"), QStringLiteral("error"), syntaxRule) << Facts() << false;
    // The same kind of parse message is kept when the run ended in a NameError, since a missing
    // bracket says nothing about an undefined name.
    QTest::newRow("a run-time error keeps a parse finding of its line")
        << "NameError: name 'toplam' is not defined" << "print(toplam"
        << finding(2, 0, 4, QStringLiteral("\")\" bekleniyor")) << Facts() << false;
    QTest::newRow("the facts of another line do not place it")
        << "TypeError: can only concatenate str (not \"int\") to str" << plus
        << finding(2, 22, 26, QStringLiteral("+ ve ad")) << factsAt(7, 22, 26) << false;
}

void tst_RunErrorFirst::sameValues()
{
    QFETCH(QString, errorLine);
    QFETCH(QString, source);
    QFETCH(Diagnostic, checker);
    QFETCH(Facts, facts);
    QFETCH(bool, dropped);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class. facts.get() is null for rows without facts.
    QCOMPARE(::sameValues(runRow(2), checker, errorLine, source, facts.get()), dropped);
}

void tst_RunErrorFirst::order()
{
    // The checker found a slip on line 1 and one on the run's line; then the run failed on line 3.
    const DiagnosticVector checker{finding(0, 0, 3, QStringLiteral("birinci"), QStringLiteral("warning")),
                                   finding(2, 6, 12, QStringLiteral("\"toplam\" tanımlı değil")),
                                   finding(5, 0, 1, QStringLiteral("son"))};
    const DiagnosticVector rows =
        runErrorFirst(runRow(2), checker, QStringLiteral("NameError: name 'toplam' is not defined"),
                      QStringLiteral("print(toplam)"), nullptr);
    QStringList seen;
    for (const Diagnostic &d : rows)
        seen << QStringLiteral("%1@%2").arg(d.message).arg(d.start.line);
    QCOMPARE(seen, (QStringList{QStringLiteral("çalışma hatası@2"), QStringLiteral("birinci@0"), QStringLiteral("son@5")}));
    // Without checker rows the run's row stands alone.
    QCOMPARE(runErrorFirst(runRow(2), {}, QString(), QString(), nullptr).size(), std::size_t(1));
}

void tst_RunErrorFirst::textPlusNumber_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<QByteArray>("values"); // the facts' values; empty: no facts. A text's value
                                            // (its repr) tells words, to be joined, from a number
    QTest::addColumn<QString>("says");      // a part the hint has; empty: the row's advice alone
    QTest::addColumn<QString>("never");     // a part it never has

    // Both names get their values from functions, so the print line alone does not tell which is
    // text. With two plus signs it also leaves open which one failed.
    const QString unknown = QStringLiteral("def oku(): return 17\ndef bicim(): return 'Yaş: '\nyas = oku()\n"
                                           "metin = bicim()\nprint(metin + yas + metin)\n");
    const QString concat = QStringLiteral("TypeError: can only concatenate str (not \"int\") to str");
    QTest::newRow("two names, two signs, no facts: the row's advice alone")
        << unknown << concat << QByteArray() << QString() << QStringLiteral("str(");
    // metin is text and yas a number, so metin + yas is the sum that fails, and the number is the
    // operand to wrap in str().
    QTest::newRow("two names, two signs, the facts decide")
        << unknown << concat
        << QByteArray(R"([{"expr": "metin", "type": "str", "repr": "'Yaş: '"}, {"expr": "yas", "type": "int", "repr": "17"}])")
        << QStringLiteral("str(yas)") << QStringLiteral("str(metin)");
    // Here the number comes first: yas + metin fails at the first sign. The hint must describe the
    // left operand and must not offer to wrap metin, which is text already.
    QTest::newRow("the number on the left: the facts decide the first sign")
        << QStringLiteral("def oku(): return 17\nyas = oku()\nmetin = oku()\nprint(yas + metin + yas)\n")
        << QStringLiteral("TypeError: unsupported operand type(s) for +: 'int' and 'str'")
        << QByteArray(R"([{"expr": "metin", "type": "str", "repr": "'a'"}, {"expr": "yas", "type": "int"}])")
        << QStringLiteral("solundaki «yas» bir tam sayı") << QStringLiteral("str(metin)");
    QTest::newRow("a text literal decides it without facts")
        << QStringLiteral("def oku(): return 17\nyas = oku()\nprint('Yaş: ' + yas)\n") << concat << QByteArray()
        << QStringLiteral("str(yas)") << QString();
    QTest::newRow("one sign decides it without facts")
        << QStringLiteral("def oku(): return 17\ndef bicim(): return 'a'\nyas = oku()\nmetin = bicim()\nprint(metin + yas)\n")
        << concat << QByteArray() << QStringLiteral("str(yas)") << QString();
    // x + metin joins two texts and succeeds, so the failure is at the second sign. Advice taken
    // from the first sign would wrongly name metin.
    QTest::newRow("the second sign failed: the facts name its number, not the first sign's operand")
        << QStringLiteral("def oku(): return 17\ndef bicim(): return 'a'\nx = bicim()\nmetin = bicim()\nyas = oku()\n"
                          "print(x + metin + yas)\n")
        << concat
        << QByteArray(R"([{"expr": "x", "type": "str", "repr": "'a'"}, {"expr": "metin", "type": "str", "repr": "'a'"}, {"expr": "yas", "type": "int"}])")
        << QStringLiteral("str(yas)") << QStringLiteral("str(metin)");
    // The source gives ad the result of a function returning 17, while the facts record it as the
    // text 'Ali'. The hint must follow the recorded value and leave ad unwrapped.
    QTest::newRow("a fact that contradicts the tokens' guess wins")
        << QStringLiteral("def oku(): return 17\nyas = oku()\nad = oku()\nprint(ad + yas + ad)\n") << concat
        << QByteArray(R"([{"expr": "ad", "type": "str", "repr": "'Ali'"}, {"expr": "yas", "type": "int"}])")
        << QStringLiteral("solundaki «ad» bir metin") << QStringLiteral("str(ad)");
}

void tst_RunErrorFirst::textPlusNumber()
{
    QFETCH(QString, program);
    QFETCH(QString, errorLine);
    QFETCH(QByteArray, values);
    QFETCH(QString, says);
    QFETCH(QString, never);
    const QStringList lines = program.split(QLatin1Char('\n'));
    int failed = 0;
    // Takes the last line that starts with print( and stores its number counted from 1. Each
    // program in the table needs such a line: without one, failed stays 0 and the lookup of failed
    // - 1 below would be out of range. For the first program the result is 5.
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1String("print(")))
            failed = i + 1;
    // No columns are passed, so the hint has to find the failing sign from the values and the
    // source rather than from a place on the line.
    const Facts facts = values.isEmpty() ? Facts() : factsAt(failed, std::nullopt, std::nullopt, values);
    // Stops the row if the parser refused its JSON. Otherwise a typing error in the table would
    // quietly test the case without facts.
    QVERIFY(values.isEmpty() || facts);
    const QString hint = runtimeErrorHint(errorLine, lines.at(failed - 1), program, failed, facts.get()).text;
    // An empty says is a check of its own: the hint must not suggest str( for any operand.
    if (says.isEmpty())
        QVERIFY2(!hint.contains(QStringLiteral("str(")), qPrintable(hint));
    else
        QVERIFY2(hint.contains(says), qPrintable(hint));
    if (!never.isEmpty())
        QVERIFY2(!hint.contains(never), qPrintable(hint));
}

QTEST_GUILESS_MAIN(tst_RunErrorFirst)
#include "tst_RunErrorFirst.moc"
