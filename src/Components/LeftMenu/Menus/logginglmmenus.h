#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "uc_lm_menus.h"

// The main window's left menu: the left menu panel plus one activity-log record per activated
// category ("Solmenü_Tıkla: " and the button's caption without its line feeds), for clicks and
// for the arrows' steps alike. A failed activation records nothing. GUI thread only.
class LoggingLMMenus : public UcLMMenus
{
    Q_OBJECT
public:
    // `main` is the main window (the activity log's host); `parent` the Qt parent widget.
    explicit LoggingLMMenus(QWidget *main = nullptr, QWidget *parent = nullptr);

    QPointer<QWidget> main;

    bool MenuActionClick(const QString &jsonFile, int index, bool clean) override;
};
