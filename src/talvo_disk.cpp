// The main window's check before a save writes over a file that changed on disk since its tab
// read or last saved it (another window or another editor wrote it meanwhile).
#include "talvo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QStatusBar>

#include <exception>

#include "failure.h"
#include "SyntaxCheck.h"
#include "codeeditor.h"
#include "customizemessagebox.h"
#include "documentbytes.h"
#include "documentio.h"
#include "recentmanager.h"
#include "tabwidget.h"

namespace {

// The open tab other than `self`'s whose editor last wrote the content the file holds now: this
// program's own other tab wrote it. None otherwise (a tab that only read it wrote nothing).
CodeEditor *ownOtherWriter(const TabWidget *notebook, const CodeEditor *self)
{
    QFile file(self->filename());
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    for (int i = 0; i < notebook->count(); ++i) {
        auto *editor = qobject_cast<CodeEditor *>(notebook->widget(i));
        if (editor && editor != self && editor->disk().known && editor->disk().wrote && editor->disk().hash == hash
            && documentio::sameFile(editor->filename(), self->filename()))
            return editor;
    }
    return nullptr;
}

// Another open tab of the same file (through a link re-pointed behind the program, say), or none.
CodeEditor *otherReader(const TabWidget *notebook, const CodeEditor *self)
{
    for (int i = 0; i < notebook->count(); ++i) {
        auto *editor = qobject_cast<CodeEditor *>(notebook->widget(i));
        if (editor && editor != self && documentio::sameFile(editor->filename(), self->filename()))
            return editor;
    }
    return nullptr;
}

} // namespace

MainWindow::WriteOver MainWindow::confirmWriteOver(CodeEditor *target)
{
    const QPointer<CodeEditor> editor = target;
    // A file that is gone is simply written again: nothing on disk can be lost.
    if (!editor || editor->filename().isEmpty()
        || documentio::diskChange(editor->disk(), editor->filename()) != documentio::DiskChange::Changed)
        return WriteOver::Write;
    const QString name = documentio::fileNamePart(editor->filename(), plt());
    // "Üzerine Yaz" then costs that other tab's text: the learner is told which writer it was.
    CodeEditor *own = ownOtherWriter(notebook, editor);
    CodeEditor *reader = own ? nullptr : otherReader(notebook, editor);
    const auto tabName = [this](CodeEditor *tab) {
        return notebook->tabText(notebook->indexOf(tab)).remove(QLatin1Char('*')).toHtmlEscaped();
    };
    QString writer = own ? QStringLiteral("bu programda açık olan başka bir sekme yazmış: <b>%1</b>").arg(tabName(own))
                         : QStringLiteral("başka bir pencere ya da program yazmış");
    if (reader)
        writer += QStringLiteral("; dosya bu programda <b>%1</b> sekmesinde de açık").arg(tabName(reader));
    showTab(editor);
    int answer = -1;
    try {
        answer = CustomizeMessageBox_Choice(
            QStringLiteral("<b>%1</b> bu sekmede açıldıktan ya da son kaydedildikten sonra diskte değişti "
                           "(%2).<br><br>"
                           "Diskteki hâli mi yüklensin, sekmedeki metin dosyanın üzerine mi yazılsın, "
                           "yoksa ikisi de mi saklansın ?")
                .arg(name.toHtmlEscaped(), writer),
            QMessageBox::Warning,
            {QStringLiteral("Diskteki Hâli Yükle"), QStringLiteral("Üzerine Yaz"), QStringLiteral("İkisini de Sakla"),
             QStringLiteral("Vazgeç")});
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // Without an answer nothing is written.
        statusBar->showMessage(QStringLiteral("Dosya kaydedilemedi: %1").arg(QString::fromUtf8(e.what())), 3000);
        return WriteOver::Stopped;
    }
    if (!editor)
        return WriteOver::Stopped;
    switch (answer) {
    case 0:
        reloadFromDisk(editor);
        return WriteOver::Stopped;
    case 1:
        return WriteOver::Write;
    case 2:
        return keepBoth(editor) ? WriteOver::Saved : WriteOver::Stopped;
    default:
        statusBar->showMessage(QStringLiteral("Kaydetmekten vazgeçildi: %1 diskte değişmişti; sekme ve dosya olduğu gibi kaldı.")
                                   .arg(name),
                               3000);
        return WriteOver::Stopped;
    }
}

bool MainWindow::readFromDisk(CodeEditor *editor)
{
    const QPointer<CodeEditor> held = editor;
    const documentio::ReadResult read = documentio::readDocument(editor->filename());
    tellSettledSave(read.notice);
    // The box is a wait: the editor is found again.
    if (!held || notebook->indexOf(held) < 0)
        return false;
    if (!read.ok) {
        statusBar->showMessage(read.error, 3000);
        return false;
    }
    // One undoable edit, as any other: the library's own text replacement would clear the undo
    // history, and the tab's text would be gone for good.
    const QByteArray bytes = read.text.toUtf8();
    editor->beginEdits();
    editor->beginUndoAction();
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, 0UL, long(editor->length()));
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    editor->endUndoAction();
    editor->endEdits();
    editor->setFile(editor->filename(), read.disk);
    notebook->markSaved(editor, documentio::fileNamePart(editor->filename(), plt()));
    logAndInd->closePressed(editor);
    return true;
}

void MainWindow::reloadFromDisk(CodeEditor *editor)
{
    if (!readFromDisk(editor))
        return;
    statusBar->showMessage(QStringLiteral("%1 diskteki hâliyle yüklendi").arg(editor->filename()), 3000);
}

bool MainWindow::keepBoth(CodeEditor *editor)
{
    // Asked for right after the question, of an editor found still there.
    TALVO_CHECK(editor, return false);
    const QString diskFile = editor->filename();
    // Nor a name an open tab holds though its file was removed: two tabs would share one file.
    const QString path = documentio::keepBothName(diskFile, [this](const QString &candidate) {
        for (int i = 0; i < notebook->count(); ++i) {
            const auto *open = qobject_cast<const CodeEditor *>(notebook->widget(i));
            if (open && documentio::sameFile(open->filename(), candidate))
                return true;
        }
        return false;
    });
    QString error;
    documentio::DiskState written;
    if (!documentio::writeDocumentBytes(path, documentbytes::of(*editor), &error, &written)) {
        // No new file fits beside it: the learner picks a place.
        statusBar->showMessage(error, 3000);
        return saveAs(editor);
    }
    editor->setFile(path, written);
    refresh(editor);
    const QString name = documentio::fileNamePart(path, plt());
    notebook->markSaved(editor, name);
    if (rm)
        rm->addItem(name, path);
    statusBar->showMessage(QStringLiteral("%1 kaydedildi; %2 diskteki hâliyle kaldı").arg(path, diskFile), 3000);
    return true;
}
