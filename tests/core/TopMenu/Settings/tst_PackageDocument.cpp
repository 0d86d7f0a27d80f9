/*
 * Checks how the index's JSON reply for a package is parsed and turned into text for display.
 * parseDocument takes the raw bytes and yields a value that tests false on a malformed reply;
 * otherwise it holds the release list and the facts. The facts then go to requirementsShown and
 * descriptionParagraphs, whose output is compared character by character. QtTest runs each _data
 * slot first and repeats the slot it is named after once per row. The tests share only constant
 * input, so none depends on another having run.
 */
#include <QtTest>

#include "packagedocument.h"

// The index's JSON document of one package and the paragraphs shown for it.
class tst_PackageDocument : public QObject
{
    Q_OBJECT
private slots:
    void rejected_data();
    void rejected();
    void releasesKeepReplyOrder();
    void nullsAndOtherKinds();
    void requirements_data();
    void requirements();
    void workedExampleInstalled();
    void workedExampleNotInstalled();
};

void tst_PackageDocument::rejected_data()
{
    QTest::addColumn<QByteArray>("body");
    // Both "releases" and "info" must be present and be JSON objects, so valid JSON of the wrong
    // shape is refused just like text that is not JSON.
    QTest::newRow("html") << QByteArray("<html>not json</html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("no releases") << QByteArray(R"({"info": {"name": "x"}})");
    QTest::newRow("releases not an object") << QByteArray(R"({"info": {}, "releases": ["1.0"]})");
    QTest::newRow("no info") << QByteArray(R"({"releases": {"1.0": []}})");
    QTest::newRow("info not an object") << QByteArray(R"({"releases": {}, "info": "x"})");
    // Both required objects are there; only the byte 0xff inside the key is wrong, so the encoding
    // alone must cause the refusal.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"releases\": {\"\xff\": []}, \"info\": {}}");
}

void tst_PackageDocument::rejected()
{
    QFETCH(QByteArray, body);
    QString error;
    QVERIFY(!packages::parseDocument(body, &error));
    QVERIFY(!error.isEmpty());
}

void tst_PackageDocument::releasesKeepReplyOrder()
{
    // The keys are deliberately unsorted. A container that sorts them, as QJsonObject does, would
    // give 0.9, 1.01, 1.1 and fail here.
    const auto doc = packages::parseDocument(R"({"releases": {"1.1": [], "1.01": [], "0.9": []}, "info": {}})");
    QVERIFY(doc);
    QCOMPARE(doc->releases, (QStringList{"1.1", "1.01", "0.9"}));
}

void tst_PackageDocument::nullsAndOtherKinds()
{
    const auto doc = packages::parseDocument(
        R"({"releases": {}, "info": {"name": null, "version": 2, "summary": "s", "author": null,
            "requires_dist": null}})");
    QVERIFY(doc);
    QCOMPARE(doc->facts.name, QString());
    // A number is turned into its text instead of being dropped.
    QCOMPARE(doc->facts.version, QStringLiteral("2"));
    QCOMPARE(doc->facts.homePage, QString()); // missing counts as null
    QCOMPARE(doc->facts.author, QString());
    // Null shows nothing at all, while an empty list shows "[]" (see requirements_data).
    QCOMPARE(packages::requirementsShown(doc->facts), QString());
}

void tst_PackageDocument::requirements_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("shown");
    // A list is shown the way Python prints one: single quotes by default, double quotes when an
    // item holds only single ones, and an escaped single quote when it holds both.
    QTest::newRow("empty list") << QByteArray("[]") << "[]";
    QTest::newRow("plain items") << QByteArray(R"~(["a", "b (>=1)"])~") << "['a', 'b (>=1)']";
    QTest::newRow("single quote inside") << QByteArray(R"(["beta ; extra == 'full'"])")
                                         << "[\"beta ; extra == 'full'\"]";
    QTest::newRow("both quotes") << QByteArray(R"(["a'b\"c"])") << "['a\\'b\"c']";
    QTest::newRow("backslash and tab") << QByteArray(R"(["a\\b\tc"])") << "['a\\\\b\\tc']";
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xa0 escape.
    QTest::newRow("no-break space escaped") << QByteArray("[\"a\xc2\xa0" "b\"]") << "['a\\xa0b']";
    QTest::newRow("text stays") << QByteArray(R"("x>=1")") << "x>=1";
}

void tst_PackageDocument::requirements()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, shown);
    // The row's bytes are spliced in unquoted, so each must be a complete JSON value; the "text
    // stays" row brings its own quotes.
    const auto doc = packages::parseDocument("{\"releases\": {}, \"info\": {\"requires_dist\": " + json + "}}");
    QVERIFY(doc);
    QCOMPARE(packages::requirementsShown(doc->facts), shown);
}

namespace {

packages::PackageFacts example()
{
    const auto doc = packages::parseDocument(R"~({"info": {"name": "tiny_demo", "version": "1.10.0",
        "summary": "A small example package", "home_page": null, "author": "Example Team",
        "requires_dist": ["alpha (>=1.0)", "beta ; extra == 'full'"]},
        "releases": {"0.9": [], "1.0": [], "1.0rc1": [], "1.10.0": [], "1.2": []}})~");
    // If the sample stops parsing, empty facts make the callers' comparisons fail instead of an
    // empty optional being dereferenced.
    return doc ? doc->facts : packages::PackageFacts();
}

const QString kPage = QStringLiteral("https://pypi.org/project/tiny-demo/");

} // namespace

void tst_PackageDocument::workedExampleInstalled()
{
    // Trailing blanks and empty paragraphs are part of the expected result. The null home page
    // keeps its label, followed by blanks only.
    const QStringList expected{
        "TINY_DEMO", "", "",
        QStringLiteral("İndirilen versiyon : 1.0"), "", "",
        "Güncel versiyon : 1.10.0 ",
        QStringLiteral("Açıklama :A small example package "),
        "Anasayfa :   ",
        QStringLiteral("PyPI sayfası :") + kPage + " ",
        "Yazar : Example Team ",
        "Gerekli olanlar : ['alpha (>=1.0)', \"beta ; extra == 'full'\"]",
    };
    QCOMPARE(packages::descriptionParagraphs(example(), kPage, QStringLiteral("1.0")), expected);
}

void tst_PackageDocument::workedExampleNotInstalled()
{
    const QStringList shown = packages::descriptionParagraphs(example(), kPage, std::nullopt);
    // Without an installed version its paragraph and the two empty ones after it go: 12 - 3 = 9,
    // and the current version moves from index 6 to 3. Checking the size first keeps at(3) in
    // range.
    QCOMPARE(shown.size(), 9);
    QCOMPARE(shown.mid(0, 3), (QStringList{"TINY_DEMO", "", ""}));
    QCOMPARE(shown.at(3), QStringLiteral("Güncel versiyon : 1.10.0 "));
    // Upper case is not Turkish: i → I, ß → SS.
    packages::PackageFacts f;
    f.name = QStringLiteral("pillow-straße");
    QCOMPARE(packages::descriptionParagraphs(f, kPage, std::nullopt).first(), QStringLiteral("PILLOW-STRASSE"));
}

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_PackageDocument)
#include "tst_PackageDocument.moc"
