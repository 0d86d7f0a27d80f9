/*
 * Plays sounds on detached worker threads and lets program exit wait for them. Each worker takes a
 * copy of the helper path and the in-process player under s_asyncLock, tries the helper first, and
 * falls back to the player only when there is no helper or it did not start. s_asyncRunning counts
 * the workers, and playsoundStopAll raises s_stopping, then waits for that count to reach zero.
 * The soundlib functions keep no state: they choose a playback body by system name and build
 * playbin addresses.
 */
#include "soundlib.h"

#include "failure.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <mutex>
#include <thread>


namespace {

// The playsoundAsync threads still running, and whether the program is ending.
std::mutex s_asyncLock;
std::condition_variable s_asyncEnded;
int s_asyncRunning = 0;
// Written under s_asyncLock but atomic, because a worker polls it without the lock while its
// helper plays.
std::atomic<bool> s_stopping{false};
QString s_helper; // guarded by s_asyncLock
InProcessPlayer s_inProcess = nullptr; // guarded by s_asyncLock

// Plays the sound through the helper program and waits for its end, stopping it at the end of
// the program. False when the helper could not be started.
bool playThroughHelper(const QString &helper, const QString &path, QString *error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(helper, {path}, QIODevice::ReadOnly);
    if (!process.waitForStarted(10000))
        return false;
    // Waiting in 50 ms slices lets the loop notice s_stopping soon after it is raised, however
    // long the sound is.
    while (!process.waitForFinished(50)) {
        // waitForFinished also returns false for a process that has already ended; without this
        // check the loop would never leave.
        if (process.state() == QProcess::NotRunning)
            break;
        if (s_stopping.load()) {
            // Returning true with the error left empty keeps the caller from replaying the sound
            // in process or reporting a failure.
            process.kill();
            process.waitForFinished(5000);
            return true;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (error->isEmpty())
            *error = QStringLiteral("ses programı %1 koduyla bitti").arg(process.exitCode());
    }
    return true;
}

} // namespace

// toStdString gives UTF-8, which message() and the worker's catch block decode again with
// fromUtf8.
PlaysoundException::PlaysoundException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

NotImplementedError::NotImplementedError(const QString &message)
    : std::logic_error(message.toStdString())
{
}

namespace soundlib {

Body bodyFor(const QString &systemName)
{
    if (systemName == QLatin1String("Windows"))
        return Body::Windows;
    if (systemName == QLatin1String("Darwin"))
        return Body::Mac;
    return Body::GStreamer;
}

QString systemName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Darwin");
#else
    return QStringLiteral("Linux");
#endif
}

QString playbinUri(const QString &sound)
{
    if (sound.startsWith(QLatin1String("http://")) || sound.startsWith(QLatin1String("https://")))
        return sound;
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(sound));
    return QStringLiteral("file://")
        + QString::fromLatin1(QUrl::toPercentEncoding(absolute, QByteArrayLiteral("/")));
}

} // namespace soundlib

void playsoundAsync(const QString &path, std::function<void(const QString &error)> done)
{
    QString helper;
    InProcessPlayer inProcess = nullptr;
    {
        std::lock_guard<std::mutex> guard(s_asyncLock);
        if (s_stopping.load())
            return;
        // Counted before the thread exists and under the same lock as the s_stopping test, so
        // playsoundStopAll cannot see zero while a worker is about to start.
        ++s_asyncRunning;
        helper = s_helper;
        inProcess = s_inProcess;
    }
    std::thread([path, helper, inProcess, done = std::move(done)] {
        QString error;
        try {
            if (helper.isEmpty() || !playThroughHelper(helper, path, &error)) {
                if (inProcess)
                    inProcess(path, true);
                else if (helper.isEmpty())
                    error = QStringLiteral("ses çalacak bir program yok");
                else
                    error = QStringLiteral("ses programı başlatılamadı: %1").arg(helper);
            }
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            error = QString::fromUtf8(e.what());
        } catch (...) {
            TALVO_REPORT_UNKNOWN();
            error = QStringLiteral("bilinmeyen hata");
        }
        if (!error.isEmpty())
            TALVO_REPORT(QStringLiteral("Ses çalınamadı (%1): %2").arg(path, error));
        if (done)
            done(error);
        // The count drops only after done has returned, so an unbounded playsoundStopAll called
        // from done would wait for its own worker.
        std::lock_guard<std::mutex> guard(s_asyncLock);
        --s_asyncRunning;
        s_asyncEnded.notify_all();
    }).detach();
}

void playsoundThroughHelper(const QString &program)
{
    std::lock_guard<std::mutex> guard(s_asyncLock);
    s_helper = program;
}

void playsoundInProcessWith(InProcessPlayer player)
{
    std::lock_guard<std::mutex> guard(s_asyncLock);
    s_inProcess = player;
}

bool playsoundStopping()
{
    return s_stopping.load();
}

bool playsoundStopAll(int boundMs)
{
    std::unique_lock<std::mutex> guard(s_asyncLock);
    s_stopping.store(true);
    const auto ended = [] { return s_asyncRunning == 0; };
    if (boundMs < 0) {
        s_asyncEnded.wait(guard, ended);
        return true;
    }
    // The wait releases s_asyncLock so that workers can count themselves out; the result is false
    // if some still run when the bound expires.
    return s_asyncEnded.wait_for(guard, std::chrono::milliseconds(boundMs), ended);
}
