#pragma once

#include <QAction>
#include <QPointer>
#include <QString>

// A Qt action that records each triggering in the activity log ("Eylem: " and its text; the
// text "Aç" is not recorded). The main window's F1 help action is one, built from the window
// alone: no text and no Qt parent, so the window must keep it alive itself. GUI thread only.
class LoggingAction : public QAction
{
    Q_OBJECT
public:
    // `a` is the owner handed to the log as parent (the main window). The action is built from
    // (b, parent) when parent is given, from b when only b is given, else with nothing.
    explicit LoggingAction(QObject *a = nullptr, const QString &b = QString(), QObject *parent = nullptr);

    QPointer<QObject> a;

public slots:
    void log_action(bool extra = false);
};
