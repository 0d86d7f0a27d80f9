// Memory benchmark (not a test): the real program started with one file on a private Xvfb
// server with a window manager and a session bus (a desktop has both), measured once its main
// window with that one tab is shown and has settled. Prints these figures, each under its own name:
// - PSS, the proportional set size (/proc/<pid>/smaps_rollup): a page shared with other
//   processes counts by its share, so it moves with whatever else runs on the machine;
// - USS, the unique set size: only the pages no other process maps;
// - the program's own figure, which does not depend on what else runs: every mapped file counted
//   whole (its resident pages), except a file that the benchmark's own X server maps, which counts
//   by the share it has on a quiet machine (its resident pages over the two processes that map
//   it); memory that is no file's counts by its PSS. The goal (at most 38 MiB; a miss ends the
//   program with 1) holds on this figure;
// - the same beside the window manager (openbox, which maps what any desktop session maps: GLib,
//   Pango with HarfBuzz, FreeType, fontconfig, Xlib, and no Qt), the files it maps shared with it
//   too, for reference.
// Then what holds the program's figure: the largest mapped files, and the heaps (the C heap, the
// anonymous mappings, the stacks) apart.
// Then a large file: the program started with a 10 MB Python file of 170,000 names (as
// bench_CodeEditor's) and measured once its word index is read and it is idle, then once its tab
// is closed (Ctrl+W, sent by xdotool) and it is idle again. Its reference is the editor library
// in the smallest Qt program that shows the same file (memoryreference, beside this benchmark,
// drawing without OpenGL as the program does), by its RSS with the file open, measured in the
// same run (about 68 MiB on this machine's kind). Goals: the program's whole RSS with the file
// open at most twice the reference's whole RSS with it (each one's RSS beyond its own empty
// window, the small tab's and the empty editor's, printed beside for the reader), and with its
// tab closed the window holds at most 10 MiB more than with the small tab (its anonymous and
// file-backed parts, from smaps_rollup, printed beside).
// Usage: bench_Memory [settle-ms]   (default 3000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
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

constexpr double kGoalMiB = 38;
constexpr double kLargeFileRatio = 2;  // the program's RSS with the large file against the reference's with it
constexpr double kClosedGoalMiB = 10;  // the window with the large file's tab closed, beyond the small tab's

// The CPU ticks the process has spent (its threads together), or -1.
qint64 cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

// Waits until the process has spent no CPU for a whole second (at most `limitMs`), then `settleMs`.
void waitIdle(qint64 pid, int limitMs, int settleMs)
{
    QElapsedTimer t;
    t.start();
    qint64 before = cpuTicks(pid);
    while (t.elapsed() < limitMs) {
        QThread::msleep(1000);
        const qint64 now = cpuTicks(pid);
        if (now < 0 || now == before)
            break;
        before = now;
    }
    QThread::msleep(settleMs);
}

// About 10 MB: 170,000 lines, each naming its own variable (bench_CodeEditor's large file).
QByteArray tenMegabytes()
{
    QByteArray text;
    text.reserve(11 * 1024 * 1024);
    for (int i = 0; i < 170000; ++i)
        text += QStringLiteral("deger_%1 = hesapla(deger_%2, 'metin metin metin metin')\n")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(std::max(0, i - 1), 6, 10, QLatin1Char('0'))
                    .toUtf8();
    return text;
}

// The path of a maps or smaps header line ("start-end perms offset dev inode path"); "[anon]" for
// anonymous memory, "[heap]", "[stack]" and the like as the kernel names them.
QString mappingPath(const QByteArray &header)
{
    const QList<QByteArray> parts = header.simplified().split(' ');
    if (parts.size() < 6)
        return QStringLiteral("[anon]");
    QStringList rest;
    for (int i = 5; i < parts.size(); ++i)
        rest.append(QString::fromUtf8(parts.at(i)));
    return rest.join(QLatin1Char(' '));
}

struct Mapping {
    qint64 rssKb = 0;
    qint64 pssKb = 0;
};

// Rss and Pss in kB per mapped path.
QMap<QString, Mapping> mappings(qint64 pid)
{
    QMap<QString, Mapping> out;
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QString current;
    const auto kb = [](const QByteArray &line) { return line.mid(4).trimmed().split(' ').value(0).toLongLong(); };
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        const bool header = colon < 0 || line.indexOf(' ') < colon; // "start-end perms ... path"
        if (header)
            current = mappingPath(line);
        else if (line.startsWith("Pss:"))
            out[current].pssKb += kb(line);
        else if (line.startsWith("Rss:"))
            out[current].rssKb += kb(line);
    }
    return out;
}

// The files the process maps; empty when it cannot be read.
QSet<QString> filesOf(qint64 pid)
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (pid <= 0 || !maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = mappingPath(line);
        if (path.startsWith(QLatin1Char('/')))
            files.insert(path);
    }
    return files;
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
    if (!x.startDesktopWindowManager()) {
        std::fprintf(stderr, "openbox could not start on the test server\n");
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
    while (!(main = x.viewableClientByTitle(file)).id && t.elapsed() < 30000)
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
    const qint64 rssAnon = rollup(pid, "Anonymous:");
    const qint64 rssFile = rss - rssAnon; // file-backed and shared pages
    const qint64 anon = rollup(pid, "Pss_Anon:");
    const qint64 uss = rollup(pid, "Private_Clean:") + rollup(pid, "Private_Dirty:");
    const QMap<QString, Mapping> byPath = mappings(pid);
    const QSet<QString> server = filesOf(x.serverPid());
    const QSet<QString> desktop = filesOf(x.windowManagerPid());
    if (server.isEmpty() || desktop.isEmpty()) {
        std::fprintf(stderr, "the X server's or the window manager's mappings cannot be read\n");
        talvo.kill();
        talvo.waitForFinished();
        return 2;
    }
    qint64 bare = 0;   // the goal's figure: shared with the X server only
    qint64 beside = 0; // shared with the X server and the window manager
    qint64 web = 0;
    qint64 gl = 0;
    qint64 heaps[3] = {0, 0, 0}; // the C heap, other anonymous memory, stacks
    std::vector<std::pair<qint64, QString>> top;
    for (auto it = byPath.begin(); it != byPath.end(); ++it) {
        const QString &path = it.key();
        const bool file = path.startsWith(QLatin1Char('/'));
        const bool byServer = file && server.contains(path);
        const bool byDesktop = file && desktop.contains(path);
        const qint64 counted = !file ? it.value().pssKb : byServer ? it.value().rssKb / 2 : it.value().rssKb;
        bare += counted;
        beside += !file ? it.value().pssKb : it.value().rssKb / (1 + int(byServer) + int(byDesktop));
        const QString name = file ? QFileInfo(path).fileName() : path;
        if (name.contains(QLatin1String("WebEngine")) || name.contains(QLatin1String("WebChannel"))
            || name.contains(QLatin1String("Quick")) || name.contains(QLatin1String("Qml"))
            || name.startsWith(QLatin1String("qtwebengine")))
            web += counted;
        if (name.startsWith(QLatin1String("libGLX_mesa")) || name.contains(QLatin1String("_dri"))
            || name.startsWith(QLatin1String("libLLVM")) || name.startsWith(QLatin1String("libglapi")))
            gl += counted;
        if (path == QLatin1String("[heap]"))
            heaps[0] += counted;
        else if (path == QLatin1String("[anon]") || path.startsWith(QLatin1String("[anon:")))
            heaps[1] += counted;
        else if (path.startsWith(QLatin1String("[stack")))
            heaps[2] += counted;
        if (file)
            top.emplace_back(counted, name + (byServer ? QStringLiteral(" (shared with the X server)") : QString()));
    }
    std::sort(top.rbegin(), top.rend());
    std::printf("main window with one tab: PSS %.1f MiB (RSS %.1f MiB, anonymous PSS %.1f MiB)\n", pss / 1024.0,
                rss / 1024.0, anon / 1024.0);
    std::printf("main window with one tab: USS (pages no other process maps) %.1f MiB\n", uss / 1024.0);
    const bool met = bare / 1024.0 <= kGoalMiB;
    std::printf("main window with one tab: the program's own (files counted whole, those of the X server by a "
                "quiet machine's share) %.1f MiB on a bare X server; goal <= %.0f MiB: %s\n",
                bare / 1024.0, kGoalMiB, met ? "met" : "MISSED");
    std::printf("main window with one tab: the same beside the window manager (its files shared with it too) "
                "%.1f MiB\n",
                beside / 1024.0);
    std::printf("of the program's own: web engine, web channel and Qt Quick files %.1f MiB; GL driver and its compiler "
                "%.1f MiB\n",
                web / 1024.0, gl / 1024.0);
    std::printf("of the program's own: C heap %.1f MiB, other anonymous memory %.1f MiB, stacks %.1f MiB\n",
                heaps[0] / 1024.0, heaps[1] / 1024.0, heaps[2] / 1024.0);
    std::printf("largest mapped files of the program's own:\n");
    for (std::size_t i = 0; i < top.size() && i < 15; ++i)
        std::printf("  %8.1f MiB  %s\n", top[i].first / 1024.0, qPrintable(top[i].second));
    x.requestClose(main.id);
    if (!talvo.waitForFinished(20000)) {
        talvo.kill();
        talvo.waitForFinished();
    }
    std::fflush(stdout);

    // The large file, in the program and in the reference.
    const QString large = home.file(QStringLiteral("buyuk.py"));
    if (!home.write(QStringLiteral("buyuk.py"), tenMegabytes()))
        return 2;
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::fprintf(stderr, "xdotool is not available\n");
        return 2;
    }
    // Starts `program` with `arguments`, waits for its window called `title` and for it to be idle;
    // 0 when the window does not come.
    const auto start = [&](QProcess &p, const QString &program, const QStringList &arguments, const QString &title,
                           XTestServer::Window *window) -> qint64 {
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        if (!p.waitForStarted())
            return 0;
        QElapsedTimer waited;
        waited.start();
        while (!(*window = x.viewableClientByTitle(title)).id && waited.elapsed() < 60000)
            QThread::usleep(5000);
        if (!window->id)
            return 0;
        waitIdle(p.processId(), 120000, settleMs);
        return p.processId();
    };
    const auto stop = [&](QProcess &p, const XTestServer::Window &window) {
        x.requestClose(window.id);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
        }
    };
    XTestServer::Window bigWindow;
    QProcess big;
    const qint64 bigPid = start(big, TestHome::buildHome() + QStringLiteral("talvo"), {large}, large, &bigWindow);
    if (!bigPid) {
        std::fprintf(stderr, "no main window with the large file: %s\n", big.readAllStandardError().constData());
        big.kill();
        big.waitForFinished();
        return 1;
    }
    const qint64 rssOpen = rollup(bigPid, "Rss:");
    // Its tab closed as the learner closes it; the window stays, without a tab.
    QProcess key;
    key.setProcessEnvironment(env);
    key.start(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                          QString::number(bigWindow.id), QStringLiteral("key"),
                                          QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+w")});
    key.waitForFinished(20000);
    QElapsedTimer closing;
    closing.start();
    XTestServer::Window tabless;
    while (!(tabless = x.viewableClientByTitle(QStringLiteral("TalVo Kod Editörü"))).id && closing.elapsed() < 30000)
        QThread::msleep(20);
    if (!tabless.id) {
        std::fprintf(stderr, "the large file's tab did not close\n");
        stop(big, bigWindow);
        return 1;
    }
    waitIdle(bigPid, 60000, settleMs);
    const qint64 rssClosed = rollup(bigPid, "Rss:");
    const qint64 anonClosed = rollup(bigPid, "Anonymous:");
    const qint64 fileClosed = rssClosed - anonClosed;
    stop(big, tabless);

    const QString reference = QStringLiteral(TALVO_MEMORY_REFERENCE);
    XTestServer::Window refWindow;
    QProcess refEmpty;
    const qint64 emptyPid = start(refEmpty, reference, {}, QStringLiteral("memoryreference"), &refWindow);
    const qint64 rssRefEmpty = emptyPid ? rollup(emptyPid, "Rss:") : -1;
    if (emptyPid)
        stop(refEmpty, refWindow);
    QProcess refFile;
    const qint64 filePid = start(refFile, reference, {large}, large, &refWindow);
    const qint64 rssRefFile = filePid ? rollup(filePid, "Rss:") : -1;
    if (filePid)
        stop(refFile, refWindow);
    if (rssRefEmpty <= 0 || rssRefFile <= 0) {
        std::fprintf(stderr, "the reference program did not show its editor\n");
        return 2;
    }
    const double cost = (rssOpen - rss) / 1024.0;
    const double referenceCost = (rssRefFile - rssRefEmpty) / 1024.0;
    const double kept = (rssClosed - rss) / 1024.0;
    const double largeGoal = kLargeFileRatio * rssRefFile / 1024.0;
    const bool largeMet = rssOpen / 1024.0 <= largeGoal;
    const bool closedMet = kept <= kClosedGoalMiB;
    std::printf("10 MB file (170,000 names) open in its tab: RSS %.1f MiB (%.1f MiB beyond the window with one small "
                "tab); the editor library in a small program (memoryreference): RSS %.1f MiB with it open (%.1f MiB "
                "beyond its empty editor); goal <= %.0f times the reference's RSS (%.1f MiB): %s\n",
                rssOpen / 1024.0, cost, rssRefFile / 1024.0, referenceCost, kLargeFileRatio, largeGoal,
                largeMet ? "met" : "MISSED");
    std::printf("10 MB file's tab closed: RSS %.1f MiB, %.1f MiB beyond the window with one small tab "
                "(anonymous %+.1f MiB, file-backed %+.1f MiB; %.1f MiB given back); goal <= %.0f MiB: %s\n",
                rssClosed / 1024.0, kept, (anonClosed - rssAnon) / 1024.0, (fileClosed - rssFile) / 1024.0,
                (rssOpen - rssClosed) / 1024.0, kClosedGoalMiB, closedMet ? "met" : "MISSED");
    return pss > 0 && met && largeMet && closedMet ? 0 : 1;
}
