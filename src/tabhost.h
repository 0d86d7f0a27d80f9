#pragma once

class CodeEditor;
class CodeView;
class QStatusBar;
class TabWidget;

// What the document tab set, the outline and the check dialogs may touch of the main window: files
// and tabs. The main window is its one implementation; the tab set finds it as the window it was
// given, the outline and the dialogs are given it. An editor asks its window through its own
// EditorHost (editorhost.h) instead, and knows neither the tab set nor the outline. GUI thread only.
class TabHost
{
public:
    virtual ~TabHost() = default;

    // The window's document tab set; none while it is being built.
    virtual TabWidget *documentTabs() const = 0;
    // The outline object; none while it is being built.
    virtual CodeView *outlineView() const = 0;
    // The window's status bar ("mainStatusBar").
    virtual QStatusBar *mainStatusBar() const = 0;
    // A started exam holds its editor's tab open.
    virtual bool examStarted() const = 0;
    // The window follows `editor`: title, working folder, outline.
    virtual void refresh(CodeEditor *editor) = 0;
    // Saves `editor` (a new document through the save-as dialog); true when its text reached its file.
    virtual bool save(CodeEditor *editor) = 0;
    // The save before a tool reads the editor's file (the style check, the dead-code scan, the
    // compile): true when the file then holds the editor's text.
    virtual bool saveForReading(CodeEditor *editor) = 0;
    // Enables or disables the editing actions and the run button.
    virtual void changeToolbarButtonActive(bool activeState) = 0;

protected:
    TabHost() = default;
    TabHost(const TabHost &) = default;
    TabHost &operator=(const TabHost &) = default;
};
