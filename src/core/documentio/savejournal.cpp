#include "savejournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDateTime>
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
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "diskstate.h"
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
    QString fresh; // the new content: what a cut write leaves can only be told with it
};

Journal journalAt(const QString &base)
{
    return {base + QStringLiteral(".json"), base + QStringLiteral(".eski"), base + QStringLiteral(".kilit"),
            base + QStringLiteral(".yeni")};
}

Journal journalFor(const QString &folder, const QString &target)
{
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha1).toHex());
    return journalAt(folder + QStringLiteral("/kayit-") + key);
}

// The user's own folder of this program's state, which a reboot leaves (unlike the temporary
// folder): $XDG_STATE_HOME/talvo, or ~/.local/state/talvo. Made with mode 0700; empty, with error
// set, when it cannot be made safely or written.
QString stateFolder(QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QString();
    };
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = QDir::homePath();
        if (home.isEmpty() || home == QDir::rootPath())
            return fail(QStringLiteral("kullanıcının ev klasörü bilinmiyor"));
        base = home + QStringLiteral("/.local/state");
    }
    const QString folder = QDir::cleanPath(base + QStringLiteral("/talvo"));
    if (!QDir().mkpath(base))
        return fail(QStringLiteral("%1 klasörü oluşturulamadı").arg(base));
#if defined(Q_OS_WIN)
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1 klasörü oluşturulamadı").arg(folder));
    return folder;
#else
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT || (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST))
            return fail(QStringLiteral("%1 klasörü oluşturulamadı (%2)").arg(folder, systemText(errno)));
        if (::lstat(native.constData(), &st) != 0)
            return fail(QStringLiteral("%1 klasörü oluşturulamadı").arg(folder));
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return fail(QStringLiteral("%1 klasörü güvenli değil, kullanılmadı").arg(folder));
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return fail(QStringLiteral("%1 klasörünün izinleri daraltılamadı").arg(folder));
    if (::access(native.constData(), W_OK | X_OK) != 0)
        return fail(QStringLiteral("%1 klasörüne yazılamıyor").arg(folder));
    return folder;
#endif
}

// Whether `now` is what a write of `fresh` over `old` that was cut short can leave: the new
// content's first part over the old (by a kill), or, as a power cut may leave the pages, each
// block of the file from the old content, from the new, or the new's first part of it over the
// old. Any other content was written by someone else after the save.
bool isCutWrite(const QByteArray &now, const QByteArray &old, const QByteArray &fresh)
{
    // The file is cut to the new length only after the last byte: before, it is at least as long as
    // the old content, and it grows only as far as the new content reached.
    if (fresh.size() <= old.size() ? now.size() != old.size()
                                   : now.size() < old.size() || now.size() > fresh.size())
        return false;
    constexpr int block = 4096;
    for (int at = 0; at < now.size(); at += block) {
        const int length = qMin(block, now.size() - at);
        const char *f = now.constData() + at;
        const int newHere = qBound(0, fresh.size() - at, length);
        const int oldHere = qBound(0, old.size() - at, length);
        int fromNew = 0;
        while (fromNew < newHere && f[fromNew] == fresh.at(at + fromNew))
            ++fromNew;
        if (fromNew == length)
            continue;
        if (oldHere < length)
            return false;
        int fromOld = length;
        while (fromOld > 0 && f[fromOld - 1] == old.at(at + fromOld - 1))
            --fromOld;
        if (fromOld > fromNew)
            return false;
    }
    return true;
}

// A name in `folder` no file holds yet for the old content of `target`, which the learner is told:
// "ad (kaydedilmeden önceki hâli).py", then with " (2)", " (3)", ...
QString keptCopyName(const QString &folder, const QString &target)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = folder + QLatin1Char('/') + stem + QStringLiteral(" (kaydedilmeden önceki hâli)")
                         + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return QFileInfo::exists(name) ? documentio::keepBothName(name) : name;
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
    QFile::remove(j.fresh);
}

enum class Recovery { Nothing, Restored, Kept, Failed, Busy };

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
        removeJournal(j);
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
    if (!QFileInfo::exists(target)) {
        removeJournal(j); // the file is gone
        return Recovery::Nothing;
    }
    QByteArray now;
    if (!readWhole(target, &now)) {
        // What it holds cannot be told: the journal stays for a start that can read it.
        *sentence = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; dosya okunamadığı için olduğu gibi bırakıldı. "
                                   "Önceki hâlinin kopyası: %2")
                        .arg(target, j.old);
        return Recovery::Failed;
    }
    if (hashHex(now) == newHash || hashHex(now) == oldHash) {
        // The new content arrived whole, or nothing was written yet.
        removeJournal(j);
        return Recovery::Nothing;
    }
    // Only a file that holds what this save's cut write leaves is put back. A journal without the
    // new content (an older version of the program kept none) cannot tell it from a newer file.
    QByteArray fresh;
    const bool cut = readWhole(j.fresh, &fresh) && hashHex(fresh) == newHash && isCutWrite(now, old, fresh);
    if (!cut) {
        // Someone wrote the file after the save: that text stays, the old content is kept aside.
        const QString kept = keptCopyName(QFileInfo(j.old).absolutePath(), target);
        if (!QFile::rename(j.old, kept)) {
            *sentence = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; dosya sonradan değiştirildiği için olduğu "
                                       "gibi bırakıldı. Kaydedilmeden önceki hâlinin kopyası: %2")
                            .arg(target, j.old);
            return Recovery::Failed;
        }
        removeJournal(j);
        *sentence = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; dosya sonradan değiştirildiği için olduğu gibi "
                                   "bırakıldı. Kaydedilmeden önceki hâli: %2")
                        .arg(target, kept);
        return Recovery::Kept;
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
    QString why;
    const QString state = stateFolder(&why);
    if (!state.isEmpty())
        return state;
    QString tempWhy;
    const QString temp = errorfile::privateFolder(&tempWhy);
    if (temp.isEmpty() && error)
        *error = QStringLiteral("%1; %2").arg(why, tempWhy);
    return temp;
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
    if (journalFree >= 0 && journalFree < blocks(old.size()) + blocks(bytes.size()) + 4096)
        return fail(QStringLiteral("dosyanın önceki hâlini saklayacak yer yok: %1 klasöründe diskte yeterli yer yok").arg(journals));

    const Journal j = journalFor(journals, target);
    SaveLock lock(j.lock);
    if (!lock.tryLock())
        return fail(QStringLiteral("dosya şu anda başka bir pencereden kaydediliyor"));
    lock.unlock();
    // A journal an earlier kill left for this file is settled before a new one takes its place.
    QString earlier;
    if (QFileInfo::exists(j.meta)) {
        const Recovery settled = recoverOne(j, &earlier);
        // The learner hears where the old content of a file rewritten since was kept.
        if (settled == Recovery::Kept || (settled == Recovery::Failed && QFileInfo::exists(j.meta)))
            return fail(earlier);
    }
    if (!lock.tryLock())
        return fail(QStringLiteral("dosya şu anda başka bir pencereden kaydediliyor"));

    if (!writeSynced(j.old, old, &why) || !writeSynced(j.fresh, bytes, &why)) {
        QFile::remove(j.old);
        QFile::remove(j.fresh);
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
        QFile::remove(j.fresh);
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
    // The state folder, then the temporary one, where journals were kept before (and still are
    // when the state folder cannot be written).
    QStringList places;
    QString ignored;
    for (const QString &place : {stateFolder(&ignored), errorfile::privateFolder(&ignored)})
        if (!place.isEmpty() && !places.contains(place))
            places << place;
    for (const QString &journals : places) {
        const QDir dir(journals);
        for (const QString &name : dir.entryList({QStringLiteral("kayit-*.json")}, QDir::Files, QDir::Name)) {
            QString sentence;
            const Recovery r = recoverOne(journalAt(journals + QLatin1Char('/') + name.chopped(5)), &sentence);
            if (r == Recovery::Restored || r == Recovery::Kept || r == Recovery::Failed)
                sentences << sentence;
        }
        // A copy without its description, or a description never finished: the save stopped
        // before it touched the file.
        for (const QString &name : dir.entryList({QStringLiteral("kayit-*.eski"), QStringLiteral("kayit-*.yeni"),
                                                  QStringLiteral("kayit-*.json.*")},
                                                 QDir::Files, QDir::Name)) {
            const QString base = journals + QLatin1Char('/') + name.left(name.indexOf(QLatin1Char('.')));
            if (!name.contains(QLatin1String(".json")) && QFileInfo::exists(base + QStringLiteral(".json")))
                continue;
            SaveLock lock(base + QStringLiteral(".kilit"));
            if (lock.tryLock())
                QFile::remove(journals + QLatin1Char('/') + name);
        }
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
