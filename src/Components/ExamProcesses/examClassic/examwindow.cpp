#include "examwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineView>
#include <QThread>
#include <QWindow>

#include <atomic>

#include <climits>

#include "backend.h"
#include "customizemessagebox.h"
#include "documentio.h"
#include "examwindowlayout.h"
#include "examhost.h"
#include "examwindowtext.h"
#include "failure.h"
#include "longtext.h"
#include "productservice.h"
#include "pendingsubmissions.h"
#include "questionpage.h"
#include "screenfit.h"
#include "timerwindow.h"
#include "webfailure.h"
#include "webrequest.h"

using json = nlohmann::ordered_json;

namespace {

const QString kSubmitQuestion = QStringLiteral(
    "Sınavınızı tamamlamak istediğinize emin misiniz?<br/>Bu işlem <b>geri alınamaz.</b> <br/>Şu an <b>sınav "
    "sürenizin</b> gittiğini unutmayınız");
const QString kFailure = QStringLiteral("Bir Hata ile karşılaşıldı. Öğretmeniniz ile iletişime geçiniz");
const QString kSuccess = QStringLiteral("Sınavınız başarıyla tamamlanmıştır.");
const QString kSendAgain = QStringLiteral(
    "Sınavınız gönderilemedi. Süreniz devam ediyor: sunucuya yeniden ulaşılabildiğinde \"Sınavı Gönder\" "
    "düğmesiyle yeniden gönderebilirsiniz. Süre bittiğinde cevabınız kendiliğinden yeniden gönderilecek.");
// The service was reached and said no, with its reason.
const QString kSendAgainRefused = QStringLiteral(
    "Sunucu sınavınızı kabul etmedi (nedeni aşağıda). Süreniz devam ediyor: sorunu giderdikten sonra \"Sınavı "
    "Gönder\" düğmesiyle yeniden gönderebilirsiniz. Süre bittiğinde cevabınız kendiliğinden yeniden gönderilecek.");
// The answer went and no word of the service's came back: it may be there.
const QString kSendAgainUnknown = QStringLiteral(
    "Sınavınız gönderildi, ancak sunucunun yanıtı alınamadı: sınavınızın sunucuya ulaşıp ulaşmadığı öğrenilemedi "
    "(nedeni aşağıda). Süreniz devam ediyor: \"Sınavı Gönder\" düğmesiyle aynı cevabı yeniden gönderebilirsiniz; "
    "sunucu aynı cevabı bir kez sayar. Süre bittiğinde cevabınız kendiliğinden yeniden gönderilecek.");
const QString kSendAgainOwnFolder = QStringLiteral(
    "Sınavınız gönderilemedi. Süreniz devam ediyor: cevabınız bu bilgisayarda kaydedilemediği ya da okunamadığı için "
    "hiç gönderilmedi (nedeni aşağıda). Sorunu giderdikten sonra \"Sınavı Gönder\" düğmesiyle yeniden "
    "gönderebilirsiniz. Süre bittiğinde cevabınız kendiliğinden yeniden gönderilecek.");
// The same when the cause is one the end of the time does not get round (the exam log, the
// editor gone): the window tries again then, and it works only if the cause was mended.
const QString kSendAgainOwnFolderTried = QStringLiteral(
    "Sınavınız gönderilemedi. Süreniz devam ediyor: cevabınız ya da sınav kaydınız bu bilgisayarda okunamadığı için "
    "hiç gönderilmedi (nedeni aşağıda). Sorunu giderdikten sonra \"Sınavı Gönder\" düğmesiyle yeniden "
    "gönderebilirsiniz. Süre bittiğinde cevabınız yeniden gönderilmeye çalışılacak; sorun sürerse gönderilemez.");
// The answer went at the end of the time straight from the editor: no file holds it.
const QString kSentFromEditor = QStringLiteral(
    "Cevabınız bu bilgisayara kaydedilemedi; kod editörünüzdeki hâliyle gönderildi ve kod editörünüzde duruyor. "
    "Kaydedilemedi çünkü: ");
const QString kSending = QStringLiteral("Sınavınız gönderiliyor; sunucunun yanıtı bekleniyor. Pencereyi kapatmayınız.");
const QString kChangesDidNotArrive = examcore::changesDidNotArriveText();
const QString kKeptForTheList = QStringLiteral(
    "Cevabınız ve sınav kaydınız saklandı: sınav listesinden (sınav simgesi) yeniden gönderebilirsiniz.");
// The service refused the submission for load: the answer goes again by itself.
QString loadRetryText(qint64 delayMs, int attempt)
{
    return QStringLiteral("Sunucu şu anda yoğun olduğu için sınavınız alınamadı; %1 saniye sonra kendiliğinden "
                          "yeniden gönderilecek (%2. yeniden deneme). Pencereyi kapatmayınız.")
        .arg((delayMs + 999) / 1000)
        .arg(attempt);
}
// The sending again after a refusal for load is under way.
QString loadRetrySendingText(int attempt)
{
    return QStringLiteral("Sunucu şu anda yoğun olduğu için sınavınız alınamadı; şimdi kendiliğinden yeniden "
                          "gönderiliyor (%1. yeniden deneme). Pencereyi kapatmayınız.")
        .arg(attempt);
}
const QString kLoadRetryAtTheEnd = QStringLiteral(
    "Sunucu şu anda yoğun olduğu için sınavınız alınamadı; süreniz bittiğinde kendiliğinden yeniden gönderilecek. "
    "Pencereyi kapatmayınız.");
// The same when a gateway on the way said the service is busy: the service may have taken it.
QString gatewayRetryText(qint64 delayMs, int attempt)
{
    return QStringLiteral("Yoldaki bir ağ geçidi sunucunun şu anda yoğun olduğunu bildirdi; sınavınız sunucuya ulaşmış "
                          "da olabilir. Aynı cevabınız %1 saniye sonra kendiliğinden yeniden gönderilecek (%2. yeniden "
                          "deneme). Pencereyi kapatmayınız.")
        .arg((delayMs + 999) / 1000)
        .arg(attempt);
}
QString gatewayRetrySendingText(int attempt)
{
    return QStringLiteral("Yoldaki bir ağ geçidi sunucunun şu anda yoğun olduğunu bildirdi; sınavınız sunucuya ulaşmış "
                          "da olabilir. Aynı cevabınız şimdi kendiliğinden yeniden gönderiliyor (%1. yeniden deneme). "
                          "Pencereyi kapatmayınız.")
        .arg(attempt);
}
const QString kGatewayRetryAtTheEnd = QStringLiteral(
    "Yoldaki bir ağ geçidi sunucunun şu anda yoğun olduğunu bildirdi; sınavınız sunucuya ulaşmış da olabilir. "
    "Süreniz bittiğinde aynı cevabınız kendiliğinden yeniden gönderilecek. Pencereyi kapatmayınız.");
// Why two sendings of one answer got no reply, each as the request helper told it.
QString twoSendingsText(const QString &first, const QString &second)
{
    if (first == second)
        return QStringLiteral("Cevabınız iki kez gönderildi; ikisinde de: %1").arg(first);
    return QStringLiteral("Cevabınız iki kez gönderildi. İlk gönderimde: %1 Yeniden gönderimde: %2").arg(first, second);
}
// The first sending's answer was not had (`cause`), and the service said at the sending again
// that the exam is in.
QString storedByFirstSendingText(const QString &cause)
{
    return QStringLiteral("İlk gönderiminizin %1; yeniden gönderimde sunucu sınavınızın zaten teslim edildiğini "
                          "bildirdi: cevabınız sunucuda.")
        .arg(cause);
}

using examwindowtext::failedText;
using examwindowtext::plain;
using examwindowtext::printError;

QString textMember(const json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return QString();
    return QString::fromStdString(object[key].get<std::string>());
}

ExamWindow::Dialogs boxDialogs()
{
    ExamWindow::Dialogs d;
    d.ask = [](const QString &message) {
        bool yes = false;
        try {
            CustomizeMessageBox_Yes_No(message, [&yes] { yes = true; });
        } catch (const std::exception &e) {
            printError(e, QStringLiteral("Onay sorusu gösterilemedi; işlem yapılmadı."));
        }
        return yes;
    };
    d.tell = [](const QString &message, QMessageBox::Icon icon) {
        try {
            CustomizeMessageBox_Ok(message, icon);
        } catch (const std::exception &e) {
            printError(e, QTextDocumentFragment::fromHtml(message).toPlainText());
        }
    };
    return d;
}

} // namespace

// --- construction ------------------------------------------------------------------------------

ExamWindow::ExamWindow(ExamHost *parentWindow, const QString &bearer, const json &record)
    : parent(parentWindow)
    , token(bearer)
    , questionInfo(record)
{
    dialogs = boxDialogs();
    now = [] { return QDateTime::currentDateTime(); };
    loadRetryDelayMs = [](int seconds) { return examcore::loadRetryDelayMs(seconds, QRandomGenerator::global()->generate()); };
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/start.png")));
    if (record.is_object() && record.contains("exam_time"))
        durationSeconds = examcore::durationSeconds(record["exam_time"]);
    DURATION_INT = durationSeconds.value_or(0);
    run = examcore::ExamRun(DURATION_INT);
    lesson = textMember(record, "exam_name");
    setProperty("isStarted", false);
    setupUi(this);
    // 850 x 850 is taller than a 1366 x 768 school laptop's screen.
    screenfit::fit(this, size(), QSize(0, 0));
    inicializao();
    m_statusText = ipInfo->text();
    m_loadRetryTimer = new QTimer(this);
    m_loadRetryTimer->setSingleShot(true);
    connect(m_loadRetryTimer, &QTimer::timeout, this, &ExamWindow::sendAgainAfterLoad);
    IsExamStarted = false;
    title_label->setText(lesson);
}

ExamWindow::~ExamWindow()
{
    *m_startDropped = true;
    if (timerWindow)
        delete timerWindow.data();
}

void ExamWindow::inicializao()
{
    connect(startExamBtn, &QPushButton::clicked, this, &ExamWindow::startExamClick);
    connect(sendExamBtn, &QPushButton::clicked, this, &ExamWindow::sendExamClick);
    connect(reloadQuestionBtn, &QPushButton::clicked, this, &ExamWindow::reloadQuestion);
    connect(stopReloadBtn, &QPushButton::clicked, this, &ExamWindow::stopReload);
}

QString ExamWindow::initHtmlExamPath() const
{
    return Configuration::getHomeDir() + c->getHtmlExamPath(QStringLiteral("html_exam"));
}

void ExamWindow::showError(const QString &text)
{
    dialogs.tell(text, QMessageBox::Critical);
}

// --- start -------------------------------------------------------------------------------------

void ExamWindow::startExamClick()
{
    try {
        if (run.started() || isStarted)
            return;
        if (!durationSeconds) {
            showError(QStringLiteral("Bu sınavın süresi geçersiz; sınav başlatılamaz. Öğretmeniniz ile iletişime geçiniz."));
            return;
        }
        const QString message = QStringLiteral("<b>") + lesson.toHtmlEscaped()
            + QStringLiteral("</b> adlı sınavınızı başlatmak istediğinize emin misiniz?<br/>Bu işlem <b>geri alınamaz.</b>");
        if (dialogs.ask(message))
            startButton();
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav başlatılamadı", e));
    }
}

void ExamWindow::startButton()
{
    try {
        if (run.started() || isStarted || !durationSeconds)
            return;
        if (parent->currentEditorIndex() == -1) {
            showError(QStringLiteral("Sınava başlamadan önce sadece 1 adet boş kod editörü açmış olmanız ve sınavınız "
                                     "bitene kadar kapatmamanız gerekmektedir."));
            return;
        }
        if (parent->editorTabCount() > 1) {
            showError(QStringLiteral("Sadece 1 adet boş kod editörü açmış olmanız ve sınavınız bitene kadar "
                                     "kapatmamanız gerekmektedir."));
            return;
        }
        const std::optional<QString> text = parent->currentEditorText();
        if (!text || !text->isEmpty()) {
            showError(QStringLiteral("Kod editörünüz boş olmalıdır ve sınavınız bitene kadar kapatmamanız "
                                     "gerekmektedir."));
            return;
        }
        if (!setExamLogFileName())
            return;
        m_examEditor = parent->currentEditor();
        m_startMayHaveArrived = false;
        m_startKeyOpen = false;
        isStarted = true;
        setProperty("isStarted", true);
        startExamBtn->setEnabled(false);
        // The clocks start when the service has started the exam (its reply lands later).
        loadQuestion();
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav başlatılamadı", e));
    }
}

void ExamWindow::startClocks()
{
    if (IsExamStarted)
        return;
    // An exam started shortly before its due date ends at the due date.
    const examcore::ExamLength length =
        examcore::examLength(DURATION_INT, questionInfo.value("due_date", json()), now());
    sendExamBtn->setEnabled(true);
    run = examcore::ExamRun(length.seconds);
    run.start(uptime());
    time_left_int = length.seconds;
    update_gui();
    connect(timer, &QTimer::timeout, this, &ExamWindow::timerTimeout, Qt::UniqueConnection);
    timerLabel->setStyleSheet(QStringLiteral("font: 36pt \"MS Shell Dlg 2\";color: #202020; border:none;"));
    timerWindow = new TimerWindow(time_left_int, this);
    // Both clocks end at the exam's one deadline.
    timerWindow->timerWidget->clock = uptime;
    timerWindow->timerWidget->deadlineMs = run.deadlineMs();
    placeCountdown();
    timerWindow->timerWidget->timer->start(1000);
    timer->start(1000);
    IsExamStarted = true;
    if (length.endsAtDue && !run.over())
        m_tellAfterStart = examcore::endsAtDueText(length);
}

bool ExamWindow::setExamLogFileName()
{
    QString folder;
    try {
        folder = QDir(Configuration::getHomeDir()).filePath(c->getExamLogFolder());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        showError(CustomizeMessageBox_plain(
            QStringLiteral("Sınav günlüğü klasörü ayarlardan okunamadı: %1").arg(QString::fromUtf8(e.what()))));
        return false;
    }
    const examcore::LogFile log = examcore::createExamLog(folder, lesson, now());
    if (!log.ok) {
        showError(CustomizeMessageBox_plain(log.error));
        return false;
    }
    exam_file_to_write = log.path;
    setProperty("exam_file_to_write", log.path);
    return true;
}

// --- countdown ---------------------------------------------------------------------------------

void ExamWindow::timerTimeout()
{
    try {
        const examcore::ExamRun::Tick tick = run.tick(uptime());
        if (tick == examcore::ExamRun::NotRunning) {
            timer->stop();
            return;
        }
        time_left_int = run.timeLeft();
        // The main window may have moved its buttons under the countdown since the last tick.
        placeCountdown();
        if (tick == examcore::ExamRun::TimedOut) {
            timer->stop();
            if (timerWindow)
                timerWindow->close();
            if (run.beginSubmit())
                stopExam1();
        }
        update_gui();
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav süresi işlenemedi", e));
    }
}

void ExamWindow::update_gui()
{
    timerLabel->setText(secs_to_minsec(time_left_int));
}

// --- send and close ----------------------------------------------------------------------------

void ExamWindow::sendExamClick()
{
    try {
        if (run.state() != examcore::ExamRun::Started)
            return;
        // The learner's own sending: automatic ones after refusals for load count anew.
        m_loadRetries = 0;
        // The clock runs on while the question is open: the time is the exam's, and a question
        // left open at the end does not keep the exam from being sent.
        askAndSubmit();
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav gönderilemedi", e));
    }
}

bool ExamWindow::askAndSubmit()
{
    if (run.timeLeft() <= 0) {
        if (run.beginSubmit())
            stopExam1();
        return true;
    }
    if (!run.beginAsk())
        return true;
    const QPointer<ExamWindow> self(this);
    const bool yes = dialogs.ask(kSubmitQuestion);
    if (!self)
        return false;
    switch (run.answer(yes)) {
    case examcore::ExamRun::Submit:
        stopExam1();
        break;
    case examcore::ExamRun::Resume:
        break;
    case examcore::ExamRun::Ignored: // the time ran out meanwhile and the exam is sent already
        break;
    }
    return true;
}

void ExamWindow::examClose()
{
    try {
        // Nothing to send (not started, sent, or ended by the service): the window just goes.
        if (!IsExamStarted || run.over()) {
            closeNow();
            return;
        }
        if (run.state() == examcore::ExamRun::Started)
            askAndSubmit();
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav kapatılamadı", e));
    }
}

void ExamWindow::closeNow()
{
    m_closing = true;
    timer->stop();
    if (timerWindow)
        timerWindow->close();
    parent->examWindowClosed(this, false);
    close();
}

bool ExamWindow::endForMainWindowClose()
{
    try {
        if (!IsExamStarted || run.over()) {
            closeNow();
            return true;
        }
        if (m_sending) {
            // The answer is on its way: its reply ends the exam, and a failure is kept for the
            // exam list instead of an offer to send again from a window that is about to go.
            m_endingWithMainWindow = true;
            return false;
        }
        if (run.state() != examcore::ExamRun::Started)
            return false; // its own question is open, or the submission runs
        m_endingWithMainWindow = true;
        if (run.beginSubmit())
            stopExam1();
        return true;
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav bitirilemedi", e));
        return false;
    }
}

void ExamWindow::closeEvent(QCloseEvent *event)
{
    try {
        if (!m_closing && (!IsExamStarted || run.over())) {
            m_closing = true;
            timer->stop();
            if (timerWindow)
                timerWindow->close();
            parent->examWindowClosed(this, false);
        } else if (!m_closing && run.state() == examcore::ExamRun::Started) {
            // A close from the window system asks like the close button; "Hayır" keeps the window.
            if (!askAndSubmit()) {
                event->accept();
                return;
            }
        }
        const bool done = m_closing || run.over();
        if (!done) {
            event->ignore();
            return;
        }
        parent->examWindowClosed(this, false);
        questionPage->dropPageFile();
        event->accept();
        deleteLater();
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav penceresi kapatılamadı", e));
        event->ignore();
    }
}

// --- submission --------------------------------------------------------------------------------

namespace {
// One text of a box that the service or a path fills: cut for the box as the other boxes are.
QString boxLine(const QString &text)
{
    return plain(longtext::forBox(text));
}
} // namespace

QString ExamWindow::sendingToken() const
{
    const QString current = parent->currentToken();
    return current.isEmpty() ? token : current;
}

void ExamWindow::stopExam1()
{
    timer->stop();
    // This sending is the one a wait after a refusal for load was for.
    m_loadRetryTimer->stop();
    lastFailureReason.clear();
    lastAnswerFile.clear();
    lastStoredByFirstSending = false;
    lastChangesDidNotArrive = false;
    m_failedBeforeSending = false;
    m_lastKnown = Known::MayHaveArrived; // until the reply says more
    m_loadRetryAfter.reset();
    bool ready = false;
    try {
        ready = prepareFinish();
    } catch (const std::exception &e) {
        printError(e); // the failure box below names the answer file
        if (lastFailureReason.isEmpty())
            lastFailureReason = QString::fromUtf8(e.what());
    }
    if (!ready) {
        submissionEnded(false);
        return;
    }
    m_sending = true;
    setProperty("sending", true);
    sendExamBtn->setEnabled(false);
    ipInfo->setText(!m_automaticSending ? kSending
                    : m_loadRetryByGateway ? gatewayRetrySendingText(m_loadRetries)
                                           : loadRetrySendingText(m_loadRetries));
    m_automaticSending = false;
    m_sendingClock.start();
    sendFinish(false);
}

bool ExamWindow::prepareFinish()
{
    m_finishBodyIsCurrent = false;
    m_sendableFromMemory = false;
    auto fail = [this](const QString &reason) {
        m_failedBeforeSending = true;
        lastFailureReason = reason;
        printError(std::runtime_error(reason.toStdString()));
        return false;
    };
    // The answer is the text of the editor the exam started on, whichever tab is current now.
    const std::optional<QString> text = m_examEditor ? parent->editorText(m_examEditor) : std::nullopt;
    if (!text)
        return fail(QStringLiteral("Sınavın başladığı kod editörü artık açık değil; cevabınız okunamadı ve "
                                   "gönderilmedi."));
    const QString os = productservice::thisComputer().osName;
    QString editorFile = parent->editorFileName(m_examEditor);
    const documentio::DiskState known = parent->editorDiskState(m_examEditor);
    QByteArray code;
    QString answerName;
    m_answerUnsaved.clear();
    // Saves the answer file and reads it back as it goes out; why not, when it cannot.
    const auto saveAndRead = [&]() -> QString {
        examcore::AnswerFile answer;
        // One exam, one answer file: a sending again writes the file this exam made, not another.
        const bool ownFile = !m_answerFile.isEmpty()
            && (editorFile == m_answerFile || (!m_answerInsteadOf.isEmpty() && editorFile == m_answerInsteadOf));
        if (ownFile) {
            const bool instead = editorFile != m_answerFile;
            answer = examcore::saveAnswer(*text, m_answerFile, QString(), lesson, now(),
                                          instead ? documentio::DiskState() : known);
            answer.instead = instead;
        } else {
            // A tab emptied after an earlier exam still names that exam's answer file: this exam
            // makes its own and the earlier one is never written again.
            if (!editorFile.isEmpty()) {
                const documentio::FolderResult documents = documentio::documentsFolder(os);
                if (documents.ok && examcore::isAnswerFile(editorFile, documents.path + QStringLiteral("/TalvoKutu/")))
                    editorFile.clear();
            }
            if (!editorFile.isEmpty())
                answer = examcore::saveAnswer(*text, editorFile, QString(), lesson, now(), known);
            if (editorFile.isEmpty() || (!answer.ok && !answer.writeWarning.isEmpty())) {
                // A new document, or an editor's file that cannot or may not be written: the box
                // folder holds it.
                const documentio::FolderResult box = documentio::cloudBoxFolder(os);
                if (!box.ok)
                    return answer.writeWarning.isEmpty() ? box.error
                                                         : answer.writeWarning + QStringLiteral(" ") + box.error
                            + QStringLiteral(" Diskteki hâli gönderilmedi.");
                answer = examcore::saveAnswer(*text, editorFile, box.path, lesson, now(), known);
            }
        }
        if (!answer.ok)
            return answer.error;
        lastAnswerFile = answer.path;
        const bool newAnswerFile = answer.path != m_answerFile;
        m_answerFile = answer.path;
        if (!answer.instead) {
            m_answerInsteadOf.clear();
            parent->examWroteEditorFile(m_examEditor, answer.path, answer.disk);
        } else {
            m_answerInsteadOf = editorFile;
            if (newAnswerFile)
                showError(plain(answer.writeWarning
                                + (answer.changedOnDisk ? QStringLiteral("\nDiskteki hâli gönderilmiyor; kod editörünüzdeki "
                                                                         "cevabınız şu dosyaya kaydedilip gönderiliyor: ")
                                                        : QStringLiteral("\nDiskteki eski hâli gönderilmiyor; kod editörünüzdeki "
                                                                         "cevabınız şu dosyaya kaydedilip gönderiliyor: "))
                                + answer.path));
        }
        QString error;
        if (!productservice::readTextAsLf(answer.path, code, error))
            return error;
        answerName = productservice::baseName(answer.path);
        return QString();
    };
    const QString unsaved = saveAndRead();
    if (!unsaved.isEmpty()) {
        // While time is left the learner can mend it and send; at the end there is no later: the
        // editor's text goes as it is, though no file of this computer holds it.
        m_sendableFromMemory = true;
        if (run.timeLeft() > 0 && !m_endingWithMainWindow)
            return fail(unsaved);
        printError(std::runtime_error(unsaved.toStdString()));
        m_answerUnsaved = unsaved;
        lastAnswerFile.clear();
        QString lf = *text;
        lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lf.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        code = lf.toUtf8();
        answerName = editorFile.isEmpty() ? examcore::answerFileName(lesson, now()) : productservice::baseName(editorFile);
    }
    // A key names one content: the same answer again (an earlier sending may have arrived, or
    // one refused for load asked to come again) is the same action with the same bytes; another
    // answer is a new action.
    const bool openAction = !m_finishKey.isEmpty() && (m_finishMayHaveArrived || m_finishKeyAfterLoad);
    if (openAction && productservice::answerHash(code) == m_finishBody.answerHash) {
        m_finishBodyIsCurrent = true;
        return true;
    }
    if (m_finishMayHaveArrived) {
        m_earlierMayHaveArrived = true;
        if (!m_earlierHashes.contains(m_finishBody.answerHash))
            m_earlierHashes << m_finishBody.answerHash;
    }
    QByteArray logs;
    QString error;
    if (!productservice::readTextAsLf(exam_file_to_write, logs, error))
        return fail(error);
    m_finishBody = productservice::examFinishBody(examcore::idText(questionInfo.value("exam_id", json())), code,
                                                  answerName, logs,
                                                  productservice::baseName(exam_file_to_write));
    if (!m_finishBody.ok)
        return fail(m_finishBody.error);
    m_finishKey = webrequest::newIdempotencyKey();
    m_finishMayHaveArrived = false;
    m_finishKeyAfterLoad = false;
    m_uncertainCause.clear();
    m_finishBodyIsCurrent = true;
    return true;
}

void ExamWindow::sendFinish(bool second)
{
    const productservice::Client settings = productservice::Client::fromSettings(*c);
    // The second sending of one submission gets what is left of its time.
    const productservice::Client client = second
        ? productservice::Client(settings.baseUrl(),
                                 examcore::resendTimeoutMs(settings.timeoutMs(), m_sendingClock.elapsed()))
        : settings;
    if (m_endingWithMainWindow) {
        // The program is closing: nothing would be left to take a reply later.
        finishReplied(client.examFinish(sendingToken(), m_finishBody, m_finishKey), second);
        return;
    }
    QPointer<ExamWindow> self(this);
    client.examFinishAsync(sendingToken(), m_finishBody, m_finishKey, this,
                           [self, second](const productservice::Result &r) {
                               if (!self)
                                   return;
                               try {
                                   self->finishReplied(r, second);
                               } catch (const std::exception &e) {
                                   printError(e);
                                   self->lastFailureReason = QString::fromUtf8(e.what());
                                   self->submissionEnded(false);
                               }
                           });
}

void ExamWindow::finishReplied(const productservice::Result &r, bool second)
{
    auto fail = [this](const QString &reason, Known known) {
        lastFailureReason = reason;
        m_lastKnown = known;
        printError(std::runtime_error(reason.toStdString()));
        submissionEnded(false);
    };
    // A refusal for load is no word on the request: the service did none of it.
    const bool refusedForLoad = r.retryAfterSeconds.has_value() && !r.gatewayReply;
    if (r.mayHaveArrived && !m_finishMayHaveArrived) {
        m_finishMayHaveArrived = true;
        m_uncertainCause = r.timedOut ? QStringLiteral("yanıtı zamanında gelmedi")
            : r.gatewayReply          ? QStringLiteral("yanıtı yerine yoldaki bir ağ geçidinin hata yanıtı geldi")
            : r.error == webrequest::closedBeforeReplyText()
            ? QStringLiteral("yanıtı yolda kayboldu (bağlantı yanıt verilmeden kapandı)")
            : QStringLiteral("yanıtı okunamadı (%1)").arg(r.error);
    }
    if (r.noReply && r.mayHaveArrived && !second) {
        // The service may have stored the answer after the wait ran out: the same answer once
        // more says whether it is there (the service takes it as the one it keeps), within what
        // is left of the submission's time, so that the window is never held much longer than
        // the configured timeout. A sending that surely did not arrive has nothing to learn.
        m_firstNoReply = r;
        sendFinish(true);
        return;
    }
    if (r.noReply) {
        QString why;
        if (!second) {
            why = r.error;
        } else if (r.timedOut && m_firstNoReply.timedOut) {
            // The text says the whole wait, both sendings.
            why = webrequest::timeoutText(m_sendingClock.elapsed());
        } else if (r.error == webrequest::closedBeforeReplyText() && m_firstNoReply.error == r.error) {
            // The exam's own words: its answer went twice (the request helper's text says the
            // request was not sent again).
            why = QStringLiteral("Cevabınız iki kez gönderildi; sunucu ikisinde de bağlantıyı yanıt vermeden kapattı.");
        } else {
            why = twoSendingsText(m_firstNoReply.error, r.error);
        }
        if (m_finishMayHaveArrived)
            fail(why + QStringLiteral(" Sınavınızın sunucuya ulaşıp ulaşmadığı öğrenilemedi."), Known::MayHaveArrived);
        else
            fail(why + QStringLiteral(" Cevabınız sunucuya ulaşmadı."), Known::DidNotLeave);
        return;
    }
    if (r.kind == productservice::Result::Refused && examcore::saysAlreadySubmitted(r.description)) {
        if (m_finishMayHaveArrived) {
            // "Already submitted" to the same answer sent again: an earlier sending of it arrived.
            m_finishMayHaveArrived = false;
            lastStoredByFirstSending = true;
            submissionEnded(true);
            return;
        }
        if (m_earlierMayHaveArrived) {
            // An earlier sending of another answer arrived: that one is graded, not this one.
            lastChangesDidNotArrive = true;
            submissionEnded(false);
            return;
        }
    }
    if (!r.gatewayReply && !refusedForLoad)
        m_finishMayHaveArrived = false;
    m_loadRetryAfter = r.retryAfterSeconds;
    m_loadRetryByGateway = r.gatewayReply;
    m_finishKeyAfterLoad = r.retryAfterSeconds.has_value();
    if (r.kind == productservice::Result::Failed) {
        // A gateway's page: the answer went, and whether the service took it is not known. A
        // reply of the service's that could not be read is its word, as for the key.
        fail(r.error, r.gatewayReply ? Known::MayHaveArrived : Known::Refused);
        return;
    }
    if (r.kind == productservice::Result::Refused) {
        fail(r.description.isEmpty() ? QStringLiteral("Sunucu sınavınızı kabul etmedi.") : r.description,
             refusedForLoad ? Known::DidNotLeave : Known::Refused);
        return;
    }
    m_finishMayHaveArrived = false;
    submissionEnded(true);
}

void ExamWindow::submissionEnded(bool ok)
{
    m_sending = false;
    setProperty("sending", false);
    lastSubmissionOk = ok;
    // While the exam's time lasts a failed submission can be sent again from this window (not
    // while the program is closing).
    if (!ok && !lastChangesDidNotArrive && !m_endingWithMainWindow && run.sendFailed(uptime())) {
        sendExamBtn->setEnabled(true);
        time_left_int = run.timeLeft();
        update_gui();
        timer->start(1000);
        if (retryAfterLoad())
            return;
        ipInfo->setText(m_statusText);
        QStringList lines;
        lines << QStringLiteral("Neden: ") + (lastFailureReason.isEmpty() ? QStringLiteral("bilinmiyor") : lastFailureReason);
        if (!lastAnswerFile.isEmpty())
            lines << QStringLiteral("Cevap dosyanız: ") + lastAnswerFile;
        if (!exam_file_to_write.isEmpty())
            lines << QStringLiteral("Sınav kaydınız: ") + exam_file_to_write;
        QStringList shown;
        for (const QString &line : lines)
            shown << boxLine(line);
        dialogs.tell(sendAgainText() + QStringLiteral("<br/><br/>") + shown.join(QStringLiteral("<br/>")),
                     QMessageBox::Warning);
        return;
    }
    ipInfo->setText(m_statusText);
    parent->clearOpenExam();
    run.finish();
    // A close question left open over the time-out is answered by the submission itself.
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        if (box->text() == kSubmitQuestion)
            box->reject();
    m_closing = true;
    close();
    if (timerWindow)
        timerWindow->close();
    if (ok || lastChangesDidNotArrive) {
        try {
            parent->refreshExamImage();
        } catch (const std::exception &e) {
            printError(e);
        }
    }
    if (lastChangesDidNotArrive) {
        // The service holds an earlier answer of this exam: the learner is told which, and where
        // the later one is.
        QStringList lines {kChangesDidNotArrive, QStringLiteral("Son cevabınız: ") + answerPlace()};
        if (!exam_file_to_write.isEmpty())
            lines << QStringLiteral("Sınav kaydınız: ") + exam_file_to_write;
        QStringList shown;
        for (const QString &line : lines)
            shown << boxLine(line);
        dialogs.tell(shown.join(QStringLiteral("<br/>")), QMessageBox::Warning);
    } else if (ok) {
        if (!m_answerUnsaved.isEmpty()) {
            dialogs.tell(kSuccess + QStringLiteral("<br/><br/>") + boxLine(kSentFromEditor + m_answerUnsaved),
                         QMessageBox::Information);
        } else if (!lastStoredByFirstSending) {
            dialogs.tell(kSuccess, QMessageBox::Information);
        } else {
            QStringList lines {storedByFirstSendingText(m_uncertainCause.isEmpty() ? QStringLiteral("yanıtı alınamadı")
                                                                                   : m_uncertainCause),
                               QStringLiteral("Cevap dosyanızın kopyası: ") + answerPlace()};
            if (!exam_file_to_write.isEmpty())
                lines << QStringLiteral("Sınav kaydınız: ") + exam_file_to_write;
            QStringList shown;
            for (const QString &line : lines)
                shown << boxLine(line);
            dialogs.tell(kSuccess + QStringLiteral("<br/><br/>") + shown.join(QStringLiteral("<br/>")),
                         QMessageBox::Information);
        }
    } else {
        // Under the fixed text, what the learner can give the teacher: why, and where the answer
        // and the exam log are kept.
        QStringList lines;
        lines << QStringLiteral("Neden: ") + (lastFailureReason.isEmpty() ? QStringLiteral("bilinmiyor") : lastFailureReason);
        lines << (lastAnswerFile.isEmpty()
                      ? QStringLiteral("Cevap dosyanız kaydedilemedi; cevabınız kod editörünüzde duruyor.")
                            + (m_answerUnsaved.isEmpty() ? QString() : QStringLiteral(" Nedeni: ") + m_answerUnsaved)
                      : QStringLiteral("Cevap dosyanız: ") + lastAnswerFile);
        if (!exam_file_to_write.isEmpty())
            lines << QStringLiteral("Sınav kaydınız: ") + exam_file_to_write;
        if (keepForLater())
            lines << kKeptForTheList;
        QStringList shown;
        for (const QString &line : lines)
            shown << boxLine(line);
        dialogs.tell(kFailure + QStringLiteral("<br/><br/>") + shown.join(QStringLiteral("<br/>")), QMessageBox::Critical);
    }
}

QString ExamWindow::answerPlace() const
{
    return lastAnswerFile.isEmpty() ? QStringLiteral("yok (cevabınız kaydedilemedi; kod editörünüzde duruyor)")
                                    : lastAnswerFile;
}

QString ExamWindow::sendAgainText() const
{
    // Why it failed decides what helps: a folder the learner cannot write is not the service's.
    if (m_failedBeforeSending)
        return m_sendableFromMemory ? kSendAgainOwnFolder : kSendAgainOwnFolderTried;
    switch (m_lastKnown) {
    case Known::DidNotLeave:
        return kSendAgain;
    case Known::Refused:
        return kSendAgainRefused;
    case Known::MayHaveArrived:
        break;
    }
    return kSendAgainUnknown;
}

bool ExamWindow::retryAfterLoad()
{
    if (!m_loadRetryAfter || m_loadRetries >= examcore::kMaxLoadRetries) {
        m_loadRetries = 0;
        return false;
    }
    ++m_loadRetries;
    const qint64 delay = std::max<qint64>(0, loadRetryDelayMs(*m_loadRetryAfter));
    if (uptime() + delay >= run.deadlineMs()) {
        // The time ends first: its own sending at the end is the next one.
        ipInfo->setText(m_loadRetryByGateway ? kGatewayRetryAtTheEnd : kLoadRetryAtTheEnd);
        return true;
    }
    ipInfo->setText(m_loadRetryByGateway ? gatewayRetryText(delay, m_loadRetries) : loadRetryText(delay, m_loadRetries));
    m_loadRetryTimer->start(int(std::min<qint64>(delay, INT_MAX)));
    return true;
}

void ExamWindow::sendAgainAfterLoad()
{
    try {
        // Not while a submission runs or after the exam ended; a close question left open is
        // answered by the submission, as at the time-out.
        if (run.beginSubmit()) {
            m_automaticSending = true;
            stopExam1();
        }
    } catch (const std::exception &e) {
        printError(e, failedText("Sınav gönderilemedi", e));
    }
}

bool ExamWindow::keepForLater()
{
    // The bytes of the last sending go with the entry: what the files hold later is not sent.
    // An answer sent from the editor has no file: its copy is all there is.
    if (!m_finishBodyIsCurrent || !m_finishBody.ok)
        return false;
    PendingSubmissions::Entry e;
    e.examId = questionInfo.value("exam_id", json());
    e.examName = lesson;
    e.answerPath = lastAnswerFile;
    e.logPath = exam_file_to_write;
    e.actionKey = m_finishMayHaveArrived ? m_finishKey : QByteArray();
    e.hasCopy = true;
    e.answerName = m_finishBody.answerName;
    e.answer = m_finishBody.answer;
    e.answerHash = m_finishBody.answerHash;
    e.logName = m_finishBody.logName;
    e.log = m_finishBody.log;
    // The list must know that another answer may be the one the service holds.
    e.mayHaveArrived = m_earlierHashes;
    if (m_finishMayHaveArrived && !e.mayHaveArrived.contains(e.answerHash))
        e.mayHaveArrived << e.answerHash;
    QString error;
    if (!PendingSubmissions(pendingExamsFile).add(e, error)) {
        printError(std::runtime_error(error.toStdString()));
        return false;
    }
    return true;
}

// --- window ------------------------------------------------------------------------------------

void ExamWindow::maxAndNormal()
{
    // Maximised by the window system (a key of its own) or by this button: shown normal again.
    if (m_maximised || isMaximized()) {
        const bool own = m_maximised;
        m_maximised = false;
        setWindowState(windowState() & ~Qt::WindowMaximized);
        if (own)
            setGeometry(m_normalGeometry);
        placeCountdown();
        return;
    }
    const QRect area = freeScreenArea();
    if (area.isEmpty())
        return;
    m_normalGeometry = geometry();
    m_maximised = true;
    // The window system learns of the state first: one that takes a frameless window of the
    // screen's size for a full-screen one (openbox) stacks it over the floating countdown. The
    // frameless window then covers the free area itself, for one that ignores the request (twm).
    setWindowState(windowState() | Qt::WindowMaximized);
    setGeometry(area);
    placeCountdown();
    if (timerWindow)
        timerWindow->raise();
}

void ExamWindow::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    timerLabel->setGeometry(W - 300, 3, 260, 70);
    textQuestionHtmlView->setGeometry(27, 150, W - 80, 80);
    textQuestionHtmlView->setFixedHeight(H - 220);
    placeCountdown();
}

void ExamWindow::moveEvent(QMoveEvent *event)
{
    ShadowWindow::moveEvent(event);
    placeCountdown();
}

void ExamWindow::showEvent(QShowEvent *event)
{
    ShadowWindow::showEvent(event);
    placeCountdown();
}

void ExamWindow::changeEvent(QEvent *event)
{
    ShadowWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        placeCountdown();
}

QRect ExamWindow::freeScreenArea() const
{
    if (screenArea)
        return screenArea();
    const QScreen *screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                       : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QList<QRect> ExamWindow::countdownKeepClear() const
{
    QList<QRect> out;
    const auto add = [&out](const QWidget *w) {
        if (w && w->isVisible())
            out << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    if (isVisible() && !isMinimized()) {
        add(maxBtn);
        add(closeBtn);
        add(startExamBtn);
        add(sendExamBtn);
        add(reloadQuestionBtn);
        add(stopReloadBtn);
    }
    out << parent->keepClearAreas();
    return out;
}

void ExamWindow::placeCountdown()
{
    if (!timerWindow || !timerWindow->isVisible() || timerWindow->offset)
        return; // not shown, or the learner is dragging it
    // From where it was put (first or by a drag), not from where this window moved it aside: it
    // goes back there once the buttons allow. Its geometry may lag behind the last move.
    const QPoint to = examcore::countdownPlace(timerWindow->frameGeometry().size(), timerWindow->home,
                                               countdownKeepClear(), freeScreenArea());
    if (to != timerWindow->pos())
        timerWindow->move(to);
}

void ExamWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && titleBar->geometry().contains(event->pos())) {
        m_leftButtonPress = true;
        m_movePoint = event->pos();
    }
}

void ExamWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_leftButtonPress)
        move(event->globalPos() - m_movePoint);
}

void ExamWindow::mouseReleaseEvent(QMouseEvent *)
{
    m_leftButtonPress = false;
}
