#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "runhost.h"
#include "runpoll.h"

class CodeEditor;
class QTimer;

namespace activitylog {
class LogHost;
}

// The run action and its error-file poll, owned by the main window: run() saves the editor it runs,
// starts the learner's program in a console (detached on Linux: the window never waits for
// it), starts the type-checker pass off the GUI thread and, once its result is listed, a 1 ms
// poll bound to the editor that ran.
// It and its poll reach the main window's panels only through the one RunHost. GUI thread only.
class RunController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunController)
public:
    // `logParent` is the main window, the activity log's parent for the run's records; `host`
    // its panels. Both outlive the controller.
    RunController(const activitylog::LogHost *logParent, RunHost *host, QObject *parent = nullptr);
    ~RunController() override;

    RunState state; // falseDataBase, styntaxError, activeErrorCount, previousErrorCount

    // MainWindow.run for `textPad`: that editor is saved and run, whichever tab is current
    // while the save's dialogs are open. Never throws.
    void run(CodeEditor *textPad);
    // MainWindow.command: a new run id; deletes the error file `directory`, then starts the console command
    // (on a thread of its own, so that the type-checker pass does not wait for it).
    void command(const QString &command, const QString &directory);
    // MainWindow.currentErrorsChange.
    void currentErrorsChange();
    // MainWindow.interpreter / terminal: the settings' console command on a RunThread.
    void interpreter();
    void terminal();

    // A poll that has seen no mark of the launcher by this time slows down to kSlowPollMs.
    static constexpr int kFastPollMs = 3000;
    static constexpr int kSlowPollMs = 100;

    // The poll timer of the last run (none before the first run); the editor that ran.
    QTimer *timer() const { return m_timer; }
    CodeEditor *runEditor() const;
    QString errorFile() const { return m_errorFile; }  // this run's own, named by its id
    QString runId() const { return m_runId; }
    const RunPoll *poll() const { return m_poll.get(); }

    // The console command of the last run, as handed to the shell.
    QString lastCommand() const { return m_lastCommand; }
    // At the program's end: the console starts still handing their command to the shell are
    // waited for, `boundMs` at most in all. True when none still runs. GUI thread.
    static bool waitForConsoleStarts(int boundMs);

    // Tests replace the console start (command, environment's error file); default: the shell.
    std::function<bool(const QString &command, QString *error)> startConsoleForTesting;

    // The run's check is still under way (its poll starts after it).
    bool checking() const { return m_checking; }

signals:
    void pollStopped();
    void checkFinished(); // the run's check is listed (or dropped) and its poll started

private:
    void showMessage(); // one poll tick
    void status(const QString &text, int ms = 3000) const;
    void startConsoleCommand(const QString &section);
    // command() in two steps: the run deletes the error file at once and launches the console
    // once the checker has been launched, so that the two process starts never compete.
    void prepareConsole(const QString &command, const QString &directory);
    void startPreparedConsole();
    // The run's check is done (`applied`: its result is listed): its poll starts.
    void checked(bool applied, const QString &runFile);

    const activitylog::LogHost *m_logParent;
    RunHost &m_host;
    QPointer<CodeEditor> m_runEditor;
    QTimer *m_timer = nullptr;
    std::unique_ptr<RunPoll> m_poll;
    QString m_errorFile;
    QString m_interpreter;
    QString m_lastCommand;
    std::function<void()> m_preparedConsole; // the launch prepared by prepareConsole()
    QString m_runId;            // written by the launcher into its marks
    QElapsedTimer m_pollClock;  // since the poll of the last run started
    quint64 m_runSerial = 0;    // of the last run begun: what a check delivers is for it alone
    bool m_checking = false;
};
