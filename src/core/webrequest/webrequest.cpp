#include "webrequest.h"

#include "failure.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSet>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <climits>
#include <cstring>
#include <memory>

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

// Keeps nothing: no cookie of one reply reaches a later request, not even a redirect hop.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
};

// A request body that can be read once only. Qt's HTTP layer sends a request again, unseen, when
// the connection closes before any byte of the reply; for that it rewinds the body, which this
// device refuses, so the request fails instead of reaching the service twice.
class OnceBody : public QIODevice
{
public:
    explicit OnceBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_pos + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_pos >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_bytes.size() - m_pos);
        if (n <= 0)
            return -1;
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_bytes;
    qint64 m_pos = 0;
};

qint64 headerBytes(const QList<QNetworkReply::RawHeaderPair> &headers)
{
    qint64 total = 0;
    for (const QNetworkReply::RawHeaderPair &h : headers)
        total += h.first.size() + h.second.size() + 4;
    return total;
}

// A failure that leaves no doubt: the request never reached the service.
bool neverConnected(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

bool isTransportError(QNetworkReply::NetworkError e)
{
    // Connection, TLS and proxy errors; a reply that did arrive with an error status maps to
    // the content, protocol and server groups instead.
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied)
        || e == QNetworkReply::ProtocolFailure || e == QNetworkReply::UnknownNetworkError;
}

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

QString transportText(QNetworkReply *reply, const QUrl &url, const QStringList &sslErrors)
{
    const QString host = url.host();
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Sunucuya bağlanılamadı: %1 bağlantıyı reddetti.").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Sunucu bulunamadı: %1. İnternet bağlantınızı kontrol ediniz.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Sunucu bağlantıyı yanıt tamamlanmadan kapattı.");
    case QNetworkReply::ContentReSendError:
        return closedBeforeReplyText();
    case QNetworkReply::SslHandshakeFailedError: {
        QString text = QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.");
        if (!sslErrors.isEmpty())
            text += QStringLiteral(" (%1)").arg(sslErrors.join(QStringLiteral("; ")));
        return text;
    }
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QStringLiteral("Ağ bağlantısı yok. İnternet bağlantınızı kontrol ediniz.");
    default:
        return QStringLiteral("Bağlantı hatası: %1").arg(reply->errorString());
    }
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

QString abortedText()
{
    return QStringLiteral("Program kapanırken istek durduruldu.");
}

Reply perform(Request request, quint64 epoch)
{
    Reply out;
    QNetworkAccessManager nam;
    nam.setCookieJar(new NoCookies(&nam));
    nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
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
        QNetworkRequest nr(url);
        nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        nr.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        nr.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        nr.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        nr.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, false);
        nr.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        nr.setSslConfiguration(ssl);
        for (const Header &h : qAsConst(request.headers))
            nr.setRawHeader(h.first, h.second);
        nr.setRawHeader("Connection", "close");
        const bool once = !request.idempotencyKey.isEmpty();
        if (once)
            nr.setRawHeader("Idempotency-Key", request.idempotencyKey);
        const bool sendsBody = !request.body.isEmpty();
        if (!request.contentType.isEmpty())
            nr.setRawHeader("Content-Type", request.contentType);
        if (!sendsBody && (request.method == "POST" || request.method == "PUT"))
            // An empty body goes without a type and without an upload device.
            nr.setRawHeader("Content-Length", "0");

        QNetworkReply *reply = nullptr;
        if (once && sendsBody) {
            // Unbuffered, so that Qt reads the body from the device and cannot rewind it.
            nr.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            nr.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
            auto *device = new OnceBody(request.body);
            reply = nam.sendCustomRequest(nr, request.method, device);
            device->setParent(reply);
        } else {
            reply = sendsBody ? nam.sendCustomRequest(nr, request.method, request.body)
                              : nam.sendCustomRequest(nr, request.method);
        }
        // The transfer waits while this much is unread, so the body is not held twice.
        reply->setReadBufferSize(qint64(256) * 1024);
        QStringList sslErrors;
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&sslErrors](const QList<QSslError> &errors) {
            for (const QSslError &e : errors)
                sslErrors << e.errorString();
        });
        bool timedOut = false;
        bool tooLarge = false;
        bool tooManyHeaders = false;
        QByteArray body;
        // The body is taken as it comes, so the reply's own buffer stays small and a body past
        // the cap is never held whole.
        auto take = [&] {
            if (tooLarge)
                return;
            const qint64 available = reply->bytesAvailable();
            if (body.size() + available > request.maxReplyBytes) {
                tooLarge = true;
                reply->abort();
                return;
            }
            if (available > 0)
                body.append(reply->read(available));
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
            if (headerBytes(reply->rawHeaderPairs()) > kMaxHeaderBytes) {
                tooManyHeaders = true;
                reply->abort();
                return;
            }
            bool known = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && length > request.maxReplyBytes) {
                tooLarge = true;
                reply->abort();
            } else if (known && length > 0 && body.isEmpty()) {
                body.reserve(int(length));
            }
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, reply, [&] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        bool aborted = false;
        QTimer abortCheck;
        QObject::connect(&abortCheck, &QTimer::timeout, reply, [&] {
            if (g_abortEpoch.load() != epoch) {
                aborted = true;
                reply->abort();
            }
        });
        if (!reply->isFinished()) {
            timer.start(std::max<qint64>(0, deadline.remainingTime()));
            abortCheck.start(25);
            loop.exec();
        }
        timer.stop();
        abortCheck.stop();
        if (aborted) {
            out.error = abortedText();
            delete reply;
            return out;
        }
        if (!timedOut)
            take();

        // A reply came, so the request arrived: the service may have done the work.
        if (tooManyHeaders) {
            out.error = tooManyHeadersText();
            out.mayHaveArrived = true;
            delete reply;
            return out;
        }
        if (tooLarge) {
            out.error = tooLargeText(request.maxReplyBytes);
            out.mayHaveArrived = true;
            delete reply;
            return out;
        }
        if (timedOut) {
            out.error = timeoutText(request.timeoutMs);
            out.timedOut = true;
            out.mayHaveArrived = true;
            delete reply;
            return out;
        }
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (isTransportError(reply->error()) || !statusAttr.isValid()) {
            out.error = transportText(reply, url, sslErrors);
            out.mayHaveArrived = !neverConnected(reply->error());
            out.closedBeforeReply = !statusAttr.isValid()
                && (reply->error() == QNetworkReply::ContentReSendError
                    || reply->error() == QNetworkReply::RemoteHostClosedError);
            delete reply;
            return out;
        }
        out.status = statusAttr.toInt();
        out.body = std::move(body);
        out.headers = reply->rawHeaderPairs();
        out.finalUrl = url;
        out.transportOk = true;
        const QByteArray location = reply->rawHeader("Location");
        delete reply;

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
