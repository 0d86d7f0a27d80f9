#include "runpoll.h"

#include "codedataset.h"
#include "errorfile.h"
#include "runfacts.h"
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
    m_clock.start();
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
    // The run's error is being explained off the GUI thread: nothing is routed before it is listed.
    if (m_explaining)
        return true;
    if (!m_launcherSeen)
        m_launcherSeen = errorfile::markSeen(m_startMark, m_runId);
    // Looked at before the error file: the launcher puts the report in place before its end
    // mark, so this tick's look at the error file is the last one needed.
    const bool ended = errorfile::markSeen(m_endMark, m_runId);
    errorfile::Taken taken;
    if (m_explainedNow) {
        m_explainedNow = false;
        stop = true;
    } else {
        taken = errorfile::take(m_errorFile);
        if (taken.state == errorfile::State::Text && !taken.text.endsWith(QStringLiteral("^C"))) {
            // The facts are put in place before the report; another run's are none.
            if (std::optional<RunFacts> facts = runfacts::take(runfacts::factsPath(m_errorFile), m_runId))
                m_facts = std::make_shared<const RunFacts>(std::move(*facts));
            routeErrorText(taken.text, &stop);
            if (m_explaining)
                return true;
        }
    }

    const int cmdControl = m_host.checkerState();
    if (!m_state->styntaxError || m_runErrorListed)
        currentErrorsChange(m_state, m_host.errorCount());

    const bool messageSet = m_host.errorsListed();
    if (messageSet && m_state->activeErrorCount > 0 && chatSwitchOn() && outcomeKnown(ended)) {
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
    // The interpreter is the authority on the run's error: it is explained whatever the checker
    // found, and comes first in the list.
    TALVO_CHECK(!m_editor.isNull(), *stop = true; return);
    m_explaining = true;
    const std::weak_ptr<int> alive = m_alive;
    try {
        m_host.explainError(text, m_editor, m_facts, [this, alive, text](const std::optional<QString> &explanation) {
            if (alive.expired())
                return;
            explained(text, explanation);
        });
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        m_explaining = false;
        // The text is lost; the poll goes on waiting for another one.
        return;
    }
    // Explained at once (a host that does not wait): this tick stops, as it always did.
    if (!m_explaining && m_explainedNow) {
        m_explainedNow = false;
        *stop = true;
    }
}

void RunPoll::explained(const QString &text, const std::optional<QString> &explanation)
{
    m_explaining = false;
    m_explainedNow = true; // the next routing stops the poll
    if (!explanation || m_editor.isNull())
        return;
    m_runErrorListed = true;
    try {
        nlohmann::ordered_json diagnostic;
        const QString entryFile = m_host.runFileName(m_editor);
        diagnostic["file"] = entryFile.isEmpty() ? nlohmann::ordered_json() : nlohmann::ordered_json(entryFile.toStdString());
        diagnostic["message"] = explanation->toStdString();
        diagnostic["satir"] = satirFromErrorText(text).toStdString();
        nlohmann::ordered_json entry;
        entry["diagnostics"] = nlohmann::ordered_json::array({diagnostic});
        m_host.logExplanation(entry);
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
    }
}

bool RunPoll::outcomeKnown(bool ended) const
{
    // The checker's rows alone are handed over once the program has ended without an error, or
    // when nothing can tell its end (no launcher marks).
    if (m_runErrorListed || ended || m_programEnded)
        return true;
    if (m_endMark.isEmpty() || m_runId.isEmpty())
        return true;
    return !m_launcherSeen && m_clock.elapsed() >= kLauncherWaitMs;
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
