/*
 * Builds a list row from a Look and fills it with texts. The constructor only registers the icons,
 * loads the settings and sets the base style; setupUi() creates the labels, and setValue()
 * replaces their placeholder texts. setupUi() must therefore run before setValue(),
 * retranslateUi() or shownTitle(), which use the title label without a null check. The date label
 * is optional and is tested before each later use.
 */
#include "itemrow.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include "talvoresources.h"

namespace {

// The icons live in the resource bundle, which a static library must register itself.
void registerResources()
{
    // A function-local static, so talvoInitResources() runs on the first call only, however many
    // rows are made; the comma expression merely gives the static a value to hold.
    static const bool registered = (talvoInitResources(), true);
    Q_UNUSED(registered);
}

// A name on one line, cut with "…" to the width the row gives it: however long the name, it
// never widens the row past its list and pushes nothing aside. text() stays whole.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // A zero width keeps a long text from demanding room in the layout; the height still follows
    // the font.
    QSize sizeHint() const override { return QSize(0, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
    // The text as it is drawn.
    QString shownText() const
    {
        // The cut is worked out from the current width on each call and never stored, so a resized
        // row needs no update. Painting and shownTitle() share this, so both give the same text.
        const QRect r = contentsRect();
        return fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // QLabel's own painting would draw the whole text, so this replaces it and hands the cut
        // text to the style with the label's alignment and colours.
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                              foregroundRole());
    }
};

// size is in points and must be above zero: Qt refuses other values and keeps the default size.
// Look starts its sizes at 0, so a subclass has to set them.
QFont labelFont(const QString &family, int size, bool bold)
{
    QFont f;
    f.setFamily(family);
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}

} // namespace

ItemRow::ItemRow(QWidget *parent)
    : QWidget(parent)
{
    registerResources();
    mainWindow = parent;
    c = std::make_unique<Configuration>();
    // Without a selector the rule also reaches the child widgets, so the frame made in setupUi()
    // shows no border despite its panel shape.
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
}

ItemRow::~ItemRow() = default;

// Leaves the sizes at 0 and the date at Date::Start. The caller must at least set both font sizes
// and descriptionMaxWidth, since a maximum width of 0 would leave the description no room.
ItemRow::Look ItemRow::recentLook()
{
    return Look(QStringLiteral("ucSpRecentItem"), QStringLiteral("UcSpRecentItem"),
                QStringLiteral(":/icon/images/pythonstart.png"), QSize(35, 35), QStringLiteral("lblTitleRecent"),
                QStringLiteral("lblDescriptionRecent"));
}

// Meant to run once per row: form can hold only one top-level layout. The widgets belong to form
// through their Qt parents, so nothing here is deleted by hand.
void ItemRow::setupUi(QWidget *form, const Look &look)
{
    // The family first: a missing setting leaves no half-built row behind.
    const QString family = c->getEditorFont();
    // Kept as members because retranslateUi() and setValue() need them after look is gone; the
    // context must be set before the retranslateUi() call below.
    m_context = look.context;
    m_tooltipLineBreaks = look.tooltipLineBreaks;

    form->setObjectName(look.formName);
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
    // iconSize is an upper limit, and scaled contents stretch the picture to the label without
    // keeping its proportions.
    lbl_icon->setMaximumSize(look.iconSize);
    lbl_icon->setPixmap(QPixmap(look.icon));
    lbl_icon->setScaledContents(true);
    lbl_icon->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Names and paths come from the store, the cloud box and the web service: never rich text.
    lbl_title = look.elidedTitle ? new ElidedLabel(frame) : new QLabel(frame);
    lbl_title->setTextFormat(Qt::PlainText);
    // The Ignored policy lets the layout give the title whatever width is left, which the zero
    // width hint alone would not ask for.
    if (look.elidedTitle) {
        lbl_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lbl_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    lbl_title->setFont(labelFont(family, look.titleSize, true));
    lbl_title->setObjectName(look.titleName);
    if (!look.titleSheet.isEmpty())
        lbl_title->setStyleSheet(look.titleSheet);
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    lbl_description->setTextFormat(Qt::PlainText);
    // A minimum equal to the maximum pins the width: with descriptionMaxWidth 300 the label is
    // exactly 300 wide when fixed, and at most 300 otherwise.
    if (look.descriptionFixed)
        lbl_description->setMinimumWidth(look.descriptionMaxWidth);
    lbl_description->setMaximumWidth(look.descriptionMaxWidth);
    lbl_description->setWordWrap(true);
    lbl_description->setFont(labelFont(family, look.textSize, false));
    if (!look.textSheet.isEmpty())
        lbl_description->setStyleSheet(look.textSheet);
    lbl_description->setWhatsThis(QString());
    lbl_description->setObjectName(look.descriptionName);
    // Left, under the name: a wide column never pushes what stands beside it off to the right.
    if (look.descriptionLeft)
        verticalLayout->addWidget(lbl_description, 0, Qt::AlignLeft);
    else
        verticalLayout->addWidget(lbl_description);
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);

    // With Date::None the label is never made and lbl_date stays null, which retranslateUi() and
    // setValue() rely on.
    if (look.date != Date::None) {
        lbl_date = new QLabel(frame);
        lbl_date->setTextFormat(Qt::PlainText);
        if (look.date == Date::History) {
            lbl_date->setMinimumWidth(110);
            lbl_date->setMaximumWidth(110);
            lbl_date->setStyleSheet(look.textSheet);
        } else {
            lbl_date->setMinimumSize(QSize(152, 30));
            // 16777215 is Qt's largest widget size, so the height has no upper limit.
            lbl_date->setMaximumSize(QSize(152, 16777215));
        }
        lbl_date->setFont(labelFont(family, look.textSize, false));
        lbl_date->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        lbl_date->setObjectName(QStringLiteral("lblDateRecent"));
        gridLayout->addWidget(lbl_date, 0, 2, 1, 1);
    }

    gridLayout_2->addWidget(frame, 0, 0, 1, 1);
    // Comes after all labels exist, because it writes to them. connectSlotsByName() in turn finds
    // children by object name, so the names must be set by then.
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

// Writes the placeholder texts, so a call after setValue() overwrites the row's real title,
// description and date.
void ItemRow::retranslateUi(QWidget *form)
{
    const QByteArray context = m_context.toUtf8();
    form->setWindowTitle(QCoreApplication::translate(context.constData(), "Form"));
    lbl_title->setText(QCoreApplication::translate(context.constData(), "Title"));
    lbl_description->setText(QCoreApplication::translate(context.constData(), "Desc"));
    if (lbl_date)
        lbl_date->setText(QCoreApplication::translate(context.constData(), "09.09.9999 00:00:00"));
}

// ElidedLabel declares no Q_OBJECT, so dynamic_cast tells it apart rather than qobject_cast.
QString ItemRow::shownTitle() const
{
    if (const auto *elided = dynamic_cast<const ElidedLabel *>(lbl_title))
        return elided->shownText();
    return lbl_title->text();
}

void ItemRow::setValue(const QString &filename, const QString &filepath, const QString &opendate)
{
    lbl_title->setText(filename);
    lbl_description->setText(filepath);
    // A tooltip guesses rich text from its content; a text that looks like markup stays text.
    QString tip = filepath;
    // "<b>x</b>" becomes "<qt>&lt;b&gt;x&lt;/b&gt;</qt>" and shows literally. Line breaks are
    // replaced after escaping, or the inserted "<br/>" would be escaped too; without them rich
    // text folds a newline into a space.
    if (Qt::mightBeRichText(filepath)) {
        QString escaped = filepath.toHtmlEscaped();
        if (m_tooltipLineBreaks)
            escaped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        tip = QStringLiteral("<qt>%1</qt>").arg(escaped);
    }
    lbl_description->setToolTip(tip);
    if (lbl_date)
        lbl_date->setText(opendate);
}
