#pragma once

#include <QPointer>
#include <QWidget>

class LoggedAction;
class MainWindowOps;
class QToolBar;
class TabMenu;

// The toolbar component: builds the four toolbars of the top menu with their twenty-one logged
// actions, binds each action to its main-window operation and hands the toolbars to the tab set.
// It binds and nothing more: the operations check and report for themselves. A child of the
// main window that shows nothing of its own; it carries the actions that answer on every page.
class ToolBar : public QWidget
{
    Q_OBJECT
public:
    // `parent` is the main window and `ops` the same window's operations.
    ToolBar(QWidget *parent, MainWindowOps *ops, TabMenu *menu);

    void CreateToolBar();
    void CreateFileActions();
    void CreateSettingsActions();
    void CreateCloudActions();
    void CreateHelpActions();
    // The nine document actions, enabled only while a tab is open.
    void changeToolbarButtonActive(bool activeState);

    QPointer<QWidget> parent;
    // The main window's operations; none once the window is gone.
    MainWindowOps *operations() const { return parent ? m_ops : nullptr; }
    QPointer<TabMenu> tabMenu;

    QToolBar *toolbarFile = nullptr;
    QToolBar *toolbarSettings = nullptr;
    QToolBar *toolbarCloud = nullptr;
    QToolBar *toolbarHelp = nullptr;

    LoggedAction *newAction = nullptr;
    LoggedAction *closeAction = nullptr;
    LoggedAction *openAction = nullptr;
    LoggedAction *historyAction = nullptr;
    LoggedAction *saveAction = nullptr;
    LoggedAction *saveAsAction = nullptr;
    LoggedAction *printAction = nullptr;
    LoggedAction *undoAction = nullptr;
    LoggedAction *redoAction = nullptr;
    LoggedAction *zoomInAction = nullptr;
    LoggedAction *zoomOutAction = nullptr;
    LoggedAction *findAction = nullptr;
    LoggedAction *interpreterAction = nullptr;
    LoggedAction *settingsAction = nullptr;
    LoggedAction *packageAction = nullptr;
    LoggedAction *sendCloud = nullptr;
    LoggedAction *installCloud = nullptr;
    LoggedAction *sendTeacher = nullptr;
    LoggedAction *talvoBox = nullptr;
    LoggedAction *licenseAction = nullptr;
    LoggedAction *helpAction = nullptr;

private:
    MainWindowOps *m_ops = nullptr;
    QToolBar *makeToolBar(const QString &objectName);
    LoggedAction *makeAction(const QString &icon, const QString &text, const char *shortcut = nullptr);
};
