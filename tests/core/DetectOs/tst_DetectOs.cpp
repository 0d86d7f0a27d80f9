#include <QtTest>

#include "../base/unprivileged.h"
#include "configuration.h"
#include "detectos.h"
#include "testhome.h"

namespace {

QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "config/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The default content with the given tag, as the step writes it.
QByteArray defaultWithTag(const QByteArray &tag)
{
    QByteArray text = golden("default-windows.ini");
    text.replace("system = windows\n", "system = " + tag + "\n");
    return text;
}

const QString kIni = QStringLiteral("Config/talvo.ini");

// Sets XDG_CURRENT_DESKTOP for one test and puts the old value back.
class DesktopEnv
{
public:
    explicit DesktopEnv(const QByteArray &value, bool set = true)
        : m_had(qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")), m_old(qgetenv("XDG_CURRENT_DESKTOP"))
    {
        if (set)
            qputenv("XDG_CURRENT_DESKTOP", value);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
    }
    ~DesktopEnv()
    {
        if (m_had)
            qputenv("XDG_CURRENT_DESKTOP", m_old);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
    }

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace

class tst_DetectOs : public QObject
{
    Q_OBJECT
private slots:
    void osEnvironment_data();
    void osEnvironment();
    void sameTagNotWritten();
    void differingTag_data();
    void differingTag();
    void missingFile();
    void missingConfigFolder();
    void missingSystemSection_data();
    void missingSystemSection();
    void malformedFileUntouched();
    void readOnlyFileUntouched();
    void unreadableFileNotReplaced();
};

void tst_DetectOs::osEnvironment_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("tag");
    QTest::newRow("MATE") << QByteArray("MATE") << true << "mate";
    QTest::newRow("XFCE") << QByteArray("XFCE") << true << "pardus";
    QTest::newRow("GNOME") << QByteArray("GNOME") << true << "gnome";
    QTest::newRow("KDE") << QByteArray("KDE") << true << "kde";
    QTest::newRow("lower case") << QByteArray("gnome") << true << "gnome";
    QTest::newRow("mixed case") << QByteArray("Xfce") << true << "pardus";
    QTest::newRow("list, second known") << QByteArray("ubuntu:GNOME") << true << "gnome";
    QTest::newRow("list, first known wins") << QByteArray("MATE:GNOME") << true << "mate";
    QTest::newRow("flashback") << QByteArray("GNOME-Flashback:GNOME") << true << "gnome";
    QTest::newRow("name inside a longer name") << QByteArray("GNOME-Classic") << true << "xterm";
    QTest::newRow("other desktop") << QByteArray("X-Cinnamon") << true << "xterm";
    QTest::newRow("LXQt") << QByteArray("LXQt") << true << "xterm";
    QTest::newRow("empty") << QByteArray("") << true << "xterm";
    QTest::newRow("unset") << QByteArray() << false << "xterm";
}

void tst_DetectOs::osEnvironment()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, set);
    QFETCH(QString, tag);
    const DesktopEnv env(desktop, set);
    QCOMPARE(detectos::osEnvironment(), tag);
}

void tst_DetectOs::sameTagNotWritten()
{
    TestHome home(false);
    const DesktopEnv env("GNOME");
    const QByteArray text("# elle yazıldı\n[System]\nSystem=gnome\n\n[Tab]\ntab : 3\n");
    QVERIFY(home.write(kIni, text));
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile f(home.file(kIni));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    detectos d;
    d.writeIni();
    QCOMPARE(d.systemName, QStringLiteral("gnome"));
    QCOMPARE(home.read(kIni), text);
    QCOMPARE(QFileInfo(home.file(kIni)).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
}

void tst_DetectOs::differingTag_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty tag") << QByteArray("");
    QTest::newRow("other tag") << QByteArray("windows");
    QTest::newRow("same word, other case") << QByteArray("Gnome");
}

void tst_DetectOs::differingTag()
{
    QFETCH(QByteArray, stored);
    TestHome home(false);
    const DesktopEnv env("GNOME");
    QVERIFY(home.write(kIni, "# comment\n[Tab]\nTab = 3\n[System]\nsystem = " + stored + "\n[Mine]\nk = 50%%\n"));
    detectos().writeIni();
    // Every other setting stays; only the tag changes, through the store's whole-file write.
    QCOMPARE(home.read(kIni), QByteArray("[Tab]\ntab = 3\n\n[System]\nsystem = gnome\n\n[Mine]\nk = 50%%\n\n"));
}

void tst_DetectOs::missingFile()
{
    TestHome home(false);
    const DesktopEnv env("KDE");
    QVERIFY(QDir().mkpath(home.file(QStringLiteral("Config"))));
    detectos().writeIni();
    QCOMPARE(home.read(kIni), defaultWithTag("kde"));
    QCOMPARE(Configuration().getRun(Configuration().getSystem()), QStringLiteral("konsole --hold -e \"python3 {}\""));
}

void tst_DetectOs::missingConfigFolder()
{
    TestHome home(false);
    const DesktopEnv env("KDE");
    try {
        detectos().writeIni();
        QFAIL("the step should fail without a Config folder");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::Write);
    }
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("Config"))));
}

void tst_DetectOs::missingSystemSection_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no System section") << QByteArray("[Tab]\ntab = 3\n[Font]\ncode_font = Fira\n");
    QTest::newRow("System without its key") << QByteArray("[System]\nos = linux\n[Tab]\ntab = 3\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("tag with a bad percent") << QByteArray("[System]\nsystem = 5%\n");
}

void tst_DetectOs::missingSystemSection()
{
    QFETCH(QByteArray, text);
    TestHome home(false);
    const DesktopEnv env("MATE");
    QVERIFY(home.write(kIni, text));
    detectos().writeIni();
    QCOMPARE(home.read(kIni), defaultWithTag("mate"));
}

void tst_DetectOs::malformedFileUntouched()
{
    TestHome home(false);
    const DesktopEnv env("MATE");
    const QByteArray text("tab = 3\n[System]\nsystem = gnome\n");
    QVERIFY(home.write(kIni, text));
    try {
        detectos().writeIni();
        QFAIL("the step should fail on an unparsable file");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::Parse);
    }
    QCOMPARE(home.read(kIni), text);
}

void tst_DetectOs::readOnlyFileUntouched()
{
    TestHome home(false);
    const DesktopEnv env("MATE");
    const QByteArray text("[System]\nsystem = gnome\n");
    QVERIFY(home.write(kIni, text));
    const QFile::Permissions rx = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(home.path(), rx | QFile::WriteOwner);
    QFile::setPermissions(home.file(QStringLiteral("Config")), rx);
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const int result = runUnprivileged([] {
        try {
            detectos().writeIni();
            return 1;
        } catch (const ConfigError &e) {
            return e.kind() == ConfigError::Kind::Write ? 0 : 2;
        }
    });
    QFile::setPermissions(home.file(QStringLiteral("Config")), rx | QFile::WriteOwner);
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(result, 0);
    QCOMPARE(home.read(kIni), text);
}

void tst_DetectOs::unreadableFileNotReplaced()
{
    // Writable but not readable for the program: the store sees an empty copy, yet the file's
    // settings must not be replaced by the default content.
    TestHome home(false);
    const DesktopEnv env("MATE");
    const QByteArray text("[System]\nsystem = gnome\n[Tab]\ntab = 2\n");
    QVERIFY(home.write(kIni, text));
    const QFile::Permissions rx = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(home.path(), rx | QFile::WriteOwner);
    QFile::setPermissions(home.file(QStringLiteral("Config")), rx | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    QFile::setPermissions(home.file(kIni), QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const int result = runUnprivileged([] {
        if (!Configuration().fileUnreadable())
            return 3;
        try {
            detectos().writeIni();
            return 1;
        } catch (const ConfigError &e) {
            return e.kind() == ConfigError::Kind::Read ? 0 : 2;
        }
    });
    QFile::setPermissions(home.file(QStringLiteral("Config")), rx | QFile::WriteOwner);
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(result, 0);
    QCOMPARE(home.read(kIni), text);
    QCOMPARE(QDir(home.file(QStringLiteral("Config"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("talvo.ini")});
}

QTEST_GUILESS_MAIN(tst_DetectOs)
#include "tst_DetectOs.moc"
