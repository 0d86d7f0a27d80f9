#include "help.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>

#include "geometry.h"

HelpDialog::HelpDialog(QWidget *parent, QWidget *pView)
    : Dialog(parent, pView)
    , view(pView)
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/help.png")));
    auto *layout = new QVBoxLayout();
    setObjectName(QStringLiteral("HelpWidget"));
    setWindowTitle(QStringLiteral("Yardım"));
    setMinimumSize(1500, 900);
    setLayout(layout);
    setModal(false);
    if (pView)
        layout->addWidget(pView);
    center();
}

void HelpDialog::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}
