/*
 * Writes and reads back values of four types, opens an absent file read-only, and stores a value
 * that looks like SQL. Each test asks its own TestHome for the database path and creates the table
 * it needs.
 */
#include <QtTest>

#include "sqlitedb.h"
#include "testhome.h"

class tst_SqliteDb : public QObject
{
    Q_OBJECT
private slots:
    void boundValuesRoundTrip();
    void readOnlyNeverCreates();
    void quoteInValueIsData();
};

void tst_SqliteDb::boundValuesRoundTrip()
{
    TestHome home(false);
    SqliteDb db(home.file(QStringLiteral("t.db")), SqliteDb::Mode::ReadWriteCreate);
    db.exec(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER, c REAL, d BLOB)"));
    // The size is passed because the bytes begin with NUL, at which the constructor would
    // otherwise stop and store an empty blob.
    db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)"),
            {QStringLiteral("çalış"), 42, 1.5, QByteArray("\x00\x01", 2)});
    const auto rows = db.query(QStringLiteral("SELECT a, b, c, d FROM t"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), QStringLiteral("çalış"));
    QCOMPARE(rows[0][1].toLongLong(), 42);
    QCOMPARE(rows[0][2].toDouble(), 1.5);
    QCOMPARE(rows[0][3].toByteArray(), QByteArray("\x00\x01", 2));
}

void tst_SqliteDb::readOnlyNeverCreates()
{
    TestHome home(false);
    const QString p = home.file(QStringLiteral("missing.db"));
    QVERIFY_EXCEPTION_THROWN(SqliteDb(p, SqliteDb::Mode::ReadOnly), SqliteError);
    // The exception alone would not show whether the failed open left an empty file behind.
    QVERIFY(!QFile::exists(p));
}

void tst_SqliteDb::quoteInValueIsData()
{
    TestHome home(false);
    SqliteDb db(home.file(QStringLiteral("t.db")), SqliteDb::Mode::ReadWriteCreate);
    db.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
    // Pasted into the INSERT, this would close the string and the value list and then drop the
    // table. Bound, it must come back as one equal row.
    const QString evil = QStringLiteral("x'); DROP TABLE t; --");
    db.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {evil});
    const auto rows = db.query(QStringLiteral("SELECT a FROM t WHERE a = ?"), {evil});
    QCOMPARE(rows.size(), 1);
}

QTEST_GUILESS_MAIN(tst_SqliteDb)
#include "tst_SqliteDb.moc"
