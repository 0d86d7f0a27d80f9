/*
 * Relays HTTP requests to a local service from a worker thread and answers each connection's first
 * whole request as the script says. start_() launches the thread and blocks until run() has
 * published a port; from then on the sockets live in the worker's event loop, while the test's
 * thread adds steps and reads results. Both sides reach the script, the request list, the port and
 * the ready flag under one mutex. forward() blocks the event loop, so requests are served one
 * after another, and a request is recorded and its step taken before the service sees it.
 */
#include "gatewayserver.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

QByteArray GatewayServer::Recorded::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

GatewayServer::GatewayServer(quint16 servicePort)
    : m_servicePort(servicePort)
{
}

GatewayServer::~GatewayServer()
{
    // quit() ends the event loop and wait() joins the thread, so run() has stopped using the
    // members before they are destroyed.
    quit();
    wait();
}

void GatewayServer::after(const QByteArray &path, Mode mode, int status)
{
    QMutexLocker lock(&m_mutex);
    m_script.append({path, mode, status});
}

QUrl GatewayServer::start_()
{
    start();
    QMutexLocker lock(&m_mutex);
    // The flag decides, not the wake-up: when run() publishes before this thread gets the lock,
    // the loop is skipped instead of waiting for a signal that has already passed.
    while (!m_ready)
        m_readyChanged.wait(&m_mutex);
    return m_port ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)) : QUrl();
}

QList<GatewayServer::Recorded> GatewayServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<GatewayServer::Recorded> GatewayServer::requestsTo(const QByteArray &path) const
{
    QList<Recorded> out;
    // requests() takes the mutex itself and returns a copy. Holding the non-recursive mutex here
    // as well would deadlock.
    for (const Recorded &r : requests())
        if (r.target.contains(path))
            out << r;
    return out;
}

int GatewayServer::stepsLeft() const
{
    QMutexLocker lock(&m_mutex);
    return m_script.size();
}

GatewayServer::Step GatewayServer::stepFor(const QByteArray &target)
{
    QMutexLocker lock(&m_mutex);
    // Just the head of the script is compared. With steps for "a" and then "b", a request to "b"
    // passes through and leaves both steps in place until "a" has come.
    if (!m_script.isEmpty() && target.contains(m_script.first().path))
        return m_script.takeFirst();
    return Step();
}

namespace {

// The end of the header block and the length of the message at `bytes`, once its headers are in:
// the Content-Length body, or a chunked body up to its last chunk (-1 while that is not in).
bool messageEnd(const QByteArray &bytes, int &end)
{
    const int headers = bytes.indexOf("\r\n\r\n");
    if (headers < 0)
        return false;
    const QList<QByteArray> lines = bytes.left(headers).split('\n');
    qint64 length = 0;
    bool chunked = false;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0 && value.toLower().contains("chunked"))
            chunked = true;
    }
    if (chunked) {
        // The search starts at the CRLF of the blank line so that an empty chunked body is found
        // too. With the head ending at 50, the body starts at 54, the match is at 52 and the end
        // is 52 + 7 = 59.
        const int last = bytes.indexOf("\r\n0\r\n\r\n", headers + 2);
        if (last < 0)
            return false;
        end = last + 7;
        return true;
    }
    // Without a Content-Length the message ends at the blank line. With the head ending at 50 and
    // a length of 10, 64 bytes must be in.
    if (bytes.size() - (headers + 4) < length)
        return false;
    end = headers + 4 + int(length);
    return true;
}

bool takeRequest(const QByteArray &seen, GatewayServer::Recorded &out, int &end)
{
    if (!messageEnd(seen, end))
        return false;
    const int headers = seen.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = seen.left(headers).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    out.method = first.value(0);
    out.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon >= 0)
            out.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // A chunked body is recorded with its chunk framing, since the bytes are cut out as they came.
    out.body = seen.mid(headers + 4, end - headers - 4);
    return true;
}

// A proxy's own error page, as nginx writes one.
QByteArray page(int status)
{
    const QByteArray reason = status == 502 ? "Bad Gateway" : status == 504 ? "Gateway Time-out"
                                                                            : "Service Temporarily Unavailable";
    const QByteArray title = QByteArray::number(status) + ' ' + reason;
    const QByteArray body = "<html>\r\n<head><title>" + title + "</title></head>\r\n<body>\r\n<center><h1>" + title
        + "</h1></center>\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n";
    return "HTTP/1.1 " + title + "\r\nServer: nginx\r\nContent-Type: text/html\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

QByteArray GatewayServer::forward(const QByteArray &request) const
{
    QTcpSocket service;
    service.connectToHost(QHostAddress::LocalHost, m_servicePort);
    if (!service.waitForConnected(10000))
        return QByteArray();
    service.write(request);
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    int end = 0;
    // Waits run in one-second slices, so a slow service is asked again until 60 seconds have
    // passed. A failed wait ends the loop early when the connection is gone.
    while (!messageEnd(reply, end) && clock.elapsed() < 60000) {
        if (!service.waitForReadyRead(1000) && service.state() != QAbstractSocket::ConnectedState) {
            reply += service.readAll();
            break;
        }
        reply += service.readAll();
    }
    service.disconnectFromHost();
    // Bytes after the first message are cut off; a reply that never became whole is returned as
    // far as it came.
    return messageEnd(reply, end) ? reply.left(end) : reply;
}

void GatewayServer::run()
{
    // Created inside run() so that the server and its sockets belong to the worker thread and
    // their slots run there.
    QTcpServer server;
    const bool listening = server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // Shared pointers, because this state must outlive the newConnection handler. It goes
            // when the socket and its readyRead connection are deleted.
            auto seen = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen, done] {
                seen->append(socket->readAll());
                Recorded r;
                int end = 0;
                if (*done || !takeRequest(*seen, r, end))
                    return;
                *done = true;
                {
                    QMutexLocker lock(&m_mutex);
                    m_requests << r;
                }
                // The lock above is released first because stepFor() takes the same mutex.
                const Step step = stepFor(r.target);
                // The service does the work whatever the gateway tells the program.
                const QByteArray reply = forward(seen->left(end));
                if (step.mode == Pass)
                    socket->write(reply);
                else if (step.mode == Page)
                    socket->write(page(step.status));
                // Closing waits for queued bytes to be written. For Drop nothing was queued, so
                // the client sees a bare close.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    {
        QMutexLocker lock(&m_mutex);
        // Published on failure too, with port 0, or start_() would wait forever.
        m_port = listening ? server.serverPort() : 0;
        m_ready = true;
        m_readyChanged.wakeAll();
    }
    if (listening)
        exec();
}
