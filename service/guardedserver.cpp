#include "guardedserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Set by a refusal of the request's body: the reply is the last on the connection.
thread_local bool t_closeAfterReply = false;
thread_local std::size_t t_unreadBody = 0;

// One thread per connection, started when the connection is accepted; shutdown() waits for all.
class ConnectionThreads : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> fn) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_running;
        }
        auto task = std::make_shared<std::function<void()>>(std::move(fn));
        try {
            std::thread([this, task] {
                (*task)();
                finished();
            }).detach();
        } catch (const std::system_error &) {
            // No thread to be had: serve it on the accepting thread rather than lose the socket.
            (*task)();
            finished();
        }
    }

    void shutdown() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_running == 0; });
    }

private:
    void finished()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_running;
        m_done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::size_t m_running = 0;
};

std::string address(const sockaddr_storage &addr, int *port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto *a = reinterpret_cast<const sockaddr_in *>(&addr);
        inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        if (port)
            *port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto *a = reinterpret_cast<const sockaddr_in6 *>(&addr);
        inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        if (port)
            *port = ntohs(a->sin6_port);
    }
    return text;
}

std::string peerOf(int fd, int *port = nullptr)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        return std::string();
    return address(addr, port);
}

// The connection as httplib reads and writes it: buffered reads that stop at the request's
// deadline (and at a long silence), writes that stop at the reply's deadline, over TCP or TLS.
class ConnectionStream : public httplib::Stream
{
public:
    ConnectionStream(int fd, SSL *ssl, const GuardedServer::Limits &limits)
        : m_fd(fd)
        , m_ssl(ssl)
        , m_limits(limits)
    {
        beginExchange();
    }

    // A new request starts: its deadline runs from now.
    void beginExchange()
    {
        m_readDeadline = Clock::now() + std::chrono::seconds(m_limits.requestSeconds);
        m_writing = false;
    }

    bool handshake()
    {
        while (true) {
            const int r = SSL_accept(m_ssl);
            if (r == 1)
                return true;
            const int e = SSL_get_error(m_ssl, r);
            if (e == SSL_ERROR_WANT_READ) {
                if (!wait(POLLIN, m_readDeadline))
                    return false;
            } else if (e == SSL_ERROR_WANT_WRITE) {
                if (!wait(POLLOUT, m_readDeadline))
                    return false;
            } else {
                return false;
            }
        }
    }

    // Whether the next request begins within the keep-alive wait.
    bool nextRequestComes()
    {
        if (buffered() || (m_ssl && SSL_pending(m_ssl) > 0))
            return true;
        return wait(POLLIN, Clock::now() + std::chrono::seconds(m_limits.keepAliveSeconds));
    }

    // After a refused body: the reply is out; the rest of the body is read and dropped (so the
    // client, still sending, gets to read the reply) until it ends or the deadline passes.
    void drain(std::size_t bytes)
    {
        if (!m_ssl)
            ::shutdown(m_fd, SHUT_WR);
        char sink[16384];
        m_readDeadline = Clock::now() + std::chrono::seconds(m_limits.requestSeconds);
        const std::size_t have = m_len - m_pos;
        bytes -= std::min(bytes, have);
        m_pos = m_len = 0;
        while (bytes > 0) {
            const ssize_t n = rawRead(sink, std::min(bytes, sizeof sink));
            if (n <= 0)
                return;
            bytes -= static_cast<std::size_t>(n);
        }
    }

    bool is_readable() const override
    {
        if (buffered() || (m_ssl && SSL_pending(m_ssl) > 0))
            return true;
        return wait(POLLIN, readLimit());
    }

    bool is_writable() const override { return wait(POLLOUT, Clock::now() + std::chrono::seconds(m_limits.silenceSeconds)); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (size == 0)
            return 0;
        if (buffered()) {
            const size_t n = std::min(size, m_len - m_pos);
            std::memcpy(ptr, m_buffer + m_pos, n);
            m_pos += n;
            return static_cast<ssize_t>(n);
        }
        if (size >= sizeof m_buffer)
            return rawRead(ptr, size);
        const ssize_t got = rawRead(m_buffer, sizeof m_buffer);
        if (got <= 0)
            return got;
        m_pos = 0;
        m_len = static_cast<size_t>(got);
        return read(ptr, size);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        if (!m_writing) {
            m_writing = true;
            m_writeDeadline = Clock::now() + std::chrono::seconds(m_limits.requestSeconds);
        }
        while (true) {
            if (Clock::now() >= m_writeDeadline)
                return -1;
            if (m_ssl) {
                const int n = SSL_write(m_ssl, ptr, static_cast<int>(std::min<size_t>(size, 1u << 30)));
                if (n > 0)
                    return n;
                const int e = SSL_get_error(m_ssl, n);
                if (e == SSL_ERROR_WANT_WRITE) {
                    if (!wait(POLLOUT, writeLimit()))
                        return -1;
                } else if (e == SSL_ERROR_WANT_READ) {
                    if (!wait(POLLIN, writeLimit()))
                        return -1;
                } else {
                    return -1;
                }
            } else {
                const ssize_t n = ::send(m_fd, ptr, size, MSG_NOSIGNAL);
                if (n >= 0)
                    return n;
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    return -1;
                if (!wait(POLLOUT, writeLimit()))
                    return -1;
            }
        }
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { ip = peerOf(m_fd, &port); }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        port = 0;
        ip.clear();
        if (getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            ip = address(addr, &port);
    }

    socket_t socket() const override { return m_fd; }

private:
    bool buffered() const { return m_pos < m_len; }

    Clock::time_point readLimit() const
    {
        return std::min(m_readDeadline, Clock::now() + std::chrono::seconds(m_limits.silenceSeconds));
    }
    Clock::time_point writeLimit() const
    {
        return std::min(m_writeDeadline, Clock::now() + std::chrono::seconds(m_limits.silenceSeconds));
    }

    // Waits for the events until the time; false when the time came first or the socket failed.
    bool wait(short events, Clock::time_point until) const
    {
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{m_fd, events, 0};
            const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 60000)));
            if (r > 0)
                return (p.revents & (events | POLLHUP | POLLERR)) != 0;
            if (r < 0 && errno != EINTR)
                return false;
        }
    }

    ssize_t rawRead(char *ptr, size_t size)
    {
        while (true) {
            if (Clock::now() >= m_readDeadline)
                return -1;
            if (m_ssl) {
                const int n = SSL_read(m_ssl, ptr, static_cast<int>(std::min<size_t>(size, 1u << 30)));
                if (n > 0)
                    return n;
                const int e = SSL_get_error(m_ssl, n);
                if (e == SSL_ERROR_WANT_READ) {
                    if (!wait(POLLIN, readLimit()))
                        return -1;
                } else if (e == SSL_ERROR_WANT_WRITE) {
                    if (!wait(POLLOUT, readLimit()))
                        return -1;
                } else if (e == SSL_ERROR_ZERO_RETURN) {
                    return 0;
                } else {
                    return -1;
                }
            } else {
                const ssize_t n = ::recv(m_fd, ptr, size, 0);
                if (n >= 0)
                    return n;
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    return -1;
                if (!wait(POLLIN, readLimit()))
                    return -1;
            }
        }
    }

    int m_fd;
    SSL *m_ssl;
    const GuardedServer::Limits &m_limits;
    Clock::time_point m_readDeadline;
    Clock::time_point m_writeDeadline;
    bool m_writing = false;
    char m_buffer[4096];
    size_t m_pos = 0;
    size_t m_len = 0;
};

std::string envelope(const std::string &description)
{
    return nlohmann::ordered_json{{"ok", false}, {"description", description}}.dump();
}

// A connection over the bounds: a short refusal, best effort, before it is closed.
void refuseBusy(int fd)
{
    const std::string body = envelope("Sunucu şu anda çok fazla bağlantıya yanıt veriyor. Lütfen biraz sonra "
                                      "yeniden deneyiniz.");
    const std::string reply = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
                              "Content-Length: "
        + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // A moment for the client to take the reply: closing on its unread request would reset
    // the connection and drop the reply with it.
    ::shutdown(fd, SHUT_WR);
    char sink[4096];
    const auto until = Clock::now() + std::chrono::milliseconds(200);
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0 || ::recv(fd, sink, sizeof sink, MSG_DONTWAIT) <= 0)
            break;
    }
}

} // namespace

GuardedServer::GuardedServer(const Limits &limits)
    : m_limits(limits)
{
    new_task_queue = [] { return new ConnectionThreads; };
    set_read_timeout(limits.silenceSeconds);
    set_write_timeout(limits.silenceSeconds);
    set_keep_alive_timeout(limits.keepAliveSeconds);
    set_payload_max_length(limits.bodyBytes);
}

GuardedServer::~GuardedServer()
{
    if (m_tls)
        SSL_CTX_free(m_tls);
}

bool GuardedServer::useTls(const std::string &certFile, const std::string &keyFile)
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        return false;
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_options(ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
    if (SSL_CTX_use_certificate_chain_file(ctx, certFile.c_str()) != 1
        || SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_check_private_key(ctx) != 1) {
        SSL_CTX_free(ctx);
        return false;
    }
    if (m_tls)
        SSL_CTX_free(m_tls);
    m_tls = ctx;
    return true;
}

std::string GuardedServer::tooLargeText() const
{
    const std::size_t mib = m_limits.bodyBytes / (1024u * 1024u);
    const std::string size = mib > 0 ? std::to_string(mib) + " MB" : std::to_string(m_limits.bodyBytes) + " bayt";
    return "Gönderilen veri çok büyük: bir istek en çok " + size + " olabilir (dosya ve etkinlik kaydı birlikte).";
}

httplib::Server::HandlerResponse GuardedServer::screen(const httplib::Request &req, httplib::Response &res) const
{
    const std::string length = req.get_header_value("Content-Length");
    const bool chunked = req.has_header("Transfer-Encoding");
    std::size_t bytes = 0;
    bool over = false;
    if (!length.empty()) {
        errno = 0;
        char *end = nullptr;
        const unsigned long long n = std::strtoull(length.c_str(), &end, 10);
        over = errno == ERANGE || n > m_limits.bodyBytes;
        bytes = over ? static_cast<std::size_t>(std::min<unsigned long long>(n, SIZE_MAX)) : 0;
    }
    if (!over && !chunked)
        return HandlerResponse::Unhandled;
    res.status = chunked && !over ? 411 : 413;
    res.set_content(envelope(chunked && !over ? std::string("Gönderilen verinin uzunluğu bildirilmedi.") : tooLargeText()),
                    "application/json");
    t_closeAfterReply = true;
    t_unreadBody = chunked ? m_limits.bodyBytes : bytes;
    return HandlerResponse::Handled;
}

bool GuardedServer::widenAcceptQueue(int length)
{
    const socket_t sock = svr_sock_;
    return sock != INVALID_SOCKET && ::listen(sock, length) == 0;
}

bool GuardedServer::admit(const std::string &peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t &mine = m_perPeer[peer];
    if (m_open >= m_limits.connections || mine >= m_limits.connectionsPerPeer) {
        if (mine == 0)
            m_perPeer.erase(peer);
        return false;
    }
    ++mine;
    ++m_open;
    return true;
}

void GuardedServer::release(const std::string &peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_perPeer.find(peer);
    if (it != m_perPeer.end() && --it->second == 0)
        m_perPeer.erase(it);
    --m_open;
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    const std::string peer = peerOf(sock);
    bool ret = false;
    if (admit(peer)) {
        try {
            ret = serve(sock);
        } catch (const std::exception &) {
            ret = false;
        }
        release(peer);
    } else {
        refuseBusy(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ret;
}

bool GuardedServer::serve(socket_t sock)
{
    const int flags = fcntl(sock, F_GETFL, 0);
    fcntl(sock, F_SETFL, flags | O_NONBLOCK);
    SSL *ssl = nullptr;
    if (m_tls) {
        ssl = SSL_new(m_tls);
        if (!ssl)
            return false;
        SSL_set_fd(ssl, sock);
    }
    ConnectionStream strm(sock, ssl, m_limits);
    bool ret = false;
    if (!ssl || strm.handshake()) {
        for (std::size_t left = keep_alive_max_count_; left > 0 && is_running(); --left) {
            if (left != keep_alive_max_count_) {
                if (!strm.nextRequestComes())
                    break;
                strm.beginExchange();
            }
            t_closeAfterReply = false;
            t_unreadBody = 0;
            bool closed = false;
            ret = process_request(strm, left == 1, closed, nullptr);
            if (t_closeAfterReply) {
                strm.drain(t_unreadBody);
                break;
            }
            if (!ret || closed)
                break;
        }
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    return ret;
}
