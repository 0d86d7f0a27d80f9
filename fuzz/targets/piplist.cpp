// The package installer's output: the JSON listing of installed packages and the lines of an
// install or removal as the package manager shows them.
#include "fuzztarget.h"

#include "packagename.h"
#include "pipcommand.h"

TALVO_FUZZ_TARGET(piplist)
{
    const QByteArray output = fuzz::bytes(data, size);
    QString error;
    const std::optional<pip::PackageList> list = pip::parseList(output, &error);
    if (list) {
        for (const pip::InstalledPackage &p : *list)
            packages::normalize(p.name);
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    for (const QByteArray &line : output.split('\n')) {
        const QString shown = pip::outputLine(line);
        FUZZ_CHECK(shown.endsWith(QLatin1Char('\n')));
    }
}
