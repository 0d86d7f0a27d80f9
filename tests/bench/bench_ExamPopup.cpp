// How long the exam icon's click takes to open the popup of open exams, against the bundled
// service serving a list of the given size (and one record with a 100,000-character length
// text), timed on the real main window from the click to the popup on screen. Goal: 300 ms at
// any count; the program fails itself when a median misses it.
//
//   bench_ExamPopup [runs]     (default 5 runs of each)
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "accountdriver.h"
#include "productservice.h"
#include "serviceprocess.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "mainwindowprobe.h"
#include "userlabel.h"
#include "windowparts.h"

namespace {

using json = nlohmann::ordered_json;
constexpr double kGoalMs = 300;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_ExamPopup: %s\n", qUtf8Printable(why));
    std::exit(1);
}

std::string local(qint64 secondsFromNow)
{
    return QDateTime::currentDateTime().addSecs(secondsFromNow).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

QByteArray listOf(int count, int longTextChars)
{
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        json r{{"exam_id", i + 1}, {"exam_name", "Sınav " + std::to_string(i)}, {"exam_time", 40},
               {"start_date", local(-600)}, {"due_date", local(3600)}, {"started_at", nullptr}};
        if (i == 0 && longTextChars > 0)
            r["exam_time"] = std::string(size_t(longTextChars), '7');
        list.push_back(r);
    }
    return QByteArray::fromStdString(json{{"ok", true}, {"result", {{"data", list}}}}.dump());
}

// From the click to the popup on screen, in ms; the popup is then closed.
double openOnce(MainWindow &w, ServiceProcess &service, const QByteArray &reply, int rows)
{
    if (!service.script(QStringLiteral("student/exams"), 200, reply))
        fail(QStringLiteral("the service took no script"));
    QElapsedTimer t;
    double ms = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (MainWindowProbe::examListPopup(w) && MainWindowProbe::examListPopup(w)->isVisible()) {
            ms = t.nsecsElapsed() / 1e6;
            if (!MainWindowProbe::examListWidget(w) || MainWindowProbe::examListWidget(w)->count() != rows)
                fail(QStringLiteral("the popup shows %1 rows, not %2").arg(MainWindowProbe::examListWidget(w) ? MainWindowProbe::examListWidget(w)->count() : -1).arg(rows));
            poll.stop();
            if (QWidget *popup = openPopup())
                popup->hide();
        }
    });
    poll.start();
    t.start();
    QTest::mouseClick(windowPart<UserLabel>(w, QStringLiteral("lbl_exam")), Qt::LeftButton);
    // The popup opens when the click's list comes.
    const bool opened = QTest::qWaitFor([&ms] { return ms >= 0; }, 30000);
    poll.stop();
    if (!opened || ms < 0)
        fail(QStringLiteral("the popup did not open"));
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome home;
    QApplication app(argc, argv);
    talvoInitResources();
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    if (!home.isValid())
        fail(QStringLiteral("no private program folder"));
    ServiceProcess service;
    if (!service.start())
        fail(service.errorText());
    if (!pointSettingsAt(home, service.baseUrl()))
        fail(QStringLiteral("the settings could not be written"));
    const QString token = productservice::Client(service.baseUrl(), 20000)
                              .signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"))
                              .token;
    if (token.isEmpty())
        fail(QStringLiteral("no sign-in"));
    QFile::remove(home.file(QStringLiteral("Config/token")));

    MainWindow w;
    w.setAccountToken(token);
    windowPart<QTimer>(*windowPart<ExamBadge>(w))->stop(); // the countdown's refresh would come between
    w.show();

    struct Case {
        const char *what;
        int count;
        int longText;
    };
    bool missed = false;
    for (const Case &c : {Case{"50 exams", 50, 0}, Case{"5,000 exams", 5000, 0},
                          Case{"50 exams, 100,000-char text", 50, 100000},
                          Case{"5,000 exams, 100,000-char text", 5000, 100000}}) {
        const QByteArray reply = listOf(c.count, c.longText);
        openOnce(w, service, reply, c.count); // warm-up
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i)
            ms.push_back(openOnce(w, service, reply, c.count));
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];
        const bool ok = median <= kGoalMs;
        missed = missed || !ok;
        std::printf("exam popup, %-32s median %7.1f ms   max %7.1f ms   goal %.0f ms  %s\n", c.what, median,
                    ms.back(), kGoalMs, ok ? "ok" : "MISSED");
        std::fflush(stdout);
    }
    return missed ? 1 : 0;
}
