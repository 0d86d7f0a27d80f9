#include "runthread.h"

#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QVector>

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
extern char **environ;
#endif

namespace {
QMutex s_mutex;
QVector<RunThread *> s_threads; // every RunThread alive, removed by its destructor
std::atomic<bool> s_leaving{false}; // the program ends: no thread waits for its shell any more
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
    // Spawned by hand, not through QProcess, whose end would kill the shell: at the program's end
    // the thread stops waiting and the learner's console stays open. The shell shares this
    // process's standard streams, environment and working folder.
    const QByteArray line = command.toLocal8Bit();
    char sh[] = "/bin/sh";
    char dashC[] = "-c";
    char *argv[] = {sh, dashC, const_cast<char *>(line.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0)
        return;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR))
            return;
        if (s_leaving.load())
            return;
        QThread::msleep(50);
    }
#endif
}

bool RunThread::leaveAll(int boundMs)
{
    s_leaving.store(true);
    const QDeadlineTimer bound(std::max(0, boundMs));
    // The lock is held while waiting: a thread is removed (deleted) only after it has ended.
    QMutexLocker lock(&s_mutex);
    bool allEnded = true;
    for (RunThread *t : qAsConst(s_threads)) {
        if (t->isRunning() && !t->wait(bound))
            allEnded = false;
    }
    return allEnded;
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
