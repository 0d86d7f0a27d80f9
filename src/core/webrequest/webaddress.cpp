#include "webrequest.h"

#include <QHostAddress>

// Which addresses a request may go to: https anywhere, plain http only to this computer.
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

} // namespace webrequest
