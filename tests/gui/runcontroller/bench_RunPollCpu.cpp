// Idle CPU benchmark (not a test), on the learner's road: the real program started with one file
// on a private Xvfb server (1366x768) with a window manager and a session bus, as on a desktop.
// It measures the CPU time the program uses in 10 s of idleness before any run, then presses F12
// as the learner does (xdotool), lets the program run in the settings' own console for the
// "xterm" system with the program's launcher, waits for the program's end and for the window to
// settle, and measures 10 s of idleness again. Nothing of a clean run may keep working once the
// program has ended (the error poll, the status line's timer, a check): the CPU after the run is
// held to its goal (at most 1.5 times the CPU before it, or within 20 ms of it when both are that
// small, where the ratio of two near-zero figures is noise); a miss ends with 1.
// Usage: bench_RunPollCpu [seconds]   (default 10)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#include "configuration.h"
#include "sessionbus.h"
#include "testhome.h"
#include "xtestserver.h"

namespace {

constexpr double kGoalRatio = 1.5;
constexpr double kSlackMs = 20; // below this difference the two figures are one

// User and system CPU of a process so far, in ms (/proc/<pid>/stat); -1 when it is gone.
double cpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const int close = stat.lastIndexOf(')'); // the command's name may hold blanks
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // Fields 14 and 15 of the whole line (utime, stime) are 12 and 13 after the name.
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Waits until the process used no CPU for a whole second (start-up work settled), at most limitMs.
void waitIdle(qint64 pid, int limitMs)
{
    QElapsedTimer t;
    t.start();
    double before = cpuMs(pid);
    while (t.elapsed() < limitMs) {
        QThread::msleep(1000);
        const double now = cpuMs(pid);
        if (now < 0 || now - before < 1)
            break;
        before = now;
    }
}

double idleCpuMs(qint64 pid, int seconds)
{
    const double start = cpuMs(pid);
    QThread::msleep(seconds * 1000);
    return cpuMs(pid) - start;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::fprintf(stderr, "xdotool is not available\n");
        return 2;
    }
    XTestServer x(QStringLiteral("1366x768x24"));
    if (!x.isValid()) {
        std::fprintf(stderr, "Xvfb is not available\n");
        return 2;
    }
    if (!x.startDesktopWindowManager()) {
        std::fprintf(stderr, "openbox could not start on the test server\n");
        return 2;
    }
    SessionBus bus;
    if (!bus.isValid()) {
        std::fprintf(stderr, "dbus-daemon is not available\n");
        return 2;
    }
    TestHome home;
    if (!home.isValid())
        return 2;
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    const QString consoleCommand = content.get(QStringLiteral("Run"), QStringLiteral("xterm"));
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    content.addSection(QStringLiteral("Python"));
    content.set(QStringLiteral("Python"), QStringLiteral("interpreter"), python);
    Configuration::writeFile(content);
    QDir().mkpath(home.file(QStringLiteral("work")));
    const QString file = home.file(QStringLiteral("work/temiz.py"));
    const QString done = home.file(QStringLiteral("work/bitti"));
    const QByteArray source = QStringLiteral("sayi = int('5')\nprint('merhaba', sayi + 1)\nopen(%1, 'w').close()\n")
                                  .arg(QStringLiteral("'") + done + QStringLiteral("'"))
                                  .toUtf8();
    if (!home.write(QStringLiteral("work/temiz.py"), source))
        return 2;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    env.insert(QStringLiteral("TALVO_AUDIO_SINK"), QStringLiteral("fakesink sync=false"));
    QProcess talvo;
    talvo.setProcessEnvironment(env);
    talvo.start(TestHome::buildHome() + QStringLiteral("talvo"), {file});
    const auto stop = [&] {
        for (const XTestServer::Window &win : x.windows()) {
            if (win.viewable && win.width > 100)
                x.requestClose(win.id);
        }
        if (!talvo.waitForFinished(20000)) {
            talvo.kill();
            talvo.waitForFinished();
        }
    };
    if (!talvo.waitForStarted())
        return 2;
    QElapsedTimer t;
    t.start();
    XTestServer::Window main;
    while (!(main = x.viewableClientByTitle(file)).id && t.elapsed() < 60000)
        QThread::msleep(20);
    if (!main.id) {
        std::fprintf(stderr, "no main window with the file: %s\n", talvo.readAllStandardError().constData());
        stop();
        return 2;
    }
    const qint64 pid = talvo.processId();
    waitIdle(pid, 60000);

    const double before = idleCpuMs(pid, seconds);

    QProcess key;
    key.setProcessEnvironment(env);
    key.start(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                          QString::number(main.id), QStringLiteral("key"),
                                          QStringLiteral("--clearmodifiers"), QStringLiteral("F12")});
    key.waitForFinished(20000);
    QElapsedTimer wait;
    wait.start();
    while (!QFileInfo::exists(done) && wait.elapsed() < 120000)
        QThread::msleep(20);
    if (!QFileInfo::exists(done)) {
        std::fprintf(stderr, "the learner's program did not run\n");
        stop();
        return 2;
    }
    // The check, the poll's last tick, the dataset copy and the sound are over once the
    // program is idle for a second; the console stays open (xterm -hold), as the learner sees it.
    waitIdle(pid, 60000);

    const double after = idleCpuMs(pid, seconds);
    stop();

    const double ratio = before > 0 ? after / before : 0;
    const bool met = after <= kGoalRatio * before || after - before <= kSlackMs;
    std::printf("the real program on a 1366x768 X server with a window manager; console: %s; learner's "
                "interpreter: %s\n",
                qPrintable(consoleCommand), qPrintable(python));
    std::printf("CPU of the program in %d s idle: before any run %.1f ms; after a clean run (F12) %.1f ms (%.2fx); "
                "goal <= %.1fx (or within %.0f ms): %s\n",
                seconds, before, after, ratio, kGoalRatio, kSlackMs, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
