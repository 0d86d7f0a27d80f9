#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

// The one HTTP client of the program: the product web service and the package index go through
// it. Every call is fresh (no cookies, no kept connections), TLS is always verified, plain http
// is allowed only to loopback addresses, and each call has a whole-request deadline.
//
// The caller's thread blocks without running an event loop: the request runs on a worker thread
// of its own, so no timer, click or queued signal of the caller's thread can run mid-call.
//
//   webrequest::Request r;
//   r.url = QUrl(QStringLiteral("https://pypi.org/pypi/requests/json"));
//   r.method = "GET";
//   r.redirects = webrequest::Redirects::SafeOnly;   // the product service uses None
//   r.timeoutMs = 10000;
//   webrequest::Reply reply = webrequest::send(r);
//   if (!reply.transportOk) show(reply.error);        // Turkish text, never holds a secret
//   else use(reply.status, reply.body);
//
// Calls the learner did not start go through sendAsync(): the caller's thread goes on at once and
// the reply is handed to it when it comes.
//
// Every reply has a size cap (Request::maxReplyBytes): a reply that says or turns out to be larger
// is aborted with a Turkish text, so no caller ever holds more than the cap (gzip and deflate
// bodies are decoded, and the cap holds for the decoded bytes); the reply's headers have a cap of
// their own (kMaxHeaderBytes). The exchange is libcurl's (HTTP/1.1 on a connection of its own,
// TLS checked against the system's certificate store), its reply read as it arrives, so either
// cap ends the request as soon as it is passed; every request is written once and never sent
// again below the caller. A reply libcurl would take but HTTP does not allow (a length that is not
// one number, two lengths, mixed or bare-CR line ends) fails as one that is not HTTP, a head
// whose lines never end in an LF as soon as it comes on a plain connection.
//
// A proxy comes from the environment as libcurl reads it (https_proxy, HTTPS_PROXY, http_proxy,
// all_proxy; no_proxy, NO_PROXY), never for a loopback address; the request goes through it in a
// tunnel, and a proxy that cannot be reached or refuses the tunnel is named in the failure's text.
//
// Form and multipart bodies: formEncode() (Python quote_plus rules) and Multipart.
class QObject;

namespace webrequest {

using Field = QPair<QString, QString>;
using Header = QPair<QByteArray, QByteArray>;

enum class Redirects {
    None,     // a 3xx reply is handed to the caller as it came
    SafeOnly  // followed up to kMaxRedirects hops, only to https or loopback http addresses
};
constexpr int kMaxRedirects = 5;
// The largest reply body taken by default: far above any exam list, learner file or package page.
constexpr qint64 kMaxReplyBytes = qint64(32) * 1024 * 1024;
// The largest block of reply headers taken: far above any service's or package index's headers.
constexpr qint64 kMaxHeaderBytes = qint64(64) * 1024;

struct Request {
    QByteArray method = "POST";
    QUrl url;
    QList<Header> headers;       // sent as given (e.g. Authorization); never logged
    QByteArray contentType;      // empty: no Content-Type header (and no body unless given)
    QByteArray body;
    Redirects redirects = Redirects::None;
    int timeoutMs = 10000;       // the whole request, connection to last byte
    qint64 maxReplyBytes = kMaxReplyBytes; // a larger reply body fails the request
    // Set for a request that changes something at the service: sent as the header
    // "Idempotency-Key", the same on every repeat of one learner action, so that the service
    // answers a repeat with its first answer.
    QByteArray idempotencyKey;
};

struct Reply {
    bool transportOk = false;    // a complete HTTP reply arrived
    QString error;               // Turkish text when !transportOk
    int status = 0;
    QList<Header> headers;
    QByteArray body;
    QUrl finalUrl;               // after followed redirects
    // The connection closed before any reply byte: the service may have done the work.
    bool closedBeforeReply = false;
    bool timedOut = false;       // the deadline ended the wait
    // !transportOk and the request may have reached the service (a wait that ran out, a
    // connection closed after the request went); false when it surely did not (refused, no
    // such host, no secure connection, not sent at all).
    bool mayHaveArrived = false;
};

// A new random id for one learner action (a UUID without braces).
QByteArray newIdempotencyKey();

// Whether plain http may go to this host: "localhost", 127.0.0.0/8 or ::1.
bool isLoopbackHost(const QString &host);
// Empty when the address may be used; otherwise the Turkish reason (not http/https, plain http
// to an address that is not loopback, no host).
QString addressProblem(const QUrl &url);

// Sends and waits for the whole reply or the deadline. Never throws.
Reply send(const Request &request);

// Sends on a worker thread and returns at once. `done` runs once, on the thread of `context`
// (which needs an event loop), with the reply or with the timeout's failure; never when context
// has gone by then. The wait hooks are not told: nothing waits. Never throws.
void sendAsync(const Request &request, QObject *context, std::function<void(const Reply &)> done);

// The text of a wait that ended after timeoutMs without a whole reply (whole seconds, rounded up).
QString timeoutText(qint64 timeoutMs);

// The text of a reply past the cap.
QString tooLargeText(qint64 maxReplyBytes);

// Certificates of authorities (PEM) that requests trust beside the system's store, for this
// process; none by default. Tests with an authority of their own set it; an empty text clears it.
void trustAuthorities(const QByteArray &pem);

// Request workers that exist now (their threads running or ended but not yet deleted).
int liveWorkers();

// At the program's end: every request in flight now is aborted (its caller gets a failure) and
// its worker waited for, `boundMs` at most in all. True when no worker of them still runs.
// Requests sent afterwards are not affected. Any thread.
bool abortAllAndWait(int boundMs);

// Told on the sending thread around each wait of send(): begin() before it, and end() after it on
// every way out, when begin() returned true. The program shows its busy cursor from them. None by
// default; set once, before requests are sent.
struct WaitHooks {
    std::function<bool()> begin;
    std::function<void()> end;
};
void setWaitHooks(WaitHooks hooks);

namespace detail {
// Where one exchange stood when libcurl gave it up; the failure the caller gets (its Turkish text
// and flags) is chosen from it. Here for the tests' table of libcurl's results.
struct Ended {
    int code = 0;             // libcurl's result (CURLcode)
    int osError = 0;          // errno of a failed connect or read
    long verifyResult = 0;    // the certificate chain's check (an X509_V_ value)
    int proxyStatus = 0;      // a proxy's answer to the tunnel; 0 without one
    QString proxy;            // "host:port" of the proxy the request went through; empty for none
    QString host;
    qint64 timeoutMs = 0;
    qint64 maxReplyBytes = 0;
    bool sent = false;        // (a part of) the request was written
    bool replyBegun = false;  // a whole line of the reply came
    bool inHead = true;       // the reply's head had not ended
};
// `unforeseen`, when given, is set for a result the table does not name (told by its number).
Reply failure(const Ended &ended, bool *unforeseen = nullptr);
// The proxy libcurl takes from the environment for the address, as "host:port" (no user name or
// password); empty when it goes direct: a loopback address, one no_proxy (NO_PROXY) names, or no
// https_proxy (HTTPS_PROXY) for https, http_proxy for http, nor all_proxy (ALL_PROXY).
QString proxyFor(const QUrl &url);
} // namespace detail

// Python urllib.parse.quote_plus(s, safe=''): letters, digits and "_.-~" stay, a blank becomes
// "+", every other UTF-8 byte "%XX" with upper-case digits ("/" and "+" included).
QByteArray quotePlus(const QString &text);
// application/x-www-form-urlencoded body: name=value pairs in the given order joined by "&".
QByteArray formEncode(const QList<Field> &fields);

// multipart/form-data body built by hand, parts in the order they are added: plain fields carry
// only their Content-Disposition; file parts also a filename and a Content-Type.
class Multipart
{
public:
    Multipart();                                  // random boundary
    explicit Multipart(const QByteArray &boundary);
    void addField(const QString &name, const QString &value);
    void addFile(const QString &name, const QString &fileName, const QByteArray &contentType,
                 const QByteArray &content);
    QByteArray body() const;                      // closing delimiter included
    QByteArray contentType() const;               // "multipart/form-data; boundary=..."
    QByteArray boundary() const { return m_boundary; }

private:
    QByteArray m_boundary;
    QByteArray m_body;
};

} // namespace webrequest
