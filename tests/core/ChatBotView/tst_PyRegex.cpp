// Python `re` patterns on QRegularExpression: the expected results are those of Python 3's
// re.compile(pattern, re.IGNORECASE).match(subject).
#include "pyregex.h"

#include <QtTest>

// Runs each pattern through two routes, a QRegularExpression built by pyre::compile and an
// interpreted pyre::Pattern, and demands the same outcome from both. The main table gives pattern,
// subject and expected group 0; the runner checks the first route against it and then compares the
// second route with the first, group by group. A further table lists patterns that compile, check
// and Pattern must all refuse with an error text. The remaining slots cover groups that took no
// part, group names and case-sensitive matching.
class tst_PyRegex : public QObject
{
    Q_OBJECT

private slots:
    void matchLikePython_data();
    void matchLikePython();
    void groups();
    void rejectedLikePython_data();
    void rejectedLikePython();
    void caseSensitive();
};

void tst_PyRegex::matchLikePython_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("matched"); // group 0; null when Python finds no match

    QTest::newRow("anchored at start") << "merhaba" << "Merhaba dünya" << "Merhaba";
    // A match has to begin at the first character, so a later occurrence does not count.
    QTest::newRow("not searched later") << "merhaba" << "xmerhaba" << QString();
    // With case ignored, i, I, ı and İ all match one another; this row and the next five cover the
    // pairs from both sides.
    QTest::newRow("i matches İ") << "istanbul" << "İSTANBUL" << "İSTANBUL";
    QTest::newRow("i matches I") << "istanbul" << "ISTANBUL" << "ISTANBUL";
    QTest::newRow("ı matches I") << "ıstanbul" << "Istanbul" << "Istanbul";
    QTest::newRow("ı matches i") << "nasıl" << "nasil" << "nasil";
    QTest::newRow("i matches ı") << "nasil" << "NASIL" << "NASIL";
    QTest::newRow("capitals in pattern") << "IĞDIR" << "ığdır" << "ığdır";
    QTest::newRow("range holds ı and İ") << "[a-z]+" << "İıIi" << "İıIi";
    // Negation applies after the case rule: ı belongs to a-z through i, so [^a-z] refuses it,
    // while ş belongs to no letter of the range and is accepted.
    QTest::newRow("negated range excludes ı") << "[^a-z]" << "ı" << QString();
    QTest::newRow("negated range takes ş") << "[^a-z]" << "ş" << "ş";
    QTest::newRow("class with İ escape") << "[\\u0130]" << "ı" << "ı";
    QTest::newRow("escape of İ outside class") << "\\u0130" << "i" << "i";
    QTest::newRow("ğ class") << "[ğ]" << "Ğ" << "Ğ";
    QTest::newRow("greedy groups") << "(.*)nasılsın(.*)" << "Selam NASILSIN?" << "Selam NASILSIN?";
    QTest::newRow("unicode word") << "(\\w+) (\\w+)" << "Çok güzel" << "Çok güzel";
    QTest::newRow("unicode digit") << "\\d+" << "٣4" << "٣4";
    QTest::newRow("\\s holds U+001C") << "\\s" << "\x1c" << "\x1c";
    QTest::newRow("dot takes CR") << "a.b" << "a\rb" << "a\rb";
    QTest::newRow("dot skips LF") << "a.b" << "a\nb" << QString();
    // The line feed is not part of the match: the subject has three characters and group 0 has
    // two.
    QTest::newRow("$ before final LF") << "ab$" << "ab\n" << "ab";
    // In PCRE, the engine behind QRegularExpression, \Z also matches before a final line feed, so
    // the escape cannot be passed through as it stands.
    QTest::newRow("\\Z only at the end") << "ab\\Z" << "ab\n" << QString();
    // A missing lower bound counts as 0, so both x are taken before the y.
    QTest::newRow("{,2} means {0,2}") << "x{,2}y" << "xxy" << "xxy";
    QTest::newRow("{} is literal") << "x{}" << "x{}" << "x{}";
    QTest::newRow("named group and back reference") << "(?P<isim>\\w+) (?P=isim)" << "iki iki" << "iki iki";
    QTest::newRow("word boundary") << "\\bpi\\b" << "PI sayısı" << "PI";
    QTest::newRow("long s") << "s" << "ſ" << "ſ";
    QTest::newRow("Kelvin sign") << "k" << "\u212a" << "\u212a";
    QTest::newRow("sigma forms") << "σ" << "ς" << "ς";
    // Case is compared one character to one character, so ß does not match the two letters SS.
    QTest::newRow("no full folding") << "ß" << "SS" << QString();
    // The set ends at the first closing bracket and holds [ : a l p h; the second bracket is a
    // literal. The colon matches the set and ] the literal.
    QTest::newRow("POSIX bracket is a plain set") << "[[:alpha:]]" << ":]" << ":]";
    QTest::newRow("hex escape, case-insensitive") << "\\x41" << "a" << "a";
    // PCRE reads \v as a class of vertical blanks, here it is U+000B alone. The C++ literal is
    // split because a hex escape takes every hex digit that follows and would swallow the b.
    QTest::newRow("\\v is one character") << "a\\vb" << "a\x0b" "b" << "a\x0b" "b";
    // The first alternative a is tried first; c then fails on b, but bcd fits, so the whole
    // subject matches without trying ab.
    QTest::newRow("alternatives from the left") << "(a|ab)(c|bcd)" << "abcd" << "abcd";
    // The lazy group takes only B, as the İ after it already matches i.
    QTest::newRow("lazy") << "(.*?)i" << "BİR İKİ" << "Bİ";
    // The plain "" becomes an empty QString that is not null, so this row expects an empty match,
    // not the absence of one.
    QTest::newRow("empty pattern") << "" << "herhangi" << "";
    QTest::newRow("escaped bracket") << "\\[x\\]" << "[X]" << "[X]";
    QTest::newRow("inline group flag") << "(?:merhaba|selam)" << "SELAM" << "SELAM";
}

void tst_PyRegex::matchLikePython()
{
    QFETCH(QString, pattern);
    QFETCH(QString, subject);
    QFETCH(QString, matched);
    QString error;
    const QRegularExpression re = pyre::compile(pattern, true, &error);
    QVERIFY2(re.isValid() && error.isEmpty(), qPrintable(error + QLatin1Char(' ') + re.pattern()));
    // Filled beforehand, so that the isEmpty test below proves check clears the text on success.
    QString checkError = QStringLiteral("x");
    QVERIFY2(pyre::check(pattern, true, &checkError), qPrintable(checkError)); // check agrees with compile
    QVERIFY(checkError.isEmpty());
    const QRegularExpressionMatch m = pyre::match(re, subject);
    // Must be isNull, not isEmpty, or the empty-pattern row would be taken for one without a
    // match.
    if (matched.isNull()) {
        QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0)));
    } else {
        QVERIFY2(m.hasMatch(), qPrintable(re.pattern()));
        QCOMPARE(m.captured(0), matched);
    }
    // The interpreted form the chat uses matches the same, group by group.
    const pyre::Pattern p = pyre::Pattern::compile(pattern, true, &error);
    QVERIFY2(p.isValid() && error.isEmpty(), qPrintable(error));
    // Equal counts come first, because the loop below takes its upper bound from the
    // QRegularExpression alone.
    QCOMPARE(p.captureCount(), re.captureCount());
    const pyre::Match pm = p.match(subject);
    QCOMPARE(pm.hasMatch(), m.hasMatch());
    for (int g = 0; g <= re.captureCount(); ++g) {
        QCOMPARE(pm.capturedStart(g), m.capturedStart(g));
        // QString treats null and empty as equal here, so the start offsets above are what tell an
        // empty group from one that took no part.
        QCOMPARE(pm.captured(g), m.captured(g));
    }
}

void tst_PyRegex::groups()
{
    const QRegularExpression re = pyre::compile(QStringLiteral("(a)|(b)"), true);
    const auto m = pyre::match(re, QStringLiteral("b"));
    QVERIFY(m.hasMatch());
    QCOMPARE(re.captureCount(), 2);
    QCOMPARE(m.capturedStart(1), -1); // took no part, as Python's None
    QCOMPARE(m.captured(2), QStringLiteral("b"));
    const pyre::Match pm = pyre::Pattern::compile(QStringLiteral("(a)|(b)"), true).match(QStringLiteral("b"));
    QVERIFY(pm.hasMatch());
    QCOMPARE(pm.capturedStart(1), -1);
    QVERIFY(pm.captured(1).isNull());
    QCOMPARE(pm.captured(2), QStringLiteral("b"));
    QCOMPARE(pm.capturedStart(3), -1); // no such group

    // A group name holding an i is not rewritten.
    const QRegularExpression named = pyre::compile(QStringLiteral("(?P<isim>ad)"), true);
    QVERIFY(named.isValid());
    // Index 0 stands for the whole match and has no name, so the first group's name is at index 1.
    QCOMPARE(named.namedCaptureGroups().value(1), QStringLiteral("isim"));
}

void tst_PyRegex::rejectedLikePython_data()
{
    QTest::addColumn<QString>("pattern");
    // This pattern and the next three are valid for QRegularExpression, so their refusal has to
    // come from pyre itself.
    QTest::newRow("\\z") << "\\z";
    QTest::newRow("\\p{L}") << "\\p{L}";
    QTest::newRow("\\h") << "\\h";
    QTest::newRow("(?<n>a)") << "(?<n>a)";
    QTest::newRow("unterminated set") << "[a";
    QTest::newRow("unbalanced paren") << "(a";
    QTest::newRow("multiple repeat") << "a**";
    QTest::newRow("trailing backslash") << "a\\";
    QTest::newRow("nothing to repeat") << "*a";
}

void tst_PyRegex::rejectedLikePython()
{
    QFETCH(QString, pattern);
    QString error;
    const QRegularExpression re = pyre::compile(pattern, true, &error);
    QVERIFY(!re.isValid() || !error.isEmpty());
    // Stricter than the line above: the error text must be set even if the returned expression
    // counts as valid, so callers have to look at the text too.
    QVERIFY(!error.isEmpty());
    QString checkError;
    QVERIFY(!pyre::check(pattern, true, &checkError)); // check agrees with compile
    QVERIFY(!checkError.isEmpty());
    QString patternError;
    const pyre::Pattern p = pyre::Pattern::compile(pattern, true, &patternError);
    QVERIFY(!p.isValid() && !patternError.isEmpty());
    // An invalid Pattern can still be asked to match and answers with no match.
    QVERIFY(!p.match(QStringLiteral("a")).hasMatch());
}

void tst_PyRegex::caseSensitive()
{
    // With false as second argument the i family falls apart, and i matches only itself.
    const QRegularExpression re = pyre::compile(QStringLiteral("i"), false);
    QVERIFY(pyre::match(re, QStringLiteral("i")).hasMatch());
    QVERIFY(!pyre::match(re, QStringLiteral("I")).hasMatch());
    QVERIFY(!pyre::match(re, QStringLiteral("ı")).hasMatch());
    const pyre::Pattern p = pyre::Pattern::compile(QStringLiteral("i"), false);
    QVERIFY(p.match(QStringLiteral("i")).hasMatch());
    QVERIFY(!p.match(QStringLiteral("I")).hasMatch());
    QVERIFY(!p.match(QStringLiteral("ı")).hasMatch());
    // A lone surrogate is no text: it matches nothing, as with QRegularExpression.
    QVERIFY(!p.match(QString(QChar(0xD800))).hasMatch());
}

// Defines its own main, so this test has to be built as a program separate from the emoticon test.
QTEST_GUILESS_MAIN(tst_PyRegex)
#include "tst_PyRegex.moc"
