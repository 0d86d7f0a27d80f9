// The help window: a frame around the caller's view, titled "Yardım", centred on the screen.
#include <QLabel>
#include <QLayout>
#include <QScreen>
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
        QCOMPARE(dialog.minimumSize(), QSize(1500, 900));
        QVERIFY(!dialog.isModal());
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.view.data(), static_cast<QWidget *>(view));
        QCOMPARE(view->parentWidget(), static_cast<QWidget *>(&dialog));
        QCOMPARE(dialog.layout()->count(), 1);
        // Centred on the primary screen, whatever the parent's position.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(dialog.pos(), geometry::centredOffset(screen, QSize(1500, 900)));
    }
    QVERIFY(watch.isNull()); // the view goes with the window
}

void TestHelpDialog::withoutViewOpensEmpty()
{
    QWidget parent;
    HelpDialog dialog(&parent);
    QCOMPARE(dialog.layout()->count(), 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Yardım"));
    QCOMPARE(dialog.size(), QSize(1500, 900));
}

QTEST_MAIN(TestHelpDialog)
#include "tst_HelpDialog.moc"
