#pragma once

#include <QStringList>

#include "checkresultdialog.h"

// The style result dialog: one row per finding of the style check of the editor's saved file;
// a double click selects the finding's character, "Kaydet + Güncelle" saves this dialog's editor
// and checks again. It widens to its longest row. GUI thread only.
class PyCodeCheckerDialog : public CheckResultDialog
{
    Q_OBJECT
public:
    // Throws checkertool::CheckerError when the check fails; the dialog is then never shown.
    PyCodeCheckerDialog(TabHost *host, CodeEditor *textPad, CodeView *codeView);
    ~PyCodeCheckerDialog() override;

    QStringList lineList;   // line of each finding, from 1
    QStringList cursorList; // column of each finding, from 1
    QStringList textList;   // the rest of each report line: " CODE message"

    void fillList() override;
    // Widens the dialog to its longest row, inside the screen (the place is the caller's).
    void fitWidth();

public slots:
    void gotoPos() override;
    void update();

protected:
    void addButtons(QHBoxLayout *row) override;
    void placeShown() override;
};
