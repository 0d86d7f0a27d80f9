// The help window: a frame around the caller's view, titled "Yardım", centred on the screen.
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "detectos.h"
#include "geometry.h"
#include "help.h"
#include "testhome.h"

class TestHelpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameAroundTheView();
    void withoutViewOpensEmpty();
    void escapeCloses();

private:
    std::unique_ptr<TestHome> m_home;
};

void TestHelpDialog::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    detectos().writeIni();
}

void TestHelpDialog::frameAroundTheView()
{
    QWidget parent;
    parent.move(40, 30);
    auto *view = new QLabel(QStringLiteral("sayfa"));
    QPointer<QLabel> watch(view);
    {
        HelpDialog dialog(&parent, view);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Yardım"));
        QCOMPARE(dialog.objectName(), QStringLiteral("HelpWidget"));
        QVERIFY(!dialog.windowIcon().isNull());
        // 1500 x 900, or the screen's free area where that is smaller.
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(dialog.minimumSize(), geometry::fitted(QSize(1500, 900), area));
        QVERIFY(!dialog.isModal());
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.view.data(), static_cast<QWidget *>(view));
        QCOMPARE(view->parentWidget(), static_cast<QWidget *>(&dialog));
        QCOMPARE(dialog.layout()->count(), 1);
        // Centred on the primary screen, whatever the parent's position.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(dialog.pos(), geometry::centredOffset(screen, dialog.size()));
    }
    QVERIFY(watch.isNull()); // the view goes with the window
}

void TestHelpDialog::withoutViewOpensEmpty()
{
    QWidget parent;
    HelpDialog dialog(&parent);
    QCOMPARE(dialog.layout()->count(), 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Yardım"));
    QCOMPARE(dialog.size(), geometry::fitted(QSize(1500, 900), QGuiApplication::primaryScreen()->availableGeometry().size()));
}

// Escape closes the window even while its page holds the keyboard.
void TestHelpDialog::escapeCloses()
{
    QWidget parent;
    auto *page = new QLineEdit(); // takes keys, as the web view does
    HelpDialog dialog(&parent, page);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    page->setFocus();
    QTRY_VERIFY(page->hasFocus());
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(page, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestHelpDialog)
#include "tst_HelpDialog.moc"
