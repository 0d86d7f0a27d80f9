#pragma once

#include <QLabel>
#include <QPointer>
#include <QStringList>

#include <functional>

#include "configuration.h"
#include "dialog.h"

class QCheckBox;
class QFontDialog;
class QLineEdit;
class QMouseEvent;
class QSpinBox;

// A label that reports every mouse press on it (any button, anywhere in its rectangle) as
// clicked(); the press goes no further. Its link text is never followed.
class clickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit clickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *ev) override;
};

// The editor settings window "Editör Ayarları": the interface and code fonts, the tab width, the
// chat-assistant, usage-data and exam-data switches, and the usage-data actions. It reads the
// settings file once, when built, into its own store c; every change is written through c at
// once (the whole file, atomically), the tab width only on "TAMAM". Open windows keep their
// settings: the rest of the program reads the file when it next starts. GUI thread only.
//
// The dialog's own resize and close operations are resizeFont() and closeSaving() here, and its
// font size is fontSize, so the QWidget members of those names keep their meaning; the main
// window passed in is mainWindow (Dialog).
class SettingsDialog : public Dialog
{
    Q_OBJECT
public:
    // Throws ConfigError when a setting it shows is missing or malformed (an editor font size or
    // tab width that is not a whole number); nothing is written then.
    explicit SettingsDialog(QWidget *parent = nullptr, QObject *textPad = nullptr);

    void resizeFont();
    void initUI();
    void center();

    // Handlers; none lets an exception out (each writes "<name> <reason>" to standard output).
    void changeCodeFont();
    void changeEditorFont();
    void _okButton();
    void deleteAllLogFolder();
    void yesButton();
    void openLogFolder();
    void logging();
    void chatbotControl();
    void examDataPermitControl();
    // Stores the tab width and ends the dialog accepted.
    void closeSaving();

    // The font steps after the chooser, for a confirmed choice.
    void applyEditorFont(const QFont &font);
    void applyCodeFont(const QFont &font);

    QPointer<QObject> textPad; // kept, not used
    Configuration c;
    int fontSize = 0; // point size of the dialog's font; set by resizeFont()

    QFontDialog *codeFontDialog = nullptr;
    QFontDialog *editorFontDialog = nullptr;
    QLineEdit *editorBox = nullptr;
    QLineEdit *editorSizeBox = nullptr;
    QLineEdit *codeBox = nullptr;
    QLineEdit *codeSizeBox = nullptr;
    QSpinBox *tabWidthBox = nullptr;
    QCheckBox *chatbotStatus = nullptr;
    QCheckBox *loggingCase = nullptr;
    QCheckBox *checkExam = nullptr;

private:
    // Lets every label of the panel take the lines its text needs inside panelWidth, moving the
    // rows below down; returns how much wider and taller the panel became.
    static QSize fitRows(QWidget *panel, int panelWidth);
    void storeSwitch(QCheckBox *box, const QString &section, const QString &key, const char *handler,
                     const QString &what);
    // Runs a change of the copy c and its write. A write that fails puts the copy back as the
    // file holds it, prints "<handler> <reason>", tells the learner in a box what (a Turkish name
    // of the setting) was not kept and gives false; other failures go to the caller.
    bool keep(const char *handler, const QString &what, const std::function<void()> &change);
    bool storeTabWidth();
    QStringList m_notKept; // what could not be written since the dialog opened
};
