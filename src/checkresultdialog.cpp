/*
 * Places a check-result dialog where it hides little of its editor's text and ties it to that
 * editor's life. The constructor sets a provisional position; initUI then builds the widgets, has
 * the subclass fill them, compares candidate places with the text on screen, shows the window and
 * corrects its position afterwards. Places and text are compared in global screen coordinates. An
 * editor that is destroyed closes its dialog through the event loop, while closeAllOf does so at
 * once.
 */
#include "checkresultdialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QScreen>
#include <QVBoxLayout>
#include <QVector>

#include <Qsci/qsciscintillabase.h>

#include "codeeditor.h"
#include "codeview.h"
#include "screenfit.h"
#include "tabhost.h"
#include "widgets.h"

// The cast lets a QPointer watch the host, since a plain TabHost pointer would not notice its end.
// A host that is no QObject leaves `window` null, and host() then returns none.
CheckResultDialog::CheckResultDialog(TabHost *host, CodeEditor *textPad, CodeView *codeView, const QString &title,
                                     QPoint offset)
    : QDialog(nullptr)
    , textPad(textPad)
    , codeView(codeView)
    , windowHost(host)
    , window(dynamic_cast<QObject *>(host))
{
    const QPoint corner = codeView ? QPoint(codeView->x(), codeView->y()) : QPoint();
    resize(400, 300);
    move(corner + offset);
    setWindowTitle(title);
    if (textPad)
        connect(textPad, &QObject::destroyed, this, [this] {
            // The signal comes from inside the editor's destructor, so the close waits for the
            // event loop and runs when that destructor is done. If the dialog goes first, the
            // queued call is dropped.
            QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        });
}

CheckResultDialog::~CheckResultDialog() = default;

void CheckResultDialog::initUI()
{
    auto *layout = new QVBoxLayout();
    label = new WhiteLabel();
    label->setAlignment(Qt::AlignCenter);
    listWidget = new ListWidget();
    auto *buttons = new QHBoxLayout();
    addButtons(buttons);
    auto *okButton = new PushButton(QStringLiteral("Tamam"));
    connect(okButton, &QPushButton::clicked, this, &CheckResultDialog::onClose);
    buttons->addWidget(okButton);
    layout->addWidget(label);
    layout->addWidget(listWidget);
    layout->addLayout(buttons);
    setLayout(layout);
    // The subclass writes to the label and the list here, so both must exist by now.
    fillList();
    connect(listWidget, &QListWidget::itemDoubleClicked, this, [this] { gotoPos(); });
    // The window manager's title bar, known only once it frames the window, must not push the
    // frame past the screen's edge.
    screenfit::fitMinimum(this, minimumSize());
    placeBesideText();
    show();
    // The frame's real size may be known only after show(), so the place chosen before it is
    // corrected here.
    placeShown();
}

void CheckResultDialog::addButtons(QHBoxLayout *) {}

void CheckResultDialog::placeShown()
{
    keepOnScreen();
}

namespace {

// The parts of the screen where the editor shows text: one rectangle per line shown, from the
// text's left edge to the end of the line.
QVector<QRect> shownText(CodeEditor &editor)
{
    QVector<QRect> text;
    QWidget *view = editor.viewport();
    const long first = editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    // With 30 whole lines on screen the loop asks for rows 0 to 31, so a line cut off at the
    // bottom counts too.
    const long rows = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN) + 1;
    const int height = int(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    for (long row = 0; row <= rows; ++row) {
        const long line = editor.SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, ulong(first + row));
        if (line >= editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT))
            break;
        const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
        const long end = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, ulong(line));
        if (end <= start)
            continue;
        const int left = int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, start));
        const int right = int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, end));
        const int top = int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start));
        const QRect inView = QRect(left, top, right - left, height).intersected(view->rect());
        if (!inView.isEmpty())
            text.append(QRect(view->mapToGlobal(inView.topLeft()), inView.size()));
    }
    return text;
}

// Sums the pixels of text under the frame. A line that the frame misses gives an empty
// intersection, 0 by 0, and adds nothing.
qint64 covered(const QRect &frame, const QVector<QRect> &text)
{
    qint64 area = 0;
    for (const QRect &line : text) {
        const QRect both = frame.intersected(line);
        area += qint64(both.width()) * both.height();
    }
    return area;
}

} // namespace

void CheckResultDialog::placeBesideText()
{
    if (!textPad || !textPad->isVisible() || !textPad->viewport()->isVisible())
        return;
    const QScreen *screen = textPad->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Not framed yet: the frame the window manager gave the windows shown before.
    // The frame as the window manager drew it around the windows shown before: this one's may not
    // be drawn yet, or not yet at its new size.
    const QSize frameSize = size() + screenfit::knownDecoration();
    QWidget *view = textPad->viewport();
    const QRect editor(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QRect main = screenfit::frameOf(textPad->window());
    // In order of preference; the first that covers the least text is taken.
    const QVector<QRect> places = {
        QRect(QPoint(main.right() + 1, editor.top()), frameSize),
        QRect(QPoint(editor.right() - frameSize.width() + 1, editor.top()), frameSize),
        QRect(QPoint(editor.right() - frameSize.width() + 1, editor.bottom() - frameSize.height() + 1), frameSize),
        QRect(QPoint(main.left() - frameSize.width(), editor.top()), frameSize),
    };
    const QVector<QRect> text = shownText(*textPad);
    const QRect *best = nullptr;
    qint64 least = 0;
    for (const QRect &place : places) {
        // A place counts only if the whole frame fits the free screen area. When none does, `best`
        // stays null and the dialog keeps its present position.
        if (!area.contains(place))
            continue;
        const qint64 hidden = covered(place, text);
        // The strict comparison leaves a tie to the earlier, preferred place.
        if (!best || hidden < least) {
            best = &place;
            least = hidden;
        }
    }
    // A window's place is its frame's.
    if (best)
        move(best->topLeft());
}

void CheckResultDialog::keepOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = screenfit::frameOf(this);
    // On an area from 0 to 1919, a frame from 1700 to 2109 moves by max(-1700, -190) = -190. One
    // wider than the area, from 100 to 2099, moves by max(-100, -180) = -100: its left edge stays
    // on screen and the right one sticks out.
    const int dx = frame.left() < area.left() ? area.left() - frame.left()
                   : frame.right() > area.right() ? qMax(area.left() - frame.left(), area.right() - frame.right())
                                                  : 0;
    const int dy = frame.top() < area.top() ? area.top() - frame.top()
                   : frame.bottom() > area.bottom() ? qMax(area.top() - frame.top(), area.bottom() - frame.bottom())
                                                    : 0;
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

void CheckResultDialog::closeAllOf(const QObject *editor)
{
    // Without this check, null would match the dialogs whose editor is already gone and close them
    // too.
    if (!editor)
        return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<CheckResultDialog *>(top);
        if (dialog && dialog->textPad == editor) {
            dialog->close();
            // From here on placeBesideText returns at its first test, and a second call for this
            // editor passes the dialog by.
            dialog->textPad.clear();
        }
    }
}

void CheckResultDialog::onClose()
{
    close();
}
