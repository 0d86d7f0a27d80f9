#include "savejournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <memory>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "errorfile.h"
#include "orderedjson.h"
#include "savefile.h"

namespace savejournal {

namespace {

using Json = orderedjson::Json;

constexpr qint64 kPiece = 64 * 1024;

Faults &faultStore()
{
    static Faults f;
    return f;
}

QByteArray hashHex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool syncHandle(int handle)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(handle);
    return true;
#else
    return ::fsync(handle) == 0;
#endif
}

// The journal's entries go to the disk too, not only their content.
void syncFolder(const QString &path)
{
#if !defined(Q_OS_WIN)
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

qint64 bytesAvailable(const QString &folder)
{
    if (faultStore().bytesAvailable)
        return faultStore().bytesAvailable(folder);
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

// Blocks of the file system, rounded up: what a file of that size takes.
qint64 blocks(qint64 size)
{
    constexpr qint64 block = 4096;
    return (size + block - 1) / block * block;
}

// Held by the save of one file while it runs. The system lets go of it when the process ends,
// however it ends, so a kill never leaves a lock behind (a lock file's own content may be cut by
// a kill, and would then never count as stale). The file itself stays: removing it could let two
// savers hold locks on two different files of one name.
class SaveLock
{
public:
    explicit SaveLock(const QString &path) : m_path(path) {}
    ~SaveLock() { unlock(); }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    bool tryLock()
    {
#if !defined(Q_OS_WIN)
        if (m_fd >= 0)
            return true;
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0)
            return false;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return false;
        }
        return true;
#else
        if (!m_lock) {
            m_lock = std::make_unique<QLockFile>(m_path);
            m_lock->setStaleLockTime(0);
        }
        return m_lock->isLocked() || m_lock->tryLock(0);
#endif
    }
    void unlock()
    {
#if !defined(Q_OS_WIN)
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
#else
        m_lock.reset();
#endif
    }

private:
    QString m_path;
#if !defined(Q_OS_WIN)
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};

struct Journal {
    QString meta;  // what is written, and over which file
    QString old;   // the old content
    QString lock;  // held while the save runs
};

Journal journalFor(const QString &folder, const QString &target)
{
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha1).toHex());
    const QString base = folder + QStringLiteral("/kayit-") + key;
    return {base + QStringLiteral(".json"), base + QStringLiteral(".eski"), base + QStringLiteral(".kilit")};
}

QString identity(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

// Writes bytes over the start of an open file, cuts it to their length and syncs it. With
// withFaults, each piece asks the test's fault hook first. abandoned is set when the hook
// stops the write as a kill would.
bool overwrite(QFile &file, const QByteArray &bytes, QString *reason, bool withFaults, bool *abandoned)
{
    const auto fail = [reason](int error, const QString &deviceText) {
        const QString why = savefile::failureReason(error, deviceText);
        *reason = why.isEmpty() ? QStringLiteral("yazma tamamlanamadı") : why;
        return false;
    };
    if (!file.seek(0))
        return fail(errno, file.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        if (withFaults && faultStore().beforePiece) {
            const int injected = faultStore().beforePiece(done);
            if (injected == kAbandon) {
                *abandoned = true;
                *reason = QStringLiteral("yazma yarıda bırakıldı");
                return false;
            }
            if (injected > 0)
                return fail(injected, systemText(injected));
        }
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, qMin(kPiece, bytes.size() - done));
        if (n <= 0)
            return fail(errno, file.errorString());
        done += n;
    }
    errno = 0;
    if (!file.resize(bytes.size()))
        return fail(errno, file.errorString());
    errno = 0;
    if (!syncHandle(file.handle()))
        return fail(errno, systemText(errno));
    return true;
}

// A whole file written and synced, mode 0600 (the journal's copy).
bool writeSynced(const QString &path, const QByteArray &bytes, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *reason = savefile::failureReason(errno, file.errorString());
        return false;
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    bool abandoned = false;
    return overwrite(file, bytes, reason, false, &abandoned);
}

bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

void removeJournal(const Journal &j)
{
    // The description first: without it a copy left behind is only an orphan.
    QFile::remove(j.meta);
    QFile::remove(j.old);
}

enum class Recovery { Nothing, Restored, Failed, Busy };

// One journal at start-up (or before a new save of the same file). sentence says what the
// learner must hear.
Recovery recoverOne(const Journal &j, QString *sentence)
{
    SaveLock lock(j.lock);
    if (!lock.tryLock())
        return Recovery::Busy;
    QString error;
    const std::optional<Json> meta = orderedjson::readFile(j.meta, &error);
    if (!meta || !meta->is_object()) {
        // Written whole or not at all: without it the save had not begun on the file.
        QFile::remove(j.meta);
        QFile::remove(j.old);
        return Recovery::Nothing;
    }
    const QString target = orderedjson::stringMember(*meta, "path");
    const QByteArray oldHash = orderedjson::stringMember(*meta, "oldHash").toLatin1();
    const QByteArray newHash = orderedjson::stringMember(*meta, "newHash").toLatin1();
    QByteArray old;
    if (!readWhole(j.old, &old) || hashHex(old) != oldHash) {
        // A copy that is not whole cannot help: the file stays as it is, and the learner hears once.
        removeJournal(j);
        *sentence = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; önceki hâlinin kopyası bozuk olduğu için "
                                   "dosya olduğu gibi bırakıldı.")
                        .arg(target);
        return Recovery::Failed;
    }
    QByteArray now;
    if (!QFileInfo::exists(target) || (readWhole(target, &now) && (hashHex(now) == newHash || hashHex(now) == oldHash))) {
        // The new content arrived whole, nothing was written yet, or the file is gone.
        removeJournal(j);
        return Recovery::Nothing;
    }
    QFile file(target);
    QString reason;
    bool abandoned = false;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !overwrite(file, old, &reason, false, &abandoned)) {
        if (reason.isEmpty())
            reason = savefile::failureReason(errno, file.errorString());
        *sentence = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; önceki hâli geri yazılamadı (%2). "
                                   "Önceki hâlinin kopyası: %3")
                        .arg(target, reason, j.old);
        return Recovery::Failed;
    }
    file.close();
    removeJournal(j);
    *sentence = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; dosya kaydedilmeden önceki hâline döndürüldü.").arg(target);
    return Recovery::Restored;
}

} // namespace

void setFaultsForTests(const Faults &f)
{
    faultStore() = f;
}

const Faults &faults()
{
    return faultStore();
}

QString folder(QString *error)
{
    return errorfile::privateFolder(error);
}

bool writeInPlace(const QString &path, const QByteArray &bytes, QString *reason)
{
    QString why;
    const auto fail = [reason, &why](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    const QString target = identity(path);
    QByteArray old;
    if (!readWhole(target, &old))
        return fail(QStringLiteral("dosyanın şimdiki hâli okunamadı, üzerine yazılırsa korunamaz"));

    // Room first: the file grows in place, and its old content needs a copy elsewhere.
    const QString fileFolder = QFileInfo(target).absolutePath();
    const qint64 need = blocks(bytes.size()) - blocks(old.size());
    const qint64 free = bytesAvailable(fileFolder);
    if (need > 0 && free >= 0 && free < need)
        return fail(QStringLiteral("diskte yeterli yer yok (%1 bayt daha gerekiyor, %2 bayt boş)").arg(need).arg(free));

    const QString journals = folder(&why);
    if (journals.isEmpty())
        return fail(QStringLiteral("dosyanın önceki hâlini saklayacak klasör kullanılamıyor: %1").arg(why));
    const qint64 journalFree = bytesAvailable(journals);
    if (journalFree >= 0 && journalFree < blocks(old.size()) + 4096)
        return fail(QStringLiteral("dosyanın önceki hâlini saklayacak yer yok: %1 klasöründe diskte yeterli yer yok").arg(journals));

    const Journal j = journalFor(journals, target);
    SaveLock lock(j.lock);
    if (!lock.tryLock())
        return fail(QStringLiteral("dosya şu anda başka bir pencereden kaydediliyor"));
    lock.unlock();
    // A journal an earlier kill left for this file is settled before a new one takes its place.
    QString earlier;
    if (QFileInfo::exists(j.meta) && recoverOne(j, &earlier) == Recovery::Failed && QFileInfo::exists(j.meta))
        return fail(earlier);
    if (!lock.tryLock())
        return fail(QStringLiteral("dosya şu anda başka bir pencereden kaydediliyor"));

    if (!writeSynced(j.old, old, &why)) {
        QFile::remove(j.old);
        return fail(QStringLiteral("dosyanın önceki hâli saklanamadı (%1)").arg(why));
    }
    Json meta = Json::object();
    meta["path"] = orderedjson::toStd(target);
    meta["oldSize"] = old.size();
    meta["oldHash"] = hashHex(old).toStdString();
    meta["newSize"] = bytes.size();
    meta["newHash"] = hashHex(bytes).toStdString();
    if (!savefile::write(j.meta, QByteArray::fromStdString(meta.dump()), &why)) {
        QFile::remove(j.old);
        return fail(QStringLiteral("dosyanın önceki hâli saklanamadı (%1)").arg(why));
    }
    QFile::setPermissions(j.meta, QFile::ReadOwner | QFile::WriteOwner);
    syncFolder(journals);

    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        why = savefile::failureReason(errno, file.errorString());
        removeJournal(j);
        return fail(why);
    }
    bool abandoned = false;
    if (overwrite(file, bytes, &why, true, &abandoned)) {
        file.close();
        removeJournal(j);
        syncFolder(journals);
        return true;
    }
    if (abandoned)
        return fail(why); // as a kill: the journal stays for the next start
    // The old content goes back now; only when even that fails does the journal stay.
    QString back;
    bool ignored = false;
    if (!overwrite(file, old, &back, false, &ignored))
        return fail(QStringLiteral("%1; dosyanın önceki hâli de geri yazılamadı (%2), kopyası: %3").arg(why, back, j.old));
    file.close();
    removeJournal(j);
    return fail(QStringLiteral("%1 (dosyanın önceki hâli korundu)").arg(why));
}

QStringList restoreInterrupted()
{
    QStringList sentences;
    QString error;
    const QString journals = folder(&error);
    if (journals.isEmpty())
        return sentences;
    const QDir dir(journals);
    for (const QString &name : dir.entryList({QStringLiteral("kayit-*.json")}, QDir::Files, QDir::Name)) {
        const QString base = journals + QLatin1Char('/') + name.chopped(5);
        const Journal j{base + QStringLiteral(".json"), base + QStringLiteral(".eski"), base + QStringLiteral(".kilit")};
        QString sentence;
        const Recovery r = recoverOne(j, &sentence);
        if (r == Recovery::Restored || r == Recovery::Failed)
            sentences << sentence;
    }
    // A copy without its description, or a description never finished: the save stopped before
    // it touched the file.
    for (const QString &name : dir.entryList({QStringLiteral("kayit-*.eski"), QStringLiteral("kayit-*.json.*")},
                                             QDir::Files, QDir::Name)) {
        const QString base = journals + QLatin1Char('/') + name.left(name.indexOf(QLatin1Char('.')));
        if (name.endsWith(QLatin1String(".eski")) && QFileInfo::exists(base + QStringLiteral(".json")))
            continue;
        SaveLock lock(base + QStringLiteral(".kilit"));
        if (lock.tryLock())
            QFile::remove(journals + QLatin1Char('/') + name);
    }
    return sentences;
}

QString restoredMessage(const QStringList &sentences)
{
    if (sentences.isEmpty())
        return QString();
    return QStringLiteral("Talvo geçen sefer bir dosyayı kaydederken yarıda kesildi.\n\n") + sentences.join(QLatin1Char('\n'));
}

} // namespace savejournal
