// The main window as the exam window's host: its view of the tabs and the editor, and the
// buttons the countdown leaves free. The exam list itself is the badge's (exambadge.cpp).
#include "talvo.h"

#include <optional>

#include "codeeditor.h"
#include "documentbytes.h"
#include "documentio.h"
#include "exambadge.h"
#include "failure.h"
#include "hoverbutton.h"
#include "platformname.h"
#include "tabwidget.h"
#include "userlabel.h"

// --- exam host: the open exam window's view of the tabs and the editor ---------------------------

void MainWindow::setAccountToken(const QString &newToken)
{
    examBadge->setToken(newToken);
}

void MainWindow::refreshExamImage()
{
    examBadge->refreshExamsInBackground(false);
}

void MainWindow::clearOpenExam()
{
    examBadge->clearOpenExam();
}

void MainWindow::examWindowClosed(QWidget *window, bool keepOpenExam)
{
    examBadge->examWindowClosed(window, keepOpenExam);
}

QList<QRect> MainWindow::keepClearAreas() const
{
    QList<QRect> out;
    if (!isVisible() || isMinimized())
        return out;
    for (const QWidget *w : {static_cast<const QWidget *>(btnRun), static_cast<const QWidget *>(examBadge->icon()),
                             static_cast<const QWidget *>(lbl_img_user)})
        if (w && w->isVisible())
            out << QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); // the badge lies inside the icon
    return out;
}

int MainWindow::editorTabCount() const
{
    return notebook ? notebook->count() : 0;
}

int MainWindow::currentEditorIndex() const
{
    return notebook ? notebook->currentIndex() : -1;
}

std::optional<QString> MainWindow::currentEditorText() const
{
    CodeEditor *editor = textPad();
    if (!editor)
        return std::nullopt;
    return editor->text();
}

QObject *MainWindow::currentEditor() const
{
    return textPad();
}

namespace {
// The editor when it is still one of the tab set's.
CodeEditor *heldEditor(TabWidget *tabs, const QObject *editor)
{
    auto *e = qobject_cast<CodeEditor *>(const_cast<QObject *>(editor));
    return e && tabs && tabs->indexOf(e) >= 0 ? e : nullptr;
}
} // namespace

std::optional<QString> MainWindow::editorText(const QObject *editor) const
{
    CodeEditor *e = heldEditor(notebook, editor);
    if (!e)
        return std::nullopt;
    return e->text();
}

QString MainWindow::editorFileName(const QObject *editor) const
{
    CodeEditor *e = heldEditor(notebook, editor);
    return e ? e->filename() : QString();
}

documentio::DiskState MainWindow::editorDiskState(const QObject *editor) const
{
    CodeEditor *e = heldEditor(notebook, editor);
    return e ? e->disk() : documentio::DiskState();
}

QString MainWindow::currentToken() const
{
    return examBadge->currentToken();
}

void MainWindow::examWroteEditorFile(QObject *editor, const QString &path, const documentio::DiskState &disk)
{
    CodeEditor *e = heldEditor(notebook, editor);
    if (!e)
        return;
    // Through the editor's one setter: the next save and the disk-change check know what the exam
    // wrote there, and its tab shows that file.
    e->setFile(path, disk);
    // The file holds the tab's text as a save would have written it: the tab is saved, as after a
    // save (no question when it closes). Another text (edited since, or written otherwise) keeps
    // its mark.
    if (disk.known && disk.path == path && documentio::diskStateOf(path, documentbytes::of(*e)).hash == disk.hash)
        notebook->markSaved(e, documentio::fileNamePart(path, plt()));
}
