/*
 * Sends a triggered action's message to the activity log. The lookup runs at each trigger, and the
 * record is skipped without a report when the text yields no message, the parent is no ToolBar or
 * the window is gone.
 */
#include "loggedaction.h"

#include <exception>

#include "activitylog.h"
#include "failure.h"
#include "mainwindowops.h"
#include "toolbar.h"

LoggedAction::LoggedAction(const QIcon &a, const QString &b, QObject *parent)
    : QAction(a, b, parent)
{
    // Qt runs slots in the order they were connected, so this one precedes those the toolbar adds
    // later.
    connect(this, &QAction::triggered, this, &LoggedAction::log_action);
}

void LoggedAction::log_action(bool)
{
    const std::optional<QString> message = activitylog::actionMessage(text());
    if (!message)
        return;
    auto *component = qobject_cast<ToolBar *>(parent());
    MainWindowOps *mainWindow = component ? component->operations() : nullptr;
    if (!mainWindow)
        return;
    // A record that cannot be written must not stop the action's own operation.
    try {
        mainWindow->log_messenger(*message);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
    }
}
