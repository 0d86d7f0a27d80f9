#include "compilecheck.h"

#include <QProcess>

namespace compilecheck {

bool compiles(const QString &interpreter, const QString &file, int timeoutMs)
{
    static const QString script = QStringLiteral(
        "import sys\n"
        "with open(sys.argv[1], encoding='utf-8') as f:\n"
        "    source = f.read()\n"
        "compile(source, '<string>', 'exec', dont_inherit=True)\n");
    QProcess python;
    python.setProcessChannelMode(QProcess::SeparateChannels);
    python.setStandardInputFile(QProcess::nullDevice());
    python.setStandardOutputFile(QProcess::nullDevice());
    python.setStandardErrorFile(QProcess::nullDevice());
    // -I -S: nothing from the learner's folder or site-packages runs during the check.
    python.start(interpreter, {QStringLiteral("-I"), QStringLiteral("-S"), QStringLiteral("-c"), script, file});
    if (!python.waitForStarted(timeoutMs))
        return false;
    if (!python.waitForFinished(timeoutMs)) {
        python.kill();
        python.waitForFinished(1000);
        return false;
    }
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace compilecheck
