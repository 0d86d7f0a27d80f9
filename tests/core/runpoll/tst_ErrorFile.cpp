/*
 * Checks how the error file of a run is handled on a real file system: the user's folder made for
 * it, the path built from a run id, the one-time read, the delete and the sweep of old files.
 * Every test works in temporary folders of its own, so the one thing they share is the
 * environment, where a single test changes TMPDIR. Links, plain files and folder modes are set up
 * on disk first, then the outcome is read both from the returned value and from what is left on
 * disk.
 */
#include "errorfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_ErrorFile : public QObject
{
    Q_OBJECT
private slots:
    void privateFolderCreated0700();
    void privateFolderNarrowed();
    void symlinkOrFileInItsPlaceRefused_data();
    void symlinkOrFileInItsPlaceRefused();
    void errorFileUnderSystemTemp();
    void takeStates();
    void takeLineEnds_data();
    void takeLineEnds();
    void linkedErrorFileNotFollowed();
    void removeErrorFile();
    void staleRunFilesRemoved();
};

namespace {
// Holds the effective user id, so uid 1000 gives talvo-1000 and two users of one temp directory
// get separate folders.
QString folderName()
{
    return QStringLiteral("talvo-%1").arg(uint(geteuid()));
}
// Truncates, so a second write to the same path leaves the new bytes alone. The file closes as f
// goes out of scope, which flushes the bytes before the caller looks at the path.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
}

void tst_ErrorFile::privateFolderCreated0700()
{
    QTemporaryDir base;
    QString error;
    const QString folder = errorfile::privateFolderIn(base.path(), &error);
    QCOMPARE(folder, base.filePath(folderName()));
    // lstat does not follow links, so a link to a folder could not pass for the folder itself.
    struct stat st;
    QCOMPARE(lstat(QFile::encodeName(folder).constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits: 040700 & 0777 is 0700.
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
    // A second call finds it and keeps it.
    QCOMPARE(errorfile::privateFolderIn(base.path(), &error), folder);
}

void tst_ErrorFile::privateFolderNarrowed()
{
    QTemporaryDir base;
    const QString folder = base.filePath(folderName());
    QVERIFY(QDir().mkdir(folder));
    // The mode given at creation is cut by the umask (022 would leave 0755); chmod is not, so the
    // folder is open to everyone before the call.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    QString error;
    QCOMPARE(errorfile::privateFolderIn(base.path(), &error), folder);
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup), QFile::Permissions());
}

void tst_ErrorFile::symlinkOrFileInItsPlaceRefused_data()
{
    // Chooses what stands at the folder's path before the call: 0 a link to an existing folder, 1
    // a link to nothing, 2 a file.
    QTest::addColumn<int>("kind");
    QTest::newRow("link to a folder of someone's choosing") << 0;
    QTest::newRow("dangling link") << 1;
    QTest::newRow("a plain file") << 2;
}

void tst_ErrorFile::symlinkOrFileInItsPlaceRefused()
{
    QFETCH(int, kind);
    QTemporaryDir base;
    QTemporaryDir target;
    const QString folder = base.filePath(folderName());
    if (kind == 0)
        QVERIFY(QFile::link(target.path(), folder));
    else if (kind == 1)
        QVERIFY(QFile::link(base.filePath(QStringLiteral("nowhere")), folder));
    else
        QVERIFY(write(folder, "x"));
    QString error;
    // Refusal is an empty path, with the folder named in the error text.
    QCOMPARE(errorfile::privateFolderIn(base.path(), &error), QString());
    QVERIFY(error.contains(folder));
    // A creation that went through the dangling link would have made this entry.
    QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("nowhere"))));
    // Tells something for kind 0, where the link leads here: nothing may be written into the
    // folder it points at.
    QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_ErrorFile::errorFileUnderSystemTemp()
{
    QTemporaryDir base;
    const QByteArray old = qgetenv("TMPDIR");
    // errorFilePath() takes no folder, so the environment is the way to point it at the test's
    // own.
    qputenv("TMPDIR", QFile::encodeName(base.path()));
    QString error;
    const QString path = errorfile::errorFilePath(QStringLiteral("0f8c-kosu"), &error);
    // An id that could name another place gives no file.
    QCOMPARE(errorfile::errorFilePath(QStringLiteral("../x"), &error), QString());
    // An empty id is refused too; it would give every such run one and the same file name.
    QCOMPARE(errorfile::errorFilePath(QString(), &error), QString());
    qputenv("TMPDIR", old);
    QCOMPARE(path, base.filePath(folderName() + QStringLiteral("/hata-0f8c-kosu.txt")));
}

// The steps share one path and build on each other: the empty file stays and is overwritten, the
// text is gone after its read and has to be written anew.
void tst_ErrorFile::takeStates()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hata.txt"));
    QCOMPARE(errorfile::take(path).state, errorfile::State::Missing);
    QCOMPARE(errorfile::take(QString()).state, errorfile::State::Missing);

    // A file that exists with no bytes is told apart from one that is not there.
    QVERIFY(write(path, QByteArray()));
    QCOMPARE(errorfile::take(path).state, errorfile::State::Empty);
    QVERIFY(QFile::exists(path)); // an empty file stays

    QVERIFY(write(path, "Traceback\nZeroDivisionError: division by zero\n"));
    const errorfile::Taken t = errorfile::take(path);
    QCOMPARE(t.state, errorfile::State::Text);
    QCOMPARE(t.text, QStringLiteral("Traceback\nZeroDivisionError: division by zero\n"));
    QVERIFY(!QFile::exists(path)); // taken once

    // A folder that forbids the delete: the text is not acted upon and stays for later.
    if (geteuid() != 0) {
        // Root is left out because permission bits do not hold it back. Deleting a file needs
        // write permission on its folder, not on the file: 0500 lets the folder be read and
        // entered but not changed.
        QVERIFY(write(path, "x"));
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
        QCOMPARE(errorfile::take(path).state, errorfile::State::Failed);
        // Given back so that QTemporaryDir can empty the folder at the end.
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);
        QVERIFY(QFile::exists(path));
    }
}

void tst_ErrorFile::takeLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringLiteral("a\nb");
    // A CR followed by LF is one line end and a CR by itself is another, so these three bytes make
    // two newlines.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("Ctrl+C marker") << QByteArray("Traceback\r\n^C") << QStringLiteral("Traceback\n^C");
    QTest::newRow("Turkish") << QByteArray("s\xc4\xb1\xc4\x9f") << QStringLiteral("sığ");
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    QTest::newRow("invalid UTF-8 replaced") << QByteArray("a\xff" "b") << QStringLiteral("a\uFFFD" "b");
}

void tst_ErrorFile::takeLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hata.txt"));
    QVERIFY(write(path, bytes));
    const errorfile::Taken t = errorfile::take(path);
    QCOMPARE(t.state, errorfile::State::Text);
    QCOMPARE(t.text, text);
}

void tst_ErrorFile::linkedErrorFileNotFollowed()
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret"));
    QVERIFY(write(secret, "gizli"));
    const QString path = dir.filePath(QStringLiteral("hata.txt"));
    QVERIFY(QFile::link(secret, path));
    // The link counts as no file at all, so the target's text does not reach the caller.
    QCOMPARE(errorfile::take(path).state, errorfile::State::Missing);
    // The run's delete removes the link, never what it points at.
    QVERIFY(errorfile::removeErrorFile(path));
    QVERIFY(!QFileInfo(path).isSymLink());
    QFile f(secret);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("gizli"));
}

void tst_ErrorFile::removeErrorFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hata.txt"));
    QVERIFY(errorfile::removeErrorFile(path)); // a missing file is no error
    QVERIFY(write(path, "eski"));
    QVERIFY(errorfile::removeErrorFile(path));
    QVERIFY(!QFile::exists(path));
    // A folder at the path makes the delete fail even for root, which a permission bit would not.
    QVERIFY(QDir().mkdir(path));
    QString error;
    QVERIFY(!errorfile::removeErrorFile(path, &error));
    QVERIFY(!error.isEmpty());
}


// Files of runs nobody polls any more go once they are older than the limit; a live run's stay.
void tst_ErrorFile::staleRunFilesRemoved()
{
    QTemporaryDir dir;
    // Twice the limit, so the seconds the test itself takes cannot matter.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-2 * errorfile::kStaleRunFileSecs);
    const QStringList stale{QStringLiteral("hata.txt"), QStringLiteral("hata.txt.end"),
                            QStringLiteral("hata-a1.txt"), QStringLiteral("hata-a1.txt.start"),
                            QStringLiteral("hata-a1.txt.end"), QStringLiteral("hata-a1.txt.end.123"),
                            QStringLiteral(".hata.x7q")};
    for (const QString &name : stale) {
        QVERIFY(write(dir.filePath(name), "eski\n"));
        QFile f(dir.filePath(name));
        // The time is set after the write, which would have put it back to now; ReadWrite opens
        // without truncating.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old.toLocalTime(), QFileDevice::FileModificationTime));
    }
    // The same name patterns as the stale ones, so age alone keeps these.
    const QStringList fresh{QStringLiteral("hata-b2.txt"), QStringLiteral("hata-b2.txt.start")};
    for (const QString &name : fresh)
        QVERIFY(write(dir.filePath(name), "yeni\n"));
    // As old as the stale ones, so its name alone keeps it.
    const QString other = dir.filePath(QStringLiteral("notlar.txt"));
    QVERIFY(write(other, "x"));
    QFile f(other);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(old.toLocalTime(), QFileDevice::FileModificationTime));
    f.close();
    // A stale link goes itself; its target stays.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("hedef"));
    QVERIFY(write(target, "hedef"));
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("hata-c3.txt"))));
    const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("hata-c3.txt")));
    // Access time, then modification time. A link opened with QFile would pass the new time on to
    // its target, so the link's own time is set by this call.
    const struct timespec times[2] = {{old.toSecsSinceEpoch(), 0}, {old.toSecsSinceEpoch(), 0}};
    QCOMPARE(utimensat(AT_FDCWD, link.constData(), times, AT_SYMLINK_NOFOLLOW), 0);

    // Seven stale files and the link make 8.
    QCOMPARE(errorfile::removeStaleRunFiles(dir.path(), errorfile::kStaleRunFileSecs), stale.size() + 1);
    // Hidden is needed to notice a .hata.x7q that stayed behind.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, (QStringList{QStringLiteral("hata-b2.txt"), QStringLiteral("hata-b2.txt.start"),
                                QStringLiteral("notlar.txt")}));
    QVERIFY(QFile::exists(target));
}

QTEST_GUILESS_MAIN(tst_ErrorFile)
#include "tst_ErrorFile.moc"
