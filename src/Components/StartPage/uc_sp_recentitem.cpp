#include "uc_sp_recentitem.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QTextDocument>
#include <QVBoxLayout>

RecentItemRow::RecentItemRow(QWidget *parent)
    : QWidget(parent)
{
    mainWindow = parent;
    c = std::make_unique<Configuration>();
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
}

RecentItemRow::~RecentItemRow() = default;

void RecentItemRow::setupUi(QWidget *form, const Look &look)
{
    const auto labelFont = [this](int size, bool bold) {
        QFont f;
        f.setFamily(c->getEditorFont());
        f.setPointSize(size);
        f.setBold(bold);
        f.setWeight(bold ? 75 : 50);
        return f;
    };
    form->setObjectName(QStringLiteral("ucSpRecentItem"));
    form->resize(430, 110);
    gridLayout_2 = new QGridLayout(form);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    frame = new QFrame(form);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QStringLiteral("frame"));
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lbl_icon = new QLabel(frame);
    lbl_icon->setMaximumSize(QSize(35, 35));
    lbl_icon->setPixmap(QPixmap(QStringLiteral(":/icon/images/pythonstart.png")));
    lbl_icon->setScaledContents(true);
    lbl_icon->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Names and paths come from the store (and from the cloud box): never read as rich text.
    lbl_title = new QLabel(frame);
    lbl_title->setTextFormat(Qt::PlainText);
    lbl_title->setFont(labelFont(look.titleSize, true));
    lbl_title->setObjectName(QStringLiteral("lblTitleRecent"));
    if (!look.titleSheet.isEmpty())
        lbl_title->setStyleSheet(look.titleSheet);
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    lbl_description->setTextFormat(Qt::PlainText);
    if (look.descriptionFixed)
        lbl_description->setMinimumWidth(look.descriptionMaxWidth);
    lbl_description->setMaximumWidth(look.descriptionMaxWidth);
    lbl_description->setWordWrap(true);
    lbl_description->setFont(labelFont(look.textSize, false));
    if (!look.textSheet.isEmpty())
        lbl_description->setStyleSheet(look.textSheet);
    lbl_description->setWhatsThis(QString());
    lbl_description->setObjectName(QStringLiteral("lblDescriptionRecent"));
    verticalLayout->addWidget(lbl_description);
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);

    lbl_date = new QLabel(frame);
    lbl_date->setTextFormat(Qt::PlainText);
    if (look.historyDate) {
        lbl_date->setMinimumWidth(110);
        lbl_date->setMaximumWidth(110);
        lbl_date->setStyleSheet(look.textSheet);
    } else {
        lbl_date->setMinimumSize(QSize(152, 30));
        lbl_date->setMaximumSize(QSize(152, 16777215));
    }
    lbl_date->setFont(labelFont(look.textSize, false));
    lbl_date->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_date->setObjectName(QStringLiteral("lblDateRecent"));
    gridLayout->addWidget(lbl_date, 0, 2, 1, 1);

    gridLayout_2->addWidget(frame, 0, 0, 1, 1);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void RecentItemRow::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("UcSpRecentItem", "Form"));
    lbl_title->setText(QCoreApplication::translate("UcSpRecentItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpRecentItem", "Desc"));
    lbl_date->setText(QCoreApplication::translate("UcSpRecentItem", "09.09.9999 00:00:00"));
}

void RecentItemRow::setValue(const QString &filename, const QString &filepath, const QString &opendate)
{
    lbl_title->setText(filename);
    lbl_description->setText(filepath);
    // A tooltip guesses rich text from its content; a path that looks like markup stays text.
    lbl_description->setToolTip(Qt::mightBeRichText(filepath) ? QStringLiteral("<qt>%1</qt>").arg(filepath.toHtmlEscaped())
                                                              : filepath);
    lbl_date->setText(opendate);
}

UcSpRecentItem::UcSpRecentItem(QWidget *parent)
    : RecentItemRow(parent)
{
    Look look;
    look.titleSize = c->getEditorFontSize() + 2;
    look.textSize = c->getEditorFontSize();
    look.descriptionMaxWidth = 245;
    setupUi(this, look);
}
