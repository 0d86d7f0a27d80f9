/*
 * Builds a frameless window that shows one base64 picture under a title bar of its own. Frame
 * stacks the TitleBar above an empty content widget, while ImageWidget decodes a picture and hands
 * it to a ScaledPixmapLabel, which paints it over its whole area. The title bar's buttons act on
 * the Frame rather than on the bar itself. Closing the Frame takes its val out of the list it
 * shares through imgs and then deletes the window.
 */
#include "imageviewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ScaledPixmapLabel::ScaledPixmapLabel(QWidget *parent)
    : QWidget(parent)
{
}

void ScaledPixmapLabel::setPixmap(const QPixmap &pixmap)
{
    p = pixmap;
    update();
}

void ScaledPixmapLabel::paintEvent(QPaintEvent *)
{
    if (p.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target rectangle is the widget's current area, so the picture is stretched without
    // keeping its proportions. p stays at its original size, so repeated resizing scales from the
    // full picture each time.
    painter.drawPixmap(rect(), p);
}

ImageWidget::ImageWidget(const QByteArray &img_base64)
    : QWidget(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    label = new ScaledPixmapLabel(this);
    QPixmap pixmap;
    // Data that is no readable picture leaves the pixmap null, and paintEvent then draws nothing.
    pixmap.loadFromData(QByteArray::fromBase64(img_base64));
    label->setPixmap(pixmap);
    layout->addWidget(label);
}

TitleBar::TitleBar(Frame *parent, const QString &les)
    : QDialog(parent)
    , parentFrame(parent)
{
    // This flag set carries no window type, so the dialog becomes an ordinary child widget that
    // the Frame's layout can hold.
    setWindowFlags(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setStyleSheet(QStringLiteral("QWidget{Background: black;color:white;font:12px bold;font-weight:bold;height: 11px;}"
                                 "QDialog{font-size:12px;color: black;}"
                                 "QToolButton{Background:black;font-size:11px;}"));
    btnMinimize = new QToolButton(this);
    btnMinimize->setIcon(QIcon(QStringLiteral(":/icon/images/minimize2.png")));
    btnMaximize = new QToolButton(this);
    btnMaximize->setIcon(QIcon(QStringLiteral(":/icon/images/resize2.png")));
    btnClose = new QToolButton(this);
    btnClose->setIcon(QIcon(QStringLiteral(":/icon/images/close2.png")));
    for (QToolButton *b : {btnMinimize, btnMaximize, btnClose}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(15);
    }
    title = new QLabel(this);
    title->setTextFormat(Qt::PlainText); // the exam's name comes from the service
    title->setText(les + QStringLiteral(" sınavına ait görüntü"));
    auto *hbox = new QHBoxLayout(this);
    hbox->addWidget(title);
    hbox->addWidget(btnMinimize);
    hbox->addWidget(btnMaximize);
    hbox->addWidget(btnClose);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    maxNormal = false;
    // TitleBar::close hides QWidget::close, so this click reaches the Frame instead of closing
    // just the bar.
    connect(btnClose, &QToolButton::clicked, this, &TitleBar::close);
    connect(btnMinimize, &QToolButton::clicked, this, &TitleBar::showSmall);
    connect(btnMaximize, &QToolButton::clicked, this, &TitleBar::showMaxRestore);
}

void TitleBar::showSmall()
{
    parentFrame->showMinimized();
}

void TitleBar::showMaxRestore()
{
    if (maxNormal) {
        parentFrame->showNormal();
        maxNormal = false;
    } else {
        parentFrame->showMaximized();
        maxNormal = true;
    }
}

void TitleBar::close()
{
    parentFrame->releaseIndex();
    parentFrame->close();
}

Frame::Frame(QWidget *parent, const QString &les, OpenImages imgs, const QString &val)
    : QFrame(parent)
    , imgs(std::move(imgs))
    , val(val)
{
    setMinimumSize(500, 500);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("QFrame{Background:  black; color:white; font:13px; font-weight:bold; padding:0px; } "));
    setWindowFlags(Qt::FramelessWindowHint);
    // The Frame deletes itself once a close is accepted, so it must be created with new and not be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_titleBar = new TitleBar(this, les);
    m_content = new QWidget(this);
    auto *vbox = new QVBoxLayout(this);
    vbox->addWidget(m_titleBar);
    vbox->setContentsMargins(0, 0, 0, 0);
    vbox->setSpacing(0);
    auto *layout = new QVBoxLayout();
    layout->addWidget(m_content);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    vbox->addLayout(layout);
    // The grips lie in no layout; resizeEvent moves them to the corners by index. Made last, they
    // sit above the title bar and the content.
    for (int i = 0; i < 4; ++i) {
        auto *grip = new QSizeGrip(this);
        grip->resize(gripSize, gripSize);
        grips.append(grip);
    }
}

void Frame::releaseIndex()
{
    if (imgs)
        imgs->removeOne(val);
}

void Frame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const QRect r = rect();
    // grips[0] stays at the top left, where it was created. QRect::right() is x plus width minus
    // one: at a width of 500 it is 499, so the right-hand grips start at x 483.
    grips[1]->move(r.right() - gripSize, 0);
    grips[2]->move(r.right() - gripSize, r.bottom() - gripSize);
    grips[3]->move(0, r.bottom() - gripSize);
}

void Frame::closeEvent(QCloseEvent *event)
{
    releaseIndex();
    event->accept();
}
