#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class CodeEditor;
class CodeView;
class ListWidget;
class MainWindow;
class WhiteLabel;

// The style result dialog: one row per finding of the style check of the editor's saved file;
// a double click selects the finding's character, "Kaydet + Güncelle" saves this dialog's editor
// and checks again. A separate, non-modal window without a parent window; the constructor fills
// the list and shows it, the code view runs exec. When the editor's tab is closed the dialog
// closes. GUI thread only.
class PyCodeCheckerDialog : public QDialog
{
    Q_OBJECT
public:
    // Throws checkertool::CheckerError when the check fails; the dialog is then never shown.
    PyCodeCheckerDialog(MainWindow *parent, CodeEditor *textPad, CodeView *codeView);
    ~PyCodeCheckerDialog() override;

    QPointer<MainWindow> mainWindow;
    QPointer<CodeEditor> textPad;
    QPointer<CodeView> codeView;
    WhiteLabel *label = nullptr;
    ListWidget *listWidget = nullptr;
    QStringList lineList;   // line of each finding, from 1
    QStringList cursorList; // column of each finding, from 1
    QStringList textList;   // the rest of each report line: " CODE message"

    void initUI();
    void fillList();
    // Widens the dialog to its longest row, inside the screen.
    void fitWidth();

public slots:
    void gotoPos();
    void update();
    void onClose();
};
