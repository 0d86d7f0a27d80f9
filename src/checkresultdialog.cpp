#include "checkresultdialog.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QScreen>
#include <QVBoxLayout>

#include "codeeditor.h"
#include "codeview.h"
#include "screenfit.h"
#include "tabhost.h"
#include "widgets.h"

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
    fillList();
    connect(listWidget, &QListWidget::itemDoubleClicked, this, [this] { gotoPos(); });
    // Its place is the code view's corner; the window manager's title bar, known only once it
    // frames the window, must not push the frame past the screen's edge.
    screenfit::fitMinimum(this, minimumSize());
    show();
    placeShown();
}

void CheckResultDialog::addButtons(QHBoxLayout *) {}

void CheckResultDialog::placeShown()
{
    keepOnScreen();
}

void CheckResultDialog::keepOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = screenfit::frameOf(this);
    const int dx = frame.left() < area.left() ? area.left() - frame.left()
                   : frame.right() > area.right() ? qMax(area.left() - frame.left(), area.right() - frame.right())
                                                  : 0;
    const int dy = frame.top() < area.top() ? area.top() - frame.top()
                   : frame.bottom() > area.bottom() ? qMax(area.top() - frame.top(), area.bottom() - frame.bottom())
                                                    : 0;
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

void CheckResultDialog::onClose()
{
    close();
}
