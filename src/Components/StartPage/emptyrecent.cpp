/*
 * Builds the panel that tells the user no file was found: a picture above a grey, centred text.
 * The constructor reads the font from the settings, then setupUi() makes the widgets and ends in
 * retranslateUi(), which fills in the text. The widgets belong to their Qt parents, so nothing
 * here deletes them.
 */
#include "emptyrecent.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

UcEmptyRecent::UcEmptyRecent(QWidget *parent)
    : QWidget(parent)
{
    mainWindow = parent;
    c = std::make_unique<Configuration>();
    // The font must be complete before setupUi(), because the label takes a copy of it there; a
    // later change to this member would not reach the label.
    font.setFamily(c->getEditorFont());
    font.setPointSize(c->getEditorFontSize());
    font.setBold(true);
    font.setWeight(75);
    setupUi(this);
}

UcEmptyRecent::~UcEmptyRecent() = default;

void UcEmptyRecent::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("Form"));
    form->resize(503, 658);
    form->setLayoutDirection(Qt::LeftToRight);
    // Without a selector the rule also reaches the child widgets, so the frame and both labels get
    // this background.
    form->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);"));
    gridLayout = new QGridLayout(form);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    frame = new QFrame(form);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QStringLiteral("frame"));
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // This spacer in row 3 and its twin in row 0 share the spare height, keeping the picture and
    // text between them.
    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 1);

    lbl_info = new QLabel(frame);
    lbl_info->setWordWrap(true);
    QSizePolicy infoPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    infoPolicy.setHorizontalStretch(0);
    infoPolicy.setVerticalStretch(0);
    // A new policy starts with height-for-width off, so the label's own flag is carried over.
    infoPolicy.setHeightForWidth(lbl_info->sizePolicy().hasHeightForWidth());
    lbl_info->setSizePolicy(infoPolicy);
    lbl_info->setAlignment(Qt::AlignCenter);
    lbl_info->setObjectName(QStringLiteral("label_2"));
    lbl_info->setFont(font);
    lbl_info->setStyleSheet(QStringLiteral("color:gray;"));
    gridLayout_2->addWidget(lbl_info, 2, 0, 1, 1);

    lbl_image = new QLabel(frame);
    QSizePolicy imagePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    imagePolicy.setHorizontalStretch(0);
    imagePolicy.setVerticalStretch(0);
    imagePolicy.setHeightForWidth(lbl_image->sizePolicy().hasHeightForWidth());
    lbl_image->setSizePolicy(imagePolicy);
    // Only the height is capped; the width is Qt's own maximum, meaning no limit.
    lbl_image->setMaximumSize(QSize(16777215, 177));
    lbl_image->setPixmap(QPixmap(QStringLiteral(":/icon/images/empty_recent.png")));
    lbl_image->setAlignment(Qt::AlignCenter);
    lbl_image->setObjectName(QStringLiteral("label"));
    gridLayout_2->addWidget(lbl_image, 1, 0, 1, 1);

    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0, 1, 1);
    gridLayout->addWidget(frame, 0, 0, 1, 1);
    // Last, since it writes to lbl_info, which must exist by then.
    retranslateUi(form);
}

void UcEmptyRecent::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("Form", "Form"));
    lbl_info->setText(QCoreApplication::translate(
        "Form", "Açık Dosya Bulunamadı! \n Yandaki menüden Yeni Proje oluşturabilir veya mevcut projenizi açabilirsiniz."));
}
