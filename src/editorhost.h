#pragma once

#include <QList>
#include <QStringList>

class CodeEditor;
class QString;

// What an editor asks of the window it was made in, in the editor's own words: the window
// follows it, its tab shows its unsaved mark, its outline is shown, its status lines are told and
// the checks of its context menu run. The editor knows neither the tab set nor the outline: the
// main window is the one implementation (src/talvo_editor.cpp) and the editor finds it as the
// window it was given; an editor of no such window asks nothing. GUI thread only.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // --- This editor in the window
    // The editor has the keyboard: the window follows it (title, working folder, outline).
    virtual void editorFocused(CodeEditor *editor) = 0;
    // The editor's text changed: its tab, wherever it is, shows the unsaved mark, and while the
    // dead-code dialog runs for it outside the first tab the learner is reminded to refresh the
    // outline. False when the window has its tab set but no tab open: the editor's help-keyword
    // marks then wait.
    virtual bool editorTextChanged(CodeEditor *editor) = 0;
    // A line in the window's status bar for 3 seconds.
    virtual void editorStatus(const QString &text) = 0;
    // The editor's Escape: the ribbon shows its first page.
    virtual void showFirstRibbonPage() = 0;

    // --- This editor's outline
    // Whether the window shows an outline (none while it is being built): only then does the
    // editor keep its outline from change to change.
    virtual bool outlineShown() const = 0;
    // This editor's outline changed: its class and def lines (stripped) and their 1-based line
    // numbers, ascending.
    virtual void outlineChanged(CodeEditor *editor, const QStringList &code, const QList<int> &lines) = 0;
    // This editor's outline is read again from `text` (empty: no outline).
    virtual void outlineReadFrom(CodeEditor *editor, const QString &text) = 0;

    // --- The checks of its context menu (on the window's current editor, saved first)
    virtual void findDeadCode(CodeEditor *editor) = 0;
    virtual void checkStyle(CodeEditor *editor) = 0;

protected:
    EditorHost() = default;
    EditorHost(const EditorHost &) = default;
    EditorHost &operator=(const EditorHost &) = default;
};
