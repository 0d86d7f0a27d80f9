#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

#include "configuration.h"
#include "examcore.h"
#include "pendingsubmissions.h"
#include "productservice.h"
#include "examwindowlayout.h"
#include "imageviewer.h"

class Backend;
class ExamHost;
class ExamWindow;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class QWebChannel;
class QWebEngineView;
class QuestionPage;
class TimerWindow;

// The window in which the learner takes one timed exam: start with its checks, question page,
// countdown, exam log and exactly one submission. Top level without a Qt parent; the main
// window reaches it through its "isStarted" and "exam_file_to_write" properties.
//
//   auto *w = new ExamWindow(host, token, record);   // the exam list
//   w->show();
class ExamWindow : public ShadowWindow, public UI_Exam
{
    Q_OBJECT
public:
    ExamWindow(ExamHost *parent, const QString &token, const nlohmann::ordered_json &questionInfo);
    ~ExamWindow() override;

    // The questions and messages the window shows; tests replace them.
    struct Dialogs {
        std::function<bool(const QString &)> ask;                       // true for "Evet"
        std::function<void(const QString &, QMessageBox::Icon)> tell;
    };
    Dialogs dialogs;
    std::function<QDateTime()> now; // the local time (the exam log's and answer file's names)
    std::function<qint64()> uptime = examcore::uptimeMs; // the clock the exam's time runs on
    // The screen's free area (global) for the maximised window and the countdown; none: the
    // window's screen's available geometry.
    std::function<QRect()> screenArea;
    // The wait before a submission refused for load is sent again by itself, from the service's
    // Retry-After in seconds (examcore::loadRetryDelayMs with a random part by default).
    std::function<qint64(int)> loadRetryDelayMs;
    // Where an answer whose submission failed at the end of its time is kept for the exam list.
    QString pendingExamsFile = PendingSubmissions::defaultPath();

    ExamHost *parent;
    QString token;
    nlohmann::ordered_json questionInfo;
    std::optional<int> durationSeconds; // none: the record's length is refused
    int DURATION_INT = 0;
    QString lesson;
    QList<QByteArray> images;
    bool isStarted = false;
    bool IsExamStarted = false;
    int time_left_int = 0;
    QTimer *timer = nullptr;
    QPointer<TimerWindow> timerWindow;
    QString exam_file_to_write;
    OpenImages openImage;
    QPointer<Frame> box;
    QString html;
    examcore::ExamRun run{0};
    // What the last submission reported ("" before any): the answer file, the outcome and, for
    // a failed one, why (Turkish, plain text).
    QString lastAnswerFile;
    bool lastSubmissionOk = false;
    QString lastFailureReason;
    // The first sending got no reply and the second was refused as already submitted: the
    // service holds the answer from the first.
    bool lastStoredByFirstSending = false;
    // "Already submitted" came to an answer that differs from an earlier sending's that may have
    // arrived: the service holds that earlier answer; the later changes did not arrive.
    bool lastChangesDidNotArrive = false;
    // A submission's sending is under way (off the GUI thread); the window answers meanwhile.
    bool sending() const { return m_sending; }
    // The start (or the question asked again) is on its way (off the GUI thread).
    bool starting() const { return m_starting; }

    static QString secs_to_minsec(long long secs) { return examcore::clockText(secs); }
    QString initHtmlExamPath() const;

public slots:
    void startExamClick();
    void startButton();
    bool setExamLogFileName();
    void timerTimeout();
    void update_gui();
    void sendExamClick();
    void examClose();
    void maxAndNormal();
    void loadQuestion();
    // The start sent once more after it could not reach the service (reloadQuestionBtn).
    void reloadQuestion();
    // "Vazgeç" while the question asked again is awaited: its reply is dropped when it comes,
    // and the question can be asked again. The exam runs on: stopping is safe only then (the
    // first start may start the exam at the service, so it is always waited for).
    void stopReload();
    void foo_function(const QString &value);
    // The main window closes: a started exam is sent now without a question (the learner agreed
    // there), an exam not started is closed. False while the window cannot end yet (its own
    // question is open or a submission is under way); an answer on its way ("sending" property)
    // then ends the exam when its reply comes, a failure kept for the exam list.
    bool endForMainWindowClose();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void inicializao();
    // The service started the exam (or may have): both clocks start, once.
    void startClocks();
    // The start's reply, with the question read from it and its images' replies, on the GUI
    // thread.
    void startReplied(const productservice::Result &start, const std::optional<examcore::Question> &question,
                      const QString &questionError, const QList<productservice::Result> &media);
    // The notice kept for after the start's reply (the exam ends at its due date).
    void tellAfterStart();
    // The send or close question (with time left) or straight to the submission (none left).
    // False when the window went while its question was open (the time ran out meanwhile, the
    // exam was sent and its window closed): the caller then touches nothing of it.
    bool askAndSubmit();
    // The submission: answer file, finish request, closing, outcome. Runs once.
    void stopExam1();
    // The answer file and the finish's body and key; false (lastFailureReason) when nothing can
    // be sent.
    bool prepareFinish();
    // Sends the kept body under its key (second: the one sending again after no reply), without
    // waiting; finishReplied takes the reply.
    void sendFinish(bool second);
    void finishReplied(const productservice::Result &r, bool second);
    // The submission's outcome: closing and telling, or the offer to send again.
    void submissionEnded(bool ok);
    QString sendAgainText() const;
    // The answer file for a box: its path, or that none holds the answer.
    QString answerPlace() const;
    // The token of each sending: the host's current one (a sign-in renewed meanwhile).
    QString sendingToken() const;
    // After a submission refused for load while time is left: the same answer goes again by
    // itself after the service's wait, and the status line says so; false when it does not
    // (no wait was given, or too many in a row).
    bool retryAfterLoad();
    // The wait after a refusal for load is over: the submission goes again.
    void sendAgainAfterLoad();
    // After a failed submission at the end of the exam's time: the answer and the exam log are
    // kept to be sent from the exam list; false when they cannot be.
    bool keepForLater();
    // The service refused the start: its text is shown and the window ends, nothing is sent.
    void endWithoutSubmission(const QString &description);
    // The closing of the window itself, with nothing left to send.
    void closeNow();
    // The floating countdown kept on the screen's free area and off the buttons of this window
    // and of the main window.
    void placeCountdown();
    QRect freeScreenArea() const;
    QList<QRect> countdownKeepClear() const;
    void showError(const QString &text);

    // The editor the exam started on: its text is the answer, whichever tab is current later.
    QPointer<QObject> m_examEditor;
    // One key per learner action: the start, and the submission (its sendings share it while
    // the last one got no reply, so that the service knows them for one).
    QByteArray m_startKey;
    bool m_startMayHaveArrived = false; // an earlier start may have started the exam
    bool m_startKeyOpen = false;        // the last start got no answer at all: its key goes on
    bool m_starting = false;            // a start is on its way
    quint64 m_startSerial = 0;          // the start awaited; a reply of an older one is dropped
    // Told to the start's worker when the window goes: no more images are asked for.
    std::shared_ptr<std::atomic_bool> m_startDropped = std::make_shared<std::atomic_bool>(false);
    QString m_tellAfterStart;
    QByteArray m_finishKey;
    // The finish's body under m_finishKey: a sending again carries these bytes (the key names
    // them); another answer makes a new body and key.
    productservice::ExamFinishBody m_finishBody;
    bool m_finishBodyIsCurrent = false; // the last preparation made or kept it
    bool m_finishMayHaveArrived = false; // a finish of m_finishKey went out and no answer of the service came
    bool m_earlierMayHaveArrived = false; // so did one of an earlier key (another answer)
    QByteArrayList m_earlierHashes; // the answers of those earlier keys
    QString m_uncertainCause; // why the first sending's answer was not had (for the later text)
    bool m_failedBeforeSending = false; // the last submission failed on this computer, nothing was sent
    // That failure was the answer file's: the editor's text can still go at the end of the time.
    bool m_sendableFromMemory = false;
    QString m_answerUnsaved; // the answer went from the editor, no file holds it: why
    // What the last submission's failure says of its answer: it did not leave this computer, the
    // service refused it (its reason told), or it went and no word of the service's came back.
    enum class Known { DidNotLeave, Refused, MayHaveArrived };
    Known m_lastKnown = Known::MayHaveArrived;
    productservice::Result m_firstNoReply; // the first sending's failure, when a second one followed
    bool m_sending = false;
    bool m_automaticSending = false; // the next sending is the window's own after a refusal for load
    QElapsedTimer m_sendingClock; // the submission's sendings together
    // This exam's one answer file (made by it or the editor's own), and the editor's file it
    // stands in for when that one could not or might not be written.
    QString m_answerFile;
    QString m_answerInsteadOf;
    // The last finish was refused for load: the service did none of it and asked to be sent the
    // same again after this many seconds.
    std::optional<int> m_loadRetryAfter;
    bool m_finishKeyAfterLoad = false; // so the next sending keeps the key
    bool m_loadRetryByGateway = false; // that refusal for load was a gateway's, not the service's
    int m_loadRetries = 0;      // automatic sendings in a row after refusals for load
    QTimer *m_loadRetryTimer = nullptr;
    QString m_statusText;       // the status line's own text, shown again after a retry notice

    bool m_endingWithMainWindow = false; // the program closes: no second sending from here
    bool m_closing = false; // the window may close now
    // Maximised by the window's own button: the area it covers, and the place it came from.
    bool m_maximised = false;
    QRect m_normalGeometry;
    bool m_leftButtonPress = false;
    QPoint m_movePoint;
};
