#include "splashscreen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <future>

#include "geometry.h"

UcSplashScreen::UcSplashScreen()
    : QDialog(nullptr)
{
    setupUi(this);
    center();
}

void UcSplashScreen::setupUi(QDialog *form)
{
    // The logo is decoded on another thread while the widgets are made and laid out (the first
    // layout loads the fonts): the splash is on screen that much sooner.
    std::future<QImage> decoded = std::async(std::launch::async | std::launch::deferred, &UcSplashScreen::readLogo);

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
    label->setScaledContents(true);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);

    gridLayout->addWidget(frame, 0, 0, 1, 1);

    // The logo is scaled to the label's size once, here, as the label would scale it at its first
    // paint (the same pixels on screen), so that only a fifth of it stays in memory.
    form->ensurePolished();
    gridLayout->activate();
    horizontalLayout->activate();
    QImage logo = decoded.get();
    const QSize shown = label->size();
    if (!logo.isNull() && shown.width() > 0 && shown.height() > 0 && shown.width() <= logo.width()
        && shown.height() <= logo.height())
        logo = logo.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(QPixmap::fromImage(std::move(logo)));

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

QImage UcSplashScreen::readLogo()
{
    // As PNG only, so that no image plug-in is loaded before the splash is on screen; not through
    // the pixmap cache, which would keep the logo after the splash has gone. Converted as the
    // label's pixmap would convert it.
    QImageReader reader(QStringLiteral(":/icon/images/startLogo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied); // empty when missing
}

bool UcSplashScreen::closeScreen()
{
    close();
    return true;
}
