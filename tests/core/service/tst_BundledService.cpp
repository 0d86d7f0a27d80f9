// The bundled web service as a server on a school network, over real HTTP on 127.0.0.1: slow
// and many connections, body size and quota, names, token lifetime and password guessing.
// Peers are told apart by the loopback source address a connection is bound to (127.0.0.x).
#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "machineid.h"
#include "rawhttp.h"
#include "productservice.h"
#include "serviceprocess.h"

using productservice::Client;
using productservice::Result;

namespace {

const QString kDemoEmail = QStringLiteral("ali.veli@ornek.okul");
const QString kDemoPassword = QStringLiteral("talvo123");
const QString kUnknownToken = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

} // namespace

class TestBundledService : public QObject
{
    Q_OBJECT

    ServiceProcess service;
    QTemporaryDir dir;
    int accounts = 0;

    Client client() const { return Client(service.baseUrl(), 10000); }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // A fresh learner, signed in; its address in *email.
    QString freshLearner(QString *email = nullptr)
    {
        const QString address = QStringLiteral("ogrenci%1@sinif.okul").arg(++accounts);
        if (client().signUp(QStringLiteral("Öğrenci Bir"), address, QStringLiteral("gizli 1")).kind != Result::Success)
            return QString();
        if (email)
            *email = address;
        return client().signIn(address, QStringLiteral("gizli 1")).token;
    }
    bool execSql(const QString &sql) { return execSqlOn(service, sql); }
    static bool execSqlOn(ServiceProcess &on, const QString &sql)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open(on.databasePath().toUtf8().constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return false;
        }
        sqlite3_busy_timeout(db, 10000);
        const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

    // The first column of the first row of a query on the service's database; -1 when none.
    qint64 queryNumber(const QString &sql) { return queryOn(service, sql); }
    static qint64 queryOn(ServiceProcess &on, const QString &sql)
    {
        sqlite3 *db = nullptr;
        qint64 out = -1;
        if (sqlite3_open(on.databasePath().toUtf8().constData(), &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 10000);
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                out = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
    // A fresh learner of the demo teacher, signed in; its address in *email.
    QString freshLearnerWithTeacher(QString *email = nullptr)
    {
        QString address;
        const QString token = freshLearner(&address);
        if (token.isEmpty() || !execSql(QStringLiteral("UPDATE users SET teacher_id = 1, institution_id = 1 WHERE email = '%1'").arg(address)))
            return QString();
        if (email)
            *email = address;
        return token;
    }
    // A started exam of 30 minutes for the learner of the address; its id.
    qint64 startedExamFor(const QString &email)
    {
        if (!execSql(QStringLiteral("INSERT INTO exams (user_id, name, exam_time, start_date, due_date, start_epoch, due_epoch,"
                                    " started_at) SELECT id, 'Deneme Sınavı', 30, '2020-01-01T00:00:00', '2099-01-01T00:00:00',"
                                    " 0, 4070908800, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime') FROM users WHERE email = '%1'")
                         .arg(email)))
            return -1;
        return queryNumber(QStringLiteral("SELECT MAX(id) FROM exams"));
    }
    // A multipart body of plain fields and file parts; a file part is named "part|file name".
    static QByteArray multipartFields(const QByteArray &boundary, const QList<QPair<QByteArray, QByteArray>> &fields,
                                      const QList<QPair<QByteArray, QByteArray>> &files)
    {
        QByteArray out;
        for (const auto &f : fields)
            out += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + f.first + "\"\r\n\r\n" + f.second + "\r\n";
        for (const auto &f : files)
            out += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + f.first.split('|').first()
                + "\"; filename=\"" + f.first.split('|').last() + "\"\r\n\r\n" + f.second + "\r\n";
        return out + "--" + boundary + "--\r\n";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        machineid::setHardwareAddressForTesting(0x001A2B3C4D5EULL);
    }
    void init()
    {
        if (!service.isRunning())
            QVERIFY2(service.start(), qPrintable(service.errorText()));
        QVERIFY(service.reset());
    }
    void cleanupTestCase() { service.stop(); }

    // Slow clients hold no worker the others need: with 16 connections trickling their body
    // (or their headers) one byte every 2 s, sign-in and the file list answer within 1 s.
    void trickleClientsLeaveOthersServed_data()
    {
        QTest::addColumn<bool>("inHeaders");
        QTest::newRow("body") << false;
        QTest::newRow("headers") << true;
    }
    void trickleClientsLeaveOthersServed()
    {
        QFETCH(bool, inHeaders);
        Trickler slow(service.port(), "127.0.0.2", 16, 2000, inHeaders);
        QCOMPARE(slow.opened(), 16);
        QElapsedTimer t;
        t.start();
        const Result in = client().signIn(kDemoEmail, kDemoPassword);
        const qint64 signInMs = t.restart();
        QCOMPARE(in.kind, Result::Success);
        const Result list = client().fileList(in.token);
        const qint64 listMs = t.elapsed();
        QCOMPARE(list.kind, Result::Success);
        QVERIFY2(signInMs < 1000, qPrintable(QStringLiteral("sign-in took %1 ms").arg(signInMs)));
        QVERIFY2(listMs < 1000, qPrintable(QStringLiteral("file list took %1 ms").arg(listMs)));
        QCOMPARE(slow.closed(), 0); // they are still open: the service served around them
    }

    // A request that does not arrive whole within the deadline is cut, however steadily it trickles.
    void requestDeadlineCutsATrickle_data()
    {
        QTest::addColumn<bool>("inHeaders");
        QTest::newRow("body") << false;
        QTest::newRow("headers") << true;
    }
    void requestDeadlineCutsATrickle()
    {
        QFETCH(bool, inHeaders);
        ServiceProcess strict;
        QVERIFY2(strict.start({QStringLiteral("--request-seconds"), QStringLiteral("2")}), qPrintable(strict.errorText()));
        QElapsedTimer t;
        t.start();
        Trickler slow(strict.port(), "127.0.0.2", 1, 300, inHeaders);
        QCOMPARE(slow.opened(), 1);
        // Its whole request would take many minutes at this pace; the service cuts it near 2 s.
        QTRY_COMPARE_WITH_TIMEOUT(slow.closed(), 1, 30000);
        QVERIFY2(t.elapsed() >= 1500, qPrintable(QStringLiteral("cut after %1 ms").arg(t.elapsed())));
    }

    // One address holds a bounded number of connections; the next one from it is refused at
    // once, and other addresses are served as before.
    void connectionsPerPeerAreBounded()
    {
        ServiceProcess bounded;
        QVERIFY2(bounded.start({QStringLiteral("--connections-per-peer"), QStringLiteral("4")}),
                 qPrintable(bounded.errorText()));
        // Four requests from 127.0.0.3 that the service answers only after 20 s hold four connections.
        QVERIFY(bounded.script(QStringLiteral("info"), 200, R"({"ok":true,"result":{}})", 20000, 4));
        std::vector<int> held;
        for (int i = 0; i < 4; ++i) {
            const int fd = connectFrom("127.0.0.3", bounded.port());
            QVERIFY(fd >= 0);
            held.push_back(fd);
            QVERIFY(sendAll(fd, "POST /api/v1/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(bounded.requests().size(), 4, 15000);
        const RawReply fifth = request(bounded.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                                       form({{"email", kDemoEmail.toUtf8()}, {"password", kDemoPassword.toUtf8()}}),
                                       QByteArray(), "127.0.0.3");
        QCOMPARE(fifth.status, 503);
        QVERIFY(fifth.description().contains(QStringLiteral("çok fazla bağlantı")));
        const RawReply other = request(bounded.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                                       form({{"email", kDemoEmail.toUtf8()}, {"password", kDemoPassword.toUtf8()}}),
                                       QByteArray(), "127.0.0.4");
        QCOMPARE(other.status, 200);
        for (int fd : held)
            ::close(fd);
    }

    // A body over the cap is refused from its Content-Length, before a byte of it comes; a body
    // without a length could be of any size and is refused as well.
    void oversizedBodyIsRefusedBeforeItIsRead_data()
    {
        QTest::addColumn<QByteArray>("lengthHeader");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("description");
        QTest::newRow("200 MiB") << QByteArray("Content-Length: 209715200") << 413
                                 << QStringLiteral("Gönderilen veri çok büyük: bir istek en çok 8 MB olabilir "
                                                   "(dosya ve etkinlik kaydı birlikte).");
        QTest::newRow("one byte over") << QByteArray("Content-Length: 8388609") << 413
                                       << QStringLiteral("Gönderilen veri çok büyük: bir istek en çok 8 MB olabilir "
                                                         "(dosya ve etkinlik kaydı birlikte).");
        QTest::newRow("chunked") << QByteArray("Transfer-Encoding: chunked") << 411
                                 << QStringLiteral("Gönderilen verinin uzunluğu bildirilmedi.");
    }
    void oversizedBodyIsRefusedBeforeItIsRead()
    {
        QFETCH(QByteArray, lengthHeader);
        QFETCH(int, status);
        QFETCH(QString, description);
        const int fd = connectFrom("127.0.0.1", service.port());
        QVERIFY(fd >= 0);
        QVERIFY(sendAll(fd, "POST /api/v1/user/file/upload HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: multipart/form-data; boundary=x\r\n" + lengthHeader + "\r\n\r\n"));
        const RawReply r = parseReply(readUntilClosed(fd, 10000));
        ::close(fd);
        QCOMPARE(r.status, status);
        QCOMPARE(r.description(), description);
    }

    // The program's upload of a file over the cap gets the refusal, which it shows, and stores nothing.
    void programShowsTheRefusalOfALargeUpload()
    {
        const QString token = freshLearner();
        QVERIFY(!token.isEmpty());
        const QString big = writeFile(QStringLiteral("buyuk.py"), QByteArray(9 * 1024 * 1024, 'a'));
        const Result r = client().fileUpload(token, big, QString());
        QCOMPARE(r.kind, Result::Refused);
        QVERIFY2(r.description.startsWith(QStringLiteral("Gönderilen veri çok büyük")), qPrintable(r.description));
        const Result list = client().fileList(token);
        QCOMPARE(list.kind, Result::Success);
        QVERIFY(list.files.isEmpty());
        // The connection the refusal closed leaves the next request unharmed.
        const QString small = writeFile(QStringLiteral("kucuk.py"), "print(1)\n");
        QCOMPARE(client().fileUpload(token, small, QString()).kind, Result::Success);
    }

    // A learner's box holds at most 32 MB: an upload past it is refused with a text the program
    // shows; replacing a file counts only its new size, and removing one makes room again.
    void quotaIsHeldPerLearner()
    {
        const QString token = freshLearner();
        QVERIFY(!token.isEmpty());
        const QByteArray seven(7 * 1024 * 1024, 'x');
        for (int i = 1; i <= 4; ++i) {
            const Result r = client().fileUpload(token, writeFile(QStringLiteral("dosya%1.py").arg(i), seven), QString());
            QVERIFY2(r.kind == Result::Success, qPrintable(r.description + r.error));
        }
        const QString fifth = writeFile(QStringLiteral("dosya5.py"), seven);
        const Result over = client().fileUpload(token, fifth, QString());
        QCOMPARE(over.kind, Result::Refused);
        QCOMPARE(over.description, QStringLiteral("Bulut kutunuz dolu: hesabınız en çok 32 MB dosya tutabilir. "
                                                  "Yer açmak için kutunuzdan dosya siliniz."));
        QCOMPARE(client().fileList(token).files.size(), 4);
        // The same name again replaces the file: only its new bytes count.
        QCOMPARE(client().fileUpload(token, dir.filePath(QStringLiteral("dosya1.py")), QString()).kind, Result::Success);
        QCOMPARE(client().fileRemove(token, QStringLiteral("dosya2.py")).kind, Result::Success);
        QCOMPARE(client().fileUpload(token, fifth, QString()).kind, Result::Success);
        // Another learner's box is not filled by this one's.
        const QString other = freshLearner();
        QCOMPARE(client().fileUpload(other, fifth, QString()).kind, Result::Success);
    }

    // Names that are not valid UTF-8, hold control or direction characters, or are longer than
    // a file system takes are refused at the door; the learner's list stays whole.
    void badFileNamesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("why");
        const QString notUtf8 = QStringLiteral("Dosya adı geçerli bir UTF-8 metni değil.");
        const QString control = QStringLiteral("Dosya adında denetim ya da yazı yönü karakteri olamaz.");
        QTest::newRow("invalid byte") << QByteArray("odev\xff.py") << notUtf8;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf" "etc.py") << notUtf8;
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80.py") << notUtf8;
        QTest::newRow("cut sequence") << QByteArray("a\xc5.py") << notUtf8;
        QTest::newRow("control") << QByteArray("a\x01" "b.py") << control;
        QTest::newRow("tab") << QByteArray("a\tb.py") << control;
        QTest::newRow("C1 control") << QByteArray("a\xc2\x85" "b.py") << control;
        QTest::newRow("right-to-left override") << QByteArray("odev\xe2\x80\xaeyp.exe") << control;
        QTest::newRow("isolate") << QByteArray("a\xe2\x81\xa6" "b.py") << control;
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8" "b.py") << control;
        QTest::newRow("256 bytes") << QByteArray(253, 'a') + ".py"
                                   << QStringLiteral("Dosya adı çok uzun: en çok 255 bayt olabilir.");
        QTest::newRow("128 two-byte letters") << QString(128, QChar(0x011F)).toUtf8() + ".py"
                                              << QStringLiteral("Dosya adı çok uzun: en çok 255 bayt olabilir.");
        const QString format = QStringLiteral("Dosya adında görünmeyen biçim karakteri olamaz.");
        QTest::newRow("zero-width space") << QByteArray("odev\xe2\x80\x8b.py") << format;
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfodev.py") << format;
        QTest::newRow("soft hyphen") << QByteArray("o\xc2\xad" "dev.py") << format;
        const QString blank = QStringLiteral("Dosya adı boşlukla başlayamaz ya da bitemez.");
        QTest::newRow("leading blank") << QByteArray(" odev.py") << blank;
        QTest::newRow("trailing blank") << QByteArray("odev.py ") << blank;
        QTest::newRow("trailing no-break space") << QByteArray("odev.py\xc2\xa0") << blank;
        QTest::newRow("dot dot") << QByteArray("..") << QStringLiteral("Dosya adı geçersiz.");
    }
    void badFileNamesAreRefused()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, why);
        const QString token = freshLearner();
        QVERIFY(!token.isEmpty());
        const RawReply up = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                                    multipartWithName("sinir", name, "print(1)\n"), token.toUtf8());
        QCOMPARE(up.status, 400);
        QCOMPARE(up.description(), why);
        const Result list = client().fileList(token);
        QCOMPARE(list.kind, Result::Success);
        QVERIFY(list.files.isEmpty());
    }

    // The longest name a file system takes is kept.
    void nameOf255BytesIsKept()
    {
        const QString token = freshLearner();
        const QByteArray name = QByteArray(252, 'a') + ".py";
        const RawReply up = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                                    multipartWithName("sinir", name, "print(1)\n"), token.toUtf8());
        QCOMPARE(up.status, 200);
        QCOMPARE(client().fileList(token).files, QStringList{QString::fromUtf8(name)});
    }

    // One name in two Unicode forms is one file: stored in normal form C, found by either form.
    void namesAreKeptInNormalFormC()
    {
        const QString token = freshLearner();
        const QByteArray decomposed = "mu\xcc\x88zik.py"; // u + combining diaeresis
        const QByteArray composed = "m\xc3\xbczik.py";    // ü
        RawReply up = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                              multipartWithName("sinir", decomposed, "print(1)\n"), token.toUtf8());
        QCOMPARE(up.status, 200);
        up = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                     multipartWithName("sinir", composed, "print(2)\n"), token.toUtf8());
        QCOMPARE(up.status, 200);
        const Result list = client().fileList(token);
        QCOMPARE(list.files, QStringList{QString::fromUtf8(composed)});
        const Result down = client().fileDownload(token, QString::fromUtf8(decomposed));
        QCOMPARE(down.kind, Result::Success);
        QCOMPARE(down.content, QByteArray("print(2)\n"));
    }

    // A name stored before names were checked does not break the learner's list for good.
    void storedBadNameLeavesTheListWhole()
    {
        const QString token = freshLearner();
        QVERIFY(execSql(QStringLiteral("INSERT INTO cloud_files (user_id, name, content) SELECT user_id, "
                                       "CAST(X'6f646576ff2e7079' AS TEXT), 'x' FROM tokens ORDER BY rowid DESC LIMIT 1")));
        const Result list = client().fileList(token);
        QCOMPARE(list.kind, Result::Success);
        QCOMPARE(list.files.size(), 1);
    }

    // An account whose full name was stored before names were checked can still sign in.
    void storedBadFullNameStillSignsIn()
    {
        QString email;
        QVERIFY(!freshLearner(&email).isEmpty());
        QVERIFY(execSql(QStringLiteral("UPDATE users SET fullname = CAST(X'416c69ff' AS TEXT) WHERE email = '%1'")
                            .arg(email)));
        const Result in = client().signIn(email, QStringLiteral("gizli 1"));
        QCOMPARE(in.kind, Result::Success);
        QVERIFY(in.fullName.startsWith(QStringLiteral("Ali")));
        QCOMPARE(client().userInfo(in.token).kind, Result::Success);
    }

    // The full name at sign-up follows the same rules; a refused one creates no account.
    void badFullNamesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("invalid byte") << QByteArray("Ali \xff Veli") << QStringLiteral("Ad geçerli bir UTF-8 metni değil.");
        QTest::newRow("line break") << QByteArray("Ali\nVeli") << QStringLiteral("Adda denetim ya da yazı yönü karakteri olamaz.");
        QTest::newRow("direction mark") << QByteArray("Ali \xe2\x80\x8fVeli")
                                        << QStringLiteral("Adda denetim ya da yazı yönü karakteri olamaz.");
        QTest::newRow("101 letters") << QString(101, QChar(0x00D6)).toUtf8()
                                     << QStringLiteral("Ad çok uzun: en çok 100 karakter olabilir.");
    }
    void badFullNamesAreRefused()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, why);
        const QByteArray email = "ad" + QByteArray::number(++accounts) + "@sinif.okul";
        const RawReply up = request(service.port(), "/api/v1/user/signup", "application/x-www-form-urlencoded",
                                    form({{"group", "student"}, {"user_fullname", name}, {"email", email},
                                          {"password", "gizli 1"}}));
        QCOMPARE(up.status, 400);
        QCOMPARE(up.description(), why);
        QCOMPARE(client().signIn(QString::fromUtf8(email), QStringLiteral("gizli 1")).kind, Result::Refused);
    }

    void fullNameIsKeptInNormalFormC()
    {
        const QByteArray email = "nfc" + QByteArray::number(++accounts) + "@sinif.okul";
        const RawReply up = request(service.port(), "/api/v1/user/signup", "application/x-www-form-urlencoded",
                                    form({{"group", "student"}, {"user_fullname", "O\xcc\x88mer"}, {"email", email},
                                          {"password", "gizli 1"}}));
        QCOMPARE(up.status, 200);
        const Result in = client().signIn(QString::fromUtf8(email), QStringLiteral("gizli 1"));
        QCOMPARE(in.kind, Result::Success);
        QCOMPARE(in.fullName.toUtf8(), QByteArray("\xc3\x96mer"));
    }

    // A token lives 30 days (or --token-days); an expired one is refused as an unknown one is.
    void tokensExpire_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("valid");
        QTest::newRow("29 days of 30") << QStringList() << "-29 days" << true;
        QTest::newRow("31 days of 30") << QStringList() << "-31 days" << false;
        QTest::newRow("12 hours of 1 day") << QStringList{"--token-days", "1"} << "-12 hours" << true;
        QTest::newRow("2 days of 1") << QStringList{"--token-days", "1"} << "-2 days" << false;
    }
    void tokensExpire()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, age);
        QFETCH(bool, valid);
        if (!arguments.isEmpty())
            QVERIFY2(service.start(arguments), qPrintable(service.errorText()));
        const Result in = client().signIn(kDemoEmail, kDemoPassword);
        QCOMPARE(in.kind, Result::Success);
        QVERIFY(execSql(QStringLiteral("UPDATE tokens SET created = datetime('now', '%1')").arg(age)));
        const Result info = client().userInfo(in.token);
        const Result unknown = client().userInfo(kUnknownToken);
        QCOMPARE(unknown.kind, Result::Refused);
        if (valid) {
            QCOMPARE(info.kind, Result::Success);
        } else {
            QCOMPARE(info.kind, Result::Refused);
            QCOMPARE(info.description, unknown.description);
        }
        if (!arguments.isEmpty())
            QVERIFY2(service.start(), qPrintable(service.errorText()));
    }

    // A new sign-in leaves the older token valid: the same learner may run a second instance of
    // the program or sign in on another computer.
    void olderTokensStayValidAfterANewSignIn()
    {
        const Result first = client().signIn(kDemoEmail, kDemoPassword);
        const Result second = client().signIn(kDemoEmail, kDemoPassword);
        QCOMPARE(first.kind, Result::Success);
        QCOMPARE(second.kind, Result::Success);
        QVERIFY(first.token != second.token);
        QCOMPARE(client().userInfo(first.token).kind, Result::Success);
        QCOMPARE(client().userInfo(second.token).kind, Result::Success);
    }

    // Five wrong passwords lock the account for a while: even the right one is then refused with
    // a text the program shows; other accounts sign in as before.
    void repeatedFailuresLockTheAccount()
    {
        QString email;
        QVERIFY(!freshLearner(&email).isEmpty());
        for (int i = 0; i < 5; ++i) {
            const Result wrong = client().signIn(email, QStringLiteral("yanlış %1").arg(i));
            QCOMPARE(wrong.kind, Result::Refused);
            QCOMPARE(wrong.description, QStringLiteral("E-posta adresi ya da şifre hatalı."));
        }
        const Result locked = client().signIn(email, QStringLiteral("gizli 1"));
        QCOMPARE(locked.kind, Result::Refused);
        QVERIFY2(locked.description.startsWith(QStringLiteral("Çok sayıda hatalı giriş denemesi yapıldı. Lütfen ")),
                 qPrintable(locked.description));
        QVERIFY(locked.description.endsWith(QStringLiteral(" saniye sonra yeniden deneyiniz.")));
        QCOMPARE(client().signIn(kDemoEmail, kDemoPassword).kind, Result::Success);
    }

    // Many failures from one address, over many accounts, lock that address; others go on.
    void repeatedFailuresLockThePeer()
    {
        auto login = [this](const QByteArray &email, const QByteArray &password, const char *source) {
            return request(service.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                           form({{"email", email}, {"password", password}}), QByteArray(), source);
        };
        for (int i = 0; i < 20; ++i)
            QCOMPARE(login("yok" + QByteArray::number(i) + "@sinif.okul", "x", "127.0.0.5").status, 401);
        const RawReply locked = login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.5");
        QCOMPARE(locked.status, 429);
        QVERIFY(locked.description().startsWith(QStringLiteral("Çok sayıda hatalı giriş denemesi")));
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.6").status, 200);
    }

    // An unknown address costs the service the same hashing work as a wrong password for a known
    // one, so the time of the answer does not tell which addresses have accounts.
    void unknownAddressTakesAsLongAsAKnownOne()
    {
        QString email;
        QVERIFY(!freshLearner(&email).isEmpty());
        QList<qint64> known, unknown;
        QElapsedTimer t;
        for (int i = 0; i < 4; ++i) {
            t.start();
            QCOMPARE(request(service.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                             form({{"email", email.toUtf8()}, {"password", "yanlış"}}), QByteArray(), "127.0.0.7")
                         .status,
                     401);
            known << t.nsecsElapsed();
            t.start();
            QCOMPARE(request(service.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                             form({{"email", "kimse" + QByteArray::number(i) + "@sinif.okul"}, {"password", "yanlış"}}),
                             QByteArray(), "127.0.0.7")
                         .status,
                     401);
            unknown << t.nsecsElapsed();
        }
        std::sort(known.begin(), known.end());
        std::sort(unknown.begin(), unknown.end());
        const qint64 knownMedian = (known[1] + known[2]) / 2;
        const qint64 unknownMedian = (unknown[1] + unknown[2]) / 2;
        QVERIFY2(unknownMedian * 2 > knownMedian,
                 qPrintable(QStringLiteral("known %1 µs, unknown %2 µs").arg(knownMedian / 1000).arg(unknownMedian / 1000)));
    }

    // What held before stays held: no learner reaches another's files by name or token.
    void noLearnerReachesAnothersFiles()
    {
        const QString a = freshLearner();
        const QString b = freshLearner();
        QCOMPARE(client().fileUpload(a, writeFile(QStringLiteral("gizli.py"), "sir = 1\n"), QString()).kind, Result::Success);
        QVERIFY(client().fileList(b).files.isEmpty());
        QCOMPARE(client().fileDownload(b, QStringLiteral("gizli.py")).kind, Result::Failed);
        QCOMPARE(client().fileRemove(b, QStringLiteral("gizli.py")).kind, Result::Refused);
        QCOMPARE(client().fileDownload(b, QStringLiteral("../gizli.py")).kind, Result::Failed);
        QCOMPARE(client().fileList(a).files, QStringList{QStringLiteral("gizli.py")});
        QCOMPARE(client().fileList(kUnknownToken).kind, Result::Refused);
        // A path in a name is refused; SQL in a field is only text.
        const RawReply up = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                                    multipartWithName("sinir", "../gizli.py", "x = 2\n"), b.toUtf8());
        QCOMPARE(up.status, 400);
        QCOMPARE(up.description(), QStringLiteral("Dosya adı geçersiz."));
        QCOMPARE(client().fileDownload(a, QStringLiteral("gizli.py")).content, QByteArray("sir = 1\n"));
        const Result sql = client().signIn(QStringLiteral("' OR 1=1 --"), QStringLiteral("' OR '1'='1"));
        QCOMPARE(sql.kind, Result::Refused);
        QCOMPARE(sql.description, QStringLiteral("E-posta adresi ya da şifre hatalı."));
    }

    // Every name the service stores follows the box's rules: files sent to the teacher and exam
    // answers (with their logs) as well as box files and their logs.
    void everyStoredNameFollowsTheRules_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("why");
        const QString invalid = QStringLiteral("Dosya adı geçersiz.");
        const QString control = QStringLiteral("Dosya adında denetim ya da yazı yönü karakteri olamaz.");
        const QString notUtf8 = QStringLiteral("Dosya adı geçerli bir UTF-8 metni değil.");
        for (const QByteArray &route : {QByteArray("assignment"), QByteArray("answer"), QByteArray("answer log"),
                                       QByteArray("box log")}) {
            QTest::newRow(route + ": path") << route << QByteArray("../../etc/cron.d/x.py") << invalid;
            QTest::newRow(route + ": dot dot") << route << QByteArray("..") << invalid;
            QTest::newRow(route + ": backslash") << route << QByteArray("..\\x.py") << invalid;
            QTest::newRow(route + ": not UTF-8") << route << QByteArray("odev\xff.py") << notUtf8;
            QTest::newRow(route + ": escape") << route << QByteArray("odev\x1b[2J.py") << control;
        }
    }
    void everyStoredNameFollowsTheRules()
    {
        QFETCH(QByteArray, route);
        QFETCH(QByteArray, name);
        QFETCH(QString, why);
        QString email;
        const QString token = freshLearnerWithTeacher(&email);
        QVERIFY(!token.isEmpty());
        RawReply r;
        if (route == "assignment") {
            r = request(service.port(), "/api/v1/user/student/assignments", "multipart/form-data; boundary=sinir",
                        multipartFields("sinir", {{"teacher_id", "1"}}, {{"file|" + name, "print(1)\n"}}), token.toUtf8());
        } else if (route == "box log") {
            r = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                        multipartFields("sinir", {}, {{"file|odev.py", "print(1)\n"}, {"logs|" + name, "{}"}}),
                        token.toUtf8());
        } else {
            const qint64 exam = startedExamFor(email);
            QVERIFY(exam > 0);
            const QByteArray answer = route == "answer" ? name : QByteArray("cevap.py");
            const QByteArray log = route == "answer log" ? name : QByteArray("cevap.log");
            r = request(service.port(), "/api/v1/user/student/exams", "multipart/form-data; boundary=sinir",
                        multipartFields("sinir", {{"finish_exam_id", QByteArray::number(exam)}},
                                        {{"file|" + answer, "print(1)\n"}, {"logs|" + log, "{}"}}),
                        token.toUtf8());
        }
        QCOMPARE(r.status, 400);
        QCOMPARE(r.description(), why);
        const QString user = QStringLiteral("(SELECT id FROM users WHERE email = '%1')").arg(email);
        QCOMPARE(queryNumber(QStringLiteral("SELECT COUNT(*) FROM assignments WHERE student_id = %1").arg(user)), 0);
        QCOMPARE(queryNumber(QStringLiteral("SELECT COUNT(*) FROM exam_submissions WHERE user_id = %1").arg(user)), 0);
        QCOMPARE(queryNumber(QStringLiteral("SELECT COUNT(*) FROM cloud_files WHERE user_id = %1").arg(user)), 0);
    }

    // Files sent to the teacher are counted apart from the box: the learner cannot remove them,
    // so they never fill it, and a send past their own bound says what is true.
    void filesSentToTheTeacherDoNotFillTheBox()
    {
        const QString token = freshLearnerWithTeacher();
        QVERIFY(!token.isEmpty());
        const QByteArray seven(7 * 1024 * 1024, 's');
        const QString sent = writeFile(QStringLiteral("gonderilen.py"), seven);
        for (int i = 0; i < 4; ++i) {
            const Result r = client().assignmentUpload(token, QStringLiteral("1"), sent);
            QVERIFY2(r.kind == Result::Success, qPrintable(r.description + r.error));
        }
        // 28 MB sent: the box still takes its 32 MB.
        for (int i = 1; i <= 4; ++i) {
            const Result r = client().fileUpload(token, writeFile(QStringLiteral("kutu%1.py").arg(i), seven), QString());
            QVERIFY2(r.kind == Result::Success, qPrintable(r.description + r.error));
        }
        const Result over = client().assignmentUpload(token, QStringLiteral("1"), sent);
        QCOMPARE(over.kind, Result::Refused);
        QCOMPARE(over.description, QStringLiteral("Öğretmeninize en çok 32 MB dosya gönderebilirsiniz ve bu sınıra ulaştınız. "
                                                  "Gönderilen dosyalar bulut kutunuzdan ayrı tutulur; yeni bir dosya "
                                                  "göndermek için öğretmeninizle görüşünüz."));
        // The box's own refusal still says to delete box files, and that still makes room.
        const QString fifth = writeFile(QStringLiteral("kutu5.py"), seven);
        QCOMPARE(client().fileUpload(token, fifth, QString()).description,
                 QStringLiteral("Bulut kutunuz dolu: hesabınız en çok 32 MB dosya tutabilir. "
                                "Yer açmak için kutunuzdan dosya siliniz."));
        QCOMPARE(client().fileRemove(token, QStringLiteral("kutu1.py")).kind, Result::Success);
        QCOMPARE(client().fileUpload(token, fifth, QString()).kind, Result::Success);
    }

    // A request sent again with the same Idempotency-Key (its reply was lost) gets the first
    // answer; the work is not done twice. A new key, another learner or no key does the work.
    void repeatedKeyGetsTheFirstAnswer_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("statusOfTheWorkAgain");
        QTest::newRow("sign-up") << QByteArray("signup") << 200 << 409;
        QTest::newRow("file removal") << QByteArray("file/remove") << 200 << 404;
        QTest::newRow("sign-out") << QByteArray("logout") << 200 << 401;
    }
    void repeatedKeyGetsTheFirstAnswer()
    {
        QFETCH(QByteArray, route);
        QFETCH(int, status);
        QFETCH(int, statusOfTheWorkAgain);
        QString email;
        QByteArray token;
        QByteArray path = "/api/v1/user/" + route;
        QByteArray body;
        if (route == "signup") {
            email = QStringLiteral("tekrar%1@sinif.okul").arg(++accounts);
            body = form({{"group", "student"}, {"user_fullname", "Tekrar Bir"}, {"email", email.toUtf8()},
                         {"password", "gizli 1"}});
        } else {
            token = freshLearner(&email).toUtf8();
            QVERIFY(!token.isEmpty());
            if (route == "file/remove") {
                QCOMPARE(client().fileUpload(token, writeFile(QStringLiteral("sil.py"), "x = 1\n"), QString()).kind,
                         Result::Success);
                path += "/sil.py";
            }
        }
        auto send = [&](const QByteArray &key) {
            RawHeaders headers;
            if (!key.isEmpty())
                headers.append({"Idempotency-Key", key});
            return request(service.port(), path, "application/x-www-form-urlencoded", body, token, "127.0.0.1", headers);
        };
        const RawReply first = send("a1b2c3d4-0001");
        QCOMPARE(first.status, status);
        const RawReply again = send("a1b2c3d4-0001");
        QCOMPARE(again.status, status);
        QCOMPARE(again.body, first.body);
        QCOMPARE(send("a1b2c3d4-0002").status, statusOfTheWorkAgain);
        QCOMPARE(send(QByteArray()).status, statusOfTheWorkAgain);
        // The first answer is kept even after the work was done again.
        QCOMPARE(send("a1b2c3d4-0001").body, first.body);
    }

    // A send to the teacher repeated with its key is stored once, also after a new sign-in; the key of one learner answers
    // nothing for another, and one from another address does not answer a sign-up.
    void repeatedSendIsStoredOnceAndKeysAreNotShared()
    {
        QString email;
        const QString token = freshLearnerWithTeacher(&email);
        QVERIFY(!token.isEmpty());
        const QByteArray body = multipartFields("sinir", {{"teacher_id", "1"}}, {{"file|odev.py", "print(1)\n"}});
        const RawHeaders key{{"Idempotency-Key", "gonder-1"}};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(request(service.port(), "/api/v1/user/student/assignments", "multipart/form-data; boundary=sinir", body,
                             token.toUtf8(), "127.0.0.1", key)
                         .status,
                     200);
        // Sent again after a new sign-in (another token): the same learner's repeat.
        const QString renewed = client().signIn(email, QStringLiteral("gizli 1")).token;
        QVERIFY(!renewed.isEmpty() && renewed != token);
        QCOMPARE(request(service.port(), "/api/v1/user/student/assignments", "multipart/form-data; boundary=sinir", body,
                         renewed.toUtf8(), "127.0.0.1", key)
                     .status,
                 200);
        QCOMPARE(queryNumber(QStringLiteral("SELECT COUNT(*) FROM assignments WHERE student_id = "
                                            "(SELECT id FROM users WHERE email = '%1')")
                                 .arg(email)),
                 1);
        // Another learner with the same key has the work done for it.
        const QString other = freshLearner();
        const RawReply up = request(service.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                                    multipartWithName("sinir", "baska.py", "x = 1\n"), other.toUtf8(), "127.0.0.1",
                                    {{"Idempotency-Key", "gonder-1"}});
        QCOMPARE(up.status, 200);
        QCOMPARE(client().fileList(other).files, QStringList{QStringLiteral("baska.py")});
        // Without a token the address tells who asks.
        const QByteArray signup = form({{"group", "student"}, {"user_fullname", "Adres Bir"},
                                        {"email", "adres" + QByteArray::number(++accounts) + "@sinif.okul"},
                                        {"password", "gizli 1"}});
        QCOMPARE(request(service.port(), "/api/v1/user/signup", "application/x-www-form-urlencoded", signup, QByteArray(),
                         "127.0.0.10", {{"Idempotency-Key", "kayit-1"}})
                     .status,
                 200);
        QCOMPARE(request(service.port(), "/api/v1/user/signup", "application/x-www-form-urlencoded", signup, QByteArray(),
                         "127.0.0.11", {{"Idempotency-Key", "kayit-1"}})
                     .status,
                 409);
    }

    // A key names one content: the same key with another body is refused with the service's own
    // text and does nothing, never answered with the first reply; the same parts under another
    // boundary are the same content and get the first answer. A sign-in of another account under
    // a known key from the same address gets no token of the first.
    void knownKeyWithAnotherContentIsRefused()
    {
        QString email;
        const QString token = freshLearnerWithTeacher(&email);
        QVERIFY(!token.isEmpty());
        auto send = [&](const QByteArray &boundary, const QByteArray &code) {
            return request(service.port(), "/api/v1/user/student/assignments", "multipart/form-data; boundary=" + boundary,
                           multipartFields(boundary, {{"teacher_id", "1"}}, {{"file|odev.py", code}}), token.toUtf8(),
                           "127.0.0.1", {{"Idempotency-Key", "icerik-1"}});
        };
        const RawReply first = send("sinir1", "cevap = 1\n");
        QCOMPARE(first.status, 200);
        const RawReply other = send("sinir1", "cevap = 2\n");
        QCOMPARE(other.status, 422);
        QVERIFY2(other.description().contains(QStringLiteral("aynı anahtar, başka içerik")), qPrintable(other.description()));
        QVERIFY(other.body != first.body);
        const RawReply again = send("sinir2", "cevap = 1\n");
        QCOMPARE(again.status, 200);
        QCOMPARE(again.body, first.body);
        QCOMPARE(queryNumber(QStringLiteral("SELECT COUNT(*) FROM assignments WHERE student_id = "
                                            "(SELECT id FROM users WHERE email = '%1')")
                                 .arg(email)),
                 1);

        QString second;
        QVERIFY(!freshLearner(&second).isEmpty());
        auto login = [&](const QString &address) {
            return request(service.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                           form({{"email", address.toUtf8()}, {"password", "gizli 1"}}), QByteArray(), "127.0.0.12",
                           {{"Idempotency-Key", "giris-1"}});
        };
        const RawReply in = login(email);
        QCOMPARE(in.status, 200);
        const RawReply stranger = login(second);
        QCOMPARE(stranger.status, 422);
        QVERIFY(!stranger.body.contains(nlohmann::json::parse(in.body.toStdString())["result"]["token"].get<std::string>().c_str()));
        // The first account's repeat is its own sign-in again (a fresh token of that session).
        const RawReply repeat = login(email);
        QCOMPARE(repeat.status, 200);
    }

    // A keyed sign-in leaves no secret in the service's database: no token (its repeat gets a
    // fresh token for the same session, and the one before stops signing in) and no hash of the
    // form with its password that could be tried against guesses; the hashes are keyed with a
    // key of the service's own, kept readable by its owner alone. After a sign-out a repeat is
    // refused and asks to sign in again; it never hands back the signed-out token.
    void signInKeepsNoSecretInTheDatabase()
    {
        ServiceProcess own;
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        const QByteArray email = "gizli" + QByteArray::number(++accounts) + "@sinif.okul";
        const QByteArray type = "application/x-www-form-urlencoded";
        const QByteArray signup = form({{"group", "student"}, {"user_fullname", "Gizli Bir"}, {"email", email},
                                        {"password", "parola 9"}});
        const QByteArray signin = form({{"email", email}, {"password", "parola 9"}});
        QCOMPARE(request(own.port(), "/api/v1/user/signup", type, signup, QByteArray(), "127.0.0.1",
                         {{"Idempotency-Key", "kayit-9"}})
                     .status,
                 200);
        auto login = [&] {
            return request(own.port(), "/api/v1/user/login", type, signin, QByteArray(), "127.0.0.1",
                           {{"Idempotency-Key", "giris-9"}});
        };
        auto tokenOf = [](const RawReply &r) {
            const nlohmann::json j = nlohmann::json::parse(r.body.toStdString(), nullptr, false);
            return j.is_object() && j.contains("result") && j["result"].contains("token")
                ? QString::fromStdString(j["result"]["token"].get<std::string>())
                : QString();
        };
        Client c(own.baseUrl(), 10000);
        QStringList tokens;
        const RawReply first = login();
        QCOMPARE(first.status, 200);
        tokens << tokenOf(first);
        const RawReply again = login();
        QCOMPARE(again.status, 200);
        tokens << tokenOf(again);
        QVERIFY(!tokens.last().isEmpty() && tokens.last() != tokens.first());
        QCOMPARE(c.userInfo(tokens.last()).kind, Result::Success);
        QCOMPARE(c.userInfo(tokens.first()).kind, Result::Refused);
        QCOMPARE(QJsonDocument::fromJson(again.body).object().value("result").toObject().value("user_fullname").toString(),
                 QStringLiteral("Gizli Bir"));
        // Also after a crash.
        QVERIFY(own.killHard());
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        c = Client(own.baseUrl(), 10000);
        const RawReply restarted = login();
        QCOMPARE(restarted.status, 200);
        tokens << tokenOf(restarted);
        QCOMPARE(c.userInfo(tokens.last()).kind, Result::Success);
        QCOMPARE(queryOn(own, QStringLiteral("SELECT COUNT(*) FROM tokens WHERE user_id = (SELECT id FROM users WHERE email = '%1')")
                                  .arg(QString(email))),
                 1);

        // What the database holds: its file and its write-ahead log.
        auto stored = [&own] {
            QByteArray bytes;
            for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
                QFile f(own.databasePath() + suffix);
                if (f.open(QIODevice::ReadOnly))
                    bytes += f.readAll();
            }
            return bytes;
        };
        // The hash a plain SHA-256 of the form would have, as the content is hashed.
        auto plainHash = [&type](const QByteArray &body) {
            return QCryptographicHash::hash(QByteArray::number(type.size()) + ":" + type + QByteArray::number(body.size()) + ":" + body,
                                            QCryptographicHash::Sha256)
                .toHex();
        };
        const QByteArray bytes = stored();
        QVERIFY(bytes.contains("repeated_answers"));
        for (const QString &t : tokens)
            QVERIFY2(!bytes.contains(t.toUtf8()), qPrintable(t));
        QVERIFY(!bytes.contains(plainHash(signin)));
        QVERIFY(!bytes.contains(plainHash(signup)));
        const QFileInfo key(own.databasePath() + QStringLiteral(".key"));
        QVERIFY(key.exists());
        QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
                 QFileDevice::Permissions());

        // Signed out: a repeat asks to sign in again and hands back no token.
        QCOMPARE(c.signOut(tokens.last()).kind, Result::Success);
        const RawReply out = login();
        QCOMPARE(out.status, 401);
        QCOMPARE(out.description(), QStringLiteral("Bu giriş isteğinin oturumu kapatılmış ya da süresi dolmuş. "
                                                   "Lütfen yeniden giriş yapınız."));
        QVERIFY(tokenOf(out).isEmpty());
        QVERIFY(!out.body.contains(tokens.last().toUtf8()));
        QCOMPARE(c.userInfo(tokens.last()).kind, Result::Refused);
        // A sign-in under a new key works as ever.
        QCOMPARE(request(own.port(), "/api/v1/user/login", type, signin, QByteArray(), "127.0.0.1",
                         {{"Idempotency-Key", "giris-10"}})
                     .status,
                 200);
    }

    // The first answers outlive the service: after a kill -9 and a new start on the same
    // database a repeated send to the teacher gets its first answer and is stored once.
    void firstAnswersOutliveARestart()
    {
        ServiceProcess own;
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        const Client c(own.baseUrl(), 10000);
        const QString address = QStringLiteral("kalici%1@sinif.okul").arg(++accounts);
        QCOMPARE(c.signUp(QStringLiteral("Kalıcı Bir"), address, QStringLiteral("gizli 1")).kind, Result::Success);
        const QString token = c.signIn(address, QStringLiteral("gizli 1")).token;
        QVERIFY(!token.isEmpty());
        QVERIFY(execSqlOn(own, QStringLiteral("UPDATE users SET teacher_id = 1, institution_id = 1 WHERE email = '%1'").arg(address)));
        const QByteArray body = multipartFields("sinir", {{"teacher_id", "1"}}, {{"file|odev.py", "print(1)\n"}});
        auto send = [&] {
            return request(own.port(), "/api/v1/user/student/assignments", "multipart/form-data; boundary=sinir", body,
                           token.toUtf8(), "127.0.0.1", {{"Idempotency-Key", "kalici-1"}});
        };
        const RawReply first = send();
        QCOMPARE(first.status, 200);
        QVERIFY(own.killHard());
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        const RawReply again = send();
        QCOMPARE(again.status, 200);
        QCOMPARE(again.body, first.body);
        auto stored = [&own] {
            sqlite3 *db = nullptr;
            qint64 n = -1;
            if (sqlite3_open(own.databasePath().toUtf8().constData(), &db) == SQLITE_OK) {
                sqlite3_stmt *st = nullptr;
                if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM assignments", -1, &st, nullptr) == SQLITE_OK
                    && sqlite3_step(st) == SQLITE_ROW)
                    n = sqlite3_column_int64(st, 0);
                sqlite3_finalize(st);
            }
            sqlite3_close(db);
            return n;
        };
        QCOMPARE(stored(), 1);
        // Past the table's age the answer is forgotten at the next start: the work is done again.
        QVERIFY(execSqlOn(own, QStringLiteral("UPDATE repeated_answers SET at = at - 90000")));
        QVERIFY(own.killHard());
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        QCOMPARE(send().status, 200);
        QCOMPARE(stored(), 2);
    }

    // A keyed request cut by a crash after its work was done, before its answer was kept: after
    // the restart its repeat under the same key gets a success and the work is stored once,
    // whatever the route.
    void requestCutByACrashIsStoredOnce_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::newRow("upload") << QByteArray("file/upload");
        QTest::newRow("send to teacher") << QByteArray("student/assignments");
        QTest::newRow("exam start") << QByteArray("student/exams?start");
        QTest::newRow("exam finish") << QByteArray("student/exams");
        QTest::newRow("sign-up") << QByteArray("signup");
        QTest::newRow("sign-in") << QByteArray("login");
    }
    void requestCutByACrashIsStoredOnce()
    {
        QFETCH(QByteArray, route);
        ServiceProcess own;
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        const Client c(own.baseUrl(), 10000);
        const QString email = QStringLiteral("kesik%1@sinif.okul").arg(++accounts);
        QCOMPARE(c.signUp(QStringLiteral("Kesik Bir"), email, QStringLiteral("gizli 1")).kind, Result::Success);
        const QString signedIn = c.signIn(email, QStringLiteral("gizli 1")).token;
        QVERIFY(!signedIn.isEmpty());
        QVERIFY(execSqlOn(own, QStringLiteral("UPDATE users SET teacher_id = 1, institution_id = 1 WHERE email = '%1'").arg(email)));
        const QString user = QStringLiteral("(SELECT id FROM users WHERE email = '%1')").arg(email);
        // An exam of the learner: open for the start, started for the finish.
        const bool starting = route.endsWith("?start");
        QVERIFY(execSqlOn(own, QStringLiteral("INSERT INTO exams (user_id, name, exam_time, start_date, due_date, start_epoch,"
                                              " due_epoch, started_at) SELECT id, 'Kesik Sınav', 30, '2020-01-01T00:00:00',"
                                              " '2099-01-01T00:00:00', 0, 4070908800, %1 FROM users WHERE email = '%2'")
                                   .arg(starting ? QStringLiteral("NULL") : QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')"), email)));
        QVERIFY(execSqlOn(own, QStringLiteral("INSERT INTO exam_questions (exam_id, question) SELECT MAX(id), 'Soru' FROM exams")));
        const QByteArray examId = QByteArray::number(queryOn(own, QStringLiteral("SELECT MAX(id) FROM exams")));

        QByteArray path = "/api/v1/user/" + route, type = "multipart/form-data; boundary=sinir", body, token = signedIn.toUtf8();
        QString stored;
        const QString newEmail = QStringLiteral("yeni%1@sinif.okul").arg(++accounts);
        if (route == "file/upload") {
            body = multipartWithName("sinir", "kesik.py", "x = 1\n");
            stored = QStringLiteral("SELECT SUM(version + 1) FROM cloud_files WHERE user_id = %1").arg(user);
        } else if (route == "student/assignments") {
            body = multipartFields("sinir", {{"teacher_id", "1"}}, {{"file|odev.py", "print(1)\n"}});
            stored = QStringLiteral("SELECT COUNT(*) FROM assignments WHERE student_id = %1").arg(user);
        } else if (starting) {
            path.chop(6);
            type = "application/x-www-form-urlencoded";
            body = form({{"start_exam_id", examId}});
            stored = QStringLiteral("SELECT COUNT(*) FROM exams WHERE id = %1 AND started_at IS NOT NULL").arg(QString(examId));
        } else if (route == "student/exams") {
            body = multipartFields("sinir", {{"finish_exam_id", examId}}, {{"file|cevap.py", "print(2)\n"}, {"logs|kayit.json", "[]"}});
            stored = QStringLiteral("SELECT COUNT(*) FROM exam_submissions WHERE user_id = %1").arg(user);
        } else if (route == "signup") {
            type = "application/x-www-form-urlencoded";
            body = form({{"group", "student"}, {"user_fullname", "Yeni Bir"}, {"email", newEmail.toUtf8()}, {"password", "gizli 2"}});
            token.clear();
            stored = QStringLiteral("SELECT COUNT(*) FROM users WHERE email = '%1'").arg(newEmail);
        } else {
            type = "application/x-www-form-urlencoded";
            body = form({{"email", email.toUtf8()}, {"password", "gizli 1"}});
            token.clear();
            // The sign-in made while the learner was set up is the one before.
            stored = QStringLiteral("SELECT COUNT(*) - 1 FROM tokens WHERE user_id = %1").arg(user);
        }
        auto send = [&] { return request(own.port(), path, type, body, token, "127.0.0.1", {{"Idempotency-Key", "kesik-1"}}); };

        QCOMPARE(request(own.port(), "/__test/hold", "application/json",
                         "{\"path\":\"" + path.mid(int(strlen("/api/v1/user/"))) + "\"}")
                     .status,
                 200);
        std::thread cut([&] { send(); });
        auto held = [&] {
            return nlohmann::json::parse(request(own.port(), "/__test/held", "application/json", "{}").body.toStdString(),
                                         nullptr, false)
                .value("held", 0);
        };
        QTRY_COMPARE_WITH_TIMEOUT(held(), 1, 20000);
        QVERIFY(own.killHard());
        cut.join();
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        const RawReply again = send();
        QVERIFY2(again.status == 200, again.body.constData());
        QCOMPARE(queryOn(own, stored), 1);
        // Once more: the first answer now, still stored once.
        QCOMPARE(send().status, 200);
        QCOMPARE(queryOn(own, stored), 1);
    }

    // Failed sign-ins lock the account on the address they come from: guesses from one place do
    // not keep its owner out from another.
    void failuresLockTheAccountOnTheirAddressOnly()
    {
        QString email;
        QVERIFY(!freshLearner(&email).isEmpty());
        auto login = [&](const QByteArray &password, const char *source) {
            return request(service.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                           form({{"email", email.toUtf8()}, {"password", password}}), QByteArray(), source);
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(login("yanlış", "127.0.0.8").status, 401);
        QCOMPARE(login("gizli 1", "127.0.0.8").status, 429);
        QCOMPARE(login("gizli 1", "127.0.0.9").status, 200);
    }

    // Sign-out revokes the token it is sent with at once; the account's other sign-ins stay.
    void signOutRevokesTheToken()
    {
        const Result first = client().signIn(kDemoEmail, kDemoPassword);
        const Result second = client().signIn(kDemoEmail, kDemoPassword);
        QCOMPARE(first.kind, Result::Success);
        const RawReply out = request(service.port(), "/api/v1/user/logout", "application/x-www-form-urlencoded",
                                     QByteArray(), first.token.toUtf8());
        QCOMPARE(out.status, 200);
        QCOMPARE(client().userInfo(first.token).kind, Result::Refused);
        QCOMPARE(client().userInfo(second.token).kind, Result::Success);
        QCOMPARE(request(service.port(), "/api/v1/user/logout", "application/x-www-form-urlencoded", QByteArray(),
                         first.token.toUtf8())
                     .status,
                 401);
    }

    // A failure inside the service is logged; the learner reads a general Turkish text, not the
    // database's words.
    void internalFailureShowsNoInternals()
    {
        ServiceProcess broken;
        QVERIFY2(broken.start(), qPrintable(broken.errorText()));
        const Result in = Client(broken.baseUrl(), 10000).signIn(kDemoEmail, kDemoPassword);
        QCOMPARE(in.kind, Result::Success);
        QVERIFY(execSqlOn(broken, QStringLiteral("DROP TABLE cloud_files")));
        const RawReply r = request(broken.port(), "/api/v1/user/file/uploadedFiles", "application/x-www-form-urlencoded",
                                   QByteArray(), in.token.toUtf8());
        QCOMPARE(r.status, 500);
        QCOMPARE(r.description(), QStringLiteral("Sunucuda beklenmeyen bir hata oluştu. Lütfen biraz sonra yeniden deneyiniz."));
        QVERIFY2(!r.body.contains("SQL") && !r.body.contains("cloud_files"), r.body.constData());
    }

    // The program's sign-out call revokes its token; a second sign-out with it is refused.
    void programSignOutRevokesItsToken()
    {
        const Result in = client().signIn(kDemoEmail, kDemoPassword);
        QCOMPARE(in.kind, Result::Success);
        const Result out = client().signOut(in.token);
        QCOMPARE(out.kind, Result::Success);
        QCOMPARE(out.message, QStringLiteral("Oturumunuz kapatıldı."));
        QCOMPARE(client().userInfo(in.token).kind, Result::Refused);
        QCOMPARE(client().signOut(in.token).kind, Result::Refused);
    }

    // E-mail addresses follow the name rules: no control, format or broken characters; one
    // address in two Unicode forms or cases is one account.
    void badEmailAddressesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("email");
        QTest::addColumn<QString>("why");
        const QString chars = QStringLiteral("E-posta adresinde denetim, yazı yönü ya da görünmeyen biçim karakteri olamaz.");
        QTest::newRow("control") << QByteArray("ali\x01@sinif.okul") << chars;
        QTest::newRow("escape") << QByteArray("ali\x1b[2J@sinif.okul") << chars;
        QTest::newRow("zero-width") << QByteArray("al\xe2\x80\x8bi@sinif.okul") << chars;
        QTest::newRow("not UTF-8") << QByteArray("ali\xff@sinif.okul") << QStringLiteral("E-posta adresi geçerli bir UTF-8 metni değil.");
    }
    void badEmailAddressesAreRefused()
    {
        QFETCH(QByteArray, email);
        QFETCH(QString, why);
        const RawReply up = request(service.port(), "/api/v1/user/signup", "application/x-www-form-urlencoded",
                                    form({{"group", "student"}, {"user_fullname", "Ali"}, {"email", email},
                                          {"password", "gizli 1"}}));
        QCOMPARE(up.status, 400);
        QCOMPARE(up.description(), why);
        QCOMPARE(queryNumber(QStringLiteral("SELECT COUNT(*) FROM users WHERE email LIKE 'al%sinif.okul'")), 0);
    }

    void emailFormsAndCasesAreOneAccount_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("NFD and NFC") << QByteArray("o\xcc\x88mer%1@sinif.okul") << QByteArray("\xc3\xb6mer%1@sinif.okul");
        QTest::newRow("non-ASCII case") << QByteArray("\xc3\x96MER%1@sinif.okul") << QByteArray("\xc3\xb6mer%1@sinif.okul");
        QTest::newRow("capital I and Ş") << QByteArray("I\xc5\x9eIK%1@sinif.okul") << QByteArray("i\xc5\x9fik%1@sinif.okul");
    }
    void emailFormsAndCasesAreOneAccount()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        const QByteArray n = QByteArray::number(++accounts);
        first.replace("%1", n);
        second.replace("%1", n);
        auto signUp = [](quint16 port, const QByteArray &email) {
            return request(port, "/api/v1/user/signup", "application/x-www-form-urlencoded",
                           form({{"group", "student"}, {"user_fullname", "Ömer"}, {"email", email}, {"password", "gizli 1"}}));
        };
        QCOMPARE(signUp(service.port(), first).status, 200);
        QCOMPARE(signUp(service.port(), second).status, 409);
        QCOMPARE(client().signIn(QString::fromUtf8(second), QStringLiteral("gizli 1")).kind, Result::Success);
        QCOMPARE(client().signIn(QString::fromUtf8(first), QStringLiteral("gizli 1")).kind, Result::Success);
    }

    // An account stored before addresses were folded (only ASCII letters were lowered) is found
    // by any form and case of its address.
    void accountStoredInAnOldFormStaysReachable()
    {
        QString email;
        QVERIFY(!freshLearner(&email).isEmpty());
        const QString old = QStringLiteral("Şule%1@Eski.okul").arg(accounts);
        QVERIFY(execSql(QStringLiteral("UPDATE users SET email = '%1' WHERE email = '%2'").arg(old, email)));
        QCOMPARE(client().signIn(QStringLiteral("şule%1@eski.okul").arg(accounts), QStringLiteral("gizli 1")).kind,
                 Result::Success);
        QCOMPARE(client().signIn(QStringLiteral("ŞULE%1@ESKI.OKUL").arg(accounts), QStringLiteral("gizli 1")).kind,
                 Result::Success);
        const QByteArray decomposed = QStringLiteral("S\u0327ule%1@eski.okul").arg(accounts).toUtf8();
        QCOMPARE(client().signIn(QString::fromUtf8(decomposed), QStringLiteral("gizli 1")).kind, Result::Success);
    }
};

QTEST_GUILESS_MAIN(TestBundledService)
#include "tst_BundledService.moc"
