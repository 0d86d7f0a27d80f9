#include "busycursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include "webrequest.h"

namespace busycursor {

void showForServiceRequests()
{
    webrequest::WaitHooks hooks;
    hooks.begin = [] {
        // Only the GUI thread may change the cursor; a worker's request leaves the window usable.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            || QThread::currentThread() != QCoreApplication::instance()->thread())
            return false;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        return true;
    };
    hooks.end = [] { QGuiApplication::restoreOverrideCursor(); };
    webrequest::setWaitHooks(std::move(hooks));
}

} // namespace busycursor
