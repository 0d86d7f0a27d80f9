/*
 * Tests the JSON helpers: parsing that keeps member order, conversion to and from Qt strings, a
 * limit on nesting, file access and two ways of writing. Reading functions return a value that
 * tests false on failure and put the reason into an optional error string. The Python-style writer
 * has its own table of exact outputs, since its spacing, escapes and number forms differ from the
 * compact writer's.
 */
#include <QtTest>

#include "orderedjson.h"
#include "testhome.h"

using orderedjson::Json;

class tst_OrderedJson : public QObject
{
    Q_OBJECT
private slots:
    void memberOrderKept();
    void qstringHelpers();
    void parseErrors_data();
    void parseErrors();
    void readFile();
    void depthLimit();
    void dumpPython_data();
    void dumpPython();
    void writeFileAtomic();
};

void tst_OrderedJson::memberOrderKept()
{
    // The names are out of alphabetical order at both levels, so a container that sorts its
    // members would fail here.
    const auto v = orderedjson::parse(R"({"zeta": 1, "alpha": {"y": 2, "b": 3}, "mid": [1, 2]})");
    QVERIFY(v);
    QStringList keys;
    for (auto it = v->begin(); it != v->end(); ++it)
        keys << QString::fromStdString(it.key());
    QCOMPARE(keys, (QStringList{"zeta", "alpha", "mid"}));
    QCOMPARE(orderedjson::dump(*v), QByteArray(R"({"zeta":1,"alpha":{"y":2,"b":3},"mid":[1,2]})"));
}

void tst_OrderedJson::qstringHelpers()
{
    const Json s = orderedjson::fromQString(QStringLiteral("Çalıştır 😀"));
    QCOMPARE(orderedjson::toQString(s), QStringLiteral("Çalıştır 😀"));
    // A value that is not a string gives the fallback; the number 5 is not turned into "5".
    QCOMPARE(orderedjson::toQString(Json(5), QStringLiteral("yok")), QStringLiteral("yok"));
    const Json obj = {{"filename", "a.py"}, {"n", 3}};
    QCOMPARE(orderedjson::stringMember(obj, "filename"), QStringLiteral("a.py"));
    QCOMPARE(orderedjson::stringMember(obj, "n", QStringLiteral("-")), QStringLiteral("-"));
    QCOMPARE(orderedjson::stringMember(obj, "missing", QStringLiteral("-")), QStringLiteral("-"));
    // An array has no members, yet asking it for one gives the fallback too, so callers need not
    // test the type first.
    QCOMPARE(orderedjson::stringMember(Json::array(), "x", QStringLiteral("-")), QStringLiteral("-"));
    const Json list = orderedjson::fromQStringList({QStringLiteral("ı"), QStringLiteral("b")});
    QCOMPARE(orderedjson::dump(list), QByteArray("[\"ı\",\"b\"]"));
}

void tst_OrderedJson::depthLimit()
{
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    // The limit itself is still allowed; one level more is refused with a message about nesting.
    QVERIFY(orderedjson::parse(nested(orderedjson::kMaxDepth)));
    QString error;
    QVERIFY(!orderedjson::parse(nested(orderedjson::kMaxDepth + 1), &error));
    QVERIFY(error.contains(QStringLiteral("iç içe")));
    // Brackets in strings, escaped quotes included, are text.
    const QByteArray inString = "[\"" + QByteArray(1000, '[') + "\\\"{{\"]";
    QVERIFY(orderedjson::parse(inString));
    // Objects count as arrays do.
    QByteArray objects;
    // Runs up to and including the limit, so it opens one object more than allowed; the same
    // number of braces closes them.
    for (int i = 0; i <= orderedjson::kMaxDepth; ++i)
        objects += "{\"a\":";
    QVERIFY(orderedjson::tooDeep(objects + "1" + QByteArray(orderedjson::kMaxDepth + 1, '}')));
}

void tst_OrderedJson::parseErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut") << QByteArray("{\"a\": [1, 2");
    QTest::newRow("trailing comma") << QByteArray("[1, 2,]");
    QTest::newRow("single quotes") << QByteArray("{'a': 1}");
    // The byte ff never occurs in UTF-8, so the text fails although its quotes match.
    QTest::newRow("bad UTF-8") << QByteArray("\"\xff\"");
}

void tst_OrderedJson::parseErrors()
{
    QFETCH(QByteArray, text);
    QString error;
    QVERIFY(!orderedjson::parse(text, &error));
    // Every row, the empty text included, has to set the error, and with the same opening words.
    QVERIFY(error.startsWith(QStringLiteral("JSON okunamadı")));
}

void tst_OrderedJson::readFile()
{
    TestHome home(false);
    QString error;
    QVERIFY(!orderedjson::readFile(home.file(QStringLiteral("none.json")), &error));
    // A file that cannot be opened is named in the message. For bad content the message has to
    // hold both the file's name and the JSON error.
    QVERIFY2(error.contains(QLatin1String("none.json")), qPrintable(error));
    QVERIFY(home.write(QStringLiteral("bad.json"), "[1,"));
    QVERIFY(!orderedjson::readFile(home.file(QStringLiteral("bad.json")), &error));
    QVERIFY2(error.contains(QLatin1String("bad.json")) && error.contains(QLatin1String("JSON")), qPrintable(error));
    QVERIFY(home.write(QStringLiteral("ok.json"), "{\"b\": 1, \"a\": \"ş\"}"));
    const auto v = orderedjson::readFile(home.file(QStringLiteral("ok.json")), &error);
    QVERIFY(v);
    // The file's first member is "b", so the order survives reading from disk too.
    QCOMPARE(v->begin().key(), std::string("b"));
}

void tst_OrderedJson::dumpPython_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<QByteArray>("expected"); // json.dumps(json.loads(...), indent=..., ensure_ascii=...)

    // An indent of -1 stands for a single line, which still has a blank after each comma and
    // colon.
    QTest::newRow("compact separators") << QByteArray(R"({"b":1,"a":[1,2,{"c":null}],"t":true})") << -1 << true
        << QByteArray(R"({"b": 1, "a": [1, 2, {"c": null}], "t": true})");
    QTest::newRow("indent 4") << QByteArray(R"({"a":[1,2],"e":[],"o":{}})") << 4 << true
        << QByteArray("{\n    \"a\": [\n        1,\n        2\n    ],\n    \"e\": [],\n    \"o\": {}\n}");
    // Zero is not the same as -1: lines are still broken, just without any indentation.
    QTest::newRow("indent 0") << QByteArray("[1,[2]]") << 0 << true << QByteArray("[\n1,\n[\n2\n]\n]");
    // The emoji lies beyond U+FFFF and is written as two surrogate escapes. The delete character
    // 7f is ASCII but not printable, so it is escaped here and left raw in the next row.
    QTest::newRow("ensure_ascii escapes") << QByteArray("[\"çı😀\\u007f\"]") << -1 << true
        << QByteArray(R"(["\u00e7\u0131\ud83d\ude00\u007f"])");
    QTest::newRow("raw UTF-8") << QByteArray("[\"çı😀\\u007f\"]") << -1 << false << QByteArray("[\"çı😀\x7f\"]");
    QTest::newRow("control escapes") << QByteArray(R"(["a\"b\\c\n\r\t\b\f\u0001/"])") << -1 << false
        << QByteArray(R"(["a\"b\\c\n\r\t\b\f\u0001/"])");
    // Whole floats keep ".0". The exponent form starts at 1e16 and below 0.0001, with a sign and
    // at least two digits: 0.00001 becomes 1e-05, while 1e15 is written out.
    QTest::newRow("floats as repr") << QByteArray("[1.0, 0.1, 1e16, 1e15, 0.0001, 0.00001, -2.5, 1.5e-7, 123456789.125]")
        << -1 << true << QByteArray("[1.0, 0.1, 1e+16, 1000000000000000.0, 0.0001, 1e-05, -2.5, 1.5e-07, 123456789.125]");
    // The lowest signed and the highest unsigned 64-bit integer. Passing through a double would
    // lose their last digits.
    QTest::newRow("big integers") << QByteArray("[-9223372036854775808, 18446744073709551615]") << -1 << true
        << QByteArray("[-9223372036854775808, 18446744073709551615]");
    // Empty containers stay on one line even when indentation is on, while the array around them
    // is broken up.
    QTest::newRow("empty containers") << QByteArray("[[], {}]") << 2 << true << QByteArray("[\n  [],\n  {}\n]");
}

void tst_OrderedJson::dumpPython()
{
    QFETCH(QByteArray, json);
    QFETCH(int, indent);
    QFETCH(bool, ascii);
    QFETCH(QByteArray, expected);
    const auto v = orderedjson::parse(json);
    QVERIFY(v);
    QCOMPARE(orderedjson::dumpPython(*v, indent, ascii), expected);
}

void tst_OrderedJson::writeFileAtomic()
{
    TestHome home(false);
    const QString path = home.file(QStringLiteral("x.json"));
    QString error;
    QVERIFY2(orderedjson::writeFile(path, "[1]", &error), qPrintable(error));
    QCOMPARE(home.read(QStringLiteral("x.json")), QByteArray("[1]"));
    // The folders in this path do not exist. The write has to fail with a reason and not create
    // them silently.
    QVERIFY(!orderedjson::writeFile(home.file(QStringLiteral("no/such/x.json")), "[1]", &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(tst_OrderedJson)
#include "tst_OrderedJson.moc"
