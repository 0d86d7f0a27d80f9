#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "exambadge.h"
#include "talvo.h"

// What the tests read of a main window that the hosts do not offer: its widgets and its exam
// badge's state, as they stand, as const views. It only reads. A test that acts holds the window
// itself and acts through the program's own roads: the window's hosts, events on the window's
// parts (found in its object tree), their signals and public operations.
class MainWindowProbe
{
public:
    static const HoverButton *runButton(const MainWindow &w) { return w.btnRun; }
    static const QHBoxLayout *headerLayout(const MainWindow &w) { return w.hBoxLayout; }
    static const QLabel *logoLabel(const MainWindow &w) { return w.lbl_img_logo; }
    static const TabMenu *tabMenu(const MainWindow &w) { return w.tab_widget; }
    static const QSplitter *centralSplitter(const MainWindow &w) { return w.splitter; }
    static const QSplitter *editorSplitter(const MainWindow &w) { return w.splitterV; }
    static const QLabel *robotLabel(const MainWindow &w) { return w.label_robot; }
    static const ToolBar *mainToolBar(const MainWindow &w) { return w.toolbar; }
    static const ErrorConsole *errorList(const MainWindow &w) { return w.errorConsole; }
    static const writeLog *diagnostics(const MainWindow &w) { return w.logAndInd.get(); }
    static const UcChatBotView *chatPanel(const MainWindow &w) { return w.chatbotview; }
    static const LoggingLMMenus *leftMenu(const MainWindow &w) { return w.menus; }
    static const UserLabel *userLabel(const MainWindow &w) { return w.lbl_img_user; }
    static const LoginWindow *accountPopup(const MainWindow &w) { return w.loginWindow.get(); }
    static const HistoryPopup *historyPopup(const MainWindow &w) { return w.historyWindow.get(); }
    static const Configuration &settings(const MainWindow &w) { return w.c; }

    // The exam corner, read through its own operations.
    static const ExamBadge &badge(const MainWindow &w) { return *w.examBadge; }

    static QString accountToken(const MainWindow &w) { return w.examBadge->currentToken(); }
    static const QWidget *activeExam(const MainWindow &w) { return w.examBadge->activeExam(); }
    static nlohmann::ordered_json openExamName(const MainWindow &w) { return w.examBadge->openExamName(); }
    static nlohmann::ordered_json examRecords(const MainWindow &w) { return w.examBadge->examRecords(); }
    static int examCount(const MainWindow &w) { return w.examBadge->examCount(); }
    static int examListTicksLeft(const MainWindow &w) { return w.examBadge->ticksLeft(); }
    static bool examRefreshPending(const MainWindow &w) { return w.examBadge->refreshPending(); }
    static const QTimer *examListTimer(const MainWindow &w) { return w.examBadge->countdown(); }
    static const UserLabel *examLabel(const MainWindow &w) { return w.examBadge->icon(); }
    static const QLabel *examBadge(const MainWindow &w) { return w.examBadge->countLabel(); }
    static const QDialog *examListPopup(const MainWindow &w) { return w.examBadge->examListPopup(); }
    static QFont examMenuFont(const MainWindow &w) { return w.examBadge->menuFont(); }
    static const QLabel *examListTitle(const MainWindow &w) { return w.examBadge->listTitle(); }
    static const QListWidget *examListWidget(const MainWindow &w) { return w.examBadge->examListWidget(); }
    static const QMessageBox *examRefusalNotice(const MainWindow &w) { return w.examBadge->refusalNotice(); }
};
