/*
 * Manages the files through which a run reports its errors, from naming them to clearing them
 * away. errorFilePath builds a path from a checked run id and the folder that privateFolderIn has
 * verified, and the mark paths only add a suffix to it. take consumes a report by reading and
 * deleting it, while markSeen looks at a mark and leaves it in place. Nothing is remembered
 * between calls, so the files themselves carry the state.
 */
#include "errorfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace errorfile {
namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The pairs must be replaced first: with the steps swapped, "a\r\nb" would become "a\n\nb" and
// gain an empty line.
QString universalNewlines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QString privateFolderIn(const QString &tempBase, QString *error)
{
#if defined(Q_OS_WIN)
    // %TEMP% is the user's own on Windows.
    const QString folder = QDir(tempBase).filePath(QStringLiteral("talvo"));
    if (!QDir().mkpath(folder)) {
        setError(error, QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(folder));
        return QString();
    }
    return QDir::fromNativeSeparators(folder);
#else
    const QString folder = QDir(tempBase).filePath(QStringLiteral("talvo-%1").arg(uint(geteuid())));
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    // lstat describes the entry itself, so a link shows up as a link in the checks below instead
    // of as its target.
    if (lstat(native.constData(), &st) != 0) {
        // EEXIST is accepted because another process may create the folder between lstat and
        // mkdir. The second lstat then describes whatever is there now, and it has to pass the
        // same checks as an older folder.
        if (errno != ENOENT || (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)) {
            setError(error, QStringLiteral("Geçici klasör oluşturulamadı: %1 (%2)")
                                .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
            return QString();
        }
        if (lstat(native.constData(), &st) != 0) {
            setError(error, QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(folder));
            return QString();
        }
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        setError(error, QStringLiteral("Geçici klasör güvenli değil, kullanılmadı: %1").arg(folder));
        return QString();
    }
    // This matters for a new folder too, since the umask can take bits away from mkdir's mode:
    // 0277 would leave 0500, which the owner cannot write to.
    if ((st.st_mode & 0777) != 0700 && chmod(native.constData(), 0700) != 0) {
        setError(error, QStringLiteral("Geçici klasörün izinleri daraltılamadı: %1").arg(folder));
        return QString();
    }
    return folder;
#endif
}

QString privateFolder(QString *error)
{
    return privateFolderIn(QDir::tempPath(), error);
}

bool validRunId(const QString &runId)
{
    // The id becomes part of a file name, so a dot or a slash must not get through. The ranges
    // below are plain ASCII, so a letter such as "ç" is refused as well.
    if (runId.isEmpty() || runId.size() > 64)
        return false;
    for (const QChar c : runId) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'))
            return false;
    }
    return true;
}

QString errorFilePath(const QString &runId, QString *error)
{
    if (!validRunId(runId)) {
        setError(error, QStringLiteral("Geçersiz çalıştırma kimliği: %1").arg(runId));
        return QString();
    }
    const QString folder = privateFolder(error);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/hata-") + runId + QStringLiteral(".txt");
}

int removeStaleRunFiles(const QString &folder, qint64 olderThanSecs)
{
    // QDir reads an empty path as the current directory, while the paths built below would start
    // at the root.
    if (folder.isEmpty())
        return 0;
    // "hata.txt*" of earlier versions, "hata-<id>.txt*" and the launcher's ".hata.*" temporaries.
    const QStringList names = QDir(folder).entryList({QStringLiteral("hata*"), QStringLiteral(".hata.*")},
                                                     QDir::Files | QDir::System | QDir::Hidden);
    // With 3600 seconds at 12:00 UTC the limit is 11:00: a file changed at 11:00 or before goes, a
    // later one stays.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-olderThanSecs);
    int removed = 0;
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
#if !defined(Q_OS_WIN)
        // The link's own time, not its target's.
        struct stat st;
        if (lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        if (QDateTime::fromSecsSinceEpoch(qint64(st.st_mtime), Qt::UTC) > limit)
            continue;
#else
        const QFileInfo info(path);
        if (info.isDir() || info.lastModified().toUTC() > limit)
            continue;
#endif
        // A file that cannot be removed is only left out of the count; a later call finds it
        // again.
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

void removeRunFiles(const QString &errorFile)
{
    if (errorFile.isEmpty())
        return;
    removeErrorFile(errorFile);
    removeErrorFile(startMarkPath(errorFile));
    removeErrorFile(endMarkPath(errorFile));
    removeErrorFile(errorFile + QStringLiteral(".facts")); // runfacts::factsPath
}

bool removeErrorFile(const QString &path, QString *error)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone, so isSymLink() is needed
    // to notice that such an entry is still there.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir()) {
        setError(error, QStringLiteral("Hata dosyası yerinde bir klasör var: %1").arg(path));
        return false;
    }
    if (!QFile::remove(path)) {
        setError(error, QStringLiteral("Hata dosyası silinemedi: %1").arg(path));
        return false;
    }
    return true;
}

QString startMarkPath(const QString &errorFile)
{
    return errorFile.isEmpty() ? QString() : errorFile + QStringLiteral(".start");
}

QString endMarkPath(const QString &errorFile)
{
    return errorFile.isEmpty() ? QString() : errorFile + QStringLiteral(".end");
}

bool markSeen(const QString &markPath, const QString &runId)
{
    if (markPath.isEmpty() || runId.isEmpty())
        return false;
#if defined(Q_OS_WIN)
    const QFileInfo info(markPath);
    if (!info.isFile() || info.isSymLink())
        return false;
    QFile f(markPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
#else
    // Most ticks end here: one lstat of a name that is not there.
    const QByteArray native = QFile::encodeName(markPath);
    struct stat st;
    if (lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The name may change after the lstat. O_NOFOLLOW makes the open fail if it is now a link, and
    // O_NONBLOCK keeps the open from waiting if it is now a pipe.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    QFile f;
    // QFile takes over the descriptor only when this open succeeds; after a failure it is still
    // ours to close.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
#endif
    // 256 bytes hold the longest valid id (64 characters) with room to spare, and trimming lets a
    // mark that ends in a line break match. A mark not yet fully written compares unequal and can
    // be seen by a later call.
    return QString::fromUtf8(f.read(256)).trimmed() == runId;
}

Taken take(const QString &path, qint64 maxBytes)
{
    Taken result;
    if (path.isEmpty())
        return result;
    QByteArray bytes;
#if defined(Q_OS_WIN)
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return result;
    if (info.size() == 0) {
        result.state = State::Empty;
        return result;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.state = State::Failed;
        return result;
    }
    const qint64 size = f.size();
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return result;
    // An empty file may still be filled by its writer, so it stays for a later call.
    if (st.st_size == 0) {
        result.state = State::Empty;
        return result;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.state = State::Failed;
        return result;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.state = State::Failed;
        return result;
    }
    const qint64 size = f.size();
#endif
    // With a limit of 1000, a file of 1500 bytes is read from offset 500. That is probably the
    // middle of a line, so the part up to the first line break is dropped below; without a line
    // break the whole piece is kept.
    const bool cut = size > maxBytes;
    if (cut && !f.seek(size - maxBytes)) {
        result.state = State::Failed;
        return result;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        result.state = State::Failed;
        return result;
    }
    f.close();
    if (cut) {
        // Start on a line of its own.
        const int nl = bytes.indexOf('\n');
        if (nl >= 0)
            bytes.remove(0, nl + 1);
    }
    // The text is handed out only after the deletion succeeds; otherwise the next call would
    // deliver the same report again.
    if (!QFile::remove(path)) {
        result.state = State::Failed;
        return result;
    }
    result.state = State::Text;
    result.text = universalNewlines(QString::fromUtf8(bytes));
    return result;
}

} // namespace errorfile
