#include "webrequest.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <cstring>

// Which addresses a request may go to: https anywhere, plain http only to this computer; and the
// proxy libcurl takes for one from the environment.
namespace webrequest {

namespace {

// A numeric address, IPv4 (the short forms of inet_aton too) or IPv6, read without Qt's network
// module, which the program would otherwise load at every start for this alone. An IPv4 address
// within IPv6 (::ffff:a.b.c.d) counts as the IPv4 one.
struct Address {
    bool v6 = false;
    unsigned char bytes[16] = {};

    bool read(QString text)
    {
        const int scope = text.indexOf(QLatin1Char('%'));
        if (scope >= 0)
            text.truncate(scope);
        const QByteArray latin = text.toLatin1();
        if (latin.isEmpty() || latin.size() != text.size())
            return false;
        in_addr a4{};
        if (!latin.contains(':') && inet_aton(latin.constData(), &a4)) {
            v6 = false;
            std::memcpy(bytes, &a4, 4);
            return true;
        }
        in6_addr a6{};
        if (inet_pton(AF_INET6, latin.constData(), &a6) != 1)
            return false;
        static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        if (std::memcmp(&a6, mapped, 12) == 0) {
            v6 = false;
            std::memcpy(bytes, reinterpret_cast<const unsigned char *>(&a6) + 12, 4);
        } else {
            v6 = true;
            std::memcpy(bytes, &a6, 16);
        }
        return true;
    }
    int bits() const { return v6 ? 128 : 32; }
    bool isLoopback() const
    {
        static const unsigned char one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return v6 ? std::memcmp(bytes, one, 16) == 0 : bytes[0] == 127;
    }
    // The first `prefix` bits the same as `other`'s.
    bool sharesPrefix(const Address &other, int prefix) const
    {
        if (v6 != other.v6 || prefix < 0 || prefix > bits())
            return false;
        const int whole = prefix / 8;
        if (std::memcmp(bytes, other.bytes, size_t(whole)) != 0)
            return false;
        const int rest = prefix % 8;
        const unsigned mask = (0xffu << (8 - rest)) & 0xffu;
        return rest == 0 || ((bytes[whole] ^ other.bytes[whole]) & mask) == 0;
    }
};

// Whether a no_proxy token (an address, or a range "address/length", the length also as an
// IPv4 mask) holds `address`.
bool tokenHolds(const QString &token, const Address &address)
{
    const int slash = token.indexOf(QLatin1Char('/'));
    Address base;
    if (!base.read(slash < 0 ? token : token.left(slash)))
        return false;
    if (slash < 0)
        return base.sharesPrefix(address, base.bits());
    const QString length = token.mid(slash + 1);
    bool ok = false;
    int prefix = length.toInt(&ok);
    if (!ok) {
        Address mask;
        if (base.v6 || !mask.read(length) || mask.v6)
            return false;
        const quint32 m = quint32(mask.bytes[0]) << 24 | quint32(mask.bytes[1]) << 16 | quint32(mask.bytes[2]) << 8 | mask.bytes[3];
        prefix = 0;
        while (prefix < 32 && (m & (0x80000000u >> prefix)))
            ++prefix;
        if (prefix < 32 && (m << prefix) != 0)
            return false; // not a mask
    }
    return base.sharesPrefix(address, prefix);
}

} // namespace

bool isLoopbackHost(const QString &host)
{
    QString h = host.toLower();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h == QLatin1String("localhost"))
        return true;
    Address address;
    return address.read(h) && address.isLoopback();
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
    Address address;
    const bool numeric = address.read(name);
    if (!numeric && name.endsWith(QLatin1Char('.')))
        name.chop(1);
    const QString text = QString::fromLatin1(list).toLower();
    for (QString token : text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        if (numeric) {
            if (tokenHolds(token, address))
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
