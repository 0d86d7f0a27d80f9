#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

class CodeEditor;
class CodeView;
class ListWidget;
class QHBoxLayout;
class TabHost;
class WhiteLabel;

// What the two check-result dialogs share: a window of its own (no parent window) placed where it
// covers the least of its editor's text (the learner reads the findings beside the lines they
// name; from the code view's corner when the editor is not on the screen), the base name of the
// editor's file above one row per finding, a button row that ends in "Tamam", and closing when
// the editor's tab is closed. The check, its rows and the jump to a finding are the subclass's.
// The subclass's constructor calls initUI, which fills the list and shows the dialog; the code
// view then runs exec. GUI thread only.
class CheckResultDialog : public QDialog
{
    Q_OBJECT
public:
    ~CheckResultDialog() override;

    QPointer<CodeEditor> textPad;
    QPointer<CodeView> codeView;
    WhiteLabel *label = nullptr;
    ListWidget *listWidget = nullptr;

    // Builds the window, fills the list, connects the double click to gotoPos, places and shows
    // the dialog. Called once, by the subclass's constructor (fillList is the subclass's).
    void initUI();
    // Runs the check anew, replaces the stored lists, sets the label and appends the rows.
    virtual void fillList() = 0;
    // Closes every check dialog of `editor` now, before the editor goes: its opener's event loop
    // returns and nothing of it reaches the editor afterwards.
    static void closeAllOf(const QObject *editor);

public slots:
    virtual void gotoPos() = 0;
    void onClose();

protected:
    // `host` is the main window; offset: the dialog's initial place from the code view's corner.
    CheckResultDialog(TabHost *host, CodeEditor *textPad, CodeView *codeView, const QString &title,
                      QPoint offset);
    // The main window as a host; none once it is gone.
    TabHost *host() const { return window ? windowHost : nullptr; }
    // The buttons that stand before "Tamam" in the button row; none here.
    virtual void addButtons(QHBoxLayout *row);
    // Runs once the dialog is shown: here it only brings the whole frame onto the screen.
    virtual void placeShown();
    // Moves the dialog where its frame covers the least of the text its editor shows: beside the
    // main window when the screen has room there, else over the editor's right side, at its top or
    // its bottom. Leaves it where it is when the editor is not on the screen.
    void placeBesideText();
    // Moves the dialog only as far as it takes to bring its whole frame onto the screen.
    void keepOnScreen();

private:
    TabHost *const windowHost;
    QPointer<QObject> window; // the host as an object: null once it is gone
};
