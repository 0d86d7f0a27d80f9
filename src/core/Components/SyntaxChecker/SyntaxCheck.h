#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "checkerstate.h"
#include "configuration.h"
#include "diagnostic.h"
#include "error_outputs_to_db.h"
#include "runtimeerrortable.h"
#include "tracebackexplainer.h"

class PendingCompileReport;
class QObject;
struct RunFacts;

// The finished checker process of the last pass.
struct CheckerProcessResult {
    bool started = false;
    bool timedOut = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = 0;
    QByteArray stdOut;
    QByteArray stdErr;
    QString errorString; // why the process could not start or was stopped
};

// The environment of every type-checker run: `base` with the checker's own Turkish texts
// selected (VSCODE_NLS_CONFIG), whatever locale the system has. The checker would take the
// language from LANG and the like only in their bare form ("tr", not "tr_TR.UTF-8").
QProcessEnvironment checkerEnvironment(const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment());

// The diagnostics controller: the type-checker pass, the diagnostics held per editor tab, the
// run-time error table and the traceback explainer, the line tracking. The main window keeps
// the one instance as `logAndInd`. It reaches the error list, the splitter, the message box,
// the activity log and the editors only through Host, so it links no widgets.
//
// Editors are keys by identity (`textPad`, any QObject, in practice the CodeEditor). An editor
// that has been destroyed counts as having no diagnostics, even if a new one gets its address.
// GUI thread only. Failures of parser() are reported through Host::showCritical and not thrown.
class writeLog
{
public:
    struct Host {
        // ErrorConsole.add / clear / closeTab / textPadClear.
        std::function<void(const DiagnosticList &message, QObject *textPad, bool sound)> add;
        std::function<void()> clear;
        std::function<void(QObject *textPad)> closeTab;
        std::function<void(QObject *textPad)> textPadClear;
        // splitterV.setSizes: editor tabs' pane, error list's pane.
        std::function<void(const QList<int> &sizes)> setSizes;
        // CustomizeMessageBox_Ok(richText, QMessageBox::Critical).
        std::function<void(const QString &richText)> showCritical;
        // textPad.mainWindow.errorgridlog(result); may throw.
        std::function<void(QObject *textPad, const nlohmann::ordered_json &result)> errorgridlog;
        // The editor's `filename` (empty for a never-saved document) and its whole text.
        std::function<QString(QObject *textPad)> filename;
        std::function<QString(QObject *textPad)> text;
        // Told once per start when the error log cannot be written; the errors are still shown.
        std::function<void(const QString &message)> logWriteFailed;
        // Runs `job` once the error list has been drawn; empty: the pass runs it at once. The
        // pass hands it the error-log write of its rows, whose disk syncs the list need not wait
        // for; whatever happens first, the rows are written before any later error-log row.
        std::function<void(std::function<void()> job)> afterListShown;
        // Told once per start, at the first traceback shown as it is because the error texts
        // could not be loaded: the learner's note saying so.
        std::function<void(const QString &note)> explainerUnavailable;
        // Whether the error list shows textPad's rows (it is the current tab): the rows of a pass
        // or an explanation of another tab are kept for that tab, and the list stays as it is.
        // Empty: every editor is the current one.
        std::function<bool(QObject *textPad)> isShown;
        // The editor's text as its file holds it once saved (byte-order mark and all); empty: the
        // text as UTF-8. A pass's file must hold these bytes, or its result is dropped.
        std::function<QByteArray(QObject *textPad)> bytes;
        // textPad's tab closed: the error list lets go of its rows if it shows them.
        std::function<void(QObject *textPad)> forget;
        // The error log is written on a thread of its own (in order), so that its disk syncs
        // never hold the window; false: on the calling thread, before the call returns.
        bool logInBackground = false;
    };

    // The note for Host::explainerUnavailable.
    static const QString noErrorTextsNote;

    // data_folder: the program folder. Reads the settings (ConfigError when one is missing).
    writeLog(const QString &data_folder, Host host);
    ~writeLog(); // writes the rows of a pass still waiting for afterListShown
    writeLog(const writeLog &) = delete;
    writeLog &operator=(const writeLog &) = delete;

    // 0 undecided, 1 the checker found errors, 2 it found none, 3 (kCheckerDidNotRun) it could
    // not run: a traceback of the run is then still explained.
    int cmdControl = 0;
    Configuration c;
    QString data_folder; // program folder joined with the log folder
    error_outputs_to_db dataBase;
    QString pyright;     // "pyright-win.exe", "pyright-mac" or "pyright-linux"
    QString parentdir;   // the program folder, native form, no trailing separator
    // The run-time error table, loaded at its first use (the first explained traceback or
    // compile report): a table that cannot be loaded leaves it empty, said once on standard
    // error, and every traceback is then shown as it is.
    const RuntimeErrorList &runtimeErrors();
    RuntimeErrorList runtimeErrorList;  // as runtimeErrors() loaded it
    QString runtimeErrorListError; // why the table is empty; empty when it loaded
    CheckerProcessResult result;
    std::optional<DiagnosticsResult> parseData;
    int checkerTimeoutMs = 60000; // a checker still running after this is stopped

    // The type-checker pass on the saved file of textPad. `checkerStarted`, when given, is
    // called once per pass as soon as the checker process has been launched (or the pass knows
    // it will not launch one), before the pass waits for it or shows its failure box: work that
    // the checker does not need can start then without delaying the checker's own start.
    // Waits for the checker on the calling thread.
    void parser(QObject *textPad, const std::function<void()> &checkerStarted = {});
    // The same pass with the checker, the compile and the repair search on a thread of their own:
    // the window goes on answering. `checkerStarted` and `done` come on the GUI thread, in that
    // order; `done(true)` once the result is applied to textPad (list, marks, `cmdControl`),
    // `done(false)` when it was dropped: textPad went, its text changed since the pass began, its
    // file did not hold the text's bytes when the pass began or was written since (by the
    // learner or another program; `cmdControl` is then kCheckerDidNotRun), or a later pass or
    // cancelPasses() replaced it. textPad's earlier rows go when the pass begins: they are of an
    // older text. The result fills textPad's list; the error list shows it only when it shows
    // textPad (Host::isShown).
    void parserAsync(QObject *textPad, std::function<void()> checkerStarted, std::function<void(bool applied)> done);
    // A pass in flight is dropped (its checker stopped); its `done(false)` still comes. An
    // explanation in flight is dropped too (its compiles stopped); its `done` comes with none.
    void cancelPasses();
    bool passRunning() const { return m_passesInFlight > 0; }
    // At the program's end: every pass and explanation still running is stopped (its processes
    // killed) and waited for, `boundMs` at most (negative: until they end).
    static bool waitForPasses(int boundMs);
    // The error list's rows of a pass: the checker's findings with corrected texts; for a file
    // that does not compile, the interpreter's compile report of `file` explained first, in
    // place of the checker's parse findings and their follow-ons (listRows).
    // `compile` is the file's compile, started with the checker.
    DiagnosticVector firstReadRows(const DiagnosticVector &checker, const QString &file, const QString &programText,
                                   PendingCompileReport &compile);
    int compileTimeoutMs = 10000; // the compile step is given up after this
    void addErrorConsole(QObject *textPad, bool sound = true);
    void newErrorConsole(QObject *textPad);
    // textPad's tab closed: its rows go, from the error list too (Host::forget).
    void removeError(QObject *textPad);
    void clearIndıcator(QObject *textPad);
    void closePressed(QObject *textPad);
    static quint64 generate_system_id();
    // Writes parseData to Log/Error_<id>-<time>.json; throws when the file cannot be written.
    void initialize_log(QObject *textPad);

    void initalizeRuntimeErrorList();
    void transformRuntimeErrorList();

    // Explains a run's error text; the explanation, the raw text (fallback), or none for the
    // two texts that closing a turtle window leaves. An error log that cannot be written changes
    // none of this (Host::logWriteFailed is told once). The interpreter is the authority on the
    // run's error: its row comes first in textPad's list, on the line where the run stopped,
    // followed by the findings of this run's checker pass but the one on that line about the
    // same values (runErrorFirst). `facts` are the run's (none: explained from the text alone);
    // the run's row keeps them.
    std::optional<QString> showCmdMessage(const QString &message, QObject *textPad,
                                          const std::shared_ptr<const RunFacts> &facts = {});
    // The same with the explanation (and a syntax slip's repair search) on a thread of its own;
    // `done` comes on the GUI thread with what showCmdMessage returns, once the row is listed (or
    // with none, unlisted, when textPad went or a later run began meanwhile). Cancelled with the
    // passes (cancelPasses, waitForPasses): its compiles are stopped and nothing is delivered.
    void showCmdMessageAsync(const QString &message, QObject *textPad, const std::shared_ptr<const RunFacts> &facts,
                             std::function<void(std::optional<QString>)> done);

    void updateLines(QObject *textPad, QPair<int, int> prev_position, QPair<int, int> position);

    // Writes the error-log rows that a pass left waiting (Host::afterListShown), in order. The
    // owner calls it before it writes an error-log row of its own.
    void flushErrorLog();
    // The raw error text of a run as an error-log row, after the rows already handed over.
    void logRunError(const QString &file, const QString &text);
    // At the program's end: the error-log writes handed to the writer thread, `boundMs` at most.
    static bool waitForLogWrites(int boundMs);

    // The tab's stored list, or null (no entry, or its editor is gone).
    DiagnosticList storedDiagnostics(QObject *textPad) const;
    bool hasStoredDiagnostics(QObject *textPad) const;

    // The failure box's text: the real error first, escaped, then the fixed advice.
    static QString checkerFailureMessage(const QString &siteBase, const QString &programFolder,
                                         const QString &detail);

private:
    struct Entry {
        QPointer<QObject> editor;
        QObject *key = nullptr;
        DiagnosticList list;
    };
    mutable std::vector<Entry> m_errDict;
    Host m_host;
    bool m_toldNoErrorTexts = false;
    bool m_runtimeErrorsRead = false;

    Entry *entry(QObject *textPad) const;
    void setEntry(QObject *textPad, const DiagnosticList &list);
    void eraseEntry(QObject *textPad);
    QString lookupTemplate(const QVariant &key) const;
    std::vector<std::function<void()>> m_pendingLog;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // for jobs handed to the host

    // Runs one write of the error log, after the waiting ones; a failure is told once and goes
    // no further.
    void writeErrorLog(const std::function<void()> &write);
    void runErrorLogWrite(const std::function<void()> &write);
    void tellLogFailure(const QString &detail);
public:
    // One pass in its parts: what it reads on the GUI thread, what it computes on any thread,
    // what it applies on the GUI thread.
    struct PassInput {
        QString filename;
        QString programText;  // the editor's text when the pass began
        QByteArray fileMark;  // the file's identity and content when the pass began
        bool fileHoldsText = true; // the file held the editor's bytes then
        QString programFolder;
        QString pyright;
        QString interpreter;
        QString homeDir;      // Configuration::getHomeDir()
        bool logEnabled = false;
        int checkerTimeoutMs = 60000;
        int compileTimeoutMs = 10000;
        RuntimeErrorList rows;
    };
    struct PassOutput {
        CheckerProcessResult result;
        std::optional<DiagnosticsResult> parseData; // none: the pass failed
        QString failure;                            // why, for the box
        bool cancelled = false;
    };
    static PassOutput computePass(const PassInput &in, const std::function<void()> &started,
                                  const std::atomic<bool> *cancel);

private:
    // The pass's input, read from the editor and the settings; a failure there is reported and
    // leaves an input without a file, which the pass tells as the checker's failure.
    PassInput preparePass(QObject *textPad);
    // Whether the pass's file is as it was when the pass began and held the editor's bytes then.
    static bool fileStillChecked(const PassInput &in);
    bool shown(QObject *textPad) const;
    void applyPass(QObject *textPad, PassOutput out);
    struct ExplainInput {
        QString message;
        QString file;
        QString program;
        QString interpreter;
        QString programFolder;
        RuntimeErrorList rows;
        std::shared_ptr<const RunFacts> facts;
    };
    ExplainInput prepareExplain(const QString &message, QObject *textPad, const std::shared_ptr<const RunFacts> &facts);
    // The explanation; none when the text cannot be explained (it is then shown as it is).
    static std::optional<TracebackExplanation> computeExplain(const ExplainInput &in);
    std::optional<QString> applyExplain(QObject *textPad, const ExplainInput &in,
                                        const std::optional<TracebackExplanation> &ex);
    quint64 m_passSerial = 0;
    int m_passesInFlight = 0;
    std::shared_ptr<std::atomic<bool>> m_passCancel;
    std::vector<std::weak_ptr<std::atomic<bool>>> m_explainCancels; // the explanations in flight
    std::unique_ptr<QObject> m_context; // receives the workers' results on the GUI thread
public:
    // Where the workers post their results: the context while it lives, nothing after. Posting
    // holds the lock, so the context never goes while a worker posts to it.
    struct Mailbox;
private:
    std::shared_ptr<Mailbox> m_mailbox;
};
