#pragma once

#include <QAction>

// The action class of the top menu's toolbars: each trigger first hands "Eylem: " and the
// action's text to the main window's activity log, then the action's own operation runs
// (the logging slot is connected first, in the constructor). "Aç" is not recorded here: opening
// a file records itself. The main window is found at each trigger through the parent widget,
// the toolbar component, whose `parent` is the main window.
class LoggedAction : public QAction
{
    Q_OBJECT
public:
    LoggedAction(const QIcon &a, const QString &b, QObject *parent);

public slots:
    void log_action(bool extra = false);
};
