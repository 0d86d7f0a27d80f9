#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>

// A gateway between the program and a service for a test, on 127.0.0.1 on a thread of its own,
// as a school's proxy stands between them. Each whole request is forwarded to the service as it
// came and the service's whole reply read, so the service has done the work; then, as scripted,
// the reply is passed on, replaced by the gateway's own HTML page with an error status (a
// 502/503/504 of a proxy), or dropped (the connection closes without one byte of reply).
//
//   GatewayServer gateway(service.port());
//   gateway.after("student/assignments", GatewayServer::Page, 503);  // the next one only
//   const QUrl base = gateway.start_();
//   ... requests to base ...
//   QCOMPARE(gateway.requestsTo("student/assignments").size(), 2);
//
// A request whose target holds the path of the first scripted step takes that step; every other
// request, and every request past the script, is passed on.
class GatewayServer : public QThread
{
public:
    enum Mode { Pass, Page, Drop };
    struct Recorded {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const; // first match, case-insensitive
    };

    explicit GatewayServer(quint16 servicePort);
    ~GatewayServer() override;

    // Adds a step to the script: the next request to `path` (a part of the target) is answered so.
    void after(const QByteArray &path, Mode mode, int status = 503);
    // Listens and returns "http://127.0.0.1:<port>"; an invalid address when it cannot listen.
    QUrl start_();
    QList<Recorded> requests() const;
    QList<Recorded> requestsTo(const QByteArray &path) const;
    // The steps not yet taken.
    int stepsLeft() const;

protected:
    void run() override;

private:
    struct Step {
        QByteArray path;
        Mode mode = Pass;
        int status = 503;
    };
    // The service's whole reply to raw request bytes; empty when it gave none.
    QByteArray forward(const QByteArray &request) const;
    Step stepFor(const QByteArray &target);

    const quint16 m_servicePort;
    mutable QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    QList<Step> m_script;
    QList<Recorded> m_requests;
};
