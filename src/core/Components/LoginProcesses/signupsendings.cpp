/*
 * Gives each sign-up its repeat key and remembers the addresses for which an account may exist
 * although no success was received. keyFor() and settle() build the content from the same three
 * texts, so settle() needs them exactly as they were sent. The set of addresses that settle()
 * keeps lets failureText() tell a plain refusal from one that an earlier, unanswered sign-up may
 * have caused.
 */
#include "signupsendings.h"

#include "productservice.h"

const QString SignUpSendings::accountMayExistText = QStringLiteral(
    "Bu e-posta adresiyle az önce yaptığınız kaydın yanıtı size ulaşmamıştı; hesabınız oluşmuş olabilir: bu "
    "e-posta adresi ve şifrenizle giriş yapmayı deneyin.");

SignUpSendings &SignUpSendings::ofThisRun()
{
    static SignUpSendings sendings;
    return sendings;
}

QString SignUpSendings::addressKey(const QString &email)
{
    // Blanks around the address and capitals make no difference here, but content() takes the
    // address as typed, so such a variant gets a key of its own.
    return email.trimmed().toLower();
}

QByteArray SignUpSendings::content(const QString &fullName, const QString &email, const QString &password)
{
    return RepeatKeys::pieces({fullName.toUtf8(), email.toUtf8(), password.toUtf8()});
}

QByteArray SignUpSendings::keyFor(const QString &fullName, const QString &email, const QString &password)
{
    return m_keys.keyFor(content(fullName, email, password));
}

void SignUpSendings::settle(const QString &fullName, const QString &email, const QString &password,
                            const QByteArray &key, const productservice::Result &reply)
{
    m_keys.settle(content(fullName, email, password), key, reply);
    // A refusal changes nothing in the set: an address marked by an earlier lost reply stays
    // marked until a sign-up with it succeeds.
    if (reply.succeeded())
        m_mayHaveMade.remove(addressKey(email));
    else if (RepeatKeys::mayHaveBeenDone(reply))
        m_mayHaveMade.insert(addressKey(email));
}

bool SignUpSendings::mayHaveMadeAccount(const QString &email) const
{
    return m_mayHaveMade.contains(addressKey(email));
}

bool SignUpSendings::saysAddressTaken(const QString &description)
{
    // "Bu e-posta adresiyle kayıtlı bir hesap zaten var.", "... bir kullanıcı zaten var": the
    // service's words vary, its "already" does not.
    return description.contains(QStringLiteral("zaten"), Qt::CaseInsensitive);
}

QString SignUpSendings::mayHaveBeenMadeText(const QString &reason)
{
    QString text = QStringLiteral(
        "Kaydınızın sonucu sunucudan öğrenilemedi; hesabınız oluşmuş olabilir. Önce bu e-posta adresi ve "
        "şifrenizle giriş yapmayı deneyin; giriş olmazsa aynı bilgilerle yeniden kayıt olabilirsiniz.");
    if (!reason.trimmed().isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString SignUpSendings::failureText(const QString &email, const productservice::Result &reply) const
{
    // Both conditions are needed: "already exists" for an address without an open earlier sending
    // is shown in the service's own words.
    if (reply.kind == productservice::Result::Refused)
        return mayHaveMadeAccount(email) && saysAddressTaken(reply.description) ? accountMayExistText
                                                                                : reply.description;
    if (RepeatKeys::mayHaveBeenDone(reply))
        return mayHaveBeenMadeText(reply.error);
    return reply.error;
}
