// Strict reading of the snippet menu files: what is refused, what is kept in order.
#include <QTemporaryDir>
#include <QtTest>

#include "menufiles.h"
#include "orderedjson.h"

using menufiles::Json;

// Checks the reading of menu files from raw bytes to menu data. parseStrict turns bytes into an
// ordered JSON document or refuses them with a message; categories, checkTree and addTopics then
// work on such a document, so their tests parse first and stop if that fails. splitTopicName
// separates a topic's reference from its title. Refusals are recognised by a fragment of the
// Turkish message, so rewording a message can break a row. The slots share no state, and menu
// order counts throughout: members must come out as the file lists them.
class tst_MenuFiles : public QObject
{
    Q_OBJECT
private slots:
    void parseStrict_data();
    void parseStrict();
    void memberOrderIsKeptAtEveryLevel();
    void repeatedNameCountsOnce_data();
    void repeatedNameCountsOnce();
    void missingFileAndFolderAreRefused();
    void categories_data();
    void categories();
    void categoryEntriesThatAreRefused_data();
    void categoryEntriesThatAreRefused();
    void checkTree_data();
    void checkTree();
    void splitTopicName_data();
    void splitTopicName();
    void topicsOfSeveralFilesMerge();
};

// The refusal column names the reason, not just the failure, so bytes rejected at the wrong stage
// fail the row as well.
void tst_MenuFiles::parseStrict_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    QTest::newRow("empty file") << QByteArray() << QStringLiteral("boş");
    // Blanks alone get the message for an empty file, not the one for broken JSON.
    QTest::newRow("only blanks") << QByteArray(" \n\t ") << QStringLiteral("boş");
    // The object after the mark is valid; the three leading bytes alone cause the refusal.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{}") << QStringLiteral("BOM");
    QTest::newRow("array at the top") << QByteArray("[{\"a\": null}]") << QStringLiteral("nesnesi yok");
    QTest::newRow("string at the top") << QByteArray("\"x\"") << QStringLiteral("nesnesi yok");
    // 0xF6 and 0xFC are ö and ü in Latin-1 but cannot occur in UTF-8. The hex escape ends before
    // "n", which is no hex digit.
    QTest::newRow("latin-1 letter") << QByteArray("{\"D\xF6ng\xFC\": null}") << QStringLiteral("UTF-8");
    // 0xC0 0xAF spells "/" in two bytes although it fits in one. UTF-8 allows only the shortest
    // form.
    QTest::newRow("overlong slash") << QByteArray("{\"\xC0\xAF\": null}") << QStringLiteral("UTF-8");
    // These bytes would decode to U+D800, a surrogate half, which UTF-8 may not encode.
    QTest::newRow("encoded surrogate") << QByteArray("{\"\xED\xA0\x80\": null}") << QStringLiteral("UTF-8");
    // 0xE2 opens a three-byte sequence and the third byte is absent. The object before it is
    // complete, so the encoding check has to reach the very end, and it has to report before the
    // JSON parser complains about trailing text.
    QTest::newRow("cut sequence at the end") << QByteArray("{}\xE2\x82") << QStringLiteral("UTF-8");
    QTest::newRow("not JSON") << QByteArray("{\"a\": ") << QStringLiteral("JSON");
    // One complete object is not enough: anything but blanks after it makes the file invalid.
    QTest::newRow("text after the object") << QByteArray("{} {}") << QStringLiteral("JSON");
    // A name counts as repeated only within one object; "x" in two siblings is ordinary.
    QTest::newRow("same name in sibling objects") << QByteArray("{\"a\": {\"x\": null}, \"b\": {\"x\": null}}")
                                                  << QString();
    QTest::newRow("Turkish letters") << QByteArray("{\"Döngüler ve Koşullar\": \"çıktı\"}") << QString();
    QTest::newRow("four-byte character") << QByteArray("{\"\xF0\x9F\x90\x8D\": null}") << QString();
}

void tst_MenuFiles::parseStrict()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QString error;
    const std::optional<Json> document = menufiles::parseStrict(bytes, &error);
    // An accepted document must be an object, since the other functions walk its members. A
    // refused one must yield no value and a message with the expected fragment.
    if (refusal.isEmpty()) {
        QVERIFY2(document.has_value(), qPrintable(error));
        QVERIFY(document->is_object());
    } else {
        QVERIFY(!document);
        QVERIFY2(error.contains(refusal), qPrintable(error));
    }
}

// Neither level is in alphabetical order, so a parser that sorts its members would give a, b, z at
// the top and "alfa" before "orta" inside.
void tst_MenuFiles::memberOrderIsKeptAtEveryLevel()
{
    const std::optional<Json> document = menufiles::parseStrict(
        QByteArray("{\"z.html#a Zeta\": {\"orta\": null, \"alfa\": \"1\"}, \"b.html#b Beta\": null, "
                   "\"a.html#a Alfa\": null}"));
    QVERIFY(document);
    QStringList top;
    for (auto it = document->begin(); it != document->end(); ++it)
        top << orderedjson::fromStd(it.key());
    // The extra parentheses keep the commas in the braces from being read as further macro
    // arguments.
    QCOMPARE(top, (QStringList{"z.html#a Zeta", "b.html#b Beta", "a.html#a Alfa"}));
    QStringList inner;
    // front() is the value of the first member. The comparison above has already shown that this
    // is the Zeta topic, the one with an object inside.
    const Json &first = document->front();
    for (auto it = first.begin(); it != first.end(); ++it)
        inner << orderedjson::fromStd(it.key());
    QCOMPARE(inner, (QStringList{"orta", "alfa"}));
}

// A repeated name keeps the place of its first appearance and takes the value of its last.
void tst_MenuFiles::repeatedNameCountsOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("kept"); // the document as it is kept, in member order
    // "a" is given as 1 and later as 3: it stays ahead of "b" and holds 3.
    QTest::newRow("at the top") << QByteArray("{\"a\": \"1\", \"b\": \"2\", \"a\": \"3\"}")
                                << QByteArray("{\"a\":\"3\",\"b\":\"2\"}");
    QTest::newRow("deep down") << QByteArray("{\"t\": {\"c\": {\"x\": null, \"y\": null, \"x\": \"s\"}}}")
                               << QByteArray("{\"t\":{\"c\":{\"x\":\"s\",\"y\":null}}}");
    QTest::newRow("three times") << QByteArray("{\"a\": \"1\", \"b\": null, \"a\": \"2\", \"c\": null, \"a\": \"3\"}")
                                 << QByteArray("{\"a\":\"3\",\"b\":null,\"c\":null}");
    QTest::newRow("object replaced by a string") << QByteArray("{\"a\": {\"k\": \"v\"}, \"b\": null, \"a\": \"s\"}")
                                                 << QByteArray("{\"a\":\"s\",\"b\":null}");
    // The later object replaces the earlier one completely. Merging them would leave "k" beside
    // "m".
    QTest::newRow("string replaced by an object, whole") << QByteArray("{\"a\": {\"k\": \"1\"}, \"a\": {\"m\": \"2\"}}")
                                                          << QByteArray("{\"a\":{\"m\":\"2\"}}");
}

void tst_MenuFiles::repeatedNameCountsOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, kept);
    QString error;
    const std::optional<Json> document = menufiles::parseStrict(bytes, &error);
    QVERIFY2(document.has_value(), qPrintable(error));
    // Comparing the written-out text checks values and member order in one step.
    QCOMPARE(QByteArray::fromStdString(document->dump()), kept);
}

// A folder exists on disk but is no readable menu file, so it is refused with the same message as
// a missing path.
void tst_MenuFiles::missingFileAndFolderAreRefused()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(!menufiles::readStrict(dir.filePath(QStringLiteral("yok.json")), &error));
    QVERIFY2(error.contains(QStringLiteral("bulunamadı")), qPrintable(error));
    // Emptied so that the message of the first call cannot satisfy the check after the second.
    error.clear();
    QVERIFY(!menufiles::readStrict(dir.path(), &error));
    QVERIFY2(error.contains(QStringLiteral("bulunamadı")), qPrintable(error));
}

void tst_MenuFiles::categories_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("flags");

    QTest::newRow("file order, not alphabetical")
        << QByteArray("{\"Zeta\": {\"jsonfile\": \"z.json\", \"icon\": \":/i/z.png\"},"
                      " \"Alfa\": {\"jsonfile\": \"a.json\", \"icon\": \":/i/a.png\"}}")
        << QStringList{"Zeta", "Alfa"} << QList<bool>{false, false};
    // The member's presence decides, not its value: false, null and 0 all set the flag, and only
    // D, which lacks the member, stays false.
    QTest::newRow("presence of forceNewPage sets the flag")
        << QByteArray("{\"A\": {\"jsonfile\": \"a\", \"icon\": \"i\", \"forceNewPage\": false},"
                      " \"B\": {\"jsonfile\": \"b\", \"icon\": \"i\", \"forceNewPage\": null},"
                      " \"C\": {\"jsonfile\": \"c\", \"icon\": \"i\", \"forceNewPage\": 0},"
                      " \"D\": {\"jsonfile\": \"d\", \"icon\": \"i\"}}")
        << QStringList{"A", "B", "C", "D"} << QList<bool>{true, true, true, false};
    // The doubled backslash puts the JSON escape \n into the bytes, and parsing turns it into a
    // real line break in the caption. The unknown member "renk" must not lead to a refusal.
    QTest::newRow("caption with a line break, other members ignored")
        << QByteArray("{\"Hazır\\nProgramlar\": {\"jsonfile\": \"h.json\", \"icon\": \"i\", \"renk\": 3}}")
        << QStringList{QStringLiteral("Hazır\nProgramlar")} << QList<bool>{false};
    // An empty object is a valid menu and gives an empty list, not an error.
    QTest::newRow("no category") << QByteArray("{}") << QStringList() << QList<bool>();
    // A keeps its place before B but takes its second entry whole, so the flag comes out true
    // although the first entry had none.
    QTest::newRow("repeated caption: first place, last entry")
        << QByteArray("{\"A\": {\"jsonfile\": \"a\", \"icon\": \"i\"}, \"B\": {\"jsonfile\": \"b\", \"icon\": \"i\"},"
                      " \"A\": {\"jsonfile\": \"a2\", \"icon\": \"i\", \"forceNewPage\": false}}")
        << QStringList{"A", "B"} << QList<bool>{true, false};
}

void tst_MenuFiles::categories()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, flags);
    const std::optional<Json> document = menufiles::parseStrict(bytes);
    QVERIFY(document);
    QString error;
    const std::optional<QVector<menufiles::Category>> list = menufiles::categories(*document, &error);
    QVERIFY2(list, qPrintable(error));
    QStringList gotCaptions;
    QList<bool> gotFlags;
    for (const menufiles::Category &c : *list) {
        gotCaptions << c.caption;
        gotFlags << c.forceNewPage;
        // The rows list only captions and flags; for the file and the icon it is enough here that
        // they were filled in.
        QVERIFY(!c.jsonfile.isEmpty());
        QVERIFY(!c.icon.isEmpty());
    }
    QCOMPARE(gotCaptions, captions);
    QCOMPARE(gotFlags, flags);
}

void tst_MenuFiles::categoryEntriesThatAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("entry is a string") << QByteArray("{\"A\": \"a.json\"}");
    QTest::newRow("no jsonfile") << QByteArray("{\"A\": {\"icon\": \"i\"}}");
    QTest::newRow("no icon") << QByteArray("{\"A\": {\"jsonfile\": \"a.json\"}}");
    QTest::newRow("jsonfile is a number") << QByteArray("{\"A\": {\"jsonfile\": 3, \"icon\": \"i\"}}");
    // One bad entry refuses the whole list; the good entries before it are not returned.
    QTest::newRow("a bad entry after good ones")
        << QByteArray("{\"A\": {\"jsonfile\": \"a\", \"icon\": \"i\"}, \"B\": null}");
}

void tst_MenuFiles::categoryEntriesThatAreRefused()
{
    QFETCH(QByteArray, bytes);
    const std::optional<Json> document = menufiles::parseStrict(bytes);
    // These documents are valid JSON, so the refusal has to come from categories() and not from
    // the parser.
    QVERIFY(document);
    QString error;
    QVERIFY(!menufiles::categories(*document, &error));
    QVERIFY(error.contains(QStringLiteral("kategori")));
}

// Objects, strings and null are allowed at any depth, and an empty object is allowed too. Arrays,
// numbers and booleans are refused wherever they stand.
void tst_MenuFiles::checkTree_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("objects, strings and null")
        << QByteArray("{\"t.html#a T\": {\"A\": {\"B\": \"print(1)\"}, \"C\": null, \"D\": {}}, \"u U\": \"x\"}")
        << QString();
    QTest::newRow("array as a topic") << QByteArray("{\"t.html#a T\": [\"print(1)\"]}") << QStringLiteral("“t.html#a T”");
    // The message must name the member that holds the array, "B", not the topic above it, so the
    // place can be found in a nested file.
    QTest::newRow("array deep down") << QByteArray("{\"t T\": {\"A\": {\"B\": []}}}") << QStringLiteral("“B”");
    QTest::newRow("number as content") << QByteArray("{\"t T\": {\"A\": 5}}") << QStringLiteral("sayı");
    // Booleans share the message for numbers, hence the same fragment in both rows.
    QTest::newRow("boolean as content") << QByteArray("{\"t T\": true}") << QStringLiteral("sayı");
}

void tst_MenuFiles::checkTree()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const std::optional<Json> document = menufiles::parseStrict(bytes);
    QVERIFY(document);
    QString error;
    const bool ok = menufiles::checkTree(*document, &error);
    // An empty refusal column means the tree must pass, so a single comparison covers both
    // outcomes.
    QCOMPARE(ok, refusal.isEmpty());
    if (!ok)
        QVERIFY2(error.contains(refusal), qPrintable(error));
}

// The name is cut at the first blank: the reference stands before it and the title after it.
void tst_MenuFiles::splitTopicName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("title");
    QTest::newRow("several words") << QStringLiteral("print.html#aciklama Ekrana Yazdırma")
                                   << QStringLiteral("print.html#aciklama") << QStringLiteral("Ekrana Yazdırma");
    // Only the first blank is removed. The second one opens the title, and the double blank
    // further on stays as well.
    QTest::newRow("further blanks stay") << QStringLiteral("a.html#b  iki  boşluk") << QStringLiteral("a.html#b")
                                         << QStringLiteral(" iki  boşluk");
    // With nothing to cut at, the whole name serves as both reference and title.
    QTest::newRow("no blank") << QStringLiteral("Başlık") << QStringLiteral("Başlık") << QStringLiteral("Başlık");
    QTest::newRow("tab is not a blank") << QStringLiteral("a.html#b\tT") << QStringLiteral("a.html#b\tT")
                                        << QStringLiteral("a.html#b\tT");
    // A blank at the end does count as a cut, so the title is empty here and does not fall back to
    // the whole name.
    QTest::newRow("ends with the blank") << QStringLiteral("a.html#b ") << QStringLiteral("a.html#b") << QString();
}

void tst_MenuFiles::splitTopicName()
{
    QFETCH(QString, name);
    QFETCH(QString, reference);
    QFETCH(QString, title);
    const menufiles::TopicName topic = menufiles::splitTopicName(name);
    QCOMPARE(topic.reference, reference);
    QCOMPARE(topic.title, title);
}

// Adds the topics of two files to one table, as a menu built from several files needs. Only
// top-level names are topics; captions nested below them must stay out.
void tst_MenuFiles::topicsOfSeveralFilesMerge()
{
    helpref::Descriptions table;
    menufiles::addTopics(*menufiles::parseStrict("{\"a.html#x Bir\": {\"Alt\": \"s\"}, \"b.html#y İki\": null}"), table);
    menufiles::addTopics(*menufiles::parseStrict("{\"c.html#z Üç\": null, \"a.html#x Yeni Bir\": null}"), table);
    // Two topics from each file make four, but "a.html#x" occurs in both, which leaves three.
    QCOMPARE(table.size(), 3);
    // The later file's title wins; the reference keeps its first place. Captions never enter.
    QCOMPARE(table.items().at(0), std::make_pair(QStringLiteral("a.html#x"), QStringLiteral("Yeni Bir")));
    QCOMPARE(table.items().at(1).first, QStringLiteral("b.html#y"));
    QCOMPARE(table.items().at(2).first, QStringLiteral("c.html#z"));
    // The replaced title must be gone. "Bir" is also the end of "Yeni Bir", so this fails if
    // titles are matched by part.
    QVERIFY(!table.hasTitle(QStringLiteral("Bir")));
    QVERIFY(!table.hasTitle(QStringLiteral("Alt")));
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc file is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_MenuFiles)
#include "tst_MenuFiles.moc"
