#include "runthread.h"

#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QVector>

#include <cstdlib>

namespace {
QMutex s_mutex;
QVector<RunThread *> s_threads; // every RunThread alive, removed by its destructor
}

RunThread::RunThread(const QString &command, QObject *parent)
    : QThread(parent)
    , command(command)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    QMutexLocker lock(&s_mutex);
    s_threads.append(this);
}

RunThread::~RunThread()
{
    {
        QMutexLocker lock(&s_mutex);
        s_threads.removeAll(this);
    }
    wait();
}

void RunThread::run()
{
#if defined(Q_OS_WIN)
    // cmd.exe, so that the built-in "start" of the Windows commands works.
    _wsystem(reinterpret_cast<const wchar_t *>(command.utf16()));
#else
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.setInputChannelMode(QProcess::ForwardedInputChannel);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (shell.waitForStarted(-1))
        shell.waitForFinished(-1);
#endif
}

void RunThread::waitForAll()
{
    for (;;) {
        QVector<QPointer<RunThread>> pending;
        {
            QMutexLocker lock(&s_mutex);
            for (RunThread *t : qAsConst(s_threads)) {
                if (t->isRunning())
                    pending.append(t);
            }
        }
        if (pending.isEmpty())
            return;
        for (const QPointer<RunThread> &t : qAsConst(pending)) {
            if (t)
                t->wait();
        }
    }
}

int RunThread::runningCount()
{
    QMutexLocker lock(&s_mutex);
    int n = 0;
    for (RunThread *t : qAsConst(s_threads))
        n += t->isRunning() ? 1 : 0;
    return n;
}
