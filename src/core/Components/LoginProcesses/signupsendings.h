#pragma once

#include <QSet>
#include <QString>

#include "repeatkeys.h"

namespace productservice {
struct Result;
}

// The sign-ups of this run: the key of each form whose sending is open (the same form sent again
// is the same sign-up to the service, also from a new sign-up dialog), and the e-mail addresses
// whose sign-up may have made an account though its answer never reached the learner. After such
// a sign-up the service's "this address has an account" is about the learner's own new account,
// and the learner is told to try signing in instead. GUI thread only.
//
//   SignUpSendings &sendings = SignUpSendings::ofThisRun();
//   const QByteArray key = sendings.keyFor(fullName, email, password);
//   const productservice::Result r = client.signUp(fullName, email, password, key);
//   sendings.settle(fullName, email, password, key, r);
//   if (!r.succeeded()) critical(sendings.failureText(email, r));
class SignUpSendings
{
public:
    static SignUpSendings &ofThisRun();

    QByteArray keyFor(const QString &fullName, const QString &email, const QString &password);
    void settle(const QString &fullName, const QString &email, const QString &password, const QByteArray &key,
                const productservice::Result &reply);
    // Whether a sign-up of this address (blanks around it and letter case do not count, as for the
    // service) may have made an account the learner was never told of.
    bool mayHaveMadeAccount(const QString &email) const;
    // What the learner is told of a sign-up that did not succeed (call after settle): the
    // service's description or the failure's text, except where the sign-up may have been done.
    QString failureText(const QString &email, const productservice::Result &reply) const;

    // A sign-up whose answer did not come from the service; the reason follows on a line of its own.
    static QString mayHaveBeenMadeText(const QString &reason);
    // The service's "this address has an account" after a sign-up that may have made it.
    static const QString accountMayExistText;
    // Whether a refusal says that the address has an account already.
    static bool saysAddressTaken(const QString &description);

private:
    static QString addressKey(const QString &email);
    static QByteArray content(const QString &fullName, const QString &email, const QString &password);
    RepeatKeys m_keys;
    QSet<QString> m_mayHaveMade;
};
