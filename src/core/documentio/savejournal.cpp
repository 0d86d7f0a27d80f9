#include "savejournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "diskstate.h"
#include "documentio.h"
#include "errorfile.h"
#include "orderedjson.h"
#include "platformname.h"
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

// What a kept copy is of: the file's content before the save, or the content the learner saved.
const QString kBefore = QStringLiteral("kaydedilmeden önceki hâli");
const QString kSaved = QStringLiteral("kaydettiğiniz hâli");
// What a save's temporary copy holds when the kill came while it was written: a part of it.
const QString kCutCopy = QStringLiteral("yarıda kalan kaydı");

// A name in `folder` no file holds yet for a copy of `target`, which the learner is told:
// "ad (kaydedilmeden önceki hâli).py", then with " (2)", " (3)", ...
QString keptCopyName(const QString &folder, const QString &target, const QString &label)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1)").arg(label)
                         + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return QFileInfo::exists(name) ? documentio::keepBothName(name) : name;
}

// Whether a file name is that of a copy kept for the learner.
bool isKeptCopy(const QString &name)
{
    return name.contains(QStringLiteral(" (%1)").arg(kBefore)) || name.contains(QStringLiteral(" (%1)").arg(kSaved))
           || name.contains(QStringLiteral(" (%1)").arg(kCutCopy));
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

// Puts a copy of the learner's text where the learner finds it: the box folder, and only when
// that cannot be used or written the journals' own folder (private, named to the learner all the
// same). Its path, or empty when it could be written nowhere.
QString keepCopy(const QByteArray &bytes, const QString &target, const QString &label, const QString &journals)
{
    const documentio::FolderResult box = documentio::boxFolder(plt());
    QString why;
    if (box.ok) {
        QString folder = box.path;
        while (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
            folder.chop(1);
        const QString name = keptCopyName(folder, target, label);
        if (savefile::write(name, bytes, &why))
            return name;
    }
    const QString name = keptCopyName(journals, target, label);
    if (!writeSynced(name, bytes, &why)) {
        QFile::remove(name);
        return QString();
    }
    return name;
}

enum class Recovery { Nothing, Restored, Kept, Failed, Busy };

// Whether `temp` is a temporary copy of `target` as the save makes it: "<name>.XXXXXX" beside it.
bool isTemporaryOf(const QString &temp, const QString &target)
{
    const QFileInfo t(temp);
    const QFileInfo f(target);
    const QString name = t.fileName();
    const QString prefix = f.fileName() + QLatin1Char('.');
    return QDir::cleanPath(t.absolutePath()) == QDir::cleanPath(f.absolutePath()) && name.startsWith(prefix)
           && name.size() == prefix.size() + 6;
}

// A journal of a save through a temporary copy (QSaveFile's) that a kill stopped before the copy
// took the file's place. The journal holds the new content too: the system's temporary copy may
// have no name, and then goes with the process. When the file still holds what it held before the
// save, the save is completed and the old content kept as a copy; otherwise (the file written
// since, or gone) what the learner saved is kept in the box folder. Either way it is named, and no
// temporary copy of the save stays in the learner's folder.
Recovery recoverReplacing(const Journal &j, const Json &meta, QString *sentence, bool beforeSave)
{
    const QString target = orderedjson::stringMember(meta, "path");
    const QString named = orderedjson::stringMember(meta, "temp");
    const QString temp = isTemporaryOf(named, target) ? named : QString();
    const bool hadFile = meta.contains("oldHash");
    const QByteArray oldHash = orderedjson::stringMember(meta, "oldHash").toLatin1();
    const QByteArray newHash = orderedjson::stringMember(meta, "newHash").toLatin1();
    const QString journals = QFileInfo(j.meta).absolutePath();
    const QString start = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; ").arg(target);
    const auto done = [&](Recovery r) {
        if (!temp.isEmpty())
            QFile::remove(temp);
        removeJournal(j);
        return r;
    };
    // Before a new save of the file an earlier cut one is superseded: what is saved now goes into
    // the file, as the learner chose.
    if (target.isEmpty() || beforeSave)
        return done(Recovery::Nothing);
    // What the learner saved, whole: the journal's copy, or else the temporary one.
    QByteArray fresh;
    bool freshWhole = readWhole(j.fresh, &fresh) && hashHex(fresh) == newHash;
    QByteArray inTemp;
    const bool tempLeft = !temp.isEmpty() && QFileInfo::exists(temp) && readWhole(temp, &inTemp);
    if (!freshWhole && tempLeft && hashHex(inTemp) == newHash) {
        fresh = inTemp;
        freshWhole = true;
    }
    const bool exists = QFileInfo::exists(target);
    QByteArray now;
    if (exists && !readWhole(target, &now)) {
        *sentence = start + QStringLiteral("dosya okunamadığı için olduğu gibi bırakıldı. Kaydettiğiniz hâlinin kopyası: %1")
                                .arg(freshWhole ? j.fresh : temp);
        return Recovery::Failed;
    }
    const QByteArray nowHash = exists ? hashHex(now) : QByteArray();
    if (exists && nowHash == newHash)
        return done(Recovery::Nothing); // the copy took the file's place
    if (!freshWhole) {
        // Cut before the save touched anything: the file is as it was. A temporary copy the kill
        // cut is kept all the same, under a name the learner is told.
        if (!tempLeft || inTemp.isEmpty())
            return done(Recovery::Nothing);
        const QString at = keepCopy(inTemp, target, kCutCopy, journals);
        if (at.isEmpty()) {
            *sentence = start + QStringLiteral("yarıda kalan kaydı başka bir yere saklanamadı, şurada duruyor: %1").arg(temp);
            return Recovery::Failed;
        }
        *sentence = start + QStringLiteral("kaydettiğiniz hâli yazılırken kesildiği için dosya olduğu gibi bırakıldı. %1: %2.")
                                .arg(kCutCopy.left(1).toUpper() + kCutCopy.mid(1), at);
        return done(Recovery::Kept);
    }
    const bool unchanged = exists ? hadFile && nowHash == oldHash : !hadFile;
    if (unchanged) {
        QString why;
        if (!savefile::write(target, fresh, &why)) {
            *sentence = start + QStringLiteral("kaydettiğiniz hâli dosyaya yazılamadı (%1). Kaydettiğiniz hâlinin kopyası: %2")
                                    .arg(why, j.fresh);
            return Recovery::Failed;
        }
        QString kept;
        if (!now.isEmpty() && now != fresh) {
            const QString at = keepCopy(now, target, kBefore, journals);
            kept = at.isEmpty() ? QStringLiteral(" Önceki hâlinin kopyası saklanamadı.")
                                : QStringLiteral(" %1: %2.").arg(kBefore.left(1).toUpper() + kBefore.mid(1), at);
        }
        *sentence = start + QStringLiteral("kayıt tamamlandı: dosyada kaydettiğiniz hâli var.") + kept;
        return done(Recovery::Restored);
    }
    const QString at = keepCopy(fresh, target, kSaved, journals);
    if (at.isEmpty()) {
        *sentence = start + QStringLiteral("kaydettiğiniz hâlinin kopyası başka bir yere saklanamadı, şurada duruyor: %1")
                                .arg(readWhole(j.fresh, &inTemp) ? j.fresh : temp);
        return Recovery::Failed;
    }
    const QString why = exists ? QStringLiteral("dosya sonradan değiştirildiği için olduğu gibi bırakıldı.")
                               : QStringLiteral("dosya artık yok.");
    *sentence = start + why + QStringLiteral(" %1: %2.").arg(kSaved.left(1).toUpper() + kSaved.mid(1), at);
    return done(Recovery::Kept);
}

// One journal at start-up, before a read of its file or before a new save of it. sentence says
// what the learner must hear. A save whose new content is whole in the journal is completed: that
// is what the learner saved; every whole copy the file no longer holds is kept where the learner
// finds it, and named, before the journal goes.
Recovery recoverOne(const Journal &j, QString *sentence, bool beforeSave = false)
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
    if (orderedjson::stringMember(*meta, "road") == QLatin1String("kopya"))
        return recoverReplacing(j, *meta, sentence, beforeSave);
    const QString target = orderedjson::stringMember(*meta, "path");
    const QByteArray oldHash = orderedjson::stringMember(*meta, "oldHash").toLatin1();
    const QByteArray newHash = orderedjson::stringMember(*meta, "newHash").toLatin1();
    const QString journals = QFileInfo(j.meta).absolutePath();
    QByteArray old;
    QByteArray fresh;
    const bool oldWhole = readWhole(j.old, &old) && hashHex(old) == oldHash;
    // A journal of an older version of the program kept no new content.
    const bool freshWhole = readWhole(j.fresh, &fresh) && hashHex(fresh) == newHash;
    const QString start = QStringLiteral("%1 dosyasının kaydı yarıda kalmıştı; ").arg(target);

    // The copies the file does not hold, kept for the learner: false when one could not be kept
    // (the journal then stays, and names its own copies).
    QStringList kept;
    const auto keep = [&](bool whole, const QByteArray &bytes, const QString &label) {
        if (!whole)
            return true;
        const QString at = keepCopy(bytes, target, label, journals);
        if (at.isEmpty())
            return false;
        kept << QStringLiteral("%1: %2").arg(label.left(1).toUpper() + label.mid(1), at);
        return true;
    };
    const auto keptText = [&kept] { return kept.isEmpty() ? QString() : QLatin1Char(' ') + kept.join(QStringLiteral(". ")) + QLatin1Char('.'); };
    const auto notKept = [&] {
        *sentence = start + QStringLiteral("kopyaları başka bir yere saklanamadı, şurada duruyorlar: %1, %2").arg(j.old, j.fresh);
        return Recovery::Failed;
    };

    if (!QFileInfo::exists(target)) {
        // The file is gone: what the learner saved is kept all the same.
        if (!freshWhole) {
            removeJournal(j);
            return Recovery::Nothing;
        }
        if (!keep(true, fresh, kSaved))
            return notKept();
        removeJournal(j);
        *sentence = start + QStringLiteral("dosya artık yok.") + keptText();
        return Recovery::Kept;
    }
    QByteArray now;
    if (!readWhole(target, &now)) {
        // What it holds cannot be told: the journal stays for a start that can read it.
        *sentence = start + QStringLiteral("dosya okunamadığı için olduğu gibi bırakıldı. Önceki hâlinin kopyası: %1").arg(j.old);
        return Recovery::Failed;
    }
    const QByteArray nowHash = hashHex(now);
    if (nowHash == newHash) {
        // The new content arrived whole.
        removeJournal(j);
        return Recovery::Nothing;
    }
    if (!oldWhole) {
        // Without the old content a cut write cannot be told from a newer file: the file stays.
        if (!keep(freshWhole, fresh, kSaved))
            return notKept();
        removeJournal(j);
        *sentence = start + QStringLiteral("önceki hâlinin kopyası bozuk olduğu için dosya olduğu gibi bırakıldı.") + keptText();
        return Recovery::Failed;
    }
    if (nowHash == oldHash && !freshWhole) {
        // Nothing was written yet, and there is nothing to complete it with.
        removeJournal(j);
        return Recovery::Nothing;
    }
    // Only a file that holds what this save's cut write leaves is completed.
    if (!freshWhole || !isCutWrite(now, old, fresh)) {
        // Someone wrote the file after the save: that text stays, the others are kept aside.
        if (!keep(freshWhole, fresh, kSaved) || !keep(!old.isEmpty() && old != now, old, kBefore))
            return notKept();
        removeJournal(j);
        *sentence = start + QStringLiteral("dosya sonradan değiştirildiği için olduğu gibi bırakıldı.") + keptText();
        return Recovery::Kept;
    }
    QFile file(target);
    QString reason;
    bool abandoned = false;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !overwrite(file, fresh, &reason, false, &abandoned)) {
        if (reason.isEmpty())
            reason = savefile::failureReason(errno, file.errorString());
        // Still what a cut write leaves: a later start tries again.
        *sentence = start + QStringLiteral("kaydettiğiniz hâli dosyaya yazılamadı (%1). Kaydettiğiniz hâlinin kopyası: %2, "
                                           "önceki hâlinin kopyası: %3")
                                .arg(reason, j.fresh, j.old);
        return Recovery::Failed;
    }
    file.close();
    // Before a new save the file's content goes anyway, as the learner chose: nothing to keep.
    if (beforeSave) {
        removeJournal(j);
        return Recovery::Restored;
    }
    if (!keep(!old.isEmpty() && old != fresh, old, kBefore)) {
        *sentence = start + QStringLiteral("kayıt tamamlandı: dosyada kaydettiğiniz hâli var. Önceki hâlinin kopyası "
                                           "başka bir yere saklanamadı, şurada duruyor: %1")
                                .arg(j.old);
        return Recovery::Failed;
    }
    removeJournal(j);
    *sentence = start + QStringLiteral("kayıt tamamlandı: dosyada kaydettiğiniz hâli var.") + keptText();
    return Recovery::Restored;
}

// The places journals are kept in, by name only (nothing is made): the state folder, then the
// temporary one, where journals were kept before (and still are when the state folder cannot be
// written).
QStringList placesByName()
{
    QStringList places;
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = QDir::homePath();
        if (!home.isEmpty() && home != QDir::rootPath())
            places << QDir::cleanPath(home + QStringLiteral("/.local/state/talvo"));
    } else {
        places << QDir::cleanPath(base + QStringLiteral("/talvo"));
    }
#if defined(Q_OS_WIN)
    places << QDir::cleanPath(QDir::tempPath() + QStringLiteral("/talvo"));
#else
    places << QDir::cleanPath(QDir::tempPath() + QStringLiteral("/talvo-%1").arg(uint(::geteuid())));
#endif
    return places;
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
        const Recovery settled = recoverOne(j, &earlier, true);
        // The learner hears where the copies of a file rewritten since were kept.
        if (settled == Recovery::Kept || settled == Recovery::Failed)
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

namespace {

// The name of the file an open handle writes (the save's temporary copy, which QSaveFile does not
// tell); empty where the system does not say.
QString openFileName(int handle)
{
#if defined(Q_OS_LINUX)
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(handle);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    return n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
#else
    Q_UNUSED(handle);
    return QString();
#endif
}

} // namespace

bool writeReplacing(const QString &path, const QByteArray &bytes, QString *reason)
{
    const auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    const QString target = identity(path);
    // Without a journals' folder the save still goes, as it always went: only a kill then loses
    // what was being saved.
    QString why;
    const QString journals = folder(&why);
    std::unique_ptr<SaveLock> lock;
    Journal j;
    if (!journals.isEmpty()) {
        j = journalFor(journals, target);
        lock = std::make_unique<SaveLock>(j.lock);
        if (!lock->tryLock())
            return fail(QStringLiteral("dosya şu anda başka bir pencereden kaydediliyor"));
        lock->unlock();
        if (QFileInfo::exists(j.meta)) {
            QString earlier;
            const Recovery settled = recoverOne(j, &earlier, true);
            if (settled == Recovery::Kept || settled == Recovery::Failed)
                return fail(earlier);
        }
        if (!lock->tryLock())
            return fail(QStringLiteral("dosya şu anda başka bir pencereden kaydediliyor"));
    }
    QByteArray old;
    const bool hadFile = QFileInfo::exists(target) && readWhole(target, &old);
    // The new content goes into the journal first (not synced: a kill leaves the written pages,
    // and a power cut's leftovers fail their hash).
    bool journaled = false;
    if (lock) {
        QFile copy(j.fresh);
        journaled = copy.open(QIODevice::WriteOnly | QIODevice::Truncate) && copy.write(bytes) == bytes.size();
        copy.close();
        QFile::setPermissions(j.fresh, QFile::ReadOwner | QFile::WriteOwner);
        if (!journaled)
            QFile::remove(j.fresh);
    }

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (disk full, size limit) is seen here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (journaled)
            removeJournal(j);
        return fail(savefile::failureReason(errno, file.errorString()));
    }
    if (journaled) {
        Json meta = Json::object();
        meta["road"] = "kopya";
        meta["path"] = orderedjson::toStd(target);
        // Named only where the system gave the temporary copy a name.
        const QString temp = openFileName(int(file.handle()));
        if (isTemporaryOf(temp, target))
            meta["temp"] = orderedjson::toStd(temp);
        if (hadFile) {
            meta["oldSize"] = old.size();
            meta["oldHash"] = hashHex(old).toStdString();
        }
        meta["newSize"] = bytes.size();
        meta["newHash"] = hashHex(bytes).toStdString();
        journaled = savefile::write(j.meta, QByteArray::fromStdString(meta.dump()), &why);
        if (journaled)
            QFile::setPermissions(j.meta, QFile::ReadOwner | QFile::WriteOwner);
        else
            removeJournal(j);
    }
    const auto dropJournal = [&] {
        if (journaled)
            removeJournal(j);
    };
    qint64 done = 0;
    while (done < bytes.size()) {
        if (faultStore().whileCopying)
            faultStore().whileCopying(done);
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, qMin(kPiece, bytes.size() - done));
        if (n <= 0) {
            const QString failure = savefile::failureReason(errno, file.errorString());
            file.cancelWriting();
            dropJournal();
            return fail(failure.isEmpty() ? QStringLiteral("yazma tamamlanamadı") : failure);
        }
        done += n;
    }
    if (faultStore().whileCopying)
        faultStore().whileCopying(done);
    errno = 0;
    if (!file.commit()) {
        const QString failure = savefile::failureReason(errno, file.errorString());
        dropJournal();
        return fail(failure);
    }
    dropJournal();
    return true;
}

namespace {

// Copies an earlier version left in a journals' folder go to the box folder, where the learner
// finds them; those that cannot are named again. One sentence for each.
void moveKeptCopies(const QString &journals, QStringList *sentences)
{
    const QDir dir(journals);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.startsWith(QLatin1String("kayit-")) || !isKeptCopy(name))
            continue;
        const QString from = journals + QLatin1Char('/') + name;
        const documentio::FolderResult box = documentio::boxFolder(plt());
        QByteArray bytes;
        QString to;
        if (box.ok && readWhole(from, &bytes)) {
            QString folder = box.path;
            while (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
                folder.chop(1);
            to = folder + QLatin1Char('/') + name;
            if (QFileInfo::exists(to))
                to = documentio::keepBothName(to);
            QString why;
            if (!savefile::write(to, bytes, &why))
                to.clear();
        }
        if (to.isEmpty()) {
            *sentences << QStringLiteral("Yarıda kalan bir kaydın saklanan kopyası hâlâ burada: %1").arg(from);
            continue;
        }
        QFile::remove(from);
        *sentences << QStringLiteral("Yarıda kalan bir kaydın saklanan kopyası TalvoKutu klasörüne taşındı: %1").arg(to);
    }
}

// The journals' folder `place` names, when it is the safe one the program uses.
bool isSafePlace(const QString &place)
{
    QString ignored;
    const QString state = stateFolder(&ignored);
    if (!state.isEmpty() && QDir::cleanPath(state) == place)
        return true;
    const QString temp = errorfile::privateFolder(&ignored);
    return !temp.isEmpty() && QDir::cleanPath(temp) == place;
}

} // namespace

namespace {

// Whether a journal file's name is "kayit-*<suffix>" (or "kayit-*.json.*" for `partJson`), letters
// of either case, as QDir's name filters match it: read at every start, before any regular
// expression is needed (the pattern engine and its tables would stay mapped for the session).
bool journalNamed(const QString &name, const QString &suffix, bool partJson = false)
{
    const QLatin1String prefix("kayit-");
    if (!name.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    if (partJson)
        return name.indexOf(QLatin1String(".json."), prefix.size(), Qt::CaseInsensitive) >= 0;
    return name.size() >= prefix.size() + suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

QStringList restoreInterrupted()
{
    QStringList sentences;
    QStringList places;
    QString ignored;
    for (const QString &place : {stateFolder(&ignored), errorfile::privateFolder(&ignored)})
        if (!place.isEmpty() && !places.contains(place))
            places << place;
    for (const QString &journals : places) {
        moveKeptCopies(journals, &sentences);
        const QDir dir(journals);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &name : files) {
            if (!journalNamed(name, QStringLiteral(".json")))
                continue;
            QString sentence;
            const Recovery r = recoverOne(journalAt(journals + QLatin1Char('/') + name.chopped(5)), &sentence);
            if (r == Recovery::Restored || r == Recovery::Kept || r == Recovery::Failed)
                sentences << sentence;
        }
        // A copy without its description, or a description never finished: the save stopped
        // before it touched the file.
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            if (!journalNamed(name, QStringLiteral(".eski")) && !journalNamed(name, QStringLiteral(".yeni"))
                && !journalNamed(name, QString(), true))
                continue;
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

BeforeRead settleBeforeRead(const QString &path, QString *sentence)
{
    const QString target = identity(path);
    for (const QString &place : placesByName()) {
        const Journal j = journalFor(place, target);
        if (!QFileInfo::exists(j.meta) || !isSafePlace(place))
            continue;
        QString told;
        switch (recoverOne(j, &told)) {
        case Recovery::Busy:
            return BeforeRead::Busy;
        case Recovery::Nothing:
            break;
        default:
            if (sentence)
                *sentence = told;
            return BeforeRead::Settled;
        }
    }
    return BeforeRead::Nothing;
}

QString restoredMessage(const QStringList &sentences)
{
    if (sentences.isEmpty())
        return QString();
    return QStringLiteral("Talvo geçen sefer bir dosyayı kaydederken yarıda kesildi.\n\n") + sentences.join(QLatin1Char('\n'));
}

} // namespace savejournal
