/*
 * Drives the client's exam start, media and finish calls over HTTP and checks both ends: the
 * request as the service recorded it and the Result made from the reply. The service is started
 * once, and init() resets it before each test and each data row; a test then scripts a reply,
 * calls the client and looks at the last request. One test builds its replies in memory instead,
 * to hand the reading functions answers with and without the service's mark.
 */
#include "machineid.h"
#include "productservice.h"
#include "serviceprocess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using productservice::Client;
using productservice::Result;
using Recorded = ServiceProcess::Recorded;

// QFETCH and addColumn need the type known to Qt's meta system, so this stands before
// startReplies_data() uses Kind as a column.
Q_DECLARE_METATYPE(Result::Kind)

// The exam's three requests through the real HTTP path against the bundled service in its test
// mode: the raw requests it received and scripted replies.
class TestExamRequests : public QObject
{
    Q_OBJECT

    ServiceProcess service;
    // Shared by all tests and removed with its files when the test object goes. Names can repeat
    // between tests: a.py is written by two of them.
    QTemporaryDir dir;

    // Made anew for each call, because baseUrl() is wanted after initTestCase() has started the
    // service, not when the test object is constructed.
    Client client() const { return Client(service.baseUrl(), 10000); }
    // With no request recorded this gives a default Recorded, so a test fails in its own
    // comparison instead of calling last() on an empty list.
    Recorded last()
    {
        const QList<Recorded> seen = service.requests();
        return seen.isEmpty() ? Recorded() : seen.last();
    }
    // Writes in binary mode, so the carriage returns a test puts in reach the disk unchanged on
    // any platform. The QFile closes as it leaves scope, so the bytes are flushed before the
    // caller hands the path to the client.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        // A fixed address makes the mac_address part predictable on any machine. The finish test
        // expects it as 0x1a2b3c4d5e: lower case, without the leading zeros.
        machineid::setHardwareAddressForTesting(0x001A2B3C4D5EULL);
    }
    void init() { QVERIFY(service.reset()); }

    // A 5xx is the service's own answer only when it names itself: one from a gateway or a proxy
    // (an HTML page, a JSON text of its own) may follow work the service did, and a page that
    // is no JSON is told as the busy answer it is, not as "JSON değil". Through the real
    // service, its own refusal for load is a refusal and did nothing.
    void gatewayRepliesAreToldApart_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ownMark");
        QTest::addColumn<bool>("gateway");
        QTest::newRow("HTML 503") << 503 << QByteArray("text/html") << QByteArray("<html>503</html>") << false << true;
        QTest::newRow("JSON 503 of a proxy") << 503 << QByteArray("application/json")
                                           << QByteArray(R"({"ok":false,"description":"çok yoğun"})") << false << true;
        QTest::newRow("HTML 502") << 502 << QByteArray("text/html") << QByteArray("<html>502</html>") << false << true;
        // Same status and type as the proxy's JSON row; the mark alone turns the expected answer
        // from gateway to service.
        QTest::newRow("service's 503") << 503 << QByteArray("application/json")
                                       << QByteArray(R"({"ok":false,"description":"meşgul"})") << true << false;
        // Also without the mark, but a 4xx is not taken for a gateway's answer: the rule starts at
        // 500.
        QTest::newRow("HTML 404") << 404 << QByteArray("text/html") << QByteArray("<html>404</html>") << false << false;
    }
    void gatewayRepliesAreToldApart()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(bool, ownMark);
        QFETCH(bool, gateway);
        webrequest::Reply reply;
        reply.transportOk = true;
        reply.status = status;
        reply.body = body;
        reply.headers.append(webrequest::Header("Content-Type", type));
        if (ownMark)
            reply.headers.append(webrequest::Header("Talvo-Service", "1"));
        const Result r = productservice::readEnvelope(reply);
        QCOMPARE(r.gatewayReply, gateway);
        // The two flags go together: after a gateway's answer the caller cannot take it that the
        // request did nothing.
        QCOMPARE(r.mayHaveArrived, gateway);
        if (gateway)
            QCOMPARE(r.kind, Result::Failed);
        // Picks the 503 and 502 pages. The proxy's JSON row is left out since its body does parse,
        // and the 404 page since it is no busy answer.
        if (body.startsWith("<html>") && status >= 500) {
            QVERIFY2(r.error.contains(QStringLiteral("meşgul ya da ulaşılamıyor")), qPrintable(r.error));
            const Result list = productservice::readExamList(reply);
            QVERIFY2(!list.error.contains(QStringLiteral("JSON değil")), qPrintable(list.error));
            QVERIFY2(list.error.contains(QStringLiteral("meşgul ya da ulaşılamıyor")), qPrintable(list.error));
        }
    }
    void serviceNamesItsOwnRefusalForLoad()
    {
        QVERIFY(service.script(QStringLiteral("student/exams"), 503, R"({"ok":false,"description":"meşgul"})", 0, 1,
                               {{"Retry-After", "5"}}));
        // The script names Retry-After as its extra header and not the mark, so a reply that is no
        // gatewayReply shows the running service marks its own answers.
        const Result r = client().examStart(QStringLiteral("tok"), QStringLiteral("12"));
        QCOMPARE(r.kind, Result::Refused);
        QVERIFY(!r.gatewayReply);
        QCOMPARE(r.retryAfterSeconds, std::optional<int>(5));
    }

    void startSendsTheFormAndReadsTheData()
    {
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               R"({"ok":true,"result":{"data":{"exam":{"exam_name":"Döngüler"},)"
                               R"("question":{"id":5,"question":"Q","medias":[]}}}})"));
        const Result r = client().examStart(QStringLiteral("tok"), QStringLiteral("12"));
        QCOMPARE(r.kind, Result::Success);
        QCOMPARE(r.data["exam"]["exam_name"].get<std::string>(), std::string("Döngüler"));
        const Recorded req = last();
        QCOMPARE(req.method, QByteArray("POST"));
        // The script is keyed by the short path, while the recorded target carries the whole path
        // with its prefix.
        QCOMPARE(req.target, QByteArray("/api/v1/user/student/exams"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(req.body, QByteArray("start_exam_id=12"));
    }

    // `ok` is read strictly: only true and the numbers equal to 1 start the exam.
    void startReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Result::Kind>("kind");
        // Shared by the rows that differ in `ok`, so that field alone decides between them. An
        // empty question is enough for Success.
        const QByteArray data = R"("result":{"data":{"question":{}}})";
        QTest::newRow("true") << QByteArray("{\"ok\":true," + data + "}") << Result::Success;
        QTest::newRow("1") << QByteArray("{\"ok\":1," + data + "}") << Result::Success;
        // A non-empty text would count as true in a loose reading; here it refuses although the
        // data is there.
        QTest::newRow("text false") << QByteArray("{\"ok\":\"false\",\"description\":\"d\"," + data + "}")
                                    << Result::Refused;
        QTest::newRow("false") << QByteArray(R"({"ok":false,"description":"kapalı"})") << Result::Refused;
        // Accepted but without data is Failed, not Refused: the service did not say no, yet there
        // is no exam to show.
        QTest::newRow("no data") << QByteArray(R"({"ok":true,"result":{}})") << Result::Failed;
        QTest::newRow("not JSON") << QByteArray("<html>") << Result::Failed;
        QTest::newRow("no ok") << QByteArray(R"({"result":{}})") << Result::Failed;
    }
    void startReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(Result::Kind, kind);
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, body));
        QCOMPARE(client().examStart(QStringLiteral("t"), QStringLiteral("1")).kind, kind);
    }

    void mediaSendsTheFormAndReturnsTheBody()
    {
        QVERIFY(service.script(QStringLiteral("student/media/"), 404, R"({"ok":false})"));
        // The file name comes in already percent-encoded and must reach the target as it is.
        // Encoding it again would turn %C5 into %25C5.
        const Result r = client().examMedia(QStringLiteral("tok"), "%C5%9Fekil%201.png", QStringLiteral("12"),
                                            QStringLiteral("5"));
        QCOMPARE(r.kind, Result::Success); // the status is not read; the body is checked by its user
        QCOMPARE(r.content, QByteArray(R"({"ok":false})"));
        const Recorded req = last();
        QCOMPARE(req.target, QByteArray("/api/v1/user/student/media/%C5%9Fekil%201.png"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(req.body, QByteArray("exam_id=12&question_id=5"));
    }

    void finishSendsFourPartsInOrder()
    {
        // Mixes a CRLF and a lone CR: the file part below expects a plain LF for both, so "a =
        // 1\r\nb = 2\r" is sent as "a = 1\nb = 2\n".
        const QString answer = writeFile(QStringLiteral("Sınav_2024-03-05 14-07-09.py"), "a = 1\r\nb = 2\r");
        const QString log = writeFile(QStringLiteral("Sınav-2024_03_05-14_07_09.123.json"), "[\n{}]");
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})"));
        const Result r = client().examFinish(QStringLiteral("tok"), QStringLiteral("12"), answer, log);
        QCOMPARE(r.kind, Result::Success);
        const Recorded req = last();
        QCOMPARE(req.target, QByteArray("/api/v1/user/student/exams"));
        QVERIFY(req.header("Content-Type").startsWith("multipart/form-data; boundary="));
        const QByteArray b = req.body;
        // Each pattern runs from the part's name to the line break that closes its value, so a
        // longer or altered value is not found. The boundary itself is left out as it is not known
        // beforehand.
        const int mac = b.indexOf("name=\"mac_address\"\r\n\r\n0x1a2b3c4d5e\r\n");
        const int id = b.indexOf("name=\"finish_exam_id\"\r\n\r\n12\r\n");
        const int file = b.indexOf("name=\"file\"; filename=\"Sınav_2024-03-05 14-07-09.py\"\r\n"
                                   "Content-Type: text/x-python\r\n\r\na = 1\nb = 2\n\r\n");
        const int logs = b.indexOf("name=\"logs\"; filename=\"Sınav-2024_03_05-14_07_09.123.json\"\r\n"
                                   "Content-Type: application/json\r\n\r\n[\n{}]\r\n");
        // indexOf() gives -1 for a missing part. As mac must be at least 0 and each later position
        // greater than the one before, this one chain proves that all four are present and in
        // order.
        QVERIFY2(mac >= 0 && id > mac && file > id && logs > file, b.constData());
    }

    void finishWithoutLogSendsNothing()
    {
        const QString answer = writeFile(QStringLiteral("a.py"), "x");
        // The answer exists but the log was never written. The empty request list shows the call
        // fails before sending, so no exam is finished with half its files; it relies on the reset
        // in init().
        const Result r = client().examFinish(QStringLiteral("tok"), QStringLiteral("12"), answer,
                                             dir.filePath(QStringLiteral("missing.json")));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY(service.requests().isEmpty());
    }

    void finishRefused()
    {
        const QString answer = writeFile(QStringLiteral("a.py"), "x");
        const QString log = writeFile(QStringLiteral("l.json"), "[\n]");
        // The HTTP status is 200, so the refusal comes from `ok` in the body, and its description
        // must reach the caller unchanged.
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":false,"description":"süre doldu"})"));
        const Result r = client().examFinish(QStringLiteral("tok"), QStringLiteral("12"), answer, log);
        QCOMPARE(r.kind, Result::Refused);
        QCOMPARE(r.description, QStringLiteral("süre doldu"));
    }
};

QTEST_GUILESS_MAIN(TestExamRequests)
#include "tst_ExamRequests.moc"
