// Figures for a 10,000-line Python document in the editor: opening it (text set, help keywords
// marked), rebuilding the autocompletion word list, and one keystroke's full handling
// (text change with marking, key release with the outline, Return with the word list).
// Then, per kind of key (a letter, Return, Backspace, a paste of 50 lines), the median over
// several keys of the GUI thread's CPU time and of the time from the key press to the editor's
// repaint, with the window shown (offscreen).
// Run: bench_CodeEditor [lines [kind]]   (not a test: it prints milliseconds; a kind, e.g.
// "Return", measures only the keys of that kind, for a profiler)

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "codeeditor.h"
#include "codeview.h"
#include "configuration.h"
#include "tabwidget.h"
#include "talvo.h"
#include "testhome.h"

namespace {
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

// Lets pending work (timers, a finished word-list worker) run before the next key.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    TestHome home;
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    Configuration::writeFile(content);

    MainWindow window;
    if (!window.notebook) {
        window.notebook = new TabWidget(&window);
        window.notebook->setParent(&window);
    }
    if (!window.codeView)
        window.codeView = new CodeView(&window, window.notebook);
    const QString text = document(lines);

    QElapsedTimer t;
    t.start();
    auto *editor = new CodeEditor(&window);
    const double construct = ms(t);
    t.restart();
    editor->setText(text);
    const double open = ms(t);
    window.notebook->newTab(editor);
    t.restart();
    editor->updateAutoComplete();
    const double wordList = ms(t);

    editor->setCursorPosition(lines / 2, 0);
    t.restart();
    QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier);
    const double keystroke = ms(t);
    t.restart();
    QTest::keyClick(editor, Qt::Key_Return);
    const double returnKey = ms(t);

    // Keys with the window on screen: the press, the release, and the paint they cause.
    window.notebook->setCurrentIndex(window.notebook->indexOf(editor));
    window.show();
    editor->setFocus();
    settle(300);
    PaintWatch watch;
    editor->viewport()->installEventFilter(&watch);
    QString fifty;
    for (int i = 0; i < 50; ++i)
        fifty += QStringLiteral("        sonuc_%1 = hesapla(değer, %1)  # satır\n").arg(i);
    QApplication::clipboard()->setText(fifty);
    struct Kind {
        const char *name;
        std::function<void()> key;
    };
    const std::vector<Kind> kinds = {
        {"letter", [&] { QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier);
                         QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier); }},
        {"Return", [&] { QTest::keyClick(editor, Qt::Key_Return); }},
        {"Backspace", [&] { QTest::keyClick(editor, Qt::Key_Backspace); }},
        {"paste of 50 lines", [&] { QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier); }},
    };
    const int rounds = only.isEmpty() ? 15 : 60; // more samples for a profiler
    std::printf("per key, median of %d, window shown:   GUI-thread CPU   key to repaint\n", rounds);
    for (const Kind &kind : kinds) {
        if (!only.isEmpty() && only != QLatin1String(kind.name))
            continue;
        std::vector<double> cpu, wall;
        for (int i = 0; i < rounds; ++i) {
            editor->setCursorPosition(lines / 2 + i, 4);
            settle(kind.name[0] == 'R' ? 250 : 40); // Return's word list finishes in the background
            watch.painted = false;
            QElapsedTimer w;
            const double c0 = threadCpuMs();
            w.start();
            kind.key();
            while (!watch.painted && w.elapsed() < 2000)
                QCoreApplication::processEvents();
            wall.push_back(ms(w));
            cpu.push_back(threadCpuMs() - c0);
        }
        std::printf("  %-18s                    %8.2f ms      %8.2f ms\n", kind.name, median(cpu), median(wall));
    }
    editor->viewport()->removeEventFilter(&watch);

    std::printf("lines: %d, bytes: %d, marked help words: %d\n", lines, int(text.toUtf8().size()),
                int(editor->wordDict.size()));
    std::printf("construct editor:              %8.1f ms\n", construct);
    std::printf("open (setText + marking x2):   %8.1f ms\n", open);
    std::printf("word-list rebuild:             %8.1f ms\n", wordList);
    std::printf("one letter typed (full):       %8.1f ms\n", keystroke);
    std::printf("Return typed (with word list): %8.1f ms\n", returnKey);
    return 0;
}
