// What an editor asks of the main window (its EditorHost): the window follows it, its tab shows
// its unsaved mark, the outline shows its class and def lines, the checks of its context menu.
#include "talvo.h"

#include <QStatusBar>

#include "codeeditor.h"
#include "codeview.h"
#include "tabmenu.h"
#include "tabwidget.h"

void MainWindow::editorFocused(CodeEditor *editor)
{
    refresh(editor);
}

bool MainWindow::editorTextChanged(CodeEditor *editor)
{
    if (!notebook)
        return true;
    const int current = notebook->currentIndex();
    if (current != 0 && editor->debugging)
        editorStatus(QStringLiteral("Kod Editördeki  satırları silerseniz veya değiştirirseniz Kod Ekranını güncellemeyi unutmayın!"));
    if (current != 0 && !notebook->currentWidget())
        return false;
    // The unsaved mark goes on the tab that holds this editor, not on whichever tab is current.
    const int own = notebook->indexOf(editor);
    if (own >= 0) {
        const QString tabText = notebook->tabText(own);
        const QString marked = editor->fileState().unsavedTabText(tabText);
        if (marked != tabText)
            notebook->setTabText(own, marked);
    }
    return true;
}

void MainWindow::editorStatus(const QString &text)
{
    if (statusBar)
        statusBar->showMessage(text, 3000);
}

void MainWindow::showFirstRibbonPage()
{
    if (tab_widget && tab_widget->TalvoTabs)
        tab_widget->TalvoTabs->setCurrentIndex(0);
}

bool MainWindow::outlineShown() const
{
    return codeView != nullptr;
}

void MainWindow::outlineChanged(CodeEditor *, const QStringList &code, const QList<int> &lines)
{
    if (codeView)
        codeView->setOutline(code, lines);
}

void MainWindow::outlineReadFrom(CodeEditor *, const QString &text)
{
    if (codeView)
        codeView->updateCodeView(CodeView::makeDictForCodeView(text));
}

void MainWindow::findDeadCode(CodeEditor *)
{
    if (codeView)
        codeView->onCode();
}

void MainWindow::checkStyle(CodeEditor *)
{
    if (codeView)
        codeView->onCodeCheck();
}
