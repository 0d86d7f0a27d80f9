#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

// The floating countdown: a small frameless window above the others showing the time left in
// red; dragged anywhere, and a left click on the digits activates the exam window. Its count
// runs on a timer of its own and never ends the exam.
class TimerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TimerLabel(QWidget *ExamWindow);
    QPointer<QWidget> ownerExamWindow;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TimerWidget : public QWidget
{
    Q_OBJECT
public:
    TimerWidget(int time_left_int, QWidget *ExamWindow);
    QPointer<QWidget> ownerExamWindow;
    int time_left_int;
    // The count ends at deadlineMs on clock (from the count given at construction, unless the
    // exam window sets its own deadline), also over ticks that came late or not at all.
    std::function<qint64()> clock;
    qint64 deadlineMs = 0;
    QTimer *timer;
    TimerLabel *timerLabel;

public slots:
    void timerTimeout();
    void update_gui();
};

class TimerWindow : public QMainWindow
{
    Q_OBJECT
public:
    TimerWindow(int time_left_int, QWidget *parent);
    QPointer<QWidget> ownerExamWindow;
    TimerWidget *timerWidget;
    std::optional<QPoint> offset;
    // Where it was put: its first place, then where the learner dragged it. The exam window moves
    // it aside from there only while buttons lie under it.
    QPoint home;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
