// Answer-button index, dialog lookup, message tree, navigator and fixed texts, on fixture databases.
#include "chatfixture.h"

#include "Messages.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdatabase.h"

#include <QtTest>

using namespace chat;

namespace {
// The loops/functions dialog, stored with the id 7, every line ending in a newline.
const QString kLoops = QStringLiteral(
    ".Merhaba! Hangi konuyu öğrenmek istersin?;Döngüler | Fonksiyonlar\n"
    "..Döngüler iki çeşittir.;for döngüsü | while döngüsü\n"
    "...for döngüsü bir dizinin elemanlarını dolaşır.;\n"
    "...while döngüsü koşul doğru oldukça döner.;\n"
    "..Fonksiyonlar def ile tanımlanır.;Parametreler | Dönüş değeri\n"
    "...Parametreler parantez içinde yazılır.;\n"
    "...Dönüş değeri return ile verilir.;\n");

QStringList texts(const QVector<Message::Link> &links)
{
    QStringList out;
    for (const auto &l : links)
        out.append(l ? l->otherMessage : QStringLiteral("<none>"));
    return out;
}
} // namespace

class tst_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void indexEntries();
    void indexSkipsBadLines();
    void buttonMatch();
    void cuts_data();
    void cuts();
    void cutFromDatabase();
    void keywordStatements();
    void intersect();
    void keywordSearchSkipsShortStems();
    void lookupRoutes();
    void markedPatternsComeFirst_data();
    void markedPatternsComeFirst();
    void lookupFailures();
    void treeExample();
    void treeReading();
    void treeDepths();
    void treeMalformed();
    void emoticonEcho();
    void navigator();
    void navigatorEnds();
    void staticMessages();
    void startupLoad();
};

void tst_Dialogs::indexEntries()
{
    ChatFixture f;
    f.build(QString());
    f.addDialog(7, kLoops, QStringLiteral("döngü"));
    f.addDialog(8, QStringLiteral(".Son satır yeni satırsız;A | B"), QStringLiteral("son"));
    f.addDialog(9, QStringLiteral(""), QStringLiteral("boş"));
    f.addDialog(10, QStringLiteral(".Seç;a|b\n.Boşluk;   \n"), QStringLiteral("x"));
    LoadDialogButtons();
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join('\n')));
    QCOMPARE(dialogButtons.size(), 4);
    QCOMPARE(dialogButtons.at(0).dialogId.toLongLong(), 7);
    QCOMPARE(dialogButtons.at(0).level, 1);
    QCOMPARE(dialogButtons.at(0).options, (QStringList{"döngüler", "fonksiyonlar"}));
    QCOMPARE(dialogButtons.at(1).level, 2);
    QCOMPARE(dialogButtons.at(1).options, (QStringList{"for döngüsü", "while döngüsü"}));
    QCOMPARE(dialogButtons.at(2).options, (QStringList{"parametreler", "dönüş değeri"}));
    // Dialog 8's only line has no newline after it: no entry. "a|b" is one option.
    QCOMPARE(dialogButtons.at(3).dialogId.toLongLong(), 10);
    QCOMPARE(dialogButtons.at(3).options, (QStringList{"a|b"}));
    QCOMPARE(concatenateArray({dialogButtons.at(1).options, dialogButtons.at(2).options}),
             (QStringList{"for döngüsü", "while döngüsü", "parametreler", "dönüş değeri"}));
}

void tst_Dialogs::indexSkipsBadLines()
{
    ChatFixture f;
    f.build(QString());
    f.addDialog(1, QStringLiteral(".A;x | y\nsatır noktalı virgülsüz\n\n..B;p | q\n"), QStringLiteral("a"));
    f.exec(QStringLiteral("INSERT INTO Dialogs(Id, Dialog, DialogKeyword) VALUES(2, NULL, 'n')"), {});
    f.addDialog(3, QStringLiteral(".C;r | s\n"), QStringLiteral("c"));
    LoadDialogButtons();
    // The two bad lines and the NULL script are reported; every good line is still indexed.
    QCOMPARE(f.reports.size(), 3);
    QCOMPARE(dialogButtons.size(), 3);
    QCOMPARE(dialogButtons.at(1).options, (QStringList{"p", "q"}));
    QCOMPARE(dialogButtons.at(2).dialogId.toLongLong(), 3);

    ChatFixture missing; // no database: one line, nothing indexed
    LoadDialogButtons();
    QCOMPARE(missing.reports.size(), 1);
    QVERIFY(missing.reports.first().startsWith(QStringLiteral("Error: ")));
    QVERIFY(dialogButtons.isEmpty());
}

void tst_Dialogs::buttonMatch()
{
    ChatFixture f;
    indexDialogScript(7, kLoops, dialogButtons);

    auto m = getButtonId(QStringLiteral("while döngüsü"), wordPreprocessing(QStringLiteral("while döngüsü")));
    QVERIFY(m);
    QCOMPARE(m->buttonId, QStringLiteral("7,2,1"));
    QCOMPARE(m->score, 2);

    // Word hits only: a tie goes to the button counted first.
    m = getButtonId(QStringLiteral("parametre değer"), {QStringLiteral("parametre"), QStringLiteral("değer")});
    QVERIFY(m);
    QCOMPARE(m->buttonId, QStringLiteral("7,2,2"));
    QCOMPARE(m->score, 1);

    // A learner word given twice counts twice.
    m = getButtonId(QStringLiteral("zz"), {QStringLiteral("değer"), QStringLiteral("değer")});
    QCOMPARE(m->buttonId, QStringLiteral("7,2,3"));
    QCOMPARE(m->score, 2);

    // An empty sentence is inside every option: the first option of the first entry.
    m = getButtonId(QString(), {});
    QCOMPARE(m->buttonId, QStringLiteral("7,1,0"));
    QCOMPARE(m->score, 2);

    QVERIFY(!getButtonId(QStringLiteral("elma armut"), {QStringLiteral("elma"), QStringLiteral("armut")}));

    // A later option holding the whole sentence beats earlier word hits.
    m = getButtonId(QStringLiteral("dönüş"), {QStringLiteral("döngü"), QStringLiteral("dönüş")});
    QCOMPARE(m->buttonId, QStringLiteral("7,2,3"));
    QCOMPARE(m->score, 2);

    // The same text twice at one level: both get the first one's id and their hits add up.
    dialogButtons.clear();
    indexDialogScript(5, QStringLiteral(".K;a | b\n..X;liste | liste\n..Y;\n"), dialogButtons);
    m = getButtonId(QStringLiteral("zz"), {QStringLiteral("lis")});
    QCOMPARE(m->buttonId, QStringLiteral("5,2,0"));
    QCOMPARE(m->score, 2);

    dialogButtons.clear();
    QVERIFY(!getButtonId(QString(), {}));
}

void tst_Dialogs::cuts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("cut"); // null: nothing
    QTest::newRow("7,2,1") << kLoops << 2 << 1 << QStringLiteral(".while döngüsü koşul doğru oldukça döner.;");
    QTest::newRow("7,1,0 takes the later deeper lines too")
        << kLoops << 1 << 0
        << QStringLiteral(".Döngüler iki çeşittir.;for döngüsü | while döngüsü\n"
                          "..for döngüsü bir dizinin elemanlarını dolaşır.;\n"
                          "..while döngüsü koşul doğru oldukça döner.;\n"
                          "..Parametreler parantez içinde yazılır.;\n"
                          "..Dönüş değeri return ile verilir.;");
    QTest::newRow("7,2,2") << kLoops << 2 << 2 << QStringLiteral(".Parametreler parantez içinde yazılır.;");
    QTest::newRow("beyond the last answer: the last one") << kLoops << 2 << 9
                                                          << QStringLiteral(".Dönüş değeri return ile verilir.;");
    QTest::newRow("nothing below the level") << kLoops << 3 << 0 << QString();
    QTest::newRow("inner dots stay") << QStringLiteral(".A;x\n..B. C.;\n") << 1 << 0 << QStringLiteral(".B. C.;");
    QTest::newRow("CR kept") << QStringLiteral(".A;x\r\n..B;\r\n") << 1 << 0 << QStringLiteral(".B;\r");
    QTest::newRow("last line without newline seen") << QStringLiteral(".A;x\n..B;") << 1 << 0 << QStringLiteral(".B;");
}

void tst_Dialogs::cuts()
{
    QFETCH(QString, script);
    QFETCH(int, level);
    QFETCH(int, position);
    QFETCH(QString, cut);
    const auto got = cutDialogForButton(script, level, position);
    if (cut.isNull()) {
        QVERIFY(!got);
    } else {
        QVERIFY(got);
        QCOMPARE(*got, cut);
    }
}

void tst_Dialogs::cutFromDatabase()
{
    ChatFixture f;
    f.build(QString());
    f.addDialog(7, kLoops, QStringLiteral("döngü"));
    f.addDialog(17, QStringLiteral(".Başka;x\n..Yanlış dialog;\n"), QStringLiteral("başka"));
    SqliteDb db(f.dbPath(), SqliteDb::Mode::ReadOnly);
    QCOMPARE(*getDialogWithButtonId(db, QStringLiteral("7,2,1")),
             QStringLiteral(".while döngüsü koşul doğru oldukça döner.;"));
    QCOMPARE(*getDialogWithButtonId(db, QStringLiteral("17,1,0")), QStringLiteral(".Yanlış dialog;"));
    QVERIFY_EXCEPTION_THROWN(getDialogWithButtonId(db, QStringLiteral("99,1,0")), std::exception);
    QVERIFY_EXCEPTION_THROWN(getDialogWithButtonId(db, QStringLiteral("7,1")), std::exception);
    QVERIFY_EXCEPTION_THROWN(getDialogWithButtonId(db, QStringLiteral("7,x,0")), std::exception);
}

void tst_Dialogs::keywordStatements()
{
    ChatFixture f;
    f.build(QString());
    f.addDialog(2, QStringLiteral(".iki;\n"), QStringLiteral("liste dersler"));
    f.addDialog(3, QStringLiteral(".üç;\n"), QStringLiteral("önder"));
    f.addDialog(4, QStringLiteral(".dört;\n"), QStringLiteral("Liste Şart"));
    f.addDialog(12, QStringLiteral(".on iki;\n"), QStringLiteral("ders"));
    f.addDialog(20, QStringLiteral(".yirmi;\n"), QStringLiteral("x"));
    SqliteDb db(f.dbPath(), SqliteDb::Mode::ReadOnly);
    auto ids = [&](const QString &w) {
        QList<qlonglong> out;
        for (const auto &r : db.query(chatsql::idsByKeywordStart, {w}))
            out.append(r.value(0).toLongLong());
        return out;
    };
    auto first = [&](const QString &sql, const QString &w) {
        const auto rows = db.query(sql, {w});
        return rows.isEmpty() ? QString() : rows.first().value(0).toString();
    };
    QCOMPARE(first(chatsql::dialogByKeyword, QStringLiteral("ders")), QStringLiteral(".iki;\n"));
    QCOMPARE(ids(QStringLiteral("der")), (QList<qlonglong>{2, 12}));
    QCOMPARE(ids(QStringLiteral("lis")), (QList<qlonglong>{2, 4})); // 'Liste' matches under ASCII folding
    QCOMPARE(ids(QStringLiteral("şart")), QList<qlonglong>());      // 'Şart' does not
    QCOMPARE(ids(QStringLiteral("ste")), QList<qlonglong>());
    QCOMPARE(first(chatsql::dialogById, QStringLiteral("2")), QStringLiteral(".iki;\n"));
    // Quotes in a searched word are only data.
    QCOMPARE(first(chatsql::dialogByKeyword, QStringLiteral("o'nun \"x\"")), QString());
    QCOMPARE(ids(QStringLiteral("x' OR '1'='1")), QList<qlonglong>());
}

void tst_Dialogs::intersect()
{
    using Ids = QVector<QVariant>;
    QVERIFY(!IntersecOfSets({}));
    QVERIFY(!IntersecOfSets({Ids{}, Ids{}}));
    QCOMPARE(*IntersecOfSets({Ids{}, Ids{3, 1, 3}}), (Ids{3, 1}));
    QCOMPARE(*IntersecOfSets({Ids{1, 2, 3}, Ids{}, Ids{3, 2}}), (Ids{2, 3}));
    QCOMPARE(*IntersecOfSets({Ids{1}, Ids{2}}), Ids{});
    QCOMPARE(*IntersecOfSets({Ids{1, 2, 3}, Ids{2, 3}, Ids{3}}), Ids{3});
}

void tst_Dialogs::keywordSearchSkipsShortStems()
{
    ChatFixture f;
    f.build(QString());
    f.addDialog(1, QStringLiteral(".Fonksiyonlar def ile tanımlanır.;\n"), QStringLiteral("fonksiyon fonksiyonlar"));
    f.addDialog(2, QStringLiteral(".Sözlükler anahtar tutar.;\n"), QStringLiteral("sözlük"));
    f.addDialog(3, QStringLiteral(".Döngüler tekrar eder.;\n"), QStringLiteral("döngü sayaç"));
    SqliteDb db(f.dbPath(), SqliteDb::Mode::ReadOnly);
    auto id = [&](const QStringList &words) {
        const auto found = GetSentenceId(db, words);
        return found ? found->toLongLong() : -1;
    };
    // "f-string" and "ctrl+s": the letter alone begins a keyword but says nothing of the dialog.
    QCOMPARE(id({QStringLiteral("f"), QStringLiteral("string")}), -1);
    QCOMPARE(id({QStringLiteral("ctrl"), QStringLiteral("s")}), -1);
    QCOMPARE(id({QStringLiteral("f")}), -1);
    // A two-letter greeting begins "sayaç" but must not open the loops dialog.
    QCOMPARE(id({QStringLiteral("sa"), QStringLiteral("hocam")}), -1);
    QCOMPARE(id({QStringLiteral("sa")}), -1);
    QCOMPARE(id({QStringLiteral("sö"), QStringLiteral("x")}), -1);
    // Stems of three letters and more still search, beside a skipped short word too.
    QCOMPARE(id({QStringLiteral("fonksiyon"), QStringLiteral("f")}), 1);
    QCOMPARE(id({QStringLiteral("söz"), QStringLiteral("x")}), 2);
    QCOMPARE(id({QStringLiteral("sa"), QStringLiteral("sayaç")}), 3);
}

void tst_Dialogs::markedPatternsComeFirst_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dialog");
    // The shared word alone would open the lists dialog; the first pattern that matches decides.
    QTest::newRow("other subject through a shared word") << "market listesi hazirla" << false;
    QTest::newRow("one detail of the topic") << "liste kopyalama nasil" << false;
    QTest::newRow("first match unmarked") << "liste nedir market listesi" << true;
    QTest::newRow("no pattern matches") << "listeler nasil yazilir" << true;
}

void tst_Dialogs::markedPatternsComeFirst()
{
    QFETCH(QString, message);
    QFETCH(bool, dialog);
    ChatFixture f;
    f.build(QStringLiteral("INSERT INTO Questions VALUES(1, '(.*)liste nedir');"
                           "INSERT INTO Answers VALUES(1, 1, 'Liste birden çok değer tutar.');"
                           "INSERT INTO Questions VALUES(2, '(?#before dialogs)(.*)market listesi');"
                           "INSERT INTO Answers VALUES(2, 2, 'Python''a dönelim.');"
                           "INSERT INTO Questions VALUES(3, '(?#before dialogs)(.*)liste\\w* kopyala');"
                           "INSERT INTO Answers VALUES(3, 3, 'copy() ile kopyalanır.');"));
    f.addDialog(1, QStringLiteral(".Listeler köşeli parantezle yazılır.;\n"), QStringLiteral("liste listesi listeler"));
    LoadChatbotPairs_Reflection();
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(bool(LoadMessage(message)), dialog);
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join('\n')));
}

void tst_Dialogs::lookupRoutes()
{
    ChatFixture f;
    f.build(QString());
    f.addDialog(1, QStringLiteral(".Listeler köşeli parantezle yazılır.;Eleman ekleme | Sıralama\n"
                                  "..append ile eklenir.;\n..sort ile sıralanır.;\n"),
                QStringLiteral("liste listeler"));
    f.addDialog(2, QStringLiteral(".Sözlükler anahtar ve değer tutar.;Anahtar ekleme\n..d[k] = v yazılır.;\n"),
                QStringLiteral("sözlük"));
    f.addDialog(3, QStringLiteral(".Python paket kurulumu için pip kullanılır.;\r\n"), QStringLiteral("pip paket"));
    f.addDialog(4, QStringLiteral(""), QStringLiteral("kitap"));
    LoadDialogButtons();

    QVERIFY(!LoadDialog(QStringLiteral("a")));          // one character: the database is not opened
    QVERIFY(!LoadDialog(QStringLiteral("?! ...")));     // no word
    QCOMPARE(*LoadDialog(QStringLiteral("Listeler")),
             QStringLiteral(".Listeler köşeli parantezle yazılır.;Eleman ekleme | Sıralama\n"
                            "..append ile eklenir.;\n..sort ile sıralanır.;\n"));
    QCOMPARE(*LoadDialog(QStringLiteral("PİP")), QStringLiteral(".Python paket kurulumu için pip kullanılır.;\n"));
    // One word, no keyword: the button route alone.
    QCOMPARE(*LoadDialog(QStringLiteral("sıralama")), QStringLiteral(".sort ile sıralanır.;"));
    QVERIFY(!LoadDialog(QStringLiteral("muz")));
    // A word of one or two letters (the greeting "sa") is inside many keywords and button texts
    // ("li" in "liste", "sı" in "Sıralama"): it selects no dialog, the pattern answers take it.
    QVERIFY(!LoadDialog(QStringLiteral("li")));
    QVERIFY(!LoadDialog(QStringLiteral("sı")));
    QVERIFY(!LoadDialog(QStringLiteral("Sı?")));
    // Several words held whole by a button: that button, even though a keyword finds another dialog.
    QCOMPARE(*LoadDialog(QStringLiteral("Anahtar EKLEME")), QStringLiteral(".d[k] = v yazılır.;"));
    // Keywords beat a weak button match.
    QCOMPARE(*LoadDialog(QStringLiteral("sözlüğe eleman")),
             QStringLiteral(".Sözlükler anahtar ve değer tutar.;Anahtar ekleme\n..d[k] = v yazılır.;\n"));
    // Only one word begins a keyword: its dialogs are the candidates.
    QVERIFY(LoadDialog(QStringLiteral("paket nasıl kurulur"))->startsWith(QStringLiteral(".Python paket")));
    // Words of two different dialogs and no common one: a weak button match decides.
    QCOMPARE(*LoadDialog(QStringLiteral("sözlük listeler eleman")), QStringLiteral(".append ile eklenir.;"));
    // Upper-case Turkish is lower-cased the Turkish way before the search.
    QVERIFY(LoadDialog(QStringLiteral("LİSTELER NASIL"))->startsWith(QStringLiteral(".Listeler")));
    // An empty keyword script counts as none.
    QVERIFY(!LoadDialog(QStringLiteral("kitap kitap")));
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join('\n')));
    // A 100 KB word is too long for SQLite's LIKE: reported, no dialog, the conversation goes on.
    QVERIFY(!LoadDialog(QString(100 * 1024, QLatin1Char('x'))));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY(f.reports.first().startsWith(QStringLiteral("Load Dialog Error: ")));
}

void tst_Dialogs::lookupFailures()
{
    {
        ChatFixture f; // no database
        QVERIFY(!LoadDialog(QStringLiteral("liste")));
        QCOMPARE(f.reports.size(), 1);
        QVERIFY(f.reports.first().startsWith(QStringLiteral("Load Dialog Error: ")));
        QVERIFY(!QFile::exists(f.dbPath()));
        QVERIFY(!LoadDialog(QStringLiteral("...")));     // no words: nothing printed
        QCOMPARE(f.reports.size(), 1);
    }
    {
        ChatFixture f; // the file lacks the Dialogs table
        f.build(QStringLiteral("CREATE TABLE X(a);"), false);
        QVERIFY(!LoadDialog(QStringLiteral("iki kelime")));
        QCOMPARE(f.reports.size(), 1);
        QVERIFY2(f.reports.first().contains(QStringLiteral("Dialogs")), qPrintable(f.reports.first()));
    }
}

void tst_Dialogs::treeExample()
{
    ChatFixture f;
    const auto a = buildMessageTree(QStringLiteral(".A;x|y|z\n..B;p|q\n...C;\n..D;\n..F;\n.E;\n"));
    QVERIFY(a);
    QCOMPARE(a->otherMessage, QStringLiteral("A"));
    QCOMPARE(a->userOptions, (QStringList{"x", "y", "z"}));
    QCOMPARE(texts(*a->messageLinks), (QStringList{"B", "D", "F"}));
    const auto b = a->messageLinks->at(0);
    QCOMPARE(b->userOptions, (QStringList{"p", "q"}));
    QCOMPARE(texts(*b->messageLinks), (QStringList{"C", "<none>"}));
    QCOMPARE(b->messageLinks->at(0)->userOptions, QStringList{QString()});
    QVERIFY(!b->messageLinks->at(0)->messageLinks);
    QVERIFY(!a->messageLinks->at(2)->messageLinks);

    const auto loops = buildMessageTree(kLoops);
    QCOMPARE(texts(*loops->messageLinks), (QStringList{"Döngüler iki çeşittir.", "Fonksiyonlar def ile tanımlanır."}));
    QCOMPARE(texts(*loops->messageLinks->at(1)->messageLinks),
             (QStringList{"Parametreler parantez içinde yazılır.", "Dönüş değeri return ile verilir."}));
}

void tst_Dialogs::treeReading()
{
    ChatFixture f;
    // CR LF, lone CR and blank lines read as LF alone.
    const auto crlf = buildMessageTree(QStringLiteral(".A;x|y\r\n\r\n..B;\r..C;\n   \n"));
    QCOMPARE(texts(*crlf->messageLinks), (QStringList{"B", "C"}));

    const auto t = buildMessageTree(QStringLiteral(". Metin ;  bir |ikinci \n"));
    QCOMPARE(t->otherMessage, QStringLiteral(" Metin"));
    QCOMPARE(t->userOptions, (QStringList{"bir", "ikinci"}));
    QCOMPARE(buildMessageTree(QStringLiteral(".Tamam;"))->userOptions, QStringList{QString()});
    QCOMPARE(buildMessageTree(QStringLiteral(".T;a||b"))->userOptions, (QStringList{"a", "", "b"}));
    const auto second = buildMessageTree(QStringLiteral("..Evet mi?;Evet | Hayır;not"));
    QCOMPARE(second->otherMessage, QStringLiteral("Evet mi?"));
    QCOMPARE(second->userOptions, (QStringList{"Evet", "Hayır"}));
    QCOMPARE(buildMessageTree(QStringLiteral(".;"))->otherMessage, QString());
}

void tst_Dialogs::treeDepths()
{
    ChatFixture f;
    // Depth 1, 3, 2: the depth-3 line follows the first; the depth-2 line goes one level up.
    auto a = buildMessageTree(QStringLiteral(".A;x\n...X;\n..Y;\n"));
    QCOMPARE(texts(*a->messageLinks), QStringList{"X"});

    // A block of one follow-up closed by the next top-level line is filled up with nothing.
    a = buildMessageTree(QStringLiteral(".A;x|y|z\n..B;\n.E;\n"));
    QCOMPARE(texts(*a->messageLinks), (QStringList{"B", "<none>", "<none>"}));
    a = buildMessageTree(QStringLiteral(".A;x|y|z\n..B;\n"));
    QCOMPARE(texts(*a->messageLinks), QStringList{"B"});

    // A line two levels up answers the next option of its own parent, not a deeper message.
    a = buildMessageTree(QStringLiteral(".A;x | y\n..B;p\n...C;q\n....D;\n..F;\n"));
    QCOMPARE(texts(*a->messageLinks), (QStringList{"B", "F"}));
    QCOMPARE(texts(*a->messageLinks->at(0)->messageLinks), QStringList{"C"});
}

void tst_Dialogs::treeMalformed()
{
    ChatFixture f;
    // A line without ";" is skipped; the rest of the dialog stands.
    auto a = buildMessageTree(QStringLiteral(".A;x | y\n..bozuk satır\n..B;\n..C;\n"));
    QCOMPARE(texts(*a->messageLinks), (QStringList{"B", "C"}));
    QCOMPARE(f.reports.size(), 1);
    // A first line of depth 0 and a depth-0 line after depth 1 lie above the top level.
    a = buildMessageTree(QStringLiteral("Yok;\n.A;\n;\n"));
    QCOMPARE(a->otherMessage, QStringLiteral("A"));
    QCOMPARE(f.reports.size(), 3);
    // Nothing readable: no dialog.
    QVERIFY(!buildMessageTree(QStringLiteral("\n\n  \n")));
    QVERIFY(!buildMessageTree(QStringLiteral("bozuk")));
    // Depth 1 after a first line of depth 2 lies above the top level too.
    a = buildMessageTree(QStringLiteral("..A;\n.B;\n"));
    QCOMPARE(a->otherMessage, QStringLiteral("A"));
    QVERIFY(!a->messageLinks);
}

void tst_Dialogs::emoticonEcho()
{
    ChatFixture f; // no database: every non-emoticon text finds nothing
    auto m = LoadMessage(QStringLiteral(":) :D"));
    QVERIFY(m);
    QCOMPARE(m->otherMessage, QStringLiteral("😄 😄"));
    QCOMPARE(m->userOptions, QStringList{QString()});
    QVERIFY(!m->messageLinks);
    // Two characters are never taken as emoticons.
    QVERIFY(!LoadMessage(QStringLiteral(":)")));
    // Three blanks pass the emoticon test and echo an empty text.
    m = LoadMessage(QStringLiteral("   "));
    QVERIFY(m);
    QCOMPARE(m->otherMessage, QString());
    QVERIFY(!LoadMessage(QStringLiteral("😀😀😀")));
}

void tst_Dialogs::navigator()
{
    ChatFixture f;
    f.build(QStringLiteral("INSERT INTO StaticMessages VALUES('dialogEndMessage', 'Bitti.');"));
    f.addDialog(1, QStringLiteral(".Devam mı?;Evet | Hayır\n..Evet dedin.;A | A | B\n...a1;\n...a2;\n...b;\n..Hayır dedin.;\n"),
                QStringLiteral("devam"));
    LoadUserMessages();
    ChatbotAnswer nav(QStringLiteral("devam"));
    QCOMPARE(*nav.robotBalloonMessage(), QStringLiteral("Devam mı?"));
    auto map = nav.robotButtonOptions();
    QVERIFY(map);
    QCOMPARE(map->keys(), (QStringList{"Evet", "Hayır"}));
    QCOMPARE(map->value(QStringLiteral("Evet")), 1);
    QCOMPARE(map->value(QStringLiteral("Hayır")), 2);
    QCOMPARE(*nav.buttonAnswer(1), QStringLiteral("Evet dedin."));
    map = nav.robotButtonOptions();
    QCOMPARE(map->keys(), (QStringList{"A", "B"}));
    QCOMPARE(map->value(QStringLiteral("A")), 2); // first place, last number
    QCOMPARE(map->value(QStringLiteral("B")), 3);
    QCOMPARE(*nav.buttonAnswer(QStringLiteral("2")), QStringLiteral("a2"));
    QVERIFY(!nav.robotButtonOptions());
    QCOMPARE(*nav.buttonAnswer(1), QStringLiteral("Bitti.")); // a step without links ends the dialog
    QVERIFY(!nav.current);
    QVERIFY(!nav.robotBalloonMessage());
    QVERIFY(!nav.robotButtonOptions());
    QVERIFY(!nav.buttonAnswer(1));

    ChatbotAnswer none(QStringLiteral("muz"));
    QVERIFY(!none.robotBalloonMessage());
    QVERIFY(!none.buttonAnswer(1));
}

void tst_Dialogs::navigatorEnds()
{
    ChatFixture f;
    ChatbotAnswer nav(QStringLiteral("x"));
    nav.current = buildMessageTree(QStringLiteral(".S;Evet | | Üç\n..E;\n"));
    auto map = nav.robotButtonOptions();
    QCOMPARE(map->keys(), (QStringList{"Evet", "", "Üç"}));
    QCOMPARE(map->value(QString()), 2);
    QVERIFY_EXCEPTION_THROWN(nav.buttonAnswer(QStringLiteral("iki")), std::exception);
    QCOMPARE(nav.current->otherMessage, QStringLiteral("S")); // not moved
    // An option beyond the shorter list of links ends with the built-in text (no database here).
    QCOMPARE(*nav.buttonAnswer(3), builtinStaticMessage(QStringLiteral("dialogEndMessage")));

    nav.current = buildMessageTree(QStringLiteral(".Boş metin de bir adımdır;a\n..;\n"));
    QCOMPARE(*nav.buttonAnswer(1), QString());
    QCOMPARE(*nav.robotBalloonMessage(), QString());
    nav.current = buildMessageTree(QStringLiteral(".S;a\n"));
    QVERIFY(nav.buttonAnswer(0)); // below 1: reads nothing outside the links, ends
    QVERIFY(!nav.current);
}

void tst_Dialogs::staticMessages()
{
    ChatFixture f;
    f.build(QStringLiteral("INSERT INTO StaticMessages VALUES('startMessage', 'Bir');"
                           "INSERT INTO StaticMessages VALUES('startMessage', 'İki');"));
    LoadUserMessages();
    QCOMPARE(usermessages.value(QStringLiteral("startMessage")), QStringLiteral("İki"));
    QCOMPARE(staticMessage(QStringLiteral("startMessage")), QStringLiteral("İki"));
    QCOMPARE(staticMessage(QStringLiteral("dialogEndMessage")), builtinStaticMessage(QStringLiteral("dialogEndMessage")));
    QVERIFY_EXCEPTION_THROWN(staticMessage(QStringLiteral("yok")), std::exception);

    ChatFixture missing;
    QVERIFY_EXCEPTION_THROWN(LoadUserMessages(), std::exception);
    QVERIFY(usermessages.isEmpty());
}

void tst_Dialogs::startupLoad()
{
    {
        ChatFixture f; // missing database: said once, built-in texts, general answers
        const ChatLoadResult r = loadChatData();
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QStringLiteral("Sohbet veritabanı")));
        QVERIFY(f.reports.isEmpty()); // not three "Error:" lines, one message on standard error
        QVERIFY(!chatDataStatus().ok);
        QVERIFY(!staticMessage(QStringLiteral("startMessage")).isEmpty());
        QVERIFY(!QFile::exists(f.dbPath()));
    }
    {
        ChatFixture f; // corrupt file
        f.home().write(QStringLiteral("Config/chatbot-database.db"), QByteArray(4096, 'x'));
        QVERIFY(!loadChatData().ok);
        QVERIFY(f.reports.isEmpty());
    }
    {
        // A table or a column the assistant reads is missing: not a quietly empty answer table.
        ChatFixture f;
        f.build(QStringLiteral("CREATE TABLE Questions(Id INTEGER PRIMARY KEY, Question TEXT);"
                               "CREATE TABLE Reflections(ReflectionKey TEXT, ReflectionValue TEXT);"
                               "CREATE TABLE Dialogs(Id INTEGER PRIMARY KEY, Dialog TEXT, DialogKeyword TEXT);"
                               "CREATE TABLE StaticMessages(MessageName TEXT, MessageValue TEXT);"),
                false);
        const ChatLoadResult r = loadChatData();
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("Answers")), qPrintable(r.error));
    }
    {
        ChatFixture f;
        f.build(QStringLiteral("ALTER TABLE Dialogs DROP COLUMN DialogKeyword;"));
        QVERIFY(!loadChatData().ok);
    }
    {
        ChatFixture f;
        f.build(QStringLiteral("INSERT INTO StaticMessages VALUES('startMessage', 'Hoş geldin');"
                               "INSERT INTO Questions VALUES(1, 'merhaba');"
                               "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'Selam');"));
        f.addDialog(1, QStringLiteral(".A;b | c\n..B;\n..C;\n"), QStringLiteral("a"));
        const ChatLoadResult r = loadChatData();
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(staticMessage(QStringLiteral("startMessage")), QStringLiteral("Hoş geldin"));
        QCOMPARE(chat::pairs.size(), 1);
        QCOMPARE(dialogButtons.size(), 1);
    }
}

QTEST_GUILESS_MAIN(tst_Dialogs)
#include "tst_Dialogs.moc"
