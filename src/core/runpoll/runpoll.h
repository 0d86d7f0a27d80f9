#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include "checkerstate.h"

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
// editor is gone, the poll stops.
class RunPoll
{
public:
    // What the poll may touch of the window, for the editor that ran. The run action is its one
    // implementation; a test gives a fake.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual bool editorAlive() const = 0;    // the editor that ran still exists
        virtual QString editorFile() const = 0;  // its filename (empty: none)
        virtual void writeNewLog(const QString &file, const QString &text) = 0; // error log row
        virtual int cmdControl() const = 0;      // checker state: 2 = no errors, 3 = did not run
        virtual std::optional<QString> showCmdMessage(const QString &text) = 0; // explanation
        virtual void errorgridlog(const nlohmann::ordered_json &entry) = 0;     // activity record
        virtual int errorRowCount() const = 0;   // rows of the error list
        virtual bool errorMessageSet() const = 0; // the error list's message is set
        virtual QString chatbotStatus() const = 0; // the main window's chat switch
        virtual void chatbotAddErrorMessage() = 0; // hand the errors to the assistant
        virtual bool answerButtonPending() const = 0; // the assistant waits for an answer
        virtual void chatbotErrorButtonsClear() = 0;
        virtual void report(const QString &message) = 0; // a failure the learner should know of

    protected:
        Host() = default;
        Host(const Host &) = default;
        Host &operator=(const Host &) = default;
    };

    // `savedFile` is the file that ran; its text is what a clean run copies into the dataset.
    // `host` outlives the poll.
    RunPoll(const QString &errorFile, const QString &savedFile, const QString &datasetFolder,
            RunState *state, Host *host);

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
    Host &m_host;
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
