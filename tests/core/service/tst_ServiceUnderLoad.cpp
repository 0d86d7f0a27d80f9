// The bundled web service against floods and crowds, over real HTTP on 127.0.0.1: header floods
// and unread downloads, memory after a flood, a fair share of the connections per address, the
// request deadline, a class behind a proxy or one address, slow heads from a proxy, strangers'
// refused requests against the kept answers, and a port already taken.
// Peers are told apart by the loopback source address a connection is bound to (127.0.0.x).
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <thread>
#include <vector>

#include "productservice.h"
#include "rawhttp.h"
#include "serviceprocess.h"

using productservice::Client;
using productservice::Result;

namespace {

const QString kDemoEmail = QStringLiteral("ali.veli@ornek.okul");
const QString kDemoPassword = QStringLiteral("talvo123");

// The resident memory of the service that uses this database, in MB; -1 when not found.
qint64 residentMb(const ServiceProcess &service)
{
    const QByteArray db = service.databasePath().toUtf8();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().split('\0').contains(db))
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

QByteArray loginBody(const QByteArray &email, const QByteArray &password)
{
    return form({{"email", email}, {"password", password}});
}

} // namespace

class TestServiceUnderLoad : public QObject
{
    Q_OBJECT

    ServiceProcess service;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(service.start(), qPrintable(service.errorText()));
    }
    void init()
    {
        if (!service.isRunning())
            QVERIFY2(service.start(), qPrintable(service.errorText()));
        QVERIFY(service.reset());
    }
    void cleanupTestCase() { service.stop(); }

    // A request's head is bounded in lines and bytes as it arrives: past them the answer is 431
    // at once, whatever the flood's shape, and the service goes on serving.
    void headerFloodIsCutAsItArrives_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("20,000 header lines") << [] {
            QByteArray h = "POST /api/v1/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            for (int i = 0; i < 20000; ++i)
                h += "X-Sel-" + QByteArray::number(i) + ": " + QByteArray(80, 'v') + "\r\n";
            return h + "Content-Length: 0\r\n\r\n";
        }();
        QTest::newRow("one endless header line") << QByteArray("POST /api/v1/user/info HTTP/1.1\r\nX-Sel: ")
                + QByteArray(2 * 1024 * 1024, 'v') + "\r\n\r\n";
        QTest::newRow("long request line") << QByteArray("POST /api/v1/user/") + QByteArray(200 * 1024, 'a')
                + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        QTest::newRow("101 short headers") << [] {
            QByteArray h = "POST /api/v1/user/info HTTP/1.1\r\n";
            for (int i = 0; i < 101; ++i)
                h += "X-" + QByteArray::number(i) + ": 1\r\n";
            return h + "\r\n";
        }();
    }
    void headerFloodIsCutAsItArrives()
    {
        QFETCH(QByteArray, head);
        const int fd = connectFrom("127.0.0.2", service.port());
        QVERIFY(fd >= 0);
        // The service may close before the whole flood is sent; the reply is read either way.
        std::thread sender([fd, head] { sendAll(fd, head); });
        const RawReply r = parseReply(readUntilClosed(fd, 20000));
        ::shutdown(fd, SHUT_RDWR);
        sender.join();
        ::close(fd);
        QCOMPARE(r.status, 431);
        QCOMPARE(r.description(), QStringLiteral("İsteğin başlıkları çok büyük: en çok 100 satır ve 64 KB olabilir."));
        QCOMPARE(Client(service.baseUrl(), 10000).signIn(kDemoEmail, kDemoPassword).kind, Result::Success);
    }

    // A head within the bounds is served as before.
    void headOfHundredHeadersIsServed()
    {
        QByteArray extra;
        RawHeaders headers;
        for (int i = 0; i < 90; ++i)
            headers.append({"X-" + QByteArray::number(i), QByteArray(500, 'v')});
        const RawReply r = request(service.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                                   loginBody(kDemoEmail.toUtf8(), kDemoPassword.toUtf8()), QByteArray(), "127.0.0.1",
                                   headers);
        QCOMPARE(r.status, 200);
    }

    // Downloads nobody reads hold a piece each, not copies of the file; and the memory a flood of
    // large requests took comes back once they are over.
    void memoryStaysBoundedAndComesBack()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("An instrumented service keeps freed memory in quarantine: its figures say nothing here.");
#endif
        const Result in = Client(service.baseUrl(), 10000).signIn(kDemoEmail, kDemoPassword);
        QCOMPARE(in.kind, Result::Success);
        const QString path = dir.filePath(QStringLiteral("buyuk.bin"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8 * 1024 * 1024 - 4096, 'b'));
        }
        QCOMPARE(Client(service.baseUrl(), 10000).fileUpload(in.token, path, QString()).kind, Result::Success);
        const qint64 before = residentMb(service);
        QVERIFY(before > 0);

        std::vector<int> readers;
        for (int i = 0; i < 32; ++i) {
            const int fd = connectFrom(i % 2 ? "127.0.0.3" : "127.0.0.4", service.port());
            QVERIFY(fd >= 0);
            int small = 4096;
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            QVERIFY(sendAll(fd, "POST /api/v1/user/file/download/buyuk.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Authorization: Bearer " + in.token.toUtf8() + "\r\nContent-Length: 0\r\n\r\n"));
            readers.push_back(fd);
        }
        // Every download has begun (its first bytes are waiting) before the memory is read.
        for (int fd : readers) {
            pollfd p{fd, POLLIN, 0};
            QVERIFY(::poll(&p, 1, 20000) == 1);
        }
        QTest::qWait(500);
        const qint64 during = residentMb(service);
        for (int fd : readers)
            ::close(fd);
        QVERIFY2(during - before < 64, qPrintable(QStringLiteral("%1 MB before, %2 MB with 32 unread downloads of 8 MB")
                                                      .arg(before).arg(during)));

        // 24 bodies of 8 MB at once, then nothing.
        std::vector<std::thread> senders;
        std::atomic<int> answered{0};
        for (int i = 0; i < 24; ++i)
            senders.emplace_back([this, i, &answered] {
                const char *source = i % 3 == 0 ? "127.0.0.5" : i % 3 == 1 ? "127.0.0.6" : "127.0.0.7";
                const RawReply r = request(service.port(), "/yok", "application/octet-stream",
                                           QByteArray(8 * 1024 * 1024 - 64, 'g'), QByteArray(), source);
                if (r.status != 0)
                    ++answered;
            });
        for (auto &t : senders)
            t.join();
        QCOMPARE(answered.load(), 24);
        QTRY_VERIFY2_WITH_TIMEOUT(residentMb(service) - before < 32,
                                  qPrintable(QStringLiteral("%1 MB before the flood, %2 MB after it")
                                                 .arg(before).arg(residentMb(service))),
                                  20000);
    }

    // With every connection taken by slow clients of a few addresses, a learner with one
    // connection is still served: the slowest connection of the address holding the most makes
    // room. The crowding addresses get no more than their share.
    void learnerIsServedWhileAFewAddressesHoldEverySlot()
    {
        ServiceProcess crowded;
        QVERIFY2(crowded.start({QStringLiteral("--connections"), QStringLiteral("40"), QStringLiteral("--connections-per-peer"),
                                QStringLiteral("10")}),
                 qPrintable(crowded.errorText()));
        const std::vector<const char *> sources{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
        std::vector<std::unique_ptr<Trickler>> slow;
        for (const char *source : sources)
            slow.push_back(std::make_unique<Trickler>(crowded.port(), source, 10, 2000, true, true));
        // Every slot is held.
        for (const auto &s : slow)
            QCOMPARE(s->admitted(), 10);
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            const RawReply in = request(crowded.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                                        loginBody(kDemoEmail.toUtf8(), kDemoPassword.toUtf8()), QByteArray(), "127.0.0.9");
            QCOMPARE(in.status, 200);
            QVERIFY2(t.elapsed() < 5000, qPrintable(QStringLiteral("sign-in took %1 ms").arg(t.elapsed())));
        }
        auto dropped = [&slow] {
            int n = 0;
            for (const auto &s : slow)
                n += s->closed();
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(dropped() >= 1, 10000);
        QVERIFY2(dropped() <= 3, qPrintable(QStringLiteral("%1 slow connections dropped").arg(dropped())));
    }

    // A request cut at its deadline gets its 400 and the connection ends: it does not hold its
    // slot for a second deadline while it trickles on.
    void connectionPastItsDeadlineIsClosed()
    {
        ServiceProcess strict;
        QVERIFY2(strict.start({QStringLiteral("--request-seconds"), QStringLiteral("3")}), qPrintable(strict.errorText()));
        const int fd = connectFrom("127.0.0.2", strict.port());
        QVERIFY(fd >= 0);
        QVERIFY(sendAll(fd, "POST /api/v1/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
        QElapsedTimer t;
        t.start();
        QByteArray got;
        bool closed = false;
        while (!closed && t.elapsed() < 30000) {
            char buf[4096];
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 300) == 1) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0)
                    closed = true;
                else
                    got.append(buf, int(n));
            }
            if (!closed && ::send(fd, "X", 1, MSG_NOSIGNAL) != 1)
                closed = true;
        }
        const qint64 ms = t.elapsed();
        ::close(fd);
        QVERIFY(closed);
        const RawReply r = parseReply(got);
        QCOMPARE(r.status, 400);
        QVERIFY2(r.header("Connection") == "close", r.head.constData());
        QCOMPARE(r.description(), QStringLiteral("İstek zamanında tamamlanmadı: bir istek en çok 3 saniyede gelmelidir."));
        QVERIFY2(ms < 5500, qPrintable(QStringLiteral("closed after %1 ms").arg(ms)));
    }

    // A refusal for load tells the client when to try again.
    void refusalForLoadSaysWhenToTryAgain()
    {
        ServiceProcess bounded;
        QVERIFY2(bounded.start({QStringLiteral("--connections-per-peer"), QStringLiteral("2")}),
                 qPrintable(bounded.errorText()));
        Trickler slow(bounded.port(), "127.0.0.3", 2, 2000, true, true);
        QCOMPARE(slow.admitted(), 2);
        const RawReply busy = request(bounded.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                                      loginBody(kDemoEmail.toUtf8(), kDemoPassword.toUtf8()), QByteArray(), "127.0.0.3");
        QCOMPARE(busy.status, 503);
        QCOMPARE(busy.header("Retry-After"), QByteArray("5"));
    }

    // Behind a trusted proxy the learner's address is the last untrusted hop of X-Forwarded-For:
    // the sign-in lock falls on that learner, not on the class; the proxy's connections are not
    // bounded per address. From any other peer the header is ignored.
    void trustedProxyNamesTheLearner()
    {
        ServiceProcess proxied;
        QVERIFY2(proxied.start({QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.2,127.0.0.20"),
                                QStringLiteral("--connections-per-peer"), QStringLiteral("4")}),
                 qPrintable(proxied.errorText()));
        auto login = [&](const QByteArray &email, const QByteArray &password, const char *peer, const QByteArray &forwarded) {
            RawHeaders headers;
            if (!forwarded.isEmpty())
                headers.append({"X-Forwarded-For", forwarded});
            return request(proxied.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                           loginBody(email, password), QByteArray(), peer, headers);
        };
        // 20 failures of one learner behind the proxy (a forged first hop changes nothing).
        for (int i = 0; i < 20; ++i)
            QCOMPARE(login("yok" + QByteArray::number(i) + "@sinif.okul", "x", "127.0.0.2",
                           "203.0.113." + QByteArray::number(i) + ", 10.0.0.1")
                         .status,
                     401);
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.2", "10.0.0.1").status, 429);
        // Through two trusted proxies, the learner is the hop before them.
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.2", "10.0.0.1, 127.0.0.20").status, 429);
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.2", "10.0.0.2").status, 200);
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.2", "10.0.0.2, 127.0.0.20").status, 200);
        // An untrusted peer cannot name another address.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(login("yok" + QByteArray::number(i) + "@sinif.okul", "x", "127.0.0.3",
                           "10.0.1." + QByteArray::number(i))
                         .status,
                     401);
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.3", "10.0.9.9").status, 429);
        // Six slow connections of the proxy's own, past the bound of four per address: the
        // learners behind it are still served, and the proxy keeps no more than the bound.
        Trickler slow(proxied.port(), "127.0.0.2", 6, 2000, true, true);
        QCOMPARE(slow.admitted(), 6);
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.2", "10.0.0.3").status, 200);
        QCOMPARE(login(kDemoEmail.toUtf8(), kDemoPassword.toUtf8(), "127.0.0.2", "10.0.0.4").status, 200);
        QTRY_COMPARE_WITH_TIMEOUT(slow.closed(), 2, 10000);
    }

    // Slow heads from the trusted proxy's own address lock nobody out: once they have had their
    // moment to name a learner they count for the proxy as any address's connections do, so
    // another address gets in, each learner behind the proxy is served, more of them than the
    // bound of one address, and the proxy keeps no more of them than that bound.
    void slowHeadsFromTheProxyLockNobodyOut()
    {
        ServiceProcess guarded;
        QVERIFY2(guarded.start({QStringLiteral("--connections"), QStringLiteral("40"), QStringLiteral("--connections-per-peer"),
                                QStringLiteral("4"), QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.2")}),
                 qPrintable(guarded.errorText()));
        Trickler slow(guarded.port(), "127.0.0.2", 40, 2000, true);
        QCOMPARE(slow.opened(), 40);
        auto login = [&](const char *peer, const QByteArray &forwarded) {
            RawHeaders headers;
            if (!forwarded.isEmpty())
                headers.append({"X-Forwarded-For", forwarded});
            return request(guarded.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                           loginBody(kDemoEmail.toUtf8(), kDemoPassword.toUtf8()), QByteArray(), peer, headers)
                .status;
        };
        QElapsedTimer t;
        t.start();
        int other = 0;
        while (other != 200 && t.elapsed() < 20000) {
            other = login("127.0.0.9", QByteArray());
            if (other != 200)
                QTest::qWait(250);
        }
        QCOMPARE(other, 200);
        // On a loaded machine some slow heads may still be within their moment when a learner
        // comes: the service is full until a later connection sheds them, so each learner is
        // asked again until served (never locked out for good).
        for (int i = 0; i < 8; ++i) {
            int status = 0;
            t.restart();
            while (status != 200 && t.elapsed() < 20000) {
                status = login("127.0.0.2", "10.0.2." + QByteArray::number(i + 1));
                if (status != 200)
                    QTest::qWait(250);
            }
            QCOMPARE(status, 200);
        }
        // Those still within their moment at the last connection go at a later one.
        t.restart();
        while (slow.closed() < 36 && t.elapsed() < 20000) {
            QCOMPARE(login("127.0.0.10", QByteArray()), 200);
            QTest::qWait(250);
        }
        QVERIFY2(slow.closed() >= 36, qPrintable(QStringLiteral("%1 of 40 closed").arg(slow.closed())));
    }

    // Strangers cannot empty the table of first answers: thousands of keyed requests refused
    // for want of a sign-in, from several addresses, leave a learner's kept answer, and its
    // repeat still gets it; the upload is stored once.
    void refusedRequestsLeaveTheKeptAnswers()
    {
        ServiceProcess own;
        QVERIFY2(own.start(), qPrintable(own.errorText()));
        const Client c(own.baseUrl(), 10000);
        QCOMPARE(c.signUp(QStringLiteral("Kalan Bir"), QStringLiteral("kalan@sinif.okul"), QStringLiteral("gizli 1")).kind,
                 Result::Success);
        const QByteArray token = c.signIn(QStringLiteral("kalan@sinif.okul"), QStringLiteral("gizli 1")).token.toUtf8();
        QVERIFY(!token.isEmpty());
        const QByteArray body = multipartWithName("sinir", "kalsin.py", "x = 1\n");
        auto upload = [&] {
            return request(own.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir", body, token,
                           "127.0.0.1", {{"Idempotency-Key", "kalsin-1"}});
        };
        const RawReply first = upload();
        QCOMPARE(first.status, 200);
        // More refused requests than the table ever held in all.
        const int addresses = 8, each = 1300;
        std::vector<int> others(addresses, 0);
        std::vector<std::thread> strangers;
        for (int a = 0; a < addresses; ++a)
            strangers.emplace_back([&, a] {
                const QByteArray source = "127.0.0." + QByteArray::number(40 + a);
                for (int i = 0; i < each; ++i) {
                    const RawReply r = request(own.port(), "/api/v1/user/file/upload", "multipart/form-data; boundary=sinir",
                                               body, i % 2 ? QByteArray("0123456789abcdef") : QByteArray(), source.constData(),
                                               {{"Idempotency-Key", "yabanci-" + QByteArray::number(a) + "-" + QByteArray::number(i)}});
                    if (r.status != 401)
                        ++others[size_t(a)];
                }
            });
        for (auto &t : strangers)
            t.join();
        for (int n : others)
            QCOMPARE(n, 0);
        const RawReply again = upload();
        QCOMPARE(again.status, 200);
        QCOMPARE(again.body, first.body);
        sqlite3 *db = nullptr;
        qint64 version = -1;
        if (sqlite3_open(own.databasePath().toUtf8().constData(), &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 10000);
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT version FROM cloud_files WHERE name = 'kalsin.py'", -1, &st, nullptr) == SQLITE_OK
                && sqlite3_step(st) == SQLITE_ROW)
                version = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        QCOMPARE(version, 0);
    }

    // A class submits through a trusted proxy while ten other addresses hold every slot with
    // slow connections: each learner's request counts for the address the proxy names, so it
    // takes the slot of a slow client as a learner of its own would, and none of the class is
    // refused. The proxy's connections are not the first dropped.
    void classBehindAProxyKeepsItsShareUnderSlowClients()
    {
        ServiceProcess guarded;
        QVERIFY2(guarded.start({QStringLiteral("--connections"), QStringLiteral("40"), QStringLiteral("--connections-per-peer"),
                                QStringLiteral("4"), QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.2")}),
                 qPrintable(guarded.errorText()));
        const RawReply in = request(guarded.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                                    loginBody(kDemoEmail.toUtf8(), kDemoPassword.toUtf8()), QByteArray(), "127.0.0.2",
                                    {{"X-Forwarded-For", "10.0.0.200"}});
        QCOMPARE(in.status, 200);
        const QByteArray token =
            QByteArray::fromStdString(nlohmann::json::parse(in.body.toStdString())["result"]["token"].get<std::string>());
        std::vector<std::unique_ptr<Trickler>> slow;
        int held = 0;
        for (int i = 0; i < 10; ++i) {
            static const char *sources[] = {"127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7",
                                            "127.0.0.8", "127.0.0.9", "127.0.0.10", "127.0.0.11", "127.0.0.12"};
            slow.push_back(std::make_unique<Trickler>(guarded.port(), sources[i], 4, 2000, true, true));
            held += slow.back()->admitted();
        }
        QCOMPARE(held, 40);
        // 25 learners at once, each sending its answer in two pieces a moment apart, as a
        // proxy passes on what a learner's slow line gives it.
        const int learners = 25;
        std::vector<int> status(learners, 0);
        std::vector<std::thread> sending;
        for (int i = 0; i < learners; ++i)
            sending.emplace_back([&, i] {
                const int fd = connectFrom("127.0.0.2", guarded.port());
                if (fd < 0)
                    return;
                const QByteArray body = multipartWithName("sinir", "odev" + QByteArray::number(i) + ".py", "x = 1\n");
                const QByteArray head = "POST /api/v1/user/file/upload HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                        "X-Forwarded-For: 10.0.1." + QByteArray::number(i + 1) + "\r\nAuthorization: Bearer "
                    + token + "\r\nContent-Type: multipart/form-data; boundary=sinir\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n";
                if (sendAll(fd, head + body.left(20))) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(800));
                    if (sendAll(fd, body.mid(20)))
                        status[size_t(i)] = parseReply(readUntilClosed(fd, 30000)).status;
                }
                ::close(fd);
            });
        for (auto &t : sending)
            t.join();
        int served = 0;
        QStringList others;
        for (int s : status) {
            if (s == 200)
                ++served;
            else
                others << QString::number(s);
        }
        QVERIFY2(served == learners, qPrintable(QStringLiteral("%1 of %2 served; the others: %3")
                                                    .arg(served).arg(learners).arg(others.join(QLatin1Char(' ')))));
    }

    // A class behind one address (no proxy header) is given room by the per-address settings.
    void perAddressSignInBoundIsASetting()
    {
        ServiceProcess classroom;
        QVERIFY2(classroom.start({QStringLiteral("--sign-in-failures-per-peer"), QStringLiteral("60")}),
                 qPrintable(classroom.errorText()));
        for (int i = 0; i < 30; ++i)
            QCOMPARE(request(classroom.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                             loginBody("yok" + QByteArray::number(i) + "@sinif.okul", "x"), QByteArray(), "127.0.0.4")
                         .status,
                     401);
        QCOMPARE(request(classroom.port(), "/api/v1/user/login", "application/x-www-form-urlencoded",
                         loginBody(kDemoEmail.toUtf8(), kDemoPassword.toUtf8()), QByteArray(), "127.0.0.4")
                     .status,
                 200);
    }

    // A second service on a port that one already listens on refuses to start, rather than
    // sharing the learners with the first.
    void secondServiceOnTheSamePortRefusesToStart()
    {
        ServiceProcess second;
        QVERIFY(!second.start({QStringLiteral("--port"), QString::number(service.port())}));
        QVERIFY2(second.errorText().contains(QStringLiteral("dinlenemiyor")), qPrintable(second.errorText()));
        QCOMPARE(Client(service.baseUrl(), 10000).signIn(kDemoEmail, kDemoPassword).kind, Result::Success);
    }
};

QTEST_GUILESS_MAIN(TestServiceUnderLoad)
#include "tst_ServiceUnderLoad.moc"
