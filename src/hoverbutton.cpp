/*
 * Turns the button's own shortcut into an immediate click() and cuts the button to a round shape,
 * leaving other events to QToolButton.
 */
#include "hoverbutton.h"

#include <QCursor>
#include <QRegion>
#include <QShortcutEvent>

HoverButton::HoverButton(QWidget *parent)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("QToolButton {border-image: url(:/icon/images/run_i.png);}"));
    setFixedWidth(55);
    setFixedHeight(55);
    setCursor(QCursor(Qt::PointingHandCursor));
}

bool HoverButton::event(QEvent *event)
{
    // Only its own shortcut reaches the button; an ambiguous one keeps Qt's handling.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        // A disabled button still consumes its shortcut, without a click.
        if (isEnabled())
            click();
        return true;
    }
    return QToolButton::event(event);
}

void HoverButton::resizeEvent(QResizeEvent *event)
{
    // A mask does not follow the widget's size, so each resize rebuilds it.
    setMask(QRegion(rect(), QRegion::Ellipse));
    QToolButton::resizeEvent(event);
}
