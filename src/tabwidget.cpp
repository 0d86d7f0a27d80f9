#include "tabwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTabBar>

#include "codeeditor.h"
#include "codeview.h"
#include "customizemessagebox.h"
#include "failure.h"
#include "tabhost.h"

namespace {
// Notices Escape on the open question box: the learner dismissed the question without
// answering it, which must not count as "Hayır".
class DismissWatcher : public QObject
{
public:
    DismissWatcher() { qApp->installEventFilter(this); }
    ~DismissWatcher() override { qApp->removeEventFilter(this); }
    bool dismissed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && qobject_cast<QMessageBox *>(widget->window()))
                dismissed = true;
        } else if (event->type() == QEvent::Close && qobject_cast<QMessageBox *>(watched)) {
            dismissed = true;
        }
        return false;
    }
};

}

const QString TabWidget::newDocumentText = QStringLiteral("Program*");

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(nullptr)
    , mainWindow(parent)
{
    if (parent)
        parent->setObjectName(QStringLiteral("tabWidgetMainWindow"));
    tabBar()->setObjectName(QStringLiteral("tabWidgetTabBar"));
    c = std::make_unique<Configuration>();
    tabFont = QFont(c->getEditorFont(), c->getEditorFontSize());
    tabBar()->setFont(tabFont);
    setMovable(true);
    setTabsClosable(true);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int i) { closeTab(i); });
    connect(this, &QTabWidget::currentChanged, this, &TabWidget::changeTab);
    codeView = nullptr;
}

TabWidget::~TabWidget() = default;

TabHost *TabWidget::host() const
{
    return dynamic_cast<TabHost *>(mainWindow.data());
}

QString TabWidget::fileNameOf(const QString &path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

void TabWidget::newTab(CodeEditor *editor, CodeView *)
{
    if (!editor)
        return;
    // Back at the text its file holds (undone to the last save), the tab loses its mark too.
    connect(editor, &QsciScintilla::modificationChanged, this, [this, editor](bool modified) {
        const int at = indexOf(editor);
        if (modified || at < 0 || editor->filename().isEmpty())
            return;
        QString text = tabText(at);
        if (text.contains(QLatin1Char('*')))
            setTabText(at, text.remove(QLatin1Char('*')));
    });
    connect(editor, &CodeEditor::fileChanged, this, [this, editor] { followFile(editor); });
    if (editor->filename().isEmpty()) {
        addTab(editor, newDocumentText);
        return;
    }
    addTab(editor, fileNameOf(editor->filename()));
    setTabToolTip(count() - 1, editor->filename());
    // Its text was just read from its file: unmodified, as its tab shows (the library's own text
    // replacement leaves the document modified).
    editor->setModified(false);
    if (TabHost *h = host())
        codeView = h->outlineView();
}

bool TabWidget::closeTab(int index)
{
    // The editor of a started exam stays until the exam is sent: its text is the answer.
    TabHost *h = host();
    if (h && h->examStarted() && index >= 0 && index < count()) {
        try {
            CustomizeMessageBox_Ok(QStringLiteral("Sınavınız devam ediyor; sınavınızı göndermeden kod editörünüzü "
                                                  "kapatamazsınız."),
                                   QMessageBox::Critical);
        } catch (const std::exception &e) {
            // No box could be shown: the tab stays all the same, and the status bar says why.
            TALVO_REPORT_TELL(e, QStringLiteral("Sınavınız devam ediyor; sınavınızı göndermeden kod editörünüzü kapatamazsınız."),
                              failure::Tell::StatusBar);
        }
        return false;
    }
    emit closingTab();
    bool closed = false;
    if (index >= 0 && index < count()) {
        // From here on the tab is its editor: the question and the save run event loops in which
        // other tabs may come, go or move.
        const QPointer<QWidget> editor = widget(index);
        if (currentIndex() != index)
            setCurrentIndex(index);
        if (tabText(indexOf(editor)).contains(QLatin1Char('*'))) {
            const SaveAnswer answer = askSave();
            if (!editor || indexOf(editor) < 0) {
                closed = true; // it went while the question was open
            } else {
                switch (answer) {
                case SaveAnswer::Save: {
                    auto *codeEditor = qobject_cast<CodeEditor *>(editor.data());
                    // Every tab holds an editor; without one the tab stays.
                    TALVO_CHECK(codeEditor, break);
                    closed = saveYesClick(codeEditor);
                    break;
                }
                case SaveAnswer::Discard:
                    saveNoClick(editor);
                    closed = true;
                    break;
                case SaveAnswer::Keep:
                    break;
                }
            }
        } else {
            removeTabAndEditor(editor);
            closed = true;
        }
    }
    if (currentIndex() == -1) {
        if (mainWindow)
            mainWindow->setWindowTitle(QStringLiteral("TalVo Kod Editörü"));
        setEditingActionsActive(false);
    }
    return closed;
}

bool TabWidget::saveYesClick(CodeEditor *editor)
{
    const QPointer<CodeEditor> held(editor);
    // Unsaved work is never dropped: a save that failed or was cancelled keeps the tab.
    if (!held || !saveEditor(held))
        return false;
    // The save may have closed other tabs (a save as onto their file): this tab is found again.
    removeTabAndEditor(held);
    return true;
}

void TabWidget::saveNoClick(QWidget *editor)
{
    removeTabAndEditor(editor);
}

void TabWidget::markSaved(CodeEditor *editor, const QString &name)
{
    const int at = editor ? indexOf(editor) : -1;
    if (at < 0)
        return;
    setTabText(at, name);
    editor->setModified(false);
}

void TabWidget::followFile(CodeEditor *editor)
{
    const int at = indexOf(editor);
    if (at < 0)
        return;
    const QString file = editor->filename();
    setTabToolTip(at, file);
    // A document without a file is a new one, unsaved by nature; otherwise the unsaved mark stays
    // until a save clears it.
    if (file.isEmpty()) {
        setTabText(at, newDocumentText);
        return;
    }
    const bool unsaved = tabText(at).contains(QLatin1Char('*'));
    setTabText(at, fileNameOf(file) + (unsaved ? QStringLiteral("*") : QString()));
}

void TabWidget::removeTabAndEditor(QWidget *editor)
{
    const int i = editor ? indexOf(editor) : -1;
    if (i < 0)
        return;
    emit editorClosed(editor);
    removeTab(i);
    editor->hide();
    editor->deleteLater();
}

void TabWidget::changeTab(int index)
{
    CodeEditor *editor = nullptr;
    if (count() - 1 >= 0) {
        setCurrentIndex(index);
        editor = currentEditor();
        const QString text = editor ? editor->text() : QString();
        if (TabHost *h = host(); !codeView && h)
            codeView = h->outlineView();
        refreshCodeView(text);
    }
    if (TabHost *h = host(); editor && h)
        h->refresh(editor);
}

void TabWidget::refreshCodeView(const QString &text)
{
    if (text.isEmpty() || !codeView)
        return;
    codeView->updateCodeView(codeView->makeDictForCodeView(text));
}

CodeEditor *TabWidget::currentEditor() const
{
    return qobject_cast<CodeEditor *>(currentWidget());
}

TabWidget::SaveAnswer TabWidget::askSave()
{
    SaveAnswer answer = SaveAnswer::Keep;
    try {
        DismissWatcher watcher;
        CustomizeMessageBox_Yes_No(QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"),
                                   [&answer] { answer = SaveAnswer::Save; },
                                   [&answer, &watcher] {
                                       answer = watcher.dismissed ? SaveAnswer::Keep : SaveAnswer::Discard;
                                   });
    } catch (const std::exception &e) {
        // No question could be asked: the tab and its text stay, and the learner hears why.
        TALVO_REPORT_TELL(e, QStringLiteral("Kaydetme sorusu gösterilemedi: %1").arg(QString::fromUtf8(e.what())),
                          failure::Tell::StatusBar);
        answer = SaveAnswer::Keep;
    }
    return answer;
}

bool TabWidget::saveEditor(CodeEditor *editor)
{
    TabHost *h = host();
    return h && h->save(editor);
}

void TabWidget::setEditingActionsActive(bool active)
{
    if (TabHost *h = host())
        h->changeToolbarButtonActive(active);
}
