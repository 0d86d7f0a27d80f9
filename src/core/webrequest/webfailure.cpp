/*
 * Puts a failed exchange into words: a Reply with a Turkish message for the user and flags telling
 * the caller whether the request may have reached the server. The small text functions are shared,
 * so that Exchange, which refuses some replies itself, and failure(), which judges libcurl's
 * result, word the same trouble alike. failure() works only from the values gathered in Ended and
 * touches no connection. It looks first at a proxy's answer, then at a proxy that gave none, and
 * last at libcurl's code. A code it has no case for gets a numbered message and is marked
 * unforeseen, upon which Exchange reports libcurl's own text.
 */
#include "webfailure.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <cerrno>

namespace webrequest {

// The wording claims that the request's fate is unknown, so failure() pairs it with both
// closedBeforeReply and mayHaveArrived; keep the three together.
QString closedBeforeReplyText()
{
    return QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı; isteğin sunucuya ulaşıp ulaşmadığı "
                          "bilinmiyor. İstek kendiliğinden yeniden gönderilmedi.");
}

QString tooManyHeadersText()
{
    // Whole division: a cap that is not a multiple of 1024 would be shown rounded down.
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

QString timeoutText(qint64 timeoutMs)
{
    // Rounded up, so that a short limit is not shown as 0 seconds: 1500 ms gives 2499 / 1000 = 2,
    // 1 ms gives 1, and 30000 ms stays 30.
    const qint64 seconds = (timeoutMs + 999) / 1000;
    return QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi. Lütfen daha sonra tekrar deneyiniz.").arg(seconds);
}

QString tooLargeText(qint64 maxReplyBytes)
{
    // Rounded down to whole megabytes; below one, the limit is shown in bytes instead of as "0
    // MB". A limit of 33554432 gives "32 MB", one of 1048575 gives "1048575 bayt", and 1572864 is
    // shown as "1 MB".
    const qint64 mib = maxReplyBytes / (1024 * 1024);
    const QString size = mib > 0 ? QStringLiteral("%1 MB").arg(mib) : QStringLiteral("%1 bayt").arg(maxReplyBytes);
    return QStringLiteral("Sunucunun yanıtı izin verilen %1 boyutunu aşıyor; yanıt alınmadı.").arg(size);
}

// Takes no word on whether the request was sent, so every timeout counts as one that may have
// arrived. Exchange::run() also uses it when the deadline has run out before libcurl is even set
// up.
Reply timedOutReply(qint64 timeoutMs)
{
    Reply r;
    r.error = timeoutText(timeoutMs);
    r.timedOut = true;
    r.mayHaveArrived = true;
    return r;
}

namespace detail {

namespace {

// Gives a clause for the parentheses after the certificate message, not a sentence. An empty
// result means no reason is known, and the caller then leaves the parentheses out.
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

// The flags matter as much as the text: a branch that returns without setting mayHaveArrived
// leaves it at Reply's default, so a new case must decide whether the request could have gone out.
// `unforeseen` may be null, and is cleared at the start because most paths return early.
Reply failure(const Ended &e, bool *unforeseen)
{
    if (unforeseen)
        *unforeseen = false;
    Reply r;
    const auto code = CURLcode(e.code);
    // Through a proxy the proxy is named in the text: what it refused, or failed to reach, never
    // reached the service.
    const QString proxy = e.proxy.isEmpty() ? QString() : QLatin1Char(' ') + e.proxy;
    // Begins with a space because it is appended to a finished sentence.
    const QString checkNetwork = QStringLiteral(" Ağ ayarlarınızı kontrol ediniz.");
    // Zero means that no proxy answered a CONNECT. The division keeps the class of the status: 200
    // / 100 is 2 and passes on to the checks below, while 407 / 100 is 4 and ends here, whatever
    // libcurl's code says.
    if (e.proxyStatus != 0 && e.proxyStatus / 100 != 2) {
        if (e.proxyStatus == 407)
            r.error = QStringLiteral("Ara sunucu (proxy)%1 kullanıcı adı ve parola istedi (yanıtı 407); istek "
                                     "sunucuya gönderilmedi.")
                          .arg(proxy);
        else if (e.proxyStatus == 502 || e.proxyStatus == 504) // its way on to the service failed
            r.error = QStringLiteral("Ara sunucu (proxy)%1 sunucuya ulaşamadı (yanıtı %2); istek sunucuya "
                                     "gönderilmedi.")
                          .arg(proxy)
                          .arg(e.proxyStatus);
        else
            r.error = QStringLiteral("Ara sunucu (proxy)%1 bağlantıya izin vermedi (yanıtı %2); istek sunucuya "
                                     "gönderilmedi.")
                          .arg(proxy)
                          .arg(e.proxyStatus);
        r.error += checkNetwork;
        return r;
    }
    // Once the proxy has answered with a 2xx, its status is no longer zero, so later failures skip
    // this block and are put down to the service.
    if (!e.proxy.isEmpty() && e.proxyStatus == 0 && !e.sent) {
        // The tunnel never opened: the proxy is what could not be reached.
        switch (code) {
        case CURLE_COULDNT_CONNECT:
            if (e.osError == ECONNREFUSED)
                r.error = QStringLiteral("Ara sunucuya (proxy) bağlanılamadı: %1 bağlantıyı reddetti.").arg(e.proxy);
            else
                r.error = QStringLiteral("Ara sunucuya (proxy) bağlanılamadı: %1.").arg(e.proxy);
            r.error += checkNetwork;
            return r;
        // Without this case the switch below would blame the service for these codes, and for some
        // of them say that the request may have arrived, though only the proxy was spoken to.
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:
            r.error = QStringLiteral("Ara sunucu (proxy) %1 ile bağlantı kurulamadı.").arg(e.proxy) + checkNetwork;
            return r;
        // The rest, such as a timeout or a proxy name that does not resolve, reads the same with
        // or without a tunnel and is left to the switch below.
        default:
            break;
        }
    }
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return timedOutReply(e.timeoutMs);
    case CURLE_COULDNT_RESOLVE_HOST:
        r.error = QStringLiteral("Sunucu bulunamadı: %1. İnternet bağlantınızı kontrol ediniz.").arg(e.host);
        return r;
    case CURLE_COULDNT_RESOLVE_PROXY:
        r.error = QStringLiteral("Ara sunucu (proxy)%1 bulunamadı.").arg(proxy) + checkNetwork;
        return r;
    case CURLE_COULDNT_CONNECT:
        // The system's error number tells a machine that answered with a refusal from a network
        // that offers no way there; only the latter sends the user to their own connection.
        if (e.osError == ECONNREFUSED)
            r.error = QStringLiteral("Sunucuya bağlanılamadı: %1 bağlantıyı reddetti.").arg(e.host);
        else if (e.osError == ENETUNREACH || e.osError == EHOSTUNREACH || e.osError == ENETDOWN)
            r.error = QStringLiteral("Ağ bağlantısı yok. İnternet bağlantınızı kontrol ediniz.");
        else
            r.error = QStringLiteral("Sunucuya bağlanılamadı: %1.").arg(e.host);
        return r;
    case CURLE_PROXY:
        r.error = QStringLiteral("Ara sunucu (proxy)%1 ile bağlantı kurulamadı.").arg(proxy) + checkNetwork;
        return r;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
        if (!e.sent) {
            // No certificate was looked at: the two sides did not agree on a secure connection,
            // as when the port speaks plain http.
            r.error = QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı (TLS el sıkışması başarısız oldu); "
                                     "istek gönderilmedi. Adresin türü yanlış olabilir: http ile çalışan bir "
                                     "sunucuya https ile bağlanılmış olabilir.");
            return r;
        }
        r.error = QStringLiteral("Bağlantı hatası: güvenli bağlantı yanıt tamamlanmadan koptu.");
        r.mayHaveArrived = true;
        return r;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CLIENTCERT:
        // Before the request went, these codes concern the handshake, so nothing arrived; after
        // it, they are told as a secure connection lost midway.
        if (!e.sent) {
            r.error = QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.");
            // The verify result is read only for this one code: certificateReason() takes
            // X509_V_OK for a wrong name, so another certificate error with an OK result would be
            // given a false reason.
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
        // The same receive error has two meanings: with no byte of a reply the request's fate is
        // open, while after the first one the server had answered and the reply was cut short.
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
        // `sent` decides here too: a connection lost before the request went leaves mayHaveArrived
        // alone, one lost later sets it.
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
    case CURLE_BAD_FUNCTION_ARGUMENT:
        // Within a reply this is libcurl's store of headers refusing a line it cannot split into
        // name and value (no colon, a CR or NUL inside, a trailer line alike).
        if (!e.replyBegun)
            break;
        r.error = notHttpText();
        r.mayHaveArrived = true;
        return r;
    case CURLE_WRITE_ERROR:
        // Our callbacks fail only with a refusal of their own, told before this; within a reply
        // libcurl's decoder gives this for bytes after the end of a compressed body.
        if (!e.replyBegun || e.inHead)
            break;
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
        // Reached with the head complete or the request not yet gone, so the flag has to follow
        // `sent`.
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
    // Reached from the default case and from the cases above that break when their code does not
    // fit the state of the reply.
    if (e.sent) {
        r.error = QStringLiteral("Bağlantı hatası: istek tamamlanamadı (hata %1).").arg(e.code);
        r.mayHaveArrived = true;
    } else {
        r.error = QStringLiteral("Bağlantı hatası: sunucuya ulaşılamadı (hata %1).").arg(e.code);
    }
    return r;
}

} // namespace detail

} // namespace webrequest
