/*
 * Reads adapter addresses out of a sysfs folder, or draws a random number when there are none, and
 * masks the result to 40 bits for the caller. The lookup parses each adapter's address text, ranks
 * the usable ones and takes the best. The result is kept under a mutex, so later calls in the
 * process give the same number. A pinned test address takes precedence over the kept one.
 */
#include "machineid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <algorithm>

namespace machineid {
namespace {

constexpr quint64 kMulticastBit = 1ULL << 40; // lowest bit of the first octet

QMutex s_mutex;
std::optional<quint64> s_cached;
std::optional<quint64> s_pinned;

QString readFirstLine(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readLine(256)).trimmed();
}

quint64 platformAddress()
{
#if defined(Q_OS_LINUX)
    return addressOrStandIn(QStringLiteral("/sys/class/net"));
#else
    // No adapter address on this platform layer: a random one for this process.
    return addressOrStandIn(QString());
#endif
}

} // namespace

std::optional<quint64> parseAddress(const QString &text)
{
    const QString t = text.trimmed();
    const QStringList parts = t.split(t.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char(':'));
    if (parts.size() != 6)
        return std::nullopt;
    quint64 value = 0;
    for (const QString &p : parts) {
        bool ok = false;
        // The size check goes with the parse: "9" and "09c" are valid hexadecimal but not
        // two-digit octets.
        const uint octet = p.toUInt(&ok, 16);
        if (!ok || p.size() != 2 || octet > 0xFF)
            return std::nullopt;
        // Six shifts put the first octet in bits 40 to 47, which the rank and the multicast bit
        // rely on.
        value = (value << 8) | octet;
    }
    return value;
}

std::optional<quint64> addressFromSysfs(const QString &sysClassNet)
{
    struct Candidate {
        int rank;
        QString name;
        quint64 address;
    };
    std::vector<Candidate> found;
    const QDir dir(sysClassNet);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (name == QLatin1String("lo"))
            continue;
        const auto address = parseAddress(readFirstLine(dir.filePath(name + QStringLiteral("/address"))));
        if (!address || *address == 0)
            continue;
        const bool physical = QFileInfo::exists(dir.filePath(name + QStringLiteral("/device")));
        const bool universal = ((*address >> 40) & 0x02) == 0;
        // Physical counts before universal: 0 is both, 1 physical only, 2 universal only, 3
        // neither.
        const int rank = (physical ? 0 : 2) + (universal ? 0 : 1);
        found.push_back({rank, name, *address});
    }
    if (found.empty())
        return std::nullopt;
    // The sort must be stable: equal ranks keep the name order that entryList() gave.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate &a, const Candidate &b) { return a.rank < b.rank; });
    return found.front().address;
}

quint64 addressOrStandIn(const QString &sysClassNet)
{
    if (!sysClassNet.isEmpty()) {
        if (const auto a = addressFromSysfs(sysClassNet))
            return *a;
    }
    return (QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFULL) | kMulticastBit;
}

quint64 hardwareAddress()
{
    QMutexLocker lock(&s_mutex);
    if (s_pinned)
        return *s_pinned;
    if (!s_cached)
        s_cached = platformAddress();
    return *s_cached;
}

void setHardwareAddressForTesting(std::optional<quint64> address)
{
    QMutexLocker lock(&s_mutex);
    // The kept address stays as it is, so unpinning returns to the same number as before.
    s_pinned = address;
}

} // namespace machineid

quint64 generate_system_id()
{
    // The mask drops the whole first octet, the multicast bit with it.
    return machineid::hardwareAddress() & machineid::kMask40;
}
