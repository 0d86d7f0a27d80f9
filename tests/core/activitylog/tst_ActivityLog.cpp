/*
 * Checks the JSON activity log from the machine id in its file name to the exact bytes on disk.
 * initialize_log() settles the path from the id, the clock and the folder setting; logfunc() then
 * builds a record from a message and the host's editor state and appends it to the activity log,
 * the exam log, both or neither, as the switches say. The logging code keeps its state between
 * calls, so init() resets it and puts in a fixed clock, a fixed address and a fake host before
 * each test. The files stay valid JSON arrays after each successful write, which is why the tests
 * look closely at brackets and separators.
 */
#include "activitylog.h"
#include "configuration.h"
#include "machineid.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <QtTest>

using nlohmann::ordered_json;

namespace {

// The main window as the log sees it: a current editor (or none) and an exam state.
class FakeHost : public activitylog::LogHost
{
public:
    // The default text has 6 characters, four letters, the line feed and the "x", on 2 lines.
    // These are the totalchars and totallines in kRecord1.
    std::optional<activitylog::EditorState> editor = activitylog::EditorState::ofText(QStringLiteral("ağaç\nx"), 2);
    // Empty means that no exam has been started; otherwise the path of the exam log that gets a
    // copy of the records.
    QString examFile;
    // Mutable because the interface reports through a const method. The tests count the entries to
    // see that a failure is reported just once.
    mutable QStringList reports;

    std::optional<activitylog::EditorState> currentEditorState() const override { return editor; }
    QString startedExamLogFile() const override { return examFile; }
    void reportLogFailure(const QString &message) const override { reports << message; }
};

// A missing file and an empty one both give an empty array, so tests that care about the
// difference ask QFile::exists as well.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens without text mode, so line ends such as "\r\n" reach the disk as written on every
// platform.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Starts from the standard settings on each call and replaces the whole file, so it also mends one
// that a test has damaged.
void writeSettings(const QString &logging, const QString &examLogging, const QString &folder = QStringLiteral("Log"))
{
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("Logging"), QStringLiteral("logging"), logging);
    ini.set(QStringLiteral("Logging"), QStringLiteral("log_folder"), folder);
    ini.set(QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), examLogging);
    Configuration::writeFile(ini);
}

// The record without its surroundings: the tests add "[\n" before it and "]" or ",\n" after it.
// The "a" after \x87 is written as \x61 because a hex escape takes in all hex digits that follow,
// and a plain "a" would become part of it.
const QByteArray kRecord1 =
    "{\n"
    "    \"MachineId\": \"112394521950\",\n"
    "    \"time\": \"2024-03-05T14:05:09.123\",\n"
    "    \"action\": \"Eylem: \xc3\x87\x61l\xc4\xb1\xc5\x9f\x74\xc4\xb1r\",\n"
    "    \"totalchars\": 6,\n"
    "    \"totallines\": 2,\n"
    "    \"file\": \"/ev/\xc3\xb6\xc4\x9frenci/a b.py\"\n"
    "}";

} // namespace

class tst_ActivityLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void machineIdFromAddress_data();
    void machineIdFromAddress();
    void adapterChoiceFromSysfs();
    void randomStandInWithoutAdapter();

    void timeFormats();
    void fileNameFromIdAndStartTime();
    void firstAndSecondRecordsByteExact();
    void escapesAndNestedSummary();
    void switches_data();
    void switches();
    void switchChangeCountsFromTheNextRecord();
    void nothingBeforeFirstEditor();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void examLogSeparatorRule();
    void deletedFileStartsAnew();
    void unwritableFolderReportedOnce();
    void errorSummary();
    void malformedDiagnosticLogsNothing();
    void menuAndActionMessages_data();
    void menuAndActionMessages();

private:
    std::unique_ptr<TestHome> m_home;
    // The logging code holds a pointer to this object. init() assigns a new value to it instead of
    // creating another, so the address stays the same.
    FakeHost m_host;
};

// The order counts: the home must exist before the settings are written into it, and the reset
// comes before the fixed values so that it cannot undo them.
void tst_ActivityLog::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    activitylog::resetForTesting();
    // The lowest 40 bits of this address, 0x1A2B3C4D5E, are 112394521950, the machine id expected
    // in names and records.
    machineid::setHardwareAddressForTesting(0x9C1A2B3C4D5EULL);
    activitylog::setClockForTesting([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9, 123)); });
    m_host = FakeHost();
    activitylog::setMainPointer(&m_host);
    writeSettings(QStringLiteral("True"), QStringLiteral("True"));
}

// Takes back the fixed clock and address as well as the log state, so nothing set for one test is
// still in force in the next.
void tst_ActivityLog::cleanup()
{
    activitylog::resetForTesting();
    activitylog::setClockForTesting({});
    machineid::setHardwareAddressForTesting(std::nullopt);
    m_home.reset();
}

void tst_ActivityLog::machineIdFromAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected"); // -1: not an address
    QTest::newRow("example adapter 9C:1A:2B:3C:4D:5E") << "9C:1A:2B:3C:4D:5E" << qint64(112394521950LL);
    QTest::newRow("lower case, sysfs form") << "9c:1a:2b:3c:4d:5e\n" << qint64(112394521950LL);
    // Shows that the id keeps just the five lower octets: ff:00:00:00:00:01 becomes 1.
    QTest::newRow("top octet dropped entirely") << "ff:00:00:00:00:01" << qint64(1);
    QTest::newRow("dashes") << "00-11-22-33-44-55" << qint64(0x1122334455LL);
    // Twenty octets are refused as a whole and not cut down to six.
    QTest::newRow("infiniband length refused") << "80:00:00:48:fe:80:00:00:00:00:00:00:00:00:00:00:00:00:00:01" << qint64(-1);
    QTest::newRow("garbage refused") << "zz:1a:2b:3c:4d:5e" << qint64(-1);
    QTest::newRow("empty refused") << "" << qint64(-1);
}

// Goes through both steps: parseAddress() reads the full address or gives nothing, and
// generate_system_id() then shortens the address it is handed. For refused texts the test ends
// after the first step.
void tst_ActivityLog::machineIdFromAddress()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    const auto address = machineid::parseAddress(text);
    if (expected < 0) {
        QVERIFY(!address);
        return;
    }
    QVERIFY(address);
    machineid::setHardwareAddressForTesting(*address);
    QCOMPARE(qint64(generate_system_id()), expected);
}

void tst_ActivityLog::adapterChoiceFromSysfs()
{
    QTemporaryDir net;
    // Builds an adapter as sysfs shows it: a folder with an address file, plus a "device" entry if
    // real hardware stands behind it.
    const auto adapter = [&net](const QString &name, const QByteArray &address, bool physical) {
        QDir().mkpath(net.filePath(name));
        writeBytes(net.filePath(name + QStringLiteral("/address")), address + '\n');
        if (physical)
            QDir().mkpath(net.filePath(name + QStringLiteral("/device")));
    };
    adapter(QStringLiteral("lo"), "00:00:00:00:00:00", false);
    // Loopback alone counts as no adapter, so there is no result.
    QCOMPARE(machineid::addressFromSysfs(net.path()), std::optional<quint64>());
    adapter(QStringLiteral("docker0"), "02:42:ac:11:00:02", false); // virtual, locally administered
    // A virtual adapter is taken as long as nothing better exists.
    QCOMPARE(machineid::addressFromSysfs(net.path()), std::optional<quint64>(0x0242ac110002ULL));
    adapter(QStringLiteral("wlan0"), "9c:1a:2b:3c:4d:5e", true);
    // The first octet 06 has the bit 0x02 set, which marks a locally assigned address; 9c has not.
    // So wlan0 wins although enp3s0 is also physical and comes first by name.
    adapter(QStringLiteral("enp3s0"), "06:00:00:00:00:01", true); // physical but local
    QCOMPARE(machineid::addressFromSysfs(net.path()), std::optional<quint64>(0x9c1a2b3c4d5eULL));
}

void tst_ActivityLog::randomStandInWithoutAdapter()
{
    // No adapter (loopback only): a random number each time, never a real adapter's.
    QTemporaryDir net;
    QDir().mkpath(net.filePath(QStringLiteral("lo")));
    writeBytes(net.filePath(QStringLiteral("lo/address")), "00:00:00:00:00:00\n");
    QSet<quint64> seen;
    for (int i = 0; i < 8; ++i) {
        const quint64 a = machineid::addressOrStandIn(net.path());
        QVERIFY(a & (1ULL << 40)); // multicast bit
        QVERIFY(a <= 0xFFFFFFFFFFFFULL);
        seen.insert(a);
    }
    QVERIFY(seen.size() > 1);
    // An adapter is used as it is.
    QDir().mkpath(net.filePath(QStringLiteral("eth0/device")));
    writeBytes(net.filePath(QStringLiteral("eth0/address")), "9c:1a:2b:3c:4d:5e\n");
    QCOMPARE(machineid::addressOrStandIn(net.path()), 0x9c1a2b3c4d5eULL);
}

void tst_ActivityLog::timeFormats()
{
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 5, 9, 123));
    QCOMPARE(activitylog::recordTime(t), QStringLiteral("2024-03-05T14:05:09.123"));
    QCOMPARE(activitylog::fileTime(t), QStringLiteral("2024_03_05-14_05_09.123"));
    // Year 987 and 6 milliseconds check the padding with zeros: "0987" and ".006" keep the fields
    // at a fixed width.
    const QDateTime early(QDate(987, 1, 2), QTime(3, 4, 5, 6));
    QCOMPARE(activitylog::recordTime(early), QStringLiteral("0987-01-02T03:04:05.006"));
}

void tst_ActivityLog::fileNameFromIdAndStartTime()
{
    // The name joins the id and the start time with a hyphen. The call returns the path, and
    // file_to_write() gives the same one afterwards.
    const QString path = activitylog::initialize_log();
    QCOMPARE(path, m_home->file(QStringLiteral("Log/112394521950-2024_03_05-14_05_09.123.json")));
    QCOMPARE(activitylog::file_to_write(), path);
    QVERIFY(!QFile::exists(path)); // the first record creates it

    // An absolute log folder stands for itself; a missing one is created.
    QTemporaryDir elsewhere;
    // The folder setting is read again by the next initialize_log(), so a second call moves the
    // log. Both levels of "a/b" are missing here and must be created.
    writeSettings(QStringLiteral("True"), QStringLiteral("True"), elsewhere.filePath(QStringLiteral("a/b")));
    const QString second = activitylog::initialize_log();
    QCOMPARE(QFileInfo(second).absolutePath(), elsewhere.filePath(QStringLiteral("a/b")));
    QVERIFY(QFileInfo(elsewhere.filePath(QStringLiteral("a/b"))).isDir());
}

// Compares whole files byte for byte, so indentation, member order, separators and UTF-8 text are
// all fixed by this test.
void tst_ActivityLog::firstAndSecondRecordsByteExact()
{
    const QString path = activitylog::initialize_log();
    QVERIFY(activitylog::logfunc(QStringLiteral("Eylem: Çalıştır"), QStringLiteral("/ev/öğrenci/a b.py"), ordered_json(), &m_host));
    QCOMPARE(readAll(path), QByteArray("[\n") + kRecord1 + "]");

    // An empty editor counts 0 characters but still 1 line. The empty path and the null summary
    // leave out their members altogether instead of writing empty ones.
    m_host.editor = activitylog::EditorState::ofText(QString(), 1);
    QVERIFY(activitylog::logfunc(QStringLiteral("Basılan Tuş: ENTER"), QString(), ordered_json(), &m_host));
    const QByteArray record2 =
        "{\n"
        "    \"MachineId\": \"112394521950\",\n"
        "    \"time\": \"2024-03-05T14:05:09.123\",\n"
        "    \"action\": \"Bas\xc4\xb1lan Tu\xc5\x9f: ENTER\",\n"
        "    \"totalchars\": 0,\n"
        "    \"totallines\": 1\n"
        "}";
    // Appending replaces the closing bracket with ",\n", the new record and a new "]", so the
    // first record's bytes stay untouched.
    QCOMPARE(readAll(path), QByteArray("[\n") + kRecord1 + ",\n" + record2 + "]");
}

void tst_ActivityLog::escapesAndNestedSummary()
{
    const QString path = activitylog::initialize_log();
    // A surrogate pair counts once: 5 code points.
    m_host.editor = activitylog::EditorState::ofText(QStringLiteral("a\U0001F600b\r\n"), 2);
    // An ordered_json keeps members in the order they were added; the expected text relies on
    // that.
    ordered_json summary = ordered_json::object();
    summary["hata_1"] = {{"mesaj", "x"}, {"dosya", nullptr}, {"satir", "3"}};
    summary["hata_2"] = ordered_json::object();
    QVERIFY(activitylog::logfunc(QStringLiteral("Yapıştır: a\n\"b\"\\\t\x01\x7f\u2028"), QString(), summary, &m_host));
    const QByteArray expected =
        "[\n{\n"
        "    \"MachineId\": \"112394521950\",\n"
        "    \"time\": \"2024-03-05T14:05:09.123\",\n"
        "    \"action\": \"Yap\xc4\xb1\xc5\x9ft\xc4\xb1r: a\\n\\\"b\\\"\\\\\\t\\u0001\x7f\xe2\x80\xa8\",\n"
        "    \"totalchars\": 5,\n"
        "    \"totallines\": 2,\n"
        "    \"hata listesi\": {\n"
        "        \"hata_1\": {\n"
        "            \"mesaj\": \"x\",\n"
        "            \"dosya\": null,\n"
        "            \"satir\": \"3\"\n"
        "        },\n"
        "        \"hata_2\": {}\n"
        "    }\n"
        "}]";
    QCOMPARE(readAll(path), expected);

    // An empty summary is still a member: {}.
    QVERIFY(activitylog::logfunc(QStringLiteral("Hata"), QString(), ordered_json::object(), &m_host));
    // A null summary means "no list", whereas an empty object is a list without entries and must
    // appear in the record.
    QVERIFY(readAll(path).endsWith("    \"hata listesi\": {}\n}]"));
}

void tst_ActivityLog::switches_data()
{
    QTest::addColumn<QString>("logging");
    QTest::addColumn<QString>("examLogging");
    QTest::addColumn<int>("exam"); // 0 none, 1 open but not started, 2 started
    QTest::addColumn<bool>("toLog");
    QTest::addColumn<bool>("toExam");

    QTest::newRow("both on, no exam") << "True" << "True" << 0 << true << false;
    QTest::newRow("both on, exam not started") << "True" << "True" << 1 << true << false;
    QTest::newRow("both on, exam started") << "True" << "True" << 2 << true << true;
    QTest::newRow("log off, exam started") << "False" << "True" << 2 << false << true;
    QTest::newRow("log on, exam logging off") << "True" << "False" << 2 << true << false;
    QTest::newRow("both off") << "False" << "False" << 2 << false << false;
    // A switch is on only if its text is exactly "True"; "true" is no error, it just does not
    // switch the log on.
    QTest::newRow("lower-case true counts as neither") << "true" << "False" << 2 << false << false;
    QTest::newRow("lower-case log, exam on") << "true" << "True" << 2 << false << true;
}

// Writes one full record per row and checks which of the two files received it. The call succeeds
// even with both switches off, because nothing was asked for and nothing failed.
void tst_ActivityLog::switches()
{
    QFETCH(QString, logging);
    QFETCH(QString, examLogging);
    QFETCH(int, exam);
    QFETCH(bool, toLog);
    QFETCH(bool, toExam);

    writeSettings(logging, examLogging);
    const QString path = activitylog::initialize_log();
    const QString examFile = m_home->file(QStringLiteral("Log/exam.json"));
    writeBytes(examFile, "[\n]"); // the exam window creates its log when the exam starts
    // States 0 and 1 look alike to the log: in both the host gives no file name. The exam file
    // exists all the same, so a stray write into it would show.
    m_host.examFile = exam == 2 ? examFile : QString();

    ordered_json summary = ordered_json::object();
    summary["hata_1"] = {{"mesaj", "m"}, {"dosya", "f"}, {"satir", 0}};
    QVERIFY(activitylog::logfunc(QStringLiteral("Eylem: Çalıştır"), QStringLiteral("/a.py"), summary, &m_host));

    QCOMPARE(QFile::exists(path), toLog);
    if (toLog) {
        const QByteArray log = readAll(path);
        QVERIFY(log.contains("\"file\": \"/a.py\""));
        QVERIFY(log.contains("\"hata listesi\""));
    }
    const QByteArray examBytes = readAll(examFile);
    // Any change from the starting bytes counts as a record written; its form is checked below.
    QCOMPARE(examBytes != "[\n]", toExam);
    if (toExam) {
        QVERIFY(examBytes.startsWith("[\n{\n")); // no separator before the first record
        QVERIFY(examBytes.endsWith("}]"));
        // The exam copy carries "file" and "hata listesi" only with the activity log on.
        QCOMPARE(examBytes.contains("\"file\""), logging == QLatin1String("True"));
        QCOMPARE(examBytes.contains("\"hata listesi\""), logging == QLatin1String("True"));
    }
}

// The switches are not parsed for every record, yet every change of the file counts from the
// next record: quick rewrites of the same size, a file made unreadable and mended, and a file
// whose section went missing.
void tst_ActivityLog::switchChangeCountsFromTheNextRecord()
{
    const QString path = activitylog::initialize_log();
    int records = 0;
    for (int round = 0; round < 6; ++round) {
        const bool on = round % 2 == 0;
        // "True" and "Fals" have the same length, so the settings file keeps its size from round
        // to round and a change cannot be noticed by size alone.
        writeSettings(on ? QStringLiteral("True") : QStringLiteral("Fals"), QStringLiteral("False"));
        QVERIFY(activitylog::logfunc(QStringLiteral("Basılan Tuş: a"), QString(), ordered_json(), &m_host));
        // Rounds 0, 2 and 4 are on, so the count ends at 3; rounds 1, 3 and 5 must leave it as it
        // was.
        records += on ? 1 : 0;
        QCOMPARE(readAll(path).count("\"action\""), records);
    }
    // This file still switches the activity log on but has no ExamLogging section. The record is
    // refused and reported rather than written on half the settings.
    writeBytes(m_home->file(QStringLiteral("Config/talvo.ini")), "[Logging]\nlogging = True\n");
    QVERIFY(!activitylog::logfunc(QStringLiteral("Basılan Tuş: b"), QString(), ordered_json(), &m_host));
    QCOMPARE(m_host.reports.size(), 1);
    QVERIFY2(m_host.reports.first().contains(QStringLiteral("ExamLogging")), qPrintable(m_host.reports.first()));
    writeSettings(QStringLiteral("True"), QStringLiteral("False"));
    QVERIFY(activitylog::logfunc(QStringLiteral("Basılan Tuş: c"), QString(), ordered_json(), &m_host));
    // One more than before, not two: record "b" was dropped for good and is not written later,
    // once the settings are mended.
    QCOMPARE(readAll(path).count("\"action\""), records + 1);
}

void tst_ActivityLog::nothingBeforeFirstEditor()
{
    const QString path = activitylog::initialize_log();
    // Without an editor there is nothing to count. The call returns true and creates no file, so
    // this is a quiet skip and not a failure.
    m_host.editor.reset();
    QVERIFY(activitylog::logfunc(QStringLiteral("Eylem: Yeni"), QString(), ordered_json(), &m_host));
    QVERIFY(!QFile::exists(path));
    activitylog::setMainPointer(nullptr);
    // The host has an editor again, so in this second part the missing main pointer is the sole
    // reason that nothing is written.
    m_host.editor = activitylog::EditorState{};
    QVERIFY(activitylog::logfunc(QStringLiteral("Eylem: Yeni")));
    QVERIFY(!QFile::exists(path));
}

void tst_ActivityLog::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("empty") << QByteArray();
    // The state after the closing bracket was cut off and before the next record was complete. The
    // first record is whole here, but the file is no longer a valid array.
    QTest::newRow("interrupted after the cut") << QByteArray("[\n{\n    \"MachineId\": \"1\"\n}");
    QTest::newRow("interrupted mid-record") << QByteArray("[\n{\n    \"Mach");
    QTest::newRow("not an array") << QByteArray("{\"a\": 1}");
    // Ends with the right bracket, so looking at the last byte alone would take it for a good log.
    QTest::newRow("single bracket") << QByteArray("]");
}

// A damaged log must not stop the logging or be lost: it moves to a side name and a new array
// starts under the old path.
void tst_ActivityLog::damagedFileSetAside()
{
    QFETCH(QByteArray, damaged);
    const QString path = activitylog::initialize_log();
    writeBytes(path, damaged);
    QVERIFY(activitylog::logfunc(QStringLiteral("Eylem: Çalıştır"), QStringLiteral("/ev/öğrenci/a b.py"), ordered_json(), &m_host));
    QCOMPARE(readAll(path), QByteArray("[\n") + kRecord1 + "]");
    QCOMPARE(readAll(path + QStringLiteral(".bozuk")), damaged); // kept as it was

    // The same damage a second time. The name ending in ".bozuk" is taken, so the next copy gets
    // "-2" and the first one is not overwritten.
    writeBytes(path, damaged);
    QVERIFY(activitylog::logfunc(QStringLiteral("x")));
    QCOMPARE(readAll(path + QStringLiteral(".bozuk-2")), damaged);
    QCOMPARE(readAll(path + QStringLiteral(".bozuk")), damaged);
}

// Switches the activity log off to look at the exam log alone. The question is when a comma must
// come before a record.
void tst_ActivityLog::examLogSeparatorRule()
{
    writeSettings(QStringLiteral("False"), QStringLiteral("True"));
    activitylog::initialize_log();
    const QString examFile = m_home->file(QStringLiteral("Log/exam.json"));
    // Without the bracket, "[\r\n" has 3 bytes where "[\n" has 2. A rule that takes anything
    // longer than 2 bytes for an array with records would put a comma before the first one.
    writeBytes(examFile, "[\r\n]"); // written on Windows: 3 bytes after the cut
    m_host.examFile = examFile;
    // Called without a parent, so this record does not reach the exam log. The call still returns
    // true.
    QVERIFY(activitylog::logfunc(QStringLiteral("a")));
    QVERIFY(activitylog::logfunc(QStringLiteral("b"), QString(), ordered_json(), &m_host));
    QVERIFY(readAll(examFile).startsWith("[\r\n{\n"));
    QVERIFY(activitylog::logfunc(QStringLiteral("b2"), QString(), ordered_json(), &m_host));
    const QByteArray bytes = readAll(examFile);
    QVERIFY2(bytes.startsWith("[\r\n{\n"), bytes.constData());
    // Two records need exactly one separator; it came with "b2", not with "b".
    QCOMPARE(bytes.count("},\n{"), 1);
    QVERIFY(bytes.endsWith("}]"));
    // Only the record with the exam window as parent went to the exam log.
    QVERIFY(!bytes.contains("\"action\": \"a\""));
    QVERIFY(bytes.contains("\"action\": \"b\""));

    // A missing exam log is created like the activity log.
    QFile::remove(examFile);
    QVERIFY(activitylog::logfunc(QStringLiteral("c"), QString(), ordered_json(), &m_host));
    QVERIFY(readAll(examFile).startsWith("[\n{\n"));
}

// The path stays settled after initialize_log(), even if the file vanishes. The next record
// creates it again as a new array, without a comma and without the earlier records.
void tst_ActivityLog::deletedFileStartsAnew()
{
    const QString path = activitylog::initialize_log();
    QVERIFY(activitylog::logfunc(QStringLiteral("a")));
    QVERIFY(activitylog::logfunc(QStringLiteral("b")));
    QVERIFY(QFile::remove(path));
    QVERIFY(activitylog::logfunc(QStringLiteral("Eylem: Çalıştır"), QStringLiteral("/ev/öğrenci/a b.py")));
    QCOMPARE(readAll(path), QByteArray("[\n") + kRecord1 + "]");
}

void tst_ActivityLog::unwritableFolderReportedOnce()
{
    // The log "folder" is a file: nothing can be created inside it.
    writeBytes(m_home->file(QStringLiteral("blocked")), "x");
    writeSettings(QStringLiteral("True"), QStringLiteral("True"), QStringLiteral("blocked"));
    // The path is returned even though its folder cannot be created; the failure shows up with the
    // first record.
    const QString path = activitylog::initialize_log();
    QVERIFY(!activitylog::logfunc(QStringLiteral("a")));
    QVERIFY(!activitylog::logfunc(QStringLiteral("b")));
    // Two failed records give one message. Otherwise a blocked folder would bring up a report with
    // each key press.
    QCOMPARE(m_host.reports.size(), 1);
    QVERIFY(m_host.reports.first().startsWith(QStringLiteral("Etkinlik kaydı yazılamadı: ")));
    QVERIFY(m_host.reports.first().contains(path));

    // A settings file that lacks the switches: reported, nothing thrown.
    activitylog::resetForTesting();
    // The reset also forgets that a failure was reported, so the next one is announced again. The
    // host is registered anew for it to have somewhere to go.
    activitylog::setMainPointer(&m_host);
    m_host.reports.clear();
    // The path from getDir() is the settings file itself, so this removes the file and not a
    // folder.
    QVERIFY(QFile::remove(Configuration::getDir()));
    QVERIFY(!activitylog::logfunc(QStringLiteral("c")));
    QCOMPARE(m_host.reports.size(), 1);
}

void tst_ActivityLog::errorSummary()
{
    // The two forms a diagnostic can take: the first has its line number inside "range", the
    // second directly in "satir".
    const ordered_json input = ordered_json::parse(R"({"diagnostics": [
        {"file": "/a.py", "severity": "error", "message": "\"foo\" is not defined; 'bar' too",
         "range": {"start": {"line": 0, "character": 0}, "end": {"line": 0, "character": 3}}, "rule": "x"},
        {"file": null, "message": "ZeroDivisionError: division by zero", "satir": "4"}
    ]})");
    // Entries are numbered from 1, and both kinds of quotes are taken out of the message. The line
    // keeps its value and type: the number 0 is not raised to 1, and the text "4" stays a text. A
    // null file is passed on as null.
    const ordered_json summary = activitylog::errorSummary(input);
    QCOMPARE(QString::fromStdString(summary.dump()),
             QStringLiteral(R"({"hata_1":{"mesaj":"foo is not defined; bar too","dosya":"/a.py","satir":0},)"
                            R"("hata_2":{"mesaj":"ZeroDivisionError: division by zero","dosya":null,"satir":"4"}})"));

    const QString path = activitylog::initialize_log();
    // The same input as a log record: the summary goes under the action "Hata", without a "file"
    // member of the record's own.
    QVERIFY(activitylog::errorgridlog(input, &m_host));
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.contains("\"action\": \"Hata\",\n"));
    QVERIFY(!bytes.contains("\"file\""));
    QVERIFY(bytes.contains("            \"satir\": 0\n"));
}

void tst_ActivityLog::malformedDiagnosticLogsNothing()
{
    const QString path = activitylog::initialize_log();
    // Each input lacks one needed part: the line, the message, the file, or the whole list. A file
    // given as null is accepted, as errorSummary() shows, but the key itself must be there.
    for (const char *bad : {R"({"diagnostics": [{"file": "/a.py", "message": "m"}]})",
                            R"({"diagnostics": [{"file": "/a.py", "satir": "1"}]})",
                            R"({"diagnostics": [{"message": "m", "satir": "1"}]})",
                            R"({"other": []})"}) {
        QVERIFY(!activitylog::errorgridlog(ordered_json::parse(bad), &m_host));
    }
    // The summary must be complete before anything is written, so a bad entry does not even create
    // the log file.
    QVERIFY(!QFile::exists(path));
}

void tst_ActivityLog::menuAndActionMessages_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menuRecord");
    QTest::addColumn<QString>("actionRecord"); // null: not recorded
    QTest::newRow("caption on two lines joins without a blank") << "Temel\nKomutlar" << "Solmenü_Tıkla: TemelKomutlar" << "Eylem: Temel\nKomutlar";
    QTest::newRow("F1's action has no text") << "" << "Solmenü_Tıkla: " << "Eylem: ";
    // For this caption the menu click is recorded but the general action is not. The next row,
    // with a blank after it, shows that the comparison is exact.
    QTest::newRow("opening records itself") << "Aç" << "Solmenü_Tıkla: Aç" << QString();
    QTest::newRow("only exactly Aç") << "Aç " << "Solmenü_Tıkla: Aç " << "Eylem: Aç ";
    // Only the line feed is taken out of a menu caption, so "\r\n" leaves "\r" behind. The action
    // record keeps both.
    QTest::newRow("carriage return kept") << "a\r\nb" << "Solmenü_Tıkla: a\rb" << "Eylem: a\r\nb";
}

void tst_ActivityLog::menuAndActionMessages()
{
    QFETCH(QString, caption);
    QFETCH(QString, menuRecord);
    QFETCH(QString, actionRecord);
    QCOMPARE(activitylog::menuClickMessage(caption), menuRecord);
    const std::optional<QString> action = activitylog::actionMessage(caption);
    // A null QString in the table stands for "no record". An empty caption differs from that: it
    // still gives the record "Eylem: ".
    QCOMPARE(action.has_value(), !actionRecord.isNull());
    if (action)
        QCOMPARE(*action, actionRecord);
}

QTEST_GUILESS_MAIN(tst_ActivityLog)
#include "tst_ActivityLog.moc"
