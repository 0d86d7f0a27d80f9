#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

#include "configuration.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class QsciScintilla;

// The find and replace dialog: tab "Bul" finds, tab "Değiştir" also replaces, both in the one
// editor it was opened with. Built anew for every opening, without a parent window; the
// constructor shows it and the opener runs exec. Its search state (origin, first search, last
// replace's result) lives in the dialog alone. Escape closes it. The editor is held weakly: when its tab is closed
// the dialog says so and closes. GUI thread only.
class FindReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing or malformed.
    FindReplaceDialog(QWidget *parent, QsciScintilla *textPad);
    ~FindReplaceDialog() override;

    // One dialog at a time: when the last one built is still open, it is raised and activated
    // and true is returned; the opener then builds no second one.
    static bool raiseOpen();

    QPointer<QWidget> mainWindow;   // kept, not read
    QPointer<QsciScintilla> textPad; // the editor every slot searches and changes
    std::unique_ptr<Configuration> c;

    QTabWidget *tabWidget = nullptr;
    QWidget *findDialog = nullptr;    // tab 0
    QWidget *replaceDialog = nullptr; // tab 1

    QLineEdit *find_findText = nullptr;
    QPushButton *find_findButton = nullptr;
    QRadioButton *find_downButton = nullptr;
    QRadioButton *find_upButton = nullptr;
    QCheckBox *find_matchCase = nullptr;
    QLabel *find_labelSearch = nullptr;
    QLabel *find_labelDirect = nullptr;

    QPushButton *replace_findButton = nullptr;
    QLabel *replace_labelDirect = nullptr;
    QLabel *replace_labelSearch = nullptr;
    QLineEdit *replace_findText = nullptr;
    QRadioButton *replace_upButton = nullptr;
    QRadioButton *replace_downButton = nullptr;
    QCheckBox *replace_matchCase = nullptr;
    QLineEdit *replace_replaceText = nullptr;
    QLabel *replace_labelReplace = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAllButton = nullptr;

    bool isFind = false;      // whether the last replace's search found a match
    bool firstSearch = true;  // the next find-button press is the first for this search text
    int line = -1;            // origin of the incremental search; -1, -1: none
    int index = -1;

    void initUI();
    void retranslateUi();
    void center();
    // The result of replace all: the count, or that nothing was replaced. The learner's texts are
    // shown as typed (never read as markup).
    void messageBoxShow(int i, const QString &find_text, const QString &replace_text);
    // The text of the replace-all result for a count above 0, as plain text.
    static QString replacedMessage(int i, const QString &find_text, const QString &replace_text);

public slots:
    void tabWidgetChanged(int index);
    void btnstate(QRadioButton *btn);
    void findTextChange();
    void textPadClicked();
    void find_btnClick();
    void replace_findbtnClick();
    void replace_btnClick();
    void replaceAll_btnClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void findNext(QRadioButton *upButton, QCheckBox *matchCase, QLineEdit *findText);
    // The searches go through textsearch (the Turkish letter-case rule), on the editor's byte
    // positions. search selects the match it finds, as the editor's own find would.
    bool search(const QString &text, bool cs, bool wrap, bool forward, long from);
    long selectionEdge(bool start) const;
    void selectBytes(long start, long end);
    // Replaces the bytes [start, end); returns the end of the new text.
    long replaceBytes(long start, long end, const QByteArray &replacement);
    // Whether the editor's selection is exactly one match of text under the case setting.
    bool selectionMatches(const QString &text, bool cs) const;
    void editorClosed();

    bool m_lastSearchFound = false; // whether the dialog's most recent search found a match
};
