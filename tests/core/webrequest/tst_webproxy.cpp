#include "productservice.h"
#include "serviceprocess.h"
#include "webrequest.h"

#include <QMutex>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <memory>

using productservice::Client;
using productservice::Result;

namespace {

// A proxy on a thread of its own on 127.0.0.1 that reads a CONNECT request and, as told, opens
// the tunnel (any name it is asked for is this computer, so that an address that is not loopback
// by its name still stays on this machine), refuses it with a status, or closes at once. It
// records each request line it was asked.
class TunnelProxy : public QThread
{
public:
    explicit TunnelProxy(int refuseWith = 0)
        : m_refuseWith(refuseWith)
    {
    }
    ~TunnelProxy() override
    {
        quit();
        wait();
    }
    quint16 startListening()
    {
        start();
        QMutexLocker lock(&m_mutex);
        while (!m_ready)
            m_readyChanged.wait(&m_mutex);
        return m_port;
    }
    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(m_port); }
    QString name() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QList<QByteArray> asked() const
    {
        QMutexLocker lock(&m_mutex);
        return m_asked;
    }
    static constexpr int kClose = -1; // closes the connection without an answer

protected:
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *client = server.nextPendingConnection())
                serve(client);
        });
        {
            QMutexLocker lock(&m_mutex);
            m_port = listening ? server.serverPort() : 0;
            m_ready = true;
            m_readyChanged.wakeAll();
        }
        if (listening)
            exec();
    }

private:
    void serve(QTcpSocket *client)
    {
        auto head = std::make_shared<QByteArray>();
        auto target = std::make_shared<QPointer<QTcpSocket>>();
        QObject::connect(client, &QTcpSocket::disconnected, client, [client, target] {
            if (*target)
                (*target)->disconnectFromHost();
            client->deleteLater();
        });
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, head, target] {
            if (*target) { // the tunnel is open: the bytes are the service's
                (*target)->write(client->readAll());
                return;
            }
            head->append(client->readAll());
            const int end = head->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray line = head->left(head->indexOf("\r\n"));
            {
                QMutexLocker lock(&m_mutex);
                m_asked << line;
            }
            if (m_refuseWith == kClose) {
                client->disconnectFromHost();
                return;
            }
            if (m_refuseWith != 0) {
                QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_refuseWith) + " Hayir\r\n";
                if (m_refuseWith == 407)
                    answer += "Proxy-Authenticate: Basic realm=\"okul\"\r\n";
                client->write(answer + "Content-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            const QList<QByteArray> words = line.split(' ');
            const QByteArray authority = words.size() == 3 && words[0] == "CONNECT" ? words[1] : QByteArray();
            const quint16 port = authority.mid(authority.lastIndexOf(':') + 1).toUShort();
            if (port == 0) {
                client->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            const QByteArray early = head->mid(end + 4);
            auto *service = new QTcpSocket(client);
            *target = service;
            QObject::connect(service, &QTcpSocket::connected, client, [client, service, early] {
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!early.isEmpty())
                    service->write(early);
            });
            QObject::connect(service, &QTcpSocket::readyRead, client, [client, service] {
                client->write(service->readAll());
            });
            QObject::connect(service, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
            QObject::connect(service, &QTcpSocket::errorOccurred, client, [client](QAbstractSocket::SocketError) {
                client->disconnectFromHost();
            });
            service->connectToHost(QHostAddress::LocalHost, port); // every name is this computer
        });
    }

    const int m_refuseWith;
    mutable QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    QList<QByteArray> m_asked;
};

// A TLS server on a thread of its own on 127.0.0.1, with the given certificate, that reads a
// request's head and says nothing: it closes the connection, or holds it.
class SilentTlsServer : public QThread
{
public:
    SilentTlsServer(QString certificate, QString key, bool hold)
        : m_certificate(std::move(certificate))
        , m_key(std::move(key))
        , m_hold(hold)
    {
    }
    ~SilentTlsServer() override
    {
        quit();
        wait();
    }
    quint16 startListening()
    {
        start();
        QMutexLocker lock(&m_mutex);
        while (!m_ready)
            m_readyChanged.wait(&m_mutex);
        return m_port;
    }
    int heads() const { return m_heads.load(); }

protected:
    void run() override
    {
        class Server : public QTcpServer
        {
        public:
            explicit Server(SilentTlsServer *owner)
                : m_owner(owner)
            {
            }

        protected:
            void incomingConnection(qintptr descriptor) override
            {
                auto *socket = new QSslSocket(this);
                if (!socket->setSocketDescriptor(descriptor)) {
                    delete socket;
                    return;
                }
                socket->setLocalCertificate(m_owner->m_certificate);
                socket->setPrivateKey(m_owner->m_key, QSsl::Ec);
                auto seen = std::make_shared<QByteArray>();
                QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, seen] {
                    seen->append(socket->readAll());
                    if (seen->contains("\r\n\r\n")) {
                        ++m_owner->m_heads;
                        if (!m_owner->m_hold)
                            socket->disconnectFromHost();
                    }
                });
                QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
                socket->startServerEncryption();
            }

        private:
            SilentTlsServer *m_owner;
        };
        Server server(this);
        const bool listening = server.listen(QHostAddress::LocalHost);
        {
            QMutexLocker lock(&m_mutex);
            m_port = listening ? server.serverPort() : 0;
            m_ready = true;
            m_readyChanged.wakeAll();
        }
        if (listening)
            exec();
    }

private:
    const QString m_certificate;
    const QString m_key;
    const bool m_hold;
    QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    std::atomic<int> m_heads{0};
};

// The proxy variables libcurl reads, all unset for one scope (and put back after), then set as
// a test says.
class ProxyEnvironment
{
public:
    ProxyEnvironment()
    {
        for (const char *name : kNames) {
            m_saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
            qunsetenv(name);
        }
    }
    ~ProxyEnvironment()
    {
        for (const auto &v : qAsConst(m_saved)) {
            if (v.second.isNull())
                qunsetenv(v.first);
            else
                qputenv(v.first, v.second);
        }
    }
    ProxyEnvironment(const ProxyEnvironment &) = delete;
    ProxyEnvironment &operator=(const ProxyEnvironment &) = delete;
    void set(const QByteArray &name, const QByteArray &value)
    {
        if (!name.isEmpty())
            qputenv(name.constData(), value);
    }

private:
    static constexpr const char *kNames[] = {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY",
                                             "all_proxy",   "ALL_PROXY",   "no_proxy",   "NO_PROXY"};
    QList<QPair<const char *, QByteArray>> m_saved;
};

const QString kEmail = QStringLiteral("ali.veli@ornek.okul");
const QString kPassword = QStringLiteral("talvo123");

} // namespace

// The road through a proxy that the environment names: which requests take it, what the learner
// reads when the proxy cannot be reached or refuses, and that a secure connection that fails
// behind it was not sent to the service. The proxy is the test's own and the service the
// bundled one, with TLS for a name ("okul.test") that only the proxy takes to this computer.
class TestWebProxy : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    ServiceProcess plain;  // plain http on 127.0.0.1
    ServiceProcess secure; // https, certificate for okul.test
    ServiceProcess other;  // https, certificate for baska.test

    static bool openssl(const QStringList &arguments, QString *why)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *why = QString::fromLocal8Bit(p.readAll()) + p.errorString();
            return false;
        }
        return true;
    }
    // A certificate for `altNames` signed by the test's authority; "<name>.pem" and "<name>.key".
    bool signedCertificate(const QString &name, const QString &altNames, QString *why)
    {
        QFile ext(dir.filePath(name + QStringLiteral(".ext")));
        if (!ext.open(QIODevice::WriteOnly)
            || ext.write("basicConstraints=CA:FALSE\nsubjectAltName=" + altNames.toUtf8() + "\n") < 0)
            return false;
        ext.close();
        return openssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                        QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-keyout"),
                        dir.filePath(name + QStringLiteral(".key")), QStringLiteral("-out"),
                        dir.filePath(name + QStringLiteral(".csr"))},
                       why)
            && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        dir.filePath(name + QStringLiteral(".csr")), QStringLiteral("-CA"), dir.filePath(QStringLiteral("ca.pem")),
                        QStringLiteral("-CAkey"), dir.filePath(QStringLiteral("ca.key")), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-extfile"), ext.fileName(),
                        QStringLiteral("-out"), dir.filePath(name + QStringLiteral(".pem"))},
                       why);
    }
    bool startSecure(ServiceProcess &service, const QString &name)
    {
        return service.start({QStringLiteral("--cert"), dir.filePath(name + QStringLiteral(".pem")),
                              QStringLiteral("--key"), dir.filePath(name + QStringLiteral(".key"))});
    }
    // The service's address by a name that is not loopback: reached only through the proxy.
    static QString byName(const ServiceProcess &service)
    {
        return QStringLiteral("https://okul.test:%1").arg(service.port());
    }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                          QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                          QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=Talvo Deneme Yetkilisi"), QStringLiteral("-addext"),
                          QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                          QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), QStringLiteral("-keyout"),
                          dir.filePath(QStringLiteral("ca.key")), QStringLiteral("-out"), dir.filePath(QStringLiteral("ca.pem"))},
                         &why),
                 qPrintable(why));
        QVERIFY2(signedCertificate(QStringLiteral("okul"), QStringLiteral("DNS:okul.test"), &why), qPrintable(why));
        QVERIFY2(signedCertificate(QStringLiteral("baska"), QStringLiteral("DNS:baska.test"), &why), qPrintable(why));
        QFile authority(dir.filePath(QStringLiteral("ca.pem")));
        QVERIFY(authority.open(QIODevice::ReadOnly));
        webrequest::trustAuthorities(authority.readAll());
        QVERIFY2(plain.start(), qPrintable(plain.errorText()));
        QVERIFY2(startSecure(secure, QStringLiteral("okul")), qPrintable(secure.errorText()));
        QVERIFY2(startSecure(other, QStringLiteral("baska")), qPrintable(other.errorText()));
    }
    void cleanupTestCase() { webrequest::trustAuthorities(QByteArray()); }

    // The variables libcurl reads choose the road: https_proxy or HTTPS_PROXY (or all_proxy) for
    // an https address, unless no_proxy (NO_PROXY) names its host or domain; http_proxy serves
    // http alone, and an address of this computer never goes through a proxy, whatever is set.
    void theEnvironmentChoosesTheRoad_data()
    {
        QTest::addColumn<QByteArray>("variable"); // set to the proxy's address
        QTest::addColumn<QByteArray>("noProxy");  // "name=value", or empty
        QTest::addColumn<QString>("host");        // the plain service's loopback host, or the secure one's name
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("https_proxy") << QByteArray("https_proxy") << QByteArray() << "okul.test" << true;
        QTest::newRow("HTTPS_PROXY") << QByteArray("HTTPS_PROXY") << QByteArray() << "okul.test" << true;
        QTest::newRow("all_proxy") << QByteArray("all_proxy") << QByteArray() << "okul.test" << true;
        QTest::newRow("none set") << QByteArray() << QByteArray() << "okul.test" << false;
        QTest::newRow("http_proxy, not for https") << QByteArray("http_proxy") << QByteArray() << "okul.test" << false;
        QTest::newRow("no_proxy names the host") << QByteArray("https_proxy") << QByteArray("no_proxy=okul.test")
                                                 << "okul.test" << false;
        QTest::newRow("NO_PROXY names the domain") << QByteArray("HTTPS_PROXY") << QByteArray("NO_PROXY=.test")
                                                   << "okul.test" << false;
        QTest::newRow("no_proxy names another") << QByteArray("https_proxy") << QByteArray("no_proxy=baska.test")
                                                << "okul.test" << true;
        QTest::newRow("loopback, http_proxy") << QByteArray("http_proxy") << QByteArray() << "127.0.0.1" << false;
        QTest::newRow("loopback, all_proxy") << QByteArray("all_proxy") << QByteArray() << "127.0.0.1" << false;
        QTest::newRow("localhost, http_proxy") << QByteArray("http_proxy") << QByteArray() << "localhost" << false;
    }
    void theEnvironmentChoosesTheRoad()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, noProxy);
        QFETCH(QString, host);
        const bool loopback = host != QLatin1String("okul.test");
        QFETCH(bool, throughProxy);
        TunnelProxy proxy;
        QVERIFY(proxy.startListening() != 0);
        ProxyEnvironment env;
        env.set(variable, proxy.url());
        if (!noProxy.isEmpty())
            env.set(noProxy.left(noProxy.indexOf('=')), noProxy.mid(noProxy.indexOf('=') + 1));
        const QString base = loopback ? QStringLiteral("http://%1:%2").arg(host).arg(plain.port()) : byName(secure);
        QCOMPARE(webrequest::detail::proxyFor(QUrl(base)), throughProxy ? proxy.name() : QString());

        const Result r = Client(base, 10000).signIn(kEmail, kPassword);
        if (throughProxy) {
            QVERIFY2(r.succeeded(), qPrintable(r.error));
            QCOMPARE(r.fullName, QStringLiteral("Ali Veli"));
            QCOMPARE(proxy.asked(), QList<QByteArray>{"CONNECT okul.test:" + QByteArray::number(secure.port()) + " HTTP/1.1"});
            return;
        }
        QCOMPARE(proxy.asked(), QList<QByteArray>());
        if (loopback) {
            QVERIFY2(r.succeeded(), qPrintable(r.error));
        } else { // direct, the name is no one's
            QCOMPARE(r.kind, Result::Failed);
            QVERIFY2(r.error.startsWith(QStringLiteral("Sunucu bulunamadı: okul.test.")), qPrintable(r.error));
        }
    }

    // A proxy that cannot be reached, or that refuses the tunnel, is what the learner reads of,
    // named by its address, never a service that was not found; and the request did not arrive.
    void aProxyThatFailsIsNamed_data()
    {
        QTest::addColumn<int>("refuseWith"); // the proxy's answer; 0: no proxy listens there
        QTest::addColumn<QString>("text");   // %1: the proxy's "host:port"
        const QString check = QStringLiteral(" Ağ ayarlarınızı kontrol ediniz.");
        QTest::newRow("down") << 0 << QStringLiteral("Ara sunucuya (proxy) bağlanılamadı: %1 bağlantıyı reddetti.") + check;
        QTest::newRow("403") << 403
                             << QStringLiteral("Ara sunucu (proxy) %1 bağlantıya izin vermedi (yanıtı 403); istek sunucuya "
                                               "gönderilmedi.")
                + check;
        QTest::newRow("407") << 407
                             << QStringLiteral("Ara sunucu (proxy) %1 kullanıcı adı ve parola istedi (yanıtı 407); istek "
                                               "sunucuya gönderilmedi.")
                + check;
        QTest::newRow("502") << 502
                             << QStringLiteral("Ara sunucu (proxy) %1 sunucuya ulaşamadı (yanıtı 502); istek sunucuya "
                                               "gönderilmedi.")
                + check;
        QTest::newRow("closes at once") << int(TunnelProxy::kClose)
                                        << QStringLiteral("Ara sunucu (proxy) %1 ile bağlantı kurulamadı.") + check;
    }
    void aProxyThatFailsIsNamed()
    {
        QFETCH(int, refuseWith);
        QFETCH(QString, text);
        ProxyEnvironment env;
        TunnelProxy proxy(refuseWith);
        QString name;
        if (refuseWith == 0) {
            const quint16 closed = ServiceProcess::closedPort();
            name = QStringLiteral("127.0.0.1:%1").arg(closed);
            env.set("https_proxy", "127.0.0.1:" + QByteArray::number(closed)); // no scheme: http
        } else {
            QVERIFY(proxy.startListening() != 0);
            name = proxy.name();
            env.set("HTTPS_PROXY", proxy.url());
        }
        const Result r = Client(byName(secure), 10000).signIn(kEmail, kPassword);
        QCOMPARE(r.kind, Result::Failed);
        QCOMPARE(r.error, text.arg(name));
        QVERIFY(!r.mayHaveArrived);
        QVERIFY(!r.timedOut);
        if (refuseWith != 0)
            QCOMPARE(proxy.asked().size(), 1);
    }

    // Behind an open tunnel, a secure connection that fails never carried the request: the
    // proxy's CONNECT is not the request. A certificate for another name is told as one, and a
    // port that speaks plain http as a handshake that failed.
    void aSecureConnectionThatFailsBehindTheProxyWasNotSent_data()
    {
        QTest::addColumn<int>("which"); // 0: certificate for baska.test, 1: the plain http service
        QTest::addColumn<QString>("text");
        QTest::newRow("certificate for another name")
            << 0 << QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.");
        QTest::newRow("plain http port") << 1 << QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı");
    }
    void aSecureConnectionThatFailsBehindTheProxyWasNotSent()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        TunnelProxy proxy;
        QVERIFY(proxy.startListening() != 0);
        ProxyEnvironment env;
        env.set("https_proxy", proxy.url());
        const ServiceProcess &service = which == 0 ? other : plain;
        // A request that changes something: a wrong "may have arrived" has it counted twice.
        const Result r = Client(byName(service), 10000).signIn(kEmail, kPassword);
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.startsWith(text), qPrintable(r.error));
        QVERIFY(!r.mayHaveArrived);
        QVERIFY(!r.timedOut);
        QCOMPARE(proxy.asked(), QList<QByteArray>{"CONNECT okul.test:" + QByteArray::number(service.port()) + " HTTP/1.1"});
    }

    // Once the tunnel is open, the request through it is the one sent: a service that closes
    // after reading it, or one still silent when the program ends, may have done the work.
    void theRequestThroughTheTunnelMayHaveArrived_data()
    {
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QString>("text");
        QTest::newRow("closed") << false << QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı");
        QTest::newRow("the program ends") << true << QStringLiteral("Program kapanırken istek durduruldu.");
    }
    void theRequestThroughTheTunnelMayHaveArrived()
    {
        QFETCH(bool, hold);
        QFETCH(QString, text);
        SilentTlsServer silent(dir.filePath(QStringLiteral("okul.pem")), dir.filePath(QStringLiteral("okul.key")), hold);
        const quint16 port = silent.startListening();
        QVERIFY(port != 0);
        TunnelProxy proxy;
        QVERIFY(proxy.startListening() != 0);
        ProxyEnvironment env;
        env.set("https_proxy", proxy.url());
        Result r;
        QThread *caller = QThread::create(
            [&] { r = Client(QStringLiteral("https://okul.test:%1").arg(port), 10000).signIn(kEmail, kPassword); });
        caller->start();
        if (hold) {
            QTRY_COMPARE_WITH_TIMEOUT(silent.heads(), 1, 10000);
            QVERIFY(webrequest::abortAllAndWait(5000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(caller->isFinished(), 15000);
        delete caller;
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.startsWith(text), qPrintable(r.error));
        QVERIFY(r.mayHaveArrived);
        QCOMPARE(silent.heads(), 1);
        QCOMPARE(proxy.asked().size(), 1);
    }

    // https to a port that speaks plain http is a handshake that failed, not a certificate: the
    // text says the address's scheme may be wrong.
    void tlsToAPlainHttpPortIsToldAsSuch()
    {
        ProxyEnvironment env;
        const Result r = Client(QStringLiteral("https://127.0.0.1:%1").arg(plain.port()), 10000).signIn(kEmail, kPassword);
        QCOMPARE(r.kind, Result::Failed);
        QCOMPARE(r.error, QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı (TLS el sıkışması başarısız oldu); istek "
                                         "gönderilmedi. Adresin türü yanlış olabilir: http ile çalışan bir sunucuya "
                                         "https ile bağlanılmış olabilir."));
        QVERIFY(!r.error.contains(QStringLiteral("sertifika")));
        QVERIFY(!r.mayHaveArrived);
    }

    // Where a request through a proxy stood when libcurl gave it up, as the learner reads it.
    void proxyFailuresAreTheProxys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("osError");
        QTest::addColumn<int>("proxyStatus");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mayHaveArrived");
        const QString check = QStringLiteral(" Ağ ayarlarınızı kontrol ediniz.");
        QTest::newRow("proxy refused the connection")
            << int(CURLE_COULDNT_CONNECT) << ECONNREFUSED << 0 << false
            << QStringLiteral("Ara sunucuya (proxy) bağlanılamadı: vekil.okul:3128 bağlantıyı reddetti.") + check << false;
        QTest::newRow("proxy unreachable") << int(CURLE_COULDNT_CONNECT) << EHOSTUNREACH << 0 << false
                                           << QStringLiteral("Ara sunucuya (proxy) bağlanılamadı: vekil.okul:3128.") + check
                                           << false;
        QTest::newRow("no such proxy") << int(CURLE_COULDNT_RESOLVE_PROXY) << 0 << 0 << false
                                       << QStringLiteral("Ara sunucu (proxy) vekil.okul:3128 bulunamadı.") + check << false;
        QTest::newRow("proxy closed before its answer")
            << int(CURLE_GOT_NOTHING) << 0 << 0 << false
            << QStringLiteral("Ara sunucu (proxy) vekil.okul:3128 ile bağlantı kurulamadı.") + check << false;
        QTest::newRow("proxy's answer not HTTP")
            << int(CURLE_WEIRD_SERVER_REPLY) << 0 << 0 << false
            << QStringLiteral("Ara sunucu (proxy) vekil.okul:3128 ile bağlantı kurulamadı.") + check << false;
        QTest::newRow("tunnel refused, 403")
            << int(CURLE_RECV_ERROR) << 0 << 403 << false
            << QStringLiteral("Ara sunucu (proxy) vekil.okul:3128 bağlantıya izin vermedi (yanıtı 403); istek sunucuya "
                              "gönderilmedi.")
                + check
            << false;
        QTest::newRow("certificate behind the tunnel")
            << int(CURLE_PEER_FAILED_VERIFICATION) << 0 << 200 << false
            << QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı. (sertifika bu sunucunun "
                              "adına verilmemiş)")
            << false;
        QTest::newRow("service closed behind the tunnel")
            << int(CURLE_GOT_NOTHING) << 0 << 200 << true
            << QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı; isteğin sunucuya ulaşıp ulaşmadığı bilinmiyor. "
                              "İstek kendiliğinden yeniden gönderilmedi.")
            << true;
        QTest::newRow("wait ran out at the proxy") << int(CURLE_OPERATION_TIMEDOUT) << 0 << 0 << false
                                                   << webrequest::timeoutText(10000) << true;
    }
    void proxyFailuresAreTheProxys()
    {
        QFETCH(int, code);
        QFETCH(int, osError);
        QFETCH(int, proxyStatus);
        QFETCH(bool, sent);
        QFETCH(QString, text);
        QFETCH(bool, mayHaveArrived);
        webrequest::detail::Ended e;
        e.code = code;
        e.osError = osError;
        e.proxyStatus = proxyStatus;
        e.proxy = QStringLiteral("vekil.okul:3128");
        e.host = QStringLiteral("okul.example");
        e.timeoutMs = 10000;
        e.maxReplyBytes = webrequest::kMaxReplyBytes;
        e.sent = sent;
        e.replyBegun = false;
        const webrequest::Reply r = webrequest::detail::failure(e);
        QCOMPARE(r.error, text);
        QCOMPARE(r.mayHaveArrived, mayHaveArrived);
    }

    // The proxy named in the texts is the one libcurl takes: its rules for the variables, and
    // never a user name or password of the proxy's address.
    void theProxyNamedIsLibcurls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArrayList>("environment"); // "name=value"
        QTest::addColumn<QString>("proxy");
        QTest::newRow("https_proxy before all_proxy")
            << "https://okul.example/x" << QByteArrayList{"all_proxy=a.okul:1", "https_proxy=b.okul:2"} << "b.okul:2";
        QTest::newRow("lower case first") << "https://okul.example/x"
                                          << QByteArrayList{"HTTPS_PROXY=a.okul:1", "https_proxy=b.okul:2"} << "b.okul:2";
        QTest::newRow("an empty one is none") << "https://okul.example/x"
                                              << QByteArrayList{"https_proxy=", "ALL_PROXY=c.okul:3"} << "c.okul:3";
        QTest::newRow("no port: 1080") << "https://okul.example/x" << QByteArrayList{"https_proxy=http://vekil"}
                                       << "vekil:1080";
        QTest::newRow("no user or password") << "https://okul.example/x"
                                             << QByteArrayList{"https_proxy=http://ali:gizli@vekil:8080/"} << "vekil:8080";
        QTest::newRow("HTTP_PROXY is not read") << "http://okul.example/x" << QByteArrayList{"HTTP_PROXY=vekil:1"}
                                                << QString();
        QTest::newRow("no_proxy, a domain's name") << "https://www.okul.example/x"
                                                   << QByteArrayList{"https_proxy=vekil:1", "no_proxy=x.org, okul.example"}
                                                   << QString();
        QTest::newRow("no_proxy, a longer name only") << "https://nonokul.example/x"
                                                      << QByteArrayList{"https_proxy=vekil:1", "no_proxy=okul.example"}
                                                      << "vekil:1";
        QTest::newRow("no_proxy, an address range") << "https://10.1.2.3/x"
                                                    << QByteArrayList{"https_proxy=vekil:1", "NO_PROXY=10.0.0.0/8"}
                                                    << QString();
        QTest::newRow("no_proxy, outside the range") << "https://11.1.2.3/x"
                                                     << QByteArrayList{"https_proxy=vekil:1", "no_proxy=10.0.0.0/8"}
                                                     << "vekil:1";
        QTest::newRow("no_proxy, a range by its mask") << "https://10.1.2.3/x"
                                                       << QByteArrayList{"https_proxy=vekil:1", "no_proxy=10.1.0.0/255.255.0.0"}
                                                       << QString();
        QTest::newRow("no_proxy, a v6 range") << "https://[fd00::5]/x"
                                              << QByteArrayList{"https_proxy=vekil:1", "no_proxy=fd00::/8"} << QString();
        QTest::newRow("no_proxy, one address") << "https://10.1.2.3/x"
                                               << QByteArrayList{"https_proxy=vekil:1", "no_proxy=10.1.2.4, 10.1.2.3"}
                                               << QString();
        QTest::newRow("no_proxy, another address") << "https://10.1.2.3/x"
                                                   << QByteArrayList{"https_proxy=vekil:1", "no_proxy=10.1.2.4"}
                                                   << "vekil:1";
        QTest::newRow("no_proxy, all") << "https://okul.example/x" << QByteArrayList{"https_proxy=vekil:1", "no_proxy=*"}
                                       << QString();
        QTest::newRow("loopback") << "https://[::1]:8/x" << QByteArrayList{"https_proxy=vekil:1"} << QString();
    }
    void theProxyNamedIsLibcurls()
    {
        QFETCH(QString, url);
        QFETCH(QByteArrayList, environment);
        QFETCH(QString, proxy);
        ProxyEnvironment env;
        for (const QByteArray &v : environment)
            env.set(v.left(v.indexOf('=')), v.mid(v.indexOf('=') + 1));
        QCOMPARE(webrequest::detail::proxyFor(QUrl(url)), proxy);
    }
};

QTEST_GUILESS_MAIN(TestWebProxy)
#include "tst_webproxy.moc"
