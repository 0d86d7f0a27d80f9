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
#include "productservice.h"
#include "serviceprocess.h"

using productservice::Client;
using productservice::Result;

namespace {

// A TCP connection to the service from a chosen loopback address; -1 when it cannot be made.
int connectFrom(const char *source, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
        || ::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Everything the service sends until it closes the connection or the time runs out.
QByteArray readUntilClosed(int fd, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer t;
    t.start();
    char buf[65536];
    while (t.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(std::max<qint64>(1, timeoutMs - t.elapsed()))) <= 0)
            break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        out.append(buf, int(n));
    }
    return out;
}

struct RawReply {
    int status = 0; // 0: no reply
    QByteArray body;
    QString description() const
    {
        try {
            const auto j = nlohmann::json::parse(body.toStdString());
            return QString::fromStdString(j.value("description", std::string()));
        } catch (const std::exception &) {
            return QString();
        }
    }
};

RawReply parseReply(const QByteArray &raw)
{
    RawReply r;
    if (raw.startsWith("HTTP/1.1 "))
        r.status = raw.mid(9, 3).toInt();
    const int split = raw.indexOf("\r\n\r\n");
    if (split >= 0)
        r.body = raw.mid(split + 4);
    return r;
}

// One whole request on a connection of its own from `source`, closed after the reply.
RawReply request(quint16 port, const QByteArray &path, const QByteArray &contentType, const QByteArray &body,
                 const QByteArray &token = QByteArray(), const char *source = "127.0.0.1")
{
    const int fd = connectFrom(source, port);
    if (fd < 0)
        return RawReply();
    QByteArray req = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!token.isEmpty())
        req += "Authorization: Bearer " + token + "\r\n";
    req += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    RawReply r;
    if (sendAll(fd, req + body))
        r = parseReply(readUntilClosed(fd, 20000));
    ::close(fd);
    return r;
}

QByteArray form(const QList<QPair<QByteArray, QByteArray>> &fields)
{
    QByteArray out;
    for (const auto &f : fields) {
        if (!out.isEmpty())
            out += '&';
        out += f.first + '=' + f.second.toPercentEncoding();
    }
    return out;
}

// A multipart body with one file part "file" named by raw bytes (which need not be UTF-8).
QByteArray multipartWithName(const QByteArray &boundary, const QByteArray &rawName, const QByteArray &content)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"mac_address\"\r\n\r\n0x1a2b3c\r\n--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + rawName
        + "\"\r\nContent-Type: text/x-python\r\n\r\n" + content + "\r\n--" + boundary + "--\r\n";
}

// Connections that send a request's headers and then its body one byte at a time, on a thread of
// their own, until stopped; counts the connections the service closed.
class Trickler
{
public:
    Trickler(quint16 port, const char *source, int connections, int intervalMs, bool inHeaders)
    {
        for (int i = 0; i < connections; ++i) {
            const int fd = connectFrom(source, port);
            if (fd < 0)
                continue;
            const QByteArray start = inHeaders ? QByteArray("POST /api/v1/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                                               : QByteArray("POST /api/v1/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                                            "Content-Length: 100000\r\n\r\n");
            sendAll(fd, start);
            m_fds.push_back(fd);
        }
        m_closed = std::vector<std::atomic<bool>>(m_fds.size());
        m_thread = std::thread([this, intervalMs, inHeaders] {
            while (!m_stop) {
                for (size_t i = 0; i < m_fds.size(); ++i) {
                    if (m_closed[i])
                        continue;
                    char sink[256];
                    const ssize_t got = ::recv(m_fds[i], sink, sizeof sink, MSG_DONTWAIT);
                    const char byte = inHeaders ? 'X' : 'a';
                    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                        || ::send(m_fds[i], &byte, 1, MSG_NOSIGNAL) != 1)
                        m_closed[i] = true;
                }
                for (int waited = 0; waited < intervalMs && !m_stop; waited += 50)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~Trickler()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_fds)
            ::close(fd);
    }
    int opened() const { return int(m_fds.size()); }
    int closed() const
    {
        int n = 0;
        for (const auto &c : m_closed)
            n += c ? 1 : 0;
        return n;
    }

private:
    std::vector<int> m_fds;
    std::vector<std::atomic<bool>> m_closed;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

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
    bool execSql(const QString &sql)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open(service.databasePath().toUtf8().constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return false;
        }
        sqlite3_busy_timeout(db, 10000);
        const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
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
};

QTEST_GUILESS_MAIN(TestBundledService)
#include "tst_BundledService.moc"
