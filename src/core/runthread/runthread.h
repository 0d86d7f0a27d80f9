#pragma once

#include <QString>
#include <QThread>

// A worker that hands one command line to the system shell and waits there until the shell
// returns (the interpreter and terminal consoles). The exit status is dropped.
// Create with new, start(), keep no reference: it deletes itself on the GUI thread when done.
// At exit it is ended with RunThread::leaveAll() after the event loop has returned.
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
    // At the program's end: every RunThread stops waiting for its shell (the console stays open
    // with the learner; nobody reads its exit status any more) and is waited for, `boundMs` at
    // most in all. True when none still runs.
    static bool leaveAll(int boundMs);
    // Started threads that have not finished yet.
    static int runningCount();

protected:
    void run() override;
};
