// The pattern/answer engine over a fixture chat database.
#include "chatfixture.h"

#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "outsidesubject.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace chat;

// Runs the pattern engine at three heights: loading rows from a fixture database into the globals
// pairs and reflections, matching and filling answers in a Chat built straight from entries, and
// whole messages through ChatbotEngine. The loading functions and ChatbotEngine work on those
// globals, so a test either builds a database and loads it or assigns pairs by hand before it
// asks. The later tests cover messages about other subjects: which words keep a message on Python,
// and whether a marked row, a dialog or an ordinary row gets to answer. Errors are checked through
// the lines the fixture collects in reports.
class tst_ChatbotEngine : public QObject
{
    Q_OBJECT

private slots:
    void loadMergesByContainment();
    void loadFailures();
    void badPatternSkipped();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row, so the two names must stay in step.
    void respondMatching_data();
    void respondMatching();
    void placeholders_data();
    void placeholders();
    void answersDrawnEvenly();
    void translate_data();
    void translate();
    void engineRoutes();
    void unansweredWordsAskedAgain_data();
    void unansweredWordsAskedAgain();
    void outsideRowsOnlyWithoutPython_data();
    void outsideRowsOnlyWithoutPython();
    void outsideSubjectWords_data();
    void outsideSubjectWords();
    void outsideRowBeforeTopics_data();
    void outsideRowBeforeTopics();
};

// Five answer rows for questions 1, 2, 3, 1, 3 end up in two entries. Question 2 adds its answer
// to question 1 because its text lies inside that pattern, and question 4 gets no entry for lack
// of answers.
void tst_ChatbotEngine::loadMergesByContainment()
{
    ChatFixture f;
    f.build(QStringLiteral(
        "INSERT INTO Questions VALUES(1, '(.*)nasılsın(.*)');"
        "INSERT INTO Questions VALUES(2, 'nasıl');"   // inside question 1: merged into it
        "INSERT INTO Questions VALUES(3, 'merhaba');"
        "INSERT INTO Questions VALUES(4, 'yalniz');"  // no answer rows: no entry
        "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'İyiyim.');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(2, 'Nasıl mı?');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(3, 'Selam!');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'Harikayım.');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(3, 'Selam!');"
        "INSERT INTO Reflections VALUES('ben', 'sen');"
        "INSERT INTO Reflections VALUES('benim', 'senin');"
        "INSERT INTO Reflections VALUES('ben', 'siz');"));
    LoadChatbotPairs_Reflection();
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join('\n')));
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0).pattern, QStringLiteral("(.*)nasılsın(.*)"));
    // The order is that of the answer rows, not of the questions: the merged answer of question 2
    // stands between the two of question 1.
    QCOMPARE(pairs.at(0).answers, (QStringList{"İyiyim.", "Nasıl mı?", "Harikayım."}));
    // Equal answers are kept as separate items, because a repeated row raises the chance of that
    // answer being drawn.
    QCOMPARE(pairs.at(1).answers, (QStringList{"Selam!", "Selam!"}));
    // Search gives the index of an entry whose pattern contains the text, or -1. The empty text is
    // contained in any string, so it finds entry 0.
    QCOMPARE(Search(QStringLiteral("nasılsın")), 0);
    QCOMPARE(Search(QString()), 0);
    QCOMPARE(Search(QStringLiteral("yok")), -1);
    QCOMPARE(reflections.value(QStringLiteral("ben")), QStringLiteral("siz")); // last row wins
    QCOMPARE(reflections.size(), 2);
}

// Each block has its own fixture, so the count of one report belongs to that failure alone and
// nothing from the block before is counted again.
void tst_ChatbotEngine::loadFailures()
{
    {
        ChatFixture f; // no database file at all: read-only open creates nothing
        LoadChatbotPairs_Reflection();
        QCOMPARE(f.reports.size(), 1);
        QVERIFY(f.reports.first().startsWith(QStringLiteral("Error: ")));
        QVERIFY(!QFile::exists(f.dbPath()));
        QVERIFY(pairs.isEmpty());
        // With no pairs loaded the engine still gives an answer, the general one, so a failed load
        // does not stop the conversation.
        QCOMPARE(ChatbotEngine(QStringLiteral("merhaba")).robotBalloonMessage(), generalAnswer);
    }
    {
        ChatFixture f; // pairs query fails: reflections stay empty too
        // The script creates just Reflections, with a readable row in it. The report must
        // therefore name Questions, and the empty reflections below show that the failure kept
        // that row from being loaded.
        f.build(QStringLiteral("CREATE TABLE Reflections(ReflectionKey TEXT, ReflectionValue TEXT);"
                               "INSERT INTO Reflections VALUES('ben','sen');"),
                false);
        LoadChatbotPairs_Reflection();
        QCOMPARE(f.reports.size(), 1);
        QVERIFY2(f.reports.first().contains(QStringLiteral("Questions")), qPrintable(f.reports.first()));
        QVERIFY(reflections.isEmpty());
    }
    {
        ChatFixture f; // a file that is no database
        // The length counts UTF-8 bytes, not letters, as ı and ğ take two bytes each. 24 bytes
        // repeated 100 times make 2400 bytes of plain text that do not begin with the SQLite
        // header.
        f.home().write(QStringLiteral("Config/chatbot-database.db"), QByteArray("bu bir veritabanı değil", 24).repeated(100));
        LoadChatbotPairs_Reflection();
        QCOMPARE(f.reports.size(), 1);
        QVERIFY(pairs.isEmpty());
    }
}

// The unclosed parenthesis makes the first pattern an invalid regular expression. It costs one
// report at loading, while the entry after it goes on answering.
void tst_ChatbotEngine::badPatternSkipped()
{
    ChatFixture f;
    f.build(QStringLiteral("INSERT INTO Questions VALUES(1, '(bozuk');"
                           "INSERT INTO Questions VALUES(2, 'merhaba');"
                           "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'hiç');"
                           "INSERT INTO Answers(QuestionId, Answer) VALUES(2, 'Selam!');"));
    LoadChatbotPairs_Reflection();
    QCOMPARE(f.reports.size(), 1);
    QVERIFY(f.reports.first().contains(QStringLiteral("(bozuk")));
    QCOMPARE(ChatbotEngine(QStringLiteral("Merhaba")).robotBalloonMessage(), QStringLiteral("Selam!"));
    // The broken pattern is not compared as plain text either: a message equal to it letter by
    // letter gets the general answer.
    QCOMPARE(ChatbotEngine(QStringLiteral("(bozuk")).robotBalloonMessage(), generalAnswer);
    QCOMPARE(f.reports.size(), 1); // said once, not per message
}

// A pattern has to match from the first character of the message but need not reach its end, and
// letter case does not count.
void tst_ChatbotEngine::respondMatching_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("answer"); // null: no pattern matches
    QTest::newRow("begins with a match") << "merhaba, nasıl gidiyor" << "M";
    QTest::newRow("match after the first character") << "xmerhaba" << QString();
    QTest::newRow("İ in the message") << "MERHABA" << "M";
    // This row and the next two hold the same pattern against İ, ı and I: the dotted and dotless
    // letters count as one when matching, unlike in the lower-casing of inserted groups.
    QTest::newRow("pattern i, message İ") << "İYİ GÜNLER" << "İ";
    QTest::newRow("pattern i, message ı") << "ıyı günler" << "İ";
    QTest::newRow("pattern i, message I") << "IYI GÜNLER" << "İ";
    // Both \"print\" and \"print nedir\" match here. The order of entries decides, not the length
    // of the match, so the shorter pattern listed first gives P1.
    QTest::newRow("earlier entry wins") << "print nedir" << "P1";
    QTest::newRow("unchanged message, no trimming") << " merhaba" << QString();
    QTest::newRow("emoji only") << "😀" << QString();
    // The message is 8 + 102400 characters long. The outer QString gives the cell the column's
    // type even where + yields a string builder instead of a QString.
    QTest::newRow("100 KB") << QString(QStringLiteral("merhaba ") + QString(100 * 1024, QLatin1Char('a'))) << "M";
}

void tst_ChatbotEngine::respondMatching()
{
    QFETCH(QString, message);
    QFETCH(QString, answer);
    // One answer per entry takes chance out of the test: the answer drawn tells which pattern
    // matched.
    const QVector<PairEntry> entries{{QStringLiteral("merhaba"), {QStringLiteral("M")}},
                                     {QStringLiteral("iyi günler"), {QStringLiteral("İ")}},
                                     {QStringLiteral("print"), {QStringLiteral("P1")}},
                                     {QStringLiteral("print nedir"), {QStringLiteral("P2")}}};
    Chat chat(entries);
    const auto got = chat.respond(message);
    if (answer.isNull()) {
        QVERIFY(!got);
    } else {
        // A failed QVERIFY returns from the function, so the dereference below is not reached with
        // an empty result.
        QVERIFY(got);
        QCOMPARE(*got, answer);
    }
}

void tst_ChatbotEngine::placeholders_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("result");
    // Group 1 is \"BENIM   Kodumu\". It is lower-cased, its run of blanks becomes one, and then
    // whole words are looked up: \"benim\" turns into \"senin\" and \"kodumu\" stays.
    QTest::newRow("group through reflections") << "ben (.*) istiyorum" << "Neden %1 istiyorsun?"
                                               << "Ben BENIM   Kodumu istiyorum" << "Neden senin kodumu istiyorsun?";
    // A placeholder is % and a single digit, so the 2 of %12 is ordinary text after group 1:
    // \"aa\" and then \"2\".
    QTest::newRow("%12 is group 1 then 2") << "(a+)" << "[%12]" << "aa" << "[aa2]";
    // Group 0 is the matched part and not the whole message, so \"dostum\" is missing from the
    // result.
    QTest::newRow("group 0 translated") << "SELAM" << "<%0>" << "SELAM dostum" << "<selam>";
    QTest::newRow("default lower-casing, not Turkish") << "(.*)" << "%1" << "KIRMIZI İ" << "kirmizi i\u0307";
    QTest::newRow("?. ends in .") << "a" << "Tamam?." << "a" << "Tamam.";
    QTest::newRow("?? ends in ?") << "a" << "Ne??" << "a" << "Ne?";
    QTest::newRow("??. ends in ?.") << "a" << "Ne??." << "a" << "Ne?.";
    QTest::newRow("??? ends in ??") << "a" << "Ne???" << "a" << "Ne??";
    QTest::newRow("single ? kept") << "a" << "Ne?" << "a" << "Ne?";
    QTest::newRow("no placeholder") << "a" << "Düz %metin" << "a" << "Düz %metin";
    QTest::newRow("% at the end stays") << "a" << "yüzde %" << "a" << "yüzde %";
    // The pattern has no group 1 at all here, while in the next row the group exists but matched
    // nothing. Both insert an empty text instead of leaving %1 visible.
    QTest::newRow("missing group inserts nothing") << "a" << "[%1]" << "a" << "[]";
    QTest::newRow("group took no part") << "(x)?a" << "[%1]" << "a" << "[]";
    // In the inserted text < becomes &lt;, which is enough to keep it from opening a tag, while >
    // and & stay as typed. The tags of the answer itself are left alone.
    QTest::newRow("learner HTML stays text") << "(.*)" << "<b>%1</b>" << "<i>x</i> & y" << "<b>&lt;i>x&lt;/i> & y</b>";
    // Inserted text is not searched for placeholders again; otherwise the learner's %2 would
    // vanish as a missing group.
    QTest::newRow("% in the learner's text") << "(.*)" << "%1!" << "%1 %2" << "%1 %2!";
}

void tst_ChatbotEngine::placeholders()
{
    QFETCH(QString, pattern);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, result);
    // The key \"Kodumu\" can't be hit, since the text is lower-cased before the lookup and the
    // keys are compared as they are. If it were hit, the first data row would show \"x\".
    reflections = {{QStringLiteral("ben"), QStringLiteral("sen")}, {QStringLiteral("benim"), QStringLiteral("senin")},
                   {QStringLiteral("Kodumu"), QStringLiteral("x")}};
    Chat chat({{pattern, {answer}}});
    const auto got = chat.respond(message);
    // Cleared before the checks, because a failing check returns at once and would leave the
    // global filled for the tests that follow.
    reflections.clear();
    QVERIFY(got);
    QCOMPARE(*got, result);
}

void tst_ChatbotEngine::answersDrawnEvenly()
{
    // The fixed seed makes the 3000 draws the same in each run. The limits lie nearly six standard
    // deviations (about 26) from 2000, yet well away from the 1500 that drawing among distinct
    // texts would give. Declared before chat, the generator outlives it.
    QRandomGenerator rng(42);
    Chat chat({{QStringLiteral("a"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")}}}, &rng);
    int x = 0;
    for (int i = 0; i < 3000; ++i)
        x += *chat.respond(QStringLiteral("a")) == QLatin1String("x");
    // Twice the rows, twice the chance: about 2000 of 3000.
    QVERIFY2(x > 1850 && x < 2150, qPrintable(QString::number(x)));
}

void tst_ChatbotEngine::translate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Tab, newline and the control character 0x1c count as white space like the blank. Runs of
    // them shrink to one blank and those at both ends go.
    QTest::newRow("white space collapsed") << "  Ben\t\nBENİM \x1c kodum  " << "sen senin kodum";
    // Each word is looked up once: \"ben\" becomes \"sen\", and that new \"sen\" is not turned
    // into \"siz\".
    QTest::newRow("replaced once") << "ben sen" << "sen siz";
    QTest::newRow("empty") << "" << "";
}

void tst_ChatbotEngine::translate()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    // The last key is what the default lower-casing makes of BENİM, so it carries the combining
    // dot; a plain \"benim\" would not be found.
    const QHash<QString, QString> dict{{QStringLiteral("ben"), QStringLiteral("sen")},
                                       {QStringLiteral("sen"), QStringLiteral("siz")},
                                       {QStringLiteral("beni\u0307m"), QStringLiteral("senin")}};
    QCOMPARE(Chat::translate(text, dict), result);
}

void tst_ChatbotEngine::engineRoutes()
{
    ChatFixture f;
    // The longer emoji name must stand before \"grinning_face\". A match at the beginning is
    // enough and the first entry wins, so in the other order the shorter pattern would also take
    // the longer name.
    pairs = {{QStringLiteral("merhaba"), {QStringLiteral("Selam :)")}},
             {QStringLiteral("grinning_face_with_smiling_eyes"), {QStringLiteral("Gülüyorsun :D")}},
             {QStringLiteral("grinning_face"), {QStringLiteral("Ben de :)")}}};
    // A direct answer is not passed through the emoticon replacement.
    QCOMPARE(ChatbotEngine(QStringLiteral("merhaba")).robotBalloonMessage(), QStringLiteral("Selam :)"));
    // Through the emoticon's name, with replacement.
    QCOMPARE(ChatbotEngine(QStringLiteral(" :D ")).robotBalloonMessage(), QStringLiteral("Gülüyorsun 😄"));
    // The emoji is matched by its name \"grinning_face\", which is too short for the second entry.
    // The answer came through a name, so its :) is turned into an emoji.
    QCOMPARE(ChatbotEngine(QStringLiteral("😀")).robotBalloonMessage(), QStringLiteral("Ben de 😄"));
    QCOMPARE(ChatbotEngine(QString()).robotBalloonMessage(), generalAnswer);
    QCOMPARE(ChatbotEngine(QStringLiteral("?!.")).robotBalloonMessage(), generalAnswer);
    QCOMPARE(ChatbotEngine(QStringLiteral("👋")).robotBalloonMessage(), generalAnswer);
    QCOMPARE(generalAnswer, QStringLiteral("Ne dediğinizi anlayamadım."));
    QVERIFY(!ChatbotEngine(QStringLiteral("x")).robotButtonOptions().has_value());
}

// The expected value follows from one thing, whether the message holds a letter. Keywords, calls
// and error names are among the rows to show that they get no other treatment here.
void tst_ChatbotEngine::unansweredWordsAskedAgain_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asked");
    QTest::newRow("everyday words") << "kanepe mi koltuk mu" << true;
    QTest::newRow("letters at random") << "qwerty asdf" << true;
    QTest::newRow("Turkish capitals") << "ŞEMSİYE ALDIM" << true;
    QTest::newRow("a keyword") << "yield nedir" << true;
    QTest::newRow("a word shared with a topic") << "tablo nasil cizilir" << true;
    QTest::newRow("a call") << "hesapla() bozuldu" << true;
    QTest::newRow("an error name") << "PermissionError aldim" << true;
    QTest::newRow("no letter") << "?!." << false;
    QTest::newRow("digits") << "12345" << false;
    QTest::newRow("an emoji without row") << "👋" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ChatbotEngine::unansweredWordsAskedAgain()
{
    // A message no row answers gets the shipped way to ask when it has letters, never the way
    // back to Python (only a row for another subject steers); without letters, or with no way to
    // ask shipped, the general answer.
    QFETCH(QString, message);
    QFETCH(bool, asked);
    ChatFixture f;
    pairs = {{QStringLiteral("merhaba"), {QStringLiteral("Selam :)")}}};
    const QString back = QStringLiteral("Hadi Python'a dönelim.");
    // The way back to Python is in place before the first check, so a general answer there shows
    // that it is not used as a substitute for the missing way to ask.
    usermessages.insert(QStringLiteral("outsideMessage"), back);
    // This needs unknownMessage to be absent although the previous data row inserted it, so the
    // test relies on usermessages starting without it for each row.
    QCOMPARE(ChatbotEngine(message).robotBalloonMessage(), generalAnswer); // no way to ask shipped
    const QString ask = QStringLiteral("Şöyle sorabilirsin: <i>for döngüsü</i>");
    usermessages.insert(QStringLiteral("unknownMessage"), ask);
    QCOMPARE(ChatbotEngine(message).robotBalloonMessage(), asked ? ask : generalAnswer);
    QCOMPARE(ChatbotEngine(QStringLiteral("merhaba")).robotBalloonMessage(), QStringLiteral("Selam :)"));
}

// Each message contains \"hava\", so the pattern matches in all rows and the Python words or signs
// alone make the difference.
void tst_ChatbotEngine::outsideRowsOnlyWithoutPython_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("outside");
    QTest::newRow("the subject alone") << "hava durumu nasil" << true;
    QTest::newRow("python named") << "python ile hava durumu" << false;
    QTest::newRow("a program written") << "hava durumu programi nasil yazilir" << false;
    QTest::newRow("code asked for") << "hava durumu kodu" << false;
    QTest::newRow("a sign of code") << "hava == 'gunesli'" << false;
}

void tst_ChatbotEngine::outsideRowsOnlyWithoutPython()
{
    // A row for another subject answers only a message with no Python word or sign, also when it
    // is the first row that matches and no other row answers, and only then keeps the dialogs out.
    QFETCH(QString, message);
    QFETCH(bool, outside);
    ChatFixture f;
    const QString back = QStringLiteral("Hava durumunu bilemem; Python'a dönelim.");
    // Both marks are regular expression comments, (?#...), which match nothing themselves. The
    // text after them decides what the row matches; the engine reads the marks from the pattern.
    pairs = {{QStringLiteral("(?#before dialogs)(?#outside)(.*)hava"), {back}}};
    QCOMPARE(ChatbotEngine(message).robotBalloonMessage() == back, outside);
    // The check made before the dialogs has to agree with the engine. If it said yes for a message
    // the row then refuses, the dialogs would be skipped without the steering answer being given.
    QCOMPARE(answeredBeforeDialogs(message), outside);
}

// The last column follows from the other two: without a marker, zero or one shared word leaves the
// message possibly outside, and three do not. With a marker it is false whatever the count.
void tst_ChatbotEngine::outsideSubjectWords_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<int>("shared");
    QTest::addColumn<bool>("mayBeOutside");
    // One everyday word shared with a topic among words of another subject.
    QTest::newRow("shopping list") << "Pazar listesine domates ekle" << false << 1 << true;
    QTest::newRow("class of school") << "SINIFIMIZIN en uzun boylusu kim" << false << 1 << true;
    QTest::newRow("water cycle") << "yağmur döngüsü nasil olusur" << false << 1 << true;
    // Neither the call-like \"f(x)\" nor a single = is a marker, so a formula from a maths lesson
    // stays possibly outside; the comparison == further down does count.
    QTest::newRow("maths function") << "f(x)=3x+2 fonksiyonunun grafigi" << false << 1 << true;
    QTest::newRow("mistake of life") << "hayatimdaki en buyuk hata" << false << 1 << true;
    // \"kodu calisiyor\" is no marker, but \"kod calismiyor\" below is one: a word for code needs
    // the right form and company to count as Python.
    QTest::newRow("discount code") << "indirim kodu calisiyor mu" << false << 1 << true;
    QTest::newRow("tv programme") << "aksam hangi program var televizyonda" << false << 1 << true;
    QTest::newRow("snake") << "piton yilani kac metre olur" << false << 0 << true;
    QTest::newRow("nothing shared") << "kar yagacak mi" << false << 0 << true;
    // A Python marker keeps the message on topic, whatever else it holds.
    QTest::newRow("python") << "Python'da market listesi" << true << 1 << false;
    QTest::newRow("keyword") << "alisveris listesi for ile" << true << 1 << false;
    QTest::newRow("built-in") << "sinif listesini print etmek" << true << 2 << false;
    QTest::newRow("method call") << "liste.append(5) market" << true << 1 << false;
    QTest::newRow("operator") << "hava == 'yagmurlu' ise" << true << 0 << false;
    QTest::newRow("indexing") << "notlar[0] matematik" << true << 0 << false;
    QTest::newRow("error name") << "futbol skorunda ValueError" << true << 0 << false;
    QTest::newRow("error text") << "invalid literal hatası aldım" << true << 1 << false;
    QTest::newRow("code written") << "hava durumu programı yazmak istiyorum" << true << 1 << false;
    QTest::newRow("program that does") << "not ortalamasi hesaplayan program" << true << 1 << false;
    QTest::newRow("my code") << "kodum futbol skorunu yanlis gosteriyor" << true << 1 << false;
    QTest::newRow("code run") << "kod calismiyor market" << true << 1 << false;
    QTest::newRow("file opened") << "ogretmenin dosyası nasil acilir" << true << 1 << false;
    QTest::newRow("error given") << "fizik odevimdeki kod hata veriyor" << true << 2 << false;
    // Two shared words: a Python question in everyday words.
    QTest::newRow("two shared") << "sınıf listesini dosyaya kaydet" << true << 3 << false;
    QTest::newRow("two shared, no marker") << "metin icindeki kelime sayisi" << false << 3 << false;
}

// The three functions are checked one by one, marker and count first, so a wrong verdict can be
// traced to the part that caused it.
void tst_ChatbotEngine::outsideSubjectWords()
{
    QFETCH(QString, message);
    QFETCH(bool, marker);
    QFETCH(int, shared);
    QFETCH(bool, mayBeOutside);
    QCOMPARE(OutsideSubject::hasPythonMarker(message), marker);
    QCOMPARE(OutsideSubject::sharedWordCount(message), shared);
    QCOMPARE(OutsideSubject::mayBeOutside(message), mayBeOutside);
}

void tst_ChatbotEngine::outsideRowBeforeTopics_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("answer");
    // Both texts must equal the answers inserted by the test. The doubled apostrophe in the SQL
    // there stands for the single one here.
    const QString steer = QStringLiteral("Hadi Python'a dönelim.");
    const QString topic = QStringLiteral("Kuvvet: <code>2 ** 3</code>");
    // One shared word: the other subject's row, before the dialog and every row.
    QTest::newRow("shopping list") << "market listesi hazirla" << false << steer;
    QTest::newRow("news of a list") << "haber listesi" << false << steer;
    // No shared word: before a Python row, but a greeting keeps its row.
    QTest::newRow("physics power") << "fizikte kuvvet nedir" << false << steer;
    // \"ne haber\" fits rows 1 and 3 and row 1 keeps it, whereas \"fizikte kuvvet nedir\" fits
    // rows 2 and 3 and goes to row 3. Standing earlier in the table is thus not enough for a
    // Python row.
    QTest::newRow("greeting") << "ne haber" << false << QStringLiteral("İyiyim.");
    // On topic: the dialog, then the rows in their order.
    QTest::newRow("list question") << "listeye eleman ekleme" << true << QString();
    QTest::newRow("topic row") << "kuvvet nasil alinir" << false << topic;
    // \"fizik\" fits the row for other subjects, but ** is a Python marker and rules that row out,
    // which leaves the topic row.
    QTest::newRow("marker") << "fizikte kuvvet ** ile" << false << topic;
    QTest::newRow("two shared") << "kuvvet sayisi listesi" << false << topic;
}

void tst_ChatbotEngine::outsideRowBeforeTopics()
{
    // What the chat panel does with a typed message: the dialog first, then the pattern engine.
    QFETCH(QString, message);
    QFETCH(bool, dialog);
    QFETCH(QString, answer);
    ChatFixture f;
    f.build(QStringLiteral(
        "INSERT INTO Questions VALUES(1, '(.*)ne haber');"
        "INSERT INTO Questions VALUES(2, '(.*)kuvvet');"
        "INSERT INTO Questions VALUES(3, '(?#outside)(.*)(market|haber|fizik)');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'İyiyim.');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(2, 'Kuvvet: <code>2 ** 3</code>');"
        "INSERT INTO Answers(QuestionId, Answer) VALUES(3, 'Hadi Python''a dönelim.');"));
    // One dot makes this the opening message, and nothing after the semicolon means no buttons.
    // The last argument is the keyword through which the dialog is found.
    f.addDialog(1, QStringLiteral(".Liste: <code>[1, 2]</code>;\n"), QStringLiteral("liste"));
    LoadChatbotPairs_Reflection();
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join('\n')));
    const ChatbotAnswer nav(message);
    // Checked for both outcomes before the branch, so the dereference below has a value and the
    // engine is asked just for messages that open no dialog.
    QCOMPARE(nav.robotBalloonMessage().has_value(), dialog);
    if (dialog)
        QCOMPARE(*nav.robotBalloonMessage(), QStringLiteral("Liste: <code>[1, 2]</code>"));
    else
        QCOMPARE(ChatbotEngine(message).robotBalloonMessage(), answer);
}

// The guiless main sets up a QCoreApplication, so the tests run without a display. The .moc file
// is included because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ChatbotEngine)
#include "tst_ChatbotEngine.moc"
