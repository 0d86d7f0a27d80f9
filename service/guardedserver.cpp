#include "guardedserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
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
// The connection this thread serves, for Answering.
thread_local GuardedServer::Connection *t_connection = nullptr;

// What a refused head may still send is read and dropped up to this, so that its client reads the reply.
constexpr std::size_t kHeadDrainBytes = 1u << 20;

std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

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
    ConnectionStream(int fd, SSL *ssl, const GuardedServer::Limits &limits, GuardedServer::Connection &conn)
        : m_fd(fd)
        , m_ssl(ssl)
        , m_limits(limits)
        , m_conn(conn)
    {
        beginExchange();
    }

    // A new request starts: its deadline runs from now, its head is counted afresh.
    void beginExchange()
    {
        m_readDeadline = Clock::now() + std::chrono::seconds(m_limits.requestSeconds);
        m_writing = false;
        m_wrote = false;
        m_inHead = true;
        m_headBytes = m_headLines = m_lineBytes = 0;
        m_previous = 0;
        m_conn.answering = false;
    }

    // The request's head went past its bounds; its reading was stopped there.
    bool headOver() const { return m_headOver; }
    // The request did not arrive whole before its deadline.
    bool expired() const { return m_expired; }
    bool wroteAnything() const { return m_wrote; }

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
        const ssize_t n = readSome(ptr, size);
        if (n > 0 && !admitHead(ptr, static_cast<size_t>(n)))
            return -1;
        return n;
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        m_wrote = true;
        if (!m_writing) {
            m_writing = true;
            m_writeDeadline = Clock::now() + std::chrono::seconds(m_limits.requestSeconds);
        }
        while (true) {
            if (Clock::now() >= m_writeDeadline)
                return -1;
            if (m_ssl) {
                const int n = SSL_write(m_ssl, ptr, static_cast<int>(std::min<size_t>(size, 1u << 30)));
                if (n > 0) {
                    progressed();
                    return n;
                }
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
                if (n >= 0) {
                    progressed();
                    return n;
                }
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

    void progressed() { m_conn.lastProgressMs = nowMs(); }

    ssize_t readSome(char *ptr, size_t size)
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
        return readSome(ptr, size);
    }

    // Counts the bytes and lines of the request's head as the library takes them (it reads a
    // head byte by byte) until the blank line that ends it; false once past a bound, so the
    // bytes never reach the library.
    bool admitHead(const char *ptr, size_t n)
    {
        if (m_headOver)
            return false;
        for (size_t i = 0; i < n && m_inHead; ++i) {
            const char c = ptr[i];
            ++m_headBytes;
            if (c == '\n') {
                ++m_headLines;
                if (m_lineBytes == 1 && m_previous == '\r')
                    m_inHead = false;
                m_lineBytes = 0;
            } else {
                ++m_lineBytes;
            }
            m_previous = c;
            if (m_inHead && (m_headBytes > m_limits.headBytes || m_headLines > m_limits.headLines + 1)) {
                m_headOver = true;
                return false;
            }
        }
        return true;
    }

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
            // Rounded up: a wait that ends before its time would pass for a deadline not yet come.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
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
        const ssize_t n = rawReadSome(ptr, size);
        if (n > 0)
            progressed();
        return n;
    }

    ssize_t rawReadSome(char *ptr, size_t size)
    {
        while (true) {
            if (Clock::now() >= m_readDeadline) {
                m_expired = true;
                return -1;
            }
            if (m_ssl) {
                const int n = SSL_read(m_ssl, ptr, static_cast<int>(std::min<size_t>(size, 1u << 30)));
                if (n > 0)
                    return n;
                const int e = SSL_get_error(m_ssl, n);
                if (e == SSL_ERROR_WANT_READ) {
                    if (!wait(POLLIN, readLimit()))
                        return timedOut();
                } else if (e == SSL_ERROR_WANT_WRITE) {
                    if (!wait(POLLOUT, readLimit()))
                        return timedOut();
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
                    return timedOut();
            }
        }
    }

    ssize_t timedOut()
    {
        if (Clock::now() >= m_readDeadline)
            m_expired = true;
        return -1;
    }

    int m_fd;
    SSL *m_ssl;
    const GuardedServer::Limits &m_limits;
    GuardedServer::Connection &m_conn;
    bool m_inHead = true;
    bool m_headOver = false;
    bool m_expired = false;
    bool m_wrote = false;
    std::size_t m_headBytes = 0, m_headLines = 0, m_lineBytes = 0;
    char m_previous = 0;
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
    const std::string reply = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nTalvo-Service: 1\r\n"
                              "Retry-After: " + std::to_string(GuardedServer::kBusyRetrySeconds) + "\r\nContent-Length: "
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
    // The library's default sets SO_REUSEPORT, with which a second service binds the same port
    // and the kernel splits the learners between the two. SO_REUSEADDR alone lets a restart
    // bind over old closed connections, and refuses a port another socket listens on.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    set_read_timeout(limits.silenceSeconds);
    set_write_timeout(limits.silenceSeconds);
    set_keep_alive_timeout(limits.keepAliveSeconds);
    set_payload_max_length(limits.bodyBytes);
    set_error_handler(HandlerWithResponse(
        [this](const httplib::Request &req, httplib::Response &res) { return onError(req, res); }));
}

GuardedServer::Answering::Answering()
{
    if (t_connection)
        t_connection->answering = true;
}

GuardedServer::Answering::~Answering()
{
    if (t_connection) {
        t_connection->lastProgressMs = nowMs();
        t_connection->answering = false;
    }
}

namespace {

// An address in the form inet_ntop writes it; empty for a text that is no address.
std::string canonicalAddress(const std::string &text)
{
    unsigned char bytes[sizeof(in6_addr)];
    char out[INET6_ADDRSTRLEN] = {};
    if (inet_pton(AF_INET, text.c_str(), bytes) == 1)
        return inet_ntop(AF_INET, bytes, out, sizeof out) ? out : std::string();
    if (inet_pton(AF_INET6, text.c_str(), bytes) == 1)
        return inet_ntop(AF_INET6, bytes, out, sizeof out) ? out : std::string();
    return std::string();
}

std::string trimmed(const std::string &s)
{
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The thread's stream, for the error handler.
thread_local ConnectionStream *t_stream = nullptr;

} // namespace

bool GuardedServer::isTrustedProxy(const std::string &address) const
{
    if (m_limits.trustedProxies.empty())
        return false;
    const std::string a = canonicalAddress(address);
    return !a.empty()
        && std::find(m_limits.trustedProxies.begin(), m_limits.trustedProxies.end(), a) != m_limits.trustedProxies.end();
}

std::string GuardedServer::clientAddress(const httplib::Request &req) const
{
    const std::string peer = req.remote_addr;
    if (!isTrustedProxy(peer))
        return peer;
    // Every X-Forwarded-For header in order, as one list: each proxy appends the address it saw.
    std::vector<std::string> hops;
    const size_t headers = req.get_header_value_count("X-Forwarded-For");
    for (size_t h = 0; h < headers; ++h) {
        const std::string value = req.get_header_value("X-Forwarded-For", h);
        size_t start = 0;
        while (start <= value.size()) {
            const size_t comma = value.find(',', start);
            hops.push_back(trimmed(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    // From the nearest hop back: the first that is not a trusted proxy is the client. The hops
    // before it were written by the client itself and prove nothing.
    for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
        const std::string hop = canonicalAddress(*it);
        if (hop.empty())
            return peer;
        if (!isTrustedProxy(hop))
            return hop;
    }
    return peer;
}

std::string GuardedServer::tooLargeHeadText() const
{
    return "İsteğin başlıkları çok büyük: en çok " + std::to_string(m_limits.headLines) + " satır ve "
        + std::to_string(m_limits.headBytes / 1024) + " KB olabilir.";
}

httplib::Server::HandlerResponse GuardedServer::onError(const httplib::Request &, httplib::Response &res)
{
    if (!t_stream)
        return HandlerResponse::Unhandled;
    if (t_stream->headOver()) {
        res.status = 431;
        res.set_content(envelope(tooLargeHeadText()), "application/json");
        res.set_header("Connection", "close");
        t_closeAfterReply = true;
        t_unreadBody = kHeadDrainBytes;
        return HandlerResponse::Handled;
    }
    if (t_stream->expired()) {
        res.set_content(envelope("İstek zamanında tamamlanmadı: bir istek en çok "
                                 + std::to_string(m_limits.requestSeconds) + " saniyede gelmelidir."),
                        "application/json");
        res.set_header("Connection", "close");
        return HandlerResponse::Handled;
    }
    return HandlerResponse::Unhandled;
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

httplib::Server::HandlerResponse GuardedServer::vouch(const std::string &client, httplib::Response &res)
{
    Connection *conn = t_connection;
    if (!conn || !isTrustedProxy(conn->socketPeer))
        return HandlerResponse::Unhandled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        conn->named = true;
        if (conn->peer == client)
            return HandlerResponse::Unhandled;
        auto &theirs = m_perPeer[client];
        if (theirs.size() < m_limits.connectionsPerPeer) {
            auto from = m_perPeer.find(conn->peer);
            if (from != m_perPeer.end()) {
                from->second.erase(conn);
                if (from->second.empty())
                    m_perPeer.erase(from);
            }
            theirs.insert(conn);
            conn->peer = client;
            return HandlerResponse::Unhandled;
        }
    }
    res.status = 503;
    res.set_header("Retry-After", std::to_string(kBusyRetrySeconds));
    res.set_content(envelope("Sunucu şu anda çok fazla bağlantıya yanıt veriyor. Lütfen biraz sonra yeniden deneyiniz."),
                    "application/json");
    res.set_header("Connection", "close");
    t_closeAfterReply = true;
    t_unreadBody = m_limits.bodyBytes;
    return HandlerResponse::Handled;
}

bool GuardedServer::widenAcceptQueue(int length)
{
    const socket_t sock = svr_sock_;
    return sock != INVALID_SOCKET && ::listen(sock, length) == 0;
}

bool GuardedServer::countable(const Connection &c, std::int64_t now) const
{
    return !c.dropped && (c.named || now - c.acceptedMs >= kNamingGraceMs || !isTrustedProxy(c.socketPeer));
}

void GuardedServer::drop(Connection &c)
{
    c.dropped = true;
    ++m_dropping;
    // Its thread wakes from its wait, finds the connection gone and releases the slot.
    ::shutdown(c.fd, SHUT_RDWR);
}

void GuardedServer::boundProxies(std::int64_t now)
{
    for (auto &peer : m_perPeer) {
        if (!isTrustedProxy(peer.first))
            continue;
        std::vector<Connection *> own;
        for (Connection *c : peer.second)
            if (countable(*c, now))
                own.push_back(c);
        if (own.size() <= m_limits.connectionsPerPeer)
            continue;
        std::vector<Connection *> idle;
        for (Connection *c : own)
            if (!c->answering)
                idle.push_back(c);
        std::sort(idle.begin(), idle.end(),
                  [](const Connection *a, const Connection *b) { return a->lastProgressMs < b->lastProgressMs; });
        const std::size_t over = own.size() - m_limits.connectionsPerPeer;
        for (std::size_t i = 0; i < over && i < idle.size(); ++i)
            drop(*idle[i]);
    }
}

bool GuardedServer::admit(Connection &conn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int64_t now = nowMs();
    boundProxies(now);
    auto &mine = m_perPeer[conn.peer];
    auto refuse = [&] {
        if (mine.empty())
            m_perPeer.erase(conn.peer);
        return false;
    };
    // A proxy's new connection is not refused for the proxy's own: those past the bound go
    // (above, once their grace is over).
    const bool proxy = isTrustedProxy(conn.peer);
    if (!proxy && mine.size() >= m_limits.connectionsPerPeer)
        return refuse();
    if (m_open - m_dropping >= m_limits.connections) {
        // Every slot is taken. An address below its fair share takes the slot of the address
        // holding the most, from its connection that made no progress for the longest. A proxy's
        // requests still under way hold nothing yet and are not taken.
        std::size_t held = mine.size();
        if (proxy)
            held = static_cast<std::size_t>(
                std::count_if(mine.begin(), mine.end(), [&](const Connection *c) { return countable(*c, now); }));
        const std::size_t fair = m_limits.connections / std::max<std::size_t>(1, m_perPeer.size());
        Connection *victim = nullptr;
        std::size_t most = held + 1;
        for (auto &peer : m_perPeer) {
            std::size_t live = 0;
            Connection *slowest = nullptr;
            for (Connection *c : peer.second) {
                if (!countable(*c, now))
                    continue;
                ++live;
                if (!c->answering && (!slowest || c->lastProgressMs < slowest->lastProgressMs))
                    slowest = c;
            }
            // A learner behind a proxy that holds its fair share takes the place of the
            // proxy's own slowest.
            if (proxy && &peer.second == &mine && held >= fair) {
                victim = slowest;
                break;
            }
            if (held < fair && slowest && live > most) {
                most = live;
                victim = slowest;
            }
        }
        if (!victim)
            return refuse();
        drop(*victim);
    }
    conn.acceptedMs = now;
    mine.insert(&conn);
    ++m_open;
    return true;
}

void GuardedServer::release(Connection &conn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_perPeer.find(conn.peer);
    if (it != m_perPeer.end()) {
        it->second.erase(&conn);
        if (it->second.empty())
            m_perPeer.erase(it);
    }
    if (conn.dropped)
        --m_dropping;
    --m_open;
}

// Each connection's thread takes memory from an allocator pool that the C library keeps when the
// thread ends; after a flood of large requests the service would hold it for good. It is handed
// back when the last connection closes, and at most once a second while others stay open.
void GuardedServer::giveMemoryBack()
{
    std::size_t open = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        open = m_open;
    }
    const std::int64_t now = nowMs();
    std::int64_t last = m_lastTrimMs;
    if (open > 0 && now - last < 1000)
        return;
    if (!m_lastTrimMs.compare_exchange_strong(last, now))
        return;
    malloc_trim(0);
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    Connection conn;
    conn.fd = sock;
    conn.socketPeer = peerOf(sock);
    conn.peer = conn.socketPeer;
    conn.lastProgressMs = nowMs();
    bool ret = false;
    if (admit(conn)) {
        t_connection = &conn;
        try {
            ret = serve(sock, conn);
        } catch (const std::exception &) {
            ret = false;
        }
        t_connection = nullptr;
        release(conn);
    } else {
        refuseBusy(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    giveMemoryBack();
    return ret;
}

bool GuardedServer::serve(socket_t sock, Connection &conn)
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
    ConnectionStream strm(sock, ssl, m_limits, conn);
    t_stream = &strm;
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
            if (strm.headOver() && !strm.wroteAnything()) {
                // The request line alone went past the bounds: the library gave up without a reply.
                const std::string body = envelope(tooLargeHeadText());
                const std::string reply = "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: "
                                          "application/json\r\nConnection: close\r\nContent-Length: "
                    + std::to_string(body.size()) + "\r\n\r\n" + body;
                (void)strm.write(reply.data(), reply.size());
                strm.drain(kHeadDrainBytes);
                break;
            }
            if (t_closeAfterReply) {
                strm.drain(t_unreadBody);
                break;
            }
            // A request cut at its deadline gets its 400 and the connection ends: a client that
            // trickles would otherwise hold the slot with one cut request after another.
            if (!ret || closed || strm.expired())
                break;
        }
    }
    t_stream = nullptr;
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    return ret;
}
