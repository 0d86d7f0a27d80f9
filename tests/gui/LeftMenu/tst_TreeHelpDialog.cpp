// The help-page dialog: opened from a topic's help cell, the page and anchor it loads, what is
// refused, and the process-wide table of help titles.
#include <QMouseEvent>
#include <QStackedWidget>
#include <QWebEngineView>

#include "menufixture.h"

namespace {

QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "leftmenu/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OpenPage : public HelpPage
{
public:
    using HelpPage::HelpPage;
    using HelpPage::acceptNavigationRequest;
};

} // namespace

class tst_TreeHelpDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tablesAreFilledAtStart();
    void helpCell_data();
    void helpCell();
    void titleOutsideTheTableOpensNothing();
    void pageUrl_data();
    void pageUrl();
    void viewTakesThePageHeight();
    void navigationStaysInTheHelpFolder_data();
    void navigationStaysInTheHelpFolder();
    void pageLoads();

private:
    MenuFixture m_fx;
    std::unique_ptr<TestPanel> m_panel;
};

void tst_TreeHelpDialog::initTestCase()
{
    QVERIFY(m_fx.setUp());
    for (const char *name : {"menus.json", "zeta.json", "alfa.json", "beta.json", "gama.json", "delta.json"})
        QVERIFY(m_fx.tree(QString::fromLatin1(name), fixture(QString::fromLatin1(name))));
    QVERIFY(m_fx.helpPage(QStringLiteral("alt/sayfa.html")));
    m_panel = std::make_unique<TestPanel>();
    m_panel->solGenislik(m_panel.get());
    m_panel->resize(600, 700);
    m_panel->toolButtons.value(1)->click(); // zeta.json, shown
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void tst_TreeHelpDialog::tablesAreFilledAtStart()
{
    // Every topic of every category, in category order; captions never.
    const auto &items = m_panel->descriptions.items();
    QCOMPARE(items.first(), std::make_pair(QStringLiteral("print.html#fstring"),
                                           QStringLiteral("Ekrana Yazdırma Konusu")));
    QCOMPARE(m_panel->descriptions.size(), 6 + 3 + 1 + 1 + 1);
    QVERIFY(m_panel->descriptions.hasTitle(QStringLiteral("KonuAdı")));
    QVERIFY(!m_panel->descriptions.hasTitle(QStringLiteral("Metin")));
    QCOMPARE(*TreeHelpDialog::getKey(QStringLiteral("Delta Konu")), QStringLiteral("range.html#aciklama"));
    QCOMPARE(*TreeHelpDialog::getKey(QStringLiteral("Alt Klasör")), QStringLiteral("alt/sayfa.html#a"));
    QVERIFY(!TreeHelpDialog::getKey(QStringLiteral("delta konu")));
}

void tst_TreeHelpDialog::helpCell_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("page");    // opened page relative to the help folder; empty: none
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("message"); // part of the learner's message; empty: none

    QTest::newRow("topic cell does nothing") << "Ekrana Yazdırma Konusu" << 0 << "" << "" << "";
    QTest::newRow("help marker opens the page") << "Ekrana Yazdırma Konusu" << 1 << "print.html" << "fstring" << "";
    QTest::newRow("page in a subfolder") << "Alt Klasör" << 1 << "alt/sayfa.html" << "a" << "";
    QTest::newRow("topic without a page") << "Sayfasız Konu" << 1 << "" << "" << "bulunamadı";
    QTest::newRow("name without a page") << "KonuAdı" << 1 << "" << "" << "bulunamadı";
    QTest::newRow("anchor without a page") << "Sayfasız Çapa" << 1 << "" << "" << "belirtilmemiş";
    QTest::newRow("page outside the help folder") << "Dışarıdaki Sayfa" << 1 << "" << "" << "dışında";
}

void tst_TreeHelpDialog::helpCell()
{
    QFETCH(QString, topic);
    QFETCH(int, column);
    QFETCH(QString, page);
    QFETCH(QString, anchor);
    QFETCH(QString, message);
    TestPanel &panel = *m_panel;
    panel.opened.clear();
    panel.messages.clear();
    const QModelIndex row = rowAt(panel, topic);
    QVERIFY(row.isValid());
    const QModelIndex cell = row.sibling(row.row(), column);
    const QRect rect = panel.treeView->visualRect(cell);
    QVERIFY(rect.isValid());
    // Near the cell's left edge, where its icon is drawn: the cell is wider than what shows.
    const QPoint at(rect.left() + 12, rect.center().y());
    QCOMPARE(panel.treeView->indexAt(at), cell);
    QTest::mouseClick(panel.treeView->viewport(), Qt::LeftButton, Qt::NoModifier, at);

    if (page.isEmpty()) {
        QVERIFY(panel.opened.isEmpty());
    } else {
        QCOMPARE(panel.opened.size(), 1);
        const OpenedHelp &o = panel.opened.first();
        QCOMPARE(o.windowTitle, QStringLiteral("Yardım Menüsü"));
        QCOMPARE(o.minimum, QSize(1200, 800));
        QCOMPARE(o.maximum, QSize(16777215, 16777215));
        QVERIFY(!(o.flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(!o.modal); // exec() makes it modal while it runs
        QCOMPARE(o.url.toLocalFile(), m_fx.helpFolder() + page);
        QCOMPARE(o.url.fragment(), anchor);
    }
    if (message.isEmpty()) {
        QVERIFY(panel.messages.isEmpty());
    } else {
        QCOMPARE(panel.messages.size(), 1);
        QVERIFY2(panel.messages.first().contains(message), qPrintable(panel.messages.first()));
    }
    QVERIFY(!panel.treeView->isExpanded(row)); // the help cell expands nothing
}

void tst_TreeHelpDialog::titleOutsideTheTableOpensNothing()
{
    QVERIFY(m_fx.tree(QStringLiteral("ek.json"), "{\"print.html#aciklama Listede Olmayan\": null}"));
    TestPanel panel;
    QVERIFY(panel.ReadFromFile(QStringLiteral("ek.json")));
    panel.expanded(panel.treeView->model()->index(0, 1));
    QVERIFY(panel.opened.isEmpty());
    QVERIFY(panel.messages.isEmpty());
    // The dialog itself, given an unknown title, loads nothing.
    TreeHelpDialog dialog(QStringLiteral("Listede Olmayan"));
    QVERIFY(dialog.page->url.isEmpty());
    QCOMPARE(dialog.pagesWidget->count(), 1);
}

void tst_TreeHelpDialog::pageUrl_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("fragment"); // "-": none
    QTest::newRow("page and anchor") << "print.html#fstring" << "print.html" << "fstring";
    QTest::newRow("second # drops the rest") << "print.html#fstring#fazla" << "print.html" << "fstring";
    QTest::newRow("ends with #") << "print.html#" << "print.html" << "";
    QTest::newRow("no # opens the page") << "print.html" << "print.html" << "-";
    QTest::newRow("missing page loads nothing") << "yok.html#a" << "" << "-";
    QTest::newRow("outside loads nothing") << "../Config/talvo.ini#a" << "" << "-";
}

void tst_TreeHelpDialog::pageUrl()
{
    QFETCH(QString, reference);
    QFETCH(QString, page);
    QFETCH(QString, fragment);
    TanimSayfasi sayfa(reference);
    QVERIFY(sayfa.view);
    if (page.isEmpty()) {
        QVERIFY(sayfa.url.isEmpty());
        return;
    }
    QCOMPARE(sayfa.url.toLocalFile(), m_fx.helpFolder() + page);
    QCOMPARE(sayfa.view->url().isEmpty() ? sayfa.url : sayfa.view->url(), sayfa.url);
    if (fragment == QLatin1String("-"))
        QVERIFY(!sayfa.url.hasFragment());
    else
        QCOMPARE(sayfa.url.fragment(QUrl::FullyDecoded), fragment);
}

void tst_TreeHelpDialog::viewTakesThePageHeight()
{
    TreeHelpDialog dialog(QStringLiteral("Ekrana Yazdırma Konusu"));
    QVERIFY(!dialog.parent());
    QVERIFY(!dialog.isModal());
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.pagesWidget->currentWidget(), static_cast<QWidget *>(dialog.page));
    dialog.show();
    dialog.resize(900, 700);
    QTRY_VERIFY(dialog.page->height() > 0);
    QTRY_COMPARE(dialog.page->view->height(), dialog.page->height());
    QCOMPARE(dialog.page->view->minimumHeight(), dialog.page->height());
    // The page's own height must not feed back into a larger minimum: the window keeps its size.
    // (A size well inside the test screen, so that fitting it to the screen changes nothing.)
    dialog.resize(500, 400);
    QTRY_COMPARE(dialog.size(), QSize(500, 400));
    QTest::qWait(300);
    QCOMPARE(dialog.size(), QSize(500, 400));
    dialog.close();
}

void tst_TreeHelpDialog::navigationStaysInTheHelpFolder_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("another help page") << QUrl::fromLocalFile(m_fx.helpFolder() + QStringLiteral("for.html")) << true;
    QTest::newRow("settings file") << QUrl::fromLocalFile(m_fx.home->file(QStringLiteral("Config/talvo.ini")))
                                   << false;
    QTest::newRow("web page") << QUrl(QStringLiteral("https://example.org/")) << false;
}

void tst_TreeHelpDialog::navigationStaysInTheHelpFolder()
{
    QFETCH(QUrl, url);
    QFETCH(bool, accepted);
    OpenPage page(m_fx.helpFolder());
    QCOMPARE(page.acceptNavigationRequest(url, QWebEnginePage::NavigationTypeLinkClicked, true), accepted);
}

void tst_TreeHelpDialog::pageLoads()
{
    TanimSayfasi sayfa(QStringLiteral("print.html#fstring"));
    QSignalSpy loaded(sayfa.view, &QWebEngineView::loadFinished);
    sayfa.resize(400, 300);
    sayfa.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(sayfa.height(), 300);
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(sayfa.view->page()->requestedUrl(), sayfa.url);
}

LEFTMENU_TEST_MAIN(tst_TreeHelpDialog)
#include "tst_TreeHelpDialog.moc"
