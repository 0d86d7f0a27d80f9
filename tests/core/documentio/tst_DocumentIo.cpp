/*
 * Runs the functions of namespace documentio against real files in a temporary folder that is
 * replaced before each test. The read and write tests compare exact bytes, check how the error
 * texts start, and use runUnprivileged where permission bits must count. The folder tests steer
 * the lookup through environment variables such as HOME, LANG and PATH, which EnvGuard puts back
 * when the test leaves its scope. Platforms are passed in as plain strings, so the Windows rules
 * are exercised on a Unix machine too.
 */
#include "documentio.h"

#include "../base/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// A file that cannot be opened gives an empty array, just like an empty file. A caller that
// expects empty bytes needs another check that the file was written, as writeIsByteExact has in
// the result of writeDocument.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate drops the former content, so a shorter fixture leaves no old tail behind. A string
// literal passed here becomes a QByteArray that ends at its first NUL; content with a NUL inside
// must be passed as a QByteArray with an explicit length.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Sets an environment variable for one scope.
class EnvGuard
{
public:
    // The old value is read in the initializer list, before qputenv overwrites it. Only the
    // pointer to the name is kept, so the name must outlive the guard. To run with a variable
    // missing, tests first make a guard and then call qunsetenv: the guard has already saved the
    // old value and restores it at the end.
    EnvGuard(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Runs on early returns too, which matters because a failing QVERIFY or QCOMPARE returns from
    // the test function. A variable that did not exist before is removed again instead of being
    // left behind empty.
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Qt Test calls each private slot as a test, except for init and the slots ending in _data. A slot
// with a _data partner runs once for each row of that table, and QFETCH picks the columns by name,
// so column names and fetched variables must match.
class tst_DocumentIo : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readLineEnds_data();
    void readLineEnds();
    void readRejects_data();
    void readRejects();
    void readUnreadableFile();
    void invalidUtf8Position_data();
    void invalidUtf8Position();
    void writeIsByteExact_data();
    void writeIsByteExact();
    void writeReplacesWholeAndLeavesNoTemporary();
    void writeFailures();
    void writeReadOnlyKeepsOldContent();
    void writeInAFolderThatTakesNoNewFiles();
    void writeInPlaceOnAFullDiskKeepsTheOldContent();
    void diskChange_data();
    void diskChange();
    void diskChangeOfAnotherFile();
    void keepBothName_data();
    void keepBothName();
    void absoluteFileName();
    void sameFile_data();
    void sameFile();
    void fileNamePart_data();
    void fileNamePart();
    void withPyExtension_data();
    void withPyExtension();
    void exampleText();
    void linuxBoxFolderFollowsXdg();
    void linuxBoxFolderWithoutTheCommand();
    void boxFolderBlockedByAFile();
    void unconfiguredUserFoldersFollowTheLocale_data();
    void unconfiguredUserFoldersFollowTheLocale();
    void windowsDocumentsFolder();
    void messagesLocaleTerritory_data();
    void messagesLocaleTerritory();
    void cloudBoxFolderByLocaleWithoutTheCommand_data();
    void cloudBoxFolderByLocaleWithoutTheCommand();
    void cloudBoxFolderFollowsXdg();
    void cloudBoxFolderCreatesTheDocumentsFolderToo();
    void cloudBoxFolderKeepsWhatExists();
    void cloudBoxFolderOnWindowsAndElsewhere();
    void exampleProposedPath_data();
    void exampleProposedPath();

private:
    // Owns the folder of the current test. Replacing or destroying it deletes the folder with its
    // content, so a test that takes write permission away from the folder gives it back before it
    // ends.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }
};

// Qt Test calls this before each test function and again before each data row, so rows never see
// files left by an earlier row.
void tst_DocumentIo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_DocumentIo::readLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringLiteral("a\nb");
    // The first CR stands alone and becomes one line end, the CR LF pair becomes a second one: two
    // LF in the text, not one and not three.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("LF kept") << QByteArray("a\n\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("BOM stays the first character") << QByteArray("\xEF\xBB\xBFprint(1)") << QStringLiteral("\uFEFFprint(1)");
    QTest::newRow("Turkish letters") << QByteArray("# \xC4\xB1\xC5\x9F\xC4\x9F\xC3\xBC\xC3\xB6\xC3\xA7") << QStringLiteral("# ışğüöç");
    QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("empty file") << QByteArray() << QString();
}

// The text is compared after the line ends have been unified to LF. The last check allows a null
// string only where empty text is expected.
void tst_DocumentIo::readLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QVERIFY(writeBytes(path(QStringLiteral("a.py")), bytes));
    const documentio::ReadResult r = documentio::readDocument(path(QStringLiteral("a.py")));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.text, text);
    QVERIFY(!r.text.isNull() || text.isEmpty());
}

// The expected texts are only the beginnings of the messages, because the path follows and differs
// in every run.
void tst_DocumentIo::readRejects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("errorStart");
    QTest::newRow("missing") << QStringLiteral("yok.py") << QStringLiteral("Dosya bulunamadı: ");
    QTest::newRow("folder") << QStringLiteral("klasor") << QStringLiteral("Bu bir klasör");
    QTest::newRow("Latin-1 text") << QStringLiteral("latin1.py") << QStringLiteral("Dosya UTF-8 olarak okunamadı: ");
    QTest::newRow("empty name") << QString() << QStringLiteral("Dosya bulunamadı: ");
    // Valid UTF-8, but the editor would keep only what comes before the NUL.
    QTest::newRow("NUL byte") << QStringLiteral("nul.py") << QStringLiteral("Dosya UTF-8 olarak okunamadı: ");
}

void tst_DocumentIo::readRejects()
{
    QFETCH(QString, name);
    QFETCH(QString, errorStart);
    QVERIFY(QDir().mkpath(path(QStringLiteral("klasor"))));
    QVERIFY(writeBytes(path(QStringLiteral("latin1.py")), "print('\xfc')"));
    // The length 13 is given by hand: six bytes for the first line, one NUL, six bytes for the
    // second line. Without it the array would end before the NUL and the file would be valid.
    QVERIFY(writeBytes(path(QStringLiteral("nul.py")), QByteArray("x = 1\n\0y = 2\n", 13)));
    // An empty name has to stay empty. Passed through path() it would turn into the test folder
    // with a slash at the end, and the row would test a folder instead.
    const QString target = name.isEmpty() ? QString() : path(name);
    const documentio::ReadResult r = documentio::readDocument(target);
    QVERIFY(!r.ok);
    QVERIFY(r.text.isEmpty());
    QVERIFY2(r.error.startsWith(errorStart), qPrintable(r.error));
    QVERIFY2(r.error.contains(target), qPrintable(r.error));
}

// Root can read a file whatever its mode says, so the read goes through runUnprivileged. The
// return codes tell the failures apart: 1 means the file was read after all, 2 means it was
// refused with another message.
void tst_DocumentIo::readUnreadableFile()
{
    const QString file = path(QStringLiteral("gizli.py"));
    QVERIFY(writeBytes(file, "x = 1\n"));
    QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
    // Others must be able to pass through the folder. QTemporaryDir makes it for its owner alone,
    // and then the folder, not the mode of the file, would be what stops the read.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther | QFile::ReadOther);
    const int rc = runUnprivileged([file] {
        const documentio::ReadResult r = documentio::readDocument(file);
        if (r.ok)
            return 1;
        return r.error.startsWith(QStringLiteral("Dosyayı okuma izniniz yok: ")) ? 0 : 2;
    });
    QCOMPARE(rc, 0);
}

// The position is the index of the first byte of the bad sequence, or -1 when all is valid. In
// "cut at the end" the two letters take indexes 0 and 1 and the unfinished three-byte character
// starts at 2, so the answer is 2 and not the length 4.
void tst_DocumentIo::invalidUtf8Position_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("position");
    // One character each of one, two, three and four bytes, so every valid sequence length is
    // passed once.
    QTest::newRow("valid mix") << QByteArray("a\xC4\xB1\xE2\x82\xAC\xF0\x9F\x98\x80") << -1;
    QTest::newRow("stray continuation") << QByteArray("ab\x80") << 2;
    QTest::newRow("overlong two-byte") << QByteArray("\xC0\x80") << 0;
    QTest::newRow("overlong three-byte") << QByteArray("x\xE0\x80\x80") << 1;
    // These three bytes have the right shape for UTF-8 but encode U+D800, a surrogate, which UTF-8
    // forbids. The next row is U+110000, one past the last code point.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << 0;
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
    QTest::newRow("cut at the end") << QByteArray("ok\xE2\x82") << 2;
    QTest::newRow("0xFF") << QByteArray("\xFF") << 0;
}

void tst_DocumentIo::invalidUtf8Position()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, position);
    QCOMPARE(documentio::firstInvalidUtf8(bytes), position);
}

// Unlike reading, writing changes no line ends: CR LF, lone LF and lone CR come out as they went
// in, and no final line end is added.
void tst_DocumentIo::writeIsByteExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF, Turkish, no final line end")
        << QStringLiteral("# ığ\r\nprint(\"ş\")") << QByteArray("# \xC4\xB1\xC4\x9F\r\nprint(\"\xC5\x9F\")");
    QTest::newRow("lone LF and CR kept") << QStringLiteral("a\nb\rc") << QByteArray("a\nb\rc");
    QTest::newRow("empty") << QString() << QByteArray();
}

// The file name holds non-ASCII letters, a space and double quotes, so the handling of the name is
// tested along with the content.
void tst_DocumentIo::writeIsByteExact()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY2(documentio::writeDocument(path(QStringLiteral("ç ı \"q\".py")), text, &error), qPrintable(error));
    QCOMPARE(readAll(path(QStringLiteral("ç ı \"q\".py"))), bytes);
    QVERIFY(!readAll(path(QStringLiteral("ç ı \"q\".py"))).startsWith("\xEF\xBB\xBF"));
}

// The old file has 1000 bytes and the new text only 5, as the dotless i takes two. Anything left
// of the old content would show up behind the new text.
void tst_DocumentIo::writeReplacesWholeAndLeavesNoTemporary()
{
    const QString file = path(QStringLiteral("a.py"));
    QVERIFY(writeBytes(file, QByteArray(1000, 'x')));
    QVERIFY(documentio::writeDocument(file, QStringLiteral("kısa")));
    QCOMPARE(readAll(file), QByteArray("k\xC4\xB1sa"));
    // Hidden files are listed as well, because a temporary file whose name starts with a dot would
    // otherwise go unnoticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.py")});
}

// Covers two targets that can't be written: a path that is itself a folder, which must stay a
// folder, and a file in a missing folder, which must not be created on the way.
void tst_DocumentIo::writeFailures()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("klasor.py"))));
    QString error;
    QVERIFY(!documentio::writeDocument(path(QStringLiteral("klasor.py")), QStringLiteral("x"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Kaydedilemedi, bu bir klasör: ")), qPrintable(error));
    QVERIFY(QFileInfo(path(QStringLiteral("klasor.py"))).isDir());

    QVERIFY(!documentio::writeDocument(path(QStringLiteral("yok/a.py")), QStringLiteral("x"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Kaydedilemedi, klasör bulunamadı: ")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("yok"))));
}

// Only the file is protected here. Write permission on the folder would be enough to put a new
// file in its place, so the test checks both the refusal and the old bytes. Code 1 means the save
// went through, 2 means the message was another one.
void tst_DocumentIo::writeReadOnlyKeepsOldContent()
{
    const QString file = path(QStringLiteral("salt.py"));
    QVERIFY(writeBytes(file, "eski"));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther));
    // The folder stays writable: the old file must not be replaced by a rename either.
    QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777));
    const int rc = runUnprivileged([file] {
        QString error;
        if (documentio::writeDocument(file, QStringLiteral("yeni"), &error))
            return 1;
        return error.startsWith(QStringLiteral("Kaydedilemedi, dosya salt okunur: ")) ? 0 : 2;
    });
    QCOMPARE(rc, 0);
    QCOMPARE(readAll(file), QByteArray("eski"));
}

// An existing writable file must be saved even though its folder accepts no new entries, while a
// new file in that folder must be refused. Code 1 means the existing file was not saved, 2 that
// the new file was accepted, 3 that the refusal had the wrong message.
void tst_DocumentIo::writeInAFolderThatTakesNoNewFiles()
{
    const QString file = path(QStringLiteral("yazilir.py"));
    const QString fresh = path(QStringLiteral("yeni.py"));
    QVERIFY(writeBytes(file, "eski"));
    // The old content waits in the private folder under TMPDIR while the file is written.
    const QString journals = path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(journals));
    QVERIFY(QFile::setPermissions(journals, QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions(0x6666)));
    // This has to come last: once the folder has lost its write permission, neither the file nor
    // the tmp folder could be made in it by an ordinary user.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x5555)));
    const int rc = runUnprivileged([file, fresh, journals] {
        qputenv("TMPDIR", QFile::encodeName(journals));
        QString error;
        // The file itself is writable: it is saved although no temporary file fits beside it.
        if (!documentio::writeDocument(file, QStringLiteral("yeni"), &error))
            return 1;
        // A file that is not there yet cannot be made.
        if (documentio::writeDocument(fresh, QStringLiteral("x"), &error))
            return 2;
        return error.startsWith(QStringLiteral("Kaydedilemedi, klasöre yazma izniniz yok: ")) ? 0 : 3;
    });
    // Write permission comes back before the first comparison. A failing QCOMPARE leaves the
    // function at once, and a folder still locked could then not be emptied by an ordinary user
    // when m_dir is replaced.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7700)));
    QCOMPARE(rc, 0);
    QCOMPARE(readAll(file), QByteArray("yeni"));
    // Only files are listed, so the tmp folder does not appear. The list shows that neither
    // yeni.py nor a temporary file was left beside the saved one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("yazilir.py")});
}

// The content decides. A new modification time alone is no change, and an equal size and time do
// not hide one: "a = 1" and "b = 2" with their line ends both have six bytes. The enum is stored
// as int, and the test casts its results to match.
void tst_DocumentIo::diskChange_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("change");
    QTest::newRow("untouched") << QStringLiteral("none") << int(documentio::DiskChange::Same);
    QTest::newRow("touched, same content") << QStringLiteral("touch") << int(documentio::DiskChange::Same);
    QTest::newRow("rewritten with the same content") << QStringLiteral("same") << int(documentio::DiskChange::Same);
    QTest::newRow("same size, other content") << QStringLiteral("sameSize") << int(documentio::DiskChange::Changed);
    QTest::newRow("same size and time, other content") << QStringLiteral("sameSizeAndTime") << int(documentio::DiskChange::Changed);
    QTest::newRow("other size") << QStringLiteral("longer") << int(documentio::DiskChange::Changed);
    QTest::newRow("deleted") << QStringLiteral("delete") << int(documentio::DiskChange::Missing);
}

// Reads the file once, changes it on disk as the row says, and then asks diskChange to compare the
// state from the read with the file as it is now.
void tst_DocumentIo::diskChange()
{
    QFETCH(QString, action);
    QFETCH(int, change);
    const QString file = path(QStringLiteral("ortak.py"));
    QVERIFY(writeBytes(file, "a = 1\n"));
    const documentio::ReadResult read = documentio::readDocument(file);
    QVERIFY(read.ok);
    QVERIFY(read.disk.known);
    QCOMPARE(read.disk.size, qint64(6));
    // Taken before the file is changed, so that sameSizeAndTime can put the original time back
    // after writing other content.
    const QDateTime time = QFileInfo(file).lastModified();
    const auto setTime = [&file](const QDateTime &t) {
        QFile f(file);
        return f.open(QIODevice::ReadWrite) && f.setFileTime(t, QFileDevice::FileModificationTime);
    };
    if (action == QLatin1String("touch"))
        QVERIFY(setTime(time.addSecs(5)));
    else if (action == QLatin1String("same"))
        QVERIFY(writeBytes(file, "a = 1\n"));
    else if (action == QLatin1String("sameSize"))
        QVERIFY(writeBytes(file, "b = 2\n"));
    else if (action == QLatin1String("sameSizeAndTime"))
        QVERIFY(writeBytes(file, "b = 2\n") && setTime(time));
    else if (action == QLatin1String("longer"))
        QVERIFY(writeBytes(file, "a = 10\n"));
    else if (action == QLatin1String("delete"))
        QVERIFY(QFile::remove(file));
    QCOMPARE(int(documentio::diskChange(read.disk, file)), change);
    // What a save wrote is what the next check compares with.
    if (action != QLatin1String("delete")) {
        documentio::DiskState written;
        // The state filled in by the save must describe the new content. The state of the earlier
        // read must now count as changed: it stands for six bytes, while the file holds seven.
        QVERIFY(documentio::writeDocumentBytes(file, "c = 33\n", nullptr, &written));
        QCOMPARE(int(documentio::diskChange(written, file)), int(documentio::DiskChange::Same));
        QCOMPARE(int(documentio::diskChange(read.disk, file)), int(documentio::DiskChange::Changed));
    }
}

void tst_DocumentIo::diskChangeOfAnotherFile()
{
    QVERIFY(writeBytes(path(QStringLiteral("a.py")), "a"));
    QVERIFY(writeBytes(path(QStringLiteral("b.py")), "bb"));
    // Nothing known (a new document), or known of another file: nothing to ask about.
    QCOMPARE(documentio::diskChange(documentio::DiskState(), path(QStringLiteral("a.py"))), documentio::DiskChange::Same);
    // The two files differ in size, one byte against two. Same can therefore not come from equal
    // content; it shows that the state knows which file it belongs to.
    const documentio::DiskState ofA = documentio::readDocument(path(QStringLiteral("a.py"))).disk;
    QCOMPARE(documentio::diskChange(ofA, path(QStringLiteral("b.py"))), documentio::DiskChange::Same);
}

// The number goes before the last extension and starts at 2. With (2) and (3) taken, the answer is
// (4). A name without a dot, or whose only dot is the first character, has no extension, so the
// number goes to its end.
void tst_DocumentIo::keepBothName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("first free") << QStringLiteral("odev.py") << QStringList() << QStringLiteral("odev (2).py");
    QTest::newRow("next free") << QStringLiteral("odev.py") << QStringList{QStringLiteral("odev (2).py"), QStringLiteral("odev (3).py")}
                               << QStringLiteral("odev (4).py");
    // The %1 in the name must come out unchanged. A name used as a pattern for QString::arg would
    // have it replaced by the number.
    QTest::newRow("two dots, Turkish, percent") << QStringLiteral("ödev %1.v2.py") << QStringList()
                                                << QStringLiteral("ödev %1.v2 (2).py");
    QTest::newRow("no extension") << QStringLiteral("Makefile") << QStringList() << QStringLiteral("Makefile (2)");
    QTest::newRow("hidden file") << QStringLiteral(".gizli") << QStringList() << QStringLiteral(".gizli (2)");
}

// Only the names in existing are created, not the original file. The proposal therefore never
// falls back to the plain name, even when that one is free.
void tst_DocumentIo::keepBothName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, proposed);
    for (const QString &e : existing)
        QVERIFY(writeBytes(path(e), "x"));
    QCOMPARE(documentio::keepBothName(path(name)), path(proposed));
}

// The folder takes no new files, so the text has to be written into the existing file, which can
// fail halfway. The old content is 15000 bytes and fits under the limit of 65536 bytes set below,
// while the 200000 new ones do not. Afterwards the file must hold the old bytes again.
void tst_DocumentIo::writeInPlaceOnAFullDiskKeepsTheOldContent()
{
    const QString file = path(QStringLiteral("yerinde.py"));
    const QByteArray old = QByteArray("eski = 'ödev'\n").repeated(1000);
    QVERIFY(writeBytes(file, old));
    const QString journals = path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(journals));
    QVERIFY(QFile::setPermissions(journals, QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions(0x6666)));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x5555)));
    // In a child of its own: the file-size limit (a full disk, as the writer sees it) must not
    // stay with the test.
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int rc = runUnprivileged([file, journals] {
            qputenv("TMPDIR", QFile::encodeName(journals));
            // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
            // signal ignored, the write call returns an error that the writer can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit {64 * 1024, 64 * 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 9;
            // Code 9 means the limit could not be set, 1 that the save claimed success, 2 that the
            // message did not speak of missing space, and 3 that it also blamed permissions.
            QString error;
            if (documentio::writeDocument(file, QString(200000, QLatin1Char('y')), &error))
                return 1;
            std::fprintf(stderr, "%s\n", qPrintable(error));
            if (!error.contains(QStringLiteral("diskte yeterli yer yok")))
                return 2;
            return error.contains(QStringLiteral("izin")) ? 3 : 0;
        });
        ::_exit(rc);
    }
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7700)));
    // A child killed by a signal has no exit code, so this comes before the code is looked at.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(file), old);
}

// Relative names are resolved against the working folder, here alt, so "../b c.py" lands in the
// test folder itself. The files and the folder x do not exist, which the function must accept.
void tst_DocumentIo::absoluteFileName()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir().mkpath(path(QStringLiteral("alt"))));
    QVERIFY(QDir::setCurrent(path(QStringLiteral("alt"))));
    const QString abs = documentio::absoluteFileName(QStringLiteral("../b c.py"));
    const QString abs2 = documentio::absoluteFileName(QStringLiteral("./x/./y.py"));
    // The working folder belongs to the whole process, so it is put back before any check that
    // could leave the function early.
    QDir::setCurrent(before);
    const QString base = QFileInfo(m_dir->path()).canonicalFilePath().isEmpty() ? m_dir->path() : m_dir->path();
    QCOMPARE(QFileInfo(abs).fileName(), QStringLiteral("b c.py"));
    QVERIFY(QFileInfo(abs).isAbsolute());
    QVERIFY(!abs.contains(QLatin1String("..")));
    QCOMPARE(QFileInfo(abs).absolutePath(), QFileInfo(QDir::cleanPath(base)).absoluteFilePath());
    QVERIFY(abs2.endsWith(QLatin1String("/alt/x/y.py")));
    QCOMPARE(documentio::absoluteFileName(QStringLiteral("/a//b/../c.py")), QStringLiteral("/a/c.py"));
    // An empty name stays empty and does not become the working folder.
    QCOMPARE(documentio::absoluteFileName(QString()), QString());
}

// The literals are plain char strings; Qt Test turns them into QString from UTF-8. Missing files
// still compare equal when their cleaned paths agree, but two empty names are never the same file.
void tst_DocumentIo::sameFile_data()
{
    // Names relative to the test folder; "@" stands for the folder itself.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("one spelling") << "@/ödev 1.py" << "@/ödev 1.py" << true;
    QTest::newRow("through ..") << "@/ödev 1.py" << "@/alt/../ödev 1.py" << true;
    QTest::newRow("through . and //") << "@/ödev 1.py" << "@/./alt//../ödev 1.py" << true;
    QTest::newRow("relative to the working folder") << "@/ödev 1.py" << "ödev 1.py" << true;
    QTest::newRow("a link to the file") << "@/ödev 1.py" << "@/bağ.py" << true;
    QTest::newRow("the file in a linked folder") << "@/ödev 1.py" << "@/klasör bağı/ödev 1.py" << true;
    QTest::newRow("another file") << "@/ödev 1.py" << "@/alt/ödev 1.py" << false;
    QTest::newRow("case differs") << "@/ödev 1.py" << "@/Ödev 1.py" << false;
    QTest::newRow("missing file, two spellings") << "@/yok.py" << "@/alt/../yok.py" << true;
    QTest::newRow("missing and existing") << "@/yok.py" << "@/ödev 1.py" << false;
    QTest::newRow("empty names") << "" << "" << false;
}

// Both files are empty and share a name, so only their place tells them apart. One link leads to
// the file, the other from inside the test folder back to that folder. The question is asked in
// both directions, as the answer must not depend on the order.
void tst_DocumentIo::sameFile()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QVERIFY(QDir().mkpath(path(QStringLiteral("alt"))));
    QFile file(path(QStringLiteral("ödev 1.py")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile other(path(QStringLiteral("alt/ödev 1.py")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(QFile::link(path(QStringLiteral("ödev 1.py")), path(QStringLiteral("bağ.py"))));
    QVERIFY(QFile::link(m_dir->path(), path(QStringLiteral("klasör bağı"))));
    const auto resolve = [this](QString name) { return name.replace(QLatin1Char('@'), m_dir->path()); };
    const QString before = QDir::currentPath();
    // The row with a bare relative name needs the test folder as working folder.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const bool got = documentio::sameFile(resolve(a), resolve(b));
    const bool back = documentio::sameFile(resolve(b), resolve(a));
    QDir::setCurrent(before);
    QCOMPARE(got, same);
    QCOMPARE(back, same);
}

// A backslash is an ordinary character in a Linux file name but a separator on Windows, where both
// kinds may be mixed: "C:\ev/d\a.py" gives "a.py".
void tst_DocumentIo::fileNamePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("name");
    QTest::newRow("Linux") << QStringLiteral("/ev/a b.py") << QStringLiteral("Linux") << QStringLiteral("a b.py");
    QTest::newRow("Linux keeps a backslash") << QStringLiteral("/ev/a\\b.py") << QStringLiteral("Linux") << QStringLiteral("a\\b.py");
    QTest::newRow("Windows backslash") << QStringLiteral("C:\\ev/d\\a.py") << QStringLiteral("Windows") << QStringLiteral("a.py");
    QTest::newRow("bare name") << QStringLiteral("a.py") << QStringLiteral("Linux") << QStringLiteral("a.py");
}

void tst_DocumentIo::fileNamePart()
{
    // This local variable hides the member function path(), which can't be called by its short
    // name in this test.
    QFETCH(QString, path);
    QFETCH(QString, platform);
    QFETCH(QString, name);
    QCOMPARE(documentio::fileNamePart(path, platform), name);
}

// Only a lower-case ".py" at the end counts. Any other ending is kept and ".py" is added behind
// it, so "a.pyw" becomes "a.pyw.py".
void tst_DocumentIo::withPyExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << QStringLiteral("/k/deneme") << QStringLiteral("/k/deneme.py");
    QTest::newRow("capital PY") << QStringLiteral("/k/Deneme.PY") << QStringLiteral("/k/Deneme.PY.py");
    QTest::newRow("pyw") << QStringLiteral("/k/a.pyw") << QStringLiteral("/k/a.pyw.py");
    QTest::newRow("py kept") << QStringLiteral("/k/deneme.py") << QStringLiteral("/k/deneme.py");
}

void tst_DocumentIo::withPyExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(documentio::withPyExtension(chosen), saved);
}

// Pins the text byte by byte. size() counts UTF-16 units and not bytes, which is why it gives 22
// while the UTF-8 form has 23 bytes.
void tst_DocumentIo::exampleText()
{
    QCOMPARE(documentio::exampleText.size(), 22);
    QCOMPARE(documentio::exampleText.toUtf8(),
             QByteArray::fromHex("7072696E7428224D6572686162612044C3BC6E79612229"));
    QCOMPARE(documentio::exampleFileName, QStringLiteral("merhabadunya.py"));
}

// The Belgeler folder is not made beforehand, so boxFolder has to create both levels, the
// documents folder and the box in it.
void tst_DocumentIo::linuxBoxFolderFollowsXdg()
{
    const QString home = path(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(writeBytes(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    const documentio::FolderResult r = documentio::boxFolder(QStringLiteral("Linux"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.path, home + QStringLiteral("/Belgeler/TalvoKutu"));
    QVERIFY(QFileInfo(r.path).isDir());
    // Running it again finds the folder in place.
    QCOMPARE(documentio::boxFolder(QStringLiteral("Linux")).path, r.path);
}

void tst_DocumentIo::linuxBoxFolderWithoutTheCommand()
{
    const QString home = path(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(path(QStringLiteral("bos"))));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    // PATH leads to an empty folder, so xdg-user-dir can't be found. No locale is set here, hence
    // the checks below look only at the start and the end of the path and leave the name of the
    // documents folder open.
    EnvGuard p("PATH", QFile::encodeName(path(QStringLiteral("bos"))));
    const documentio::FolderResult r = documentio::boxFolder(QStringLiteral("Linux"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY2(r.path.startsWith(home + QLatin1Char('/')), qPrintable(r.path));
    QVERIFY(r.path.endsWith(QLatin1String("/TalvoKutu")));
    QVERIFY(QFileInfo(r.path).isDir());
}

// A file already has the name of the box. boxFolder must fail and name that path, whereas
// cloudBoxFolder accepts the same situation, as cloudBoxFolderKeepsWhatExists shows.
void tst_DocumentIo::boxFolderBlockedByAFile()
{
    const QString home = path(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
    QVERIFY(writeBytes(home + QStringLiteral("/Documents/TalvoKutu"), "x"));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    // LC_ALL outranks the other locale variables, and with the C locale the documents folder is
    // Documents, where the blocking file lies.
    EnvGuard a("LC_ALL", "C.UTF-8");
    const documentio::FolderResult r = documentio::boxFolder(QStringLiteral("Linux"));
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(home + QStringLiteral("/Documents/TalvoKutu")), qPrintable(r.error));
}

void tst_DocumentIo::unconfiguredUserFoldersFollowTheLocale_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("documents");
    QTest::newRow("tr_TR.UTF-8") << QByteArray("tr_TR.UTF-8") << QStringLiteral("Belgeler");
    QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << QStringLiteral("Documents");
    QTest::newRow("C") << QByteArray("C") << QStringLiteral("Documents");
}

// User folders not configured: xdg-user-dir names the home folder itself. The box is then not
// the home folder's TalvoKutu but the one under Belgeler or Documents, for every caller alike.
void tst_DocumentIo::unconfiguredUserFoldersFollowTheLocale()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, documents);
    const QString home = path(QStringLiteral("ogrenci"));
    QVERIFY(QDir().mkpath(home + QLatin1Char('/') + documents));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    // LC_ALL and LC_MESSAGES would win over LANG, so both have to be really absent. The guards
    // save their values first, then the variables are removed.
    EnvGuard a("LC_ALL", QByteArray());
    qunsetenv("LC_ALL");
    EnvGuard m("LC_MESSAGES", QByteArray());
    qunsetenv("LC_MESSAGES");
    EnvGuard l("LANG", lang);
    // The command itself answers with the home folder here (written with a trailing "/" too).
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOCUMENTS")});
    // The wait also returns false when the command could not be started, which is the case the
    // skip is meant for.
    if (!xdg.waitForFinished(10000))
        QSKIP("xdg-user-dir is not installed");
    // Confirms the starting point before documentio is asked: the command really answers with the
    // home folder. cleanPath removes the slash at the end, which would otherwise spoil the
    // comparison.
    QCOMPARE(QDir::cleanPath(QString::fromUtf8(xdg.readAllStandardOutput()).trimmed()), home);

    const QString expected = home + QLatin1Char('/') + documents;
    const documentio::FolderResult docs = documentio::documentsFolder(QStringLiteral("Linux"));
    QVERIFY2(docs.ok, qPrintable(docs.error));
    QCOMPARE(docs.path, expected);
    const documentio::FolderResult cloud = documentio::cloudBoxFolder(QStringLiteral("Linux"));
    QVERIFY2(cloud.ok, qPrintable(cloud.error));
    QCOMPARE(cloud.path, expected + QStringLiteral("/TalvoKutu/"));
    const documentio::FolderResult box = documentio::boxFolder(QStringLiteral("Linux"));
    QVERIFY2(box.ok, qPrintable(box.error));
    QCOMPARE(box.path, expected + QStringLiteral("/TalvoKutu"));
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/TalvoKutu")));

    // A documents folder configured as HOME with a trailing "/" counts as the home folder too.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(writeBytes(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/\"\n"));
    QCOMPARE(documentio::documentsFolder(QStringLiteral("Linux")).path, expected);
}

// The result joins USERPROFILE and Documents with a forward slash and leaves the backslashes of
// the variable alone. Without the variable the call has to fail with a message. The inner block
// ends the first guard before the second one saves the value.
void tst_DocumentIo::windowsDocumentsFolder()
{
    {
        EnvGuard u("USERPROFILE", "C:\\Users\\ali");
        const documentio::FolderResult r = documentio::documentsFolder(QStringLiteral("Windows"));
        QVERIFY(r.ok);
        QCOMPARE(r.path, QStringLiteral("C:\\Users\\ali/Documents"));
    }
    EnvGuard u("USERPROFILE", QByteArray());
    qunsetenv("USERPROFILE");
    const documentio::FolderResult r = documentio::documentsFolder(QStringLiteral("Windows"));
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
}

// LC_ALL comes before LC_MESSAGES, and that before LANG; an empty value counts as not set. What
// follows a dot or an @ is cut off, so "tr_TR.UTF-8" and "tr_TR@euro" both give "tr_TR".
void tst_DocumentIo::messagesLocaleTerritory_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("territory");
    QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray("tr_TR.UTF-8") << QStringLiteral("tr_TR");
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("tr_TR.UTF-8")
                                           << QStringLiteral("en_US");
    QTest::newRow("LC_ALL over both") << QByteArray("tr_TR.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray("C")
                                      << QStringLiteral("tr_TR");
    QTest::newRow("modifier dropped") << QByteArray() << QByteArray() << QByteArray("tr_TR@euro") << QStringLiteral("tr_TR");
    QTest::newRow("Cyprus") << QByteArray() << QByteArray() << QByteArray("tr_CY.UTF-8") << QStringLiteral("tr_CY");
    QTest::newRow("C locale") << QByteArray() << QByteArray() << QByteArray("C") << QString();
    // LC_ALL decides even when it names the C locale: the result is empty, and tr_TR from LANG is
    // not used in its place.
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray() << QByteArray("tr_TR.UTF-8") << QString();
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QString();
}

void tst_DocumentIo::messagesLocaleTerritory()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, territory);
    QCOMPARE(documentio::messagesLocaleTerritory(lcAll, lcMessages, lang), territory);
}

void tst_DocumentIo::cloudBoxFolderByLocaleWithoutTheCommand_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("documents");
    QTest::newRow("tr_TR.UTF-8") << QByteArray("tr_TR.UTF-8") << QStringLiteral("Belgeler");
    QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << QStringLiteral("Documents");
    QTest::newRow("C") << QByteArray("C") << QStringLiteral("Documents");
    // The language alone is not enough for Belgeler: Turkish with the territory CY gets Documents.
    QTest::newRow("tr_CY.UTF-8") << QByteArray("tr_CY.UTF-8") << QStringLiteral("Documents");
}

// Without xdg-user-dir the locale decides; tr_TR need not be installed on the machine.
void tst_DocumentIo::cloudBoxFolderByLocaleWithoutTheCommand()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, documents);
    const QString home = path(QStringLiteral("ogrenci"));
    // Both folders exist in every row, so the choice can only come from the locale and not from
    // what is found on disk.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Belgeler")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("bos"))));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard p("PATH", QFile::encodeName(path(QStringLiteral("bos"))));
    EnvGuard a("LC_ALL", QByteArray());
    qunsetenv("LC_ALL");
    EnvGuard m("LC_MESSAGES", QByteArray());
    qunsetenv("LC_MESSAGES");
    EnvGuard l("LANG", lang);
    const documentio::FolderResult r = documentio::cloudBoxFolder(QStringLiteral("Linux"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.path, home + QLatin1Char('/') + documents + QStringLiteral("/TalvoKutu/"));
    QVERIFY(QFileInfo(r.path).isDir());
}

// The cloud box and the file dialogs share one documents folder.
void tst_DocumentIo::cloudBoxFolderFollowsXdg()
{
    const QString home = path(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    // Neither locale rule would give this name, and with the Turkish LANG set below the fallback
    // would be Belgeler. A path with Dokumanlar can therefore only come from the configuration.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Dokumanlar")));
    QVERIFY(writeBytes(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumanlar\"\n"));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    EnvGuard l("LANG", "tr_TR.UTF-8");
    const documentio::FolderResult r = documentio::cloudBoxFolder(QStringLiteral("Linux"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.path, home + QStringLiteral("/Dokumanlar/TalvoKutu/"));
    // The two functions return the same folder in different forms: cloudBoxFolder ends its path
    // with a slash, boxFolder does not.
    QCOMPARE(documentio::boxFolder(QStringLiteral("Linux")).path + QLatin1Char('/'), r.path);
}

// Neither Belgeler nor the box exists at the start; one call has to make both.
void tst_DocumentIo::cloudBoxFolderCreatesTheDocumentsFolderToo()
{
    const QString home = path(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(writeBytes(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    const documentio::FolderResult r = documentio::cloudBoxFolder(QStringLiteral("Linux"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.path, home + QStringLiteral("/Belgeler/TalvoKutu/"));
    QVERIFY(QFileInfo(home + QStringLiteral("/Belgeler/TalvoKutu")).isDir());
}

// The returned path ends with a slash even though the name belongs to a file, so a caller can't
// take a good result as proof that the box is a folder.
void tst_DocumentIo::cloudBoxFolderKeepsWhatExists()
{
    const QString home = path(QStringLiteral("ev"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Belgeler")));
    QVERIFY(writeBytes(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
    QVERIFY(writeBytes(home + QStringLiteral("/Belgeler/TalvoKutu"), "dosya"));
    EnvGuard h("HOME", QFile::encodeName(home));
    EnvGuard x("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    // A file of that name counts as existing: nothing is made, nothing replaced.
    const documentio::FolderResult r = documentio::cloudBoxFolder(QStringLiteral("Linux"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.path, home + QStringLiteral("/Belgeler/TalvoKutu/"));
    QCOMPARE(readAll(home + QStringLiteral("/Belgeler/TalvoKutu")), QByteArray("dosya"));
}

// On Windows the result has forward slashes throughout, although USERPROFILE holds backslashes;
// documentsFolder leaves those as they are. A platform that is neither Linux nor Windows gets an
// error with a message.
void tst_DocumentIo::cloudBoxFolderOnWindowsAndElsewhere()
{
    // A drive path is a plain relative folder name here, which lets the rule create its box.
    const QString old = QDir::currentPath();
    // The relative drive path must end up inside the test folder, where it is deleted with the
    // rest, so the working folder changes before anything is created.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(QDir().mkpath(QStringLiteral("C:/Users/ogrenci/Documents")));
    {
        EnvGuard u("USERPROFILE", "C:\\Users\\ogrenci");
        const documentio::FolderResult r = documentio::cloudBoxFolder(QStringLiteral("Windows"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.path, QStringLiteral("C:/Users/ogrenci/Documents/TalvoKutu/"));
        QVERIFY(QFileInfo(QStringLiteral("C:/Users/ogrenci/Documents/TalvoKutu")).isDir());
    }
    QVERIFY(QDir::setCurrent(old));
    const documentio::FolderResult mac = documentio::cloudBoxFolder(QStringLiteral("Darwin"));
    QVERIFY(!mac.ok);
    QVERIFY(!mac.error.isEmpty());
}

void tst_DocumentIo::exampleProposedPath_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("Linux") << QStringLiteral("Linux") << QByteArray("HOME") << QByteArray("/home/ali")
                           << QStringLiteral("/home/ali/Documents/TalvoKutu") << QStringLiteral("/home/ali/Documents/TalvoKutu/merhabadunya.py");
    // The path is tidied as text: the double slash and the "." go, "x/.." cancels out and the last
    // slash is dropped, which leaves /home/ali.
    QTest::newRow("Linux, untidy HOME") << QStringLiteral("Linux") << QByteArray("HOME") << QByteArray("/home//ali/./x/../")
                                        << QStringLiteral("/home/ali/Documents/TalvoKutu") << QStringLiteral("/home/ali/Documents/TalvoKutu/merhabadunya.py");
    // On Windows the proposal uses backslashes all through, unlike documentsFolder, which joins
    // with a forward slash.
    QTest::newRow("Windows, backslashes") << QStringLiteral("Windows") << QByteArray("USERPROFILE") << QByteArray("C:\\Users\\ali")
                                          << QStringLiteral("C:\\Users\\ali\\Documents\\TalvoKutu")
                                          << QStringLiteral("C:\\Users\\ali\\Documents\\TalvoKutu\\merhabadunya.py");
}

// Only the two strings are compared; whether the folder exists plays no part. No locale is set
// either, as each row expects Documents.
void tst_DocumentIo::exampleProposedPath()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    // The guard keeps the bare pointer into variable. That is sound because variable is declared
    // earlier and so is destroyed after the guard.
    EnvGuard g(variable.constData(), value);
    const documentio::ExamplePath p = documentio::exampleProposedPath(platform);
    QCOMPARE(p.folder, folder);
    QCOMPARE(p.file, file);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output has to be
// included below because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_DocumentIo)
#include "tst_DocumentIo.moc"
