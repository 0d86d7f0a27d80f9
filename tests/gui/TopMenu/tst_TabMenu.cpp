// The top menu's tab set: its four pages, font, style sheet and the toolbars it receives.
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "detectos.h"
#include "tabmenu.h"
#include "testhome.h"

class TestTabMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fourPagesInOrder();
    void fontAndStyleFromTheProgramFolder();
    void missingStyleSheetLeavesTabsUnstyled();
    void eachPageGetsItsToolbar();

private:
    // Held per test: init makes a new home before every test function and cleanup drops it
    // afterwards, so a style sheet written or removed in one test cannot reach the next.
    std::unique_ptr<TestHome> m_home;
};

void TestTabMenu::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    detectos().writeIni();
}

void TestTabMenu::cleanup()
{
    m_home.reset();
}

void TestTabMenu::fourPagesInOrder()
{
    // Declared before the menu so that it outlives it: locals are destroyed in reverse order, and
    // the menu keeps a pointer to this widget.
    QWidget parent;
    TabMenu menu(&parent);
    QCOMPARE(menu.mainWindow, &parent);
    QTabWidget *tabs = menu.TalvoTabs;
    QCOMPARE(tabs->parent(), static_cast<QObject *>(&menu));
    QCOMPARE(tabs->count(), 4);
    const QStringList texts = {QStringLiteral("Dosya"), QStringLiteral("Ayarlar"), QStringLiteral("Bulut"),
                               QStringLiteral("Yardım")};
    const QList<QWidget *> pages = {menu.tabFile, menu.tabSetting, menu.tabCloud, menu.tabHelp};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->tabText(i), texts[i]);
        QCOMPARE(tabs->widget(i), pages[i]);
        QVERIFY(tabs->tabIcon(i).isNull());
        QVERIFY(tabs->tabToolTip(i).isEmpty());
    }
    QCOMPARE(tabs->currentIndex(), 0); // every start begins on "Dosya"
    QVERIFY(!tabs->isMovable());
    QVERIFY(!tabs->tabsClosable());
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    QCOMPARE(tabs->cursor().shape(), Qt::PointingHandCursor);
}

void TestTabMenu::fontAndStyleFromTheProgramFolder()
{
    Configuration c;
    // The size is stored before the menu is built, since the checks read the font straight after
    // construction. The family is compared with what a fresh Configuration returns, so no font
    // name is fixed here.
    c.updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("14"));
    const QByteArray sheet = "QTabBar::tab { color: #123456; }\n";
    QVERIFY(m_home->write(QStringLiteral("qssfiles/qtabwidget.qss"), sheet));
    TabMenu menu;
    QCOMPARE(menu.TalvoTabs->font().family(), Configuration().getEditorFont());
    QCOMPARE(menu.TalvoTabs->font().pointSize(), 14);
    QCOMPARE(menu.TalvoTabs->styleSheet(), QString::fromUtf8(sheet));
}

void TestTabMenu::missingStyleSheetLeavesTabsUnstyled()
{
    // QFile::remove returns false for a missing file, so this also proves that the home had the
    // sheet until now.
    QVERIFY(QFile::remove(m_home->file(QStringLiteral("qssfiles/qtabwidget.qss"))));
    TabMenu menu;
    QCOMPARE(menu.TalvoTabs->count(), 4);
    QVERIFY(menu.TalvoTabs->styleSheet().isEmpty());
}

void TestTabMenu::eachPageGetsItsToolbar()
{
    TabMenu menu;
    QToolBar *bars[4];
    for (auto &b : bars)
        b = new QToolBar();
    // The bars are created without a parent. This call places each in its page's layout, which
    // makes the page its parent and so its owner; the test deletes none of them.
    menu.AddAllToolBar(bars[0], bars[1], bars[2], bars[3]);
    const QList<QWidget *> pages = {menu.tabFile, menu.tabSetting, menu.tabCloud, menu.tabHelp};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(bars[i]->parentWidget(), pages[i]);
        QVERIFY(pages[i]->layout());
        QCOMPARE(pages[i]->layout()->count(), 1);
        QCOMPARE(pages[i]->layout()->itemAt(0)->widget(), static_cast<QWidget *>(bars[i]));
    }
    // isVisible is true only when all ancestors are shown too, so without this every visibility
    // check on the bars would read false.
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(bars[0]->isVisible()); // only the current page's toolbar shows
    QVERIFY(!bars[1]->isVisible());
    menu.TalvoTabs->setCurrentIndex(3);
    QVERIFY(bars[3]->isVisible());
    QVERIFY(!bars[0]->isVisible());
}

QTEST_MAIN(TestTabMenu)
#include "tst_TabMenu.moc"
