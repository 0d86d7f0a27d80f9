#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

#include "configuration.h"
#include "diagnostic.h"

class QEvent;
class QTableWidget;
class QsciScintilla;

// The close button at the right end of the panel's header line. It shows "close-hover.png"
// at rest and "close.png" under the pointer. The panel connects nothing to it.
class ConsoleCloseButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ConsoleCloseButton(QWidget *parent = nullptr);

    QString parentdir; // the program folder, native form, no trailing separator

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The error list panel: the diagnostics of one editor, one row each (severity icon, message,
// file name, line counted from 1). The diagnostics controller fills and empties it; a click on
// a row marks that diagnostic's lines in the editor with indicator 1. GUI thread only.
class ErrorConsole : public QWidget
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings cannot be read.
    ErrorConsole();

    // The list last handed to add() (the caller's object, not a copy); none before the first
    // add() and after the run action resets it.
    DiagnosticList message;
    QPointer<QsciScintilla> textPad; // the editor whose diagnostics are listed
    QTableWidget *tableWidget = nullptr;
    ConsoleCloseButton *closeButton = nullptr;
    Configuration c;

    // Plays the error sound without waiting for it (on its own thread). Tests replace it.
    std::function<void(const QString &path)> playSound;

    void createTable();
    // The list shows `message`, the rows of `textPad`; they go when that editor does.
    void add(const DiagnosticList &message, QsciScintilla *textPad, bool sound = true);
    // `textPad`'s tab closed: its rows go if they are the ones shown.
    void forget(QsciScintilla *textPad);
    void addCmdMessage(const DiagnosticList &message, QsciScintilla *textPad);
    void clear();

    // The error mark.
    void Indicator(int row, int column);
    void textPadClear(QsciScintilla *textPad);
    void closeTab(QsciScintilla *textPad);

    // The file column's text: the base name of the path normalised with "/" and "\" both as
    // separators ("." for an empty path).
    static QString displayFileName(const QString &file);
    // The picture of a severity word (exact, case-sensitive match).
    static QString severityPicture(const QString &severity);
    static QString programFolder();

    // The row's message as the cell shows it: a very long text is cut so that wrapping it
    // cannot stall the window.
    static QString cellMessage(const QString &message);
    static constexpr int kMaxCellChars = 20000;

private:
    QMetaObject::Connection m_editorGone; // the listed editor's destroyed()
};
