// Run benchmark (not a test): F12 on a file with eight type-checker errors until the error list
// has painted its rows, against the type checker alone on the same file (the same program and
// arguments as the run gives it). Rounds alternate the two; medians are printed. Because the
// checker's own time varies by seconds on a loaded machine, the run's checker is also timed
// inside the run (a wrapper notes the wall clock around it), and the time beyond it in the
// same run is the figure that counts.
// Usage: bench_Run [rounds]   (default 7)

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "codeeditor.h"
#include "configuration.h"
#include "errorconsole.h"
#include "talvo.h"
#include "testhome.h"

namespace {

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted && event->type() == QEvent::Paint && table && watched == table->viewport()
            && table->rowCount() > 0) {
            painted = true;
            at = clock->nsecsElapsed();
        }
        return QObject::eventFilter(watched, event);
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    TestHome home;
    if (!home.isValid())
        return 2;
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    // The learner's program runs detached and ends at once; no console window on this machine.
    content.set(QStringLiteral("Run"), QStringLiteral("xterm"), QStringLiteral("python3 {} > /dev/null"));
    Configuration::writeFile(content);
    QDir().mkpath(home.file(QStringLiteral("work")));
    const QString file = home.file(QStringLiteral("work/odev.py"));
    if (!home.write(QStringLiteral("work/odev.py"), program()))
        return 2;

    MainWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.openFile(file) || !w.textPad) {
        std::fprintf(stderr, "the main window did not open the file\n");
        return 2;
    }
    QTest::qWait(200);

    QElapsedTimer clock;
    PaintWatch watch;
    watch.table = w.errorConsole->tableWidget;
    watch.clock = &clock;
    watch.table->viewport()->installEventFilter(&watch);

    const QString checker = QDir(home.file(QStringLiteral("Bin"))).filePath(QStringLiteral("pyright-linux"));
    const QStringList args{QStringLiteral("--typeshed-path=")
                               + QDir::toNativeSeparators(Configuration::getHomeDir() + QStringLiteral("Bin/typeshed-fallback")),
                           QStringLiteral("--outputjson"), QFileInfo(file).absoluteFilePath()};
    const QString config = home.file(QStringLiteral("work/pyrightconfig.json"));
    // The run's checker, wrapped: the wall clock in nanoseconds before and after it.
    const QString realChecker = home.file(QStringLiteral("Bin/pyright-real"));
    const QString stamps = home.file(QStringLiteral("checker-times"));
    if (!QFile::rename(checker, realChecker)
        || !home.write(QStringLiteral("Bin/pyright-linux"),
                       QStringLiteral("#!/bin/sh\ndate +%s%N >> '%1'\n'%2' \"$@\"\nrc=$?\ndate +%s%N >> '%1'\nexit $rc\n")
                           .arg(stamps, realChecker)
                           .toUtf8())
        || !QFile::setPermissions(checker, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return 2;

    std::vector<double> runMs, checkerMs, beyondMs;
    int rows = 0;
    for (int r = 0; r < rounds + 1; ++r) { // round 0 warms the caches and is not counted
        // The type checker alone, as the run starts it (its configuration beside the file).
        QFile::copy(home.file(QStringLiteral("Bin/pyrightconfig.json")), config);
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.setWorkingDirectory(QFileInfo(file).absolutePath());
        p.start(realChecker, args, QIODevice::ReadOnly);
        p.waitForFinished(-1);
        const double alone = t.nsecsElapsed() / 1e6;
        QFile::remove(config);

        // F12 in the window until the list has painted its rows.
        w.errorConsole->clear();
        QCoreApplication::processEvents();
        watch.painted = false;
        QFile::remove(stamps);
        const qint64 wallStart = QDateTime::currentMSecsSinceEpoch();
        clock.start();
        QTest::keyClick(&w, Qt::Key_F12);
        while (!watch.painted && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double run = watch.at / 1e6;
        const QList<QByteArray> times = home.read(QStringLiteral("checker-times")).trimmed().split('\n');
        const double inRun = times.size() == 2 ? (times[1].toLongLong() - times[0].toLongLong()) / 1e6 : -1;
        const double before = times.size() == 2 ? times[0].toLongLong() / 1e6 - double(wallStart) : -1;
        rows = w.errorConsole->tableWidget->rowCount();
        QTest::qWait(300); // the poll's hand-over and the program's end
        if (r == 0)
            continue;
        runMs.push_back(run);
        checkerMs.push_back(alone);
        beyondMs.push_back(run - inRun);
        std::printf("round %d: F12 -> error list %7.1f ms (its checker %7.1f ms, started after %5.1f ms, beyond it "
                    "%6.1f ms); type checker alone %7.1f ms\n",
                    r, run, inRun, before, run - inRun, alone);
    }
    std::printf("rows listed: %d\n", rows);
    std::printf("median F12 -> error list: %.1f ms; type checker alone: %.1f ms\n", median(runMs), median(checkerMs));
    std::printf("median time of the run beyond its own type checker: %.1f ms\n", median(beyondMs));
    return rows == 8 ? 0 : 1;
}
