// Run benchmark (not a test): F12 in the real main window on a private Xvfb server, on a file with
// eight type-checker errors, until the error list's rows are on the screen: the X server's own
// pixels of the list's first lines, read from a thread of the benchmark on a connection of its
// own, differ from the cleared list's (the paint event inside the program, when the rows are drawn
// into the window's backing store, is printed beside it), against the
// type checker alone on the same file, started as the run starts it (the same program, arguments,
// working folder and settings file). The console starts as F12 starts it: the
// settings' own run command for the "xterm" system, an xterm with the program's launcher, closed
// after each round. The headline is the difference of the two medians: what the learner waits
// beyond the checker; it is held to its goal (at most 150 ms) and a miss ends the program with 1.
// Both go through the same wrapper, which notes the wall clock around the real checker, so the
// wrapper costs both sides alike and the run's own checker time can be told apart from the rest.
// Rounds alternate which of the two goes first, and each waits until the run's program has
// ended, so neither side inherits the other's leftovers. The learner's interpreter is the
// system's (/usr/bin/python3 where it exists), as on a learner's machine.
// Usage: bench_Run [rounds]   (default 16: as many rounds of each order)

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "codeeditor.h"
#include "SyntaxCheck.h"
#include "configuration.h"
#include "errorconsole.h"
#include "runcontroller.h"
#include "talvo.h"
#include "talvoresources.h"
#include "soundlib.h"
#include "testhome.h"
#include "webpages.h"
#include "xtestserver.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

namespace {

constexpr double kGoalMs = 150; // F12 -> error list on screen, beyond the checker alone

// The program a learner runs: a few dozen good lines and eight names that are not defined.
QByteArray program()
{
    QByteArray text = "import random\n\n";
    for (int i = 0; i < 6; ++i) {
        text += "def hesapla_" + QByteArray::number(i) + "(sayilar):\n"
                "    toplam = 0\n"
                "    for s in sayilar:\n"
                "        if s % 2 == 0:\n"
                "            toplam += s\n"
                "    return toplam\n\n";
    }
    for (int i = 1; i <= 8; ++i)
        text += "print(hesapla_0([1, 2, 3]) + tanimsiz_" + QByteArray::number(i) + ")\n";
    return text;
}

class PaintWatch : public QObject
{
public:
    QTableWidget *table = nullptr;
    bool painted = false;
    qint64 at = 0;
    QElapsedTimer *clock = nullptr;
    QEventLoop *loop = nullptr; // left once the rows have painted

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted && event->type() == QEvent::Paint && table && watched == table->viewport()
            && table->rowCount() > 0) {
            painted = true;
            at = clock->nsecsElapsed();
            if (loop)
                QTimer::singleShot(0, loop, &QEventLoop::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The screen's side: the X server's own pixels of a rectangle of the root window, read on a
// connection of its own from a thread of its own, until they differ from what they were before
// the key (the rows drawn into the program's backing store are not yet on the screen).
class ScreenWatch
{
public:
    explicit ScreenWatch(const QString &display)
        : m_display(display.toLocal8Bit())
    {
    }
    ~ScreenWatch() { stop(); }

    QByteArray pixels(xcb_connection_t *c) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(m_area.x()), int16_t(m_area.y()),
                             uint16_t(m_area.width()), uint16_t(m_area.height()), ~0u), nullptr);
        if (!reply)
            return QByteArray();
        QByteArray bytes(reinterpret_cast<const char *>(xcb_get_image_data(reply)), xcb_get_image_data_length(reply));
        std::free(reply);
        return bytes;
    }

    // Starts watching: what is on the screen now is the "before".
    bool start(const QElapsedTimer *clock, const QRect &area)
    {
        stop();
        m_area = area;
        m_conn = xcb_connect(m_display.constData(), nullptr);
        if (xcb_connection_has_error(m_conn))
            return false;
        const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        m_area &= QRect(0, 0, root->width_in_pixels, root->height_in_pixels);
        if (m_area.isEmpty())
            return false;
        m_before = pixels(m_conn);
        m_at = -1;
        m_stop = false;
        m_thread = std::thread([this, clock] {
            QElapsedTimer bound;
            bound.start();
            while (!m_stop && bound.elapsed() < 120000) {
                const QByteArray now = pixels(m_conn);
                if (!now.isEmpty() && now != m_before) {
                    m_at = clock->nsecsElapsed();
                    return;
                }
                // Read without a pause, the server would serve little else than this reader.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        return !m_before.isEmpty();
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_conn)
            xcb_disconnect(m_conn);
        m_conn = nullptr;
    }
    qint64 at() const { return m_at; } // -1 when the pixels did not change

private:
    QByteArray m_display;
    QRect m_area;
    xcb_connection_t *m_conn = nullptr;
    QByteArray m_before;
    std::atomic<qint64> m_at{-1};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The wall clock in milliseconds, as the wrapper's `date +%s%N` gives it.
double wallMs()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

struct Stamps {
    bool ok = false;
    double start = 0; // ms since the epoch
    double end = 0;
};

Stamps readStamps(const TestHome &home)
{
    Stamps s;
    const QList<QByteArray> times = home.read(QStringLiteral("checker-times")).trimmed().split('\n');
    if (times.size() != 2)
        return s;
    s.ok = true;
    s.start = times[0].toLongLong() / 1e6;
    s.end = times[1].toLongLong() / 1e6;
    return s;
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
    playsoundThroughHelper(TestHome::buildHome() + QStringLiteral("talvo-sound")); // as the program plays sounds
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 16;
    TestHome home;
    if (!home.isValid())
        return 2;
    {
        QFile sheet(home.file(QStringLiteral("qssfiles/style.qss")));
        if (sheet.open(QIODevice::ReadOnly))
            app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    const QString consoleCommand = content.get(QStringLiteral("Run"), QStringLiteral("xterm")); // as F12 starts it
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    content.addSection(QStringLiteral("Python"));
    content.set(QStringLiteral("Python"), QStringLiteral("interpreter"), python);
    Configuration::writeFile(content);
    QDir().mkpath(home.file(QStringLiteral("work")));
    const QString file = home.file(QStringLiteral("work/odev.py"));
    if (!home.write(QStringLiteral("work/odev.py"), program()))
        return 2;

    MainWindow w;
    w.show();
    w.activateWindow(); // F12 is a shortcut of the active window
    if (!QTest::qWaitForWindowExposed(&w) || !QTest::qWaitForWindowActive(&w) || !w.openFile(file) || !w.textPad()) {
        std::fprintf(stderr, "the main window did not open the file\n");
        return 2;
    }
    auto *run = w.findChild<RunController *>();
    if (!run) {
        std::fprintf(stderr, "the main window has no run controller\n");
        return 2;
    }
    QTest::qWait(200);

    QElapsedTimer clock;
    PaintWatch watch;
    watch.table = windowPart<ErrorConsole>(w)->tableWidget; // watched: its viewport gets a filter
    watch.clock = &clock;
    watch.table->viewport()->installEventFilter(&watch);

    const QString checker = QDir(home.file(QStringLiteral("Bin"))).filePath(QStringLiteral("pyright-linux"));
    // The pass's own settings file: the program folder's, rooted at the learner's folder, kept
    // apart from that folder.
    QDir().mkpath(home.file(QStringLiteral("denetim")));
    const QString config = home.file(QStringLiteral("denetim/pyrightconfig.json"));
    const QStringList args{QStringLiteral("--typeshed-path=")
                               + QDir::toNativeSeparators(Configuration::getHomeDir() + QStringLiteral("Bin/typeshed-fallback")),
                           QStringLiteral("-p"), config, QStringLiteral("--outputjson"), QFileInfo(file).absoluteFilePath()};
    // The checker, wrapped for both sides: the wall clock in nanoseconds before and after it.
    const QString realChecker = home.file(QStringLiteral("Bin/pyright-real"));
    const QString stamps = home.file(QStringLiteral("checker-times"));
    if (!QFile::rename(checker, realChecker)
        || !home.write(QStringLiteral("Bin/pyright-linux"),
                       QStringLiteral("#!/bin/sh\ndate +%s%N >> '%1'\n'%2' \"$@\"\nrc=$?\ndate +%s%N >> '%1'\nexit $rc\n")
                           .arg(stamps, realChecker)
                           .toUtf8())
        || !QFile::setPermissions(checker, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return 2;

    // The type checker alone, as the run starts it (with the settings file of its pass).
    const auto alone = [&](double *own) {
        QFile::remove(stamps);
        home.write(QStringLiteral("denetim/pyrightconfig.json"),
                   QStringLiteral("{\"typeCheckingMode\": \"basic\", \"reportMissingModuleSource\": \"none\", "
                                  "\"executionEnvironments\": [{\"root\": \"%1\"}]}")
                       .arg(QFileInfo(file).absolutePath())
                       .toUtf8());
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.setProcessEnvironment(checkerEnvironment());
        p.setWorkingDirectory(QFileInfo(file).absolutePath());
        p.start(checker, args, QIODevice::ReadOnly);
        p.waitForFinished(-1);
        const double ms = t.nsecsElapsed() / 1e6;
        QFile::remove(config);
        const Stamps s = readStamps(home);
        *own = s.ok ? s.end - s.start : -1;
        return ms;
    };

    int rows = 0;
    // F12 in the window until the list has painted its rows; then the run's program and its
    // poll are let finish, so that the next measurement starts on a quiet window.
    const QWidget *rowsView = watch.table->viewport();
    ScreenWatch screen(x.display());
    double screenMs = -1;
    const auto f12 = [&](double *own, double *before) {
        windowPart<ErrorConsole>(w)->clear();
        QCoreApplication::processEvents();
        QTest::qWait(150); // the cleared list on the screen: the "before" of the screen's side
        watch.painted = false;
        QFile::remove(stamps);
        // The key is handled inside a running event loop, as the program's own loop handles it: what
        // the run leaves queued (paints, its poll's timer) then comes in the program's order.
        double wallStart = 0;
        QEventLoop loop;
        watch.loop = &loop;
        QTimer::singleShot(0, &w, [&] {
            wallStart = wallMs();
            clock.start();
            // The rows' first lines, where they are now on the screen.
            const QRect rowsArea(rowsView->mapToGlobal(QPoint(0, 0)),
                                 QSize(rowsView->width(), std::min(rowsView->height(), 40)));
            if (!screen.start(&clock, rowsArea))
                std::fprintf(stderr, "the screen cannot be read at %d,%d %dx%d (%s)\n", rowsArea.x(), rowsArea.y(),
                             rowsArea.width(), rowsArea.height(), rowsView->isVisible() ? "shown" : "hidden");
            QTest::keyClick(&w, Qt::Key_F12);
        });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        watch.loop = nullptr;
        // The rows on the screen: waited for (bounded) after their paint event.
        for (QElapsedTimer t; !t.isValid() || (screen.at() < 0 && t.elapsed() < 5000);) {
            if (!t.isValid())
                t.start();
            QTest::qWait(5);
        }
        screen.stop();
        screenMs = screen.at() >= 0 ? screen.at() / 1e6 : -1;
        const double ms = watch.at / 1e6;
        const Stamps s = readStamps(home);
        *own = s.ok ? s.end - s.start : -1;
        *before = s.ok ? s.start - wallStart : -1;
        rows = MainWindowProbe::errorList(w)->tableWidget->rowCount();
        // The program's traceback reaches the error file when it ends, and the poll stops once it
        // has read it (and removed it: waiting for the file itself could miss it).
        QElapsedTimer wait;
        wait.start();
        while (run->timer() && run->timer()->isActive() && wait.elapsed() < 30000)
            QTest::qWait(20);
        QTest::qWait(300); // the sound and the program's exit
        // The console stays open (the command holds it): closed as a learner closes it.
        const QString title = w.windowTitle();
        for (const XTestServer::Window &win : x.windows()) {
            if (win.viewable && win.title != title && win.width > 100 && !win.title.isEmpty())
                x.requestClose(win.id);
        }
        QTest::qWait(100);
        return ms;
    };

    std::vector<double> runMs, aloneMs, diffMs, beyondMs, ownRunMs, ownAloneMs, paintToScreenMs, exitToScreenMs;
    for (int r = 0; r < rounds + 1; ++r) { // round 0 warms the caches and is not counted
        double a = 0, ownA = 0, f = 0, ownF = 0, before = 0;
        if (r % 2 == 0) {
            a = alone(&ownA);
            f = f12(&ownF, &before);
        } else {
            f = f12(&ownF, &before);
            a = alone(&ownA);
        }
        // The headline is the screen's: the paint event's time only where the screen was not read.
        const double painted = f;
        if (screenMs >= 0)
            f = screenMs;
        if (r == 0)
            continue;
        paintToScreenMs.push_back(f - painted);
        exitToScreenMs.push_back(f - before - ownF);
        runMs.push_back(f);
        aloneMs.push_back(a);
        diffMs.push_back(f - a);
        beyondMs.push_back(f - ownF);
        ownRunMs.push_back(ownF);
        ownAloneMs.push_back(ownA);
        std::printf("round %d (%s first): F12 -> error list on the screen %7.1f ms (painted at %7.1f ms; its checker "
                    "%7.1f ms, started after %5.1f ms, ended %6.1f ms before the screen); type checker alone %7.1f ms "
                    "(inside the wrapper %7.1f ms); difference %+7.1f ms\n",
                    r, r % 2 == 0 ? "alone" : "F12", f, painted, ownF, before, f - before - ownF, a, ownA, f - a);
        std::fflush(stdout);
    }
    std::printf("learner's interpreter: %s; console: %s; rows listed: %d\n", qPrintable(python),
                qPrintable(consoleCommand), rows);
    std::printf("median F12 -> error list: %.1f ms; type checker alone: %.1f ms\n", median(runMs), median(aloneMs));
    std::printf("median checker inside the run: %.1f ms; alone: %.1f ms (each inside the wrapper)\n",
                median(ownRunMs), median(ownAloneMs));
    std::printf("median time of the run beyond its own type checker: %.1f ms\n", median(beyondMs));
    std::printf("median from the checker's exit to the rows on the screen: %.1f ms; from their paint event: %.1f ms\n",
                median(exitToScreenMs), median(paintToScreenMs));
    std::printf("median of the rounds' differences: %+.1f ms\n", median(diffMs));
    const double beyond = median(runMs) - median(aloneMs);
    const bool met = beyond <= kGoalMs;
    std::printf("F12 -> error list on screen beyond the type checker alone (difference of the medians): %+.1f ms; "
                "goal <= +%.0f ms: %s\n",
                beyond, kGoalMs, met ? "met" : "MISSED");
    return rows == 8 && met ? 0 : 1;
}
