/*
 * Asks the learner's interpreter, as a child process, whether Python source compiles; the source
 * itself is never executed. A saved file is named by its path as an argument, while a proposed
 * line change travels as a JSON job on standard input. Standard output and error go to the null
 * device, so the exit code alone carries the answer. Both checks must see the process started
 * before they share one bounded wait, because a process that never started would look finished to
 * it.
 */
#include "compilecheck.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

namespace compilecheck {

Wait waitFinished(QProcess &process, int timeoutMs, const Cancelled &cancelled)
{
    // Short steps only when someone may cancel: otherwise one wait.
    const int step = cancelled ? 50 : timeoutMs;
    QElapsedTimer waited;
    waited.start();
    Wait result = Wait::TimedOut;
    while (process.state() != QProcess::NotRunning) {
        if (cancelled && cancelled()) {
            result = Wait::Cancelled;
            break;
        }
        // The last step shrinks to the time left: with 15000 ms allowed and 14980 gone, it waits
        // 20 ms, not 50.
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            break;
        process.waitForFinished(int(std::min<qint64>(step, left)));
    }
    // The loop's normal end leaves `result` at TimedOut, so the process state tells a finish, not
    // `result`.
    if (process.state() == QProcess::NotRunning)
        return Wait::Finished;
    // The second wait only reaps the killed process; the reason for stopping is already settled.
    process.kill();
    process.waitForFinished(5000);
    return result;
}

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
    // `timeoutMs` bounds the start and then the run separately, so one call can take about twice
    // that long.
    if (!python.waitForStarted(timeoutMs))
        return false;
    if (waitFinished(python, timeoutMs) != Wait::Finished)
        return false;
    // An uncaught exception from `compile` or `open` ends Python with a non-zero code; after a
    // crash the code means nothing, hence both tests.
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

bool replacementCompiles(const QString &interpreter, const QStringList &text, int line, const QString &newLine,
                         int timeoutMs, const Cancelled &cancelled)
{
    static const QString script = QStringLiteral(
        "import json, sys\n"
        "job = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "def first_error(source):\n"
        "    try:\n"
        "        compile(source.encode('utf-8'), '<string>', 'exec', dont_inherit=True)\n"
        "    except SyntaxError as e:\n"
        "        start = e.lineno or 0\n"
        "        return (start, getattr(e, 'end_lineno', None) or start, e.msg)\n"
        "    except Exception:\n"
        "        return (0, 0, '')\n"
        "    return None\n"
        "n = job['line'] + 1\n"
        "after = first_error(job['fixed'])\n"
        "if after is None:\n"
        "    sys.exit(0)\n"
        "if after[0] == 0 or after[0] <= n <= after[1]:\n"
        "    sys.exit(1)\n"
        "before = first_error(job['original'])\n"
        "if before != after and not (before and before[0] <= n <= before[1]):\n"
        "    sys.exit(1)\n"
        "body = job['newLine'].strip()\n"
        "inner = '\\n        pass' if body.endswith(':') else ''\n"
        "for head in ('def _t():\\n', 'async def _t():\\n', 'def _t():\\n    if True:\\n        pass\\n',\n"
        "             'def _t():\\n    try:\\n        pass\\n'):\n"
        "    if first_error(head + '    ' + body + inner + '\\n') is None:\n"
        "        sys.exit(0)\n"
        "sys.exit(1)\n");
    QStringList fixed = text;
    if (line < 0 || line >= fixed.size())
        return false;
    fixed[line] = newLine;
    QJsonObject job;
    job.insert(QStringLiteral("line"), line);
    job.insert(QStringLiteral("newLine"), newLine);
    job.insert(QStringLiteral("original"), text.join(QLatin1Char('\n')));
    job.insert(QStringLiteral("fixed"), fixed.join(QLatin1Char('\n')));
    QProcess python;
    python.setProcessChannelMode(QProcess::SeparateChannels);
    python.setStandardOutputFile(QProcess::nullDevice());
    python.setStandardErrorFile(QProcess::nullDevice());
    python.start(interpreter, {QStringLiteral("-I"), QStringLiteral("-S"), QStringLiteral("-c"), script});
    if (!python.waitForStarted(timeoutMs))
        return false;
    python.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    // The script reads its input to the end, so without this it would wait until the timeout.
    python.closeWriteChannel();
    if (waitFinished(python, timeoutMs, cancelled) != Wait::Finished)
        return false;
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace compilecheck
