// Start-up benchmark: time from starting the program to its main window being mapped on an X
// server (with a session bus, as on a desktop), with the splash shortened to 0 ms, and the
// program's peak memory.
// Then, with the real 2000 ms splash: when the splash is shown, when it closes, and when the
// start page is usable (shown, and the splash gone), each counted from the program's start. The
// last is held to its goal (the splash's 2000 ms plus at most 120 ms); a miss ends the program
// with 1.
// Usage: bench_Startup [runs]   (default 9; prints each run and the median)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "sessionbus.h"
#include "testhome.h"
#include "xtestserver.h"

namespace {
constexpr double kUsableGoalMs = 2120; // the splash's 2000 ms and at most 120 ms
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    XTestServer x;
    if (!x.isValid()) {
        std::fprintf(stderr, "Xvfb is not available\n");
        return 2;
    }
    SessionBus bus; // a desktop session has one
    if (!bus.isValid()) {
        std::fprintf(stderr, "dbus-daemon is not available\n");
        return 2;
    }
    TestHome home;
    if (!home.isValid())
        return 2;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    const QString program = TestHome::buildHome() + QStringLiteral("talvo");
    const QString title = QStringLiteral("TalVo Kod Editörü");

    std::vector<double> shownMs;
    for (int i = 0; i < runs; ++i) {
        QProcess talvo;
        talvo.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        talvo.start(program, QStringList());
        if (!talvo.waitForStarted())
            return 1;
        XTestServer::Window main;
        while (!(main = x.viewableByTitle(title)).id && t.elapsed() < 30000)
            QThread::usleep(2000);
        const double ms = t.nsecsElapsed() / 1e6;
        if (!main.id) {
            std::fprintf(stderr, "run %d: no main window: %s\n", i + 1, talvo.readAllStandardError().constData());
            talvo.kill();
            talvo.waitForFinished();
            return 1;
        }
        x.requestClose(main.id);
        talvo.waitForFinished(20000);
        shownMs.push_back(ms);
        std::printf("run %d: main window shown after %.1f ms (exit %d)\n", i + 1, ms, talvo.exitCode());
    }
    // The real splash; X is polled every millisecond.
    QProcessEnvironment splashEnv = env;
    splashEnv.remove(QStringLiteral("TALVO_SPLASH_MS"));
    splashEnv.insert(QStringLiteral("TALVO_STARTUP_LOG"), QStringLiteral("1"));
    std::vector<double> mainIn, shownIn, closedIn;
    std::vector<double> splashShown, splashClosed, splashStays, usable;
    for (int i = 0; i < runs; ++i) {
        QProcess talvo;
        talvo.setProcessEnvironment(splashEnv);
        QElapsedTimer t;
        t.start();
        timespec mono{};
        clock_gettime(CLOCK_MONOTONIC, &mono); // the clock of the program's log
        const double t0 = mono.tv_sec * 1e3 + mono.tv_nsec / 1e6;
        talvo.start(program, QStringList());
        if (!talvo.waitForStarted())
            return 1;
        double shown = -1, closed = -1, page = -1;
        XTestServer::Window start;
        while ((closed < 0 || page < 0) && t.elapsed() < 30000 && talvo.state() == QProcess::Running) {
            const bool splash = x.viewableBySize(610, 250).id != 0;
            const double now = t.nsecsElapsed() / 1e6;
            if (splash && shown < 0)
                shown = now;
            if (!splash && shown >= 0 && closed < 0)
                closed = now;
            if (page < 0 && (start = x.viewableByTitle(title)).id)
                page = now;
            QThread::usleep(1000);
        }
        if (shown < 0 || closed < 0 || page < 0) {
            std::fprintf(stderr, "run %d: splash or start page not seen\n", i + 1);
            talvo.kill();
            talvo.waitForFinished();
            return 1;
        }
        x.requestClose(start.id);
        talvo.waitForFinished(20000);
        // The program's own moments: main() entered, splash painted, splash closed.
        double logged[3] = {-1, -1, -1};
        const char *names[3] = {"main", "splash-shown", "splash-closed"};
        for (const QByteArray &line : talvo.readAllStandardError().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            for (int k = 0; k < 3 && f.size() == 3 && f[0] == "talvo-startup"; ++k) {
                if (f[1] == names[k])
                    logged[k] = f[2].toDouble() - t0;
            }
        }
        mainIn.push_back(logged[0]);
        shownIn.push_back(logged[1]);
        closedIn.push_back(logged[2] - logged[1]);
        std::printf("run %d (program's log): main() %.1f ms, splash painted %.1f ms, closed %.1f ms after it\n",
                    i + 1, logged[0], logged[1], logged[2] - logged[1]);
        splashShown.push_back(shown);
        splashClosed.push_back(closed);
        splashStays.push_back(closed - shown);
        usable.push_back(std::max(closed, page));
        std::printf("run %d: splash shown %.1f ms, closed %.1f ms (%.1f ms on screen), start page shown %.1f ms\n",
                    i + 1, shown, closed, closed - shown, page);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("median main() entered after start:   %7.1f ms (program's log)\n", median(mainIn));
    std::printf("median splash painted after start:   %7.1f ms (program's log)\n", median(shownIn));
    std::printf("median splash closed after painted:  %7.1f ms (program's log, precise timer)\n", median(closedIn));
    std::printf("median splash shown after start:     %7.1f ms\n", median(splashShown));
    std::printf("median splash on screen:             %7.1f ms\n", median(splashStays));
    std::printf("median splash closed after start:    %7.1f ms\n", median(splashClosed));
    const double usableMs = median(usable);
    const bool met = usableMs <= kUsableGoalMs;
    std::printf("median start page usable after start: %6.1f ms; goal <= %.0f ms: %s\n", usableMs, kUsableGoalMs,
                met ? "met" : "MISSED");

    std::sort(shownMs.begin(), shownMs.end());
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage); // the reaped program runs (Xvfb is still running)
    std::printf("median start-up to main window: %.1f ms over %d runs\n", shownMs[shownMs.size() / 2], runs);
    std::printf("peak memory of the program: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return met ? 0 : 1;
}
