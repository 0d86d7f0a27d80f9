#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>

#include <functional>

// A gateway on 127.0.0.1, on a thread of its own, in front of a service on another loopback
// port: each whole request is recorded and then, by the test's script, passed on to the service
// (with X-Forwarded-For), and the service's reply handed back, or answered otherwise after the
// service did the work: dropped without a byte, or a 503 of the gateway's own (an HTML page, or
// a JSON text that looks like the service's envelope; a 502 or 504 page; a 503 page that asks to
// come again after a second), or a reply the program cannot take: a body cut short, a head past
// any bound. A request can also be dropped unsent.
//
//   ScriptedGateway gateway(service.port(), [](const ScriptedGateway::Seen &r, int i) {
//       return r.body.contains("finish_exam_id") ? ScriptedGateway::ForwardThenDrop : ScriptedGateway::Forward;
//   });
//   const QUrl base = gateway.start_();
class ScriptedGateway : public QThread
{
public:
    enum Action {
        Forward,
        ForwardThenDrop,
        ForwardThen503Html,
        ForwardThen503Json,
        Drop,
        ForwardThen502Html,
        ForwardThen504Html,
        ForwardThen503RetryAfter,
        ForwardThenCutBody,
        ForwardThenHugeHead
    };
    struct Seen {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const; // first match, case-insensitive
    };
    // The action for the request, given it and its index among all requests so far.
    using Script = std::function<Action(const Seen &, int)>;

    ScriptedGateway(quint16 upstreamPort, Script script);
    ~ScriptedGateway() override;

    // Listens and returns "http://127.0.0.1:<port>"; an invalid address when it cannot listen.
    QUrl start_();
    QList<Seen> requests() const;

protected:
    void run() override;

private:
    QByteArray forward(const Seen &request) const;

    const quint16 m_upstream;
    const Script m_script;
    mutable QMutex m_mutex;
    QWaitCondition m_readyChanged;
    bool m_ready = false;
    quint16 m_port = 0;
    QList<Seen> m_requests;
};
