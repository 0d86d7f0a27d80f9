#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Centring of windows as ((screen - window) div 2) with floor division, so that a window larger
// than the screen gets a negative offset rounded down, as the program's layout expects.
namespace geometry {

// The top-left offset of a window of the given size centred in a screen of the given size.
QPoint centredOffset(const QSize &screen, const QSize &window);
// The same, placed in screen coordinates (screen.topLeft() plus the offset).
QPoint centredTopLeft(const QRect &screen, const QSize &window);

// A window size that fits an area: each side at most the area's (an empty area limits nothing).
QSize fitted(const QSize &wanted, const QSize &area);
// The top-left that moves a frame of this size into the area, as little as possible; a frame
// larger than the area keeps its top-left corner inside it.
QPoint keptInside(const QRect &frame, const QRect &area);

} // namespace geometry
