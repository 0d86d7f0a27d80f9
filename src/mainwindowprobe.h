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
// badge's state, as they stand. It reads; nothing here reassigns a member of the window.
class MainWindowProbe
{
public:
    static HoverButton *runButton(const MainWindow &w) { return w.btnRun; }
    static QHBoxLayout *headerLayout(const MainWindow &w) { return w.hBoxLayout; }
    static QLabel *logoLabel(const MainWindow &w) { return w.lbl_img_logo; }
    static TabMenu *tabMenu(const MainWindow &w) { return w.tab_widget; }
    static QSplitter *centralSplitter(const MainWindow &w) { return w.splitter; }
    static QSplitter *editorSplitter(const MainWindow &w) { return w.splitterV; }
    static QLabel *robotLabel(const MainWindow &w) { return w.label_robot; }
    static ToolBar *mainToolBar(const MainWindow &w) { return w.toolbar; }
    static ErrorConsole *errorList(const MainWindow &w) { return w.errorConsole; }
    static writeLog *diagnostics(const MainWindow &w) { return w.logAndInd.get(); }
    static UcChatBotView *chatPanel(const MainWindow &w) { return w.chatbotview; }
    static LoggingLMMenus *leftMenu(const MainWindow &w) { return w.menus; }
    static UserLabel *userLabel(const MainWindow &w) { return w.lbl_img_user; }
    static LoginWindow *accountPopup(const MainWindow &w) { return w.loginWindow.get(); }
    static HistoryPopup *historyPopup(const MainWindow &w) { return w.historyWindow.get(); }
    static const Configuration &settings(const MainWindow &w) { return w.c; }

    // The exam corner: its own operations are the badge's (refresh, tick, the exam window).
    static ExamBadge &badge(const MainWindow &w) { return *w.examBadge; }

    static QString accountToken(const MainWindow &w) { return w.examBadge->token; }
    static QPointer<QWidget> activeExam(const MainWindow &w) { return w.examBadge->activeExamWindow; }
    static nlohmann::ordered_json openExamName(const MainWindow &w) { return w.examBadge->openExam; }
    static nlohmann::ordered_json examRecords(const MainWindow &w) { return w.examBadge->examList; }
    static int examCount(const MainWindow &w) { return w.examBadge->exCount; }
    static int examListTicksLeft(const MainWindow &w) { return w.examBadge->time_left_int; }
    static bool examRefreshPending(const MainWindow &w) { return w.examBadge->examRefreshesInFlight > 0; }
    static QTimer *examListTimer(const MainWindow &w) { return w.examBadge->timer; }
    static UserLabel *examLabel(const MainWindow &w) { return w.examBadge->lbl_exam; }
    static QLabel *examBadge(const MainWindow &w) { return w.examBadge->lbl_exam_text; }
    static QDialog *examListPopup(const MainWindow &w) { return w.examBadge->examWindow.get(); }
    static QFont examMenuFont(const MainWindow &w) { return w.examBadge->font_exam_menu; }
    static QPointer<QLabel> examListTitle(const MainWindow &w) { return w.examBadge->lbl_title_exam; }
    static QPointer<QListWidget> examListWidget(const MainWindow &w) { return w.examBadge->lw_exams; }
    static QPointer<QMessageBox> examRefusalNotice(const MainWindow &w) { return w.examBadge->examRefusalBox; }
};
