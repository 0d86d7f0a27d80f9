// The main window's run road: the run controller, the consoles, and what the run may touch of
// the window's panels (its RunHost).
#include "talvo.h"

#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTableWidget>

#include <cstdio>
#include <exception>

#include "SyntaxCheck.h"
#include "activitylog.h"
#include "chatbotview.h"
#include "chatdata.h"
#include "codeeditor.h"
#include "configuration.h"
#include "errorconsole.h"
#include "failure.h"
#include "runcontroller.h"

void MainWindow::wireRun()
{
    m_run = new RunController(this, this, this);
}

namespace {
// A run or console action: what it throws is reported at its place and said in the status bar.
template <typename Act>
void inStatusBar(QStatusBar *bar, Act &&act)
{
    try {
        act();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        bar->showMessage(QString::fromUtf8(e.what()), 3000);
    }
}
} // namespace

void MainWindow::run()
{
    // The assistant speaks after the run: its tables are read meanwhile, off the window's thread.
    if (chatSwitchOn())
        chat::loadChatDataInBackground();
    inStatusBar(statusBar, [this] { m_run->run(textPad()); });
}

void MainWindow::interpreter()
{
    inStatusBar(statusBar, [this] { m_run->interpreter(); });
}

void MainWindow::terminal()
{
    inStatusBar(statusBar, [this] { m_run->terminal(); });
}

void MainWindow::currentErrorsChange()
{
    m_run->currentErrorsChange();
}

void MainWindow::chatbotAddErrorMessage(const DiagnosticVector &errorMessages)
{
    try {
        chatbotview->offerRunErrorHelp(errorMessages, m_run->runEditor());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        std::fprintf(stdout, "error: %s\n", e.what());
        std::fflush(stdout);
    }
}

// --- run host ----------------------------------------------------------------------------------

QString MainWindow::runFileName(const QObject *editor) const
{
    const auto *ran = qobject_cast<const CodeEditor *>(editor);
    // The run holds only the window's editors.
    TALVO_CHECK(ran || !editor, return QString());
    return ran ? ran->filename() : QString();
}

void MainWindow::clearErrors()
{
    errorConsole->message.reset();
    errorConsole->clear();
    if (QSplitterHandle *handle = splitterV->handle(1))
        handle->setEnabled(true);
}

void MainWindow::clearMarks(CodeEditor *editor)
{
    logAndInd->clearIndıcator(editor);
}

void MainWindow::check(CodeEditor *editor, std::function<void()> checkerStarted, std::function<void(bool)> done)
{
    logAndInd->parserAsync(editor, std::move(checkerStarted), std::move(done));
}

void MainWindow::cancelCheck()
{
    logAndInd->cancelPasses();
}

int MainWindow::checkerState() const
{
    return logAndInd->cmdControl;
}

namespace {
// The rows of the editor that ran when the error list shows another tab's: its pass and its
// explanation filled its own list.
std::optional<DiagnosticList> unshownRunRows(const writeLog &diagnostics, CodeEditor *ran, CodeEditor *current)
{
    if (!ran || ran == current)
        return std::nullopt;
    return diagnostics.storedDiagnostics(ran);
}
} // namespace

int MainWindow::errorCount() const
{
    if (const auto rows = unshownRunRows(*logAndInd, m_run->runEditor(), textPad()))
        return *rows ? int((*rows)->size()) : 0;
    return errorConsole->tableWidget->rowCount();
}

bool MainWindow::errorsListed() const
{
    if (const auto rows = unshownRunRows(*logAndInd, m_run->runEditor(), textPad()))
        return bool(*rows);
    return bool(errorConsole->message);
}

void MainWindow::explainError(const QString &text, QObject *editor, const std::shared_ptr<const RunFacts> &facts,
                              std::function<void(std::optional<QString>)> done)
{
    logAndInd->showCmdMessageAsync(text, editor, facts, std::move(done));
}

void MainWindow::logError(const QString &file, const QString &text)
{
    // After the checker's rows of this run, off the window's thread.
    logAndInd->logRunError(file, text);
}

void MainWindow::logExplanation(const nlohmann::ordered_json &entry)
{
    activitylog::errorgridlog(entry, this);
}

void MainWindow::tell(const QString &text, int ms)
{
    // An empty text with a timeout would leave the bar's timer firing for ever: its clearing
    // slot stops it only when there is a message to clear.
    if (text.isEmpty())
        statusBar->showMessage(QString());
    else
        statusBar->showMessage(text, ms);
}

bool MainWindow::chatSwitchOn() const
{
    return Configuration().getChatbotStatusEnabled() == QLatin1String("True");
}

void MainWindow::offerHelp()
{
    // The rows of the run's editor, shown or not.
    if (const auto rows = unshownRunRows(*logAndInd, m_run->runEditor(), textPad())) {
        TALVO_CHECK(*rows, return);
        chatbotAddErrorMessage(**rows);
        return;
    }
    // The poll offers only when the list holds errors.
    TALVO_CHECK(errorConsole->message, return);
    // The list's rows are drawn now: the assistant's offer pauses the window before it speaks.
    if (errorConsole->isVisible())
        errorConsole->tableWidget->repaint();
    chatbotAddErrorMessage(*errorConsole->message);
}

bool MainWindow::helpPending() const
{
    return chatbotview->answerButton.has_value();
}

void MainWindow::resetAnswers(bool clearChat)
{
    chatbotview->ErrorButtonsClear(clearChat);
}
