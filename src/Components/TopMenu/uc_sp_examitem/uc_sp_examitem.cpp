#include "uc_sp_examitem.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include "talvoresources.h"

namespace {

// The icon lives in the resource bundle, which a static library must register itself.
void registerResources()
{
    static const bool registered = (talvoInitResources(), true);
    Q_UNUSED(registered);
}

// The exam's name on one line, cut with "…" to the width the row gives it: however long the
// name, it never widens the row past the popup and pushes nothing aside. text() stays whole.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return QSize(0, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
    // The text as it is drawn.
    QString shownText() const
    {
        const QRect r = contentsRect();
        return fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                              foregroundRole());
    }
};

QFont labelFont(const QString &family, int size, bool bold)
{
    QFont f;
    f.setFamily(family);
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}

} // namespace

UcSpExamItem::UcSpExamItem(QWidget *parent)
    : QWidget(parent)
{
    registerResources();
    mainWindow = parent;
    c = std::make_unique<Configuration>();
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
    setupUi(this);
}

UcSpExamItem::~UcSpExamItem() = default;

void UcSpExamItem::setupUi(QWidget *uc_sp_recentitem)
{
    // Both sizes first: a missing setting leaves no half-built row behind.
    const QString family = c->getEditorFont();
    const int base = c->getHistoryMenuFontSize();

    uc_sp_recentitem->setObjectName(QStringLiteral("ucSpExamItem"));
    uc_sp_recentitem->resize(430, 110);
    gridLayout_2 = new QGridLayout(uc_sp_recentitem);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    frame = new QFrame(uc_sp_recentitem);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QStringLiteral("frame"));
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lbl_icon = new QLabel(frame);
    lbl_icon->setMaximumSize(QSize(60, 65));
    lbl_icon->setPixmap(QPixmap(QStringLiteral(":/icon/images/quiz.png")));
    lbl_icon->setScaledContents(true);
    lbl_icon->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Exam names come from the web service: never read as rich text.
    lbl_title = new ElidedLabel(frame);
    lbl_title->setTextFormat(Qt::PlainText);
    lbl_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lbl_title->setFont(labelFont(family, base + 5, true));
    lbl_title->setObjectName(QStringLiteral("lblTitleExam"));
    lbl_title->setStyleSheet(QStringLiteral("color:#0070ba;"));
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    lbl_description->setTextFormat(Qt::PlainText);
    lbl_description->setFixedWidth(205);
    lbl_description->setWordWrap(true);
    lbl_description->setFont(labelFont(family, base + 3, false));
    lbl_description->setStyleSheet(QStringLiteral("color:#394b58;"));
    lbl_description->setWhatsThis(QString());
    lbl_description->setObjectName(QStringLiteral("lblDescriptionExam"));
    // Left, under the name: a wide column never pushes the dates off to the right.
    verticalLayout->addWidget(lbl_description, 0, Qt::AlignLeft);

    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);
    gridLayout_2->addWidget(frame, 0, 0, 1, 1);
    retranslateUi(uc_sp_recentitem);
}

void UcSpExamItem::retranslateUi(QWidget *uc_sp_recentitem)
{
    uc_sp_recentitem->setWindowTitle(QCoreApplication::translate("UcSpExamItem", "Form"));
    lbl_title->setText(QCoreApplication::translate("UcSpExamItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpExamItem", "Desc"));
}

QString UcSpExamItem::shownTitle() const
{
    return static_cast<const ElidedLabel *>(lbl_title)->shownText();
}

void UcSpExamItem::setValue(const QString &filename, const QString &filepath, const QString &opendate)
{
    Q_UNUSED(opendate);
    lbl_title->setText(filename);
    lbl_description->setText(filepath);
    // A tooltip guesses rich text from its content; a text that looks like markup stays text.
    lbl_description->setToolTip(Qt::mightBeRichText(filepath)
                                    ? QStringLiteral("<qt>%1</qt>").arg(filepath.toHtmlEscaped().replace(
                                          QLatin1Char('\n'), QStringLiteral("<br/>")))
                                    : filepath);
}
