/*
 * Checks the pystr functions on QString, QStringList, integers and raw bytes against tables of
 * expected results. A slot ending in _data fills the table, and the slot of the same name then
 * runs once per row and fetches the columns by name, so names and types must agree between the
 * two. floorDivLarge() has no table and holds its values itself. utf8Length() takes its expected
 * count from pystr::length() on the decoded text, so a fault in length() shows up there too. No
 * row depends on another, and new cases can go anywhere in a table.
 */
#include <QtTest>

#include "pystr.h"

// Expected values are what Python 3 prints for the same call.
class tst_PyStr : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds its tests through the meta-object, by looking for private slots. A function
    // declared outside this section would compile but not run.
    void isspace_data();
    void isspace();
    void strip_data();
    void strip();
    void stripChars_data();
    void stripChars();
    void splitWhitespace_data();
    void splitWhitespace();
    void splitSep_data();
    void splitSep();
    void rsplitSep_data();
    void rsplitSep();
    void splitlines_data();
    void splitlines();
    void floorDivMod_data();
    void floorDivMod();
    void floorDivLarge();
    void length_data();
    void length();
    void utf8Length_data();
    void utf8Length();
    void toInt_data();
    void toInt();
    void repr_data();
    void repr();
    void reprList_data();
    void reprList();
};

// True needs at least one character and no character that is not whitespace: the empty text fails
// the first condition, " a " the second.
void tst_PyStr::isspace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("ascii set") << QStringLiteral(" \t\n\v\f\r") << true;
    // Python counts these four control characters as whitespace while QChar::isSpace() does not,
    // so a plain call to Qt would fail this row.
    QTest::newRow("separators 1c-1f") << QStringLiteral("\x1c\x1d\x1e\x1f") << true;
    QTest::newRow("NEL and no-break space") << QStringLiteral("\u0085\u00a0") << true;
    QTest::newRow("em space, ideographic space") << QStringLiteral("\u2003\u3000") << true;
    QTest::newRow("line and paragraph separators") << QStringLiteral("\u2028\u2029") << true;
    QTest::newRow("narrow no-break, math space") << QStringLiteral("\u202f\u205f\u1680") << true;
    // U+200B is a format character in Unicode, not a space, in spite of its name. The same holds
    // for U+180E in the next row.
    QTest::newRow("zero width space is not") << QStringLiteral("\u200b") << false;
    QTest::newRow("mongolian vowel separator is not") << QStringLiteral("\u180e") << false;
    QTest::newRow("letter") << " a " << false;
}

void tst_PyStr::isspace()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(pystr::isspace(text), expected);
}

// One row serves three functions: "left" is the result of lstrip(), which still has its trailing
// blanks, and "right" that of rstrip(), which still has its leading ones.
void tst_PyStr::strip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("both");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("blanks") << "  a b  " << "a b" << "a b  " << "  a b";
    QTest::newRow("mixed whitespace") << QStringLiteral("\t\u00a0x\u3000\n") << "x" << QStringLiteral("x\u3000\n")
                                      << QStringLiteral("\t\u00a0x");
    // Nothing stops the scan here, so each function must end at the edge of the text. The blank
    // after \x1f also ends the hex escape.
    QTest::newRow("only whitespace") << " \x1f " << "" << "" << "";
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("zero width space kept") << QStringLiteral("\u200bx\u200b") << QStringLiteral("\u200bx\u200b")
                                           << QStringLiteral("\u200bx\u200b") << QStringLiteral("\u200bx\u200b");
}

void tst_PyStr::strip()
{
    QFETCH(QString, text);
    QFETCH(QString, both);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(pystr::strip(text), both);
    QCOMPARE(pystr::lstrip(text), left);
    QCOMPARE(pystr::rstrip(text), right);
}

// chars is a set, not a prefix or suffix. With "xy", "xxyhelloyx" loses x, x, y on the left and x,
// y on the right, in whatever order they stand.
void tst_PyStr::stripChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("both");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("set of chars") << "xxyhelloyx" << "xy" << "hello" << "helloyx" << "xxyhello";
    // Given chars replace the whitespace default. The outer blanks are not in the set, so
    // stripping stops at once and the semicolons behind them stay.
    QTest::newRow("blank not removed") << " ;a; " << ";" << " ;a; " << " ;a; " << " ;a; ";
    // The emoji is a surrogate pair, two QChars, in both text and chars. Each stripped end must
    // lose both halves.
    QTest::newRow("astral char") << QStringLiteral("😀a😀") << QStringLiteral("😀") << "a" << QStringLiteral("a😀")
                                 << QStringLiteral("😀a");
    QTest::newRow("empty set") << "aba" << "" << "aba" << "aba" << "aba";
}

void tst_PyStr::stripChars()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(QString, both);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(pystr::strip(text, chars), both);
    QCOMPARE(pystr::lstrip(text, chars), left);
    QCOMPARE(pystr::rstrip(text, chars), right);
}

// maxsplit counts cuts, not items, so a limit of 1 gives at most two items; -1 means no limit.
void tst_PyStr::splitWhitespace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxsplit");
    QTest::addColumn<QStringList>("expected");
    // A run of blanks is one cut, and runs at the ends give no empty items.
    QTest::newRow("runs of blanks") << "  a  b\tc\n" << -1 << QStringList{"a", "b", "c"};
    QTest::newRow("empty") << "" << -1 << QStringList{};
    QTest::newRow("only blanks") << " \t " << -1 << QStringList{};
    // Leading blanks are skipped, "a" is taken and uses up the one cut, the blanks after it are
    // skipped, and the rest is taken as it stands: "b  c  ".
    QTest::newRow("maxsplit 1 keeps rest's trailing blanks") << "  a b  c  " << 1 << QStringList{"a", "b  c  "};
    // Even without a cut the leading blanks go, while the trailing ones stay.
    QTest::newRow("maxsplit 0") << "  a b  " << 0 << QStringList{"a b  "};
    QTest::newRow("maxsplit larger than items") << "a b" << 5 << QStringList{"a", "b"};
    QTest::newRow("unicode whitespace") << QStringLiteral("a\u00a0b\u2028c") << -1 << QStringList{"a", "b", "c"};
    // Once the leading blanks are skipped nothing is left, and that gives no item rather than one
    // empty item.
    QTest::newRow("maxsplit 0 on blanks") << "   " << 0 << QStringList{};
}

void tst_PyStr::splitWhitespace()
{
    QFETCH(QString, text);
    QFETCH(int, maxsplit);
    QFETCH(QStringList, expected);
    // An int as second argument picks the whitespace form of split(); a QString there would be a
    // separator.
    QCOMPARE(pystr::split(text, maxsplit), expected);
}

// With a separator each match cuts, so n matches give n + 1 items, empty ones included: "a,,b,"
// has three commas and four items.
void tst_PyStr::splitSep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<int>("maxsplit");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty items kept") << "a,,b," << "," << -1 << QStringList{"a", "", "b", ""};
    // Zero matches still give one item, the empty text itself, where the whitespace form gives an
    // empty list.
    QTest::newRow("empty text") << "" << "," << -1 << QStringList{""};
    QTest::newRow("multi-char sep") << "a::b::c" << "::" << -1 << QStringList{"a", "b", "c"};
    QTest::newRow("maxsplit 1") << "a:b:c" << ":" << 1 << QStringList{"a", "b:c"};
    QTest::newRow("maxsplit 0") << "a:b" << ":" << 0 << QStringList{"a:b"};
    QTest::newRow("blank sep keeps runs") << "a  b" << " " << -1 << QStringList{"a", "", "b"};
    // Matches are taken from the left and do not overlap: "aa" is found at 0, the search goes on
    // at 2, and "a" is left over. rsplit() gives the mirrored result for the same input.
    QTest::newRow("overlapping sep") << "aaa" << "aa" << -1 << QStringList{"", "a"};
}

void tst_PyStr::splitSep()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(int, maxsplit);
    QFETCH(QStringList, expected);
    QCOMPARE(pystr::split(text, sep, maxsplit), expected);
}

// rsplit() uses up its cuts from the right but returns the items in text order, so it differs from
// split() when maxsplit runs out or matches overlap.
void tst_PyStr::rsplitSep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<int>("maxsplit");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all") << "a.b.c" << "." << -1 << QStringList{"a", "b", "c"};
    QTest::newRow("maxsplit 1") << "a.b.c" << "." << 1 << QStringList{"a.b", "c"};
    // From the right the match covers positions 1 and 2, which leaves "a" before it and an empty
    // item after it.
    QTest::newRow("overlapping sep") << "aaa" << "aa" << -1 << QStringList{"a", ""};
    QTest::newRow("sep at ends") << ".a." << "." << -1 << QStringList{"", "a", ""};
}

void tst_PyStr::rsplitSep()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(int, maxsplit);
    QFETCH(QStringList, expected);
    QCOMPARE(pystr::rsplit(text, sep, maxsplit), expected);
}

// A break ends a line instead of separating two, so a final break adds no empty item, unlike
// split() with "\n". The withEnds items joined together give the text back.
void tst_PyStr::splitlines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("withEnds");
    QTest::newRow("LF, no trailing empty") << "a\nb\n" << QStringList{"a", "b"} << QStringList{"a\n", "b\n"};
    QTest::newRow("CR LF is one break") << "a\r\nb" << QStringList{"a", "b"} << QStringList{"a\r\n", "b"};
    // The first CR is followed by another CR, so it is a break of its own. The second one pairs
    // with the LF, and the line between them is empty.
    QTest::newRow("CR then LF apart") << "a\r\r\nb" << QStringList{"a", "", "b"} << QStringList{"a\r", "\r\n", "b"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
    QTest::newRow("one break") << "\n" << QStringList{""} << QStringList{"\n"};
    // The literals are cut after the escapes because a hex escape takes in every hex digit that
    // follows: "\x1cd" would be read as one character.
    QTest::newRow("vt ff and separators") << QStringLiteral("a\vb\fc\x1c" "d\x1d" "e\x1e" "f")
        << QStringList{"a", "b", "c", "d", "e", "f"}
        << QStringList{"a\v", "b\f", QStringLiteral("c\x1c"), QStringLiteral("d\x1d"), QStringLiteral("e\x1e"), "f"};
    QTest::newRow("NEL, LS, PS") << QStringLiteral("a\u0085b\u2028c\u2029")
        << QStringList{"a", "b", "c"}
        << QStringList{QStringLiteral("a\u0085"), QStringLiteral("b\u2028"), QStringLiteral("c\u2029")};
    // U+001F counts as whitespace for isspace() but does not end a line, so the two functions
    // cannot share one character set.
    QTest::newRow("unit separator is no break") << QStringLiteral("a\x1f" "b") << QStringList{QStringLiteral("a\x1f" "b")}
                                                << QStringList{QStringLiteral("a\x1f" "b")};
}

void tst_PyStr::splitlines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, withEnds);
    QCOMPARE(pystr::splitlines(text), lines);
    QCOMPARE(pystr::splitlines(text, true), withEnds);
}

// Division rounds toward minus infinity, where C++ rounds toward zero. In each row a == b * div +
// mod, and mod is zero or has the sign of b.
void tst_PyStr::floorDivMod_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("div");
    QTest::addColumn<int>("mod");
    QTest::newRow("7 2") << 7 << 2 << 3 << 1;
    // C++ gives -3 with remainder -1 here. Flooring takes one off the quotient and adds b to the
    // remainder: 2 * -4 + 1 = -7.
    QTest::newRow("-7 2") << -7 << 2 << -4 << 1;
    QTest::newRow("7 -2") << 7 << -2 << -4 << -1;
    QTest::newRow("-7 -2") << -7 << -2 << 3 << -1;
    // The truncated quotient is 0 and has no sign, so the need for a correction must be read from
    // the operands or the remainder, not from the quotient.
    QTest::newRow("-1 2") << -1 << 2 << -1 << 1;
    // The signs differ but the remainder is 0. A correction made on the signs alone would give -4.
    QTest::newRow("-6 2 exact") << -6 << 2 << -3 << 0;
    QTest::newRow("0 5") << 0 << 5 << 0 << 0;
}

void tst_PyStr::floorDivMod()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, div);
    QFETCH(int, mod);
    QCOMPARE(pystr::floorDiv(a, b), div);
    QCOMPARE(pystr::floorMod(a, b), mod);
    // The casts pick the qint64 overloads, which must agree with the int ones on every row.
    QCOMPARE(pystr::floorMod(qint64(a), qint64(b)), qint64(mod));
    QCOMPARE(pystr::floorDiv(qint64(a), qint64(b)), qint64(div));
}

// The dividends lie outside the range of a 32-bit int, so any narrowing on the way would change
// the results. -7000000001 / 2 is -3500000000.5, floored to -3500000001, and 2 * -3500000001 + 1
// gives the dividend back.
void tst_PyStr::floorDivLarge()
{
    QCOMPARE(pystr::floorDiv(qint64(-7000000001), qint64(2)), qint64(-3500000001));
    QCOMPARE(pystr::floorMod(qint64(-7000000001), qint64(2)), qint64(1));
    QCOMPARE(pystr::floorDiv(qint64(7000000001), qint64(-2)), qint64(-3500000001));
}

// The count is in code points, where QString::size() counts UTF-16 units: "a😀b" has four units but
// a length of 3.
void tst_PyStr::length_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("ascii") << "abc" << 3;
    QTest::newRow("Turkish") << QStringLiteral("çalış") << 5;
    QTest::newRow("emoji is one") << QStringLiteral("a😀b") << 3;
    // Nothing is composed before counting, so a letter and its combining mark stay two.
    QTest::newRow("combining mark counts") << QStringLiteral("i\u0307") << 2;
    QTest::newRow("empty") << "" << 0;
    // A high surrogate forms a pair only with a low one right after it. It must not swallow the
    // "a".
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + QStringLiteral("a") << 2;
    // Both halves are present but in the wrong order, so each counts alone.
    QTest::newRow("lone low surrogate first") << QString(QChar(0xDE00)) + QString(QChar(0xD83D)) << 2;
}

void tst_PyStr::length()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(pystr::length(text), expected);
}

// The count of the bytes as they are is the count of their decoded text, also for bytes that
// are not valid UTF-8 (each replacement the decoder makes counts).
void tst_PyStr::utf8Length_data()
{
    // There is no column for the expected number; the test works it out from the bytes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QByteArray("print(1)\n");
    QTest::newRow("Turkish") << QStringLiteral("çalış ĞÜŞİÖÇ ı").toUtf8();
    QTest::newRow("three and four bytes") << QStringLiteral("€ 😀 \u2028 \U0010FFFF").toUtf8();
    QTest::newRow("empty") << QByteArray();
    // 0xC3 announces one more byte, but the length given ends here, so the count must not look
    // further for it.
    QTest::newRow("cut sequence at the end") << QByteArray("ab\xc3");
    QTest::newRow("stray continuation") << QByteArray("a\x80" "b");
    // These bytes spell "/" in two and in three bytes, which UTF-8 forbids. The x and y show
    // whether counting picks up again at the right byte.
    QTest::newRow("overlong") << QByteArray("\xc0\xafx\xe0\x80\xafy");
    // The three bytes would decode to U+D800, a surrogate, which UTF-8 may not encode.
    QTest::newRow("surrogate encoded") << QByteArray("\xed\xa0\x80z");
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80w");
    // 0xE2 0x82 starts a three-byte sequence, but the x is not a continuation byte and has to be
    // counted as a character of its own.
    QTest::newRow("bad second continuation") << QByteArray("\xe2\x82x");
    QTest::newRow("invalid lead") << QByteArray("\xff\xfe");
}

void tst_PyStr::utf8Length()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(pystr::utf8Length(bytes.constData(), bytes.size()), pystr::length(QString::fromUtf8(bytes)));
}

// Every refused text gives 0, which is also a valid number, so the ok flag is what tells failure
// from zero.
void tst_PyStr::toInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("blanks") << " \t42\n" << true << 42;
    QTest::newRow("unicode blanks") << QStringLiteral("\u00a042\u3000") << true << 42;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus") << "-7" << true << -7;
    QTest::newRow("underscores") << "1_000" << true << 1000;
    // Decimal digits of other scripts count by their value: U+0661 is one and U+0662 is two, which
    // makes 12.
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662") << true << 12;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    // The digits alone, 2147483648, exceed the largest int, so the sign has to be taken into
    // account before the range check. The expected value is written as a subtraction for the same
    // reason.
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
    // Python's int has no upper limit, but the result here is an int, so one past the maximum is
    // refused instead of wrapping round.
    QTest::newRow("over int max") << "2147483648" << false << 0;
    QTest::newRow("fraction") << "12.5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    // Blanks are allowed around the number, not between sign and digits.
    QTest::newRow("blank after sign") << "- 1" << false << 0;
    // An underscore is accepted only singly and between two digits, as this row and the next two
    // show.
    QTest::newRow("leading underscore") << "_1" << false << 0;
    QTest::newRow("trailing underscore") << "1_" << false << 0;
    QTest::newRow("double underscore") << "1__0" << false << 0;
    // Superscript two is a digit to Unicode but not a decimal digit, and Python's int() refuses it
    // as well.
    QTest::newRow("superscript two") << QStringLiteral("\u00b2") << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
}

void tst_PyStr::toInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // Starts as the opposite of the expected flag, so a toInt() that leaves it unset fails the
    // row.
    bool good = !ok;
    QCOMPARE(pystr::toInt(text, &good), value);
    QCOMPARE(good, ok);
}

// The expected texts are escaped twice, once for C++ and once by repr(): "'a\\\\b'" stands for
// 'a\\b', the repr of a\b.
void tst_PyStr::repr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc" << "'abc'";
    QTest::newRow("empty") << "" << "''";
    // Double quotes enclose the text only if it has a single quote and no double one. With both
    // kinds, as in the next row, single quotes are used and the inner single ones escaped.
    QTest::newRow("single quote uses double") << "it's" << "\"it's\"";
    QTest::newRow("both quotes") << "it's \"x\"" << "'it\\'s \"x\"'";
    QTest::newRow("double quote only") << "say \"hi\"" << "'say \"hi\"'";
    QTest::newRow("backslash") << "a\\b" << "'a\\\\b'";
    QTest::newRow("tab newline return") << "\t\n\r" << "'\\t\\n\\r'";
    QTest::newRow("control and DEL") << QStringLiteral("\x01\x7f") << "'\\x01\\x7f'";
    QTest::newRow("Turkish kept") << QStringLiteral("çğış") << QStringLiteral("'çğış'");
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0b") << "'a\\xa0b'";
    QTest::newRow("zero width space") << QStringLiteral("\u200b") << "'\\u200b'";
    QTest::newRow("line separator") << QStringLiteral("\u2028") << "'\\u2028'";
    QTest::newRow("emoji kept") << QStringLiteral("😀") << QStringLiteral("'😀'");
    QTest::newRow("astral private use") << QString::fromUcs4(std::u32string(U"\U000F0000").c_str(), 1) << "'\\U000f0000'";
}

void tst_PyStr::repr()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(pystr::repr(text), expected);
}

// Each item gets the quotes repr() would choose for it alone, so one list can mix both kinds.
void tst_PyStr::reprList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QStringList{} << "[]";
    QTest::newRow("two") << QStringList{"a", "b c"} << "['a', 'b c']";
    QTest::newRow("quotes") << QStringList{"x'y", ""} << "[\"x'y\", '']";
}

void tst_PyStr::reprList()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(pystr::repr(list), expected);
}

// The tests need no window system, so a QCoreApplication is enough. The moc include below is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_PyStr)
#include "tst_PyStr.moc"
