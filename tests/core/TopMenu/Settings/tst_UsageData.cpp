#include <QtTest>

#include <memory>

#include "configuration.h"
#include "testhome.h"
#include "usagedata.h"

namespace {

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// The usage-data removal in the configured log folder, the file-manager command and the rules
// of the settings dialog that need no window.
class tst_UsageData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderFollowsTheSetting_data();
    void folderFollowsTheSetting();
    void removesOnlyUsageFiles();
    void emptyFolderSucceeds();
    void missingFolderFails();
    void missingSettingFails();
    void fileManager_data();
    void fileManager();
    void dialogFontSize();
    void roundHalfEven_data();
    void roundHalfEven();
    void switches();

private:
    std::unique_ptr<TestHome> m_home;
    void setLogFolder(const QString &value);
};

void tst_UsageData::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    Configuration::writeFile(Configuration().setStandard());
}

void tst_UsageData::cleanup()
{
    m_home.reset();
}

void tst_UsageData::setLogFolder(const QString &value)
{
    Configuration c;
    c.updateConfig(QStringLiteral("Logging"), QStringLiteral("log_folder"), value);
}

void tst_UsageData::folderFollowsTheSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("relative"); // expected, below the program folder
    QTest::newRow("default") << "Log" << "Log";
    QTest::newRow("other folder") << "Veriler/Kullanim" << "Veriler/Kullanim";
    QTest::newRow("trailing slash") << "Log/" << "Log";
    QTest::newRow("dot segments") << "Data/../Log" << "Log";
}

void tst_UsageData::folderFollowsTheSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, relative);
    setLogFolder(setting);
    QVERIFY(QDir().mkpath(m_home->file(relative)));
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    QCOMPARE(usagedata::folder(Configuration()), home + QLatin1Char('/') + relative);

    // An absolute folder is taken as it is, its links resolved.
    QTemporaryDir outside;
    const QString link = m_home->file(QStringLiteral("loglink"));
    QVERIFY(QFile::link(outside.path(), link));
    setLogFolder(link);
    QCOMPARE(usagedata::folder(Configuration()), QFileInfo(outside.path()).canonicalFilePath());
}

void tst_UsageData::removesOnlyUsageFiles()
{
    const QString log = m_home->file(QStringLiteral("Logs2"));
    QVERIFY(QDir().mkpath(log + QStringLiteral("/ExamLogs")));
    QVERIFY(QDir().mkpath(log + QStringLiteral("/folder.json")));
    for (const char *name : {"1234-2024_01_01-10_00_00.000.json", "5678-2024_01_02-10_00_00.000.json", ".json",
                             "chat.log", "X.JSON", "a.json.bak", "notes.txt", "ExamLogs/exam.json",
                             "folder.json/inner.json"})
        QVERIFY(m_home->write(QStringLiteral("Logs2/") + QLatin1String(name), "{}"));
    QVERIFY(m_home->write(QStringLiteral("Log/kept.json"), "{}")); // the default folder is not the setting
    setLogFolder(QStringLiteral("Logs2"));

    const usagedata::Removal r = usagedata::remove(usagedata::folder(Configuration()));
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList removed = r.removed;
    removed.sort();
    QCOMPARE(removed, (QStringList{".json", "1234-2024_01_01-10_00_00.000.json", "5678-2024_01_02-10_00_00.000.json"}));
    QCOMPARE(entries(log), (QStringList{"ExamLogs", "X.JSON", "a.json.bak", "chat.log", "folder.json", "notes.txt"}));
    QCOMPARE(entries(log + QStringLiteral("/ExamLogs")), QStringList{"exam.json"});
    QCOMPARE(entries(log + QStringLiteral("/folder.json")), QStringList{"inner.json"});
    QVERIFY(QFileInfo::exists(m_home->file(QStringLiteral("Log/kept.json"))));
    QVERIFY(QFileInfo::exists(m_home->file(QStringLiteral("Config/talvo.ini"))));
}

void tst_UsageData::emptyFolderSucceeds()
{
    const QString log = m_home->file(QStringLiteral("Log"));
    QDir().mkpath(log);
    QVERIFY(m_home->write(QStringLiteral("Log/chat.log"), "x"));
    const usagedata::Removal r = usagedata::remove(log);
    QVERIFY(r.ok);
    QVERIFY(r.removed.isEmpty());
    QVERIFY(QFileInfo::exists(log + QStringLiteral("/chat.log")));
}

void tst_UsageData::missingFolderFails()
{
    const usagedata::Removal r = usagedata::remove(m_home->file(QStringLiteral("yok")));
    QVERIFY(!r.ok);
    QVERIFY(r.error.contains(QStringLiteral("yok")));
}

void tst_UsageData::missingSettingFails()
{
    IniContent content = Configuration().setStandard();
    IniContent without;
    for (const QString &section : content.sections()) {
        without.addSection(section);
        for (const QString &key : content.keys(section))
            if (!(section == QLatin1String("Logging") && key == QLatin1String("log_folder")))
                without.set(section, key, content.raw(section, key));
    }
    Configuration::writeFile(without);
    QVERIFY_EXCEPTION_THROWN(usagedata::folder(Configuration()), ConfigError);
}

void tst_UsageData::fileManager_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    const QString folder = QStringLiteral("/home/öğrenci/Talvo Programı/Log");
    QTest::newRow("windows") << "windows" << "explorer" << QStringLiteral("\\home\\öğrenci\\Talvo Programı\\Log");
    QTest::newRow("mac") << "mac" << "open" << folder;
    QTest::newRow("linux desktop") << "gnome" << "xdg-open" << folder;
    QTest::newRow("letter case counts") << "Windows" << "xdg-open" << folder;
    QTest::newRow("empty tag") << "" << "xdg-open" << folder;
}

void tst_UsageData::fileManager()
{
    QFETCH(QString, tag);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    const usagedata::Command cmd = usagedata::fileManagerCommand(tag, QStringLiteral("/home/öğrenci/Talvo Programı/Log"));
    QCOMPARE(cmd.program, program);
    QCOMPARE(cmd.arguments, QStringList{argument}); // one argument, blanks and all
}

void tst_UsageData::dialogFontSize()
{
    QCOMPARE(settingsrules::dialogFontSize(12, 120), 10);
    QCOMPARE(settingsrules::dialogFontSize(12, 96), 12);
    QCOMPARE(settingsrules::dialogFontSize(12, 144), 12);
    QCOMPARE(settingsrules::dialogFontSize(12, 192), 12);
}

void tst_UsageData::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("10.5") << 10.5 << 10;
    QTest::newRow("11.5") << 11.5 << 12;
    QTest::newRow("12") << 12.0 << 12;
    QTest::newRow("12.4") << 12.4 << 12;
    QTest::newRow("12.6") << 12.6 << 13;
}

void tst_UsageData::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(settingsrules::roundHalfEven(value), rounded);
}

void tst_UsageData::switches()
{
    QCOMPARE(settingsrules::switchText(Qt::Unchecked), QStringLiteral("False"));
    QCOMPARE(settingsrules::switchText(Qt::Checked), QStringLiteral("True"));
    QCOMPARE(settingsrules::switchText(Qt::PartiallyChecked), QStringLiteral("True"));
    QVERIFY(!settingsrules::switchChecked(QStringLiteral("False")));
    for (const char *stored : {"True", "false", "0", ""})
        QVERIFY2(settingsrules::switchChecked(QLatin1String(stored)), stored);
}

QTEST_GUILESS_MAIN(tst_UsageData)
#include "tst_UsageData.moc"
