/*
 * Wraps an optional widget in a non-modal window that opens at its minimum size, closes on Escape
 * and places itself on the primary screen.
 */
#include "help.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "geometry.h"
#include "screenfit.h"

HelpDialog::HelpDialog(QWidget *parent, QWidget *pView)
    : Dialog(parent, pView)
    , view(pView)
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/help.png")));
    auto *layout = new QVBoxLayout();
    setObjectName(QStringLiteral("HelpWidget"));
    setWindowTitle(QStringLiteral("Yardım"));
    screenfit::fitMinimum(this, QSize(1500, 900)); // at most the screen's free area
    resize(minimumSize());
    setLayout(layout);
    setModal(false);
    if (pView)
        layout->addWidget(pView);
    // Escape closes it even while the page has the keyboard.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);
    // Comes last because the offset is worked out from the window's size, which resize() has set
    // above.
    center();
}

void HelpDialog::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen there is nothing to centre on, so the window keeps its position.
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}
