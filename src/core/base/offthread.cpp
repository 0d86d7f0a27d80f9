/*
 * Counts jobs from construction to the end of their body under one mutex, so that the program can
 * wait for them before it ends.
 */
#include "offthread.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <exception>

#include "failure.h"

namespace offthread {

namespace {
QMutex g_mutex;
QWaitCondition g_ended;
int g_running = 0;
} // namespace

namespace detail {

Job::Job(std::function<void()> body)
    : m_body(std::move(body))
{
    // Counted here and not in run(), so that waitAll() also sees a job whose thread has not begun
    // yet.
    QMutexLocker lock(&g_mutex);
    ++g_running;
}

Job::~Job()
{
    wait();
}

void Job::run()
{
    // An exception leaving a thread's run() would end the program. Caught here, it leaves the
    // result empty, and the caller gets its ifFailed value.
    try {
        if (m_body)
            m_body();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
    }
    QMutexLocker lock(&g_mutex);
    --g_running;
    g_ended.wakeAll();
}

} // namespace detail

int running()
{
    QMutexLocker lock(&g_mutex);
    return g_running;
}

bool waitAll(int boundMs)
{
    QDeadlineTimer deadline(boundMs);
    QMutexLocker lock(&g_mutex);
    // Each ending job wakes the waiter, so the count is checked again until it is zero or the
    // deadline passes.
    while (g_running > 0) {
        if (!g_ended.wait(&g_mutex, deadline))
            return g_running == 0;
    }
    return true;
}

} // namespace offthread
