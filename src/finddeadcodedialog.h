#pragma once

#include <QStringList>

#include "checkresultdialog.h"

// The dead-code result dialog: one row per finding of the dead-code scan over the editor's
// text, and a double click takes the learner to the finding's name. GUI thread only.
class FindDeadCodeDialog : public CheckResultDialog
{
    Q_OBJECT
public:
    // Throws checkertool::CheckerError when the scan fails; the dialog is then never shown.
    FindDeadCodeDialog(TabHost *host, CodeEditor *textPad, CodeView *codeView);
    ~FindDeadCodeDialog() override;

    QStringList lineNumberList; // line field of every entry of the scan, the final empty one included
    QStringList codeList;       // message field of every entry

    void fillList() override;

public slots:
    void gotoPos() override;
};
