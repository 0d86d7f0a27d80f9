#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>

// A server on 127.0.0.1, on a thread of its own, that reads each whole request (headers and the
// body its Content-Length gives), records it, and then answers with the next scripted reply: raw
// reply bytes, or none, which closes the connection without one byte of reply, as a service
// that did the work and lost its answer. Past the script the last entry answers again.
//
//   DropServer server({QByteArray(), DropServer::json(R"({"ok":false,"description":"..."})")});
//   const QUrl base = server.start_();
//   ... two requests: the first is dropped, the second answered ...
//   QCOMPARE(server.requests().size(), 2);
class DropServer : public QThread
{
public:
    struct Recorded {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const; // first match, case-insensitive
    };

    explicit DropServer(QList<QByteArray> replies);
    ~DropServer() override;

    // Listens and returns "http://127.0.0.1:<port>"; an invalid address when it cannot listen.
    QUrl start_();
    QList<Recorded> requests() const;
    int requestCount() const;
    // Requests whose target ends with suffix.
    QList<Recorded> requestsTo(const QByteArray &suffix) const;

    // An HTTP/1.1 reply with a JSON body and its length; the connection closes after it.
    static QByteArray json(const QByteArray &body, int status = 200,
                           const QByteArray &contentType = QByteArrayLiteral("application/json"));

protected:
    void run() override;

private:
    const QList<QByteArray> m_replies;
    mutable QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    QList<Recorded> m_requests;
};
