/*
 * Checks how the templates of run-time error texts become regular expressions and which messages
 * those expressions fit. Small tables pin the pattern text, the matching rules and the marks used
 * by shipped rows, and two tests cover input that must throw. The last test reads the real
 * database and takes each row through the whole path: transform, lookup by key, and a match
 * against a sample made from its own template. In a row, column 0 is the template and column 1 the
 * key.
 */
#include <QtTest>

#include <QRegularExpression>
#include <QSet>

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "testhome.h"

class tst_RuntimeErrorTable : public QObject
{
    Q_OBJECT
private slots:
    void transform_data();
    void transform();
    void fits_data();
    void fits();
    void shippedMarks_data();
    void shippedMarks();
    void invalidPatternFails();
    void nonTextTemplateFails();
    void shippedTable();
};

void tst_RuntimeErrorTable::transform_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("pattern");
    // The size ## yields no digit group of its own, because the parentheses around it become one
    // group that takes in everything up to the closing one.
    QTest::newRow("worked example") << "index # of 'x' is out of range (size ##)"
                                    << "index\\ (\\d+)\\ of\\ ('.*?')\\ is\\ out\\ of\\ range\\ (\\(.*?\\))";
    QTest::newRow("quoted word goes with its parentheses")
        << "can only concatenate str (not \"int\") to str" << "can\\ only\\ concatenate\\ str\\ (\\(.*?\\))\\ to\\ str";
    // The group ends at the first closing parenthesis, so (a(b) is taken as one piece and the
    // second ) is left over as an escaped literal.
    QTest::newRow("nested parentheses") << "f(a(b)) x" << "f(\\(.*?\\))\\)\\ x";
    QTest::newRow("quotes hide marks") << "'<TYPE>' object" << "('.*?')\\ object";
    // Three marks give two digit groups, not three: a pair counts as one mark and the third stands
    // alone. The groups are adjacent, so the pattern needs at least two digits.
    QTest::newRow("three hash marks") << "a ### b" << "a\\ (\\d+)(\\d+)\\ b";
    // The minus before # is swallowed by the digit group, while the one inside non-empty stays as
    // an escaped character.
    QTest::newRow("minus and -#") << "non-empty -# ?" << "non\\-empty\\ (\\d+)\\ (\\S+)";
    QTest::newRow("function mark inside a word") << "myfunc()" << "my(\\S+)";
    // Quotes are handled before parentheses. Otherwise the lone ( would be escaped as a literal
    // and the pattern would fit that one character alone.
    QTest::newRow("quoted parenthesis") << "expected '('" << "expected\\ ('.*?')";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("brackets and #-#") << "[Errno #-#] x" << "(\\[.*?\\])\\ x";
    QTest::newRow("type mark and others kept") << "not <TYPE>, got: _x" << "not\\ (\\S+),\\ got:\\ _x";
    QTest::newRow("escaped specials") << "a{b}|c^d$e&f~g*h+i.j" << "a\\{b\\}\\|c\\^d\\$e\\&f\\~g\\*h\\+i\\.j";
    QTest::newRow("Turkish letters stay") << "çğış 'ö'" << "çğış\\ ('.*?')";
}

void tst_RuntimeErrorTable::transform()
{
    QFETCH(QString, templ);
    QFETCH(QString, pattern);
    QCOMPARE(transformTemplate(templ), pattern);
}

void tst_RuntimeErrorTable::fits_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("fits");
    const QString idx = QStringLiteral("index # of 'x' is out of range (size ##)");
    QTest::newRow("index 7") << idx << "index 7 of 'lst' is out of range (size 3)" << true;
    // The digit group must start right after the blank, and the minus there is not a digit.
    QTest::newRow("index -1: minus is no digit") << idx << "index -1 of 'lst' is out of range (size 3)" << false;
    QTest::newRow("anchored at the end") << "KeyError: 'x'" << "KeyError: 'a' extra" << false;
    // A repr or a message can hold a line feed, so the dot has to match it for the quoted group to
    // reach its closing quote.
    QTest::newRow("dot matches a line feed") << "KeyError: 'x'" << "KeyError: 'a\nb'" << true;
    QTest::newRow("Unicode digits") << "line #" << QString::fromUtf8("line ٣") << true;
    QTest::newRow("empty fits only empty") << "" << "" << true;
    QTest::newRow("empty pattern, text") << "" << "x" << false;
    QTest::newRow("did-you-mean row not taken by plain line") << "NameError: name 'x' is not defined. Did you mean: 'y'?"
                                                              << "NameError: name 'a' is not defined" << false;
    // The pattern must reach the end of the line. This keeps the plain row from taking a message
    // that goes on with a suggestion, which has a row of its own.
    QTest::newRow("plain row not taken by did-you-mean line") << "NameError: name 'x' is not defined"
                                                              << "NameError: name 'a' is not defined. Did you mean: 'b'?"
                                                              << false;
}

void tst_RuntimeErrorTable::fits()
{
    QFETCH(QString, templ);
    QFETCH(QString, line);
    QFETCH(bool, fits);
    QCOMPARE(patternFits(transformTemplate(templ), line), fits);
}

// The two marks of the shipped rows: a literal quoted text and the rest of the line.
void tst_RuntimeErrorTable::shippedMarks_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("fits");
    const QString push = QStringLiteral("AttributeError: {'list'} object has no attribute {'push'}");
    // Braces around a quoted text make it literal, where plain quotes stand for any quoted value.
    // The rows below change the type and then the name to show that both are compared.
    QTest::newRow("literal: that value") << push << "AttributeError: 'list' object has no attribute 'push'" << true;
    QTest::newRow("literal: another type") << push << "AttributeError: 'str' object has no attribute 'push'" << false;
    QTest::newRow("literal: another name") << push << "AttributeError: 'list' object has no attribute 'add'" << false;
    QTest::newRow("literal beside a value") << "AttributeError: {'str'} object has no attribute '@2'"
                                            << "AttributeError: 'str' object has no attribute 'length'" << true;
    QTest::newRow("literal with specials") << "SyntaxError: expected {'('}" << "SyntaxError: expected '('" << true;
    QTest::newRow("literal colon is not a parenthesis") << "SyntaxError: expected {':'}" << "SyntaxError: expected '('"
                                                        << false;
    QTest::newRow("rest of the line") << "ValueError: <TEXT>" << "ValueError: Yaş negatif olamaz" << true;
    // The mark needs at least one character, so a message that ends after the colon and blank does
    // not fit.
    QTest::newRow("rest needs a character") << "ValueError: <TEXT>" << "ValueError: " << false;
    QTest::newRow("bare name is no message") << "ValueError: <TEXT>" << "ValueError" << false;
}

void tst_RuntimeErrorTable::shippedMarks()
{
    QFETCH(QString, templ);
    QFETCH(QString, line);
    QFETCH(bool, fits);
    // Shipped marks are understood by rowPattern. The check below calls transformTemplate directly
    // to show that quotes without braces still mean any value.
    QCOMPARE(patternFits(rowPattern(templ), line), fits);
    // The transform itself keeps the Part's meaning: any quoted value.
    QCOMPARE(transformTemplate(QStringLiteral("expected ':'")), QStringLiteral("expected\\ ('.*?')"));
}

void tst_RuntimeErrorTable::invalidPatternFails()
{
    QVERIFY_EXCEPTION_THROWN(patternFits(QStringLiteral("(unclosed"), QStringLiteral("x")), DiagnosticsError);
    // A pattern text equal to the line still needs a valid expression first.
    QVERIFY(patternFits(QStringLiteral("a\\ b"), QStringLiteral("a\\ b")));
}

void tst_RuntimeErrorTable::nonTextTemplateFails()
{
    RuntimeErrorList rows{{QStringLiteral("a b"), 1, QStringLiteral("x")}, {QVariant(), 2, QStringLiteral("y")}};
    QVERIFY_EXCEPTION_THROWN(transformRuntimeErrorRows(rows), DiagnosticsError);
    // Rows are rewritten in place and in order, with no rollback: the first is already a pattern
    // when the second throws. A caller that catches the error must not use the list as if it were
    // untouched.
    QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("a\\ b"));
    // A number is refused too, although QVariant could turn 5 into text.
    RuntimeErrorList numbers{{qlonglong(5), 1, QStringLiteral("x")}};
    QVERIFY_EXCEPTION_THROWN(transformRuntimeErrorRows(numbers), DiagnosticsError);
}

// Every shipped row is usable: its pattern compiles and fits its own template text with the
// placeholders filled as Python would, its key finds it again, and the keys are unique.
void tst_RuntimeErrorTable::shippedTable()
{
    const QString path = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    RuntimeErrorList rows = readRuntimeErrorRows(path);
    QVERIFY2(rows.size() >= 40, qPrintable(QString::number(rows.size())));
    // Keeps the templates as stored, since the transform overwrites column 0 and the samples below
    // are built from the original text.
    const RuntimeErrorList raw = rows;
    transformRuntimeErrorRows(rows);
    QSet<QString> keys;
    SqliteDb db(path, SqliteDb::Mode::ReadOnly);
    for (int i = 0; i < rows.size(); ++i) {
        const QString key = rows.at(i).at(1).toString();
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        const QVector<SqliteDb::Row> again = db.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
        // Exactly one hit shows that the key is unique in the database as well, and the next check
        // that it leads back to the same template.
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first().at(0), raw.at(i).at(0));
        QString sample = raw.at(i).at(0).toString();
        // Turns the template into a message it should fit. Literals lose their braces first, then
        // the marks get plain values: "index # of 'x' is out of range (size ##)" becomes "index 7
        // of 'x' is out of range (size 77)".
        sample.replace(QRegularExpression(QStringLiteral("\\{('[^']*'|\"[^\"]*\")\\}")), QStringLiteral("\\1"))
            .replace(QStringLiteral("<TEXT>"), QStringLiteral("bir ileti"))
            .replace(QStringLiteral("func()"), QStringLiteral("f()"))
            .replace(QStringLiteral("<TYPE>"), QStringLiteral("str"))
            .replace(QStringLiteral("?:"), QStringLiteral("+:"))
            .replace(QStringLiteral("'?'"), QStringLiteral("'?'"))
            .replace(QLatin1Char('#'), QLatin1Char('7'));
        // A question mark at the very end stands for a bare value, so it is swapped for None. This
        // is done apart from the replacements above because it depends on the position.
        if (sample.endsWith(QLatin1String(": ?")))
            sample.chop(1), sample += QStringLiteral("None");
        QVERIFY2(patternFits(rows.at(i).at(0).toString(), sample), qPrintable(key + QStringLiteral(": ") + sample));
        QVERIFY(!rows.at(i).at(2).toString().isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_RuntimeErrorTable)
#include "tst_RuntimeErrorTable.moc"
