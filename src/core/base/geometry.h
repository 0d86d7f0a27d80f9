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

} // namespace geometry
