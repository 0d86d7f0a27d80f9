#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include "checkerstate.h"

#include <functional>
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
// run's error file and routes what it finds. It is bound to the editor that ran: once that
// editor is gone, the poll stops. Every hook may be left empty (it then does nothing and
// reports none / 0 / false).
class RunPoll
{
public:
    struct Host {
        std::function<bool()> editorAlive;                 // the editor that ran still exists
        std::function<QString()> editorFile;               // its filename (empty: none)
        std::function<void(const QString &file, const QString &text)> writeNewLog; // error log row
        std::function<int()> cmdControl;                   // checker state: 2 = no errors, 3 = did not run
        std::function<std::optional<QString>(const QString &text)> showCmdMessage; // explanation
        std::function<void(const nlohmann::ordered_json &entry)> errorgridlog;     // activity record
        std::function<int()> errorRowCount;                // rows of the error list
        std::function<bool()> errorMessageSet;             // the error list's message is set
        std::function<QString()> chatbotStatus;            // the main window's chat switch
        std::function<void()> chatbotAddErrorMessage;      // hand the errors to the assistant
        std::function<bool()> answerButtonPending;         // the assistant waits for an answer
        std::function<void()> chatbotErrorButtonsClear;
        std::function<void(const QString &message)> report; // a failure the learner should know of
    };

    // `savedFile` is the file that ran; its text is what a clean run copies into the dataset.
    RunPoll(const QString &errorFile, const QString &savedFile, const QString &datasetFolder,
            RunState *state, Host host);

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

    // MainWindow.currentErrorsChange over the run state.
    static void currentErrorsChange(RunState *state, int rowCount);

private:
    void routeErrorText(const QString &text, bool *stop);
    bool chatSwitchOn();
    void copyToDataset();
    void removeMarks();

    QString m_errorFile;
    QString m_savedFile;
    QString m_datasetFolder;
    RunState *m_state;
    Host m_host;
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
};
