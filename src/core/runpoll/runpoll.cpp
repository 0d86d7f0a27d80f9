#include "runpoll.h"

#include "codedataset.h"
#include "errorfile.h"
#include "failure.h"
#include "logfailure.h"

#include <QFile>
#include <QVector>

#include <algorithm>

QString satirFromErrorText(const QString &text)
{
    // Positions count code points, as Python's do.
    const QVector<uint> cps = text.toUcs4();
    const QVector<uint> line = QStringLiteral("line ").toUcs4();
    const int n = cps.size();
    int found = -1;
    for (int i = 0; i + line.size() <= n && found < 0; ++i) {
        if (std::equal(line.cbegin(), line.cend(), cps.cbegin() + i))
            found = i;
    }
    const int s = found + 5; // 4 when there is no "line "
    int comma = -1;
    for (int i = s; i < n; ++i) {
        if (cps.at(i) == ',') {
            comma = i - s;
            break;
        }
    }
    const int e = s + comma;
    if (e <= s || s >= n)
        return QString();
    return QString::fromUcs4(cps.constData() + s, e - s);
}

RunPoll::RunPoll(const QString &errorFile, const QString &savedFile, const QString &datasetFolder,
                 RunState *state, RunHost *host, QObject *editor)
    : m_errorFile(errorFile)
    , m_savedFile(savedFile)
    , m_datasetFolder(datasetFolder)
    , m_state(state)
    , m_host(*host)
    , m_editor(editor)
{
}

void RunPoll::currentErrorsChange(RunState *state, int rowCount)
{
    state->previousErrorCount = state->activeErrorCount;
    state->activeErrorCount = rowCount;
}

void RunPoll::setRunMarks(const QString &startMark, const QString &endMark, const QString &runId)
{
    m_startMark = startMark;
    m_endMark = endMark;
    m_runId = runId;
}

bool RunPoll::tick()
{
    if (m_stopped)
        return false;
    if (m_editor.isNull()) {
        m_stopped = true;
        return false;
    }

    bool stop = false;
    if (!m_launcherSeen)
        m_launcherSeen = errorfile::markSeen(m_startMark, m_runId);
    // Looked at before the error file: the launcher puts the report in place before its end
    // mark, so this tick's look at the error file is the last one needed.
    const bool ended = errorfile::markSeen(m_endMark, m_runId);
    const errorfile::Taken taken = errorfile::take(m_errorFile);
    if (taken.state == errorfile::State::Text && !taken.text.endsWith(QStringLiteral("^C")))
        routeErrorText(taken.text, &stop);

    const int cmdControl = m_host.checkerState();
    if (!m_state->styntaxError)
        currentErrorsChange(m_state, m_host.errorCount());

    const bool messageSet = m_host.errorsListed();
    if (messageSet && m_state->activeErrorCount > 0 && chatSwitchOn()) {
        m_host.offerHelp();
        m_stopped = true;
        removeMarks();
        return false;
    }

    // The answer area is reset while no answer buttons are pending, once: resetting it again
    // when nothing has changed would only lay out the chat panel anew at every tick.
    if (m_host.helpPending()) {
        m_answerAreaReset = false;
    } else if (!m_answerAreaReset) {
        m_host.resetAnswers(false);
        m_answerAreaReset = true;
    }
    if (cmdControl == 2 && m_state->falseDataBase.isEmpty() && !m_runFailed && !m_copyTried)
        copyToDataset();

    // After the end nothing more can arrive; a report that could not be taken yet (the file
    // could not be deleted) is tried again at the next tick.
    if (ended && taken.state != errorfile::State::Failed) {
        m_programEnded = true;
        stop = true;
    }
    if (stop)
        m_stopped = true;
    if (m_stopped)
        removeMarks();
    return !m_stopped;
}

void RunPoll::removeMarks()
{
    // Only the marks of this run: a later run's are its own.
    if (errorfile::markSeen(m_startMark, m_runId))
        errorfile::removeErrorFile(m_startMark);
    if (errorfile::markSeen(m_endMark, m_runId))
        errorfile::removeErrorFile(m_endMark);
}

bool RunPoll::chatSwitchOn()
{
    // The settings file is read once per run, not on every tick.
    if (!m_chatSwitch)
        m_chatSwitch = m_host.chatSwitchOn();
    return *m_chatSwitch;
}

void RunPoll::tell(const QString &message)
{
    m_host.tell(message, kToldMs);
}

void RunPoll::routeErrorText(const QString &text, bool *stop)
{
    // A run with a traceback is not clean code: withdraw its dataset copy.
    m_runFailed = true;
    if (!m_state->falseDataBase.isEmpty())
        QFile::remove(m_state->falseDataBase);
    const QString file = m_host.runFileName(m_editor);
    // A log that cannot be written (a read-only program folder) costs the learner nothing.
    try {
        m_host.logError(file, text);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        if (logfailure::first())
            tell(logfailure::message(QString::fromUtf8(e.what())));
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        if (logfailure::first())
            tell(logfailure::message(QString()));
    }
    try {
        // The tick began with the editor there, and nothing on the way waits for the learner.
        TALVO_CHECK(!m_editor.isNull(), *stop = true; return);
        const int checker = m_host.checkerState();
        if (checker == 2 || checker == kCheckerDidNotRun) {
            if (const std::optional<QString> explanation = m_host.explainError(text, m_editor)) {
                nlohmann::ordered_json diagnostic;
                const QString entryFile = m_host.runFileName(m_editor);
                diagnostic["file"] = entryFile.isEmpty() ? nlohmann::ordered_json() : nlohmann::ordered_json(entryFile.toStdString());
                diagnostic["message"] = explanation->toStdString();
                diagnostic["satir"] = satirFromErrorText(text).toStdString();
                nlohmann::ordered_json entry;
                entry["diagnostics"] = nlohmann::ordered_json::array({diagnostic});
                m_host.logExplanation(entry);
            }
        }
        *stop = true;
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        // The text is lost; the poll goes on waiting for another one.
    }
}

void RunPoll::copyToDataset()
{
    m_copyTried = true;
    QFile saved(m_savedFile);
    if (!saved.open(QIODevice::ReadOnly | QIODevice::Text)) {
        tell(QStringLiteral("Kod veri kümesine kopyalanamadı: %1 (%2)").arg(m_savedFile, saved.errorString()));
        return;
    }
    const QString text = QString::fromUtf8(saved.readAll());
    QString error;
    const QString path = codedataset::addCodeData(m_datasetFolder, text, &error);
    if (path.isEmpty()) {
        tell(error);
        return;
    }
    m_state->falseDataBase = path;
}
