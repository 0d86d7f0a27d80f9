#include "exambadge.h"

#include <QCursor>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "configuration.h"
#include "customizemessagebox.h"
#include "failure.h"
#include "longtext.h"
#include "examcore.h"
#include "examhost.h"
#include "examlist.h"
#include "pendingsubmissions.h"
#include "webpages.h"
#include "productservice.h"
#include "webrequest.h"
#include "uc_sp_examitem.h"
#include "userlabel.h"

namespace {

using json = nlohmann::ordered_json;

void writeError(const char *what)
{
    std::fprintf(stdout, "error: %s\n", what);
    std::fflush(stdout);
}

const QString kSignInQuestion = QStringLiteral(
    "Sınavlarınızı görebilmek için <b>giriş</b> yapmanız gerekmektedir. Giriş yapmak istermisiniz?");
const QString kExamLogOff = QStringLiteral(
    "Sınava Başlayabilmek için Ayarlar penceresi altındaki 'Sınav verilerini kaydet' alanını seçmelisiniz'");
const QString kOtherExamOpen = QStringLiteral(
    "Açık bir sınav ekranı varken farklı bir sınav açamazsınız. Sınavınızı değişmek için mevcut olanı kapatıp "
    "yeniden seçim yapabilirsiniz");

// A row's item data beside the whole name (Qt::UserRole): its record's exam_id, and the texts
// its widget shows, kept until the row comes into view.
constexpr int kExamIdRole = Qt::UserRole + 1;
constexpr int kShownNameRole = Qt::UserRole + 2;
constexpr int kDescriptionRole = Qt::UserRole + 3;
constexpr int kPendingRole = Qt::UserRole + 4; // a kept answer to send, not an exam to open
constexpr int kCannotStartRole = Qt::UserRole + 5; // why the listed exam cannot be started (its length)
// Rows given their widgets beyond the first one in view: the popup shows about three.
constexpr int kRowsAhead = 8;

// The width each row takes: as wide as the list shows, whatever its own size hint asks (a wider
// row lost its right end: the dates, a name's last letters).
int rowWidth(QListWidget *list, QLayout *layout, int rowHeight)
{
    layout->activate();
    // The list is not shown yet: its own rectangle is laid out, its viewport's follows later.
    const QRect inside = list->contentsRect();
    int width = inside.width();
    if (qint64(rowHeight) * list->count() > inside.height())
        width -= list->verticalScrollBar()->sizeHint().width();
    return width;
}

// The reply of the exam-list request into the list; throws ExamListError with the text for the
// learner when no list came (a refusal's text is the service's own).
void takeExamReply(json &examList, productservice::Result &r)
{
    if (r.kind == productservice::Result::Refused)
        throw examlist::ExamListError(r.description);
    if (!r.succeeded())
        throw examlist::ExamListError(r.error);
    examList = std::move(r.data);
}

// Where a kept answer is: its file, or only in the list (it went from the editor unsaved).
QString shownAnswer(const PendingSubmissions::Entry &e)
{
    return e.answerPath.isEmpty() ? e.answerName + QStringLiteral(" (yalnızca sınav listesinde saklanıyor)") : e.answerPath;
}

} // namespace

ExamBadge::ExamBadge(QWidget *window, ExamHost *host, const Configuration &settings, std::function<void()> signIn)
    : QObject(window)
    , m_window(window)
    , m_host(host)
    , m_settings(settings)
    , m_signIn(std::move(signIn))
{
    // The exam icon with its count badge; its click lists the open exams.
    lbl_exam = new UserLabel();
    lbl_exam->setObjectName(QStringLiteral("lbl_exam"));
    lbl_exam_text = new QLabel(lbl_exam);
    lbl_exam_text->setGeometry(25, 0, 25, 20);
    lbl_exam_text->setAlignment(Qt::AlignCenter);
    lbl_exam->setPixmap(QPixmap(QStringLiteral(":/icon/images/exam.png")));
    lbl_exam->setStyleSheet(QStringLiteral(" QLabel{background-color:transparent; font-size: 20px; color:#ffffff;}\n"
                                           "QToolTip { background-color: white;color: black;border: black solid 1px}"));
    lbl_exam->setToolTip(QStringLiteral("Sınavlarınız"));
    lbl_exam->setMinimumSize(55, 55);
    lbl_exam->setMaximumSize(55, 55);
    lbl_exam->setScaledContents(true);
    lbl_exam->setCursor(QCursor(Qt::PointingHandCursor));
    connect(lbl_exam, &UserLabel::clicked, this, &ExamBadge::exams);
}

ExamBadge::~ExamBadge()
{
    if (timer)
        timer->stop();
    // A wait whose reply now lands nowhere.
    while (busyCursors > 0) {
        --busyCursors;
        QGuiApplication::restoreOverrideCursor();
    }
    // Never laid out (the window's construction stopped before its header): nobody else owns it.
    if (lbl_exam && !lbl_exam->parent())
        delete lbl_exam.data();
}

void ExamBadge::startCountdown()
{
    time_left_int = DURATION_INT;
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ExamBadge::timerTimeout);
    timer->start(1000);
}

const QLabel *ExamBadge::listTitle() const
{
    return lbl_title_exam;
}

const QListWidget *ExamBadge::examListWidget() const
{
    return lw_exams;
}

bool ExamBadge::examStarted() const
{
    return activeExamWindow && activeExamWindow->property("isStarted").toBool();
}

void ExamBadge::examWindowOpened(QWidget *window, const json &name)
{
    activeExamWindow = window;
    openExam = name;
}

void ExamBadge::examWindowClosed(QWidget *window, bool keepOpenExam)
{
    if (activeExamWindow == window)
        activeExamWindow = nullptr;
    if (!keepOpenExam)
        openExam = nullptr;
}

void ExamBadge::deleteExamWindow()
{
    delete activeExamWindow.data();
}

QString ExamBadge::pendingFile() const
{
    return pendingExamsFile.isEmpty() ? PendingSubmissions::defaultPath() : pendingExamsFile;
}

void ExamBadge::fetchExams()
{
    if (token.isEmpty())
        return;
    takeAskedList(productservice::Client::fromSettings(Configuration()).examList(token));
}

void ExamBadge::takeAskedList(productservice::Result r)
{
    // The caller shows the failure, so the background refresh does not show this text again.
    if (r.kind == productservice::Result::Refused)
        examRefusal.told(r.description);
    else if (r.succeeded())
        examRefusal.listTaken();
    takeExamReply(examList, r);
}

int ExamBadge::getCount()
{
    // An exam whose length cannot be run is listed with the reason but not counted.
    return examcore::countOfferedExams(examList, examClock);
}

void ExamBadge::setExamImage()
{
    // A background reply still on its way is older than this one.
    const quint64 serial = ++examRefreshSerial;
    fetchExams();
    if (!token.isEmpty())
        heldListSerial = serial;
    showExamCount();
}

void ExamBadge::showExamCount()
{
    lbl_exam_text->setText(QString());
    QString picture = QStringLiteral(":/icon/images/exam.png");
    if (!token.isEmpty()) {
        exCount = getCount();
        const QString text = examlist::badgeText(exCount);
        // Three characters fit the badge only in a smaller type.
        lbl_exam_text->setStyleSheet(text.size() > 2 ? QStringLiteral("font-size: 11px;") : QString());
        lbl_exam_text->setText(text);
        picture = QStringLiteral(":/icon/images/exam_number.png");
    }
    lbl_exam->setPixmap(QPixmap(picture));
}

void ExamBadge::timerTimeout()
{
    time_left_int -= 1;
    if (time_left_int <= 0) {
        // A failed periodic refresh is silent; the next one comes 180 ticks later all the same.
        refreshExamsInBackground(false);
        time_left_int = DURATION_INT;
    }
}

void ExamBadge::refreshExamsInBackground(bool startUp)
{
    const quint64 serial = ++examRefreshSerial;
    if (token.isEmpty()) {
        // No request: the signed-out look at once.
        try {
            showExamCount();
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
        }
        return;
    }
    const QString sent = token;
    std::optional<productservice::Client> client;
    try {
        const Configuration settings;
        client = startUp ? productservice::Client::forStartup(settings) : productservice::Client::fromSettings(settings);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // Settings that cannot be read: this refresh fails silently, as a failed reply would.
        return;
    }
    ++examRefreshesInFlight;
    client->examListAsync(sent, this, [this, serial, sent](const productservice::Result &r) {
        TALVO_CHECK(examRefreshesInFlight > 0, return);
        --examRefreshesInFlight;
        // Serials only grow: a reply from a refresh not yet made is a fault of the request road.
        TALVO_CHECK(serial <= examRefreshSerial, return);
        // A newer refresh, a sign-out or another sign-in has the badge now.
        if (serial != examRefreshSerial || token != sent)
            return;
        try {
            if (r.kind == productservice::Result::Refused) {
                tellExamRefusal(r.description);
                return;
            }
            if (!r.succeeded())
                return;
            examRefusal.listTaken();
            examList = r.data;
            heldListSerial = serial;
            showExamCount();
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
        }
    });
}

void ExamBadge::tellExamRefusal(const QString &text)
{
    if (!examRefusal.shouldTell(text))
        return;
    if (examRefusalBox)
        examRefusalBox->close();
    // Shown, not waited for: the countdown and the learner's typing go on.
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Talvo Mesaj Kutusu"),
                                QStringLiteral("Sınavlarınız alınamadı: %1").arg(longtext::forBox(text)), QMessageBox::Ok, m_window);
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    examRefusalBox = box;
    box->show();
}

void ExamBadge::beginWait()
{
    ++busyCursors;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    showWaitTip();
}

void ExamBadge::endWait()
{
    if (busyCursors > 0) {
        --busyCursors;
        QGuiApplication::restoreOverrideCursor();
    }
    showWaitTip();
}

void ExamBadge::showWaitTip()
{
    if (!lbl_exam)
        return;
    if (!keptAnswersSending.isEmpty())
        lbl_exam->setToolTip(QStringLiteral("Cevabınız gönderiliyor…"));
    else if (listClickPending)
        lbl_exam->setToolTip(QStringLiteral("Sınavlarınız getiriliyor…"));
    else
        lbl_exam->setToolTip(QStringLiteral("Sınavlarınız"));
}

void ExamBadge::tellClickFailure(const QString &why)
{
    // A list that could not be had is not shown from an older copy: the learner is told.
    CustomizeMessageBox_Ok(CustomizeMessageBox_plain(QStringLiteral("Sınavlarınız alınamadı: %1").arg(longtext::forBox(why))),
                           QMessageBox::Critical);
}

void ExamBadge::exams()
{
    // A click that reaches the icon while the popup runs must not replace the running popup.
    if (examWindow && examWindow->isVisible())
        return;
    // The list asked for is on its way: its reply opens the popup.
    if (listClickPending)
        return;
    try {
        if (token.isEmpty()) {
            // No request: the signed-out look, then the sign-in question.
            ++examRefreshSerial;
            try {
                showExamCount();
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
            }
            control();
            return;
        }
        // A background reply still on its way is older than this one.
        const quint64 serial = ++examRefreshSerial;
        const QString sent = token;
        std::optional<productservice::Client> client;
        try {
            client = productservice::Client::fromSettings(Configuration());
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            tellClickFailure(QString::fromUtf8(e.what()));
            return;
        }
        listClickPending = true;
        ++examRefreshesInFlight;
        beginWait();
        client->examListAsync(sent, this, [this, serial, sent](const productservice::Result &r) {
            listClickPending = false;
            if (examRefreshesInFlight > 0)
                --examRefreshesInFlight;
            endWait();
            // Serials only grow: a reply from a refresh not yet made is a fault of the request road.
            TALVO_CHECK(serial <= examRefreshSerial, return);
            // Signed out, or another learner signed in, while it came: not their list.
            if (token != sent)
                return;
            try {
                // A list of a later request came first: the badge already holds the newer one.
                if (serial > heldListSerial) {
                    takeAskedList(r);
                    heldListSerial = serial;
                    showExamCount();
                }
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
                tellClickFailure(QString::fromUtf8(e.what()));
                return;
            }
            showExamPopup();
        });
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeError(e.what());
    }
}

void ExamBadge::showExamPopup()
{
    // Only the click's reply opens it, and no click asks while one runs; the running one stays.
    if (examWindow && examWindow->isVisible())
        return;
    try {
        const bool pendingAnswers =
            !PendingSubmissions(pendingFile())
                 .entries()
                 .isEmpty();
        if (exCount <= 0 && !pendingAnswers && examlist::countOpenExams(examList, examClock) <= 0)
            return;

        examWindow = std::make_unique<QDialog>();
        examWindow->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
        examWindow->setMinimumSize(315, 260);
        examWindow->setMaximumSize(315, 260);
        auto *layout = new QVBoxLayout(examWindow.get());
        layout->setSpacing(10);

        font_exam_menu = QFont();
        font_exam_menu.setFamily(m_settings.getEditorFont());
        font_exam_menu.setPointSize(m_settings.getHistoryMenuFontSize() + 6);
        font_exam_menu.setWeight(75);

        lbl_title_exam = new QLabel(examWindow.get());
        lbl_title_exam->setObjectName(QStringLiteral("lblTitleRecent"));
        lbl_title_exam->setText(QStringLiteral("Sınavlarınız"));
        lbl_title_exam->setStyleSheet(QStringLiteral("color:#0070ba;"));
        lbl_title_exam->setFont(font_exam_menu);
        lbl_title_exam->setContentsMargins(0, 0, 0, 0);

        lw_exams = new QListWidget(examWindow.get());
        lw_exams->setMinimumWidth(200);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        lw_exams->setSizePolicy(policy);
        lw_exams->setFrameShape(QFrame::NoFrame);
        lw_exams->setStyleSheet(QStringLiteral("QListWidget{ background-color: #f0f0f0;}QListWidget::item{}"
                                               "QListWidget::item:hover{background-color:#d0d7da;}; "));
        lw_exams->setSelectionMode(QAbstractItemView::NoSelection);
        lw_exams->horizontalScrollBar()->hide();
        connect(lw_exams, &QListWidget::itemClicked, this, &ExamBadge::onClickExamItem);

        loadExams();
        if (lw_exams->count() == 0)
            return;
        layout->addWidget(lbl_title_exam, 0);
        layout->addWidget(lw_exams, 2);
        makeShownExamRows();
        connect(lw_exams->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            try {
                makeShownExamRows();
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
                writeError(e.what());
            }
        });
        const QRect g = m_window->geometry();
        examWindow->move(g.x() + g.width() - 385, g.y() + 107);
        examWindow->exec();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeError(e.what());
    }
}

void ExamBadge::control()
{
    if (!token.isEmpty())
        return;
    CustomizeMessageBox_Yes_No(kSignInQuestion, [this] {
        if (m_signIn)
            m_signIn();
    });
}

void ExamBadge::loadExams()
{
    if (!lw_exams)
        return;
    lw_exams->clear();
    // Answers kept after their exam's time ended come first: a click sends one.
    const PendingSubmissions pending(pendingFile());
    for (const PendingSubmissions::Entry &e : pending.entries()) {
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, e.examName);
        item->setData(kExamIdRole, QString::fromStdString(e.examId.dump()));
        item->setData(kPendingRole, true);
        item->setData(kShownNameRole, examlist::shownName(QStringLiteral("Gönderilmedi: ") + e.examName));
        item->setData(kDescriptionRole, QStringLiteral("Cevabınız gönderilmeyi bekliyor.\nCevap: %1\nGöndermek için "
                                                       "tıklayınız.")
                                            .arg(examlist::shortText(e.answerPath.isEmpty() ? e.answerName : productservice::baseName(e.answerPath), 40)));
        lw_exams->addItem(item);
    }
    try {
        if (examList.is_array()) {
            for (const json &record : examList) {
                if (!examlist::isOpenExam(record, examClock))
                    continue;
                // The texts first, so that a record that cannot be shown leaves no half-made row.
                const QString name = examlist::examName(record);
                const QString shown = examlist::shownName(name);
                const std::optional<QString> cannotStart = examcore::lengthProblem(record);
                const QString description = examlist::description(record)
                    + (cannotStart ? QStringLiteral("\nBaşlatılamaz: süresi geçersiz.") : QString());
                const QString length = examlist::examTimeText(record.at("exam_time"));
                const QString logged = examlist::examIdKey(record) + QLatin1Char(':') + QString::number(qHash(length));
                if (examlist::isLongText(length) && !examTextsLogged.contains(logged)) {
                    // The row shows the first part; the whole text goes to the log, once.
                    examTextsLogged.insert(logged);
                    std::fprintf(stdout, "%s\n",
                                 QStringLiteral("Sınavın uzun süre metni (%1 karakter): %2")
                                     .arg(length.toUcs4().size())
                                     .arg(length)
                                     .toUtf8()
                                     .constData());
                }
                // Filled before it joins the list, so the list hears of it once.
                auto *item = new QListWidgetItem();
                item->setData(Qt::UserRole, name);
                item->setData(kExamIdRole, examlist::examIdKey(record));
                item->setData(kShownNameRole, shown);
                item->setData(kDescriptionRole, description);
                if (cannotStart)
                    item->setData(kCannotStartRole, *cannotStart);
                lw_exams->addItem(item);
            }
        }
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeError(e.what());
    }
    std::fflush(stdout);
    lw_exams->setCurrentIndex(QModelIndex());
}

void ExamBadge::makeShownExamRows()
{
    if (!lw_exams || lw_exams->count() == 0)
        return;
    QListWidget *list = lw_exams;
    // Every row takes the height of the first until its own widget is made.
    auto make = [this, list](QListWidgetItem *item) {
        auto *row = new UcSpExamItem(m_window);
        row->setCursor(QCursor(Qt::PointingHandCursor));
        const QString name = item->data(Qt::UserRole).toString();
        const QString shown = item->data(kShownNameRole).toString();
        row->setValue(shown, item->data(kDescriptionRole).toString(), shown);
        // The whole name, however it is cut; a very long one by its first part and its length.
        row->lbl_title->setToolTip(examlist::shortText(name, 500));
        list->setItemWidget(item, row);
        return row;
    };
    QListWidgetItem *first = list->item(0);
    if (!list->itemWidget(first)) {
        const int height = make(first)->sizeHint().height();
        const int width = examWindow && examWindow->layout() ? rowWidth(list, examWindow->layout(), height)
                                                            : list->contentsRect().width();
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSizeHint(QSize(width, height));
    }
    const int width = first->sizeHint().width();
    // The first row in view, once the view has laid its rows out; the top before it is shown.
    int top = 0;
    if (list->isVisible()) {
        const QModelIndex at = list->indexAt(QPoint(1, 1));
        top = at.isValid() ? at.row() : 0;
    }
    const int end = std::min(list->count(), top + kRowsAhead);
    for (int i = top; i < end; ++i) {
        QListWidgetItem *item = list->item(i);
        QWidget *row = list->itemWidget(item);
        if (!row)
            row = make(item);
        if (item->sizeHint().height() != row->sizeHint().height())
            item->setSizeHint(QSize(width, row->sizeHint().height()));
    }
}

void ExamBadge::onClickExamItem(QListWidgetItem *item)
{
    try {
        if (!item)
            return;
        if (item->data(kPendingRole).toBool()) {
            sendPendingExam(item->data(kExamIdRole).toString());
            return;
        }
        if (!item->data(kCannotStartRole).toString().isEmpty()) {
            CustomizeMessageBox_Ok(CustomizeMessageBox_plain(item->data(kCannotStartRole).toString()),
                                   QMessageBox::Critical);
            return;
        }
        if (m_settings.getExamLogEnabled() != QLatin1String("True")) {
            CustomizeMessageBox_Ok(kExamLogOff, QMessageBox::Critical);
            return;
        }
        const QString name = item->data(Qt::UserRole).toString();
        // A name kept for a submission whose window has gone counts as no open exam window.
        if (!activeExamWindow) {
            // The row's own record: another of the same name (one started earlier, say) is not it.
            const json *record = examlist::findExam(examList, name,
                                                    examlist::examIdFromKey(item->data(kExamIdRole).toString()));
            if (!record) {
                // The exam left the list while the popup was open: nothing to open.
                if (examWindow)
                    examWindow->hide();
                return;
            }
            WebPages *pages = webpages::get();
            if (!pages)
                return;
            openExam = name.toStdString();
            QWidget *window = pages->examWindow(m_host, token, *record);
            TALVO_CHECK(window, return);
            examWindowOpened(window, openExam);
            window->show();
            return;
        }
        if (examWindow)
            examWindow->hide();
        // The popup's hide runs no event loop: the window checked above is still there.
        TALVO_CHECK(activeExamWindow, return);
        activeExamWindow->activateWindow();
        // An exam window exists, so the web module is loaded.
        WebPages *pages = webpages::get();
        if (pages && pages->examLesson(activeExamWindow) != name)
            CustomizeMessageBox_Ok(kOtherExamOpen, QMessageBox::Critical);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        writeError(e.what());
    }
}

void ExamBadge::sendPendingExam(const QString &examIdKey)
{
    PendingSubmissions pending(pendingFile());
    const json id = examlist::examIdFromKey(examIdKey);
    for (const PendingSubmissions::Entry &e : pending.entries()) {
        if (e.examId != id)
            continue;
        if (examWindow)
            examWindow->hide();
        // Its sending is on its way: a second one now would carry another action key.
        if (keptAnswersSending.contains(examIdKey))
            return;
        const productservice::Client client = productservice::Client::fromSettings(Configuration());
        // The same action as the last sending while that one may have arrived.
        const QByteArray key = e.actionKey.isEmpty() ? webrequest::newIdempotencyKey() : e.actionKey;
        // The copy kept with the entry is the answer: the file may hold something else by now.
        const QString examId = examcore::idText(e.examId);
        const productservice::ExamFinishBody body =
            e.hasCopy ? productservice::examFinishBody(examId, e.answer, e.answerName, e.log, e.logName)
                      : productservice::examFinishBody(examId, e.answerPath, e.logPath);
        // Until its reply comes this sending may have arrived: so it is kept, should the window go
        // first (a sending again then carries the same key).
        PendingSubmissions::Entry onItsWay = e;
        onItsWay.actionKey = key;
        if (!onItsWay.mayHaveArrived.contains(body.answerHash))
            onItsWay.mayHaveArrived << body.answerHash;
        QString error;
        if (!pending.add(onItsWay, error))
            TALVO_REPORT(std::runtime_error(error.toStdString()));
        keptAnswersSending.insert(examIdKey);
        beginWait();
        const QString file = pending.file();
        client.examFinishAsync(token, body, key, this, [this, examIdKey, file, e, body, key](const productservice::Result &r) {
            keptAnswersSending.remove(examIdKey);
            endWait();
            takeKeptAnswerReply(file, e, body, key, r);
        });
        return;
    }
}

void ExamBadge::takeKeptAnswerReply(const QString &file, const PendingSubmissions::Entry &e,
                                    const productservice::ExamFinishBody &body, const QByteArray &key,
                                    const productservice::Result &r)
{
    PendingSubmissions pending(file);
    const bool alreadySubmitted =
        r.kind == productservice::Result::Refused && examcore::saysAlreadySubmitted(r.description);
    if (alreadySubmitted && e.otherAnswerMayHaveArrived(body.answerHash)) {
        // An earlier, different answer of this exam may have arrived: that one is the
        // service's, not this one. The copy stays kept as it was: it is the learner's only record of it.
        QString error;
        if (!pending.add(e, error))
            TALVO_REPORT(std::runtime_error(error.toStdString()));
        refreshExamsInBackground(false);
        const QStringList lines {examcore::changesDidNotArriveText(),
                                 QStringLiteral("Son cevabınız: ") + longtext::forBox(shownAnswer(e)),
                                 QStringLiteral("Sınav kaydınız: ") + longtext::forBox(e.logPath),
                                 QStringLiteral("Son cevabınızın kopyası sınav listesinde saklanmaya devam ediyor.")};
        CustomizeMessageBox_Ok(CustomizeMessageBox_plain(lines.join(QLatin1Char('\n'))), QMessageBox::Warning);
        return;
    }
    // "Already submitted" to an answer whose earlier sending got no reply: that one arrived.
    const bool sent = r.succeeded()
        || (alreadySubmitted && (!e.actionKey.isEmpty() || e.mayHaveArrived.contains(body.answerHash)));
    if (sent) {
        QString error;
        if (!pending.remove(e.examId, error))
            TALVO_REPORT(std::runtime_error(error.toStdString()));
        refreshExamsInBackground(false);
        CustomizeMessageBox_Ok(QStringLiteral("Sınavınız başarıyla tamamlanmıştır."), QMessageBox::Information);
        return;
    }
    // A gateway's answer is no word of the service's either: the same action goes again.
    const QByteArray nextKey =
        (r.noReply && (r.mayHaveArrived || !e.actionKey.isEmpty())) || r.gatewayReply ? key : QByteArray();
    PendingSubmissions::Entry again = e;
    again.actionKey = nextKey;
    // This sending too may have reached the service.
    if ((r.mayHaveArrived || r.gatewayReply) && !again.mayHaveArrived.contains(body.answerHash))
        again.mayHaveArrived << body.answerHash;
    // In place of the entry kept while the reply was on its way.
    QString error;
    if (!pending.add(again, error))
        TALVO_REPORT(std::runtime_error(error.toStdString()));
    const QString why = r.kind == productservice::Result::Refused ? r.description : r.error;
    CustomizeMessageBox_Ok(CustomizeMessageBox_plain(
                               QStringLiteral("Bir Hata ile karşılaşıldı. Öğretmeniniz ile iletişime geçiniz\n\n"
                                              "Neden: %1\nCevap dosyanız: %2\nSınav kaydınız: %3\nCevabınız "
                                              "saklanmaya devam ediyor; sınav listesinden yeniden gönderebilirsiniz.")
                                   .arg(longtext::forBox(why), shownAnswer(e), e.logPath)),
                           QMessageBox::Critical);
}
