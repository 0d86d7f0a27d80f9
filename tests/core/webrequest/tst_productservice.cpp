/*
 * Drives productservice::Client and webrequest::send() against local servers, comparing the bytes
 * that went out and the Result that came back. One ServiceProcess, started in initTestCase(), is
 * shared by the test functions, and init() resets it before each of them. A test either lets the
 * service answer by itself or first lays down a reply for a path with script(), then sends, then
 * looks at last() or requests(). Lost replies and charsets are played by a DropServer, and the TLS
 * and cross-origin tests start further services. Refused stands for an envelope in which the
 * service says no, Failed for an exchange that gave no usable answer or was not sent.
 */
#include <climits>
#include "machineid.h"
#include "productservice.h"
#include "serviceprocess.h"
#include "dropserver.h"

#include <QSet>
#include <QTextCodec>
#include "webrequest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using productservice::Client;
using productservice::Result;
using Recorded = ServiceProcess::Recorded;

// Lets the data tables below carry a Result::Kind as a column, since QTest stores the values as Qt
// metatypes.
Q_DECLARE_METATYPE(Result::Kind)

// The nine requests through the real HTTP path against the bundled service: the raw bytes it
// received, its real answers, scripted envelopes, the deadline, refused connections and TLS.
class TestProductService : public QObject
{
    Q_OBJECT

    ServiceProcess service;
    // Shared by the whole run and removed with its contents at the end. File names are not made
    // unique, so a test that reuses a name overwrites the earlier file.
    QTemporaryDir dir;

    // Asks the service for its address on each call, so it is of use only once initTestCase() has
    // started the service.
    Client client(int timeoutMs = 10000) const { return Client(service.baseUrl(), timeoutMs); }
    // The most recent request the service recorded. With none recorded it is an empty Recorded, so
    // a comparison fails instead of reading past the end of the list.
    Recorded last()
    {
        const QList<Recorded> seen = service.requests();
        return seen.isEmpty() ? Recorded() : seen.last();
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // Opened without the Text flag, so line ends reach the disk exactly as given on every
        // platform; the upload tests depend on that. The file is closed when f goes out of scope,
        // before the caller uses the path.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // Makes a real sign-in, which the service records as a request too. Tests that call it
    // therefore look at last() and not at the number of requests.
    QString demoToken()
    {
        const Result r = client().signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        return r.token;
    }
    // Runs openssl with the arguments; false (with its output in *why) when it fails.
    static bool openssl(const QStringList &arguments, QString *why)
    {
        QProcess p;
        // openssl writes its complaints to standard error; merging the channels gets them into
        // readAll() and so into *why.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), arguments);
        // Covers a program that cannot be started, one that runs longer than 60 seconds, a crash
        // and an exit code other than 0.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *why = QString::fromLocal8Bit(p.readAll()) + p.errorString();
            return false;
        }
        return true;
    }
    // A certificate for the given subjectAltName signed by the CA at caCert/caKey; its key beside it.
    bool signedCertificate(const QString &name, const QString &altNames, const QString &caCert, const QString &caKey,
                           QString *why)
    {
        const QString key = dir.filePath(name + QStringLiteral(".key"));
        const QString csr = dir.filePath(name + QStringLiteral(".csr"));
        // The subjectAltName goes in through an extension file at signing time, because this is
        // the part a TLS client compares with the host it connects to. CA:FALSE keeps the
        // certificate from signing others.
        const QString ext = writeFile(name + QStringLiteral(".ext"),
                                      "basicConstraints=CA:FALSE\nsubjectAltName=" + altNames.toUtf8() + "\n");
        // Two runs: the first makes a new key and a signing request, the second has the CA turn
        // the request into a certificate valid for one day. The && skips the second when the first
        // fails, so *why holds the output of the run that went wrong.
        return openssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                        QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-keyout"), key,
                        QStringLiteral("-out"), csr},
                       why)
            && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr, QStringLiteral("-CA"),
                        caCert, QStringLiteral("-CAkey"), caKey, QStringLiteral("-CAcreateserial"), QStringLiteral("-days"),
                        QStringLiteral("1"), QStringLiteral("-extfile"), ext, QStringLiteral("-out"),
                        dir.filePath(name + QStringLiteral(".pem"))},
                       why);
    }
    static QByteArray boundaryOf(const Recorded &r)
    {
        const QByteArray type = r.header("Content-Type");
        // Takes everything after "boundary=", which is 9 characters long, up to the end of the
        // header. This fits as long as the boundary is the last parameter and stands without
        // quotes. A header without one gives an empty array.
        const int at = type.indexOf("boundary=");
        return at < 0 ? QByteArray() : type.mid(at + 9);
    }

    // A request to the service's path `a` that follows only safe redirects.
    webrequest::Request redirected(const QByteArray &method) const
    {
        webrequest::Request r;
        r.method = method;
        r.redirects = webrequest::Redirects::SafeOnly;
        r.timeoutMs = 5000;
        r.url = QUrl(service.baseUrl() + QStringLiteral("/api/v1/user/a"));
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        // Fixes the address that goes into mac_address, so request bodies can be compared byte for
        // byte on any computer. 0x001A2B3C4D5E is sent as 0x1a2b3c4d5e: lower case and without the
        // leading zeros.
        machineid::setHardwareAddressForTesting(0x001A2B3C4D5EULL);
    }
    // Runs before each test function and before each row of a data-driven one, so the request
    // counts below start at zero.
    void init() { QVERIFY(service.reset()); }

    // Checks the full body, not just the presence of the fields, so a changed order or a changed
    // escape shows. The sign-in carries no Authorization, as there is no token yet.
    void signInSendsTheFormInOrder()
    {
        productservice::Computer pc{QStringLiteral("ev bilgisayarı"), QStringLiteral("Linux"),
                                    QStringLiteral("#1 SMP a+b")};
        const Result r = client().signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"), pc);
        QCOMPARE(r.kind, Result::Success);
        QCOMPARE(r.fullName, QStringLiteral("Ali Veli"));
        QCOMPARE(r.token.size(), 64);
        const Recorded req = last();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.target, QByteArray("/api/v1/user/login"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!req.hasHeader("Authorization"));
        QVERIFY(!req.hasHeader("Cookie"));
        // Form encoding at work: the blank in the network name becomes +, so the real + in "a+b"
        // has to become %2B, # becomes %23, @ becomes %40, and the dotless i goes out as its UTF-8
        // bytes %C4%B1.
        QCOMPARE(req.body, QByteArray("email=ali.veli%40ornek.okul&password=talvo123&mac_address=0x1a2b3c4d5e"
                                      "&network_name=ev+bilgisayar%C4%B1&os_name=Linux&os_version=%231+SMP+a%2Bb"
                                      "&group=student"));
    }

    void signInRefusedAndOddPasswords()
    {
        const Result wrong = client().signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("a+b&c=d ö"));
        QCOMPARE(wrong.kind, Result::Refused);
        QCOMPARE(wrong.description, QStringLiteral("E-posta adresi ya da şifre hatalı."));
        // The password holds the characters that give a form its structure. Left as they are, &
        // would end the field and = would start a value, so they go out as %26 and %3D. Only the
        // start of the body is compared; the fields about the computer follow it.
        QVERIFY(last().body.startsWith("email=ali.veli%40ornek.okul&password=a%2Bb%26c%3Dd+%C3%B6&"));
    }

    // The two blanks in the name are deliberate test data: they travel as ++ and must come back as
    // two blanks at sign-in, so neither side may tidy up the name.
    void signUpThenSignIn()
    {
        const Result r = client().signUp(QStringLiteral("Ayşe  Kaya"), QStringLiteral("ayse@ornek.okul"),
                                         QStringLiteral("gizli 1"));
        QCOMPARE(r.kind, Result::Success);
        QVERIFY(!r.message.isEmpty());
        const Recorded req = last();
        QCOMPARE(req.target, QByteArray("/api/v1/user/signup"));
        QVERIFY(!req.hasHeader("Authorization"));
        QCOMPARE(req.body, QByteArray("group=student&user_fullname=Ay%C5%9Fe++Kaya&email=ayse%40ornek.okul"
                                      "&password=gizli+1"));
        const Result again = client().signUp(QStringLiteral("A B"), QStringLiteral("ayse@ornek.okul"), QStringLiteral("x"));
        QCOMPARE(again.kind, Result::Refused);
        const Result in = client().signIn(QStringLiteral("ayse@ornek.okul"), QStringLiteral("gizli 1"));
        QCOMPARE(in.kind, Result::Success);
        QCOMPARE(in.fullName, QStringLiteral("Ayşe  Kaya"));
        // Without an institution the service says so in the text the teacher send looks for.
        const Result inst = client().institutionInfo(in.token);
        QCOMPARE(inst.kind, Result::Refused);
        // The exact text matters, as other code recognizes the case by it. Changing the wording in
        // the service means changing it on the client's side too.
        QCOMPARE(inst.description, QStringLiteral("Kullanıcının kayıtlı olduğu bir kurum bulunamadı."));
    }

    // An address is one account however it is typed: blanks around it and the case of its
    // letters do not count, at sign-up or at sign-in.
    void emailsMatchWithoutBlanksOrCase_data()
    {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("typed");
        QTest::newRow("blanks and capitals at sign-in") << "ilk@example.com" << " Ilk@Example.com ";
        QTest::newRow("capitals at sign-up") << "Ikinci@Example.COM" << "ikinci@example.com";
        QTest::newRow("blanks at sign-up") << "\tucuncu@example.com " << "UCUNCU@EXAMPLE.COM";
    }
    void emailsMatchWithoutBlanksOrCase()
    {
        QFETCH(QString, registered);
        QFETCH(QString, typed);
        const Result up = client().signUp(QStringLiteral("Ali Örnek"), registered, QStringLiteral("gizli 1"));
        QCOMPARE(up.kind, Result::Success);
        const Result in = client().signIn(typed, QStringLiteral("gizli 1"));
        QCOMPARE(in.kind, Result::Success);
        QCOMPARE(in.fullName, QStringLiteral("Ali Örnek"));
        // The leniency is for the address alone: with the same typed address another password is
        // still refused.
        QCOMPARE(client().signIn(typed, QStringLiteral("gizli 2")).kind, Result::Refused);
        const Result again = client().signUp(QStringLiteral("Başka Biri"), typed, QStringLiteral("x"));
        QCOMPARE(again.kind, Result::Refused);
        QCOMPARE(again.description, QStringLiteral("Bu e-posta adresiyle kayıtlı bir hesap zaten var."));
    }

    void userInfoCarriesTheBearerToken()
    {
        const QString token = demoToken();
        QVERIFY(!token.isEmpty());
        const Result r = client().userInfo(token);
        QCOMPARE(r.kind, Result::Success);
        QCOMPARE(r.fullName, QStringLiteral("Ali Veli"));
        const Recorded req = last();
        QCOMPARE(req.target, QByteArray("/api/v1/user/info"));
        QVERIFY(req.header("Authorization") == "Bearer " + token.toUtf8()); // no token in the test log
        QCOMPARE(req.body, QByteArray("mac_address=0x1a2b3c4d5e"));
        // An unknown token gives Refused and not Failed, because the service did answer with a
        // proper envelope.
        QCOMPARE(client().userInfo(QStringLiteral("geçersiz")).kind, Result::Refused);
    }

    void institutionInfoHasAnEmptyBody()
    {
        const QString token = demoToken();
        const Result r = client().institutionInfo(token);
        QCOMPARE(r.kind, Result::Success);
        QVERIFY(r.data.contains("institution_id"));
        QVERIFY(r.data["teacher_id"].is_number_integer());
        const Recorded req = last();
        QCOMPARE(req.target, QByteArray("/api/v1/user/institution/student/info"));
        QCOMPARE(req.body, QByteArray());
        // With no body there must be no Content-Type either; the other requests to the service
        // here send at least mac_address as a form.
        QVERIFY(!req.hasHeader("Content-Type"));
        QVERIFY(req.header("Authorization") == "Bearer " + token.toUtf8()); // no token in the test log
    }

    void assignmentUploadSendsRawBytesUnderTheBaseName()
    {
        // The content mixes a CRLF with a lone CR at the very end, so any change of line ends on
        // the way would show.
        const QString path = writeFile(QStringLiteral("ödev.py"), "print(1)\r\nprint(2)\r");
        // The scripted reply takes the place of the service's own answer for this path, so the
        // made-up token and teacher id do not have to exist.
        QVERIFY(service.script(QStringLiteral("student/assignments"), 200, R"({"ok":true,"result":{}})"));
        const Result r = client().assignmentUpload(QStringLiteral("tok"), QStringLiteral("1000000"), path);
        QCOMPARE(r.kind, Result::Success);
        const Recorded req = last();
        QCOMPARE(req.target, QByteArray("/api/v1/user/student/assignments"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        const QByteArray b = boundaryOf(req);
        // Without a boundary the expected text below would be built from bare dashes, and the
        // failure would be hard to read.
        QVERIFY(!b.isEmpty());
        // The file ends in a CR and the multipart format adds CR LF before the next boundary,
        // hence the \r\r\n near the end. The file name is the base name without its directory, in
        // raw UTF-8 bytes.
        QCOMPARE(req.body, "--" + b + "\r\nContent-Disposition: form-data; name=\"mac_address\"\r\n\r\n0x1a2b3c4d5e\r\n"
                     "--" + b + "\r\nContent-Disposition: form-data; name=\"teacher_id\"\r\n\r\n1000000\r\n"
                     "--" + b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + QByteArray("\xc3\xb6" "dev.py")
                     + "\"\r\nContent-Type: text/x-python\r\n\r\nprint(1)\r\nprint(2)\r\r\n--" + b + "--\r\n");
    }

    // Unlike the assignment upload above, this one sends text: CRLF and lone CR both become LF, in
    // the code and in the log.
    void fileUploadSendsLfTextAndTheLogWhenItExists()
    {
        const QString code = writeFile(QStringLiteral("a b.py"), "x = 'ç'\r\ny\rz");
        const QString log = writeFile(QStringLiteral("ABC-1.json"), "[\r\n]");
        // The last two numbers are the delay of the reply in milliseconds and how many requests it
        // answers: no delay, and two replies for the two uploads below.
        QVERIFY(service.script(QStringLiteral("file/upload"), 200, R"({"ok":true})", 0, 2));
        QCOMPARE(client().fileUpload(QStringLiteral("tok"), code, log).kind, Result::Success);
        Recorded req = last();
        QByteArray b = boundaryOf(req);
        QCOMPARE(req.target, QByteArray("/api/v1/user/file/upload"));
        // The file "x = 'ç'\r\ny\rz" arrives as three lines divided by LF, and the log "[\r\n]" as
        // "[\n]". The CR LF pairs that remain belong to the multipart framing.
        QCOMPARE(req.body, "--" + b + "\r\nContent-Disposition: form-data; name=\"mac_address\"\r\n\r\n0x1a2b3c4d5e\r\n"
                     "--" + b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a b.py\"\r\n"
                     "Content-Type: text/x-python\r\n\r\nx = '\xc3\xa7'\ny\nz\r\n"
                     "--" + b + "\r\nContent-Disposition: form-data; name=\"logs\"; filename=\"ABC-1.json\"\r\n"
                     "Content-Type: application/json\r\n\r\n[\n]\r\n--" + b + "--\r\n");

        // The log file named here does not exist. That is no error: the upload succeeds and leaves
        // the logs part out, so the closing boundary follows the code directly.
        QCOMPARE(client().fileUpload(QStringLiteral("tok"), code, dir.filePath(QStringLiteral("yok.json"))).kind,
                 Result::Success);
        req = last();
        b = boundaryOf(req);
        QVERIFY(req.body.endsWith("y\nz\r\n--" + b + "--\r\n"));
        QVERIFY(!req.body.contains("name=\"logs\""));

        // A file that is no UTF-8 text fails before anything is sent.
        const int before = service.requests().size();
        // The bytes 0xFF and 0xFE cannot occur in UTF-8. As this upload converts line ends as
        // text, it has to read the file as text first, and it gives up before opening a request.
        const QString bad = writeFile(QStringLiteral("bad.py"), "\xff\xfe");
        QCOMPARE(client().fileUpload(QStringLiteral("tok"), bad, log).kind, Result::Failed);
        QCOMPARE(service.requests().size(), before);
    }

    void fileListDownloadAndRemoveEncodeTheName()
    {
        QVERIFY(service.script(QStringLiteral("file/uploadedFiles"), 200,
                               R"({"ok":true,"result":{"files":["ödev 1.py","a/b+c"]}})"));
        const Result list = client().fileList(QStringLiteral("tok"));
        QCOMPARE(list.kind, Result::Success);
        QCOMPARE(list.files, (QStringList{QStringLiteral("ödev 1.py"), QStringLiteral("a/b+c")}));
        QCOMPARE(last().body, QByteArray("mac_address=0x1a2b3c4d5e"));

        // The length is given because the content holds a zero byte, at which a plain C string
        // would end after 13 bytes. The count is 15: 11 for print('ç') with its two-byte letter, 2
        // for CR LF and 2 for the last bytes.
        QVERIFY(service.script(QStringLiteral("file/download/"), 200, QByteArray("print('ç')\r\n\x00\x01", 15)));
        const Result down = client().fileDownload(QStringLiteral("tok"), QStringLiteral("ödev 1.py"));
        QCOMPARE(down.kind, Result::Success);
        QCOMPARE(down.content, QByteArray("print('ç')\r\n\x00\x01", 15));
        // In this path a blank is written as +, while the exam pictures use %20 for it. The two
        // encodings must not be swapped.
        QCOMPARE(last().target, QByteArray("/api/v1/user/file/download/%C3%B6dev+1.py"));
        QCOMPARE(last().body, QByteArray("mac_address=0x1a2b3c4d5e"));

        QVERIFY(service.script(QStringLiteral("file/download/"), 404, R"({"ok":false,"description":"yok"})"));
        // The body is a well-formed refusal, yet the result is Failed: a download takes its body
        // as file content and does not turn an error status into Refused.
        QCOMPARE(client().fileDownload(QStringLiteral("tok"), QStringLiteral("x")).kind, Result::Failed);

        QVERIFY(service.script(QStringLiteral("file/remove/"), 200, R"({"ok":true,"result":{"message":"Silindi"}})"));
        const Result rm = client().fileRemove(QStringLiteral("tok"), QStringLiteral("a/b+c"));
        QCOMPARE(rm.kind, Result::Success);
        QCOMPARE(rm.message, QStringLiteral("Silindi"));
        // The slash goes out as %2F, so the name stays a single path segment, and the plus as %2B,
        // because a bare + stands for a blank here.
        QCOMPARE(last().target, QByteArray("/api/v1/user/file/remove/a%2Fb%2Bc"));
    }

    // One entry that is no text spoils the whole list; the good entry "a" is not handed over on
    // its own.
    void listWithAnOddEntryFails()
    {
        QVERIFY(service.script(QStringLiteral("file/uploadedFiles"), 200, R"({"ok":true,"result":{"files":["a",1]}})"));
        QCOMPARE(client().fileList(QStringLiteral("tok")).kind, Result::Failed);
    }

    void envelopesOverHttp_data()
    {
        // The rows pin down how an envelope is judged: a missing ok or a body that is no JSON is
        // Failed, a false ok is Refused, and a true ok is a Success only when the result holds
        // what the request needs.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Result::Kind>("kind");
        QTest::newRow("refusal with description") << 200 << QByteArray(R"({"ok":false,"description":"<b>Hayır</b>"})")
                                                  << Result::Refused;
        QTest::newRow("no ok") << 200 << QByteArray(R"({"result":{"user_fullname":"A"}})") << Result::Failed;
        QTest::newRow("not json") << 200 << QByteArray("<html>503</html>") << Result::Failed;
        // The text "true" does not count as true, while the numbers 1 and 1.0 in the next rows do.
        QTest::newRow("ok as text") << 200 << QByteArray(R"({"ok":"true","description":"d"})") << Result::Refused;
        QTest::newRow("ok as 1") << 200 << QByteArray(R"({"ok":1,"result":{"user_fullname":"A"}})") << Result::Success;
        QTest::newRow("ok as 1.0") << 200 << QByteArray(R"({"ok":1.0,"result":{"user_fullname":"A"}})")
                                   << Result::Success;
        QTest::newRow("ok null") << 200 << QByteArray(R"({"ok":null,"description":"d"})") << Result::Refused;
        // The envelope decides and not the HTTP status: with status 500 and ok true the result is
        // still a Success.
        QTest::newRow("error status, ok true") << 500 << QByteArray(R"({"ok":true,"result":{"user_fullname":"A"}})")
                                               << Result::Success;
        QTest::newRow("ok true without the name") << 200 << QByteArray(R"({"ok":true,"result":{}})") << Result::Failed;
        QTest::newRow("name not text") << 200 << QByteArray(R"({"ok":true,"result":{"user_fullname":null}})")
                                       << Result::Failed;
    }
    void envelopesOverHttp()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Result::Kind, kind);
        QVERIFY(service.script(QStringLiteral("info"), status, body));
        const Result r = client().userInfo(QStringLiteral("tok"));
        QCOMPARE(r.kind, kind);
        // A refusal must have a description and a failure an error text, so there is something to
        // show to the user in both cases.
        if (kind == Result::Refused)
            QVERIFY(!r.description.isEmpty());
        if (kind == Result::Failed)
            QVERIFY(!r.error.isEmpty());
    }

    // A refusal for load (503 or 429) tells when to try again: Retry-After in seconds or as an
    // HTTP date, whether the body is the service's envelope or a proxy's page; no other status or
    // an unreadable value tells nothing.
    void retryAfterOfARefusalForLoad_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("retryAfter"); // empty: no such header
        QTest::addColumn<int>("seconds");           // -1: none
        // A complete refusal envelope, used by most rows so that the status and the header are
        // what varies between them.
        const QByteArray busy = R"({"ok":false,"description":"Sunucu şu anda çok fazla bağlantıya yanıt veriyor."})";
        QTest::newRow("503 seconds") << 503 << busy << QByteArray("5") << 5;
        // Blanks around the number are ignored.
        QTest::newRow("429 seconds") << 429 << busy << QByteArray(" 12 ") << 12;
        QTest::newRow("proxy page") << 503 << QByteArray("<html>meşgul</html>") << QByteArray("3") << 3;
        // A date already behind the current time gives 0, meaning at once, and not a negative
        // wait.
        QTest::newRow("date passed") << 503 << busy << QByteArray("Wed, 21 Oct 2015 07:28:00 GMT") << 0;
        // A number too large for an int is cut down to INT_MAX instead of overflowing or being
        // dropped as unreadable.
        QTest::newRow("huge") << 503 << busy << QByteArray("99999999999999") << INT_MAX;
        QTest::newRow("not a number") << 503 << busy << QByteArray("soon") << -1;
        // A negative number counts as unreadable and gives none, unlike a passed date, which gives
        // 0.
        QTest::newRow("negative") << 503 << busy << QByteArray("-5") << -1;
        QTest::newRow("no header") << 503 << busy << QByteArray() << -1;
        QTest::newRow("another status") << 500 << busy << QByteArray("5") << -1;
        QTest::newRow("a refusal of 200") << 200 << busy << QByteArray("5") << -1;
    }
    void retryAfterOfARefusalForLoad()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, seconds);
        QList<QPair<QByteArray, QByteArray>> headers;
        // The empty value in the "no header" row must not turn into an empty Retry-After header,
        // which would be a different case.
        if (!retryAfter.isEmpty())
            headers.append(qMakePair(QByteArray("Retry-After"), retryAfter));
        QVERIFY(service.script(QStringLiteral("info"), status, body, 0, 1, headers));
        const Result r = client().userInfo(QStringLiteral("tok"));
        // Checks only that there was no success, because the rows differ in kind: the proxy's page
        // is no JSON, while the other bodies are refusals.
        QVERIFY(!r.succeeded());
        QCOMPARE(r.retryAfterSeconds.value_or(-1), seconds);
    }
    void retryAfterAsADateAhead()
    {
        webrequest::Reply reply;
        reply.transportOk = true;
        reply.status = 503;
        reply.headers.append(webrequest::Header("retry-after", "Wed, 21 Oct 2015 07:28:00 GMT"));
        // The current time is passed in, so the result does not depend on the clock: from 07:27:30
        // to 07:28:00 is 30 seconds. The header's name is in lower case above, since HTTP header
        // names are matched without regard to case.
        const QDateTime now(QDate(2015, 10, 21), QTime(7, 27, 30), Qt::UTC);
        QCOMPARE(productservice::retryAfterSeconds(reply, now).value_or(-1), 30);
    }

    // A token from the service that holds a control character ends the sign-in as a failure, and
    // such a token never goes out as a header (a line break in it would add a header line).
    void tokenWithAControlCharacterIsRefused_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("CR LF and a header") << QStringLiteral("abc\r\nX-Injected: 1");
        QTest::newRow("LF") << QStringLiteral("abc\ndef");
        QTest::newRow("CR") << QStringLiteral("abc\rdef");
        QTest::newRow("tab") << QStringLiteral("abc\tdef");
        QTest::newRow("NUL") << QString(QStringLiteral("abc") + QChar(0) + QStringLiteral("def"));
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // together, d, e and f would become part of the character's code.
        QTest::newRow("DEL") << QStringLiteral("abc\x7f" "def");
        // This character and the line separator below lie outside ASCII but still count as line
        // breaks or controls, so a check for codes below 32 would miss them.
        QTest::newRow("C1 next line") << QString(QStringLiteral("abc") + QChar(0x85) + QStringLiteral("def"));
        QTest::newRow("line separator") << QString(QStringLiteral("abc") + QChar(0x2028) + QStringLiteral("def"));
    }
    void tokenWithAControlCharacterIsRefused()
    {
        QFETCH(QString, token);
        // Built with the JSON library because control characters may not stand raw in a JSON
        // string. dump() escapes them, and the client gets the token back with the real characters
        // in it.
        const nlohmann::ordered_json reply = {{"ok", true},
                                              {"result", {{"token", token.toStdString()}, {"user_fullname", "Ali Veli"}}}};
        QVERIFY(service.script(QStringLiteral("login"), 200, QByteArray::fromStdString(reply.dump())));
        const Result in = client().signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        QCOMPARE(in.kind, Result::Failed);
        QVERIFY2(in.error.contains(QStringLiteral("oturum anahtarı")), qPrintable(in.error));
        // The error may name the token as the cause but must not quote any part of it.
        QVERIFY(!in.error.contains(QStringLiteral("abc")));

        const int before = service.requests().size();
        // The three calls run while the list is being built, before the loop body. The token is
        // handed to them directly, which checks the guard on sending apart from the one at
        // sign-in.
        for (const Result &r : {client().userInfo(token), client().fileList(token), client().examList(token)}) {
            QCOMPARE(r.kind, Result::Failed);
            QVERIFY2(r.error.contains(QStringLiteral("gönderilmedi")), qPrintable(r.error));
        }
        const QList<Recorded> seen = service.requests();
        // The count is unchanged, so the calls ended before anything went out and not because the
        // service turned them down.
        QCOMPARE(seen.size(), before);
        for (const Recorded &r : seen)
            QVERIFY(!r.hasHeader("X-Injected"));
    }

    // A token beyond printable ASCII cannot go out in a header as it came (the service then
    // refuses what it stored): the sign-in refuses it as it refuses a line break.
    void nonAsciiTokenIsRefusedAtSignIn_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("Turkish letter") << QStringLiteral("abcçdef");
        QTest::newRow("emoji") << QStringLiteral("abc\U0001F600def");
        // A no-break space is no control character and may look like a plain blank, so just the
        // rule about ASCII catches it.
        QTest::newRow("no-break space") << QString(QStringLiteral("abc") + QChar(0xa0) + QStringLiteral("def"));
    }
    void nonAsciiTokenIsRefusedAtSignIn()
    {
        QFETCH(QString, token);
        const nlohmann::ordered_json reply = {{"ok", true},
                                              {"result", {{"token", token.toStdString()}, {"user_fullname", "Ali Veli"}}}};
        QVERIFY(service.script(QStringLiteral("login"), 200, QByteArray::fromStdString(reply.dump())));
        const Result in = client().signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        QCOMPARE(in.kind, Result::Failed);
        QVERIFY(in.token.isEmpty());
        // The text must name ASCII as the reason, which tells this refusal apart from the one for
        // control characters.
        QVERIFY2(in.error.contains(QStringLiteral("ASCII")), qPrintable(in.error));
        QVERIFY(!in.error.contains(QStringLiteral("abc")));
        // The counterpart: letters, digits, the usual punctuation of tokens and a blank must not
        // be reported as beyond ASCII.
        QVERIFY(!productservice::tokenHasNonAscii(QStringLiteral("aZ09-._~+/= x")));
    }

    // Every request that changes something carries an action key of its own and goes out once,
    // also when the service drops the connection after doing the work; the requests that only
    // read carry none.
    void changingRequestsCarryAKeyAndGoOnce()
    {
        // The single empty answer makes the server drop the connection without a reply, and it
        // holds for all the requests that follow in this test.
        DropServer dropping({QByteArray()});
        const QUrl base = dropping.start_();
        QVERIFY(base.isValid());
        const Client c(base.toString(), 5000);
        const QString file = dir.filePath(QStringLiteral("odev.py"));
        {
            // The block closes the file, and so writes it out, before the uploads below read it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("print(1)\n");
        }
        // A braced list is evaluated from left to right, so the result at index i belongs to the
        // request recorded at index i.
        const QList<Result> changes {
            c.signIn(QStringLiteral("a@b.c"), QStringLiteral("x")),
            c.signUp(QStringLiteral("Ali Veli"), QStringLiteral("a@b.c"), QStringLiteral("x")),
            c.assignmentUpload(QStringLiteral("tok"), QStringLiteral("3"), file),
            c.fileUpload(QStringLiteral("tok"), file, QString()),
            c.fileRemove(QStringLiteral("tok"), QStringLiteral("odev.py")),
            c.examStart(QStringLiteral("tok"), QStringLiteral("7")),
            c.examFinish(QStringLiteral("tok"), QStringLiteral("7"), file, file),
        };
        const QList<DropServer::Recorded> seen = dropping.requests();
        // Seven calls and seven requests: a client that tried again after the lost reply would
        // show up here as more.
        QCOMPARE(seen.size(), changes.size());
        QSet<QByteArray> keys;
        for (int i = 0; i < changes.size(); ++i) {
            QCOMPARE(changes[i].kind, Result::Failed);
            QVERIFY(changes[i].noReply);
            const QByteArray key = seen[i].header("Idempotency-Key");
            // A missing header reads as empty, with size 0, and fails here before it could count
            // as one more distinct key.
            QCOMPARE(key.size(), 36);
            keys.insert(key);
        }
        // The set swallows duplicates, so it keeps seven entries only if no two requests shared a
        // key.
        QCOMPARE(keys.size(), changes.size());
        // The same learner action sent again carries the same key.
        c.examFinish(QStringLiteral("tok"), QStringLiteral("7"), file, file, "same-key");
        c.examFinish(QStringLiteral("tok"), QStringLiteral("7"), file, file, "same-key");
        QCOMPARE(dropping.requests().size(), changes.size() + 2);
        // The first seven requests have the indexes 0 to 6, so the two repeats are at 7 and 8.
        // value() returns an empty record for an index that is not there.
        QCOMPARE(dropping.requests().value(changes.size()).header("Idempotency-Key"), QByteArray("same-key"));
        QCOMPARE(dropping.requests().value(changes.size() + 1).header("Idempotency-Key"), QByteArray("same-key"));
        const int before = dropping.requests().size();
        c.userInfo(QStringLiteral("tok"));
        c.fileList(QStringLiteral("tok"));
        c.examList(QStringLiteral("tok"));
        const QList<DropServer::Recorded> reads = dropping.requests().mid(before);
        // The number of reads is left open: a read may be repeated without harm, so only the
        // absence of the key is checked.
        QVERIFY(!reads.isEmpty());
        for (const DropServer::Recorded &r : reads)
            QVERIFY(r.header("Idempotency-Key").isEmpty());
    }

    // A sign-up whose reply was lost is told as a lost reply, not as the repeat's "this address
    // has an account".
    void lostSignUpReplyIsNotAnotherAccount()
    {
        // The second answer is a trap: it would be served to a repeated request, and the result
        // would then be Refused with a misleading text in place of Failed.
        DropServer dropping({QByteArray(), DropServer::json(R"({"ok":false,"description":"Bu e-posta adresiyle bir hesap zaten var."})")});
        const QUrl base = dropping.start_();
        const Result r = Client(base.toString(), 5000).signUp(QStringLiteral("Ali"), QStringLiteral("a@b.c"), QStringLiteral("x"));
        QCOMPARE(dropping.requestCount(), 1);
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY(r.noReply);
    }

    // A JSON reply is read in the charset its Content-Type declares.
    void jsonInADeclaredCharset_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("Turkish ISO 8859-9") << QByteArray("iso-8859-9");
        // The quotes are part of the header as sent and are allowed there by HTTP. They are
        // removed further down just to look up the codec.
        QTest::newRow("windows-1254 quoted") << QByteArray("\"windows-1254\"");
        QTest::newRow("UTF-16") << QByteArray("UTF-16");
        QTest::newRow("UTF-8") << QByteArray("utf-8");
    }
    void jsonInADeclaredCharset()
    {
        QFETCH(QByteArray, charset);
        // The text holds letters that differ between the charsets. The dotless i is the byte 0xFD
        // in ISO 8859-9, which cannot occur in UTF-8, so a client that ignored the charset could
        // not read the reply.
        const QString text = QStringLiteral(R"({"ok":false,"description":"Sınav bulunamadı: Çağrı"})");
        QByteArray name = charset;
        name.replace('"', "");
        QTextCodec *codec = QTextCodec::codecForName(name);
        QVERIFY(codec);
        DropServer server({DropServer::json(codec->fromUnicode(text), 200, "application/json; charset=" + charset)});
        const QUrl base = server.start_();
        const Result r = Client(base.toString(), 5000).userInfo(QStringLiteral("tok"));
        QCOMPARE(r.kind, Result::Refused);
        QCOMPARE(r.description, QStringLiteral("Sınav bulunamadı: Çağrı"));
        // A charset nobody knows is told as such, not as "no JSON".
        DropServer odd({DropServer::json("{}", 200, "application/json; charset=x-nobody-knows")});
        const Result o = Client(odd.start_().toString(), 5000).userInfo(QStringLiteral("tok"));
        QCOMPARE(o.kind, Result::Failed);
        QVERIFY2(o.error.contains(QStringLiteral("karakter kümesi")), qPrintable(o.error));
    }

    // A redirect reply is told in Turkish as a redirect, whatever word its body holds.
    void redirectIsToldInTurkish()
    {
        QVERIFY(service.script(QStringLiteral("info"), 302, R"({"ok":false,"description":"moved"})", 0, 1,
                               {{"Location", "/api/v1/user/elsewhere"}}));
        const Result r = client().userInfo(QStringLiteral("tok"));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("yönlendirdi")), qPrintable(r.error));
        // The word "moved" from the body must not reach the user, even though the body is a proper
        // refusal envelope.
        QVERIFY(!r.error.contains(QStringLiteral("moved")));
        QVERIFY(service.script(QStringLiteral("student/exams"), 301, R"({"ok":false,"description":"moved"})", 0, 1,
                               {{"Location", "/x"}}));
        const Result list = client().examList(QStringLiteral("tok"));
        QCOMPARE(list.kind, Result::Failed);
        QVERIFY2(list.error.contains(QStringLiteral("yönlendirdi")), qPrintable(list.error));
    }

    void slowReplyEndsAtTheDeadline()
    {
        // The reply is held back for 4000 ms while the client waits for 600 ms, so the deadline
        // ends the request long before the answer comes.
        QVERIFY(service.script(QStringLiteral("login"), 200, R"({"ok":true})", 4000));
        const Result r = client(600).signIn(QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("yanıt vermedi")), qPrintable(r.error));
        // The service itself goes on answering.
        QCOMPARE(client().userInfo(QStringLiteral("x")).kind, Result::Refused);
    }

    void refusedConnection()
    {
        // A port on which nothing listens, so the connection is refused at once and the 5 seconds
        // are not used up.
        const Client c(QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort()), 5000);
        const Result r = c.signIn(QStringLiteral("a"), QStringLiteral("gizli"));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("bağlan")), qPrintable(r.error));
    }

    void productServiceFollowsNoRedirect()
    {
        QVERIFY(service.script(QStringLiteral("info"), 302, QByteArray(), 0, 1,
                               {{"Location", "/api/v1/user/elsewhere"}}));
        QCOMPARE(client().userInfo(QStringLiteral("tok")).kind, Result::Failed);
        // The last request is still the first address, so the one in Location was not asked for.
        QCOMPARE(last().target, QByteArray("/api/v1/user/info"));
    }

    void safeRedirectsOnlyToSafeAddresses()
    {
        // The same request object is sent three times below; what changes between the sends is the
        // scripted answer for path a.
        webrequest::Request r = redirected("GET");
        r.headers.append({QByteArray("Authorization"), QByteArray("Bearer gizli")});
        QVERIFY(service.script(QStringLiteral("a"), 301, QByteArray(), 0, 1, {{"Location", "/api/v1/user/b"}}));
        QVERIFY(service.script(QStringLiteral("b"), 200, "son"));
        webrequest::Reply reply = webrequest::send(r);
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QCOMPARE(reply.body, QByteArray("son"));
        QCOMPARE(reply.finalUrl.path(), QStringLiteral("/api/v1/user/b"));

        // The service itself is reached over plain http on the loopback address, and redirects
        // within it are followed. Plain http to another host is not, and the request ends as a
        // transport error.
        QVERIFY(service.script(QStringLiteral("a"), 302, QByteArray(), 0, 1, {{"Location", "http://okul.example/x"}}));
        reply = webrequest::send(r);
        QVERIFY(!reply.transportOk);
        QVERIFY2(reply.error.contains(QStringLiteral("yönlendir")), qPrintable(reply.error));

        // The path redirects to itself, with enough replies laid down for ten rounds. The request
        // must end with an error instead of going round until they run out.
        QVERIFY(service.script(QStringLiteral("a"), 302, QByteArray(), 0, 10, {{"Location", "/api/v1/user/a"}}));
        reply = webrequest::send(r);
        QVERIFY(!reply.transportOk);
    }

    // A redirect's next request: 303 (and 301 or 302 after a POST) asks again with GET and
    // without the body or its type; 307 and 308 repeat the request as it was. (The service
    // routes GET and POST only.)
    void redirectsChangeTheMethodAsHttpSays_data()
    {
        // The column "then" holds the method expected on the second request; the method of the
        // first is the one given in the row.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("then");
        QTest::newRow("303 after POST") << 303 << QByteArray("POST") << QByteArray("GET");
        QTest::newRow("301 after POST") << 301 << QByteArray("POST") << QByteArray("GET");
        QTest::newRow("302 after POST") << 302 << QByteArray("POST") << QByteArray("GET");
        QTest::newRow("307 after POST") << 307 << QByteArray("POST") << QByteArray("POST");
        QTest::newRow("308 after POST") << 308 << QByteArray("POST") << QByteArray("POST");
    }
    void redirectsChangeTheMethodAsHttpSays()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, then);
        webrequest::Request r = redirected(method);
        r.contentType = "application/x-www-form-urlencoded";
        r.body = "ad=ali&not=90";
        QVERIFY(service.script(QStringLiteral("a"), status, QByteArray(), 0, 1, {{"Location", "/api/v1/user/b"}}));
        QVERIFY(service.script(QStringLiteral("b"), 200, "son"));
        const webrequest::Reply reply = webrequest::send(r);
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QCOMPARE(reply.body, QByteArray("son"));
        const QList<Recorded> seen = service.requests();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].method, method);
        QCOMPARE(seen[0].body, r.body);
        QCOMPARE(seen[1].target, QByteArray("/api/v1/user/b"));
        QCOMPARE(seen[1].method, then);
        if (then == "GET") {
            QVERIFY(seen[1].body.isEmpty());
            QVERIFY(!seen[1].hasHeader("Content-Type"));
            // Passes both when the header is missing and when it says 0, as a missing header
            // converts to 0 too.
            QVERIFY(seen[1].header("Content-Length").toInt() == 0);
        } else {
            // After 307 and 308 the form must arrive a second time in full, together with the type
            // that describes it.
            QCOMPARE(seen[1].body, r.body);
            QCOMPARE(seen[1].header("Content-Type"), r.contentType);
        }
    }

    // Authorization goes only to the origin it was given for: kept on a redirect within it,
    // never sent to another (here the same host on another port), nor back to the first after.
    void credentialsStayWithTheirOrigin()
    {
        // A second service on the same host differs from the first just in its port, and that is
        // enough to make it another origin.
        ServiceProcess other;
        QVERIFY2(other.start(), qPrintable(other.errorText()));
        webrequest::Request r = redirected("GET");
        r.headers.append({QByteArray("Authorization"), QByteArray("Bearer gizli")});

        QVERIFY(service.script(QStringLiteral("a"), 302, QByteArray(), 0, 1, {{"Location", "/api/v1/user/b"}}));
        QVERIFY(service.script(QStringLiteral("b"), 200, "son"));
        webrequest::Reply reply = webrequest::send(r);
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QList<Recorded> seen = service.requests();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].header("Authorization"), QByteArray("Bearer gizli"));
        QCOMPARE(seen[1].header("Authorization"), QByteArray("Bearer gizli"));

        // Clears the two requests of the first part, so that the count of 2 below covers the
        // second part alone.
        QVERIFY(service.reset());
        const QByteArray back = (service.baseUrl() + QStringLiteral("/api/v1/user/c")).toUtf8();
        // Lays out a chain of three hops: a on the first service, b on the other one, then c back
        // on the first. The first service therefore sees two requests and the other one sees one.
        QVERIFY(service.script(QStringLiteral("a"), 307, QByteArray(), 0, 1,
                               {{"Location", (other.baseUrl() + QStringLiteral("/api/v1/user/b")).toUtf8()}}));
        QVERIFY(other.script(QStringLiteral("b"), 302, QByteArray(), 0, 1, {{"Location", back}}));
        QVERIFY(service.script(QStringLiteral("c"), 200, "geri"));
        reply = webrequest::send(r);
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QCOMPARE(reply.body, QByteArray("geri"));
        seen = service.requests();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].header("Authorization"), QByteArray("Bearer gizli"));
        QCOMPARE(seen[1].target, QByteArray("/api/v1/user/c"));
        // Once dropped, the header stays away although this hop is on the origin it was given for:
        // the address of c was chosen by the other service.
        QVERIFY(!seen[1].hasHeader("Authorization"));
        const QList<Recorded> there = other.requests();
        QCOMPARE(there.size(), 1);
        QCOMPARE(there[0].target, QByteArray("/api/v1/user/b"));
        QVERIFY(!there[0].hasHeader("Authorization"));
    }

    // A certificate from a trusted authority, but for another host name, is refused: only the
    // host name differs from a certificate that is accepted.
    void certificateForAnotherHostIsRefused()
    {
        const QString caKey = dir.filePath(QStringLiteral("ca.key"));
        const QString caCert = dir.filePath(QStringLiteral("ca.pem"));
        QString why;
        QVERIFY2(openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                          QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                          QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=Talvo Deneme Yetkilisi"), QStringLiteral("-addext"),
                          QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                          QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), QStringLiteral("-keyout"), caKey,
                          QStringLiteral("-out"), caCert},
                         &why),
                 qPrintable(why));
        QVERIFY2(signedCertificate(QStringLiteral("dogru"), QStringLiteral("IP:127.0.0.1"), caCert, caKey, &why),
                 qPrintable(why));
        QVERIFY2(signedCertificate(QStringLiteral("baska"), QStringLiteral("DNS:okul.example"), caCert, caKey, &why),
                 qPrintable(why));

        QFile authority(caCert);
        QVERIFY(authority.open(QIODevice::ReadOnly));
        // Adds the new authority for the whole process and not just for one request, so it has to
        // be taken back at the end.
        webrequest::trustAuthorities(authority.readAll());
        // A failing QVERIFY returns from the middle of the function, so the reset sits in a
        // destructor that runs on every way out. Otherwise the later TLS test would run with this
        // authority still trusted.
        struct Restore {
            ~Restore() { webrequest::trustAuthorities(QByteArray()); }
        } restore;

        ServiceProcess right;
        QVERIFY2(right.start({QStringLiteral("--cert"), dir.filePath(QStringLiteral("dogru.pem")), QStringLiteral("--key"),
                              dir.filePath(QStringLiteral("dogru.key"))}),
                 qPrintable(right.errorText()));
        // The positive case comes first: it proves that the authority is accepted, so the refusal
        // below can only be about the host name.
        const Result accepted = Client(QStringLiteral("https://127.0.0.1:%1").arg(right.port()), 10000)
                                    .signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        QVERIFY2(accepted.kind == Result::Success, qPrintable(accepted.error));

        ServiceProcess wrong;
        QVERIFY2(wrong.start({QStringLiteral("--cert"), dir.filePath(QStringLiteral("baska.pem")), QStringLiteral("--key"),
                              dir.filePath(QStringLiteral("baska.key"))}),
                 qPrintable(wrong.errorText()));
        const Result refused = Client(QStringLiteral("https://127.0.0.1:%1").arg(wrong.port()), 10000)
                                   .signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        QCOMPARE(refused.kind, Result::Failed);
        QVERIFY2(refused.error.contains(QStringLiteral("sertifika")), qPrintable(refused.error));
        QVERIFY(!refused.error.contains(QStringLiteral("talvo123")));
    }

    // No cookie of a reply reaches a later request, nor the next hop of a followed redirect.
    void cookiesAreNeverSentBack()
    {
        // Two cookies with different paths, both covering the next request's address, so a client
        // with a cookie store would send them back.
        QVERIFY(service.script(QStringLiteral("login"), 200,
                               R"({"ok":true,"result":{"token":"t","user_fullname":"A B"}})", 0, 1,
                               {{"Set-Cookie", "oturum=gizli; Path=/"}, {"Set-Cookie", "ikinci=1; Path=/api"}}));
        QCOMPARE(client().signIn(QStringLiteral("a@b"), QStringLiteral("p")).kind, Result::Success);
        // This goes to the service's own handler, which did not issue the scripted token "t" and
        // so refuses it. The request is recorded all the same, and its headers are what counts
        // here.
        QCOMPARE(client().userInfo(QStringLiteral("t")).kind, Result::Refused);
        QVERIFY(!last().hasHeader("Cookie"));
        QCOMPARE(last().target, QByteArray("/api/v1/user/info"));

        webrequest::Request r;
        r.method = "GET";
        r.redirects = webrequest::Redirects::SafeOnly;
        r.timeoutMs = 5000;
        r.url = QUrl(service.baseUrl() + QStringLiteral("/api/v1/user/a"));
        QVERIFY(service.script(QStringLiteral("a"), 302, QByteArray(), 0, 1,
                               {{"Location", "/api/v1/user/b"}, {"Set-Cookie", "yonlendirme=gizli; Path=/"}}));
        QVERIFY(service.script(QStringLiteral("b"), 200, "son"));
        const webrequest::Reply reply = webrequest::send(r);
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        // Makes sure that the last request is the second hop, so the check for a cookie looks at
        // the request after the redirect.
        QCOMPARE(last().target, QByteArray("/api/v1/user/b"));
        QVERIFY(!last().hasHeader("Cookie"));
    }

    // A server whose certificate does not verify is refused; nothing reaches it but the handshake.
    void selfSignedCertificateIsRefused()
    {
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        // Within this function the local variable hides the static openssl() helper, so the
        // process is run and checked by hand here.
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);
        ServiceProcess tls;
        QVERIFY2(tls.start({QStringLiteral("--cert"), cert, QStringLiteral("--key"), key}), qPrintable(tls.errorText()));
        // Both names are in the certificate, so the host name matches in either round and the
        // refusal comes from the missing trust in its issuer.
        for (const QString &host : {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}) {
            const Client c(QStringLiteral("https://%1:%2").arg(host).arg(tls.port()), 10000);
            const Result r = c.signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
            QCOMPARE(r.kind, Result::Failed);
            QVERIFY2(r.error.contains(QStringLiteral("sertifika")), qPrintable(r.error));
        }
    }
};

QTEST_GUILESS_MAIN(TestProductService)
#include "tst_productservice.moc"
