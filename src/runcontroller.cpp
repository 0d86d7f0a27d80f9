#include "runcontroller.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcessEnvironment>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <memory>

#include "activitylog.h"
#include "codedataset.h"
#include "codeeditor.h"
#include "compilecheck.h"
#include "configuration.h"
#include "consolecommand.h"
#include "errorfile.h"
#include "failure.h"
#include "runfacts.h"
#include "runthread.h"

namespace {
// The console starts still on their threads, so that the program's end can wait for them.
QMutex s_startersLock;
QSet<QThread *> s_starters;
} // namespace

bool RunController::waitForConsoleStarts(int boundMs)
{
    const QDeadlineTimer bound(std::max(0, boundMs));
    // GUI thread, as the handlers that remove and delete a starter: none goes while waiting.
    QMutexLocker lock(&s_startersLock);
    bool allEnded = true;
    for (QThread *starter : qAsConst(s_starters)) {
        if (starter->isRunning() && !starter->wait(bound))
            allEnded = false;
    }
    return allEnded;
}

RunController::RunController(const activitylog::LogHost *logParent, RunHost *host, QObject *parent)
    : QObject(parent)
    , m_logParent(logParent)
    , m_host(*host)
{
}

RunController::~RunController()
{
    if (m_timer)
        m_timer->stop();
    // Nothing polls this run any more: a report its program leaves later is nobody's, and goes
    // once it is stale.
    errorfile::removeRunFiles(m_errorFile);
}

CodeEditor *RunController::runEditor() const
{
    return m_runEditor.data();
}

void RunController::status(const QString &text, int ms) const
{
    m_host.tell(text, ms);
}

void RunController::currentErrorsChange()
{
    RunPoll::currentErrorsChange(&state, m_host.errorCount());
}

void RunController::run(CodeEditor *textPad)
{
    try {
        if (!textPad)
            return;
        const QPointer<CodeEditor> editor = textPad;
        // A check of an earlier run still under way is dropped: this run has its own.
        ++m_runSerial;
        m_checking = false;
        m_host.cancelCheck(); // an explanation of the last run still under way goes with it
        state.falseDataBase.clear();
        m_host.clearErrors();
        // A new document goes through the save-as dialog.
        const bool saved = m_host.saveForReading(editor);
        if (!editor)
            return;

        // The settings are read afresh for every run.
        QString tag;
        QString tmpl;
        QString interpreter;
        try {
            const Configuration c;
            tag = c.getSystem();
            tmpl = c.getRun(tag);
            interpreter = c.getPythonInterpreter();
        } catch (const ConfigError &e) {
            TALVO_REPORT(e);
            status(QStringLiteral("Çalıştırma ayarı okunamadı: %1").arg(e.message()));
            return;
        }
        const QString filename = editor->filename();
        QString command = consolecommand::buildRunCommand(tmpl, filename, tag);
        if (filename.isEmpty()) {
            status(QStringLiteral("Dosya adı olmadan çalıştırılamaz!"));
            return;
        }
        // What is on disk is not what the learner sees: running it would show results and
        // errors of an older text.
        if (!saved) {
            status(QStringLiteral("%1 kaydedilemediği için çalıştırılmadı: diskteki eski hâli çalıştırılmaz. "
                                  "Dosyayı kaydedip yeniden çalıştırın.")
                       .arg(QFileInfo(filename).fileName()),
                   8000);
            return;
        }

        m_interpreter = consolecommand::resolveInterpreter(interpreter);
        // The compile check only chooses the minimised console; a command without "cmd.exe"
        // is the same either way, so nothing waits for the interpreter there.
        if (command.contains(QLatin1String("cmd.exe")) && !compilecheck::compiles(m_interpreter, filename))
            command = consolecommand::minimised(command);
        m_host.clearMarks(editor);
        activitylog::logfunc(QStringLiteral("Eylem: Çalıştır"), filename, nlohmann::ordered_json(), m_logParent);

        // This run's own error file and marks: the previous run's poll ends here, so its files
        // go, and so do those of runs nobody polls any more (windows closed long ago).
        errorfile::removeRunFiles(m_errorFile);
        m_runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString folderError;
        m_errorFile = errorfile::errorFilePath(m_runId, &folderError);
        if (m_errorFile.isEmpty())
            status(folderError, 5000); // the program still runs; its errors are not collected
        else
            errorfile::removeStaleRunFiles(QFileInfo(m_errorFile).absolutePath(), errorfile::kStaleRunFileSecs);
        // The console starts as soon as the checker has been launched: a process start of this
        // large program blocks its other threads, so the two starts never overlap. The learner's
        // program then runs beside the checker, as before.
        prepareConsole(command, m_errorFile);
        // The previous run's poll ends here: its errors are not this run's.
        delete m_timer;
        m_timer = nullptr;
        m_poll.reset();
        m_runEditor = editor;
        // Nothing since the save's dialogs has waited for the learner: the editor is still there.
        bool editorThere = true;
        TALVO_CHECK(editor, editorThere = false);
        if (!editorThere) {
            startPreparedConsole();
            return;
        }
        // The check runs off the GUI thread; the run's poll starts once its result is listed, so
        // that every explanation comes after the check, as the run's order has it.
        m_checking = true;
        status(QStringLiteral("Kodlar denetleniyor…"), 120000);
        const quint64 serial = m_runSerial;
        const QString runFile = filename;
        const QPointer<RunController> self(this);
        m_host.check(
            editor,
            [self, serial] {
                if (self && serial == self->m_runSerial)
                    self->startPreparedConsole();
            },
            [self, serial, runFile](bool applied) {
                if (!self || serial != self->m_runSerial)
                    return; // a later run took over
                self->checked(applied, runFile);
            });
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        startPreparedConsole();
        status(QStringLiteral("Çalıştırılamadı: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        startPreparedConsole();
        status(QStringLiteral("Çalıştırılamadı."));
    }
}

void RunController::checked(bool applied, const QString &runFile)
{
    try {
        m_checking = false;
        startPreparedConsole(); // when the pass never got as far as its checker
        status(applied ? QString() : QStringLiteral("Kodlar denetim sırasında değiştiği için denetimin sonucu "
                                                    "gösterilmedi; yeniden çalıştırınca kodlar yeniden denetlenir."),
               applied ? 1 : 8000);
        CodeEditor *editor = m_runEditor.data();
        if (!editor)
            return; // its tab closed meanwhile: nothing polls its run
        // A new poll replaces the previous run's: the old timer never fires again.
        delete m_timer;
        m_timer = new QTimer(this);
        m_timer->setInterval(1);
        m_poll = std::make_unique<RunPoll>(m_errorFile, runFile, codedataset::folder(), &state, &m_host, editor);
        m_poll->setRunMarks(errorfile::startMarkPath(m_errorFile), errorfile::endMarkPath(m_errorFile), m_runId);
        connect(m_timer, &QTimer::timeout, this, &RunController::showMessage);
        m_pollClock.start();
        m_timer->start();

        currentErrorsChange();
        state.styntaxError = m_host.errorCount() > 0;
        if (state.activeErrorCount == 0 && state.previousErrorCount > 0)
            m_host.resetAnswers(true);
        emit checkFinished();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        status(QStringLiteral("Çalıştırılamadı: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        status(QStringLiteral("Çalıştırılamadı."));
    }
}

void RunController::command(const QString &command, const QString &directory)
{
    m_runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    prepareConsole(command, directory);
    startPreparedConsole();
}

void RunController::prepareConsole(const QString &command, const QString &directory)
{
    QString error;
    if (!errorfile::removeErrorFile(directory, &error))
        status(error);
    // The launcher's marks and facts of an earlier run go with its error file.
    errorfile::removeErrorFile(errorfile::startMarkPath(directory));
    errorfile::removeErrorFile(errorfile::endMarkPath(directory));
    errorfile::removeErrorFile(runfacts::factsPath(directory));
    m_lastCommand = command;
    if (startConsoleForTesting) {
        m_preparedConsole = [this, command] {
            QString why;
            if (!startConsoleForTesting(command, &why))
                status(why);
        };
        return;
    }
    // The launcher in Bin/run stands first on the console's PATH as python3: it hands the
    // program's error output to the error file when the program ends.
    const QProcessEnvironment env = consolecommand::runEnvironment(
        QProcessEnvironment::systemEnvironment(), Configuration::getHomeDir() + QStringLiteral("Bin/run"),
        m_interpreter, directory, errorfile::startMarkPath(directory), errorfile::endMarkPath(directory), m_runId);
    const QString workingDir = QDir::currentPath();
    m_preparedConsole = [this, command, env, workingDir] {
        // Starting the shell costs a fork and an exec that the type checker does not need: it
        // happens on a thread of its own while the checker runs. Only a failure comes back, to
        // the status bar, and only while this controller lives.
        auto failure = std::make_shared<QString>();
        QThread *starter = QThread::create([command, env, workingDir, failure] {
            QString why;
            if (!consolecommand::startConsole(command, env, workingDir, &why))
                *failure = why.isEmpty() ? QStringLiteral("Konsol başlatılamadı.") : why;
        });
        connect(starter, &QThread::finished, this, [this, failure] {
            if (!failure->isEmpty())
                status(*failure);
        });
        {
            QMutexLocker lock(&s_startersLock);
            s_starters.insert(starter);
        }
        connect(starter, &QThread::finished, starter, [starter] {
            {
                QMutexLocker lock(&s_startersLock);
                s_starters.remove(starter);
            }
            starter->deleteLater();
        });
        starter->start();
    };
}

void RunController::startPreparedConsole()
{
    if (!m_preparedConsole)
        return;
    const std::function<void()> launch = std::move(m_preparedConsole);
    m_preparedConsole = nullptr;
    launch();
}

void RunController::showMessage()
{
    // The timer is made with its poll and goes with it.
    TALVO_CHECK(m_poll, m_timer->stop(); return);
    bool goOn = false;
    try {
        goOn = m_poll->tick();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        status(QStringLiteral("Hata dosyası izlenemedi: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        status(QStringLiteral("Hata dosyası izlenemedi."));
    }
    if (!goOn) {
        m_timer->stop();
        emit pollStopped();
        return;
    }
    // The launcher marks the program's end, and the poll then stops. A run command that does
    // not go through the launcher (a hand-edited template) leaves no marks: its poll slows
    // down after a while and looks ten times a second until the next run.
    const int interval = m_poll->launcherSeen() || m_pollClock.elapsed() < kFastPollMs ? 1 : kSlowPollMs;
    if (m_timer->interval() != interval)
        m_timer->setInterval(interval);
}

void RunController::startConsoleCommand(const QString &section)
{
    try {
        const Configuration c;
        const QString tag = c.getSystem();
        const QString command = section == QLatin1String("Terminal") ? c.getTerminal(tag) : c.getInterpreter(tag);
        (new RunThread(command))->start(); // deletes itself when its shell returns
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
        status(QStringLiteral("Konsol komutu ayarlarda bulunamadı: %1").arg(e.message()));
    }
}

void RunController::interpreter()
{
    startConsoleCommand(QStringLiteral("Interpreter"));
}

void RunController::terminal()
{
    startConsoleCommand(QStringLiteral("Terminal"));
}
