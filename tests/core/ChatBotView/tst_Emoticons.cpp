// The emoticon and emoji tables and the three operations over them.
#include "replace_emoji.h"

#include <QSet>
#include <QtTest>

using namespace chat;

// Checks the emoticon table row by row, then runs each text operation over rows of input and
// expected output. Qt Test calls the private slots in declaration order, and a slot whose name
// ends in _data first fills the table that its namesake then runs through once per row. The
// operations differ in what they count as an emoticon: one wants it to stand between blanks, one
// replaces it anywhere, one compares the whole text, and one asks whether anything is left over.
// The same input, such as 0:) or \o/, can therefore have a different result in each table.
class tst_Emoticons : public QObject
{
    Q_OBJECT

private slots:
    void tables();
    void replaceToEmoji_data();
    void replaceToEmoji();
    void emoticonsToEmoji_data();
    void emoticonsToEmoji();
    void getEmojiText_data();
    void getEmojiText();
    void areAllEmojis_data();
    void areAllEmojis();
};

void tst_Emoticons::tables()
{
    const auto &rows = translation_emoticons();
    QCOMPARE(rows.size(), 146);
    QSet<QString> emoticons;
    for (const auto &r : rows)
        emoticons.insert(r.emoticon);
    // A set drops duplicates, so equal sizes prove that no emoticon occurs in two rows.
    QCOMPARE(emoticons.size(), 146);
    QCOMPARE(onlyIcon().size(), 82);

    // Spot checks at the run boundaries and the non-ASCII and backslash rows.
    QCOMPARE(rows.at(0).emoticon, QStringLiteral("o/"));
    QCOMPARE(rows.at(3).emoticon, QStringLiteral("8-D"));
    // This row has to stay ahead of the :-) row at index 20. Replacement goes row by row, so the
    // shorter one first would eat into :-)) and leave a stray bracket.
    QCOMPARE(rows.at(17).emoticon, QStringLiteral(":-))"));
    QCOMPARE(rows.at(20).emoticon, QStringLiteral(":-)"));
    QCOMPARE(rows.at(28).emoticon, QStringLiteral(":\u3063)"));
    QCOMPARE(rows.at(88).emoticon, QStringLiteral(":\\"));
    // The C++ literal has an escaped backslash; the size of 2 shows that the table holds a colon
    // and a single backslash.
    QCOMPARE(rows.at(88).emoticon.size(), 2);
    QCOMPARE(rows.at(96).emoticon, QStringLiteral("o/\\o"));
    QCOMPARE(rows.at(99).emoticon, QStringLiteral(":###.."));
    QCOMPARE(rows.at(131).emoticon, QStringLiteral("\u0CA0_\u0CA0"));
    // The capitals in NO belong to the stored name, as the comparison is case-sensitive.
    QCOMPARE(rows.at(131).name, QStringLiteral("person_gesturing_NO"));
    QCOMPARE(rows.at(132).emoticon, QStringLiteral("*\\0/*"));
    QCOMPARE(rows.at(134).emoticon, QStringLiteral(":>"));
    QCOMPARE(rows.at(145).emoticon, QStringLiteral(">_>^"));
    QCOMPARE(rows.at(145).emoji, QStringLiteral("\U0001F624"));

    // An emoji in both tables has one name; eight emoticon emoji are not in onlyIcon.
    QHash<QString, QString> icons;
    for (const auto &i : onlyIcon())
        icons.insert(i.first, i.second);
    QSet<QString> missing;
    for (const auto &r : rows) {
        if (icons.contains(r.emoji))
            QCOMPARE(icons.value(r.emoji), r.name);
        else
            missing.insert(r.emoji);
    }
    // Several rows may share an emoji, and the set counts it once. The extra parentheses keep the
    // commas inside the braces from being read as further macro arguments.
    QCOMPARE(missing, (QSet<QString>{"👋", "💔", "💗", "😈", "😼", "😽", "🙅", "🙆"}));
}

void tst_Emoticons::replaceToEmoji_data()
{
    // An emoticon turns into its emoji only where it stands as a word of its own.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("Merhaba :)") << QStringLiteral("Merhaba :)") << QStringLiteral("Merhaba 😄");
    QTest::newRow(":D :P") << QStringLiteral(":D :P") << QStringLiteral("😄 😜");
    QTest::newRow("hearts") << QStringLiteral("<3 </3") << QStringLiteral("💗 💔");
    // Taken as a whole word, so the shorter :-) inside it plays no part.
    QTest::newRow(":-)) whole") << QStringLiteral(":-))") << QStringLiteral("😃");
    QTest::newRow("0:) whole") << QStringLiteral("0:)") << QStringLiteral("😇");
    QTest::newRow(">:) whole") << QStringLiteral(">:)") << QStringLiteral("😈");
    QTest::newRow("\\o/ whole") << QStringLiteral("\\o/") << QStringLiteral("🙆");
    QTest::newRow("katakana row") << QStringLiteral(":\u3063)") << QStringLiteral("😄");
    QTest::newRow("start, middle and end") << QStringLiteral(";) tamam :( peki :P") << QStringLiteral("😉 tamam 😒 peki 😜");
    QTest::newRow("blanks kept as they are") << QStringLiteral("  :)   :(  ") << QStringLiteral("  😄   😒  ");
    QTest::newRow("a line feed or a tab is a blank too") << QStringLiteral("satır\n:)\t:(") << QStringLiteral("satır\n😄\t😒");
    // Both 8) and :/ occur here, but they touch other characters, so code typed into the chat
    // comes through unchanged.
    QTest::newRow("code of the learner") << QStringLiteral("print(8) ve a[1:/2]") << QStringLiteral("print(8) ve a[1:/2]");
    QTest::newRow("inside a word") << QStringLiteral("export") << QStringLiteral("export");
    QTest::newRow("glued to a word") << QStringLiteral("harika:)") << QStringLiteral("harika:)");
    // Only blanks and the ends of the text set a word apart; a full stop does not.
    QTest::newRow("punctuation after it") << QStringLiteral("Merhaba :).") << QStringLiteral("Merhaba :).");
    QTest::newRow("two glued together") << QStringLiteral(":(:(") << QStringLiteral(":(:(");
    QTest::newRow("xD: is no emoticon") << QStringLiteral("xD:") << QStringLiteral("xD:");
    QTest::newRow("emoji stay") << QStringLiteral("😀 :) 👋") << QStringLiteral("😀 😄 👋");
    QTest::newRow("no emoticon") << QStringLiteral("Döngüler nasıl çalışır?") << QStringLiteral("Döngüler nasıl çalışır?");
    QTest::newRow("empty") << QString() << QString();
}

void tst_Emoticons::replaceToEmoji()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    // The chat:: prefix is needed: inside this method the plain name would find the slot of the
    // same name and not the function under test.
    QCOMPARE(chat::replaceToEmoji(text), result);
}

void tst_Emoticons::emoticonsToEmoji_data()
{
    // The echo of a message made of emoticons: every emoticon, row by row, also glued ones.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("glued") << QStringLiteral(":(:(") << QStringLiteral("😒😒");
    // The :-)) row comes before the :-) row, so the first four characters become one emoji and the
    // remaining :( another.
    QTest::newRow(":-)):(") << QStringLiteral(":-)):(") << QStringLiteral("😃😒");
    QTest::newRow("xD: row 15 first") << QStringLiteral("xD:") << QStringLiteral("😁:");
    // Row numbers in these names count from 1, while rows.at() counts from 0. Here o/ is replaced
    // inside \o/ and the backslash stays, whereas replaceToEmoji turns the same text into 🙆.
    QTest::newRow("backslash row: o/ of row 1 goes first") << QStringLiteral("\\o/") << QStringLiteral("\\👋");
    QTest::newRow("<3 xD") << QStringLiteral("<3 xD") << QStringLiteral("💗 😁");
}

void tst_Emoticons::emoticonsToEmoji()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(chat::emoticonsToEmoji(text), result);
}

void tst_Emoticons::getEmojiText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name"); // null: nothing
    QTest::newRow(" :D ") << QStringLiteral(" :D ") << QStringLiteral("grinning_face_with_smiling_eyes");
    // Spaces are removed inside the text as well as around it, so ": D" is looked up as ":D".
    QTest::newRow(": D blank removed") << QStringLiteral(": D") << QStringLiteral("grinning_face_with_smiling_eyes");
    QTest::newRow("😀") << QStringLiteral("😀") << QStringLiteral("grinning_face");
    QTest::newRow("0:) by equality") << QStringLiteral("0:)") << QStringLiteral("smiling_face_with_halo");
    QTest::newRow("tab is not a blank") << QStringLiteral(":D\t") << QString();
    // A bare emoji is looked up in onlyIcon only, so this one gives nothing, yet the emoticon o/
    // for the same emoji gives its name from the emoticon table.
    QTest::newRow("👋 not in onlyIcon") << QStringLiteral("👋") << QString();
    QTest::newRow("two emoji") << QStringLiteral("😀😀") << QString();
    QTest::newRow("a name") << QStringLiteral("grinning_face") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("o/ waves") << QStringLiteral("o/") << QStringLiteral("waving_hand");
}

void tst_Emoticons::getEmojiText()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    const auto got = chat::getEmojiText(text);
    if (name.isNull()) {
        // The result may be empty, so the message reads it only when it holds a value.
        QVERIFY2(!got, got ? qPrintable(*got) : "");
    } else {
        // QVERIFY returns from the method on failure, so the next line is not reached with an
        // empty result.
        QVERIFY(got);
        QCOMPARE(*got, name);
    }
}

void tst_Emoticons::areAllEmojis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("all");
    QTest::newRow(":) :D") << QStringLiteral(":) :D") << true;
    QTest::newRow(":-)):(") << QStringLiteral(":-)):(") << true;
    // Nothing is left over in an empty or blank text, so the answer is true; a caller that wants
    // at least one emoticon must test for that itself.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("three blanks") << QStringLiteral("   ") << true;
    // Despite the function's name, a real emoji counts as leftover text; only emoticons and blanks
    // give true.
    QTest::newRow("😀") << QStringLiteral("😀") << false;
    QTest::newRow(":)😀") << QStringLiteral(":)😀") << false;
    // The :) is taken out before 0:) gets its turn, which leaves the 0. getEmojiText knows the
    // same text because it compares it whole.
    QTest::newRow("0:) leaves 0") << QStringLiteral("0:)") << false;
    QTest::newRow("ok") << QStringLiteral("ok") << false;
    QTest::newRow("<3 xD") << QStringLiteral("<3 xD") << true;
}

void tst_Emoticons::areAllEmojis()
{
    QFETCH(QString, text);
    QFETCH(bool, all);
    QCOMPARE(chat::areAllEmojis(text), all);
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_Emoticons)
#include "tst_Emoticons.moc"
