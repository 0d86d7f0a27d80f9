// The style check's report (pycodestyle's lines) as the result dialog lists it.
#include "fuzztarget.h"

#include "pycodechecker.h"

TALVO_FUZZ_TARGET(stylereport)
{
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data, size), 2);
    const QString report = fuzz::text(parts.at(1));
    // The same report is read twice, once with the fuzzed file name and once with a null one.
    for (const QString &name : {fuzz::text(parts.at(0)), QString()}) {
        const PyCodeChecker::Lists lists = PyCodeChecker::getListFromString(report, name);
        const QStringList &lines = std::get<0>(lists);
        const QStringList &columns = std::get<1>(lists);
        const QStringList &texts = std::get<2>(lists);
        // The three lists run in parallel: index k is one finding in each.
        FUZZ_CHECK(lines.size() == columns.size() && columns.size() == texts.size());
        for (int k = 0; k < lines.size(); ++k) {
            bool ok = false;
            lines.at(k).toLongLong(&ok);
            // A 64-bit integer holds any 18-digit number, its maximum having 19 digits, so a
            // failed conversion is accepted only for longer text.
            FUZZ_CHECK(ok || lines.at(k).size() > 18);
        }
    }
}
