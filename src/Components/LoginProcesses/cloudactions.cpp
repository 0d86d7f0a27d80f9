#include "cloudactions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTabWidget>

#include <Qsci/qsciscintilla.h>

#include <stdexcept>

#include <cstdio>

#include "cloudboxmessages.h"
#include "cloudbox.h"
#include "cloudservice.h"
#include "customizemessagebox.h"
#include "documentio.h"
#include "failure.h"
#include "folderopener.h"
#include "fileswindow.h"
#include "fileuploadwindow.h"
#include "recentmanager.h"
#include "accounthost.h"
#include "platformname.h"

namespace cloudactions {

namespace {

const QString signInFirst =
    QStringLiteral("Dosyanızı yükleyebilmeniz için sisteme giriş yapmış olmanız gerekmektedir.");

// Runs the dialog for an unnamed document, the operation directly for a named one.
int runDialog(fileUploadWindow &dialog, QsciScintilla *textpad, void (fileUploadWindow::*operation)(),
              bool *savedInPlace)
{
    if (cloudboxmessages::documentFile(textpad).isEmpty())
        dialog.exec();
    else
        dialog.runNamed(operation);
    if (savedInPlace)
        *savedInPlace = dialog.savedInPlace;
    return dialog.returnValue;
}

// The one road of both sends: the entry's refusals, then the file-name dialog's operation,
// the cloud upload (cloud) or the teacher send; they differ in their texts only.
int send(bool loginOk, const QString &token, QsciScintilla *textpad, const QString &log, bool cloud,
         bool *savedInPlace, const SaveOver &saveOver)
{
    if (savedInPlace)
        *savedInPlace = false;
    try {
        if (!loginOk) {
            dialog_critical(signInFirst);
            return 0;
        }
        if (!textpad) {
            dialog_critical(cloud ? QStringLiteral("Dosya yükleyebilmeniz için bir dosya açmış olmalısınız")
                                  : QStringLiteral("Öğretmene gönderecek dosyayı açmış olmalısınız."));
            return 0;
        }
        if (textpad->text().isEmpty()) {
            dialog_critical(cloud ? QStringLiteral("Boş dosya yollayamazsınız")
                                  : QStringLiteral("Boş dosya yollayamazsınız."));
            return 0;
        }
        fileUploadWindow dialog(textpad, token, log, cloud);
        dialog.saveOver = saveOver;
        return runDialog(dialog, textpad, cloud ? &fileUploadWindow::uploadCloud : &fileUploadWindow::uploadTeacher,
                         savedInPlace);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
        return 0;
    }
}

} // namespace

void dialog_critical(const QString &text)
{
    CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(text), QMessageBox::Critical);
}

int uploadCloud(bool loginOk, const QString &token, QsciScintilla *textpad, const QString &log, bool *savedInPlace,
                const SaveOver &saveOver)
{
    return send(loginOk, token, textpad, log, true, savedInPlace, saveOver);
}

int teacherUpCloud(bool loginOk, const QString &token, QsciScintilla *textpad, bool *savedInPlace,
                   const SaveOver &saveOver)
{
    return send(loginOk, token, textpad, QString(), false, savedInPlace, saveOver);
}

void downloadCloud(bool loginOk, const QString &token, AccountHost *parent)
{
    try {
        if (!loginOk) {
            dialog_critical(QStringLiteral("Dosyalarınızı Görebilmeniz için sisteme giriş yapmış olmanız gerekmektedir."));
            return;
        }
        // The window opens at once and waits for the list off the window's thread.
        FilesWindow window(QStringLiteral("Dosyalar"), nullptr, token);
        window.fetchList();
        window.exec();
        if (!window.fullpath.isNull() && parent)
            parent->openCloudFile(window.fullpath);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        try {
            dialog_critical(QString::fromUtf8(e.what()));
        } catch (const std::exception &boxFailure) {
            TALVO_REPORT_TELL(boxFailure, QString::fromUtf8(e.what()), failure::Tell::StatusBar);
        }
    }
}

void reflectResult(QTabWidget *notebook, RecentManager *recent, QsciScintilla *editor, bool hadFile, int result,
                   bool savedInPlace)
{
    if (!notebook || !editor)
        return;
    // Its own tab, found again after the upload's dialogs; none (-1, which renames nothing) when
    // it went meanwhile: the current tab is another document.
    const int index = notebook->indexOf(editor);
    if (hadFile && savedInPlace) {
        // Its text is in its file now, as after a save: the tab drops the unsaved mark.
        const QString path = cloudboxmessages::documentFile(editor);
        if (!path.isEmpty() && index >= 0) {
            notebook->setTabText(index, cloudbox::baseName(path));
            editor->setModified(false);
        }
    }
    if (result == 1) {
        const QString path = cloudboxmessages::documentFile(editor);
        const QString name = cloudbox::baseName(path);
        notebook->setTabText(index, name);
        // Its text is its new file's: the editor says so as its tab does.
        if (index >= 0)
            editor->setModified(false);
        if (recent)
            recent->addItem(name, path);
    } else if (result == 2 && !hadFile) {
        const QString path = cloudboxmessages::documentFile(editor);
        QFile file(path);
        if (!path.isEmpty() && QFileInfo::exists(path) && !file.remove()) {
            // The file stays, and so does the document's tie to it: the learner is told where.
            notebook->setTabText(index, cloudbox::baseName(path));
            dialog_critical(QStringLiteral("Buluta yüklenemeyen yeni dosya TalvoKutu klasöründen silinemedi (%1):\n%2\n"
                                           "Belgeniz bu dosyada kayıtlı kalıyor.")
                                .arg(file.errorString(), path));
            return;
        }
        cloudboxmessages::setDocumentFile(editor, QString(), documentio::DiskState());
        // The text now lives nowhere but in its tab.
        const QString tabText = notebook->tabText(index);
        if (!tabText.contains(QLatin1Char('*')))
            notebook->setTabText(index, tabText + QLatin1Char('*'));
    }
}

void openBoxFolder(const QString &systemTag)
{
    const bool windows = systemTag == QLatin1String("windows");
    const documentio::FolderResult box = documentio::boxFolder(windows ? QStringLiteral("Windows") : plt());
    if (!box.ok)
        throw std::runtime_error(box.error.toStdString());
    QString folder = box.path;
    if (windows) {
        if (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    // Not waited for: a file manager that stays in the foreground must not freeze the window. A
    // file manager that cannot start or fails is told in a message box naming the folder.
    const QString program = windows ? QStringLiteral("explorer") : QStringLiteral("xdg-open");
    folderopener::open(program, QStringList{folder}, folder);
}

} // namespace cloudactions
