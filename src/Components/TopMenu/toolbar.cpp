/*
 * Builds the toolbars and actions of the top menu, ties each action to one call on MainWindowOps,
 * and passes the bars to TabMenu for its pages. The constructor does all of this through
 * CreateToolBar, which makes each bar before the method that fills it. A trigger then runs in two
 * steps: LoggedAction's own slot logs it through operations(), and the lambda connected here calls
 * the window. The actions belong to this widget, while the bars are made without a parent and get
 * one in AddAllToolBar.
 */
#include "toolbar.h"

#include <QIcon>
#include <QKeySequence>
#include <QToolBar>

#include "loggedaction.h"
#include "mainwindowops.h"
#include "tabmenu.h"

namespace {
const QString hoverSheet = QStringLiteral("QToolButton::hover {background-color: #6b899f};");
}

// The member `parent` hides QObject::parent(), so code in this class that says parent means the
// guarded pointer to the main window. In the initializer parent(parent) the outer name is that
// member and the inner one the argument.
ToolBar::ToolBar(QWidget *parent, MainWindowOps *ops, TabMenu *menu)
    : QWidget(parent)
    , parent(parent)
    , tabMenu(menu)
    , m_ops(ops)
{
    // Placed in no layout: keep it from covering the header's top-left corner, where it would
    // swallow clicks on the logo.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero size, yet not hidden: Qt fires a shortcut only through a visible widget that holds its
    // action, so hiding this one would silence the shortcuts it carries.
    resize(0, 0);
    // Last, because the connections made in it use parent, m_ops and tabMenu as they stand now.
    CreateToolBar();
}

QToolBar *ToolBar::makeToolBar(const QString &objectName)
{
    auto *bar = new QToolBar();
    bar->setStyleSheet(hoverSheet);
    bar->setFixedHeight(50);
    bar->setIconSize(QSize(50, 50));
    bar->setObjectName(objectName);
    bar->setMovable(false);
    // A right click ends at the bar; with NoContextMenu it would be passed on to the parent
    // widget.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

// Gives the action this widget as its parent, which is required: log_action casts parent() to
// ToolBar and records nothing if that fails. A null shortcut leaves the action without a key, as
// with the four cloud actions.
LoggedAction *ToolBar::makeAction(const QString &icon, const QString &text, const char *shortcut)
{
    auto *action = new LoggedAction(QIcon(QStringLiteral(":/icon/images/") + icon), text, this);
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

void ToolBar::CreateToolBar()
{
    // Each bar has to exist before its Create method runs, since that method ends by adding
    // actions to it.
    toolbarFile = makeToolBar(QStringLiteral("toolbar"));
    CreateFileActions();
    toolbarSettings = makeToolBar(QStringLiteral("toolbarSettings"));
    CreateSettingsActions();
    toolbarCloud = makeToolBar(QStringLiteral("toolbarCloud"));
    CreateCloudActions();
    toolbarHelp = makeToolBar(QStringLiteral("toolbarHelp"));
    CreateHelpActions();
    if (tabMenu)
        tabMenu->AddAllToolBar(toolbarFile, toolbarSettings, toolbarCloud, toolbarHelp);
}

void ToolBar::CreateFileActions()
{
    // The window is the context object of each connection, so Qt drops the connection when the
    // window is destroyed and the raw pointer w, copied into the lambda, is not called after that.
    // The lambdas without a parameter discard the checked value that triggered() sends.
    QWidget *window = parent;
    MainWindowOps *w = m_ops;
    newAction = makeAction(QStringLiteral("addfile.png"), QStringLiteral("Yeni"), "Ctrl+N");
    connect(newAction, &QAction::triggered, window, [w] { w->newFile(); });
    closeAction = makeAction(QStringLiteral("addfile.png"), QStringLiteral("Kapat"), "Ctrl+W");
    connect(closeAction, &QAction::triggered, window, [w] { w->closeFile(); });
    openAction = makeAction(QStringLiteral("openfile.png"), QStringLiteral("Aç"), "Ctrl+O");
    // open() takes the triggered value as its starter: false, so it asks for the file.
    connect(openAction, &QAction::triggered, window, [w](bool starter) { w->open(starter); });
    historyAction = makeAction(QStringLiteral("history.png"), QStringLiteral("Son Kullanılan Dosyalar"), "Ctrl+H");
    connect(historyAction, &QAction::triggered, window, [w] { w->history(); });
    saveAction = makeAction(QStringLiteral("savefile.png"), QStringLiteral("Kaydet"), "Ctrl+S");
    connect(saveAction, &QAction::triggered, window, [w] { w->save(); });
    saveAsAction = makeAction(QStringLiteral("save_as.png"), QStringLiteral("Farklı Kaydet"), "Ctrl+Shift+S");
    connect(saveAsAction, &QAction::triggered, window, [w] { w->saveAs(); });
    printAction = makeAction(QStringLiteral("printicon.png"), QStringLiteral("Yazdır"), "Ctrl+P");
    connect(printAction, &QAction::triggered, window, [w] { w->onPrint(); });
    undoAction = makeAction(QStringLiteral("undo_i.png"), QStringLiteral("Geri Al"), "Ctrl+Z");
    connect(undoAction, &QAction::triggered, window, [w] { w->undo(); });
    redoAction = makeAction(QStringLiteral("redo_i.png"), QStringLiteral("İleri Al"), "Ctrl+Shift+Z");
    connect(redoAction, &QAction::triggered, window, [w] { w->redo(); });
    // Qt reads the last character as the key itself: "Ctrl++" is Ctrl with plus, and "Ctrl+-"
    // below is Ctrl with minus.
    zoomInAction = makeAction(QStringLiteral("zoom_in.png"), QStringLiteral("Yakınlaştır"), "Ctrl++");
    connect(zoomInAction, &QAction::triggered, window, [w] { w->zoomIn(); });
    zoomOutAction = makeAction(QStringLiteral("zoom_out.png"), QStringLiteral("Uzaklaştır"), "Ctrl+-");
    connect(zoomOutAction, &QAction::triggered, window, [w] { w->zoomOut(); });
    findAction = makeAction(QStringLiteral("search.png"), QStringLiteral("Bul & Değiştir"), "Ctrl+F");
    connect(findAction, &QAction::triggered, window, [w] { w->onSearch(); });
    interpreterAction = makeAction(QStringLiteral("pythonstart.png"), QStringLiteral("Python Yorumlayıcıyı Başlat"), "F10");
    connect(interpreterAction, &QAction::triggered, window, [w] { w->interpreter(); });

    // These calls, not the order of creation above, set the order of the buttons. An action held
    // by this bar alone answers its shortcut only while the bar's page is in front, because the
    // bar is not visible on the other tabs.
    toolbarFile->addAction(newAction);
    toolbarFile->addAction(openAction);
    toolbarFile->addAction(historyAction);
    toolbarFile->addAction(saveAction);
    toolbarFile->addAction(saveAsAction);
    toolbarFile->addAction(printAction);
    toolbarFile->addAction(undoAction);
    toolbarFile->addAction(redoAction);
    toolbarFile->addAction(zoomInAction);
    toolbarFile->addAction(zoomOutAction);
    toolbarFile->addAction(findAction);
    toolbarFile->addAction(interpreterAction);
    // No button: carried by this always-visible widget, so Ctrl+W answers on every page.
    addAction(closeAction);
}

void ToolBar::CreateSettingsActions()
{
    QWidget *window = parent;
    MainWindowOps *w = m_ops;
    settingsAction = makeAction(QStringLiteral("settings_i.png"), QStringLiteral("Ayarlar"), "F9");
    connect(settingsAction, &QAction::triggered, window, [w] { w->showSettings(); });
    packageAction = makeAction(QStringLiteral("package.png"), QStringLiteral("Paket Yöneticisi"), "F8");
    connect(packageAction, &QAction::triggered, window, [w] { w->showPackage(); });
    toolbarSettings->addAction(settingsAction);
    toolbarSettings->addAction(packageAction);
}

void ToolBar::CreateCloudActions()
{
    QWidget *window = parent;
    MainWindowOps *w = m_ops;
    // The names in this method exist twice: sendCloud alone is the action pointer of this class,
    // while w->sendCloud() is the window's operation. The same holds for installCloud, sendTeacher
    // and talvoBox.
    sendCloud = makeAction(QStringLiteral("sendCloud.png"), QStringLiteral("Buluta Gönder"));
    connect(sendCloud, &QAction::triggered, window, [w] { w->sendCloud(); });
    installCloud = makeAction(QStringLiteral("installCloud.png"), QStringLiteral("Buluttan İndir"));
    connect(installCloud, &QAction::triggered, window, [w] { w->installCloud(); });
    sendTeacher = makeAction(QStringLiteral("sendTeacher.png"), QStringLiteral("Öğretmene Gönder"));
    connect(sendTeacher, &QAction::triggered, window, [w] { w->sendTeacher(); });
    talvoBox = makeAction(QStringLiteral("talvoBox.png"), QStringLiteral("Talvo Kutu"));
    connect(talvoBox, &QAction::triggered, window, [w] { w->talvoBox(); });
    toolbarCloud->addAction(sendCloud);
    toolbarCloud->addAction(installCloud);
    toolbarCloud->addAction(sendTeacher);
    toolbarCloud->addAction(talvoBox);
}

void ToolBar::CreateHelpActions()
{
    QWidget *window = parent;
    MainWindowOps *w = m_ops;
    licenseAction = makeAction(QStringLiteral("license.png"), QStringLiteral("Talvo Hakkında"), "F2");
    connect(licenseAction, &QAction::triggered, window, [w] { w->showLicense(); });
    helpAction = makeAction(QStringLiteral("help.png"), QStringLiteral("Yardım"), "F1");
    connect(helpAction, &QAction::triggered, window, [w] { w->showHelp(); });
    toolbarHelp->addAction(licenseAction);
    toolbarHelp->addAction(helpAction);
    // F1 is this action's alone, and opens the guide from every page: this widget carries it
    // too. (A second F1 binding would make Qt fire neither.)
    addAction(helpAction);
}

// Disabling an action greys its button and also turns off its shortcut. New, open and history are
// left alone, so a file can still be started or opened when no document is there; closeAction is
// not switched either, so Ctrl+W still reaches closeFile(). Actions start out enabled, as QAction
// does by default, and stay so until the first call with false.
void ToolBar::changeToolbarButtonActive(bool activeState)
{
    for (QAction *action : {static_cast<QAction *>(saveAction), static_cast<QAction *>(saveAsAction),
                            static_cast<QAction *>(printAction), static_cast<QAction *>(undoAction),
                            static_cast<QAction *>(redoAction), static_cast<QAction *>(zoomInAction),
                            static_cast<QAction *>(zoomOutAction),
                            static_cast<QAction *>(interpreterAction),
                            static_cast<QAction *>(findAction)})
        action->setEnabled(activeState);
}
