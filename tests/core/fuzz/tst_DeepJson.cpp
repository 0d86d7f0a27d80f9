// A JSON document nested a million levels deep reaches every reader of outside JSON: each refuses
// it as unreadable, where copying, comparing or writing out the value would exhaust the stack.
#include <QFile>
#include <QtTest>

#include <functional>

#include "diagnostic.h"
#include "menufiles.h"
#include "packagedocument.h"
#include "pipcommand.h"
#include "productservice.h"
#include "recentmanager.h"
#include "runfacts.h"
#include "testhome.h"

using Check = std::function<bool(const QByteArray &)>;
// QVariant must know this type before refused_data() can make a test column of it. The macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Check)

namespace {
// The brackets balance, so nested(3) gives [[[]]]: valid JSON whose only oddity is its depth.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}
// A member of an otherwise well-formed document holds the deep value.
QByteArray deep(const QByteArray &before, const QByteArray &after)
{
    // A million levels make 2,000,000 bytes of brackets. The text before must end where a value is
    // due and the text after must close what it opened, or a reader could refuse the document for
    // its syntax and the row would prove nothing about depth.
    return before + nested(1000000) + after;
}
} // namespace

class tst_DeepJson : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with refused() by the _data suffix and runs refused() once for each row.
    void refused_data();
    void refused();
};

void tst_DeepJson::refused_data()
{
    QTest::addColumn<QByteArray>("document");
    // Readers signal refusal differently (an empty result, a Failed kind, an exception), so each
    // row carries a function that turns its reader's answer into true for refused.
    QTest::addColumn<Check>("refuses");

    QTest::newRow("recent files (a recording)")
        << deep(R"({"files": [{"filename": "a.py", "filepath": "/a.py", "opendate": "01/01/2024 10:00:00", "x": )", "}]}")
        << Check([](const QByteArray &bytes) {
               TestHome home;
               Configuration::writeFile(home.file(QStringLiteral("Config/talvo.ini")), Configuration().setStandard());
               RecentManager rm;
               QFile f(rm.jsonFile);
               // A short write fails the row, since a cut-off document would be refused for the
               // wrong reason.
               if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                   return false;
               // QFile buffers writes, so the file is closed before the manager reads it by path.
               f.close();
               // Refused as damaged: set aside, and a fresh store holds the new entry.
               return rm.addItem(QStringLiteral("b.py"), QStringLiteral("/b.py")) && !rm.setAsidePath().isEmpty();
           });
    QTest::newRow("service reply")
        << deep(R"({"ok": true, "result": {"token": "t", "user_fullname": "A", "x": )", "}})")
        << Check([](const QByteArray &bytes) {
               webrequest::Reply reply;
               // Transport and status report success, which leaves the body as the reason for a
               // failure.
               reply.transportOk = true;
               reply.status = 200;
               reply.body = bytes;
               return productservice::readSignIn(reply).kind == productservice::Result::Failed
                      && productservice::readExamList(reply).kind == productservice::Result::Failed;
           });
    QTest::newRow("checker report")
        << deep(R"({"generalDiagnostics": [], "summary": {"errorCount": 0}, "x": )", "}")
        << Check([](const QByteArray &bytes) {
               // This reader refuses by throwing; a normal return counts as accepting the
               // document.
               try {
                   decodeCheckerReport(bytes);
               } catch (const DiagnosticsError &) {
                   return true;
               }
               return false;
           });
    QTest::newRow("menu file")
        << deep(R"({"print Yazdırma": {"x": )", "}}")
        << Check([](const QByteArray &bytes) { return !menufiles::parseStrict(bytes); });
    QTest::newRow("package index")
        << deep(R"({"info": {"name": "x", "requires_dist": )", R"(}, "releases": {}})")
        << Check([](const QByteArray &bytes) { return !packages::parseDocument(bytes); });
    QTest::newRow("pip list")
        << deep(R"([{"name": "x", "version": "1", "extra": )", "}])")
        << Check([](const QByteArray &bytes) { return !pip::parseList(bytes); });
    // Deep within the facts file's size cap too.
    QTest::newRow("run facts")
        << QByteArray(R"({"format": 1, "run": "r", "file": "/a.py", "line": 1, "exception": "E", "values": [], "x": )")
               + QByteArray(30000, '[') + QByteArray(30000, ']') + "}"
        << Check([](const QByteArray &bytes) { return !runfacts::parse(bytes); });
}

void tst_DeepJson::refused()
{
    // The fetched names and types must match the columns added in refused_data().
    QFETCH(QByteArray, document);
    QFETCH(Check, refuses);
    QVERIFY(refuses(document));
}

QTEST_GUILESS_MAIN(tst_DeepJson)
#include "tst_DeepJson.moc"
