// The run's facts file, written by the learner's process beside its error report: read as the
// poll reads it (never through a link, capped, taken once), and queried as the explainer does.
#include "fuzztarget.h"

#include <QFile>

#include "runfacts.h"

TALVO_FUZZ_TARGET(runfacts)
{
    const QByteArray input = fuzz::bytes(data, size);
    static const QString file = fuzz::home() + QStringLiteral("/hata-fuzz.txt.facts");
    fuzz::writeFile(file, input);
    const std::optional<RunFacts> taken = runfacts::take(file, QString());
    FUZZ_CHECK(!QFile::exists(file));
    const std::optional<RunFacts> parsed = runfacts::parse(input);
    FUZZ_CHECK(taken.has_value() == parsed.has_value());
    if (!parsed)
        return;
    FUZZ_CHECK(input.size() <= runfacts::kMaxFactsBytes);
    FUZZ_CHECK(parsed->line >= 1);
    FUZZ_CHECK(int(parsed->values.size()) <= runfacts::kMaxValues);
    FUZZ_CHECK(parsed->column.has_value() == parsed->endColumn.has_value());
    for (const RunValue &v : parsed->values) {
        FUZZ_CHECK(!v.expr.isEmpty() && !v.type.isEmpty());
        FUZZ_CHECK(!v.repr || v.repr->toUcs4().size() <= 80);
        FUZZ_CHECK(!v.length || *v.length >= 0);
        // Every value is found by its own expression, as written and with other blanks.
        const RunValue *found = parsed->value(v.expr);
        FUZZ_CHECK(found && found->expr == v.expr);
        parsed->typeOf(QStringLiteral(" ") + v.expr + QStringLiteral(" "));
    }
    for (auto it = parsed->assigned.cbegin(); it != parsed->assigned.cend(); ++it)
        FUZZ_CHECK(it.value() >= 1 && it.value() <= parsed->line && parsed->lastAssignedLine(it.key()) == it.value());
    if (parsed->missed) {
        FUZZ_CHECK(parsed->missed->kind == QLatin1String("index") || parsed->missed->kind == QLatin1String("key"));
        FUZZ_CHECK(parsed->missed->keys.size() <= 20);
    }
    // Another run's facts are none.
    FUZZ_CHECK(!runfacts::parse(input, parsed->runId + QStringLiteral("x")));
}
