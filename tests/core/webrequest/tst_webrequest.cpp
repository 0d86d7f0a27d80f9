/*
 * Exercises an HTTP request helper and the service client built on it, mostly against small
 * servers on loopback inside the test process. A blocking send() runs no event loop on its
 * caller's thread, so the server classes here are QThreads: starting one waits under a mutex until
 * run() has stored the port, and destroying it quits the loop and joins. Raw reply bytes go in;
 * the tests then check the Reply's flags, its Turkish text and its body. Other tests call the
 * encoders, the reply readers and the failure texts directly, with no network. QtTest runs the
 * slots in declaration order in one process, and the first slot depends on that.
 */
#include "productservice.h"
#include "webrequest.h"
#include "serviceprocess.h"
#include "dropserver.h"

#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWaitCondition>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QLibrary>
#include <QtTest>

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstring>
#include <memory>

using nlohmann::ordered_json;
using productservice::Result;

// The tables of envelope() and examListReading() have a Result::Kind column, and QtTest stores
// cells by metatype. The macro specialises a Qt template, so it must stand at global scope, before
// the anonymous namespace opens.
Q_DECLARE_METATYPE(Result::Kind)

namespace {

// A server on a thread of its own that answers every request with a header promising a long body
// and then sends that body one byte at a time, 20 ms apart, until the client goes away.
class TrickleServer : public QThread
{
public:
    // run() works on this object's members, so the thread must be over before they go: quit() ends
    // exec() and wait() joins. If listen() failed, run() has returned without entering exec() and
    // wait() comes back at once.
    ~TrickleServer() override
    {
        quit();
        wait();
    }
    // Returns once run() has published its port, or 0 if it could not listen. The condition is
    // m_ready and not the port, because 0 is also an outcome; the loop around wait() covers a
    // spurious wake-up and a run() that was ready before the wait began.
    quint16 startListening()
    {
        start();
        QMutexLocker lock(&m_mutex);
        while (!m_ready)
            m_readyChanged.wait(&m_mutex);
        return m_port;
    }
    // The test reads these two while the server thread is still writing, which is why they are
    // atomics and stay outside the mutex.
    int bytesSent() const { return m_sent.load(); }
    bool clientLeft() const { return m_left.load(); }

protected:
    // The server, its sockets and its timers are created in here so that they belong to this
    // thread and exec() below handles their signals. Made in the constructor they would belong to
    // the test thread, which is blocked inside the request and could not answer it.
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            // The timer is a child of the socket, so deleting the socket also ends the trickle.
            auto *timer = new QTimer(socket);
            // A request may arrive in several reads. The first read sends the head and starts the
            // timer; later reads find the timer active and are only drained, so the head goes out
            // once per connection.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, timer] {
                socket->readAll();
                if (timer->isActive())
                    return;
                // At one byte every 20 ms the promised 100000 bytes would take about 2000 s, so a
                // client can only get away from this reply by giving it up.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n");
                QObject::connect(timer, &QTimer::timeout, socket, [this, socket] {
                    if (socket->write("{", 1) == 1)
                        ++m_sent;
                });
                timer->start(20);
            });
            // m_left lets the test see that the client really closed its connection. The socket is
            // deleted later and not here, because it is still emitting this signal.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                m_left = true;
                socket->deleteLater();
            });
        });
        {
            // Port and flag change under one lock, so a waiter that sees m_ready also sees the
            // final port. exec() has not started yet, but the socket already listens: a client
            // connecting in between is queued by the system and accepted once the loop runs.
            QMutexLocker lock(&m_mutex);
            m_port = listening ? server.serverPort() : 0;
            m_ready = true;
            m_readyChanged.wakeAll();
        }
        // With nothing to serve the thread ends here, and the waiting caller has already been
        // given port 0.
        if (listening)
            exec();
    }

private:
    // Guards m_ready and m_port, the two values handed from run() to startListening().
    QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    std::atomic<int> m_sent{0};
    std::atomic<bool> m_left{false};
};

// A server on a thread of its own that answers every request, after delayMs, with the same raw
// reply bytes and then closes the connection (or, holding, keeps it open until the client goes).
class CannedServer : public QThread
{
public:
    // Close ends the connection after the reply, which is also what marks the end of a body sent
    // without a length. Hold leaves it open, so a client that returns early has decided from the
    // bytes alone and not because the connection ended.
    enum class After { Close, Hold };
    // The reply is the whole answer, status line and headers included, and is written byte for
    // byte, so a malformed one reaches the client malformed.
    CannedServer(QByteArray reply, int delayMs = 0, After after = After::Close)
        : m_reply(std::move(reply))
        , m_delayMs(delayMs)
        , m_after(after)
    {
    }
    ~CannedServer() override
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
    // Call it only after startListening() has returned; before that the port in it is 0. It reads
    // m_port without the lock, which holds because run() writes the port once, before the flag
    // that startListening() waits for under the lock.
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_port)); }

protected:
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            // One buffer per connection, owned by the handler that captures it and freed when the
            // socket and its connections go.
            auto seen = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
                // The end of the head is looked for before and after the append, so the reply is
                // scheduled once, in the read that completes the empty line. With "GET /x
                // HTTP/1.1" in one read and the rest in the next, the first read returns and the
                // second schedules; whatever comes later finds before true.
                const bool before = seen->contains("\r\n\r\n");
                seen->append(socket->readAll());
                if (before || !seen->contains("\r\n\r\n"))
                    return;
                // The socket is the timer's context: if the client leaves during the delay, the
                // socket is deleted and the pending reply is dropped with it instead of being
                // written to a dead pointer.
                QTimer::singleShot(m_delayMs, socket, [this, socket] {
                    socket->write(m_reply);
                    // write() has only queued the bytes. disconnectFromHost() sends the queue out
                    // before closing, so a reply of several megabytes is not cut by the close.
                    if (m_after == After::Close)
                        socket->disconnectFromHost();
                });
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
    // These three are fixed before the thread starts and never change, so run() reads them without
    // the lock.
    const QByteArray m_reply;
    const int m_delayMs;
    const After m_after;
    QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
};

// A server on a thread of its own that answers every request with a body of `size` bytes told by
// its length, written in small pieces as the client takes them: the server holds no copy.
class StreamServer : public QThread
{
public:
    explicit StreamServer(qint64 size)
        : m_size(size)
    {
    }
    ~StreamServer() override
    {
        quit();
        wait();
    }
    // Starts the thread and waits for the port in the same way as CannedServer::startListening().
    // A failed listen() gives an address with port 0, which the test catches by asking for
    // url.port() > 0.
    QUrl start_()
    {
        start();
        QMutexLocker lock(&m_mutex);
        while (!m_ready)
            m_readyChanged.wait(&m_mutex);
        return QUrl(QStringLiteral("http://127.0.0.1:%1/big").arg(m_port));
    }

protected:
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            // Holds the state of one connection: -1 until a request has come, then the number of
            // body bytes still to write, then -2 once the close has been asked for. Both handlers
            // share it through the pointer.
            auto left = std::make_shared<qint64>(-1);
            // Called once for the head and then on every bytesWritten. While left is -1 or -2
            // neither branch below applies, so a call before the request or after the end does
            // nothing.
            auto more = [socket, left] {
                static const QByteArray piece(64 * 1024, 'a');
                // Refills the socket's queue until at least 4 * 65536 = 262144 bytes wait in it,
                // then stops until bytesWritten reports that some have gone. Without the limit the
                // whole body would be queued in this process and would count in the peak that
                // aLargeReplyIsHeldOnce() measures.
                while (*left > 0 && socket->bytesToWrite() < 4 * piece.size()) {
                    // The last piece is whatever is left: a size of 100000 goes out as 65536 and
                    // then 34464 bytes, so the body matches the Content-Length exactly.
                    const qint64 n = std::min<qint64>(*left, piece.size());
                    socket->write(piece.constData(), n);
                    *left -= n;
                }
                // The queue is still draining when the last byte has been handed over, so
                // bytesWritten will call this again; the change to -2 makes sure the close is
                // asked for once.
                if (*left == 0) {
                    *left = -2;
                    socket->disconnectFromHost();
                }
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, left, more] {
                socket->readAll();
                // Further reads of the same request find the state already changed and must not
                // send a second head into the body.
                if (*left != -1)
                    return;
                *left = m_size;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_size)
                              + "\r\nConnection: close\r\n\r\n");
                more();
            });
            // This is what carries the body on: the call in the readyRead handler fills the queue
            // once, and from then on each drained part brings the next.
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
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
    const qint64 m_size;
    QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
};

// A server on a thread of its own that keeps every connection open and answers each whole
// request on it (its head and the body its Content-Length gives) with the same reply: it counts
// the connections and records each request's head.
class KeepAliveServer : public QThread
{
public:
    explicit KeepAliveServer(QByteArray reply)
        : m_reply(std::move(reply))
    {
    }
    ~KeepAliveServer() override
    {
        quit();
        wait();
    }
    QUrl start_()
    {
        start();
        QMutexLocker lock(&m_mutex);
        while (!m_ready)
            m_readyChanged.wait(&m_mutex);
        return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(m_port));
    }
    // Can be called while the server is running. The mutex is mutable so that this const reader,
    // and heads() below, can take the same lock as the server thread.
    int connections() const
    {
        QMutexLocker lock(&m_mutex);
        return m_connections;
    }
    // Returns a copy made under the lock, so requests that arrive later do not change the list the
    // caller is walking through.
    QList<QByteArray> heads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_heads;
    }

protected:
    void run() override
    {
        QTcpServer server;
        const bool listening = server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            // Takes all connections that wait, since several may have arrived by the time the
            // signal is handled; each has to be counted and given its handlers.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                {
                    QMutexLocker lock(&m_mutex);
                    ++m_connections;
                }
                auto seen = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
                    seen->append(socket->readAll());
                    // One read may bring part of a request, a whole one, or the end of one and the
                    // start of the next. The loop answers whole requests until the buffer holds
                    // none, and the remainder waits for the next read.
                    for (;;) {
                        const int end = seen->indexOf("\r\n\r\n");
                        if (end < 0)
                            return;
                        // A deep copy without the empty line, so it outlives the removal from the
                        // buffer below. Its lines are still divided by CR LF, which is why the
                        // test can look for "\nconnection: close" inside it.
                        const QByteArray head = seen->left(end);
                        qint64 length = 0;
                        // Header names are compared in lower case, as HTTP does not distinguish.
                        // "content-length:" is 15 characters, so for "Content-Length: 3145728\r"
                        // mid(15) leaves " 3145728\r" and trimming gives 3145728. A request
                        // without the header has a body of 0 bytes.
                        for (const QByteArray &line : head.split('\n'))
                            if (line.toLower().startsWith("content-length:"))
                                length = line.mid(15).trimmed().toLongLong();
                        // A whole request is the head, the 4 bytes of its empty line and the body.
                        // A 3 MB body arrives in many reads, and until its last byte is here each
                        // of them returns at this point with the buffer kept.
                        if (seen->size() < end + 4 + length)
                            return;
                        // Leaves the buffer at the first byte of the next request, if there is
                        // one, which is what the next pass expects.
                        seen->remove(0, int(end + 4 + length));
                        {
                            QMutexLocker lock(&m_mutex);
                            m_heads << head;
                        }
                        // No close follows. Whether a second request comes on this connection or
                        // on a new one is left to the client, and m_connections shows which it
                        // chose.
                        socket->write(m_reply);
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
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
    const QByteArray m_reply;
    mutable QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    int m_connections = 0;
    QList<QByteArray> m_heads;
};

// Sets an environment variable for one scope and puts back what was there.
class ScopedEnv
{
public:
    // The initialisers record the old state before the body changes it. Whether the variable was
    // set is kept apart from its value, because an empty variable and an absent one both read as
    // an empty array but have to be restored differently.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        // The test is for null and not for empty: QByteArray() removes the variable, while an
        // empty but non-null value sets it to nothing.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would put the old value back a second time, possibly after somebody else had changed
    // the variable.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the uses here pass string
    // literals.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 where there is none.
qint64 statusBytes(const char *name)
{
    // Where there is no /proc the open fails, and the -1 lets the memory test skip itself.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // A line reads like "VmRSS: 1234 kB". What follows the colon is trimmed, its first word taken
    // as a number and multiplied by 1024, here giving 1263616. Matching the colon as well keeps a
    // name from matching a longer one that starts the same.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(QByteArray(name) + ':'))
            return line.mid(int(strlen(name)) + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// Starts a new peak of the resident set (Linux); false where it cannot.
bool resetPeak()
{
    // VmHWM is otherwise the highest value since the process began, so an earlier test with large
    // replies could hide the peak of the one being measured.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Without the length the body has no stated end, and the client must read until the connection
// closes. That suits CannedServer's default of closing after the reply.
QByteArray httpReply(const QByteArray &body, bool withLength, int status = 200)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/octet-stream\r\n";
    if (withLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head + body;
}

// Sets just these three fields. The rest keep the defaults of Request, and the default-cap rows of
// replyPastTheCapIsRefused() count on maxReplyBytes being among them.
webrequest::Request getFrom(const QUrl &url, int timeoutMs = 10000)
{
    webrequest::Request r;
    r.method = "GET";
    r.url = url;
    r.timeoutMs = timeoutMs;
    return r;
}

// Builds a Reply as if it had arrived, for testing the readers without a server. transportOk must
// be set, so that status and body are what gets judged and not a failed transport.
webrequest::Reply replyWith(int status, const QByteArray &body)
{
    webrequest::Reply r;
    r.transportOk = true;
    r.status = status;
    r.body = body;
    return r;
}
} // namespace

// The pure pieces of the request helper: encodings, multipart bytes, the envelope rule and the
// address policy; and the two transport failures that need no server (refused, no reply).
class TestWebRequest : public QObject
{
    Q_OBJECT
private slots:
    // libcurl and the libraries it brings are mapped at the first request, not before: a session
    // that sends none does not carry them (some megabytes of the program's memory).
    void libcurlIsOpenedAtTheFirstRequest()
    {
        // Searches the system's list of files mapped into this process for the library's name. It
        // gives false where that list cannot be opened, so the last check of this test needs a
        // Linux /proc.
        auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcurl");
        };
        // Holds only while nothing in this process has sent a request, so this slot has to stay
        // the first one. Linking the test program against libcurl would break it too, since the
        // loader would map the library at start.
        QVERIFY(!mapped());
        // A refused connection is enough to bring the library in, and it needs no server.
        const webrequest::Reply refused = webrequest::send(
            getFrom(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(ServiceProcess::closedPort()))));
        QVERIFY(!refused.transportOk);
        QVERIFY2(refused.error.contains(QStringLiteral("reddetti")), qPrintable(refused.error));
        QVERIFY(mapped());
    }

    void quotePlus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");
        // Traced: "+" becomes %2B, "&" %26 and "=" %3D, the space becomes "+", and "ö" becomes its
        // two UTF-8 bytes %C3%B6. A literal plus has to be escaped because a bare one already
        // stands for a space.
        QTest::newRow("password") << QStringLiteral("a+b&c=d ö") << QByteArray("a%2Bb%26c%3Dd+%C3%B6");
        QTest::newRow("file name") << QStringLiteral("ödev 1.py") << QByteArray("%C3%B6dev+1.py");
        // The slash is escaped as well, so a file name containing one stays a single segment when
        // it is put into a path.
        QTest::newRow("slash and plus") << QStringLiteral("a/b+c") << QByteArray("a%2Fb%2Bc");
        // Letters, digits and these four marks pass through unchanged.
        QTest::newRow("unreserved") << QStringLiteral("Az09_.-~") << QByteArray("Az09_.-~");
        QTest::newRow("reserved") << QStringLiteral("?#%:@!*'()") << QByteArray("%3F%23%25%3A%40%21%2A%27%28%29");
        QTest::newRow("control") << QStringLiteral("\r\n\t") << QByteArray("%0D%0A%09");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void quotePlus()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(webrequest::quotePlus(text), encoded);
    }

    // A request goes out once: the service did the work and the connection closed before any
    // byte of the reply, and a second sending's answer would stand for the first (Qt's HTTP layer
    // sent a request without a key again, unseen).
    void aLostReplyIsNotSentAgain_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expectedRequests");
        const QByteArray form = "a=1&b=%C3%B6";
        webrequest::Multipart m(QByteArray("b0undary"));
        m.addField(QStringLiteral("finish_exam_id"), QStringLiteral("7"));
        // A body of over 300000 bytes beside the two short forms: neither the size nor the key may
        // change how often the request is sent.
        m.addFile(QStringLiteral("file"), QStringLiteral("a.py"), "text/x-python", QByteArray(300000, 'x'));
        QTest::newRow("no key") << QByteArray() << QByteArray("application/x-www-form-urlencoded") << form << 1;
        QTest::newRow("form with a key") << QByteArray("k-1") << QByteArray("application/x-www-form-urlencoded")
                                         << form << 1;
        QTest::newRow("large multipart with a key") << QByteArray("k-2") << m.contentType() << m.body() << 1;
    }
    void aLostReplyIsNotSentAgain()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, expectedRequests);
        // The second reply is there only to be caught. A helper that sent the request twice would
        // return "already handed in" as the outcome of the first sending, and requestCount() would
        // be 2.
        DropServer server({QByteArray(), DropServer::json(R"({"ok":false,"description":"Bu sınav zaten teslim edildi."})")});
        const QUrl base = server.start_();
        QVERIFY(base.isValid());
        webrequest::Request r;
        r.url = base.resolved(QUrl(QStringLiteral("/api/v1/user/student/exams")));
        r.contentType = contentType;
        r.body = body;
        r.idempotencyKey = key;
        const webrequest::Reply reply = webrequest::send(r);
        QCOMPARE(server.requestCount(), expectedRequests);
        const auto seen = server.requests();
        // What the server recorded must be the caller's bytes and key unchanged. In the row
        // without a key, the header is expected to read as empty.
        for (const auto &one : seen) {
            QCOMPARE(one.body, body);
            QCOMPARE(one.header("Idempotency-Key"), key);
        }
        // The outcome is unknown and not simply failed: the request went out, so mayHaveArrived is
        // true, and the connection closed before any deadline, so timedOut is false. The text must
        // tell the learner that nothing was sent again.
        if (expectedRequests == 1) {
            QVERIFY(!reply.transportOk);
            QVERIFY(reply.closedBeforeReply);
            QVERIFY(!reply.timedOut);
            QVERIFY(reply.mayHaveArrived);
            QVERIFY2(reply.error.contains(QStringLiteral("yeniden gönderilmedi")), qPrintable(reply.error));
        }
    }

    // A key on a request that is answered changes nothing of the reply.
    void aKeyedRequestIsAnsweredAsAnyOther()
    {
        DropServer server({DropServer::json(R"({"ok":true,"result":{}})")});
        const QUrl base = server.start_();
        webrequest::Request r;
        r.url = base.resolved(QUrl(QStringLiteral("/x")));
        r.contentType = "application/x-www-form-urlencoded";
        r.body = "a=1";
        r.idempotencyKey = webrequest::newIdempotencyKey();
        const webrequest::Reply reply = webrequest::send(r);
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QCOMPARE(reply.body, QByteArray(R"({"ok":true,"result":{}})"));
        QCOMPARE(server.requests().value(0).header("Idempotency-Key"), r.idempotencyKey);
        // "a=1" is three bytes. The test sets no length itself, so this shows that the helper
        // counts the body.
        QCOMPARE(server.requests().value(0).header("Content-Length"), QByteArray("3"));
        QVERIFY(webrequest::newIdempotencyKey() != webrequest::newIdempotencyKey());
        QCOMPARE(r.idempotencyKey.size(), 36);
    }

    // Reply headers are capped as the body is: 2 MB of header lines fail the request as soon as
    // the cap is passed, and none of them reaches the caller (Qt's HTTP layer read them all, a
    // byte at a time, for 0.7 to 3 s, while the caller waited).
    void headersPastTheCapAreRefused_data()
    {
        QTest::addColumn<int>("lineLength");
        // Each filler line is 10 + 1000 + 2 = 1012 bytes, so the loop adds about 2070 of them. The
        // other row passes 2 MB with a single line, which covers a cap that counts whole lines
        // only.
        QTest::newRow("many lines") << 1000;
        QTest::newRow("one long line") << 2 * 1024 * 1024;
    }
    void headersPastTheCapAreRefused()
    {
        QFETCH(int, lineLength);
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        const QByteArray line = "X-Filler: " + QByteArray(lineLength, 'a') + "\r\n";
        while (head.size() < 2 * 1024 * 1024)
            head += line;
        // The head ends properly and a valid two-byte body follows, so the size of the headers is
        // the only reason this reply can be refused.
        CannedServer server(head + "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
        server.startListening();
        QElapsedTimer t;
        t.start();
        // The 30 s deadline is far from the 500 ms bound below, so a failure by timeout cannot
        // pass for a refusal by size.
        const webrequest::Reply reply = webrequest::send(getFrom(server.url(), 30000));
        qInfo("2 MB of headers: %lld ms", t.elapsed());
        // Far above what the cap costs even on a loaded machine (a few ms), below reading them all.
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!reply.transportOk);
        QVERIFY2(reply.error.contains(QStringLiteral("başlıkları")), qPrintable(reply.error));
        QVERIFY(reply.headers.isEmpty());
        QVERIFY(reply.mayHaveArrived); // an answer came: the request reached the service
    }

    // The reply is read as HTTP/1.1 has it: a body by its length, in chunks (extensions and
    // trailers passed over) or to the connection's end; an interim 100 before the reply; a head
    // with bare line ends. A body cut short, a chunk past the cap or no HTTP at all fail.
    void repliesAreReadAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status"); // 0: fails
        QTest::addColumn<QByteArray>("body");
        // A part of the text, looked for only in rows with status 0; in those rows the body column
        // is not compared.
        QTest::addColumn<QString>("error");
        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << 200
                                << QByteArray("hello") << QString();
        // The first size line is 4 with an extension after the semicolon, giving "wiki"; the next
        // gives the 6 bytes "pedia!"; the 0 ends the body and a trailer follows. The caller must
        // get the joined "wikipedia!" with none of the framing.
        QTest::newRow("chunked") << QByteArray("HTTP/1.1 201 Created\r\nTransfer-Encoding: chunked\r\n\r\n"
                                               "4;x=1\r\nwiki\r\n6\r\npedia!\r\n0\r\nX-Trailer: 1\r\n\r\n")
                                 << 201 << QByteArray("wikipedia!") << QString();
        // Neither a length nor chunks, so the body runs to the close of the connection. Here the
        // close is a normal end, unlike in the rows below where a promised length is not reached.
        QTest::newRow("to the end") << QByteArray("HTTP/1.0 200 OK\r\n\r\nuntil close") << 200
                                    << QByteArray("until close") << QString();
        // The status returned has to be that of the final head. A reader that stopped at the first
        // head would report 100 with no body.
        QTest::newRow("interim 100") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\n"
                                                   "Content-Length: 2\r\n\r\n{}")
                                     << 404 << QByteArray("{}") << QString();
        QTest::newRow("bare line ends") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nok") << 200
                                        << QByteArray("ok") << QString();
        QTest::newRow("no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << 204 << QByteArray() << QString();
        QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf") << 0
                                   << QByteArray() << QStringLiteral("yanıt tamamlanmadan");
        // The size "a" is hexadecimal, so 10 bytes are promised and 3 come.
        QTest::newRow("chunk cut short") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                       "a\r\nabc")
                                         << 0 << QByteArray() << QStringLiteral("yanıt tamamlanmadan");
        // FFFFFFFF announces 4294967295 bytes. The refusal must come from the announced size: the
        // three bytes that follow and the close would otherwise make it look like a reply cut
        // short.
        QTest::newRow("chunk past the cap") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                          "FFFFFFFF\r\nabc")
                                            << 0 << QByteArray() << QStringLiteral("boyutunu aşıyor");
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << 0 << QByteArray()
                                  << QStringLiteral("HTTP değil");
        // Content codings are undone: the caller gets the body itself.
        const QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xcb\x4d\x2d\xca\x48\x4c\x4a\x54\x48\xaf"
                              "\xca\x2c\x00\x00\x16\x6a\x00\xe0\x0c\x00\x00\x00",
                              32);
        // Content-Length counts the 32 coded bytes on the wire, while the expected body is the 12
        // bytes of decoded text.
        QTest::newRow("gzip") << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 32\r\n\r\n")
                + gzip << 200 << QByteArray("merhaba gzip") << QString();
        // qCompress() puts four bytes with the uncompressed size before the stream. They are Qt's
        // own and must be dropped before the data is sent as HTTP deflate.
        const QByteArray deflate = qCompress(QByteArray("merhaba deflate")).mid(4); // the zlib stream
        // Chunk sizes are written in hexadecimal, hence the base of 16. Chunking has to be undone
        // before decoding, so this row needs both steps in the right order.
        QTest::newRow("deflate in chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n")
                + QByteArray::number(deflate.size(), 16) + "\r\n" + deflate + "\r\n0\r\n\r\n"
            << 200 << QByteArray("merhaba deflate") << QString();
        QTest::newRow("gzip that is none") << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n"
                                                         "Content-Length: 5\r\n\r\nhello")
                                           << 0 << QByteArray() << QStringLiteral("Sunucudan anlaşılamayan");
        // The head ends at its empty line: one cut before it is not a reply.
        QTest::newRow("head cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n") << 0
                                        << QByteArray() << QStringLiteral("yanıt tamamlanmadan");
        QTest::newRow("head cut after the status") << QByteArray("HTTP/1.1 200 OK\r\n") << 0 << QByteArray()
                                                   << QStringLiteral("yanıt tamamlanmadan");
        // The length and body after this status line would be readable, so the version alone must
        // cause the refusal.
        QTest::newRow("a status line of HTTP/2") << QByteArray("HTTP/2 200 OK\r\nContent-Length: 2\r\n\r\nok") << 0
                                                 << QByteArray() << QStringLiteral("HTTP değil");
    }

    // Malformed replies are refused as soon as they are seen, with the Turkish text of a reply
    // that is not HTTP (or of a chunk past the cap), however long the server keeps the connection
    // open: never read to a deadline, never taken by a guess (the first of two lengths, a length
    // read as far as its digits go).
    void malformedRepliesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("error");
        const QString notHttp = QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (HTTP değil).");
        QTest::newRow("length -1") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nok") << notHttp;
        // 14 bytes follow, so a reader that took the leading 12 as the length would succeed with a
        // shortened body and nobody would notice.
        QTest::newRow("length with letters") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 12abc\r\n\r\n"
                                                           "okokokokokokok")
                                             << notHttp;
        // Taking the first length would give "ok" and taking the last "okok"; as the two disagree,
        // neither may be used.
        QTest::newRow("two lengths") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 4\r\n\r\n"
                                                   "okok")
                                     << notHttp;
        // Here an LF does arrive at the end, so a line is completed. The case in which none ever
        // comes is in headsWithNoLineEndAreRefusedAtOnce().
        QTest::newRow("bare CR line ends") << QByteArray("HTTP/1.1 200 OK\rContent-Length: 2\r\r\nok") << notHttp;
        // Bare LF throughout is accepted (see "bare line ends" above); what is refused in this row
        // and the next is mixing the two within one head.
        QTest::newRow("LF lines ended by CRLF") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\r\nok") << notHttp;
        QTest::newRow("CRLF lines ended by LF") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\nok")
                                                << notHttp;
        // A complete valid reply follows the 101. A reader that passed over every 1xx head as
        // interim would return it as a success with status 200.
        QTest::newRow("unasked switch of protocols")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")
            << notHttp;
        // 8000000000000000 is 2^63, one more than a signed 64-bit number can hold, so the size
        // counts as unreadable. The valid one-byte chunk before it means the check has to work in
        // the middle of a body.
        QTest::newRow("chunk size of 2^63") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                          "1\r\na\r\n8000000000000000\r\nabc")
                                            << QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (parça boyu okunamadı).");
        // 7FFFFFFFFFFFFFFF is 2^63 - 1 and still fits, but added to the one byte already received
        // it would overflow a signed total. It has to come out as past the cap and not as a
        // negative sum that looks small.
        QTest::newRow("chunk size near 2^63 after a chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n7FFFFFFFFFFFFFFF\r\nabc")
            << webrequest::tooLargeText(webrequest::kMaxReplyBytes);
        // After the three bytes "abc" the line end must follow, and "def" stands there instead, so
        // the announced size and the data do not agree.
        QTest::newRow("chunk data not closed by its line end")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcdef\r\n")
            << QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (parça boyu okunamadı).");
        // Lines libcurl cannot split into a name and a value: refused as not HTTP, not told as a
        // number of the library's.
        QTest::newRow("trailer line with no colon")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX-Trailer 1\r\n\r\n")
            << notHttp;
        QTest::newRow("CR inside a header name")
            << QByteArray("HTTP/1.1 200 OK\r\nT\r: c\r\nContent-Length: 2\r\n\r\nok") << notHttp;
        QTest::newRow("header line with no colon")
            << QByteArray("HTTP/1.1 200 OK\r\nNoColon\r\nContent-Length: 2\r\n\r\nok") << notHttp;
        // The explicit 50 is the length of the whole reply: 17 + 10 + 19 + 2 + 2 bytes. Without it
        // the array would end at the NUL, and the row would test a truncated head instead. Change
        // the text and the number together.
        QTest::newRow("NUL inside a header line")
            << QByteArray("HTTP/1.1 200 OK\r\nX-A: a\0b\r\nContent-Length: 2\r\n\r\nok", 50) << notHttp;
        // Bytes after the end of a compressed body, in a chunk of their own: the body is not one
        // compressed stream.
        const QByteArray deflate = qCompress(QByteArray("merhaba")).mid(4);
        QTest::newRow("bytes after a deflate body")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n")
                + QByteArray::number(deflate.size(), 16) + "\r\n" + deflate + "\r\n2\r\nxy\r\n0\r\n\r\n"
            << QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (sıkıştırılmış içerik açılamadı).");
    }
    void malformedRepliesAreRefusedAtOnce()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, error);
        // With Hold the server never ends the connection. A client that waited for more would run
        // into its 5 s deadline, so the check on timedOut below is what shows that the bytes
        // themselves led to the refusal.
        CannedServer server(raw, 0, CannedServer::After::Hold);
        QVERIFY(server.startListening() != 0);
        const webrequest::Reply reply = webrequest::send(getFrom(server.url(), 5000));
        QVERIFY(!reply.transportOk);
        QCOMPARE(reply.error, error);
        QVERIFY(!reply.timedOut);
        // Bytes came back, so the request had reached the server; for the same reason
        // closedBeforeReply must be false even though no usable reply came of it.
        QVERIFY(reply.mayHaveArrived);
        QVERIFY(!reply.closedBeforeReply);
        // Nothing parsed before the fault may reach the caller, not even a part that looked right.
        QVERIFY(reply.body.isEmpty());
        QVERIFY(reply.headers.isEmpty());
    }

    // A head that libcurl would wait on to the deadline, its line never ended by an LF: lines
    // ended by a bare CR alone, or a line past the head's cap. Refused as soon as it comes, while
    // the server keeps the connection open, not told as a wait that ran out.
    void headsWithNoLineEndAreRefusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("error");
        const QString notHttp = QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (HTTP değil).");
        // There is no LF at all, so a reader that works line by line never gets a first line to
        // judge and would wait for the rest.
        QTest::newRow("bare CR throughout") << QByteArray("HTTP/1.1 200 OK\rContent-Length: 2\r\rok") << notHttp;
        // The status line is whole and valid here, so the check cannot stop after the first line.
        QTest::newRow("bare CR after a whole line")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\rContent-Length: 2\r\rok") << notHttp;
        // The interim head is complete, and the fault lies in the head after it; the check has to
        // start afresh for every head on the connection.
        QTest::newRow("bare CR after an interim reply")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\rContent-Length: 2\r\rok") << notHttp;
        // 70 * 1024 = 71680 bytes without a line end, against a cap of 65536. The cap must
        // therefore count the unfinished line and not only finished ones.
        QTest::newRow("a line past the cap") << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") + QByteArray(70 * 1024, 'a')
                                             << QStringLiteral("Sunucunun yanıt başlıkları izin verilen 64 KB boyutunu "
                                                               "aşıyor; yanıt alınmadı.");
    }
    void headsWithNoLineEndAreRefusedAtOnce()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, error);
        // The reply comes a little after the request, as a service's does once it has read it.
        CannedServer server(raw, 50, CannedServer::After::Hold);
        QVERIFY(server.startListening() != 0);
        const webrequest::Reply reply = webrequest::send(getFrom(server.url(), 10000));
        QVERIFY(!reply.transportOk);
        QCOMPARE(reply.error, error);
        QVERIFY(!reply.timedOut);
        QVERIFY(reply.mayHaveArrived);
    }

    // A body after a whole head is the body's, whatever its bytes: a bare CR in it is no head's.
    void aBareCrInTheBodyIsTheBodys()
    {
        // The six bytes are a, CR, b, CR, c, d. The server holds the connection, so the length
        // alone ends the body, and a search for bare CRs that ran on past the head would refuse
        // this valid reply.
        CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\na\rb\rcd", 0, CannedServer::After::Hold);
        QVERIFY(server.startListening() != 0);
        const webrequest::Reply reply = webrequest::send(getFrom(server.url(), 10000));
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QCOMPARE(reply.body, QByteArray("a\rb\rcd"));
    }

    // The cap holds for the body the caller gets: a small compressed body that opens past the cap
    // is refused, so no caller holds more than the cap whatever the reply's coding.
    void theCapHoldsForTheDecodedBody()
    {
        // 3 MB of one letter shrinks to a small fraction, which the next line makes sure of. Both
        // the stated length and the bytes on the wire are then far below the 1 MB cap, so only
        // counting the decoded bytes can catch it.
        const QByteArray deflate = qCompress(QByteArray(3 << 20, 'a'), 9).mid(4);
        QVERIFY(deflate.size() < 64 * 1024);
        CannedServer server("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: "
                            + QByteArray::number(deflate.size()) + "\r\n\r\n" + deflate);
        QVERIFY(server.startListening() != 0);
        webrequest::Request r = getFrom(server.url());
        r.maxReplyBytes = 1 << 20;
        const webrequest::Reply reply = webrequest::send(r);
        QVERIFY(!reply.transportOk);
        QCOMPARE(reply.error, webrequest::tooLargeText(1 << 20));
        QVERIFY(reply.body.isEmpty());
    }

    // Every request has a connection of its own, opened for it and closed after it, and is
    // written once: no connection is kept for the next (a request on a kept connection that
    // died would be sent again unseen), and a large body is not held back for an interim answer
    // that could have it sent again (a 417 to "Expect: 100-continue").
    void everyRequestHasAConnectionOfItsOwn()
    {
        // A 417 is the answer that makes a client which sent an Expect header drop it and send the
        // request again. Getting it back as an ordinary status shows that no such second round
        // took place.
        KeepAliveServer server("HTTP/1.1 417 Expectation Failed\r\nContent-Length: 2\r\n\r\n{}");
        const QUrl url = server.start_();
        QVERIFY(url.port() > 0);
        webrequest::Request r = getFrom(url);
        r.method = "POST";
        r.contentType = "application/octet-stream";
        // 3 MB is large enough for libcurl to add "Expect: 100-continue" to an HTTP/1.1 POST by
        // default, so the header's absence below means the helper turned it off.
        r.body = QByteArray(3 << 20, 'x');
        // Two calls are needed, because only the second could reuse a connection.
        for (int i = 0; i < 2; ++i) {
            const webrequest::Reply reply = webrequest::send(r);
            QVERIFY2(reply.transportOk, qPrintable(reply.error));
            QCOMPARE(reply.status, 417);
            QCOMPARE(reply.body, QByteArray("{}"));
        }
        // One connection would mean that the first was kept and reused. Of the heads, more than
        // two would mean that a request was repeated.
        QCOMPARE(server.connections(), 2);
        const QList<QByteArray> heads = server.heads();
        QCOMPARE(heads.size(), 2);
        for (const QByteArray &head : heads) {
            // The head is lowered because header names have no fixed case, and the leading line
            // feed ties the match to the start of a line, so text inside a value does not count.
            QVERIFY2(!head.toLower().contains("\nexpect:"), head.constData());
            QVERIFY2(head.toLower().contains("\nconnection: close"), head.constData());
            // Nor is a compressed answer asked for: a service would spend its time compressing.
            QVERIFY2(!head.toLower().contains("\naccept-encoding:"), head.constData());
        }
    }

    // Proxies come from the environment as libcurl reads it: an https address outside this
    // computer goes through https_proxy (a tunnel), unless no_proxy names it; an address on this
    // computer never goes through one.
    void proxiesComeFromTheEnvironment()
    {
        // Unlike the server classes above, this one lives on the test's own thread and is served
        // only while that thread runs its event loop.
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost));
        QByteArray asked;
        connect(&proxy, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = proxy.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&asked, socket] {
                asked += socket->readAll();
                if (asked.contains("\r\n\r\n")) {
                    // Refusing the tunnel ends the exchange early. The CONNECT line has been
                    // recorded by then, and that is all the test needs from the proxy.
                    socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
                    socket->disconnectFromHost();
                }
            });
        });
        const QByteArray proxyUrl = "http://127.0.0.1:" + QByteArray::number(proxy.serverPort());
        // Both spellings are cleared because libcurl reads more than one, and the settings of the
        // machine running the tests must not decide the result.
        const ScopedEnv noAll("all_proxy", QByteArray());
        const ScopedEnv noAllUpper("ALL_PROXY", QByteArray());
        const ScopedEnv noHttpsUpper("HTTPS_PROXY", QByteArray());
        const ScopedEnv noList("no_proxy", QByteArray());
        const ScopedEnv noListUpper("NO_PROXY", QByteArray());
        const ScopedEnv noHttp("http_proxy", QByteArray());
        const ScopedEnv https("https_proxy", proxyUrl);
        // Names under .example are reserved and do not resolve, so the request cannot reach a real
        // host whichever way it goes.
        const webrequest::Request outside = getFrom(QUrl(QStringLiteral("https://okul.example/api")), 4000);
        webrequest::Reply reply;
        {
            // send() blocks its thread, and the proxy needs this one, so the request runs on
            // another. QTRY_VERIFY_WITH_TIMEOUT keeps the event loop turning until the thread is
            // over, and only after that is reply read.
            QThread *caller = QThread::create([&] { reply = webrequest::send(outside); });
            caller->start();
            QTRY_VERIFY_WITH_TIMEOUT(caller->isFinished(), 10000);
            delete caller;
        }
        QVERIFY(!reply.transportOk);
        // The proxy sees just the host and 443, the default port of https; the path stays out of
        // the CONNECT line.
        QVERIFY2(asked.startsWith("CONNECT okul.example:443 HTTP/1."), asked.constData());
        QVERIFY(!reply.error.isEmpty());

        CannedServer local(httpReply("yerel", true));
        QVERIFY(local.startListening() != 0);
        asked.clear();
        const webrequest::Reply direct = webrequest::send(getFrom(local.url()));
        QVERIFY2(direct.transportOk, qPrintable(direct.error));
        QCOMPARE(direct.body, QByteArray("yerel"));

        // Shadows noList for the rest of the test. Destruction runs in reverse order, so this one
        // first restores the unset state and noList then restores the value from before the test.
        const ScopedEnv listed("no_proxy", "okul.example");
        {
            QThread *caller = QThread::create([&] { reply = webrequest::send(outside); });
            caller->start();
            QTRY_VERIFY_WITH_TIMEOUT(caller->isFinished(), 10000);
            delete caller;
        }
        QVERIFY(!reply.transportOk);
        // Recording was cleared before the local request, so an empty buffer here shows that
        // neither that request nor the one named in no_proxy went to the proxy.
        QCOMPARE(asked, QByteArray());
    }
    void repliesAreReadAsTheyCome()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        // The default of closing after the reply is needed: the close ends the body of the row
        // without a length, and produces the failure in the rows that are cut short.
        CannedServer server(raw);
        server.startListening();
        const webrequest::Reply reply = webrequest::send(getFrom(server.url()));
        if (status == 0) {
            QVERIFY(!reply.transportOk);
            QVERIFY2(reply.error.contains(error), qPrintable(reply.error));
            QVERIFY(reply.mayHaveArrived);
            return;
        }
        QVERIFY2(reply.transportOk, qPrintable(reply.error));
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
    }

    // Each way libcurl can give an exchange up, as the caller gets it: the Turkish text the
    // learner reads (today's text for each failure) and the flags the callers act on.
    void everyLibraryResultIsToldInTurkish_data()
    {
        // The first seven columns fill a webrequest::detail::Ended as if an exchange had stopped
        // there, and the last four are what failure() has to make of it. No request is sent.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("osError");
        QTest::addColumn<int>("verifyResult");
        QTest::addColumn<int>("proxyStatus");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("replyBegun");
        QTest::addColumn<bool>("inHead");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mayHaveArrived");
        QTest::addColumn<bool>("closedBeforeReply");
        QTest::addColumn<bool>("timedOut");
        const QString certificate = QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.");
        const QString closedBefore = QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı; isteğin sunucuya ulaşıp "
                                                    "ulaşmadığı bilinmiyor. İstek kendiliğinden yeniden gönderilmedi.");
        const QString cut = QStringLiteral("Sunucu bağlantıyı yanıt tamamlanmadan kapattı.");
        const QString notHttp = QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (HTTP değil).");
        const QString proxy = QStringLiteral("Ağ ayarlarınızı kontrol ediniz.");
        // The arguments are positional, with three flags before the text (sent, reply begun, in
        // the head) and three after it (may have arrived, closed before reply, timed out). Swapped
        // flags still compile, so check the order when adding a row.
        auto row = [](const char *name, CURLcode code, int osError, int verify, int proxyStatus, bool sent,
                      bool replyBegun, bool inHead, const QString &text, bool may, bool closed, bool timedOut) {
            QTest::newRow(name) << int(code) << osError << verify << proxyStatus << sent << replyBegun << inHead << text
                                << may << closed << timedOut;
        };
        row("wait ran out", CURLE_OPERATION_TIMEDOUT, 0, 0, 0, true, true, false, webrequest::timeoutText(15000), true,
            false, true);
        // A wait that ran out counts as perhaps arrived even with sent false; compare the failed
        // connections below, which surely did not arrive.
        row("wait ran out while connecting", CURLE_OPERATION_TIMEDOUT, 0, 0, 0, false, false, true,
            webrequest::timeoutText(15000), true, false, true);
        row("no such host", CURLE_COULDNT_RESOLVE_HOST, 0, 0, 0, false, false, true,
            QStringLiteral("Sunucu bulunamadı: okul.example. İnternet bağlantınızı kontrol ediniz."), false, false, false);
        // The next rows share one libcurl code and differ in the system's error: refused, no
        // network and host unreachable have texts of their own. The last, ETIMEDOUT, gets the
        // general text and does not set timedOut, which is kept for the request's own deadline.
        row("refused", CURLE_COULDNT_CONNECT, ECONNREFUSED, 0, 0, false, false, true,
            QStringLiteral("Sunucuya bağlanılamadı: okul.example bağlantıyı reddetti."), false, false, false);
        row("no network", CURLE_COULDNT_CONNECT, ENETUNREACH, 0, 0, false, false, true,
            QStringLiteral("Ağ bağlantısı yok. İnternet bağlantınızı kontrol ediniz."), false, false, false);
        row("host unreachable", CURLE_COULDNT_CONNECT, EHOSTUNREACH, 0, 0, false, false, true,
            QStringLiteral("Ağ bağlantısı yok. İnternet bağlantınızı kontrol ediniz."), false, false, false);
        row("no connection otherwise", CURLE_COULDNT_CONNECT, ETIMEDOUT, 0, 0, false, false, true,
            QStringLiteral("Sunucuya bağlanılamadı: okul.example."), false, false, false);
        row("no such proxy", CURLE_COULDNT_RESOLVE_PROXY, 0, 0, 0, false, false, true,
            QStringLiteral("Ara sunucu (proxy) bulunamadı. ") + proxy, false, false, false);
        // A nonzero proxy status takes precedence over the receive error that libcurl reports. The
        // tunnel never opened, so the request cannot have arrived.
        row("proxy refused the tunnel", CURLE_RECV_ERROR, 0, 0, 403, false, false, true,
            QStringLiteral("Ara sunucu (proxy) bağlantıya izin vermedi (yanıtı 403); istek sunucuya gönderilmedi. ")
                + proxy,
            false, false, false);
        row("proxy asked for a password", CURLE_RECV_ERROR, 0, 0, 407, false, false, true,
            QStringLiteral("Ara sunucu (proxy) kullanıcı adı ve parola istedi (yanıtı 407); istek sunucuya "
                           "gönderilmedi. ")
                + proxy,
            false, false, false);
        row("proxy handshake", CURLE_PROXY, 0, 0, 0, false, false, true,
            QStringLiteral("Ara sunucu (proxy) ile bağlantı kurulamadı. ") + proxy, false, false, false);
        // The verification failed but verifyResult is 0, so the chain itself had no fault; that is
        // told as a certificate made out to another name.
        row("certificate for another name", CURLE_PEER_FAILED_VERIFICATION, 0, 0, 0, false, false, true,
            certificate + QStringLiteral(" (sertifika bu sunucunun adına verilmemiş)"), false, false, false);
        row("self-signed certificate", CURLE_PEER_FAILED_VERIFICATION, 0, 18, 0, false, false, true,
            certificate + QStringLiteral(" (sertifika kendi kendine imzalanmış)"), false, false, false);
        row("unknown authority", CURLE_PEER_FAILED_VERIFICATION, 0, 20, 0, false, false, true,
            certificate + QStringLiteral(" (sertifikayı veren kuruluş tanınmıyor)"), false, false, false);
        row("expired certificate", CURLE_PEER_FAILED_VERIFICATION, 0, 10, 0, false, false, true,
            certificate + QStringLiteral(" (sertifikanın süresi dolmuş)"), false, false, false);
        // A verify result without a wording of its own gets the plain certificate text with
        // nothing added.
        row("other certificate fault", CURLE_PEER_FAILED_VERIFICATION, 0, 50, 0, false, false, true, certificate, false,
            false, false);
        row("handshake failed", CURLE_SSL_CONNECT_ERROR, 0, 0, 0, false, false, true,
            QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı (TLS el sıkışması başarısız oldu); istek "
                           "gönderilmedi. Adresin türü yanlış olabilir: http ile çalışan bir sunucuya https ile "
                           "bağlanılmış olabilir."),
            false, false, false);
        row("authorities unreadable", CURLE_SSL_CACERT_BADFILE, 0, 0, 0, false, false, true, certificate, false, false,
            false);
        // The same libcurl code as "handshake failed"; sent decides. Once the request has gone
        // out, the text may no longer say that it was not sent, and mayHaveArrived turns true.
        row("secure connection broke after sending", CURLE_SSL_CONNECT_ERROR, 0, 0, 0, true, true, false,
            QStringLiteral("Bağlantı hatası: güvenli bağlantı yanıt tamamlanmadan koptu."), true, false, false);
        row("closed before any reply", CURLE_GOT_NOTHING, 0, 0, 0, true, false, true, closedBefore, true, true, false);
        // A reset counts like a plain close as long as no reply had begun. In the next row
        // replyBegun is true, and the same error becomes a reply cut short with closedBeforeReply
        // false.
        row("reset before any reply", CURLE_RECV_ERROR, ECONNRESET, 0, 0, true, false, true, closedBefore, true, true,
            false);
        row("reset in the reply", CURLE_RECV_ERROR, ECONNRESET, 0, 0, true, true, false, cut, true, false, false);
        row("cut short", CURLE_PARTIAL_FILE, 0, 0, 0, true, true, false, cut, true, false, false);
        // This row and the next differ only in sent: before it the request surely did not arrive,
        // after it a part or all of it may have.
        row("closed before sending", CURLE_SEND_ERROR, EPIPE, 0, 0, false, false, true,
            QStringLiteral("Sunucu bağlantıyı istek gönderilmeden kapattı."), false, false, false);
        row("broke while sending", CURLE_SEND_ERROR, EPIPE, 0, 0, true, false, true,
            QStringLiteral("Bağlantı hatası: istek gönderilirken bağlantı koptu."), true, false, false);
        row("weird reply", CURLE_WEIRD_SERVER_REPLY, 0, 0, 0, true, true, true, notHttp, true, false, false);
        row("HTTP/0.9", CURLE_UNSUPPORTED_PROTOCOL, 0, 0, 0, true, false, true, notHttp, true, false, false);
        row("content coding broken", CURLE_BAD_CONTENT_ENCODING, 0, 0, 0, true, true, false,
            QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (sıkıştırılmış içerik açılamadı)."), true, false, false);
        // Three rows for one code. With a reply begun it means a header or trailer line that could
        // not be taken in, told as not HTTP; with no reply begun it has no such meaning and falls
        // back to the numbered text.
        row("a header line libcurl cannot store", CURLE_BAD_FUNCTION_ARGUMENT, 0, 0, 0, true, true, true, notHttp,
            true, false, false);
        row("a trailer line libcurl cannot store", CURLE_BAD_FUNCTION_ARGUMENT, 0, 0, 0, true, true, false, notHttp,
            true, false, false);
        row("bad argument before any reply", CURLE_BAD_FUNCTION_ARGUMENT, 0, 0, 0, true, false, true,
            QStringLiteral("Bağlantı hatası: istek tamamlanamadı (hata 43)."), true, false, false);
        // In the body a write error is told as a broken compressed stream. In the head, the next
        // row, there is no body to decode and the numbered text is used.
        row("bytes after a compressed body", CURLE_WRITE_ERROR, 0, 0, 0, true, true, false,
            QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (sıkıştırılmış içerik açılamadı)."), true, false, false);
        row("write error in the head", CURLE_WRITE_ERROR, 0, 0, 0, true, true, true,
            QStringLiteral("Bağlantı hatası: istek tamamlanamadı (hata 23)."), true, false, false);
        row("past the cap", CURLE_FILESIZE_EXCEEDED, 0, 0, 0, true, true, false, webrequest::tooLargeText(1 << 20), true,
            false, false);
        // Running out of memory while in the head is told as headers past the cap; in the body,
        // the next row, it is told as lack of memory.
        row("a head line past what libcurl holds", CURLE_OUT_OF_MEMORY, 0, 0, 0, true, true, true,
            QStringLiteral("Sunucunun yanıt başlıkları izin verilen 64 KB boyutunu aşıyor; yanıt alınmadı."), true, false,
            false);
        row("memory for the body", CURLE_OUT_OF_MEMORY, 0, 0, 0, true, true, false,
            QStringLiteral("Bağlantı hatası: yanıt için bellek yetmedi."), true, false, false);
        row("address libcurl cannot read", CURLE_URL_MALFORMAT, 0, 0, 0, false, false, true,
            QStringLiteral("Geçersiz sunucu adresi: \"okul.example\"."), false, false, false);
        // A code without a text of its own gives the numbered fallback, 16 being the value of the
        // code passed in. Whether the request had been sent picks between two wordings.
        row("any other after sending", CURLE_HTTP2, 0, 0, 0, true, true, false,
            QStringLiteral("Bağlantı hatası: istek tamamlanamadı (hata 16)."), true, false, false);
        row("any other before sending", CURLE_HTTP2, 0, 0, 0, false, false, true,
            QStringLiteral("Bağlantı hatası: sunucuya ulaşılamadı (hata 16)."), false, false, false);
    }
    void everyLibraryResultIsToldInTurkish()
    {
        QFETCH(int, code);
        QFETCH(int, osError);
        QFETCH(int, verifyResult);
        QFETCH(int, proxyStatus);
        QFETCH(bool, sent);
        QFETCH(bool, replyBegun);
        QFETCH(bool, inHead);
        QFETCH(QString, text);
        QFETCH(bool, mayHaveArrived);
        QFETCH(bool, closedBeforeReply);
        QFETCH(bool, timedOut);
        webrequest::detail::Ended e;
        e.code = code;
        e.osError = osError;
        e.verifyResult = verifyResult;
        e.proxyStatus = proxyStatus;
        e.host = QStringLiteral("okul.example");
        // This and maxReplyBytes must match the timeoutText(15000) and tooLargeText(1 << 20) that
        // the table expects.
        e.timeoutMs = 15000;
        e.maxReplyBytes = 1 << 20;
        e.sent = sent;
        e.replyBegun = replyBegun;
        e.inHead = inHead;
        // Starts as true, so that rows expecting false show that failure() writes the flag and
        // does not merely leave it.
        bool unforeseen = true;
        const webrequest::Reply r = webrequest::detail::failure(e, &unforeseen);
        QVERIFY(!r.transportOk);
        QCOMPARE(r.error, text);
        // The flag has to be true exactly when the text falls back to a bare number, "(hata N)". A
        // new text for a code therefore has to clear the flag as well.
        QCOMPARE(unforeseen, r.error.contains(QStringLiteral("(hata ")));
        QCOMPARE(r.mayHaveArrived, mayHaveArrived);
        QCOMPARE(r.closedBeforeReply, closedBeforeReply);
        QCOMPARE(r.timedOut, timedOut);
    }

    // Whatever libcurl's result and wherever the exchange stood, the learner reads a Turkish
    // text and never libcurl's own English.
    void noLibraryResultReachesTheLearnerInEnglish()
    {
        // The library is opened at run time, because linking to it would map it at start and break
        // the first test. The header still supplies the function's type through decltype, which
        // needs no symbol.
        QLibrary library(QStringLiteral("curl"), 4);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        const auto strerror = reinterpret_cast<decltype(&curl_easy_strerror)>(library.resolve("curl_easy_strerror"));
        QVERIFY(strerror);
        // Begins at 1 because 0 is success, and ends at the last code that the header knows.
        for (int code = 1; code < CURL_LAST; ++code) {
            const QString english = QString::fromLatin1(strerror(CURLcode(code)));
            // The remainder by 4 says how far the exchange got: 0 not sent, 1 sent, 2 reply begun
            // and still in its head, 3 in the body. Stages 4 to 7 repeat this with a proxy; stage
            // 6, for example, is a proxied request whose reply head had begun.
            for (int stage = 0; stage < 8; ++stage) {
                webrequest::detail::Ended e;
                e.code = code;
                if (stage >= 4) // the same through a proxy
                    e.proxy = QStringLiteral("vekil.okul:3128");
                e.host = QStringLiteral("okul.example");
                e.timeoutMs = 10000;
                e.maxReplyBytes = webrequest::kMaxReplyBytes;
                e.sent = stage % 4 >= 1;
                e.replyBegun = stage % 4 >= 2;
                e.inHead = stage % 4 < 3;
                const webrequest::Reply r = webrequest::detail::failure(e);
                QVERIFY(!r.transportOk);
                QVERIFY2(!r.error.isEmpty(), qPrintable(english));
                QVERIFY2(!r.error.contains(english, Qt::CaseInsensitive), qPrintable(r.error));
                // A cheap sign that the text is Turkish: it must contain at least one letter that
                // English does not have. A new text without such a letter fails here even if it is
                // correct.
                QVERIFY2(r.error.contains(QRegularExpression(QStringLiteral("[çğıöşüİ]"))), qPrintable(r.error));
            }
        }
    }

    // The text of a wait says the wait it had.
    void timeoutTextSaysTheWait()
    {
        QVERIFY(webrequest::timeoutText(15000).contains(QStringLiteral("Sunucu 15 saniye içinde")));
        // 14200 ms is 14.2 s and is told as 15: the seconds are rounded up, so the text never
        // claims a shorter wait than there was.
        QVERIFY(webrequest::timeoutText(14200).contains(QStringLiteral("Sunucu 15 saniye içinde")));
    }

    void formKeepsOrderAndEncodesNames()
    {
        // Pairs go out in the order given. A lone space becomes "+", the name "pass word" becomes
        // pass+word, and the "=" inside a value becomes %3D so that it cannot be read as a
        // separator.
        QCOMPARE(webrequest::formEncode({{QStringLiteral("email"), QStringLiteral(" ")},
                                         {QStringLiteral("pass word"), QStringLiteral("x=y")},
                                         {QStringLiteral("group"), QStringLiteral("student")}}),
                 QByteArray("email=+&pass+word=x%3Dy&group=student"));
        QCOMPARE(webrequest::formEncode({}), QByteArray());
    }

    void multipartBytes()
    {
        // A fixed boundary makes the bytes comparable; the objects made without one at the end
        // must get different boundaries.
        webrequest::Multipart m("BOUND");
        m.addField(QStringLiteral("mac_address"), QStringLiteral("0x1a"));
        // The quote and the line break in the file name come out as %22 and %0D%0A, since raw they
        // would end the quoted value or the header line. The line break in the content must stay
        // as it is.
        m.addFile(QStringLiteral("file"), QStringLiteral("a\"b\r\nc.py"), "text/x-python", "x\r\ny");
        QCOMPARE(m.contentType(), QByteArray("multipart/form-data; boundary=BOUND"));
        QCOMPARE(m.body(), QByteArray("--BOUND\r\n"
                                      "Content-Disposition: form-data; name=\"mac_address\"\r\n\r\n"
                                      "0x1a\r\n"
                                      "--BOUND\r\n"
                                      "Content-Disposition: form-data; name=\"file\"; filename=\"a%22b%0D%0Ac.py\"\r\n"
                                      "Content-Type: text/x-python\r\n\r\n"
                                      "x\r\ny\r\n"
                                      "--BOUND--\r\n"));
        QVERIFY(webrequest::Multipart().boundary() != webrequest::Multipart().boundary());
    }

    void envelope_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Result::Kind>("kind");
        QTest::addColumn<QString>("description");
        // The ok field decides and the HTTP status does not: a true with 500 is a success, and a
        // false with 200 in the next row is a refusal.
        QTest::newRow("true with 500") << 500 << QByteArray(R"({"ok":true,"result":{}})") << Result::Success << QString();
        QTest::newRow("false with 200") << 200 << QByteArray(R"({"ok":false,"description":"Hatalı şifre"})")
                                        << Result::Refused << QStringLiteral("Hatalı şifre");
        // The numbers 1 and 1.0 count as true. The text "true", the number 2 and null do not, and
        // with a description each of those is a refusal.
        QTest::newRow("one") << 200 << QByteArray(R"({"ok":1})") << Result::Success << QString();
        QTest::newRow("one point zero") << 200 << QByteArray(R"({"ok":1.0})") << Result::Success << QString();
        QTest::newRow("text true") << 200 << QByteArray(R"({"ok":"true","description":"d"})") << Result::Refused
                                   << QStringLiteral("d");
        QTest::newRow("zero") << 200 << QByteArray(R"({"ok":0,"description":"d"})") << Result::Refused << QStringLiteral("d");
        QTest::newRow("two") << 200 << QByteArray(R"({"ok":2,"description":"d"})") << Result::Refused << QStringLiteral("d");
        QTest::newRow("null") << 200 << QByteArray(R"({"ok":null,"description":"d"})") << Result::Refused << QStringLiteral("d");
        // A description that is not text is shown as compact JSON: 42 stays 42, and the list
        // becomes ["a",1].
        QTest::newRow("number description") << 200 << QByteArray(R"({"ok":false,"description":42})") << Result::Refused
                                            << QStringLiteral("42");
        QTest::newRow("list description") << 200 << QByteArray(R"({"ok":false,"description":["a",1]})")
                                          << Result::Refused << QStringLiteral("[\"a\",1]");
        // A refusal has to say why; without a description the envelope counts as Failed.
        // readExamList() treats the same body as Refused, with a text of its own.
        QTest::newRow("refusal without description") << 200 << QByteArray(R"({"ok":false})") << Result::Failed << QString();
        QTest::newRow("no ok") << 200 << QByteArray(R"({"result":{}})") << Result::Failed << QString();
        QTest::newRow("not json") << 200 << QByteArray("<html>Bakımda</html>") << Result::Failed << QString();
        // Valid JSON, but the top level has to be an object.
        QTest::newRow("array") << 200 << QByteArray(R"([{"ok":true}])") << Result::Failed << QString();
        QTest::newRow("empty body") << 502 << QByteArray() << Result::Failed << QString();
    }
    void envelope()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Result::Kind, kind);
        QFETCH(QString, description);
        const Result r = productservice::readEnvelope(replyWith(status, body));
        QCOMPARE(r.kind, kind);
        QCOMPARE(r.description, description);
        // A failure has no description from the service, so it must bring its own text or the
        // learner would see nothing.
        if (kind == Result::Failed)
            QVERIFY(!r.error.isEmpty());
    }

    void transportFailureKeepsItsText()
    {
        webrequest::Reply r;
        r.error = QStringLiteral("Sunucuya bağlanılamadı");
        const Result out = productservice::readEnvelope(r);
        QCOMPARE(out.kind, Result::Failed);
        QCOMPARE(out.error, r.error);
    }

    void macAddressText()
    {
        // Lower case and without padding: the two leading zeros of 001A2B3C4D5E are dropped,
        // leaving 10 digits. Padding to 12 digits would give a different text for the same
        // machine.
        QCOMPARE(productservice::macAddressText(0x001A2B3C4D5EULL), QStringLiteral("0x1a2b3c4d5e"));
        QCOMPARE(productservice::macAddressText(0x9C1A2B3C4D5EULL), QStringLiteral("0x9c1a2b3c4d5e"));
        QCOMPARE(productservice::macAddressText(0), QStringLiteral("0x0"));
    }

    void addressPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://okul.example/api" << true;
        QTest::newRow("loopback v4") << "http://127.0.0.1:8765" << true;
        // The whole 127 block is loopback, not just 127.0.0.1.
        QTest::newRow("loopback v4 other") << "http://127.5.6.7" << true;
        QTest::newRow("localhost") << "http://LocalHost:9" << true;
        QTest::newRow("loopback v6") << "http://[::1]:9" << true;
        QTest::newRow("plain http outside") << "http://okul.example" << false;
        QTest::newRow("lan address") << "http://192.168.1.5" << false;
        // An IPv4 loopback address written inside IPv6 is still this computer. ::2 further down is
        // only next to ::1 and is refused.
        QTest::newRow("loopback v4 within v6") << "http://[::ffff:127.0.0.1]:9" << true;
        QTest::newRow("v6 outside") << "http://[2001:db8::1]:9" << false;
        QTest::newRow("v6 next to loopback") << "http://[::2]:9" << false;
        // This name and the next only begin like a loopback address. A comparison by prefix would
        // let plain http out to a foreign host.
        QTest::newRow("number-like name") << "http://127.0.0.1.okul.example" << false;
        QTest::newRow("localhost lookalike") << "http://localhost.okul.example" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("no host") << "https:///x" << false;
    }
    void addressPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(webrequest::addressProblem(QUrl(url)).isEmpty(), allowed);
    }

    void plainHttpOutsideIsNeverSent()
    {
        // The address is rejected for being plain http outside this computer, and the text names
        // https as what is wanted. The password given to the call must not appear in it.
        const productservice::Client client(QStringLiteral("http://okul.example"), 2000);
        const Result r = client.signIn(QStringLiteral("a@b"), QStringLiteral("gizli-parola"));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("https")), qPrintable(r.error));
        QVERIFY(!r.error.contains(QStringLiteral("gizli-parola")));
    }

    void addressJoinsBaseAndEncodedPath()
    {
        // The base ends in a slash, and the result still has just one between the port and the
        // path.
        const productservice::Client client(QStringLiteral("http://127.0.0.1:9/"), 1000);
        // The path arrives already encoded and must pass through unchanged. Encoding it again
        // would turn %C3 into %25C3, and decoding the %2F below would split one file name into two
        // segments.
        QCOMPARE(client.address("file/download/" + webrequest::quotePlus(QStringLiteral("ödev 1.py"))).toEncoded(),
                 QByteArray("http://127.0.0.1:9/api/v1/user/file/download/%C3%B6dev+1.py"));
        QCOMPARE(client.address("file/remove/a%2Fb%2Bc").toEncoded(),
                 QByteArray("http://127.0.0.1:9/api/v1/user/file/remove/a%2Fb%2Bc"));
    }

    void refusedConnection()
    {
        quint16 port;
        {
            // The system picks a free port, and the end of the scope closes the probe, so nothing
            // listens there when the client connects.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        const productservice::Client client(QStringLiteral("http://127.0.0.1:%1").arg(port), 5000);
        const Result r = client.userInfo(QStringLiteral("gizli-jeton"));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("bağlan")), qPrintable(r.error));
        QVERIFY(!r.error.contains(QStringLiteral("gizli-jeton")));
        // Refused: surely never reached the service, so no sending again is the same action.
        QVERIFY(r.noReply);
        QVERIFY(!r.mayHaveArrived);
    }

    // A server that takes the connection but never answers: the call ends at its deadline with a
    // Turkish text, and nothing of the caller's thread runs while it waits.
    void silentServerTimesOutWithoutReentry()
    {
        QTcpServer silent; // never accepts: the kernel completes the handshake, nobody replies
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // An interval of 0 fires on each pass of the event loop, so even a single pass inside
        // signUp() would raise ticks above 0.
        timer.start(0);
        const productservice::Client client(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()), 400);
        const Result r = client.signUp(QStringLiteral("A B"), QStringLiteral("a@b"), QStringLiteral("p"));
        QCOMPARE(ticks, 0);
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("yanıt vermedi")), qPrintable(r.error));
        QTRY_VERIFY(ticks > 0); // the timer was only held off, not lost
    }

    // A reply whose body keeps coming, one byte at a time, is cut at the whole-request deadline:
    // arriving bytes do not extend it.
    void tricklingBodyIsCutAtTheDeadline()
    {
        TrickleServer trickle;
        const quint16 port = trickle.startListening();
        QVERIFY(port != 0);
        // In 1500 ms at most about 75 bytes arrive. The gaps of 20 ms are much shorter than the
        // limit, so a timeout that started again with every byte would never run out.
        const productservice::Client client(QStringLiteral("http://127.0.0.1:%1").arg(port), 1500);
        const Result r = client.fileList(QStringLiteral("gizli-jeton"));
        QCOMPARE(r.kind, Result::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("yanıt vermedi")), qPrintable(r.error));
        QVERIFY(!r.error.contains(QStringLiteral("gizli-jeton")));
        QVERIFY2(trickle.bytesSent() > 0, "the body never started");
        QVERIFY(trickle.bytesSent() < 100000);
        // The connection was given up, not left hanging.
        QTRY_VERIFY_WITH_TIMEOUT(trickle.clientLeft(), 10000);
    }

    void textReadTurnsLineBreaksIntoLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.py"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Has all three kinds of line break: CR LF, a lone CR and a lone LF. Each becomes one LF,
        // so CR LF must be taken as a pair and not as two breaks.
        f.write("a\r\nb\rc\nç\r\n");
        f.close();
        QByteArray out;
        QString error;
        QVERIFY(productservice::readTextAsLf(path, out, error));
        QCOMPARE(out, QByteArray("a\nb\nc\nç\n"));

        QFile bad(dir.filePath(QStringLiteral("b.py")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The bytes FF and FE occur nowhere in UTF-8, so the file is refused with a text naming
        // the encoding instead of being read with replacement characters.
        bad.write("a\xff\xfe");
        bad.close();
        QVERIFY(!productservice::readTextAsLf(bad.fileName(), out, error));
        QVERIFY(error.contains(QStringLiteral("UTF-8")));
        QVERIFY(!productservice::readTextAsLf(dir.filePath(QStringLiteral("yok.py")), out, error));
    }

    void baseName()
    {
        QCOMPARE(productservice::baseName(QStringLiteral("/home/ali/ödev.py")), QStringLiteral("ödev.py"));
        QCOMPARE(productservice::baseName(QStringLiteral("odev.py")), QStringLiteral("odev.py"));
        // Only the forward slash separates; a path with backslashes is returned whole.
        QCOMPARE(productservice::baseName(QStringLiteral("C:\\x\\a.py")), QStringLiteral("C:\\x\\a.py"));
    }

    // Past the cap the reply is refused, whether the length is told first or only turns out.
    void replyPastTheCapIsRefused_data()
    {
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<bool>("taken");
        // With a stated length the refusal can come from the head alone; without one, as in the
        // next row, it can only come from counting the bytes as they arrive.
        QTest::newRow("told length past a small cap") << qint64(1 << 20) << (3 << 20) << true << false;
        QTest::newRow("untold length past a small cap") << qint64(1 << 20) << (3 << 20) << false << false;
        // The cap is inclusive: 1048576 bytes are taken, and 1048577 in the next row are refused.
        QTest::newRow("exactly the cap") << qint64(1 << 20) << (1 << 20) << false << true;
        QTest::newRow("one byte past the cap") << qint64(1 << 20) << (1 << 20) + 1 << true << false;
        QTest::newRow("the default cap, told") << webrequest::kMaxReplyBytes << int(webrequest::kMaxReplyBytes) + 10
                                               << true << false;
        QTest::newRow("the default cap, untold") << webrequest::kMaxReplyBytes
                                                 << int(webrequest::kMaxReplyBytes) + 10 << false << false;
    }
    void replyPastTheCapIsRefused()
    {
        QFETCH(qint64, cap);
        QFETCH(int, size);
        QFETCH(bool, withLength);
        QFETCH(bool, taken);
        QByteArray body(size, 'a');
        // The last byte differs from the rest, so the comparison below also shows that the end of
        // the body arrived in its place.
        body[size - 1] = 'z';
        CannedServer server(httpReply(body, withLength));
        QVERIFY(server.startListening() != 0);
        webrequest::Request r = getFrom(server.url(), 30000);
        // The default-cap rows leave the field alone, so they check the default of Request and not
        // a value the test wrote.
        if (cap != webrequest::kMaxReplyBytes)
            r.maxReplyBytes = cap;
        const webrequest::Reply reply = webrequest::send(r);
        if (taken) {
            QVERIFY2(reply.transportOk, qPrintable(reply.error));
            QCOMPARE(reply.body.size(), size);
            QCOMPARE(reply.body, body);
        } else {
            QVERIFY(!reply.transportOk);
            QCOMPARE(reply.error, webrequest::tooLargeText(cap));
            QVERIFY(reply.error.contains(QStringLiteral("aşıyor")));
            QVERIFY(reply.body.isEmpty());
        }
    }

    // The package index's road (redirects followed) has the same cap.
    void theCapHoldsOnTheRedirectRoad()
    {
        CannedServer server(httpReply(QByteArray(2 << 20, 'b'), true));
        QVERIFY(server.startListening() != 0);
        webrequest::Request r = getFrom(server.url());
        // No redirect is sent here. The setting alone chooses how the request is handled, and a 2
        // MB body against a 1 MB cap must be refused that way too.
        r.redirects = webrequest::Redirects::SafeOnly;
        r.maxReplyBytes = 1 << 20;
        const webrequest::Reply reply = webrequest::send(r);
        QVERIFY(!reply.transportOk);
        QCOMPARE(reply.error, webrequest::tooLargeText(1 << 20));
    }

    // The caller goes on at once; the reply comes on its own thread later; nothing is left over.
    void sendAsyncNeverWaits()
    {
        // Taken as a baseline, because the check at the end compares with what was alive before
        // and not with 0.
        const int before = webrequest::liveWorkers();
        CannedServer server(httpReply("merhaba", true), 700);
        QVERIFY(server.startListening() != 0);
        QElapsedTimer clock;
        clock.start();
        QObject context;
        bool came = false;
        webrequest::Reply got;
        QThread *thread = nullptr;
        webrequest::sendAsync(getFrom(server.url()), &context, [&](const webrequest::Reply &r) {
            came = true;
            got = r;
            thread = QThread::currentThread();
        });
        // The server answers after 700 ms, so returning in under 500 ms means that the call did
        // not wait for the reply.
        QVERIFY(clock.elapsed() < 500);
        QVERIFY(!came);
        bool ticked = false;
        // The timer can only fire if this thread's event loop is free while the request is under
        // way, and came must still be false after it.
        QTimer::singleShot(0, [&] { ticked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ticked, 5000);
        QVERIFY(!came);
        QTRY_VERIFY_WITH_TIMEOUT(came, 10000);
        // A little less than the 700 ms delay, as a coarse timer may fire slightly early. An
        // earlier reply could not have come from this server.
        QVERIFY(clock.elapsed() >= 600);
        QVERIFY2(got.transportOk, qPrintable(got.error));
        QCOMPARE(got.body, QByteArray("merhaba"));
        // The callback has to run on the context's thread, here the test's own, since it touches
        // local variables without a lock.
        QCOMPARE(thread, QThread::currentThread());
        QTRY_COMPARE(webrequest::liveWorkers(), before);
    }

    void sendAsyncTellsTheTimeoutOnce()
    {
        // The answer is due at 3000 ms, ten times the deadline. The 4 s wait at the end passes
        // that moment, so a late reply that still reached the callback would show up as a second
        // call.
        CannedServer server(httpReply("geç", true), 3000);
        QVERIFY(server.startListening() != 0);
        QObject context;
        int calls = 0;
        webrequest::Reply got;
        webrequest::sendAsync(getFrom(server.url(), 300), &context, [&](const webrequest::Reply &r) {
            ++calls;
            got = r;
        });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        QVERIFY(!got.transportOk);
        QVERIFY2(got.error.contains(QStringLiteral("yanıt vermedi")), qPrintable(got.error));
        QTest::qWait(4000); // the grace of the late timer has passed too
        QCOMPARE(calls, 1);
    }

    void sendAsyncSkipsAContextThatWent()
    {
        const int before = webrequest::liveWorkers();
        CannedServer server(httpReply("x", true), 300);
        QVERIFY(server.startListening() != 0);
        bool came = false;
        {
            // The context is gone at the closing brace, long before the 300 ms delay is over,
            // while the worker carries on.
            QObject context;
            webrequest::sendAsync(getFrom(server.url()), &context, [&came](const webrequest::Reply &) { came = true; });
        }
        // The worker has to end and be deleted even with nobody left to tell. The short wait after
        // it gives a wrongly queued callback the time to run and be noticed.
        QTRY_COMPARE_WITH_TIMEOUT(webrequest::liveWorkers(), before, 10000);
        QTest::qWait(100);
        QVERIFY(!came);
    }

    // The program's end: requests in flight (waited for on another thread, and not waited for)
    // against a service that never answers are aborted and their workers end within the bound;
    // a request sent afterwards goes as ever.
    void abortAllAndWaitEndsTheWorkersInFlight()
    {
        QTcpServer silent; // never accepts: nobody replies
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        QObject context;
        bool came = false;
        webrequest::Reply asyncReply;
        // The 60 s deadlines are far beyond every wait in this test, so only the abort can end
        // these two requests in time.
        webrequest::sendAsync(getFrom(url, 60000), &context, [&](const webrequest::Reply &r) {
            came = true;
            asyncReply = r;
        });
        webrequest::Reply waited;
        // The blocking call needs a thread of its own, because this one has to go on and call
        // abortAllAndWait().
        QThread *caller = QThread::create([&] { waited = webrequest::send(getFrom(url, 60000)); });
        caller->start();
        QTest::qWait(300); // both under way
        QVERIFY(caller->isRunning());
        QElapsedTimer clock;
        clock.start();
        // True says that the workers ended within the 5 s allowed; the next line asks for 2 s, so
        // an abort that merely used up its allowance would fail.
        QVERIFY(webrequest::abortAllAndWait(5000));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(caller->wait(5000));
        delete caller;
        QVERIFY(!waited.transportOk);
        QCOMPARE(waited.error, QStringLiteral("Program kapanırken istek durduruldu."));
        // The callback is delivered through this thread's event loop, which did not run during the
        // abort, so it has to be turned here before the reply can be looked at.
        QTRY_VERIFY_WITH_TIMEOUT(came, 5000);
        QCOMPARE(asyncReply.error, QStringLiteral("Program kapanırken istek durduruldu."));

        // The abort applies to requests in flight and must not leave the helper shut for later
        // ones.
        CannedServer server(httpReply("sonra", true));
        QVERIFY(server.startListening() != 0);
        const webrequest::Reply after = webrequest::send(getFrom(server.url()));
        QVERIFY2(after.transportOk, qPrintable(after.error));
        QCOMPARE(after.body, QByteArray("sonra"));
    }

    // Every worker is deleted, however its request ended: many short requests, waited for and not.
    void manyShortRequestsLeaveNoWorkers()
    {
        const int before = webrequest::liveWorkers();
        webrequest::Request refused = getFrom(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(ServiceProcess::closedPort())));
        CannedServer server(httpReply("{}", true));
        QVERIFY(server.startListening() != 0);
        QObject context;
        int came = 0;
        // 40 rounds make 120 requests: 40 refused and 40 answered ones that are waited for, and 40
        // asynchronous ones, of which the odd rounds are refused. The callback counts both
        // outcomes, so came has to reach 40.
        for (int i = 0; i < 40; ++i) {
            QVERIFY(!webrequest::send(refused).transportOk);
            QVERIFY(webrequest::send(getFrom(server.url())).transportOk);
            webrequest::sendAsync(i % 2 ? refused : getFrom(server.url()), &context,
                                  [&came](const webrequest::Reply &) { ++came; });
        }
        QTRY_COMPARE_WITH_TIMEOUT(came, 40, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(webrequest::liveWorkers(), before, 10000);
    }

    // The exam list: a refusal is the service's word (not a list, whatever data it carries), and
    // a refused token says the sign-in is no longer valid.
    void examListReading_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Result::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signInRefused");
        QTest::newRow("a list") << 200 << QByteArray(R"({"ok":true,"result":{"data":[]}})") << Result::Success
                                << QString() << false;
        // The list alone is enough here, while readEnvelope() calls a body without ok a failure.
        QTest::newRow("a list without ok") << 200 << QByteArray(R"({"result":{"data":[]}})") << Result::Success
                                           << QString() << false;
        // The refusal wins although a well-formed list comes with it; taken as a success, it would
        // show the learner an empty exam list without the reason.
        QTest::newRow("refused with an empty list")
            << 200 << QByteArray(R"({"ok":false,"description":"Sınavlar kapalı","result":{"data":[]}})")
            << Result::Refused << QStringLiteral("Sınavlar kapalı") << false;
        // A 403 is an ordinary refusal with the service's own words. Only the 401 rows below set
        // signInRefused.
        QTest::newRow("refused without data") << 403 << QByteArray(R"({"ok":false,"description":"Yasak"})")
                                              << Result::Refused << QStringLiteral("Yasak") << false;
        QTest::newRow("refused without description") << 200 << QByteArray(R"({"ok":false})") << Result::Refused
                                                     << QStringLiteral("Sunucu sınav listesini vermedi (açıklama yok).")
                                                     << false;
        // For a 401 the service's description is replaced by the fixed text about the sign-in, and
        // the body does not matter: the next row has HTML and gives the same result.
        QTest::newRow("token refused") << 401 << QByteArray(R"({"ok":false,"description":"Oturum geçersiz."})")
                                       << Result::Refused << productservice::signInNoLongerValid() << true;
        QTest::newRow("token refused, no JSON") << 401 << QByteArray("<html>401</html>") << Result::Refused
                                                << productservice::signInNoLongerValid() << true;
    }
    void examListReading()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Result::Kind, kind);
        QFETCH(QString, text);
        QFETCH(bool, signInRefused);
        const Result r = productservice::readExamList(replyWith(status, body));
        QCOMPARE(r.kind, kind);
        QCOMPARE(r.signInRefused, signInRefused);
        if (kind == Result::Refused)
            QCOMPARE(r.description, text);
        else
            QVERIFY(r.data.is_array());
        // Names of JSON fields must not show up in what the learner reads.
        QVERIFY(!r.description.contains(QStringLiteral("result.data")));
        if (signInRefused)
            QVERIFY(r.description.contains(QStringLiteral("artık geçerli değil")));
    }

    // A large reply costs about its own size while it comes, not a second copy, and the memory
    // comes back when the reply goes.
    void aLargeReplyIsHeldOnce()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's allocator keeps freed memory back: its peak says nothing of ours");
#endif
        const qint64 size = qint64(24) * 1024 * 1024;
        StreamServer server(size);
        const QUrl url = server.start_();
        QVERIFY(url.port() > 0);
        // A first request to a closed port loads libcurl and sets the helper up, so that this
        // one-time cost falls before the baseline and is not counted as part of the reply.
        webrequest::send(getFrom(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(ServiceProcess::closedPort()))));
        // The peak is reset just before the baseline is read, so the two figures start from the
        // same point.
        if (!resetPeak() || statusBytes("VmHWM") < 0)
            QSKIP("no peak memory figures here");
        const qint64 before = statusBytes("VmRSS");
        qint64 peak = 0;
        {
            // The scope ends the reply's life, so the figure read after it shows what stays behind
            // once the body has been freed.
            const webrequest::Reply reply = webrequest::send(getFrom(url, 60000));
            QVERIFY2(reply.transportOk, qPrintable(reply.error));
            QCOMPARE(qint64(reply.body.size()), size);
            peak = statusBytes("VmHWM");
        }
        const qint64 after = statusBytes("VmRSS");
        const qint64 mib = 1024 * 1024;
        qInfo("rss before %lld MiB, peak %lld MiB, after %lld MiB, reply %lld MiB", before / mib, peak / mib,
              after / mib, size / mib);
        // The bound is 24 + 12 = 36 MiB. One copy with its overhead fits under it, while two
        // copies would need 48. The server runs in this same process, which is why it must not
        // hold the body either.
        QVERIFY2(peak - before <= size + size / 2, "the reply was held more than once");
        // 8 MiB is a third of the reply: it leaves room for ordinary growth, but a body that was
        // kept would exceed it.
        QVERIFY2(after - before <= 8 * mib, "the memory of the reply did not come back");
    }
};

// Creates a core application without a display, which the event loops, timers and sockets here
// need. The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be
// included after the class.
QTEST_GUILESS_MAIN(TestWebRequest)
#include "tst_webrequest.moc"
