/*
 * Records what a file held when it was read or written, and later tells whether the disk still
 * agrees. diskStateOf takes the snapshot, diskChange compares it with the file going from cheap
 * tests to the content hash, and keepBothName finds a free name beside the file.
 */
#include "diskstate.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace documentio {

namespace {

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The file's hash, read in pieces; empty when it cannot be read.
QByteArray hashOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read that breaks off midway must not pass for the hash of a shorter file.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QByteArray();
    return hash.result();
}

} // namespace

DiskState diskStateOf(const QString &path, const QByteArray &bytes)
{
    DiskState s;
    s.known = true;
    s.path = path;
    s.size = bytes.size();
    // Size and hash come from the bytes passed in, not from the disk, so a write by someone else
    // just after ours still shows up as a change.
    s.hash = hashOf(bytes);
    const QFileInfo info(path);
    s.mtimeMs = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
    return s;
}

DiskChange diskChange(const DiskState &known, const QString &path)
{
    if (!known.known || known.path != path)
        return DiskChange::Same;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return DiskChange::Missing;
    if (info.size() != known.size)
        return DiskChange::Changed;
    // The same size: only the content decides, so that a write within the clock's resolution is
    // seen and a touch is not.
    const QByteArray now = hashOfFile(path);
    // A SHA-256 result is never empty, even for an empty file, so empty means unreadable; the
    // modification time then decides.
    if (now.isEmpty())
        return info.lastModified().toMSecsSinceEpoch() == known.mtimeMs ? DiskChange::Same : DiskChange::Changed;
    return now == known.hash ? DiskChange::Same : DiskChange::Changed;
}

QString keepBothName(const QString &path, const std::function<bool(const QString &)> &taken)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts no extension: ".ayar" becomes ".ayar (2)", while "a.tar.gz"
    // becomes "a.tar (2).gz".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString folder = path.left(path.size() - name.size());
    for (int n = 2;; ++n) {
        // The three-argument arg() fills the places in one pass, so a "%1" inside the file name
        // stays as it is.
        const QString candidate = folder + QStringLiteral("%1 (%2)%3").arg(stem, QString::number(n), extension);
        // A link with a missing target does not count as existing but still occupies the name.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink() && !(taken && taken(candidate)))
            return candidate;
    }
}

} // namespace documentio
