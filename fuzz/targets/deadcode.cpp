// The dead-code scan's report (vulture's lines) as the result dialog gets it.
#include "fuzztarget.h"

#include "deadcodechecker.h"

TALVO_FUZZ_TARGET(deadcode)
{
    const QString report = fuzz::text(fuzz::bytes(data, size));
    const QString lines = DeadCodeChecker::findingLines(report);
    FUZZ_CHECK(!lines.contains(QLatin1Char(':')));
    for (const QString &entry : lines.split(QLatin1Char('\n'))) {
        const int blank = entry.indexOf(QLatin1Char(' '));
        QString digits = blank < 0 ? entry : entry.left(blank);
        digits.remove(QLatin1Char('.'));
        bool ok = false;
        digits.toInt(&ok);
    }
}
