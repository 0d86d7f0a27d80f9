#include "webrequest.h"

#include "failure.h"
#include "webexchange.h"
#include "webfailure.h"
#include "webredirects.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <climits>
#include <memory>

// The calls: each request on a worker thread of its own, waited for or delivered later, and the
// workers ended at the program's end. The request's road is webredirects.cpp and
// webexchange.cpp; its reply's head webreplyhead.cpp; its failures webfailure.cpp; libcurl
// itself curllibrary.cpp; the addresses webaddress.cpp; form bodies webform.cpp.
namespace webrequest {

namespace {

struct Shared {
    QMutex mutex;
    Reply reply;
};

std::atomic<int> g_liveWorkers{0};

class Worker;
// Every worker alive, so that the program's end can abort and wait for them.
QMutex g_workersLock;
QSet<Worker *> g_workers;

class Worker : public QThread
{
public:
    Worker(Request request, std::shared_ptr<Shared> shared)
        : m_request(std::move(request))
        , m_shared(std::move(shared))
        , m_epoch(abortEpoch())
    {
        ++g_liveWorkers;
        {
            QMutexLocker lock(&g_workersLock);
            g_workers.insert(this);
        }
        // Connected before the thread starts: a worker that ends at any moment is deleted.
        // A wait that saw the end deletes it itself, which drops this call.
        QObject::connect(this, &QThread::finished, this, &QObject::deleteLater);
    }
    ~Worker() override
    {
        {
            QMutexLocker lock(&g_workersLock);
            g_workers.remove(this);
        }
        --g_liveWorkers;
    }

protected:
    void run() override
    {
        Reply reply;
        if (abortEpoch() != m_epoch)
            reply.error = abortedText();
        else
            reply = perform(m_request, m_epoch);
        QMutexLocker lock(&m_shared->mutex);
        m_shared->reply = std::move(reply);
    }

private:
    Request m_request;
    std::shared_ptr<Shared> m_shared;
    quint64 m_epoch;
};

WaitHooks &waitHooks()
{
    static WaitHooks hooks;
    return hooks;
}

// The hooks around one wait: end() runs however the wait ends.
class WaitShown
{
public:
    WaitShown()
        : m_shown(waitHooks().begin && waitHooks().begin())
    {
    }
    ~WaitShown()
    {
        if (m_shown && waitHooks().end)
            waitHooks().end();
    }
    WaitShown(const WaitShown &) = delete;
    WaitShown &operator=(const WaitShown &) = delete;

private:
    bool m_shown;
};

// The worker ends itself at the deadline; the grace covers aborting a stuck connection.
constexpr qint64 kGraceMs = 3000;

} // namespace

Reply send(const Request &request)
{
    const WaitShown shown;
    auto shared = std::make_shared<Shared>();
    auto *worker = new Worker(request, shared);
    worker->start();
    if (worker->wait(QDeadlineTimer(qint64(request.timeoutMs) + kGraceMs))) {
        delete worker;
        QMutexLocker lock(&shared->mutex);
        return shared->reply;
    }
    // Still running: it deletes itself when it ends.
    return timedOutReply(request.timeoutMs);
}

void sendAsync(const Request &request, QObject *context, std::function<void(const Reply &)> done)
{
    if (!context)
        return;
    auto shared = std::make_shared<Shared>();
    auto delivered = std::make_shared<bool>(false); // read and written on context's thread only
    auto deliver = [shared, delivered, done = std::move(done)](const Reply *instead) {
        if (*delivered)
            return;
        *delivered = true;
        Reply reply;
        if (instead) {
            reply = *instead;
        } else {
            QMutexLocker lock(&shared->mutex);
            reply = shared->reply;
        }
        try {
            if (done)
                done(reply);
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
        } catch (...) {
            TALVO_REPORT_UNKNOWN();
        }
    };
    auto *worker = new Worker(request, shared);
    QObject::connect(worker, &QThread::finished, context, [deliver] { deliver(nullptr); });
    const Reply late = timedOutReply(request.timeoutMs);
    QTimer::singleShot(int(std::min<qint64>(qint64(request.timeoutMs) + kGraceMs, INT_MAX)), context,
                       [deliver, late] { deliver(&late); });
    worker->start();
}

QByteArray newIdempotencyKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

int liveWorkers()
{
    return g_liveWorkers.load();
}

bool abortAllAndWait(int boundMs)
{
    abortTransfers();
    const QDeadlineTimer bound(std::max(0, boundMs));
    // Held while waiting: a worker is removed (deleted) only after its thread has ended, so every
    // one listed here stays valid until it has been waited for.
    QMutexLocker lock(&g_workersLock);
    bool allEnded = true;
    for (Worker *worker : qAsConst(g_workers)) {
        if (worker->isRunning() && !worker->wait(bound))
            allEnded = false;
    }
    return allEnded;
}

void setWaitHooks(WaitHooks hooks)
{
    waitHooks() = std::move(hooks);
}

} // namespace webrequest
