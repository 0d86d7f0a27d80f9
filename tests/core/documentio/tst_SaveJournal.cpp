// A learner's file written in place (its folder takes no new file) under faults: a failure
// part-way leaves the old content, a save a kill cut short is completed at the next start (or when
// another window reads the file) with its old content kept in the box folder and named, a write
// that completed is not undone, and a file rewritten after the cut save is left as it is with
// both other versions kept and named.
#include "documentio.h"
#include "platformname.h"
#include "savejournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

const QByteArray kOld = QByteArray("eski = 'ödev'\n").repeated(3000);  // ~45 KB
const QByteArray kNew = QByteArray("yeni = 'çalışma'\n").repeated(12000); // ~220 KB, several pieces

} // namespace

class tst_SaveJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failurePartWayKeepsTheOldContent_data();
    void failurePartWayKeepsTheOldContent();
    void freeSpaceIsCheckedFirst_data();
    void freeSpaceIsCheckedFirst();
    void inPlaceWriteSucceeds_data();
    void inPlaceWriteSucceeds();
    void journalLeftByAKillIsCompletedOnce_data();
    void journalLeftByAKillIsCompletedOnce();
    void completedWriteWithAStaleJournalIsNotUndone();
    void journalOfASaveStillRunningIsLeftAlone();
    void nextSaveSettlesAnEarlierJournal();
    void damagedCopyIsToldOnceAndLeavesTheFile();
    void journalFolderIsPrivate();
    void journalFolderSurvivesAReboot();
    void onlyWhatACutWriteLeavesIsRestored_data();
    void onlyWhatACutWriteLeavesIsRestored();
    void journalOfTheOlderVersionKeepsTheOldCopy();
    void journalsInTheTemporaryFolderAreStillFound();
    void keptCopiesGoToTheBoxFolder();
    void aReadSettlesACutSave();
    void ordinarySaveKilledBeforeItsRename_data();
    void ordinarySaveKilledBeforeItsRename();
    void namedTemporaryCopyGoesToo_data();
    void namedTemporaryCopyGoesToo();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldTmp;
    bool m_hadTmp = false;
    QByteArray m_oldState;
    bool m_hadState = false;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    bool m_hadConfig = false;
    QString state() const { return m_dir->path() + QStringLiteral("/state"); }
    QString file() const { return m_dir->path() + QStringLiteral("/ev/odev.py"); }
    QString tmp() const { return m_dir->path() + QStringLiteral("/tmp"); }
    // The learner's box folder, where the copies of a settled save are kept.
    QString box() const
    {
        QString path = documentio::boxFolder(plt()).path;
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    }
    QString keptOld() const { return box() + QStringLiteral("/odev (kaydedilmeden önceki hâli).py"); }
    QString keptSaved() const { return box() + QStringLiteral("/odev (kaydettiğiniz hâli).py"); }
    QStringList journalFiles() const
    {
        return QDir(savejournal::folder()).entryList({QStringLiteral("kayit-*.json*"), QStringLiteral("kayit-*.eski")}, QDir::Files);
    }
    // Leaves the journal of a save cut after `bytes` of the new content, as a kill would.
    void killedAfter(qint64 bytes);
};

void tst_SaveJournal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/ev")));
    QVERIFY(QDir().mkpath(tmp()));
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp()));
    m_hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    m_oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state()));
    // The box folder under a home of the test's own, whatever the user's folders are.
    m_oldHome = qgetenv("HOME");
    m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/evim/.config")));
    qputenv("HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/evim")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/evim/.config")));
    QVERIFY(writeBytes(file(), kOld));
    // The folder of the learner's file takes no new file (root would not be stopped by its mode).
    const QString folder = QFileInfo(file()).absolutePath();
    savejournal::Faults f;
    f.folderTakesNewFiles = [folder](const QString &candidate) {
        return QDir::cleanPath(candidate) != QDir::cleanPath(folder);
    };
    savejournal::setFaultsForTests(f);
}

void tst_SaveJournal::cleanup()
{
    savejournal::setFaultsForTests({});
    if (m_hadTmp)
        qputenv("TMPDIR", m_oldTmp);
    else
        qunsetenv("TMPDIR");
    if (m_hadState)
        qputenv("XDG_STATE_HOME", m_oldState);
    else
        qunsetenv("XDG_STATE_HOME");
    qputenv("HOME", m_oldHome);
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    m_dir.reset();
}

void tst_SaveJournal::failurePartWayKeepsTheOldContent_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("diskte yeterli yer yok");
    QTest::newRow("disk full before the first byte") << ENOSPC << qint64(0) << full;
    QTest::newRow("disk full part-way") << ENOSPC << qint64(100000) << full;
    QTest::newRow("quota part-way") << EDQUOT << qint64(64 * 1024) << full;
    QTest::newRow("size limit part-way") << EFBIG << qint64(150000) << full;
    QTest::newRow("device error part-way") << EIO << qint64(100000) << QString::fromLocal8Bit(std::strerror(EIO));
}

void tst_SaveJournal::failurePartWayKeepsTheOldContent()
{
    QFETCH(int, error);
    QFETCH(qint64, after);
    QFETCH(QString, reason);
    savejournal::Faults f = savejournal::faults();
    f.beforePiece = [error, after](qint64 written) { return written >= after ? error : 0; };
    savejournal::setFaultsForTests(f);
    QString why;
    QVERIFY(!documentio::writeDocumentBytes(file(), kNew, &why));
    QCOMPARE(readAll(file()), kOld);
    QVERIFY2(why.startsWith(QStringLiteral("Kaydedilemedi: %1 (").arg(file())), qPrintable(why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("önceki hâli korundu")), qPrintable(why));
    // The real cause, never the folder's permissions.
    QVERIFY2(!why.contains(QStringLiteral("izin")), qPrintable(why));
    QCOMPARE(journalFiles(), QStringList());
    QCOMPARE(QDir(QFileInfo(file()).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("odev.py")});
}

void tst_SaveJournal::freeSpaceIsCheckedFirst_data()
{
    QTest::addColumn<qint64>("fileFree");    // free bytes where the learner's file is
    QTest::addColumn<qint64>("journalFree"); // free bytes where its old content waits
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");     // empty: written
    const qint64 lots = qint64(1) << 40;
    QTest::newRow("no room for the larger text") << qint64(8192) << lots << kNew << QStringLiteral("diskte yeterli yer yok (");
    QTest::newRow("no room for the old content")
        << lots << qint64(8192) << kNew << QStringLiteral("dosyanın önceki hâlini saklayacak yer yok");
    // A text no larger than the file needs no more room.
    QTest::newRow("a shorter text on a full disk") << qint64(0) << lots << QByteArray("kısa\n") << QString();
    QTest::newRow("room enough") << qint64(kNew.size() + 4096) << lots << kNew << QString();
}

void tst_SaveJournal::freeSpaceIsCheckedFirst()
{
    QFETCH(qint64, fileFree);
    QFETCH(qint64, journalFree);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    savejournal::Faults f = savejournal::faults();
    int pieces = 0;
    const QString folder = QFileInfo(file()).absolutePath();
    f.bytesAvailable = [folder, fileFree, journalFree](const QString &at) {
        return QDir::cleanPath(at) == QDir::cleanPath(folder) ? fileFree : journalFree;
    };
    f.beforePiece = [&pieces](qint64) {
        ++pieces;
        return 0;
    };
    savejournal::setFaultsForTests(f);
    const QDateTime before = QFileInfo(file()).lastModified();
    QString why;
    const bool ok = documentio::writeDocumentBytes(file(), bytes, &why);
    if (reason.isEmpty()) {
        QVERIFY2(ok, qPrintable(why));
        QCOMPARE(readAll(file()), bytes);
        return;
    }
    QVERIFY(!ok);
    QVERIFY2(why.contains(reason), qPrintable(why));
    // Refused before a byte was written.
    QCOMPARE(pieces, 0);
    QCOMPARE(readAll(file()), kOld);
    QCOMPARE(QFileInfo(file()).lastModified(), before);
    QCOMPARE(journalFiles(), QStringList());
}

void tst_SaveJournal::inPlaceWriteSucceeds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("larger") << kNew;
    QTest::newRow("shorter: the rest is cut off") << QByteArray("x = 1\n");
    QTest::newRow("empty") << QByteArray();
}

void tst_SaveJournal::inPlaceWriteSucceeds()
{
    QFETCH(QByteArray, bytes);
    QString why;
    documentio::DiskState written;
    QVERIFY2(documentio::writeDocumentBytes(file(), bytes, &why, &written), qPrintable(why));
    QCOMPARE(readAll(file()), bytes);
    QCOMPARE(written.size, qint64(bytes.size()));
    QCOMPARE(documentio::diskChange(written, file()), documentio::DiskChange::Same);
    QCOMPARE(journalFiles(), QStringList());
    QCOMPARE(QDir(QFileInfo(file()).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("odev.py")});
    QVERIFY(savejournal::restoreInterrupted().isEmpty());
    QCOMPARE(readAll(file()), bytes);
}

void tst_SaveJournal::killedAfter(qint64 bytes)
{
    savejournal::Faults f = savejournal::faults();
    f.beforePiece = [bytes](qint64 written) { return written >= bytes ? savejournal::kAbandon : 0; };
    savejournal::setFaultsForTests(f);
    QString why;
    QVERIFY(!documentio::writeDocumentBytes(file(), kNew, &why));
    f.beforePiece = nullptr;
    savejournal::setFaultsForTests(f);
    QVERIFY2(!journalFiles().isEmpty(), "the interrupted save left no journal");
}

void tst_SaveJournal::journalLeftByAKillIsCompletedOnce_data()
{
    QTest::addColumn<qint64>("after");
    // Nothing of the new content written yet, or part of it: the learner had saved all the same.
    QTest::newRow("before the first byte") << qint64(0);
    QTest::newRow("part-way") << qint64(100000);
    QTest::newRow("before the last piece") << qint64((kNew.size() - 1) / (64 * 1024) * (64 * 1024));
}

void tst_SaveJournal::journalLeftByAKillIsCompletedOnce()
{
    QFETCH(qint64, after);
    killedAfter(after);
    if (QTest::currentTestFailed())
        return;
    if (after > 0)
        QVERIFY(readAll(file()) != kOld);
    // The next start: the save is completed, what the file held before it is kept where the
    // learner finds it, under the name the learner is told, and the journal is gone.
    const QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(readAll(file()), kNew);
    QCOMPARE(journalFiles(), QStringList());
    QCOMPARE(sentences.size(), 1);
    QVERIFY2(sentences.at(0).contains(QFileInfo(file()).canonicalFilePath()), qPrintable(sentences.at(0)));
    QVERIFY2(sentences.at(0).contains(QStringLiteral("kayıt tamamlandı")), qPrintable(sentences.at(0)));
    QVERIFY2(sentences.at(0).contains(keptOld()), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(keptOld()), kOld);
    const QString message = savejournal::restoredMessage(sentences);
    QVERIFY2(message.startsWith(QStringLiteral("Talvo geçen sefer bir dosyayı kaydederken yarıda kesildi.")), qPrintable(message));
    // Told once: the next start finds nothing, and the copy stays.
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
    QCOMPARE(savejournal::restoredMessage({}), QString());
    QCOMPARE(readAll(keptOld()), kOld);
    QCOMPARE(readAll(file()), kNew);
    // No copy is left unseen in the journals' folder.
    QCOMPARE(QDir(savejournal::folder()).entryList({QStringLiteral("*.py")}, QDir::Files), QStringList());
}

void tst_SaveJournal::completedWriteWithAStaleJournalIsNotUndone()
{
    // Killed after the last byte reached the file, before the journal was removed.
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(writeBytes(file(), kNew));
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
    QCOMPARE(readAll(file()), kNew);
    QCOMPARE(journalFiles(), QStringList());
    QVERIFY(!QFileInfo::exists(keptOld()));
}

void tst_SaveJournal::journalOfASaveStillRunningIsLeftAlone()
{
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    const QByteArray cut = readAll(file());
    QStringList locks;
    for (const QString &name : journalFiles())
        if (name.endsWith(QLatin1String(".json")))
            locks << savejournal::folder() + QLatin1Char('/') + name.chopped(5) + QStringLiteral(".kilit");
    QCOMPARE(locks.size(), 1);
    {
        // Another window, alive, holds the save's lock.
        const int running = ::open(QFile::encodeName(locks.at(0)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(running >= 0);
        QCOMPARE(::flock(running, LOCK_EX | LOCK_NB), 0);
        QCOMPARE(savejournal::restoreInterrupted(), QStringList());
        const QByteArray still = readAll(file());
        QString why;
        const bool written = documentio::writeDocumentBytes(file(), QByteArray("x"), &why);
        ::close(running);
        QCOMPARE(still, cut);
        QVERIFY(!written);
        QVERIFY2(why.contains(QStringLiteral("başka bir pencereden kaydediliyor")), qPrintable(why));
    }
    QCOMPARE(savejournal::restoreInterrupted().size(), 1);
    QCOMPARE(readAll(file()), kNew);
}

void tst_SaveJournal::nextSaveSettlesAnEarlierJournal()
{
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    QString why;
    QVERIFY2(documentio::writeDocumentBytes(file(), QByteArray("son = 3\n"), &why), qPrintable(why));
    QCOMPARE(readAll(file()), QByteArray("son = 3\n"));
    QCOMPARE(journalFiles(), QStringList());
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
    QCOMPARE(readAll(file()), QByteArray("son = 3\n"));
    // The learner's newest save replaced both earlier versions, as asked: nothing is kept.
    QVERIFY(!QFileInfo::exists(keptOld()));
    QVERIFY(!QFileInfo::exists(keptSaved()));
}

void tst_SaveJournal::damagedCopyIsToldOnceAndLeavesTheFile()
{
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    const QByteArray cut = readAll(file());
    QStringList copies = QDir(savejournal::folder()).entryList({QStringLiteral("kayit-*.eski")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY(writeBytes(savejournal::folder() + QLatin1Char('/') + copies.at(0), "bozuk"));
    const QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QVERIFY2(sentences.at(0).contains(QStringLiteral("bozuk")), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(file()), cut);
    QCOMPARE(journalFiles(), QStringList());
    // What the learner saved is whole in the journal: it is kept, and named.
    QVERIFY2(sentences.at(0).contains(keptSaved()), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(keptSaved()), kNew);
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
    // The file can be saved again.
    QString why;
    QVERIFY2(documentio::writeDocumentBytes(file(), kNew, &why), qPrintable(why));
    QCOMPARE(readAll(file()), kNew);
}

void tst_SaveJournal::journalFolderIsPrivate()
{
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    const QString folder = savejournal::folder();
    QCOMPARE(folder, state() + QStringLiteral("/talvo"));
    QCOMPARE(int(QFileInfo(folder).permissions() & 0x0077), 0);
    QVERIFY(QFileInfo(folder).permissions() & QFile::WriteOwner);
    for (const QString &name : QDir(folder).entryList({QStringLiteral("kayit-*")}, QDir::Files))
        QCOMPARE(int(QFileInfo(folder + QLatin1Char('/') + name).permissions() & 0x0077), 0);
}

void tst_SaveJournal::journalFolderSurvivesAReboot()
{
    // Without XDG_STATE_HOME: the state folder under the home folder, not the temporary one.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_STATE_HOME");
    qputenv("HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/ev")));
    const QString underHome = savejournal::folder();
    qputenv("HOME", home);
    QCOMPARE(underHome, m_dir->path() + QStringLiteral("/ev/.local/state/talvo"));

    // A state folder that cannot be made (a plain file in its place): the temporary folder.
    QVERIFY(writeBytes(state(), "dosya"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state()));
    const QString fallback = savejournal::folder();
    QVERIFY2(fallback.startsWith(tmp()), qPrintable(fallback));
    QCOMPARE(int(QFileInfo(fallback).permissions() & 0x0077), 0);
}

void tst_SaveJournal::onlyWhatACutWriteLeavesIsRestored_data()
{
    QTest::addColumn<QByteArray>("onDisk"); // the file at the next start
    QTest::addColumn<bool>("completed");    // false: another writer's; it stays, both versions are kept
    const int block = 4096;
    // A kill leaves the new content's first part over the old, cut anywhere.
    QTest::newRow("killed part-way") << (kNew.left(100000) + kOld.mid(100000)) << true;
    QTest::newRow("killed inside a block") << (kNew.left(5000) + kOld.mid(5000)) << true;
    // A power cut may leave the blocks written in any order.
    QByteArray pages = kOld;
    pages.replace(2 * block, block, kNew.mid(2 * block, block));
    QTest::newRow("power cut: one later block arrived") << pages << true;
    // Anything else came after the save.
    QByteArray edited = kOld;
    edited.replace(10, 4, "YENI");
    QTest::newRow("another program edited the old text") << edited << false;
    QTest::newRow("another program appended to it") << (kOld + "print('sonra')\n") << false;
    QTest::newRow("another program wrote a short text") << QByteArray("print('baska')\n") << false;
    QByteArray afterCut = kNew.left(100000) + kOld.mid(100000);
    afterCut.replace(3, 1, "#");
    QTest::newRow("another program edited the cut file") << afterCut << false;
}

void tst_SaveJournal::onlyWhatACutWriteLeavesIsRestored()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, completed);
    QVERIFY(kOld.size() < kNew.size());
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(writeBytes(file(), onDisk));
    const QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QCOMPARE(journalFiles(), QStringList());
    QVERIFY2(sentences.at(0).contains(keptOld()), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(keptOld()), kOld);
    if (completed) {
        QCOMPARE(readAll(file()), kNew);
        QVERIFY2(sentences.at(0).contains(QStringLiteral("kayıt tamamlandı")), qPrintable(sentences.at(0)));
        QVERIFY(!QFileInfo::exists(keptSaved()));
        return;
    }
    // The newer text stays; what the learner saved and what the file held before are kept under
    // the names the learner reads.
    QCOMPARE(readAll(file()), onDisk);
    QVERIFY2(sentences.at(0).contains(keptSaved()), qPrintable(sentences.at(0)));
    QVERIFY2(sentences.at(0).contains(QStringLiteral("sonradan değiştirildiği için olduğu gibi bırakıldı")),
             qPrintable(sentences.at(0)));
    QCOMPARE(readAll(keptSaved()), kNew);
    // Told once.
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
    QCOMPARE(readAll(file()), onDisk);
    QCOMPARE(readAll(keptOld()), kOld);
    QCOMPARE(readAll(keptSaved()), kNew);
}

void tst_SaveJournal::journalOfTheOlderVersionKeepsTheOldCopy()
{
    // The older version kept no new content: a cut file cannot be told from a newer one, so the
    // file stays and the old copy is kept.
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    const QByteArray cut = readAll(file());
    const QStringList fresh = QDir(savejournal::folder()).entryList({QStringLiteral("kayit-*.yeni")}, QDir::Files);
    QCOMPARE(fresh.size(), 1);
    QVERIFY(QFile::remove(savejournal::folder() + QLatin1Char('/') + fresh.at(0)));
    const QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QCOMPARE(readAll(file()), cut);
    QVERIFY2(sentences.at(0).contains(keptOld()), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(keptOld()), kOld);
    QCOMPARE(journalFiles(), QStringList());
}

void tst_SaveJournal::journalsInTheTemporaryFolderAreStillFound()
{
    // Left where journals were kept before (or while the state folder could not be written).
    QVERIFY(writeBytes(state(), "dosya"));
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    const QString temp = savejournal::folder();
    QVERIFY2(temp.startsWith(tmp()), qPrintable(temp));
    QVERIFY(QFile::remove(state()));
    QCOMPARE(savejournal::folder(), state() + QStringLiteral("/talvo"));
    QCOMPARE(savejournal::restoreInterrupted().size(), 1);
    QCOMPARE(readAll(file()), kNew);
    QCOMPARE(QDir(temp).entryList({QStringLiteral("kayit-*.json"), QStringLiteral("kayit-*.eski"), QStringLiteral("kayit-*.yeni")},
                                  QDir::Files),
             QStringList());
}

void tst_SaveJournal::keptCopiesGoToTheBoxFolder()
{
    // The box folder cannot be made (a plain file in its place): the copy waits in the journals'
    // private folder, named, and is named again at every start until it can go to the box.
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    const QString boxPath = box();
    QVERIFY(!boxPath.isEmpty());
    QVERIFY(QDir(boxPath).removeRecursively());
    QVERIFY(writeBytes(boxPath, "dosya"));
    QVERIFY(!documentio::boxFolder(plt()).ok);
    const QString waiting = savejournal::folder() + QStringLiteral("/odev (kaydedilmeden önceki hâli).py");
    QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QCOMPARE(readAll(file()), kNew);
    QVERIFY2(sentences.at(0).contains(waiting), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(waiting), kOld);
    QCOMPARE(int(QFileInfo(waiting).permissions() & 0x0077), 0);
    sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QVERIFY2(sentences.at(0).contains(waiting), qPrintable(sentences.at(0)));
    // The box can be made again: the copy goes there, and the learner reads where.
    QVERIFY(QFile::remove(boxPath));
    sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QVERIFY2(sentences.at(0).contains(keptOld()) && sentences.at(0).contains(QStringLiteral("TalvoKutu")),
             qPrintable(sentences.at(0)));
    QCOMPARE(readAll(keptOld()), kOld);
    QVERIFY(!QFileInfo::exists(waiting));
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
}

void tst_SaveJournal::aReadSettlesACutSave()
{
    // A second window reads the file whose save another window's kill cut: it reads what the
    // learner saved, not half of it, and is told where the old text went.
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(readAll(file()) != kOld && readAll(file()) != kNew);
    const documentio::ReadResult read = documentio::readDocument(file());
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.text.toUtf8(), kNew);
    QVERIFY2(read.notice.contains(QStringLiteral("kayıt tamamlandı")) && read.notice.contains(keptOld()),
             qPrintable(read.notice));
    QCOMPARE(readAll(keptOld()), kOld);
    QCOMPARE(journalFiles(), QStringList());
    // Read again: nothing more to tell.
    const documentio::ReadResult again = documentio::readDocument(file());
    QVERIFY(again.ok);
    QCOMPARE(again.notice, QString());
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());

    // While that save still runs, nothing is read.
    killedAfter(100000);
    if (QTest::currentTestFailed())
        return;
    QStringList locks;
    for (const QString &name : journalFiles())
        if (name.endsWith(QLatin1String(".json")))
            locks << savejournal::folder() + QLatin1Char('/') + name.chopped(5) + QStringLiteral(".kilit");
    QCOMPARE(locks.size(), 1);
    const int running = ::open(QFile::encodeName(locks.at(0)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(running >= 0);
    QCOMPARE(::flock(running, LOCK_EX | LOCK_NB), 0);
    const documentio::ReadResult busy = documentio::readDocument(file());
    ::close(running);
    QVERIFY(!busy.ok);
    QVERIFY2(busy.error.contains(QStringLiteral("başka bir pencereden kaydediliyor")), qPrintable(busy.error));
}

void tst_SaveJournal::ordinarySaveKilledBeforeItsRename_data()
{
    QTest::addColumn<qint64>("killedAt");   // bytes of the temporary copy written when the kill came
    QTest::addColumn<bool>("hadFile");      // whether the file existed before the save
    QTest::addColumn<QString>("since");     // what happens to the file after the kill
    QTest::addColumn<QByteArray>("inFile"); // what the file holds after the next start
    QTest::addColumn<QString>("told");      // what the sentence says
    QTest::addColumn<QString>("kept");      // the copy kept in the box folder: "old", "saved" or ""
    const qint64 whole = kNew.size();
    QTest::newRow("between the copy and the rename")
        << whole << true << QString() << kNew << QStringLiteral("kayıt tamamlandı") << QStringLiteral("old");
    QTest::newRow("a new file, between the copy and the rename")
        << whole << false << QString() << kNew << QStringLiteral("kayıt tamamlandı") << QString();
    QTest::newRow("the file written since")
        << whole << true << QStringLiteral("written") << QByteArray("sonra = 1\n")
        << QStringLiteral("sonradan değiştirildiği") << QStringLiteral("saved");
    QTest::newRow("the file gone since")
        << whole << true << QStringLiteral("removed") << QByteArray() << QStringLiteral("dosya artık yok")
        << QStringLiteral("saved");
    QTest::newRow("while the copy was written")
        << qint64(100000) << true << QString() << kNew << QStringLiteral("kayıt tamamlandı") << QStringLiteral("old");
    QTest::newRow("while the copy was written, the file written since")
        << qint64(100000) << true << QStringLiteral("written") << QByteArray("sonra = 1\n")
        << QStringLiteral("sonradan değiştirildiği") << QStringLiteral("saved");
}

// An ordinary save (its folder takes new files) writes a temporary copy beside the file and renames
// it over the file. A kill between the two leaves the new text whole in an unnamed copy: the next
// start completes the save, or keeps the copy in the box folder and names it; no temporary copy
// stays beside the file.
void tst_SaveJournal::ordinarySaveKilledBeforeItsRename()
{
    QFETCH(qint64, killedAt);
    QFETCH(bool, hadFile);
    QFETCH(QString, since);
    QFETCH(QByteArray, inFile);
    QFETCH(QString, told);
    QFETCH(QString, kept);
    savejournal::setFaultsForTests({});
    if (!hadFile)
        QVERIFY(QFile::remove(file()));
    const QString folder = QFileInfo(file()).absolutePath();
    // The save runs in a child that is killed where the row says, as a kill -9 would.
    const pid_t pid = ::fork();
    if (pid == 0) {
        savejournal::Faults f;
        f.whileCopying = [killedAt](qint64 written) {
            if (written >= killedAt)
                ::raise(SIGKILL);
        };
        savejournal::setFaultsForTests(f);
        documentio::writeDocumentBytes(file(), kNew);
        ::_exit(0);
    }
    QVERIFY(pid > 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the save was not killed");
    // Where the system gives its temporary copy no name, the kill took the copy with it; else
    // it stays beside the file.
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).size() <= (hadFile ? 2 : 1));
    if (since == QLatin1String("written"))
        QVERIFY(writeBytes(file(), "sonra = 1\n"));
    else if (since == QLatin1String("removed"))
        QVERIFY(QFile::remove(file()));

    const QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    const QString &sentence = sentences.at(0);
    QVERIFY2(sentence.contains(told), qPrintable(sentence));
    QVERIFY2(sentence.contains(QFileInfo(folder).canonicalFilePath() + QStringLiteral("/odev.py")), qPrintable(sentence));
    QCOMPARE(readAll(file()), inFile);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             since == QLatin1String("removed") ? QStringList() : QStringList{QStringLiteral("odev.py")});
    const QString cutCopy = box() + QStringLiteral("/odev (yarıda kalan kaydı).py");
    const QMap<QString, QString> copies{{QStringLiteral("old"), keptOld()}, {QStringLiteral("saved"), keptSaved()},
                                        {QStringLiteral("cut"), cutCopy}};
    for (auto c = copies.cbegin(); c != copies.cend(); ++c)
        QCOMPARE(QFileInfo::exists(c.value()), c.key() == kept);
    if (!kept.isEmpty())
        QVERIFY2(sentence.contains(copies.value(kept)), qPrintable(sentence));
    if (kept == QLatin1String("old"))
        QCOMPARE(readAll(keptOld()), kOld);
    if (kept == QLatin1String("saved"))
        QCOMPARE(readAll(keptSaved()), kNew);
    QCOMPARE(journalFiles(), QStringList());
    // Told once.
    QCOMPARE(savejournal::restoreInterrupted(), QStringList());
    QCOMPARE(readAll(file()), inFile);
}

void tst_SaveJournal::namedTemporaryCopyGoesToo_data()
{
    QTest::addColumn<bool>("journalCopy"); // whether the journal's own copy of the new content is there
    QTest::newRow("with the journal's copy") << true;
    QTest::newRow("the temporary copy alone") << false;
}

// Where the system gives the save's temporary copy a name ("odev.py.XXXXXX": a file system without
// unnamed files), the kill leaves it beside the file and the journal names it: the next start
// completes the save from either copy, and the temporary one goes.
void tst_SaveJournal::namedTemporaryCopyGoesToo()
{
    QFETCH(bool, journalCopy);
    savejournal::setFaultsForTests({});
    const pid_t pid = ::fork();
    if (pid == 0) {
        savejournal::Faults f;
        f.whileCopying = [](qint64 written) {
            if (written >= kNew.size())
                ::raise(SIGKILL);
        };
        savejournal::setFaultsForTests(f);
        documentio::writeDocumentBytes(file(), kNew);
        ::_exit(0);
    }
    QVERIFY(pid > 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status));
    // The copy as such a system leaves it, and named in the journal (its "temp").
    const QString folder = QFileInfo(file()).canonicalPath();
    const QString temp = folder + QStringLiteral("/odev.py.aB3xZ9");
    QVERIFY(writeBytes(temp, kNew));
    const QStringList metas = QDir(savejournal::folder()).entryList({QStringLiteral("kayit-*.json")}, QDir::Files);
    QCOMPARE(metas.size(), 1);
    const QString meta = savejournal::folder() + QLatin1Char('/') + metas.at(0);
    QByteArray json = readAll(meta);
    QVERIFY(json.startsWith('{'));
    json.insert(1, "\"temp\":\"" + temp.toUtf8() + "\",");
    QVERIFY(writeBytes(meta, json));
    if (!journalCopy)
        QVERIFY(QFile::remove(meta.chopped(5) + QStringLiteral(".yeni")));

    const QStringList sentences = savejournal::restoreInterrupted();
    QCOMPARE(sentences.size(), 1);
    QVERIFY2(sentences.at(0).contains(QStringLiteral("kayıt tamamlandı")), qPrintable(sentences.at(0)));
    QCOMPARE(readAll(file()), kNew);
    QCOMPARE(readAll(keptOld()), kOld);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("odev.py")});
    QCOMPARE(journalFiles(), QStringList());
}

QTEST_GUILESS_MAIN(tst_SaveJournal)
#include "tst_SaveJournal.moc"
