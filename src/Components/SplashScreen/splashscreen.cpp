#include "splashscreen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "geometry.h"

UcSplashScreen::UcSplashScreen()
    : QDialog(nullptr)
{
    setupUi(this);
    center();
}

void UcSplashScreen::setupUi(QDialog *form)
{
    form->setObjectName(QStringLiteral("SplashScreen"));
    form->setWindowFlags(form->windowFlags() | Qt::FramelessWindowHint);
    form->setAttribute(Qt::WA_TranslucentBackground);
    form->setModal(false);

    // Created before the frame, so it lies beneath the frame and the logo.
    container_widget = new QWidget(form);
    container_widget->setObjectName(QStringLiteral("CustomWidget"));
    container_widget->resize(609, 249);

    form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->setMinimumSize(610, 250);
    form->setMaximumSize(610, 250); // shrinks the new window at once, before center() reads it

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("SplashScreenGrid"));
    gridLayout->setContentsMargins(15, 15, 15, 15);

    frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("SplashFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setContentsMargins(40, 10, 40, 10);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    label = new QLabel(frame);
    // Not through the pixmap cache, which would keep the large logo after the splash has gone.
    label->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/icon/images/startLogo.png")))); // empty when missing
    label->setScaledContents(true);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);

    gridLayout->addWidget(frame, 0, 0, 1, 1);

    retranslateUi(container_widget);
}

void UcSplashScreen::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("SplashScreen", "SplashScreen"));
}

void UcSplashScreen::center()
{
    // Only the primary screen's width and height count, measured from the desktop's origin;
    // floor division, so a screen smaller than the window gives negative coordinates.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}

bool UcSplashScreen::closeScreen()
{
    close();
    return true;
}
