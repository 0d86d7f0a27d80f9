/*
 * Keeps a pointer to the stop flag for each thread and lets a wait on a process look at it between
 * short slices. The flag is not owned and must outlive its Scope; nested Scopes restore the
 * previous one.
 */
#include "passcancel.h"

#include "fixcheck.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>

namespace passcancel {

namespace {
thread_local const std::atomic<bool> *t_cancel = nullptr;
constexpr int kSliceMs = 50;
} // namespace

Scope::Scope(const std::atomic<bool> *cancel)
    : m_previous(t_cancel)
    , m_previousChecks(fixcheck::exchangeThreadCancel(cancel))
{
    t_cancel = cancel;
}

Scope::~Scope()
{
    t_cancel = m_previous;
    fixcheck::exchangeThreadCancel(m_previousChecks);
}

bool requested()
{
    return t_cancel && t_cancel->load();
}

bool waitForFinished(QProcess &process, int timeoutMs)
{
    if (!t_cancel)
        return process.waitForFinished(timeoutMs);
    QElapsedTimer clock;
    clock.start();
    while (!requested()) {
        // A negative timeout means no limit: left stays a full slice, and only the flag or the
        // process's end leaves the loop.
        const qint64 left = timeoutMs < 0 ? kSliceMs : timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        if (process.waitForFinished(int(std::min<qint64>(kSliceMs, left))))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false; // never started, or its end already read
    }
    return false;
}

} // namespace passcancel
