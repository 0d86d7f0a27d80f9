/*
 * Runs SQL on an SQLite library that is loaded at run time instead of being linked. Every call
 * goes through the function table that sqlite() returns, and the constructor checks that table
 * before it opens anything. Queries are prepared with bound parameters, stepped to the end and
 * copied into QVariants, so no row depends on a live statement. Failures surface as SqliteError.
 */
#include "sqlitedb.h"

#include <sqlite3.h>

#include <QFile>
#include <QLibrary>
#include <memory>
#include <type_traits>

namespace {

// The one list of functions used. It is expanded twice, to declare the pointers and to look them
// up, so a new function needs only its name here.
#define TALVO_SQLITE_FUNCTIONS(X)                                                                  \
    X(open_v2) X(errmsg) X(close) X(busy_timeout) X(prepare_v2) X(bind_null) X(bind_blob)           \
    X(bind_int64) X(bind_double) X(bind_text) X(finalize) X(step) X(column_count) X(column_type)    \
    X(column_int64) X(column_double) X(column_blob) X(column_bytes) X(column_text) X(changes)       \
    X(exec) X(free) X(last_insert_rowid)

// libsqlite3, opened at the first database the program opens: a start that reads none (a file
// named on the command line) does not map it.
struct Sqlite {
// decltype takes the exact signature from sqlite3.h without calling for the symbol at link time.
#define TALVO_SQLITE_POINTER(name) decltype(&sqlite3_##name) name = nullptr;
    TALVO_SQLITE_FUNCTIONS(TALVO_SQLITE_POINTER)
#undef TALVO_SQLITE_POINTER
    QString error; // empty once every function is found

    Sqlite()
    {
        // The library stays loaded when this local object goes, since QLibrary unloads only on an
        // explicit unload(); the pointers found below therefore stay valid.
        QLibrary library(QStringLiteral(TALVO_SQLITE_LIBRARY));
        if (!library.load()) {
            error = library.errorString();
            return;
        }
        bool all = true;
        const auto find = [&library, &all](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            // A missing function does not stop the search; it only leaves all false, which sets
            // the error afterwards.
            all = all && function;
        };
#define TALVO_SQLITE_FIND(name) find(name, "sqlite3_" #name);
        TALVO_SQLITE_FUNCTIONS(TALVO_SQLITE_FIND)
#undef TALVO_SQLITE_FIND
        if (!all)
            error = QStringLiteral("%1: işlevleri eksik").arg(library.fileName());
    }
};

const Sqlite &sqlite()
{
    // Built once, on the first call. A failed load is kept too: later databases report the same
    // error without a new attempt.
    static const Sqlite library;
    return library;
}

} // namespace

SqliteError::SqliteError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

SqliteDb::SqliteDb(const QString &path, Mode mode)
{
    if (!sqlite().error.isEmpty())
        throw SqliteError(QStringLiteral("%1: %2").arg(path, sqlite().error));
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                             : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int rc = sqlite().open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it holds the reason. The text
        // is copied before the close that ends its life.
        const QString msg = m_db ? QString::fromUtf8(sqlite().errmsg(m_db)) : QStringLiteral("out of memory");
        // The destructor does not run when the constructor throws, so the handle must be closed
        // here.
        sqlite().close(m_db);
        m_db = nullptr;
        throw SqliteError(QStringLiteral("%1: %2").arg(path, msg));
    }
    // A locked database is retried for up to 2000 ms before the call fails as busy.
    sqlite().busy_timeout(m_db, 2000);
}

SqliteDb::~SqliteDb()
{
    if (m_db)
        sqlite().close(m_db);
}

// Reads the connection's latest error, so it must be called before another SQLite call on it
// replaces the message.
void SqliteDb::fail(const QString &what) const
{
    throw SqliteError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite().errmsg(m_db))));
}

// Returns a statement that the caller must finalize. Only the first statement in sql is compiled;
// a script goes through execScript.
sqlite3_stmt *SqliteDb::prepare(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite().prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK)
        fail(sql);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc;
        // Comes before the type tests, so a null QString or QByteArray is bound as NULL, not as an
        // empty value.
        if (v.isNull()) {
            rc = sqlite().bind_null(stmt, i + 1);
        } else if (v.type() == QVariant::ByteArray) {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy; b is gone before the statement
            // runs. Parameter numbers start at 1, hence i + 1.
            rc = sqlite().bind_blob(stmt, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
        } else if (v.type() == QVariant::Int || v.type() == QVariant::LongLong || v.type() == QVariant::UInt
                   || v.type() == QVariant::ULongLong || v.type() == QVariant::Bool) {
            rc = sqlite().bind_int64(stmt, i + 1, v.toLongLong());
        } else if (v.type() == QVariant::Double) {
            rc = sqlite().bind_double(stmt, i + 1, v.toDouble());
        } else {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite().bind_text(stmt, i + 1, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            // fail throws and nothing else owns the statement yet.
            sqlite().finalize(stmt);
            fail(sql);
        }
    }
    return stmt;
}

QVector<SqliteDb::Row> SqliteDb::query(const QString &sql, const QVariantList &params)
{
    // Finalizes the statement on every way out, including the throw from fail, which has read the
    // error message by then.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(prepare(sql, params), sqlite().finalize);
    QVector<Row> rows;
    for (;;) {
        const int rc = sqlite().step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(sql);
        const int n = sqlite().column_count(stmt.get());
        Row row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite().column_type(stmt.get(), c)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(sqlite().column_int64(stmt.get(), c))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite().column_double(stmt.get(), c)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            case SQLITE_BLOB: {
                const char *p = static_cast<const char *>(sqlite().column_blob(stmt.get(), c));
                row.append(QVariant(QByteArray(p, sqlite().column_bytes(stmt.get(), c))));
                break;
            }
            default: {
                const char *p = reinterpret_cast<const char *>(sqlite().column_text(stmt.get(), c));
                // The size is asked for after column_text, which may convert the value to UTF-8
                // and so change its length.
                row.append(QVariant(QString::fromUtf8(p, sqlite().column_bytes(stmt.get(), c))));
            }
            }
        }
        rows.append(row);
    }
    return rows;
}

int SqliteDb::exec(const QString &sql, const QVariantList &params)
{
    query(sql, params);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE; a statement such as CREATE
    // TABLE leaves the earlier count standing.
    return sqlite().changes(m_db);
}

void SqliteDb::execScript(const QString &sql)
{
    char *err = nullptr;
    // Statements run in order and stop at the first failure. Those before it keep their effect
    // unless the script opened a transaction.
    if (sqlite().exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "?");
        // The message was allocated by SQLite and must go back to its own free, after the copy
        // above; a null pointer is accepted.
        sqlite().free(err);
        throw SqliteError(msg);
    }
}

qint64 SqliteDb::lastInsertRowId() const
{
    return sqlite().last_insert_rowid(m_db);
}
