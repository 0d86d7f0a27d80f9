#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Windows whose fixed sizes exceed a small screen (1366 x 768 school laptops) are limited to the
// screen's available area: the part of the primary screen that panels leave free. GUI thread only.
namespace screenfit {

// The available area of the primary screen; empty when there is no screen.
QRect availableArea();

// Sets the window's minimum size and size to `minimum` and `wanted`, each small enough that the
// window with its frame (title bar and borders, as seen on the program's windows shown before)
// fits the available area, and keeps its frame inside that area once the window system has given
// it one: a title bar that would push the window past the screen's edge makes the window that
// much smaller and moves it in. Centring stays with the caller.
void fit(QWidget *window, const QSize &wanted, const QSize &minimum);

// The frame around the window, title bar and borders included, where it is on the screen: read
// from the X server (Qt learns of a reparenting window manager's frame late or never), else Qt's
// frame geometry.
QRect frameOf(const QWidget *window);

// The size that the window manager's frame added to the last framed window the program showed;
// empty before any.
QSize knownDecoration();

// Only the minimum size (for windows that are not resized by their caller), limited likewise.
void fitMinimum(QWidget *window, const QSize &minimum);

} // namespace screenfit
