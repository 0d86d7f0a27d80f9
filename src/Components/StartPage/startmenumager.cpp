/*
 * Holds the fixed table of start actions as plain records of text and code; the start page builds
 * a list row from each and stores the code on that row.
 */
#include "startmenumager.h"

StartMenuModel::StartMenuModel(const QString &pMenuName, const QString &pMenuDesc, const QString &pMenuIcon,
                               const QString &pMenuCode)
    : MenuName(pMenuName), MenuDesc(pMenuDesc), MenuIcon(pMenuIcon), MenuCode(pMenuCode)
{
}

StartMenuManager::StartMenuManager()
{
    // A code must equal a string compared in StartPage::onClickMenuItem, since one without a
    // branch there makes a click do nothing.
    menus = {
        {QStringLiteral("Örnek Uygulama"), QStringLiteral("Merhaba Dünya uygulaması oluştur"),
         QStringLiteral(":/icon/images/pythonstart.png"), QStringLiteral("example")},
        {QStringLiteral("Yeni"), QStringLiteral("Boş Python dosyası oluştur"), QStringLiteral(":/icon/images/addfile.png"),
         QStringLiteral("new")},
        {QStringLiteral("Aç"), QStringLiteral("Mevcut Python Dosyası Aç"), QStringLiteral(":/icon/images/openfile.png"),
         QStringLiteral("open")},
        {QStringLiteral("Atla"), QStringLiteral("Editör Ekranını Aç"), QStringLiteral(":/icon/images/skip.png"),
         QStringLiteral("skip")},
    };
}
