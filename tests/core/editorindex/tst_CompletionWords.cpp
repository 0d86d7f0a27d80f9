// The completion list's entries, the search for the typed word among them, and the word read
// back from the caret, as the editor library's own list had them.

#include <QtTest>

#include "completionwords.h"

using completionwords::Entry;

// Table-driven checks of the four functions in completionwords: how an item such as "print?1"
// splits into text, value and picture number, which row a typed word selects, which bytes count as
// part of a word, and which words stand before the caret. Each _data slot fills the rows, and Qt
// Test runs the slot of the same name once for each row. Values and typed words are compared as
// UTF-8 bytes, while the shown text is a QString. Entries can be made from a whole list or one at
// a time, and several slots make both kinds to hold them to the same result.
class tst_CompletionWords : public QObject
{
    Q_OBJECT

private slots:
    void wordCharacters_data()
    {
        QTest::addColumn<uint>("ch");
        QTest::addColumn<bool>("word");
        QTest::newRow("a") << uint('a') << true;
        QTest::newRow("_") << uint('_') << true;
        QTest::newRow("7") << uint('7') << true;
        QTest::newRow("blank") << uint(' ') << false;
        QTest::newRow("dot") << uint('.') << false;
        // Code points beyond ASCII stand in for whole characters here, not for single bytes: ş, ğ
        // and İ count as word characters, while the dash, the euro sign and the emoji further down
        // do not.
        QTest::newRow("ş") << uint(0x15F) << true;
        QTest::newRow("ğ") << uint(0x11F) << true;
        QTest::newRow("İ") << uint(0x130) << true;
        QTest::newRow("em dash") << uint(0x2014) << false;
        QTest::newRow("euro") << uint(0x20AC) << false;
        QTest::newRow("emoji") << uint(0x1F600) << false;
    }

    void wordCharacters()
    {
        QFETCH(uint, ch);
        QFETCH(bool, word);
        // The list passed in holds just the ASCII letters, the digits and the underscore, so the
        // rows above 0x7F show that letters outside it are accepted without being listed.
        QCOMPARE(completionwords::isWordCharacter(ch, "_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), word);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("image");
        QTest::newRow("a word and its picture") << "print?1" << "print" << QByteArray("print") << 1;
        QTest::newRow("no picture") << "print" << "print" << QByteArray("print") << -1;
        // The value stops at the first blank while the text keeps everything before the question
        // mark, so the list can show "path (os)" and still match on "path".
        QTest::newRow("with its context") << "path (os)?1" << "path (os)" << QByteArray("path") << 1;
        // The blank before the question mark stays in the text; nothing is trimmed.
        QTest::newRow("a line entry") << "toplam   1 ?1" << "toplam   1 " << QByteArray("toplam") << 1;
        QTest::newRow("the last ? counts") << "input  Adın ne?  ?2" << "input  Adın ne?  " << QByteArray("input") << 2;
        // A question mark without digits gives picture 0, not the -1 of an item that has no
        // question mark at all.
        QTest::newRow("no number after it") << "ne?" << "ne" << QByteArray("ne") << 0;
        QTest::newRow("Turkish letters") << "değer?1" << "değer" << QByteArray("değer") << 1;
        // The value runs up to the first blank, so an item that starts with one has an empty value
        // although its text is kept.
        QTest::newRow("a blank first") << " x?1" << " x" << QByteArray() << 1;
    }

    void entries()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QByteArray, value);
        QFETCH(int, image);
        // The item stands between two plain neighbours: a size of 3 and an unchanged "z" show that
        // it neither split in two nor ran into the next one.
        const QVector<Entry> e = completionwords::entries({QStringLiteral("a?1"), item, QStringLiteral("z")});
        QCOMPARE(e.size(), 3);
        QCOMPARE(e.at(1).text, text);
        QCOMPARE(e.at(1).bytes(), value);
        QCOMPARE(e.at(1).image, image);
        QCOMPARE(e.at(2).text, QStringLiteral("z"));
        // One word alone gives the same entry without a list.
        const Entry one = completionwords::entry(item);
        QCOMPARE(one.text, text);
        QCOMPARE(one.bytes(), value);
        QCOMPARE(one.image, image);
    }

    // Words the list box reads as more than one entry, or cut short, or changed on the way.
    void entryOfAnOddWordIsTheListsFirst_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("a separator") << QStringLiteral("a?1\x03b?2");
        // The length of 7 is given because the text holds a NUL: without it fromUtf8 would stop
        // there and the row would test just "ab?1".
        QTest::newRow("a NUL") << QString::fromUtf8("ab?1\0cd", 7);
        // A high surrogate without its partner has no valid UTF-8 form, so the text cannot go to
        // bytes and back unchanged.
        QTest::newRow("a surrogate alone") << (QStringLiteral("x") + QChar(0xd800) + QStringLiteral(" y?1"));
        // Twenty digits are more than an int can hold. The row fixes no number; it asks that both
        // ways of making the entry arrive at the same one.
        QTest::newRow("a long number") << QStringLiteral("x?12345678901234567890");
        QTest::newRow("a long value") << QString(1200, QLatin1Char('a')) + QStringLiteral("?1");
    }

    void entryOfAnOddWordIsTheListsFirst()
    {
        QFETCH(QString, word);
        // value(0) gives a default Entry if the list comes back empty, where at(0) would stop the
        // program. The list's first entry is the reference for the single one.
        const Entry listed = completionwords::entries({word}).value(0);
        const Entry one = completionwords::entry(word);
        QCOMPARE(one.text, listed.text);
        QCOMPARE(one.bytes(), listed.bytes());
        QCOMPARE(one.image, listed.image);
    }

    void longValuesAreCut()
    {
        // The limit applies to the value alone: of 1200 letters the text keeps all, and bytes()
        // gives the first 999.
        const QVector<Entry> e = completionwords::entries({QString(1200, QLatin1Char('a'))});
        QCOMPARE(e.at(0).text.size(), 1200);
        QCOMPARE(e.at(0).bytes().size(), 999);
    }

    void firstMatch_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<int>("row");
        // Rows 4, 5 and 6 (print, print_it 1, printer) all begin with "pri"; the lowest one must
        // win.
        QTest::newRow("the first of several") << QByteArray("pri") << false << 4;
        QTest::newRow("a longer word") << QByteArray("printe") << false << 6;
        QTest::newRow("the whole value") << QByteArray("print") << false << 4;
        // No value holds a blank, since the value of "print_it 1" is "print_it", so a typed blank
        // after "print" leaves no match.
        QTest::newRow("past the value's end") << QByteArray("print ") << false << -1;
        // An empty word is the start of every value, which makes the first row the answer.
        QTest::newRow("nothing typed") << QByteArray() << false << 0;
        QTest::newRow("no such word") << QByteArray("q") << false << -1;
        QTest::newRow("case counts") << QByteArray("Pri") << false << -1;
        QTest::newRow("case folded") << QByteArray("PRI") << true << 4;
        QTest::newRow("Turkish letters") << QByteArray("değ") << false << 0;
        QTest::newRow("Turkish letters, the second") << QByteArray("deği") << false << 1;
    }

    void firstMatch()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, ignoreCase);
        QFETCH(int, row);
        // The expected row numbers are positions in this list, so a word added here shifts them.
        // It is in byte order: '_' (0x5F) sorts before 'e' (0x65), which puts print_it before
        // printer.
        const QStringList words{"değer", "değişken", "pass", "pow", "print", "print_it 1", "printer", "sum"}; // sorted
        const QVector<Entry> sorted = completionwords::entries(words);
        QCOMPARE(completionwords::firstMatch(sorted, word, ignoreCase), row);
        // The same entries made one by one: an ASCII word's value is then read from its text.
        QVector<Entry> one;
        for (const QString &w : words)
            one.append(completionwords::entry(w));
        // An entry made alone from an ASCII word leaves value null and bytes() takes the bytes
        // from the text. Code that reads value directly would see nothing here, so bytes() is the
        // one to use.
        QVERIFY(one.at(4).value.isNull());
        for (int i = 0; i < one.size(); ++i)
            QCOMPARE(one.at(i).bytes(), sorted.at(i).bytes());
        // The search has to reach the same row whether the values are stored or read from the
        // text.
        QCOMPARE(completionwords::firstMatch(one, word, ignoreCase), row);
    }

    void context_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("start");
        QTest::newRow("a word") << QByteArray("x = pri") << QStringList{"pri"} << 4;
        QTest::newRow("after a dot") << QByteArray("os.pa") << QStringList{"os", "pa"} << 0;
        // The empty last word tells a dot just typed from no context at all: the caller gets "os"
        // and an empty word to complete.
        QTest::newRow("a dot just typed") << QByteArray("y = os.") << QStringList{"os", ""} << 4;
        QTest::newRow("blanks around the dot") << QByteArray("os . pa") << QStringList{"os", "pa"} << 0;
        QTest::newRow("two dots") << QByteArray("a.b.c") << QStringList{"a", "b", "c"} << 0;
        // Digits alone are a number, not the start of a word: the list is empty and the start is
        // the caret, 6. In the next row "x1" is kept whole, because a letter leads it.
        QTest::newRow("only digits") << QByteArray("x = 12") << QStringList{} << 6;
        QTest::newRow("digits after letters") << QByteArray("x1") << QStringList{"x1"} << 0;
        QTest::newRow("Turkish letters") << QByteArray("x = değe") << QStringList{"değe"} << 4;
        QTest::newRow("a Turkish word after a dot") << QByteArray("kayıt.şe") << QStringList{"kayıt", "şe"} << 0;
        // The dash takes bytes 1 to 3, so the word starts at 4. The literal is split because a hex
        // escape would otherwise take the b and c as further digits.
        QTest::newRow("a dash of three bytes ends the word") << QByteArray("a\xe2\x80\x94" "bc") << QStringList{"bc"} << 4;
        // 0x9F is a UTF-8 continuation byte with no lead byte before it. It must end the word
        // rather than join it, which leaves "bc" at 2.
        QTest::newRow("a cut character ends the word") << QByteArray("a\x9f" "bc") << QStringList{"bc"} << 2;
        QTest::newRow("a blank before the caret") << QByteArray("pri ") << QStringList{} << 4;
        QTest::newRow("nothing") << QByteArray("") << QStringList{} << 0;
    }

    void context()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, words);
        QFETCH(int, start);
        // The line follows another one: the word never reaches back over the line break.
        const QByteArray text = QByteArray("abc\n") + line;
        // Positions outside the text give a NUL, so the backward walk may ask for one before the
        // start without reading out of bounds.
        const auto charAt = [&](int p) { return p >= 0 && p < text.size() ? text.at(p) : '\0'; };
        // Starts at -1, which no row expects, so a call that leaves the start unset fails the
        // comparison.
        int contextStart = -1;
        const QStringList got = completionwords::context(
            charAt, text.size(), "_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {"."}, &contextStart);
        QCOMPARE(got, words);
        // The leading "abc\n" is 4 bytes, and the rows count from the start of their own line:
        // start 4 in "x = pri" is position 8 in the text.
        QCOMPARE(contextStart, 4 + start);
    }
};

QTEST_GUILESS_MAIN(tst_CompletionWords)
#include "tst_CompletionWords.moc"
