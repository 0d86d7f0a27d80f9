/*
 * Checks the startup splash window: its widget tree, its logo, its fixed size, its place on the
 * primary screen and how it closes. Qt Test runs the private slots in the order they are declared,
 * after initTestCase, and runs the logo test once for each row of its _data slot. The slots build
 * their own UcSplashScreen, so no window passes from one to the next. What they do share is the
 * application object, and with it the style sheet that the logo test sets and clears.
 */
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "splashscreen.h"
#include "talvoresources.h"

class tst_UcSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtHiddenWithItsContent();
    void logoLooksAsTheWholeLogoScaledByTheLabel_data();
    void logoLooksAsTheWholeLogoScaledByTheLabel();
    void fixedSize();
    void centredOnThePrimaryScreen();
    void startupTimerClosesIt();
    void closeScreenAlwaysTrue();
};

void tst_UcSplashScreen::initTestCase()
{
    // Runs once before the other slots, which read the logo by its ":/icon" resource path.
    talvoInitResources();
}

void tst_UcSplashScreen::builtHiddenWithItsContent()
{
    UcSplashScreen s;
    QVERIFY(!s.isVisible());
    QCOMPARE(s.parentWidget(), nullptr);
    QCOMPARE(s.objectName(), QStringLiteral("SplashScreen"));
    QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(s.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!s.isModal());
    QVERIFY(!s.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(s.windowTitle(), QString());

    QCOMPARE(s.container_widget->objectName(), QStringLiteral("CustomWidget"));
    QCOMPARE(s.container_widget->parentWidget(), &s);
    // One pixel less each way than the window's fixed 610 x 250.
    QCOMPARE(s.container_widget->geometry(), QRect(0, 0, 609, 249));
    QCOMPARE(s.container_widget->windowTitle(), QStringLiteral("SplashScreen"));
    // beneath the frame: created first among the window's children
    QVERIFY(s.children().indexOf(s.container_widget) < s.children().indexOf(s.frame));

    QCOMPARE(s.gridLayout->objectName(), QStringLiteral("SplashScreenGrid"));
    QCOMPARE(s.layout(), s.gridLayout);
    QCOMPARE(s.gridLayout->contentsMargins(), QMargins(15, 15, 15, 15));
    // The count of one shows that container_widget lies outside the grid, so the layout does not
    // move it from the geometry checked above.
    QCOMPARE(s.gridLayout->count(), 1);
    QCOMPARE(s.gridLayout->itemAtPosition(0, 0)->widget(), s.frame);

    QCOMPARE(s.frame->objectName(), QStringLiteral("SplashFrame"));
    QCOMPARE(s.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(s.frame->frameShadow(), QFrame::Raised);
    QCOMPARE(s.horizontalLayout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(s.frame->layout(), s.horizontalLayout);
    QCOMPARE(s.horizontalLayout->contentsMargins(), QMargins(40, 10, 40, 10));
    QCOMPARE(s.horizontalLayout->count(), 1);
    QCOMPARE(s.horizontalLayout->itemAt(0)->widget(), s.label);

    QCOMPARE(s.label->objectName(), QStringLiteral("label"));
    QVERIFY(s.label->hasScaledContents());
    const QPixmap logo = s.label->pixmap(Qt::ReturnByValue);
    QVERIFY(!logo.isNull());
    QVERIFY(logo.hasAlphaChannel());
    // Measures the image in the resource, not the pixmap in the label, which is smaller (see the
    // logo test).
    QCOMPARE(QImageReader(QStringLiteral(":/icon/images/startLogo.png")).size(), QSize(1031, 446));
}

// The logo is read at the label's size; on screen it must be what the label made of the whole
// logo itself, with and without the program's style sheet.
void tst_UcSplashScreen::logoLooksAsTheWholeLogoScaledByTheLabel_data()
{
    QTest::addColumn<bool>("styled");
    QTest::newRow("unstyled") << false;
    QTest::newRow("program's style sheet") << true;
}

void tst_UcSplashScreen::logoLooksAsTheWholeLogoScaledByTheLabel()
{
    QFETCH(bool, styled);
    QString sheet;
    if (styled) {
        QFile file(QStringLiteral(TALVO_BUILD_HOME "qssfiles/style.qss"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        sheet = QString::fromUtf8(file.readAll());
        QVERIFY(sheet.contains(QLatin1String("#SplashFrame")));
    }
    // Set before both windows are built, so they take their layout under the same sheet; in the
    // unstyled row the string is empty and means no sheet.
    qApp->setStyleSheet(sheet);
    UcSplashScreen read;
    UcSplashScreen whole;
    // Gives this label the full 1031 x 446 image. Since the label scales its contents, the
    // shrinking now happens at paint time, which is the reference the other window is compared
    // with.
    whole.label->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/icon/images/startLogo.png"))));
    QCOMPARE(whole.label->pixmap(Qt::ReturnByValue).size(), QSize(1031, 446));
    read.show();
    whole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&read));
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    QCOMPARE(read.label->size(), whole.label->size());
    // The label's size is final only after layout, so this check has to follow show().
    QCOMPARE(read.label->pixmap(Qt::ReturnByValue).size(), read.label->size());
    // The grid leaves the frame 580 pixels and the inner margins take 40 on either side, so at
    // most 500 remain for a logo 1031 wide.
    QVERIFY(read.label->width() < 1031);
    const QImage a = read.grab().toImage();
    const QImage b = whole.grab().toImage();
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
    // The sheet belongs to the application, so it would otherwise carry over into the tests that
    // follow.
    qApp->setStyleSheet(QString());
}

void tst_UcSplashScreen::fixedSize()
{
    UcSplashScreen s;
    QCOMPARE(s.size(), QSize(610, 250));
    QCOMPARE(s.minimumSize(), QSize(610, 250));
    QCOMPARE(s.maximumSize(), QSize(610, 250));
    QCOMPARE(s.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(s.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // With equal minimum and maximum sizes, Qt clamps the request back to 610 x 250.
    s.resize(900, 500);
    QCOMPARE(s.size(), QSize(610, 250));
    // The window is not shown here, so the layout is run by hand before the geometry is read: 610
    // - 2 * 15 = 580 and 250 - 2 * 15 = 220.
    s.gridLayout->activate();
    QCOMPARE(s.frame->geometry(), QRect(15, 15, 580, 220));
}

void tst_UcSplashScreen::centredOnThePrimaryScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    UcSplashScreen s;
    // Both differences are positive on the test screen, where floor and truncation agree;
    // the negative cases belong to the floor-division helper's own tests.
    QVERIFY(screen.width() >= 610 && screen.height() >= 250);
    QCOMPARE(s.pos(), QPoint((screen.width() - 610) / 2, (screen.height() - 250) / 2));
    // Moves the window off its place first, so that center() has something to correct. On a 1920 x
    // 1080 screen it returns to (655, 415).
    s.move(3, 4);
    s.center();
    QCOMPARE(s.pos(), QPoint((screen.width() - 610) / 2, (screen.height() - 250) / 2));
}

void tst_UcSplashScreen::startupTimerClosesIt()
{
    UcSplashScreen s;
    // Comes before show(), because changing the flags of a visible widget hides it.
    s.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(s.windowType(), Qt::SplashScreen);
    // The timer needs a running event loop, so the window is still visible on the next line; the
    // wait after that spins the loop.
    QTimer::singleShot(2000, &s, [&s] { s.closeScreen(); });
    QVERIFY(s.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!s.isVisible(), 10000);
}

void tst_UcSplashScreen::closeScreenAlwaysTrue()
{
    // QPointer turns null when its object is destroyed, which lets the test notice a window that
    // deletes itself on closing.
    QPointer<UcSplashScreen> s = new UcSplashScreen;
    QVERIFY(s->closeScreen()); // never shown
    s->show();
    const QPoint shownAt = s->pos();
    QVERIFY(s->closeScreen());
    QVERIFY(!s->isVisible());
    QVERIFY(s->closeScreen()); // already closed
    QCoreApplication::processEvents();
    QVERIFY(s); // not deleted on close
    s->show();
    QVERIFY(s->isVisible());
    QCOMPARE(s->pos(), shownAt);
    delete s.data();
}

QTEST_MAIN(tst_UcSplashScreen)
#include "tst_UcSplashScreen.moc"
