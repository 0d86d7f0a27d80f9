#pragma once

#include <QString>
#include <QVector>

// One start action: its row's title, description, icon resource and the code the start page
// dispatches on ("example", "new", "open", "skip"; "help" for the help row).
class StartMenuModel
{
public:
    StartMenuModel() = default;
    StartMenuModel(const QString &pMenuName, const QString &pMenuDesc, const QString &pMenuIcon, const QString &pMenuCode);

    QString MenuName;
    QString MenuDesc;
    QString MenuIcon;
    QString MenuCode;
};

// The start actions in their row order, top to bottom.
class StartMenuManager
{
public:
    StartMenuManager();

    QVector<StartMenuModel> menus;
};
