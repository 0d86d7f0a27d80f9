// The exam window's widgets and their build (UI_Exam) on its frameless, translucent base.
#include "examwindowlayout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineView>

#include "backend.h"
#include "examwindow.h"
#include "questionpage.h"

namespace {
// Shared by the start and send buttons, whose icons are then drawn straight over the page with no
// button face behind them.
const QString buttonSheet = QStringLiteral("QPushButton{background-color:transparent;color: #fff}");
} // namespace

// Both the button's label and the name startReplied quotes in its failure messages, so the learner
// is told to press exactly what the button says.
const QString UI_Exam::reloadText = QStringLiteral("Soruyu yeniden yükle");

// Passes no parent, so the exam window is a top-level window of its own.
ShadowWindow::ShadowWindow()
    : QWidget(nullptr)
{
    // Without the native frame there is no system title bar, so setupUi builds its own with
    // maximize and close buttons.
    setWindowFlags(Qt::FramelessWindowHint);
    // Areas no child paints, such as the 13 pixel margin set in setupUi, let the desktop show
    // through.
    setAttribute(Qt::WA_TranslucentBackground);
}

// Builds the tree from the top down: title bar, stacked page, status bar, then the signal and web
// channel wiring. Widgets are handed to Qt parents, which delete them; the pointers kept here are
// for access only. It has to run before loadQuestion, which uses the buttons, ipInfo and the
// configuration made here.
void UI_Exam::setupUi(ExamWindow *Exam)
{
    // Holds the indexes of the images already opened. foo_function looks an index up here before
    // opening a viewer and shares the list with each Frame, so it must exist before valueChanged
    // is connected below.
    Exam->openImage = std::make_shared<QStringList>();
    Exam->setObjectName(QStringLiteral("Exam"));
    Exam->resize(850, 850);
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Exam->setSizePolicy(fixed);
    Exam->setLayoutDirection(Qt::LeftToRight);

    verticalLayout = new QVBoxLayout(Exam);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // At 850 by 850 the margins leave 824 by 824; the two 30 pixel bars take 60 of the height, so
    // the page gets 824 by 764.
    verticalLayout->setContentsMargins(13, 13, 13, 13);
    verticalLayout->setSpacing(0);

    titleBar = new QWidget(Exam);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setMinimumSize(0, 30);
    // 16777215 is Qt's largest widget size, so the width is unlimited while equal minimum and
    // maximum heights pin the bar at 30.
    titleBar->setMaximumSize(16777215, 30);
    titleBar->setMouseTracking(true);
    horizontalLayout = new QHBoxLayout(titleBar);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 20, 0);
    horizontalLayout->setSpacing(6);
    title_label = new QLabel(titleBar);
    title_label->setObjectName(QStringLiteral("title_label"));
    title_label->setSizePolicy(fixed);
    QFont titleFont(QStringLiteral("Arial"), 17);
    titleFont.setBold(false);
    titleFont.setWeight(50);
    title_label->setFont(titleFont);
    title_label->setAlignment(Qt::AlignCenter);
    title_label->setWordWrap(false);
    title_label->setScaledContents(false);
    title_label->setMouseTracking(true);
    title_label->setLayoutDirection(Qt::LeftToRight);
    title_label->setTextFormat(Qt::PlainText); // the exam's name comes from the service
    horizontalLayout->addWidget(title_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    maxBtn = new QPushButton(titleBar);
    maxBtn->setObjectName(QStringLiteral("maxBtn"));
    maxBtn->setFixedSize(18, 18);
    maxBtn->setSizePolicy(fixed);
    maxBtn->setIcon(QIcon(QStringLiteral(":/icon/images/restore.png")));
    maxBtn->setIconSize(QSize(10, 10));
    QFont maxFont;
    maxFont.setPointSize(10);
    maxFont.setKerning(true);
    maxBtn->setFont(maxFont);
    horizontalLayout->addWidget(maxBtn, 0, Qt::AlignVCenter);
    closeBtn = new QPushButton(titleBar);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedSize(18, 18);
    closeBtn->setSizePolicy(fixed);
    closeBtn->setIcon(QIcon(QStringLiteral(":/icon/images/close-white.png")));
    closeBtn->setIconSize(QSize(10, 10));
    horizontalLayout->addWidget(closeBtn, 0, Qt::AlignVCenter);
    // The indexes follow the order of the addWidget calls: title, maximize, close. The title takes
    // all spare width, which keeps both buttons at the right edge.
    horizontalLayout->setStretch(0, 1);
    horizontalLayout->setStretch(1, 0);
    horizontalLayout->setStretch(2, 0);
    verticalLayout->addWidget(titleBar);

    centerStackedWidget = new QStackedWidget(Exam);
    centerStackedWidget->setObjectName(QStringLiteral("centerStackedWidget"));
    centerStackedWidget->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    centerStackedWidget->setMinimumSize(0, 0);
    centerStackedWidget->setStyleSheet(QString());
    centerStackedWidget->setFrameShape(QFrame::NoFrame);
    examPage = new QWidget();
    examPage->setObjectName(QStringLiteral("examPage"));
    examPage->setSizePolicy(fixed);
    // The selector names examPage so that the background does not spread to its child widgets.
    // startReplied replaces this sheet once the question is shown, which removes the picture.
    examPage->setStyleSheet(QStringLiteral(
        "QWidget#examPage{background-color:#202020;background-image: url(:/icon/images/exam-background.png);"
        "background-repeat: no-repeat;background-position: center;}"));

    // Created before the buttons and the timer label because later siblings stack on top; made
    // after them, the view could cover them.
    textQuestionHtmlView = new QWebEngineView(examPage);
    questionPage = new QuestionPage(textQuestionHtmlView);
    textQuestionHtmlView->setPage(questionPage);
    // Lets the background picture of examPage show through while the page is still empty.
    questionPage->setBackgroundColor(Qt::transparent);
    questionPage->showHtml(QString());

    startExamBtn = new QPushButton(examPage);
    startExamBtn->setObjectName(QStringLiteral("startExamBtn"));
    // The page has no layout, so its buttons sit at fixed coordinates: this one spans x 5 to 54,
    // the send button starts at 56 and the reload button at 112.
    startExamBtn->setGeometry(5, 5, 50, 50);
    startExamBtn->setStyleSheet(buttonSheet);
    startExamBtn->setIcon(QIcon(QStringLiteral(":/icon/images/start.png")));
    startExamBtn->setIconSize(QSize(45, 45));
    startExamBtn->setCursor(Qt::PointingHandCursor);
    startExamBtn->setToolTip(QStringLiteral("Sınavı Başlat"));
    startExamBtn->setEnabled(true);
    sendExamBtn = new QPushButton(examPage);
    sendExamBtn->setObjectName(QStringLiteral("sendExamBtn"));
    sendExamBtn->setMinimumSize(50, 50);
    sendExamBtn->setGeometry(56, 5, 50, 50);
    sendExamBtn->setStyleSheet(buttonSheet);
    sendExamBtn->setIcon(QIcon(QStringLiteral(":/icon/images/sendexam.png")));
    sendExamBtn->setIconSize(QSize(45, 45));
    sendExamBtn->setCursor(Qt::PointingHandCursor);
    sendExamBtn->setToolTip(QStringLiteral("Sınavı Gönder"));
    // Stays disabled until the worker's finished handler in loadQuestion finds the exam started
    // and no sending under way.
    sendExamBtn->setEnabled(false);
    reloadQuestionBtn = new QPushButton(examPage);
    reloadQuestionBtn->setObjectName(QStringLiteral("reloadQuestionBtn"));
    reloadQuestionBtn->setText(reloadText);
    reloadQuestionBtn->setGeometry(112, 12, 190, 36);
    reloadQuestionBtn->setCursor(Qt::PointingHandCursor);
    reloadQuestionBtn->setToolTip(QStringLiteral("Sınavın sorusunu sunucudan yeniden ister"));
    // Visibility is also state here: reloadQuestion does nothing unless this button is visible.
    reloadQuestionBtn->hide();
    stopReloadBtn = new QPushButton(examPage);
    stopReloadBtn->setObjectName(QStringLiteral("stopReloadBtn"));
    stopReloadBtn->setText(QStringLiteral("Vazgeç"));
    // Same rectangle as the reload button, as the two take turns: loadQuestion hides that one
    // before showing this, and stopReload swaps them back.
    stopReloadBtn->setGeometry(112, 12, 190, 36);
    stopReloadBtn->setCursor(Qt::PointingHandCursor);
    stopReloadBtn->setToolTip(QStringLiteral("Soruyu beklemeyi bırakır; sınavınız devam eder"));
    stopReloadBtn->hide();
    timerLabel = new QLabel(examPage);
    timerLabel->setStyleSheet(QStringLiteral("font: 36pt \"MS Shell Dlg 2\";color: #ff1f3d;"));
    timerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Exam->time_left_int = Exam->DURATION_INT;
    Exam->timer = new QTimer(Exam);
    // Runs before the status bar, backend, channel and configuration below are created, so on this
    // first call update_gui must not depend on them.
    Exam->update_gui();

    centerStackedWidget->addWidget(examPage);
    verticalLayout->addWidget(centerStackedWidget);

    statusBarExam = new QWidget(Exam);
    statusBarExam->setObjectName(QStringLiteral("statusBarExam"));
    statusBarExam->setMinimumSize(0, 30);
    statusBarExam->setMaximumSize(16777215, 30);
    horizontalLayout_3 = new QHBoxLayout(statusBarExam);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(20, 0, 20, 0);
    horizontalLayout_3->setSpacing(0);
    ipInfo = new QLabel(statusBarExam);
    ipInfo->setObjectName(QStringLiteral("ipInfo"));
    ipInfo->setStyleSheet(QStringLiteral(".QLabel{color:white;background:#202020}"));
    // The notice's length must not widen the fixed-size window.
    ipInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    horizontalLayout_3->addWidget(ipInfo, 0, Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout->addWidget(statusBarExam);

    // Has to follow the creation of ipInfo, whose text it sets.
    retranslateUi(Exam);
    centerStackedWidget->setCurrentIndex(0);

    QObject::connect(closeBtn, &QPushButton::clicked, Exam, &ExamWindow::examClose);
    QObject::connect(maxBtn, &QPushButton::clicked, Exam, &ExamWindow::maxAndNormal);

    backend = new Backend(Exam);
    // Carries a value from the question page to foo_function, which opens the image viewer for it.
    QObject::connect(backend, &Backend::valueChanged, Exam, &ExamWindow::foo_function);
    channel = new QWebChannel(Exam);
    // The page's script finds the object under this name, so renaming it here means changing the
    // script too.
    channel->registerObject(QStringLiteral("backend"), backend);
    questionPage->setWebChannel(channel);

    // loadQuestion dereferences this to build its client. Unlike the widgets it has no Qt parent
    // and is freed by its unique_ptr.
    c = std::make_unique<Configuration>();
}

// Covers only the window title and the notice; button texts and tooltips are set once in setupUi
// and do not change when this is called again.
void UI_Exam::retranslateUi(ExamWindow *Exam)
{
    Exam->setWindowTitle(QCoreApplication::translate("Exam", "Sınav Pencereniz"));
    // This notice is looked up under the context "Start", not "Exam", so its translation must be
    // filed there. loadQuestion overwrites the label while a reply is awaited.
    ipInfo->setText(QCoreApplication::translate("Start", "Sınavı başlattığınızda işlemi geri alamazsınız. Süre bitimine "
                                                         "kadar göndermediyseniz cevaplarınız otomatik gönderilir."));
}
