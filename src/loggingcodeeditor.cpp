#include "loggingcodeeditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QMetaObject>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>

#include <Qsci/qscicommandset.h>

#include "SyntaxCheck.h"
#include "activitylog.h"
#include "configuration.h"
#include "failure.h"
#include "editorhost.h"
#include "tabmenu.h"

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Control || key == Qt::Key_Meta;
}

} // namespace

LoggingCodeEditor::LoggingCodeEditor(QWidget *parent, writeLog *logAndInd, QObject *menus)
    : CodeEditor(parent)
    , logAndInd(logAndInd)
    , menus(menus)
    , mainParent(parent)
{
}

LoggingCodeEditor::~LoggingCodeEditor()
{
    delete warningMes.data(); // parentless: it would outlive the tab
}

void LoggingCodeEditor::record(const QString &message) const
{
    activitylog::logfunc(message, QString(), nlohmann::ordered_json(),
                         dynamic_cast<const activitylog::LogHost *>(mainParent.data()));
}

void LoggingCodeEditor::paste()
{
    CodeEditor::paste();
    record(QStringLiteral("Yapıştır: ") + QApplication::clipboard()->text());
}

QString LoggingCodeEditor::keyName(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QString name;
    switch (key) {
    case Qt::Key_Tab: name = QStringLiteral("TAB"); break;
    case Qt::Key_Enter:
    case Qt::Key_Return: name = QStringLiteral("ENTER"); break;
    case Qt::Key_Space: name = QStringLiteral("SPC"); break;
    case Qt::Key_Home: name = QStringLiteral("HOME"); break;
    case Qt::Key_Insert: name = QStringLiteral("INSERT"); break;
    case Qt::Key_End: name = QStringLiteral("END"); break;
    case Qt::Key_Delete: name = QStringLiteral("DELETE"); break;
    case Qt::Key_Control: name = QStringLiteral("CTRL"); break;
    case Qt::Key_Up: name = QStringLiteral("UP"); break;
    case Qt::Key_Down: name = QStringLiteral("DOWN"); break;
    case Qt::Key_Left: name = QStringLiteral("LEFT"); break;
    case Qt::Key_Right: name = QStringLiteral("RIGHT"); break;
    case Qt::Key_Escape: name = QStringLiteral("ESC"); break;
    case Qt::Key_Backspace: name = QStringLiteral("BCKSPC"); break;
    default: name = text; break;
    }
    // Control, Alt and Meta (not Shift, not the keypad) make a combination name.
    const int MOD_MASK = int(Qt::CTRL | Qt::ALT | Qt::META);
    const int mods = int(modifiers);
    if (mods != 0 && (mods & ~MOD_MASK) == 0 && key > 0 && !isModifierKey(key))
        name = QKeySequence(mods + key).toString();
    return name;
}

namespace {

// Whether an enabled action of the window answers this key where the learner can reach it (one
// of its widgets shown), as Qt's shortcut map would find it: with and without Shift, since
// "Ctrl++" arrives as Ctrl+Shift+Plus on most keyboards.
bool windowActionTakes(const QWidget *window, const QKeyEvent *key, bool shownOnly = true)
{
    if (!window || key->key() == 0 || key->key() == Qt::Key_unknown)
        return false;
    const int modifiers = int(key->modifiers() & ~Qt::KeypadModifier);
    const QKeySequence exact(key->key() | modifiers);
    const QKeySequence unshifted(key->key() | (modifiers & ~int(Qt::ShiftModifier)));
    for (QAction *action : window->findChildren<QAction *>()) {
        if (!action->isEnabled() || action->shortcut().isEmpty())
            continue;
        const QKeySequence s = action->shortcut();
        if (s.matches(exact) != QKeySequence::ExactMatch && s.matches(unshifted) != QKeySequence::ExactMatch)
            continue;
        if (!shownOnly)
            return true;
        for (const QWidget *w : action->associatedWidgets())
            if (w->isVisible())
                return true;
    }
    return false;
}

// Whether the editor's own key map binds this key (Ctrl+Z, Ctrl+Shift+Z, the zoom keys, ...).
bool editorMapTakes(QsciScintilla *editor, const QKeyEvent *key)
{
    const int modifiers = int(key->modifiers() & ~Qt::KeypadModifier);
    QsciCommandSet *commands = editor->standardCommands();
    return commands->boundTo(key->key() | modifiers)
           || commands->boundTo(key->key() | (modifiers & ~int(Qt::ShiftModifier)));
}

} // namespace

bool LoggingCodeEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        bool toAction = windowActionTakes(window(), key);
        // A Ctrl key brings the first ribbon page forward (keyPressEvent); one of the editor's own
        // map does so first, so that Ctrl+Z typed while another page shows is still the action
        // "Geri Al" on that page, logged as such, not an undo of the editor's logged as a key.
        if (!toAction && (key->modifiers() & Qt::ControlModifier) && editorMapTakes(this, key)
            && windowActionTakes(window(), key, false)) {
            showFirstRibbonPage();
            toAction = windowActionTakes(window(), key);
        }
        if (toAction) {
            event->ignore(); // not overridden: the shortcut goes to the action
            return true;
        }
    }
    return CodeEditor::event(event);
}

void LoggingCodeEditor::keyPressEvent(QKeyEvent *event)
{
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    const QPair<int, int> prev_position(line, index);
    CodeEditor::keyPressEvent(event);
    getCursorPosition(&line, &index);
    const QPair<int, int> position(line, index);

    clearMarks();
    const int key = event->key();
    if (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Delete || key == Qt::Key_Backspace)
        shiftMarks(prev_position, position);

    const QString key_pressed = keyName(key, event->modifiers(), event->text());
    if (key_pressed.contains(QLatin1String("Ctrl")) || key_pressed.contains(QLatin1String("CTRL")) || key == Qt::Key_F10) {
        showFirstRibbonPage();
        if (key == Qt::Key_F10)
            startInterpreter();
    }
    if (key_pressed == QLatin1String("Ctrl+V"))
        record(QStringLiteral("Yapıştır: ") + QApplication::clipboard()->text()); // pasted by now
    else if (!isModifierKey(key))
        record(QStringLiteral("Basılan Tuş: ") + key_pressed);
}

void LoggingCodeEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        if (forceNewPage().value_or(false) && !text().isEmpty()) {
            newPageWarningShow();
            event->ignore();
            return;
        }
        event->accept();
    } else {
        event->ignore();
    }
}

bool LoggingCodeEditor::dropStartsOwnLine(const QPoint &point)
{
    // The position the drop lands on: the nearest one, so past the end of a line's text (or below
    // the last line) it is the end of that line.
    const long pos = SendScintilla(SCI_POSITIONFROMPOINT, ulong(qMax(0, point.x())), long(qMax(0, point.y())));
    const long line = SendScintilla(SCI_LINEFROMPOSITION, ulong(pos));
    if (pos < SendScintilla(SCI_GETLINEENDPOSITION, ulong(line)))
        return false;
    return !text(int(line)).trimmed().isEmpty();
}

void LoggingCodeEditor::dropEvent(QDropEvent *event)
{
    // A snippet dropped past the end of a line's text starts on a line of its own instead of
    // being glued to that text. Text moved within the editor itself lands where it is dropped.
    QObject *source = event->source();
    const bool fromOutside = !source || (source != this && source != viewport());
    if (fromOutside && event->mimeData()->hasText() && dropStartsOwnLine(event->pos())) {
        QMimeData ownLine;
        ownLine.setText(QLatin1Char('\n') + event->mimeData()->text());
        QDropEvent moved(event->posF(), event->possibleActions(), &ownLine, event->mouseButtons(),
                         event->keyboardModifiers(), event->type());
        moved.setDropAction(event->dropAction());
        CodeEditor::dropEvent(&moved);
        event->setDropAction(moved.dropAction());
        event->setAccepted(moved.isAccepted());
    } else {
        CodeEditor::dropEvent(event);
    }
    const QString message = QStringLiteral("Sürükle: ") + event->mimeData()->text();
    move_cursor_to_end();
    record(message);
}

void LoggingCodeEditor::move_cursor_to_end()
{
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    setCursorPosition(line, index);
    ensureCursorVisible();
    ensureLineVisible(line);
}

void LoggingCodeEditor::messenger(const QString &string)
{
    record(string);
}

void LoggingCodeEditor::newPageWarningShow()
{
    delete warningMes.data();
    auto *box = new QMessageBox();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal); // the learner keeps working beside it
    box->setWindowFlags(box->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("Sürüklemek istediğiniz sayfada yazılmış kodlar var. Bu kod örneğini çalıştırmak için "
                                "<b> yeni bir sayfa</b> oluşturup o sayfaya <b>sürükleyebilirsiniz.</b>"));
    QFont font;
    int size = 10;
    try {
        font.setFamily(fileState().c->getEditorFont());
        size = fileState().c->getHistoryMenuFontSize();
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
        // The box still shows, in the default family and size.
    }
    font.setPointSize(size + 6);
    box->setFont(font);
    QFile sheet(Configuration::getHomeDir() + QStringLiteral("qssfiles/qmessagebox.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        box->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box->setWindowTitle(QStringLiteral("Uyarı"));
    warningMes = box;
    box->show();
}

void LoggingCodeEditor::clearMarks()
{
    if (logAndInd)
        logAndInd->clearIndıcator(this);
}

void LoggingCodeEditor::shiftMarks(const QPair<int, int> &prev_position, const QPair<int, int> &position)
{
    if (logAndInd)
        logAndInd->updateLines(this, prev_position, position);
}

void LoggingCodeEditor::showFirstRibbonPage()
{
    if (auto *host = dynamic_cast<EditorHost *>(mainParent.data()))
        host->showFirstRibbonPage();
}

void LoggingCodeEditor::startInterpreter()
{
    if (mainParent)
        QMetaObject::invokeMethod(mainParent.data(), "interpreter", Qt::DirectConnection);
}

std::optional<bool> LoggingCodeEditor::forceNewPage() const
{
    if (!menus)
        return std::nullopt;
    const QVariant flag = menus->property("forceNewPage");
    if (!flag.isValid())
        return std::nullopt;
    return flag.toBool();
}
