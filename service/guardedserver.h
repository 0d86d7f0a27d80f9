#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

// The HTTP server of the service: httplib's request parsing and routing, with the connection
// handling of a server on a school network. Every connection has a thread of its own (a slow
// client holds only its own), each request must arrive whole (headers and body) within a
// deadline and its reply must leave within one, a peer holds a bounded number of connections,
// and a body larger than the cap is refused from its Content-Length before any of it is read.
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
    };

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

    // The text of the refusal of a too large body (also in README).
    std::string tooLargeText() const;

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string &peer);
    void release(const std::string &peer);
    bool serve(socket_t sock);

    Limits m_limits;
    SSL_CTX *m_tls = nullptr;
    std::mutex m_mutex;
    std::map<std::string, std::size_t> m_perPeer;
    std::size_t m_open = 0;
};
