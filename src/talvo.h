#pragma once

#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "accounthost.h"
#include "activitylog.h"
#include "configuration.h"
#include "diagnostic.h"
#include "editorhost.h"
#include "error_outputs_to_db.h"
#include "examhost.h"
#include "mainwindowops.h"
#include "platformname.h"
#include "runhost.h"
#include "tabhost.h"
#include "startpage.h"

class CodeEditor;
class CodeView;
class ErrorConsole;
class ExamBadge;
class LoggingLMMenus;
class LoginWindow;
class UserLabel;
class RunController;
class UcChatBotView;
class writeLog;
class HistoryPopup;
class HoverButton;
class QDialog;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QMouseEvent;
class QSplitter;
class QStatusBar;
class QTimer;
class QVBoxLayout;
class RecentManager;
class TabMenu;
class TabWidget;
class ToolBar;

// The program's main window: the hub through which panels and dialogs reach each other. They
// call its operations through the interfaces it implements, each saying what its caller may
// touch: the toolbars' MainWindowOps, the start page's StartPageHost, the account popup's
// AccountHost, the exam window's ExamHost, the run action's RunHost, the tab set's TabHost and
// the editors' EditorHost. Built once, hidden and without a tab, by the start-up; lives until the
// process ends. GUI thread only.
//
// The operations `new` and `close` are newFile() and closeFile() here: `new` is a
// C++ keyword, and QWidget::close() must keep closing the window.
class MainWindow : public QMainWindow, public activitylog::LogHost, public MainWindowOps, public StartPageHost,
                   public AccountHost, public ExamHost, public RunHost, public TabHost, public EditorHost
{
    Q_OBJECT
public:
    // Throws what a step of the construction throws (ConfigError for missing settings).
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    // --- state ---
    Configuration c;                         // the window's settings copy
    std::unique_ptr<ExamBadge> examBadge;    // the exam icon, its list, the exam window it opens
    std::unique_ptr<HistoryPopup> historyWindow; // the recent-files popup opened last

    // --- widgets and collaborators ---
    HoverButton *btnRun = nullptr;
    QHBoxLayout *hBoxLayout = nullptr;
    QLabel *lbl_img_logo = nullptr;
    TabMenu *tab_widget = nullptr;
    QSplitter *splitter = nullptr;           // the central row
    QSplitter *splitterV = nullptr;          // the editor column: tab set above, error list below
    TabWidget *notebook = nullptr;           // the document tab set
    CodeView *codeView = nullptr;            // the outline object, never shown; owned here
    QLabel *label_robot = nullptr;           // the robot image that unfolds the chat panel
    ToolBar *toolbar = nullptr;
    QStatusBar *statusBar = nullptr;         // "mainStatusBar"
    ErrorConsole *errorConsole = nullptr;    // the error list, under the tab set in splitterV
    std::unique_ptr<writeLog> logAndInd;     // the diagnostics controller
    UcChatBotView *chatbotview = nullptr;    // the chat panel, right of the robot label
    LoggingLMMenus *menus = nullptr;         // the left snippet and help menu
    UserLabel *lbl_img_user = nullptr;       // the user icon at the right end of the header
    std::unique_ptr<LoginWindow> loginWindow; // the account popup, made once at construction

public:
    // The editor of the current tab, or none: the tab set's one current editor, asked anew
    // each time (never kept across a dialog).
    CodeEditor *textPad() const;
    // Tab host: the tab set, the outline object and the status bar ("mainStatusBar").
    TabWidget *documentTabs() const override { return notebook; }
    CodeView *outlineView() const override { return codeView; }
    QStatusBar *mainStatusBar() const override { return statusBar; }
    // What the tests read of the window's widgets: MainWindowProbe (mainwindowprobe.h).
    // A window whose widgets were not built (no initUI) takes a tab set and an outline object.
    void setDocumentTabs(TabWidget *tabs) { notebook = tabs; }
    void setOutlineView(CodeView *outline) { codeView = outline; }

    // Activity-log host.
    std::optional<activitylog::EditorState> currentEditorState() const override;
    QString startedExamLogFile() const override;
    void reportLogFailure(const QString &message) const override;

    // Account host: the popup and its dialogs set the token and refresh the exam badge.
    void setAccountToken(const QString &newToken) override;
    // After a sign-in or a finished exam: the learner asked for that, not for the list, so the
    // list is fetched as the periodic refresh is, and the badge follows when it comes.
    void refreshExamImage() override;
    // A downloaded file opens in a tab; a tab that already holds it takes the new text instead.
    void openCloudFile(const QString &path) override;
    // Before a send: the save of Ctrl+S, with its question when the file changed on disk.
    bool saveOverFile(QsciScintilla *editor) override;

    // Exam host: the exam window closes; the exam stays open while its submission is pending.
    void examWindowClosed(QWidget *window, bool keepOpenExam) override;
    QList<QRect> keepClearAreas() const override;

    // Exam host: the open exam window's view of the tabs, the editor and the exam fields.
    int editorTabCount() const override;
    int currentEditorIndex() const override;
    std::optional<QString> currentEditorText() const override;
    QObject *currentEditor() const override;
    std::optional<QString> editorText(const QObject *editor) const override;
    QString editorFileName(const QObject *editor) const override;
    documentio::DiskState editorDiskState(const QObject *editor) const override;
    QString currentToken() const override;
    void examWroteEditorFile(QObject *editor, const QString &path, const documentio::DiskState &disk) override;
    void clearOpenExam() override;

public slots:
    // Window-level slots.
    void changeToolbarButtonActive(bool activeState) override;
    void undo();
    void redo();
    void zoomIn();
    void zoomOut();

    // Launchers; each runs its window modally and returns when it closes.
    void showSettings();
    void showPackage();
    void showLicense();
    void showHelp();
    void onSearch();

    // File and tab operations. openFile gives true for every attempt that reached the reading
    // step, also when reading failed (a box and the status bar then say why); open likewise,
    // but false when the window is left without a tab (the start page then stays); both false
    // when an exam refused or the dialog was cancelled. save and saveAs give true when the text
    // reached a file; otherwise the tab keeps its text and its name. saveAsExample gives true
    // when the example was written and opened.
    void newFile();
    void closeFile();
    bool open(bool starter = false, const QString &getPath = QString());
    bool openFile(const QString &filePath);
    bool save();
    bool saveAs();
    // The same for a given editor (the one whose tab is being closed, the one a dialog was
    // opened for), whichever tab is current while the dialogs are open.
    bool save(CodeEditor *editor) override;
    bool saveAs(CodeEditor *editor);
    // The save before a tool reads the editor's file (the run, the style check, the dead-code
    // scan): true when the file then holds the editor's text, also when the learner answered the
    // disk-change question by taking the disk's text into the tab.
    bool saveForReading(CodeEditor *editor) override;
    bool saveAsExample();
    // Shows the window: the start page's hand-over.
    void showWindow() override;
    void onPrint();
    void history();
    void refresh(CodeEditor *textPad = nullptr) override;

    // Run, consoles and the activity log (talvo_run.cpp).
    void run();
    void interpreter();
    // Hands a text to the activity log (the toolbar's logged actions call it before their
    // operation). Virtual so that tests can watch the records.
    virtual void log_messenger(const QString &some_info);

    // Cloud actions.
    void sendCloud();
    void installCloud();
    void sendTeacher();
    void talvoBox();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A started exam is sent (the learner agreeing) or its answer on its way waited for before the
    // window closes (talvo_exams.cpp); false: the window stays.
    bool examLetsTheWindowClose();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // --- state only the window's own code touches ---
    QMenuBar *header = nullptr;
    RunController *m_run = nullptr;          // the run action and its error-file poll
    QString log;                             // this start's activity-log file
    std::unique_ptr<RecentManager> rm;       // the recent-files store; each history opening renews it
    QVBoxLayout *vBoxLayout = nullptr;
    QHBoxLayout *hBoxLayout2 = nullptr;
    error_outputs_to_db errorToDb;           // the error log database

    // Runs a launcher's window or action; its failure is one "error show {what}: ..." line.
    template <typename Show>
    void launch(const char *what, Show &&show);
    friend class MainWindowProbe;

    // Builds every widget of the window given (the window itself) and makes the connections.
    void initUI(QMainWindow *window);
    void centerOnScreen();
    // Window-level reactions: the tab set, the error list's splitter, the chat panel, the logo.
    void tabChanged();
    void tabClosed(QWidget *editor);
    void closeErrorConsole();
    void errorMoved(int pos, int index);
    void closeChatBotView(QMouseEvent *event);
    void LogoClick();
    // The account popup under the user icon.
    void UserLoginClick();
    // The run's consoles, its error count and the activity log (talvo_run.cpp).
    void terminal();
    void currentErrorsChange();
    void errorgridlog(const nlohmann::ordered_json &result);
    void chatbotAddErrorMessage(const DiagnosticVector &errorMessages);

    // Tab host: what the tab set touches of the window.
    bool examStarted() const override;
    // Editor host (talvo_editor.cpp): what an editor asks of the window.
    void editorFocused(CodeEditor *editor) override;
    bool editorTextChanged(CodeEditor *editor) override;
    void editorStatus(const QString &text) override;
    void showFirstRibbonPage() override;
    bool outlineShown() const override;
    void outlineChanged(CodeEditor *editor, const QStringList &code, const QList<int> &lines) override;
    void outlineReadFrom(CodeEditor *editor, const QString &text) override;
    void findDeadCode(CodeEditor *editor) override;
    void checkStyle(CodeEditor *editor) override;
    // Creates the run controller, with this window as its host.
    void wireRun();
    // Run host (talvo_run.cpp): what the run and its poll touch of the panels.
    QString runFileName(const QObject *editor) const override;
    void clearErrors() override;
    void clearMarks(CodeEditor *editor) override;
    void check(CodeEditor *editor, std::function<void()> checkerStarted, std::function<void(bool)> done) override;
    void cancelCheck() override;
    int checkerState() const override;
    int errorCount() const override;
    bool errorsListed() const override;
    void explainError(const QString &text, QObject *editor, const std::shared_ptr<const RunFacts> &facts,
                      std::function<void(std::optional<QString>)> done) override;
    void logError(const QString &file, const QString &text) override;
    void logExplanation(const nlohmann::ordered_json &entry) override;
    void tell(const QString &text, int ms) override;
    bool chatSwitchOn() const override;
    void offerHelp() override;
    bool helpPending() const override;
    void resetAnswers(bool clearChat) override;
    // A save's failure, said in a box the learner answers (before the save dialog when one follows).
    void showSaveFailure(const QString &reason, bool saveAsFollows);
    // One tab per file, before a write of `editor`'s text to `path`: another tab of that file is
    // to go once the text is written (`other`), asked first when it holds text of its own; false
    // when the learner said no or the editor went meanwhile. While an exam runs no tab goes.
    bool mayTakeFile(CodeEditor *editor, const QString &path, QPointer<CodeEditor> *other);
    // After that write: `other` goes, "kaydedildi" is told, and a tab of the file that was not
    // asked keeps its text, marked unsaved.
    void tookFile(CodeEditor *editor, const QString &path, const QPointer<CodeEditor> &other);
    // The write of a save of `editor` to `path`, between the two: the editor then holds the file,
    // its tab is marked saved and the recent files name it (Done); the learner or the editor's
    // going stopped it (Stopped; the status bar says so while the tab is there); the write failed,
    // said in a box (Failed).
    enum class Written { Done, Stopped, Failed };
    Written writeEditor(CodeEditor *editor, const QString &path, bool saveAsFollows);
    // A read settled a save of the file that another window left cut: the learner reads in a box
    // what became of it and where the copies went. Nothing for an empty notice.
    void tellSettledSave(const QString &notice);
    // Makes the tab of `editor` the current one and gives the editor the keyboard.
    void showTab(CodeEditor *editor);
    // The file of `editor` was just replaced on disk: its tab takes the new text (after asking
    // when it holds unsaved edits) and forgets the diagnostics of the old one.
    void takeReplacedFile(CodeEditor *editor);

    // Before a save over the editor's file (talvo_disk.cpp): when the file changed on disk since
    // the tab read or last saved it, the learner chooses to load the disk's text (Stopped), write
    // over it (Write), or keep both, the tab's text going to a new file beside it (Saved, or
    // Stopped when that failed too); Escape leaves tab and file as they are (Stopped).
    enum class WriteOver { Write, Saved, Stopped };
    WriteOver confirmWriteOver(CodeEditor *editor);
    // The editor's file read anew into its tab (undoable); false, with the reason in the status
    // bar, when it could not be read.
    bool readFromDisk(CodeEditor *editor);
    void reloadFromDisk(CodeEditor *editor);
    bool keepBoth(CodeEditor *editor);
};
