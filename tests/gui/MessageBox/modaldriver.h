#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Acts on the next modal message box from inside its own event loop: waits on the GUI thread
// until a QMessageBox is the active modal widget, then hands it to act. A box that act leaves
// open (it only read the box) is rejected at once, so the test goes on.
inline void closeLeftOpen(QMessageBox *box)
{
    if (!box || !box->isVisible())
        return;
    box->reject();
}

inline void whenMessageBox(std::function<void(QMessageBox *)> act, int tries = 500)
{
    QTimer::singleShot(5, [act = std::move(act), tries]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (tries > 0)
                whenMessageBox(std::move(act), tries - 1);
            return;
        }
        QPointer<QMessageBox> guard(box);
        act(box);
        closeLeftOpen(guard);
    });
}

// Handles every modal message box that shows while it lives (each once), polling on the GUI
// thread; a box the handler leaves open is rejected (see closeLeftOpen).
// Scoped to one test, so no handler runs after its test has ended.
class MessageBoxWatcher : public QObject
{
public:
    explicit MessageBoxWatcher(std::function<void(QMessageBox *)> handler)
        : m_handler(std::move(handler))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            m_handler(box);
            closeLeftOpen(m_last);
        });
        m_timer.start(5);
    }

private:
    std::function<void(QMessageBox *)> m_handler;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Finds a box's button by its text.
inline QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}
