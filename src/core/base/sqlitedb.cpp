#include "sqlitedb.h"

#include <sqlite3.h>

#include <QFile>
#include <memory>

SqliteError::SqliteError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

SqliteDb::SqliteDb(const QString &path, Mode mode)
{
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                             : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SqliteError(QStringLiteral("%1: %2").arg(path, msg));
    }
    sqlite3_busy_timeout(m_db, 2000);
}

SqliteDb::~SqliteDb()
{
    sqlite3_close(m_db);
}

void SqliteDb::fail(const QString &what) const
{
    throw SqliteError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(m_db))));
}

sqlite3_stmt *SqliteDb::prepare(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK)
        fail(sql);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (v.type() == QVariant::ByteArray) {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(stmt, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
        } else if (v.type() == QVariant::Int || v.type() == QVariant::LongLong || v.type() == QVariant::UInt
                   || v.type() == QVariant::ULongLong || v.type() == QVariant::Bool) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else if (v.type() == QVariant::Double) {
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
        } else {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail(sql);
        }
    }
    return stmt;
}

QVector<SqliteDb::Row> SqliteDb::query(const QString &sql, const QVariantList &params)
{
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(prepare(sql, params), sqlite3_finalize);
    QVector<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(sql);
        const int n = sqlite3_column_count(stmt.get());
        Row row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt.get(), c)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(sqlite3_column_int64(stmt.get(), c))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(stmt.get(), c)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            case SQLITE_BLOB: {
                const char *p = static_cast<const char *>(sqlite3_column_blob(stmt.get(), c));
                row.append(QVariant(QByteArray(p, sqlite3_column_bytes(stmt.get(), c))));
                break;
            }
            default: {
                const char *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), c));
                row.append(QVariant(QString::fromUtf8(p, sqlite3_column_bytes(stmt.get(), c))));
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
    return sqlite3_changes(m_db);
}

void SqliteDb::execScript(const QString &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "?");
        sqlite3_free(err);
        throw SqliteError(msg);
    }
}

qint64 SqliteDb::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}
