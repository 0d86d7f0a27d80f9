#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// Thin RAII wrapper over libsqlite3. Every value is bound as a parameter.
// One connection per operation (callers open, run, and let it go); not shared across threads.
class SqliteError : public std::runtime_error
{
public:
    explicit SqliteError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

class SqliteDb final
{
public:
    enum class Mode { ReadOnly, ReadWriteCreate };
    // Throws SqliteError when the file cannot be opened (a read-only open never creates it).
    SqliteDb(const QString &path, Mode mode);
    ~SqliteDb();
    SqliteDb(const SqliteDb &) = delete;
    SqliteDb &operator=(const SqliteDb &) = delete;

    using Row = QVector<QVariant>;
    // Runs one statement with the given bound values (QString → text, int/qlonglong → integer,
    // double → real, QByteArray → blob, null QVariant → NULL) and returns its rows.
    QVector<Row> query(const QString &sql, const QVariantList &params = {});
    // Runs one statement that returns no rows; returns the number of changed rows.
    int exec(const QString &sql, const QVariantList &params = {});
    // Runs several ';'-separated statements without parameters.
    void execScript(const QString &sql);
    qint64 lastInsertRowId() const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &params);
    [[noreturn]] void fail(const QString &what) const;
};
