#pragma once

#include <QPointer>
#include <QString>

#include <optional>

#include "codeeditor.h"

class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMessageBox;
class writeLog;

namespace activitylog {
class LogHost;
}

// The editor of every document tab: the code editor plus activity-log records of the learner's
// keys, pastes, drops and chosen autocompletion words. Its keys also clear and shift the
// diagnostics' error marks, switch the ribbon to its first page on Control combinations and F10,
// and start the interpreter on F10. GUI thread only.
class LoggingCodeEditor : public CodeEditor
{
    Q_OBJECT
public:
    // `parent` is the main window (it must be the activity log's host); `logAndInd` the shared
    // diagnostics object; `menus` the left menu, whose "forceNewPage" property tells whether the
    // active snippet category wants a new page. Throws ConfigError as CodeEditor does.
    explicit LoggingCodeEditor(QWidget *parent = nullptr, writeLog *logAndInd = nullptr, QObject *menus = nullptr);
    ~LoggingCodeEditor() override;

    writeLog *logAndInd = nullptr; // owned by the main window, which outlives its tabs
    QPointer<QObject> menus;
    // The main window, kept from construction: the tab set reparents the editor later.
    // (`parent` in the program's other text; QObject::parent() keeps its meaning here.)
    QPointer<QWidget> mainParent;
    QPointer<QMessageBox> warningMes; // the new-page warning shown last

    void move_cursor_to_end();
    void newPageWarningShow();

public slots:
    void paste() override;
    void messenger(const QString &string) override;

protected:
    // Keys that an enabled, shown action of the window carries (Ctrl+Z "Geri Al", the zoom keys,
    // ...) go to that action, so the keyboard triggers and logs it as a click does, instead of
    // being taken by the editor's own key map.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Calls into the main window and the diagnostics object, overridable for tests.
    virtual void clearMarks();                     // logAndInd.clearIndıcator(this)
    virtual void shiftMarks(const QPair<int, int> &prev_position, const QPair<int, int> &position); // logAndInd.updateLines
    virtual void showFirstRibbonPage();            // tab_widget.TalvoTabs.setCurrentIndex(0)
    virtual void startInterpreter();               // the main window's interpreter()
    virtual std::optional<bool> forceNewPage() const; // none before the first category

    // The key's name as the record writes it (the combination rule included).
    static QString keyName(int key, Qt::KeyboardModifiers modifiers, const QString &text);

private:
    void record(const QString &message) const;
    // Whether text dropped at this point of the viewport lands past the end of a line's text.
    bool dropStartsOwnLine(const QPoint &point);
};
