#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Hands every visible top-level window of type W that shows while it lives to `act`, once per
// window, polling on the GUI thread; act usually inspects the window and closes it. For the
// non-modal dialogs that their openers run with exec (no modal widget to wait for).
template <typename W>
class TopLevelWatcher
{
public:
    explicit TopLevelWatcher(std::function<void(W *)> act)
        : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *w = qobject_cast<W *>(top);
                if (!w || !w->isVisible() || w == m_last)
                    continue;
                m_last = w;
                ++count;
                m_act(w);
                return;
            }
        });
        m_timer.start(10);
    }

    int count = 0;

private:
    std::function<void(W *)> m_act;
    QTimer m_timer;
    QPointer<W> m_last;
};
