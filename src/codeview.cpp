/*
 * Keeps an outline of Python class and def lines as two parallel lists, and runs three actions on
 * the current editor: a dead-code dialog, a style-check dialog and a byte compilation. Each action
 * first goes through saveCurrentEditor, then rejects an editor without a file name, then lets
 * refusedUnsaved stop it if the save did not succeed, because the work is meant for the text on
 * disk. Editors are held in QPointers since saving or a dialog can run an event loop in which a
 * tab may close. Messages go to the host's status bar, and are dropped once the host is gone.
 */
#include "codeview.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>

#include <cstdio>

#include "codeeditor.h"
#include "configuration.h"
#include "failure.h"
#include "finddeadcodedialog.h"
#include "pycodecheckerdialog.h"
#include "pystr.h"
#include "tabhost.h"
#include "tabwidget.h"

CodeView::CodeView(TabHost *host, TabWidget *notebook)
    : QListWidget(nullptr)
    , notebook(notebook)
    , windowHost(host)
    , window(dynamic_cast<QObject *>(host))
{
    if (window)
        window->setObjectName(QStringLiteral("codeViewMainWidget"));
    verticalScrollBar()->setObjectName(QStringLiteral("codeViewScrollBarV"));
    horizontalScrollBar()->setObjectName(QStringLiteral("codeViewScrollBarH"));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CodeView::openMenu);
    // The menu has no parent, so the unique_ptr is its sole owner. The actions belong to this
    // list, as adding an action to a menu does not transfer it.
    popMenu = std::make_unique<QMenu>();
    popMenu->setObjectName(QStringLiteral("codeViewPopMenu"));
    auto *deadCode = new QAction(QStringLiteral("Geçersiz dosya bulundu "), this);
    auto *styleCheck = new QAction(QStringLiteral("Kod Stil Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"), this);
    auto *compile = new QAction(QStringLiteral("Derle"), this);
    connect(deadCode, &QAction::triggered, this, &CodeView::onCode);
    connect(styleCheck, &QAction::triggered, this, &CodeView::onCodeCheck);
    connect(compile, &QAction::triggered, this, &CodeView::onCompile);
    popMenu->addAction(deadCode);
    popMenu->addSeparator();
    popMenu->addAction(styleCheck);
    popMenu->addSeparator();
    popMenu->addAction(compile);

    // The clicked item is ignored: gotoPos works from the current row.
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { gotoPos(); });
}

// Defined here, where QMenu is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete the menu.
CodeView::~CodeView() = default;

QMap<int, QString> CodeView::makeDictForCodeView(const QString &text)
{
    QMap<int, QString> outline;
    const QStringList lines = pystr::splitlines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString stripped = pystr::strip(lines[i]);
        // Lines are stripped first, so nested classes and methods count too. The blank in the
        // prefix keeps out names such as "classes", and "async def" lines do not match. For "x"
        // followed by "  def f():" the result is {2: "def f():"}.
        if (stripped.startsWith(QLatin1String("class ")) || stripped.startsWith(QLatin1String("def ")))
            outline.insert(i + 1, stripped);
    }
    return outline;
}

void CodeView::updateCodeView(const QMap<int, QString> &codeViewDict)
{
    clear();
    // values() and keys() both follow ascending key order, so entry i of code belongs to entry i
    // of linenumbers.
    code = codeViewDict.values();
    linenumbers = codeViewDict.keys();
}

// Takes the lists as they are: they must pair up index by index, since gotoPos checks a row
// against linenumbers alone.
void CodeView::setOutline(const QStringList &outlineCode, const QList<int> &outlineLines)
{
    clear();
    code = outlineCode;
    linenumbers = outlineLines;
}

void CodeView::refresh()
{
    clearSelection();
}

void CodeView::showStatus(const QString &text, int ms) const
{
    if (QStatusBar *bar = host() ? host()->mainStatusBar() : nullptr)
        bar->showMessage(text, ms);
}

bool CodeView::refusedUnsaved(const CodeEditor &editor, bool saved, const QString &what) const
{
    // saved is the flag filled in by saveCurrentEditor. It is also false when there was no host to
    // do the saving.
    if (saved)
        return false;
    // What is on disk is not what the learner sees: findings and line numbers of an older text.
    showStatus(what.arg(QFileInfo(editor.filename()).fileName()), 8000);
    return true;
}

void CodeView::onCode()
{
    bool saved = false;
    QPointer<CodeEditor> editor = saveCurrentEditor(&saved);
    if (!editor)
        return;
    // Tested before refusedUnsaved, so a document without a name gets its own message and not one
    // with an empty file name in it.
    if (editor->filename().isEmpty()) {
        showStatus(QStringLiteral("Dosya adı olmadan kullanılmayan kod bulunamıyor!"));
    } else if (!refusedUnsaved(*editor, saved,
                              QStringLiteral("%1 kaydedilemediği için ölü kod aranmadı: kaydedilmemiş metinde arama "
                                             "yapılmaz. Dosyayı kaydedip yeniden deneyin."))) {
        try {
            FindDeadCodeDialog dialog(host(), editor, this);
            dialog.setModal(false);
            editor->debugging = true;
            // Blocks in a nested event loop until the dialog closes; debugging stays set for that
            // whole time.
            dialog.exec();
        } catch (const std::exception &e) {
            const QString text = QStringLiteral("Ölü kod bulunurken hata oluştu: %1").arg(QString::fromUtf8(e.what()));
            const QByteArray line = (text + QLatin1Char('\n')).toUtf8();
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fflush(stdout);
            // Standard output is seen by nobody in the windowed program.
            TALVO_REPORT_TELL(e, text, failure::Tell::StatusBar);
        }
    }
    // Reached after an exception as well, so the flag cannot stay set. The editor may have been
    // destroyed while the dialog ran, hence the second test.
    if (editor)
        editor->debugging = false;
}

QPointer<CodeEditor> CodeView::saveCurrentEditor(bool *saved)
{
    *saved = false;
    clearSelection();
    // The editor that was current when asked: the save dialog may leave another one current.
    const QPointer<CodeEditor> editor = notebook ? notebook->currentEditor() : nullptr;
    if (!editor)
        return nullptr;
    if (TabHost *h = host())
        *saved = h->saveForReading(editor);
    // Comes back null if the editor was destroyed during the save, so callers test the pointer
    // before they look at saved.
    return editor;
}

// Follows the same steps as onCode with the style-check dialog; on an exception the status bar
// shows its bare text.
void CodeView::onCodeCheck()
{
    bool saved = false;
    QPointer<CodeEditor> editor = saveCurrentEditor(&saved);
    if (!editor)
        return;
    if (editor->filename().isEmpty()) {
        showStatus(QStringLiteral("dosya adı olmadan kodu kontrol edemez!"));
    } else if (!refusedUnsaved(*editor, saved,
                              QStringLiteral("%1 kaydedilemediği için kod stili kontrol edilmedi: diskteki eski hâli "
                                             "kontrol edilmez. Dosyayı kaydedip yeniden deneyin."))) {
        try {
            PyCodeCheckerDialog dialog(host(), editor, this);
            dialog.setModal(false);
            editor->debugging = true;
            dialog.exec();
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            showStatus(QString::fromUtf8(e.what()));
        }
    }
    if (editor)
        editor->debugging = false;
}

void CodeView::onCompile()
{
    bool saved = false;
    QPointer<CodeEditor> editor = saveCurrentEditor(&saved);
    if (!editor)
        return;
    if (editor->filename().isEmpty()) {
        showStatus(QStringLiteral("dosya adı olmadan derlenemez!"));
        return;
    }
    if (refusedUnsaved(*editor, saved,
                       QStringLiteral("%1 kaydedilemediği için derlenmedi: diskteki eski hâli derlenmez. Dosyayı "
                                      "kaydedip yeniden derleyin.")))
        return;
    try {
        const Configuration settings;
        // Waits for the interpreter to exit, which holds up the GUI thread meanwhile. The path is
        // a separate list entry, so blanks in it need no quoting.
        QProcess::execute(settings.getPythonInterpreter(),
                          {QStringLiteral("-m"), QStringLiteral("py_compile"), editor->filename()});
    } catch (const std::exception &e) {
        // Nothing was compiled: "Bitti !" would say otherwise.
        TALVO_REPORT(e);
        showStatus(QStringLiteral("Derlenemedi: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    showStatus(QStringLiteral("Bitti !"));
}

void CodeView::openMenu(const QPoint &position)
{
    popMenu->exec(mapToGlobal(position));
}

void CodeView::gotoPos()
{
    // Turns the outline's 1-based number into the editor's 0-based line: a stored 12 gives 11. A
    // missing or out-of-range row gives -1, and the cursor stays where it is.
    const int line = currentRow() >= 0 && currentRow() < linenumbers.size()
        ? linenumbers.at(currentRow()) - 1 : -1;
    CodeEditor *editor = notebook ? notebook->currentEditor() : nullptr;
    if (line >= 0 && editor) {
        // lineLength counts the line end too: "def f():" with an LF has length 9, so the cursor
        // goes to index 8, just after the colon.
        editor->setCursorPosition(line, editor->lineLength(line) - 1);
        editor->setFocus();
    }
    clearSelection();
}
