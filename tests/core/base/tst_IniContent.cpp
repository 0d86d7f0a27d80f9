/*
 * Tests the settings content from bytes to values and back. Text is parsed into sections and keys;
 * "%" references are expanded when a value is read, while raw access and writing keep them as
 * stored. Most rules stand as rows in a _data function, which the test of the same name runs one
 * by one. The later tests compare the built-in defaults with a stored file, check that copies are
 * separate and read a very large text.
 */
#include <QtTest>

#include "configuration.h"

// The settings file rules: reading, "%" expansion, storing and the write layout.
class tst_IniContent : public QObject
{
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void readFailures_data();
    void readFailures();
    void lookupFailures_data();
    void lookupFailures();
    void percent_data();
    void percent();
    void storeChecksPercent_data();
    void storeChecksPercent();
    void storeMissingSection();
    void writeLayout_data();
    void writeLayout();
    void writeCrLf();
    void multiLineRoundTrip();
    void setKeepsPlaceAndCase();
    void defaultContent();
    void defaultContentEmptyTag();
    void windowsRunTemplate();
    void copiesAreIndependent();
    void largeFileReadInOnePass();
};

void tst_IniContent::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("key case ignored on lookup") << QByteArray("[Logging]\nlog_folder = Log\n")
        << "Logging" << "Log_folder" << "Log";
    QTest::newRow("key case ignored in file") << QByteArray("[Logging]\nLOG_Folder = Log\n")
        << "Logging" << "log_folder" << "Log";
    QTest::newRow("colon delimiter") << QByteArray("[A]\nk: v\n") << "A" << "k" << "v";
    // The key ends at the first "=" or ":", whichever comes earlier in the line; later ones belong
    // to the value.
    QTest::newRow("first delimiter splits") << QByteArray("[A]\nk = a=b:c\n") << "A" << "k" << "a=b:c";
    QTest::newRow("colon before equals") << QByteArray("[A]\nk : a = b\n") << "A" << "k" << "a = b";
    // The colon comes first and ends the key, so the equals sign is the first character of the
    // value.
    QTest::newRow("no space around") << QByteArray("[A]\nk:=v\n") << "A" << "k" << "=v";
    QTest::newRow("blanks around key and value") << QByteArray("[A]\n   k \t =   v  w \t\n") << "A" << "k" << "v  w";
    // The bytes c2 a0 are U+00A0 in UTF-8. Stripping therefore has to work on decoded characters
    // and cover more than ASCII blanks.
    QTest::newRow("no-break space stripped") << QByteArray("[A]\nk = v\xc2\xa0\n") << "A" << "k" << "v";
    QTest::newRow("key with inner blank") << QByteArray("[A]\nmy key = v\n") << "A" << "my key" << "v";
    QTest::newRow("empty value") << QByteArray("[A]\nk =\n") << "A" << "k" << "";
    QTest::newRow("empty value with blank") << QByteArray("[A]\nk = \n") << "A" << "k" << "";
    QTest::newRow("comments ignored") << QByteArray("# top\n[A]\n; note\n  # indented\nk = v\n") << "A" << "k" << "v";
    // A comment mark counts at the start of a line, after blanks too, but not after text. Values
    // may thus hold "#" and ";".
    QTest::newRow("hash inside a line is text") << QByteArray("[A]\nk = v # not a comment ; nor this\n")
        << "A" << "k" << "v # not a comment ; nor this";
    QTest::newRow("header text after bracket ignored") << QByteArray("[A] trailing\nk = v\n") << "A" << "k" << "v";
    // The name runs from the first opening bracket to the last closing one, giving "a[b]c"; the
    // text after that is dropped.
    QTest::newRow("header first [ to last ]") << QByteArray("[a[b]c] x\nk = v\n") << "a[b]c" << "k" << "v";
    QTest::newRow("header with blanks around") << QByteArray("  [A]  \nk = v\n") << "A" << "k" << "v";
    // Blanks outside the brackets are ignored, but those inside are part of the name, so " A " and
    // "A" are different sections.
    QTest::newRow("header keeps inner blanks") << QByteArray("[ A ]\nk = v\n") << " A " << "k" << "v";
    QTest::newRow("DEFAULT inherited") << QByteArray("[DEFAULT]\nd = 1\n[A]\nk = v\n") << "A" << "d" << "1";
    QTest::newRow("own key beats DEFAULT") << QByteArray("[DEFAULT]\nk = 1\n[A]\nk = 2\n") << "A" << "k" << "2";
    // Inheritance does not depend on the order in the file: a key in a later DEFAULT still shows
    // through in an earlier section.
    QTest::newRow("DEFAULT after section") << QByteArray("[A]\nk = v\n[DEFAULT]\nd = 1\n") << "A" << "d" << "1";
    // DEFAULT may have several headers and its keys add up, whereas a second header of an ordinary
    // section fails the parse.
    QTest::newRow("DEFAULT header recurs") << QByteArray("[DEFAULT]\na = 1\n[A]\nk = v\n[DEFAULT]\nb = 2\n")
        << "A" << "b" << "2";
    QTest::newRow("DEFAULT read directly") << QByteArray("[DEFAULT]\na = 1\n") << "DEFAULT" << "a" << "1";
    QTest::newRow("continuation lines") << QByteArray("[A]\nk = a\n  b\n\tc\nj = x\n") << "A" << "k" << "a\nb\nc";
    // An empty line does not end a value by itself. It is kept if a continuation follows and
    // dropped if, as in the next row, nothing more of the value comes.
    QTest::newRow("blank line inside value kept") << QByteArray("[A]\nk = a\n\n  b\n") << "A" << "k" << "a\n\nb";
    QTest::newRow("trailing blank lines dropped") << QByteArray("[A]\nk = a\n  b\n\n\n") << "A" << "k" << "a\nb";
    QTest::newRow("comment inside value skipped") << QByteArray("[A]\nk = a\n  # c\n  b\n") << "A" << "k" << "a\nb";
    // The empty first line still counts, so the value begins with a line feed.
    QTest::newRow("continuation of empty value") << QByteArray("[A]\nk =\n  b\n") << "A" << "k" << "\nb";
    // Indentation is tested before the line's content: a line deeper than its key continues the
    // value, even if it looks like a key or, two rows on, a header.
    QTest::newRow("deeper key line continues value") << QByteArray("[A]\nk = a\n   j = b\n") << "A" << "k" << "a\nj = b";
    // What counts is the depth relative to the current key. Both lines are indented by two, so the
    // second is a key of its own.
    QTest::newRow("same indent is a new key") << QByteArray("[A]\n  k = a\n  j = b\n") << "A" << "j" << "b";
    QTest::newRow("deeper header continues value") << QByteArray("[A]\nk = a\n  [B]\n") << "A" << "k" << "a\n[B]";
    QTest::newRow("continuation blanks stripped") << QByteArray("[A]\nk = a\n    b   \n") << "A" << "k" << "a\nb";
    QTest::newRow("CR LF line ends") << QByteArray("[A]\r\nk = v\r\nj = w\r\n") << "A" << "j" << "w";
    // A lone carriage return ends a line too. Without that the whole text would be one header line
    // and hold no keys.
    QTest::newRow("CR line ends") << QByteArray("[A]\rk = v\rj = w") << "A" << "j" << "w";
    QTest::newRow("CR LF continuation") << QByteArray("[A]\r\nk = a\r\n  b\r\n") << "A" << "k" << "a\nb";
    QTest::newRow("byte-order mark skipped") << QByteArray("\xef\xbb\xbf[A]\nk = v\n") << "A" << "k" << "v";
    QTest::newRow("Turkish text") << QByteArray("[A]\nk = Çalıştır ğüşiöç\n") << "A" << "k"
        << QStringLiteral("Çalıştır ğüşiöç");
    QTest::newRow("no final line end") << QByteArray("[A]\nk = v") << "A" << "k" << "v";
}

void tst_IniContent::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const IniContent c = IniContent::parse(text);
    // Checked before reading so that an absent key shows up as a failed check, not as an exception
    // out of get().
    QVERIFY(c.has(section, key));
    QCOMPARE(c.get(section, key), expected);
}

// Each row gives a fragment the message has to hold: the line number, counted from 1 after the
// word "satır", or the name or encoding at fault.
void tst_IniContent::readFailures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("key before any header") << QByteArray("k = v\n[A]\n") << "satır 1";
    QTest::newRow("line without delimiter") << QByteArray("[A]\nk = v\njust text\n") << "satır 3";
    QTest::newRow("empty key") << QByteArray("[A]\n= v\n") << "satır 2";
    QTest::newRow("empty key with colon") << QByteArray("[A]\n  : v\n") << "satır 2";
    // Brackets with nothing between them do not form a header. The line is then read as a key
    // line, and it has no delimiter.
    QTest::newRow("empty brackets are no header") << QByteArray("[A]\n[]\n") << "satır 2";
    QTest::newRow("section twice") << QByteArray("[Run]\nmate = a\n[Tab]\ntab = 6\n[Run]\nkde = b\n") << "Run";
    QTest::newRow("key twice") << QByteArray("[Run]\nmate = a\nmate = b\n") << "mate";
    // The search is case-sensitive and neither spelling in the file is "mate", so the message has
    // to name the lower-cased key.
    QTest::newRow("key twice after lower-casing") << QByteArray("[Run]\nMate = a\nmATE = b\n") << "mate";
    QTest::newRow("key twice in DEFAULT across headers") << QByteArray("[DEFAULT]\na = 1\n[DEFAULT]\nA = 2\n") << "a";
    // Section names keep their case, so the first two lines open two sections and the parse gets
    // as far as the third line before it fails.
    QTest::newRow("section name case differs is no duplicate, but bad line is")
        << QByteArray("[run]\n[Run]\nbroken\n") << "satır 3";
    QTest::newRow("not UTF-8") << QByteArray("[A]\nk = \xff\xfe\n") << "UTF-8";
    // The byte c3 opens a two-byte character whose second byte never comes. The decoder has to
    // notice this at the end of the input.
    QTest::newRow("cut UTF-8 at end") << QByteArray("[A]\nk = \xc3") << "UTF-8";
}

void tst_IniContent::readFailures()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, mentions);
    try {
        IniContent::parse(text);
        // QFAIL returns from the test, so a parse that wrongly succeeds does not run on past the
        // try block.
        QFAIL("the read should have failed");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::Parse);
        QVERIFY2(e.message().contains(mentions), qPrintable(e.message()));
    }
}

void tst_IniContent::lookupFailures_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("missing section") << "System" << "system" << int(ConfigError::Kind::MissingSection) << "System";
    // The quotes are part of the fragment: a bare "a" could match a letter anywhere in the
    // message.
    QTest::newRow("section case is exact") << "a" << "k" << int(ConfigError::Kind::MissingSection) << "'a'";
    // The key is lower-cased before the look-up, and the message shows that form and not the one
    // asked for.
    QTest::newRow("missing key") << "A" << "Nope" << int(ConfigError::Kind::MissingKey) << "nope";
}

void tst_IniContent::lookupFailures()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(QString, mentions);
    const IniContent c = IniContent::parse("[A]\nk = v\n");
    // has() answers false for a missing section as well as for a missing key, while get() throws a
    // different kind for each.
    QVERIFY(!c.has(section, key));
    try {
        c.get(section, key);
        QFAIL("the look-up should have failed");
    } catch (const ConfigError &e) {
        QCOMPARE(int(e.kind()), kind);
        QVERIFY2(e.message().contains(mentions), qPrintable(e.message()));
    }
}

void tst_IniContent::percent_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // a null string: the read fails

    // Ends inside section A, so a line appended by a row becomes a key of A, with "name" and "Pct"
    // beside it and "root" inherited.
    const QByteArray base("[DEFAULT]\nroot = /opt\n[A]\nname = talvo\nPct = 50%%\n");
    QTest::newRow("double percent") << QByteArray("[A]\nk = 12%%\n") << "k" << "12%";
    QTest::newRow("four percent") << QByteArray("[A]\nk = %%%%\n") << "k" << "%%";
    QTest::newRow("reference") << base + "k = x-%(name)s-y\n" << "k" << "x-talvo-y";
    QTest::newRow("reference ignores case") << base + "k = %(NAME)s\n" << "k" << "talvo";
    QTest::newRow("reference to DEFAULT") << base + "k = %(root)s/bin\n" << "k" << "/opt/bin";
    // A reference brings in the expanded value: "50%%" becomes "50%" first, and " off" is added
    // after it.
    QTest::newRow("referenced value expanded") << base + "k = %(pct)s off\n" << "k" << "50% off";
    // Pairs are taken from left to right. "%%" is used up as one percent sign, and the "(name)s"
    // left over is plain text.
    QTest::newRow("percent-paren escaped") << QByteArray("[A]\nk = %%(name)s\n") << "k" << "%(name)s";
    QTest::newRow("lone percent at end") << QByteArray("[A]\nk = 50%\n") << "k" << QString();
    QTest::newRow("lone percent inside") << QByteArray("[A]\nk = 5% off\n") << "k" << QString();
    // The first two signs make a pair; the third stands alone and fails the read.
    QTest::newRow("three percent") << QByteArray("[A]\nk = %%%\n") << "k" << QString();
    QTest::newRow("missing reference") << base + "k = %(nope)s\n" << "k" << QString();
    QTest::newRow("reference without s") << base + "k = %(name)\n" << "k" << QString();
    QTest::newRow("reference with d") << base + "k = %(name)d\n" << "k" << QString();
    QTest::newRow("empty reference") << base + "k = %()s\n" << "k" << QString();
    QTest::newRow("self reference") << QByteArray("[A]\nk = %(k)s\n") << "k" << QString();
    QTest::newRow("mutual reference") << QByteArray("[A]\na = %(b)s\nb = %(a)s\n") << "a" << QString();
    // The value of k is well formed. The read fails when the reference leads to a, whose percent
    // sign is followed by nothing.
    QTest::newRow("bad percent in referenced value") << QByteArray("[A]\na = 5%\nk = %(a)s\n") << "k" << QString();

    // k1 -> k2 -> ... : ten values that hold "%" expand; an eleventh does not.
    const auto chain = [](int n, const char *last) {
        QByteArray t("[A]\n");
        // Writes the n - 1 keys that refer to the next one; the last key, added after the loop,
        // holds the given text.
        for (int i = 1; i < n; ++i)
            t += "k" + QByteArray::number(i) + " = %(k" + QByteArray::number(i + 1) + ")s\n";
        t += "k" + QByteArray::number(n) + " = " + last + "\n";
        return t;
    };
    // Keys k1 to k10 hold references and k11 is plain text, which makes ten expansions. With n =
    // 12 there are eleven, one too many.
    QTest::newRow("chain of ten references") << chain(11, "end") << "k1" << "end";
    QTest::newRow("chain of eleven references") << chain(12, "end") << "k1" << QString();
    // Here k11 holds "%%" and needs expanding too, so it is the eleventh. With n = 10, nine
    // references and the final "%%" make exactly ten.
    QTest::newRow("chain ending in percent too deep") << chain(11, "end%%") << "k1" << QString();
    QTest::newRow("chain of ten ending in percent") << chain(10, "end%%") << "k1" << "end%";
}

void tst_IniContent::percent()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const IniContent c = IniContent::parse(text); // "%" never fails a parse
    // Tests for null and not for empty: an empty expected text would be a legal result, a null one
    // marks a row that has to fail.
    if (expected.isNull()) {
        try {
            c.get(QStringLiteral("A"), key);
            QFAIL("the read should have failed");
        } catch (const ConfigError &e) {
            QCOMPARE(e.kind(), ConfigError::Kind::Interpolation);
        }
        return;
    }
    QCOMPARE(c.get(QStringLiteral("A"), key), expected);
}

// Storing checks just the form of each "%" sequence. Whether a referenced key exists is left to
// the read, since it may be added later.
void tst_IniContent::storeChecksPercent_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("stored");

    QTest::newRow("plain") << "abc" << true;
    QTest::newRow("double percent") << "12%%" << true;
    QTest::newRow("reference") << "%(name)s" << true;
    QTest::newRow("reference to a missing key") << "%(nope)s" << true; // only its reads fail
    // The pair is taken first, so the paren after it opens no reference and needs no closing "s".
    QTest::newRow("escaped then paren") << "%%(x)" << true;
    QTest::newRow("lone percent") << "50%" << false;
    QTest::newRow("three percent") << "%%%" << false;
    QTest::newRow("reference without s") << "%(name)" << false;
    QTest::newRow("empty reference") << "%()s" << false;
    QTest::newRow("percent letter") << "%d" << false;
}

void tst_IniContent::storeChecksPercent()
{
    QFETCH(QString, value);
    QFETCH(bool, stored);
    IniContent c = IniContent::parse("[A]\nk = old\nname = n\n");
    // The static check and set() have to agree, so that a caller can test a value beforehand and
    // know whether set() will throw for its form.
    QCOMPARE(IniContent::isValidPercentValue(value), stored);
    if (stored) {
        // Stored under "K" and read back as "k", as keys are lower-cased on both ways. raw()
        // returns the text with its percent signs unexpanded.
        c.set(QStringLiteral("A"), QStringLiteral("K"), value);
        QCOMPARE(c.raw(QStringLiteral("A"), QStringLiteral("k")), value);
    } else {
        QVERIFY_EXCEPTION_THROWN(c.set(QStringLiteral("A"), QStringLiteral("k"), value), ConfigError);
        // A refused value changes nothing: the old text stays, and the second attempt, on a new
        // key, leaves no empty key behind.
        QCOMPARE(c.raw(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("old"));
        QVERIFY_EXCEPTION_THROWN(c.set(QStringLiteral("A"), QStringLiteral("new"), value), ConfigError);
        QVERIFY(!c.has(QStringLiteral("A"), QStringLiteral("new")));
    }
}

void tst_IniContent::storeMissingSection()
{
    IniContent c = IniContent::parse("[A]\nk = v\n");
    try {
        c.set(QStringLiteral("Data"), QStringLiteral("data_directory"), QStringLiteral("x"));
        QFAIL("storing into a missing section should fail");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::MissingSection);
        QVERIFY(e.message().contains(QLatin1String("Data")));
    }
    // The failed store must not have created the section on its way.
    QCOMPARE(c.sections(), QStringList{QStringLiteral("A")});
    // "DEFAULT" always exists, and is written first once it holds a key.
    c.set(QStringLiteral("DEFAULT"), QStringLiteral("d"), QStringLiteral("1"));
    QCOMPARE(c.serialize("\n"), QByteArray("[DEFAULT]\nd = 1\n\n[A]\nk = v\n\n"));
}

// The expected layout is lower-case keys, " = " between key and value, and an empty line after
// each section, the last one included. Comments and the original spacing are not carried through a
// parse and a write.
void tst_IniContent::writeLayout_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("comments, blank lines and key case not kept")
        << QByteArray("# my settings\n\n[Font]\n; family\nCode_Font=Fira\n\n\nEditor_FONT :  Sans  \n[Tab]\ntab=4")
        << QByteArray("[Font]\ncode_font = Fira\neditor_font = Sans\n\n[Tab]\ntab = 4\n\n");
    // DEFAULT is written at the front wherever it stood in the input, and without any keys it gets
    // no header, as the next row shows. Ordinary sections keep their header even when empty.
    QTest::newRow("DEFAULT first") << QByteArray("[A]\nk = v\n[DEFAULT]\nd = 1\n")
        << QByteArray("[DEFAULT]\nd = 1\n\n[A]\nk = v\n\n");
    QTest::newRow("empty DEFAULT left out") << QByteArray("[DEFAULT]\n[A]\nk = v\n")
        << QByteArray("[A]\nk = v\n\n");
    QTest::newRow("empty value ends in a blank") << QByteArray("[System]\nsystem =\n")
        << QByteArray("[System]\nsystem = \n\n");
    QTest::newRow("empty section") << QByteArray("[A]\n[B]\nk = v\n") << QByteArray("[A]\n\n[B]\nk = v\n\n");
    // Each further line of a value starts with a tab, so that it is read back as a continuation.
    // The empty line inside the value becomes a line with just a tab.
    QTest::newRow("multi-line value continues with tabs") << QByteArray("[A]\nk = a\n  b\n\n  c\n")
        << QByteArray("[A]\nk = a\n\tb\n\t\n\tc\n\n");
    QTest::newRow("percent written unexpanded") << QByteArray("[A]\nk = 12%%\nj = %(k)s\n")
        << QByteArray("[A]\nk = 12%%\nj = %(k)s\n\n");
    QTest::newRow("section order kept") << QByteArray("[Z]\n[A]\n[M]\n") << QByteArray("[Z]\n\n[A]\n\n[M]\n\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void tst_IniContent::writeLayout()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(IniContent::parse(input).serialize("\n"), expected);
}

void tst_IniContent::writeCrLf()
{
    const IniContent c = IniContent::parse("[A]\nk = a\n  b\n[B]\nj =\n");
    // The given line end is used inside values too: the line feed that parsing left between a and
    // b is written as CR LF before the tab.
    QCOMPARE(c.serialize("\r\n"), QByteArray("[A]\r\nk = a\r\n\tb\r\n\r\n[B]\r\nj = \r\n\r\n"));
#if defined(Q_OS_WIN)
    QCOMPARE(IniContent::defaultLineEnd(), QByteArray("\r\n"));
#else
    QCOMPARE(IniContent::defaultLineEnd(), QByteArray("\n"));
#endif
}

void tst_IniContent::multiLineRoundTrip()
{
    IniContent c = IniContent::parse("[A]\nk = v\n");
    // Chosen to go wrong if the later lines were written at the left margin: "k2 = not a key"
    // would then come back as a second key.
    const QString value = QStringLiteral("first\n\nthird [not a header]\nk2 = not a key");
    c.set(QStringLiteral("A"), QStringLiteral("k"), value);
    const IniContent back = IniContent::parse(c.serialize());
    QCOMPARE(back.get(QStringLiteral("A"), QStringLiteral("k")), value);
    // Comparing the text alone is not enough: the key and section lists show that no line of the
    // value was taken for a key or a header.
    QCOMPARE(back.keys(QStringLiteral("A")), QStringList{QStringLiteral("k")});
    QCOMPARE(back.sections(), QStringList{QStringLiteral("A")});
}

void tst_IniContent::setKeepsPlaceAndCase()
{
    IniContent c = IniContent::parse("[ExamLogging]\nexamlogging = True\nlog_folder = Log\n");
    // Overwriting under another spelling finds the existing key. It keeps its place and its
    // lower-case name, and no second entry appears.
    c.set(QStringLiteral("ExamLogging"), QStringLiteral("ExamLogging"), QStringLiteral("False"));
    QCOMPARE(c.keys(QStringLiteral("ExamLogging")), (QStringList{QStringLiteral("examlogging"), QStringLiteral("log_folder")}));
    QCOMPARE(c.get(QStringLiteral("ExamLogging"), QStringLiteral("examLogging")), QStringLiteral("False"));
    // A new key goes to the end of its section, also lower-cased, while its value keeps its case.
    c.set(QStringLiteral("ExamLogging"), QStringLiteral("ExamLog_Folder"), QStringLiteral("Log/ExamLogs/"));
    QCOMPARE(c.serialize("\n"),
             QByteArray("[ExamLogging]\nexamlogging = False\nlog_folder = Log\nexamlog_folder = Log/ExamLogs/\n\n"));
}

// Reads a stored reference file as raw bytes, without line end translation. TEST_DATA_DIR has to
// be a string literal ending in a slash, as it is joined to "config/" by the compiler. An empty
// result stands for a file that could not be opened.
static QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "config/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void tst_IniContent::defaultContent()
{
    IniContent c = Configuration().setStandard();
    const QStringList expectedSections{
        "Run", "Terminal", "Interpreter", "System", "Tab", "Size", "JsonFiles", "PreferenceRecent",
        "TreeMenuFiles", "HtmlHelpFiles", "HtmlChatbot", "HtmlExam", "LicenseFiles", "Logging",
        "ExamLogging", "ChatbotStatus", "Font"};
    QCOMPARE(c.sections(), expectedSections);
    int keys = 0;
    for (const QString &s : c.sections())
        keys += c.keys(s).size();
    // Run, Terminal and Interpreter hold seven tags each, so they account for 21 of the 39; the
    // other fourteen sections share 18.
    QCOMPARE(keys, 39);
    const QStringList tags{"mate", "pardus", "gnome", "kde", "xterm", "windows", "mac"};
    QCOMPARE(c.keys(QStringLiteral("Run")), tags);
    QCOMPARE(c.keys(QStringLiteral("Terminal")), tags);
    QCOMPARE(c.keys(QStringLiteral("Interpreter")), tags);

    // The defaults leave this value empty, while the reference file was written for Windows.
    // Without this line the comparison would differ there.
    c.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("windows"));
    const QByteArray expected = golden("default-windows.ini");
    // Tells a missing reference file apart from a real difference in the content.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(c.serialize("\n"), expected);
    // The fourth header is System, followed by its key line and an empty line.
    const QList<QByteArray> lines = c.serialize("\n").split('\n');
    // Nine lines on: the Interpreter header, its seven keys and the empty line that closes the
    // section.
    QCOMPARE(lines.indexOf("[System]"), lines.indexOf("[Interpreter]") + 9);
    const int at = lines.indexOf("[System]");
    QCOMPARE(lines.at(at + 1), QByteArray("system = windows"));
    QCOMPARE(lines.at(at + 2), QByteArray());
}

void tst_IniContent::defaultContentEmptyTag()
{
    const IniContent c = Configuration().setStandard();
    QByteArray expected = golden("default-windows.ini");
    // Reuses the Windows reference by emptying its one differing line. The blank after "=" has to
    // stay, as an empty value is written with it.
    expected.replace("system = windows\n", "system = \n");
    QCOMPARE(c.serialize("\n"), expected);
    QCOMPARE(IniContent::parse(c.serialize()).get(QStringLiteral("System"), QStringLiteral("system")), QString());
}

void tst_IniContent::windowsRunTemplate()
{
    const IniContent c = Configuration().setStandard();
    // get() expands the template, so this also shows that its percent signs, if it has any, are in
    // valid form.
    QString cmd = c.get(QStringLiteral("Run"), QStringLiteral("windows"));
    // "{}" marks where the script path goes. The caller fills it in after the read; the settings
    // content does not treat it specially.
    cmd.replace(QStringLiteral("{}"), QStringLiteral("C:/Users/ali/deneme.py"));
    QVERIFY(cmd.startsWith(QLatin1String("start cmd.exe /k \"TITLE TALVO CALISTIR & ")));
    QVERIFY(cmd.contains(QLatin1String("python C:/Users/ali/deneme.py & echo. &(Pause >nul | echo Devam icin bir tusa basiniz...) & exit\"")));
}

void tst_IniContent::copiesAreIndependent()
{
    const IniContent a = IniContent::parse("[A]\nk = v\n");
    IniContent b = a;
    // Changes a value and adds a section in the copy, so sharing at either level would show in the
    // original.
    b.set(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("w"));
    b.addSection(QStringLiteral("B"));
    QCOMPARE(a.get(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("v"));
    QCOMPARE(a.sections(), QStringList{QStringLiteral("A")});
}

// A 5.6 MB file of many keys and sections. A read that compares every key with every earlier
// one takes minutes here and runs into the test's time limit; one pass takes well under it.
void tst_IniContent::largeFileReadInOnePass()
{
    QByteArray text;
    text.reserve(6 * 1024 * 1024);
    text += "[Genis]\n";
    const int keys = 180000;
    for (int i = 0; i < keys; ++i)
        text += "anahtar" + QByteArray::number(i) + " = deger " + QByteArray::number(i) + "\n";
    const int sections = 30000;
    for (int i = 0; i < sections; ++i)
        text += "[B" + QByteArray::number(i) + "]\nk = " + QByteArray::number(i) + "\n";
    // Keeps the test meaningful: if the generated text shrank, a slow read could pass within the
    // time limit.
    QVERIFY(text.size() > 5 * 1000 * 1000);
    const IniContent c = IniContent::parse(text);
    // The added one is the section with all the long keys, written before the numbered ones.
    QCOMPARE(c.sections().size(), sections + 1);
    // The last of the 180000 keys, asked for in capitals, so the look-up has to ignore case at
    // this size as well.
    QCOMPARE(c.get(QStringLiteral("Genis"), QStringLiteral("ANAHTAR179999")), QStringLiteral("deger 179999"));
    QCOMPARE(c.get(QStringLiteral("B29999"), QStringLiteral("k")), QStringLiteral("29999"));
    // The duplicate checks still hold at that size.
    QVERIFY_EXCEPTION_THROWN(IniContent::parse(text + "[Genis]\n"), ConfigError);
    QVERIFY_EXCEPTION_THROWN(IniContent::parse(text + "[B7]\n"), ConfigError);
    // The text ends inside the last numbered section, which already has a "k". The appended "K"
    // collides with it once lower-cased.
    QVERIFY_EXCEPTION_THROWN(IniContent::parse(text + "K = x\n"), ConfigError);
}

QTEST_GUILESS_MAIN(tst_IniContent)
#include "tst_IniContent.moc"
