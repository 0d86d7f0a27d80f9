#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

#include "geometry.h"

namespace screenfit {
namespace {

// The window manager's frame around a window (title bar and borders), as last seen on any of
// the program's windows; empty until a framed window has been shown. Windows sized later fit
// their frame, not only their client area, into the available area from the start.
QSize &lastDecoration()
{
    static QSize decoration(0, 0);
    return decoration;
}

// The room a window's client area has inside the available area once its frame is added.
QSize clientRoom()
{
    const QSize area = availableArea().size();
    if (area.isEmpty())
        return area;
    return (area - lastDecoration()).expandedTo(QSize(1, 1));
}

// The frame that a window manager put around the window, with its place on the screen, read from
// the X server itself: Qt learns of a reparenting manager's title bar late or not at all (twm sets
// no frame extents), so its frameGeometry() can stay the bare window. None off X, before the
// window is mapped, and without a frame.
std::optional<QRect> xFrame(const QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return std::nullopt;
    static xcb_connection_t *const connection = [] {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (c && xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
        }
        return c;
    }();
    if (!connection)
        return std::nullopt;
    const auto client = xcb_window_t(window->internalWinId());
    xcb_window_t at = client;
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, at), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        at = parent;
    }
    if (at == client)
        return std::nullopt;
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, at), nullptr);
    if (!g)
        return std::nullopt;
    const QRect outer(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return outer;
}

// Watches a window after each show: once the window system has put a frame around it, a frame
// that sticks out of the available area shrinks the window by the overlap and moves it in.
// Only while the window settles after being shown, so the learner can still move it freely.
// The frame comes a moment after the window is mapped, with or without a move of the window
// (a window manager that places it where it asked sends none), so it is looked for until seen.
class FrameKeeper final : public QObject
{
public:
    explicit FrameKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        m_look.setInterval(50);
        connect(&m_look, &QTimer::timeout, this, [this] { keepInside(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_settling = 60; // looks, some three seconds: the window system's first placement
            m_look.start();
            break;
        case QEvent::Hide:
            m_look.stop();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // A later placement by the window system is looked at as well.
            if (m_settling > 0 && !m_look.isActive())
                m_look.start();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
            m_settling = 0; // the learner has taken over
            m_look.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void keepInside()
    {
        if (m_settling <= 0 || !m_window || m_window->isMaximized() || m_window->isFullScreen()) {
            m_look.stop();
            return;
        }
        --m_settling;
        const QRect area = availableArea();
        const QRect frame = xFrame(m_window).value_or(m_window->frameGeometry());
        const QRect client = m_window->geometry();
        if (area.isEmpty()) {
            m_look.stop();
            return;
        }
        if (frame.size() == client.size())
            return; // no frame yet (or none at all: the looks run out)
        const QSize decoration = frame.size() - client.size();
        lastDecoration() = decoration;
        if (area.contains(frame)) {
            m_look.stop();
            return;
        }
        const QSize room = geometry::fitted(client.size(), area.size() - decoration);
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
        if (room != client.size())
            m_window->resize(room);
        m_window->move(geometry::keptInside(QRect(frame.topLeft(), room + decoration), area));
        // Looked at again: the window system answers the move and the resize a moment later.
    }

    QPointer<QWidget> m_window;
    QTimer m_look;
    int m_settling = 0;
};

void keep(QWidget *window)
{
    // One keeper a window. (Not findChild<FrameKeeper *>: without a meta-object of its own the
    // keeper would match any child, and a window with a layout or an action got none.)
    for (QObject *child : window->children())
        if (dynamic_cast<FrameKeeper *>(child))
            return;
    new FrameKeeper(window);
}

} // namespace

QRect frameOf(const QWidget *window)
{
    return window ? xFrame(window).value_or(window->frameGeometry()) : QRect();
}

QSize knownDecoration()
{
    return lastDecoration();
}

QRect availableArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fit(QWidget *window, const QSize &wanted, const QSize &minimum)
{
    if (!window)
        return;
    // Never below what the window's own layout needs (up to the wanted minimum): on a screen too
    // small even for that, the window is cut at the screen's edge rather than inside itself.
    const QSize room = clientRoom();
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(0, 0)).boundedTo(minimum);
    const QSize least = geometry::fitted(minimum, room).expandedTo(needed);
    window->setMinimumSize(least);
    window->resize(geometry::fitted(wanted, room).expandedTo(least));
    keep(window);
}

void fitMinimum(QWidget *window, const QSize &minimum)
{
    if (!window)
        return;
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(0, 0)).boundedTo(minimum);
    window->setMinimumSize(geometry::fitted(minimum, clientRoom()).expandedTo(needed));
    keep(window);
}

} // namespace screenfit
