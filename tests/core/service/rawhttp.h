#pragma once
// Raw HTTP/1.1 to the bundled service over loopback, from a chosen source address (127.0.0.x),
// for the tests that need what the program's client never sends.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>
#include <nlohmann/json.hpp>

namespace {

// A TCP connection to the service from a chosen loopback address; -1 when it cannot be made.
inline int connectFrom(const char *source, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
        || ::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline bool sendAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Everything the service sends until it closes the connection or the time runs out.
inline QByteArray readUntilClosed(int fd, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer t;
    t.start();
    char buf[65536];
    while (t.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(std::max<qint64>(1, timeoutMs - t.elapsed()))) <= 0)
            break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        out.append(buf, int(n));
    }
    return out;
}

using RawHeaders = QList<QPair<QByteArray, QByteArray>>;

struct RawReply {
    int status = 0; // 0: no reply
    QByteArray head; // status line and headers
    QByteArray body;
    // The first reply header of that name (case-insensitive); empty when absent.
    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }
    QString description() const
    {
        try {
            const auto j = nlohmann::json::parse(body.toStdString());
            return QString::fromStdString(j.value("description", std::string()));
        } catch (const std::exception &) {
            return QString();
        }
    }
};

inline RawReply parseReply(const QByteArray &raw)
{
    RawReply r;
    if (raw.startsWith("HTTP/1.1 "))
        r.status = raw.mid(9, 3).toInt();
    const int split = raw.indexOf("\r\n\r\n");
    if (split >= 0) {
        r.head = raw.left(split);
        r.body = raw.mid(split + 4);
    }
    return r;
}

// One whole request on a connection of its own from `source`, closed after the reply.
inline RawReply request(quint16 port, const QByteArray &path, const QByteArray &contentType, const QByteArray &body,
                        const QByteArray &token = QByteArray(), const char *source = "127.0.0.1",
                        const RawHeaders &headers = {})
{
    const int fd = connectFrom(source, port);
    if (fd < 0)
        return RawReply();
    QByteArray req = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!token.isEmpty())
        req += "Authorization: Bearer " + token + "\r\n";
    for (const auto &h : headers)
        req += h.first + ": " + h.second + "\r\n";
    req += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    RawReply r;
    if (sendAll(fd, req + body))
        r = parseReply(readUntilClosed(fd, 20000));
    ::close(fd);
    return r;
}

inline QByteArray form(const QList<QPair<QByteArray, QByteArray>> &fields)
{
    QByteArray out;
    for (const auto &f : fields) {
        if (!out.isEmpty())
            out += '&';
        out += f.first + '=' + f.second.toPercentEncoding();
    }
    return out;
}

// A multipart body with one file part "file" named by raw bytes (which need not be UTF-8).
inline QByteArray multipartWithName(const QByteArray &boundary, const QByteArray &rawName, const QByteArray &content)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"mac_address\"\r\n\r\n0x1a2b3c\r\n--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + rawName
        + "\"\r\nContent-Type: text/x-python\r\n\r\n" + content + "\r\n--" + boundary + "--\r\n";
}

// Connections that send a request's headers and then its body one byte at a time, on a thread of
// their own, until stopped; counts the connections the service closed.
// With `greet`, each connection first sends a whole request and reads its reply, so that the
// service has surely taken the connection (admitted() counts those answered other than 503).
class Trickler
{
public:
    Trickler(quint16 port, const char *source, int connections, int intervalMs, bool inHeaders, bool greet = false)
    {
        for (int i = 0; i < connections; ++i) {
            const int fd = connectFrom(source, port);
            if (fd < 0)
                continue;
            if (greet) {
                const int status = greeting(fd);
                if (status != 0 && status != 503)
                    ++m_admitted;
            }
            const QByteArray start = inHeaders ? QByteArray("POST /api/v1/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                                               : QByteArray("POST /api/v1/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                                            "Content-Length: 100000\r\n\r\n");
            sendAll(fd, start);
            m_fds.push_back(fd);
        }
        m_closed = std::vector<std::atomic<bool>>(m_fds.size());
        m_thread = std::thread([this, intervalMs, inHeaders] {
            while (!m_stop) {
                for (size_t i = 0; i < m_fds.size(); ++i) {
                    if (m_closed[i])
                        continue;
                    char sink[256];
                    const ssize_t got = ::recv(m_fds[i], sink, sizeof sink, MSG_DONTWAIT);
                    const char byte = inHeaders ? 'X' : 'a';
                    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                        || ::send(m_fds[i], &byte, 1, MSG_NOSIGNAL) != 1)
                        m_closed[i] = true;
                }
                for (int waited = 0; waited < intervalMs && !m_stop; waited += 50)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~Trickler()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_fds)
            ::close(fd);
    }
    int opened() const { return int(m_fds.size()); }
    int admitted() const { return m_admitted; }
    int closed() const
    {
        int n = 0;
        for (const auto &c : m_closed)
            n += c ? 1 : 0;
        return n;
    }

private:
    // The status of the reply to a whole request on the kept connection; 0 when none came.
    static int greeting(int fd)
    {
        if (!sendAll(fd, "POST /api/v1/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n"))
            return 0;
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            const int split = got.indexOf("\r\n\r\n");
            if (split >= 0) {
                const RawReply r = parseReply(got);
                const int length = r.header("Content-Length").toInt();
                if (got.size() - split - 4 >= length)
                    return r.status;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return got.startsWith("HTTP/1.1 ") ? parseReply(got).status : 0;
            got.append(buf, int(n));
        }
        return 0;
    }

    int m_admitted = 0;
    std::vector<int> m_fds;
    std::vector<std::atomic<bool>> m_closed;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace
