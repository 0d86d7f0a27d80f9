#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <initializer_list>

namespace productservice {
struct Result;
}

// The Idempotency-Key of each content that one kind of learner action sent while the outcome of
// that sending is open: its reply was lost, or was not the service's own answer (a gateway's or
// proxy's page), or the service asked to be asked again. Sending the same content again then
// carries the same key, so the service does the work once and answers the repeat with its first
// answer; a changed content takes a new key. An answer of the service's own (a success, or a
// refusal it keeps under the key) forgets the content's key: a later sending is a new action and
// must not be answered with that refusal again.
//
//   RepeatKeys keys;
//   const QByteArray key = keys.keyFor(content);
//   const productservice::Result r = client.signUp(..., key);
//   keys.settle(content, key, r);
//
// Contents are known by a hash keyed with a secret of this object only (a sign-up's content holds
// its password); the most recent kMost open contents are kept. Not thread-safe; the program uses
// it on the GUI thread.
class RepeatKeys
{
public:
    static constexpr int kMost = 64;

    RepeatKeys();

    // The open key of this content, or a new one.
    QByteArray keyFor(const QByteArray &content);
    // After a sending of `content` under `key`: kept for a repeat unless the service's own answer
    // settled it.
    void settle(const QByteArray &content, const QByteArray &key, const productservice::Result &reply);
    // Whether a sending of this content is open.
    bool isOpen(const QByteArray &content) const;

    // Whether the service's own answer settled a changing request: a success, or a refusal that
    // does not ask to try again (a 503 or 429 with its Retry-After is not kept by the service).
    static bool settledByService(const productservice::Result &reply);
    // Whether a sending that did not succeed may still have been done by the service: its reply
    // was lost after the request may have arrived, or a reply came that is not the service's own
    // (no envelope: a gateway's 502/503/504 page, a lost or cut answer).
    static bool mayHaveBeenDone(const productservice::Result &reply);

    // Several texts as one content, each with its length before it, so that no two lists of
    // pieces read the same.
    static QByteArray pieces(std::initializer_list<QByteArray> parts);

private:
    QByteArray digest(const QByteArray &content) const;
    QByteArray m_secret;
    QList<QPair<QByteArray, QByteArray>> m_open; // (digest, key), the newest last
};
