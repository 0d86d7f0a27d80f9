#pragma once

#include <QElapsedTimer>
#include <QString>

#include <QPointer>

#include "checkerstate.h"
#include "runhost.h"

#include <memory>
#include <optional>

// What a run leaves for its poll: set by the run action, read and updated by each tick.
struct RunState {
    QString falseDataBase;      // this run's dataset file; empty until the copy
    bool styntaxError = false;  // the checker pass of this run left rows in the error list
    int activeErrorCount = 0;   // error-list rows at the last count
    int previousErrorCount = 0; // activeErrorCount before the last count
};

// The line text of a traceback: from after the first "line " up to the next "," (Python
// slicing rules: no "line " starts at position 4, no "," gives nothing).
QString satirFromErrorText(const QString &text);

// The error-file poll of one run, as logic that a GUI timer drives: each tick() looks at the
// run's error file and routes what it finds to the run's host. It is bound to the editor that
// ran: once that editor is gone, the poll stops.
class RunPoll
{
public:
    // `savedFile` is the file that ran; its text is what a clean run copies into the dataset.
    // `editor` is the editor that ran; `host` outlives the poll.
    RunPoll(const QString &errorFile, const QString &savedFile, const QString &datasetFolder,
            RunState *state, RunHost *host, QObject *editor);

    // The run launcher's marks of this run (errorfile::startMarkPath / endMarkPath) and the run's
    // id. Without them the poll knows no end and goes on until it is replaced.
    void setRunMarks(const QString &startMark, const QString &endMark, const QString &runId);

    // One tick; false once the poll has stopped (no tick should follow). A tick that finds the
    // end mark still takes what the program left and routes as every tick does, then stops.
    bool tick();
    // The launcher has started this run's program (its start mark was seen).
    bool launcherSeen() const { return m_launcherSeen; }
    // The learner's program has ended: its end mark was seen.
    bool programEnded() const { return m_programEnded; }
    bool stopped() const { return m_stopped; }
    // A traceback of this run arrived: its dataset copy, if any, has been withdrawn.
    bool runFailed() const { return m_runFailed; }
    // Its explanation is being made (the poll waits for it before it routes anything).
    bool explaining() const { return m_explaining; }
    // The facts the launcher left with the run's error (none without them).
    const std::shared_ptr<const RunFacts> &facts() const { return m_facts; }

    // With the checker's rows alone, the assistant's offer waits for the program's end, so that a
    // run's error comes first; a launcher not seen by this time tells no end.
    static constexpr int kLauncherWaitMs = 3000;

    // MainWindow.currentErrorsChange over the run state.
    static void currentErrorsChange(RunState *state, int rowCount);

private:
    void routeErrorText(const QString &text, bool *stop);
    void explained(const QString &text, const std::optional<QString> &explanation);
    bool outcomeKnown(bool ended) const;
    bool chatSwitchOn();
    void tell(const QString &message); // in the status bar, for kToldMs
    static constexpr int kToldMs = 5000;
    void copyToDataset();
    void removeMarks();

    QString m_errorFile;
    QString m_savedFile;
    QString m_datasetFolder;
    RunState *m_state;
    RunHost &m_host;
    QPointer<QObject> m_editor; // the editor that ran
    bool m_stopped = false;
    bool m_runFailed = false;
    bool m_copyTried = false;
    bool m_launcherSeen = false;
    bool m_programEnded = false;
    bool m_answerAreaReset = false; // reset since answer buttons were last pending
    QString m_startMark;
    QString m_endMark;
    QString m_runId;
    std::optional<bool> m_chatSwitch; // the chat switch, read once per run
    bool m_explaining = false;        // the run's error is being explained
    bool m_explainedNow = false;      // its explanation came: this tick stops
    bool m_runErrorListed = false;    // the run's error is in the list
    std::shared_ptr<const RunFacts> m_facts;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // for the explanation's answer
    QElapsedTimer m_clock;            // since the poll began
};
