// The account popup's cloud-box entries: the popup owns the signed-in state they need.
#include "loginwindow.h"

#include "accounthost.h"
#include "cloudactions.h"
#include "failure.h"
#include "login.h"

namespace {

QString bearer(const LoginWindow &popup)
{
    const Login *sw = popup.signedIn();
    return sw ? sw->token : QString();
}

// The main window's save, which asks as Ctrl+S does before writing over a changed file.
cloudactions::SaveOver hostSave(AccountHost *host)
{
    if (!host)
        return {};
    return [host](QsciScintilla *editor) { return host->saveOverFile(editor); };
}

} // namespace

void LoginWindow::uploadCloud(QsciScintilla *textpad, const QString &log)
{
    returnValue = 0;
    returnValue = cloudactions::uploadCloud(loginOk, bearer(*this), textpad, log, &savedInPlace, hostSave(parent));
}

void LoginWindow::teacherUpCloud(QsciScintilla *textpad)
{
    returnValue = 0;
    returnValue = cloudactions::teacherUpCloud(loginOk, bearer(*this), textpad, &savedInPlace, hostSave(parent));
}

void LoginWindow::downloadCloud()
{
    cloudactions::downloadCloud(loginOk, bearer(*this), parent);
}

void LoginWindow::dialog_critical(const QString &text)
{
    try {
        cloudactions::dialog_critical(text);
    } catch (const std::exception &e) {
        // Without the box the status bar says it.
        TALVO_REPORT_TELL(e, text, failure::Tell::StatusBar);
    }
}
