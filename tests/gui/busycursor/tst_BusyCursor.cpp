// The busy cursor while a request waits: over the program's windows during the wait (seen by the
// server, which the request reaches while the GUI thread waits), gone again on every way out of
// the wait, and never set by a worker thread's request.
#include <QApplication>
#include <QCursor>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <thread>

#include "busycursor.h"
#include "productservice.h"
#include "webrequest.h"

namespace {

enum class Answer { Reply, Refuse, Never };

// A server on a thread of its own: when a whole request has arrived it notes the override
// cursor of the application (the GUI thread is waiting in the request then), and answers.
class CursorServer : public QThread
{
public:
    explicit CursorServer(Answer answer)
        : m_answer(answer)
    {
    }
    ~CursorServer() override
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
    // The cursor shape seen while the request waited; -1 for none, -2 before any request.
    int seen() const { return m_seen.load(); }

protected:
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            auto *buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const int at = buffer->toLower().indexOf("content-length:");
                const int length = at < 0 ? 0 : buffer->mid(at + 15, buffer->indexOf('\r', at) - at - 15).trimmed().toInt();
                if (buffer->size() < end + 4 + length || m_seen.load() != -2)
                    return;
                const QCursor *cursor = QGuiApplication::overrideCursor();
                m_seen = cursor ? int(cursor->shape()) : -1;
                if (m_answer == Answer::Never)
                    return;
                const QByteArray body = m_answer == Answer::Reply
                    ? QByteArray(R"({"ok":true,"result":{"user_fullname":"Ali Veli"}})")
                    : QByteArray(R"({"ok":false,"description":"Reddedildi"})");
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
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
    const Answer m_answer;
    QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    std::atomic<int> m_seen{-2};
};

productservice::Client clientOf(quint16 port, int timeoutMs = 10000)
{
    return productservice::Client(QStringLiteral("http://127.0.0.1:%1").arg(port), timeoutMs);
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class tst_BusyCursor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { busycursor::showForServiceRequests(); }
    void init() { QCOMPARE(QGuiApplication::overrideCursor(), nullptr); }
    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void shownWhileTheRequestWaits_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("result"); // productservice::Result::Kind
        QTest::newRow("answered") << Answer::Reply << int(productservice::Result::Success);
        QTest::newRow("refused") << Answer::Refuse << int(productservice::Result::Refused);
        QTest::newRow("cut at the deadline") << Answer::Never << int(productservice::Result::Failed);
    }
    void shownWhileTheRequestWaits()
    {
        QFETCH(Answer, answer);
        QFETCH(int, result);
        CursorServer server(answer);
        const quint16 port = server.startListening();
        QVERIFY(port != 0);
        const productservice::Result r = clientOf(port, 1500).userInfo(QStringLiteral("t"));
        QCOMPARE(int(r.kind), result);
        QCOMPARE(server.seen(), int(Qt::WaitCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Ways out that never reach a server: refused connection, an address that is not allowed.
    void takenBackWhenNothingIsSent()
    {
        quint16 closed;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closed = probe.serverPort();
        }
        QCOMPARE(clientOf(closed).userInfo(QStringLiteral("t")).kind, productservice::Result::Failed);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        const productservice::Client outside(QStringLiteral("http://okul.example"), 1000);
        QCOMPARE(outside.userInfo(QStringLiteral("t")).kind, productservice::Result::Failed);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A cursor that the program had put up before stays: the wait takes back only its own.
    void anEarlierOverrideCursorStays()
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
        CursorServer server(Answer::Reply);
        const quint16 port = server.startListening();
        QCOMPARE(clientOf(port).userInfo(QStringLiteral("t")).kind, productservice::Result::Success);
        QCOMPARE(server.seen(), int(Qt::WaitCursor));
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A worker thread's request leaves the cursor alone: the windows stay usable meanwhile.
    void aWorkerThreadsRequestShowsNothing()
    {
        CursorServer server(Answer::Reply);
        const quint16 port = server.startListening();
        productservice::Result::Kind kind = productservice::Result::Failed;
        std::thread worker([&] { kind = clientOf(port).userInfo(QStringLiteral("t")).kind; });
        worker.join();
        QCOMPARE(kind, productservice::Result::Success);
        QCOMPARE(server.seen(), -1);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(tst_BusyCursor)
#include "tst_BusyCursor.moc"
