// Chat panel figures: the time from sending a message to the answer being painted, in a fresh
// chat and after 1,000 messages (500 questions and their answers). The panel's waits (the 200 ms
// pause before an answer, the typing animation) are left out: only the panel's own work counts.
// Run: bench_ChatBotView [messages]   (not a test: it prints milliseconds)
#include <QApplication>
#include <QElapsedTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "chatpanelfixture.h"

namespace {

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

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    talvoInitResources();
    const int messages = argc > 1 ? std::max(2, atoi(argv[1])) : 1000;
    PanelFixture f;
    f.window.show();
    f.panel->show();
    QCoreApplication::processEvents();
    PaintWatch watch;
    f.panel->textEdit_message->viewport()->installEventFilter(&watch);

    // One question and its answer; returns (wall ms to the answer's paint, GUI-thread CPU ms).
    auto ask = [&](const QString &question) {
        f.panel->lineEdit_sendMessage->setText(question);
        watch.painted = false;
        QElapsedTimer t;
        const double c0 = threadCpuMs();
        t.start();
        f.panel->enterSendAndReceive();
        f.recorder.runPending();
        while (!watch.painted && t.elapsed() < 5000)
            QCoreApplication::processEvents();
        return std::make_pair(t.nsecsElapsed() / 1e6, threadCpuMs() - c0);
    };
    const QStringList questions = {QStringLiteral("selam nasılsın"), QStringLiteral("adım Ayşe"),
                                   QStringLiteral("kalın"), QStringLiteral("bilinmeyen bir soru")};
    auto round = [&](int count) {
        std::vector<double> wall, cpu;
        for (int i = 0; i < count; ++i) {
            const auto r = ask(questions.at(i % questions.size()));
            wall.push_back(r.first);
            cpu.push_back(r.second);
        }
        return std::make_pair(median(wall), median(cpu));
    };
    const auto fresh = round(10);
    int sent = 20;
    while (sent < messages) {
        ask(questions.at(sent % questions.size()));
        sent += 2;
    }
    const auto later = round(10);
    std::printf("chat answer, median of 10 (question + answer = 2 messages): to paint   GUI-thread CPU\n");
    std::printf("  fresh chat                         %8.2f ms   %8.2f ms\n", fresh.first, fresh.second);
    std::printf("  after %4d messages                %8.2f ms   %8.2f ms\n", sent, later.first, later.second);
    return 0;
}
