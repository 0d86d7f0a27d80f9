#pragma once

#include <QFont>
#include <QPointer>
#include <QTabWidget>

#include <memory>

#include "configuration.h"

class CodeEditor;
class CodeView;
class QWidget;
class TabHost;

// The main window's document tabs. A "*" anywhere in a tab's text marks unsaved work; closing
// such a tab asks first, and the tab stays open unless its text was saved or the learner chose
// to drop it. A closed tab's editor is deleted. GUI thread only.
class TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    // The learner's answer to the save question.
    enum class SaveAnswer { Save, Discard, Keep };

    // Throws ConfigError when the interface font settings are missing. `parent` is the main
    // window; the tab set reaches it only as its TabHost.
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;
    // A tab's text (its unsaved mark) set on the tab bar: QTabWidget's own lays out and repaints the
    // whole tab widget, the editor's scroll bar beside its view included (see event). A text that
    // moves no tab (a tab keeps room for its mark) repaints that tab alone.
    void setTabText(int index, const QString &text);

    QPointer<QWidget> mainWindow;
    std::unique_ptr<Configuration> c;
    QFont tabFont;                  // the tab bar's font (QWidget::font() keeps its meaning)
    QPointer<CodeView> codeView;    // taken from the main window when first needed

    // The one current editor of the program: the current tab's, none when no tab is open.
    // Everyone asks here; nobody keeps a copy across a dialog.
    CodeEditor *currentEditor() const;
    CodeEditor *textPad() const { return currentEditor(); }
    CodeEditor *getCurrentTextPad() const { return currentEditor(); }

    void newTab(CodeEditor *editor = nullptr, CodeView *codeView = nullptr);
    // Closes tab `index`; returns false when the tab stays open (no such tab, save failed or
    // cancelled, question dismissed). The tab is held by its editor from the start: whatever
    // the question and the save do to other tabs, this one (and only this one) goes. A tab that
    // went meanwhile (a save as onto its file) counts as closed.
    bool closeTab(int index);
    // Saves `editor` and removes its tab; false (the tab stays) when the save did not reach a file.
    bool saveYesClick(CodeEditor *editor);
    // Removes the tab of `editor` unsaved, wherever that tab is now; nothing when it has none.
    void saveNoClick(QWidget *editor);
    // The editor's text is what its file holds now: its tab shows `name` without the unsaved mark,
    // and the editor's modified state is cleared with it, so that the two agree.
    void markSaved(CodeEditor *editor, const QString &name);
    void changeTab(int index);
    void refreshCodeView(const QString &text = QString());
    // A tab's text for a file: the part after the last "/" or "\".
    static QString fileNameOf(const QString &path);
    // The tab's text of a document without a file.
    static const QString newDocumentText;

signals:
    // At the start of every close, before anything is decided.
    void closingTab();
    // When a tab really goes, just before it is removed: its editor, to forget what is held for it.
    void editorClosed(QWidget *editor);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    // The question "Dosya Kaydedilmedi / Şimdi Kaydet ?": Evet, Hayır, or dismissed (Escape).
    virtual SaveAnswer askSave();
    // Saves this editor through the main window; true when the text reached its file.
    virtual bool saveEditor(CodeEditor *editor);
    // Enables or disables the main window's editing actions and run button.
    virtual void setEditingActionsActive(bool active);

private:
    // What the window's layout was last told of the tab set (see event).
    QPointer<QWidget> pageStack;
    bool toldHints = false;
    bool pagesAsked = false;
    QSize toldBarHint, toldBarMinimum;
    // The main window as a host; none without one.
    TabHost *host() const;
    // The editor's tab shows its file: the file's name (its unsaved mark kept) and, as tooltip,
    // its path.
    void followFile(CodeEditor *editor);
    void removeTabAndEditor(QWidget *editor);
    // Closes or takes back what belongs to the editor (its check dialogs, its open menus) before
    // it is deleted.
    void letGoOf(QWidget *editor);
};
