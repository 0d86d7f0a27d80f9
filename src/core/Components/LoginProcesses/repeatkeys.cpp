/*
 * Keeps a short list of content digests with their keys, in memory only, so that repeating an
 * unsettled sending finds its key again. keyFor() only looks: a new key is not stored until
 * settle() gets it, so two calls before settle() each take a new one. settle() must therefore
 * follow each sending, with the same content bytes and the key that was sent.
 */
#include "repeatkeys.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include "productservice.h"
#include "webrequest.h"

RepeatKeys::RepeatKeys()
{
    m_secret.resize(32);
    QRandomGenerator::system()->generate(m_secret.begin(), m_secret.end());
}

QByteArray RepeatKeys::digest(const QByteArray &content) const
{
    return QMessageAuthenticationCode::hash(content, m_secret, QCryptographicHash::Sha256);
}

QByteArray RepeatKeys::keyFor(const QByteArray &content)
{
    const QByteArray d = digest(content);
    for (const auto &open : qAsConst(m_open))
        if (open.first == d)
            return open.second;
    return webrequest::newIdempotencyKey();
}

void RepeatKeys::settle(const QByteArray &content, const QByteArray &key, const productservice::Result &reply)
{
    const QByteArray d = digest(content);
    // The old entry goes first in either case, so a digest is listed once and a sending that stays
    // open moves to the newest end.
    for (int i = 0; i < m_open.size(); ++i) {
        if (m_open[i].first == d) {
            m_open.removeAt(i);
            break;
        }
    }
    if (settledByService(reply))
        return;
    m_open.append({d, key});
    // The 65th open content pushes out the oldest, whose repeat would then take a new key.
    while (m_open.size() > kMost)
        m_open.removeFirst();
}

bool RepeatKeys::isOpen(const QByteArray &content) const
{
    const QByteArray d = digest(content);
    for (const auto &open : m_open)
        if (open.first == d)
            return true;
    return false;
}

bool RepeatKeys::settledByService(const productservice::Result &reply)
{
    switch (reply.kind) {
    case productservice::Result::Success:
        return true;
    case productservice::Result::Refused:
        return !reply.retryAfterSeconds.has_value();
    case productservice::Result::Failed:
        return false;
    }
    return false;
}

bool RepeatKeys::mayHaveBeenDone(const productservice::Result &reply)
{
    switch (reply.kind) {
    case productservice::Result::Success:
        return false;
    case productservice::Result::Refused:
        // The service's own refusal: not done (a repeat that meets its first sending still being
        // answered says so only after that first sending was told open).
        return false;
    case productservice::Result::Failed:
        // Without a reply it depends on whether the request may have arrived; a failed reply that
        // did come counts as possibly done.
        return reply.noReply ? reply.mayHaveArrived : true;
    }
    return false;
}

QByteArray RepeatKeys::pieces(std::initializer_list<QByteArray> parts)
{
    QByteArray out;
    // {"ab", "c"} gives "2:ab1:c" and {"a", "bc"} gives "1:a2:bc", though both join to "abc". The
    // lengths are in bytes.
    for (const QByteArray &part : parts)
        out += QByteArray::number(part.size()) + ':' + part;
    return out;
}
