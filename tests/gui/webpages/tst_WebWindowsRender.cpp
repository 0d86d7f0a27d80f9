// Every web window still draws its page on a real X server now that windows draw without GL until
// the web module is loaded: the program's windows (the splash, the main window) load no GL driver,
// and the help window, the about window, a help keyword's page, the help-page dialog and an exam
// question with its pictures each show their page on screen, read back from the X server.
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "configuration.h"
#include "examhost.h"
#include "helptitles.h"
#include "serviceprocess.h"
#include "splashscreen.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "webpages.h"
#include "xtestserver.h"

namespace {

XTestServer *g_x = nullptr;

// The mapped files of this process whose name contains part.
QStringList mapped(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList out;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(slash));
        if (file.contains(part) && !out.contains(file))
            out << file;
    }
    return out;
}

QStringList glDriver()
{
    return mapped(QStringLiteral("libGLX_mesa")) + mapped(QStringLiteral("_dri.so")) + mapped(QStringLiteral("libLLVM"));
}

// What the X server shows in a rectangle of the screen (its own connection, as a screenshot).
QImage onScreen(const QRect &rect)
{
    xcb_connection_t *c = xcb_connect(qPrintable(g_x->display()), nullptr);
    QImage image;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(rect.x()), int16_t(rect.y()),
                                    uint16_t(rect.width()), uint16_t(rect.height()), ~0u);
        if (xcb_get_image_reply_t *reply = xcb_get_image_reply(c, cookie, nullptr)) {
            const int bytes = xcb_get_image_data_length(reply);
            if (bytes == rect.width() * rect.height() * 4)
                image = QImage(xcb_get_image_data(reply), rect.width(), rect.height(), QImage::Format_RGB32).copy();
            std::free(reply);
        }
    }
    xcb_disconnect(c);
    return image;
}

QWidget *webView(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (QByteArray(w->metaObject()->className()) == "QWebEngineView")
            return w;
    }
    return nullptr;
}

// The view's place on the screen, as the X server shows it.
QImage viewOnScreen(QWidget *view)
{
    return onScreen(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));
}

// A page is drawn when the view shows more than its background: some pixels of dark text.
int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += qGray(line[x]) < 110;
    }
    return n;
}

int pixelsOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] & 0xffffff) == (colour & 0xffffff);
    }
    return n;
}

// Waits (at most a minute, a loaded machine's first page) until the view shows what `drawn` wants.
bool waitDrawn(QWidget *view, const std::function<bool(const QImage &)> &drawn, QImage *last)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        QTest::qWait(200);
        *last = viewOnScreen(view);
        if (!last->isNull() && drawn(*last))
            return true;
    }
    return false;
}

QString describe(const QImage &image)
{
    return QStringLiteral("%1x%2, %3 dark pixels").arg(image.width()).arg(image.height()).arg(darkPixels(image));
}

// The main window as the exam window sees it: one empty tab.
class Host : public ExamHost
{
public:
    void refreshExamImage() override {}
    void examWindowClosed(QWidget *, bool) override {}
    int editorTabCount() const override { return 1; }
    int currentEditorIndex() const override { return 0; }
    std::optional<QString> currentEditorText() const override { return QString(); }
    QObject *currentEditor() const override { return const_cast<QObject *>(&m_editor); }
    std::optional<QString> editorText(const QObject *) const override { return QString(); }
    QString editorFileName(const QObject *) const override { return m_file; }
    void examWroteEditorFile(QObject *, const QString &path, const documentio::DiskState &) override { m_file = path; }
    void clearOpenExam() override {}

private:
    QObject m_editor;
    QString m_file;
};

} // namespace

class tst_WebWindowsRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void programWindowsLoadNoGl();
    void modalWindowsDrawTheirPages_data();
    void modalWindowsDrawTheirPages();
    void helpPageDialogDrawsItsPage();
    void examQuestionDrawsItsPictures();
    void cleanupTestCase();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ServiceProcess> m_service;
    QByteArray m_oldHome;
    QTemporaryDir m_learner;
    WebPages *m_pages = nullptr;
};

void tst_WebWindowsRender::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    m_service = std::make_unique<ServiceProcess>();
    QVERIFY2(m_service->start(), qPrintable(m_service->errorText()));
    IniContent ini = Configuration().setStandard();
    ini.addSection(QStringLiteral("WebService"));
    ini.set(QStringLiteral("WebService"), QStringLiteral("base_url"), m_service->baseUrl());
    Configuration::writeFile(ini);
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_learner.path().toLocal8Bit());
    QVERIFY(QDir().mkpath(m_learner.filePath(QStringLiteral("Documents"))));
}

void tst_WebWindowsRender::cleanupTestCase()
{
    qputenv("HOME", m_oldHome);
}

// The splash (a translucent window) and the main window draw without the GL driver; the web
// module brings it.
void tst_WebWindowsRender::programWindowsLoadNoGl()
{
    UcSplashScreen splash;
    splash.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTest::qWait(200);
    QVERIFY2(glDriver().isEmpty(), qPrintable(glDriver().join(' ')));
    const QImage shown = onScreen(splash.geometry());
    QVERIFY2(darkPixels(shown) + pixelsOf(shown, qRgb(255, 255, 255)) < shown.width() * shown.height(),
             "the splash shows nothing");
    splash.close();
    main.close();

    QString error;
    m_pages = webpages::load(QStringLiteral(TALVO_WEB_MODULE), &error);
    QVERIFY2(m_pages, qPrintable(error));
}

void tst_WebWindowsRender::modalWindowsDrawTheirPages_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("page"); // the page class that keeps the window's links in their folder
    QTest::newRow("help window") << 0 << QByteArray("HelpPage");
    QTest::newRow("about window") << 1 << QByteArray("LicensePage");
    QTest::newRow("a help keyword's page") << 2 << QByteArray("HelpPage");
}

// The modal windows: looked at while they run, then closed.
void tst_WebWindowsRender::modalWindowsDrawTheirPages()
{
    QFETCH(int, which);
    QFETCH(QByteArray, page);
    QVERIFY(m_pages);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    bool drawn = false;
    bool looked = false;
    QString seen;
    QByteArray pageClass;
    QTimer::singleShot(0, [&] {
        QElapsedTimer t;
        t.start();
        QWidget *modal = nullptr;
        while (!(modal = QApplication::activeModalWidget()) && t.elapsed() < 30000)
            QTest::qWait(50);
        looked = true;
        QWidget *view = modal ? webView(modal) : nullptr;
        if (view) {
            // The test holds no web library of its own: the view's page is found among its children.
            for (QObject *child : view->children()) {
                if (child->inherits("QWebEnginePage"))
                    pageClass = child->metaObject()->className();
            }
            QImage last;
            drawn = waitDrawn(view, [](const QImage &i) { return darkPixels(i) > 300; }, &last);
            seen = describe(last);
        } else {
            seen = modal ? QStringLiteral("no web view in %1").arg(modal->metaObject()->className())
                         : QStringLiteral("no modal window");
        }
        if (modal)
            modal->close();
    });
    const QString folder = Configuration::getHomeDir() + QStringLiteral("Data/HtmlHelpFiles/");
    if (which == 0)
        m_pages->execHelp(&parent);
    else if (which == 1)
        m_pages->execLicense(&parent);
    else
        m_pages->execPage(&parent, QUrl::fromLocalFile(folder + QStringLiteral("print.html")));
    QVERIFY(looked);
    QVERIFY2(drawn, qPrintable(seen));
    QCOMPARE(pageClass, page);
    QVERIFY2(!glDriver().isEmpty(), "the web window drew without the GL driver");
}

void tst_WebWindowsRender::helpPageDialogDrawsItsPage()
{
    QVERIFY(m_pages);
    helpref::Descriptions titles;
    titles.insert(QStringLiteral("print.html"), QStringLiteral("Ekrana Yazdırma Konusu"));
    TreeViewItemFill(titles);
    const std::unique_ptr<QDialog> dialog = m_pages->helpPageDialog(QStringLiteral("Ekrana Yazdırma Konusu"));
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QWidget *view = webView(dialog.get());
    QVERIFY(view);
    QImage last;
    QVERIFY2(waitDrawn(view, [](const QImage &i) { return darkPixels(i) > 300; }, &last), qPrintable(describe(last)));
}

// The exam's question page shows its pictures: a solid colour no page uses, found on screen.
void tst_WebWindowsRender::examQuestionDrawsItsPictures()
{
    QVERIFY(m_pages);
    const QRgb colour = qRgb(0xd0, 0x10, 0xc0);
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray dataUrl = "data:image/png;base64," + png.toBase64();
    const QByteArray start = R"({"ok":true,"result":{"data":{"exam":{"exam_name":"Döngüler"},"question":{"id":5,)"
                             R"("question":"Bir <i>döngü</i> yazınız.","medias":[{"file_name":"s0.png"},)"
                             R"({"file_name":"s1.png"}]}}}})";
    QVERIFY(m_service->script(QStringLiteral("student/exams"), 200, start));
    QVERIFY(m_service->script(QStringLiteral("student/media/"), 200, dataUrl, 0, 2));

    nlohmann::ordered_json record;
    record["exam_id"] = 7;
    record["exam_name"] = "Döngüler";
    record["exam_time"] = 40;
    record["start_date"] = "2024-03-05 10:00:00";
    record["due_date"] = "2099-03-05 10:00:00";
    record["started_at"] = nullptr;
    Host host;
    QPointer<QWidget> window = m_pages->examWindow(&host, QStringLiteral("tok"), record);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *startButton = window->findChild<QPushButton *>(QStringLiteral("startExamBtn"));
    QVERIFY(startButton);
    // The start asks first ("Evet"); any other box is noted and closed.
    bool answered = false;
    QStringList told;
    QTimer boxes;
    boxes.setInterval(50);
    connect(&boxes, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == window)
            return;
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>()) {
            if (b->text() == QStringLiteral("Evet") && !answered) {
                answered = true;
                b->click();
                return;
            }
        }
        QStringList texts;
        for (QLabel *l : modal->findChildren<QLabel *>())
            texts << l->text();
        told << texts.join(' ');
        modal->close();
    });
    boxes.start();
    startButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
    QVERIFY2(told.isEmpty(), qPrintable(told.join(" | ")));
    QWidget *view = webView(window);
    QVERIFY(view);
    QImage last;
    const bool shown = waitDrawn(view, [colour](const QImage &i) { return pixelsOf(i, colour) > 2 * 100 * 60; }, &last);
    QVERIFY2(shown, qPrintable(QStringLiteral("%1, %2 pixels of the pictures' colour; told: %3")
                                   .arg(describe(last))
                                   .arg(pixelsOf(last, colour))
                                   .arg(told.join(" | "))));
    if (window)
        window->close();
}

// A private X server first: the platform is chosen when the application object is made. The
// program's own start: no shared GL context asked for, windows without GL until the module.
int main(int argc, char *argv[])
{
    XTestServer x(QStringLiteral("1366x768x24"));
    if (!x.isValid()) {
        std::printf("SKIP: Xvfb is not available\n");
        return 0;
    }
    g_x = &x;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.display().toLocal8Bit());
    // The web engine as the program runs it, not the tests' software stand-ins.
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    webpages::prepareApplication();
    QApplication app(argc, argv);
    talvoInitResources();
    tst_WebWindowsRender tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_WebWindowsRender.moc"
