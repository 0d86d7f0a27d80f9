/*
 * Tests the window placement arithmetic on plain sizes and rectangles, so no screen or GUI
 * application is needed. The cases cover centring a window, limiting its size to an area and
 * moving its frame back inside. They fix the rounding of odd differences and the effect of an area
 * that does not start at the origin.
 */
#include <QtTest>

#include "geometry.h"

class tst_Geometry : public QObject
{
    Q_OBJECT
private slots:
    void centred_data();
    void centred();
    void inScreenCoordinates();
    void fittedToTheArea();
    void frameKeptInside();
};

void tst_Geometry::centred_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even") << QSize(1920, 1080) << QSize(800, 600) << QPoint(560, 240);
    // 1366 - 801 = 565, half of which is 282.5 and becomes 282; 768 - 571 = 197 becomes 98.
    QTest::newRow("odd difference rounds down") << QSize(1366, 768) << QSize(801, 571) << QPoint(282, 98);
    QTest::newRow("same size") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("larger, even") << QSize(800, 600) << QSize(1000, 700) << QPoint(-100, -50);
    // The differences are -1 and -3, and their halves round down to -1 and -2. Plain integer
    // division in C++ would cut towards zero and give 0 and -1.
    QTest::newRow("larger, odd floors away from zero") << QSize(800, 600) << QSize(801, 603) << QPoint(-1, -2);
}

void tst_Geometry::centred()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(geometry::centredOffset(screen, window), expected);
}

void tst_Geometry::inScreenCoordinates()
{
    // The offset inside the area is (1280 - 801) / 2 = 239 and (1024 - 600) / 2 = 212. The area's
    // own corner, 1920 and 0, is then added.
    QCOMPARE(geometry::centredTopLeft(QRect(1920, 0, 1280, 1024), QSize(801, 600)), QPoint(1920 + 239, 212));
}

void tst_Geometry::fittedToTheArea()
{
    QCOMPARE(geometry::fitted(QSize(1600, 900), QSize(1366, 740)), QSize(1366, 740));
    QCOMPARE(geometry::fitted(QSize(1500, 900), QSize(1920, 1050)), QSize(1500, 900));
    // Width and height are limited separately, without keeping the proportions: 1200 fits and
    // stays, 800 is cut to 768.
    QCOMPARE(geometry::fitted(QSize(1200, 800), QSize(1366, 768)), QSize(1200, 768));
    QCOMPARE(geometry::fitted(QSize(800, 570), QSize()), QSize(800, 570)); // no screen: unchanged
}

void tst_Geometry::frameKeptInside()
{
    const QRect area(0, 0, 1366, 768);
    // A title bar of 20 pushes a full-height window 20 past the bottom: moved up.
    QCOMPARE(geometry::keptInside(QRect(0, 10, 1366, 768), area), QPoint(0, 0));
    QCOMPARE(geometry::keptInside(QRect(-117, -66, 1200, 700), area), QPoint(0, 0));
    QCOMPARE(geometry::keptInside(QRect(300, 100, 800, 570), area), QPoint(300, 100)); // fits: stays
    // Both far edges stick out, so the corner moves back to 1366 - 800 = 566 and 768 - 570 = 198.
    QCOMPARE(geometry::keptInside(QRect(900, 500, 800, 570), area), QPoint(566, 198));
    // A panel on top: the area starts lower.
    QCOMPARE(geometry::keptInside(QRect(10, 0, 400, 300), QRect(0, 28, 1366, 740)), QPoint(10, 28));
}

QTEST_GUILESS_MAIN(tst_Geometry)
#include "tst_Geometry.moc"
