// The exam window's question: the start and its images fetched off the GUI thread, the page
// filled from them, and the viewers its images open.
#include "examwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

#include "customizemessagebox.h"
#include "documentio.h"
#include "examwindowtext.h"
#include "failure.h"
#include "longtext.h"
#include "questionpage.h"
#include "webrequest.h"

using json = nlohmann::ordered_json;
using examwindowtext::failedText;
using examwindowtext::plain;
using examwindowtext::printError;

namespace {
const QString kStarting = QStringLiteral("Sınavınız başlatılıyor; sunucunun yanıtı bekleniyor.");
const QString kReloading = QStringLiteral("Sınavın sorusu yeniden isteniyor; sunucunun yanıtı bekleniyor.");
} // namespace

// --- question page -----------------------------------------------------------------------------

namespace {
// What the start's worker brings back: the start's reply, the question read from it and each
// image's reply.
struct StartJob {
    productservice::Result start;
    std::optional<examcore::Question> question;
    QString questionError;
    QList<productservice::Result> media;
};
} // namespace

void ExamWindow::loadQuestion()
{
    if (m_starting)
        return;
    reloadQuestionBtn->hide();
    try {
        const productservice::Client client = productservice::Client::fromSettings(*c);
        const QString examId = examcore::idText(questionInfo.value("exam_id", json()));
        // A start whose earlier sending may have arrived goes again as the same action.
        if (!m_startKeyOpen || m_startKey.isEmpty())
            m_startKey = webrequest::newIdempotencyKey();
        const QString bearer = sendingToken();
        const QByteArray key = m_startKey;
        auto job = std::make_shared<StartJob>();
        const std::shared_ptr<std::atomic_bool> dropped = m_startDropped;
        // The start and the question's images are fetched off the GUI thread: the window, its
        // clock and the main window answer meanwhile.
        QThread *worker = QThread::create([job, client, bearer, examId, key, dropped] {
            job->start = client.examStart(bearer, examId, key);
            if (job->start.kind != productservice::Result::Success)
                return;
            try {
                job->question = examcore::readQuestion(job->start.data);
            } catch (const std::exception &e) {
                job->questionError = QString::fromUtf8(e.what());
                return;
            }
            for (const std::optional<QByteArray> &segment : job->question->media) {
                if (*dropped)
                    return; // the window went: nobody shows them
                if (segment)
                    job->media << client.examMedia(bearer, *segment, examId, job->question->id);
                else
                    job->media << productservice::Result();
            }
        });
        m_starting = true;
        const quint64 serial = ++m_startSerial;
        ipInfo->setText(IsExamStarted ? kReloading : kStarting);
        if (IsExamStarted) {
            stopReloadBtn->show();
            stopReloadBtn->raise();
        } else {
            sendExamBtn->setEnabled(false);
        }
        connect(worker, &QThread::finished, this, [this, job, serial] {
            if (serial != m_startSerial)
                return; // stopped by the learner: the exam went on without it
            m_starting = false;
            stopReloadBtn->hide();
            ipInfo->setText(m_statusText);
            try {
                startReplied(job->start, job->question, job->questionError, job->media);
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
                showError(QStringLiteral("Sınav sorusu yüklenemedi: %1<br/>Sınavınız devam ediyor; cevabınızı göndermeyi "
                                         "unutmayınız.").arg(plain(longtext::forBox(QString::fromUtf8(e.what())))));
            }
            if (IsExamStarted && run.state() == examcore::ExamRun::Started && !m_sending)
                sendExamBtn->setEnabled(true);
        });
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        worker->start();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        showError(QStringLiteral("Sınav sorusu yüklenemedi: %1<br/>Sınavınız devam ediyor; cevabınızı göndermeyi "
                                 "unutmayınız.").arg(plain(longtext::forBox(QString::fromUtf8(e.what())))));
    }
}

void ExamWindow::startReplied(const productservice::Result &start, const std::optional<examcore::Question> &read,
                              const QString &readError, const QList<productservice::Result> &media)
{
    const bool repeated = m_startMayHaveArrived;
    // No reply, or one that could not be read: the service may have started the exam.
    if (start.mayHaveArrived || (start.kind == productservice::Result::Failed && !start.noReply))
        m_startMayHaveArrived = true;
    // The key goes on only while no answer at all came (an answer is the service's word on it).
    // A gateway's reply is no answer of the service's either, and one refused for load did
    // nothing: the same start goes again under its key.
    const bool refusedForLoad = start.kind == productservice::Result::Refused && start.retryAfterSeconds;
    m_startKeyOpen = ((start.noReply || start.gatewayReply) && start.mayHaveArrived) || refusedForLoad;
    if (start.kind == productservice::Result::Refused && repeated && examcore::saysAlreadyStarted(start.description)) {
        // An earlier sending of this start reached the service: the exam is this learner's
        // and runs on; only its question did not come with this answer.
        startClocks();
        showError(QStringLiteral("Sınavınız başlatıldı: ilk isteğin yanıtı alınamadı, yeniden istekte sunucu "
                                 "sınavınızın başladığını bildirdi, ancak soruyu göndermedi. Sınavınız devam "
                                 "ediyor; soruyu öğretmeninizden isteyiniz ve cevabınızı göndermeyi unutmayınız."));
        tellAfterStart();
        return;
    }
    if (start.kind == productservice::Result::Refused && !refusedForLoad) {
        endWithoutSubmission(start.description);
        return;
    }
    if (start.kind != productservice::Result::Success) {
        // The start never got the service's word on it: it can be sent again from the window.
        // The clock runs only when the service may have started the exam.
        if (m_startMayHaveArrived)
            startClocks();
        reloadQuestionBtn->show();
        reloadQuestionBtn->raise();
        const QString why = plain(longtext::forBox(refusedForLoad ? start.description : start.error));
        if (IsExamStarted)
            showError(QStringLiteral("Sınav sorusu yüklenemedi: %1<br/>Sınavınız devam ediyor. Soruyu yeniden "
                                     "istemek için \"%2\" düğmesine basınız.")
                          .arg(why, reloadText));
        else
            showError(QStringLiteral("Sınavınız başlatılamadı: %1<br/>Sınav süreniz başlamadı. Yeniden denemek "
                                     "için \"%2\" düğmesine basınız.")
                          .arg(why, reloadText));
        tellAfterStart();
        return;
    }
    startClocks();
    if (!read)
        throw std::runtime_error(readError.toStdString());
    const examcore::Question &question = *read;
    if (question.lesson)
        lesson = *question.lesson;
    QStringList mediaErrors;
    images.clear();
    for (const productservice::Result &m : media) {
        if (m.kind == productservice::Result::Failed && m.error.isEmpty() && m.content.isEmpty()) {
            images.append(QByteArray()); // a name that may not be asked for
            continue;
        }
        if (!m.succeeded())
            mediaErrors << m.error;
        images.append(m.content);
    }
    const documentio::ReadResult tpl =
        documentio::readDocument(initHtmlExamPath() + QStringLiteral("classicTemplate.html"));
    if (!tpl.ok)
        throw std::runtime_error(tpl.error.toStdString());
    QString tags;
    for (int i = 0; i < images.size(); ++i)
        tags += examcore::imageTag(i, images.at(i));
    html = examcore::fillTemplate(tpl.text, tags, question.text);
    QString pageError;
    if (!questionPage->showHtml(html, &pageError))
        throw std::runtime_error(pageError.toStdString());
    examPage->setStyleSheet(QStringLiteral("QWidget#examPage{background-color:#202020;background-image: none;}"));
    if (!mediaErrors.isEmpty())
        showError(CustomizeMessageBox_plain(
            QStringLiteral("Sorunun bazı görüntüleri yüklenemedi: %1").arg(longtext::forBox(mediaErrors.first()))));
    tellAfterStart();
}

void ExamWindow::tellAfterStart()
{
    if (m_tellAfterStart.isEmpty())
        return;
    const QString text = m_tellAfterStart;
    m_tellAfterStart.clear();
    dialogs.tell(plain(text), QMessageBox::Information);
}

void ExamWindow::reloadQuestion()
{
    // While the exam runs, or while its start never reached the service.
    const bool running = run.state() == examcore::ExamRun::Started;
    const bool notStarted = isStarted && !IsExamStarted && !run.over();
    if ((!running && !notStarted) || !reloadQuestionBtn->isVisible())
        return;
    loadQuestion();
}

void ExamWindow::stopReload()
{
    if (!m_starting || !IsExamStarted)
        return;
    ++m_startSerial;
    m_starting = false;
    stopReloadBtn->hide();
    ipInfo->setText(m_statusText);
    reloadQuestionBtn->show();
    reloadQuestionBtn->raise();
}

void ExamWindow::endWithoutSubmission(const QString &description)
{
    run.end();
    closeNow();
    const QString text = description.trimmed().isEmpty() ? QStringLiteral("Sunucu sınavı başlatmadı.") : description;
    // As plain text: marked up so that no box takes it for plain text and shows its entities.
    dialogs.tell(Qt::convertFromPlainText(longtext::forBox(text), Qt::WhiteSpaceNormal), QMessageBox::Critical);
}

void ExamWindow::foo_function(const QString &value)
{
    try {
        const std::optional<examcore::BridgeValue> v = examcore::parseBridgeValue(value);
        if (!v || openImage->contains(v->index))
            return;
        openImage->append(v->index);
        box = new Frame(nullptr, lesson, openImage, v->index);
        auto *layout = new QVBoxLayout(box->contentWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        auto *image = new ImageWidget(v->base64);
        image->setMinimumWidth(300);
        image->setMinimumHeight(300);
        layout->addWidget(image);
        box->show();
    } catch (const std::exception &e) {
        printError(e, failedText("Görüntü gösterilemedi", e));
    }
}

