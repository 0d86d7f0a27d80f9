#include "deadcodechecker.h"

#include <QTemporaryDir>

#include "checkertool.h"

namespace {

// vulture's own analyser, report and settings; the text comes as UTF-8 bytes so that neither the
// locale nor universal newlines change it.
const char *const vultureScript =
    "import sys\n"
    "from vulture import Vulture\n"
    "sys.stdout.reconfigure(encoding='utf-8', errors='surrogateescape', newline='\\n')\n"
    "v = Vulture(verbose=False, ignore_names=None, ignore_decorators=None)\n"
    "v.scan(sys.stdin.buffer.read().decode('utf-8', 'surrogateescape'))\n"
    "v.report(min_confidence=0, sort_by_size=False, make_whitelist=False)\n";

} // namespace

DeadCodeChecker::DeadCodeChecker(const QString &text)
{
    // A folder of its own, so nothing the learner keeps beside the file takes part.
    QTemporaryDir neutral;
    if (!neutral.isValid())
        throw checkertool::CheckerError(QStringLiteral("vulture çalıştırılamadı: geçici klasör oluşturulamadı (%1)")
                                            .arg(neutral.errorString()));
    m_report = QString::fromUtf8(checkertool::runScript(QStringLiteral("vulture"),
                                                        QString::fromLatin1(vultureScript), {},
                                                        neutral.path(), text.toUtf8()));
}

QString DeadCodeChecker::findingLines(const QString &report)
{
    QString lines = report;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.remove(QLatin1Char(':'));
    return lines;
}

QString DeadCodeChecker::getString() const
{
    return findingLines(m_report);
}

QStringList DeadCodeChecker::getList() const
{
    return getString().split(QLatin1Char('\n'));
}
