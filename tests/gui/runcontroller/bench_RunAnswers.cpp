// Benchmark (not a test): how long the window does not answer while F12 runs a 5,000-line file, in
// the real main window on a private Xvfb server, the session's first F12 counted. A thread of the
// benchmark posts an event to the window's thread every 5 ms; the wait of each until it is handled
// is how long the window could not have answered a key or a paint. A round lasts from the key
// until the run's poll has stopped, its error is explained and the assistant has made its offer
// (and 1 s more). The file has a type-checker error on one line and stops with a run-time error
// on another, so that F12 goes the whole road: checker pass, error list, explanation, offer.
// The console starts as F12 starts it (the settings' run command for the "xterm" system) and is
// closed after each round. Each round also names its longest event on the window's thread (the
// receiver, its parent and the event's type): what the window was busy with. Goal: the longest wait of every round at most 100 ms; a miss ends the
// program with 1.
// Usage: bench_RunAnswers [rounds]   (default 6, the first F12 of the session one of them)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "chatbotview.h"
#include "codeeditor.h"
#include "configuration.h"
#include "errorconsole.h"
#include "mainwindowprobe.h"
#include "runcontroller.h"
#include "soundlib.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "webpages.h"
#include "xtestserver.h"

namespace {

constexpr double kGoalMs = 100;
// Measured before the checker left the window's thread (this machine, same file): the session's
// first F12 and the later ones.
constexpr const char *kBefore = "before: first F12 4909 ms, later F12 4304-4683 ms";

QByteArray program()
{
    QByteArray text = "def topla(a, b):\n    return a + b\n\n";
    int line = 3;
    while (line < 4990) {
        text += "sonuc_" + QByteArray::number(line) + " = topla(" + QByteArray::number(line) + ", 1)\n";
        ++line;
    }
    text += "def hic_cagrilmaz():\n    print(tanimsiz_ad)\n"; // the checker's finding, never run
    text += "yas = 'on yedi'\n";                            // a text, as input() gives it
    text += "print('Yaşınız: ' + 1 + yas)\n";               // the run stops here
    return text;
}

const QEvent::Type kPing = QEvent::Type(QEvent::User + 71);

struct PingEvent : QEvent {
    explicit PingEvent(qint64 at) : QEvent(kPing), sentAt(at) {}
    qint64 sentAt; // ns of the shared clock
};

class PingReceiver : public QObject
{
public:
    QElapsedTimer *clock = nullptr;
    std::atomic<qint64> worst{0};
    std::atomic<qint64> worstAt{0};

    bool event(QEvent *e) override
    {
        if (e->type() != kPing)
            return QObject::event(e);
        const qint64 now = clock->nsecsElapsed();
        const qint64 waited = now - static_cast<PingEvent *>(e)->sentAt;
        if (waited > worst) {
            worst = waited;
            worstAt = now;
        }
        return true;
    }
};

// Times each event the window's thread handles at the outermost level, and names the longest of a
// round: what the window was doing while it did not answer.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    QElapsedTimer *clock = nullptr;
    qint64 longest = 0;
    QString longestName;

    bool notify(QObject *receiver, QEvent *e) override
    {
        if (!clock || ++m_depth > 1) {
            const bool r = QApplication::notify(receiver, e);
            if (clock)
                --m_depth;
            return r;
        }
        const int type = e->type();
        const QObject *parent = receiver->parent();
        const QString name = QStringLiteral("%1 \"%2\" (in %3) event %4")
                                 .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName(),
                                      parent ? QString::fromLatin1(parent->metaObject()->className()) : QStringLiteral("-"))
                                 .arg(type);
        const qint64 start = clock->nsecsElapsed();
        const bool r = QApplication::notify(receiver, e);
        const qint64 took = clock->nsecsElapsed() - start;
        --m_depth;
        if (took > longest) {
            longest = took;
            longestName = name;
        }
        return r;
    }

private:
    int m_depth = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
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
    webpages::prepareApplication();
    TimedApplication app(argc, argv);
    talvoInitResources();
    playsoundThroughHelper(TestHome::buildHome() + QStringLiteral("talvo-sound"));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 6;
    TestHome home;
    if (!home.isValid())
        return 2;
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    content.addSection(QStringLiteral("Python"));
    content.set(QStringLiteral("Python"), QStringLiteral("interpreter"), python);
    Configuration::writeFile(content);
    QDir().mkpath(home.file(QStringLiteral("work")));
    const QString file = home.file(QStringLiteral("work/uzun.py"));
    if (!home.write(QStringLiteral("work/uzun.py"), program()))
        return 2;

    MainWindow w;
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowExposed(&w) || !QTest::qWaitForWindowActive(&w) || !w.openFile(file) || !w.textPad()) {
        std::fprintf(stderr, "the main window did not open the file\n");
        return 2;
    }
    auto *run = w.findChild<RunController *>();
    auto *chat = w.findChild<UcChatBotView *>();
    if (!run || !chat) {
        std::fprintf(stderr, "the main window has no run controller or chat panel\n");
        return 2;
    }
    QTest::qWait(300);

    QElapsedTimer clock;
    clock.start();
    PingReceiver receiver;
    receiver.clock = &clock;
    app.clock = &clock;
    std::atomic<bool> pinging{true};
    std::thread pinger([&] {
        while (pinging) {
            QCoreApplication::postEvent(&receiver, new PingEvent(clock.nsecsElapsed()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    std::vector<double> worst;
    int offers = 0;
    int firstRows = 0;
    QString firstRow;
    for (int r = 0; r < rounds; ++r) {
        const QString before = chat->textEdit_message->toPlainText();
        QTest::qWait(50);
        receiver.worst = 0;
        app.longest = 0;
        const qint64 start = clock.nsecsElapsed();
        QTest::keyClick(&w, Qt::Key_F12);
        // The poll ends at the program's end; the offer follows the explanation.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 60000 && (!run->timer() || run->timer()->isActive() || !run->poll()
                                          || !run->poll()->stopped()))
            QTest::qWait(10);
        while (wait.elapsed() < 60000 && chat->textEdit_message->toPlainText() == before)
            QTest::qWait(10);
        QTest::qWait(1000);
        const double ms = receiver.worst / 1e6;
        const double at = (receiver.worstAt - start) / 1e6;
        worst.push_back(ms);
        if (chat->textEdit_message->toPlainText().contains(QStringLiteral("adet hata bulunmuştur")))
            ++offers;
        const QTableWidget *table = MainWindowProbe::errorList(w)->tableWidget;
        firstRows = table->rowCount();
        firstRow = table->rowCount() > 0 && table->item(0, 1) ? table->item(0, 1)->text().section(QLatin1Char('\n'), 0, 0)
                                                               : QString();
        std::printf("round %d%s: longest wait of the window %7.1f ms (at %7.1f ms after F12); rows %d\n", r,
                    r == 0 ? " (the session's first F12)" : "", ms, at, firstRows);
        std::printf("  its longest event on the window's thread: %.1f ms, %s\n", app.longest / 1e6,
                    qPrintable(app.longestName));
        std::fflush(stdout);
        const QString title = w.windowTitle();
        for (const XTestServer::Window &win : x.windows()) {
            if (win.viewable && win.title != title && win.width > 100 && !win.title.isEmpty())
                x.requestClose(win.id);
        }
        QTest::qWait(200);
        // The next round starts from a quiet assistant.
        chat->ErrorButtonsClear(true);
    }
    pinging = false;
    pinger.join();
    QCoreApplication::removePostedEvents(&receiver);

    const double longest = *std::max_element(worst.begin(), worst.end());
    // The run's own error first (the checker's finding on its line dropped), the other finding after.
    const bool runFirst = firstRow.contains(QStringLiteral("'Yaşınız: ' + 1"));
    std::printf("first row of the error list: %s (%s), rows %d\n", qPrintable(firstRow),
                runFirst ? "the run's error" : "NOT the run's error", firstRows);
    std::printf("offers made: %d of %d rounds\n", offers, rounds);
    std::printf("the window's longest wait: first F12 %.1f ms, median of the rounds %.1f ms, worst %.1f ms (%s)\n",
                worst.front(), median(worst), longest, kBefore);
    const bool met = longest <= kGoalMs;
    std::printf("the window answers within %.0f ms throughout F12 on 5,000 lines: %s\n", kGoalMs,
                met ? "met" : "MISSED");
    return met && runFirst ? 0 : 1;
}
