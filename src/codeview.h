#pragma once

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <memory>

class CodeEditor;
class QMenu;
class TabHost;
class TabWidget;

// The main window's code outline: the class and def lines of the current document, and the
// dead-code action of the editor's context menu. A parentless list that is never shown and never
// holds an item; the main window that makes it deletes it. GUI thread only.
class CodeView : public QListWidget
{
    Q_OBJECT
public:
    // `host` is the main window, which the dialogs opened from here are given too.
    CodeView(TabHost *host, TabWidget *notebook);
    ~CodeView() override;

    QPointer<TabWidget> notebook;
    QStringList code;        // stripped outline lines, ascending line order
    QList<int> linenumbers;  // their 1-based line numbers
    std::unique_ptr<QMenu> popMenu;

    // Line number (1-based) -> stripped line, for every line that opens with "class " or "def ".
    static QMap<int, QString> makeDictForCodeView(const QString &text = QString());
    void updateCodeView(const QMap<int, QString> &codeViewDict);
    // The same with the outline as its two lists (ascending line numbers).
    void setOutline(const QStringList &outlineCode, const QList<int> &outlineLines);
    void refresh();

public slots:
    void onCode();
    void onCodeCheck();
    void onCompile();
    void openMenu(const QPoint &position);
    void gotoPos();

private:
    TabHost *const windowHost;
    QPointer<QObject> window; // the host as an object: null once it is gone
    // The window as a host; none once it is gone.
    TabHost *host() const { return window ? windowHost : nullptr; }
    void showStatus(const QString &text, int ms = 3000) const;
    // Clears the selection and saves the current tab; the editor, or none when there is no
    // tab or it went away during the save. saved: whether its file now holds its text.
    QPointer<CodeEditor> saveCurrentEditor(bool *saved);
    // When the editor's file does not hold its text (its save failed or was cancelled), says
    // that `what` (a text with "%1" for the file's name) was not done, and gives true.
    bool refusedUnsaved(const CodeEditor &editor, bool saved, const QString &what) const;
};
