#include <QApplication>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <cstdio>

#include "backend.h"
#include "examfixture.h"
#include "questionpage.h"
#include "talvoresources.h"
#include "xtestserver.h"

using json = nlohmann::ordered_json;

// The shipped question page in a real web view on a private Xvfb server: the page bridge
// carries clicks on images (also 10 and up) to the window, and the page cannot leave itself.
class TestExamPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExamFixture> fx;
    FakeHost host;
    ScriptedDialogs dialogs;

    // Runs script on the page and waits for its result.
    static QVariant evaluate(QWebEnginePage *page, const QString &script)
    {
        QVariant result;
        bool done = false;
        page->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 20000))
            return QStringLiteral("<no answer>");
        return result;
    }

private slots:
    void initTestCase()
    {
        fx = std::make_unique<ExamFixture>();
        QVERIFY(fx->setUp());
    }

    void clicksReachTheWindow()
    {
        const int images = 11;
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(images));
        fx->service.script(QStringLiteral("student/media/"), 200, pngDataUrl(), 0, images);
        auto *w = new ExamWindow(&host, QStringLiteral("tok"), examRecord(QStringLiteral("Döngüler"), 40));
        QPointer<ExamWindow> guard(w);
        dialogs.install(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dialogs.answer(true);
        w->startExamClick();
        QVERIFY(w->isStarted);
        QVERIFY2(dialogs.told.isEmpty(), dialogs.told.isEmpty() ? "" : qPrintable(dialogs.told.first().text));
        QWebEnginePage *page = w->textQuestionHtmlView->page();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.talvoBridgeReady === true")).toBool(), 30000);
        QCOMPARE(evaluate(page, QStringLiteral("document.querySelectorAll('img').length")).toInt(), images);
        QCOMPARE(evaluate(page, QStringLiteral("document.querySelector('.soru i').textContent")).toString(),
                 QStringLiteral("döngü"));

        QSignalSpy changed(w->backend, &Backend::valueChanged);
        evaluate(page, QStringLiteral("func_img0()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("0") + QString::fromLatin1(pngDataUrl()));
        QVERIFY(w->box);
        QCOMPARE(*w->openImage, QStringList{QStringLiteral("0")});

        evaluate(page, QStringLiteral("func_img10()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 20000);
        QCOMPARE(*w->openImage, (QStringList{QStringLiteral("0"), QStringLiteral("10")}));

        // A click on the image element itself goes through its own onclick.
        evaluate(page, QStringLiteral("document.getElementById('img3').click()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, 20000);
        QVERIFY(w->openImage->contains(QStringLiteral("3")));
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<Frame *>(top))
                top->close();
        delete guard.data();
    }

    // Links, scripts and windows cannot take the learner away from the question.
    void pageStaysPut()
    {
        QWebEngineView view;
        auto *page = new QuestionPage(&view);
        view.setPage(page);
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        page->showHtml(QStringLiteral("<html><body><a id='a' href='https://example.org/'>x</a>"
                                      "<img id='f' src='file:///etc/hostname' onerror='window.fileBlocked=true'>"
                                      "<img id='r' src='http://127.0.0.1:1/x.png' onerror='window.webBlocked=true'>"
                                      "</body></html>"));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        const QUrl start = page->url();
        QCOMPARE(start.scheme(), QStringLiteral("data"));
        evaluate(page, QStringLiteral("document.getElementById('a').click()"));
        evaluate(page, QStringLiteral("location.href = 'https://example.org/'"));
        QCOMPARE(evaluate(page, QStringLiteral("window.open('https://example.org/') === null")).toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.fileBlocked === true")).toBool(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.webBlocked === true")).toBool(), 20000);
        QTest::qWait(200);
        QCOMPARE(page->url(), start);
        for (int i = 1; i < loaded.size(); ++i) // a refused navigation reports a failed load
            QCOMPARE(loaded.at(i).first().toBool(), false);
        QVERIFY(evaluate(page, QStringLiteral("document.getElementById('a') !== null")).toBool());
        QVERIFY(InlineOnlyInterceptor::allowed(QUrl(QStringLiteral("data:text/html,x"))));
        QVERIFY(!InlineOnlyInterceptor::allowed(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!InlineOnlyInterceptor::allowed(QUrl(QStringLiteral("https://example.org/"))));
    }
};

// A private X server first: the platform is chosen when the application object is made.
int main(int argc, char *argv[])
{
    XTestServer x;
    if (!x.isValid()) {
        std::printf("SKIP: Xvfb is not available\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.display().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    talvoInitResources();
    TestExamPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_ExamPage.moc"
