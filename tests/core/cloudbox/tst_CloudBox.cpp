/*
 * Checks how a typed or served file name becomes a path in one local folder, how bytes are written
 * there, and how a failed download reply is turned into a message. Tests go from pure name
 * functions to real disk writes, then to replies built in memory, so nothing here touches the
 * network. The disk tests share one temporary folder that is made anew before each test and each
 * data row, so no result depends on the order they run in.
 */
#include "cloudbox.h"
#include "productservice.h"
#include "webrequest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots as tests, save init, which it calls itself, and the ones ending
// in _data, which fill the table for the slot of the same name. Renaming one of a pair without the
// other leaves QFETCH with no data.
class tst_CloudBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void boxFileName_data();
    void boxFileName();
    void typedNameWithSeparator_data();
    void typedNameWithSeparator();
    void plainFileName_data();
    void plainFileName();
    void boxFilePathStaysInTheFolder();
    void createBoxFileNeverReplaces();
    void writeDownloadIsByteExact();
    void writeDownloadRefusesPastTheCap();
    void downloadFailures_data();
    void downloadFailures();

private:
    // Replacing the pointer in init destroys the previous folder with all its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The canonical path has links in the temporary location resolved, so expected paths compare
    // equal as plain text. It is empty for a folder that does not exist, so this needs init to
    // have made m_dir. The trailing slash lets tests append a file name directly.
    QString box() const { return QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/TalvoKutu/"); }
};

void tst_CloudBox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(box()));
}

// The expected names follow one rule: what stands before the first dot is kept and ".py" is added.
// So "a.b.c" gives "a.py", not "a.b.py", and ".gizli", with nothing before its dot, gives just
// ".py". Blanks at either end are not trimmed.
void tst_CloudBox::boxFileName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("odev") << QStringLiteral("odev.py");
    QTest::newRow("other extension") << QStringLiteral("odev.txt") << QStringLiteral("odev.py");
    QTest::newRow("several dots") << QStringLiteral("a.b.c") << QStringLiteral("a.py");
    QTest::newRow("trailing dot") << QStringLiteral("odev.") << QStringLiteral("odev.py");
    QTest::newRow("leading dot") << QStringLiteral(".gizli") << QStringLiteral(".py");
    QTest::newRow("blanks stay") << QStringLiteral(" ödev 1 ") << QStringLiteral(" ödev 1 .py");
    QTest::newRow("already .py") << QStringLiteral("odev.py") << QStringLiteral("odev.py");
}

void tst_CloudBox::boxFileName()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(cloudbox::boxFileName(typed), name);
}

// Both slash kinds are refused on every platform, though a backslash is an ordinary name character
// on Unix.
void tst_CloudBox::typedNameWithSeparator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << QStringLiteral("odev") << false;
    QTest::newRow("subfolder") << QStringLiteral("alt/odev") << true;
    QTest::newRow("backslash") << QStringLiteral("alt\\odev") << true;
    QTest::newRow("parent") << QStringLiteral("../odev") << true;
}

void tst_CloudBox::typedNameWithSeparator()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QCOMPARE(cloudbox::hasSeparator(typed), refused);
}

void tst_CloudBox::plainFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("ascii") << QStringLiteral("odev.py") << true;
    QTest::newRow("blank and Turkish letters") << QStringLiteral("ödev 1.py") << true;
    QTest::newRow("dot file") << QStringLiteral(".py") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("parent step") << QStringLiteral("../x.py") << false;
    QTest::newRow("subfolder") << QStringLiteral("a/b.py") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b.py") << false;
    // The NUL is added as a QChar between two literals, so the string really holds three
    // characters and does not end at the "a".
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
}

void tst_CloudBox::plainFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(cloudbox::isPlainFileName(name), plain);
    // The path must be empty exactly when the name is refused. A missing folder gives an empty
    // path too, so the accepted rows rely on init having made box().
    QCOMPARE(cloudbox::boxFilePath(box(), name).isEmpty(), !plain);
}

void tst_CloudBox::boxFilePathStaysInTheFolder()
{
    QCOMPARE(cloudbox::boxFilePath(box(), QStringLiteral("ödev 1.py")), box() + QStringLiteral("ödev 1.py"));
    // A box folder that is a link to elsewhere is followed as a whole; the name still lies in it.
    const QString link = m_dir->path() + QStringLiteral("/Kutu/");
    // The link's own name must not end in a slash, so chopped(1) drops it; the later calls use the
    // form with the slash.
    QVERIFY(QFile::link(box(), link.chopped(1)));
    // The result keeps the link's spelling and is not resolved to the folder it points to.
    QCOMPARE(cloudbox::boxFilePath(link, QStringLiteral("a.py")), link + QStringLiteral("a.py"));
    // No folder, no path.
    QVERIFY(cloudbox::boxFilePath(m_dir->path() + QStringLiteral("/yok/"), QStringLiteral("a.py")).isEmpty());
}

void tst_CloudBox::createBoxFileNeverReplaces()
{
    const QString path = box() + QStringLiteral("odev.py");
    const cloudbox::WriteResult first = cloudbox::createBoxFile(path, "print(1)\n");
    QVERIFY2(first.ok, qPrintable(first.error));
    const cloudbox::WriteResult second = cloudbox::createBoxFile(path, "print(2)\n");
    QVERIFY(!second.ok);
    QVERIFY(!second.error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The first content shows that the refused second call did not truncate or overwrite the file.
    QCOMPARE(f.readAll(), QByteArray("print(1)\n"));
    // A missing folder is an error, not made on the way.
    QVERIFY(!cloudbox::createBoxFile(box() + QStringLiteral("alt/odev.py"), "x").ok);
    QVERIFY(!QFileInfo::exists(box() + QStringLiteral("alt")));
}

void tst_CloudBox::writeDownloadIsByteExact()
{
    const QString path = box() + QStringLiteral("indir.py");
    const QByteArray bytes("a = 1\r\nb = '\xC3\xB6'\r\x00\xFF\n", 17);
    // An older file is put in place first, so the next call has to replace it rather than create
    // it.
    QVERIFY(cloudbox::writeDownload(path, "eski").ok);
    const cloudbox::WriteResult r = cloudbox::writeDownload(path, bytes);
    QVERIFY2(r.ok, qPrintable(r.error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    // The one entry shows that no helper file is left beside the target; Hidden is asked for so
    // that a leftover starting with a dot would be seen too.
    QCOMPARE(QDir(box()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("indir.py")});
    // A folder of that name is never replaced.
    QVERIFY(QDir().mkpath(box() + QStringLiteral("klasor.py")));
    QVERIFY(!cloudbox::writeDownload(box() + QStringLiteral("klasor.py"), bytes).ok);
    QVERIFY(QFileInfo(box() + QStringLiteral("klasor.py")).isDir());
}

// A file larger than a reply may be is refused before anything is written, an old file kept.
void tst_CloudBox::writeDownloadRefusesPastTheCap()
{
    const QString path = box() + QStringLiteral("buyuk.py");
    QVERIFY(cloudbox::writeDownload(path, "eski").ok);
    // One byte over the cap is the smallest size that must be refused. The cast means the cap has
    // to stay below the largest int.
    const QByteArray big(int(webrequest::kMaxReplyBytes) + 1, 'x');
    const cloudbox::WriteResult r = cloudbox::writeDownload(path, big);
    QVERIFY(!r.ok);
    // Only this part of the sentence is compared, so the rest of its wording may change freely.
    QVERIFY2(r.error.contains(QStringLiteral("sınırından büyük")), qPrintable(r.error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("eski"));
    QCOMPARE(QDir(box()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("buyuk.py")});
    // The cap itself is taken.
    QVERIFY(cloudbox::writeDownload(path, QByteArray(int(webrequest::kMaxReplyBytes), 'y')).ok);
    QCOMPARE(QFileInfo(path).size(), webrequest::kMaxReplyBytes);
}

// The expected text is the description from a JSON body if it is a non-blank string, otherwise a
// fixed sentence with the HTTP status. Trying later may help for 408, 429, 500 and 502, but not
// for 401 or 404.
void tst_CloudBox::downloadFailures_data()
{
    QTest::addColumn<bool>("replied");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body"); // or the transport's error text when no reply came
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("laterMayHelp");
    const QString status404 = QStringLiteral("Dosya indirilemedi (HTTP durumu 404).");
    QTest::newRow("the service's 404") << true << 404 << QByteArray(R"({"ok":false,"description":"Dosya bulunamadı."})")
                                       << QStringLiteral("Dosya bulunamadı.") << false;
    QTest::newRow("a 404 page") << true << 404 << QByteArray("<html>yok</html>") << status404 << false;
    QTest::newRow("a description that is no text") << true << 404 << QByteArray(R"({"ok":false,"description":7})")
                                                    << status404 << false;
    QTest::newRow("an empty description") << true << 404 << QByteArray(R"({"ok":false,"description":"  "})")
                                          << status404 << false;
    QTest::newRow("the sign-in refused") << true << 401 << QByteArray(R"({"ok":false,"description":"Oturum açmanız gerekiyor."})")
                                         << QStringLiteral("Oturum açmanız gerekiyor.") << false;
    QTest::newRow("the service failing") << true << 500 << QByteArray(R"({"ok":false,"description":"Sunucuda hata."})")
                                         << QStringLiteral("Sunucuda hata.") << true;
    QTest::newRow("a gateway's 502 page") << true << 502 << QByteArray("<html>Bad Gateway</html>")
                                          << QStringLiteral("Dosya indirilemedi (HTTP durumu 502).") << true;
    QTest::newRow("busy") << true << 429 << QByteArray() << QStringLiteral("Dosya indirilemedi (HTTP durumu 429).") << true;
    QTest::newRow("request timeout") << true << 408 << QByteArray() << QStringLiteral("Dosya indirilemedi (HTTP durumu 408).")
                                     << true;
    QTest::newRow("no reply") << false << 0 << QByteArray("Sunucuya bağlanılamadı.") << QStringLiteral("Sunucuya bağlanılamadı.")
                              << true;
    const QString tooLarge = webrequest::tooLargeText(webrequest::kMaxReplyBytes);
    // This row has the same shape as "no reply", with no transport and status 0, yet expects the
    // opposite hint. Only the error text differs, so the text is what tells the two apart; taking
    // it from tooLargeText keeps the row in step with the cap.
    QTest::newRow("past the cap") << false << 0 << tooLarge.toUtf8() << tooLarge << false;
}

// A failed download carries the service's own sentence where it gave one, and whether trying
// again later may help.
void tst_CloudBox::downloadFailures()
{
    QFETCH(bool, replied);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(bool, laterMayHelp);
    webrequest::Reply reply;
    reply.transportOk = replied;
    reply.status = status;
    if (replied) {
        reply.body = body;
        // An empty body, as in the 408 and 429 rows, does not start with a brace and so goes out
        // as HTML.
        const QByteArray type = body.startsWith('{') ? QByteArrayLiteral("application/json") : QByteArrayLiteral("text/html");
        reply.headers.append(webrequest::Header(QByteArrayLiteral("Content-Type"), type));
    } else {
        reply.error = QString::fromUtf8(body);
    }
    const productservice::Result r = productservice::readDownload(reply);
    QCOMPARE(r.kind, productservice::Result::Failed);
    QCOMPARE(r.error, text);
    QCOMPARE(r.laterMayHelp, laterMayHelp);
    // Even when the reply had a body, such as an error page, none of it may come back as file
    // content.
    QVERIFY(r.content.isEmpty());
}

// The guiless main sets up a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_CloudBox)
#include "tst_CloudBox.moc"
