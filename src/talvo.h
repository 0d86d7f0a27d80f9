#pragma once

#include <QMainWindow>
#include <QPointer>

class CodeEditor;
class CodeView;
class QStatusBar;
class TabWidget;

// The program's main window: the hub through which panels and dialogs reach each other.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QPointer<CodeEditor> textPad;   // editor of the current tab, or none
    TabWidget *notebook = nullptr;   // the document tab set
    CodeView *codeView = nullptr;    // the outline object, never shown
    QStatusBar *statusBar = nullptr; // "mainStatusBar"

public slots:
    void refresh(CodeEditor *textPad);
    bool save();
};
