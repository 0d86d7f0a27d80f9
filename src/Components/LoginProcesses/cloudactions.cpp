#include "cloudactions.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>

#include <stdexcept>

#include <cstdio>

#include "cloudboxmessages.h"
#include "cloudbox.h"
#include "cloudservice.h"
#include "codeeditor.h"
#include "customizemessagebox.h"
#include "documentio.h"
#include "fileswindow.h"
#include "fileuploadwindow.h"
#include "recentmanager.h"
#include "tabwidget.h"
#include "talvo.h"

namespace cloudactions {

namespace {

const QString signInFirst =
    QStringLiteral("Dosyanızı yükleyebilmeniz için sisteme giriş yapmış olmanız gerekmektedir.");

// Runs the dialog for an unnamed document, the operation directly for a named one.
int runDialog(fileUploadWindow &dialog, CodeEditor *textpad, void (fileUploadWindow::*operation)())
{
    if (textpad->filename.isEmpty())
        dialog.exec();
    else
        (dialog.*operation)();
    return dialog.returnValue;
}

} // namespace

void dialog_critical(const QString &text)
{
    CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(text), QMessageBox::Critical);
}

int uploadCloud(bool loginOk, const QString &token, CodeEditor *textpad, const QString &log)
{
    try {
        if (!loginOk) {
            dialog_critical(signInFirst);
            return 0;
        }
        if (!textpad) {
            dialog_critical(QStringLiteral("Dosya yükleyebilmeniz için bir dosya açmış olmalısınız"));
            return 0;
        }
        if (textpad->text().isEmpty()) {
            dialog_critical(QStringLiteral("Boş dosya yollayamazsınız"));
            return 0;
        }
        fileUploadWindow dialog(textpad, token, log, true);
        return runDialog(dialog, textpad, &fileUploadWindow::uploadCloud);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
        return 0;
    }
}

int teacherUpCloud(bool loginOk, const QString &token, CodeEditor *textpad)
{
    try {
        if (!loginOk) {
            dialog_critical(signInFirst);
            return 0;
        }
        if (!textpad) {
            dialog_critical(QStringLiteral("Öğretmene gönderecek dosyayı açmış olmalısınız."));
            return 0;
        }
        if (textpad->text().isEmpty()) {
            dialog_critical(QStringLiteral("Boş dosya yollayamazsınız."));
            return 0;
        }
        fileUploadWindow dialog(textpad, token);
        return runDialog(dialog, textpad, &fileUploadWindow::uploadTeacher);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
        return 0;
    }
}

void downloadCloud(bool loginOk, const QString &token, MainWindow *parent)
{
    try {
        if (!loginOk) {
            dialog_critical(QStringLiteral("Dosyalarınızı Görebilmeniz için sisteme giriş yapmış olmanız gerekmektedir."));
            return;
        }
        const cloudbox::ServiceReply reply = cloudbox::listFiles(token);
        if (!reply.ok()) {
            dialog_critical(reply.text);
            return;
        }
        FilesWindow window(QStringLiteral("Dosyalar"), &reply.files, token);
        window.exec();
        if (!window.fullpath.isNull() && parent)
            parent->open(true, window.fullpath);
    } catch (const std::exception &e) {
        try {
            dialog_critical(QString::fromUtf8(e.what()));
        } catch (const std::exception &) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

void reflectResult(MainWindow *window, CodeEditor *editor, bool hadFile, int result)
{
    if (!window || !editor || !window->notebook)
        return;
    TabWidget *notebook = window->notebook;
    const int own = notebook->indexOf(editor);
    const int index = own >= 0 ? own : notebook->currentIndex();
    if (result == 1) {
        const QString path = editor->filename;
        const QString name = cloudbox::baseName(path);
        notebook->setTabText(index, name);
        if (window->rm)
            window->rm->addItem(name, path);
    } else if (result == 2 && !hadFile) {
        const QString path = editor->filename;
        if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
            throw std::runtime_error(QStringLiteral("%1 silinemedi").arg(path).toStdString());
        editor->filename.clear();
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
    // Started on its own: a file manager that stays in the foreground must not freeze the window.
    const QString program = windows ? QStringLiteral("explorer") : QStringLiteral("xdg-open");
    if (!QProcess::startDetached(program, QStringList{folder}))
        throw std::runtime_error(QStringLiteral("%1 başlatılamadı").arg(program).toStdString());
}

} // namespace cloudactions
