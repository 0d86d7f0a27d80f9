#include "webwindows.h"

#include <QWebEngineView>

#include "configuration.h"
#include "examwindow.h"
#include "gpldialog.h"
#include "help.h"
#include "licensepage.h"
#include "treehelpdialog.h"

WebPages *WebWindows::instance()
{
    static WebWindows windows;
    return &windows;
}

void WebWindows::execLicense(QWidget *parent)
{
    Configuration settings;
    auto view = std::make_unique<QWebEngineView>();
    const QString folder = settings.getHomeDir() + settings.getLicenseFiles(QStringLiteral("license_files"));
    view->setPage(new LicensePage(folder, view.get())); // a clicked link leaves the about page in place
    view->load(QUrl::fromLocalFile(folder + QStringLiteral("license.html")));
    GPLDialog dialog(parent, view.get());
    view.release(); // the dialog's layout owns it now
    dialog.exec();
}

void WebWindows::execHelp(QWidget *parent)
{
    Configuration settings;
    auto view = std::make_unique<QWebEngineView>();
    const QString folder = settings.getHomeDir() + settings.getHtmlHelpPath(QStringLiteral("html_help_path"));
    view->setPage(new HelpPage(folder, view.get())); // its links stay inside the help folder
    view->load(QUrl::fromLocalFile(folder + QStringLiteral("TalVoKilavuz/index.html")));
    HelpDialog dialog(parent, view.get());
    view.release(); // the dialog's layout owns it now
    dialog.exec();
}

void WebWindows::execPage(QWidget *parent, const QUrl &url)
{
    Configuration settings;
    auto view = std::make_unique<QWebEngineView>();
    // A help keyword's page: its links stay inside the help folder, as in the help-page dialog.
    view->setPage(new HelpPage(settings.getHomeDir() + settings.getHtmlHelpPath(QStringLiteral("html_help_path")),
                               view.get()));
    view->load(url);
    GPLDialog dialog(parent, view.get());
    view.release(); // the dialog's layout owns it now
    dialog.exec();
}

std::unique_ptr<QDialog> WebWindows::helpPageDialog(const QString &title)
{
    return std::make_unique<TreeHelpDialog>(title);
}

std::unique_ptr<QDialog> WebWindows::helpPageDialogForReference(const QString &reference)
{
    return TreeHelpDialog::forReference(reference);
}

QWidget *WebWindows::examWindow(ExamHost *host, const QString &token, const nlohmann::ordered_json &record)
{
    return new ExamWindow(host, token, record);
}

QString WebWindows::examLesson(const QWidget *window) const
{
    const auto *exam = qobject_cast<const ExamWindow *>(window);
    return exam ? exam->lesson : QString();
}

bool WebWindows::endExamForClose(QWidget *window)
{
    auto *exam = qobject_cast<ExamWindow *>(window);
    return exam ? exam->endForMainWindowClose() : true;
}
