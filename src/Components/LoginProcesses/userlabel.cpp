/*
 * Turns left releases into clicked(), even after dragging off the label.
 */
#include "userlabel.h"

#include <QMouseEvent>

void UserLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    event->accept();
}
