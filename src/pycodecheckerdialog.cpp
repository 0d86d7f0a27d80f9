#include "pycodecheckerdialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "codeeditor.h"
#include "codeview.h"
#include "pycodechecker.h"
#include "screenfit.h"
#include "talvo.h"
#include "widgets.h"

namespace {

// The dialog keeps its place next to the code view's corner, moved only as far as it takes to
// bring its whole frame onto the screen.
void keepOnScreen(QWidget *dialog)
{
    const QScreen *screen = dialog->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = screenfit::frameOf(dialog);
    const int dx = frame.left() < area.left() ? area.left() - frame.left()
                   : frame.right() > area.right() ? qMax(area.left() - frame.left(), area.right() - frame.right())
                                                  : 0;
    const int dy = frame.top() < area.top() ? area.top() - frame.top()
                   : frame.bottom() > area.bottom() ? qMax(area.top() - frame.top(), area.bottom() - frame.bottom())
                                                    : 0;
    if (dx != 0 || dy != 0)
        dialog->move(dialog->pos() + QPoint(dx, dy));
}

} // namespace

PyCodeCheckerDialog::PyCodeCheckerDialog(MainWindow *parent, CodeEditor *textPad, CodeView *codeView)
    : QDialog(nullptr)
    , mainWindow(parent)
    , textPad(textPad)
    , codeView(codeView)
{
    const QPoint corner = codeView ? QPoint(codeView->x(), codeView->y()) : QPoint();
    resize(400, 300);
    move(corner + QPoint(200, 0));
    setWindowTitle(QStringLiteral("Kod Stili Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"));
    if (textPad)
        connect(textPad, &QObject::destroyed, this, [this] {
            QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        });
    initUI();
}

PyCodeCheckerDialog::~PyCodeCheckerDialog() = default;

void PyCodeCheckerDialog::initUI()
{
    auto *layout = new QVBoxLayout();
    label = new WhiteLabel();
    label->setAlignment(Qt::AlignCenter);
    listWidget = new ListWidget();
    auto *updateButton = new PushButton(QStringLiteral("Kaydet + Güncelle"));
    auto *okButton = new PushButton(QStringLiteral("Tamam"));
    // This class's update() refreshes the list; it hides QWidget::update(), which it never needs.
    connect(updateButton, &QPushButton::clicked, this, [this] { update(); });
    connect(okButton, &QPushButton::clicked, this, &PyCodeCheckerDialog::onClose);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(updateButton);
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
    fitWidth();
}

void PyCodeCheckerDialog::fitWidth()
{
    // The findings are long lines: the dialog widens to its longest row as far as the screen
    // allows (never narrower than it is); a longer row still scrolls sideways.
    listWidget->ensurePolished();
    const int rowsWidth = listWidget->sizeHintForColumn(0);
    const int chrome = width() - listWidget->width() + 2 * listWidget->frameWidth()
                       + listWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, listWidget);
    const QScreen *screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() - (frameGeometry().width() - width()) : width();
    const int wanted = qMin(rowsWidth + chrome + 4, room);
    if (wanted > width())
        resize(wanted, height());
    keepOnScreen(this);
}

void PyCodeCheckerDialog::fillList()
{
    if (!textPad)
        return;
    // The check runs in the file's own folder on its base name, so a drive or folder name never
    // reaches the report's parse.
    const QFileInfo file(textPad->filename);
    const QString name = file.fileName();
    label->setText(name);
    const PyCodeChecker checker(name, file.absolutePath());
    std::tie(lineList, cursorList, textList) = PyCodeChecker::getListFromString(checker.getString(), name);
    for (int k = 0; k < textList.size(); ++k)
        listWidget->addItem(QStringLiteral("Satır: ") + lineList[k] + QStringLiteral("  Pozisyon: ") + cursorList[k] +
                            QStringLiteral("  ") + textList[k]);
}

void PyCodeCheckerDialog::gotoPos()
{
    const int k = listWidget->currentRow();
    if (!textPad || k < 0 || k >= lineList.size() || k >= cursorList.size())
        return;
    bool lineOk = false;
    bool columnOk = false;
    const int line = lineList[k].toInt(&lineOk);
    const int column = cursorList[k].toInt(&columnOk);
    if (!lineOk || !columnOk)
        return;
    textPad->setSelection(line - 1, column - 1, line - 1, column);
}

void PyCodeCheckerDialog::update()
{
    listWidget->clear();
    try {
        // Saves this dialog's own document, whichever tab is current, so the check reads what
        // its editor holds.
        if (mainWindow && textPad)
            mainWindow->save(textPad);
        fillList();
        fitWidth();
    } catch (const std::exception &e) {
        if (mainWindow && mainWindow->statusBar)
            mainWindow->statusBar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}

void PyCodeCheckerDialog::onClose()
{
    close();
}
