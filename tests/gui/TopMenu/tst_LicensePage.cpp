// The about window's page: the licence folder's pages load in it, a clicked web link opens in
// the learner's browser and the about page stays, and nothing else is loaded.
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

#include "detectos.h"
#include "licensepage.h"
#include "testhome.h"
#include "webwindows.h"

namespace {

class OpenPage : public LicensePage
{
public:
    using LicensePage::LicensePage;
    using LicensePage::acceptNavigationRequest;
};

// Stands in for the learner's browser.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class tst_LicensePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void navigation_data();
    void navigation();
    void clickedLinkKeepsTheAboutPage();
    void aboutWindowKeepsItsPage();

private:
    QString folder() const { return m_dir.path() + QStringLiteral("/LicenseFiles/"); }
    QTemporaryDir m_dir;
    Browser m_browser;
};

void tst_LicensePage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(folder()));
    QFile page(folder() + QStringLiteral("license.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><a id=\"gpl\" href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GPL</a>"
               "<a id=\"in\" href=\"#son\">son</a><p id=\"son\">son</p></body></html>");
    page.close();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
}

void tst_LicensePage::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void tst_LicensePage::navigation_data()
{
    QTest::addColumn<QString>("url"); // "<folder>" stands for the licence folder
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("toBrowser");
    const int clicked = QWebEnginePage::NavigationTypeLinkClicked;
    const int typed = QWebEnginePage::NavigationTypeTyped;
    const int redirect = QWebEnginePage::NavigationTypeRedirect;
    QTest::newRow("the licence page") << "<folder>license.html" << typed << true << false;
    QTest::newRow("an anchor of it") << "<folder>license.html#son" << clicked << true << false;
    QTest::newRow("clicked web link") << "https://www.gnu.org/licenses/gpl-3.0.html" << clicked << false << true;
    QTest::newRow("clicked plain http link") << "http://example.org/" << clicked << false << true;
    QTest::newRow("redirect to the web") << "https://example.org/" << redirect << false << false;
    QTest::newRow("file outside the folder") << "<folder>../x.html" << clicked << false << false;
    QTest::newRow("other scheme") << "ftp://example.org/x" << clicked << false << false;
}

void tst_LicensePage::navigation()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(bool, accepted);
    QFETCH(bool, toBrowser);
    const QUrl target = url.startsWith(QLatin1String("<folder>"))
                            ? QUrl::fromLocalFile(folder() + url.mid(8).section(QLatin1Char('#'), 0, 0))
                            : QUrl(url);
    QUrl withAnchor = target;
    if (url.contains(QLatin1Char('#')) && target.isLocalFile())
        withAnchor.setFragment(url.section(QLatin1Char('#'), 1));
    m_browser.opened.clear();
    OpenPage page(folder());
    QCOMPARE(page.acceptNavigationRequest(withAnchor, QWebEnginePage::NavigationType(type), true), accepted);
    QCOMPARE(m_browser.opened, toBrowser ? QList<QUrl>{withAnchor} : QList<QUrl>{});
}

// A real click on the licence link in a view: the browser gets the address and the view still
// shows the licence page.
void tst_LicensePage::clickedLinkKeepsTheAboutPage()
{
    m_browser.opened.clear();
    QWebEngineView view;
    view.setPage(new LicensePage(folder(), &view));
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    const QUrl licence = QUrl::fromLocalFile(folder() + QStringLiteral("license.html"));
    view.load(licence);
    view.resize(400, 300);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.first().first().toBool(), true);
    view.page()->runJavaScript(QStringLiteral("document.getElementById('gpl').click();"));
    QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"))},
                              30000);
    // The page refused the navigation in the same call that handed the link to the browser.
    QCOMPARE(view.url(), licence);
}

// The about window as the toolbar opens it, on the shipped licence page: its web link goes to the
// browser and the window still shows the licence.
void tst_LicensePage::aboutWindowKeepsItsPage()
{
    TestHome home;
    QVERIFY(home.isValid());
    detectos().writeIni();
    m_browser.opened.clear();
    QWidget parent;
    QUrl shown;
    QString failure = QStringLiteral("no about window");
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((modal = QApplication::activeModalWidget()), 30000);
        const auto closeModal = qScopeGuard([&] { modal->close(); });
        auto *view = modal->findChild<QWebEngineView *>();
        failure = QStringLiteral("no web view");
        QVERIFY(view);
        // Clicks the first web link once the page has loaded (a navigation that a page starts
        // while it loads counts as a redirect, not as a click).
        bool clicked = false;
        bool asking = false;
        const QString click = QStringLiteral("(function () { var a = document.querySelector('a[href^=\"http\"]');"
                                             " if (!a || document.readyState !== 'complete') return false;"
                                             " a.click(); return true; })()");
        QElapsedTimer waited;
        waited.start();
        while (!clicked && waited.elapsed() < 30000) {
            if (!asking) {
                asking = true;
                view->page()->runJavaScript(click, [&](const QVariant &v) {
                    clicked = v.toBool();
                    asking = false;
                });
            }
            QTest::qWait(50);
        }
        failure = QStringLiteral("the page shows no web link");
        QVERIFY(clicked);
        failure = QStringLiteral("the browser got no link");
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened.size(), 1, 30000);
        shown = view->url();
        failure.clear();
    });
    WebWindows::instance()->execLicense(&parent);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_browser.opened.first().scheme(), QStringLiteral("https"));
    QCOMPARE(shown.fileName(), QStringLiteral("license.html"));
}

QTEST_MAIN(tst_LicensePage)
#include "tst_LicensePage.moc"
