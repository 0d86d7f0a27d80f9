#include "customizemessagebox.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QTextDocument>
#include <QtMath>
#include <QScrollBar>
#include <QTextCodec>

#include <memory>

#include "configuration.h"
#include "failure.h"
#include "screenfit.h"

MessageBoxError::MessageBoxError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

// A message box that never grows past the free area of its screen: QMessageBox sizes itself to
// its whole text, so a long service text made it taller than the screen with its buttons off it.
// When the box the base class laid out does not fit, its text is shown in a scrolling text view
// of the height that is left, in the label's place (the label keeps the text, hidden, so the box's
// text() stays what was given); its buttons stay as they are.
class FittingMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        fit();
        // A window manager's frame may come a moment later without any event to the box: it is
        // looked for while the box settles, some three seconds.
        m_looks = 60;
        if (!m_settle) {
            m_settle = new QTimer(this);
            m_settle->setInterval(50);
            connect(m_settle, &QTimer::timeout, this, [this] {
                if (--m_looks <= 0)
                    m_settle->stop();
                fit();
            });
        }
        m_settle->start();
    }
    bool event(QEvent *event) override
    {
        // The base class sizes the box anew on every layout request; the limit is applied after it.
        const bool handled = QMessageBox::event(event);
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Move) && isVisible())
            fit();
        return handled;
    }

private:
    QRect freeArea() const
    {
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }

    void fit()
    {
        if (m_fitting)
            return;
        m_fitting = true;
        const QRect area = freeArea();
        if (!area.isEmpty()) {
            // The frame the window manager gives the box; before it has one, the frame seen on
            // the program's other windows.
            QSize frame = screenfit::frameOf(this).size() - size();
            if (frame.isEmpty())
                frame = frame.expandedTo(screenfit::knownDecoration());
            const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
            const bool scrolledNow = !m_view && (height() > room.height() || width() > room.width());
            if (scrolledNow)
                scrollText();
            if (m_view)
                limitView(room);
            keepInside(area, frame, scrolledNow);
        }
        m_fitting = false;
    }

    void scrollText()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        auto *grid = qobject_cast<QGridLayout *>(layout());
        const int index = grid && label ? grid->indexOf(label) : -1;
        if (index < 0)
            return;
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        m_textWidth = label->width() > 0 ? label->width() : label->sizeHint().width();
        m_rest = QSize(width() - m_textWidth, height() - label->height());
        grid->removeWidget(label);
        label->hide();

        m_view = new QTextBrowser(this);
        m_view->setObjectName(QStringLiteral("talvo_msgbox_text"));
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setFont(label->font());
        m_view->setFocusPolicy(Qt::NoFocus);
        m_view->setOpenExternalLinks(label->openExternalLinks());
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // only a text too tall gets here
        m_view->setLineWrapMode(QTextEdit::WidgetWidth);
        // A word longer than the line (a path, a code) breaks anywhere instead of being cut off.
        m_view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich)
            m_view->setHtml(label->text());
        else
            m_view->setPlainText(label->text());
        grid->addWidget(m_view, row, column, rows, columns);
        // Now, not from the queued show of a widget added to a visible box: the base class's next
        // sizing must already count it.
        m_view->show();
    }

    // As wide as the label was (or what the screen leaves) and as high as the text needs, at most
    // what is left beside the buttons and margins.
    void limitView(const QSize &room)
    {
        const int bar = m_view->verticalScrollBar()->sizeHint().width();
        const int width = qMax(bar + 1, qMin(m_textWidth + bar, room.width() - m_rest.width()));
        if (m_view->minimumWidth() != width || m_view->maximumWidth() != width)
            m_view->setFixedWidth(width); // a shown widget is laid out at once: its viewport follows
        const QSize chrome = m_view->size() - m_view->viewport()->size();
        const std::unique_ptr<QTextDocument> doc(m_view->document()->clone());
        doc->setTextWidth(qMax(1, width - chrome.width()));
        const int textHeight = qCeil(doc->size().height()) + chrome.height();
        const int height = qMax(1, qMin(textHeight, room.height() - m_rest.height()));
        if (m_view->minimumHeight() != height || m_view->maximumHeight() != height)
            m_view->setFixedHeight(height);
    }

    // Inside the free area, frame included; a box that has just shrunk is centred in it again.
    void keepInside(const QRect &area, const QSize &frame, bool recentre)
    {
        const QRect outer = screenfit::frameOf(this);
        const QSize whole = size() + frame;
        const QPoint at = outer.topLeft();
        if (!recentre && area.contains(QRect(at, whole)))
            return;
        QPoint to = recentre ? area.center() - QPoint(whole.width() / 2, whole.height() / 2) : at;
        to.setX(qBound(area.left(), to.x(), qMax(area.left(), area.right() + 1 - whole.width())));
        to.setY(qBound(area.top(), to.y(), qMax(area.top(), area.bottom() + 1 - whole.height())));
        move(to); // the frame's place, as for the program's other windows
    }

    QPointer<QTextBrowser> m_view;
    QTimer *m_settle = nullptr;
    int m_looks = 0;
    int m_textWidth = 0;
    QSize m_rest;
    bool m_fitting = false;
};

struct BoxLook {
    QFont font;
    QString styleSheet;
};

// One report per distinct fault, not one per box, with the place that met it.
void sayOnce(const QString &line, const char *file = __builtin_FILE(), int at = __builtin_LINE())
{
    static QString last;
    if (line == last)
        return;
    last = line;
    failure::report(file, at, line);
}

// Reads the settings afresh for every box, so a change made by the settings dialog shows in
// the next box. Throws (ConfigError) before any widget exists when the settings cannot be read.
BoxLook readLook()
{
    const Configuration config;
    BoxLook look;
    look.font.setFamily(config.getEditorFont());
    look.font.setPointSize(config.getHistoryMenuFontSize() + 6);

    // A sheet that is missing or unreadable leaves the box unstyled, never unusable: every
    // unsaved tab and the window itself can only be closed through a box.
    const QString path = Configuration::getHomeDir() + QStringLiteral("qssfiles/qmessagebox.qss");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sayOnce(QStringLiteral("Mesaj kutusunun stil dosyası açılamadı: %1 (%2)").arg(path, file.errorString()));
        return look;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        sayOnce(QStringLiteral("Mesaj kutusunun stil dosyası okunamadı: %1 (%2)").arg(path, file.errorString()));
        return look;
    }
    QTextCodec::ConverterState state;
    const QString sheet = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        sayOnce(QStringLiteral("Mesaj kutusunun stil dosyası UTF-8 değil: %1").arg(path));
        return look;
    }
    look.styleSheet = sheet;
    return look;
}

void applyLook(QMessageBox &box, const QString &message, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
               const BoxLook &look)
{
    box.setIcon(icon);
    box.setText(message); // automatic rich-text detection: "<br>" and "<b>" render
    box.setWindowTitle(QStringLiteral("Talvo Mesaj Kutusu"));
    box.setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    box.setWindowFlags(box.windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    box.setStandardButtons(buttons);
    box.setCursor(Qt::PointingHandCursor); // on the box itself, so it shows everywhere over it
    box.setFont(look.font);
    box.setStyleSheet(look.styleSheet);
}

} // namespace

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon)
{
    const BoxLook look = readLook();
    FittingMessageBox box;
    applyLook(box, message, icon, QMessageBox::Ok, look);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

void CustomizeMessageBox_Yes_No(const QString &message, const std::function<void()> &clickAccept,
                                const std::function<void()> &clickCancel)
{
    const BoxLook look = readLook();
    FittingMessageBox box;
    applyLook(box, message, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, look);
    QAbstractButton *yes = box.button(QMessageBox::Ok);
    yes->setText(QStringLiteral("Evet"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Hayır"));
    box.exec();

    // Decided by the clicked button: "Evet" accepts; "Hayır", Escape and a close request all
    // end on the Cancel button (the box's escape button) or on none.
    const bool accepted = box.clickedButton() == yes;
    if (accepted && clickAccept)
        clickAccept();
    else if (!accepted && clickCancel)
        clickCancel();
}

QString CustomizeMessageBox_plain(const QString &text)
{
    // The box takes a text for rich text only when it looks like markup; only then is it escaped.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

int CustomizeMessageBox_Choice(const QString &message, QMessageBox::Icon icon, const QStringList &choices)
{
    const BoxLook look = readLook();
    FittingMessageBox box;
    applyLook(box, message, icon, QMessageBox::NoButton, look);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        const bool last = i == choices.size() - 1;
        buttons << box.addButton(choices.at(i), last ? QMessageBox::RejectRole : QMessageBox::ActionRole);
        // The box's row of buttons is squeezed to the box's width: a long choice keeps its whole
        // text ("Diskteki Hâli Yükle" was cut to "skteki Hâli Yük").
        buttons.last()->ensurePolished();
        buttons.last()->setMinimumWidth(buttons.last()->fontMetrics().horizontalAdvance(choices.at(i)) + 40);
    }
    if (!buttons.isEmpty()) {
        // Enter, like Escape, leaves everything as it is.
        box.setEscapeButton(buttons.last());
        if (auto *push = qobject_cast<QPushButton *>(buttons.last()))
            box.setDefaultButton(push);
    }
    box.exec();
    const int chosen = buttons.indexOf(box.clickedButton());
    return chosen == buttons.size() - 1 ? -1 : chosen;
}
