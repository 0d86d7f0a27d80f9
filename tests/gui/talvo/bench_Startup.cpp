// Start-up benchmark: time from starting the program to its main window being mapped on an X
// server, with the splash shortened to 0 ms, and the program's peak memory.
// Usage: bench_Startup [runs]   (default 5; prints each run and the median)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "testhome.h"
#include "xtestserver.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    XTestServer x;
    if (!x.isValid()) {
        std::fprintf(stderr, "Xvfb is not available\n");
        return 2;
    }
    TestHome home;
    if (!home.isValid())
        return 2;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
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
    std::sort(shownMs.begin(), shownMs.end());
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage); // the reaped program runs (Xvfb is still running)
    std::printf("median start-up to main window: %.1f ms over %d runs\n", shownMs[shownMs.size() / 2], runs);
    std::printf("peak memory of the program: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
