#include "pycodecheckerdialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "codeeditor.h"
#include "failure.h"
#include "pycodechecker.h"
#include "tabhost.h"
#include "widgets.h"

PyCodeCheckerDialog::PyCodeCheckerDialog(TabHost *host, CodeEditor *textPad, CodeView *codeView)
    : CheckResultDialog(host, textPad, codeView,
                        QStringLiteral("Kod Stili Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"), QPoint(200, 0))
{
    initUI();
}

PyCodeCheckerDialog::~PyCodeCheckerDialog() = default;

void PyCodeCheckerDialog::addButtons(QHBoxLayout *row)
{
    auto *updateButton = new PushButton(QStringLiteral("Kaydet + Güncelle"));
    // This class's update() refreshes the list; it hides QWidget::update(), which it never needs.
    connect(updateButton, &QPushButton::clicked, this, [this] { update(); });
    row->addWidget(updateButton);
}

void PyCodeCheckerDialog::placeShown()
{
    // Widened, it is placed again for its new width.
    fitWidth();
    placeBesideText();
    keepOnScreen();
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
}

void PyCodeCheckerDialog::fillList()
{
    if (!textPad)
        return;
    // The check runs in the file's own folder on its base name, so a drive or folder name never
    // reaches the report's parse.
    const QFileInfo file(textPad->filename());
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
        // its editor holds; a file that does not hold it is not checked (its findings would
        // name lines of an older text).
        TabHost *h = host();
        if (!h || !textPad)
            return;
        if (!h->saveForReading(textPad)) {
            lineList.clear();
            cursorList.clear();
            textList.clear();
            const QString name = textPad ? QFileInfo(textPad->filename()).fileName() : QString();
            const QString why = QStringLiteral("%1 kaydedilemediği için kod stili kontrol edilmedi: diskteki eski "
                                               "hâli kontrol edilmez. Dosyayı kaydedip yeniden deneyin.")
                                    .arg(name);
            label->setText(why);
            if (QStatusBar *bar = host() ? host()->mainStatusBar() : nullptr)
                bar->showMessage(why, 8000);
            return;
        }
        fillList();
        fitWidth();
        keepOnScreen();
    } catch (const std::exception &e) {
        // The learner reads the failure in the status bar below.
        TALVO_REPORT(e);
        if (QStatusBar *bar = host() ? host()->mainStatusBar() : nullptr)
            bar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}
