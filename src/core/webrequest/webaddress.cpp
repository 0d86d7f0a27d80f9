#include "webrequest.h"

#include <QHostAddress>
#include <QRegularExpression>

// Which addresses a request may go to: https anywhere, plain http only to this computer; and the
// proxy libcurl takes for one from the environment.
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

namespace {

// A variable of the environment as libcurl reads one: an empty value counts as none.
QByteArray setVariable(const char *name)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray() : value;
}

// Whether libcurl's no_proxy rule (a list of names, domains and addresses, or "*") lets the host
// go direct: a name matches itself and the names under it, an address its own or its prefix.
bool listedForNoProxy(const QString &host, const QByteArray &list)
{
    if (list.trimmed() == "*")
        return true;
    QString name = host.toLower();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    QHostAddress address;
    const bool numeric = address.setAddress(name);
    if (!numeric && name.endsWith(QLatin1Char('.')))
        name.chop(1);
    const QString text = QString::fromLatin1(list).toLower();
    for (QString token : text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        if (numeric) {
            const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(token);
            if (token.contains(QLatin1Char('/')) ? address.isInSubnet(subnet) : QHostAddress(token) == address)
                return true;
            continue;
        }
        if (token.endsWith(QLatin1Char('.')))
            token.chop(1);
        if (token.startsWith(QLatin1Char('.')))
            token.remove(0, 1);
        if (!token.isEmpty() && (name == token || name.endsWith(QLatin1Char('.') + token)))
            return true;
    }
    return false;
}

} // namespace

namespace detail {

QString proxyFor(const QUrl &url)
{
    if (isLoopbackHost(url.host()))
        return QString(); // never through a proxy (the exchange tells libcurl so)
    QByteArray noProxy = setVariable("no_proxy");
    if (noProxy.isNull())
        noProxy = setVariable("NO_PROXY");
    if (!noProxy.isEmpty() && listedForNoProxy(url.host(), noProxy))
        return QString();
    // <scheme>_proxy, then its upper-case form except for http's (a server can set HTTP_PROXY
    // through a CGI header), then all_proxy.
    const QByteArray scheme = url.scheme().toLower().toLatin1();
    QByteArray proxy = setVariable(scheme + "_proxy");
    if (proxy.isNull() && scheme != "http")
        proxy = setVariable(scheme.toUpper() + "_PROXY");
    if (proxy.isNull())
        proxy = setVariable("all_proxy");
    if (proxy.isNull())
        proxy = setVariable("ALL_PROXY");
    if (proxy.isNull())
        return QString();
    if (!proxy.contains("://"))
        proxy.prepend("http://");
    const QUrl p = QUrl::fromEncoded(proxy.trimmed());
    if (p.host().isEmpty()) { // as written, without a user name or password
        QByteArray authority = proxy.mid(proxy.indexOf("://") + 3);
        authority = authority.left(authority.indexOf('/'));
        return QString::fromLatin1(authority.mid(authority.lastIndexOf('@') + 1));
    }
    const QString host = p.host().contains(QLatin1Char(':')) ? QLatin1Char('[') + p.host() + QLatin1Char(']') : p.host();
    // libcurl's port for a proxy that names none: 1080, 443 for one reached over TLS.
    const int port = p.port(p.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 1080);
    return host + QLatin1Char(':') + QString::number(port);
}

} // namespace detail

} // namespace webrequest
