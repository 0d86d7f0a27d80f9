/*
 * Runs a Python script in a child process and turns a failed start, a timeout, a crash or a
 * non-zero exit code into a CheckerError. runScript takes the program from interpreter(), feeds
 * the input, waits for the end and then reads both output channels. Standard output goes back as
 * raw bytes, while lastLine cuts the error output down to one line for the message.
 */
#include "checkertool.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace checkertool {

CheckerError::CheckerError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString interpreter()
{
    const QString chosen = qEnvironmentVariable("TALVO_CHECKER_PYTHON");
    return chosen.isEmpty() ? QStringLiteral("/usr/bin/python3") : chosen;
}

namespace {

// Searches from the end, because Python prints the exception after its traceback: "Traceback
// ...\nImportError: x\n" gives "ImportError: x". Blank output gives an empty string, for which
// runScript puts in a text of its own.
QString lastLine(const QByteArray &bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

} // namespace

QByteArray runScript(const QString &tool, const QString &script, const QStringList &args,
                     const QString &workingFolder, const QByteArray &input, int timeoutMs)
{
    const QString python = interpreter();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The reports and the names in them travel as UTF-8 whatever the learner's locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(python, QStringList{QStringLiteral("-I"), QStringLiteral("-c"), script} + args);
    // timeoutMs counts anew for the start and for the finish, so a call can last about twice as
    // long.
    if (!process.waitForStarted(timeoutMs))
        throw CheckerError(QStringLiteral("%1 çalıştırılamadı: %2 başlatılamadı (%3)")
                               .arg(tool, python, process.errorString()));
    if (!input.isEmpty())
        process.write(input);
    // Gives the script its end of input; one that reads standard input to the end would otherwise
    // wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        throw CheckerError(QStringLiteral("%1 çalıştırılamadı: %2 saniyede bitmedi")
                               .arg(tool).arg(timeoutMs / 1000));
    }
    const QByteArray out = process.readAllStandardOutput();
    const QString err = lastLine(process.readAllStandardError());
    // The exit code means nothing after a crash, so the exit status is tested first.
    if (process.exitStatus() != QProcess::NormalExit)
        throw CheckerError(QStringLiteral("%1 çalıştırılamadı: %2")
                               .arg(tool, err.isEmpty() ? QStringLiteral("süreç çöktü") : err));
    if (process.exitCode() != 0)
        throw CheckerError(QStringLiteral("%1 çalıştırılamadı: %2")
                               .arg(tool, err.isEmpty() ? QStringLiteral("çıkış kodu %1").arg(process.exitCode()) : err));
    return out;
}

} // namespace checkertool
