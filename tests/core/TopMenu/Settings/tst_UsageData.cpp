/*
 * Checks how usage files are found, deleted and reported, working on real files below a program
 * folder that init() builds anew for each data row. Most tests follow one path: the log_folder
 * setting gives the folder list, remove() or removeAll() works through it and returns a Removal,
 * and removalReport() turns that into the lines shown to the user. The tests compare the returned
 * lists with what is left on disk, so a wrong report and a wrong deletion both show. The last
 * tests check a command builder and small rules for fonts and switches, which work on plain
 * values.
 */
#include <QProcess>
#include <QtTest>

#include <unistd.h>

#include <memory>

#include "configuration.h"
#include "testhome.h"
#include "usagedata.h"

namespace {

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // A QDir sorts its listing without regard to case by default. This sort goes by character
    // code, so expected lists must put "." before digits, digits before capitals and capitals
    // before small letters, as in ".json", "9-...", "X.JSON", "a.json.bak".
    names.sort();
    return names;
}

} // namespace

// The usage-data removal (activity-log files only) in the configured log folder and Log, the file-manager command and the rules
// of the settings dialog that need no window.
class tst_UsageData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderFollowsTheSetting_data();
    void folderFollowsTheSetting();
    void activityLogNames_data();
    void activityLogNames();
    void removesOnlyUsageFiles();
    void removeAllTakesChatAndErrorLogs_data();
    void removeAllTakesChatAndErrorLogs();
    void defaultFolderOnce();
    void emptyFolderSucceeds();
    void missingFolderFails();
    void undeletableFileIsNamed();
    void missingSettingFails();
    void fileManager_data();
    void fileManager();
    void dialogFontSize();
    void roundHalfEven_data();
    void roundHalfEven();
    void switches();

private:
    // Null while activityLogNames runs, because init() returns early there; that test must not
    // touch it.
    std::unique_ptr<TestHome> m_home;
    void setLogFolder(const QString &value);
};

// Runs before each data row, not just once per test function, so files left by one row cannot
// reach the next.
void tst_UsageData::init()
{
    if (qstrcmp(QTest::currentTestFunction(), "activityLogNames") == 0)
        return; // names only: no program folder needed
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    // Gives every setting its standard value on disk, so a test changes just the key it is about
    // and a new Configuration finds the rest.
    Configuration::writeFile(Configuration().setStandard());
}

void tst_UsageData::cleanup()
{
    m_home.reset();
}

// Changes the one key through a Configuration of its own. The tests build another Configuration
// afterwards for the call under test, so that it starts from the changed setting.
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
    // The expected value is the resolved path: "Data/../Log" and "Log/" must both give the same
    // text as plain "Log", or one folder could appear twice under two spellings.
    QTest::newRow("dot segments") << "Data/../Log" << "Log";
}

void tst_UsageData::folderFollowsTheSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, relative);
    setLogFolder(setting);
    QVERIFY(QDir().mkpath(m_home->file(relative)));
    // The program folder may itself lie behind a link. Since folder() returns resolved paths, the
    // expected path must be built from the resolved home too.
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    QCOMPARE(usagedata::folder(Configuration()), home + QLatin1Char('/') + relative);

    // An absolute folder is taken as it is, its links resolved.
    QTemporaryDir outside;
    const QString link = m_home->file(QStringLiteral("loglink"));
    QVERIFY(QFile::link(outside.path(), link));
    setLogFolder(link);
    QCOMPARE(usagedata::folder(Configuration()), QFileInfo(outside.path()).canonicalFilePath());
}

void tst_UsageData::activityLogNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usage");
    // The accepted form, read from this row: digits, a hyphen, the date with underscores, a
    // hyphen, the time with underscores, a dot, three digits of milliseconds and a lower-case
    // ".json". The refused rows below each break one part of it.
    QTest::newRow("the activity log's own") << "1099511627775-2024_01_31-09_05_07.042.json" << true;
    QTest::newRow("short machine id") << "1-2024_01_01-10_00_00.000.json" << true;
    QTest::newRow("a learner's notes") << "odev_notlari.json" << false;
    QTest::newRow("package.json") << "package.json" << false;
    QTest::newRow("bare extension") << ".json" << false;
    QTest::newRow("capital extension") << "1-2024_01_01-10_00_00.000.JSON" << false;
    QTest::newRow("no milliseconds") << "1-2024_01_01-10_00_00.json" << false;
    QTest::newRow("no machine id") << "-2024_01_01-10_00_00.000.json" << false;
    QTest::newRow("letters for the id") << "abc-2024_01_01-10_00_00.000.json" << false;
    QTest::newRow("a copy") << "1-2024_01_01-10_00_00.000 (1).json" << false;
    // In many regular expressions "$" also matches just before a final line feed, so a pattern
    // ending that way would accept this name.
    QTest::newRow("trailing line feed") << "1-2024_01_01-10_00_00.000.json\n" << false;
    // Arabic-Indic digits count as digits in Unicode. A check that accepts any Unicode digit would
    // let this name through, but only 0 to 9 may pass.
    QTest::newRow("other digits") << QStringLiteral("1-٢٠٢٤_01_01-10_00_00.000.json") << false;
}

void tst_UsageData::activityLogNames()
{
    QFETCH(QString, name);
    QFETCH(bool, usage);
    QCOMPARE(usagedata::isActivityLogName(name), usage);
}

// Mixes two real log files with near misses in the configured folder and puts one more log in the
// standard Log folder. Three files must go and everything else must stay.
void tst_UsageData::removesOnlyUsageFiles()
{
    const QString log = m_home->file(QStringLiteral("Logs2"));
    QVERIFY(QDir().mkpath(log + QStringLiteral("/ExamLogs")));
    // A folder whose name has the form of a log file. It must survive together with its content,
    // so the name alone is not enough for deletion.
    QVERIFY(QDir().mkpath(log + QStringLiteral("/9-2024_01_01-10_00_00.000.json")));
    // The file in ExamLogs has a perfect log name, yet it stays because the removal does not go
    // down into subfolders.
    for (const char *name : {"1234-2024_01_01-10_00_00.000.json", "5678-2024_01_02-10_00_00.000.json", ".json",
                             "chat.log", "X.JSON", "a.json.bak", "notes.txt", "odev_notlari.json", "package.json",
                             "ExamLogs/1-2024_01_01-10_00_00.000.json", "9-2024_01_01-10_00_00.000.json/inner.json"})
        QVERIFY(m_home->write(QStringLiteral("Logs2/") + QLatin1String(name), "{}"));
    // Log of the program folder holds usage data from before the setting changed.
    QVERIFY(m_home->write(QStringLiteral("Log/kept.json"), "{}"));
    QVERIFY(m_home->write(QStringLiteral("Log/77-2023_12_31-23_59_59.999.json"), "{}"));
    setLogFolder(QStringLiteral("Logs2"));

    // The order matters: the configured folder comes first and the standard Log second. The counts
    // and the report lines below follow the same order.
    const QStringList folders = usagedata::folders(Configuration());
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    QCOMPARE(folders, (QStringList{home + QStringLiteral("/Logs2"), home + QStringLiteral("/Log")}));
    const usagedata::Removal r = usagedata::remove(folders);
    QVERIFY2(r.ok, qPrintable(r.errors.join(QLatin1Char('\n'))));
    // Sorted on a copy, so the comparison does not depend on the order in which a folder's files
    // were deleted.
    QStringList removed = r.removed;
    removed.sort();
    QCOMPARE(removed, (QStringList{home + QStringLiteral("/Log/77-2023_12_31-23_59_59.999.json"),
                                   home + QStringLiteral("/Logs2/1234-2024_01_01-10_00_00.000.json"),
                                   home + QStringLiteral("/Logs2/5678-2024_01_02-10_00_00.000.json")}));
    // Runs parallel to the folder list: index 0 is Logs2 with two files, index 1 is Log with one.
    QCOMPARE(r.counts, (QVector<int>{2, 1}));
    QCOMPARE(entries(log), (QStringList{".json", "9-2024_01_01-10_00_00.000.json", "ExamLogs", "X.JSON", "a.json.bak",
                                        "chat.log", "notes.txt", "odev_notlari.json", "package.json"}));
    QCOMPARE(entries(log + QStringLiteral("/ExamLogs")), QStringList{"1-2024_01_01-10_00_00.000.json"});
    QCOMPARE(entries(m_home->file(QStringLiteral("Log"))), QStringList{"kept.json"});
    QCOMPARE(usagedata::removalReport(r),
             (QStringList{"Tüm Kullanım Verileri Silindi", home + QStringLiteral("/Logs2: 2 etkinlik kaydı dosyası silindi."),
                          home + QStringLiteral("/Log: 1 etkinlik kaydı dosyası silindi.")}));
}

// "Tüm Kullanım ve Hata Verileriniz Silinecek": besides the usage files, the chat log and the
// error log database (with its journal) go, and the report names each; the rest stays.
void tst_UsageData::removeAllTakesChatAndErrorLogs_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("both present") << true;
    QTest::newRow("neither present") << false;
}

void tst_UsageData::removeAllTakesChatAndErrorLogs()
{
    QFETCH(bool, present);
    // removeAll() reports resolved paths, so the expected lines start from the resolved home.
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    QVERIFY(m_home->write(QStringLiteral("Log/1-2024_01_01-10_00_00.000.json"), "{}"));
    QVERIFY(m_home->write(QStringLiteral("Log/ExamLogs/e.json"), "{}"));
    QVERIFY(m_home->write(QStringLiteral("Config/token"), "t"));
    // Without these files the same call must still succeed: a missing chat log or database is no
    // error and gets no report line.
    if (present) {
        for (const char *name : {"Log/chat.log", "Config/errors.db", "Config/errors.db-journal", "Config/errors.db-wal"})
            QVERIFY(m_home->write(QLatin1String(name), "x"));
    }
    const usagedata::Removal r = usagedata::removeAll(Configuration());
    QVERIFY2(r.ok, qPrintable(r.errors.join(QLatin1Char('\n'))));
    for (const char *gone : {"Log/1-2024_01_01-10_00_00.000.json", "Log/chat.log", "Config/errors.db",
                             "Config/errors.db-journal", "Config/errors.db-wal"})
        QVERIFY2(!QFileInfo::exists(m_home->file(QLatin1String(gone))), gone);
    // The settings file comes from init(). Together with the token it shows that only the error
    // database is taken from Config, not the folder's whole content.
    for (const char *kept : {"Log/ExamLogs/e.json", "Config/token", "Config/talvo.ini"})
        QVERIFY2(QFileInfo::exists(m_home->file(QLatin1String(kept))), kept);
    // The journal and wal files are deleted with the database but get no line of their own, so
    // five deleted files give just three detail lines.
    QStringList expected{"Tüm Kullanım Verileri Silindi", home + QStringLiteral("/Log: 1 etkinlik kaydı dosyası silindi.")};
    if (present)
        expected << home + QStringLiteral("/Log/chat.log: sohbet kaydı silindi.")
                 << home + QStringLiteral("/Config/errors.db: hata kaydı veritabanı silindi.");
    QCOMPARE(usagedata::removalReport(r), expected);
}

// Here the setting already names the standard folder. It must be listed once, or the same folder
// would be worked through and reported twice.
void tst_UsageData::defaultFolderOnce()
{
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Log"))));
    QCOMPARE(usagedata::folders(Configuration()), QStringList{home + QStringLiteral("/Log")});
}

// "Empty" means without usage files: chat.log lies there and must stay, because remove() leaves it
// to removeAll(). Finding nothing is a success with its own wording, not an error.
void tst_UsageData::emptyFolderSucceeds()
{
    const QString log = m_home->file(QStringLiteral("Log"));
    QDir().mkpath(log);
    QVERIFY(m_home->write(QStringLiteral("Log/chat.log"), "x"));
    const usagedata::Removal r = usagedata::remove({log});
    QVERIFY(r.ok);
    QVERIFY(r.removed.isEmpty());
    QVERIFY(QFileInfo::exists(log + QStringLiteral("/chat.log")));
    QCOMPARE(usagedata::removalReport(r),
             (QStringList{"Tüm Kullanım Verileri Silindi", log + QStringLiteral(": silinecek kullanım verisi yoktu.")}));
}

// The missing folder comes first in the list on purpose: its error must be recorded without
// keeping the second folder from being worked through. The headline that announces complete
// removal must then be absent from the report.
void tst_UsageData::missingFolderFails()
{
    const QString log = m_home->file(QStringLiteral("Log"));
    QVERIFY(m_home->write(QStringLiteral("Log/1-2024_01_01-10_00_00.000.json"), "x"));
    const usagedata::Removal r = usagedata::remove({m_home->file(QStringLiteral("yok")), log});
    QVERIFY(!r.ok);
    QCOMPARE(r.errors.size(), 1);
    QVERIFY(r.errors.first().contains(QStringLiteral("yok")));
    QCOMPARE(r.removed, QStringList{log + QStringLiteral("/1-2024_01_01-10_00_00.000.json")}); // the other folder
    QVERIFY(!usagedata::removalReport(r).contains(QStringLiteral("Tüm Kullanım Verileri Silindi")));
}

// Makes one deletion fail for real and checks that the file is named both in the failed list and
// in the report.
void tst_UsageData::undeletableFileIsNamed()
{
    const QString log = m_home->file(QStringLiteral("Log"));
    const QString stuck = log + QStringLiteral("/1-2024_01_01-10_00_00.000.json");
    const QString other = log + QStringLiteral("/2-2024_01_01-10_00_00.000.json");
    QVERIFY(m_home->write(QStringLiteral("Log/1-2024_01_01-10_00_00.000.json"), "x"));
    QVERIFY(m_home->write(QStringLiteral("Log/2-2024_01_01-10_00_00.000.json"), "x"));
    // A file nobody may remove: immutable where that can be set (as root), else a read-only folder.
    const bool immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), stuck}) == 0;
    // Root is not held back by permission bits, so without the immutable flag there is no way to
    // provoke the failure and the test is skipped.
    if (!immutable && getuid() == 0)
        QSKIP("no file can be made undeletable for root here");
    const QFile::Permissions before = QFile::permissions(log);
    // Deleting a file needs write permission on its folder, not on the file. Read and execute stay
    // set, so the folder can still be listed and the files found.
    if (!immutable)
        QFile::setPermissions(log, QFile::ReadOwner | QFile::ExeOwner);
    const usagedata::Removal r = usagedata::remove({log});
    // The obstacle is lifted before the first check, because a failing QVERIFY leaves the function
    // at once and the file would remain undeletable when the test folder is cleared away.
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), stuck});
    else
        QFile::setPermissions(log, before);
    QVERIFY(!r.ok);
    QVERIFY(r.failed.contains(stuck));
    const QString report = usagedata::removalReport(r).join(QLatin1Char('\n'));
    QVERIFY2(report.contains(stuck + QStringLiteral(" silinemedi")), qPrintable(report));
    // Checked just for the immutable flag, which holds a single file. In the read-only folder
    // neither file can be deleted.
    if (immutable) {
        QCOMPARE(r.removed, QStringList{other}); // the others still go
        QVERIFY(!QFileInfo::exists(other));
    }
}

void tst_UsageData::missingSettingFails()
{
    // Copies the standard settings key by key and leaves out one, so the exception can come from
    // nothing but the absent log_folder. No default folder may be assumed silently, since files
    // are deleted in it.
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
    // The Windows command gets backslashes; the other rows pass the path on unchanged.
    QTest::newRow("windows") << "windows" << "explorer" << QStringLiteral("\\home\\öğrenci\\Talvo Programı\\Log");
    QTest::newRow("mac") << "mac" << "open" << folder;
    QTest::newRow("linux desktop") << "gnome" << "xdg-open" << folder;
    // The tag is compared exactly. An unknown tag is no error but falls back to xdg-open.
    QTest::newRow("letter case counts") << "Windows" << "xdg-open" << folder;
    QTest::newRow("empty tag") << "" << "xdg-open" << folder;
}

// The path contains a blank and letters outside ASCII. It must reach the program as a single
// argument without added quotes, since the arguments are kept as a list and no shell splits them.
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
    // Of the four values tried with size 12, only 120 changes the result, to 10; larger values
    // such as 144 and 192 leave it at 12.
    QCOMPARE(settingsrules::dialogFontSize(12, 120), 10);
    QCOMPARE(settingsrules::dialogFontSize(12, 96), 12);
    QCOMPARE(settingsrules::dialogFontSize(12, 144), 12);
    QCOMPARE(settingsrules::dialogFontSize(12, 192), 12);
}

void tst_UsageData::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // Halves go to the even neighbour: 10.5 gives 10, where std::round would give 11, while 11.5
    // gives 12. Other values go to the nearest whole number.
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
    // A half-set box is stored like a checked one; only Unchecked gives "False".
    QCOMPARE(settingsrules::switchText(Qt::PartiallyChecked), QStringLiteral("True"));
    QVERIFY(!settingsrules::switchChecked(QStringLiteral("False")));
    // Reading back is just as lopsided: the exact text "False" means off, so "false" and "0" both
    // count as on.
    for (const char *stored : {"True", "false", "0", ""})
        QVERIFY2(settingsrules::switchChecked(QLatin1String(stored)), stored);
}

// Starts a QCoreApplication instead of a GUI one, so the tests also run where no display is
// available.
QTEST_GUILESS_MAIN(tst_UsageData)
#include "tst_UsageData.moc"
