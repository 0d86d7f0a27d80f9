/*
 * Stacks a caller-supplied web view over a fixed-size close button, using the editor font from the
 * settings. The button and Escape both end the dialog.
 */
#include "gpldialog.h"

#include <QFont>
#include <QIcon>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "configuration.h"
#include "screenfit.h"
#include "widgets.h"

GPLDialog::GPLDialog(QWidget *parent, QWebEngineView *pView)
    : Dialog(parent, pView)
{
    const Configuration settings;
    view = pView;
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/license.png")));
    auto *layout = new QVBoxLayout();
    setObjectName(QStringLiteral("GPLWidget"));
    setWindowTitle(QStringLiteral("TalVo Hakkında"));
    screenfit::fitMinimum(this, QSize(800, 570));
    resize(minimumSize());
    setLayout(layout);
    setModal(false);
    QFont font;
    font.setFamily(settings.getEditorFont());
    font.setPointSize(settings.getEditorFontSize());

    auto *closeButton = new PushButton();
    closeButton->setMinimumSize(100, 41);
    closeButton->setMaximumSize(100, 41);
    closeButton->setLayoutDirection(Qt::RightToLeft);
    closeButton->setText(QStringLiteral("KAPAT"));
    closeButton->setFont(font);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Connected to pressed, not clicked, so the window closes as the mouse button goes down,
    // without waiting for its release.
    connect(closeButton, &QPushButton::pressed, this, &GPLDialog::closeClicked);

    // The view is optional: without one the layout holds just the button. Adding it here also
    // hands it to the window, which then deletes it as its child.
    if (pView)
        layout->addWidget(pView);
    layout->addWidget(closeButton);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);
}

void GPLDialog::closeClicked()
{
    close();
}
