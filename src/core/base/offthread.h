#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

// A blocking call (a web request and its reading) run on a thread of its own, its result handed
// to `done` on context's thread once it ends, if context still exists then; never from inside
// run(). The window that asked goes on answering meanwhile. A call that throws hands `ifFailed`.
namespace offthread {

namespace detail {
class Job : public QThread
{
public:
    explicit Job(std::function<void()> body);
    ~Job() override;

protected:
    void run() override;

private:
    std::function<void()> m_body;
};
} // namespace detail

template <class T>
void run(QObject *context, std::function<T()> work, std::function<void(const T &)> done, T ifFailed)
{
    if (!context)
        return;
    auto result = std::make_shared<std::optional<T>>();
    auto *job = new detail::Job([result, work = std::move(work)] { result->emplace(work()); });
    // Queued to context's thread; dropped with context (the connection goes with it).
    QObject::connect(job, &QThread::finished, context,
                     [result, done = std::move(done), ifFailed = std::move(ifFailed)] {
                         if (done)
                             done(result->has_value() ? **result : ifFailed);
                     });
    QObject::connect(job, &QThread::finished, job, &QObject::deleteLater);
    job->start();
}

// Jobs whose threads still run.
int running();
// At the program's end (after the requests were aborted): waits at most boundMs for every job's
// thread; true when none still runs.
bool waitAll(int boundMs);

} // namespace offthread
