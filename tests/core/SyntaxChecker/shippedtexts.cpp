/*
 * Gives tests one prepared copy of the error table, plus a lookup that reads a single text from
 * the same database file.
 */
#include "shippedtexts.h"

#include "diagnostic.h"
#include "sqlitedb.h"
#include "testhome.h"

namespace shippedtexts {

QString path()
{
    return TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
}

const RuntimeErrorList &rows()
{
    // Built on the first call and kept until the process ends.
    static const RuntimeErrorList r = [] {
        RuntimeErrorList t = readRuntimeErrorRows(path());
        transformRuntimeErrorRows(t);
        return t;
    }();
    return r;
}

QString lookup(const QVariant &key)
{
    // Opened per call, so no connection stays open between lookups.
    SqliteDb db(path(), SqliteDb::Mode::ReadOnly);
    const auto found = db.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
    if (found.isEmpty())
        throw DiagnosticsError(QStringLiteral("no row"));
    return found.first().at(0).toString();
}

} // namespace shippedtexts
