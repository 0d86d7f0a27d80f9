#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "examlist.h"
#include "pendingsubmissions.h"
#include "productservice.h"
#include "refusalnotice.h"
#include "userlabel.h"

class Configuration;
class ExamHost;
class QDialog;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMessageBox;
class QTimer;
class QWidget;

// Ticks of the one-second exam-list countdown between two refreshes of the exam list.
inline constexpr int DURATION_INT = 180;

// The main window's exam corner: the exam icon with its count badge, the exam list it counts
// (refreshed at start-up, by the countdown, after a sign-in or a sent exam, on every click), the
// popup of open exams and the one exam window it opens. It holds the learner's token as the
// exam road reads it, the refresh's serial and the refusal the learner has already been told.
// Made once by the main window, which places the icon in its header and holds it (a child of the
// window's object tree, deleted by the window before its other children); GUI thread only.
class ExamBadge : public QObject
{
    Q_OBJECT
public:
    // `window` is the parent of the boxes and places the popup; `host` is what the exam window
    // calls back (the same window); `settings` is the window's settings copy, read at each click;
    // `signIn` shows the account popup (the sign-in question's "Evet").
    ExamBadge(QWidget *window, ExamHost *host, const Configuration &settings, std::function<void()> signIn);
    ~ExamBadge() override;

    // The header's exam icon; the window lays it out (it then owns it).
    UserLabel *icon() const { return lbl_exam; }

    // The signed-in learner's bearer token; null signs out (the badge follows at the next refresh).
    void setToken(const QString &newToken) { token = newToken; }
    QString currentToken() const { return token; }

    // Start-up's last step: the countdown from DURATION_INT, one tick a second.
    void startCountdown();
    // One tick of the countdown; the 180th refreshes in the background (a failure is silent).
    void timerTimeout();
    // Refreshes examList and the badge, waiting for the reply; throws ExamListError (the callers
    // report). No call the learner starts uses it: the click and a kept answer's sending wait
    // off the GUI thread.
    void setExamImage();
    // The refresh of the calls the learner did not start (start-up, the countdown, a sign-in):
    // the request runs on the request helper's worker and the reply is applied when it comes;
    // nobody waits. Start-up uses the start-up timeout. Failures are silent; a refusal is shown
    // once.
    void refreshExamsInBackground(bool startUp);

    // The open exam window, or none; its "isStarted" property is true once the exam started.
    QPointer<QWidget> activeExam() const { return activeExamWindow; }
    bool examStarted() const;
    // An exam window was opened for the exam of that name.
    void examWindowOpened(QWidget *window, const nlohmann::ordered_json &name);
    // The exam window closes; the exam stays open while its submission is pending.
    void examWindowClosed(QWidget *window, bool keepOpenExam);
    void clearOpenExam() { openExam = nullptr; }
    // The exam window is parentless and calls back its host: it goes before the window does.
    void deleteExamWindow();

    // The clock the open-exam test reads, and the file of the answers kept to send; tests give
    // their own.
    void setExamClock(examlist::Clock clock) { examClock = std::move(clock); }
    void setPendingExamsFile(const QString &path) { pendingExamsFile = path; }

    // --- What the corner holds, as it stands (read by the window's probe)
    // The name of the open exam; null when none (it outlives its window while its submission is
    // pending).
    const nlohmann::ordered_json &openExamName() const { return openExam; }
    // The records of the last list that came.
    const nlohmann::ordered_json &examRecords() const { return examList; }
    // The badge's count and the countdown's ticks before the next refresh.
    int examCount() const { return exCount; }
    int ticksLeft() const { return time_left_int; }
    // A refresh's reply is awaited (the click's among them).
    bool refreshPending() const { return examRefreshesInFlight > 0; }
    // The click's list is on its way (the popup opens when it comes); a kept answer's sending is.
    bool clickPending() const { return listClickPending; }
    bool keptAnswerSending() const { return !keptAnswersSending.isEmpty(); }
    const QTimer *countdown() const { return timer; }
    const QLabel *countLabel() const { return lbl_exam_text; }
    // The popup of the latest click, its font, title and list; the refusal box of a background
    // refresh. None where there is none (yet).
    const QDialog *examListPopup() const { return examWindow.get(); }
    QFont menuFont() const { return font_exam_menu; }
    const QLabel *listTitle() const;
    const QListWidget *examListWidget() const;
    const QMessageBox *refusalNotice() const { return examRefusalBox; }

public slots:
    // The exam icon's click: asks for the list without waiting for it (a second click while it is
    // on its way does nothing); its reply refreshes the badge and then lists the open exams in a
    // popup.
    void exams();

private:
    // Replaces examList with the service's list (signed in only); throws ExamListError.
    void fetchExams();
    // The service's reply to a list the learner asked for, as fetchExams takes it; throws
    // ExamListError.
    void takeAskedList(productservice::Result r);
    // The popup of the open exams of examList (and of the kept answers), after the click's list.
    void showExamPopup();
    void tellClickFailure(const QString &why);
    // The wait of a call the learner started: the busy cursor and the icon's tooltip, taken back
    // when its reply comes (or with the badge).
    void beginWait();
    void endWait();
    void showWaitTip();
    // The open exams of examList; throws ExamListError for a record it cannot read.
    int getCount();
    // The sign-in question for a learner who is signed out.
    void control();
    // Fills lw_exams with the open exams of examList (and the kept answers first). The rows'
    // widgets are made as they come into view (makeShownExamRows), so a list of thousands opens
    // at once.
    void loadExams();
    void makeShownExamRows();
    void onClickExamItem(QListWidgetItem *item);
    // The number and the picture from token and examList; throws ExamListError when the list
    // cannot be counted.
    void showExamCount();
    void tellExamRefusal(const QString &text);
    // Sends an answer kept after its exam's time ended (a pending row of the list) and tells the
    // outcome; a sent one leaves the list.
    void sendPendingExam(const QString &examIdKey);
    void takeKeptAnswerReply(const QString &file, const PendingSubmissions::Entry &e,
                             const productservice::ExamFinishBody &body, const QByteArray &key,
                             const productservice::Result &r);
    QString pendingFile() const;

    QWidget *m_window;
    ExamHost *m_host;
    const Configuration &m_settings;
    std::function<void()> m_signIn;

    QString token;                           // null when signed out
    QPointer<QWidget> activeExamWindow;
    nlohmann::ordered_json openExam;         // the name of the open exam (text); null when none; it
                                             // outlives its window while its submission is pending
    nlohmann::ordered_json examList = nlohmann::ordered_json::array();
    int exCount = 0;
    int time_left_int = DURATION_INT;
    QTimer *timer = nullptr;                 // the countdown, 1000 ms, a child of the badge
    examlist::Clock examClock = examlist::systemClock;
    QString pendingExamsFile;                // empty: the default file

    QPointer<UserLabel> lbl_exam;            // the exam icon
    QLabel *lbl_exam_text = nullptr;         // its count label, a child of the icon
    std::unique_ptr<QDialog> examWindow;     // the popup of the latest click
    QFont font_exam_menu;
    QPointer<QLabel> lbl_title_exam;
    QPointer<QListWidget> lw_exams;
    QPointer<QMessageBox> examRefusalBox;    // the background refresh's box, not waited for

    quint64 examRefreshSerial = 0;           // the latest refresh; a reply of an older one is dropped
    quint64 heldListSerial = 0;              // the refresh whose list examList holds
    int examRefreshesInFlight = 0;
    bool listClickPending = false;           // the click's list is awaited
    QSet<QString> keptAnswersSending;        // exam id keys of the kept answers on their way
    int busyCursors = 0;                     // override cursors this badge set and has not taken back
    examlist::RefusalNotice examRefusal;     // which refusal text the learner has seen
    QSet<QString> examTextsLogged;           // long record texts already written whole to the log
};
