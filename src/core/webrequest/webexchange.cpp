#include "webexchange.h"

#include "curllibrary.h"
#include "failure.h"
#include "webfailure.h"
#include "webreplyhead.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QVector>

#ifdef __linux__
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif


#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>

namespace webrequest {

namespace {

std::atomic<quint64> g_abortEpoch{0};

constexpr long kReadBufferBytes = 512 * 1024;

// The transfers under way, so that abortTransfers() can wake each from its wait at once.
QMutex g_transfersLock;
QSet<CURLM *> g_transfers;

QMutex g_authoritiesLock;
QByteArray g_authorities; // PEM, beside the system's store

} // namespace

void trustAuthorities(const QByteArray &pem)
{
    QMutexLocker lock(&g_authoritiesLock);
    g_authorities = pem;
}

namespace {

QByteArray addedAuthorities()
{
    QMutexLocker lock(&g_authoritiesLock);
    return g_authorities;
}

// One HTTP/1.1 exchange through libcurl on a connection of its own: written once, its reply read
// as it arrives. libcurl parses the reply; the callbacks hold the program's rules over it (the
// caps as soon as they are passed, the forms of a reply refused that libcurl would take) and the
// abort of the program's end.
class Exchange
{
public:
    Exchange(const Request &request, const QUrl &url, const QDeadlineTimer &deadline, quint64 epoch)
        : m_request(request)
        , m_url(url)
        , m_deadline(deadline)
        , m_epoch(epoch)
        , m_head(request.method, request.maxReplyBytes)
        , m_chunks(request.maxReplyBytes)
    {
    }
    Exchange(const Exchange &) = delete;
    Exchange &operator=(const Exchange &) = delete;

    ~Exchange()
    {
        if (m_multi) {
            {
                QMutexLocker lock(&g_transfersLock);
                g_transfers.remove(m_multi);
            }
            if (m_easy)
                curl().multiRemoveHandle(m_multi, m_easy);
            curl().multiCleanup(m_multi);
        }
        if (m_easy)
            curl().easyCleanup(m_easy);
        curl().slistFreeAll(m_headerList);
    }

    // The reply, or its failure; `location` gets a redirect's Location header.
    Reply run(QByteArray &location)
    {
        if (!curl().error.isEmpty()) {
            failure::report(__FILE__, __LINE__, QStringLiteral("libcurl: %1").arg(curl().error));
            Reply r;
            r.error = QStringLiteral("Bağlantı hatası: ağ kitaplığı (libcurl) yüklenemedi; istek gönderilmedi.");
            return r;
        }
        const qint64 left = m_deadline.remainingTime();
        if (left == 0 || m_deadline.hasExpired())
            return timedOutReply(m_request.timeoutMs);
        m_easy = curl().easyInit();
        m_multi = curl().multiInit();
        if (!m_easy || !m_multi || !configure(left)) {
            Reply r;
            r.error = QStringLiteral("Bağlantı hatası: istek hazırlanamadı.");
            return r;
        }
        {
            QMutexLocker lock(&g_transfersLock);
            g_transfers.insert(m_multi);
        }
        curl().multiAddHandle(m_multi, m_easy);
        CURLcode code = CURLE_OK;
        bool ended = false;
        int running = 1;
        while (!aborted()) {
            if (curl().multiPerform(m_multi, &running) != CURLM_OK)
                break;
            int queued = 0;
            while (CURLMsg *msg = curl().multiInfoRead(m_multi, &queued)) {
                if (msg->msg == CURLMSG_DONE) {
                    code = msg->data.result;
                    ended = true;
                }
            }
            if (ended || !running)
                break;
            watchHead();
            if (m_refusal)
                break;
            curl().multiPoll(m_multi, nullptr, 0, 1000, nullptr);
            watchHead();
            if (m_refusal)
                break;
        }
        if (aborted() && (!ended || code != CURLE_OK)) {
            Reply r;
            r.error = abortedText();
            r.mayHaveArrived = m_sent;
            return r;
        }
        if (m_refusal)
            return refused();
        if (!ended) {
            Reply r;
            r.error = QStringLiteral("Bağlantı hatası: istek tamamlanamadı.");
            r.mayHaveArrived = m_sent;
            return r;
        }
        if (code != CURLE_OK)
            return failed(code);
        if (!m_head.done()) {
            Reply r;
            r.error = cutShortText();
            r.mayHaveArrived = true;
            return r;
        }
        Reply r;
        r.transportOk = true;
        r.status = m_head.status();
        r.finalUrl = m_url;
        for (curl_header *h = nullptr; (h = curl().easyNextheader(m_easy, CURLH_HEADER, -1, h));)
            r.headers.append({QByteArray(h->name), QByteArray(h->value)});
        curl_header *where = nullptr;
        if (curl().easyHeader(m_easy, "Location", 0, CURLH_HEADER, -1, &where) == CURLHE_OK)
            location = QByteArray(where->value);
        r.body = std::move(m_body);
        return r;
    }

private:
    bool configure(qint64 timeoutMs)
    {
        const bool tls = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        m_tls = tls;
        // No user name or password of the address goes anywhere; the request is the caller's.
        m_address = m_url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
        bool ok = true;
        auto set = [&ok, this](CURLoption option, auto value) {
            ok = ok && curl().easySetopt(m_easy, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, m_address.constData());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        // A connection of its own, closed after the reply: none is kept that a request could be
        // sent again on (libcurl repeats a request whose kept connection turns out dead).
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // an abort does not wait for a name lookup to end
        set(CURLOPT_TIMEOUT_MS, long(std::min<qint64>(std::max<qint64>(1, timeoutMs), LONG_MAX)));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The system's store as its folder of certificates (/etc/ssl/certs), where OpenSSL looks
        // up only the authorities a chain names: read whole, its bundle file cost 25 ms or more
        // per request.
        set(CURLOPT_CAINFO, static_cast<const char *>(nullptr));
        m_authorities = tls ? addedAuthorities() : QByteArray();
        if (!m_authorities.isEmpty()) {
            curl_blob blob{m_authorities.data(), size_t(m_authorities.size()), CURL_BLOB_NOCOPY};
            set(CURLOPT_CAINFO_BLOB, &blob);
        }
        // A gzip or deflate body is decoded here, so that the cap holds for the bytes the caller
        // gets; but none is asked for ("Accept-Encoding:" below): the bundled service would
        // compress every answer then, its time spent for nothing on this computer or a school's.
        set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        // Read in larger pieces than libcurl's 16 KB: a long body costs fewer turns through the
        // callbacks (a reply sent on past the 32 MB cap was refused a fifth slower). The buffer
        // lives only as long as the exchange.
        set(CURLOPT_BUFFERSIZE, kReadBufferBytes);
        // libcurl takes the proxy from the environment itself (https_proxy, HTTPS_PROXY,
        // http_proxy, all_proxy; no_proxy, NO_PROXY), but never for this computer: a loopback
        // address goes direct. Through a proxy the request goes in a tunnel, the proxy's answer
        // to it kept from the reply's head.
        m_proxy = detail::proxyFor(m_url);
        if (isLoopbackHost(m_url.host()))
            set(CURLOPT_PROXY, ""); // "" is none
#ifdef __linux__
        if (!tls) {
            set(CURLOPT_SOCKOPTFUNCTION, &Exchange::onSocket);
            set(CURLOPT_SOCKOPTDATA, this);
            set(CURLOPT_CLOSESOCKETFUNCTION, &Exchange::onCloseSocket);
            set(CURLOPT_CLOSESOCKETDATA, this);
        }
#endif
        set(CURLOPT_HTTPPROXYTUNNEL, 1L);
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

        const QByteArray &method = m_request.method;
        const bool withBody = !m_request.body.isEmpty() || method == "POST" || method == "PUT";
        if (method == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        } else if (withBody) {
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDS, m_request.body.constData());
            set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_request.body.size()));
            if (method != "POST")
                set(CURLOPT_CUSTOMREQUEST, method.constData());
        } else {
            set(CURLOPT_HTTPGET, 1L);
            if (method != "GET")
                set(CURLOPT_CUSTOMREQUEST, method.constData());
        }
        for (const Header &h : qAsConst(m_request.headers)) {
            if (h.first.compare("Host", Qt::CaseInsensitive) == 0
                || h.first.compare("Connection", Qt::CaseInsensitive) == 0
                || h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                continue;
            // "Name;" is libcurl's form of a header with an empty value ("Name:" would drop it).
            addHeader(h.second.isEmpty() ? h.first + ';' : h.first + ": " + h.second);
        }
        if (!m_request.idempotencyKey.isEmpty())
            addHeader("Idempotency-Key: " + m_request.idempotencyKey);
        if (!m_request.contentType.isEmpty())
            addHeader("Content-Type: " + m_request.contentType);
        else if (withBody)
            addHeader("Content-Type:"); // none of libcurl's own either
        addHeader("Accept:");
        addHeader("Accept-Encoding:");
        // A large body goes at once, not after an interim answer: a 417 to it would have libcurl
        // send the request again.
        addHeader("Expect:");
        addHeader("Connection: close");
        set(CURLOPT_HTTPHEADER, m_headerList);

        set(CURLOPT_HEADERFUNCTION, &Exchange::onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Exchange::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Exchange::onProgress);
        set(CURLOPT_XFERINFODATA, this);
        // The reply's bytes before libcurl takes the chunks apart, and the moment the request goes.
        set(CURLOPT_DEBUGFUNCTION, &Exchange::onTrace);
        set(CURLOPT_DEBUGDATA, this);
        set(CURLOPT_VERBOSE, 1L);
        set(CURLOPT_ERRORBUFFER, m_errorText);
        return ok && m_headerList;
    }

    // On a plain connection, the reply's head as it lies on the socket before libcurl reads it
    // (the bytes there are the reply's own), so that a head libcurl would wait on to the
    // deadline, its line never ended by an LF, is refused at once: a CR not before an LF, or more
    // than the head's cap. The bytes are looked at while every byte libcurl read was seen here
    // first; the cap holds on what libcurl read whatever was seen.
    void watchHead()
    {
#ifdef __linux__
        if (m_tls || !m_watchHead || !m_sent || m_refusal || m_head.done() || m_sockets.size() != 1)
            return; // (no socket yet, or more than one tried at once)
        const curl_socket_t fd = m_sockets.first();
        // The reply's bytes that came, and of them those waiting to be read, taken between two
        // equal counts (nothing came meanwhile). Only this thread reads, so what libcurl read
        // stays as it is while the bytes are looked at.
        qint64 read = -1;
        int waiting = 0;
        for (int attempt = 0; attempt < 3 && read < 0; ++attempt) {
            tcp_info a{};
            tcp_info b{};
            if (!tcpInfo(fd, a) || ioctl(fd, FIONREAD, &waiting) != 0 || !tcpInfo(fd, b)) {
                m_watchHead = false;
                return;
            }
            if (a.tcpi_bytes_received != b.tcpi_bytes_received)
                continue;
            if (b.tcpi_state != 1) { // no longer TCP_ESTABLISHED: the server closed (its FIN counts)
                m_watchHead = false;
                return;
            }
            read = qint64(b.tcpi_bytes_received) - waiting;
        }
        if (read < 0)
            return; // looked at next time
        if (read > kMaxHeaderBytes) { // all of it the head's, its end not come
            refuse(tooManyHeadersText());
            return;
        }
        if (read > m_rawHead.bytes())
            m_rawSeen = false; // libcurl read bytes not seen here
        if (!m_rawSeen || waiting <= 0)
            return;
        const qint64 skip = m_rawHead.bytes() - read;
        QByteArray bytes(int(std::min<qint64>(waiting, kMaxHeaderBytes + 1)), Qt::Uninitialized);
        const ssize_t n = recv(fd, bytes.data(), size_t(bytes.size()), MSG_PEEK | MSG_DONTWAIT);
        if (n <= skip)
            return;
        switch (m_rawHead.take(bytes.constData() + skip, n - skip)) {
        case RawHead::Verdict::Fine:
            return;
        case RawHead::Verdict::Ended:
            m_watchHead = false;
            return;
        case RawHead::Verdict::NotHttp:
            refuse(notHttpText());
            return;
        case RawHead::Verdict::TooLarge:
            refuse(tooManyHeadersText());
            return;
        }
#endif
    }

#ifdef __linux__
    // The connection's sockets, so that the head can be looked at on one (libcurl tells its
    // socket only once the transfer is over).
    static int onSocket(void *self, curl_socket_t fd, curlsocktype purpose)
    {
        if (purpose == CURLSOCKTYPE_IPCXN)
            static_cast<Exchange *>(self)->m_sockets.append(fd);
        return CURL_SOCKOPT_OK;
    }
    static int onCloseSocket(void *self, curl_socket_t fd)
    {
        static_cast<Exchange *>(self)->m_sockets.removeAll(fd);
        return close(fd);
    }

    static bool tcpInfo(curl_socket_t fd, tcp_info &info)
    {
        socklen_t length = sizeof info;
        return getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0
            && length >= socklen_t(offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received);
    }
#endif

    void addHeader(const QByteArray &line)
    {
        if (curl_slist *next = curl().slistAppend(m_headerList, line.constData()))
            m_headerList = next;
    }

    bool aborted() const { return abortEpoch() != m_epoch; }

    static size_t onHeader(char *data, size_t size, size_t count, void *self)
    {
        const size_t n = size * count;
        return static_cast<Exchange *>(self)->header(QByteArray::fromRawData(data, int(n))) ? n : 0;
    }

    static size_t onBody(char *data, size_t size, size_t count, void *self)
    {
        const size_t n = size * count;
        return static_cast<Exchange *>(self)->body(data, n) ? n : 0;
    }

    static int onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const auto *e = static_cast<Exchange *>(self);
        return e->m_refusal || e->aborted() ? 1 : 0;
    }

    static int onTrace(CURL *, curl_infotype type, char *data, size_t size, void *self)
    {
        auto *e = static_cast<Exchange *>(self);
        // Only the request to the service counts as sent, not a proxy's CONNECT before it (its
        // pieces go until the proxy's answer begins).
        if (type == CURLINFO_HEADER_OUT) {
            if (size >= 8 && std::memcmp(data, "CONNECT ", 8) == 0)
                e->m_tunnelAsked = true;
            else if (!e->m_tunnelAsked)
                e->m_sent = true;
        } else if (type == CURLINFO_HEADER_IN) {
            e->m_tunnelAsked = false;
        } else if (type == CURLINFO_DATA_IN && e->m_head.chunkedBody() && !e->m_refusal)
            e->chunkBytes(data, size);
        return 0;
    }

    // One whole line of the reply's head (or of a chunked body's trailer), as libcurl hands it
    // over after reading it; false refuses the reply.
    bool header(const QByteArray &line)
    {
        if (m_refusal)
            return false;
        const bool wasDone = m_head.done();
        const auto status = [this] {
            long code = 0;
            curl().easyGetinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
            return int(code);
        };
        if (const std::optional<QString> refusal = m_head.take(line, status))
            return refuse(*refusal);
        if (!wasDone && m_head.done() && m_head.announcedLength() > 0)
            m_body.reserve(int(m_head.announcedLength()));
        return true;
    }

    bool body(const char *data, size_t size)
    {
        if (m_refusal)
            return false;
        if (qint64(m_body.size()) + qint64(size) > m_request.maxReplyBytes)
            return refuse(tooLargeText(m_request.maxReplyBytes));
        m_body.append(data, int(size));
        return true;
    }

    void chunkBytes(const char *data, size_t size)
    {
        switch (m_chunks.take(data, size)) {
        case ChunkSizes::Verdict::Fine:
            return;
        case ChunkSizes::Verdict::TooLarge:
            refuse(tooLargeText(m_request.maxReplyBytes));
            return;
        case ChunkSizes::Verdict::Unreadable:
            refuse(badChunkText());
            return;
        }
    }

    bool refuse(const QString &text)
    {
        if (!m_refusal)
            m_refusal = text;
        return false;
    }

    Reply refused() const
    {
        Reply r;
        r.error = *m_refusal;
        r.mayHaveArrived = true; // a reply came, so the request arrived
        return r;
    }

    Reply failed(CURLcode code) const
    {
        detail::Ended e;
        e.code = int(code);
        long value = 0;
        if (curl().easyGetinfo(m_easy, CURLINFO_OS_ERRNO, &value) == CURLE_OK)
            e.osError = int(value);
        if (curl().easyGetinfo(m_easy, CURLINFO_SSL_VERIFYRESULT, &value) == CURLE_OK)
            e.verifyResult = value;
        if (curl().easyGetinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &value) == CURLE_OK)
            e.proxyStatus = int(value);
        e.proxy = m_proxy;
        e.host = m_url.host();
        e.timeoutMs = m_request.timeoutMs;
        e.maxReplyBytes = m_request.maxReplyBytes;
        e.sent = m_sent;
        e.replyBegun = m_head.begun();
        e.inHead = !m_head.done();
        bool unforeseen = false;
        const Reply r = detail::failure(e, &unforeseen);
        if (unforeseen) // libcurl's own words, for the developer only
            failure::report(__FILE__, __LINE__,
                            QStringLiteral("libcurl %1: %2").arg(e.code).arg(QString::fromLocal8Bit(m_errorText)));
        return r;
    }

    const Request &m_request;
    const QUrl m_url;
    const QDeadlineTimer m_deadline;
    const quint64 m_epoch;
    CURL *m_easy = nullptr;
    CURLM *m_multi = nullptr;
    curl_slist *m_headerList = nullptr;
    QByteArray m_address;
    QByteArray m_authorities;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::optional<QString> m_refusal;
    bool m_sent = false;
    bool m_tls = false;
    bool m_watchHead = true;
    bool m_rawSeen = true; // every byte libcurl read of the head was looked at first
    RawHead m_rawHead;
    QVector<curl_socket_t> m_sockets; // open now, on a plain connection
    bool m_tunnelAsked = false; // a CONNECT went, its answer not begun
    QString m_proxy;            // the proxy's "host:port" from the environment; empty for none
    ReplyHead m_head;
    ChunkSizes m_chunks;
    QByteArray m_body;
};

} // namespace

Reply exchange(const Request &request, const QUrl &url, const QDeadlineTimer &deadline, quint64 epoch,
               QByteArray &location)
{
    return Exchange(request, url, deadline, epoch).run(location);
}

quint64 abortEpoch()
{
    return g_abortEpoch.load();
}

void abortTransfers()
{
    ++g_abortEpoch;
    // Each transfer waits in libcurl's poll: woken, it sees the new value at once.
    QMutexLocker lock(&g_transfersLock);
    for (CURLM *transfer : qAsConst(g_transfers))
        curl().multiWakeup(transfer);
}

} // namespace webrequest
