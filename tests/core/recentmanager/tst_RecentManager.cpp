/*
 * Checks how the list of recently opened files is recorded, listed, trimmed, emptied and repaired,
 * by running the real code on a JSON store in a throwaway home folder. A test puts known bytes or
 * settings in place, builds a RecentManager with a fixed clock where dates matter, calls it, then
 * compares the file byte for byte or reads it back through recentstore. Settings have to be
 * written before the manager is built. Standard output and the failure reporter belong to the
 * whole process, so tests that redirect them must put them back.
 */
#include "recentmanager.h"

#include "configuration.h"
#include "filesizelimit.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// A missing file and an empty one both give an empty array. A test that has to tell them apart
// also asks QFileInfo::exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content. A short write counts as failure, so a test does not go on with half
// a store.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Starts from the standard settings and overrides two values. The default "second" means
// removeAllItemNotExist() leaves the store alone; firstRunReset passes other values to reach the
// reset. The Config folder must already exist.
void writeSettings(const QString &prefrecent = QStringLiteral("second"))
{
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    ini.set(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"), prefrecent);
    Configuration::writeFile(ini);
}

// Catches what the code under test prints to standard output.
class StdoutCapture
{
public:
    // Text still buffered is flushed first, so that it reaches the real output and not the
    // capture. The temporary file must be open before handle() gives a descriptor, and the old
    // output is duplicated before dup2 replaces it, or there would be nothing to go back to.
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file.open();
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    // Ends the capture as well as reading it; later output goes to the real stdout again. The
    // duplicated descriptors share one file offset, which the printed text has moved to its end,
    // hence the seek to 0 before reading.
    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    // Runs from text() and again from the destructor; the -1 in m_saved makes the second call do
    // nothing. The flush must come before dup2, otherwise buffered text would land in the real
    // output and be missing from the capture.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    // The duplicate of the real stdout while a capture is running, -1 once it has been given back.
    int m_saved = -1;
};

// Day comes before month, as in the store: "05/03/2022" is 5 March. Text in another form gives an
// invalid QDateTime.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Builds the bytes the store is expected to hold, with the same member order and blanks that a new
// entry gets. Nothing is escaped here, so callers pass text already in JSON form: a path with one
// backslash needs two in the bytes, which is four in the C++ literal.
QByteArray entry(const char *name, const char *path, const char *date)
{
    return QByteArray("{\"filename\": \"") + name + "\", \"filepath\": \"" + path + "\", \"opendate\": \"" + date + "\"}";
}

// Joins entries with a comma and a blank, the separators the serializer writes, so the result can
// be compared directly with a saved file. An empty list gives {"files": []}.
QByteArray store(const QList<QByteArray> &entries)
{
    QByteArray s = "{\"files\": [";
    for (int i = 0; i < entries.size(); ++i)
        s += (i ? ", " : "") + entries.at(i);
    return s + "]}";
}

// n entries p0..p(n-1), p0 newest, one minute apart.
QList<QByteArray> entries(int n)
{
    QList<QByteArray> out;
    // The minute is 59 - i, so p0 has 10:59, p9 has 10:50 and p11 has 10:48. The padding matters
    // from i = 50 on, where the minute drops to one digit. n must not exceed 60, or the minute
    // turns negative.
    for (int i = 0; i < n; ++i) {
        const QByteArray name = "p" + QByteArray::number(i);
        const QByteArray date = "01/01/2024 10:" + QByteArray::number(59 - i).rightJustified(2, '0') + ":00";
        // The joined names are temporaries that live until the end of this statement, long enough
        // because entry() copies them into its result.
        out << entry(name + ".py", "/d/" + name + ".py", date.constData());
    }
    return out;
}

// Gives the paths in file order. The listing's error is not looked at, so with a bad entry in the
// store only the paths before it appear.
QStringList storedPaths(const QString &file)
{
    QStringList out;
    for (const RecentEntry &e : recentstore::readEntries(file).entries)
        out << e.filepath;
    return out;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of its
// data table, so no row sees the store of another. A slot ending in _data fills the table for the
// slot of the same name, which takes its values with QFETCH.
class tst_RecentManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serializeIsPythonJson_data();
    void serializeIsPythonJson();
    void createRecentJsonWritesEmptyStore();
    void firstRecordingCreatesTheStore();
    void recording_data();
    void recording();
    void recordingKeepsForeignMembersAndEntryOrder();
    void turkishNamesRoundTrip();
    void removeItem_data();
    void removeItem();
    void removeItemFailureIsReported();
    void failedRecordingIsReported_data();
    void failedRecordingIsReported();
    void firstRunReset_data();
    void firstRunReset();
    void firstRunResetNeedsTheFlag();
    void damagedStoreIsSetAside_data();
    void damagedStoreIsSetAside();
    // Both damage tests run over the same rows, so a new kind of damage added to the table is
    // tried for recording and for listing alike.
    void listingSetsADamagedStoreAside_data() { damagedStoreIsSetAside_data(); }
    void listingSetsADamagedStoreAside();
    void listingKeepsWhatItCannotShow();
    void unreadableStoreIsLeftAlone();
    void missingFolderFails();
    void openDateParsing_data();
    void openDateParsing();
    void listingStopsAtFirstBadEntry();
    void openDateIgnoresTheSystemLocale();
    void shorten_data();
    void shorten();

private:
    // Set in init() and dropped in cleanup(); jsonFile() dereferences it and may be called only in
    // between.
    std::unique_ptr<TestHome> m_home;
    QString jsonFile() const { return m_home->file(QStringLiteral("Data/recents.json")); }
};

// The order counts: the home must exist before paths are taken from it, and the folders before the
// settings are written. Each test then starts without a store and with the first-run flag at
// "second".
void tst_RecentManager::init()
{
    // The store needs only the settings and the data folder, not the shipped files.
    m_home = std::make_unique<TestHome>(false);
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Config"))));
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Data"))));
    writeSettings();
    QFile::remove(jsonFile());
}

void tst_RecentManager::cleanup()
{
    m_home.reset();
}

void tst_RecentManager::serializeIsPythonJson_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain ASCII") << QStringLiteral("a b.py") << QByteArray("\"a b.py\"");
    QTest::newRow("dotless i and friends") << QStringLiteral("ığüşöçİ") << QByteArray("\"\\u0131\\u011f\\u00fc\\u015f\\u00f6\\u00e7\\u0130\"");
    QTest::newRow("quote and backslash") << QStringLiteral("C:\\a \"b\".py") << QByteArray("\"C:\\\\a \\\"b\\\".py\"");
    QTest::newRow("slash stays plain") << QStringLiteral("/ev/a.py") << QByteArray("\"/ev/a.py\"");
    QTest::newRow("short control escapes") << QStringLiteral("\n\r\t\b\f") << QByteArray("\"\\n\\r\\t\\b\\f\"");
    QTest::newRow("other controls and DEL") << QStringLiteral("\x01\x1f\x7f") << QByteArray("\"\\u0001\\u001f\\u007f\"");
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give d83d and its lower ten,
    // 0x200, give de00.
    QTest::newRow("beyond the BMP as surrogates") << QString::fromUcs4(U"\U0001F600") << QByteArray("\"\\ud83d\\ude00\"");
}

void tst_RecentManager::serializeIsPythonJson()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // The text is wrapped in a store with one entry that has only a filename, which shows that
    // serialize() writes what it is given and does not ask for the other members.
    orderedjson::Json s = orderedjson::Json::object();
    s["files"] = orderedjson::Json::array();
    orderedjson::Json e = orderedjson::Json::object();
    e["filename"] = orderedjson::toStd(text);
    s["files"].push_back(e);
    QCOMPARE(RecentManager::serialize(s), QByteArray("{\"files\": [{\"filename\": ") + expected + "}]}");
}

void tst_RecentManager::createRecentJsonWritesEmptyStore()
{
    // Starting from three entries shows that the old content is replaced and not merely added to.
    QVERIFY(writeBytes(jsonFile(), store(entries(3))));
    RecentManager rm;
    rm.createRecentJson();
    QCOMPARE(readAll(jsonFile()), QByteArray("{\"files\": []}"));
    // Thirteen bytes are exactly {"files": []}, with no line feed at the end.
    QCOMPARE(readAll(jsonFile()).size(), 13);
}

void tst_RecentManager::firstRecordingCreatesTheStore()
{
    RecentManager rm;
    // The manager asks now for the moment of a recording, so replacing it makes the written date
    // predictable.
    rm.now = [] { return at(QStringLiteral("05/03/2022 14:07:09")); };
    QVERIFY(rm.addItem(QStringLiteral("a.py"), QStringLiteral("/ev/a.py")));
    QCOMPARE(readAll(jsonFile()), store({entry("a.py", "/ev/a.py", "05/03/2022 14:07:09")}));
    // The manager also keeps the text of the date it has just written.
    QCOMPARE(rm.datetime, QStringLiteral("05/03/2022 14:07:09"));
}

void tst_RecentManager::recording_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QByteArray>("after");

    const QList<QByteArray> ten = entries(10);
    // p9 is the oldest of ten. Renewing it puts it above p0 to p8 and the count stays at ten. The
    // name passed in is ignored for a listed path; the stored p9.py remains.
    QTest::newRow("listed path: date renewed, moved up, name kept, nothing dropped")
        << store(ten) << QStringLiteral("new-name.py") << QStringLiteral("/d/p9.py") << QStringLiteral("02/01/2024 09:00:00")
        << store(QList<QByteArray>{entry("p9.py", "/d/p9.py", "02/01/2024 09:00:00")} + ten.mid(0, 9));

    QTest::newRow("new path into ten: oldest goes, new one first")
        << store(ten) << QStringLiteral("n.py") << QStringLiteral("/d/n.py") << QStringLiteral("02/01/2024 09:00:00")
        << store(QList<QByteArray>{entry("n.py", "/d/n.py", "02/01/2024 09:00:00")} + ten.mid(0, 9));

    const QList<QByteArray> twelve = entries(12);
    // A new path pushes out one entry and does not cut the list down to ten: 12 + 1 - 1 leaves 12,
    // with p11 gone and p0 to p10 kept.
    QTest::newRow("new path into twelve: only one goes")
        << store(twelve) << QStringLiteral("n.py") << QStringLiteral("/d/n.py") << QStringLiteral("02/01/2024 09:00:00")
        << store(QList<QByteArray>{entry("n.py", "/d/n.py", "02/01/2024 09:00:00")} + twelve.mid(0, 11));

    // Compared as text, "31/01/2024" is greater than "01/02/2024" and January would stay on top.
    // The expected order holds only if the dates are compared as moments.
    QTest::newRow("1 February stands above 31 January, whatever the text order")
        << store({entry("jan.py", "/jan.py", "31/01/2024 23:59:59")}) << QStringLiteral("x.py") << QStringLiteral("/x.py")
        << QStringLiteral("01/02/2024 10:00:00")
        << store({entry("x.py", "/x.py", "01/02/2024 10:00:00"), entry("jan.py", "/jan.py", "31/01/2024 23:59:59")});

    // The renewed entry gets the date it already had, so the changed order comes from sorting
    // alone. A sort by text would put 31/12/2023 first.
    QTest::newRow("stored out of order: sorted by moment, not by text")
        << store({entry("feb.py", "/feb.py", "01/02/2024 10:00:00"), entry("dec.py", "/dec.py", "31/12/2023 10:00:00"),
                  entry("mar.py", "/mar.py", "01/03/2024 10:00:00")})
        << QStringLiteral("mar.py") << QStringLiteral("/mar.py") << QStringLiteral("01/03/2024 10:00:00")
        << store({entry("mar.py", "/mar.py", "01/03/2024 10:00:00"), entry("feb.py", "/feb.py", "01/02/2024 10:00:00"),
                  entry("dec.py", "/dec.py", "31/12/2023 10:00:00")});

    // Equal moments keep the order they had, with the newcomer placed after the entry already
    // there.
    QTest::newRow("same second: the newcomer goes directly below")
        << store({entry("a.py", "/a.py", "05/03/2022 14:07:09")}) << QStringLiteral("b.py") << QStringLiteral("/b.py")
        << QStringLiteral("05/03/2022 14:07:09")
        << store({entry("a.py", "/a.py", "05/03/2022 14:07:09"), entry("b.py", "/b.py", "05/03/2022 14:07:09")});

    QTest::newRow("letter case makes another entry")
        << store({entry("a.py", "/d/a.py", "05/03/2022 14:07:09")}) << QStringLiteral("A.py") << QStringLiteral("/d/A.py")
        << QStringLiteral("06/03/2022 14:07:09")
        << store({entry("A.py", "/d/A.py", "06/03/2022 14:07:09"), entry("a.py", "/d/a.py", "05/03/2022 14:07:09")});

    // Paths are compared as plain text, so C:\d\a.py and C:/d/a.py are two entries. In the
    // expected bytes each backslash is doubled by JSON.
    QTest::newRow("a backslash makes another entry")
        << store({entry("a.py", "C:/d/a.py", "05/03/2022 14:07:09")}) << QStringLiteral("a.py") << QStringLiteral("C:\\d\\a.py")
        << QStringLiteral("06/03/2022 14:07:09")
        << store({entry("a.py", "C:\\\\d\\\\a.py", "06/03/2022 14:07:09"), entry("a.py", "C:/d/a.py", "05/03/2022 14:07:09")});

    // The second /a.py keeps its name and its old date: a recording does not merge duplicates that
    // are already stored.
    QTest::newRow("path listed twice: only the first is renewed")
        << store({entry("a.py", "/a.py", "01/01/2024 10:00:00"), entry("b.py", "/b.py", "01/01/2024 09:00:00"),
                  entry("a2.py", "/a.py", "01/01/2024 08:00:00")})
        << QStringLiteral("a.py") << QStringLiteral("/a.py") << QStringLiteral("02/01/2024 10:00:00")
        << store({entry("a.py", "/a.py", "02/01/2024 10:00:00"), entry("b.py", "/b.py", "01/01/2024 09:00:00"),
                  entry("a2.py", "/a.py", "01/01/2024 08:00:00")});

    // bad.py stands first in the file, yet it is the one dropped, because its date cannot be read.
    // The nine dated entries and the new one make ten again.
    QTest::newRow("an unreadable date counts as oldest and goes first when full")
        << store(QList<QByteArray>{entry("bad.py", "/bad.py", "dün")} + entries(9)) << QStringLiteral("n.py")
        << QStringLiteral("/d/n.py") << QStringLiteral("02/01/2024 09:00:00")
        << store(QList<QByteArray>{entry("n.py", "/d/n.py", "02/01/2024 09:00:00")} + entries(9));
}

void tst_RecentManager::recording()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, now);
    QFETCH(QByteArray, after);
    QVERIFY(writeBytes(jsonFile(), before));
    RecentManager rm;
    // The text is captured by copy, since the manager keeps the function and calls it later,
    // during addItem().
    rm.now = [now] { return at(now); };
    QVERIFY(rm.addItem(name, path));
    QCOMPARE(readAll(jsonFile()), after);
}

// Members the program does not use (version, z and renk) must survive a rewrite in their old
// places. The old entry also keeps its own member order with opendate first, while the new one is
// written in the usual order.
void tst_RecentManager::recordingKeepsForeignMembersAndEntryOrder()
{
    QVERIFY(writeBytes(jsonFile(), "{\"version\": 2, \"files\": [{\"opendate\": \"01/01/2024 10:00:00\", "
                                   "\"filepath\": \"/a.py\", \"filename\": \"a.py\", \"renk\": \"mavi\"}], \"z\": null}"));
    RecentManager rm;
    rm.now = [] { return at(QStringLiteral("02/01/2024 10:00:00")); };
    QVERIFY(rm.addItem(QStringLiteral("b.py"), QStringLiteral("/b.py")));
    QCOMPARE(readAll(jsonFile()),
             QByteArray("{\"version\": 2, \"files\": [" + entry("b.py", "/b.py", "02/01/2024 10:00:00")
                        + ", {\"opendate\": \"01/01/2024 10:00:00\", \"filepath\": \"/a.py\", \"filename\": \"a.py\", "
                          "\"renk\": \"mavi\"}], \"z\": null}"));
}

void tst_RecentManager::turkishNamesRoundTrip()
{
    RecentManager rm;
    rm.now = [] { return at(QStringLiteral("05/03/2022 14:07:09")); };
    const QString name = QStringLiteral("ödev ışık \"1\".py");
    const QString path = QStringLiteral("/ev/öğrenci/ödev ışık \"1\".py");
    QVERIFY(rm.addItem(name, path));
    const QByteArray bytes = readAll(jsonFile());
    QVERIFY2(bytes.contains("\\u0131\\u015f\\u0131k \\\"1\\\".py"), bytes.constData());
    // The cast to uchar is needed where char is signed: there a byte of 0x80 or more would be
    // negative and would pass the comparison.
    for (const char ch : bytes)
        QVERIFY(uchar(ch) < 0x80);
    // Reading back proves that the escapes decode to the very same text, quotes and Turkish
    // letters included.
    const RecentListing listing = recentstore::readEntries(jsonFile());
    QCOMPARE(listing.error, QString());
    QCOMPARE(listing.entries.size(), 1);
    QCOMPARE(listing.entries.at(0).filename, name);
    QCOMPARE(listing.entries.at(0).filepath, path);
    // The same path again renews it rather than adding it twice.
    QVERIFY(rm.addItem(name, path));
    QCOMPARE(storedPaths(jsonFile()), QStringList{path});
}

void tst_RecentManager::removeItem_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("after");
    // The 2020 entry stays above the one from 2023. Removal takes out one entry and leaves the
    // rest in stored order, whereas a recording sorts.
    QTest::newRow("only the first of a doubled path goes, no re-sorting")
        << store({entry("b.py", "/b.py", "01/01/2020 10:00:00"), entry("a.py", "/a.py", "01/01/2024 10:00:00"),
                  entry("a2.py", "/a.py", "01/01/2023 10:00:00")})
        << QStringLiteral("/a.py")
        << store({entry("b.py", "/b.py", "01/01/2020 10:00:00"), entry("a2.py", "/a.py", "01/01/2023 10:00:00")});
    // The letter case differs, so nothing matches. That still counts as success and must not
    // trigger removeFailed.
    QTest::newRow("an unlisted path rewrites the same entries")
        << store({entry("a.py", "/a.py", "01/01/2024 10:00:00")}) << QStringLiteral("/A.py")
        << store({entry("a.py", "/a.py", "01/01/2024 10:00:00")});
    // The input has no blanks after its separators and the output does: the file is written anew
    // in the serializer's form and not edited in place.
    QTest::newRow("the last entry leaves an empty store")
        << QByteArray("{\"files\":[{\"filename\":\"a.py\",\"filepath\":\"/a.py\",\"opendate\":\"x\"}]}")
        << QStringLiteral("/a.py") << QByteArray("{\"files\": []}");
    // Listing stops at an entry without opendate, but removal needs only filepath to tell entries
    // apart, so it passes over this one and writes it back unchanged.
    QTest::newRow("an entry without opendate does not stop a removal")
        << QByteArray("{\"files\": [{\"filename\": \"b.py\", \"filepath\": \"/b.py\"}, "
                      "{\"filename\": \"a.py\", \"filepath\": \"/a.py\", \"opendate\": \"01/01/2024 10:00:00\"}]}")
        << QStringLiteral("/a.py") << QByteArray("{\"files\": [{\"filename\": \"b.py\", \"filepath\": \"/b.py\"}]}");
    QTest::newRow("the entry without opendate itself can be removed")
        << QByteArray("{\"files\": [{\"filepath\": \"/b.py\"}]}") << QStringLiteral("/b.py")
        << QByteArray("{\"files\": []}");
}

void tst_RecentManager::removeItem()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, path);
    QFETCH(QByteArray, after);
    QVERIFY(writeBytes(jsonFile(), before));
    RecentManager rm;
    int reported = 0;
    rm.removeFailed = [&reported] { ++reported; };
    QVERIFY(rm.removeItem(path));
    QCOMPARE(readAll(jsonFile()), after);
    QCOMPARE(reported, 0);
}

// Removal is stricter than recording: it neither creates a missing store nor sets a damaged one
// aside. Each of the three refusals calls removeFailed once, hence the final count of 3.
void tst_RecentManager::removeItemFailureIsReported()
{
    RecentManager rm;
    int reported = 0;
    rm.removeFailed = [&reported] { ++reported; };
    // No store file at all, then one that does not parse: both fail and leave the file alone.
    QVERIFY(!rm.removeItem(QStringLiteral("/a.py")));
    QVERIFY(!QFileInfo::exists(jsonFile()));
    QVERIFY(writeBytes(jsonFile(), "{\"files\": [}"));
    QVERIFY(!rm.removeItem(QStringLiteral("/a.py")));
    QCOMPARE(readAll(jsonFile()), QByteArray("{\"files\": [}"));
    // An entry without the path that identifies entries is still refused.
    QVERIFY(writeBytes(jsonFile(), "{\"files\": [{\"filename\": \"a.py\"}]}"));
    QVERIFY(!rm.removeItem(QStringLiteral("/a.py")));
    QCOMPARE(readAll(jsonFile()), QByteArray("{\"files\": [{\"filename\": \"a.py\"}]}"));
    QCOMPARE(reported, 3);
}

// A recording that is not kept is said to the learner through the reporter, in Turkish with the
// reason, and never counts as done; the store stays as it was.
void tst_RecentManager::failedRecordingIsReported_data()
{
    QTest::addColumn<bool>("fullDisk");
    // An empty value stands for "make a folder where the store belongs", so no row can use it to
    // mean an empty file.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << true << store(entries(3)) << "diskte yeterli yer yok";
    QTest::newRow("store is a folder") << false << QByteArray() << "recents.json";
}

void tst_RecentManager::failedRecordingIsReported()
{
    QFETCH(bool, fullDisk);
    QFETCH(QByteArray, stored);
    QFETCH(QString, reason);
    if (stored.isEmpty())
        QVERIFY(QDir().mkpath(jsonFile()));
    else
        QVERIFY(writeBytes(jsonFile(), stored));
    QStringList said;
    // The reporter is shared by the whole process and holds a reference to the local list, so it
    // must be taken away before the list goes out of scope.
    recentstore::setFailureReporter([&said](const QString &line) { said << line; });
    RecentManager rm;
    bool kept = true;
    {
        // The store is already written when the limit starts. Three entries of 80 bytes, two
        // separators of 2 and the 13 bytes around them make 257, so a rewrite with a fourth entry
        // cannot fit in 100. The block ends the limit before the later recording, which has to
        // succeed.
        FileSizeLimit full(fullDisk ? 100 : RLIM_INFINITY);
        // If the limit did not take hold, the full-disk row would test nothing, so that is checked
        // first.
        QVERIFY(!fullDisk || full.isActive());
        kept = rm.addItem(QStringLiteral("uzun_bir_dosya_adi.py"),
                          QStringLiteral("/ev/ogrenci/Belgeler/Python/Odevler/uzun_bir_dosya_adi.py"));
    }
    // Cleared before the checks below, because a failed QVERIFY returns at once and the list the
    // reporter refers to would be gone.
    recentstore::setFailureReporter(nullptr);
    QVERIFY(!kept);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.at(0).startsWith(QStringLiteral("Son kullanılan dosyalar listesi kaydedilemedi: ")),
             qPrintable(said.at(0)));
    QVERIFY2(said.at(0).contains(reason), qPrintable(said.at(0)));
    if (!stored.isEmpty())
        QCOMPARE(readAll(jsonFile()), stored);
    // A recording that is written says nothing.
    said.clear();
    recentstore::setFailureReporter([&said](const QString &line) { said << line; });
    // The folder must go before the same manager can write a file under that name. The recording
    // that follows shows that an earlier failure leaves no lasting effect.
    if (stored.isEmpty())
        QVERIFY(QDir().rmdir(jsonFile()));
    QVERIFY(rm.addItem(QStringLiteral("a.py"), QStringLiteral("/ev/a.py")));
    recentstore::setFailureReporter(nullptr);
    QVERIFY(said.isEmpty());
}

void tst_RecentManager::firstRunReset_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("storeExists");
    QTest::addColumn<QByteArray>("storeAfter");  // empty: no file
    QTest::addColumn<QString>("flagAfter");
    // The flag works once: after the reset it reads "second", so the next start keeps the list.
    // The store is written even if there was none.
    QTest::newRow("first empties a full store") << QStringLiteral("first") << true << QByteArray("{\"files\": []}") << QStringLiteral("second");
    QTest::newRow("first writes a missing store") << QStringLiteral("first") << false << QByteArray("{\"files\": []}") << QStringLiteral("second");
    QTest::newRow("second leaves the store") << QStringLiteral("second") << true << store(entries(2)) << QStringLiteral("second");
    QTest::newRow("second does not create it") << QStringLiteral("second") << false << QByteArray() << QStringLiteral("second");
    // The comparison is exact. "First" does not empty the store, and the flag is left as it was
    // written.
    QTest::newRow("only exactly first counts") << QStringLiteral("First") << true << store(entries(2)) << QStringLiteral("First");
}

void tst_RecentManager::firstRunReset()
{
    QFETCH(QString, flag);
    QFETCH(bool, storeExists);
    QFETCH(QByteArray, storeAfter);
    QFETCH(QString, flagAfter);
    writeSettings(flag);
    if (storeExists)
        QVERIFY(writeBytes(jsonFile(), store(entries(2))));
    RecentManager rm;
    rm.removeAllItemNotExist();
    // Existence is compared separately because readAll() gives the same empty bytes for a missing
    // file.
    QCOMPARE(QFileInfo::exists(jsonFile()), !storeAfter.isEmpty());
    QCOMPARE(readAll(jsonFile()), storeAfter);
    // The flag is checked twice: in the settings file, through a fresh Configuration, and in the
    // copy the manager holds, which must not fall behind the file.
    QCOMPARE(Configuration().config.get(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent")), flagAfter);
    QCOMPARE(rm.c.config.get(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent")), flagAfter);
}

void tst_RecentManager::firstRunResetNeedsTheFlag()
{
    // The settings name the store but have no PreferenceRecent section. The store path is kept so
    // that the manager can be built; the exception has to come from the reset call.
    Configuration::writeFile(IniContent::parse("[JsonFiles]\nrecentjson = Data/recents.json\n"));
    RecentManager rm;
    QVERIFY_EXCEPTION_THROWN(rm.removeAllItemNotExist(), ConfigError);
}

// Any of these makes the whole store count as damaged: bytes that are not JSON or not UTF-8, a
// wrong overall shape, or an entry without filepath. An empty file is damage too, while a missing
// one is not. The byte-order mark row is otherwise a valid store.
void tst_RecentManager::damagedStoreIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("{\"files\": [");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"files\": []}");
    QTest::newRow("not UTF-8") << QByteArray("{\"files\": [{\"filename\": \"\xff\", \"filepath\": \"/a\", \"opendate\": \"x\"}]}");
    QTest::newRow("top level is a list") << QByteArray("[]");
    QTest::newRow("no files member") << QByteArray("{\"dosyalar\": []}");
    QTest::newRow("files is not a list") << QByteArray("{\"files\": {}}");
    QTest::newRow("entry without filepath") << QByteArray("{\"files\": [{\"filename\": \"a\", \"opendate\": \"01/01/2024 10:00:00\"}]}");
    QTest::newRow("entry is a text") << QByteArray("{\"files\": [\"a.py\"]}");
}

void tst_RecentManager::damagedStoreIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeBytes(jsonFile(), bytes));
    RecentManager rm;
    rm.now = [] { return at(QStringLiteral("05/03/2022 14:07:09")); };
    StdoutCapture out;
    QVERIFY(rm.addItem(QStringLiteral("a.py"), QStringLiteral("/a.py")));
    // Taking the text here also gives stdout back before the checks.
    const QByteArray printed = out.text();
    QVERIFY2(printed.startsWith("error: "), printed.constData());
    // One line feed means exactly one error line for the damage, although the recording itself
    // succeeds.
    QCOMPARE(printed.count('\n'), 1);
    // The damaged bytes are kept whole beside the fresh store.
    QCOMPARE(rm.setAsidePath(), jsonFile() + QStringLiteral(".bozuk"));
    QCOMPARE(readAll(rm.setAsidePath()), bytes);
    QCOMPARE(readAll(jsonFile()), store({entry("a.py", "/a.py", "05/03/2022 14:07:09")}));

    // The next damage goes beside the first one, not over it.
    QVERIFY(writeBytes(jsonFile(), "x"));
    // The first capture has ended and cannot be started again, so the second damage needs an
    // object of its own. Its text is not compared; text() is called only to give stdout back.
    StdoutCapture out2;
    QVERIFY(rm.addItem(QStringLiteral("b.py"), QStringLiteral("/b.py")));
    out2.text();
    // The first free name is used: .bozuk is taken, so the number 2 is added. rm now reports the
    // newer file and the older one keeps its bytes.
    QCOMPARE(rm.setAsidePath(), jsonFile() + QStringLiteral(".bozuk2"));
    QCOMPARE(readAll(jsonFile() + QStringLiteral(".bozuk")), bytes);
    QCOMPARE(storedPaths(jsonFile()), QStringList{QStringLiteral("/b.py")});
}

void tst_RecentManager::listingSetsADamagedStoreAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeBytes(jsonFile(), bytes));
    RecentManager rm;
    // Listing repairs the store as a recording does, but what takes the damaged file's place is an
    // empty list and not a list with one entry.
    const RecentListing listing = rm.listEntries();
    QVERIFY(listing.damaged);
    QVERIFY(!listing.error.isEmpty());
    QVERIFY(listing.entries.isEmpty());
    // Kept whole under its own name; a new, empty list takes its place.
    QCOMPARE(listing.setAside, jsonFile() + QStringLiteral(".bozuk"));
    QCOMPARE(readAll(listing.setAside), bytes);
    QCOMPARE(readAll(jsonFile()), QByteArray("{\"files\": []}"));
    // The notice names the saved file without its folder.
    QCOMPARE(listing.notice(), QStringLiteral("Son kullanılan dosyalar listesi okunamadı, yeni bir liste başlatıldı. "
                                              "Eski liste recents.json.bozuk olarak saklandı."));
    // Told once: the next reading finds the new list.
    const RecentListing next = rm.listEntries();
    QVERIFY(next.error.isEmpty());
    QVERIFY(next.notice().isEmpty());
    QVERIFY(!QFileInfo::exists(jsonFile() + QStringLiteral(".bozuk2")));
}

void tst_RecentManager::listingKeepsWhatItCannotShow()
{
    // A store whose second entry lacks a name is still a store: its first row shows, nothing
    // moves, and the learner is told why the rest is missing.
    const QByteArray bytes = "{\"files\": [" + entry("a.py", "/a.py", "01/01/2024 10:00:00")
        + ", {\"filepath\": \"/b.py\", \"opendate\": \"01/01/2024 09:00:00\"}]}";
    QVERIFY(writeBytes(jsonFile(), bytes));
    RecentManager rm;
    const RecentListing listing = rm.listEntries();
    // An error alone does not mean damage. Here the entry still has its filepath, so the error is
    // set while damaged stays false, and the file must not be moved or rewritten.
    QVERIFY(!listing.damaged);
    QCOMPARE(listing.entries.size(), 1);
    QVERIFY(listing.setAside.isEmpty());
    QCOMPARE(readAll(jsonFile()), bytes);
    // The colon introduces the reason. The notice for a store that was set aside has a comma there
    // and speaks of a new list instead.
    QVERIFY(listing.notice().startsWith(QStringLiteral("Son kullanılan dosyalar listesi okunamadı: ")));
    // A missing store is made empty and is no failure.
    QVERIFY(QFile::remove(jsonFile()));
    const RecentListing fresh = rm.listEntries();
    QVERIFY(fresh.error.isEmpty() && fresh.entries.isEmpty());
    QCOMPARE(readAll(jsonFile()), QByteArray("{\"files\": []}"));
}

void tst_RecentManager::unreadableStoreIsLeftAlone()
{
    // A folder where the store should be cannot be read; it is no damaged store to move away.
    QVERIFY(QDir().mkpath(jsonFile()));
    RecentManager rm;
    StdoutCapture out;
    // The recording fails here, unlike with a damaged store, because no new file can take the
    // folder's place. Listing must leave the folder alone as well.
    QVERIFY(!rm.addItem(QStringLiteral("a.py"), QStringLiteral("/a.py")));
    QVERIFY(out.text().startsWith("error: "));
    QVERIFY(QFileInfo(jsonFile()).isDir());
    QVERIFY(!QFileInfo::exists(jsonFile() + QStringLiteral(".bozuk")));
    const RecentListing listing = rm.listEntries();
    QVERIFY(!listing.damaged && listing.setAside.isEmpty());
    QVERIFY(QFileInfo(jsonFile()).isDir());
}

void tst_RecentManager::missingFolderFails()
{
    IniContent ini = Configuration().setStandard();
    // Only the store's path changes, to a folder that does not exist. A relative path is resolved
    // against the home folder.
    ini.set(QStringLiteral("JsonFiles"), QStringLiteral("recentjson"), QStringLiteral("Yok/recents.json"));
    Configuration::writeFile(ini);
    RecentManager rm;
    QCOMPARE(rm.jsonFile, m_home->path() + QStringLiteral("/Yok/recents.json"));
    // createRecentJson() throws, whereas addItem() turns the same trouble into an error line and a
    // false result. Neither creates the missing folder.
    QVERIFY_EXCEPTION_THROWN(rm.createRecentJson(), RecentError);
    StdoutCapture out;
    QVERIFY(!rm.addItem(QStringLiteral("a.py"), QStringLiteral("/a.py")));
    QVERIFY(out.text().startsWith("error: "));
    QVERIFY(!QFileInfo::exists(m_home->file(QStringLiteral("Yok"))));
}

void tst_RecentManager::openDateParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("the written form") << QStringLiteral("05/03/2022 14:07:09") << true;
    // Leading zeros may be left out when reading, though formatOpenDate() writes them.
    QTest::newRow("one-digit fields") << QStringLiteral("5/3/2022 4:7:9") << true;
    QTest::newRow("29 February of a leap year") << QStringLiteral("29/02/2024 00:00:00") << true;
    // The form is right but 2023 has no such day, so the calendar is checked as well as the
    // pattern.
    QTest::newRow("29 February otherwise") << QStringLiteral("29/02/2023 00:00:00") << false;
    QTest::newRow("hour 24") << QStringLiteral("01/01/2024 24:00:00") << false;
    QTest::newRow("dotted form") << QStringLiteral("09.09.9999 00:00:00") << false;
    QTest::newRow("trailing blank") << QStringLiteral("05/03/2022 14:07:09 ") << false;
    // Exactly one line feed at the end is accepted; a second one, or a blank, makes the date
    // invalid.
    QTest::newRow("a final line feed") << QStringLiteral("05/03/2022 14:07:09\n") << true;
    QTest::newRow("two final line feeds") << QStringLiteral("05/03/2022 14:07:09\n\n") << false;
    // Fields have a greatest width: two digits, or four for the year. Extra digits are refused and
    // not cut off or carried into the next field.
    QTest::newRow("three-digit day") << QStringLiteral("105/03/2022 14:07:09") << false;
    QTest::newRow("five-digit year") << QStringLiteral("05/03/20221 14:07:09") << false;
    QTest::newRow("three-digit second") << QStringLiteral("05/03/2022 14:07:091") << false;
    QTest::newRow("a field missing") << QStringLiteral("05/03/2022 14:07") << false;
    // These are decimal digits in Unicode, but only 0 to 9 are read.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0660\u0665/03/2022 14:07:09") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_RecentManager::openDateParsing()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(RecentManager::parseOpenDate(text).has_value(), valid);
    QCOMPARE(RecentManager::formatOpenDate(at(QStringLiteral("05/03/2022 14:07:09"))), QStringLiteral("05/03/2022 14:07:09"));
}

void tst_RecentManager::listingStopsAtFirstBadEntry()
{
    // The date "x" does not stop the listing, since any text will do there; a missing opendate
    // does. /c.py is sound but comes after the bad entry, so it is not listed.
    QVERIFY(writeBytes(jsonFile(), "{\"files\": [" + entry("a.py", "/a.py", "x")
                                       + ", {\"filename\": \"b.py\", \"filepath\": \"/b.py\"}, " + entry("c.py", "/c.py", "x") + "]}"));
    const RecentListing listing = recentstore::readEntries(jsonFile());
    QCOMPARE(listing.entries.size(), 1);
    QCOMPARE(listing.entries.at(0).filepath, QStringLiteral("/a.py"));
    QVERIFY(!listing.error.isEmpty());

    QVERIFY(writeBytes(jsonFile(), "not json"));
    const RecentListing bad = recentstore::readEntries(jsonFile());
    QVERIFY(bad.entries.isEmpty());
    QVERIFY(!bad.error.isEmpty());
}

// Registered a second time under an Arabic locale, whose digits the reader would not take.
void tst_RecentManager::openDateIgnoresTheSystemLocale()
{
    // Without this check the Arabic run could pass under ordinary digits and prove nothing. Under
    // other locales it is skipped and the rest still runs.
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("ar")))
        QVERIFY2(QLocale::system().zeroDigit() != QLatin1Char('0'), "the Arabic locale is not in effect");
    // Built from numbers, so no date text is parsed before the formatting under test.
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    QCOMPARE(RecentManager::formatOpenDate(moment), QStringLiteral("05/03/2024 14:07:09"));
    RecentManager rm;
    rm.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); };
    QVERIFY(writeBytes(jsonFile(), store(entries(10))));
    // If the date were written in Arabic digits, it could not be read back and would count as the
    // oldest, so the new entry would not stand first.
    QVERIFY(rm.addItem(QStringLiteral("yeni.py"), QStringLiteral("/d/yeni.py")));
    // The new entry is the newest and stands first; the oldest went.
    const QStringList paths = storedPaths(jsonFile());
    QCOMPARE(paths.size(), 10);
    QCOMPARE(paths.first(), QStringLiteral("/d/yeni.py"));
    QVERIFY(!paths.contains(QStringLiteral("/d/p9.py")));
    QVERIFY(readAll(jsonFile()).contains("\"opendate\": \"05/03/2024 14:07:09\""));
}

// max decides whether to cut and keep says how much stays. The dots come on top of keep: a name of
// 29 becomes 25 + 3 = 28, but a path of 76 becomes 75 + 3 = 78, longer than max.
void tst_RecentManager::shorten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QString>("expected");
    const QString n28 = QString(28, QLatin1Char('a'));
    QTest::newRow("name of 28 stays") << n28 << 28 << 25 << n28;
    QTest::newRow("name of 29 becomes 25 + ...") << n28 + QLatin1Char('b') << 28 << 25 << QString(25, QLatin1Char('a')) + QStringLiteral("...");
    const QString p75 = QString(75, QLatin1Char('/'));
    QTest::newRow("path of 75 stays") << p75 << 75 << 75 << p75;
    QTest::newRow("path of 76 becomes 75 + ...") << p75 + QLatin1Char('x') << 75 << 75 << p75 + QStringLiteral("...");
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QString emoji28;
    for (int i = 0; i < 28; ++i)
        emoji28 += smile;
    // Each emoji takes two UTF-16 units, so 28 of them have a QString size of 56. They stay whole
    // because characters are counted, not units.
    QTest::newRow("28 emoji are 28 characters") << emoji28 << 28 << 25 << emoji28;
    QString emoji25;
    for (int i = 0; i < 25; ++i)
        emoji25 += smile;
    // Keeping 25 characters means 50 units here. A cut after 25 units would leave twelve emoji and
    // half of a surrogate pair.
    QTest::newRow("29 emoji keep 25 whole ones") << emoji28 + smile << 28 << 25 << emoji25 + QStringLiteral("...");
}

void tst_RecentManager::shorten()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(int, keep);
    QFETCH(QString, expected);
    QCOMPARE(recentstore::shorten(text, max, keep), expected);
}

QTEST_GUILESS_MAIN(tst_RecentManager)
#include "tst_RecentManager.moc"
