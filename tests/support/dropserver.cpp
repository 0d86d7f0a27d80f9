/*
 * Runs a small scripted HTTP server on its own thread for tests. start_() launches the thread and
 * blocks until run() has published the port; from then on the thread's event loop collects bytes
 * per connection, takeRequest() decides when a request is whole, and the reply is picked by its
 * position among all recorded requests. The recorded list and the port are shared with the test's
 * thread under one mutex.
 */
#include "dropserver.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// An absent header and one with an empty value both give an empty array.
QByteArray DropServer::Recorded::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

DropServer::DropServer(QList<QByteArray> replies)
    : m_replies(std::move(replies))
{
}

DropServer::~DropServer()
{
    // The thread must have ended before the members it uses are destroyed.
    quit();
    wait();
}

QUrl DropServer::start_()
{
    start();
    QMutexLocker lock(&m_mutex);
    // m_ready is separate from the port because port 0 means that listening failed, not that the
    // thread is still starting.
    while (!m_ready)
        m_readyChanged.wait(&m_mutex);
    return m_port ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)) : QUrl();
}

QList<DropServer::Recorded> DropServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int DropServer::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.size();
}

QList<DropServer::Recorded> DropServer::requestsTo(const QByteArray &suffix) const
{
    QList<Recorded> out;
    // requests() takes the lock and returns a copy; locking here as well would deadlock on the
    // non-recursive mutex. The suffix "/exams" finds "/api/exams" but not "/api/exams?page=2".
    for (const Recorded &r : requests())
        if (r.target.endsWith(suffix))
            out << r;
    return out;
}

QByteArray DropServer::json(const QByteArray &body, int status, const QByteArray &contentType)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType
        + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

namespace {

// One request taken whole from the bytes seen so far; false while it is not complete.
bool takeRequest(const QByteArray &seen, DropServer::Recorded &out)
{
    const int end = seen.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes.
    const QList<QByteArray> lines = seen.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    out.method = first.value(0);
    out.target = first.value(1);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        out.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // The body starts after the four bytes of the blank line: with end at 60 and a length of 10,
    // the request is whole at 74 bytes.
    if (seen.size() - (end + 4) < length)
        return false;
    out.body = seen.mid(end + 4, int(length));
    return true;
}

} // namespace

void DropServer::run()
{
    // Created inside run() so that the server and its sockets belong to this thread.
    QTcpServer server;
    const bool listening = server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        // One signal can stand for several waiting connections.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            auto seen = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen, done] {
                seen->append(socket->readAll());
                Recorded r;
                // Bytes arriving after a whole request must not record it again.
                if (*done || !takeRequest(*seen, r))
                    return;
                *done = true;
                QByteArray reply;
                {
                    QMutexLocker lock(&m_mutex);
                    // The count before appending: with two replies, the third request has index 2
                    // and gets entry 1.
                    const int index = m_requests.size();
                    m_requests << r;
                    if (!m_replies.isEmpty())
                        reply = m_replies.at(std::min(index, int(m_replies.size()) - 1));
                }
                // An empty reply: the connection closes without one byte of reply.
                if (!reply.isEmpty())
                    socket->write(reply);
                // Closes only after the pending reply bytes are written.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    {
        QMutexLocker lock(&m_mutex);
        m_port = listening ? server.serverPort() : 0;
        // Set even when listening failed, or start_() would wait forever.
        m_ready = true;
        m_readyChanged.wakeAll();
    }
    if (listening)
        exec();
}
