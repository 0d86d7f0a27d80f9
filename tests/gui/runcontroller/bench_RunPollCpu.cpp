// Run poll benchmark (not a test): the CPU time that the program itself uses in 10 s of an idle
// main window on a private Xvfb server, before any run and again after a clean run (F12, the
// settings' own run command for the "xterm" system with the program's launcher) whose program
// has ended. The error poll of a clean run must end with the program: the CPU after the run is
// held to its goal (at most 1.5 times the CPU before it, or within 20 ms of it when both are
// that small, where the ratio of two near-zero figures is noise); a miss ends with 1.
// Usage: bench_RunPollCpu [seconds]   (default 10)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

#include "codeeditor.h"
#include "configuration.h"
#include "runcontroller.h"
#include "soundlib.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "webpages.h"
#include "xtestserver.h"

namespace {

constexpr double kGoalRatio = 1.5;
constexpr double kSlackMs = 20; // below this difference the two figures are one

// User and system CPU of this process so far, in ms.
double cpuMs()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// The CPU that an idle window uses in `seconds`, its event loop running.
double idleCpuMs(int seconds)
{
    const double start = cpuMs();
    QTest::qWait(seconds * 1000);
    return cpuMs() - start;
}

} // namespace

int main(int argc, char *argv[])
{
    XTestServer x(QStringLiteral("1366x768x24"));
    if (!x.isValid()) {
        std::fprintf(stderr, "Xvfb is not available\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.display().toLocal8Bit());
    webpages::prepareApplication(); // as the program starts
    QApplication app(argc, argv);
    talvoInitResources();
    playsoundThroughHelper(TestHome::buildHome() + QStringLiteral("talvo-sound"));
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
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

    MainWindow w;
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowExposed(&w) || !QTest::qWaitForWindowActive(&w) || !w.openFile(file) || !w.textPad()) {
        std::fprintf(stderr, "the main window did not open the file\n");
        return 2;
    }
    auto *run = w.findChild<RunController *>();
    if (!run) {
        std::fprintf(stderr, "the main window has no run controller\n");
        return 2;
    }
    QTest::qWait(1000); // start-up work settles

    const double before = idleCpuMs(seconds);

    QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_F12); });
    QElapsedTimer wait;
    wait.start();
    while (!QFileInfo::exists(done) && wait.elapsed() < 120000)
        QTest::qWait(20);
    if (!QFileInfo::exists(done)) {
        std::fprintf(stderr, "the learner's program did not run\n");
        return 2;
    }
    // The launcher marks the end just after the program; the poll stops at its next tick.
    wait.restart();
    while (run->timer() && run->timer()->isActive() && wait.elapsed() < 2000)
        QTest::qWait(20);
    const bool stopped = !(run->timer() && run->timer()->isActive());
    QTest::qWait(500); // the run's own work (dataset copy, sound) is over

    const double after = idleCpuMs(seconds);

    const QString title = w.windowTitle();
    for (const XTestServer::Window &win : x.windows()) {
        if (win.viewable && win.title != title && win.width > 100 && !win.title.isEmpty())
            x.requestClose(win.id);
    }
    QTest::qWait(100);

    const double ratio = before > 0 ? after / before : 0;
    const bool met = after <= kGoalRatio * before || after - before <= kSlackMs;
    std::printf("console: %s; learner's interpreter: %s\n", qPrintable(consoleCommand), qPrintable(python));
    std::printf("error poll after the program ended: %s\n", stopped ? "stopped" : "STILL RUNNING");
    std::printf("CPU of the program in %d s: before any run %.1f ms; after a clean run %.1f ms (%.2fx); "
                "goal <= %.1fx (or within %.0f ms): %s\n",
                seconds, before, after, ratio, kGoalRatio, kSlackMs, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
