// Memory benchmark (not a test): the real program started with one file on a private Xvfb
// server and session bus (a desktop's), measured once its main window with that one tab is shown and has settled. Prints the
// proportional set size (PSS) of the whole process from /proc/<pid>/smaps_rollup, and the same
// with nothing shared counted (the pages no other process maps: what the program costs that the
// machine would not spend without it), held to its goal (at most 40 MiB; a miss ends the program
// with 1), and which mapped files hold most of it, the web engine's and the GL driver's among
// them. PSS shares a library's pages among all processes that map it: measure on a quiet machine.
// Usage: bench_Memory [settle-ms]   (default 3000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "sessionbus.h"
#include "testhome.h"
#include "xtestserver.h"

namespace {

// kB of the field `name` ("Pss:", "Rss:") in /proc/<pid>/smaps_rollup.
qint64 rollup(qint64 pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// PSS in kB per mapped file (anonymous memory under "[anon]").
constexpr double kUnsharedGoalMiB = 40;

QMap<QString, qint64> pssByMapping(qint64 pid)
{
    QMap<QString, qint64> out;
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QString current;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        const bool header = colon < 0 || line.indexOf(' ') < colon; // "start-end perms ... path"
        if (header) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            current = parts.size() >= 6 ? QFileInfo(QString::fromUtf8(parts.at(5))).fileName() : QStringLiteral("[anon]");
            if (current.isEmpty())
                current = QStringLiteral("[anon]");
        } else if (line.startsWith("Pss:")) {
            out[current] += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int settleMs = argc > 1 ? std::max(0, atoi(argv[1])) : 3000;
    XTestServer x;
    if (!x.isValid()) {
        std::fprintf(stderr, "Xvfb is not available\n");
        return 2;
    }
    TestHome home;
    if (!home.isValid())
        return 2;
    const QString file = home.file(QStringLiteral("odev.py"));
    if (!home.write(QStringLiteral("odev.py"), "for i in range(3):\n    print(\"Merhaba\", i)\n"))
        return 2;
    SessionBus bus; // a desktop session has one
    if (!bus.isValid()) {
        std::fprintf(stderr, "dbus-daemon is not available\n");
        return 2;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("TALVO_SPLASH_MS"), QStringLiteral("0"));
    QProcess talvo;
    talvo.setProcessEnvironment(env);
    talvo.start(TestHome::buildHome() + QStringLiteral("talvo"), {file});
    if (!talvo.waitForStarted())
        return 1;
    QElapsedTimer t;
    t.start();
    XTestServer::Window main;
    while (!(main = x.viewableByTitle(file)).id && t.elapsed() < 30000)
        QThread::usleep(5000);
    if (!main.id) {
        std::fprintf(stderr, "no main window with the file: %s\n", talvo.readAllStandardError().constData());
        talvo.kill();
        talvo.waitForFinished();
        return 1;
    }
    QThread::msleep(settleMs);
    const qint64 pid = talvo.processId();
    const qint64 pss = rollup(pid, "Pss:");
    const qint64 rss = rollup(pid, "Rss:");
    const qint64 anon = rollup(pid, "Pss_Anon:");
    const qint64 unshared = rollup(pid, "Private_Clean:") + rollup(pid, "Private_Dirty:");
    const QMap<QString, qint64> byFile = pssByMapping(pid);
    qint64 web = 0;
    qint64 gl = 0;
    std::vector<std::pair<qint64, QString>> top;
    for (auto it = byFile.begin(); it != byFile.end(); ++it) {
        if (it.key().contains(QLatin1String("WebEngine")) || it.key().contains(QLatin1String("WebChannel"))
            || it.key().contains(QLatin1String("Quick")) || it.key().contains(QLatin1String("Qml"))
            || it.key().startsWith(QLatin1String("qtwebengine")))
            web += it.value();
        if (it.key().startsWith(QLatin1String("libGLX_mesa")) || it.key().contains(QLatin1String("_dri"))
            || it.key().startsWith(QLatin1String("libLLVM")) || it.key().startsWith(QLatin1String("libglapi")))
            gl += it.value();
        top.emplace_back(it.value(), it.key());
    }
    std::sort(top.rbegin(), top.rend());
    std::printf("main window with one tab: PSS %.1f MiB (RSS %.1f MiB, anonymous PSS %.1f MiB)\n", pss / 1024.0,
                rss / 1024.0, anon / 1024.0);
    std::printf("web engine, web channel and Qt Quick libraries and data mapped: PSS %.1f MiB\n", web / 1024.0);
    std::printf("GL driver, software renderer and its compiler mapped: PSS %.1f MiB\n", gl / 1024.0);
    const bool met = unshared / 1024.0 <= kUnsharedGoalMiB;
    std::printf("main window with one tab: PSS with nothing shared counted %.1f MiB; goal <= %.0f MiB: %s\n",
                unshared / 1024.0, kUnsharedGoalMiB, met ? "met" : "MISSED");
    std::printf("largest shares:\n");
    for (std::size_t i = 0; i < top.size() && i < 12; ++i)
        std::printf("  %8.1f MiB  %s\n", top[i].first / 1024.0, qPrintable(top[i].second));
    x.requestClose(main.id);
    if (!talvo.waitForFinished(20000)) {
        talvo.kill();
        talvo.waitForFinished();
    }
    return pss > 0 && met ? 0 : 1;
}
