/*
 * Runs a request through as many exchanges as its redirects ask for. Each turn of the loop checks
 * the address, makes one exchange and either returns its reply or rewrites the request for the
 * next address. The changes to the request add up from hop to hop: a dropped header or body does
 * not come back.
 */
#include "webredirects.h"

#include "webexchange.h"

#include <QDeadlineTimer>

namespace webrequest {

namespace {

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

} // namespace

Reply perform(Request request, quint64 epoch)
{
    Reply out;
    // Set once, outside the loop, so all hops share the one time limit.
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
        out = exchange(request, url, deadline, epoch, location);
        if (!out.transportOk)
            return out;

        if (request.redirects == Redirects::None || !isRedirect(out.status) || location.isEmpty())
            return out;
        // Hops 0 to 4 may each lead on; a redirect answering hop 5 would be the sixth and ends the
        // request.
        if (hop + 1 > kMaxRedirects) {
            out = Reply();
            out.error = QStringLiteral("Sunucu çok fazla yönlendirme yaptı; istek durduruldu.");
            return out;
        }
        // A relative Location is resolved against the address that sent it, not the first one.
        const QUrl next = url.resolved(QUrl::fromEncoded(location));
        if (!sameOrigin(url, next)) {
            // Credentials stay with the address they were meant for.
            for (int i = request.headers.size() - 1; i >= 0; --i)
                if (request.headers[i].first.compare("Authorization", Qt::CaseInsensitive) == 0)
                    request.headers.removeAt(i);
        }
        // A 307 or 308 passes by here and repeats the method and body unchanged.
        if (out.status == 303 || ((out.status == 301 || out.status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
            request.contentType.clear();
        }
        url = next;
        out = Reply();
    }
}

} // namespace webrequest
