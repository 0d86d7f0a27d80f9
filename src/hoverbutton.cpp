#include "hoverbutton.h"

#include <QCursor>
#include <QRegion>

HoverButton::HoverButton(QWidget *parent)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("QToolButton {border-image: url(:/icon/images/run_i.png);}"));
    setFixedWidth(55);
    setFixedHeight(55);
    setCursor(QCursor(Qt::PointingHandCursor));
}

void HoverButton::resizeEvent(QResizeEvent *event)
{
    setMask(QRegion(rect(), QRegion::Ellipse));
    QToolButton::resizeEvent(event);
}
