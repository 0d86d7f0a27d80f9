// The bytes of a reply as a server sends them, through the program's own request helper: a
// loopback server answers with the input, byte for byte, and closes; webrequest::send reads it
// (libcurl and the rules held over it). The first byte picks the request (method and cap), the
// rest is the reply. Checked: every request ends without waiting for its deadline; a reply is a
// final status within both caps; a failure carries a Turkish text of its own (no bare result
// number) and nothing of the reply.
#include "fuzztarget.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "webrequest.h"

namespace {

// One server for the whole run, on a thread of its own: it takes one connection at a time,
// reads the request's head and the body its Content-Length gives, sends the reply of the moment,
// ends its side and waits for the client to end its own.
class ReplyServer
{
public:
    ReplyServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || listen(m_listener, 16) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            std::fprintf(stderr, "webreply: no loopback server\n");
            std::abort();
        }
        m_port = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach();
    }

    quint16 port() const { return m_port; }

    void answerWith(const QByteArray &reply)
    {
        QMutexLocker lock(&m_mutex);
        m_reply = reply;
    }

private:
    void serve()
    {
        for (;;) {
            const int c = accept(m_listener, nullptr, nullptr);
            if (c < 0)
                continue;
            answer(c);
            close(c);
        }
    }

    void answer(int c)
    {
        const timeval wait{5, 0};
        setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        QByteArray seen;
        char buffer[16384];
        for (;;) {
            const int end = seen.indexOf("\r\n\r\n");
            if (end >= 0) {
                qint64 length = 0;
                for (const QByteArray &line : seen.left(end).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                if (seen.size() >= end + 4 + length)
                    break;
            }
            const ssize_t n = recv(c, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            seen.append(buffer, int(n));
        }
        QByteArray reply;
        {
            QMutexLocker lock(&m_mutex);
            reply = m_reply;
        }
        for (int sent = 0; sent < reply.size();) {
            const ssize_t n = send(c, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return; // the client refused the reply and went
            sent += int(n);
        }
        shutdown(c, SHUT_WR);
        while (recv(c, buffer, sizeof buffer, 0) > 0) {
        }
    }

    int m_listener = -1;
    quint16 m_port = 0;
    QMutex m_mutex;
    QByteArray m_reply;
};

ReplyServer &server()
{
    static ReplyServer *s = new ReplyServer; // lives as long as the process, as its thread does
    return *s;
}

} // namespace

TALVO_FUZZ_TARGET(webreply)
{
    if (size < 1)
        return;
    static const QByteArray methods[] = {"GET", "POST", "HEAD", "GET"};
    static const qint64 caps[] = {webrequest::kMaxReplyBytes, 16, 512, 4096};
    webrequest::Request request;
    request.method = methods[data[0] & 3];
    request.maxReplyBytes = caps[(data[0] >> 2) & 3];
    if (request.method == "POST") {
        request.contentType = "application/x-www-form-urlencoded";
        request.body = "a=1";
    }
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/user/x").arg(server().port()));
    request.timeoutMs = 10000;
    server().answerWith(fuzz::bytes(data + 1, size - 1));

    const webrequest::Reply reply = webrequest::send(request);
    FUZZ_CHECK(!reply.timedOut); // the server always ends its side: nothing waits for the deadline
    if (reply.transportOk) {
        FUZZ_CHECK(reply.error.isEmpty());
        FUZZ_CHECK(reply.status >= 200 && reply.status <= 999 && reply.status != 101);
        FUZZ_CHECK(reply.body.size() <= request.maxReplyBytes);
        FUZZ_CHECK(request.method != "HEAD" || reply.body.isEmpty());
        FUZZ_CHECK(!reply.closedBeforeReply && !reply.mayHaveArrived);
        qint64 headBytes = 0;
        for (const webrequest::Header &h : reply.headers)
            headBytes += h.first.size() + h.second.size();
        FUZZ_CHECK(headBytes <= webrequest::kMaxHeaderBytes);
    } else {
        static const QRegularExpression turkish(QStringLiteral("[çğıöşüİ]"));
        FUZZ_CHECK(reply.error.contains(turkish));
        // Whatever a server sends has a text of its own, not the number of a library's result.
        FUZZ_CHECK(!reply.error.contains(QStringLiteral("(hata ")));
        FUZZ_CHECK(reply.status == 0 && reply.body.isEmpty() && reply.headers.isEmpty());
        FUZZ_CHECK(reply.mayHaveArrived); // the request went out before any reply byte was read
    }
}
