#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The HTTP server of the service: httplib's request parsing and routing, with the connection
// handling of a server on a school network. Every connection has a thread of its own (a slow
// client holds only its own), each request must arrive whole (headers and body) within a
// deadline and its reply must leave within one, a peer holds a bounded number of connections,
// and a body larger than the cap is refused from its Content-Length before any of it is read.
// The request line and headers together are bounded in lines and bytes (431 past them) as they
// arrive, before the library stores any of them. When all connections are taken, an address
// holding less than its fair share still gets in: the connection of the address holding the most
// that has made no progress for the longest (not one being answered) is dropped for it.
// A trusted proxy's address has the same rules. Its new connection is a learner's request under
// way until its head names the learner: for a short grace it is neither counted nor dropped;
// named, it counts for that learner; one that names nobody within the grace is the proxy's own.
// The proxy's own connections past the bound of an address are dropped, slowest first, rather
// than new ones refused, so that slow heads through it keep neither the learners behind it nor
// other addresses out.
// TLS, when asked for, is done here as well, under the same deadlines.
class GuardedServer : public httplib::Server
{
public:
    struct Limits {
        int requestSeconds = 30;       // a whole request, and again its whole reply
        int silenceSeconds = 5;        // the longest pause inside a request
        int keepAliveSeconds = 5;      // the wait for the next request on a kept connection
        std::size_t connectionsPerPeer = 64;
        std::size_t connections = 512; // all peers together
        std::size_t bodyBytes = 8u * 1024u * 1024u;
        std::size_t headLines = 100;         // request line and header lines
        std::size_t headBytes = 64u * 1024u; // request line and headers together
        // Reverse proxies whose X-Forwarded-For is believed: for requests through them the last
        // address in it that is not one of them is the learner's (sign-in lock, repeated
        // requests); each request through them counts in the bound per address and the fair
        // share as one of the address it names.
        std::vector<std::string> trustedProxies;
    };

    // Held by a connection's thread while its request is being answered: such a connection is
    // never dropped to make room.
    class Answering
    {
    public:
        Answering();
        ~Answering();
        Answering(const Answering &) = delete;
        Answering &operator=(const Answering &) = delete;
    };

    // The address a request comes from: the socket's peer, or for a trusted proxy the last
    // untrusted hop of X-Forwarded-For (the proxy itself when there is none).
    std::string clientAddress(const httplib::Request &req) const;
    bool isTrustedProxy(const std::string &address) const;

    // The Retry-After of a refusal for load.
    static constexpr int kBusyRetrySeconds = 5;

    explicit GuardedServer(const Limits &limits);
    ~GuardedServer() override;
    GuardedServer(const GuardedServer &) = delete;
    GuardedServer &operator=(const GuardedServer &) = delete;

    // TLS with a PEM certificate chain and key; false when they cannot be used.
    bool useTls(const std::string &certFile, const std::string &keyFile);

    const Limits &limits() const { return m_limits; }

    // Once bound: the queue of connections not yet accepted. The library's own holds five, which a
    // class reconnecting at once from one address overflows; a connection dropped there reached
    // the learner as a read error. False when the socket would not take it.
    bool widenAcceptQueue(int length = 256);

    // For the pre-routing handler: refuses (Handled) a body over the cap, by its Content-Length,
    // and a body without a length; the connection is then closed after the reply, the unread
    // body drained and dropped.
    HandlerResponse screen(const httplib::Request &req, httplib::Response &res) const;

    // For the pre-routing handler, after clientAddress: a connection of a trusted proxy counts
    // from now on as one of the learner it names (the fair share and the bound per address fall
    // on that learner, not on the proxy). Refuses (Handled, 503) a request whose learner already
    // holds the bound of connections; the connection then closes after the reply.
    HandlerResponse vouch(const std::string &client, httplib::Response &res);

    // The text of the refusal of a too large body (also in README).
    std::string tooLargeText() const;
    std::string tooLargeHeadText() const;

    // One open connection as the fair share sees it.
    struct Connection {
        int fd = -1;
        std::string socketPeer; // the address the connection comes from
        std::string peer;       // whom it counts for: socketPeer, or the learner a trusted proxy names (under the server's mutex)
        std::atomic<bool> answering{false};
        std::atomic<std::int64_t> lastProgressMs{0}; // a byte received or sent
        bool dropped = false;                         // under the server's mutex
        std::int64_t acceptedMs = 0;
        bool named = false; // a request's head came through it (under the server's mutex)
    };

    // How long a trusted proxy's new connection has to name its learner.
    static constexpr std::int64_t kNamingGraceMs = 2000;

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(Connection &conn);
    // Whether the connection counts for its address and may be dropped (not a proxy's request
    // still under way). Under the mutex.
    bool countable(const Connection &c, std::int64_t now) const;
    // Drops the proxies' own connections past the bound of an address, slowest first. Under the mutex.
    void boundProxies(std::int64_t now);
    void drop(Connection &c);
    void release(Connection &conn);
    void giveMemoryBack();
    bool serve(socket_t sock, Connection &conn);
    HandlerResponse onError(const httplib::Request &req, httplib::Response &res);

    Limits m_limits;
    SSL_CTX *m_tls = nullptr;
    std::mutex m_mutex;
    std::map<std::string, std::set<Connection *>> m_perPeer;
    std::size_t m_open = 0;
    std::size_t m_dropping = 0;
    std::atomic<std::int64_t> m_lastTrimMs{0};
};
