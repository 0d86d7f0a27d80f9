/*
 * Works out window positions and sizes from plain integer rectangles, without touching a window.
 */
#include "geometry.h"

#include "pystr.h"

namespace geometry {

QPoint centredOffset(const QSize &screen, const QSize &window)
{
    // A 1001 wide window on an 800 wide screen gives -201, floored to -101; plain C++ division
    // would give -100.
    return QPoint(pystr::floorDiv(screen.width() - window.width(), 2),
                  pystr::floorDiv(screen.height() - window.height(), 2));
}

QPoint centredTopLeft(const QRect &screen, const QSize &window)
{
    return screen.topLeft() + centredOffset(screen.size(), window);
}

QSize fitted(const QSize &wanted, const QSize &area)
{
    if (area.isEmpty())
        return wanted;
    return wanted.boundedTo(area);
}

QPoint keptInside(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame.topLeft();
    int x = frame.x();
    int y = frame.y();
    // QRect::right() is x + width - 1, hence the + 1. The far edges come first and qMax last, so
    // the top-left corner wins when the frame is too large.
    if (x + frame.width() > area.right() + 1)
        x = area.right() + 1 - frame.width();
    if (y + frame.height() > area.bottom() + 1)
        y = area.bottom() + 1 - frame.height();
    return QPoint(qMax(x, area.x()), qMax(y, area.y()));
}

} // namespace geometry
