#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class CodeEditor;
class QObject;
struct RunFacts;

// What a run needs of the main window, in the run's words: the save of the editor it runs, the
// checker pass, the error list, the status bar, the logs and the assistant. The run action
// (RunController) and its poll (RunPoll) both speak to it directly; the main window is its one
// implementation, a test gives a fake. GUI thread only.
//
// The poll is window-free: it knows the editor that ran as the QObject it is, as the
// diagnostics do.
class RunHost
{
public:
    virtual ~RunHost() = default;

    // --- The editor that runs
    // Saves `editor` (a new document through the save-as dialog) for the run to read its file;
    // true when the file then holds the editor's text, also when the learner took the disk's
    // text into the tab instead of writing.
    virtual bool saveForReading(CodeEditor *editor) = 0;
    // The file of the editor that ran; empty when it has none.
    virtual QString runFileName(const QObject *editor) const = 0;

    // --- The checker pass and the error list
    // The error list loses its message and its rows; its splitter handle is enabled.
    virtual void clearErrors() = 0;
    // The error marks in `editor` go.
    virtual void clearMarks(CodeEditor *editor) = 0;
    // The checker pass on the editor's saved file, off the GUI thread: `checkerStarted` once its
    // checker process has been launched, then `done(applied)` once its result is on the list and
    // `checkerState()` tells it, or was dropped (the editor went or its text changed since).
    // Both on the GUI thread, also when they come at once.
    virtual void check(CodeEditor *editor, std::function<void()> checkerStarted, std::function<void(bool applied)> done) = 0;
    // A pass still running is dropped: its result never reaches the list.
    virtual void cancelCheck() = 0;
    // The checker state of the last pass: 2 = no errors, 3 = did not run.
    virtual int checkerState() const = 0;
    // The run's rows: the error list's, or the ran tab's own list while the list shows another tab.
    virtual int errorCount() const = 0;   // rows of the error list
    virtual bool errorsListed() const = 0; // the error list's message is set

    // --- What the program left
    // The program's error text explained in the error list for `editor`, first, with the run's
    // `facts` (none: from the text alone); `done` gets the explanation (none when there is
    // none), on the GUI thread, also at once.
    virtual void explainError(const QString &text, QObject *editor, const std::shared_ptr<const RunFacts> &facts,
                              std::function<void(std::optional<QString>)> done) = 0;
    // An error-log row for the program's error text.
    virtual void logError(const QString &file, const QString &text) = 0;
    // The activity record of an explained error.
    virtual void logExplanation(const nlohmann::ordered_json &entry) = 0;
    // A line in the status bar for `ms` milliseconds.
    virtual void tell(const QString &text, int ms) = 0;

    // --- The assistant
    virtual bool chatSwitchOn() const = 0;  // the settings' chat switch
    virtual void offerHelp() = 0;           // the run's rows (as above) handed to its help offer
    virtual bool helpPending() const = 0;   // it waits for an answer to its buttons
    // Its answer area is reset; with `clearChat` its conversation goes too.
    virtual void resetAnswers(bool clearChat) = 0;

protected:
    RunHost() = default;
    RunHost(const RunHost &) = default;
    RunHost &operator=(const RunHost &) = default;
};
