#pragma once

#include <QPointer>

#include "dialog.h"

// The help window: a frame titled "Yardım" around a web view the caller has started loading,
// centred on the primary screen. Built hidden; the caller runs it with exec(). With no view it
// opens empty.
class HelpDialog : public Dialog
{
    Q_OBJECT
public:
    // The view, when given, becomes a child of the window.
    explicit HelpDialog(QWidget *parent = nullptr, QWidget *pView = nullptr);

    void center();

    QPointer<QWidget> view;
};
