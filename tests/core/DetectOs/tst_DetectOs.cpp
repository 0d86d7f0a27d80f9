/*
 * Checks the step that works out the running desktop and stores a matching tag in
 * Config/talvo.ini. A test sets up a TestHome and a DesktopEnv, writes a settings file by hand
 * where it needs one, runs detectos().writeIni() and reads the result back, as raw bytes or
 * through a new Configuration. The outcomes covered are no write at all, a changed tag, a file
 * made from the default content, and missing defaults merged into an existing file. The failure
 * tests check the kind of ConfigError and that nothing on disk was replaced or created.
 */
#include <QtTest>

#include "../base/unprivileged.h"
#include "configuration.h"
#include "detectos.h"
#include "testhome.h"

namespace {

// TEST_DATA_DIR has to be a string literal ending in a slash, because it is joined to "config/" at
// compile time. A file that cannot be opened gives an empty array, so a missing golden file shows
// up as a failed comparison.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "config/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The default content with the given tag, as the step writes it.
QByteArray defaultWithTag(const QByteArray &tag)
{
    QByteArray text = golden("default-windows.ini");
    // The newline belongs to the pattern so that only the complete value matches. If the golden
    // file spelled this line differently, nothing would be replaced and the text would keep its
    // old tag.
    text.replace("system = windows\n", "system = " + tag + "\n");
    return text;
}

const QString kIni = QStringLiteral("Config/talvo.ini");

// Sets XDG_CURRENT_DESKTOP for one test and puts the old value back.
class DesktopEnv
{
public:
    // The initialisers run before the body, so the old value is read before it is overwritten.
    // Keep the object in a named variable: a temporary would restore the old value at the end of
    // its own statement.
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
    // qgetenv() gives an empty array both for an unset variable and for an empty one. This flag
    // lets the destructor unset the variable again instead of leaving it set but empty.
    bool m_had;
    QByteArray m_old;
};

} // namespace

// QTest runs the private slots in the order declared here. A slot whose name has a matching _data
// slot runs once for each row, so the two names must stay in step.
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
    void readmeWebServiceSnippetWorksAsWritten();
    void malformedFileUntouched();
    void readOnlyFileUntouched();
    void unreadableFileNotReplaced();
};

void tst_DetectOs::osEnvironment_data()
{
    QTest::addColumn<QByteArray>("desktop");
    // The byte array alone cannot tell an empty variable from an unset one, so this column carries
    // the difference to DesktopEnv.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("tag");
    QTest::newRow("MATE") << QByteArray("MATE") << true << "mate";
    // The tag is not simply the desktop name in lower case: XFCE maps to "pardus".
    QTest::newRow("XFCE") << QByteArray("XFCE") << true << "pardus";
    QTest::newRow("GNOME") << QByteArray("GNOME") << true << "gnome";
    QTest::newRow("KDE") << QByteArray("KDE") << true << "kde";
    QTest::newRow("lower case") << QByteArray("gnome") << true << "gnome";
    QTest::newRow("mixed case") << QByteArray("Xfce") << true << "pardus";
    // The variable is a colon-separated list. "ubuntu" is unknown and passed over, then GNOME
    // gives "gnome"; in the next row MATE comes first and decides.
    QTest::newRow("list, second known") << QByteArray("ubuntu:GNOME") << true << "gnome";
    QTest::newRow("list, first known wins") << QByteArray("MATE:GNOME") << true << "mate";
    QTest::newRow("flashback") << QByteArray("GNOME-Flashback:GNOME") << true << "gnome";
    // Only a whole list element counts, in either case of letters. "GNOME-Classic" merely contains
    // a known name, so it falls to the default "xterm", while the flashback row succeeds through
    // its second element.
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
    // The comment, the capital key and the "tab : 3" form would not survive the store's whole-file
    // write, so a needless rewrite changes the bytes. The capital key also shows that key names
    // are matched without regard to case.
    const QByteArray text("# elle yazıldı\n[System]\nSystem=gnome\n\n[Tab]\ntab : 3\n");
    QVERIFY(home.write(kIni, text));
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        // Setting the time needs an open file. ReadWrite keeps the content, where WriteOnly alone
        // would truncate it. The block closes the file before the step runs.
        QFile f(home.file(kIni));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    detectos d;
    d.writeIni();
    QCOMPARE(d.systemName, QStringLiteral("gnome"));
    QCOMPARE(home.read(kIni), text);
    // The time was moved three days back, so even a rewrite with identical bytes would show here.
    // Whole seconds are compared because a file system may store times more coarsely than
    // QDateTime does.
    QCOMPARE(QFileInfo(home.file(kIni)).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
}

void tst_DetectOs::differingTag_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty tag") << QByteArray("");
    QTest::newRow("other tag") << QByteArray("windows");
    // The stored tag is compared with regard to case, so "Gnome" counts as different and is
    // rewritten as "gnome".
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
    // The step makes the file but not its folder, so the folder has to exist first;
    // missingConfigFolder covers the other case.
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
        // QFAIL records the failure and returns from the test, so the folder check below is
        // reached only after a ConfigError was caught.
        QFAIL("the step should fail without a Config folder");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::Write);
    }
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("Config"))));
}

void tst_DetectOs::missingSystemSection_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("kept"); // section/key=value lines the file must still hold
    QTest::newRow("no System section") << QByteArray("[Tab]\ntab = 3\n[Font]\ncode_font = Fira\n")
                                       << QStringList{QStringLiteral("Tab/tab=3"), QStringLiteral("Font/code_font=Fira")};
    QTest::newRow("System without its key") << QByteArray("[System]\nos = linux\n[Tab]\ntab = 3\n")
                                            << QStringList{QStringLiteral("System/os=linux"), QStringLiteral("Tab/tab=3")};
    QTest::newRow("a section of its own") << QByteArray("[Okul]\nad = Örnek Lisesi\n")
                                          << QStringList{QStringLiteral("Okul/ad=Örnek Lisesi")};
    // An empty list of kept lines selects the stricter check in the test, a byte comparison with
    // the default content.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // "5%" cannot be read as a tag, so this file counts as having none and the value is replaced.
    // That is why the kept line names the new tag and not the old text.
    QTest::newRow("tag with a bad percent") << QByteArray("[System]\nsystem = 5%\n")
                                            << QStringList{QStringLiteral("System/system=mate")};
}

// Without a tag the file keeps every key it has, gains the default content's missing keys and
// the tag; an empty file becomes exactly the default content.
void tst_DetectOs::missingSystemSection()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, kept);
    TestHome home(false);
    const DesktopEnv env("MATE");
    QVERIFY(home.write(kIni, text));
    detectos().writeIni();
    if (kept.isEmpty()) {
        QCOMPARE(home.read(kIni), defaultWithTag("mate"));
        return;
    }
    const Configuration after;
    QCOMPARE(after.getSystem(), QStringLiteral("mate"));
    QStringList keptKeys;
    for (const QString &line : kept) {
        // A line is cut at its first slash and then at its first equals sign:
        // "Font/code_font=Fira" gives section "Font", key "code_font" and value "Fira". A value
        // may therefore contain further equals signs, but a section name may not contain a slash.
        const QString section = line.section(QLatin1Char('/'), 0, 0);
        const QString key = line.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
        QCOMPARE(after.config.get(section, key), line.section(QLatin1Char('='), 1));
        keptKeys << section + QLatin1Char('/') + key;
    }
    const IniContent defaults = after.setStandard();
    for (const QString &section : defaults.sections())
        for (const QString &key : defaults.keys(section))
            if (!keptKeys.contains(section + QLatin1Char('/') + key) && key != QLatin1String("system"))
                QCOMPARE(after.config.raw(section, key), defaults.raw(section, key));
    // A second start finds its tag and writes nothing.
    const QByteArray written = home.read(kIni);
    detectos().writeIni();
    QCOMPARE(home.read(kIni), written);
}

// The README's [WebService] lines, exactly as the README shows them, as a whole settings file: the
// school's address and times stay, and the program gets its defaults and its tag besides.
void tst_DetectOs::readmeWebServiceSnippetWorksAsWritten()
{
    QFile readme(QStringLiteral(TEST_DATA_DIR "../../README.md"));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QList<QByteArray> lines = readme.readAll().split('\n');
    QByteArray snippet;
    int indent = -1;
    QMap<QString, QString> shown; // key -> value as the snippet gives it
    for (const QByteArray &line : lines) {
        // Before the heading is found, lines are skipped; the heading itself sets the indent and
        // falls through to be collected. After that a blank line ends the block, and so does text
        // left of the indent. With an indent of 4, "    base_url = x" is kept as "base_url = x".
        // With an indent of 0, only a blank line ends the block.
        if (indent < 0) {
            if (line.trimmed() == "[WebService]")
                indent = line.indexOf('[');
            else
                continue;
        } else if (line.trimmed().isEmpty() || line.left(indent).trimmed().size() > 0 || line.size() <= indent) {
            break;
        }
        const QByteArray text = line.mid(indent);
        snippet += text + '\n';
        const int eq = text.indexOf('=');
        // The heading has no equals sign and is left out of the map. Cutting at the first one
        // keeps an address whole even if it contains another.
        if (eq > 0)
            shown.insert(QString::fromUtf8(text.left(eq).trimmed()), QString::fromUtf8(text.mid(eq + 1).trimmed()));
    }
    QVERIFY2(indent >= 0, "the README shows no [WebService] lines");
    QVERIFY2(shown.contains(QStringLiteral("base_url")), snippet.constData());

    TestHome home(false);
    const DesktopEnv env("GNOME");
    QVERIFY(home.write(kIni, snippet));
    detectos().writeIni();
    const Configuration after;
    QCOMPARE(after.getSystem(), QStringLiteral("gnome"));
    QCOMPARE(after.getWebServiceUrl(), shown.value(QStringLiteral("base_url")));
    // The times are checked only when the README shows them, so the README may drop either line
    // without breaking the test.
    if (shown.contains(QStringLiteral("timeout")))
        QCOMPARE(after.getWebTimeout(), shown.value(QStringLiteral("timeout")).toInt());
    if (shown.contains(QStringLiteral("startup_timeout")))
        QCOMPARE(after.getWebStartupTimeout(), shown.value(QStringLiteral("startup_timeout")).toInt());
    QCOMPARE(after.getRun(after.getSystem()), Configuration().setStandard().get(QStringLiteral("Run"), QStringLiteral("gnome")));
    QCOMPARE(after.getTab(), after.setStandard().get(QStringLiteral("Tab"), QStringLiteral("tab")));
    QCOMPARE(after.getEditorFont(), after.setStandard().get(QStringLiteral("Font"), QStringLiteral("editor_font")));
}

void tst_DetectOs::malformedFileUntouched()
{
    TestHome home(false);
    const DesktopEnv env("MATE");
    // A key before the first section heading makes the file unparsable. The step must then report
    // Parse and leave the bytes alone, not fall back to the default content.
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
    // The home stays open for others to enter, so the unprivileged run can reach the file. Config
    // loses its write bit, which stops a new file from being created or renamed into place, and
    // the file loses its own, which stops writing in place.
    QFile::setPermissions(home.path(), rx | QFile::WriteOwner);
    QFile::setPermissions(home.file(QStringLiteral("Config")), rx);
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Permission bits do not hold back root, hence the detour through runUnprivileged. QCOMPARE
    // returns without a value and cannot be used in a lambda that returns int, so the outcome is a
    // code: 0 for the expected error, 1 for no error, 2 for another kind.
    const int result = runUnprivileged([] {
        try {
            detectos().writeIni();
            return 1;
        } catch (const ConfigError &e) {
            return e.kind() == ConfigError::Kind::Write ? 0 : 2;
        }
    });
    // Permissions are put back before the first comparison, because a failing QCOMPARE returns at
    // once and would leave the folder locked.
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
    // Here the folder is writable for everyone, so replacing the file would succeed. Only the
    // step's own refusal, reported as Read, can keep the old settings.
    QFile::setPermissions(home.file(QStringLiteral("Config")), rx | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    QFile::setPermissions(home.file(kIni), QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const int result = runUnprivileged([] {
        // Code 3 means the file was not reported as unreadable, so the situation under test never
        // arose.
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
    // Hidden files are listed too, so a temporary file left beside the settings would fail the
    // test.
    QCOMPARE(QDir(home.file(QStringLiteral("Config"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("talvo.ini")});
}

// The guiless main needs no display. The moc include after it is required because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_DetectOs)
#include "tst_DetectOs.moc"
