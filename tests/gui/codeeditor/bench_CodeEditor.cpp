// Keystrokes as the learner meets them: the real main window on a private Xvfb server (the
// program's style sheet, the activity log on), a 10,000-line file opened through the window's own
// open, and keys typed into its editor. Per kind of key (a letter, Return, Backspace, a paste of
// 50 lines): the median over several keys of the CPU of all the program's threads from the key
// press through its release until the window has painted and has nothing left to do, and of the
// wall time from the press to the editor's repaint. Then a line typed key after key as a learner
// types it (the completion list opening at each word and following its letters), and the editor's
// own figures: opening the text, the word list rebuild.
// Then a real line typed into files of 1 k, 10 k, 20 k and 50 k lines, 50 k lines with 5,000
// similar names, and a 10 MB file of 170,000 distinct names (typed at its end), each opened in a
// tab of the window and typed in at once, nothing waited for: every key of the line, its Return
// and brackets included, and blanks and Backspaces at the text's saved state; the later rounds
// go from tab to tab, so that the ratios between files do not move with the machine. Per file: the
// first Return after the file opened, the blank and Backspace, the line's keys (their median, and
// the line's CPU between its keys too over its keys), the slowest key's CPU and the slowest key's
// press to repaint. The slowest key is the key of the line (or of the blanks and Backspaces) whose
// median over the rounds is the highest, so that one round the machine was busy in does not make
// it; the single slowest sample is printed beside. Every goal compares like with like and has the
// learner's limit beside it in ms, never scaled: the CPU of a key against the empty editor's key
// (CPU), at most the ratio the ms goal has to the empty editor's key on the machine the goals were
// set on (kAnchorMs), and at most the ms goal itself; a key's press to repaint (wall time) against
// the empty editor's slowest (wall time), and within the learner's limit: a key repaints within
// 16 ms up to 50 k lines, within 50 ms at the end of the 10 MB file. A blank or Backspace at 10 k
// lines under 4 ms and at most 1.5 times the empty editor's, the typed line at 50 k lines at most
// 1.3 times 1 k lines (CPU). So a busy machine slows both sides of a ratio and fails no goal a
// quiet one meets, and a slow machine that makes a key slower than the learner's limit fails.
// A miss ends the program with 1.
// Run: bench_CodeEditor [lines [kind]]   (a kind, e.g. "Return" or "line" for the typed line, or
// "files" for the files of every size, "huge" for the empty editor and the 10 MB file alone,
// measures only the keys of that kind, for a profiler; TALVO_BENCH_KEYS=1 prints every key of the
// files with its start on the monotonic clock, which perf record -k CLOCK_MONOTONIC shares)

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
constexpr double kKeyGoalMs = 16.0;    // no key over it (files up to 50 k lines)
constexpr double kHugeGoalMs = 50.0;   // a key at the end of the 10 MB file
constexpr double kFlatGoal = 1.3;      // the typed line at 50 k lines against 1 k lines
constexpr double kSavedRatio = 1.5;    // a blank or Backspace at the saved state, 10 k lines against the empty editor
// The empty editor's median key (CPU of all threads) on the machine the goals were set on, at low
// load: a CPU goal in ms is also held as its ratio to this key, against the empty editor's key here.
constexpr double kAnchorMs = 1.9; // measured on the project's shared machine (eight builds beside it)
// The slowest key's press to repaint (wall time), files up to 50 k lines and the 10 MB file, against
// the empty editor's slowest key (wall time, the same keys in the same rounds).
constexpr double kRepaintRatio = 3.0;
constexpr double kHugeRepaintRatio = 5.0;

// 50 k lines and 5,000 names that start alike.
QString similarNames(int lines, int names);
// About 10 MB: 170,000 lines, each naming its own variable.
QString tenMegabytes()
{
    QString text;
    text.reserve(11 * 1024 * 1024);
    for (int i = 0; i < 170000; ++i)
        text += QStringLiteral("deger_%1 = hesapla(deger_%2, 'metin metin metin metin')\n")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(std::max(0, i - 1), 6, 10, QLatin1Char('0'));
    return text;
}

QString document(int lines)
{
    QString text;
    for (int i = 0; i * 10 < lines; ++i) {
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

QString similarNames(int lines, int names)
{
    QString text = document(lines);
    for (int i = 0; i < names; ++i)
        text += QStringLiteral("toplam_deger_%1 = %2\n").arg(i, 4, 10, QLatin1Char('0')).arg(i);
    return text;
}

double ms(QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The CPU of all the program's threads (the word index's worker, the painting, the GUI thread).
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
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
    CodeEditor *target = editor; // the editor the keys go to
    const auto timeKey = [&](const Key &key, bool logPaints, double *cpu, double *wall) {
        watch.painted = false;
        QElapsedTimer w;
        PaintLog paintLog;
        if (logPaints)
            app.installEventFilter(&paintLog);
        CALLGRIND_TOGGLE_COLLECT;
        const double c0 = processCpuMs();
        w.start();
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key.key), key.text, key.modifiers);
        while (!watch.painted && w.elapsed() < 2000)
            QCoreApplication::processEvents();
        *wall = ms(w);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key.key), key.text, key.modifiers);
        drain(30);
        *cpu = processCpuMs() - c0;
        CALLGRIND_TOGGLE_COLLECT;
        app.removeEventFilter(&paintLog);
    };
    const int rounds = only.isEmpty() ? 21 : 80; // more samples for a profiler
    double letterCpu = 0;
    std::printf("screen %s, main window %dx%d, file of %d lines, activity log on\n", "1920x1080", window.width(),
                window.height(), lines);
    std::printf("per key, median of %d, real window:   CPU of all threads (press to idle)   press to repaint\n", rounds);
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
        std::printf("a typed line, %d keys, median CPU of all threads:   every key %.2f ms, a word's first letter %.2f ms (%d), "
                    "a letter inside a word %.2f ms (%d), press to repaint %.2f ms\n",
                    int(all.size()), median(all), median(first), int(first.size()), median(inside), int(inside.size()), median(wall));
    }
    editor->viewport()->removeEventFilter(&watch);
    // The keys of the first file reach the activity log (the files of every size alone type none there).
    const bool logged = only == QLatin1String("files") || QFileInfo(activitylog::file_to_write()).size() > logBefore;

    // A real line typed into files of every size, each opened in a tab of its own and typed in at
    // once: nothing is waited for (the word index is as the learner finds it), every key of the line
    // is timed, its first Return and brackets included, and blanks and Backspaces each typed at the
    // text's saved state, as after a save.
    bool filesMet = true;
    double anchorScale = 1; // the empty editor's key against kAnchorMs (1 until the empty editor is measured)
    if (only.isEmpty() || only == QLatin1String("files") || only == QLatin1String("huge")) {
        struct File {
            const char *name;
            QString text;
            bool atEnd; // typed at the end of the file, else in its middle
        };
        const std::vector<File> files = {
            {"empty editor", QString(), true},
            {"1 k lines", document(1000), false},
            {"10 k lines", document(10000), false},
            {"20 k lines", document(20000), false},
            {"50 k lines", document(50000), false},
            {"50 k lines, 5,000 similar names", similarNames(50000, 5000), false},
            {"10 MB, 170,000 distinct names", tenMegabytes(), true},
        };
        const QString typed = QStringLiteral("\rtoplam = hesapla(değer, 3) + sonuc_deger * 2");
        const int rounds = 5;
        struct Figures {
            double firstReturn = 0; // the first key after the file opened
            double saved = 0;       // a blank or Backspace at the saved state, median
            double key = 0;         // every key of the line, median
            double line = 0;        // the line's CPU, between its keys too, over its keys
            double worst = 0;       // the slowest key's CPU: the highest of the keys' medians over the rounds
            double repaint = 0;     // the slowest key's press to repaint: the same, of wall time
            double worstSample = 0; // the single slowest key's CPU, any round
            double repaintSample = 0; // the single slowest key's press to repaint, any round
            QString worstKey, repaintKey, worstSampleKey, repaintSampleKey;
        };
        std::vector<Figures> figures;
        const bool printKeys = qEnvironmentVariableIsSet("TALVO_BENCH_KEYS"); // each key, for a profiler's timeline
        std::printf("per key, CPU of all threads (press to idle), %d rounds of a typed line \"%s\" (Return first), "
                    "then three blanks and three Backspaces, each at the saved state:\n",
                    rounds, qPrintable(typed.mid(1)));
        std::printf("  %-34s %12s %10s %10s %10s %14s %14s\n", "file", "first Return", "blank/BS", "line key",
                    "line", "slowest", "slowest paint");
        const auto keyOf = [](QChar ch) {
            const int code = ch == QLatin1Char('\b')   ? int(Qt::Key_Backspace)
                             : ch == QLatin1Char('\r') ? int(Qt::Key_Return)
                             : ch == QLatin1Char(' ')  ? int(Qt::Key_Space)
                                                       : int(Qt::Key_unknown);
            return Key{code, Qt::NoModifier, QString(ch)};
        };
        const auto keyName = [](QChar ch) {
            return ch == QLatin1Char('\b') ? QStringLiteral("BS") : ch == QLatin1Char('\r') ? QStringLiteral("Return")
                                                                                           : QString(ch);
        };
        // Each file's state across its rounds.
        struct Typing {
            CodeEditor *ed = nullptr; // nullptr: not typed in (the "huge" run skips the files between)
            QString path;
            int lineCount = 0;
            std::vector<double> saved, keys;
            // Each key of a round by its place (the line's keys, then the blanks and Backspaces):
            // its CPU and its press to repaint in every round, and its name.
            std::vector<std::vector<double>> cpuAt, wallAt;
            std::vector<QString> nameAt;
            double lineCpu = 0;
            int lineKeys = 0;
            Figures g;
        };
        std::vector<Typing> typing(files.size());
        const bool logPaints = qEnvironmentVariableIsSet("TALVO_BENCH_PAINTS");
        const auto typeRound = [&](const File &file, Typing &t, int round) {
            CodeEditor *ed = t.ed;
            ed->setFocus();
            target = ed;
            ed->viewport()->installEventFilter(&watch);
            int place = 0; // the key's place in the round
            const auto typeKey = [&](QChar ch, bool paints) {
                double c = 0, wl = 0;
                const double startedAt = monotonicMs();
                timeKey(keyOf(ch), paints, &c, &wl);
                if (printKeys)
                    std::printf("    key %s of round %d at %.3f s: %.2f ms, repaint %.2f ms\n", qPrintable(keyName(ch)),
                                round + 1, startedAt / 1e3, c, wl);
                const QString which = QStringLiteral("\"%1\" of round %2").arg(keyName(ch)).arg(round + 1);
                if (c > t.g.worstSample) {
                    t.g.worstSample = c;
                    t.g.worstSampleKey = which;
                }
                if (wl > t.g.repaintSample) {
                    t.g.repaintSample = wl;
                    t.g.repaintSampleKey = which;
                }
                if (std::size_t(place) >= t.cpuAt.size()) {
                    t.cpuAt.resize(std::size_t(place) + 1);
                    t.wallAt.resize(std::size_t(place) + 1);
                    t.nameAt.resize(std::size_t(place) + 1);
                }
                t.cpuAt[std::size_t(place)].push_back(c);
                t.wallAt[std::size_t(place)].push_back(wl);
                t.nameAt[std::size_t(place)] = QStringLiteral("\"%1\" (key %2 of the round)").arg(keyName(ch)).arg(place + 1);
                ++place;
                return c;
            };
            const int at = file.atEnd ? ed->lines() - 1 : t.lineCount / 2 + round * 3;
            ed->setCursorPosition(at, ed->text(at).size());
            drain(100); // the learner's click: the view shows the place (the word index is not waited for)
            const double lineStart = processCpuMs();
            for (const QChar ch : typed) {
                const double c = typeKey(ch, logPaints && round == 0 && ch == QLatin1Char('\r'));
                t.keys.push_back(c);
                if (round == 0 && ch == QLatin1Char('\r'))
                    t.g.firstReturn = c;
                drain(40); // a quick learner: about 20 keys a second
            }
            t.lineCpu += processCpuMs() - lineStart;
            t.lineKeys += typed.size();
            if (ed->isListActive())
                ed->cancelList();
            // Three of each a round: the median of a ratio goal's two sides must not hang on a
            // few samples.
            for (int pair = 0; pair < 3; ++pair) {
                for (const QChar ch : {QLatin1Char(' '), QLatin1Char('\b')}) {
                    ed->setModified(false); // as a save leaves the text
                    drain(40);
                    t.saved.push_back(typeKey(ch, logPaints && round == 0 && pair == 0));
                    drain(40);
                }
            }
            ed->viewport()->removeEventFilter(&watch);
        };
        // The first round in each file as it opens; the later rounds go from file to file, so that
        // a slower minute of the machine falls on every file alike and the ratios between them hold.
        for (std::size_t f = 0; f < files.size(); ++f) {
            const File &file = files[f];
            if (only == QLatin1String("huge") && f != 0 && f + 1 != files.size())
                continue;
            Typing &t = typing[f];
            t.path = home.file(QStringLiteral("dosya%1.py").arg(f));
            if (!home.write(QFileInfo(t.path).fileName(), file.text.toUtf8()) || !window.openFile(t.path) ||
                !window.textPad()) {
                std::fprintf(stderr, "the main window did not open %s\n", file.name);
                return 2;
            }
            t.ed = window.textPad();
            t.g.worstSample = t.g.repaintSample = -1;
            drain(200); // the window shows the file
            t.lineCount = t.ed->lines();
            typeRound(file, t, 0);
        }
        for (int round = 1; round < rounds; ++round) {
            for (std::size_t f = 0; f < files.size(); ++f) {
                Typing &t = typing[f];
                if (!t.ed)
                    continue;
                if (!window.openFile(t.path) || window.textPad() != t.ed) { // its tab comes forward
                    std::fprintf(stderr, "the main window did not bring %s forward\n", files[f].name);
                    return 2;
                }
                drain(200); // the window shows the tab
                typeRound(files[f], t, round);
            }
        }
        for (std::size_t f = 0; f < files.size(); ++f) {
            Typing &t = typing[f];
            if (!t.ed) {
                figures.push_back(Figures());
                continue;
            }
            Figures &g = t.g;
            g.saved = median(t.saved);
            g.key = median(t.keys);
            g.line = t.lineCpu / std::max(1, t.lineKeys);
            for (std::size_t k = 0; k < t.cpuAt.size(); ++k) {
                const double c = median(t.cpuAt[k]);
                const double wl = median(t.wallAt[k]);
                if (c > g.worst || g.worstKey.isEmpty()) {
                    g.worst = c;
                    g.worstKey = t.nameAt[k];
                }
                if (wl > g.repaint || g.repaintKey.isEmpty()) {
                    g.repaint = wl;
                    g.repaintKey = t.nameAt[k];
                }
            }
            figures.push_back(g);
            std::printf("  %-34s %9.2f ms %7.2f ms %7.2f ms %7.2f ms %7.2f ms (%s) %7.2f ms (%s)\n", files[f].name,
                        g.firstReturn, g.saved, g.key, g.line, g.worst, qPrintable(g.worstKey), g.repaint,
                        qPrintable(g.repaintKey));
            std::printf("  %-34s %70s %7.2f ms (%s) %7.2f ms (%s)\n", "    single slowest samples:", "", g.worstSample,
                        qPrintable(g.worstSampleKey), g.repaintSample, qPrintable(g.repaintSampleKey));
        }
        std::fflush(stdout);
        const Figures &empty = figures[0];
        const double anchor = std::max(0.05, empty.key);
        anchorScale = anchor / kAnchorMs;
        // A CPU goal in ms: held as the ratio it has to the empty editor's key on the goals'
        // machine (CPU against CPU), and as itself.
        const auto verdict = [&](const QString &what, double value, double goalMs) {
            const bool ratioMet = value <= goalMs / kAnchorMs * anchor;
            const bool absoluteMet = value <= goalMs;
            filesMet = filesMet && ratioMet && absoluteMet;
            std::printf("%s (CPU): %.2f ms, %.2f times the empty editor's key (%.2f ms); goal <= %.2f times: %s; "
                        "goal <= %.1f ms: %s\n",
                        qPrintable(what), value, value / anchor, anchor, goalMs / kAnchorMs, ratioMet ? "met" : "MISSED",
                        goalMs, absoluteMet ? "met" : "MISSED");
        };
        // A key's press to repaint (wall time): against the empty editor's slowest (wall time), and
        // within the learner's limit.
        const auto repaintVerdict = [&](const QString &what, double value, double ratioGoal, double limitMs) {
            const double base = std::max(0.05, empty.repaint);
            const bool ratioMet = value <= ratioGoal * base;
            const bool absoluteMet = value <= limitMs;
            filesMet = filesMet && ratioMet && absoluteMet;
            std::printf("%s (wall time): %.2f ms, %.2f times the empty editor's slowest (%.2f ms); goal <= %.1f times: "
                        "%s; the learner's limit <= %.0f ms: %s\n",
                        qPrintable(what), value, value / base, base, ratioGoal, ratioMet ? "met" : "MISSED", limitMs,
                        absoluteMet ? "met" : "MISSED");
        };
        const auto ratio = [&](const QString &what, double value, double base, double goal) {
            const bool met = value <= goal * std::max(0.01, base);
            filesMet = filesMet && met;
            std::printf("%s: %.2f ms / %.2f ms = %.2f times; goal <= %.2f: %s\n", qPrintable(what), value, base,
                        value / std::max(0.01, base), goal, met ? "met" : "MISSED");
        };
        const bool allFiles = only != QLatin1String("huge"); // else the files between were not typed in
        if (allFiles) {
            const Figures &tenK = figures[2];
            verdict(QStringLiteral("10 k lines, a blank or Backspace at the saved state"), tenK.saved, kLetterGoalMs);
            ratio(QStringLiteral("10 k lines against the empty editor, a blank or Backspace at the saved state"),
                  tenK.saved, empty.saved, kSavedRatio);
            double worst = 0, repaint = 0;
            for (std::size_t f = 1; f + 1 < figures.size(); ++f) {
                worst = std::max(worst, figures[f].worst);
                repaint = std::max(repaint, figures[f].repaint);
            }
            verdict(QStringLiteral("files up to 50 k lines, the slowest key"), worst, kKeyGoalMs);
            repaintVerdict(QStringLiteral("files up to 50 k lines, the slowest key's press to repaint"), repaint,
                           kRepaintRatio, kKeyGoalMs);
            ratio(QStringLiteral("50 k lines against 1 k lines, the typed line's CPU a key"), figures[4].line,
                  figures[1].line, kFlatGoal);
        }
        verdict(QStringLiteral("10 MB file, the slowest key at its end"), figures.back().worst, kHugeGoalMs);
        repaintVerdict(QStringLiteral("10 MB file, the slowest key's press to repaint"), figures.back().repaint,
                       kHugeRepaintRatio, kHugeGoalMs);
    }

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
        // Against the empty editor's key when the files were typed in (CPU against CPU), and as itself.
        const bool met = letterCpu < kLetterGoalMs * anchorScale && letterCpu < kLetterGoalMs;
        std::printf("keystroke (a letter) in a %d-line file, CPU of all threads: %.2f ms; goal < %.1f ms and < %.2f times "
                    "the empty editor's key (%.1f ms here): %s\n",
                    lines, letterCpu, kLetterGoalMs, kLetterGoalMs / kAnchorMs, kLetterGoalMs * anchorScale,
                    met ? "met" : "MISSED");
        return met && logged && filesMet ? 0 : 1;
    }
    return logged && filesMet ? 0 : 1;
}
