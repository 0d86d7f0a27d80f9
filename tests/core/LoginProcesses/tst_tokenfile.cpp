/*
 * Holds the token file to exact bytes and permission bits, and the avatar to fixed initials and
 * colours. The file tests share one path in a temporary folder, which is cleared before each test
 * and each table row. A test writes its starting bytes there, calls tokenfile and compares what is
 * then on disk, so it doesn't depend on the reader to judge the writer. The slots ending in _data
 * fill the tables for the slots of the same name.
 */
#include "avatar.h"
#include "tokenfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}
// A failed QVERIFY here leaves only this helper: the failure is recorded, but the calling test
// goes on. The bytes reach the disk when the file object is destroyed on return.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// Gives the nine permission bits without the file type, or -1 when stat() fails, which equals no
// mode. Links are followed.
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
} // namespace

// The token file's reading and rewrite rules byte for byte, its modes, and the avatar's
// initials and colours.
class TestTokenFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Only names the path; the file exists once a test has written it.
    QString file() const { return dir.filePath(QStringLiteral("token")); }

private slots:
    // Qt Test calls this before each table row too. The result is ignored, since the file is often
    // not there; a folder at this path would not be removed.
    void init() { QFile::remove(file()); }

    // The reading rules, one row each: lines may end in LF, CR LF or CR, blanks around the value
    // are dropped, and the key has to match exactly from the start of the line.
    void storedToken_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("token"); // "<none>": no token line
        QTest::newRow("plain") << QByteArray("token: abc\n") << "abc";
        QTest::newRow("blanks around") << QByteArray("token:   abc  \n") << "abc";
        // An empty token is an answer of its own, different from having no token line.
        QTest::newRow("only blanks") << QByteArray("token:   \n") << "";
        // Only the first colon separates key and value.
        QTest::newRow("colon in value") << QByteArray("token: a:b:c\n") << "a:b:c";
        QTest::newRow("crlf") << QByteArray("x: 1\r\ntoken: abc\r\ny: 2\r\n") << "abc";
        QTest::newRow("lone cr") << QByteArray("x: 1\rtoken: abc\r") << "abc";
        QTest::newRow("last line without end") << QByteArray("token: abc") << "abc";
        // storeRewrite() relies on this rule as well: a stale later line would win over a new
        // earlier one.
        QTest::newRow("two lines, later wins") << QByteArray("token: one\ntoken: two\n") << "two";
        QTest::newRow("capital key") << QByteArray("Token: abc\n") << "<none>";
        QTest::newRow("blank before key") << QByteArray(" token: abc\n") << "<none>";
        QTest::newRow("blank before colon") << QByteArray("token : abc\n") << "<none>";
        QTest::newRow("longer key") << QByteArray("tokens: abc\n") << "<none>";
        // Without a colon the line end decides: the bare word at the end of the file reads as an
        // empty token, but followed by a line end, as in the next row, it is no token line.
        QTest::newRow("no colon, last line") << QByteArray("token") << "";
        QTest::newRow("no colon, with end") << QByteArray("token\n") << "<none>";
        QTest::newRow("empty") << QByteArray() << "<none>";
    }
    void storedToken()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, token);
        writeBytes(file(), content);
        const tokenfile::Contents c = tokenfile::read(file());
        QVERIFY(c.exists && c.readable);
        const auto got = tokenfile::tokenOf(c.lines);
        // Maps a missing token to the word used in the table, so one comparison covers both cases.
        QCOMPARE(got ? *got : QStringLiteral("<none>"), token);
    }

    void storeRewrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The new token is shorter, so the row would show a tail of the old one, or a damaged next
        // line, if the file were overwritten in place.
        QTest::newRow("between other lines, shorter token")
            << QByteArray("a: 1\ntoken: a-much-longer-old-token\nb: 2\n") << QByteArray("a: 1\ntoken: NEW\nb: 2\n");
        QTest::newRow("no blank after colon") << QByteArray("token:x\n") << QByteArray("token: NEW\n");
        QTest::newRow("empty value") << QByteArray("token: \n") << QByteArray("token: NEW\n");
        // None of these three lines is a token line to the reader, so all stay untouched and a
        // real one is appended.
        QTest::newRow("other keys stay") << QByteArray("Token: x\n token: y\ntoken :z\n")
                                         << QByteArray("Token: x\n token: y\ntoken :z\ntoken: NEW\n");
        // Both lines get the new token; with only the first changed, reading would still return
        // "b".
        QTest::newRow("two token lines") << QByteArray("token: a\nx\ntoken: b\n") << QByteArray("token: NEW\nx\ntoken: NEW\n");
        QTest::newRow("crlf becomes lf") << QByteArray("a: 1\r\ntoken: old\r\n") << QByteArray("a: 1\ntoken: NEW\n");
        QTest::newRow("no token line: appended") << QByteArray("a: 1\n") << QByteArray("a: 1\ntoken: NEW\n");
        // The missing line end has to be added first, or the result would be the single line "a:
        // 1token: NEW".
        QTest::newRow("appended after a last line without end") << QByteArray("a: 1") << QByteArray("a: 1\ntoken: NEW\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("token: NEW\n");
    }
    void storeRewrite()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        writeBytes(file(), before);
        QString error;
        QVERIFY2(tokenfile::store(QStringLiteral("NEW"), error, file()), qPrintable(error));
        QCOMPARE(readBytes(file()), after);
    }

    void everyWriteLeavesTheFilePrivate_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("blanking");
        QTest::newRow("store over 0644") << 0644 << false;
        QTest::newRow("store over 0640") << 0640 << false;
        QTest::newRow("store over 0666") << 0666 << false;
        QTest::newRow("blank over 0644") << 0644 << true;
        QTest::newRow("blank over 0604") << 0604 << true;
    }
    // Creates the file, loosens its mode, writes again and expects 0600 both times: the mode of an
    // existing file must not carry over to the new content.
    void everyWriteLeavesTheFilePrivate()
    {
        QFETCH(int, before);
        QFETCH(bool, blanking);
        QString error;
        QVERIFY(tokenfile::store(QStringLiteral("t1"), error, file()));
        QCOMPARE(readBytes(file()), QByteArray("token: t1\n"));
        QCOMPARE(modeOf(file()), 0600);
        QCOMPARE(::chmod(QFile::encodeName(file()).constData(), mode_t(before)), 0);
        // Makes sure the looser mode really took hold; otherwise the 0600 found at the end would
        // prove nothing.
        QCOMPARE(modeOf(file()), before);
        QVERIFY2(blanking ? tokenfile::blank(error, file()) : tokenfile::store(QStringLiteral("t2"), error, file()),
                 qPrintable(error));
        QCOMPARE(readBytes(file()), blanking ? QByteArray("token: \n") : QByteArray("token: t2\n"));
        QCOMPARE(modeOf(file()), 0600);
        QCOMPARE(dir.path() + "/token", file());
        // The token must be the only file in the folder, so a temporary file left by a write fails
        // the test. Hidden is needed to see names that begin with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("token")});
    }

    // A line break in the token would split its line in two: nothing is written.
    void tokenWithALineBreakIsNeverStored_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("CR LF") << QStringLiteral("abc\r\nkey: x");
        // The worst case: written as it is, this would make a second token line, and as the later
        // line wins, the token read back would be "x".
        QTest::newRow("LF") << QStringLiteral("abc\ntoken: x");
        QTest::newRow("CR") << QStringLiteral("abc\r");
        // U+2028 is neither CR nor LF, but Unicode counts it as a line break too.
        QTest::newRow("line separator") << QString(QStringLiteral("abc") + QChar(0x2028));
    }
    void tokenWithALineBreakIsNeverStored()
    {
        QFETCH(QString, token);
        writeBytes(file(), "a: 1\ntoken: old\n");
        QString error;
        QVERIFY(!tokenfile::store(token, error, file()));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readBytes(file()), QByteArray("a: 1\ntoken: old\n"));
        // The same refusal where no file exists yet: not even an empty one may appear.
        QVERIFY(!tokenfile::store(token, error, dir.filePath(QStringLiteral("new"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("new"))));
    }

    // Starts from mixed line ends and a last line without one. Blanking keeps each token line but
    // not its value, and ends all lines with LF.
    void blankEmptiesEveryTokenLine()
    {
        writeBytes(file(), "a: 1\r\ntoken: x\r\nb: 2\ntoken: y");
        QString error;
        QVERIFY(tokenfile::blank(error, file()));
        QCOMPARE(readBytes(file()), QByteArray("a: 1\ntoken: \nb: 2\ntoken: \n"));
        const auto again = tokenfile::tokenOf(tokenfile::read(file()).lines);
        QVERIFY(again && again->isEmpty());
        // Nothing to blank counts as success, and unlike store() it must not create the file.
        QVERIFY(tokenfile::blank(error, dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void unreadableAndUnwritableFiles()
    {
        // Permission bits do not hold root back, so the checks below would fail for that user.
        if (::geteuid() == 0)
            QSKIP("root reads and writes every file");
        writeBytes(file(), "token: abc\n");
        // No flags at all means mode 0: the file is there but cannot be opened, which read() has
        // to report as two separate facts.
        QVERIFY(QFile::setPermissions(file(), QFileDevice::Permissions()));
        const tokenfile::Contents c = tokenfile::read(file());
        QVERIFY(c.exists);
        QVERIFY(!c.readable);
        QString error;
        QVERIFY(!tokenfile::store(QStringLiteral("x"), error, file()));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));

        // A folder the learner may not write: no new file, no temporary left behind.
        QTemporaryDir locked;
        // Reading and entering stay allowed, so the folder can still be listed below; only
        // creating a file in it is forbidden.
        QVERIFY(QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!tokenfile::store(QStringLiteral("x"), error, locked.filePath(QStringLiteral("token"))));
        QVERIFY(QDir(locked.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void notUtf8OrAFolderIsUnreadable()
    {
        // The bytes FF and FE never occur in valid UTF-8.
        writeBytes(file(), "token: \xff\xfe\n");
        QVERIFY(!tokenfile::read(file()).readable);
        QString error;
        // Storing means writing the other lines back, which cannot be done faithfully for text
        // that did not decode, so the file is left alone.
        QVERIFY(!tokenfile::store(QStringLiteral("x"), error, file()));
        QCOMPARE(readBytes(file()), QByteArray("token: \xff\xfe\n")); // left as it was
        QVERIFY(QFile::remove(file()));

        // Puts a folder where the file should be; with something inside, it cannot be removed as
        // an empty one either.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("token/inside")));
        const tokenfile::Contents c = tokenfile::read(file());
        QVERIFY(c.exists && !c.readable);
        QVERIFY(!tokenfile::store(QStringLiteral("x"), error, file()));
        QVERIFY(!tokenfile::remove(error, file()));
        // init() removes only files, so a folder left here would break the tests that follow.
        QVERIFY(QDir(file()).removeRecursively());
    }

    void removeMissingIsNoFailure()
    {
        QString error;
        QVERIFY(tokenfile::remove(error, file()));
        writeBytes(file(), "token: x\n");
        QVERIFY(tokenfile::remove(error, file()));
        QVERIFY(!QFileInfo::exists(file()));
    }

    // Name, expected initials and the colour that belongs to those initials. Rows with the same
    // first initial share a colour: AV, AR and AC all have #f44336.
    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("color");
        QTest::newRow("Ali Veli") << "Ali Veli" << "AV" << "#f44336";
        QTest::newRow("ömer faruk") << "ömer faruk" << "ÖF" << "#9E9E9E";
        // A small i becomes a plain I, not the Turkish İ, so it meets the dotless ı of the next
        // row; a name already written with İ keeps it.
        QTest::newRow("ismail") << "ismail" << "I" << "#4CAF50";
        QTest::newRow("ılgaz") << "ılgaz" << "I" << "#4CAF50";
        QTest::newRow("İsmail Şahin") << "İsmail Şahin" << "İŞ" << "#8BC34A";
        // Only the first two words with a letter count, so "Kaya" adds nothing.
        QTest::newRow("Ali Rıza Kaya") << "Ali Rıza Kaya" << "AR" << "#f44336";
        QTest::newRow("William Smith") << "William Smith" << "WS" << "#9400D3";
        QTest::newRow("doubled blanks") << "  Ali  Veli" << "AV" << "#f44336";
        // A tab does not separate words: "Ali\tVeli" is one word and gives A, and the C comes from
        // "Can".
        QTest::newRow("tab inside a word") << "Ali\tVeli Can" << "AC" << "#f44336";
        QTest::newRow("çağrı") << "çağrı yıldız" << "ÇY" << "#673AB7";
        QTest::newRow("empty") << "" << "" << "#9400D3";
        QTest::newRow("blanks only") << "   " << "" << "#9400D3";
        // Letters only: a word of pictures, digits or signs gives no initial.
        QTest::newRow("picture between the names") << QStringLiteral("Ömer \U0001F600 Faruk") << "ÖF" << "#9E9E9E";
        QTest::newRow("picture first") << QStringLiteral("\U0001F600 ayşe") << "A" << "#f44336";
        // "42" has no letter and is passed over, while in "(Zeynep)" the bracket is skipped and
        // the Z is found.
        QTest::newRow("digits and signs") << "42 (Zeynep) Kaya" << "ZK" << "#10a167";
        // An O followed by the combining mark U+0308 must come out as the single letter Ö and get
        // the same colour as one.
        QTest::newRow("decomposed Ö") << QStringLiteral("O\u0308zlem Su") << "ÖS" << "#9E9E9E";
        // This letter takes two QChars in UTF-16; taking only the first would leave half a
        // character.
        QTest::newRow("letter beyond the BMP") << QStringLiteral("\U0001D400li Veli") << QStringLiteral("\U0001D400V")
                                                << "#9400D3";
        QTest::newRow("no letter at all") << QStringLiteral("\U0001F600 123") << "" << "#9400D3";
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QFETCH(QString, color);
        QCOMPARE(avatar::initials(name), initials);
        QCOMPARE(avatar::color(avatar::initials(name)), color);
    }
};

QTEST_GUILESS_MAIN(TestTokenFile)
#include "tst_tokenfile.moc"
