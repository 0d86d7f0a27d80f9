#pragma once

#include <QString>
#include <QThread>

// A worker that hands one command line to the system shell and waits there until the shell
// returns (the interpreter and terminal consoles). The exit status is dropped.
// Create with new, start(), keep no reference: it deletes itself on the GUI thread when done.
// Like a non-daemon thread, it is waited for at exit: call RunThread::waitForAll() after the
// event loop has returned.
class RunThread final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunThread)
public:
    explicit RunThread(const QString &command, QObject *parent = nullptr);
    ~RunThread() override;

    const QString command; // the complete shell command line

    // Blocks until every started RunThread has returned from its shell.
    static void waitForAll();
    // Started threads that have not finished yet.
    static int runningCount();

protected:
    void run() override;
};
