#include <QtTest>

#include "geometry.h"

class tst_Geometry : public QObject
{
    Q_OBJECT
private slots:
    void centred_data();
    void centred();
    void inScreenCoordinates();
};

void tst_Geometry::centred_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even") << QSize(1920, 1080) << QSize(800, 600) << QPoint(560, 240);
    QTest::newRow("odd difference rounds down") << QSize(1366, 768) << QSize(801, 571) << QPoint(282, 98);
    QTest::newRow("same size") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("larger, even") << QSize(800, 600) << QSize(1000, 700) << QPoint(-100, -50);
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
    QCOMPARE(geometry::centredTopLeft(QRect(1920, 0, 1280, 1024), QSize(801, 600)), QPoint(1920 + 239, 212));
}

QTEST_GUILESS_MAIN(tst_Geometry)
#include "tst_Geometry.moc"
