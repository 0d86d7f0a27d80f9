#pragma once

#include <QString>

#include <functional>
#include <optional>

class CodeEditor;

// What the run action may touch of the main window: the editor's save, the error list and its
// splitter, the status bar, the diagnostics controller, the error log and the chat panel. The
// main window is its one implementation; a test gives a fake. GUI thread only.
class RunHost
{
public:
    virtual ~RunHost() = default;

    // Saves `editor` (a new document through the save-as dialog) for the run to read its file;
    // true when the file then holds the editor's text, also when the learner took the disk's
    // text into the tab instead of writing.
    virtual bool saveForReading(CodeEditor *editor) = 0;
    // The error list loses its message and its rows; its splitter handle is enabled.
    virtual void clearErrorList() = 0;
    virtual void enableErrorSplitter() = 0;
    virtual void showStatus(const QString &text, int ms) = 0;
    // The diagnostics controller: its marks in `editor`, and its checker pass, which calls
    // `checkerStarted` once its checker process has been launched.
    virtual void clearIndicator(CodeEditor *editor) = 0;
    virtual void parser(CodeEditor *editor, const std::function<void()> &checkerStarted) = 0;
    // The checker state of the last pass: 2 = no errors, 3 = did not run.
    virtual int cmdControl() const = 0;
    virtual int errorRowCount() const = 0;
    virtual bool errorMessageSet() const = 0;
    // An error-log row for the program's error text.
    virtual void writeNewLog(const QString &file, const QString &text) = 0;
    // The traceback explained in the error list for `editor`; none when it was not.
    virtual std::optional<QString> showCmdMessage(const QString &text, CodeEditor *editor) = 0;
    // The chat switch, "True" or "False".
    virtual QString chatbotStatus() const = 0;
    // The error list's errors handed to the chat panel's help offer.
    virtual void chatbotAddErrorMessage() = 0;
    virtual bool answerButtonPending() const = 0;
    virtual void chatbotErrorButtonsClear() = 0;
    virtual void errorButtonsClear(bool chatClear) = 0;

protected:
    RunHost() = default;
    RunHost(const RunHost &) = default;
    RunHost &operator=(const RunHost &) = default;
};
