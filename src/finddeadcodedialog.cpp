/*
 * Splits each finding of the dead-code scan into a line field and a message, lists them, and on a
 * jump selects the named code in the editor. fillList() keeps lineNumberList and codeList index
 * for index with the rows, and gotoPos() reads both by the current row, so the three must change
 * together. Both methods return early when textPad is null.
 */
#include "finddeadcodedialog.h"

#include <QFileInfo>

#include "codeeditor.h"
#include "deadcodejump.h"
#include "deadcodechecker.h"
#include "widgets.h"

FindDeadCodeDialog::FindDeadCodeDialog(TabHost *host, CodeEditor *textPad, CodeView *codeView)
    : CheckResultDialog(host, textPad, codeView, QStringLiteral("Ölü Kod Listesi"), QPoint(300, 400))
{
    initUI();
}

FindDeadCodeDialog::~FindDeadCodeDialog() = default;

void FindDeadCodeDialog::fillList()
{
    if (!textPad)
        return;
    label->setText(QFileInfo(textPad->filename()).fileName());
    const QStringList result = DeadCodeChecker(textPad->text()).getList();
    lineNumberList.clear();
    codeList.clear();
    for (const QString &entry : result) {
        // Split at the first blank, which stays in the message: "12. 'x' unused" gives "12." and "
        // 'x' unused".
        const int blank = entry.indexOf(QLatin1Char(' '));
        lineNumberList << (blank < 0 ? entry : entry.left(blank));
        codeList << (blank < 0 ? QString() : entry.mid(blank));
    }
    // The last entry gets no row; writing the test as k + 1 also keeps an empty result out of the
    // loop.
    for (int k = 0; k + 1 < result.size(); ++k)
        listWidget->addItem(QStringLiteral("Satır: ") + lineNumberList[k] + QStringLiteral("\t-> ") + codeList[k]);
}

void FindDeadCodeDialog::gotoPos()
{
    const int k = listWidget->currentRow();
    if (!textPad || k < 0 || k >= lineNumberList.size())
        return;
    QString digits = lineNumberList[k];
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    // "12." becomes 12, then 11, since the editor counts lines from zero.
    const int line = digits.toInt(&ok) - 1;
    if (!ok || line < 0)
        return;
    // The name between the first and the last single quote; without quotes the message but its
    // last character, with one quote nothing (so the search finds nothing).
    const QString &message = codeList[k];
    const int first = message.indexOf(QLatin1Char('\''));
    const int last = message.lastIndexOf(QLatin1Char('\''));
    const int from = first < 0 ? 0 : first + 1;
    const int to = last < 0 ? message.size() - 1 : last;
    const QString name = to > from ? message.mid(from, to - from) : QString();
    // The name is looked for near the finding's line only: elsewhere it may be other code.
    QStringList lines;
    for (int l = 0; l < textPad->lines(); ++l)
        lines << textPad->text(l);
    const deadcodejump::Place place = deadcodejump::jumpPlace(lines, line, name);
    if (place.line >= 0) {
        const QString text = lines.at(place.line);
        const long lineStart = textPad->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, place.line);
        // Scintilla positions count UTF-8 bytes while place.start counts QString characters: one
        // "ş" before the name moves the start by two.
        const long start = lineStart + text.left(place.start).toUtf8().size();
        const long end = lineStart + text.left(place.end).toUtf8().size();
        textPad->SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLEENFORCEPOLICY, place.line);
        textPad->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    }
    listWidget->clearSelection();
    textPad->setFocus();
}
