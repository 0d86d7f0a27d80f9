#include "webrequest.h"

#include "failure.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QRandomGenerator>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

namespace webrequest {

bool isLoopbackHost(const QString &host)
{
    QString h = host.toLower();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h == QLatin1String("localhost"))
        return true;
    QHostAddress address;
    return address.setAddress(h) && address.isLoopback();
}

QString addressProblem(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("Geçersiz sunucu adresi: \"%1\".").arg(url.toDisplayString(QUrl::RemoveUserInfo));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http")) {
        if (isLoopbackHost(url.host()))
            return QString();
        return QStringLiteral("Güvenli olmayan adrese bağlanılmadı: \"%1\". Bu bilgisayarın dışındaki bir "
                              "sunucuya yalnızca https ile bağlanılabilir.")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery));
    }
    return QStringLiteral("Desteklenmeyen adres türü: \"%1\". Yalnızca https (ve bu bilgisayardaki sunucular "
                          "için http) kullanılabilir.")
        .arg(scheme);
}

QByteArray quotePlus(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
            || c == '-' || c == '~') {
            out.append(static_cast<char>(c));
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        }
    }
    return out;
}

QByteArray formEncode(const QList<Field> &fields)
{
    QByteArray out;
    for (const Field &f : fields) {
        if (!out.isEmpty())
            out.append('&');
        out.append(quotePlus(f.first));
        out.append('=');
        out.append(quotePlus(f.second));
    }
    return out;
}

namespace {

// A quoted header parameter: the quote and the line breaks are percent-encoded as browsers do,
// so a file name can never end the header or start a new one.
QByteArray headerParam(const QString &value)
{
    QByteArray v = value.toUtf8();
    v.replace('"', "%22");
    v.replace('\r', "%0D");
    v.replace('\n', "%0A");
    return v;
}

QByteArray randomBoundary()
{
    static const char hex[] = "0123456789abcdef";
    QByteArray b;
    for (int i = 0; i < 32; ++i)
        b.append(hex[QRandomGenerator::system()->bounded(16)]);
    return b;
}

} // namespace

Multipart::Multipart()
    : m_boundary(randomBoundary())
{
}

Multipart::Multipart(const QByteArray &boundary)
    : m_boundary(boundary)
{
}

void Multipart::addField(const QString &name, const QString &value)
{
    m_body += "--" + m_boundary + "\r\n";
    m_body += "Content-Disposition: form-data; name=\"" + headerParam(name) + "\"\r\n\r\n";
    m_body += value.toUtf8();
    m_body += "\r\n";
}

void Multipart::addFile(const QString &name, const QString &fileName, const QByteArray &contentType,
                        const QByteArray &content)
{
    m_body += "--" + m_boundary + "\r\n";
    m_body += "Content-Disposition: form-data; name=\"" + headerParam(name) + "\"; filename=\""
        + headerParam(fileName) + "\"\r\n";
    m_body += "Content-Type: " + contentType + "\r\n\r\n";
    m_body += content;
    m_body += "\r\n";
}

QByteArray Multipart::body() const
{
    return m_body + "--" + m_boundary + "--\r\n";
}

QByteArray Multipart::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}

namespace {

QString closedBeforeReplyText()
{
    return QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı; isteğin sunucuya ulaşıp ulaşmadığı "
                          "bilinmiyor. İstek kendiliğinden yeniden gönderilmedi.");
}

QString tooManyHeadersText()
{
    return QStringLiteral("Sunucunun yanıt başlıkları izin verilen %1 KB boyutunu aşıyor; yanıt alınmadı.")
        .arg(kMaxHeaderBytes / 1024);
}

QString notHttpText()
{
    return QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (HTTP değil).");
}

QString badChunkText()
{
    return QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (parça boyu okunamadı).");
}

QString badCodingText()
{
    return QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (sıkıştırılmış içerik açılamadı).");
}

QString cutShortText()
{
    return QStringLiteral("Sunucu bağlantıyı yanıt tamamlanmadan kapattı.");
}

QString abortedText()
{
    return QStringLiteral("Program kapanırken istek durduruldu.");
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
        == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Raised by abortAllAndWait(): a request that began under an older value is aborted.
std::atomic<quint64> g_abortEpoch{0};

// The transfers under way, so that abortAllAndWait() can wake each from its wait at once.
QMutex g_transfersLock;
QSet<CURLM *> g_transfers;

// libcurl, opened once for the process at the first request and never closed: a session that
// sends none maps neither it nor the many libraries it brings (TLS, name lookups, compression).
struct Curl
{
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_header) easyHeader = nullptr;
    decltype(&curl_easy_nextheader) easyNextheader = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    QString error; // empty once every function was found and the library set up

    Curl()
    {
        QLibrary library(QStringLiteral(TALVO_CURL_LIBRARY));
        if (!library.load()) {
            error = library.errorString();
            return;
        }
        bool all = true;
        auto find = [&library, &all](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        find(globalInit, "curl_global_init");
        find(easyInit, "curl_easy_init");
        find(easyCleanup, "curl_easy_cleanup");
        find(easySetopt, "curl_easy_setopt");
        find(easyGetinfo, "curl_easy_getinfo");
        find(easyHeader, "curl_easy_header");
        find(easyNextheader, "curl_easy_nextheader");
        find(slistAppend, "curl_slist_append");
        find(slistFreeAll, "curl_slist_free_all");
        find(multiInit, "curl_multi_init");
        find(multiCleanup, "curl_multi_cleanup");
        find(multiAddHandle, "curl_multi_add_handle");
        find(multiRemoveHandle, "curl_multi_remove_handle");
        find(multiPerform, "curl_multi_perform");
        find(multiPoll, "curl_multi_poll");
        find(multiInfoRead, "curl_multi_info_read");
        find(multiWakeup, "curl_multi_wakeup");
        if (!all)
            error = QStringLiteral("%1: işlevleri eksik").arg(library.fileName());
        else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            error = QStringLiteral("%1 kurulamadı").arg(library.fileName());
    }
};

const Curl &curl()
{
    static const Curl library;
    return library;
}

// The size each chunk of a chunked reply announces, read from the reply's bytes as libcurl reads
// them (its chunk reader's own states), so that a chunk past the cap, or a size no 63-bit number
// holds, is refused when its size line comes rather than when its bytes have: libcurl tells its
// caller no chunk size. libcurl decodes the chunks; this only follows them.
class ChunkSizes
{
public:
    enum class Verdict { Fine, TooLarge, Unreadable };

    explicit ChunkSizes(qint64 cap)
        : m_cap(cap)
    {
    }

    Verdict take(const char *data, size_t size)
    {
        for (size_t i = 0; i < size && m_state != State::Done; ++i) {
            const char c = data[i];
            switch (m_state) {
            case State::Digits:
                if (hexValue(c) >= 0) {
                    // 16 digits at most, as libcurl reads them; a 17th is refused there too.
                    const int digit = hexValue(c);
                    if (++m_digits > 16 || m_size > (std::numeric_limits<qint64>::max() - digit) / 16)
                        return Verdict::Unreadable;
                    m_size = m_size * 16 + digit;
                    continue;
                }
                if (m_digits == 0)
                    return Verdict::Unreadable;
                if (m_size > m_cap - m_announced)
                    return Verdict::TooLarge;
                m_announced += m_size;
                m_state = State::SizeLine; // this byte is already of the rest of the size line
                [[fallthrough]];
            case State::SizeLine:
                if (c == '\n')
                    m_state = m_size == 0 ? State::Done : State::Data; // trailers: libcurl's
                continue;
            case State::Data: {
                const qint64 n = std::min<qint64>(m_size, qint64(size - i));
                m_size -= n;
                i += size_t(n) - 1;
                if (m_size == 0)
                    m_state = State::DataEnd;
                continue;
            }
            case State::DataEnd:
                if (c == '\n') {
                    m_state = State::Digits;
                    m_digits = 0;
                    m_size = 0;
                } else if (c != '\r') {
                    return Verdict::Unreadable;
                }
                continue;
            case State::Done:
                break;
            }
        }
        return Verdict::Fine;
    }

private:
    enum class State { Digits, SizeLine, Data, DataEnd, Done };

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    const qint64 m_cap;
    qint64 m_announced = 0;
    State m_state = State::Digits;
    int m_digits = 0;
    qint64 m_size = 0;
};

// Digits only, as a length; -1 when it is not one, the largest number when it is too long for one.
qint64 lengthValue(const QByteArray &value)
{
    if (value.isEmpty())
        return -1;
    qint64 n = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return -1;
        if (n > (std::numeric_limits<qint64>::max() - (c - '0')) / 10)
            n = std::numeric_limits<qint64>::max();
        else
            n = n * 10 + (c - '0');
    }
    return n;
}

// The proxy the system's network settings give for the host (Qt reads http_proxy, all_proxy and
// no_proxy from the environment, and never sends an address of this computer through one), in
// libcurl's form: empty for none.
struct Proxy {
    QByteArray url;
    QByteArray user;
    QByteArray password;
};

Proxy proxyFor(const QUrl &url, int port)
{
    if (isLoopbackHost(url.host()))
        return Proxy();
    const QNetworkProxyQuery query(url.host(), port, QString(), QNetworkProxyQuery::TcpSocket);
    for (const QNetworkProxy &p : QNetworkProxyFactory::proxyForQuery(query)) {
        QByteArray scheme;
        if (p.type() == QNetworkProxy::NoProxy)
            return Proxy();
        if (p.type() == QNetworkProxy::HttpProxy)
            scheme = "http";
        else if (p.type() == QNetworkProxy::Socks5Proxy)
            scheme = "socks5h"; // the proxy looks the name up, as Qt's SOCKS5 does
        else
            continue; // a caching proxy carries no tunnel
        QByteArray host = QUrl::toAce(p.hostName());
        if (host.isEmpty())
            host = p.hostName().toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        return {scheme + "://" + host + ':' + QByteArray::number(p.port()), p.user().toUtf8(), p.password().toUtf8()};
    }
    return Proxy();
}

// The certificates of authorities that Qt's default TLS configuration adds to the system's (none
// unless the program adds some), in PEM.
QByteArray addedAuthorities()
{
    QByteArray pem;
    for (const QSslCertificate &c : QSslConfiguration::defaultConfiguration().caCertificates())
        pem += c.toPem();
    return pem;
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
            return timedOut();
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
            curl().multiPoll(m_multi, nullptr, 0, 1000, nullptr);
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
        if (!m_headDone) {
            Reply r;
            r.error = cutShortText();
            r.mayHaveArrived = true;
            return r;
        }
        Reply r;
        r.transportOk = true;
        r.status = m_status;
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
        const int port = m_url.port(tls ? 443 : 80);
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
        const Proxy proxy = proxyFor(m_url, port);
        set(CURLOPT_PROXY, proxy.url.constData()); // "" for none: libcurl reads no variable then
        set(CURLOPT_NOPROXY, "");
        if (!proxy.url.isEmpty()) {
            set(CURLOPT_HTTPPROXYTUNNEL, 1L);
            set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
            if (!proxy.user.isEmpty()) {
                set(CURLOPT_PROXYUSERNAME, proxy.user.constData());
                set(CURLOPT_PROXYPASSWORD, proxy.password.constData());
            }
        }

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

    void addHeader(const QByteArray &line)
    {
        if (curl_slist *next = curl().slistAppend(m_headerList, line.constData()))
            m_headerList = next;
    }

    bool aborted() const { return g_abortEpoch.load() != m_epoch; }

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
        if (type == CURLINFO_HEADER_OUT)
            e->m_sent = true;
        else if (type == CURLINFO_DATA_IN && e->m_watchChunks && !e->m_refusal)
            e->chunkBytes(data, size);
        return 0;
    }

    // One whole line of the reply's head (or of a chunked body's trailer), as libcurl hands it
    // over after reading it; false refuses the reply.
    bool header(const QByteArray &line)
    {
        if (m_refusal)
            return false;
        m_lines = true;
        m_headBytes += line.size();
        if (m_headBytes > kMaxHeaderBytes)
            return refuse(tooManyHeadersText());
        if (m_headDone)
            return true; // a trailer line: counted, passed over
        if (!line.endsWith('\n'))
            return refuse(notHttpText());
        const bool crlf = line.endsWith("\r\n");
        // Every line of a head ends alike, in CR LF or in a bare LF; a CR anywhere else is a
        // line end libcurl does not see.
        const LineEnd end = crlf ? LineEnd::CrLf : LineEnd::Lf;
        if (m_lineEnd != LineEnd::Unknown && m_lineEnd != end)
            return refuse(notHttpText());
        m_lineEnd = end;
        const QByteArray text = line.left(line.size() - (crlf ? 2 : 1));
        if (text.contains('\r'))
            return refuse(notHttpText());

        if (m_expectStatus) {
            m_expectStatus = false;
            if (!text.trimmed().startsWith("HTTP/1."))
                return refuse(notHttpText());
            long status = 0;
            curl().easyGetinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
            m_status = int(status);
            m_length = -1;
            m_chunked = false;
            return true;
        }
        if (text.isEmpty()) {
            if (m_status == 101)
                return refuse(notHttpText()); // a switch of protocols nobody asked for
            if (m_status < 200) {
                m_expectStatus = true; // 100 Continue and the like: the reply follows
                return true;
            }
            m_headDone = true;
            const bool body = m_request.method != "HEAD" && m_status != 204 && m_status != 304;
            if (body && !m_chunked && m_length > m_request.maxReplyBytes)
                return refuse(tooLargeText(m_request.maxReplyBytes));
            if (body && !m_chunked && m_length > 0)
                m_body.reserve(int(m_length));
            m_watchChunks = body && m_chunked;
            return true;
        }
        if (text.startsWith(' ') || text.startsWith('\t'))
            return true; // folded onto the line before (libcurl joins them)
        const int colon = text.indexOf(':');
        if (colon <= 0 || m_status < 200 || m_status == 204 || m_status == 304)
            return true;
        const QByteArray name = text.left(colon);
        const QByteArray value = text.mid(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            const qint64 length = lengthValue(value);
            if (length < 0 || (m_length >= 0 && length != m_length))
                return refuse(notHttpText());
            m_length = length;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            for (const QByteArray &coding : value.split(','))
                if (coding.trimmed().compare("chunked", Qt::CaseInsensitive) == 0)
                    m_chunked = true;
        }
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

    Reply timedOut() const
    {
        Reply r;
        r.error = timeoutText(m_request.timeoutMs);
        r.timedOut = true;
        r.mayHaveArrived = true;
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
        e.host = m_url.host();
        e.timeoutMs = m_request.timeoutMs;
        e.maxReplyBytes = m_request.maxReplyBytes;
        e.sent = m_sent;
        e.replyBegun = m_lines;
        e.inHead = !m_headDone;
        bool unforeseen = false;
        const Reply r = detail::failure(e, &unforeseen);
        if (unforeseen) // libcurl's own words, for the developer only
            failure::report(__FILE__, __LINE__,
                            QStringLiteral("libcurl %1: %2").arg(e.code).arg(QString::fromLocal8Bit(m_errorText)));
        return r;
    }

    enum class LineEnd { Unknown, CrLf, Lf };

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
    bool m_lines = false;
    qint64 m_headBytes = 0;
    LineEnd m_lineEnd = LineEnd::Unknown;
    bool m_expectStatus = true;
    int m_status = 0;
    qint64 m_length = -1;
    bool m_chunked = false;
    bool m_headDone = false;
    bool m_watchChunks = false;
    ChunkSizes m_chunks;
    QByteArray m_body;
};

Reply perform(Request request, quint64 epoch)
{
    Reply out;
    QDeadlineTimer deadline(request.timeoutMs);
    QUrl url = request.url;

    for (int hop = 0;; ++hop) {
        const QString problem = addressProblem(url);
        if (!problem.isEmpty()) {
            out.error = hop == 0 ? problem
                                 : QStringLiteral("Sunucu güvenli olmayan bir adrese yönlendirdi; yönlendirme izlenmedi. ")
                    + problem;
            return out;
        }
        QByteArray location;
        out = Exchange(request, url, deadline, epoch).run(location);
        if (!out.transportOk)
            return out;

        if (request.redirects == Redirects::None || !isRedirect(out.status) || location.isEmpty())
            return out;
        if (hop + 1 > kMaxRedirects) {
            out = Reply();
            out.error = QStringLiteral("Sunucu çok fazla yönlendirme yaptı; istek durduruldu.");
            return out;
        }
        const QUrl next = url.resolved(QUrl::fromEncoded(location));
        if (!sameOrigin(url, next)) {
            // Credentials stay with the address they were meant for.
            for (int i = request.headers.size() - 1; i >= 0; --i)
                if (request.headers[i].first.compare("Authorization", Qt::CaseInsensitive) == 0)
                    request.headers.removeAt(i);
        }
        if (out.status == 303 || ((out.status == 301 || out.status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
            request.contentType.clear();
        }
        url = next;
        out = Reply();
    }
}

} // namespace

namespace detail {

namespace {

QString certificateReason(long verifyResult)
{
    switch (verifyResult) {
    case X509_V_OK: // libcurl checks the name itself, after the chain verified
        return QStringLiteral("sertifika bu sunucunun adına verilmemiş");
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return QStringLiteral("sertifika kendi kendine imzalanmış");
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return QStringLiteral("sertifikayı veren kuruluş tanınmıyor");
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QStringLiteral("sertifikanın süresi dolmuş");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QStringLiteral("sertifika henüz geçerli değil");
    case X509_V_ERR_CERT_REVOKED:
        return QStringLiteral("sertifika geri çekilmiş");
    default:
        return QString();
    }
}

} // namespace

Reply failure(const Ended &e, bool *unforeseen)
{
    if (unforeseen)
        *unforeseen = false;
    Reply r;
    const auto code = CURLcode(e.code);
    if (e.proxyStatus != 0 && e.proxyStatus / 100 != 2) {
        // The proxy would not open the tunnel: nothing went to the service.
        r.error = QStringLiteral("Ara sunucu (proxy) bağlantıya izin vermedi (yanıtı %1). Ağ ayarlarınızı kontrol "
                                 "ediniz.")
                      .arg(e.proxyStatus);
        return r;
    }
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        r.error = timeoutText(e.timeoutMs);
        r.timedOut = true;
        r.mayHaveArrived = true;
        return r;
    case CURLE_COULDNT_RESOLVE_HOST:
        r.error = QStringLiteral("Sunucu bulunamadı: %1. İnternet bağlantınızı kontrol ediniz.").arg(e.host);
        return r;
    case CURLE_COULDNT_RESOLVE_PROXY:
        r.error = QStringLiteral("Ara sunucu (proxy) bulunamadı. Ağ ayarlarınızı kontrol ediniz.");
        return r;
    case CURLE_COULDNT_CONNECT:
        if (e.osError == ECONNREFUSED)
            r.error = QStringLiteral("Sunucuya bağlanılamadı: %1 bağlantıyı reddetti.").arg(e.host);
        else if (e.osError == ENETUNREACH || e.osError == EHOSTUNREACH || e.osError == ENETDOWN)
            r.error = QStringLiteral("Ağ bağlantısı yok. İnternet bağlantınızı kontrol ediniz.");
        else
            r.error = QStringLiteral("Sunucuya bağlanılamadı: %1.").arg(e.host);
        return r;
    case CURLE_PROXY:
        r.error = QStringLiteral("Ara sunucu (proxy) ile bağlantı kurulamadı. Ağ ayarlarınızı kontrol ediniz.");
        return r;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        if (!e.sent) {
            r.error = QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.");
            const QString reason = code == CURLE_PEER_FAILED_VERIFICATION ? certificateReason(e.verifyResult) : QString();
            if (!reason.isEmpty())
                r.error += QStringLiteral(" (%1)").arg(reason);
            return r;
        }
        r.error = QStringLiteral("Bağlantı hatası: güvenli bağlantı yanıt tamamlanmadan koptu.");
        r.mayHaveArrived = true;
        return r;
    case CURLE_GOT_NOTHING:
        r.error = closedBeforeReplyText();
        r.closedBeforeReply = true;
        r.mayHaveArrived = true;
        return r;
    case CURLE_RECV_ERROR:
        if (!e.replyBegun) {
            r.error = closedBeforeReplyText();
            r.closedBeforeReply = true;
        } else {
            r.error = cutShortText();
        }
        r.mayHaveArrived = true;
        return r;
    case CURLE_PARTIAL_FILE:
        r.error = cutShortText();
        r.mayHaveArrived = true;
        return r;
    case CURLE_SEND_ERROR:
    case CURLE_SEND_FAIL_REWIND:
        if (!e.sent) {
            r.error = QStringLiteral("Sunucu bağlantıyı istek gönderilmeden kapattı.");
            return r;
        }
        r.error = QStringLiteral("Bağlantı hatası: istek gönderilirken bağlantı koptu.");
        r.mayHaveArrived = true;
        return r;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
        r.error = notHttpText();
        r.mayHaveArrived = true;
        return r;
    case CURLE_BAD_CONTENT_ENCODING:
        r.error = badCodingText();
        r.mayHaveArrived = true;
        return r;
    case CURLE_FILESIZE_EXCEEDED:
        r.error = tooLargeText(e.maxReplyBytes);
        r.mayHaveArrived = true;
        return r;
    case CURLE_OUT_OF_MEMORY:
        if (e.sent && e.inHead) {
            // libcurl holds a line of a head up to 100 KB: one longer is past the cap too.
            r.error = tooManyHeadersText();
            r.mayHaveArrived = true;
            return r;
        }
        r.error = QStringLiteral("Bağlantı hatası: yanıt için bellek yetmedi.");
        r.mayHaveArrived = e.sent;
        return r;
    case CURLE_TOO_MANY_REDIRECTS:
        r.error = QStringLiteral("Sunucu çok fazla yönlendirme yaptı; istek durduruldu.");
        r.mayHaveArrived = true;
        return r;
    case CURLE_URL_MALFORMAT:
        r.error = QStringLiteral("Geçersiz sunucu adresi: \"%1\".").arg(e.host);
        return r;
    default:
        break;
    }
    // Whatever else the library can meet on the way: its own number, never its English.
    if (unforeseen)
        *unforeseen = true;
    if (e.sent) {
        r.error = QStringLiteral("Bağlantı hatası: istek tamamlanamadı (hata %1).").arg(e.code);
        r.mayHaveArrived = true;
    } else {
        r.error = QStringLiteral("Bağlantı hatası: sunucuya ulaşılamadı (hata %1).").arg(e.code);
    }
    return r;
}

} // namespace detail

namespace {

struct Shared {
    QMutex mutex;
    Reply reply;
};

std::atomic<int> g_liveWorkers{0};

class Worker;
// Every worker alive, so that the program's end can abort and wait for them.
QMutex g_workersLock;
QSet<Worker *> g_workers;

class Worker : public QThread
{
public:
    Worker(Request request, std::shared_ptr<Shared> shared)
        : m_request(std::move(request))
        , m_shared(std::move(shared))
        , m_epoch(g_abortEpoch.load())
    {
        ++g_liveWorkers;
        {
            QMutexLocker lock(&g_workersLock);
            g_workers.insert(this);
        }
        // Connected before the thread starts: a worker that ends at any moment is deleted.
        // A wait that saw the end deletes it itself, which drops this call.
        QObject::connect(this, &QThread::finished, this, &QObject::deleteLater);
    }
    ~Worker() override
    {
        {
            QMutexLocker lock(&g_workersLock);
            g_workers.remove(this);
        }
        --g_liveWorkers;
    }

protected:
    void run() override
    {
        Reply reply;
        if (g_abortEpoch.load() != m_epoch)
            reply.error = abortedText();
        else
            reply = perform(m_request, m_epoch);
        QMutexLocker lock(&m_shared->mutex);
        m_shared->reply = std::move(reply);
    }

private:
    Request m_request;
    std::shared_ptr<Shared> m_shared;
    quint64 m_epoch;
};

WaitHooks &waitHooks()
{
    static WaitHooks hooks;
    return hooks;
}

// The hooks around one wait: end() runs however the wait ends.
class WaitShown
{
public:
    WaitShown()
        : m_shown(waitHooks().begin && waitHooks().begin())
    {
    }
    ~WaitShown()
    {
        if (m_shown && waitHooks().end)
            waitHooks().end();
    }
    WaitShown(const WaitShown &) = delete;
    WaitShown &operator=(const WaitShown &) = delete;

private:
    bool m_shown;
};


// The worker ends itself at the deadline; the grace covers aborting a stuck connection.
constexpr qint64 kGraceMs = 3000;

Reply timedOutReply(const Request &request)
{
    Reply r;
    r.error = timeoutText(request.timeoutMs);
    r.timedOut = true;
    r.mayHaveArrived = true;
    return r;
}

} // namespace

Reply send(const Request &request)
{
    const WaitShown shown;
    auto shared = std::make_shared<Shared>();
    auto *worker = new Worker(request, shared);
    worker->start();
    if (worker->wait(QDeadlineTimer(qint64(request.timeoutMs) + kGraceMs))) {
        delete worker;
        QMutexLocker lock(&shared->mutex);
        return shared->reply;
    }
    // Still running: it deletes itself when it ends.
    return timedOutReply(request);
}

void sendAsync(const Request &request, QObject *context, std::function<void(const Reply &)> done)
{
    if (!context)
        return;
    auto shared = std::make_shared<Shared>();
    auto delivered = std::make_shared<bool>(false); // read and written on context's thread only
    auto deliver = [shared, delivered, done = std::move(done)](const Reply *instead) {
        if (*delivered)
            return;
        *delivered = true;
        Reply reply;
        if (instead) {
            reply = *instead;
        } else {
            QMutexLocker lock(&shared->mutex);
            reply = shared->reply;
        }
        try {
            if (done)
                done(reply);
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
        } catch (...) {
            TALVO_REPORT_UNKNOWN();
        }
    };
    auto *worker = new Worker(request, shared);
    QObject::connect(worker, &QThread::finished, context, [deliver] { deliver(nullptr); });
    const Reply late = timedOutReply(request);
    QTimer::singleShot(int(std::min<qint64>(qint64(request.timeoutMs) + kGraceMs, INT_MAX)), context,
                       [deliver, late] { deliver(&late); });
    worker->start();
}

QString timeoutText(qint64 timeoutMs)
{
    const qint64 seconds = (timeoutMs + 999) / 1000;
    return QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi. Lütfen daha sonra tekrar deneyiniz.").arg(seconds);
}

QByteArray newIdempotencyKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

QString tooLargeText(qint64 maxReplyBytes)
{
    const qint64 mib = maxReplyBytes / (1024 * 1024);
    const QString size = mib > 0 ? QStringLiteral("%1 MB").arg(mib) : QStringLiteral("%1 bayt").arg(maxReplyBytes);
    return QStringLiteral("Sunucunun yanıtı izin verilen %1 boyutunu aşıyor; yanıt alınmadı.").arg(size);
}

int liveWorkers()
{
    return g_liveWorkers.load();
}

bool abortAllAndWait(int boundMs)
{
    ++g_abortEpoch;
    {
        // Each transfer waits in libcurl's poll: woken, it sees the new value at once.
        QMutexLocker lock(&g_transfersLock);
        for (CURLM *transfer : qAsConst(g_transfers))
            curl().multiWakeup(transfer);
    }
    const QDeadlineTimer bound(std::max(0, boundMs));
    // Held while waiting: a worker is removed (deleted) only after its thread has ended, so every
    // one listed here stays valid until it has been waited for.
    QMutexLocker lock(&g_workersLock);
    bool allEnded = true;
    for (Worker *worker : qAsConst(g_workers)) {
        if (worker->isRunning() && !worker->wait(bound))
            allEnded = false;
    }
    return allEnded;
}

void setWaitHooks(WaitHooks hooks)
{
    waitHooks() = std::move(hooks);
}

} // namespace webrequest
