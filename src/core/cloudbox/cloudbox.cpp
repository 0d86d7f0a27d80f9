/*
 * Decides which names may become files in the box folder and performs the writes there.
 * boxFilePath builds on isPlainFileName and returns an empty path for a refused name, for which
 * refusedNameText supplies the message. Both write functions check what stands at the path first,
 * then hand the bytes to savefile::write and report through WriteResult.
 */
#include "cloudbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "savefile.h"
#include "webrequest.h"

namespace cloudbox {

QString boxFileName(const QString &typed)
{
    // The cut is at the first dot, not the last: "a.b.txt" becomes "a.py".
    const int dot = typed.indexOf(QLatin1Char('.'));
    return (dot < 0 ? typed : typed.left(dot)) + QStringLiteral(".py");
}

bool hasSeparator(const QString &typed)
{
    return typed.contains(QLatin1Char('/')) || typed.contains(QLatin1Char('\\'));
}

QString baseName(const QString &path)
{
    // Without a "/" lastIndexOf gives -1, so mid starts at 0 and returns the whole text.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (hasSeparator(name) || name.contains(QChar(0)))
        return false;
    return QFileInfo(name).fileName() == name;
}

QString boxFilePath(const QString &boxFolder, const QString &name)
{
    if (!isPlainFileName(name) || !boxFolder.endsWith(QLatin1Char('/')))
        return QString();
    const QString path = boxFolder + name;
    // canonicalFilePath resolves links and is empty for a folder that does not exist, so a missing
    // box folder yields no path. Both sides are resolved, so a box folder that is itself reached
    // through a link still matches.
    const QString folder = QFileInfo(boxFolder).canonicalFilePath();
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || parent != folder)
        return QString();
    return path;
}

namespace {

WriteResult failed(const QString &error)
{
    WriteResult r;
    r.error = error;
    return r;
}

WriteResult done()
{
    WriteResult r;
    r.ok = true;
    return r;
}

} // namespace

QString refusedNameText(const QString &name)
{
    return QStringLiteral("Sunucudaki \"%1\" adı TalvoKutu klasöründe bir dosya adı olarak kullanılamaz; dosya "
                          "indirilmedi.")
        .arg(name);
}

WriteResult createBoxFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone, so the link is asked
    // for separately.
    if (info.exists() || info.isSymLink())
        return failed(QStringLiteral("%1 zaten var.").arg(path));
    QString error;
    if (!savefile::write(path, bytes, &error))
        return failed(QStringLiteral("%1 kaydedilemedi: %2").arg(path, error));
    return done();
}

WriteResult writeDownload(const QString &path, const QByteArray &bytes)
{
    // The same cap as the reply that brought it: a larger file is never written.
    if (bytes.size() > webrequest::kMaxReplyBytes)
        return failed(QStringLiteral("%1 kaydedilmedi: dosya %2 MB sınırından büyük.")
                          .arg(path)
                          .arg(webrequest::kMaxReplyBytes / (1024 * 1024)));
    // A folder or a link in the way is not replaced by a file.
    const QFileInfo info(path);
    // An ordinary file passes here and is replaced, unlike in createBoxFile.
    if (info.isSymLink() || info.isDir())
        return failed(QStringLiteral("%1 bir dosya değil.").arg(path));
    QString error;
    if (!savefile::write(path, bytes, &error))
        return failed(QStringLiteral("%1 kaydedilemedi: %2").arg(path, error));
    return done();
}

} // namespace cloudbox
