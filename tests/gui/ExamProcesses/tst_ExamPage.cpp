/*
 * Drives the exam question page in a live web engine view and judges it from both sides: by what
 * script on the page reports, and by what the program, the disk and a local server saw. Two tests
 * go the whole way through an ExamWindow: they queue the service's replies and the dialog answers,
 * click start, wait for the page's bridge and then click its images. The others show HTML in a
 * bare QuestionPage or ask the request filter directly. Blocked loads are recognised by flags that
 * the page's own error handlers set, so a refusal is an event to wait for and not just silence.
 * The fixture, host and dialogs are shared by the window tests, so what one leaves there the next
 * one finds.
 */
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebChannel>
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

namespace {

// A PNG of random pixels (it does not compress) as a data URL.
QByteArray noisePngDataUrl(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same picture in every run, so the size that largeQuestionOpens
    // relies on does not vary.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        // RGB32 keeps each pixel in a quint32 whose top byte is ff; the low 24 bits are the noise.
        // At 960 x 960 that is 2,764,800 random bytes, about 3.69 million base64 characters, which
        // clears the 3,145,728 that largeQuestionOpens asks for.
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

// Gets the raw file bytes by cutting the 22 characters of the data URL's prefix and decoding the
// rest, so pngDataUrl() has to begin with exactly that prefix.
QByteArray tinyPng()
{
    return QByteArray::fromBase64(pngDataUrl().mid(int(qstrlen("data:image/png;base64,"))));
}

// A short write counts as a failure too. The file is closed when f goes out of scope, so callers
// can use it as soon as this returns.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A marker, the filler as a comment, and a marker at the end.
QString pageAround(const QString &fill)
{
    // The comment follows the first paragraph with nothing between them, because sizesChooseTheWay
    // reads the filler as that paragraph's nextSibling. A filler containing "-->" would end the
    // comment early.
    return QStringLiteral("<html><body><p id='m'>işaret</p><!--") + fill
        + QStringLiteral("--><p id='e'>son</p></body></html>");
}

// A live web address on 127.0.0.1 that a page which got out would reach: it records every
// connection and what arrives on it, and answers each request with an empty 404.
class Listener : public QObject
{
public:
    Listener()
    {
        // No port is given, so the system picks a free one and url() reads it back. Whether
        // listening worked is left to isListening(), which the tests check first.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every waiting connection at one signal, since several may have queued up by
            // then.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    received += socket->readAll();
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    // Closes only after the pending reply has been written; disconnectFromHost()
                    // waits for that.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    bool isListening() const { return m_server.isListening(); }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path); }
    // Connections that came but were not taken yet count too.
    int seen() const { return connections + (m_server.hasPendingConnections() ? 1 : 0); }

    // Counted when the connection is taken, so one that sends nothing still shows.
    int connections = 0;
    // The bytes of all connections run together; the tests print them as the failure message,
    // which tells which address got out.
    QByteArray received;

private:
    QTcpServer m_server;
};

// Every permission bit that is not the owner's. A file or folder is private when its permissions
// masked with this leave nothing.
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
    | QFile::WriteOther | QFile::ExeOther;

} // namespace

// The shipped question page in a real web view on a private Xvfb server: the page bridge
// carries clicks on images (also 10 and up) to the window, and the page cannot leave itself,
// also when it is too large to be set inline and comes from its private file.
class TestExamPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExamFixture> fx;
    FakeHost host;
    // Gathers questions and messages over the whole run; largeQuestionOpens assigns a fresh one so
    // that its count of messages starts at zero.
    ScriptedDialogs dialogs;

    // Runs script on the page and waits for its result.
    static QVariant evaluate(QWebEnginePage *page, const QString &script)
    {
        QVariant result;
        bool done = false;
        // The result comes later through this callback, not as a return value, hence the flag.
        page->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        // Waiting runs the event loop, without which the callback could not come. Other events are
        // handled meanwhile too, so signals from the bridge can arrive during any evaluate().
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
        // Eleven images have the indexes 0 to 10, so the last one has two digits.
        const int images = 11;
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(images));
        // The last two arguments are the delay and how many times the reply is given: one for each
        // of the 11 images.
        fx->service.script(QStringLiteral("student/media/"), 200, pngDataUrl(), 0, images);
        auto *w = new ExamWindow(&host, QStringLiteral("tok"), examRecord(QStringLiteral("Döngüler"), 40));
        // Becomes null if the window is deleted, which the raw pointer would not show.
        QPointer<ExamWindow> guard(w);
        dialogs.install(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The answer has to be queued before the click, because the start asks for its
        // confirmation on the way.
        dialogs.answer(true);
        w->startExamClick();
        // The click returns before the service has answered; starting() stays true until the start
        // is settled.
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->isStarted);
        // The message may be evaluated even when the check passes, and first() must not be called
        // on an empty list, hence the second isEmpty().
        QVERIFY2(dialogs.told.isEmpty(), dialogs.told.isEmpty() ? "" : qPrintable(dialogs.told.first().text));
        QWebEnginePage *page = w->textQuestionHtmlView->page();
        // The page becomes ready some time after the start is done. The clicks below go over the
        // bridge, so they wait for the page's own flag.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.talvoBridgeReady === true")).toBool(), 30000);
        QCOMPARE(page->url().scheme(), QStringLiteral("data")); // a small page stays inline
        QVERIFY(w->questionPage->pageFile().isEmpty());
        QCOMPARE(evaluate(page, QStringLiteral("document.querySelectorAll('img').length")).toInt(), images);
        // Shows that the question's markup became a real element and that its Turkish letters
        // survived the way into the page.
        QCOMPARE(evaluate(page, QStringLiteral("document.querySelector('.soru i').textContent")).toString(),
                 QStringLiteral("döngü"));

        // Set up before the click so that no change is missed.
        QSignalSpy changed(w->backend, &Backend::valueChanged);
        evaluate(page, QStringLiteral("func_img0()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
        // The value is the image's index followed directly by its data URL, as in
        // "0data:image/png;base64,...". The index ends where the digits do.
        QCOMPARE(changed.first().first().toString(), QStringLiteral("0") + QString::fromLatin1(pngDataUrl()));
        QVERIFY(w->box);
        QCOMPARE(*w->openImage, QStringList{QStringLiteral("0")});

        evaluate(page, QStringLiteral("func_img10()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 20000);
        // The first viewer is still open, so its index stays in the list. Reading just one digit
        // of "10data:..." would give "1" here.
        QCOMPARE(*w->openImage, (QStringList{QStringLiteral("0"), QStringLiteral("10")}));

        // A click on the image element itself goes through its own onclick.
        evaluate(page, QStringLiteral("document.getElementById('img3').click()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, 20000);
        QVERIFY(w->openImage->contains(QStringLiteral("3")));
        // The viewers are top-level windows of their own and do not go with the exam window, so
        // they are closed separately.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<Frame *>(top))
                top->close();
        delete guard.data();
    }

    // Links, scripts and windows cannot take the learner away from the question.
    void pageStaysPut()
    {
        // Declared before the view so that it is destroyed after it: the address stays live for as
        // long as the page exists.
        Listener web;
        QVERIFY(web.isListening());
        QWebEngineView view;
        auto *page = new QuestionPage(&view);
        view.setPage(page);
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        // Three loads start by themselves: a local picture, a web picture and a fetch. Each sets
        // its own flag when it fails.
        page->showHtml(QStringLiteral("<html><body><a id='a' href='") + web.url(QStringLiteral("link")) + QStringLiteral("'>x</a>"
                                      "<img id='f' src='file:///etc/hostname' onerror='window.fileBlocked=true'>"
                                      "<img id='r' src='") + web.url(QStringLiteral("x.png"))
                       + QStringLiteral("' onerror='window.webBlocked=true'>"
                                        "<script>fetch('") + web.url(QStringLiteral("fetch"))
                       + QStringLiteral("').catch(function () { window.fetchBlocked = true; });</script>"
                                        "</body></html>"));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        // Taken once the first load has ended; every later attempt is measured against this
        // address.
        const QUrl start = page->url();
        QCOMPARE(start.scheme(), QStringLiteral("data"));
        // evaluate() waits for the script's result, not for the navigation it sets off. What comes
        // of that is looked at after the pause below.
        evaluate(page, QStringLiteral("document.getElementById('a').click()"));
        evaluate(page, QStringLiteral("location.href = '") + web.url(QStringLiteral("location")) + QStringLiteral("'"));
        // A window that was refused gives null to the script.
        QCOMPARE(evaluate(page, QStringLiteral("window.open('") + web.url(QStringLiteral("open")) + QStringLiteral("') === null"))
                     .toBool(),
                 true);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.fileBlocked === true")).toBool(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.webBlocked === true")).toBool(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.fetchBlocked === true")).toBool(), 20000);
        // Gives a navigation or connection that was let through time to show itself before the
        // checks.
        QTest::qWait(200);
        QCOMPARE(page->url(), start);
        // The address was live: nothing of the page reached it.
        QCOMPARE(web.seen(), 0);
        QVERIFY2(web.received.isEmpty(), web.received.constData());
        for (int i = 1; i < loaded.size(); ++i) // a refused navigation reports a failed load
            QCOMPARE(loaded.at(i).first().toBool(), false);
        // The link still being there shows that the document itself was kept, not just its
        // address.
        QVERIFY(evaluate(page, QStringLiteral("document.getElementById('a') !== null")).toBool());
        // The same rule asked directly. Without a page file given, no file address passes.
        QVERIFY(InlineOnlyInterceptor::allowed(QUrl(QStringLiteral("data:text/html,x"))));
        QVERIFY(!InlineOnlyInterceptor::allowed(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!InlineOnlyInterceptor::allowed(QUrl(QStringLiteral("https://example.org/"))));
    }

    // A question whose picture makes the page larger than the web engine takes inline: it
    // opens from a private file, the bridge works, and the folder goes with the window.
    void largeQuestionOpens()
    {
        const QByteArray picture = noisePngDataUrl(960, 960);
        // Checks the premise: with a smaller picture the page could stay inline and the rest would
        // test the wrong way.
        QVERIFY(picture.size() > 3 * 1024 * 1024);
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(1));
        fx->service.script(QStringLiteral("student/media/"), 200, picture);
        dialogs = ScriptedDialogs();
        auto *w = new ExamWindow(&host, QStringLiteral("tok"), examRecord(QStringLiteral("Döngüler"), 40));
        QPointer<ExamWindow> guard(w);
        dialogs.install(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->isStarted);
        QVERIFY2(dialogs.told.isEmpty(), dialogs.told.isEmpty() ? "" : qPrintable(dialogs.told.first().text));
        QVERIFY(w->html.toUtf8().size() > 3 * 1024 * 1024);

        QuestionPage *page = w->questionPage;
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.talvoBridgeReady === true")).toBool(), 30000);
        const QString file = page->pageFile();
        QVERIFY(!file.isEmpty());
        QCOMPARE(page->url(), QUrl::fromLocalFile(file));
        // Kept now, because the window and its page are gone by the time the folder's removal is
        // checked.
        const QString folder = QFileInfo(file).absolutePath();
        QCOMPARE(QFile::permissions(folder) & kOthers, QFile::Permissions());
        QCOMPARE(QFile::permissions(file) & kOthers, QFile::Permissions());
        QCOMPARE(evaluate(page, QStringLiteral("document.querySelector('.soru i').textContent")).toString(),
                 QStringLiteral("döngü"));
        // naturalWidth is 0 until the picture is decoded, so it is polled; 960 means that the
        // picture came through.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, QStringLiteral("document.getElementById('img0').naturalWidth")).toInt(),
                                  960, 20000);

        QSignalSpy changed(w->backend, &Backend::valueChanged);
        evaluate(page, QStringLiteral("func_img0()"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
        QVERIFY(changed.first().first().toString() == QStringLiteral("0") + QString::fromLatin1(picture));
        QVERIFY(w->box);
        QCOMPARE(*w->openImage, QStringList{QStringLiteral("0")});

        // A picture beside the page's file stays out of reach.
        QVERIFY(writeFile(folder + QStringLiteral("/yan.png"), tinyPng()));
        // The handlers are set before src, so neither outcome can be missed. The bare name
        // resolves against the folder of the page's file.
        evaluate(page, QStringLiteral("var i = new Image(); i.onload = function () { window.sideLoaded = true; };"
                                      "i.onerror = function () { window.sideBlocked = true; }; i.src = 'yan.png';"));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.sideBlocked === true")).toBool(), 20000);
        QVERIFY(!evaluate(page, QStringLiteral("window.sideLoaded === true")).toBool());

        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<Frame *>(top))
                top->close();
        // The reply to the submission, queued before sending; the answer after it is for the send
        // question.
        fx->service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamClick();
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.told.size(), 1, 20000);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Information);
        // The folder has to be gone already when the outcome is told; the window itself may take a
        // little longer.
        QVERIFY(!QFileInfo::exists(folder));
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 20000);
    }

    // Which way a page takes by its size: even a page at the inline limit written in letters
    // that percent-encoding triples still shows inline, and every larger page from a file,
    // whole (the filler is a comment: laying out megabytes of text would only cost time).
    void sizesChooseTheWay_data()
    {
        QTest::addColumn<int>("fillBytes");
        QTest::addColumn<QString>("fillChar");
        QTest::addColumn<bool>("fromFile");
        // The bytes of the page without any filler, so a filler of kInlineLimit - frame bytes
        // brings the page exactly to the limit.
        const int frame = pageAround(QString()).toUtf8().size();
        QTest::newRow("small") << 1000 << QStringLiteral("a") << false;
        // This letter is two bytes in UTF-8 and six characters when percent-encoded (%C4%9F), so
        // the encoded page is far longer than the limit, which counts the plain bytes.
        QTest::newRow("at the limit, two-byte letters") << QuestionPage::kInlineLimit - frame << QStringLiteral("ğ")
                                                        << false;
        QTest::newRow("just above the limit") << QuestionPage::kInlineLimit - frame + 1 << QStringLiteral("a") << true;
        QTest::newRow("above 2 MB") << 3 * 1024 * 1024 << QStringLiteral("+") << true;
    }

    void sizesChooseTheWay()
    {
        QFETCH(int, fillBytes);
        QFETCH(QString, fillChar);
        QFETCH(bool, fromFile);
        // fillBytes is in bytes and repeated() takes a count of letters. An odd number loses its
        // last byte: 1001 bytes of a two-byte letter give 500 letters, 1000 bytes, still within
        // the limit.
        const QString fill = fillChar.repeated(fillBytes / fillChar.toUtf8().size());
        const QString html = pageAround(fill);
        // Checks the row itself: a page of exactly kInlineLimit bytes counts as inline, one byte
        // more does not.
        QCOMPARE(html.toUtf8().size() > QuestionPage::kInlineLimit, fromFile);
        QWebEngineView view;
        auto *page = new QuestionPage(&view);
        view.setPage(page);
        QWebChannel channel;
        Backend backend;
        channel.registerObject(QStringLiteral("backend"), &backend);
        // Set before the page is shown, so the transport is there for its scripts. The name
        // registered above is the one the script looks up in c.objects.
        page->setWebChannel(&channel);
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        QString error;
        QVERIFY(page->showHtml(html, &error));
        QVERIFY(error.isEmpty());
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(page->url().scheme(), fromFile ? QStringLiteral("file") : QStringLiteral("data"));
        QCOMPARE(page->pageFile().isEmpty(), !fromFile);
        QCOMPARE(evaluate(page, QStringLiteral("document.getElementById('m').textContent")).toString(),
                 QStringLiteral("işaret"));
        QCOMPARE(evaluate(page, QStringLiteral("document.getElementById('e').textContent")).toString(),
                 QStringLiteral("son"));
        // Both sides count UTF-16 units, so a two-byte letter is 1 in each. A page cut on the way
        // would give a smaller number or lose the end marker.
        QCOMPARE(evaluate(page, QStringLiteral("document.getElementById('m').nextSibling.data.length")).toInt(),
                 fill.size());
        // The bridge reaches the program from either way.
        QSignalSpy changed(&backend, &Backend::valueChanged);
        // The test page loads no script of its own, so QWebChannel must already be present in it,
        // inline or from a file.
        evaluate(page, QStringLiteral("new QWebChannel(qt.webChannelTransport, function (c) {"
                                      " c.objects.backend.value = 'x'; });"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("x"));
        const QString file = page->pageFile();
        // Called for inline pages as well, where there is no file to remove.
        page->dropPageFile();
        if (fromFile)
            QVERIFY(!QFileInfo::exists(QFileInfo(file).absolutePath()));
    }

    // A page shown from its file reaches no other local file: no picture, fetch or navigation,
    // also without the template's own policy.
    void largePageStaysPut()
    {
        Listener web;
        QVERIFY(web.isListening());
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString png = outside.filePath(QStringLiteral("resim.png"));
        const QString other = outside.filePath(QStringLiteral("baska.html"));
        // Both files exist and can be read, so a failed load below means a refusal.
        QVERIFY(writeFile(png, tinyPng()));
        QVERIFY(writeFile(other, "<html><body>başka</body></html>"));
        const QString pngUrl = QUrl::fromLocalFile(png).toString();
        // The inline picture is the control: its onload shows that pictures and handlers work on
        // this page. The filler alone is kInlineLimit characters, so with the markup around it the
        // page is above the limit and goes by its file.
        QString html = QStringLiteral("<html><body><a id='a' href='") + QUrl::fromLocalFile(other).toString()
            + QStringLiteral("'>x</a><img id='d' src='") + QString::fromLatin1(pngDataUrl())
            + QStringLiteral("' onload='window.dataLoaded=true'><img id='f' src='") + pngUrl
            + QStringLiteral("' onload='window.fileLoaded=true' onerror='window.fileBlocked=true'>"
                             "<img id='r' src='http://127.0.0.1:1/x.png' onerror='window.webBlocked=true'>"
                             "<script>fetch('") + pngUrl
            + QStringLiteral("').then(function () { window.fetchLoaded = true; },"
                             " function () { window.fetchBlocked = true; });</script><!--")
            + QString(QuestionPage::kInlineLimit, QLatin1Char('x')) + QStringLiteral("--></body></html>");
        QWebEngineView view;
        auto *page = new QuestionPage(&view);
        view.setPage(page);
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        // The placeholder becomes the listener's live address. With a port where nothing listens
        // the picture would fail anyway and prove nothing.
        html.replace(QStringLiteral("http://127.0.0.1:1/x.png"), web.url(QStringLiteral("x.png")));
        QVERIFY(page->showHtml(html));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        const QUrl start = page->url();
        QCOMPARE(start, QUrl::fromLocalFile(page->pageFile()));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.dataLoaded === true")).toBool(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.fileBlocked === true")).toBool(), 20000);
        // Asked after the blocked flag is set, when the outcome of this load is settled.
        QVERIFY(!evaluate(page, QStringLiteral("window.fileLoaded === true")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.fetchBlocked === true")).toBool(), 20000);
        QVERIFY(!evaluate(page, QStringLiteral("window.fetchLoaded === true")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.webBlocked === true")).toBool(), 20000);

        evaluate(page, QStringLiteral("document.getElementById('a').click()"));
        evaluate(page, QStringLiteral("location.href = '") + QUrl::fromLocalFile(other).toString()
                           + QStringLiteral("'"));
        // Reloading its own file is refused as well: the loop below expects each load after the
        // first to report a failure.
        evaluate(page, QStringLiteral("location.reload()"));
        QCOMPARE(evaluate(page, QStringLiteral("window.open('") + pngUrl + QStringLiteral("') === null")).toBool(),
                 true);
        evaluate(page, QStringLiteral("location.href = '") + web.url(QStringLiteral("location")) + QStringLiteral("'"));
        QTest::qWait(200);
        QCOMPARE(page->url(), start);
        for (int i = 1; i < loaded.size(); ++i) // a refused navigation reports a failed load
            QCOMPARE(loaded.at(i).first().toBool(), false);
        QVERIFY(evaluate(page, QStringLiteral("document.getElementById('a') !== null")).toBool());
        QCOMPARE(web.seen(), 0);
        QVERIFY2(web.received.isEmpty(), web.received.constData());
    }

    // The filter lets through inline data and exactly the page's own file.
    void filterAllowsOnlyThePageFile_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("pageFile");
        QTest::addColumn<bool>("allowed");
        // No such file is made here; the rows are decided by the address and the given path.
        const QString page = QStringLiteral("/tmp/talvo-soru-abc/soru.html");
        QTest::newRow("data") << QStringLiteral("data:text/html,x") << page << true;
        // Passes without any page file, since the bridge's script is a built-in resource.
        QTest::newRow("qrc") << QStringLiteral("qrc:/qtwebchannel/qwebchannel.js") << QString() << true;
        QTest::newRow("the page") << QStringLiteral("file:///tmp/talvo-soru-abc/soru.html") << page << true;
        QTest::newRow("no page file") << QStringLiteral("file:///tmp/talvo-soru-abc/soru.html") << QString() << false;
        QTest::newRow("beside the page") << QStringLiteral("file:///tmp/talvo-soru-abc/yan.png") << page << false;
        QTest::newRow("its folder") << QStringLiteral("file:///tmp/talvo-soru-abc/") << page << false;
        // The match is exact: a query or a fragment on the page's own address is enough to be
        // refused.
        QTest::newRow("with a query") << QStringLiteral("file:///tmp/talvo-soru-abc/soru.html?x=1") << page << false;
        QTest::newRow("with a fragment") << QStringLiteral("file:///tmp/talvo-soru-abc/soru.html#a") << page << false;
        // The path is the same, but it names another machine.
        QTest::newRow("on a host") << QStringLiteral("file://sunucu/tmp/talvo-soru-abc/soru.html") << page << false;
        // Begins like the page's folder and ends in its file name, but resolves to
        // /tmp/x/soru.html.
        QTest::newRow("out and back in") << QStringLiteral("file:///tmp/talvo-soru-abc/../x/soru.html") << page
                                         << false;
        QTest::newRow("another file") << QStringLiteral("file:///etc/hostname") << page << false;
        // The path contains the page's, but the scheme is not file.
        QTest::newRow("web") << QStringLiteral("https://example.org/tmp/talvo-soru-abc/soru.html") << page << false;
    }

    void filterAllowsOnlyThePageFile()
    {
        QFETCH(QString, url);
        QFETCH(QString, pageFile);
        QFETCH(bool, allowed);
        QCOMPARE(InlineOnlyInterceptor::allowed(QUrl(url), pageFile), allowed);
    }
};

// A private X server first: the platform is chosen when the application object is made.
int main(int argc, char *argv[])
{
    // Declared before the application object, so it is destroyed after it and the display outlasts
    // everything that draws on it.
    XTestServer x;
    if (!x.isValid()) {
        std::printf("SKIP: Xvfb is not available\n");
        // Returns success, so a machine without Xvfb does not count as a failed test.
        return 0;
    }
    // Set in this process's environment, which the web engine's helper processes inherit.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.display().toLocal8Bit());
    // Has to be set before the application object is made; Qt WebEngine needs the shared contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    talvoInitResources();
    // Made after the application and so destroyed before it, together with the fixture it holds.
    TestExamPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_ExamPage.moc"
