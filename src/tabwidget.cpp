#include "tabwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTabBar>

#include "codeeditor.h"
#include "codeview.h"
#include "customizemessagebox.h"
#include "talvo.h"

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

TabWidget::TabWidget(MainWindow *parent)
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
    textPad = nullptr;
    codeView = nullptr;
}

TabWidget::~TabWidget() = default;

QString TabWidget::fileNameOf(const QString &path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

void TabWidget::newTab(CodeEditor *editor, CodeView *)
{
    if (!editor)
        return;
    if (editor->filename.isEmpty()) {
        addTab(editor, QStringLiteral("Program*"));
        return;
    }
    addTab(editor, fileNameOf(editor->filename));
    setTabToolTip(count() - 1, editor->filename);
    if (mainWindow)
        codeView = mainWindow->codeView;
}

bool TabWidget::closeTab(int index)
{
    // The editor of a started exam stays until the exam is sent: its text is the answer.
    if (mainWindow && mainWindow->activeExamWindow && mainWindow->activeExamWindow->property("isStarted").toBool()
        && index >= 0 && index < count()) {
        try {
            CustomizeMessageBox_Ok(QStringLiteral("Sınavınız devam ediyor; sınavınızı göndermeden kod editörünüzü "
                                                  "kapatamazsınız."),
                                   QMessageBox::Critical);
        } catch (const std::exception &) {
            // No box could be shown: the tab stays all the same.
        }
        return false;
    }
    emit closingTab();
    bool closed = false;
    if (index >= 0 && index < count()) {
        if (currentIndex() != index)
            setCurrentIndex(index);
        if (tabText(index).contains(QLatin1Char('*'))) {
            this->index = index;
            switch (askSave()) {
            case SaveAnswer::Save:
                closed = saveYesClick();
                break;
            case SaveAnswer::Discard:
                saveNoClick();
                closed = true;
                break;
            case SaveAnswer::Keep:
                break;
            }
        } else {
            removeTabAndEditor(index);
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

bool TabWidget::saveYesClick()
{
    // Unsaved work is never dropped: a save that failed or was cancelled keeps the tab.
    if (!saveCurrent())
        return false;
    removeTabAndEditor(index);
    return true;
}

void TabWidget::saveNoClick()
{
    removeTabAndEditor(index);
}

void TabWidget::removeTabAndEditor(int i)
{
    QWidget *editor = widget(i);
    if (editor)
        emit editorClosed(editor);
    removeTab(i);
    if (editor) {
        editor->hide();
        editor->deleteLater();
    }
}

void TabWidget::changeTab(int index)
{
    if (count() - 1 >= 0) {
        setCurrentIndex(index);
        textPad = getCurrentTextPad();
        const QString text = textPad ? textPad->text() : QString();
        if (!codeView && mainWindow)
            codeView = mainWindow->codeView;
        refreshCodeView(text);
    } else {
        // The last tab is gone: its editor is about to be deleted, nothing refers to it.
        textPad = nullptr;
    }
    if (textPad && mainWindow)
        mainWindow->refresh(textPad);
}

void TabWidget::refreshCodeView(const QString &text)
{
    if (text.isEmpty() || !codeView)
        return;
    codeView->updateCodeView(codeView->makeDictForCodeView(text));
}

CodeEditor *TabWidget::getCurrentTextPad() const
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
        // No question could be asked: the tab and its text stay.
        qWarning("Kaydetme sorusu gösterilemedi: %s", e.what());
        answer = SaveAnswer::Keep;
    }
    return answer;
}

bool TabWidget::saveCurrent()
{
    return mainWindow && mainWindow->save();
}

void TabWidget::setEditingActionsActive(bool active)
{
    if (mainWindow)
        mainWindow->changeToolbarButtonActive(active);
}
