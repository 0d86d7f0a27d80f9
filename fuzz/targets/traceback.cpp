// The interpreter's error report: the run's error file read as the poll reads it, then explained
// with the shipped error-text table (its rows transformed as at start-up), or its line found.
#include "fuzztarget.h"

#include <QDir>
#include <QHash>

#include <optional>

#include "diagnostic.h"
#include "errorfile.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "tracebackexplainer.h"

namespace {

const QString &database()
{
    static const QString path = fuzz::home() + QStringLiteral("/Config/error_texts.db");
    return path;
}

const RuntimeErrorList &rows()
{
    static const RuntimeErrorList table = [] {
        RuntimeErrorList r = readRuntimeErrorRows(database());
        transformRuntimeErrorRows(r);
        return r;
    }();
    return table;
}

std::optional<QString> lookupInDatabase(const QVariant &key);

// The diagnostics controller's lookup of an English template by its key (the shipped table is
// read-only, so each key's answer is kept: the same values, without a connection per lookup).
QString lookupTemplate(const QVariant &key)
{
    static QHash<QString, std::optional<QString>> known;
    const QString name = key.toString() + QLatin1Char('/') + QString::number(key.userType());
    auto it = known.find(name);
    if (it == known.end())
        it = known.insert(name, lookupInDatabase(key));
    if (!*it)
        throw DiagnosticsError(QStringLiteral("no such key"));
    return **it;
}

std::optional<QString> lookupInDatabase(const QVariant &key)
{
    SqliteDb db(database(), SqliteDb::Mode::ReadOnly);
    const QVector<SqliteDb::Row> found =
        db.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
    if (found.isEmpty() || found.first().isEmpty() || found.first().at(0).type() != QVariant::String)
        return std::nullopt;
    return found.first().at(0).toString();
}

} // namespace

TALVO_FUZZ_TARGET(traceback)
{
    static const QString file = [] {
        const QString folder = fuzz::home() + QStringLiteral("/hata");
        QDir().mkpath(folder);
        return folder + QStringLiteral("/hata.txt");
    }();
    static const QString learnerFile = fuzz::home() + QStringLiteral("/ev/deneme.py");
    const QByteArray input = fuzz::bytes(data, size);
    fuzz::writeFile(file, input);
    const errorfile::Taken taken = errorfile::take(file);
    FUZZ_CHECK(taken.state == (input.isEmpty() ? errorfile::State::Empty : errorfile::State::Text));
    if (taken.state == errorfile::State::Empty)
        return;
    FUZZ_CHECK(!taken.text.contains(QLatin1Char('\r')));

    for (const QString &learner : {learnerFile, QString()}) {
        try {
            const TracebackExplanation ex = explainTraceback(taken.text, rows(), lookupTemplate, learner);
            FUZZ_CHECK(ex.shown.startsWith(ex.errorValue));
        } catch (const std::exception &) {
            // The controller shows the raw text then.
        }
        FUZZ_CHECK(tracebackLine(taken.text, learner) >= 0);
    }

    // The table's own transform over a template of the same text.
    const QString pattern = transformTemplate(taken.text);
    try {
        patternFits(pattern, taken.text);
    } catch (const DiagnosticsError &) {
    }
}
