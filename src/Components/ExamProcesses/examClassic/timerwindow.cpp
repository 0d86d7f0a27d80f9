/*
 * Shows a countdown in a small window that stays on top and can be dragged. TimerWindow places
 * itself at the top right of the primary screen and holds a TimerWidget, whose TimerLabel shows
 * the digits. Each tick of the QTimer works out the remaining seconds from the deadline and the
 * clock, then rewrites the label. The exam window is held through QPointer and not as Qt parent,
 * so deleting it does not delete this window.
 */
#include "timerwindow.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "examcore.h"

TimerLabel::TimerLabel(QWidget *ExamWindow)
    : ownerExamWindow(ExamWindow)
{
}

void TimerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        if (ownerExamWindow)
            ownerExamWindow->activateWindow();
    }
    event->accept();
}

// deadlineMs calls clock, so clock must stay declared before it in the class. With 90 seconds left
// and the clock at 5000 ms the deadline is 95000.
TimerWidget::TimerWidget(int time_left_int, QWidget *ExamWindow)
    : ownerExamWindow(ExamWindow)
    , time_left_int(time_left_int)
    , clock(examcore::uptimeMs)
    , deadlineMs(clock() + qint64(time_left_int) * 1000)
{
    auto *layout = new QGridLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setCursor(Qt::SizeAllCursor);

    timerLabel = new TimerLabel(ExamWindow);
    // The time left from the first second on, not a fixed placeholder.
    timerLabel->setText(examcore::clockText(time_left_int));
    timerLabel->setCursor(Qt::PointingHandCursor);
    timerLabel->setStyleSheet(QStringLiteral(" QLabel{font: 36pt \"MS Shell Dlg 2\";color: #ff1f3d; border:none;}\n")
                              + QString(42, QLatin1Char(' '))
                              + QStringLiteral("QToolTip { font: 16pt; background-color: white;color: black;"
                                               "border: black solid 1px}"));
    timerLabel->setFixedWidth(250);
    timerLabel->setFixedHeight(50);
    timerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    timerLabel->setToolTip(QStringLiteral("Timerın ekrandaki konumunu sürükleyerek değiştirebilirsiniz."));

    // Created stopped: the count does not move until timer->start() is called from outside this
    // class.
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TimerWidget::timerTimeout);
    layout->addWidget(timerLabel, 0, 0);
}

void TimerWidget::timerTimeout()
{
    const int before = time_left_int;
    time_left_int = examcore::nextTimeLeft(time_left_int, deadlineMs, clock());
    // True only on the tick that takes the count from above zero to zero or below. close() hides
    // this widget without deleting it, so update_gui can still write to the label.
    if (before > 0 && time_left_int <= 0) {
        time_left_int = 0;
        close();
        timer->stop(); // nothing reads the count once the digits are hidden
    }
    update_gui();
}

void TimerWidget::update_gui()
{
    timerLabel->setText(examcore::clockText(time_left_int));
}

TimerWindow::TimerWindow(int time_left_int, QWidget *parent)
    : QMainWindow(nullptr)
    , ownerExamWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::Tool);
    setFixedHeight(90);
    setFixedWidth(260);
    setStyleSheet(QStringLiteral("QWidget{background-color:#202020; border:2px solid red;}"));
    // width() is already 260 here, so a screen 1920 wide puts the window at x 1660.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().width() - width(), 0);
    home = pos();
    timerWidget = new TimerWidget(time_left_int, parent);
    setCentralWidget(timerWidget);
    show();
}

void TimerWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        offset = event->pos();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void TimerWindow::mouseMoveEvent(QMouseEvent *event)
{
    // A release over the digits is accepted by the label and leaves offset set, so the held button
    // is tested as well.
    if (offset && event->buttons() == Qt::LeftButton) {
        // With the window at (1660, 0), the press at (10, 20) and the pointer now at (15, 26), it
        // moves to (1665, 6).
        home = pos() + event->pos() - *offset;
        move(home);
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void TimerWindow::mouseReleaseEvent(QMouseEvent *event)
{
    offset.reset();
    QMainWindow::mouseReleaseEvent(event);
}
