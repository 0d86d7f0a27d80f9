// The main window's check before a save writes over a file that changed on disk since its tab
// read or last saved it (another window or another editor wrote it meanwhile).
#include "talvo.h"

#include <QPointer>
#include <QStatusBar>

#include <exception>

#include "failure.h"
#include "SyntaxCheck.h"
#include "codeeditor.h"
#include "customizemessagebox.h"
#include "documentio.h"
#include "recentmanager.h"
#include "tabwidget.h"

namespace {

// The editor's own UTF-8 bytes, as the save writes them.
QByteArray editorBytes(CodeEditor *editor)
{
    const int length = editor->length();
    QByteArray bytes(length + 1, '\0');
    editor->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
    bytes.chop(1);
    return bytes;
}

} // namespace

MainWindow::WriteOver MainWindow::confirmWriteOver(CodeEditor *target)
{
    const QPointer<CodeEditor> editor = target;
    // A file that is gone is simply written again: nothing on disk can be lost.
    if (!editor || editor->filename.isEmpty()
        || documentio::diskChange(editor->disk, editor->filename) != documentio::DiskChange::Changed)
        return WriteOver::Write;
    const QString name = documentio::fileNamePart(editor->filename, plt());
    showTab(editor);
    int answer = -1;
    try {
        answer = CustomizeMessageBox_Choice(
            QStringLiteral("<b>%1</b> bu sekmede açıldıktan ya da son kaydedildikten sonra diskte değişti "
                           "(başka bir pencere ya da program yazmış).<br><br>"
                           "Diskteki hâli mi yüklensin, sekmedeki metin dosyanın üzerine mi yazılsın, "
                           "yoksa ikisi de mi saklansın ?")
                .arg(name.toHtmlEscaped()),
            QMessageBox::Warning,
            {QStringLiteral("Diskteki Hâli Yükle"), QStringLiteral("Üzerine Yaz"), QStringLiteral("İkisini de Sakla"),
             QStringLiteral("Vazgeç")});
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // Without an answer nothing is written.
        statusBar->showMessage(QStringLiteral("Dosya kayıt edilemedi ! %1").arg(QString::fromUtf8(e.what())), 3000);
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
        statusBar->showMessage(QStringLiteral("Dosya kayıt edilemedi ! %1 diskte değişmişti; sekme ve dosya olduğu gibi kaldı.")
                                   .arg(name),
                               3000);
        return WriteOver::Stopped;
    }
}

bool MainWindow::readFromDisk(CodeEditor *editor)
{
    const documentio::ReadResult read = documentio::readDocument(editor->filename);
    if (!read.ok) {
        statusBar->showMessage(read.error, 3000);
        return false;
    }
    // Undoable, as any edit: the learner can still go back to the tab's text.
    editor->setText(read.text);
    editor->disk = read.disk;
    const int at = notebook->indexOf(editor);
    if (at >= 0)
        notebook->setTabText(at, documentio::fileNamePart(editor->filename, plt()));
    logAndInd->closePressed(editor);
    return true;
}

void MainWindow::reloadFromDisk(CodeEditor *editor)
{
    if (!readFromDisk(editor))
        return;
    statusBar->showMessage(QStringLiteral("%1 diskteki hâliyle yüklendi").arg(editor->filename), 3000);
}

bool MainWindow::keepBoth(CodeEditor *editor)
{
    const QString diskFile = editor->filename;
    const QString path = documentio::keepBothName(diskFile);
    QString error;
    documentio::DiskState written;
    if (!documentio::writeDocumentBytes(path, editorBytes(editor), &error, &written)) {
        // No new file fits beside it: the learner picks a place.
        statusBar->showMessage(error, 3000);
        return saveAs(editor);
    }
    editor->filename = path;
    editor->disk = written;
    refresh(editor);
    const QString name = documentio::fileNamePart(path, plt());
    const int at = notebook->indexOf(editor);
    if (at >= 0)
        notebook->setTabText(at, name);
    if (rm)
        rm->addItem(name, path);
    statusBar->showMessage(QStringLiteral("%1 kaydedildi; %2 diskteki hâliyle kaldı").arg(path, diskFile), 3000);
    return true;
}
