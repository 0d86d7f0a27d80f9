#include "gpldialog.h"

#include <QFont>
#include <QIcon>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "configuration.h"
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
    setMinimumSize(800, 570);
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
    connect(closeButton, &QPushButton::pressed, this, &GPLDialog::closeClicked);

    if (pView)
        layout->addWidget(pView);
    layout->addWidget(closeButton);
}

void GPLDialog::closeClicked()
{
    close();
}
