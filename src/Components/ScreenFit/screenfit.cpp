#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "geometry.h"

namespace screenfit {
namespace {

// Watches a window after each show: once the window system has put a frame around it, a frame
// that sticks out of the available area shrinks the window by the overlap and moves it in.
// Only while the window settles after being shown, so the learner can still move it freely.
class FrameKeeper final : public QObject
{
public:
    explicit FrameKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_settling = 8; // the moves and resizes of the window system's first placement
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window system tells the frame a moment after the move: look once it has.
            if (m_settling > 0)
                QTimer::singleShot(150, this, [this] { keepInside(); });
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
            m_settling = 0; // the learner has taken over
            break;
        default:
            break;
        }
        return false;
    }

private:
    void keepInside()
    {
        if (m_settling <= 0 || !m_window || m_window->isMaximized() || m_window->isFullScreen())
            return;
        const QRect area = availableArea();
        const QRect frame = m_window->frameGeometry();
        const QRect client = m_window->geometry();
        if (area.isEmpty() || frame == client)
            return; // no frame yet
        --m_settling;
        if (area.contains(frame))
            return;
        const QSize decoration = frame.size() - client.size();
        const QSize room = geometry::fitted(client.size(), area.size() - decoration);
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
        if (room != client.size())
            m_window->resize(room);
        m_window->move(geometry::keptInside(QRect(frame.topLeft(), room + decoration), area));
    }

    QPointer<QWidget> m_window;
    int m_settling = 0;
};

void keep(QWidget *window)
{
    if (!window->findChild<FrameKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        new FrameKeeper(window);
}

} // namespace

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
    const QSize area = availableArea().size();
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(0, 0)).boundedTo(minimum);
    const QSize least = geometry::fitted(minimum, area).expandedTo(needed);
    window->setMinimumSize(least);
    window->resize(geometry::fitted(wanted, area).expandedTo(least));
    keep(window);
}

void fitMinimum(QWidget *window, const QSize &minimum)
{
    if (!window)
        return;
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(0, 0)).boundedTo(minimum);
    window->setMinimumSize(geometry::fitted(minimum, availableArea().size()).expandedTo(needed));
    keep(window);
}

} // namespace screenfit
