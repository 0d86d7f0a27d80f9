/*
 * Passes HTTP requests on to a loopback service and lets a callback choose what the client gets
 * back. start_() launches the thread and waits for its port; run() then gathers bytes per
 * connection, records the first whole request, asks the script for an action and, unless that is
 * Drop, has forward() fetch the service's reply before an answer is chosen. The port, ready flag
 * and request list are shared under the mutex. The blocking forward() runs in the event loop, so
 * requests are handled in turn.
 */
#include "scriptedgateway.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

QByteArray ScriptedGateway::Seen::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

ScriptedGateway::ScriptedGateway(quint16 upstreamPort, Script script)
    : m_upstream(upstreamPort)
    , m_script(std::move(script))
{
}

ScriptedGateway::~ScriptedGateway()
{
    // The thread must be joined before the members go, since run() and its handlers use them.
    quit();
    wait();
}

QUrl ScriptedGateway::start_()
{
    start();
    QMutexLocker lock(&m_mutex);
    // Testing the flag under the lock covers both orders: the port may be published before or
    // after this thread begins to wait.
    while (!m_ready)
        m_readyChanged.wait(&m_mutex);
    return m_port ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)) : QUrl();
}

QList<ScriptedGateway::Seen> ScriptedGateway::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

namespace {

// One request taken whole from the bytes seen so far; false while it is not complete.
bool takeRequest(const QByteArray &seen, ScriptedGateway::Seen &out)
{
    const int end = seen.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = seen.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    out.method = first.value(0);
    out.target = first.value(1);
    // A call that finds the body incomplete has already filled the headers, so reusing the same
    // object must not add them twice.
    out.headers.clear();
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
    // With the blank line at 80 and a Content-Length of 20, the request is whole at 80 + 4 + 20 =
    // 104 bytes. No Content-Length counts as 0.
    if (seen.size() - (end + 4) < length)
        return false;
    out.body = seen.mid(end + 4, int(length));
    return true;
}

QByteArray reply(int status, const QByteArray &type, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    const QByteArray reason = status == 502 ? " Bad Gateway" : status == 504 ? " Gateway Timeout" : " Service Unavailable";
    // extraHeaders is inserted as it stands, so each header in it must end with "\r\n".
    return "HTTP/1.1 " + QByteArray::number(status) + reason + "\r\nContent-Type: " + type + "\r\n" + extraHeaders
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray page(int status)
{
    return "<html><body><h1>" + QByteArray::number(status) + " Gateway Error</h1></body></html>";
}

} // namespace

QByteArray ScriptedGateway::forward(const Seen &request) const
{
    QTcpSocket up;
    up.connectToHost(QHostAddress::LocalHost, m_upstream);
    if (!up.waitForConnected(10000))
        return QByteArray();
    QByteArray out = request.method + " " + request.target + " HTTP/1.1\r\n";
    // The client's Connection header is left out because forward() writes its own "close". The
    // read loop below relies on the service closing the connection to mark the end of the reply.
    for (const auto &h : request.headers)
        if (h.first.compare("Connection", Qt::CaseInsensitive) != 0)
            out += h.first + ": " + h.second + "\r\n";
    out += "X-Forwarded-For: 127.0.0.1\r\nConnection: close\r\n\r\n" + request.body;
    up.write(out);
    QByteArray got;
    // Ends when the service closes or stays silent for 30 seconds; the read after the loop
    // collects what arrived with the close.
    while (up.state() == QAbstractSocket::ConnectedState && up.waitForReadyRead(30000))
        got += up.readAll();
    got += up.readAll();
    return got;
}

void ScriptedGateway::run()
{
    QTcpServer server;
    const bool listening = server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            auto seen = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen, done] {
                seen->append(socket->readAll());
                Seen r;
                // Once a request has been taken, further bytes on this connection are ignored.
                if (*done || !takeRequest(*seen, r))
                    return;
                *done = true;
                int index = 0;
                {
                    QMutexLocker lock(&m_mutex);
                    // The size before appending is the index, so the first request gets 0.
                    index = m_requests.size();
                    m_requests << r;
                }
                // An empty script means Forward, as calling an empty std::function would throw.
                // The script runs on the gateway's thread with the mutex released, so it may call
                // requests(), but any test state it touches needs its own synchronisation.
                const Action action = m_script ? m_script(r, index) : Forward;
                QByteArray answer;
                if (action != Drop) {
                    // Called for every action but Drop, so the service has handled the request
                    // even when its reply is thrown away.
                    const QByteArray upstream = forward(r);
                    switch (action) {
                    case Forward:
                        answer = upstream;
                        break;
                    case ForwardThen503Html:
                        answer = reply(503, "text/html", "<html><body><h1>503 Service Temporarily Unavailable</h1></body></html>");
                        break;
                    case ForwardThen503Json:
                        answer = reply(503, "application/json", R"({"ok":false,"description":"Sunucu çok yoğun."})");
                        break;
                    case ForwardThen502Html:
                        answer = reply(502, "text/html", page(502));
                        break;
                    case ForwardThen504Html:
                        answer = reply(504, "text/html", page(504));
                        break;
                    case ForwardThen503RetryAfter:
                        answer = reply(503, "text/html", page(503), "Retry-After: 1\r\n");
                        break;
                    // The body is 8 bytes against a promised 500, so the client sees the
                    // connection end too early.
                    case ForwardThenCutBody:
                        // The head promises more than comes before the close.
                        answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 500\r\n"
                                 "Connection: close\r\n\r\n{\"ok\":tr";
                        break;
                    // The one header value is 100 * 1024 = 102400 bytes, while the body "{}"
                    // matches its Content-Length of 2.
                    case ForwardThenHugeHead:
                        answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nX-Dolgu: "
                            + QByteArray(100 * 1024, 'a') + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
                        break;
                    // ForwardThenDrop arrives here and leaves the answer empty.
                    default:
                        break;
                    }
                }
                // No answer: the connection closes without one byte of reply.
                if (!answer.isEmpty())
                    socket->write(answer);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    {
        QMutexLocker lock(&m_mutex);
        // Port 0 reports a failed listen; the flag is set either way so that start_() returns.
        m_port = listening ? server.serverPort() : 0;
        m_ready = true;
        m_readyChanged.wakeAll();
    }
    if (listening)
        exec();
}
