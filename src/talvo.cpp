#include "talvo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrintDialog>
#include <QScreen>
#include <QSpacerItem>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <Qsci/qsciprinter.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

#include "activitylog.h"
#include "chatbotview.h"
#include "cloudactions.h"
#include "diagnosticshost.h"
#include "errorconsole.h"
#include "exambadge.h"
#include "failure.h"
#include "findreplacedialog.h"
#include "runcontroller.h"
#include "settingsdialog.h"
#include "SyntaxCheck.h"
#include "codeeditor.h"
#include "codeview.h"
#include "customizemessagebox.h"
#include "documentbytes.h"
#include "documentio.h"
#include "webpages.h"
#include "historypopup.h"
#include "hoverbutton.h"
#include "loggingcodeeditor.h"
#include "logginglmmenus.h"
#include "loginwindow.h"
#include "packagemanager.h"
#include "recentbox.h"
#include "recentmanager.h"
#include "screenfit.h"
#include "userlabel.h"
#include "geometry.h"
#include "programfolder.h"
#include "tabmenu.h"
#include "tabwidget.h"
#include "toolbar.h"

namespace {
// The window's own sheet for the header bar, one rule a line.
const QString headerSheet = QStringLiteral(
    "QMenuBar {background-color: #394b58;}\n"
    "QMenuBar::item {background-color: #394b58;}\n"
    "QMenu {icon-size: 80px;}\n"
    "QMenu::item {background: transparent;}");
const QString splitterSheet = QStringLiteral("QSplitter::handle{width: 0px; height: 0px; border:none}");

void writeLine(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}
} // namespace

// A launcher's window or action: an error while it is built or runs is caught here; the learner
// sees nothing, standard output gets the line "error show {what}: {text}".
template <typename Show>
void MainWindow::launch(const char *what, Show &&show)
{
    try {
        show();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("error show %1: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
    }
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // The state of the table starts at its member initialisers; c has read the settings file.
    // The badge's token and open exam start as none, its counts 0.
    examBadge = std::make_unique<ExamBadge>(this, this, c, [this] { UserLoginClick(); });
    btnRun = new HoverButton(this);
    hBoxLayout = new QHBoxLayout();

    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    // Consoles of the run and of the terminal start in the working folder; it begins at home.
    QDir::setCurrent(QDir::homePath());
    log = activitylog::initialize_log();
    activitylog::setMainPointer(this);

    initUI(this);
    centerOnScreen();
    wireRun();

    // A failure a catch block met elsewhere reaches the learner here, when they must know of it.
    connect(failure::Reporter::instance(), &failure::Reporter::tell, this,
            [this](const QString &text, failure::Tell how) {
                if (how == failure::Tell::StatusBar) {
                    statusBar->showMessage(text, 5000);
                    return;
                }
                try {
                    CustomizeMessageBox_Ok(text, QMessageBox::Warning);
                } catch (const std::exception &e) {
                    TALVO_REPORT(e);
                }
            });

    // No help action of the window's own: F1 belongs to the toolbar's help action alone, which
    // answers on every page; a second F1 binding here would make Qt fire neither.

    // The recent-files store, then the account popup with its silent sign-in, then the exam
    // badge, which reads the token the silent sign-in left.
    rm = std::make_unique<RecentManager>();
    useRemoveFailureBox(*rm);
    recentstore::setFailureReporter([w = QPointer<MainWindow>(this)](const QString &m) { if (w) w->reportLogFailure(m); });
    loginWindow = std::make_unique<LoginWindow>(this, lbl_img_user);
    // Neither is waited for: the badge follows when the list comes (a failure leaves it as it
    // is), after the silent sign-in's reply has left its token.
    loginWindow->readToken([this] { examBadge->refreshExamsInBackground(true); });
    examBadge->refreshExamsInBackground(true);
    examBadge->startCountdown();
}

MainWindow::~MainWindow()
{
    examBadge->deleteExamWindow(); // parentless; it must not outlive the host it calls back
    delete codeView; // parentless by its own construction
}

void MainWindow::initUI(QMainWindow *window)
{
    // 1-2. Header bar with its two rows.
    header = new QMenuBar();
    header->setFixedHeight(120);
    header->setStyleSheet(headerSheet);
    header->setObjectName(QStringLiteral("header"));
    window->setMenuBar(header);
    hBoxLayout->setObjectName(QStringLiteral("hBoxLayout"));
    vBoxLayout = new QVBoxLayout(header);
    vBoxLayout->addLayout(hBoxLayout);

    // 3. Logo; any mouse button released on it opens the guide.
    lbl_img_logo = new QLabel(header);
    lbl_img_logo->setObjectName(QStringLiteral("lbl_img_logo"));
    lbl_img_logo->setPixmap(QPixmap(QStringLiteral(":/icon/images/headerLogo1.png")));
    lbl_img_logo->setScaledContents(true);
    lbl_img_logo->setMinimumSize(100, 95);
    lbl_img_logo->setMaximumSize(100, 95);
    lbl_img_logo->setFixedWidth(85);
    lbl_img_logo->setContentsMargins(10, 10, 0, 0);
    lbl_img_logo->setCursor(QCursor(Qt::PointingHandCursor));
    lbl_img_logo->installEventFilter(this);
    hBoxLayout->addWidget(lbl_img_logo);

    // 4. Spacer between the logo and the top menu.
    hBoxLayout->addItem(new QSpacerItem(13, 40, QSizePolicy::Fixed, QSizePolicy::Expanding));

    // 5. Top menu.
    tab_widget = new TabMenu(window);
    tab_widget->setMinimumWidth(935);
    tab_widget->setFixedHeight(125);
    hBoxLayout->addWidget(tab_widget);

    // 6. Run button; F12 clicks it, so a disabled button ignores F12 too.
    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnRun->setToolTip(QStringLiteral("Çalıştır"));
    btnRun->setShortcut(QKeySequence(QStringLiteral("F12")));
    connect(btnRun, &QToolButton::clicked, this, [this] { run(); });
    hBoxLayout->addWidget(btnRun);

    // 7. Exam icon with its count badge; its click lists the open exams.
    hBoxLayout->addWidget(examBadge->icon());
    // 8. User icon; its click shows the account popup under it.
    lbl_img_user = new UserLabel(header);
    lbl_img_user->setObjectName(QStringLiteral("lbl_img_user"));
    lbl_img_user->setMinimumSize(55, 55);
    lbl_img_user->setMaximumSize(55, 55);
    lbl_img_user->setPixmap(QPixmap(QStringLiteral(":/icon/images/user.png")));
    lbl_img_user->setScaledContents(true);
    lbl_img_user->setToolTip(QStringLiteral("Kullanıcı Girişi"));
    lbl_img_user->setCursor(QCursor(Qt::PointingHandCursor));
    hBoxLayout->addWidget(lbl_img_user);
    connect(lbl_img_user, &UserLabel::clicked, this, &MainWindow::UserLoginClick);
    hBoxLayout->setContentsMargins(0, 0, 10, 0);

    // 9. The green strip under the header row.
    hBoxLayout2 = new QHBoxLayout();
    hBoxLayout2->setObjectName(QStringLiteral("hBoxLayout2"));
    auto *lbl1 = new QLabel();
    lbl1->setStyleSheet(QStringLiteral("background-color:#acd33b;"));
    hBoxLayout2->addWidget(lbl1);
    hBoxLayout2->setContentsMargins(0, 0, 0, 0);
    vBoxLayout->addLayout(hBoxLayout2);
    vBoxLayout->setContentsMargins(0, 0, 0, 0);

    // 10. Title; the geometry is set once the window is complete (step 20).
    setWindowTitle(QStringLiteral("TalVo Kod Editörü"));

    // 11. Splitters with invisible dividers.
    splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("centralSplitter"));
    splitter->setStyleSheet(splitterSheet);
    splitterV = new QSplitter(Qt::Vertical);
    splitterV->setObjectName(QStringLiteral("editorSplitter"));
    splitterV->setStyleSheet(splitterSheet);

    // 12. Components. The tab set and then the outline name the window; the outline's name stays.
    notebook = new TabWidget(this);
    codeView = new CodeView(this, notebook);
    errorConsole = new ErrorConsole();
    const QPointer<MainWindow> self(this);
    UcChatBotView::Host chatHost;
    chatHost.foldLabel = [self]() -> QLabel * { return self ? self->label_robot : nullptr; };
    chatHost.welcomeWhenUsed = true; // folded below until the learner opens it
    chatbotview = new UcChatBotView(this, chatHost);
    chatbotview->setFixedWidth(335);
    menus = new LoggingLMMenus(this, notebook);
    menus->solGenislik(menus);

    // 13. No tab yet. The tab set's own currentChanged handler came first, in its constructor.
    connect(notebook, &QTabWidget::currentChanged, this, [this](int) { tabChanged(); });
    connect(notebook, &TabWidget::editorClosed, this, &MainWindow::tabClosed);

    // 14. Editor column: nothing shows until a tab becomes current. The error list joins
    // under the tab set in its issue.
    splitterV->addWidget(notebook);
    splitterV->addWidget(errorConsole);
    splitterV->setStyleSheet(QStringLiteral("border:none"));
    if (QSplitterHandle *h = splitterV->handle(1))
        h->setEnabled(false);
    splitterV->setSizes({0, 0});
    connect(splitterV, &QSplitter::splitterMoved, this, &MainWindow::errorMoved);

    // 15. Fold label; any mouse button pressed on it unfolds the chat panel.
    label_robot = new QLabel();
    label_robot->setObjectName(QStringLiteral("LabelFold"));
    label_robot->installEventFilter(this);
    const QPixmap robot(QStringLiteral(":/icon/images/robot-rotate.png"));
    if (!robot.isNull())
        label_robot->setPixmap(robot.scaled(robot.width() / 3, robot.height() / 3));
    label_robot->setAlignment(Qt::AlignTop);
    chatbotview->form->hide();

    // 16. Central row; all extra width goes to the editor column, no divider can be dragged
    // beside it.
    splitter->addWidget(menus);
    splitter->addWidget(splitterV);
    splitter->addWidget(label_robot);
    splitter->addWidget(chatbotview);
    const int column = splitter->indexOf(splitterV);
    if (column > 0)
        splitter->handle(column)->setEnabled(false);
    splitter->handle(splitter->indexOf(label_robot))->setEnabled(false);
    splitter->setStretchFactor(column, 10);
    setCentralWidget(splitter);

    // 17. The diagnostics controller over the error list.
    connect(errorConsole->closeButton, &QAbstractButton::pressed, this, &MainWindow::closeErrorConsole);
    writeLog::Host diagnosticsHost = errorConsoleHost(
        errorConsole, splitterV, [this](const nlohmann::ordered_json &result) { errorgridlog(result); },
        [](const QString &text) {
            try {
                CustomizeMessageBox_Ok(text, QMessageBox::Critical);
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
                writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
            }
        });
    // The list shows the current tab's rows; a pass or an explanation of another tab fills that
    // tab's own.
    diagnosticsHost.isShown = [this](QObject *editor) { return editor && editor == textPad(); };
    // Beside the English traceback, the chat panel says why it is not explained; it unfolds
    // for that, as it does for the run-error help.
    diagnosticsHost.explainerUnavailable = [this](const QString &note) {
        chatbotview->sayOnce(QStringLiteral("error-texts"), note);
        if (chatbotview->form->isHidden())
            closeChatBotView(nullptr);
    };
    logAndInd = std::make_unique<writeLog>(programfolder::path(), std::move(diagnosticsHost));

    // 18. Toolbars; the document actions and the run button start disabled.
    toolbar = new ToolBar(this, this, tab_widget);
    changeToolbarButtonActive(false);

    // 19. Status bar.
    statusBar = new QStatusBar();
    statusBar->setMinimumHeight(30);
    statusBar->setObjectName(QStringLiteral("mainStatusBar"));
    window->setStatusBar(statusBar);

    // 20. Geometry: 1600 x 900, at least 1200 x 700; a smaller screen (a 1366 x 768 laptop)
    // limits both to its free area.
    screenfit::fit(window, QSize(1600, 900), QSize(1200, 700));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The logo's release and the robot's press handlers are replaced, not extended.
    if (watched == lbl_img_logo && event->type() == QEvent::MouseButtonRelease) {
        LogoClick();
        return true;
    }
    if (watched == label_robot && event->type() == QEvent::MouseButtonPress) {
        closeChatBotView(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- window-level slots -------------------------------------------------------------------

void MainWindow::tabChanged()
{
    try {
        if (CodeEditor *editor = textPad())
            logAndInd->newErrorConsole(editor);
        else
            splitterV->setSizes({714, 0});
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
}

void MainWindow::tabClosed(QWidget *editor)
{
    // The closing tab's own diagnostics, only once it really goes: a background tab's close or
    // a cancelled one must not cost the current tab its error list.
    if (editor)
        logAndInd->removeError(editor);
}

void MainWindow::closeErrorConsole()
{
    logAndInd->closePressed(textPad());
}

void MainWindow::errorMoved(int, int)
{
    const QList<int> sizes = splitterV->sizes();
    if (sizes.size() > 1 && sizes[1] == 0 && textPad())
        logAndInd->clearIndıcator(textPad());
}

void MainWindow::changeToolbarButtonActive(bool activeState)
{
    toolbar->changeToolbarButtonActive(activeState);
    btnRun->setEnabled(activeState);
}

namespace {
// An action of the editor library on the current editor; none without a tab.
void onEditor(CodeEditor *editor, void (QsciScintilla::*action)())
{
    if (editor)
        (editor->*action)();
}
} // namespace

void MainWindow::undo()
{
    onEditor(textPad(), &QsciScintilla::undo);
}

void MainWindow::redo()
{
    onEditor(textPad(), &QsciScintilla::redo);
}

void MainWindow::zoomIn()
{
    onEditor(textPad(), static_cast<void (QsciScintilla::*)()>(&QsciScintilla::zoomIn));
}

void MainWindow::zoomOut()
{
    onEditor(textPad(), static_cast<void (QsciScintilla::*)()>(&QsciScintilla::zoomOut));
}

void MainWindow::closeChatBotView(QMouseEvent *)
{
    try {
        if (chatbotview->closeForm())
            label_robot->hide();
        else
            label_robot->show();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
}

void MainWindow::LogoClick()
{
    showHelp();
}

// --- launchers ----------------------------------------------------------------------------

void MainWindow::showSettings()
{
    launch("settings", [&] {
        SettingsDialog dialog(this, textPad());
        dialog.setModal(false);
        dialog.exec();
    });
}

void MainWindow::showPackage()
{
    launch("package", [&] {
        // It outlives this call while an install it started still runs.
        auto *dialog = new PMDialog(this, textPad());
        dialog->exec();
        dialog->releaseWhenDone();
    });
}

void MainWindow::showLicense()
{
    launch("license", [&] {
        if (WebPages *pages = webpages::get())
            pages->execLicense(this);
    });
}

void MainWindow::showHelp()
{
    launch("help", [&] {
        if (WebPages *pages = webpages::get())
            pages->execHelp(this);
    });
}

void MainWindow::onSearch()
{
    CodeEditor *editor = textPad();
    if (!editor || FindReplaceDialog::raiseOpen())
        return;
    try {
        FindReplaceDialog dialog(this, editor);
        dialog.exec();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}

void MainWindow::centerOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Only the two sizes count, not the screen's origin on the desktop.
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    try {
        if (!examLetsTheWindowClose()) {
            event->ignore();
            return;
        }
        // Each tab is asked in turn, leftmost first; a tab whose work could not be saved stays,
        // and then so does the window. The tabs are taken as their editors before the first
        // question: a save as may close another tab of its file meanwhile (that one is gone, not
        // a reason to skip the next), and tabs may move. A tab opened meanwhile is asked in a
        // further round.
        while (notebook->count() > 0) {
            QList<QPointer<QWidget>> editors;
            for (int i = 0; i < notebook->count(); ++i)
                editors.append(notebook->widget(i));
            for (const QPointer<QWidget> &editor : editors) {
                const int at = editor ? notebook->indexOf(editor) : -1;
                if (at < 0)
                    continue;
                if (!notebook->closeTab(at) && editor && notebook->indexOf(editor) >= 0) {
                    event->ignore();
                    return;
                }
            }
        }
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // The exam or the save question could not be asked: keep the window and its tabs.
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
        event->ignore();
        return;
    }
    event->accept();
}

// --- file and tab operations --------------------------------------------------------------------

namespace {

const QString pythonFilter = QStringLiteral("Python scripts (*.py)");
const QString defaultTitle = QStringLiteral("TalVo Kod Editörü");
// The learner said no (a dialog cancelled, a question answered "Hayır"): nothing failed.
const QString saveCancelled = QStringLiteral("Kaydetmekten vazgeçildi; dosya kaydedilmedi.");

// While a started exam is open, no document may be created or opened.
bool examRefuses(const ExamBadge &exams)
{
    if (!exams.examStarted())
        return false;
    try {
        CustomizeMessageBox_Ok(QStringLiteral("Aktif Sınavınız varken yeni pencere açamazsınız"), QMessageBox::Critical);
    } catch (const std::exception &e) {
        // Without the box the refusal still reaches the learner.
        TALVO_REPORT_TELL(e, QStringLiteral("Aktif Sınavınız varken yeni pencere açamazsınız"), failure::Tell::StatusBar);
        writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

// The folder the open and save dialogs start in: the box folder, or the home folder (with the
// reason in the status bar) when it cannot be found or made.
QString dialogFolder(QStatusBar *statusBar)
{
    const documentio::FolderResult box = documentio::boxFolder(plt());
    if (box.ok)
        return box.path;
    statusBar->showMessage(box.error, 3000);
    return QDir::homePath();
}

// ".py" was added after the dialog, which asked only about the name chosen in it: a file at the
// new name is replaced only when the learner says so.
bool mayReplace(const QString &chosen, const QString &path)
{
    if (chosen == path || !QFileInfo::exists(path))
        return true;
    bool yes = false;
    CustomizeMessageBox_Yes_No(QStringLiteral("<b>%1</b> zaten var.<br><br>Üzerine yazılsın mı ?")
                                   .arg(documentio::fileNamePart(path, plt()).toHtmlEscaped()),
                               [&yes] { yes = true; });
    return yes;
}

// The tab whose editor holds this file under any of its names, or -1.
int tabOfFile(const TabWidget *notebook, const QString &path)
{
    for (int i = 0; i < notebook->count(); ++i) {
        const auto *editor = qobject_cast<const CodeEditor *>(notebook->widget(i));
        if (editor && documentio::sameFile(editor->filename(), path))
            return i;
    }
    return -1;
}

// The tab other than `self`'s whose editor holds this file under any of its names, or -1.
int otherTabOfFile(const TabWidget *notebook, const CodeEditor *self, const QString &path)
{
    for (int i = 0; i < notebook->count(); ++i) {
        const auto *editor = qobject_cast<const CodeEditor *>(notebook->widget(i));
        if (editor && editor != self && documentio::sameFile(editor->filename(), path))
            return i;
    }
    return -1;
}

// The folder part of a file name (everything before its last separator); "/" for a file in the
// root, empty for a bare name.
QString folderPart(const QString &filename)
{
    int cut = filename.lastIndexOf(QLatin1Char('/'));
    if (plt() == QLatin1String("Windows"))
        cut = qMax(cut, filename.lastIndexOf(QLatin1Char('\\')));
    if (cut < 0)
        return QString();
    return cut == 0 ? filename.left(1) : filename.left(cut);
}

} // namespace

void MainWindow::newFile()
{
    if (examRefuses(*examBadge))
        return;
    try {
        auto *editor = new LoggingCodeEditor(this, logAndInd.get(), menus);
        notebook->newTab(editor);
        notebook->setCurrentIndex(notebook->count() - 1);
        changeToolbarButtonActive(true);
        // The learner types into the new tab, not into whatever button held the focus.
        editor->setFocus();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}

void MainWindow::closeFile()
{
    notebook->closeTab(notebook->currentIndex());
}

bool MainWindow::open(bool starter, const QString &getPath)
{
    if (examRefuses(*examBadge))
        return false;
    // The box folder is made whatever starter says.
    const QString folder = dialogFolder(statusBar);
    QString path = getPath;
    if (!starter) {
        path = QFileDialog::getOpenFileName(this, QStringLiteral("Aç"), folder, pythonFilter);
        if (path.isEmpty())
            return false;
    }
    // A read that failed (its box said why) in a window that holds no tab leaves nothing to hand
    // over to: the start page stays.
    return openFile(path) && notebook->count() > 0;
}

bool MainWindow::openFile(const QString &filePath)
{
    if (examRefuses(*examBadge))
        return false;
    try {
        // Kept absolute, so that a later change of working folder cannot redirect a save.
        const QString path = documentio::absoluteFileName(filePath);
        // One tab per file: a second tab of it would let a save of the older one overwrite the
        // newer edits. The open tab comes forward instead, whichever way the file was asked for.
        const int already = tabOfFile(notebook, path);
        if (already >= 0) {
            auto *open = qobject_cast<CodeEditor *>(notebook->widget(already));
            showTab(open);
            if (rm && open)
                rm->addItem(documentio::fileNamePart(open->filename(), plt()), open->filename());
            changeToolbarButtonActive(true);
            return true;
        }
        const documentio::ReadResult read = documentio::readDocument(path);
        if (!read.ok) {
            tellSettledSave(read.notice);
            throw std::runtime_error(read.error.toStdString());
        }
        auto *editor = new LoggingCodeEditor(this, logAndInd.get(), menus);
        editor->setText(read.text);
        editor->setFile(path, read.disk);
        notebook->newTab(editor);
        notebook->setCurrentIndex(notebook->count() - 1);
        editor->setFocus();
        if (rm)
            rm->addItem(documentio::fileNamePart(path, plt()), path);
        activitylog::logfunc(QStringLiteral("Eylem: Aç"), path, nlohmann::ordered_json(),
                             dynamic_cast<const activitylog::LogHost *>(this));
        tellSettledSave(read.notice);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // Every way of opening ends here (command line, start page, recent lists, "Aç"): the
        // learner is told which file and why (for a file that is not UTF-8, which byte).
        const QString why = QString::fromUtf8(e.what());
        statusBar->showMessage(why, 3000);
        try {
            CustomizeMessageBox_Ok(QStringLiteral("Dosya açılamadı.<br><br>%1").arg(why.toHtmlEscaped()),
                                   QMessageBox::Warning);
        } catch (const std::exception &boxError) {
            TALVO_REPORT(boxError);
            writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(boxError.what())));
        }
    }
    if (notebook->count() > 0)
        changeToolbarButtonActive(true);
    return true;
}

CodeEditor *MainWindow::textPad() const
{
    return notebook ? notebook->currentEditor() : nullptr;
}

bool MainWindow::save()
{
    return save(textPad());
}

bool MainWindow::saveAs()
{
    return saveAs(textPad());
}

bool MainWindow::save(CodeEditor *target)
{
    const QPointer<CodeEditor> editor = target;
    if (!editor || notebook->indexOf(editor) < 0)
        return false;
    const QString filename = editor->filename();
    if (filename.isEmpty())
        return saveAs(editor);
    if (const WriteOver answer = confirmWriteOver(editor); answer != WriteOver::Write)
        return answer == WriteOver::Saved;
    // Write is the answer for an editor still there only.
    TALVO_CHECK(editor, return false);
    // Another tab may hold this file too (a link re-pointed behind the program): one tab per file
    // after this write as after any.
    switch (writeEditor(editor, filename, true)) {
    case Written::Done:
        return true;
    case Written::Stopped:
        return false;
    case Written::Failed:
        // The text stays in its tab; the learner may put it elsewhere.
        if (!editor || notebook->indexOf(editor) < 0)
            return false;
        return saveAs(editor);
    }
    return false;
}

MainWindow::Written MainWindow::writeEditor(CodeEditor *target, const QString &path, bool saveAsFollows)
{
    const QPointer<CodeEditor> editor = target;
    const auto gone = [this, &editor] { return !editor || notebook->indexOf(editor) < 0; };
    QPointer<CodeEditor> other;
    if (!mayTakeFile(editor, path, &other)) {
        if (!gone())
            statusBar->showMessage(saveCancelled, 3000);
        return Written::Stopped;
    }
    QString error;
    documentio::DiskState written;
    if (!documentio::writeDocumentBytes(path, documentbytes::of(*editor), &error, &written)) {
        // The reason is said in a box (before the save dialog when one follows), not only in the
        // status bar behind it.
        statusBar->showMessage(error, 3000);
        showSaveFailure(error, saveAsFollows);
        return Written::Failed;
    }
    tookFile(editor, path, other);
    // Nothing ran since the last look (the other tab is never this one).
    TALVO_CHECK(!gone(), return Written::Stopped);
    editor->setFile(path, written);
    const QString name = documentio::fileNamePart(path, plt());
    notebook->markSaved(editor, name);
    if (rm)
        rm->addItem(name, path);
    return Written::Done;
}

bool MainWindow::saveAs(CodeEditor *target)
{
    const QPointer<CodeEditor> editor = target;
    // The editor's tab may go while a dialog is open (a timer, another window's action): its
    // text is then not written anywhere in its name.
    const auto gone = [this, &editor] { return !editor || notebook->indexOf(editor) < 0; };
    if (gone())
        return false;
    try {
        const QString folder = dialogFolder(statusBar);
        const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Kaydet"), folder, pythonFilter);
        if (chosen.isEmpty() || gone()) {
            statusBar->showMessage(saveCancelled, 3000);
            return false;
        }
        const QString path = documentio::absoluteFileName(documentio::withPyExtension(chosen));
        if (!mayReplace(documentio::absoluteFileName(chosen), path) || gone()) {
            statusBar->showMessage(saveCancelled, 3000);
            return false;
        }
        if (writeEditor(editor, path, false) != Written::Done)
            return false;
        // The title and working folder follow the current tab only.
        if (editor == textPad())
            refresh(editor);
        return true;
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
        return false;
    }
}

bool MainWindow::mayTakeFile(CodeEditor *target, const QString &path, QPointer<CodeEditor> *other)
{
    const QPointer<CodeEditor> editor = target;
    other->clear();
    // Another tab of the file (under any name, through a link too) would later save its older
    // text over this one: it goes once this text is written, its unsaved changes (or the text of
    // a file removed behind it, which lives nowhere else) only when the learner says so. While
    // an exam runs no tab closes.
    const int at = otherTabOfFile(notebook, editor, path);
    if (at < 0 || examStarted())
        return true;
    *other = qobject_cast<CodeEditor *>(notebook->widget(at));
    if (!notebook->tabText(at).contains(QLatin1Char('*')) && (!*other || QFileInfo::exists((*other)->filename())))
        return true;
    bool yes = false;
    CustomizeMessageBox_Yes_No(QStringLiteral("<b>%1</b> başka bir sekmede de açık ve o sekmede kaydedilmemiş "
                                              "değişiklikler var.<br><br>O sekme kapatılıp dosyanın üzerine "
                                              "yazılsın mı ? (O sekmedeki değişiklikler kaybolur.)")
                                   .arg(documentio::fileNamePart(path, plt()).toHtmlEscaped()),
                               [&yes] { yes = true; });
    return yes && editor && notebook->indexOf(editor) >= 0;
}

void MainWindow::tookFile(CodeEditor *editor, const QString &path, const QPointer<CodeEditor> &other)
{
    // That tab by its editor, wherever it is now; this tab keeps its place in the close that may
    // have asked for this save.
    const bool closed = other && notebook->indexOf(other) >= 0;
    notebook->saveNoClick(other);
    if (closed)
        statusBar->showMessage(QStringLiteral("%1 kaydedildi; dosyanın açık olduğu öteki sekme kapatıldı.").arg(path), 8000);
    else
        statusBar->showMessage(path + QStringLiteral(" kaydedildi"), 3000);
    // Checked again now that the file exists (a link resolves whole only then, and a tab may have
    // opened while a question was open): a tab of it that was not asked keeps its text, marked
    // unsaved so that neither its close nor its save passes unasked.
    if (const int still = otherTabOfFile(notebook, editor, path); still >= 0) {
        if (auto *kept = qobject_cast<CodeEditor *>(notebook->widget(still)))
            notebook->setTabText(still, kept->fileState().unsavedTabText(notebook->tabText(still)));
        statusBar->showMessage(QStringLiteral("%1 kaydedildi; dosya başka bir sekmede de açık, o sekmenin metni "
                                              "o sekmede kaldı.")
                                   .arg(path),
                               8000);
    }
}

bool MainWindow::saveForReading(CodeEditor *target)
{
    const QPointer<CodeEditor> editor = target;
    if (save(editor))
        return true;
    // "Diskteki Hâli Yükle" writes nothing, yet afterwards the file holds what the tab shows.
    if (!editor || notebook->indexOf(editor) < 0 || editor->filename().isEmpty())
        return false;
    QFile file(editor->filename());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray onDisk = file.readAll();
    return file.error() == QFileDevice::NoError && onDisk == documentbytes::of(*editor);
}

void MainWindow::showSaveFailure(const QString &reason, bool saveAsFollows)
{
    QString text = QStringLiteral("Dosya kaydedilemedi.<br><br>%1").arg(reason.toHtmlEscaped());
    if (saveAsFollows)
        text += QStringLiteral("<br><br>Metni başka bir dosyaya kaydedebilmeniz için kayıt penceresi açılacak.");
    try {
        CustomizeMessageBox_Ok(text, QMessageBox::Warning);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
}

void MainWindow::tellSettledSave(const QString &notice)
{
    if (notice.isEmpty())
        return;
    statusBar->showMessage(notice, 8000);
    try {
        CustomizeMessageBox_Ok(CustomizeMessageBox_plain(notice), QMessageBox::Warning);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
}

void MainWindow::showWindow()
{
    show();
    // The start page had the keyboard; without this a window manager that does not focus new
    // windows (focus follows the mouse) left the window unfocused: keys were typed, but no
    // shortcut (Ctrl+S, Ctrl+N, F12) worked until the learner clicked into it.
    activateWindow();
}

bool MainWindow::saveAsExample()
{
    try {
        documentio::boxFolder(plt());
        const documentio::ExamplePath proposed = documentio::exampleProposedPath(plt());
        const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Kaydet"), proposed.file, pythonFilter);
        if (chosen.isEmpty())
            return false;
        const QString fullpath = documentio::absoluteFileName(documentio::withPyExtension(chosen));
        if (!mayReplace(documentio::absoluteFileName(chosen), fullpath))
            return false;
        QString error;
        if (!documentio::writeDocument(fullpath, documentio::exampleText, &error)) {
            writeLine(error);
            return false;
        }
        statusBar->showMessage(fullpath + QStringLiteral(" kaydedildi"), 3000);
        const int already = tabOfFile(notebook, fullpath);
        if (already >= 0) {
            takeReplacedFile(qobject_cast<CodeEditor *>(notebook->widget(already)));
            if (rm)
                rm->addItem(documentio::fileNamePart(fullpath, plt()), fullpath);
            changeToolbarButtonActive(true);
            return true;
        }
        const documentio::ReadResult read = documentio::readDocument(fullpath);
        tellSettledSave(read.notice);
        if (!read.ok) {
            writeLine(read.error);
            return false;
        }
        auto *editor = new LoggingCodeEditor(this, logAndInd.get(), menus);
        editor->setText(read.text);
        editor->setFile(fullpath, read.disk);
        notebook->newTab(editor);
        notebook->setCurrentIndex(notebook->count() - 1);
        editor->setFocus();
        if (rm)
            rm->addItem(documentio::fileNamePart(fullpath, plt()), fullpath);
        changeToolbarButtonActive(true);
        return true;
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QString::fromUtf8(e.what()));
        return false;
    }
}

void MainWindow::showTab(CodeEditor *editor)
{
    const int index = editor ? notebook->indexOf(editor) : -1;
    if (index < 0)
        return;
    notebook->setCurrentIndex(index);
    editor->setFocus();
}

void MainWindow::takeReplacedFile(CodeEditor *replaced)
{
    const QPointer<CodeEditor> editor = replaced;
    if (!editor || notebook->indexOf(editor) < 0)
        return;
    showTab(editor);
    const QString name = documentio::fileNamePart(editor->filename(), plt());
    if (notebook->tabText(notebook->indexOf(editor)).contains(QLatin1Char('*'))) {
        bool yes = false;
        CustomizeMessageBox_Yes_No(QStringLiteral("<b>%1</b> sekmesinde kaydedilmemiş değişiklikler var.<br><br>"
                                                  "Dosyanın yeni hâli yüklensin mi ? (Değişiklikler kaybolur.)")
                                       .arg(name.toHtmlEscaped()),
                                   [&yes] { yes = true; });
        if (!editor || notebook->indexOf(editor) < 0)
            return; // its tab went while the question was open
        if (!yes) {
            statusBar->showMessage(QStringLiteral("%1 sekmesindeki değişiklikler korundu; dosyanın yeni hâli yüklenmedi.")
                                       .arg(name),
                                   3000);
            return;
        }
    }
    if (!readFromDisk(editor))
        return;
    activitylog::logfunc(QStringLiteral("Eylem: Aç"), editor->filename(), nlohmann::ordered_json(),
                         dynamic_cast<const activitylog::LogHost *>(this));
}

void MainWindow::openCloudFile(const QString &path)
{
    const int already = tabOfFile(notebook, documentio::absoluteFileName(path));
    if (already < 0) {
        open(true, path);
        return;
    }
    if (examRefuses(*examBadge))
        return;
    const QPointer<CodeEditor> editor = qobject_cast<CodeEditor *>(notebook->widget(already));
    takeReplacedFile(editor);
    if (rm && editor)
        rm->addItem(documentio::fileNamePart(editor->filename(), plt()), editor->filename());
}

bool MainWindow::saveOverFile(QsciScintilla *editor)
{
    // The one save road, with its question when the file changed on disk.
    auto *codeEditor = qobject_cast<CodeEditor *>(editor);
    // The cloud dialogs are given a tab's editor, and every tab holds a CodeEditor.
    TALVO_CHECK(codeEditor || !editor, return false);
    return saveForReading(codeEditor);
}

void MainWindow::onPrint()
{
    const QPointer<CodeEditor> editor = textPad();
    if (!editor)
        return;
    // A new printer each time: no choice of an earlier print carries over.
    QsciPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted || !editor)
        return;
    editor->setPythonPrintStyle();
    try {
        printer.printRange(editor);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QString::fromUtf8(e.what()));
    }
    editor->setPythonStyle();
}

void MainWindow::history()
{
    try {
        rm = std::make_unique<RecentManager>();
        useRemoveFailureBox(*rm);
        historyWindow = std::make_unique<HistoryPopup>(this, [this](const QString &path) { openFile(path); }, &c);
        historyWindow->exec();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
}

void MainWindow::refresh(CodeEditor *editor)
{
    if (!editor)
        return;
    const QString filename = editor->filename();
    if (filename.isEmpty()) {
        setWindowTitle(defaultTitle);
        return;
    }
    const QString folder = folderPart(filename);
    if (!folder.isEmpty() && QDir::setCurrent(folder))
        setWindowTitle(filename);
    else
        statusBar->showMessage(QStringLiteral("Çalışma klasörüne geçilemedi: %1").arg(folder.isEmpty() ? filename : folder), 3000);
    if (codeView)
        codeView->refresh();
}

// --- activity log ----------------------------------------------------------------------------

void MainWindow::log_messenger(const QString &some_info)
{
    activitylog::logfunc(some_info, {}, {}, this);
}

void MainWindow::errorgridlog(const nlohmann::ordered_json &result)
{
    activitylog::errorgridlog(result, this);
}

std::optional<activitylog::EditorState> MainWindow::currentEditorState() const
{
    CodeEditor *editor = textPad();
    if (!editor)
        return std::nullopt;
    // The count of text(), without a copy of it.
    return activitylog::EditorState{editor->characterCount(), editor->lines()};
}

QString MainWindow::startedExamLogFile() const
{
    if (!examStarted())
        return QString();
    return examBadge->activeExam()->property("exam_file_to_write").toString();
}

bool MainWindow::examStarted() const
{
    return examBadge->examStarted();
}

void MainWindow::reportLogFailure(const QString &message) const
{
    if (statusBar)
        statusBar->showMessage(message, 3000);
}

// --- account, exam list, cloud ----------------------------------------------------------------

void MainWindow::UserLoginClick()
{
    if (!loginWindow)
        loginWindow = std::make_unique<LoginWindow>(this, lbl_img_user);
    loginWindow->move(x() + width() - loginWindow->width(), y() + 2 * lbl_img_user->height());
    loginWindow->show();
}

void MainWindow::sendCloud()
{
    launch("settings", [&] {
        const QPointer<CodeEditor> editor = textPad();
        const bool hadFile = editor && !editor->filename().isEmpty();
        loginWindow->uploadCloud(editor, log);
        cloudactions::reflectResult(notebook, rm.get(), editor, hadFile, loginWindow->returnValue,
                                    loginWindow->savedInPlace);
    });
}

void MainWindow::installCloud()
{
    launch("settings", [&] {
        loginWindow->downloadCloud();
    });
}

void MainWindow::sendTeacher()
{
    launch("settings", [&] {
        const QPointer<CodeEditor> editor = textPad();
        const bool hadFile = editor && !editor->filename().isEmpty();
        loginWindow->teacherUpCloud(editor);
        cloudactions::reflectResult(notebook, rm.get(), editor, hadFile, loginWindow->returnValue,
                                    loginWindow->savedInPlace);
    });
}

void MainWindow::talvoBox()
{
    try {
        cloudactions::openBoxFolder(Configuration().getSystem());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeLine(QStringLiteral("openLogFolder %1").arg(QString::fromUtf8(e.what())));
    }
}
