/*
 * Checks how error records reach the error table of Config/errors.db. Four ways in are covered:
 * checker diagnostics through writePyrightError, plain run output through writeNewLog, single
 * errors through writeCmdError and JSON reports through writeLog. A test writes through
 * error_outputs_to_db and reads back over a separate read-only connection with rows(). init()
 * gives every test a new home and a fixed hardware address, so row counts and machine ids are
 * predictable. Line numbers arrive counted from 0 in diagnostics and reports and are stored
 * counted from 1.
 */
#include <QtTest>

#include <climits>
#include <memory>

#include "error_outputs_to_db.h"
#include "machineid.h"
#include "sqlitedb.h"
#include "testhome.h"

using nlohmann::ordered_json;

namespace {
// The arguments are start line, start character, end line and end character, with lines counted
// from 0. The path and the message hold non-ASCII letters and a line break, so a test that reads
// them back also covers encoding and multi-line text.
Diagnostic record(int sl, int sc, int el, int ec, std::optional<QString> rule = QStringLiteral("r"))
{
    Diagnostic d;
    d.file = QStringLiteral("/ödev/a.py");
    d.severity = QStringLiteral("error");
    d.message = QStringLiteral("çok satırlı\nileti");
    d.start = {sl, sc};
    d.end = {el, ec};
    d.rule = rule;
    return d;
}
}

// QTest calls init() and cleanup() around each test function and each data row, so no rows carry
// over from one run to the next.
class tst_error_outputs_to_db : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pyrightRows_data();
    void pyrightRows();
    void linesOfAnyRange();
    void ruleMissingGivesNull();
    void emptyListCreatesTable();
    void pyrightRowsOfAPassCommittedOnce();
    void newLogSkipsEmptyText();
    void cmdErrorColumns();
    void machineIdIsText();
    void dateTimeForm();
    void reportLog();
    void reportLogFailsWhole();
    void reportTimeForms_data();
    void reportTimeForms();
    void getText_data();
    void getText();
    void missingConfigFolderFails();

private:
    std::unique_ptr<TestHome> m_home;
    QVector<SqliteDb::Row> rows(const QString &columns) const;
};

void tst_error_outputs_to_db::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    // A fixed address makes the machine id the same on every computer; machineIdIsText works out
    // its value.
    machineid::setHardwareAddressForTesting(0x9C1A2B3C4D5EULL);
}

void tst_error_outputs_to_db::cleanup()
{
    // Clears the override, which is global state and would otherwise outlast the test.
    machineid::setHardwareAddressForTesting(std::nullopt);
    m_home.reset();
}

// Opening the file anew in read-only mode means that only committed data is seen and that a
// missing table is not created by the check. Ordering by id gives the order of insertion, and the
// indexes into a row follow the order of the names in columns.
QVector<SqliteDb::Row> tst_error_outputs_to_db::rows(const QString &columns) const
{
    SqliteDb db(m_home->file(QStringLiteral("Config/errors.db")), SqliteDb::Mode::ReadOnly);
    return db.query(QStringLiteral("SELECT %1 FROM error ORDER BY id").arg(columns));
}

void tst_error_outputs_to_db::pyrightRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("range");
    // Both vectors hold start line, start character, end line and end character. Lines go up by
    // one on the way into the table and characters do not: {4, 8, 4, 15} is stored as {5, 8, 5,
    // 15}.
    QTest::addColumn<QVector<int>>("stored");
    QTest::addColumn<QString>("indicated");
    const QString doc = QStringLiteral("l0\nl1\nl2\nl3\nl4 x = 1\nl5");
    QTest::newRow("one line") << doc << QVector<int>{4, 8, 4, 15} << QVector<int>{5, 8, 5, 15} << "l4 x = 1";
    QTest::newRow("three lines run together") << doc << QVector<int>{2, 0, 4, 1} << QVector<int>{3, 0, 5, 1} << "l2l3l4 x = 1";
    QTest::newRow("CR LF keeps its CR") << "a\r\nb\r\nc\r\nd" << QVector<int>{0, 0, 2, 1} << QVector<int>{1, 0, 3, 1}
                                        << "a\rb\rc\r";
    QTest::newRow("end before start") << doc << QVector<int>{3, 0, 1, 0} << QVector<int>{4, 0, 2, 0} << "";
    QTest::newRow("past the end: what exists") << doc << QVector<int>{5, 0, 9, 0} << QVector<int>{6, 0, 10, 0} << "l5";
    // A report's range is the checker's to give: the widest one costs no more than the text.
    QTest::newRow("widest range") << doc << QVector<int>{INT_MIN, 0, INT_MAX - 1, 0}
                                  << QVector<int>{INT_MIN + 1, 0, INT_MAX, 0} << "l0l1l2l3l4 x = 1l5";
}

void tst_error_outputs_to_db::linesOfAnyRange()
{
    const QStringList lines{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // indicatedText() counts lines from 1 and includes both ends, so 2 to 3 of a, b, c gives "bc".
    // Reversed ranges and ranges past the end give empty text.
    QCOMPARE(error_outputs_to_db::indicatedText(lines, 2, 3), QStringLiteral("bc"));
    QCOMPARE(error_outputs_to_db::indicatedText(lines, 3, 2), QString());
    QCOMPARE(error_outputs_to_db::indicatedText(lines, 4, 9), QString());
    // A range of two to the power 62 either way has to be cut to the list before any loop runs
    // over it; stepping through it would never finish in practice.
    QCOMPARE(error_outputs_to_db::indicatedText(lines, -(qint64(1) << 62), qint64(1) << 62), QStringLiteral("abc"));
    // getText() takes a row-shaped list and reads the start line from position 3 and the end line
    // from position 5.
    const QVariantList log{QString(), QString(), QString(), -(qlonglong(1) << 62), 0, qlonglong(1) << 62, 0, QVariant()};
    QCOMPARE(error_outputs_to_db::getText(QStringLiteral("a\nb"), log), QStringLiteral("a\nb"));
}

void tst_error_outputs_to_db::pyrightRows()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, range);
    QFETCH(QVector<int>, stored);
    QFETCH(QString, indicated);
    error_outputs_to_db log;
    log.writePyrightError({record(range[0], range[1], range[2], range[3])}, text);
    const auto r = rows(QStringLiteral("file, severity, message, startLine, startChar, endLine, endChar, rule, IndicatedText"));
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0][0].toString(), QStringLiteral("/ödev/a.py"));
    QCOMPARE(r[0][1].toString(), QStringLiteral("error"));
    QCOMPARE(r[0][2].toString(), QStringLiteral("çok satırlı\nileti"));
    // The extra parentheses are needed because the preprocessor would otherwise take the commas
    // inside the braces as separators between macro arguments.
    QCOMPARE((QVector<int>{r[0][3].toInt(), r[0][4].toInt(), r[0][5].toInt(), r[0][6].toInt()}), stored);
    QCOMPARE(r[0][7].toString(), QStringLiteral("r"));
    QCOMPARE(r[0][8].toString(), indicated);
}

void tst_error_outputs_to_db::ruleMissingGivesNull()
{
    error_outputs_to_db log;
    log.writePyrightError({record(0, 0, 0, 1, std::nullopt), record(0, 0, 0, 1)}, QStringLiteral("x"));
    const auto r = rows(QStringLiteral("id, rule, IndicatedText"));
    QCOMPARE(r.size(), 2);
    // A missing rule must be stored as NULL and not as empty text, so that queries can tell the
    // two apart.
    QVERIFY(r[0][1].isNull());
    QCOMPARE(r[0][2].toString(), QStringLiteral("x"));
    QCOMPARE(r[1][0].toLongLong(), r[0][0].toLongLong() + 1);
}

void tst_error_outputs_to_db::emptyListCreatesTable()
{
    error_outputs_to_db log;
    // The table has to exist even when there is nothing to store; without it the query in rows()
    // would fail.
    log.writePyrightError({}, QString());
    QCOMPARE(rows(QStringLiteral("id")).size(), 0);
}

// The file change counter in the database header (bytes 24..27) counts committed transactions.
static quint32 changeCounter(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(28);
    if (h.size() < 28)
        return 0;
    // The number is stored with its highest byte first, so bytes 0, 0, 1, 2 give 258. The cast to
    // quint8 stops a negative char from spreading its sign, and the cast to quint32 keeps the
    // shift by 24 out of the sign bit of an int. A return of 0 means the header could not be read.
    return (quint32(quint8(h[24])) << 24) | (quint32(quint8(h[25])) << 16) | (quint32(quint8(h[26])) << 8)
        | quint32(quint8(h[27]));
}

void tst_error_outputs_to_db::pyrightRowsOfAPassCommittedOnce()
{
    error_outputs_to_db log;
    // This first row creates the file and the table, so the counter has a starting value and the
    // later difference comes from the diagnostics alone.
    log.writeNewLog(QStringLiteral("/a.py"), QStringLiteral("önceki satır")); // the table exists
    const QString path = m_home->file(QStringLiteral("Config/errors.db"));
    const quint32 before = changeCounter(path);
    QVERIFY(before > 0);
    DiagnosticVector list;
    for (int i = 0; i < 8; ++i)
        list.push_back(record(i, 0, i, 1, QStringLiteral("kural%1").arg(i)));
    log.writePyrightError(list, QStringLiteral("s0\ns1\ns2\ns3\ns4\ns5\ns6\ns7"));
    // Eight rows may raise the counter by one only, which shows that they share a transaction. A
    // commit for each row would raise it by eight. The check relies on a rollback journal, since
    // in WAL mode SQLite does not raise this counter at every commit.
    QCOMPARE(changeCounter(path), before + 1);
    const auto r = rows(QStringLiteral("id, rule, startLine, IndicatedText"));
    // Nine rows are the first log row and the eight diagnostics, hence the offset of one in the
    // loop. Ids without gaps show that the list order was kept.
    QCOMPARE(r.size(), 9);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(r[i + 1][0].toLongLong(), r[i][0].toLongLong() + 1);
        QCOMPARE(r[i + 1][1].toString(), QStringLiteral("kural%1").arg(i));
        QCOMPARE(r[i + 1][2].toInt(), i + 1);
        QCOMPARE(r[i + 1][3].toString(), QStringLiteral("s%1").arg(i));
    }
}

void tst_error_outputs_to_db::newLogSkipsEmptyText()
{
    error_outputs_to_db log;
    log.writeNewLog(QStringLiteral("a.py"), QString());
    log.writeNewLog(QStringLiteral("a.py"), QStringLiteral(""));
    // Null and empty text are both dropped before the database is opened, so not even the file
    // appears.
    QVERIFY(!QFileInfo::exists(log.databasePath()));
    log.writeNewLog(QStringLiteral("a.py"), QStringLiteral("Traceback…\n'; DROP TABLE error; --"));
    const auto r = rows(QStringLiteral("file, severity, message, startLine, startChar, endLine, endChar, rule, IndicatedText"));
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0][1].toString(), QStringLiteral("runtime error"));
    // The quote and the SQL words come back unchanged, so the text is stored as a value and does
    // not become part of the statement.
    QCOMPARE(r[0][2].toString(), QStringLiteral("Traceback…\n'; DROP TABLE error; --"));
    for (int i = 3; i < 9; ++i)
        QVERIFY(r[0][i].isNull());
}

void tst_error_outputs_to_db::cmdErrorColumns()
{
    error_outputs_to_db log;
    log.writeCmdError(QStringLiteral("a.py"), QStringLiteral("açıklama"), 7, QStringLiteral("KeyError"), QStringLiteral("d[1]"));
    const auto r = rows(QStringLiteral("severity, message, startLine, startChar, endLine, endChar, rule, IndicatedText"));
    QCOMPARE(r[0][0].toString(), QStringLiteral("runtime error"));
    // The line number is stored as given, without the step from 0 to 1 that diagnostics get. The
    // other three positions are unknown for such an error and stay NULL.
    QCOMPARE(r[0][2].toInt(), 7);
    QVERIFY(r[0][3].isNull() && r[0][4].isNull() && r[0][5].isNull());
    QCOMPARE(r[0][6].toString(), QStringLiteral("KeyError"));
    QCOMPARE(r[0][7].toString(), QStringLiteral("d[1]"));
}

void tst_error_outputs_to_db::machineIdIsText()
{
    error_outputs_to_db log;
    log.writeNewLog(QStringLiteral("a.py"), QStringLiteral("x"));
    const auto r = rows(QStringLiteral("typeof(MachineId), MachineId"));
    QCOMPARE(r[0][0].toString(), QStringLiteral("text"));
    // The id is the low 40 bits of the address set in init(): without its top byte 0x9C,
    // 0x9C1A2B3C4D5E becomes 0x1A2B3C4D5E, which is 112394521950. The column must hold text, as
    // typeof() confirms, not an integer.
    QCOMPARE(r[0][1].toString(), QStringLiteral("112394521950"));
    QVERIFY(error_outputs_to_db::generate_system_id() < (quint64(1) << 40));
}

void tst_error_outputs_to_db::dateTimeForm()
{
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\.\\d{6})?$"));
    QVERIFY(form.match(error_outputs_to_db::now()).hasMatch());
    // The arguments are whole seconds and microseconds. A zero fraction is left out altogether and
    // any other is padded to six digits, so 123 becomes ".000123". This is why the fraction is
    // optional in the pattern.
    QVERIFY(!error_outputs_to_db::dateTimeText(1700000000, 0).contains(QLatin1Char('.')));
    QVERIFY(error_outputs_to_db::dateTimeText(1700000000, 123).endsWith(QStringLiteral(".000123")));
}

void tst_error_outputs_to_db::reportLog()
{
    const ordered_json data = ordered_json::parse(R"({"time": "1700000000123", "diagnostics": [
        {"file": "a.py", "severity": "error", "message": "m", "range": {"start": {"line": 0, "character": 4},
         "end": {"line": 2, "character": 7}}},
        {"file": "a.py", "severity": "warning", "message": "w", "range": {"start": {"line": 1, "character": 0},
         "end": {"line": 1, "character": 1}}, "rule": "x"}]})");
    error_outputs_to_db log;
    log.writeLog(QVariant(qulonglong(42)), data, QStringLiteral("a\nb\r\nc\nd"));
    const auto r = rows(QStringLiteral("MachineId, DateTime, startLine, startChar, endLine, endChar, rule, IndicatedText"));
    QCOMPARE(r.size(), 2);
    QCOMPARE(r[0][0].toString(), QStringLiteral("42"));
    // The report's time is in milliseconds: 1700000000123 splits into 1700000000 seconds and 123
    // milliseconds, which are 123000 microseconds.
    QCOMPARE(r[0][1].toString(), error_outputs_to_db::dateTimeText(1700000000, 123000));
    QVERIFY(r[0][1].toString().endsWith(QStringLiteral(".123000")));
    QCOMPARE((QVector<int>{r[0][2].toInt(), r[0][3].toInt(), r[0][4].toInt(), r[0][5].toInt()}), (QVector<int>{1, 4, 3, 7}));
    QVERIFY(r[0][6].isNull());
    // Unlike the rows from writePyrightError, report rows keep the line ends inside the indicated
    // text, here a mix of LF and CR LF.
    QCOMPARE(r[0][7].toString(), QStringLiteral("a\nb\r\nc\n"));
    QCOMPARE(r[1][6].toString(), QStringLiteral("x"));
}

void tst_error_outputs_to_db::reportLogFailsWhole()
{
    const ordered_json data = ordered_json::parse(R"({"time": 1700000000000, "diagnostics": [
        {"file": "a.py", "severity": "error", "message": "m", "range": {"start": {"line": 0, "character": 0},
         "end": {"line": 0, "character": 1}}},
        {"file": "a.py", "severity": "error", "message": "m"}]})");
    error_outputs_to_db log;
    // The first entry is complete and the second has no range. The failure at the second must also
    // undo the first, so the list is stored as a whole or not at all.
    QVERIFY_EXCEPTION_THROWN(log.writeLog(QVariant(1), data, QStringLiteral("a")), DiagnosticsError);
    SqliteDb db(log.databasePath(), SqliteDb::Mode::ReadOnly);
    const auto t = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='error'"));
    QCOMPARE(t[0][0].toInt(), 0); // nothing of the call was kept, not even the table
    // Without "time": fails after the file was opened (and created).
    error_outputs_to_db other;
    QVERIFY_EXCEPTION_THROWN(other.writeLog(QVariant(1), ordered_json::parse(R"({"diagnostics": []})"), QString()),
                             DiagnosticsError);
}

void tst_error_outputs_to_db::reportTimeForms_data()
{
    // The value is placed into the JSON without quotes of its own, so the second row brings them
    // along. The same time must be accepted as a number and as text.
    QTest::addColumn<QString>("time");
    QTest::newRow("integer") << "1700000000000";
    QTest::newRow("text") << "\"1700000000000\"";
}

void tst_error_outputs_to_db::reportTimeForms()
{
    QFETCH(QString, time);
    const ordered_json data = ordered_json::parse(QStringLiteral(R"({"time": %1, "diagnostics": [
        {"file": "a.py", "severity": "error", "message": "m", "range": {"start": {"line": 0, "character": 0},
         "end": {"line": 0, "character": 1}}}]})").arg(time).toStdString());
    error_outputs_to_db log;
    log.writeLog(QVariant(1), data, QStringLiteral("a"));
    QCOMPARE(rows(QStringLiteral("DateTime"))[0][0].toString(), error_outputs_to_db::dateTimeText(1700000000, 0));
}

void tst_error_outputs_to_db::getText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lines keep their ends") << "a\nb\r\nc\rd" << 0 << 2 << "a\nb\r\nc\r";
    QTest::newRow("last line has no end") << "a\nb" << 1 << 1 << "b";
    QTest::newRow("beyond the text") << "a\nb" << 1 << 5 << "b";
    QTest::newRow("end before start") << "a\nb" << 1 << 0 << "";
}

void tst_error_outputs_to_db::getText()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, expected);
    // The positions match the column order that the tests select: file, severity, message, start
    // line and character, end line and character, rule. Only the two line numbers matter here.
    const QVariantList log{QString(), QString(), QString(), first, 0, last, 0, QVariant()};
    QCOMPARE(error_outputs_to_db::getText(text, log), expected);
}

void tst_error_outputs_to_db::missingConfigFolderFails()
{
    // SQLite creates a missing database file but not a missing folder, so the write must fail with
    // SqliteError instead of losing the record silently.
    QVERIFY(QDir(m_home->file(QStringLiteral("Config"))).removeRecursively());
    error_outputs_to_db log;
    QVERIFY_EXCEPTION_THROWN(log.writeNewLog(QStringLiteral("a.py"), QStringLiteral("x")), SqliteError);
}

QTEST_GUILESS_MAIN(tst_error_outputs_to_db)
#include "tst_error_outputs_to_db.moc"
