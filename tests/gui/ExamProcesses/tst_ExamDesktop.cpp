// The floating countdown on a real desktop: a private 1366 x 768 X server with openbox, whose
// stacking rules decide whether the learner sees the clock.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <xcb/xcb.h>

#include "examfixture.h"
#include "talvoresources.h"
#include "timerwindow.h"
#include "xtestserver.h"

using json = nlohmann::ordered_json;

namespace {
// Set in main before the tests run and owned there; the helpers and tests below use it without a
// null check.
XTestServer *server = nullptr;
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
} // namespace

// Runs an exam window and its countdown under a real window manager and judges the result from the
// X server's own window list rather than from what Qt reports. The service and openbox are started
// once; host and dialogs are reset for each row.
class TestExamDesktop : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExamFixture> fx;
    // Exam windows keep this object's address, and the installed dialog callbacks keep that of
    // dialogs. Both are therefore members that are assigned anew in place, after cleanup has
    // deleted the windows.
    FakeHost host;
    ScriptedDialogs dialogs;
    QProcess wm;

    // Where the window stands in the stacking order of the root's children (its frame's place).
    int stackIndex(QWidget *w)
    {
        // A managed window sits inside a frame made by the window manager, and the root's children
        // are those frames. Searching for the window's own id would not find it.
        const xcb_window_t frame = server->frameOf(xcb_window_t(w->winId())).id;
        const QVector<XTestServer::Window> all = server->windows();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).id == frame)
                return i;
        // An unlisted window gets -1, so a countdown that is missing can never count as above the
        // exam window.
        return -1;
    }
    bool viewable(xcb_window_t frame)
    {
        for (const XTestServer::Window &w : server->windows())
            if (w.id == frame)
                return w.viewable;
        return false;
    }
    // Child geometry is relative to the parent, so it is mapped to the screen before being
    // compared with the server's coordinates.
    static QRect global(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

private slots:
    void initTestCase()
    {
        fx = std::make_unique<ExamFixture>();
        QVERIFY(fx->setUp());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), server->display());
        wm.setProcessEnvironment(env);
        wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // A started process is not yet a working window manager, which is why the probe follows.
        // Where openbox cannot be started, the tests are skipped.
        if (!wm.waitForStarted(5000))
            QSKIP("openbox is not available");
        // Managing once a window shown now gets a frame of its own.
        QWidget probe;
        probe.resize(50, 50);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        // Until the window is reparented, frameOf gives back the window's own id. A different id
        // shows that openbox is managing windows, without which stacking checks would mean
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(server->frameOf(xcb_window_t(probe.winId())).id != xcb_window_t(probe.winId()), 20000);
    }
    void cleanupTestCase()
    {
        if (wm.state() != QProcess::NotRunning) {
            // Asks politely first and kills only if openbox has not ended within five seconds.
            wm.terminate();
            if (!wm.waitForFinished(5000))
                wm.kill();
        }
    }
    void init()
    {
        QVERIFY(fx->service.reset());
        host = FakeHost();
        dialogs = ScriptedDialogs();
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // deleteLater only queues the deletion, so the queue is flushed here. The windows must be
        // gone before init replaces the host and the dialogs that they refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Normal, maximised by its own button, and maximised by the window manager: the clock stays
    // above the exam window, whole on the screen and off every button.
    void countdownIsSeenInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("normal") << "normal";
        QTest::newRow("maximised by its button") << "own maximise";
        QTest::newRow("maximised by the window manager") << "maximised";
        QTest::newRow("restored by its button") << "restored";
        QTest::newRow("minimised") << "minimised";
    }
    void countdownIsSeenInEveryState()
    {
        QFETCH(QString, state);
        // These rectangles are both what the host tells the exam window to keep clear and what the
        // countdown is checked against at the end.
        host.keepClear = {kMainRun, kMainExamIcon, kMainAvatar};
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(0));
        auto *w = new ExamWindow(&host, QStringLiteral("tok"), examRecord(QStringLiteral("Döngüler"), 40));
        host.activeExamWindow = w;
        dialogs.install(w);
        w->now = [] { return kNow; };
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The answer is queued before the click, because the scripted dialog says no when it has
        // none left and the exam would not start.
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->timerWindow);
        QVERIFY(QTest::qWaitForWindowExposed(w->timerWindow));
        // Taken before any change of state, so that the restored case can demand exactly this
        // geometry back.
        const QRect normal = w->geometry();
        // The restored case begins with the same click as the maximise case; its second click
        // comes further down.
        if (state == QLatin1String("own maximise") || state == QLatin1String("restored"))
            w->maxBtn->click();
        else if (state == QLatin1String("maximised"))
            w->showMaximized();
        // The window manager applies the size in its own time, so the full screen width of 1366 is
        // awaited instead of assumed.
        if (state != QLatin1String("normal") && state != QLatin1String("minimised"))
            QTRY_VERIFY_WITH_TIMEOUT(w->geometry().width() == 1366, 10000);
        if (state == QLatin1String("restored")) {
            QTest::qWait(300); // the window manager confirms the maximised state first
            w->maxBtn->click();
            QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), normal, 10000);
        }
        const bool minimised = state == QLatin1String("minimised");
        if (minimised) {
            w->showMinimized();
            // Waits until the server reports the frame as no longer viewable, not merely until Qt
            // has asked for it.
            QTRY_VERIFY_WITH_TIMEOUT(!viewable(server->frameOf(xcb_window_t(w->winId())).id), 10000);
        } else {
            // Raising the exam window is the hard case: the countdown has to stay above it even
            // so.
            w->activateWindow();
            w->raise();
        }
        QTest::qWait(300); // let the window manager restack
        // Runs one tick of the countdown directly instead of waiting for its timer.
        w->timerTimeout();
        // With the exam window minimised there is nothing to stand above, so only visibility and
        // position are checked.
        if (!minimised)
            QTRY_VERIFY2_WITH_TIMEOUT(stackIndex(w->timerWindow) > stackIndex(w),
                                      qPrintable(QStringLiteral("countdown %1, exam %2")
                                                     .arg(stackIndex(w->timerWindow)).arg(stackIndex(w))),
                                      10000);
        // Uses the frame's rectangle, so any decoration around the clock counts as part of what
        // must fit on the screen and stay off the buttons.
        const XTestServer::Window clock = server->frameOf(xcb_window_t(w->timerWindow->winId()));
        QVERIFY(viewable(clock.id));
        const QRect onScreen(clock.x, clock.y, clock.width, clock.height);
        QVERIFY2(QRect(0, 0, 1366, 768).contains(onScreen),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(clock.x).arg(clock.y).arg(clock.width).arg(clock.height)));
        QList<QRect> buttons = host.keepClear;
        // The exam window's own buttons matter only while it is on the screen; the main window's
        // buttons are checked in every state.
        if (!minimised)
            for (const QWidget *b : QList<const QWidget *>{w->maxBtn, w->closeBtn, w->startExamBtn, w->sendExamBtn})
                buttons << global(b);
        for (const QRect &b : buttons)
            QVERIFY2(!onScreen.intersects(b), qPrintable(QStringLiteral("over %1,%2").arg(b.x()).arg(b.y())));
    }
};

// A private X server first: the platform is chosen when the application object is made.
int main(int argc, char *argv[])
{
    // Created before the application, so it is destroyed after it and the display outlives every
    // window.
    XTestServer x(QStringLiteral("1366x768x24"));
    if (!x.isValid()) {
        std::printf("SKIP: Xvfb is not available\n");
        // Returns success, so a machine without Xvfb does not count as a failed test.
        return 0;
    }
    server = &x;
    // Qt reads the platform and the display when QApplication is constructed; setting them later
    // would have no effect. The shared OpenGL context attribute must also be set before that.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.display().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    talvoInitResources();
    TestExamDesktop tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_ExamDesktop.moc"
