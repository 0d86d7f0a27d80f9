#pragma once

#include <QDialog>
#include <QImage>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

// The borderless logo window shown while the program starts: a parentless, fixed 610 × 250
// dialog with a translucent background, centred on the primary screen when built, not shown.
// The start-up sets its flags, shows it and closes it with closeScreen() from a 2000 ms timer.
// Styled only by the application style sheet (object names SplashScreen, CustomWidget,
// SplashFrame, label). GUI thread only.
class UcSplashScreen : public QDialog
{
    Q_OBJECT
public:
    UcSplashScreen();

    void setupUi(QDialog *form);
    void retranslateUi(QWidget *form);
    void center();
    // Closes the window (the object stays alive); true in every case.
    bool closeScreen();

    QWidget *container_widget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;

private:
    // The shipped logo, ":/icon/images/startLogo.png"; null when it cannot be read. Any thread.
    static QImage readLogo();
};
