#pragma once

#include <atomic>

class QProcess;

// The stop flag of the checker pass or explanation running on this thread, so that the processes
// they wait for (the compile, the repair search's compiles) are given up as soon as the pass is
// cancelled (a new run, the program's end), however deep in the pass the wait is.
namespace passcancel {

// Sets the flag of this thread for its lifetime (none: nothing cancels), then restores the last.
class Scope
{
public:
    explicit Scope(const std::atomic<bool> *cancel);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    const std::atomic<bool> *m_previous;
    const std::atomic<bool> *m_previousChecks; // the fix checks' flag, which the same stop sets
};

// Whether this thread's pass has been cancelled.
bool requested();

// QProcess::waitForFinished(timeoutMs) that also gives up when this thread's pass is cancelled;
// false then, the process still running (the caller kills it, as after a timeout).
bool waitForFinished(QProcess &process, int timeoutMs);

} // namespace passcancel
