#include "tabwidget.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <vector>

#include "checkresultdialog.h"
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

// A tab keeps room for the unsaved mark, marked or not: putting the mark on or taking it off
// changes that tab's text and nothing around it (no tab moves, the bar keeps its width).
class DocumentTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        const QString text = tabText(index);
        const bool across = shape() == RoundedNorth || shape() == RoundedSouth || shape() == TriangularNorth
                            || shape() == TriangularSouth;
        if (across && !text.endsWith(QLatin1Char('*')))
            size.rwidth() += markWidth(text);
        return size;
    }
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            markWidths.clear();
        QTabBar::changeEvent(e);
    }

private:
    // What the mark adds to the text's width, measured as the tab measures its text.
    int markWidth(const QString &text) const
    {
        const auto known = markWidths.constFind(text);
        if (known != markWidths.constEnd())
            return *known;
        if (markWidths.size() > 256)
            markWidths.clear();
        const QFontMetrics metrics = fontMetrics();
        const int width = metrics.size(Qt::TextShowMnemonic, text + QLatin1Char('*')).width()
                          - metrics.size(Qt::TextShowMnemonic, text).width();
        markWidths.insert(text, width);
        return width;
    }
    mutable QHash<QString, int> markWidths;
};

}

const QString TabWidget::newDocumentText = QStringLiteral("Program*");

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(nullptr)
    , mainWindow(parent)
{
    if (parent)
        parent->setObjectName(QStringLiteral("tabWidgetMainWindow"));
    setTabBar(new DocumentTabBar(this));
    tabBar()->setObjectName(QStringLiteral("tabWidgetTabBar"));
    c = std::make_unique<Configuration>();
    tabFont = QFont(c->getEditorFont(), c->getEditorFontSize());
    tabBar()->setFont(tabFont);
    setMovable(true);
    setTabsClosable(true);
    pageStack = findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
    if (pageStack)
        pageStack->installEventFilter(this);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int i) { closeTab(i); });
    connect(this, &QTabWidget::currentChanged, this, &TabWidget::changeTab);
    codeView = nullptr;
}

TabWidget::~TabWidget() = default;

void TabWidget::setTabText(int index, const QString &text)
{
    QTabBar *bar = tabBar();
    if (index < 0 || index >= bar->count() || bar->tabText(index) == text)
        return;
    if (!bar->isVisible() || !bar->updatesEnabled()) {
        bar->setTabText(index, text);
        return;
    }
    // The tab bar repaints all its tabs for a new text, and behind them what it does not cover
    // of the tab widget and the window. When no tab moved (the mark has its room), only this tab
    // is repainted. The attribute alone, not setUpdatesEnabled, which repaints the bar on return.
    std::vector<QRect> before;
    before.reserve(std::size_t(bar->count()));
    for (int i = 0; i < bar->count(); ++i)
        before.push_back(bar->tabRect(i));
    const QSize hint = bar->sizeHint();
    bar->setAttribute(Qt::WA_UpdatesDisabled, true);
    bar->setTabText(index, text);
    bar->setAttribute(Qt::WA_UpdatesDisabled, false);
    bool moved = bar->sizeHint() != hint || bar->count() != int(before.size());
    for (int i = 0; !moved && i < bar->count(); ++i)
        moved = bar->tabRect(i) != before[std::size_t(i)];
    if (moved)
        bar->update();
    else
        bar->update(bar->tabRect(index));
}

// The tab bar asks for a new layout when a tab's text changes; the base class answers it by
// repainting the whole tab widget: behind the editor's view, whatever of the editor is not
// opaque (its scroll bar) is painted again too. When the new layout changes nothing but the tab
// bar's width, the tab bar takes it and only its row is repainted. The window's splitters and
// layout are asked again only when what they read of the tab set may have changed: the tab bar's
// size hints, the pages' (the page stack lays itself out first), or the tab set's style.
bool TabWidget::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest && isVisible() && !cornerWidget(Qt::TopLeftCorner)
        && !cornerWidget(Qt::TopRightCorner) && currentWidget() && currentWidget()->parentWidget()) {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        const QRect bar = style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this);
        const QRect contents = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
        const QRect old = tabBar()->geometry();
        if (currentWidget()->parentWidget()->geometry() == contents && bar.topLeft() == old.topLeft()
            && bar.height() == old.height()) {
            if (bar != old) {
                tabBar()->setGeometry(bar);
                update(old.united(bar));
            }
            const QSize hint = tabBar()->sizeHint();
            const QSize minimum = tabBar()->minimumSizeHint();
            if (!toldHints || pagesAsked || hint != toldBarHint || minimum != toldBarMinimum) {
                updateGeometry();
                toldHints = true;
                pagesAsked = false;
                toldBarHint = hint;
                toldBarMinimum = minimum;
            }
            return true;
        }
    }
    switch (e->type()) {
    case QEvent::LayoutRequest: // the base class lays out and tells the window itself
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        toldHints = false;
        break;
    default:
        break;
    }
    return QTabWidget::event(e);
}

bool TabWidget::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest && watched == pageStack)
        pagesAsked = true;
    return QTabWidget::eventFilter(watched, e);
}

void TabWidget::tabInserted(int index)
{
    toldHints = false;
    QTabWidget::tabInserted(index);
}

void TabWidget::tabRemoved(int index)
{
    toldHints = false;
    QTabWidget::tabRemoved(index);
}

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
    letGoOf(editor);
    removeTab(i);
    editor->hide();
    editor->deleteLater();
}

void TabWidget::letGoOf(QWidget *editor)
{
    // Its check dialogs close first, whoever closes the tab.
    CheckResultDialog::closeAllOf(editor);
    // Its right-click menu is on the stack of the event that opened it, and the entry chosen in it
    // may be what runs now (a check dialog's loop): deleted with the editor, it would be deleted
    // twice. It closes and is given to the tab set; its own frame deletes it.
    for (QMenu *menu : editor->findChildren<QMenu *>()) {
        if (qobject_cast<QMenu *>(menu->parent()))
            continue; // a submenu goes with its menu
        menu->close();
        menu->setParent(this, menu->windowFlags());
    }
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
