// The main window's exam list: the refresh and its count badge, the popup of open exams, and the
// exam window it opens.
#include "talvo.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

#include "customizemessagebox.h"
#include "examlist.h"
#include "webpages.h"
#include "productservice.h"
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

// A row's item data beside the whole name (Qt::UserRole): its record's exam_id.
constexpr int kExamIdRole = Qt::UserRole + 1;

// Each row as wide as the list shows, whatever its own size hint asks (a wider row lost its
// right end: the dates, a name's last letters); its height stays the row's own.
void fitRowsToTheList(QListWidget *list, QLayout *layout)
{
    layout->activate();
    int rowsHeight = 0;
    for (int i = 0; i < list->count(); ++i)
        rowsHeight += list->item(i)->sizeHint().height();
    // The list is not shown yet: its own rectangle is laid out, its viewport's follows later.
    const QRect inside = list->contentsRect();
    int width = inside.width();
    if (rowsHeight > inside.height())
        width -= list->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(width, list->item(i)->sizeHint().height()));
}

} // namespace

void MainWindow::fetchExams()
{
    if (token.isEmpty())
        return;
    const productservice::Result r = productservice::Client::fromSettings(Configuration()).examList(token);
    if (!r.succeeded())
        throw examlist::ExamListError(r.error);
    examList = r.data;
}

int MainWindow::getCount()
{
    return examlist::countOpenExams(examList, examClock);
}

void MainWindow::setExamImage()
{
    fetchExams();
    lbl_exam_text->setText(QString());
    QString picture = QStringLiteral(":/icon/images/exam.png");
    if (!token.isEmpty()) {
        exCount = getCount();
        lbl_exam_text->setText(QString::number(exCount));
        picture = QStringLiteral(":/icon/images/exam_number.png");
    }
    lbl_exam->setPixmap(QPixmap(picture));
}

void MainWindow::exams()
{
    // A click that reaches the icon while the popup runs must not replace the running popup.
    if (examWindow && examWindow->isVisible())
        return;
    try {
        try {
            setExamImage();
        } catch (const std::exception &e) {
            // A list that could not be had is not shown from an older copy: the learner is told.
            CustomizeMessageBox_Ok(CustomizeMessageBox_plain(QStringLiteral("Sınavlarınız alınamadı: %1")
                                                                 .arg(QString::fromUtf8(e.what()))),
                                   QMessageBox::Critical);
            return;
        }
        if (token.isEmpty()) {
            control();
            return;
        }
        if (exCount <= 0)
            return;

        examWindow = std::make_unique<QDialog>();
        examWindow->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
        examWindow->setMinimumSize(315, 260);
        examWindow->setMaximumSize(315, 260);
        auto *layout = new QVBoxLayout(examWindow.get());
        layout->setSpacing(10);

        font_exam_menu = QFont();
        font_exam_menu.setFamily(c.getEditorFont());
        font_exam_menu.setPointSize(c.getHistoryMenuFontSize() + 6);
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
        connect(lw_exams, &QListWidget::itemClicked, this, &MainWindow::onClickExamItem);

        loadExams();
        if (lw_exams->count() == 0)
            return;
        layout->addWidget(lbl_title_exam, 0);
        layout->addWidget(lw_exams, 2);
        fitRowsToTheList(lw_exams, layout);
        const QRect g = geometry();
        examWindow->move(g.x() + g.width() - 385, g.y() + 107);
        examWindow->exec();
    } catch (const std::exception &e) {
        writeError(e.what());
    }
}

void MainWindow::control()
{
    if (!token.isEmpty())
        return;
    CustomizeMessageBox_Yes_No(kSignInQuestion, [this] { UserLoginClick(); });
}

void MainWindow::loadExams()
{
    if (!lw_exams)
        return;
    lw_exams->clear();
    try {
        if (examList.is_array()) {
            for (const json &record : examList) {
                if (!examlist::isOpenExam(record, examClock))
                    continue;
                // The texts first, so that a record that cannot be shown leaves no half-made row.
                const QString name = examlist::examName(record);
                const QString shown = examlist::shownName(name);
                const QString description = examlist::description(record);
                auto *row = new UcSpExamItem(this);
                row->setCursor(QCursor(Qt::PointingHandCursor));
                row->setValue(shown, description, shown);
                row->lbl_title->setToolTip(name); // the whole name, however it is cut
                auto *item = new QListWidgetItem(lw_exams);
                item->setData(Qt::UserRole, name);
                item->setData(kExamIdRole, examlist::examIdKey(record));
                item->setSizeHint(row->sizeHint());
                lw_exams->setItemWidget(item, row);
            }
        }
    } catch (const std::exception &e) {
        writeError(e.what());
    }
    lw_exams->setCurrentIndex(QModelIndex());
}

void MainWindow::onClickExamItem(QListWidgetItem *item)
{
    try {
        if (!item)
            return;
        if (c.getExamLogEnabled() != QLatin1String("True")) {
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
            QWidget *window = pages->examWindow(this, token, *record);
            activeExamWindow = window;
            window->show();
            return;
        }
        if (examWindow)
            examWindow->hide();
        activeExamWindow->activateWindow();
        // An exam window exists, so the web module is loaded.
        WebPages *pages = webpages::get();
        if (pages && pages->examLesson(activeExamWindow) != name)
            CustomizeMessageBox_Ok(kOtherExamOpen, QMessageBox::Critical);
    } catch (const std::exception &e) {
        writeError(e.what());
    }
}

