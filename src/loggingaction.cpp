#include "loggingaction.h"

#include "activitylog.h"

LoggingAction::LoggingAction(QObject *a, const QString &b, QObject *parent)
    : QAction(b, parent)
    , a(a)
{
    // Connected first, so the record comes before any later slot of the same triggering.
    connect(this, &QAction::triggered, this, &LoggingAction::log_action);
}

void LoggingAction::log_action(bool)
{
    if (const std::optional<QString> message = activitylog::actionMessage(text()))
        activitylog::logfunc(*message, QString(), nlohmann::ordered_json(),
                             dynamic_cast<const activitylog::LogHost *>(a.data()));
}
