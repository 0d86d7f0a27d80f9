/*
 * Lays out an action row as an icon beside a column of title and description, inside one frame.
 * The constructor loads the settings, builds the widgets and gives them placeholder texts, which
 * setValue later replaces. A caller that needs the row's size should ask after setValue, as the
 * start page does.
 */
#include "uc_sp_menuitem.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

UcSpMenuItem::UcSpMenuItem(QWidget *parent)
    : QWidget(parent)
{
    // setupUi takes its fonts from c, so the settings have to be loaded first.
    c = std::make_unique<Configuration>();
    mainWindow = parent;
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
    setupUi(this);
}

UcSpMenuItem::~UcSpMenuItem() = default;

void UcSpMenuItem::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("ucSpMenuItem"));
    form->resize(400, 100);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Used from outside as well: for the help row, StartPage restyles this frame and installs its
    // event filter on it.
    frame = new QFrame(form);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QStringLiteral("frame"));
    gridLayout = new QGridLayout(frame);
    gridLayout->setHorizontalSpacing(12);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lbl_icon = new QLabel(frame);
    lbl_icon->setMaximumSize(QSize(45, 45));
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);
    // Has no parent until gridLayout takes it in below, which also makes it part of the frame's
    // layout.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lbl_title = new QLabel(frame);
    QFont titleFont;
    titleFont.setFamily(c->getEditorFont());
    // The title is 4 points above the configured size and the description is at that size: 10
    // gives 14 and 10.
    titleFont.setPointSize(c->getEditorFontSize() + 4);
    titleFont.setBold(true);
    titleFont.setWeight(75);
    lbl_title->setFont(titleFont);
    lbl_title->setObjectName(QStringLiteral("lblTitleMenu"));
    verticalLayout->addWidget(lbl_title);
    lbl_description = new QLabel(frame);
    QFont descFont;
    descFont.setFamily(c->getEditorFont());
    descFont.setPointSize(c->getEditorFontSize());
    descFont.setBold(false);
    descFont.setWeight(50);
    lbl_description->setFont(descFont);
    lbl_description->setWhatsThis(QString());
    lbl_description->setObjectName(QStringLiteral("lblDescriptionMenu"));
    verticalLayout->addWidget(lbl_description);
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);
    horizontalLayout->addWidget(frame);
    retranslateUi(form);
}

void UcSpMenuItem::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("UcSpMenuItem", "Form"));
    lbl_icon->setText(QCoreApplication::translate("UcSpMenuItem", "icon"));
    lbl_title->setText(QCoreApplication::translate("UcSpMenuItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpMenuItem", "Desc"));
}

void UcSpMenuItem::setValue(const QString &menuName, const QString &description, const QString &icon)
{
    lbl_icon->setPixmap(QPixmap(icon));
    // Stretches the picture to fill the label, which setupUi caps at 45 by 45, without keeping its
    // proportions.
    lbl_icon->setScaledContents(true);
    lbl_title->setText(menuName);
    lbl_description->setText(description);
}
