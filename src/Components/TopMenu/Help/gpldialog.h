#pragma once

#include <QPointer>

#include "dialog.h"

class QWebEngineView;
class QWidget;

// The about window: a web view that the caller has already started loading, with a "KAPAT"
// button under it. Also shows the help page of a help keyword from the code editor.
// Built hidden; the caller runs it with exec(). The view becomes the window's child.
class GPLDialog : public Dialog
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing.
    explicit GPLDialog(QWidget *parent = nullptr, QWebEngineView *pView = nullptr);

    QPointer<QWebEngineView> view;

public slots:
    void closeClicked();
};
