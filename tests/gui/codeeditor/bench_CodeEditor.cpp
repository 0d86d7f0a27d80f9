// Keystrokes as the learner meets them: the real main window on a private Xvfb server (the
// program's style sheet, the activity log on), a 10,000-line file opened through the window's own
// open, and keys typed into its editor. Per kind of key (a letter, Return, Backspace, a paste of
// 50 lines): the median over several keys of the GUI thread's CPU time from the key press through
// its release until the window has painted and has nothing left to do, and of the wall time from
// the press to the editor's repaint. Then a line typed key after key as a learner types it (the
// completion list opening at each word and following its letters), and the editor's own
// figures: opening the text, the word list rebuild.
// The letter's CPU time is held to its goal (under 4 ms); a miss ends the program with 1.
// Run: bench_CodeEditor [lines [kind]]   (a kind, e.g. "Return" or "line" for the typed line,
// measures only the keys of that kind, more of them, for a profiler)

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h> // under callgrind (--collect-atstart=no) only the keys are counted
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "activitylog.h"
#include "codeeditor.h"
#include "configuration.h"
#include "talvo.h"
#include "talvoresources.h"
#include "soundlib.h"
#include "testhome.h"
#include "webpages.h"
#include "xtestserver.h"

namespace {

constexpr double kLetterGoalMs = 4.0;

QString document(int lines)
{
    QString text;
    for (int i = 0; text.count(QLatin1Char('\n')) < lines; ++i) {
        text += QStringLiteral("class Sinif%1:\n").arg(i);
        text += QStringLiteral("    def hesapla_%1(self, değer):\n").arg(i);
        text += QStringLiteral("        # toplamı bul\n");
        text += QStringLiteral("        toplam = 0\n");
        text += QStringLiteral("        for i in range(len(değer)):\n");
        text += QStringLiteral("            toplam += int(değer[i])\n");
        text += QStringLiteral("        if toplam > 10:\n");
        text += QStringLiteral("            print(f\"Sonuç: {toplam}\")\n");
        text += QStringLiteral("        return toplam\n\n");
    }
    return text;
}

double ms(QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Sees the editor's viewport being painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Lets the window finish what a key started (posted events, zero timers, paints), waiting without
// spending CPU: the time waited counts nothing, the work done counts in full.
void drain(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Which widgets paint, and how much of them (TALVO_BENCH_PAINTS=1).
class PaintLog : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            const QRect r = static_cast<QPaintEvent *>(e)->rect();
            std::printf("    paint %s %s %dx%d\n", o->metaObject()->className(), qPrintable(o->objectName()), r.width(),
                        r.height());
        }
        return false;
    }
};

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

} // namespace

int main(int argc, char *argv[])
{
    XTestServer x;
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
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    TestHome home;
    if (!home.isValid())
        return 2;
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    Configuration::writeFile(content);
    {
        QFile sheet(home.file(QStringLiteral("qssfiles/style.qss")));
        if (sheet.open(QIODevice::ReadOnly))
            app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    const QString text = document(lines);
    const QString file = home.file(QStringLiteral("uzun.py"));
    if (!home.write(QStringLiteral("uzun.py"), text.toUtf8()))
        return 2;

    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.openFile(file) || !window.textPad()) {
        std::fprintf(stderr, "the main window did not open the file\n");
        return 2;
    }
    CodeEditor *editor = window.textPad();
    editor->setFocus();
    settle(500);
    if (Configuration().getLogEnabled() != QLatin1String("True") || activitylog::file_to_write().isEmpty()) {
        std::fprintf(stderr, "the activity log is not on\n");
        return 2;
    }
    const qint64 logBefore = QFileInfo(activitylog::file_to_write()).size();

    PaintWatch watch;
    editor->viewport()->installEventFilter(&watch);
    QString fifty;
    for (int i = 0; i < 50; ++i)
        fifty += QStringLiteral("        sonuc_%1 = hesapla(değer, %1)  # satır\n").arg(i);
    QApplication::clipboard()->setText(fifty);
    struct Kind {
        const char *name;
        std::vector<Key> keys; // typed in turn, one per round
        int settleMs;
    };
    const std::vector<Kind> kinds = {
        {"letter",
         {{Qt::Key_T, Qt::NoModifier, QStringLiteral("t")}, {Qt::Key_O, Qt::NoModifier, QStringLiteral("o")},
          {Qt::Key_P, Qt::NoModifier, QStringLiteral("p")}, {Qt::Key_L, Qt::NoModifier, QStringLiteral("l")},
          {Qt::Key_A, Qt::NoModifier, QStringLiteral("a")}, {Qt::Key_M, Qt::NoModifier, QStringLiteral("m")},
          {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ş")}},
         60},
        {"Return", {{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}}, 250}, // its word list is rebuilt aside
        {"Backspace", {{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")}}, 60},
        {"paste of 50 lines", {{Qt::Key_V, Qt::ControlModifier, QString()}}, 250},
    };
    // One key as a round times it: the GUI thread's CPU from the press through the release until
    // the window has nothing left to do, and the wall time from the press to the editor's repaint.
    const auto timeKey = [&](const Key &key, bool logPaints, double *cpu, double *wall) {
        watch.painted = false;
        QElapsedTimer w;
        PaintLog paintLog;
        if (logPaints)
            app.installEventFilter(&paintLog);
        CALLGRIND_TOGGLE_COLLECT;
        const double c0 = threadCpuMs();
        w.start();
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key(key.key), key.text, key.modifiers);
        while (!watch.painted && w.elapsed() < 2000)
            QCoreApplication::processEvents();
        *wall = ms(w);
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key(key.key), key.text, key.modifiers);
        drain(30);
        *cpu = threadCpuMs() - c0;
        CALLGRIND_TOGGLE_COLLECT;
        app.removeEventFilter(&paintLog);
    };
    const int rounds = only.isEmpty() ? 21 : 80; // more samples for a profiler
    double letterCpu = 0;
    std::printf("screen %s, main window %dx%d, file of %d lines, activity log on\n", "1920x1080", window.width(),
                window.height(), lines);
    std::printf("per key, median of %d, real window:   GUI-thread CPU (press to idle)   press to repaint\n", rounds);
    for (const Kind &kind : kinds) {
        if (!only.isEmpty() && only != QLatin1String(kind.name))
            continue;
        std::vector<double> cpu, wall;
        for (int i = 0; i < rounds; ++i) {
            // A line of its own in the middle of the file, typed at its end.
            const int line = lines / 2 + i * 3;
            editor->setCursorPosition(line, editor->text(line).trimmed().isEmpty() ? 0 : 8);
            settle(kind.settleMs);
            drain(kind.settleMs);
            const Key &key = kind.keys[std::size_t(i) % kind.keys.size()];
            double c = 0, wl = 0;
            timeKey(key, qEnvironmentVariableIsSet("TALVO_BENCH_PAINTS") && i < 2, &c, &wl);
            cpu.push_back(c);
            wall.push_back(wl);
            if (editor->isListActive())
                editor->cancelList(); // each round starts without the completion list
        }
        std::printf("  %-18s                    %8.2f ms                      %8.2f ms\n", kind.name, median(cpu),
                    median(wall));
        if (QLatin1String(kind.name) == QLatin1String("letter"))
            letterCpu = median(cpu);
    }
    // A line typed as a learner types it, key after key on a new line in the middle of the file:
    // the completion list opens at a word's first letter and follows the letters after it.
    if (only.isEmpty() || only == QLatin1String("line")) {
        const QString line = QStringLiteral("toplam = hesapla(değer, 3) + sonuc_deger * 2");
        std::vector<double> first, inside, all, wall;
        const int times = only.isEmpty() ? 3 : 12;
        for (int round = 0; round < times; ++round) {
            const int at = lines / 2 - 40 - round * 4;
            editor->setCursorPosition(at, editor->text(at).size());
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClick(editor, Qt::Key_Return);
            settle(250);
            drain(250);
            QChar before = QLatin1Char(' ');
            for (const QChar ch : line) {
                const Key key{ch == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_unknown), Qt::NoModifier, QString(ch)};
                double c = 0, wl = 0;
                timeKey(key, false, &c, &wl);
                all.push_back(c);
                wall.push_back(wl);
                if (ch.isLetter())
                    (before.isLetterOrNumber() || before == QLatin1Char('_') ? inside : first).push_back(c);
                before = ch;
                settle(40); // a quick learner: about 20 keys a second
            }
            if (editor->isListActive())
                editor->cancelList();
        }
        std::printf("a typed line, %d keys, median GUI-thread CPU:   every key %.2f ms, a word's first letter %.2f ms (%d), "
                    "a letter inside a word %.2f ms (%d), press to repaint %.2f ms\n",
                    int(all.size()), median(all), median(first), int(first.size()), median(inside), int(inside.size()), median(wall));
    }
    editor->viewport()->removeEventFilter(&watch);
    const bool logged = QFileInfo(activitylog::file_to_write()).size() > logBefore;

    // The editor's own figures, on a second editor outside the window.
    QElapsedTimer t;
    t.start();
    auto *other = new CodeEditor(&window);
    const double construct = ms(t);
    t.restart();
    other->setText(text);
    const double open = ms(t);
    t.restart();
    other->updateAutoComplete();
    const double wordList = ms(t);
    std::printf("lines: %d, bytes: %d, marked help words: %d, keys logged: %s\n", lines, int(text.toUtf8().size()),
                int(other->wordDict().size()), logged ? "yes" : "NO");
    std::printf("construct editor:              %8.1f ms\n", construct);
    std::printf("open (setText + marking):      %8.1f ms\n", open);
    std::printf("word-list rebuild:             %8.1f ms\n", wordList);
    delete other;
    if (only.isEmpty() || only == QLatin1String("letter")) {
        const bool met = letterCpu < kLetterGoalMs;
        std::printf("keystroke (a letter) in a %d-line file, GUI-thread CPU: %.2f ms; goal < %.1f ms: %s\n", lines,
                    letterCpu, kLetterGoalMs, met ? "met" : "MISSED");
        return met && logged ? 0 : 1;
    }
    return logged ? 0 : 1;
}
