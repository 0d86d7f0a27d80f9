// The fix checks' workers: each walk's check of its candidates on a thread of its own, a
// registry of the threads that exist, and their end at the program's exit (cancelled between
// candidates and in the process they wait for, then joined).
#include "fixcheck.h"

#include "failure.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <atomic>
#include <memory>

namespace fixcheck {

namespace {

// The cancel flag of the check running on this thread; none outside a worker.
thread_local const std::atomic<bool> *t_cancel = nullptr;

std::atomic<int> g_runningChecks{0}; // inside run()
std::atomic<int> g_liveChecks{0};    // worker objects not yet deleted

class CheckWorker;

// The workers whose thread may still run. Only the GUI thread adds, removes and joins.
QMutex g_registryLock;
QSet<CheckWorker *> g_registry;

// One firstPassingAsync call. Its object lives on the caller's thread and deletes itself once the
// thread has ended; the result is read there only after `finished`.
class CheckWorker : public QThread
{
public:
    CheckWorker(QVector<Edit> candidates, std::function<bool(const Edit &)> passes)
        : m_candidates(std::move(candidates))
        , m_passes(std::move(passes))
        , m_chosen(std::make_shared<Edit>())
    {
        ++g_liveChecks;
        QObject::connect(this, &QThread::finished, this, &QObject::deleteLater);
        const QMutexLocker lock(&g_registryLock);
        g_registry.insert(this);
    }
    ~CheckWorker() override
    {
        {
            const QMutexLocker lock(&g_registryLock);
            g_registry.remove(this);
        }
        --g_liveChecks;
    }
    std::shared_ptr<const Edit> chosen() const { return m_chosen; }
    void cancel() { m_cancel = true; }

protected:
    void run() override
    {
        t_cancel = &m_cancel;
        *m_chosen = firstPassing(m_candidates, m_passes);
        t_cancel = nullptr;
        --g_runningChecks;
    }

private:
    QVector<Edit> m_candidates;
    std::function<bool(const Edit &)> m_passes;
    std::shared_ptr<Edit> m_chosen;
    std::atomic<bool> m_cancel{false};
};

} // namespace

bool cancelRequested()
{
    return t_cancel && t_cancel->load();
}

const std::atomic<bool> *exchangeThreadCancel(const std::atomic<bool> *cancel)
{
    const std::atomic<bool> *previous = t_cancel;
    t_cancel = cancel;
    return previous;
}

Edit firstPassing(const QVector<Edit> &candidates, const std::function<bool(const Edit &candidate)> &passes)
{
    for (const Edit &candidate : candidates) {
        if (cancelRequested())
            break;
        try {
            if (passes && passes(candidate) && !cancelRequested())
                return candidate;
        } catch (const std::exception &e) {
            TALVO_REPORT(QStringLiteral("Öneri denetlenemedi: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
            TALVO_REPORT(QStringLiteral("Öneri denetlenemedi."));
        }
    }
    return Edit();
}

void firstPassingAsync(const QVector<Edit> &candidates, std::function<bool(const Edit &candidate)> passes,
                       QObject *context, std::function<void(const Edit &chosen)> done)
{
    if (!context)
        return;
    auto *worker = new CheckWorker(candidates, std::move(passes));
    const std::shared_ptr<const Edit> chosen = worker->chosen();
    // Queued to context's thread, and dropped with context.
    QObject::connect(worker, &QThread::finished, context, [chosen, done = std::move(done)] {
        try {
            if (done)
                done(*chosen);
        } catch (const std::exception &e) {
            TALVO_REPORT(QStringLiteral("Öneri iletilemedi: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
            TALVO_REPORT(QStringLiteral("Öneri iletilemedi."));
        }
    });
    ++g_runningChecks;
    worker->start();
}

int liveChecks()
{
    return g_liveChecks.load();
}

bool waitForChecks(int ms)
{
    QDeadlineTimer deadline(ms);
    while (g_runningChecks.load() > 0 && !deadline.hasExpired())
        QThread::msleep(5);
    return g_runningChecks.load() == 0;
}

bool endChecks(int ms)
{
    // Called on the thread that starts the checks: none starts while this waits.
    QDeadlineTimer deadline(ms);
    QList<CheckWorker *> workers;
    {
        const QMutexLocker lock(&g_registryLock);
        workers = g_registry.values();
        for (CheckWorker *w : qAsConst(workers))
            w->cancel();
    }
    // The objects are deleted on this thread, by its event loop: none goes while we wait here.
    bool joined = true;
    for (CheckWorker *w : qAsConst(workers))
        joined = w->wait(deadline) && joined;
    return joined;
}

} // namespace fixcheck
