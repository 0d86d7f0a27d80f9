#include "geometry.h"

#include "pystr.h"

namespace geometry {

QPoint centredOffset(const QSize &screen, const QSize &window)
{
    return QPoint(pystr::floorDiv(screen.width() - window.width(), 2),
                  pystr::floorDiv(screen.height() - window.height(), 2));
}

QPoint centredTopLeft(const QRect &screen, const QSize &window)
{
    return screen.topLeft() + centredOffset(screen.size(), window);
}

} // namespace geometry
