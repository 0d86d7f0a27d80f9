#include "webrequest.h"

#include "failure.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>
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

// One HTTP/1.1 exchange on a connection of its own, its reply read here as it arrives: the head
// is refused as soon as it passes kMaxHeaderBytes and the body as soon as it passes the cap, so a
// flood of header lines costs no more than the cap (Qt's HTTP layer reads the whole head a byte
// at a time before it tells anything). The request is written once and never sent again.
class Exchange
{
public:
    Exchange(const Request &request, const QUrl &url, const QDeadlineTimer &deadline, quint64 epoch)
        : m_request(request)
        , m_url(url)
        , m_deadline(deadline)
        , m_epoch(epoch)
    {
    }

    // The reply, or its failure; `location` gets a redirect's Location header.
    Reply run(QByteArray &location)
    {
        const bool tls = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        const quint16 port = quint16(m_url.port(tls ? 443 : 80));
        QSslSocket *ssl = nullptr;
        std::unique_ptr<QTcpSocket> socket;
        if (tls) {
            ssl = new QSslSocket;
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setPeerVerifyMode(QSslSocket::VerifyPeer);
            ssl->setSslConfiguration(config);
            socket.reset(ssl);
        } else {
            socket.reset(new QTcpSocket);
        }
        m_socket = socket.get();
        // Qt's own buffer stays small: what is read is taken at once.
        socket->setReadBufferSize(qint64(256) * 1024);
        QEventLoop loop;
        QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError)
                return; // told by disconnected, after the last bytes are read
            fail(e);
            loop.quit();
        });
        QObject::connect(socket.get(), &QAbstractSocket::readyRead, &loop, [&] {
            take();
            if (m_done)
                loop.quit();
        });
        QObject::connect(socket.get(), &QAbstractSocket::disconnected, &loop, [&] {
            take();
            closed();
            loop.quit();
        });
        if (tls) {
            QObject::connect(ssl, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), &loop,
                             [this](const QList<QSslError> &errors) {
                                 for (const QSslError &e : errors)
                                     m_sslErrors << e.errorString();
                             });
            QObject::connect(ssl, &QSslSocket::encrypted, &loop, [this] { writeRequest(); });
            ssl->connectToHostEncrypted(m_url.host(), port);
        } else {
            QObject::connect(socket.get(), &QAbstractSocket::connected, &loop, [this] { writeRequest(); });
            socket->connectToHost(m_url.host(), port);
        }
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            if (!m_done) {
                m_out = Reply();
                m_out.error = timeoutText(m_request.timeoutMs);
                m_out.timedOut = true;
                m_out.mayHaveArrived = true;
                m_done = true;
            }
            loop.quit();
        });
        QTimer abortCheck;
        QObject::connect(&abortCheck, &QTimer::timeout, &loop, [&] {
            if (g_abortEpoch.load() != m_epoch && !m_done) {
                m_out = Reply();
                m_out.error = abortedText();
                m_done = true;
                loop.quit();
            }
        });
        if (!m_done) {
            timer.start(int(std::min<qint64>(std::max<qint64>(0, m_deadline.remainingTime()), INT_MAX)));
            abortCheck.start(25);
            loop.exec();
        }
        timer.stop();
        abortCheck.stop();
        socket->disconnect(&loop);
        socket->abort();
        location = m_location;
        return m_out;
    }

private:
    void writeRequest()
    {
        QByteArray path = m_url.path(QUrl::FullyEncoded).toLatin1();
        if (path.isEmpty())
            path = "/";
        if (m_url.hasQuery())
            path += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        const bool tls = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        if (m_url.port() != -1 && m_url.port() != (tls ? 443 : 80))
            host += ':' + QByteArray::number(m_url.port());
        QByteArray head = m_request.method + ' ' + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
        for (const Header &h : qAsConst(m_request.headers)) {
            if (h.first.compare("Host", Qt::CaseInsensitive) == 0
                || h.first.compare("Connection", Qt::CaseInsensitive) == 0
                || h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                continue;
            head += h.first + ": " + h.second + "\r\n";
        }
        if (!m_request.idempotencyKey.isEmpty())
            head += "Idempotency-Key: " + m_request.idempotencyKey + "\r\n";
        if (!m_request.contentType.isEmpty())
            head += "Content-Type: " + m_request.contentType + "\r\n";
        if (!m_request.body.isEmpty() || m_request.method == "POST" || m_request.method == "PUT")
            head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        if (!m_request.body.isEmpty())
            m_socket->write(m_request.body);
        m_written = true;
    }

    void fail(QAbstractSocket::SocketError e)
    {
        if (m_done)
            return;
        m_done = true;
        m_out = Reply();
        const QString host = m_url.host();
        switch (e) {
        case QAbstractSocket::ConnectionRefusedError:
            m_out.error = QStringLiteral("Sunucuya bağlanılamadı: %1 bağlantıyı reddetti.").arg(host);
            return;
        case QAbstractSocket::HostNotFoundError:
            m_out.error = QStringLiteral("Sunucu bulunamadı: %1. İnternet bağlantınızı kontrol ediniz.").arg(host);
            return;
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInternalError:
        case QAbstractSocket::SslInvalidUserDataError:
            if (!m_written) {
                m_out.error = QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.");
                if (!m_sslErrors.isEmpty())
                    m_out.error += QStringLiteral(" (%1)").arg(m_sslErrors.join(QStringLiteral("; ")));
                return;
            }
            break;
        case QAbstractSocket::NetworkError:
            if (!m_written) {
                m_out.error = QStringLiteral("Ağ bağlantısı yok. İnternet bağlantınızı kontrol ediniz.");
                return;
            }
            break;
        default:
            break;
        }
        m_out.error = QStringLiteral("Bağlantı hatası: %1").arg(m_socket->errorString());
        m_out.mayHaveArrived = m_written;
    }

    // The connection ended: a reply read to its close is whole, any other is cut.
    void closed()
    {
        if (m_done)
            return;
        m_done = true;
        if (!m_written) {
            m_out.error = QStringLiteral("Sunucu bağlantıyı istek gönderilmeden kapattı.");
            return;
        }
        if (m_inHead && m_head.isEmpty() && !m_anyByte) {
            m_out.error = closedBeforeReplyText();
            m_out.closedBeforeReply = true;
            m_out.mayHaveArrived = m_written;
            return;
        }
        if (m_inHead || m_bodyMode != UntilClose) {
            m_out = Reply();
            m_out.error = QStringLiteral("Sunucu bağlantıyı yanıt tamamlanmadan kapattı.");
            m_out.mayHaveArrived = true;
            return;
        }
        finishReply();
    }

    void refuse(const QString &text)
    {
        m_out = Reply();
        m_out.error = text;
        m_out.mayHaveArrived = true; // a reply came, so the request arrived
        m_done = true;
    }

    void finishReply()
    {
        m_out.transportOk = true;
        m_out.body = std::move(m_body);
        m_out.finalUrl = m_url;
        m_done = true;
    }

    void take()
    {
        while (!m_done && m_socket->bytesAvailable() > 0) {
            const QByteArray piece = m_socket->read(qint64(64) * 1024);
            if (piece.isEmpty())
                return;
            m_anyByte = true;
            if (m_inHead) {
                m_head += piece;
                readHead();
            } else {
                readBody(piece);
            }
        }
    }

    // The head ends at its first empty line (CRLF or a bare LF).
    static int headEnd(const QByteArray &bytes, int &endLength)
    {
        const int crlf = bytes.indexOf("\r\n\r\n");
        const int lf = bytes.indexOf("\n\n");
        if (crlf >= 0 && (lf < 0 || crlf < lf)) {
            endLength = 4;
            return crlf;
        }
        endLength = 2;
        return lf;
    }

    void readHead()
    {
        while (m_inHead && !m_done) {
            int endLength = 0;
            const int end = headEnd(m_head, endLength);
            if (end < 0 ? m_head.size() > kMaxHeaderBytes : end > kMaxHeaderBytes) {
                refuse(tooManyHeadersText());
                return;
            }
            if (end < 0)
                return;
            const QByteArray block = m_head.left(end);
            QByteArray rest = m_head.mid(end + endLength);
            m_head.clear();
            const QList<QByteArray> lines = block.split('\n');
            const QByteArray statusLine = lines.first().trimmed();
            const QList<QByteArray> parts = statusLine.split(' ');
            bool numeric = false;
            const int status = parts.size() >= 2 ? parts.at(1).toInt(&numeric) : 0;
            if (!statusLine.startsWith("HTTP/1.") || !numeric || status < 100 || status > 999) {
                refuse(QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (HTTP değil)."));
                return;
            }
            QList<Header> headers;
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
                if (line.isEmpty())
                    continue;
                if ((line.at(0) == ' ' || line.at(0) == '\t') && !headers.isEmpty()) {
                    headers.last().second += ' ' + line.trimmed(); // a folded line goes on the last
                    continue;
                }
                const int colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            if (status < 200) {
                m_head = rest; // 100 Continue and the like: the reply follows
                continue;
            }
            m_inHead = false;
            m_out.status = status;
            m_out.headers = headers;
            bool chunked = false;
            bool known = false;
            qint64 length = -1;
            for (const Header &h : qAsConst(headers)) {
                if (h.first.compare("Location", Qt::CaseInsensitive) == 0 && m_location.isEmpty())
                    m_location = h.second;
                if (h.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0
                    && h.second.toLower().contains("chunked"))
                    chunked = true;
                if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0 && !known)
                    length = h.second.toLongLong(&known);
            }
            if (m_request.method == "HEAD" || status == 204 || status == 304) {
                m_bodyMode = Length;
                m_left = 0;
            } else if (chunked) {
                m_bodyMode = Chunked;
            } else if (known && length >= 0) {
                if (length > m_request.maxReplyBytes) {
                    refuse(tooLargeText(m_request.maxReplyBytes));
                    return;
                }
                m_bodyMode = Length;
                m_left = length;
                m_body.reserve(int(length));
            } else {
                m_bodyMode = UntilClose;
            }
            if (m_bodyMode == Length && m_left == 0) {
                finishReply();
                return;
            }
            if (!rest.isEmpty())
                readBody(rest);
        }
    }

    bool append(const QByteArray &bytes)
    {
        if (m_body.size() + bytes.size() > m_request.maxReplyBytes) {
            refuse(tooLargeText(m_request.maxReplyBytes));
            return false;
        }
        m_body += bytes;
        return true;
    }

    void readBody(const QByteArray &piece)
    {
        switch (m_bodyMode) {
        case UntilClose:
            append(piece);
            return;
        case Length: {
            const QByteArray mine = piece.left(int(std::min<qint64>(m_left, piece.size())));
            if (!append(mine))
                return;
            m_left -= mine.size();
            if (m_left == 0)
                finishReply();
            return;
        }
        case Chunked:
            m_chunkRaw += piece;
            readChunks();
            return;
        }
    }

    void readChunks()
    {
        while (!m_done) {
            if (m_chunkLeft > 0) {
                const int n = int(std::min<qint64>(m_chunkLeft, m_chunkRaw.size()));
                if (n == 0)
                    return;
                if (!append(m_chunkRaw.left(n)))
                    return;
                m_chunkRaw.remove(0, n);
                m_chunkLeft -= n;
                if (m_chunkLeft == 0)
                    m_chunkCrlf = true;
                continue;
            }
            const int eol = m_chunkRaw.indexOf('\n');
            if (eol < 0) {
                if (m_chunkRaw.size() > 4096)
                    refuse(QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (parça boyu okunamadı)."));
                return;
            }
            const QByteArray line = m_chunkRaw.left(eol).trimmed();
            m_chunkRaw.remove(0, eol + 1);
            if (m_chunkCrlf) {
                // The line end after a chunk's data.
                m_chunkCrlf = false;
                if (!line.isEmpty()) {
                    refuse(QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (parça boyu okunamadı)."));
                    return;
                }
                continue;
            }
            if (m_inTrailer) {
                if (line.isEmpty())
                    finishReply();
                else if (m_chunkRaw.size() > kMaxHeaderBytes)
                    refuse(tooManyHeadersText());
                continue;
            }
            const int semicolon = line.indexOf(';');
            bool ok = false;
            const qint64 size = (semicolon >= 0 ? line.left(semicolon) : line).trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) {
                refuse(QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (parça boyu okunamadı)."));
                return;
            }
            if (size == 0) {
                m_inTrailer = true;
                continue;
            }
            if (m_body.size() + size > m_request.maxReplyBytes) {
                refuse(tooLargeText(m_request.maxReplyBytes));
                return;
            }
            m_chunkLeft = size;
        }
    }

    enum BodyMode { Length, Chunked, UntilClose };

    const Request &m_request;
    const QUrl m_url;
    const QDeadlineTimer m_deadline;
    const quint64 m_epoch;
    QTcpSocket *m_socket = nullptr;
    QStringList m_sslErrors;
    Reply m_out;
    QByteArray m_location;
    bool m_done = false;
    bool m_written = false;
    bool m_anyByte = false;
    bool m_inHead = true;
    QByteArray m_head;
    BodyMode m_bodyMode = UntilClose;
    qint64 m_left = 0;
    QByteArray m_body;
    QByteArray m_chunkRaw;
    qint64 m_chunkLeft = 0;
    bool m_chunkCrlf = false;
    bool m_inTrailer = false;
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
