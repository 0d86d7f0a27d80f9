// The exam corner of the real main window against the bundled service: the badge and its
// refreshes, the countdown driven tick by tick, the popup of open exams and the exam window it
// opens, and the three cases the list mends (a failed refresh on a click, a record that left
// the list, a kept exam name without a window).
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <QElapsedTimer>
#include <QScopeGuard>

#include "accountdriver.h"
#include "examwindow.h"
#include "hoverbutton.h"
#include "loginwindow.h"
#include "modaldriver.h"
#include "pendingsubmissions.h"
#include "productservice.h"
#include "examcore.h"
#include "examlist.h"
#include "scriptedgateway.h"
#include "screenfit.h"
#include "uc_sp_examitem.h"
#include "webpages.h"
#include "webwindows.h"
#include "userlabel.h"
#include "windowtestsupport.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

using json = nlohmann::ordered_json;

namespace {
// Web windows that make no exam window: a fault of the web module the list must survive.
class NoExamWindowPages : public WebPages
{
public:
    static WebPages *instance()
    {
        static NoExamWindowPages pages;
        return &pages;
    }
    void execLicense(QWidget *) override {}
    void execHelp(QWidget *) override {}
    void execPage(QWidget *, const QUrl &) override {}
    std::unique_ptr<QDialog> helpPageDialog(const QString &) override { return nullptr; }
    std::unique_ptr<QDialog> helpPageDialogForReference(const QString &) override { return nullptr; }
    QWidget *examWindow(ExamHost *, const QString &, const json &) override { return nullptr; }
    QString examLesson(const QWidget *) const override { return QString(); }
    bool endExamForClose(QWidget *) override { return true; }
};
} // namespace

class TestMainWindowExams : public QObject
{
    Q_OBJECT
    ServiceProcess service;
    std::unique_ptr<TestHome> home;
    QTemporaryDir userHome;
    QByteArray oldHome;
    QString demoToken;

    static QString local(qint64 secondsFromNow)
    {
        return QDateTime::currentDateTime().addSecs(secondsFromNow).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    static json record(int id, const QString &name, qint64 startFromNow, qint64 dueFromNow, json started = nullptr)
    {
        return json{{"exam_id", id}, {"exam_name", name.toStdString()}, {"exam_time", 40},
                    {"start_date", local(startFromNow).toStdString()}, {"due_date", local(dueFromNow).toStdString()},
                    {"started_at", started}};
    }
    static QByteArray reply(const json &list)
    {
        return QByteArray::fromStdString(json{{"ok", true}, {"description", ""}, {"result", {{"data", list}}}}.dump());
    }
    // The next exam-list request gets this list.
    bool serve(const json &list, int times = 1) { return service.script(QStringLiteral("student/exams"), 200, reply(list), 0, times); }
    int examRequests()
    {
        int n = 0;
        for (const auto &r : service.requests())
            if (r.target == "/api/v1/user/student/exams")
                ++n;
        return n;
    }
    static QImage picture(const QString &resource) { return QPixmap(resource).toImage(); }
    static QImage shown(const QLabel *label) { return label->pixmap(Qt::ReturnByValue).toImage(); }

    // A signed-in window without a stored sign-in: the token is handed over as sign-in does.
    std::unique_ptr<MainWindow> signedIn()
    {
        QFile::remove(home->file(QStringLiteral("Config/token")));
        auto w = std::make_unique<MainWindow>();
        w->setAccountToken(demoToken);
        return w;
    }
    // The learner's click on the exam icon, then the wait for the list it asked for and for what
    // that opened (the popup, a box) to close again. False when the list never came.
    static bool clickExamIcon(MainWindow &w)
    {
        QTest::mouseClick(windowPart<UserLabel>(w, QStringLiteral("lbl_exam")), Qt::LeftButton);
        return QTest::qWaitFor([&w] { return !MainWindowProbe::examRefreshPending(w); }, 30000);
    }
    // A 20 ms beat on the GUI thread and the longest gap between two of its beats so far: whether
    // the window answers.
    struct Beat {
        QTimer timer;
        QElapsedTimer since;
        qint64 longest = 0;
        Beat()
        {
            QObject::connect(&timer, &QTimer::timeout, [this] { longest = std::max(longest, since.restart()); });
            since.start();
            timer.start(20);
        }
    };
    // Keeps an answer for the list: its file and its exam log written, the copy kept with it.
    static bool keepAnswer(const QString &pendingFile, const QString &answer, const QString &log)
    {
        for (const auto &f : {std::make_pair(answer, QByteArray("cevap = 1\n")), std::make_pair(log, QByteArray("[\n]"))}) {
            QFile out(f.first);
            if (!out.open(QIODevice::WriteOnly) || out.write(f.second) != f.second.size())
                return false;
        }
        QString error;
        PendingSubmissions::Entry kept;
        kept.examId = json(7);
        kept.examName = QStringLiteral("Döngüler");
        kept.answerPath = answer;
        kept.logPath = log;
        kept.hasCopy = true;
        kept.answerName = QFileInfo(answer).fileName();
        kept.answer = "cevap = 1\n";
        kept.answerHash = productservice::answerHash(kept.answer);
        kept.logName = QFileInfo(log).fileName();
        kept.log = "[\n]";
        return PendingSubmissions(pendingFile).add(kept, error);
    }
    // Runs `inside` once the popup of the click is up (inside its modal run), then lets it close.
    static void whenPopup(MainWindow *w, std::function<void()> inside, bool *ran)
    {
        // The popup opens when the click's list comes.
        auto tries = std::make_shared<int>(3000);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [w, inside, ran, tries, poll] {
            if (MainWindowProbe::examListPopup(*w) && MainWindowProbe::examListPopup(*w)->isVisible()) {
                *ran = true;
                inside();
                // Closed as the learner sees it: the popup that is open.
                if (QWidget *popup = openPopup(); popup && popup == MainWindowProbe::examListPopup(*w))
                    popup->hide();
                return;
            }
            if (--*tries > 0)
                QTimer::singleShot(10, *poll);
        };
        QTimer::singleShot(10, *poll);
    }
    // How long a queued 0 ms timer takes to fire: whether the window answers.
    static qint64 answerTime()
    {
        bool fired = false;
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(0, [&fired] { fired = true; });
        while (!fired && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return fired ? t.elapsed() : 20000;
    }
    // The list of the exam popup that is open, as the learner sees it; none without one.
    static QListWidget *shownExamList()
    {
        QWidget *popup = openPopup();
        return popup ? popup->findChild<QListWidget *>() : nullptr;
    }
    static void clickRow(QListWidget *list, int row)
    {
        QVERIFY(list);
        QListWidgetItem *item = list->item(row);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

private slots:
    // An exam window left open holds a web page, which must go before the application does.
    void cleanup()
    {
        // Guarded: an exam window takes its own child windows (clock, viewer) with it.
        QList<QPointer<QWidget>> tops;
        for (QWidget *top : QApplication::topLevelWidgets())
            tops << top;
        for (const QPointer<QWidget> &top : tops)
            if (top && qobject_cast<ExamWindow *>(top.data()))
                delete top.data();
    }

    void initTestCase()
    {
        QVERIFY(userHome.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(userHome.path()));
        home = std::make_unique<TestHome>();
        QVERIFY(home->isValid());
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        QVERIFY(pointSettingsAt(*home, service.baseUrl()));
        demoToken = productservice::Client(service.baseUrl(), 10000)
                        .signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"))
                        .token;
        QVERIFY(!demoToken.isEmpty());
    }
    void cleanupTestCase()
    {
        home.reset();
        qputenv("HOME", oldHome);
    }
    void init() { QVERIFY(service.reset()); }

    void badgeFollowsTheSignInAndTheList()
    {
        QFile::remove(home->file(QStringLiteral("Config/token")));
        MainWindow w;
        // The icon sits between the run button and the user icon.
        const int at = MainWindowProbe::headerLayout(w)->indexOf(windowPart<UserLabel>(w, QStringLiteral("lbl_exam")));
        QVERIFY(at > 0);
        QCOMPARE(MainWindowProbe::headerLayout(w)->itemAt(at + 1)->widget(), MainWindowProbe::userLabel(w));
        QCOMPARE(MainWindowProbe::headerLayout(w)->itemAt(at - 1)->widget(), static_cast<const QWidget *>(MainWindowProbe::runButton(w)));
        QCOMPARE(MainWindowProbe::examLabel(w)->size(), QSize(55, 55));
        QCOMPARE(MainWindowProbe::examLabel(w)->toolTip(), QStringLiteral("Sınavlarınız"));
        QCOMPARE(MainWindowProbe::examBadge(w)->parentWidget(), MainWindowProbe::examLabel(w));
        QCOMPARE(MainWindowProbe::examBadge(w)->geometry(), QRect(25, 0, 25, 20));
        QCOMPARE(MainWindowProbe::examBadge(w)->alignment(), Qt::AlignCenter);

        // Signed out at start: no request, the plain picture, no number.
        QCOMPARE(examRequests(), 0);
        QVERIFY(MainWindowProbe::examBadge(w)->text().isEmpty());
        QCOMPARE(shown(MainWindowProbe::examLabel(w)), picture(QStringLiteral(":/icon/images/exam.png")));

        // Signed in: the demo learner's one open exam.
        w.setAccountToken(demoToken);
        windowPart<ExamBadge>(w)->setExamImage();
        QCOMPARE(examRequests(), 1);
        QCOMPARE(MainWindowProbe::examRecords(w).size(), size_t(4));
        QCOMPARE(MainWindowProbe::examCount(w), 1);
        QCOMPARE(MainWindowProbe::examBadge(w)->text(), QStringLiteral("1"));
        QCOMPARE(shown(MainWindowProbe::examLabel(w)), picture(QStringLiteral(":/icon/images/exam_number.png")));

        // An empty list shows the digit zero.
        QVERIFY(serve(json::array()));
        windowPart<ExamBadge>(w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(w), 0);
        QCOMPARE(MainWindowProbe::examBadge(w)->text(), QStringLiteral("0"));

        // Started, future and past exams do not count; a blank between date and time reads the same.
        json list = json::array({record(1, QStringLiteral("A"), -60, 600), record(2, QStringLiteral("B"), -60, 600, "x"),
                                 record(3, QStringLiteral("C"), 600, 1200), record(4, QStringLiteral("D"), -1200, -600),
                                 record(5, QStringLiteral("E"), -60, 600)});
        list[4]["start_date"] = local(-60).replace(QLatin1Char('T'), QLatin1Char(' ')).toStdString();
        QVERIFY(serve(list));
        windowPart<ExamBadge>(w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(w), 2);
        QCOMPARE(MainWindowProbe::examBadge(w)->text(), QStringLiteral("2"));

        // Sign-out: no request, the plain picture, but the list and count are kept.
        const int before = examRequests();
        w.setAccountToken(QString());
        windowPart<ExamBadge>(w)->setExamImage();
        QCOMPARE(examRequests(), before);
        QVERIFY(MainWindowProbe::examBadge(w)->text().isEmpty());
        QCOMPARE(shown(MainWindowProbe::examLabel(w)), picture(QStringLiteral(":/icon/images/exam.png")));
        QCOMPARE(MainWindowProbe::examCount(w), 2);
        QCOMPARE(MainWindowProbe::examRecords(w), list);
    }

    void failedRefreshesChangeOnlyWhatTheyReached()
    {
        auto w = signedIn();
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        windowPart<ExamBadge>(*w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        const json held = MainWindowProbe::examRecords(*w);

        // No list: nothing changes, the failure reaches the caller.
        QVERIFY(service.script(QStringLiteral("student/exams"), 500, "<html>hata</html>"));
        QVERIFY_EXCEPTION_THROWN(windowPart<ExamBadge>(*w)->setExamImage(), std::exception);
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{"data":{}}})"));
        QVERIFY_EXCEPTION_THROWN(windowPart<ExamBadge>(*w)->setExamImage(), std::exception);
        QCOMPARE(MainWindowProbe::examRecords(*w), held);
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QCOMPARE(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("1"));

        // A list that cannot be counted: the list is new, the number empty, count and picture kept.
        json bad = json::array({record(1, QStringLiteral("A"), -60, 600), record(2, QStringLiteral("B"), -60, 600)});
        bad[1]["due_date"] = (local(600) + QStringLiteral(".5")).toStdString();
        QVERIFY(serve(bad));
        QVERIFY_EXCEPTION_THROWN(windowPart<ExamBadge>(*w)->setExamImage(), std::exception);
        QCOMPARE(MainWindowProbe::examRecords(*w), bad);
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QVERIFY(MainWindowProbe::examBadge(*w)->text().isEmpty());
        QCOMPARE(shown(MainWindowProbe::examLabel(*w)), picture(QStringLiteral(":/icon/images/exam_number.png")));
    }

    void theCountdownRefreshesEvery180Ticks()
    {
        auto w = signedIn();
        QVERIFY(MainWindowProbe::examListTimer(*w) && MainWindowProbe::examListTimer(*w)->isActive());
        QCOMPARE(MainWindowProbe::examListTimer(*w)->interval(), 1000);
        QVERIFY(!MainWindowProbe::examListTimer(*w)->isSingleShot());
        windowPart<QTimer>(*windowPart<ExamBadge>(*w))->stop(); // the test gives the ticks itself
        QCOMPARE(MainWindowProbe::examListTicksLeft(*w), DURATION_INT);

        for (int i = 0; i < 179; ++i)
            windowPart<ExamBadge>(*w)->timerTimeout();
        QCOMPARE(examRequests(), 0);
        QCOMPARE(MainWindowProbe::examListTicksLeft(*w), 1);
        // A refresh from elsewhere leaves the countdown alone.
        windowPart<ExamBadge>(*w)->setExamImage();
        QCOMPARE(examRequests(), 1);
        QCOMPARE(MainWindowProbe::examListTicksLeft(*w), 1);
        // The periodic refresh is not waited for: its reply is applied when it comes.
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600), record(2, QStringLiteral("B"), -60, 600)})));
        windowPart<ExamBadge>(*w)->timerTimeout();
        QCOMPARE(MainWindowProbe::examListTicksLeft(*w), DURATION_INT);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QCOMPARE(examRequests(), 2);
        QCOMPARE(MainWindowProbe::examCount(*w), 2);
        QCOMPARE(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("2"));

        // A failed periodic refresh is silent and the next one comes 180 ticks later.
        QVERIFY(service.script(QStringLiteral("student/exams"), 500, "kapalı"));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        for (int i = 0; i < 180; ++i)
            windowPart<ExamBadge>(*w)->timerTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QCOMPARE(examRequests(), 3);
        QCOMPARE(MainWindowProbe::examListTicksLeft(*w), DURATION_INT);
        QCOMPARE(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("2"));
        QVERIFY(!MainWindowProbe::examRefusalNotice(*w));
        for (int i = 0; i < 180; ++i)
            windowPart<ExamBadge>(*w)->timerTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QCOMPARE(examRequests(), 4);
    }

    // Calls the learner did not start never hold the window: the start-up list and the periodic
    // refresh against a list that stalls. The badge follows when the reply comes; the start-up
    // call gives up at the start-up timeout; a reply that comes after a sign-out is dropped.
    void backgroundRefreshesNeverHoldTheWindow()
    {
        QVERIFY(pointSettingsAt(*home, service.baseUrl(), 2));
        auto restore = qScopeGuard([this] { pointSettingsAt(*home, service.baseUrl()); });
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: " + demoToken.toUtf8() + "\n"));
        const int stallMs = 9000;
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               reply(json::array({record(1, QStringLiteral("A"), -60, 600)})), stallMs));
        QElapsedTimer clock;
        clock.start();
        auto w = std::make_unique<MainWindow>();
        const qint64 built = clock.elapsed();
        QVERIFY2(built < stallMs - 3000, qPrintable(QString::number(built)));
        // The silent sign-in is confirmed without holding the window; the list follows it.
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowProbe::accountToken(*w), demoToken, 10000);
        QVERIFY(MainWindowProbe::examRefreshPending(*w));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        answerTime(); // the first paint
        QVERIFY2(answerTime() < 200, "the window does not answer at start-up");
        // Given up at the start-up timeout (2 s), long before the stalled reply: nothing changes.
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), stallMs - 1000);
        QVERIFY2(clock.elapsed() < stallMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(MainWindowProbe::examBadge(*w)->text().isEmpty());
        QCOMPARE(MainWindowProbe::examCount(*w), 0);
        QVERIFY(!MainWindowProbe::examRefusalNotice(*w));

        // The periodic refresh: the tick returns at once, the window answers, the badge follows.
        QVERIFY(service.reset());
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               reply(json::array({record(1, QStringLiteral("A"), -60, 600)})), 2500));
        windowPart<QTimer>(*windowPart<ExamBadge>(*w))->stop(); // the test gives the ticks itself
        while (MainWindowProbe::examListTicksLeft(*w) > 1)
            windowPart<ExamBadge>(*w)->timerTimeout(); // the ticks before the refreshing one
        clock.restart();
        windowPart<ExamBadge>(*w)->timerTimeout();
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(MainWindowProbe::examRefreshPending(*w));
        QVERIFY2(answerTime() < 200, "the window does not answer during a refresh");
        QVERIFY(MainWindowProbe::examBadge(*w)->text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("1"), 20000);
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QCOMPARE(MainWindowProbe::examRecords(*w).size(), size_t(1));
        QCOMPARE(shown(MainWindowProbe::examLabel(*w)), picture(QStringLiteral(":/icon/images/exam_number.png")));
        QTRY_VERIFY(!MainWindowProbe::examRefreshPending(*w));

        // Signed out while a refresh is on its way: its reply changes nothing.
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, reply(json::array()), 1000));
        windowPart<ExamBadge>(*w)->refreshExamsInBackground(false);
        w->setAccountToken(QString());
        windowPart<ExamBadge>(*w)->setExamImage();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QVERIFY(MainWindowProbe::examBadge(*w)->text().isEmpty());
        QCOMPARE(shown(MainWindowProbe::examLabel(*w)), picture(QStringLiteral(":/icon/images/exam.png")));
        QCOMPARE(MainWindowProbe::examRecords(*w).size(), size_t(1));
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QFile::remove(home->file(QStringLiteral("Config/token")));
    }

    // The list after a sign-in or a finished exam (what both call) is fetched as the periodic
    // refresh is: the window answers while the service sits on its reply; the badge follows.
    void theListAfterASignInNeverHoldsTheWindow()
    {
        auto w = signedIn();
        QTRY_VERIFY(!MainWindowProbe::examRefreshPending(*w));
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               reply(json::array({record(1, QStringLiteral("A"), -60, 600)})), 3000));
        int ticks = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
        beat.start(50);
        QElapsedTimer clock;
        clock.start();
        static_cast<AccountHost *>(w.get())->refreshExamImage();
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(MainWindowProbe::examRefreshPending(*w));
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 20000);
        QVERIFY(MainWindowProbe::examRefreshPending(*w)); // the beat went on while the reply was stalled
        QVERIFY(MainWindowProbe::examBadge(*w)->text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("1"), 20000);
        QCOMPARE(examRequests(), 1);

        // The exam window's end goes the same way.
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, reply(json::array()), 3000));
        clock.restart();
        static_cast<ExamHost *>(w.get())->refreshExamImage();
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("0"), 20000);
    }

    // The click waits for its list off the GUI thread: the window answers while the service sits
    // 5 s on the reply, the icon and the cursor show the wait, a second click asks nothing more,
    // and the popup then opens with the list that came.
    void theClickWaitsForTheListWithoutHoldingTheWindow()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QVERIFY(service.reset());
        QVERIFY(!QGuiApplication::overrideCursor());
        const int holdMs = 5000;
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               reply(json::array({record(1, QStringLiteral("A"), -60, 600)})), holdMs));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        UserLabel *icon = windowPart<UserLabel>(*w, QStringLiteral("lbl_exam"));
        Beat beat;
        QElapsedTimer clock;
        qint64 waited = -1;
        qint64 longestGap = -1;
        int rows = -1;
        bool ran = false;
        whenPopup(w.get(), [&] {
            waited = clock.elapsed();
            longestGap = beat.longest;
            rows = shownExamList() ? shownExamList()->count() : -1;
        }, &ran);
        clock.start();
        QTest::mouseClick(icon, Qt::LeftButton);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(MainWindowProbe::examRefreshPending(*w));
        QCOMPARE(icon->toolTip(), QStringLiteral("Sınavlarınız getiriliyor…"));
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QTest::mouseClick(icon, Qt::LeftButton); // while the list is on its way
        QTRY_VERIFY_WITH_TIMEOUT(ran, 30000);
        QVERIFY2(waited >= holdMs - 100, qPrintable(QString::number(waited)));
        QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
        QCOMPARE(rows, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QCOMPARE(examRequests(), 1);
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QCOMPARE(icon->toolTip(), QStringLiteral("Sınavlarınız"));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The silent sign-in at start does not hold the window for the service: the token, and then
    // the badge, follow the reply.
    void theSilentSignInNeverHoldsTheWindow()
    {
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: " + demoToken.toUtf8() + "\n"));
        auto removeToken = qScopeGuard([this] { QFile::remove(home->file(QStringLiteral("Config/token"))); });
        QVERIFY(service.script(QStringLiteral("info"), 200, R"({"ok":true,"result":{"user_fullname":"Ali Veli"}})", 2000));
        auto w = std::make_unique<MainWindow>();
        QVERIFY(MainWindowProbe::accountToken(*w).isEmpty());
        QVERIFY2(answerTime() < 200, "the window does not answer during the silent sign-in");
        QCOMPARE(examRequests(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowProbe::accountToken(*w), demoToken, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("1"), 20000);
        QCOMPARE(examRequests(), 1);
    }

    // A refused list is told once, with the service's own words, not at every refresh while the
    // text stays the same; a refused token says that the sign-in is no longer valid.
    void aRefusedListIsToldOnce()
    {
        auto w = signedIn();
        windowPart<QTimer>(*windowPart<ExamBadge>(*w))->stop();
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        windowPart<ExamBadge>(*w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        const QByteArray closed = R"({"ok":false,"description":"Sınavlar bakımda.","result":{"data":[]}})";
        // One background refresh; the text of the box it opened, or nothing.
        auto refresh = [&]() -> QString {
            windowPart<ExamBadge>(*w)->refreshExamsInBackground(false);
            if (!QTest::qWaitFor([&] { return !MainWindowProbe::examRefreshPending(*w); }, 20000))
                return QStringLiteral("(no reply)");
            if (!MainWindowProbe::examRefusalNotice(*w))
                return QString();
            const QString text = MainWindowProbe::examRefusalNotice(*w)->text();
            if (!MainWindowProbe::examRefusalNotice(*w)->isVisible())
                return QStringLiteral("(hidden) ") + text;
            // Closed as the learner closes it: the box that is shown.
            if (QMessageBox *box = shownWindow<QMessageBox>(); box && box == MainWindowProbe::examRefusalNotice(*w))
                box->close();
            if (!QTest::qWaitFor([&] { return !MainWindowProbe::examRefusalNotice(*w); }, 5000))
                return QStringLiteral("(not closed) ") + text;
            return text;
        };
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, closed, 0, 3));
        QCOMPARE(refresh(), QStringLiteral("Sınavlarınız alınamadı: Sınavlar bakımda."));
        QCOMPARE(refresh(), QString());
        QCOMPARE(refresh(), QString());
        // A refusal is no list: the badge and the list stay.
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QCOMPARE(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("1"));
        QCOMPARE(MainWindowProbe::examRecords(*w).size(), size_t(1));

        // Another text is news.
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":false,"description":"Dönem bitti."})"));
        QCOMPARE(refresh(), QStringLiteral("Sınavlarınız alınamadı: Dönem bitti."));

        // The learner's own click says it every time; the background then keeps quiet about it.
        QVector<QString> boxes;
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
            QVERIFY(service.script(QStringLiteral("student/exams"), 200, closed, 0, 2));
            QVERIFY(clickExamIcon(*w));
            QVERIFY(clickExamIcon(*w));
        }
        QCOMPARE(boxes.size(), 2);
        for (const QString &b : boxes)
            QVERIFY2(b.contains(QStringLiteral("Sınavlar bakımda.")), qPrintable(b));
        QVERIFY(!MainWindowProbe::examListPopup(*w));
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, closed));
        QCOMPARE(refresh(), QString());

        // After a list was taken, the same refusal is news again.
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        QCOMPARE(refresh(), QString());
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, closed));
        QCOMPARE(refresh(), QStringLiteral("Sınavlarınız alınamadı: Sınavlar bakımda."));

        // A token the service no longer takes: the sign-in is no longer valid, no "result.data".
        w->setAccountToken(QStringLiteral("bilinmeyen-anahtar"));
        const QString told = refresh();
        QVERIFY2(told.contains(QStringLiteral("Oturumunuz artık geçerli değil")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("result.data")), qPrintable(told));
        boxes.clear();
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
            QVERIFY(clickExamIcon(*w));
        }
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("Oturumunuz artık geçerli değil")), qPrintable(boxes[0]));
    }

    // Thousands of exams and a very long text: the popup opens and shows its rows; rows get
    // their widgets as they come into view; a long text shows its first part and its length.
    void thousandsOfExamsOpenThePopup()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        json list = json::array();
        json longOne = record(9, QStringLiteral("Uzun"), -60, 600);
        longOne["exam_time"] = std::string(100000, '7');
        list.push_back(longOne);
        for (int i = 0; i < 5000; ++i)
            list.push_back(record(1000 + i, QStringLiteral("Sınav %1").arg(i), -60, 600));
        QVERIFY(serve(list));
        bool ran = false;
        whenPopup(w.get(), [&] {
            QListWidget *rows = shownExamList();
            QCOMPARE(rows->count(), 5001);
            auto rowAt = [rows](int i) { return qobject_cast<UcSpExamItem *>(rows->itemWidget(rows->item(i))); };
            QVERIFY(rowAt(0) && rowAt(1) && rowAt(2));
            QTRY_VERIFY(rowAt(0)->isVisible());
            const QString described = rowAt(0)->lbl_description->text();
            QVERIFY2(described.startsWith(QStringLiteral("Sınav Süresi     :777")), qPrintable(described.left(80)));
            QVERIFY2(described.contains(QStringLiteral("… (100000 karakter) dk\nBaşlangıç Tarihi:")),
                     qPrintable(described.left(200)));
            QVERIFY(described.size() < 300);
            QCOMPARE(rowAt(1)->lbl_title->text(), QStringLiteral("Sınav 0"));
            QVERIFY(!rowAt(4000)); // not made before it comes into view
            rows->scrollToBottom();
            QTRY_VERIFY(rowAt(5000));
            QCOMPARE(rowAt(5000)->lbl_title->text(), QStringLiteral("Sınav 4999"));
            QCOMPARE(rows->item(5000)->data(Qt::UserRole).toString(), QStringLiteral("Sınav 4999"));
            QCOMPARE(rows->item(5000)->sizeHint().height(), rowAt(5000)->sizeHint().height());
            QTRY_VERIFY(rowAt(5000)->isVisible());
            QVERIFY(rows->visualItemRect(rows->item(5000)).intersects(rows->viewport()->rect()));
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
    }

    void thePopupListsTheOpenExamsAndOpensOne()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The window is fitted, frame and all, a moment after it shows; the popup is placed from
        // the settled geometry.
        QTRY_VERIFY(screenfit::availableArea().contains(w->frameGeometry()));
        const QString longName = QStringLiteral("Çok Uzun Adlı Bir Python Sınavı"); // 31 characters
        const json list = json::array({record(1, QStringLiteral("Sınav A"), -60, 600),
                                       record(2, QStringLiteral("Gelecek"), 600, 1200),
                                       record(3, QStringLiteral("Başlanmış"), -60, 600, "2026-01-01T10:00:00"),
                                       record(4, longName, -60, 600)});
        QVERIFY(serve(list, 3));
        QVector<QString> boxes;
        MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
        bool ran = false;
        whenPopup(w.get(), [&] {
            const QDialog *popup = MainWindowProbe::examListPopup(*w);
            QCOMPARE(popup->windowFlags() & (Qt::FramelessWindowHint | Qt::Popup), Qt::FramelessWindowHint | Qt::Popup);
            QVERIFY(!popup->parentWidget());
            QCOMPARE(popup->size(), QSize(315, 260));
            const QRect g = w->geometry();
            QCOMPARE(popup->pos(), QPoint(g.x() + g.width() - 385, g.y() + 107));
            QCOMPARE(MainWindowProbe::examListTitle(*w)->text(), QStringLiteral("Sınavlarınız"));
            QCOMPARE(MainWindowProbe::examListTitle(*w)->objectName(), QStringLiteral("lblTitleRecent"));
            QCOMPARE(MainWindowProbe::examMenuFont(*w).pointSize(), MainWindowProbe::settings(*w).getHistoryMenuFontSize() + 6);
            QCOMPARE(MainWindowProbe::examMenuFont(*w).weight(), 75);
            QCOMPARE(MainWindowProbe::examListWidget(*w)->selectionMode(), QAbstractItemView::NoSelection);
            QCOMPARE(MainWindowProbe::examListWidget(*w)->frameShape(), QFrame::NoFrame);
            QVERIFY(!MainWindowProbe::examListWidget(*w)->currentIndex().isValid());

            // Two open exams, in list order, each row holding the whole name.
            QCOMPARE(MainWindowProbe::examListWidget(*w)->count(), 2);
            QCOMPARE(MainWindowProbe::examListWidget(*w)->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Sınav A"));
            QCOMPARE(MainWindowProbe::examListWidget(*w)->item(1)->data(Qt::UserRole).toString(), longName);
            auto *row = qobject_cast<UcSpExamItem *>(MainWindowProbe::examListWidget(*w)->itemWidget(MainWindowProbe::examListWidget(*w)->item(1)));
            QVERIFY(row);
            QCOMPARE(row->lbl_title->text(), longName.left(25) + QStringLiteral("..."));
            QVERIFY(row->lbl_description->text().startsWith(QStringLiteral("Sınav Süresi     :40 dk\nBaşlangıç Tarihi:")));
            QCOMPARE(row->lbl_description->toolTip(), row->lbl_description->text());
            QCOMPARE(row->cursor().shape(), Qt::PointingHandCursor);
            // As high as the row asks, no wider than the list shows: nothing of it is cut off.
            QCOMPARE(MainWindowProbe::examListWidget(*w)->item(1)->sizeHint().height(), row->sizeHint().height());
            QVERIFY(MainWindowProbe::examListWidget(*w)->item(1)->sizeHint().width() <= MainWindowProbe::examListWidget(*w)->viewport()->width());

            // A click opens the exam's window (the window system then closes the popup, as any
            // popup closes when another window comes up).
            clickRow(shownExamList(), 0);
            auto *exam = qobject_cast<ExamWindow *>(windowPart<ExamBadge>(*w)->activeExam().data());
            QVERIFY(exam);
            QVERIFY(exam->isVisible());
            QCOMPARE(exam->lesson, QStringLiteral("Sınav A"));
            QCOMPARE(exam->token, demoToken);
            QCOMPARE(exam->questionInfo, list[0]);
            QCOMPARE(MainWindowProbe::openExamName(*w), json("Sınav A"));
            QVERIFY(boxes.isEmpty());
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QPointer<QWidget> exam = windowPart<ExamBadge>(*w)->activeExam();
        QVERIFY(exam);

        // Another exam while one is open: the popup closes, the refusal is shown, nothing new opens.
        ran = false;
        whenPopup(w.get(), [&] {
            clickRow(shownExamList(), 1);
            QVERIFY(!MainWindowProbe::examListPopup(*w)->isVisible());
            QCOMPARE(windowPart<ExamBadge>(*w)->activeExam().data(), exam.data());
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0], QStringLiteral("Açık bir sınav ekranı varken farklı bir sınav açamazsınız. Sınavınızı değişmek "
                                          "için mevcut olanı kapatıp yeniden seçim yapabilirsiniz"));
        QCOMPARE(MainWindowProbe::openExamName(*w), json("Sınav A"));

        // The open exam's own row: the popup closes, no message.
        boxes.clear();
        ran = false;
        whenPopup(w.get(), [&] {
            clickRow(shownExamList(), 0);
            QVERIFY(!MainWindowProbe::examListPopup(*w)->isVisible());
            QCOMPARE(windowPart<ExamBadge>(*w)->activeExam().data(), exam.data());
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QVERIFY(boxes.isEmpty());

        // Closing the exam window before its start frees the list again.
        exam->close();
        QVERIFY(!MainWindowProbe::activeExam(*w));
        QVERIFY(MainWindowProbe::openExamName(*w).is_null());
        QTRY_VERIFY(!exam); // handed back for deletion
    }

    // Two exams of one name (a fresh one beside one started earlier, listed first): the row of
    // the open one opens exactly its record, and the start goes out with its id.
    void aRowOpensItsOwnRecordWhenNamesRepeat()
    {
        auto w = signedIn();
        const json list = json::array({record(11, QStringLiteral("Tekrar"), -3600, 600, "2026-01-01T10:00:00"),
                                       record(12, QStringLiteral("Tekrar"), -60, 600)});
        QVERIFY(serve(list));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        bool ran = false;
        whenPopup(w.get(), [&] {
            QCOMPARE(MainWindowProbe::examListWidget(*w)->count(), 1);
            clickRow(shownExamList(), 0);
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        auto *exam = qobject_cast<ExamWindow *>(windowPart<ExamBadge>(*w)->activeExam().data());
        QVERIFY(exam);
        QCOMPARE(exam->questionInfo, list[1]);
        QCOMPARE(MainWindowProbe::openExamName(*w), json("Tekrar"));
    }

    // However long an exam's name, every row fits the popup: the name is cut with "…" (the
    // whole name as its tooltip) and the length and both dates show whole.
    void rowsFitThePopupWhateverTheNames()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(screenfit::availableArea().contains(w->frameGeometry()));
        const QStringList names{QStringLiteral("Python'a Giriş Sınavı"),
                                QStringLiteral("Çok Çok Uzun Adlı Bir Python Sınavı: Döngüler, Koşullar ve Listeler"),
                                QStringLiteral("Kısa")};
        json list = json::array();
        for (int i = 0; i < names.size(); ++i)
            list.push_back(record(31 + i, names[i], -60, 600));
        QVERIFY(serve(list));
        bool ran = false;
        whenPopup(w.get(), [&] {
            QWidget *viewport = MainWindowProbe::examListWidget(*w)->viewport();
            QCOMPARE(MainWindowProbe::examListWidget(*w)->count(), names.size());
            for (int i = 0; i < names.size(); ++i) {
                auto *row = qobject_cast<UcSpExamItem *>(MainWindowProbe::examListWidget(*w)->itemWidget(MainWindowProbe::examListWidget(*w)->item(i)));
                QVERIFY(row);
                QTRY_VERIFY(row->isVisible());
                // Across: the rows scroll up and down, but nothing may lie beyond the right edge.
                auto across = [viewport](const QWidget *x) {
                    const int left = x->mapTo(viewport, QPoint(0, 0)).x();
                    return left >= 0 && left + x->width() <= viewport->width();
                };
                QVERIFY2(across(row), qPrintable(names[i]));
                QVERIFY2(across(row->lbl_description), qPrintable(names[i]));
                QCOMPARE(row->lbl_title->toolTip(), names[i]);
                const QString shown = row->shownTitle();
                QVERIFY2(shown == row->lbl_title->text() || shown.endsWith(QChar(0x2026)), qPrintable(shown));
                QVERIFY(row->lbl_title->fontMetrics().horizontalAdvance(shown) <= row->lbl_title->contentsRect().width());
                QVERIFY(across(row->lbl_title));
            }
            QCOMPARE(qobject_cast<UcSpExamItem *>(MainWindowProbe::examListWidget(*w)->itemWidget(MainWindowProbe::examListWidget(*w)->item(2)))->shownTitle(),
                     QStringLiteral("Kısa"));
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
    }

    // While an exam runs the main window does not go without it: closing asks first; "Hayır"
    // keeps both windows and the editor with its text, the exam's tab cannot be closed, and
    // "Evet" sends the typed answer and then closes.
    void closingTheMainWindowDuringAnExam()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->newFile();
        QVERIFY(serve(json::array({record(21, QStringLiteral("Kapanış"), -60, 600)})));
        bool ran = false;
        whenPopup(w.get(), [&] { clickRow(shownExamList(), 0); }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QPointer<ExamWindow> exam = qobject_cast<ExamWindow *>(windowPart<ExamBadge>(*w)->activeExam().data());
        QVERIFY(exam);
        QVector<QString> told;
        exam->dialogs.ask = [](const QString &) { return true; };
        exam->dialogs.tell = [&told](const QString &m, QMessageBox::Icon) { told.push_back(m); };
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               R"({"ok":true,"result":{"data":{"exam":{"exam_name":"Kapanış"},)"
                               R"("question":{"id":3,"question":"Yaz.","medias":[]}}}})"));
        exam->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!exam || !exam->starting(), 30000);
        QVERIFY(exam->isStarted);
        // The exam is due in ten minutes, before its 40 minutes end: it says so at the start.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("bitiş zamanı")), qPrintable(told[0]));
        QVERIFY(exam->run.timeLeft() <= 600);
        told.clear();
        w->textPad()->setText(QStringLiteral("print('cevap')"));

        QVector<QString> boxes;
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) {
                boxes.push_back(box->text());
                buttonWithText(box, QStringLiteral("Hayır"))->click();
            });
            QVERIFY(!w->close());
        }
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(QStringLiteral("Sınavınız devam ediyor")), qPrintable(boxes[0]));
        QVERIFY(w->isVisible());
        QVERIFY(exam && exam->isVisible());
        QCOMPARE(w->documentTabs()->count(), 1);
        QCOMPARE(w->textPad()->text(), QStringLiteral("print('cevap')"));

        boxes.clear();
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
            w->closeFile();
        }
        QCOMPARE(w->documentTabs()->count(), 1);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].startsWith(QStringLiteral("Sınavınız devam ediyor; sınavınızı göndermeden")));

        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})"));
        boxes.clear();
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) {
                boxes.push_back(box->text());
                // "Evet" sends the exam; a question of the tab's own (none is due) is "Hayır".
                buttonWithText(box, boxes.size() == 1 ? QStringLiteral("Evet") : QStringLiteral("Hayır"))->click();
            });
            QVERIFY(w->close());
        }
        // The answer file holds the tab's text: the tab closed without asking to save it.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!w->isVisible());
        QVERIFY(!MainWindowProbe::activeExam(*w));
        QTRY_VERIFY(!exam || !exam->isVisible());
        QCOMPARE(told, QVector<QString>{QStringLiteral("Sınavınız başarıyla tamamlanmıştır.")});
        QByteArray finish;
        for (const auto &r : service.requests())
            if (r.body.contains("finish_exam_id"))
                finish = r.body;
        QVERIFY(finish.contains("name=\"finish_exam_id\"\r\n\r\n21\r\n"));
        QVERIFY(finish.contains("print('cevap')"));
    }

    // The main window closes while the exam's answer is on its way: it says that the answer is
    // being sent and waits for its reply (never asks to send it now), and then closes; the exam
    // is told sent once. A reply that fails then keeps the answer for the exam list.
    void closingTheMainWindowWhileTheAnswerIsOnItsWay_data()
    {
        QTest::addColumn<bool>("arrives");
        QTest::newRow("sent") << true;
        QTest::newRow("refused") << false;
    }
    void closingTheMainWindowWhileTheAnswerIsOnItsWay()
    {
        QFETCH(bool, arrives);
        const QString file = home->file(QStringLiteral("Config/pending_exams.json"));
        QFile::remove(file);
        const auto dropKept = qScopeGuard([file] { QFile::remove(file); });
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        windowPart<ExamBadge>(*w)->setPendingExamsFile(file);
        w->newFile();
        QVERIFY(serve(json::array({record(22, QStringLiteral("Gönderim"), -60, 3600)})));
        bool ran = false;
        whenPopup(w.get(), [&] { clickRow(shownExamList(), 0); }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QPointer<ExamWindow> exam = qobject_cast<ExamWindow *>(windowPart<ExamBadge>(*w)->activeExam().data());
        QVERIFY(exam);
        QVector<QString> told;
        exam->dialogs.ask = [](const QString &) { return true; };
        exam->dialogs.tell = [&told](const QString &m, QMessageBox::Icon) { told.push_back(m); };
        exam->pendingExamsFile = file;
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               R"({"ok":true,"result":{"data":{"exam":{"exam_name":"Gönderim"},)"
                               R"("question":{"id":3,"question":"Yaz.","medias":[]}}}})"));
        exam->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!exam->starting(), 30000);
        QVERIFY(exam->IsExamStarted);
        told.clear();
        w->textPad()->setText(QStringLiteral("print('cevap')"));
        QVERIFY(service.script(QStringLiteral("student/exams"), 200,
                               arrives ? QByteArray(R"({"ok":true,"result":{}})")
                                       : QByteArray(R"({"ok":false,"description":"Sınav kapandı."})"),
                               2000));
        exam->sendExamClick();
        QVERIFY(exam->sending());
        QVector<QString> boxes;
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
            QVERIFY(w->close());
        }
        QVERIFY(!w->isVisible());
        QVERIFY(!MainWindowProbe::activeExam(*w));
        QTRY_VERIFY(!exam || !exam->isVisible());
        QVERIFY(!boxes.isEmpty());
        for (const QString &b : boxes)
            QVERIFY2(!b.contains(QStringLiteral("şimdi gönderip")), qPrintable(b));
        QVERIFY2(boxes.first().contains(QStringLiteral("şu anda gönderiliyor")), qPrintable(boxes.first()));
        int finishes = 0;
        for (const auto &r : service.requests())
            if (r.body.contains("finish_exam_id"))
                ++finishes;
        QCOMPARE(finishes, 1);
        QCOMPARE(told.size(), 1);
        if (arrives) {
            QCOMPARE(told.first(), QStringLiteral("Sınavınız başarıyla tamamlanmıştır."));
            QVERIFY(PendingSubmissions(file).entries().isEmpty());
        } else {
            QVERIFY2(told.first().contains(QStringLiteral("sınav listesinden")), qPrintable(told.first()));
            QCOMPARE(PendingSubmissions(file).entries().size(), 1);
        }
    }

    void noPopupWithoutOpenExams()
    {
        auto w = signedIn();
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        // No open exam at the refresh.
        QVERIFY(serve(json::array({record(1, QStringLiteral("B"), 600, 1200)})));
        QVERIFY(clickExamIcon(*w));
        QCOMPARE(MainWindowProbe::examCount(*w), 0);
        QVERIFY(!MainWindowProbe::examListPopup(*w));

        // Open at the count, closed by the time the rows are made: no popup either.
        const QDateTime now = QDateTime::currentDateTime();
        int reads = 0;
        windowPart<ExamBadge>(*w)->setExamClock([&reads, now] { return ++reads <= 2 ? now : now.addSecs(3600); });
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        QVERIFY(clickExamIcon(*w));
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QVERIFY(MainWindowProbe::examListPopup(*w));
        QVERIFY(!MainWindowProbe::examListPopup(*w)->isVisible());
        QCOMPARE(MainWindowProbe::examListWidget(*w)->count(), 0);

        // A record the rows cannot read ends the listing there: the rows before it stay.
        windowPart<ExamBadge>(*w)->setExamClock(examlist::systemClock);
        json list = json::array({record(1, QStringLiteral("A"), -60, 600), record(2, QStringLiteral("B"), -60, 600),
                                 record(3, QStringLiteral("C"), -60, 600)});
        // Yesterday at 0:00:00: read by the count, but no ISO date and time for the row.
        list[1]["start_date"] = (QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"))
                                 + QStringLiteral("T0:00:00")).toStdString();
        QVERIFY(serve(list));
        bool ran = false;
        whenPopup(w.get(), [&] {
            QCOMPARE(MainWindowProbe::examListWidget(*w)->count(), 1);
            QCOMPARE(MainWindowProbe::examListWidget(*w)->item(0)->data(Qt::UserRole).toString(), QStringLiteral("A"));
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
    }

    void signedOutAsksToSignIn()
    {
        QFile::remove(home->file(QStringLiteral("Config/token")));
        MainWindow w;
        // Three open exams held from an earlier sign-in: never shown signed out.
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600), record(2, QStringLiteral("B"), -60, 600),
                                   record(3, QStringLiteral("C"), -60, 600)})));
        w.setAccountToken(demoToken);
        windowPart<ExamBadge>(w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(w), 3);
        w.setAccountToken(QString());
        QVERIFY(service.reset());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVector<QString> boxes;
        {
            MessageBoxWatcher watcher([&boxes](QMessageBox *box) {
                boxes.push_back(box->text());
                buttonWithText(box, QStringLiteral("Hayır"))->click();
            });
            QVERIFY(clickExamIcon(w));
        }
        QCOMPARE(boxes, QVector<QString>{QStringLiteral("Sınavlarınızı görebilmek için <b>giriş</b> yapmanız "
                                                        "gerekmektedir. Giriş yapmak istermisiniz?")});
        QVERIFY(!MainWindowProbe::examListPopup(w));
        QVERIFY(!MainWindowProbe::accountPopup(w)->isVisible());
        {
            MessageBoxWatcher watcher([](QMessageBox *box) { buttonWithText(box, QStringLiteral("Evet"))->click(); });
            QVERIFY(clickExamIcon(w));
        }
        QTRY_VERIFY(MainWindowProbe::accountPopup(w)->isVisible());
        QVERIFY(!MainWindowProbe::examListPopup(w));
        QCOMPARE(examRequests(), 0);
        if (LoginWindow *popup = shownWindow<LoginWindow>())
            popup->hide();
    }

    void theExamDataSwitchOffRefusesToOpen()
    {
        // Switched off in the settings file before the window reads its copy.
        const QByteArray settings = home->read(QStringLiteral("Config/talvo.ini"));
        const auto restore = qScopeGuard([&] {
            Configuration::writeFile(home->file(QStringLiteral("Config/talvo.ini")), IniContent::parse(settings));
        });
        IniContent off = IniContent::parse(settings);
        off.addSection(QStringLiteral("ExamLogging"));
        off.set(QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), QStringLiteral("False"));
        Configuration::writeFile(home->file(QStringLiteral("Config/talvo.ini")), off);
        auto w = signedIn();
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        QVector<QMessageBox::Icon> icons;
        QVector<QString> texts;
        MessageBoxWatcher watcher([&](QMessageBox *box) {
            icons.push_back(box->icon());
            texts.push_back(box->text());
        });
        bool ran = false;
        whenPopup(w.get(), [&] { clickRow(shownExamList(), 0); }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QCOMPARE(texts, QVector<QString>{QStringLiteral("Sınava Başlayabilmek için Ayarlar penceresi altındaki 'Sınav "
                                                        "verilerini kaydet' alanını seçmelisiniz'")});
        QCOMPARE(icons, QVector<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(!MainWindowProbe::activeExam(*w));
        QVERIFY(MainWindowProbe::openExamName(*w).is_null());
    }

    // The mends.
    void aFailedRefreshOnAClickShowsTheErrorAndNoPopup()
    {
        auto w = signedIn();
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        windowPart<ExamBadge>(*w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(*w), 1); // an older list with an open exam is held
        QVERIFY(service.script(QStringLiteral("student/exams"), 502, "<b>ağ geçidi</b>"));
        QVector<QString> texts;
        QVector<QMessageBox::Icon> icons;
        MessageBoxWatcher watcher([&](QMessageBox *box) {
            texts.push_back(box->text());
            icons.push_back(box->icon());
        });
        QVERIFY(clickExamIcon(*w));
        QVERIFY(!MainWindowProbe::examListPopup(*w));
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("Sınavlarınız alınamadı: ")), qPrintable(texts[0]));
        QCOMPARE(icons[0], QMessageBox::Critical);
    }

    // The failure's own text shows as written: its quotes are quotes, not "&quot;".
    void failureBoxesShowTheTextOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("list without data") << QByteArray(R"({"ok":true,"result":{}})") << QStringLiteral("\"result.data\"");
        json noStart = record(1, QStringLiteral("A"), -60, 600);
        noStart.erase("started_at");
        QTest::newRow("record without a field") << reply(json::array({noStart}))
                                                << QStringLiteral("\"started_at\"");
        json badDate = record(1, QStringLiteral("A"), -60, 600);
        badDate["start_date"] = "yarın öğlen";
        QTest::newRow("unreadable date") << reply(json::array({badDate}))
                                         << QStringLiteral("\"yarın öğlen\"");
    }
    void failureBoxesShowTheTextOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, quoted);
        auto w = signedIn();
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, body));
        QVector<QString> shown;
        MessageBoxWatcher watcher([&](QMessageBox *box) {
            // What the box's label shows to the learner.
            if (box->textFormat() == Qt::PlainText
                || (box->textFormat() == Qt::AutoText && !Qt::mightBeRichText(box->text()))) {
                shown.push_back(box->text());
            } else {
                QTextDocument doc;
                doc.setHtml(box->text());
                shown.push_back(doc.toPlainText());
            }
        });
        QVERIFY(clickExamIcon(*w));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(QStringLiteral("Sınavlarınız alınamadı: ")), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(quoted), qPrintable(shown[0]));
        QVERIFY2(!shown[0].contains(QStringLiteral("&quot;")) && !shown[0].contains(QStringLiteral("&lt;")),
                 qPrintable(shown[0]));
    }

    // The badge shows up to two digits whole and "99+" above, in a type that fits it.
    void badgeShowsLargeCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << 7 << "7";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("5000") << 5000 << "99+";
    }
    void badgeShowsLargeCounts()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        auto w = signedIn();
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(record(i + 1, QStringLiteral("S%1").arg(i), -60, 600));
        QVERIFY(serve(list));
        windowPart<ExamBadge>(*w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(*w), count);
        const QLabel *badge = MainWindowProbe::examBadge(*w);
        QCOMPARE(badge->text(), text);
        badge->ensurePolished();
        QVERIFY2(badge->fontMetrics().horizontalAdvance(text) <= badge->width(),
                 qPrintable(QString::number(badge->fontMetrics().horizontalAdvance(text))));
    }

    // An answer kept after its exam's time ended is listed first, even with no open exam, and a
    // click sends it; a sent one leaves the list.
    void aKeptAnswerIsSentFromTheList()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString file = home->file(QStringLiteral("Config/pending_exams.json"));
        QFile::remove(file);
        windowPart<ExamBadge>(*w)->setPendingExamsFile(file);
        const QString answer = userHome.filePath(QStringLiteral("Döngüler_2024-03-05 14-07-09.py"));
        const QString log = userHome.filePath(QStringLiteral("Döngüler-2024_03_05-14_07_09.123.json"));
        QVERIFY(keepAnswer(file, answer, log));
        // The learner's file holds something else by the time the row is clicked: the answer of
        // that exam is the copy kept with it.
        {
            QFile out(answer);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write("baska = 9\n");
        }
        QVERIFY(serve(json::array()));
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})"));
        QVERIFY(serve(json::array()));
        QVector<QString> boxes;
        MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
        bool ran = false;
        whenPopup(w.get(), [&] {
            QCOMPARE(MainWindowProbe::examListWidget(*w)->count(), 1);
            auto *row = qobject_cast<UcSpExamItem *>(MainWindowProbe::examListWidget(*w)->itemWidget(MainWindowProbe::examListWidget(*w)->item(0)));
            QVERIFY(row);
            QVERIFY2(row->lbl_title->text().startsWith(QStringLiteral("Gönderilmedi: ")), qPrintable(row->lbl_title->text()));
            clickRow(shownExamList(), 0);
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QTRY_COMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0], QStringLiteral("Sınavınız başarıyla tamamlanmıştır."));
        QVERIFY(PendingSubmissions(file).entries().isEmpty());
        int finishes = 0;
        for (const auto &r : service.requests())
            if (r.body.contains("finish_exam_id") && r.body.contains("cevap = 1\n"))
                ++finishes;
        QCOMPARE(finishes, 1);
        QVERIFY(!MainWindowProbe::activeExam(*w));
    }

    // A kept answer's sending waits off the GUI thread: the popup closes at once, the window
    // answers while the service sits 5 s on the reply, the icon and the cursor show the wait; the
    // list opened meanwhile still holds the answer and its row sends nothing more; the reply is
    // then told and the sent answer leaves the list.
    void aKeptAnswersSendingDoesNotHoldTheWindow()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QVERIFY(service.reset());
        QVERIFY(!QGuiApplication::overrideCursor());
        const QString file = home->file(QStringLiteral("Config/pending_exams.json"));
        QFile::remove(file);
        const auto dropKept = qScopeGuard([file] { QFile::remove(file); });
        windowPart<ExamBadge>(*w)->setPendingExamsFile(file);
        QVERIFY(keepAnswer(file, userHome.filePath(QStringLiteral("Bekleyen.py")),
                           userHome.filePath(QStringLiteral("Bekleyen.json"))));
        const int holdMs = 5000;
        QVERIFY(serve(json::array()));                                                          // the click's list
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})", holdMs)); // the sending
        QVERIFY(serve(json::array(), 2)); // the list clicked while it is on its way, the list after it
        QVector<QString> boxes;
        MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
        UserLabel *icon = windowPart<UserLabel>(*w, QStringLiteral("lbl_exam"));
        Beat beat;
        QElapsedTimer clock;
        bool ran = false;
        whenPopup(w.get(), [&] {
            clock.start();
            clickRow(shownExamList(), 0);
            QVERIFY(!MainWindowProbe::examListPopup(*w)->isVisible());
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QVERIFY2(clock.elapsed() < holdMs - 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(boxes.isEmpty());
        QCOMPARE(icon->toolTip(), QStringLiteral("Cevabınız gönderiliyor…"));
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

        // The list while the answer is on its way: it is still kept; its row sends nothing more.
        ran = false;
        whenPopup(w.get(), [&] {
            QCOMPARE(shownExamList()->count(), 1);
            clickRow(shownExamList(), 0);
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QVERIFY(boxes.isEmpty());

        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 30000);
        QCOMPARE(boxes[0], QStringLiteral("Sınavınız başarıyla tamamlanmıştır."));
        QVERIFY2(clock.elapsed() >= holdMs - 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(beat.longest < 1000, qPrintable(QString::number(beat.longest)));
        QVERIFY(PendingSubmissions(file).entries().isEmpty());
        int finishes = 0;
        for (const auto &r : service.requests())
            if (r.body.contains("finish_exam_id"))
                ++finishes;
        QCOMPARE(finishes, 1);
        QCOMPARE(icon->toolTip(), QStringLiteral("Sınavlarınız"));
        QVERIFY(!QGuiApplication::overrideCursor());
        // The badge follows in the background.
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QCOMPARE(MainWindowProbe::examBadge(*w)->text(), QStringLiteral("0"));
    }

    // The window goes while a kept answer's sending is on its way: the busy cursor goes with it,
    // and the answer stays kept as one that may have arrived, under the key of that sending, so
    // that a sending again from the list is the same action.
    void aKeptAnswerOnItsWayWhenTheWindowGoes()
    {
        const QString file = home->file(QStringLiteral("Config/pending_exams.json"));
        QFile::remove(file);
        const auto dropKept = qScopeGuard([file] { QFile::remove(file); });
        QVERIFY(keepAnswer(file, userHome.filePath(QStringLiteral("Giden.py")), userHome.filePath(QStringLiteral("Giden.json"))));
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(*w), 20000);
        QVERIFY(service.reset());
        QVERIFY(!QGuiApplication::overrideCursor());
        windowPart<ExamBadge>(*w)->setPendingExamsFile(file);
        QVERIFY(serve(json::array()));
        // The service takes the answer; its reply comes after the window has gone.
        QVERIFY(service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})", 3000));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        bool ran = false;
        whenPopup(w.get(), [&] { clickRow(shownExamList(), 0); }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QVERIFY(windowPart<ExamBadge>(*w)->keptAnswerSending());
        QVERIFY(QGuiApplication::overrideCursor());
        w.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
        const auto kept = PendingSubmissions(file).entries();
        QCOMPARE(kept.size(), 1);
        QVERIFY(!kept.first().actionKey.isEmpty());
        QVERIFY(kept.first().mayHaveArrived.contains(kept.first().answerHash));
        QTRY_VERIFY_WITH_TIMEOUT(!service.requests().isEmpty() && service.requests().last().body.contains("finish_exam_id"), 20000);
        QCOMPARE(service.requests().last().header("Idempotency-Key"), kept.first().actionKey);
    }

    // An answer's reply is lost after the service stored it, and so is the window's sending
    // again; the learner edits the answer, and every sending of the edited one is lost until the
    // time runs out, so it is kept for the list. The list's sending then meets "already
    // submitted": the service holds the earlier answer, so the list says that the later changes
    // did not arrive (the window's own sentence) and keeps the copy, never the success.
    void aKeptAnswerAfterAnEarlierOneArrivedIsNotToldDelivered()
    {
        auto w = signedIn();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->newFile();
        const QString file = home->file(QStringLiteral("Config/pending_exams.json"));
        QFile::remove(file);
        // The kept answer is no row of the later tests' lists.
        const auto dropKept = qScopeGuard([file] { QFile::remove(file); });
        windowPart<ExamBadge>(*w)->setPendingExamsFile(file);
        const productservice::Result list = productservice::Client(service.baseUrl(), 10000).examList(demoToken);
        QVERIFY(list.succeeded());
        json chosen;
        for (const json &e : list.data)
            if (chosen.is_null() && examlist::isOpenExam(e) && !examcore::lengthProblem(e))
                chosen = e;
        QVERIFY(chosen.is_object());
        int finishes = 0;
        ScriptedGateway gateway(service.port(), [&finishes](const ScriptedGateway::Seen &r, int) {
            if (!r.body.contains("finish_exam_id"))
                return ScriptedGateway::Forward;
            return ++finishes == 1 ? ScriptedGateway::ForwardThenDrop : ScriptedGateway::Drop;
        });
        const QUrl base = gateway.start_();
        QVERIFY(base.isValid());
        QPointer<ExamWindow> exam = new ExamWindow(w.get(), demoToken, chosen);
        windowPart<ExamBadge>(*w)->examWindowOpened(exam, chosen["exam_name"]);
        qint64 uptime = 1000000;
        QStringList told;
        exam->dialogs.ask = [](const QString &) { return true; };
        exam->dialogs.tell = [&told](const QString &m, QMessageBox::Icon) { told << m; };
        exam->uptime = [&uptime] { return uptime; };
        exam->pendingExamsFile = file;
        exam->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
        exam->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!exam || !exam->starting(), 30000);
        QVERIFY(exam->isStarted);
        const auto send = [&] {
            exam->sendExamClick();
            QTRY_VERIFY_WITH_TIMEOUT(!exam || !exam->sending(), 60000);
        };
        w->textPad()->setText(QStringLiteral("cevap = 1\n"));
        send();
        QCOMPARE(finishes, 2);
        w->textPad()->setText(QStringLiteral("cevap = 2\n"));
        send();
        QCOMPARE(finishes, 4);
        // The time runs out: the window sends the edited answer once more, lost again, and keeps it.
        uptime += qint64(exam->run.timeLeft() + 60) * 1000;
        exam->timerTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!exam || !exam->sending(), 60000);
        QTRY_VERIFY(!MainWindowProbe::activeExam(*w));
        QCOMPARE(finishes, 6);
        QVERIFY(!told.isEmpty());
        QVERIFY2(!told.last().contains(QStringLiteral("Sınavınız başarıyla tamamlanmıştır.")), qPrintable(told.last()));
        QCOMPARE(PendingSubmissions(file).entries().size(), 1);
        QCOMPARE(PendingSubmissions(file).entries().first().answer, QByteArray("cevap = 2\n"));

        QVector<QString> boxes;
        MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
        bool ran = false;
        whenPopup(w.get(), [&] {
            auto *row = qobject_cast<UcSpExamItem *>(MainWindowProbe::examListWidget(*w)->itemWidget(MainWindowProbe::examListWidget(*w)->item(0)));
            QVERIFY(row);
            QVERIFY2(row->lbl_title->text().startsWith(QStringLiteral("Gönderilmedi: ")), qPrintable(row->lbl_title->text()));
            clickRow(shownExamList(), 0);
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QTRY_COMPARE(boxes.size(), 1);
        QVERIFY2(!boxes[0].contains(QStringLiteral("başarıyla")), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(QStringLiteral("Sonraki değişiklikleriniz sunucuya ulaşmadı")), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(examcore::changesDidNotArriveText().toHtmlEscaped()), qPrintable(boxes[0]));
        // The list's sending went straight to the service and met the earlier answer.
        int direct = 0;
        for (const auto &r : service.requests())
            if (r.body.contains("finish_exam_id") && r.body.contains("cevap = 2\n") && !r.hasHeader("X-Forwarded-For"))
                ++direct;
        QCOMPARE(direct, 1);
        const auto kept = PendingSubmissions(file).entries();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().answer, QByteArray("cevap = 2\n"));
    }

    // Open exams whose length cannot be run (0, -5, "abc") are not counted on the badge; the
    // list shows each with the reason, and its row tells it instead of opening a window.
    void examsOfNoLengthAreListedWithTheReason()
    {
        auto w = signedIn();
        json none = record(2, QStringLiteral("Sıfır"), -60, 600);
        none["exam_time"] = 0;
        json negative = record(3, QStringLiteral("Eksi"), -60, 600);
        negative["exam_time"] = -5;
        json text = record(4, QStringLiteral("Harf"), -60, 600);
        text["exam_time"] = "abc";
        const json list = json::array({none, record(1, QStringLiteral("A"), -60, 600), negative, text});
        QVERIFY(serve(list));
        windowPart<ExamBadge>(*w)->setExamImage();
        QCOMPARE(MainWindowProbe::examCount(*w), 1);
        QVERIFY(serve(list));
        QVector<QString> boxes;
        MessageBoxWatcher watcher([&boxes](QMessageBox *box) { boxes.push_back(box->text()); });
        bool ran = false;
        whenPopup(w.get(), [&] {
            QListWidget *rows = shownExamList();
            QCOMPARE(rows->count(), 4);
            for (int i : {0, 2, 3}) {
                auto *row = qobject_cast<UcSpExamItem *>(rows->itemWidget(rows->item(i)));
                QVERIFY(row);
                QVERIFY2(row->lbl_description->text().contains(QStringLiteral("Başlatılamaz")),
                         qPrintable(row->lbl_description->text()));
            }
            clickRow(rows, 3);
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QTRY_COMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("süresi geçersiz")) && boxes[0].contains(QStringLiteral("abc")),
                 qPrintable(boxes[0]));
        QVERIFY(!MainWindowProbe::activeExam(*w));
    }

    void aRecordThatLeftTheListClosesThePopup()
    {
        auto w = signedIn();
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        bool ran = false;
        whenPopup(w.get(), [&] {
            // A periodic refresh replaced the list while the popup was open.
            QVERIFY(serve(json::array({record(2, QStringLiteral("B"), -60, 600)})));
            windowPart<ExamBadge>(*w)->setExamImage();
            clickRow(shownExamList(), 0);
            QVERIFY(!MainWindowProbe::examListPopup(*w)->isVisible());
        }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QVERIFY(!MainWindowProbe::activeExam(*w));
        QVERIFY(MainWindowProbe::openExamName(*w).is_null());
    }

    void noExamWindowMadeOpensNothing()
    {
        webpages::setBuiltIn(&NoExamWindowPages::instance);
        const auto restore = qScopeGuard([] { webpages::setBuiltIn(&WebWindows::instance); });
        auto w = signedIn();
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        bool ran = false;
        whenPopup(w.get(), [&] { clickRow(shownExamList(), 0); }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        QVERIFY(!MainWindowProbe::activeExam(*w));
    }

    void aKeptExamNameWithoutAWindowCountsAsNoExam()
    {
        auto w = signedIn();
        {
            // Its window closed while its submission was pending.
            QWidget before;
            windowPart<ExamBadge>(*w)->examWindowOpened(&before, "Önceki");
            w->examWindowClosed(&before, true);
        }
        QVERIFY(serve(json::array({record(1, QStringLiteral("A"), -60, 600)})));
        MessageBoxWatcher watcher([](QMessageBox *box) { QFAIL(qPrintable(box->text())); });
        bool ran = false;
        whenPopup(w.get(), [&] { clickRow(shownExamList(), 0); }, &ran);
        QVERIFY(clickExamIcon(*w));
        QVERIFY(ran);
        auto *exam = qobject_cast<ExamWindow *>(windowPart<ExamBadge>(*w)->activeExam().data());
        QVERIFY(exam);
        QCOMPARE(exam->lesson, QStringLiteral("A"));
        QCOMPARE(MainWindowProbe::openExamName(*w), json("A"));
        // A close while the submission is pending keeps the name.
        w->examWindowClosed(exam, true);
        QVERIFY(!MainWindowProbe::activeExam(*w));
        QCOMPARE(MainWindowProbe::openExamName(*w), json("A"));
    }
};

TALVO_WEBVIEW_TEST_MAIN(TestMainWindowExams)
#include "tst_MainWindowExams.moc"
