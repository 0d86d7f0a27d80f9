#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class CodeEditor;
class CodeView;
class ListWidget;
class MainWindow;
class WhiteLabel;

// The dead-code result dialog: one row per finding of the dead-code scan over the editor's
// text, and a double click takes the learner to the finding's name. A separate, non-modal
// window without a parent window; the constructor fills the list and shows it, the code view
// runs exec. When the editor's tab is closed the dialog closes. GUI thread only.
class FindDeadCodeDialog : public QDialog
{
    Q_OBJECT
public:
    // Throws checkertool::CheckerError when the scan fails; the dialog is then never shown.
    FindDeadCodeDialog(MainWindow *parent, CodeEditor *textPad, CodeView *codeView);
    ~FindDeadCodeDialog() override;

    QPointer<MainWindow> mainWindow;
    QPointer<CodeEditor> textPad;
    QPointer<CodeView> codeView;
    WhiteLabel *label = nullptr;
    ListWidget *listWidget = nullptr;
    QStringList lineNumberList; // line field of every entry of the scan, the final empty one included
    QStringList codeList;       // message field of every entry

    void initUI();
    void fillList();

public slots:
    void gotoPos();
    void onClose();
};
